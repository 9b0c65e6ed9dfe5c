#include "data/records.h"

#include "data/database.h"
#include "data/schema.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QVariantList>

namespace data {

TestRecordTable TestRecordTable::forTest(int testId, std::vector<int> areaMaxima)
{
    TestRecordTable table;
    table.testId = testId;
    table.analysisTable = data::analysisTableName(testId);
    table.areaColumns = data::analysisAreaColumns(testId);
    table.areaMaxima = std::move(areaMaxima);
    return table;
}

int AreaPercentage(int points, int maximum)
{
    if (maximum <= 0)
        return 0;
    return static_cast<int>(platform::roundHalfEven(points * 100.0 / maximum));
}

namespace {

// Why the last submission of this thread was not stored, for the student's message.
thread_local bool lastRefusedForMissingAccount = false;
thread_local bool lastOutcomeUnknown = false;
thread_local QString lastReceipt;

// One submission as the protocol stores it: the exam_score row of the user and test
// id, and the user's best row in the test's own table, whose columns between Testid
// and Score are given with their values.
struct Submission {
    QString user;
    int testId = 0;
    QString start, end; // the stamps exam_score keeps with the best attempt
    int total = 0;
    QString bestTable;
    QStringList bestColumns;
    QVariantList bestValues; // in the order of bestColumns
};

RecordOutcome storeSubmission(const Submission &s)
{
    lastRefusedForMissingAccount = false;
    RecordOutcome outcome = RecordOutcome::NotStored;
    // The submission's own receipt, the same in both runs of the unit: a first run whose
    // commit was lost and found not stored left no row, and one that was stored makes
    // a second run impossible (the id is the table's key). Whether the catalog holds
    // receipts is learnt once per connection, here before the transaction; a run on a
    // fresh connection learns it again inside its own.
    const QString receipt = data::NewReceipt();
    data::CatalogHoldsReceipts();
    bool receiptWritten = false;
    lastReceipt.clear();
    const auto work = [&](data::DbTransaction &work) {
        data::Recordset &rows = data::DbRecordset();

        receiptWritten = data::CatalogHoldsReceipts();
        if (receiptWritten)
            work.exec(QStringLiteral("INSERT INTO %1 (Receipt, Userid, Testid) VALUES (?, ?, ?)")
                          .arg(data::receiptTableName()),
                      {receipt, s.user, s.testId});

        // Every submission counts, whatever its total.
        if (!work.query(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = ?"),
                        {s.user, s.testId}))
            return false;
        if (rows.eof()) {
            work.exec(
                QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, Score, Times) "
                               "VALUES (?, 1, ?, ?, ?, ?, 1)"),
                {s.user, s.testId, s.start, s.end, s.total});
        } else {
            work.exec(QStringLiteral("UPDATE exam_score SET Havetest = 1, Times = COALESCE(Times, 0) + 1 "
                                     "WHERE Userid = ? AND Testid = ?"),
                      {s.user, s.testId});
        }

        // The best attempt: one row per user in the test's own table, whatever its test id.
        if (!work.query(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(s.bestTable), {s.user}))
            return false;
        if (rows.eof()) {
            QStringList columns{QStringLiteral("Userid"), QStringLiteral("Testid")};
            columns << s.bestColumns << QStringLiteral("Score");
            const QStringList marks(columns.size(), QStringLiteral("?"));
            QVariantList values{s.user, s.testId};
            values << s.bestValues << s.total;
            work.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(s.bestTable, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      values);
            outcome = RecordOutcome::FirstResult;
        } else if (rows.integer(QStringLiteral("Score")) >= s.total) {
            outcome = RecordOutcome::BestKept;
        } else {
            QStringList sets{QStringLiteral("Testid = ?")};
            for (const QString &column : s.bestColumns)
                sets << column + QStringLiteral(" = ?");
            sets << QStringLiteral("Score = ?");
            QVariantList values{s.testId};
            values << s.bestValues << s.total << s.user;
            work.exec(
                QStringLiteral("UPDATE %1 SET %2 WHERE Userid = ?").arg(s.bestTable, sets.join(QStringLiteral(", "))),
                values);
            work.exec(QStringLiteral("UPDATE exam_score SET Havetest = 1, Starttime = ?, Endtime = ?, Score = ? "
                                     "WHERE Userid = ? AND Testid = ?"),
                      {s.start, s.end, s.total, s.user, s.testId});
            outcome = RecordOutcome::BestReplaced;
        }
        return work.ok();
    };

    // After a lost commit answer only this submission's receipt tells whether it was
    // stored: the account's count may have grown by another machine's submission, and
    // the server's "committed" may be a later transaction's. Without a receipt it stays
    // unknown, unless the server says that the transaction was rolled back.
    const data::StoredCheck receiptStored = data::ReceiptStoredCheck(receipt);
    const auto stored = [&]() -> std::optional<bool> {
        if (!receiptWritten)
            return std::nullopt;
        return receiptStored();
    };
    const data::WorkOutcome result = data::RunAccountUnitOfWork(s.user, work, stored);
    if (receiptWritten)
        lastReceipt = receipt;
    switch (result) {
    case data::WorkOutcome::Stored:
        return outcome;
    case data::WorkOutcome::NoAccount:
        // The account was deleted while the paper was open: rows stored now would
        // wait for anyone who is given the id again.
        lastRefusedForMissingAccount = true;
        return RecordOutcome::NotStored;
    case data::WorkOutcome::Unknown:
        // The server took the commit and went away before it answered, and stayed away
        // while it was asked: the result may be stored.
        lastOutcomeUnknown = true;
        return RecordOutcome::NotStored;
    case data::WorkOutcome::NotStored:
        break;
    }
    return RecordOutcome::NotStored;
}

} // namespace

RecordOutcome RecordTestResult(const TestRecordTable &table, const TestResult &result)
{
    lastRefusedForMissingAccount = false;
    lastOutcomeUnknown = false;
    const auto areas = static_cast<std::size_t>(table.areaColumns.size());
    if (areas == 0 || table.areaMaxima.size() != areas || result.areaPoints.size() != areas)
        return RecordOutcome::NotStored;

    Submission s;
    s.user = platform::trimSpaces(result.userId);
    s.testId = table.testId;
    s.start = platform::trimSpaces(result.startStamp);
    s.end = platform::trimSpaces(result.endStamp);
    s.total = result.total;
    s.bestTable = table.analysisTable;
    s.bestColumns = table.areaColumns;
    for (std::size_t k = 0; k < areas; ++k)
        s.bestValues << (table.areaMaxima[k] > 0 ? AreaPercentage(result.areaPoints[k], table.areaMaxima[k])
                                                 : NoQuestionInArea);
    return storeSubmission(s);
}

RecordOutcome RecordExperimentResult(int experiment, const QString &userId, int total)
{
    lastRefusedForMissingAccount = false;
    lastOutcomeUnknown = false;
    if (experiment < 1 || experiment > 10)
        return RecordOutcome::NotStored;
    Submission s;
    s.user = platform::trimSpaces(userId);
    s.testId = 10 + experiment;
    // An experiment keeps no times.
    s.start = QStringLiteral("0");
    s.end = QStringLiteral("0");
    s.total = total;
    s.bestTable = data::experimentTableName(experiment);
    return storeSubmission(s);
}

bool lastResultRefusedForMissingAccount() { return lastRefusedForMissingAccount; }

QString lastSubmissionReceipt() { return lastReceipt; }

QString accountMissingMessage() { return QStringLiteral("该学号的账户已不存在，本次成绩没有保存！\n请与老师联系。"); }

QString resultNotStoredMessage()
{
    return QStringLiteral("数据库连接或写入失败，本次测试成绩没有保存！\n试卷已经评阅，请把成绩告诉老师。");
}

bool lastResultMayBeStored() { return lastOutcomeUnknown; }

QString resultMayBeStoredMessage()
{
    return QStringLiteral("数据库的回答中断了，无法确认本次结果是否已经保存。\n成绩可能已经保存，请与教师核对。");
}

void reportResultNotStored()
{
    platform::msgBox(lastOutcomeUnknown             ? resultMayBeStoredMessage()
                     : lastRefusedForMissingAccount ? accountMissingMessage()
                                                    : resultNotStoredMessage(),
                     platform::MsgInformation, QStringLiteral("提示"));
}

QString experimentResultNotStoredMessage()
{
    return QStringLiteral("数据库连接或写入失败，本次实验成绩没有保存！\n实验已经评分，请把成绩告诉老师。");
}

QString experimentAccountMissingMessage()
{
    return QStringLiteral("该学号的账户已不存在，本次实验成绩没有保存！\n实验已经评分，请与老师联系。");
}

void reportExperimentResultNotStored()
{
    platform::msgBox(lastOutcomeUnknown             ? resultMayBeStoredMessage()
                     : lastRefusedForMissingAccount ? experimentAccountMissingMessage()
                                                    : experimentResultNotStoredMessage(),
                     platform::MsgInformation, QStringLiteral("提示"));
}

} // namespace data
