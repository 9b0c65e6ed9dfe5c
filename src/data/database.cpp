#include "data/database.h"

#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {
thread_local Recordset currentRecordset;
thread_local QString lastError;
thread_local bool unreachable = false;
thread_local bool catalogMissing = false;
thread_local bool inTransaction = false;
// The last statement of OpenRecordset was sent on a connection that then stopped
// answering: the server may have run it.
thread_local bool statementAnswerLost = false;
thread_local quint64 connectionSerial = 0;
CommitFault commitFault = CommitFault::Normal;
std::function<void()> commitFaultHook;
// How long the fate of a commit whose answer was lost is asked for while the server
// cannot be reached (it restarts in a few seconds).
int lostCommitPatienceMs = 30000;
// A connection lost by a server's restart is lost on every machine of the lab at once;
// each waits a little, at random, before it connects again, so that they do not all
// arrive in the same instant.
int reconnectJitterMinMs = 50;
int reconnectJitterMaxMs = 500;

// The connection of the calling thread: "kestrum" for the program's main thread.
QString connectionName()
{
    thread_local const QString name = [] {
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            return QStringLiteral("kestrum");
        return QStringLiteral("kestrum-%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
    }();
    return name;
}

bool isSqlite() { return settings().driver == QLatin1String("QSQLITE"); }
bool isPostgres() { return settings().driver == QLatin1String("QPSQL"); }

// The server address is read anew at every opening: the login window copies it from
// the settings into the shared state; tools that have no login use the setting.
QString serverAddress()
{
    const QString &address = shared().ServerAddress;
    return address.isEmpty() ? settings().serverAddress : address;
}

// ODBC reads its connection string as key=value pairs separated by ";", with braces
// quoting values. A server or catalog setting holding one of these characters would
// change what the string says, so such a setting is refused rather than escaped.
bool safeOdbcValue(const QString &value)
{
    return !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}'));
}

// Creates the embedded catalog's file readable and writable by its owner only (when
// the setup creates the catalog), and narrows an existing one: it holds password
// hashes and every student's scores.
void protectSqliteFile(const QString &path, CatalogFile file)
{
    const QByteArray native = QFile::encodeName(path);
    const int create = file == CatalogFile::CreateIfMissing ? O_CREAT : 0;
    const int fd = ::open(native.constData(), O_RDWR | create | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0)
            ::fchmod(fd, st.st_mode & 0700);
        ::close(fd);
    }
}

bool configure(QSqlDatabase &db, CatalogFile file)
{
    const Settings &s = settings();
    const QString timeout = QString::number(std::max(1, s.connectTimeout));
    if (s.driver == QLatin1String("QSQLITE")) {
        const QString path = s.sqlitePath();
        protectSqliteFile(path, file);
        // Other programs on the same file wait for a lock rather than fail at once.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.busyTimeoutMs);
        if (file == CatalogFile::CreateIfMissing) {
            db.setDatabaseName(path);
        } else {
            // SQLite creates a file that is not there; opened read-write by URI, a
            // missing catalog is an error instead of an empty file.
            db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                               + QStringLiteral("?mode=rw"));
            options += QStringLiteral(";QSQLITE_OPEN_URI");
        }
        db.setConnectOptions(options);
    } else if (s.driver == QLatin1String("QPSQL")) {
        db.setHostName(serverAddress());
        if (s.port > 0)
            db.setPort(s.port);
        db.setDatabaseName(s.databaseName);
        db.setUserName(s.databaseUser);
        db.setPassword(s.databasePassword);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(timeout));
    } else {
        // SQL Server through ODBC. The password goes into the connection string the
        // driver reads; it is never shown or written anywhere else.
        QString server = serverAddress();
        if (!safeOdbcValue(server) || !safeOdbcValue(s.databaseName) || !safeOdbcValue(s.odbcDriver)) {
            lastError = QStringLiteral("the Server, Catalog or OdbcDriver setting holds \";\" or a brace");
            return false;
        }
        if (s.port > 0)
            server += QStringLiteral(",%1").arg(s.port);
        db.setDatabaseName(QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;TDS_Version=7.4")
                               .arg(s.odbcDriver, server, s.databaseName));
        db.setUserName(s.databaseUser);
        db.setPassword(s.databasePassword);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(timeout));
    }
    return true;
}

QSqlDatabase connection()
{
    const QString name = connectionName();
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    return QSqlDatabase::addDatabase(settings().driver, name);
}

void dropConnection()
{
    const QString name = connectionName();
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs a statement directly on the connection, outside the result-set machinery; the
// first field of its first row into first.
bool execRaw(QSqlDatabase &db, const QString &statement, QVariant *first = nullptr)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        lastError = query.lastError().text();
        return false;
    }
    if (first && query.next())
        *first = query.value(0);
    return true;
}

// Whether the open connection still answers. A statement that failed on a connection
// that no longer answers failed because the connection was lost.
bool connectionAnswers()
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    const QString keep = lastError;
    const bool ok = execRaw(db, QStringLiteral("SELECT 1"));
    lastError = keep;
    return ok;
}

// Builds the connection anew after it was lost, after a short wait at random.
bool reconnect()
{
    dropConnection();
    if (reconnectJitterMaxMs > 0)
        QThread::msleep(static_cast<unsigned long>(
            QRandomGenerator::global()->bounded(reconnectJitterMinMs, reconnectJitterMaxMs + 1)));
    OpenConnection();
    return IsConnectionOpen();
}
} // namespace

QString SameId(const QString &left, const QString &right)
{
    return isPostgres() ? QStringLiteral("%1 = %2 COLLATE \"C\"").arg(left, right)
                        : QStringLiteral("%1 = %2").arg(left, right);
}

QVariant Recordset::field(const QString &column) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return field(i);
    return {};
}

QVariant Recordset::field(int column) const
{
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
    const QString name = connectionName();
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}

bool OpenConnection(CatalogFile file)
{
    QSqlDatabase db = connection();
    if (db.isOpen())
        return false;
    catalogMissing = false;
    const bool configured = configure(db, file);
    if (!configured || !db.open()) {
        if (configured)
            lastError = db.lastError().text();
        unreachable = true;
        // The embedded catalog's folder is there but not its file: the setup has not
        // made it for this user (a file in a missing folder stays unreachable).
        const Settings &s = settings();
        if (configured && s.driver == QLatin1String("QSQLITE")) {
            const QFileInfo catalog(s.sqlitePath());
            if (!catalog.exists() && catalog.absoluteDir().exists()) {
                catalogMissing = true;
                lastError = QStringLiteral("the catalog %1 does not exist (kestrum-admin first-run creates it)")
                                .arg(catalog.filePath());
            }
        }
        return false;
    }
    unreachable = false;
    ++connectionSerial;
    return true;
}

quint64 ConnectionSerial() { return connectionSerial; }

// Runs one statement on the open connection into a fresh current result set.
bool runStatement(const QString &statement, const QVariantList &values)
{
    currentRecordset = Recordset();
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A statement without values runs as it is (PostgreSQL cannot prepare schema
    // statements); one with values is prepared and the values bound.
    bool ran = false;
    if (values.isEmpty()) {
        ran = query.exec(statement);
    } else if (query.prepare(statement)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ran = query.exec();
    }
    if (!ran) {
        lastError = query.lastError().text();
        return false;
    }
    Recordset result;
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
    currentRecordset = std::move(result);
    unreachable = false;
    return true;
}

bool OpenRecordset(const QString &statement, const QVariantList &values)
{
    statementAnswerLost = false;
    // A connection opened just now is not opened again at once: it is fresh already,
    // and a server that cannot be reached would only be waited for twice.
    const bool wasOpen = !OpenConnection() && IsConnectionOpen();
    const bool sent = IsConnectionOpen();
    if (runStatement(statement, values))
        return true;
    // Refused by a server that answers, or never sent.
    if (inTransaction || !sent || connectionAnswers())
        return false;
    statementAnswerLost = true;
    if (!wasOpen)
        return false;
    if (!reconnect()) {
        currentRecordset = Recordset();
        return false;
    }
    return runStatement(statement, values);
}

bool ExecuteSql(const QString &statement, const QVariantList &values) { return runStatement(statement, values); }

int QueryCount(const QString &statement, const QVariantList &values)
{
    if (!OpenRecordset(statement, values) || DbRecordset().eof())
        return 0;
    const int n = DbRecordset().field(0).toInt();
    DbRecordset().close();
    return n;
}

bool CloseConnection()
{
    currentRecordset.close();
    return true;
}

void ShutdownConnection()
{
    currentRecordset = Recordset();
    if (IsConnectionOpen())
        QSqlDatabase::database(connectionName(), false).close();
}

void ResetConnection()
{
    currentRecordset = Recordset();
    unreachable = false;
    catalogMissing = false;
    inTransaction = false;
    dropConnection();
}

QString LastDatabaseError() { return lastError; }

bool DatabaseUnreachable() { return unreachable; }

bool CatalogMissing() { return catalogMissing; }

QString catalogIncompleteMessage()
{
    const Settings &s = settings();
    const QString catalog = s.driver == QLatin1String("QSQLITE") ? s.sqlitePath() : s.databaseName;
    return QStringLiteral("数据库 %1 不存在或不完整。\n请先运行“kestrum-admin first-run”创建数据库，"
                          "再启动本程序（在机房中请与管理员联系）。")
        .arg(catalog);
}

QString databaseUnreachableMessage() { return QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！"); }

void ReportDatabaseUnreachable()
{
    platform::msgBox(databaseUnreachableMessage(), platform::MsgInformation, QStringLiteral("提示"));
}

void setCommitFaultForTests(CommitFault fault, std::function<void()> afterDrop)
{
    commitFault = fault;
    commitFaultHook = std::move(afterDrop);
}

void setLostCommitPatienceForTests(int milliseconds) { lostCommitPatienceMs = std::max(0, milliseconds); }

void setReconnectWaitForTests(int minMilliseconds, int maxMilliseconds)
{
    reconnectJitterMinMs = std::max(0, minMilliseconds);
    reconnectJitterMaxMs = std::max(reconnectJitterMinMs, maxMilliseconds);
}

DbTransaction::DbTransaction()
{
    OpenConnection();
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return;
    if (isSqlite()) {
        // The write lock is taken at the start, waiting while another program holds
        // it; a transaction that took it only at its first write could not wait then
        // without risking a deadlock, and SQLite would fail it at once.
        started_ = execRaw(db, QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        started_ = db.transaction();
        if (!started_)
            lastError = db.lastError().text();
    }
    if (started_ && isPostgres()) {
        QVariant id;
        if (execRaw(db, QStringLiteral("SELECT txid_current()"), &id))
            txid_ = id.toLongLong();
        else
            ok_ = false;
    }
    inTransaction = started_;
}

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
    if (!ok_) {
        rollback();
        return false;
    }
    finished_ = true;
    inTransaction = false;
    QSqlDatabase db = connection();
    const CommitFault fault = std::exchange(commitFault, CommitFault::Normal);
    // A connection that broke around the commit: its answer never arrives, whether or not
    // the server stored the work.
    const auto answerLost = [this] {
        dropConnection();
        if (commitFaultHook)
            std::exchange(commitFaultHook, {})();
        commitLost_ = true;
        lastError = QStringLiteral("the connection was lost before the answer to the commit");
        return false;
    };
    if (fault == CommitFault::AnswerLostBeforeCommit) {
        isSqlite() ? execRaw(db, QStringLiteral("ROLLBACK")) : db.rollback();
        return answerLost();
    }
    const bool committed = isSqlite() ? execRaw(db, QStringLiteral("COMMIT")) : db.commit();
    if (fault == CommitFault::AnswerLostAfterCommit)
        return answerLost();
    if (committed)
        return true;
    if (!isSqlite())
        lastError = db.lastError().text();
    // A commit that the server refused leaves nothing behind; one whose connection
    // broke may or may not have been stored.
    if (isSqlite())
        execRaw(db, QStringLiteral("ROLLBACK"));
    else
        db.rollback();
    commitLost_ = !isSqlite() && !connectionAnswers();
    return false;
}

void DbTransaction::rollback()
{
    if (!started_ || finished_)
        return;
    finished_ = true;
    inTransaction = false;
    QSqlDatabase db = connection();
    const QString keep = lastError;
    if (isSqlite())
        execRaw(db, QStringLiteral("ROLLBACK"));
    else
        db.rollback();
    lastError = keep;
}

namespace {

// The statement that locks an account's user_info row for the rest of the transaction.
QString accountLockStatement()
{
    if (isPostgres())
        return QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ? FOR UPDATE");
    if (settings().driver == QLatin1String("QODBC"))
        return QStringLiteral("SELECT UserID FROM user_info WITH (UPDLOCK, ROWLOCK) WHERE UserID = ?");
    // SQLite: the transaction holds the write lock of the whole file already.
    return QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?");
}

// PostgreSQL keeps the fate of recent transactions: whether the one whose commit
// answer was lost was rolled back. A transaction still in progress (its server process
// not yet gone) is asked about again a few times, so that what the unit's own check
// reads afterwards is final.
//
// Only "aborted" is taken: a committed transaction's id is never handed out again, but
// after a backend crashed (the server stays up, ends every session and replays its log)
// or the server restarted, the ids of the lost log are handed out again, and
// "committed" or "in progress" may be a later transaction's under the same id.
bool serverSaysRolledBack(qint64 txid)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!runStatement(QStringLiteral("SELECT txid_status(?)"), {txid}))
            return false;
        const QString status = currentRecordset.field(0).toString();
        currentRecordset = Recordset();
        if (status == QLatin1String("aborted"))
            return true;
        if (status != QLatin1String("in progress"))
            return false;
        QThread::msleep(100);
    }
    return false;
}

// The unit's own check. For a unit of one account it runs once the account's lock is
// taken: a unit whose server process outlived its connection holds that lock until it
// has ended, so that what the check reads is final.
std::optional<bool> checkStored(const QString *userId, const StoredCheck &stored)
{
    if (!userId)
        return stored();
    DbTransaction tx;
    if (!tx.started() || !tx.query(accountLockStatement(), {*userId}))
        return std::nullopt;
    const std::optional<bool> done = stored();
    tx.rollback();
    return done;
}

// Asks a question whose answer was lost with the connection: on a connection that
// answers (a fresh one when needed), asked again while the server cannot be reached or
// does not answer, for up to patienceMs (the server may be restarting, the usual reason
// for the loss). The question sets answered when the server answered without knowing,
// which it will not know any better later. None when it stays unknown.
std::optional<bool> askPatiently(int patienceMs, const std::function<std::optional<bool>(bool &answered)> &question)
{
    // The wait may be long: the pointer says the program is working.
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
                     && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (gui)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QElapsedTimer clock;
    clock.start();
    std::optional<bool> done;
    for (;;) {
        if ((IsConnectionOpen() && connectionAnswers()) || reconnect()) {
            bool answered = false;
            done = question(answered);
            if (done || answered)
                break;
        }
        if (clock.elapsed() >= patienceMs)
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(500, patienceMs - clock.elapsed())));
    }
    if (gui)
        QGuiApplication::restoreOverrideCursor();
    return done;
}

// Whether a unit whose commit answer was lost was stored: by the unit's own evidence,
// or not stored when the server says that its transaction was rolled back.
std::optional<bool> askWhetherCommitted(const DbTransaction &tx, const QString *userId, const StoredCheck &stored)
{
    const qint64 txid = isPostgres() ? tx.serverTransactionId() : 0;
    if (txid == 0 && !stored)
        return std::nullopt;
    return askPatiently(lostCommitPatienceMs, [&](bool &answered) -> std::optional<bool> {
        if (txid != 0 && serverSaysRolledBack(txid))
            return false;
        std::optional<bool> done;
        if (stored)
            done = checkStored(userId, stored);
        answered = done.has_value() || connectionAnswers();
        return done;
    });
}

enum class Attempt { Stored, Failed, Lost, NoAccount, Unknown };

Attempt attemptUnit(const QString *userId, const Work &work, const StoredCheck &stored)
{
    bool lost = false;
    {
        DbTransaction tx;
        if (!tx.started()) {
            // A connection that could not be opened (a server too busy to answer in
            // time) or that no longer answers is tried once more: a student's result
            // is worth the wait.
            lost = !IsConnectionOpen() || !connectionAnswers();
            return lost ? Attempt::Lost : Attempt::Failed;
        }
        if (userId) {
            if (tx.query(accountLockStatement(), {*userId}) && currentRecordset.eof()) {
                tx.rollback();
                return Attempt::NoAccount;
            }
        }
        const bool worked = tx.ok() && work(tx) && tx.ok();
        if (worked && tx.commit())
            return Attempt::Stored;
        if (tx.commitAnswerLost()) {
            const std::optional<bool> done = askWhetherCommitted(tx, userId, stored);
            if (!done)
                return Attempt::Unknown;
            return *done ? Attempt::Stored : Attempt::Lost;
        }
        tx.rollback();
        lost = !connectionAnswers();
    }
    return lost ? Attempt::Lost : Attempt::Failed;
}

WorkOutcome runUnit(const QString *userId, const Work &work, const StoredCheck &stored)
{
    for (int run = 0; run < 2; ++run) {
        if (run > 0 && !reconnect())
            break;
        switch (attemptUnit(userId, work, stored)) {
        case Attempt::Stored:
            unreachable = false;
            return WorkOutcome::Stored;
        case Attempt::NoAccount:
            unreachable = false;
            return WorkOutcome::NoAccount;
        case Attempt::Failed:
            return WorkOutcome::NotStored;
        case Attempt::Unknown:
            // Neither stored for certain nor refused: running the work again could
            // store it twice.
            unreachable = !IsConnectionOpen() || !connectionAnswers();
            return WorkOutcome::Unknown;
        case Attempt::Lost:
            break;
        }
    }
    unreachable = !IsConnectionOpen() || !connectionAnswers();
    return WorkOutcome::NotStored;
}

} // namespace

WorkOutcome RunUnitOfWork(const Work &work, const StoredCheck &stored) { return runUnit(nullptr, work, stored); }

WorkOutcome RunAccountUnitOfWork(const QString &userId, const Work &work, const StoredCheck &stored)
{
    return runUnit(&userId, work, stored);
}

WorkOutcome WriteStatement(const QString &statement, const QVariantList &values, const StoredCheck &written,
                           Patience patience)
{
    // A statement outside a transaction commits by itself: the test faults of commits
    // apply to it, and it then goes on as OpenRecordset goes on after a lost connection.
    const CommitFault fault = std::exchange(commitFault, CommitFault::Normal);
    bool ran = false;
    if (fault == CommitFault::Normal) {
        ran = OpenRecordset(statement, values);
    } else {
        OpenConnection();
        if (fault == CommitFault::AnswerLostAfterCommit)
            runStatement(statement, values);
        dropConnection();
        if (commitFaultHook)
            std::exchange(commitFaultHook, {})();
        statementAnswerLost = true;
        ran = reconnect() && runStatement(statement, values);
    }
    if (ran)
        return WorkOutcome::Stored;
    if (!statementAnswerLost)
        return WorkOutcome::NotStored;
    std::optional<bool> done;
    if (patience == Patience::WaitForServer) {
        done = askPatiently(lostCommitPatienceMs, [&](bool &answered) {
            const std::optional<bool> holds = written();
            answered = holds.has_value() || connectionAnswers();
            return holds;
        });
    } else if (IsConnectionOpen()) {
        // Once, on the fresh connection that OpenRecordset opened, without waiting for a
        // server that could not be reached.
        done = written();
    }
    if (!done) {
        unreachable = !IsConnectionOpen() || !connectionAnswers();
        return WorkOutcome::Unknown;
    }
    unreachable = false;
    return *done ? WorkOutcome::Stored : WorkOutcome::NotStored;
}

QString changeMayBeStoredMessage()
{
    return QStringLiteral("数据库的回答中断了，无法确认这项修改是否已经保存，请稍后核对！");
}

} // namespace data
