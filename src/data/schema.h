#pragma once
// The catalog's 19 tables, as fixed lists that every statement takes its table and
// column names from.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace data {

// user_info, exam_score, exam_analyse_00 .. 06, exam_experiment_01 .. 10.
QStringList allTableNames();
// The 17 tables that get a zero row for every new account (analysis 00 to 06 and
// the ten experiment tables).
QStringList zeroRowTableNames();

// exam_analyse_0c for c = 0 (comprehensive test) .. 6 (written examination).
QString analysisTableName(int c);
// Its knowledge-area percentage columns: T<c>_1 .. T<c>_n, then T<c>_0 for the
// chapters (c = 1 .. 5); empty for c = 6.
QStringList analysisAreaColumns(int c);
// exam_experiment_NN for experiment n = 1 .. 10.
QString experimentTableName(int n);

// After a submission whose commit answer was lost: whether it was counted, that is
// whether the account's exam_score row of the test now counts more submissions than
// timesBefore (read when the call is made, as the unit of work last saw it).
std::function<std::optional<bool>()> SubmissionCountedCheck(const QString &userId, int testId, const int &timesBefore);

// The widths, in characters, of the id columns and of the text columns of user_info
// (UserName, Department, Class); the windows refuse longer texts.
constexpr int IdColumnWidth = 64;
constexpr int UserTextColumnWidth = 64;

// CREATE TABLE statements for the driver in use ("QSQLITE", "QPSQL", "QODBC").
QStringList schemaStatements(const QString &driver);

// The columns a table of the catalog must have (the fixed lists above).
QStringList expectedColumns(const QString &table);

// What is wrong with an existing catalog on the connection: errors stop the program
// from working (a missing table or column, a password column too narrow for a
// hash); warnings are worth repairing (a count or score column without the default
// 0 that older tools and hand-written statements rely on).
struct CatalogCheck {
    QStringList errors;
    QStringList warnings;
};
CatalogCheck CheckCatalog();

// Creates every missing table on the open connection; true when all exist after.
bool CreateSchema();
// True when all 19 tables exist on the connection.
bool SchemaExists();

} // namespace data
