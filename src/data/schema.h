#pragma once
// The catalog's 19 tables of accounts and results, and the receipt table, as fixed
// lists that every statement takes its table and column names from.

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

// exam_receipt (Receipt, Userid, Testid): a row for every stored submission, written
// in the submission's own transaction under an id that no other submission has. When
// the answer to a commit is lost, the row tells whether this very submission was
// stored; the count of another machine's submission on the same account cannot.
// A row per submission is kept, a few dozen bytes; an account's rows go with it.
QString receiptTableName();
// Every table the program creates and checks: allTableNames() and exam_receipt.
QStringList catalogTableNames();
// Width of the receipt id: 128 random bits as 32 hexadecimal digits.
constexpr int ReceiptWidth = 32;
// A new receipt id, from the system's random source.
QString NewReceipt();
// Whether the catalog holds receipts that this connection's role may write, read and
// delete. A catalog made by an older version may lack the table until the operator runs
// kestrum-admin init; the program never creates it. Every feature works without it:
// submissions are then stored without receipts and deletions leave the table out.
// Learnt once per connection (ConnectionSerial), by a lookup that fails on no catalog,
// so that it may run inside a transaction.
bool CatalogHoldsReceipts();
// After a submission whose commit answer was lost: whether the receipt is stored.
std::function<std::optional<bool>()> ReceiptStoredCheck(const QString &receipt);

// What this connection's role may do with a table: whether the table exists, and which
// of the four rights the program uses (SELECT, INSERT, UPDATE, DELETE) it lacks. None
// when the lookup fails. SQLite has no rights: an existing table lacks none.
struct TableAccess {
    bool exists = false;
    QStringList missingRights;
};
std::optional<TableAccess> AccessTo(const QString &table);

// The upgrade step of kestrum-admin init (PostgreSQL): a table that a later version
// added to the catalog is given the rights that other roles hold on every table of
// the first catalogs (allTableNames()). granted lists the statements that ran;
// refused those this role could not run (it does not own the table), to be run by the
// owner or a superuser; error is set when the rights could not be read.
struct RightsRepair {
    QStringList granted;
    QStringList refused;
    QString error;
};
RightsRepair GrantRightsOfOtherTables();

// The widths, in characters, of the id columns and of the text columns of user_info
// (UserName, Department, Class); the windows refuse longer texts.
constexpr int IdColumnWidth = 64;
constexpr int UserTextColumnWidth = 64;

// CREATE TABLE statements for the driver in use ("QSQLITE", "QPSQL", "QODBC"), one
// for each table of catalogTableNames(), in that order.
QStringList schemaStatements(const QString &driver);

// The columns a table of the catalog must have (the fixed lists above).
QStringList expectedColumns(const QString &table);

// What is wrong with an existing catalog on the connection: errors stop the program
// from working (a missing table or column, a right the connection's role lacks on a
// table, a password column too narrow for a hash); warnings are worth repairing (a
// count or score column without the default 0 that older tools and hand-written
// statements rely on).
struct CatalogCheck {
    QStringList errors;
    QStringList warnings;
};
CatalogCheck CheckCatalog();

// Creates every missing table on the open connection; true when all exist after.
bool CreateSchema();
// True when every table of catalogTableNames() exists on the connection.
bool SchemaExists();

} // namespace data
