/*
 * Stores the result of a finished test in two places: the per-user, per-test row of exam_score,
 * which counts submissions, and the test's analysis table, which keeps the best attempt with a
 * percentage for each area. A TestRecordTable names that table and its columns, and
 * RecordTestResult writes both rows in one account unit of work. When the account is missing, a
 * per-thread flag remembers it, and the message functions at the end read that flag to choose the
 * student's text. They must therefore run on the thread that recorded, before its next submission.
 */
#include "exams/records.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "shell/database.h"
#include "shell/schema.h"

#include <QVariantList>

namespace exams {

// The maxima must follow the order of the analysis area columns, one for each; RecordTestResult
// pairs them by index and stores nothing when the counts differ.
TestRecordTable TestRecordTable::forTest(int testId, std::vector<int> areaMaxima)
{
    TestRecordTable table;
    table.testId = testId;
    table.analysisTable = shell::analysisTableName(testId);
    table.areaColumns = shell::analysisAreaColumns(testId);
    table.areaMaxima = std::move(areaMaxima);
    return table;
}

// The share of an area's points as a whole percentage: 7 of 9 gives 77.8 and so 78. A maximum of
// zero or less gives 0 instead of a division by zero. The 100.0 keeps the division in floating
// point.
int AreaPercentage(int points, int maximum)
{
    if (maximum <= 0)
        return 0;
    return static_cast<int>(platform::roundHalfEven(points * 100.0 / maximum));
}

namespace {
// Why the last submission of this thread was not stored, for the student's message.
thread_local bool lastRefusedForMissingAccount = false;
} // namespace

RecordOutcome RecordTestResult(const TestRecordTable &table, const TestResult &result)
{
    // Cleared before the first return, so a refusal from an earlier submission cannot pick the
    // message for this one.
    lastRefusedForMissingAccount = false;
    const auto areas = static_cast<std::size_t>(table.areaColumns.size());
    if (areas == 0 || table.areaMaxima.size() != areas || result.areaPoints.size() != areas)
        return RecordOutcome::NotStored;

    const QString user = platform::trimSpaces(result.userId);
    const QString start = platform::trimSpaces(result.startStamp);
    const QString end = platform::trimSpaces(result.endStamp);

    // The analysis row: Userid, Testid, the percentages, Score.
    QVariantList analysisValues{user, table.testId};
    for (std::size_t k = 0; k < areas; ++k)
        analysisValues << AreaPercentage(result.areaPoints[k], table.areaMaxima[k]);
    analysisValues << result.total;

    // Set inside the work and handed to the caller only when the whole unit is reported as stored.
    RecordOutcome outcome = RecordOutcome::NotStored;
    int timesBefore = 0;
    // One unit of work, serialised per account: a submission of the same account on
    // another machine waits until this one is stored, and then counts on top of it.
    const auto work = [&](shell::DbTransaction &work) {
        // Both queries below deliver into this one recordset, so Times has to be read before the
        // analysis table is queried.
        shell::Recordset &rows = shell::DbRecordset();

        // Every confirmed submission counts, whatever its total.
        if (!work.query(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = ?"),
                        {user, table.testId}))
            return false;
        if (rows.eof()) {
            timesBefore = 0;
            work.exec(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, Score, Times) "
                                     "VALUES (?, 1, ?, ?, ?, ?, 1)"),
                      {user, table.testId, start, end, result.total});
        } else {
            timesBefore = rows.integer(QStringLiteral("Times"));
            work.exec(QStringLiteral("UPDATE exam_score SET Havetest = 1, Times = COALESCE(Times, 0) + 1 "
                                     "WHERE Userid = ? AND Testid = ?"),
                      {user, table.testId});
        }

        // The best attempt: one row per user in the test's analysis table.
        if (!work.query(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(table.analysisTable), {user}))
            return false;
        if (rows.eof()) {
            // One placeholder for each area plus Userid, Testid and Score: four areas need seven.
            QStringList marks(static_cast<int>(areas) + 3, QStringLiteral("?"));
            work.exec(QStringLiteral("INSERT INTO %1 (Userid, Testid, %2, Score) VALUES (%3)")
                          .arg(table.analysisTable, table.areaColumns.join(QStringLiteral(", ")),
                               marks.join(QStringLiteral(", "))),
                      analysisValues);
            // An equal total counts as kept, so the earlier of two equal attempts stays with its
            // area percentages.
            outcome = RecordOutcome::FirstResult;
        } else if (rows.integer(QStringLiteral("Score")) >= result.total) {
            outcome = RecordOutcome::BestKept;
        } else {
            QStringList sets{QStringLiteral("Testid = ?")};
            for (const QString &column : table.areaColumns)
                sets << column + QStringLiteral(" = ?");
            sets << QStringLiteral("Score = ?");
            // The insert order starts with Userid; the update needs it last, for its WHERE clause.
            QVariantList values = analysisValues.mid(1);
            values << user;
            work.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Userid = ?")
                          .arg(table.analysisTable, sets.join(QStringLiteral(", "))),
                      values);
            // Times and scores follow different rules: the count has already gone up above, while
            // the start, end and score change only with a better attempt.
            work.exec(QStringLiteral("UPDATE exam_score SET Havetest = 1, Starttime = ?, Endtime = ?, Score = ? "
                                     "WHERE Userid = ? AND Testid = ?"),
                      {start, end, result.total, user, table.testId});
            outcome = RecordOutcome::BestReplaced;
        }
        return work.ok();
    };

    switch (shell::RunAccountUnitOfWork(user, work, shell::SubmissionCountedCheck(user, table.testId, timesBefore))) {
    case shell::WorkOutcome::Stored:
        return outcome;
    case shell::WorkOutcome::NoAccount:
        // The account was deleted while the paper was open: rows stored now would
        // wait for anyone who is given the id again.
        lastRefusedForMissingAccount = true;
        return RecordOutcome::NotStored;
    case shell::WorkOutcome::NotStored:
        break;
    }
    return RecordOutcome::NotStored;
}

bool lastResultRefusedForMissingAccount() { return lastRefusedForMissingAccount; }

QString accountMissingMessage()
{
    return QStringLiteral("该学号的账户已不存在，本次测试成绩没有保存！\n试卷已经评阅，请与老师联系。");
}

QString resultNotStoredMessage()
{
    return QStringLiteral("数据库连接或写入失败，本次测试成绩没有保存！\n试卷已经评阅，请把成绩告诉老师。");
}

void reportResultNotStored()
{
    platform::msgBox(lastRefusedForMissingAccount ? accountMissingMessage() : resultNotStoredMessage(),
                     platform::MsgInformation, QStringLiteral("提示"));
}

} // namespace exams
