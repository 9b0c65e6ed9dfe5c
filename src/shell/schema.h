#pragma once
// The catalog's 19 tables, as fixed lists that every statement takes its table and
// column names from.

#include <QString>
#include <QStringList>

namespace shell {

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

// CREATE TABLE statements for the driver in use ("QSQLITE", "QPSQL", "QODBC").
QStringList schemaStatements(const QString &driver);

// Creates every missing table on the open connection; true when all exist after.
bool CreateSchema();
// True when all 19 tables exist on the connection.
bool SchemaExists();

} // namespace shell
