#pragma once
// The one database connection and the current result set.
//
// All database work goes through these helpers on the shared connection. They show
// no message: each reports success as a bool and its caller skips the step that
// needed the database. Statements are fixed texts with "?" placeholders; every
// value a user typed travels as a bound parameter, never inside the text.
//
// The SQL is kept to what SQLite, PostgreSQL and SQL Server all accept unchanged:
// unquoted identifiers (matched without regard to case), "?" parameters, INTEGER and
// VARCHAR columns.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace shell {

// The rows of one statement, read completely when the statement runs.
class Recordset {
public:
    bool isOpen() const { return open_; }
    // True past the last row (and for a result without rows).
    bool eof() const { return !open_ || row_ >= static_cast<int>(rows_.size()); }
    void moveFirst() { row_ = 0; }
    void moveNext() { ++row_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    QString columnName(int index) const { return columns_.value(index); }

    // A field of the current row, by column name (any case) or position (0 first).
    // Reading past the rows or an unknown column gives an invalid QVariant.
    QVariant field(const QString &column) const;
    QVariant field(int column) const;
    // The field as text, and as an integer (0 when empty or not a number).
    QString text(const QString &column) const { return field(column).toString(); }
    int integer(const QString &column) const { return field(column).toInt(); }

    void close();

private:
    friend bool runStatement(const QString &, const QVariantList &);
    bool open_ = false;
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    int row_ = 0;
};

// The shared connection (created on first use; the name under which Qt keeps it).
QSqlDatabase DbConnection();
// The current result set, replaced by every statement.
Recordset &DbRecordset();

// Opens the connection. False when opening failed, and also when it was open
// already (the open connection then stays in use unchanged).
bool OpenConnection();
// Opens the connection if needed and runs the statement into a new DbRecordset.
bool OpenRecordset(const QString &statement, const QVariantList &values = {});
// Runs the statement on the connection as it is, without opening it.
bool ExecuteSql(const QString &statement, const QVariantList &values = {});
// The number a counting query gives (its first field); 0 when the query fails or
// gives no row.
int QueryCount(const QString &statement, const QVariantList &values = {});
// Closes the connection when open; always true.
bool CloseConnection();
bool IsConnectionOpen();

// Forgets the connection entirely, so that the next use builds it anew from the
// settings (used when the settings change, mostly by tests).
void ResetConnection();

// A unit of work on the shared connection: everything between begin and commit is
// stored together or not at all. Destroying an uncommitted transaction rolls it back.
class DbTransaction {
public:
    DbTransaction();
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;
    bool started() const { return started_; }
    // Runs a statement inside the transaction; after the first failure every further
    // statement is skipped and commit() reports failure.
    bool exec(const QString &statement, const QVariantList &values = {});
    // Runs a query inside the transaction into DbRecordset.
    bool query(const QString &statement, const QVariantList &values = {});
    bool ok() const { return started_ && ok_; }
    bool commit();
    void rollback();

private:
    bool started_ = false;
    bool ok_ = true;
    bool finished_ = false;
};

// The last error text of the connection, for the setup tool's messages.
QString LastDatabaseError();

} // namespace shell
