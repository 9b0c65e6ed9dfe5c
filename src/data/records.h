#pragma once
// How every test and every scored experiment records a submission.
//
// Two rows hold a user's result of one test: the exam_score row of the user and
// test id, and the user's row in the test's analysis table (exam_analyse_0c) with
// the knowledge-area percentages. exam_score counts every confirmed submission in
// Times; both rows keep the best attempt, which a later attempt replaces only with a
// strictly higher total.
//
// All writes of one submission run in one transaction, serialised per account
// (data::RunAccountUnitOfWork): either the count and (when it is better) the new best
// attempt are stored together, or nothing is, and the caller tells the student that
// the result was not stored. Two machines submitting for one account at the same
// moment are both stored, one after the other. Nothing is stored for an id that has
// no account (any more). The transaction also writes the submission's receipt
// (exam_receipt, a random id of its own): when the answer to the commit is lost, the
// receipt alone says whether this submission was stored, and no submission is stored
// twice. On a catalog without the receipt table (made by an older version, until
// kestrum-admin init adds it) submissions are stored without receipts; one whose
// commit answer is lost is then told that it may be stored, unless the server says
// that its transaction was rolled back.
//
// A scored experiment N stores by the same protocol: its exam_score row has test id
// 10 + N (Starttime and Endtime "0": an experiment keeps no times) and its best row is
// in exam_experiment_0N (Userid, Testid, Score).

#include <QString>
#include <QStringList>

#include <vector>

namespace data {

// The fixed description of one test's records.
struct TestRecordTable {
    int testId = 0;              // 0 the comprehensive test, 1 to 5 the chapters
    QString analysisTable;       // exam_analyse_0c
    QStringList areaColumns;     // the percentage columns, in area order
    std::vector<int> areaMaxima; // the points of each area on a full paper

    // The table and columns of test c from the schema, with the given maxima.
    static TestRecordTable forTest(int testId, std::vector<int> areaMaxima);
};

// One confirmed submission.
struct TestResult {
    QString userId;     // leading and trailing blanks are dropped
    QString startStamp; // TestStartStamp of this attempt
    QString endStamp;   // TestEndStamp of this attempt
    int total = 0;
    std::vector<int> areaPoints; // in the order of TestRecordTable::areaColumns
};

// The percentage of an area: points × 100 ÷ maximum, rounded half to even. An area
// without points on the paper (maximum 0) counts 0.
int AreaPercentage(int points, int maximum);
// What is stored for an area the paper asked nothing of (a comprehensive paper need
// not cover every area): no percentage, which the reports show as "—", never 0 %.
// The columns take no NULL, so it is a number no percentage can be.
constexpr int NoQuestionInArea = -1;

enum class RecordOutcome {
    FirstResult,  // the analysis row was new: this attempt is the best so far
    BestReplaced, // a strictly higher total replaced the stored best attempt
    BestKept,     // the stored best attempt was as good or better; only Times grew
    NotStored,    // the database failed, or the account no longer exists; nothing of
                  // this submission was stored
};

// Stores the submission by the protocol above.
RecordOutcome RecordTestResult(const TestRecordTable &table, const TestResult &result);
// Stores one submission of experiment N (1 to 10) by the same protocol: the exam_score
// row with test id 10 + N (Starttime and Endtime "0": an experiment keeps no times) and
// the best row of exam_experiment_0N. The total is a whole number 0 to 100.
RecordOutcome RecordExperimentResult(int experiment, const QString &userId, int total);

// What the student is told when a result could not be stored.
QString resultNotStoredMessage();
// What the student is told when the account was deleted before the submission.
QString accountMissingMessage();
// Whether the last NotStored of RecordTestResult or RecordExperimentResult was for an
// id without an account.
bool lastResultRefusedForMissingAccount();
// The receipt written with the last submission of this thread (whatever it was told);
// empty when the catalog holds no receipts. The probe of lost answers looks it up.
QString lastSubmissionReceipt();
// Whether the last NotStored was one whose fate stayed unknown: the server took the
// commit but its answer was lost, and it could not be asked in time. The student is
// then told "成绩可能已经保存，请与教师核对", not that nothing was stored.
bool lastResultMayBeStored();
QString resultMayBeStoredMessage();
// Shows the message that fits the last NotStored (an information box titled "提示").
void reportResultNotStored();
// The same for an experiment.
QString experimentResultNotStoredMessage();
QString experimentAccountMissingMessage();
void reportExperimentResultNotStored();

} // namespace data
