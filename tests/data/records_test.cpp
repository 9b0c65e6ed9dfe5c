/*
 * Stores test and experiment results in a catalog and reads the rows back, to pin down which
 * attempt counts as the best and what remains after a failure. A typical test hands an attempt()
 * to RecordTestResult together with a chapter's table description, then compares the outcome with
 * exam_score, the chapter's analysis table and, where it matters, exam_receipt. The fixture must
 * have added the account first, because its zero rows decide the outcomes. Queries share one
 * recordset and the settings are global, so reads are copied out at once and changed waits or
 * faults are set back. SQL that differs between backends branches on isPostgres().
 */
#include "support/catalog_fixture.h"

#include "data/administration.h"
#include "data/database.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/settings.h"
#include "platform/message_box.h"

#include <QSqlDatabase>

#include <thread>

using namespace data;

namespace {

const QString user = QStringLiteral("20240101");

// The maxima add up to 100 and stand in the order of the columns, so the seventh value, 15,
// belongs to T2_0 and not to a T2_7.
TestRecordTable chapter2() { return TestRecordTable::forTest(2, {25, 6, 26, 5, 14, 9, 15}); }

// Builds one submission. The total is stored as given and never derived from the areas, so a test
// may pass figures that do not add up when only the total matters.
TestResult attempt(int total, std::vector<int> areas, const QString &start, const QString &end)
{
    TestResult r;
    // The id is padded with a space on both sides on purpose: the rows are later looked up by the
    // bare id, so storing has to trim it.
    r.userId = QStringLiteral(" ") + user + QStringLiteral(" ");
    r.startStamp = start;
    r.endStamp = end;
    r.total = total;
    r.areaPoints = std::move(areas);
    return r;
}

// Runs with a backend as its parameter and starts with one account. The helpers read rows back by
// the untouched user id.
class RecordsTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before the catalog is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The account is made with zero rows in the analysis tables, which is why its first result
        // normally comes back as BestReplaced and not as FirstResult.
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
    }

    // A copy of one exam_score row, so that a test can go on querying through the shared recordset
    // while it compares the values.
    struct ScoreRow {
        int havetest, score, times;
        QString start, end;
    };
    ScoreRow scoreRow(int testId = 2)
    {
        EXPECT_TRUE(data::OpenRecordset(
            QStringLiteral(
                "SELECT Havetest, Starttime, Endtime, Score, Times FROM exam_score WHERE Userid = ? AND Testid = ?"),
            {user, testId}));
        data::Recordset &rs = data::DbRecordset();
        EXPECT_FALSE(rs.eof());
        // The order follows the members of ScoreRow (score before times), not the order of the
        // SELECT; the fields are fetched by name, so the two may differ.
        return {rs.integer(QStringLiteral("Havetest")), rs.integer(QStringLiteral("Score")),
                rs.integer(QStringLiteral("Times")), rs.text(QStringLiteral("Starttime")),
                rs.text(QStringLiteral("Endtime"))};
    }
    // Returns Testid, the area percentages and Score as one list, which makes nine values for the
    // seven areas of chapter 2. The area columns are those of chapter 2 whatever table is passed.
    std::vector<int> analysisRow(const QString &table = QStringLiteral("exam_analyse_02"), int columns = 7)
    {
        const QStringList areas = chapter2().areaColumns;
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // user id is bound.
        EXPECT_TRUE(data::OpenRecordset(QStringLiteral("SELECT Testid, %1, Score FROM %2 WHERE Userid = ?")
                                            .arg(areas.join(QStringLiteral(", ")), table),
                                        {user}));
        std::vector<int> row;
        for (int i = 0; i < columns + 2; ++i)
            row.push_back(data::DbRecordset().field(i).toInt());
        return row;
    }
    bool isPostgres() const { return GetParam() == testsupport::Backend::Postgres; }
};

// Checks the rounding alone, without storing anything. The inexact cases matter most: 1 of 6 is
// 16.67 and gives 17, 1 of 26 is 3.85 and gives 4.
TEST_P(RecordsTest, PercentagesAreRoundedHalfToEven)
{
    const std::vector<int> maxima{25, 6, 26, 5, 14, 9, 15};
    const int onePoint[] = {4, 17, 4, 20, 7, 11, 7};
    for (std::size_t k = 0; k < maxima.size(); ++k)
        EXPECT_EQ(AreaPercentage(1, maxima[k]), onePoint[k]) << k;
    // 5 of 26 is 19.23, 4 of 14 is 28.57 and 10 of 15 is 66.67, so these go to the nearest whole
    // number; only exact halves use the even rule.
    EXPECT_EQ(AreaPercentage(5, 26), 19);
    EXPECT_EQ(AreaPercentage(4, 14), 29);
    EXPECT_EQ(AreaPercentage(10, 15), 67);
    EXPECT_EQ(AreaPercentage(1, 8), 12); // 12.5 goes to the even 12
    EXPECT_EQ(AreaPercentage(3, 8), 38); // 37.5 goes to the even 38
    EXPECT_EQ(AreaPercentage(25, 25), 100);
    EXPECT_EQ(AreaPercentage(0, 9), 0);
    // A maximum of 0 must not lead to a division. The stored record is different: there such an
    // area gets NoQuestionInArea instead of this 0.
    EXPECT_EQ(AreaPercentage(3, 0), 0); // an area the paper did not ask
}

TEST_P(RecordsTest, ChapterTwoRecordsUseItsTableAndColumns)
{
    const TestRecordTable t = chapter2();
    EXPECT_EQ(t.testId, 2);
    EXPECT_EQ(t.analysisTable, QStringLiteral("exam_analyse_02"));
    EXPECT_EQ(t.areaColumns, (QStringList{"T2_1", "T2_2", "T2_3", "T2_4", "T2_5", "T2_6", "T2_0"}));
}

// Walks one account through four attempts with totals 7, 29, 29 and 3. Times has to grow on each
// of them, while the score, the stamps and the percentages follow only a strictly higher total.
TEST_P(RecordsTest, FirstHigherEqualAndLowerAttempts)
{
    // The account's zero row (Score 0) is already in the analysis table.
    ASSERT_EQ(count(QStringLiteral("exam_score"), user), 0);

    // First attempt, one point in every area (7 points).
    EXPECT_EQ(
        RecordTestResult(chapter2(), attempt(7, {1, 1, 1, 1, 1, 1, 1}, "2026-03-01 09:00:00", "2026-03-01 09:40:00")),
        RecordOutcome::BestReplaced);
    ScoreRow s = scoreRow();
    EXPECT_EQ(s.havetest, 1);
    EXPECT_EQ(s.times, 1);
    EXPECT_EQ(s.score, 7);
    EXPECT_EQ(s.start, QStringLiteral("2026-03-01 09:00:00"));
    EXPECT_EQ(s.end, QStringLiteral("2026-03-01 09:40:00"));
    // One point in each area gives the percentages of the rounding test, framed by the test id 2
    // in front and the total 7 at the end.
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 4, 17, 4, 20, 7, 11, 7, 7}));
    EXPECT_EQ(count(QStringLiteral("exam_analyse_02"), user), 1);

    // A higher total replaces the best attempt in both rows.
    EXPECT_EQ(
        RecordTestResult(chapter2(), attempt(29, {5, 0, 5, 0, 4, 0, 10}, "2026-03-02 10:00:00", "2026-03-02 10:30:00")),
        RecordOutcome::BestReplaced);
    s = scoreRow();
    EXPECT_EQ(s.times, 2);
    EXPECT_EQ(s.score, 29);
    EXPECT_EQ(s.start, QStringLiteral("2026-03-02 10:00:00"));
    EXPECT_EQ(s.end, QStringLiteral("2026-03-02 10:30:00"));
    // 5 of 25 is 20, 5 of 26 is 19, 4 of 14 is 29 and 10 of 15 is 67. The last value is the total
    // passed in, 29, although these areas add up to 24.
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 20, 0, 19, 0, 29, 0, 67, 29}));

    // An equal total keeps the stored attempt; only Times grows.
    EXPECT_EQ(
        RecordTestResult(chapter2(), attempt(29, {25, 4, 0, 0, 0, 0, 0}, "2026-03-03 08:00:00", "2026-03-03 08:20:00")),
        RecordOutcome::BestKept);
    s = scoreRow();
    EXPECT_EQ(s.times, 3);
    EXPECT_EQ(s.score, 29);
    EXPECT_EQ(s.start, QStringLiteral("2026-03-02 10:00:00"));
    // Had the equal attempt been taken, the first two areas would read 100 and 67 (25 of 25, 4 of
    // 6). The unchanged row shows that a tie goes to the earlier attempt.
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 20, 0, 19, 0, 29, 0, 67, 29}));

    // A lower total: the same.
    EXPECT_EQ(
        RecordTestResult(chapter2(), attempt(3, {3, 0, 0, 0, 0, 0, 0}, "2026-03-04 08:00:00", "2026-03-04 08:20:00")),
        RecordOutcome::BestKept);
    s = scoreRow();
    EXPECT_EQ(s.times, 4);
    EXPECT_EQ(s.score, 29);
    EXPECT_EQ(s.end, QStringLiteral("2026-03-02 10:30:00"));
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 20, 0, 19, 0, 29, 0, 67, 29}));
    // Four attempts still make one row: later ones update it instead of adding another.
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 1);
}

// A total of 0 is not higher than the zero row's 0, so the outcome is BestKept. The exam_score row
// with its count and stamps is made all the same, because counting an attempt does not depend on
// its being the best.
TEST_P(RecordsTest, AZeroTotalAgainstTheZeroRowKeepsWhatTheCountWrote)
{
    EXPECT_EQ(
        RecordTestResult(chapter2(), attempt(0, {0, 0, 0, 0, 0, 0, 0}, "2026-03-01 09:00:00", "2026-03-01 09:05:00")),
        RecordOutcome::BestKept);
    ScoreRow s = scoreRow();
    EXPECT_EQ(s.times, 1);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.start, QStringLiteral("2026-03-01 09:00:00"));
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0})); // the zero row stays
}

// Without an analysis row there is nothing to compare with, so the result is inserted and reported
// as FirstResult.
TEST_P(RecordsTest, AUserWithoutAnalysisRowGetsOne)
{
    // Removes the zero row that came with the account; otherwise this would be the BestReplaced
    // path again.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_analyse_02 WHERE Userid = ?"), {user}));
    EXPECT_EQ(RecordTestResult(chapter2(),
                               attempt(100, {25, 6, 26, 5, 14, 9, 15}, "2026-03-01 09:00:00", "2026-03-01 09:05:00")),
              RecordOutcome::FirstResult);
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(scoreRow().score, 100);
    // The connection stays open on this path; a replaced best closes it.
    EXPECT_TRUE(data::IsConnectionOpen());
}

// exam_score holds the tests of one user side by side, told apart by Testid, so an attempt at one
// chapter must not raise the count or the best of another.
TEST_P(RecordsTest, TestsKeepSeparateRows)
{
    const TestRecordTable chapter3 = TestRecordTable::forTest(3, {10, 20, 30, 25, 15});
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(7, {1, 1, 1, 1, 1, 1, 1}, "a", "b")), RecordOutcome::BestReplaced);
    EXPECT_EQ(RecordTestResult(chapter3, attempt(50, {10, 20, 10, 5, 5}, "c", "d")), RecordOutcome::BestReplaced);
    EXPECT_EQ(scoreRow(2).score, 7);
    EXPECT_EQ(scoreRow(3).score, 50);
    EXPECT_EQ(scoreRow(3).times, 1);
    // The second area of chapter 3 got 20 of 20 points, hence 100 in T3_2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT T3_2 FROM exam_analyse_03 WHERE Userid = ?"), {user}).toInt(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Testid FROM exam_analyse_03 WHERE Userid = ?"), {user}).toInt(), 3);
}

TEST_P(RecordsTest, AnAreaThePaperDidNotAskHasNoPercentage)
{
    // A comprehensive paper without a question of areas 2 and 6.
    const TestRecordTable comprehensive = TestRecordTable::forTest(0, {20, 0, 30, 20, 30, 0});
    ASSERT_EQ(
        RecordTestResult(comprehensive, attempt(55, {10, 0, 30, 0, 15, 0}, QStringLiteral("a"), QStringLiteral("b"))),
        RecordOutcome::BestReplaced); // over the zero row the account was made with
    // Reads the row itself, since analysisRow() asks for the columns of chapter 2.
    EXPECT_TRUE(data::OpenRecordset(
        QStringLiteral("SELECT T0_1, T0_2, T0_3, T0_4, T0_5, T0_6, Score FROM exam_analyse_00 WHERE Userid = ?"),
        {user}));
    std::vector<int> row;
    for (int c = 0; c < 7; ++c)
        row.push_back(data::DbRecordset().field(c).toInt());
    // Area 4 was asked and earned nothing, so it holds a true 0 (0 of 20), while areas 2 and 6
    // have a maximum of 0 and hold the marker. The others are 10 of 20, 30 of 30 and 15 of 30,
    // then the total 55.
    EXPECT_EQ(row, (std::vector<int>{50, NoQuestionInArea, 100, 0, 50, NoQuestionInArea, 55}));
}

TEST_P(RecordsTest, IdsThatLookLikeSqlAreJustIds)
{
    TestResult r = attempt(7, {1, 1, 1, 1, 1, 1, 1}, "a", "b");
    r.userId = QStringLiteral("x'; DELETE FROM exam_score; --");
    addAccount(r.userId, QStringLiteral("某某"), QStringLiteral("pw"));
    // With the analysis row gone, the id also passes through the insert of a first result, not
    // only through updates.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_analyse_02 WHERE Userid = ?"), {r.userId}));
    EXPECT_EQ(RecordTestResult(chapter2(), r), RecordOutcome::FirstResult);
    // The row is found under the whole id, quote and semicolons included, and the ordinary
    // account's analysis row is still there.
    EXPECT_EQ(count(QStringLiteral("exam_score"), r.userId), 1);
    EXPECT_EQ(count(QStringLiteral("exam_analyse_02"), user), 1);
}

// Three area points cannot be matched to seven columns. The submission is turned down as a whole,
// so not even the attempt is counted.
TEST_P(RecordsTest, AMismatchedAreaListStoresNothing)
{
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(7, {1, 1, 1}, "a", "b")), RecordOutcome::NotStored);
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
}

// A failure at any statement leaves the catalog exactly as it was.
TEST_P(RecordsTest, AFailedStoreLeavesNoHalfRecord)
{
    // A second account without an analysis row, so that the failure can be tried on the insert
    // path as well as on the update path.
    addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw"));
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_analyse_02 WHERE Userid = ?"),
                                    {QStringLiteral("20240102")}));
    ASSERT_EQ(RecordTestResult(chapter2(), attempt(7, {1, 1, 1, 1, 1, 1, 1}, "s1", "e1")), RecordOutcome::BestReplaced);

    // The analysis table cannot be updated: the count written before it is undone.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("ALTER TABLE exam_analyse_02 DROP COLUMN T2_0")));
    // The attempt would be a new best (50 over 7), so it needs the column that was just dropped.
    // The count is written first and must be rolled back with it.
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(50, {5, 5, 5, 5, 5, 5, 20}, "s2", "e2")), RecordOutcome::NotStored);
    ScoreRow s = scoreRow();
    EXPECT_EQ(s.times, 1);
    EXPECT_EQ(s.score, 7);
    EXPECT_EQ(s.start, QStringLiteral("s1"));

    // The analysis table is gone: the first row of another user is not left behind.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DROP TABLE exam_analyse_02")));
    TestResult other = attempt(50, {5, 5, 5, 5, 5, 5, 20}, "s3", "e3");
    other.userId = QStringLiteral("20240102");
    EXPECT_EQ(RecordTestResult(chapter2(), other), RecordOutcome::NotStored);
    // The count would have inserted this user's first exam_score row before the analysis insert
    // failed; finding none shows that both belong to one transaction.
    EXPECT_EQ(count(QStringLiteral("exam_score"), QStringLiteral("20240102")), 0);
    EXPECT_EQ(scoreRow().times, 1);
}

// Breaks the last statement of a better attempt, after the count and the analysis row have been
// written, so all of the earlier writes have to be undone.
TEST_P(RecordsTest, AFailureAtTheLastWriteUndoesTheNewBest)
{
    ASSERT_EQ(RecordTestResult(chapter2(), attempt(7, {1, 1, 1, 1, 1, 1, 1}, "s1", "e1")), RecordOutcome::BestReplaced);
    // exam_score refuses a new Score, which only the last statement of a better
    // attempt writes.
    if (isPostgres()) {
        // The trigger raises only when Score really changes, so the update that counts an attempt
        // still passes. PostgreSQL needs a function for this; SQLite takes the condition and the
        // body in the trigger itself.
        ASSERT_TRUE(data::OpenRecordset(QStringLiteral(
            "CREATE FUNCTION refuse_score() RETURNS trigger AS $$ BEGIN "
            "IF NEW.Score <> OLD.Score THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")));
        ASSERT_TRUE(data::OpenRecordset(QStringLiteral(
            "CREATE TRIGGER refuse_score BEFORE UPDATE ON exam_score FOR EACH ROW EXECUTE FUNCTION refuse_score()")));
    } else {
        ASSERT_TRUE(data::OpenRecordset(
            QStringLiteral("CREATE TRIGGER refuse_score BEFORE UPDATE OF Score ON exam_score "
                           "WHEN NEW.Score <> OLD.Score BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(50, {5, 5, 5, 5, 5, 5, 20}, "s2", "e2")), RecordOutcome::NotStored);
    EXPECT_EQ(scoreRow().times, 1);
    EXPECT_EQ(scoreRow().score, 7);
    // These are the percentages of the first attempt. The failed one had already replaced them
    // inside its transaction.
    EXPECT_EQ(analysisRow(), (std::vector<int>{2, 4, 17, 4, 20, 7, 11, 7, 7}));

    // A lower attempt does not touch Score, so it is still counted.
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(3, {3, 0, 0, 0, 0, 0, 0}, "s3", "e3")), RecordOutcome::BestKept);
    EXPECT_EQ(scoreRow().times, 2);

    // The PostgreSQL catalog serves the tests after this one.
    if (isPostgres()) {
        // The trigger goes first, because PostgreSQL does not drop a function that a trigger still
        // depends on.
        EXPECT_TRUE(data::OpenRecordset(QStringLiteral("DROP TRIGGER refuse_score ON exam_score")));
        EXPECT_TRUE(data::OpenRecordset(QStringLiteral("DROP FUNCTION refuse_score()")));
    }
}

TEST_P(RecordsTest, AnUnreachableDatabaseStoresNothing)
{
    // Drops the open connection, so that the next store has to connect with the settings changed
    // below.
    data::ResetConnection();
    data::settings().driver = QStringLiteral("QPSQL");
    data::settings().serverAddress = QStringLiteral("127.0.0.1");
    data::settings().port = 1; // nothing listens there
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(7, {1, 1, 1, 1, 1, 1, 1}, "a", "b")), RecordOutcome::NotStored);
}

// The answer to a submission's commit is lost, and before the program asks whether it
// was stored another machine's submission on the same account is stored: the account's
// count grows either way, so only the submission's own receipt can tell. Both end up
// stored exactly once, and the first is told so.
TEST_P(RecordsTest, AnotherMachinesSubmissionDoesNotPassForALostOne)
{
    data::setReconnectWaitForTests(0, 0);
    // One round loses the answer with the commit not done, the other with it done. The program
    // sees the same error in both and has to find out which it was.
    for (const CommitFault fault : {CommitFault::AnswerLostBeforeCommit, CommitFault::AnswerLostAfterCommit}) {
        SCOPED_TRACE(fault == CommitFault::AnswerLostBeforeCommit ? "not committed" : "committed");
        // Each round starts without scores and receipts and with a best of 0, so the counts below
        // hold for both.
        ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_score")));
        ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_receipt")));
        ASSERT_TRUE(data::OpenRecordset(QStringLiteral("UPDATE exam_analyse_02 SET Score = 0")));
        RecordOutcome other = RecordOutcome::NotStored;
        data::setCommitFaultForTests(fault, [&] {
            // The thread plays the other machine. Qt's SQL connections belong to the thread that
            // opened them, so it resets its own before it ends.
            std::thread machine([&] {
                other = RecordTestResult(chapter2(), attempt(5, {1, 1, 1, 1, 1, 1, 1}, "s2", "e2"));
                data::ResetConnection();
            });
            // Waiting here makes the other submission complete, and its outcome known, before the
            // first one asks about its own.
            machine.join();
        });
        const RecordOutcome first = RecordTestResult(chapter2(), attempt(9, {1, 1, 1, 1, 1, 1, 1}, "s1", "e1"));
        // Which of the two outcomes comes back depends on the round. If the 9 was committed, the 5
        // is BestKept; if not, the 5 becomes the best and the retried 9 replaces it. So only
        // NotStored is ruled out.
        EXPECT_NE(other, RecordOutcome::NotStored);
        EXPECT_NE(first, RecordOutcome::NotStored);
        EXPECT_FALSE(lastResultMayBeStored());
        // A lost submission would leave 1 here, one stored twice would leave 3.
        EXPECT_EQ(scoreRow().times, 2);
        EXPECT_EQ(scoreRow().score, 9);
        EXPECT_EQ(count(QStringLiteral("exam_receipt"), user), 2);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT Receipt) FROM exam_receipt")).toInt(), 2);
    }
    // The fault and the waits outlive this test, so they are set back for those that follow.
    data::setCommitFaultForTests(CommitFault::Normal);
    data::setReconnectWaitForTests(50, 500);
}

// A catalog made before receipts were kept (upgraded without kestrum-admin init): every
// feature works without them and the program never creates the table; the catalog check
// asks for it, and init adds it. Whether the catalog holds receipts is learnt once per
// connection.
TEST_P(RecordsTest, ACatalogWithoutReceiptsKeepsEveryFeature)
{
    ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DROP TABLE exam_receipt")));
    EXPECT_TRUE(
        CheckCatalog().errors.join(QLatin1Char('\n')).contains(QStringLiteral("table exam_receipt is missing")));
    EXPECT_FALSE(SchemaExists());
    EXPECT_FALSE(CatalogHoldsReceipts());
    EXPECT_EQ(RecordExperimentResult(2, user, 70), RecordOutcome::BestReplaced);
    EXPECT_EQ(RecordTestResult(chapter2(), attempt(9, {1, 1, 1, 1, 1, 1, 1}, "s1", "e1")), RecordOutcome::BestReplaced);
    EXPECT_EQ(scoreRow().times, 1);
    EXPECT_TRUE(lastSubmissionReceipt().isEmpty());
    // Two results have been stored by now, and neither made the table.
    EXPECT_FALSE(AccessTo(receiptTableName())->exists);

    // An account is deleted with all its rows.
    addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw"));
    ASSERT_EQ(DeleteAccountEverywhere(QStringLiteral("20240102")), WorkOutcome::Stored);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {QStringLiteral("20240102")}).toInt(),
        0);
    EXPECT_EQ(count(QStringLiteral("exam_analyse_05"), QStringLiteral("20240102")), 0);

    // A lost commit answer without a receipt: never taken as stored on the server's
    // word; on PostgreSQL "rolled back" still decides.
    for (const CommitFault fault : {CommitFault::AnswerLostAfterCommit, CommitFault::AnswerLostBeforeCommit}) {
        SCOPED_TRACE(fault == CommitFault::AnswerLostBeforeCommit ? "not committed" : "committed");
        const int before = scoreRow().times;
        data::setReconnectWaitForTests(0, 0);
        // Without a receipt some of these rounds cannot be settled, so the patience is cut for
        // this one call and restored right after it.
        data::setLostCommitPatienceForTests(500);
        data::setCommitFaultForTests(fault);
        const RecordOutcome outcome = RecordTestResult(chapter2(), attempt(3, {3, 0, 0, 0, 0, 0, 0}, "s3", "e3"));
        data::setLostCommitPatienceForTests(30000);
        data::setReconnectWaitForTests(50, 500);
        // PostgreSQL can tell that the transaction was rolled back, so the program may store the
        // attempt again; it is counted once, and 3 is below the best of 9.
        if (fault == CommitFault::AnswerLostBeforeCommit && isPostgres()) {
            EXPECT_EQ(outcome, RecordOutcome::BestKept);
            EXPECT_EQ(scoreRow().times, before + 1);
        } else {
            // NotStored means here that the storing could not be confirmed. After a commit that
            // did happen the count has grown anyway, which is why lastResultMayBeStored() has to
            // be true.
            EXPECT_EQ(outcome, RecordOutcome::NotStored);
            EXPECT_TRUE(lastResultMayBeStored());
            EXPECT_EQ(scoreRow().times, fault == CommitFault::AnswerLostAfterCommit ? before + 1 : before);
        }
    }

    // init adds the table; this connection has learnt that the catalog holds none.
    EXPECT_FALSE(CatalogHoldsReceipts());
    ASSERT_TRUE(CreateSchema()) << qPrintable(LastDatabaseError());
    EXPECT_FALSE(CatalogHoldsReceipts());
    // 60 is below the 70 stored earlier. The table exists by now, yet no receipt is written,
    // because the answer learnt by this connection still holds.
    EXPECT_EQ(RecordExperimentResult(2, user, 60), RecordOutcome::BestKept);
    EXPECT_EQ(count(QStringLiteral("exam_receipt"), user), 0);
    // A new connection asks the catalog again, and from here on receipts are written.
    data::ResetConnection();
    EXPECT_EQ(RecordExperimentResult(2, user, 80), RecordOutcome::BestReplaced);
    EXPECT_EQ(count(QStringLiteral("exam_receipt"), user), 1);
    // The receipt of experiment 2 is filed under Testid 12, which keeps it apart from chapter test
    // 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Testid FROM exam_receipt WHERE Userid = ?"), {user}).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Receipt FROM exam_receipt")).toString(), lastSubmissionReceipt());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LENGTH(Receipt) FROM exam_receipt")).toInt(), ReceiptWidth);
    const CatalogCheck check = CheckCatalog();
    EXPECT_TRUE(check.errors.isEmpty()) << qPrintable(check.errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(check.warnings.isEmpty()) << qPrintable(check.warnings.join(QLatin1Char('\n')));
}

TEST_P(RecordsTest, TheStudentIsToldWhenNothingWasStored)
{
    // Must exist before the report is made: it records the message box for the checks below.
    platform::MsgBoxScript messages;
    reportResultNotStored();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, resultNotStoredMessage());
    EXPECT_TRUE(resultNotStoredMessage().contains(QStringLiteral("没有保存")));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
}

} // namespace

// TEST_P bodies run only once their suite is instantiated; this supplies the backends that
// GetParam() returns.
KESTRUM_CATALOG_TESTS(RecordsTest);
