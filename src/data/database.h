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

#include <functional>
#include <optional>
#include <vector>

namespace data {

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

// Whether opening the embedded catalog may create its file. Only the setup's creation
// of the tables does (kestrum-admin init and first-run): the program opens the file
// that is there, and a user who never ran the setup is told so instead of being left
// with an empty file.
enum class CatalogFile { MustExist, CreateIfMissing };

// Opens the connection. False when opening failed, and also when it was open
// already (the open connection then stays in use unchanged). The connection waits at
// most the configured connect timeout for the server.
bool OpenConnection(CatalogFile file = CatalogFile::MustExist);
// The condition that two account ids are the same, as the server in use decides it
// fastest. PostgreSQL compares them byte for byte under COLLATE "C", which is what
// equality under any deterministic collation means anyway; it lets the planner hash a
// join of many tables on the id instead of probing each table's index once per row
// with the database's collation.
QString SameId(const QString &left, const QString &right);
// Opens the connection if needed and runs the statement into a new DbRecordset. A
// statement that fails because the open connection was lost (the server restarted,
// the network dropped it) runs once more on a fresh connection.
bool OpenRecordset(const QString &statement, const QVariantList &values = {});
// Runs the statement on the connection as it is, without opening it.
bool ExecuteSql(const QString &statement, const QVariantList &values = {});
// The number a counting query gives (its first field); 0 when the query fails or
// gives no row.
int QueryCount(const QString &statement, const QVariantList &values = {});
// Ends a piece of work on the shared connection: the current result set is dropped.
// The connection itself stays open for the next piece of work (opening one costs far
// more than keeping it); ShutdownConnection closes it when the program ends. Always
// true.
bool CloseConnection();
// Closes the connection for good; called when the program ends.
void ShutdownConnection();
bool IsConnectionOpen();

// Forgets the connection entirely, so that the next use builds it anew from the
// settings (used when the settings change, mostly by tests).
void ResetConnection();

// True when the last statement or unit of work failed because the database could not
// be reached (the connection could not be opened, or was lost and could not be
// opened again); false after any success.
bool DatabaseUnreachable();
// Tells the user so: "无法连接数据库，请稍后再试或与管理员联系！" titled "提示".
void ReportDatabaseUnreachable();
QString databaseUnreachableMessage();
// True when the last opening failed because the embedded catalog's file does not exist
// (its folder does); DatabaseUnreachable() is true then too.
bool CatalogMissing();
// What the user is told when the catalog is missing or lacks tables: its file or
// database, and that "kestrum-admin first-run" creates it.
QString catalogIncompleteMessage();

// Each thread that works on the database has a connection and a current result set
// of its own (the program uses only its main thread; concurrency tests use several).

// A unit of work on the shared connection: everything between begin and commit is
// stored together or not at all. Destroying an uncommitted transaction rolls it back.
// A write transaction on SQLite takes the write lock at its start (BEGIN IMMEDIATE),
// waiting up to the busy timeout while another program writes.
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
    // After a failed commit: true when the connection was lost on the way, so that
    // the server may have stored the work although no answer came back.
    bool commitAnswerLost() const { return commitLost_; }
    // PostgreSQL: the server's id of this transaction (0 elsewhere). After a lost
    // commit answer the server may still say that it was rolled back; its "committed"
    // proves nothing, since it hands an id out again after a crash.
    qint64 serverTransactionId() const { return txid_; }

private:
    bool started_ = false;
    bool ok_ = true;
    bool finished_ = false;
    bool commitLost_ = false;
    qint64 txid_ = 0;
};

enum class WorkOutcome {
    Stored,    // the unit of work was committed
    NotStored, // it failed; nothing of it stayed
    NoAccount, // (per account) the account has no user_info row: nothing was written
    Unknown,   // the answer to its commit was lost and whether it was stored could not
               // be learnt (the server stayed away): it may or may not be stored
};

// The work of a unit: runs its statements on the transaction and returns false to
// give up (everything is rolled back). It may run twice (see RunUnitOfWork), so it
// sets its results afresh on every run.
using Work = std::function<bool(DbTransaction &)>;
// After a commit whose answer was lost: whether the unit's effect is in the catalog,
// read from evidence of this unit alone (none: it cannot be learnt now).
using StoredCheck = std::function<std::optional<bool>()>;

// Runs the work as one transaction. When it fails because the connection was lost,
// it runs once more on a fresh connection before the unit counts as failed. When the
// answer to its commit was lost, stored decides whether it was stored: it must read
// evidence of this unit alone (a receipt, a salted hash it wrote), which decides alone,
// so that the unit is never stored twice nor reported lost when it was kept. The
// server's word on the transaction is taken only when it says that it was rolled back
// (PostgreSQL hands out the ids of a crashed server's lost log again, so its
// "committed" may be another transaction's); without stored, or while the server
// cannot be reached for about 30 seconds, the unit is Unknown. A fresh connection after
// a lost one waits a short random time first.
WorkOutcome RunUnitOfWork(const Work &work, const StoredCheck &stored = {});

// The same, serialised per account: the account's user_info row is locked first, so
// that units of work of one account, from any number of machines, run one after the
// other and each sees what the one before stored. NoAccount (nothing written) when the
// id has no account. Every multi-row write of one account's results goes through this.
// After a lost commit answer stored runs with the account's row locked, that is once
// any unit of the account still running on the server has ended.
WorkOutcome RunAccountUnitOfWork(const QString &userId, const Work &work, const StoredCheck &stored = {});

// Tests: how the next commits behave. AnswerLostAfterCommit stores the work and then
// drops the connection before the answer is read; AnswerLostBeforeCommit drops it
// without storing. Each applies to one commit and then returns to Normal.
// afterDrop, when given, runs once right after the connection is dropped (a test stops
// the server there). A write of WriteStatement commits by itself and takes the fault
// as a commit does.
enum class CommitFault { Normal, AnswerLostAfterCommit, AnswerLostBeforeCommit };
void setCommitFaultForTests(CommitFault fault, std::function<void()> afterDrop = {});
// Tests: how long a lost commit answer is asked about (default 30 s), and the range of
// the random wait before a fresh connection (default 50 to 500 ms).
void setLostCommitPatienceForTests(int milliseconds);
void setReconnectWaitForTests(int minMilliseconds, int maxMilliseconds);

// A write of one statement outside a unit of work (an online mark, a hand-entered
// score, an account's edit): OpenRecordset runs it, and once more on a fresh connection
// when the open one was lost. When it still fails and the connection was lost on the
// way, so that the server may have done it without answering, written reads whether
// the catalog holds what the statement wrote, asked again for about 30 seconds while
// the server cannot be reached: Stored when it does, Unknown when that cannot be
// learnt. A statement the server refused is NotStored. A write that nobody is told
// about (the online mark, at a logout too) is checked once, on a fresh connection,
// instead of waiting for the server.
enum class Patience { WaitForServer, AskOnce };
WorkOutcome WriteStatement(const QString &statement, const QVariantList &values, const StoredCheck &written,
                           Patience patience = Patience::WaitForServer);

// What a user is told when the answer to a change was lost and whether it was made
// could not be learnt: "数据库的回答中断了，无法确认这项修改是否已经保存，请稍后核对！"
QString changeMayBeStoredMessage();

// A number that changes whenever this thread's connection is opened: what was learnt
// about the catalog on one connection (whether it holds a table) is learnt once per
// connection.
quint64 ConnectionSerial();

// The last error text of the connection, for the setup tool's messages.
QString LastDatabaseError();

} // namespace data
