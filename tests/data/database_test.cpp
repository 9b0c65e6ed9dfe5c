/*
 * Checks the data layer's connection handling, catalog layout and account creation through its
 * public calls, on the backend the fixture is parameterised with. OpenRecordset runs a statement
 * and leaves its rows in the one current record set that DbRecordset returns, so a result has to
 * be read before the next query replaces it. Accounts come from the fixture's addAccount or
 * directly from CreateAccount, and the fixture's scalar and count then read back what reached the
 * tables.
 */
#include "support/catalog_fixture.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/schema.h"
#include "platform/form.h"

#include <thread>

using namespace data;

namespace {

class DatabaseTest : public testsupport::CatalogTest {};

TEST_P(DatabaseTest, TheConnectionStaysOpenAcrossPiecesOfWorkAndClosesAtTheEnd)
{
    EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    EXPECT_FALSE(OpenConnection()); // already open: kept, reported False
    EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    // A freshly opened record set already stands on its first row, so no moveNext is needed before
    // reading.
    EXPECT_EQ(DbRecordset().field(0).toInt(), 0);
    // The end of a piece of work drops the result set and keeps the connection.
    EXPECT_TRUE(CloseConnection());
    EXPECT_TRUE(IsConnectionOpen());
    EXPECT_FALSE(DbRecordset().isOpen());
    EXPECT_TRUE(CloseConnection());
    // The program's end closes it; ExecuteSql does not open it again.
    ShutdownConnection();
    EXPECT_FALSE(IsConnectionOpen());
    ShutdownConnection(); // closing a closed connection does nothing
    EXPECT_FALSE(ExecuteSql(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    // Unlike ExecuteSql, OpenRecordset connects on demand, so this call succeeds straight after
    // the shutdown and leaves the connection open.
    EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    EXPECT_TRUE(IsConnectionOpen());
}

TEST_P(DatabaseTest, AFailedStatementLeavesNothingPending)
{
    EXPECT_FALSE(OpenRecordset(QStringLiteral("SELECT nonsense FROM no_such_table")));
    EXPECT_FALSE(DbRecordset().isOpen());
    // A closed record set reports its end, so a loop that reads until eof stops at once after a
    // failed query.
    EXPECT_TRUE(DbRecordset().eof());
    // PostgreSQL refuses every statement in a transaction after one has failed, so this query
    // succeeds only if the failure was rolled back.
    EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM exam_score")));
    EXPECT_EQ(DbRecordset().field(0).toInt(), 0);
}

TEST_P(DatabaseTest, ColumnsAreFoundWhateverTheirCase)
{
    addAccount(QStringLiteral("20240001"), QStringLiteral("张三"), QStringLiteral("pw"));
    // PostgreSQL folds unquoted names to lower case and reports username for UserName, so a lookup
    // by exact spelling would miss the column.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT userid, UserName FROM user_info WHERE UserID = ?"),
                              {QStringLiteral("20240001")}));
    EXPECT_EQ(DbRecordset().text(QStringLiteral("UserID")), QStringLiteral("20240001"));
    EXPECT_EQ(DbRecordset().text(QStringLiteral("username")), QStringLiteral("张三"));
    // An unknown column yields an invalid QVariant, which toInt would silently turn into 0.
    EXPECT_FALSE(DbRecordset().field(QStringLiteral("Nope")).isValid());
    DbRecordset().moveNext();
    EXPECT_TRUE(DbRecordset().eof());
}

TEST_P(DatabaseTest, AnalysisTablesHaveTheirAreaColumns)
{
    const struct {
        int table;
        int areas;
        bool geometry;
    } cases[] = {{0, 6, false}, {1, 6, true}, {2, 6, true}, {3, 4, true}, {4, 6, true}, {5, 5, true}};
    for (auto c : cases) {
        const QStringList columns = analysisAreaColumns(c.table);
        // The geometry column adds one name: table 3 gives 4 + 1 = 5, table 0 gives 6 and has no
        // T0_0.
        EXPECT_EQ(columns.size(), c.areas + (c.geometry ? 1 : 0)) << c.table;
        EXPECT_EQ(columns.contains(QStringLiteral("T%1_0").arg(c.table)), c.geometry);
        // Every column exists in the catalog: a query naming them all runs.
        EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT Userid, Testid, %1, Score FROM %2")
                                      .arg(columns.join(QStringLiteral(", ")), analysisTableName(c.table))))
            << qPrintable(LastDatabaseError());
    }
    EXPECT_EQ(allTableNames().size(), 19);
}

TEST_P(DatabaseTest, ANewAccountHasZeroRowsAndNoScoreRow)
{
    addAccount(QStringLiteral("20240002"), QStringLiteral("李四"), QStringLiteral("pw"));
    for (const QString &table : zeroRowTableNames()) {
        EXPECT_EQ(count(table, QStringLiteral("20240002")), 1) << qPrintable(table);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(table), {QStringLiteral("20240002")})
                .toInt(),
            0);
    }
    // A missing exam_score row means no submission yet, so readers must cope with an empty result
    // here.
    EXPECT_EQ(count(QStringLiteral("exam_score"), QStringLiteral("20240002")), 0);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Testid FROM exam_experiment_07 WHERE Userid = ?"), {QStringLiteral("20240002")})
            .toInt(),
        17);
    EXPECT_EQ(CreateAccount({QStringLiteral("20240002"), QStringLiteral("x"), QStringLiteral("y"), {}, {}, 0}),
              CreateAccountResult::Exists);
}

TEST_P(DatabaseTest, AnAccountIsStoredWholeOrNotAtAll)
{
    // With one experiment table missing the last zero row cannot be written.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("DROP TABLE exam_experiment_10")));
    EXPECT_EQ(CreateAccount({QStringLiteral("20240003"), QStringLiteral("王五"), QStringLiteral("pw"), {}, {}, 0}),
              CreateAccountResult::Failed);
    // The account row and its zero rows have to share one transaction, or the rows written before
    // the failure would remain in the tables that still exist.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("exam_analyse_00"), QStringLiteral("20240003")), 0);
    EXPECT_EQ(count(QStringLiteral("exam_experiment_09"), QStringLiteral("20240003")), 0);
}

// An account whose commit answer was lost is judged by its own row: another
// administrator who creates the same id meanwhile does not make a rolled-back creation
// pass for a stored one.
TEST_P(DatabaseTest, AnotherAdministratorsAccountDoesNotPassForALostOne)
{
    setReconnectWaitForTests(0, 0);
    int n = 0;
    for (const CommitFault fault : {CommitFault::AnswerLostBeforeCommit, CommitFault::AnswerLostAfterCommit}) {
        const bool committed = fault == CommitFault::AnswerLostAfterCommit;
        SCOPED_TRACE(committed ? "committed" : "not committed");
        // A new id for each round, 20240201 then 20240202, keeps the first round's row from
        // deciding the second.
        const QString id = QStringLiteral("2024020%1").arg(++n);
        CreateAccountResult other = CreateAccountResult::Failed;
        setCommitFaultForTests(fault, [&] {
            std::thread machine([&] {
                other = CreateAccount({id, QStringLiteral("赵六"), QStringLiteral("pw2"), {}, {}, 0});
                ResetConnection();
            });
            // Joining inside the hook finishes the rival creation before the first one goes on to
            // judge its lost commit.
            machine.join();
        });
        const CreateAccountResult first = CreateAccount({id, QStringLiteral("王五"), QStringLiteral("pw1"), {}, {}, 0});
        // The hook holds id and other by reference, so it must not outlive this round.
        setCommitFaultForTests(CommitFault::Normal);
        // Lost after the commit, the first row stands and the rival gets Exists. Lost before it,
        // the rival takes the id, and the first must not report Created although a row with its id
        // is there.
        EXPECT_EQ(first == CreateAccountResult::Created, committed);
        EXPECT_EQ(other, committed ? CreateAccountResult::Exists : CreateAccountResult::Created);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {id}).toInt(), 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {id}).toString(),
                  committed ? QStringLiteral("王五") : QStringLiteral("赵六"));
    }
    setReconnectWaitForTests(50, 500);
}

TEST_P(DatabaseTest, ValuesAreBoundNotSpliced)
{
    // Spliced into the SQL text, the quote would end the literal and the rest would be read as
    // SQL; bound, the whole string is just an id.
    const QString sneaky = QStringLiteral("x'); DROP TABLE user_info; --");
    addAccount(sneaky, QStringLiteral("O'Brien"), QStringLiteral("pw"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {sneaky}).toString(),
              QStringLiteral("O'Brien"));
    EXPECT_TRUE(SchemaExists());
}

KESTRUM_CATALOG_TESTS(DatabaseTest);

} // namespace
