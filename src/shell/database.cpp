/*
 * Keeps one named Qt connection and runs every statement through runStatement, which copies the
 * whole result into the shared currentRecordset. OpenRecordset opens the connection on demand,
 * while ExecuteSql and the statements of a DbTransaction use it as it stands. Failures come back
 * as false, with the driver's text kept in lastError. Since each statement overwrites the current
 * result, callers must take what they need before running another.
 */
#include "shell/database.h"

#include "shell/settings.h"
#include "shell/shared_state.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace shell {

namespace {
const QString connectionName = QStringLiteral("kestrum");
Recordset currentRecordset;
QString lastError;

// The server address is read anew at every opening: the login window copies it from
// the settings into the shared state; tools that have no login use the setting.
QString serverAddress()
{
    const QString &address = shared().ServerAddress;
    return address.isEmpty() ? settings().serverAddress : address;
}

// Runs before each attempt to open, so changed settings take effect at the next opening; an open
// connection keeps its old ones. The driver itself is fixed when the connection is added, until
// ResetConnection.
void configure(QSqlDatabase &db)
{
    const Settings &s = settings();
    if (s.driver == QLatin1String("QSQLITE")) {
        db.setDatabaseName(s.sqlitePath());
        // Other programs on the same file wait for a lock rather than fail at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else if (s.driver == QLatin1String("QPSQL")) {
        db.setHostName(serverAddress());
        if (s.port > 0)
            db.setPort(s.port);
        db.setDatabaseName(s.databaseName);
        db.setUserName(s.databaseUser);
        db.setPassword(s.databasePassword);
        db.setConnectOptions(QStringLiteral("connect_timeout=30"));
    } else {
        // SQL Server through ODBC. The password goes into the connection string the
        // driver reads; it is never shown or written anywhere else.
        QString server = serverAddress();
        // The port follows the server name after a comma: "db1" with port 1433 becomes "db1,1433".
        // With port 0 the name stays bare.
        if (s.port > 0)
            server += QStringLiteral(",%1").arg(s.port);
        db.setDatabaseName(QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;TDS_Version=7.4")
                               .arg(s.odbcDriver, server, s.databaseName));
        db.setUserName(s.databaseUser);
        db.setPassword(s.databasePassword);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=30"));
    }
}

QSqlDatabase connection()
{
    // The false keeps Qt from opening the connection by itself, which would bypass configure().
    if (QSqlDatabase::contains(connectionName))
        return QSqlDatabase::database(connectionName, false);
    QSqlDatabase db = QSqlDatabase::addDatabase(settings().driver, connectionName);
    return db;
}
} // namespace

QVariant Recordset::field(const QString &column) const
{
    // When two columns share a name the first one wins; the other can be read by position only.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return field(i);
    return {};
}

QVariant Recordset::field(int column) const
{
    // The row needs no lower check, as it starts at 0 and only moves forward or back to 0. Each
    // stored row has as many values as there are columns.
    if (eof() || column < 0 || column >= static_cast<int>(columns_.size()))
        return {};
    return rows_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column)];
}

void Recordset::close()
{
    open_ = false;
    columns_.clear();
    rows_.clear();
    row_ = 0;
}

QSqlDatabase DbConnection() { return connection(); }

Recordset &DbRecordset() { return currentRecordset; }

bool IsConnectionOpen()
{
    return QSqlDatabase::contains(connectionName) && QSqlDatabase::database(connectionName, false).isOpen();
}

// False does not by itself mean failure, so OpenRecordset and DbTransaction ignore it and test
// isOpen() afterwards.
bool OpenConnection()
{
    QSqlDatabase db = connection();
    if (db.isOpen())
        return false;
    configure(db);
    if (!db.open()) {
        lastError = db.lastError().text();
        return false;
    }
    return true;
}

// Runs one statement on the open connection into a fresh current result set.
bool runStatement(const QString &statement, const QVariantList &values)
{
    // Cleared before anything can fail, so that after an error eof() is true and no rows of the
    // previous statement can be mistaken for this one's.
    currentRecordset = Recordset();
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    // The rows are read once, front to back, and kept in the Recordset, so the driver need not
    // support moving backwards.
    query.setForwardOnly(true);
    // A statement without values runs as it is (PostgreSQL cannot prepare schema
    // statements); one with values is prepared and the values bound.
    bool ran = false;
    if (values.isEmpty()) {
        ran = query.exec(statement);
    } else if (query.prepare(statement)) {
        // Values are bound by position: their order must be that of the "?" marks.
        for (const QVariant &value : values)
            query.addBindValue(value);
        ran = query.exec();
    }
    if (!ran) {
        lastError = query.lastError().text();
        return false;
    }
    Recordset result;
    // An INSERT or UPDATE also leaves an open recordset, but one without columns or rows, so eof()
    // is true at once.
    result.open_ = true;
    if (query.isSelect()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            result.columns_ << record.fieldName(i);
        while (query.next()) {
            std::vector<QVariant> row;
            row.reserve(static_cast<std::size_t>(record.count()));
            for (int i = 0; i < record.count(); ++i)
                row.push_back(query.value(i));
            result.rows_.push_back(std::move(row));
        }
    }
    // The object stays the same and only its contents change: a reference from DbRecordset()
    // remains valid but now shows the new result.
    currentRecordset = std::move(result);
    return true;
}

bool OpenRecordset(const QString &statement, const QVariantList &values)
{
    OpenConnection();
    return runStatement(statement, values);
}

bool ExecuteSql(const QString &statement, const QVariantList &values) { return runStatement(statement, values); }

int QueryCount(const QString &statement, const QVariantList &values)
{
    if (!OpenRecordset(statement, values) || DbRecordset().eof())
        return 0;
    // A NULL or non-numeric first field counts as 0 too.
    const int n = DbRecordset().field(0).toInt();
    DbRecordset().close();
    return n;
}

bool CloseConnection()
{
    if (IsConnectionOpen())
        QSqlDatabase::database(connectionName, false).close();
    return true;
}

void ResetConnection()
{
    currentRecordset = Recordset();
    // The inner block ends the local handle before removeDatabase, because Qt requires that no
    // QSqlDatabase copy of a connection is left when it is removed.
    if (QSqlDatabase::contains(connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
}

QString LastDatabaseError() { return lastError; }

DbTransaction::DbTransaction()
{
    OpenConnection();
    QSqlDatabase db = connection();
    // If the connection is closed or refuses to begin, started_ stays false; ok() is then false
    // and every exec() is skipped.
    started_ = db.isOpen() && db.transaction();
    if (!started_)
        lastError = db.lastError().text();
}

// An early return between begin and commit therefore stores nothing.
DbTransaction::~DbTransaction()
{
    if (started_ && !finished_)
        rollback();
}

bool DbTransaction::exec(const QString &statement, const QVariantList &values)
{
    if (!ok())
        return false;
    ok_ = runStatement(statement, values);
    return ok_;
}

bool DbTransaction::query(const QString &statement, const QVariantList &values) { return exec(statement, values); }

bool DbTransaction::commit()
{
    if (!started_ || finished_)
        return false;
    // Set before the outcome is known: whatever happens below, the transaction is over, and
    // neither the destructor nor a second commit() acts on it again.
    finished_ = true;
    if (!ok_) {
        connection().rollback();
        return false;
    }
    if (!connection().commit()) {
        // The error is read before the rollback, which could replace it with its own.
        lastError = connection().lastError().text();
        connection().rollback();
        return false;
    }
    return true;
}

void DbTransaction::rollback()
{
    // Harmless to call twice, after commit(), or when the transaction never began.
    if (!started_ || finished_)
        return;
    finished_ = true;
    connection().rollback();
}

} // namespace shell
