/*
 * Gives every catalog test an empty set of tables and clears it away afterwards. SetUp closes
 * windows and resets the process-wide state, then points data::settings() at a new SQLite file or
 * at this process's PostgreSQL database and creates the schema there. The SQLite folder lasts for
 * one test. The PostgreSQL database is created by the first case that needs it, emptied before
 * each later one and dropped at the end of the run.
 */
#include "support/catalog_fixture.h"

#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace testsupport {

namespace {

// The port alone decides whether there is a cluster, because host and user fall back to defaults.
bool postgresConfigured() { return !qEnvironmentVariableIsEmpty("KESTRUM_TEST_PG_PORT"); }

QString pgHost() { return qEnvironmentVariable("KESTRUM_TEST_PG_HOST", QStringLiteral("127.0.0.1")); }
int pgPort() { return qEnvironmentVariableIntValue("KESTRUM_TEST_PG_PORT"); }
QString pgUser() { return qEnvironmentVariable("KESTRUM_TEST_PG_USER", QStringLiteral("postgres")); }

// One database per test process, dropped when the process ends.
class PostgresDatabase : public ::testing::Environment {
public:
    static PostgresDatabase *instance;
    QString name;

    // The name is stored only after CREATE DATABASE succeeded. A failed attempt therefore leaves
    // it empty, the next test tries again and TearDown has nothing to drop.
    bool ensure()
    {
        if (!name.isEmpty())
            return true;
        // Process id and eight hex digits, as in kestrum_t_4711_9f3c01ab, keep parallel test
        // processes apart. Lower-case letters, digits and underscores need no quoting in the SQL.
        const QString candidate = QStringLiteral("kestrum_t_%1_%2")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        if (!adminExec(QStringLiteral("CREATE DATABASE %1").arg(candidate)))
            return false;
        name = candidate;
        return true;
    }
    void TearDown() override
    {
        if (name.isEmpty())
            return;
        // PostgreSQL refuses to drop a database that still has sessions, so the shared connection
        // is reset first.
        data::ResetConnection();
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        name.clear();
    }

private:
    static bool adminExec(const QString &sql)
    {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("kestrum_test_admin"));
            db.setHostName(pgHost());
            db.setPort(pgPort());
            db.setUserName(pgUser());
            db.setDatabaseName(QStringLiteral("postgres"));
            if (db.open()) {
                QSqlQuery query(db);
                ok = query.exec(sql);
                if (!ok)
                    ADD_FAILURE() << qPrintable(query.lastError().text());
                db.close();
            } else {
                ADD_FAILURE() << "cannot reach the test PostgreSQL: " << qPrintable(db.lastError().text());
            }
        }
        // The inner block has ended, so db and query no longer exist; Qt requires that before a
        // connection is removed by name.
        QSqlDatabase::removeDatabase(QStringLiteral("kestrum_test_admin"));
        return ok;
    }
};
PostgresDatabase *PostgresDatabase::instance = nullptr;

PostgresDatabase &postgres()
{
    // GoogleTest takes ownership of the registered environment, so nothing here may delete it.
    if (!PostgresDatabase::instance) {
        PostgresDatabase::instance = new PostgresDatabase;
        ::testing::AddGlobalTestEnvironment(PostgresDatabase::instance);
    }
    return *PostgresDatabase::instance;
}

} // namespace

std::vector<Backend> availableBackends()
{
    // Both are always listed, so the test list does not depend on the environment at
    // build time; without a cluster the PostgreSQL cases report themselves skipped.
    return {Backend::Sqlite, Backend::Postgres};
}

std::string backendName(const ::testing::TestParamInfo<Backend> &info)
{
    return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

void CatalogTest::SetUp()
{
    platform::FormRegistry::unloadAll();
    settle();
    data::resetSharedState();
    data::ResetConnection();
    programEnds() = 0;
    data::Settings &s = data::settings();
    // Start from default settings, or values of the previous case's backend would carry over into
    // this one.
    s = data::Settings();
    if (GetParam() == Backend::Sqlite) {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        s.driver = QStringLiteral("QSQLITE");
        s.sqliteFile = dir_->filePath(QStringLiteral("exam_AdvancedAlgebra.sqlite"));
        ASSERT_TRUE(data::CreateSchema()) << qPrintable(data::LastDatabaseError());
    } else {
        if (!postgresConfigured())
            GTEST_SKIP() << "no PostgreSQL cluster (KESTRUM_TEST_PG_PORT) for this run";
        ASSERT_TRUE(postgres().ensure());
        s.driver = QStringLiteral("QPSQL");
        s.serverAddress = pgHost();
        s.port = pgPort();
        s.databaseUser = pgUser();
        s.databaseName = postgres().name;
        ASSERT_TRUE(data::CreateSchema()) << qPrintable(data::LastDatabaseError());
        // This database outlives the test, so the rows left by earlier tests have to go.
        for (const QString &table : data::catalogTableNames())
            ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DELETE FROM %1").arg(table)));
    }
}

void CatalogTest::TearDown()
{
    // GoogleTest runs this even after a skipped or failed SetUp, when dir_ may still be null. The
    // connection is reset before the folder so that the SQLite file is not in use when it is
    // deleted.
    platform::FormRegistry::unloadAll();
    settle();
    data::ResetConnection();
    dir_.reset();
}

void CatalogTest::addAccount(const QString &id, const QString &name, const QString &password, int level,
                             const QString &department, const QString &className)
{
    // Department and class come before level here, unlike in the parameter list. A failed
    // assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(data::CreateAccount({id, name, password, department, className, level}),
              data::CreateAccountResult::Created)
        << qPrintable(data::LastDatabaseError());
}

QVariant CatalogTest::scalar(const QString &sql, const QVariantList &values)
{
    // ASSERT macros need a void function, so a failure is recorded and an invalid QVariant
    // returned, which count() turns into 0.
    if (!data::OpenRecordset(sql, values)) {
        ADD_FAILURE() << "query failed: " << qPrintable(sql) << ": " << qPrintable(data::LastDatabaseError());
        return {};
    }
    return data::DbRecordset().field(0);
}

int CatalogTest::count(const QString &table, const QString &userId)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Userid = ?").arg(table), {userId}).toInt();
}

} // namespace testsupport
