// A submission whose commit answer is lost because the PostgreSQL server went down:
// the program keeps asking while the server comes back, and when it stays away tells
// the student that the result may be stored. The server is a throw-away cluster of
// this test's own, stopped and started here (never a shared one).

#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/message_box.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace data;

namespace {

// A PostgreSQL cluster in a temporary folder on a free loopback port. As root the
// server runs as the postgres user (it refuses to run as root).
class ThrowAwayCluster {
public:
    // Empty when it is up; else why it could not be made.
    QString make()
    {
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        if (found.isEmpty())
            return QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql");
        bin_ = versions.filePath(found.last() + QStringLiteral("/bin"));
        if (::geteuid() == 0) {
            const passwd *pg = ::getpwnam("postgres");
            if (!pg)
                return QStringLiteral("running as root without a postgres user to run the server");
            if (::chown(QFile::encodeName(dir_.path()).constData(), pg->pw_uid, pg->pw_gid) != 0)
                return QStringLiteral("cannot hand the cluster's folder to postgres");
            runAs_ = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"),
                      QStringLiteral("--")};
        }
        port_ = freePort();
        if (port_ == 0)
            return QStringLiteral("no free port");
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")}))
            return QStringLiteral("initdb failed");
        if (!start())
            return QStringLiteral("the server did not start");
        return {};
    }
    ~ThrowAwayCluster()
    {
        if (!bin_.isEmpty())
            stop();
    }

    // The WAL writer waits long between its rounds, so that what no commit has flushed
    // yet is still only in the server's memory when it is stopped, as in the moments
    // before a crash: the ids of transactions that were running then are handed out
    // again after the restart.
    bool start()
    {
        return run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-l"), dir_.filePath(QStringLiteral("log")),
                    QStringLiteral("-w"), QStringLiteral("-o"),
                    QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c wal_writer_delay=10000")
                        .arg(port_)
                        .arg(dir_.path()),
                    QStringLiteral("start")});
    }
    // As a crash or a power cut would: no checkpoint, the next start recovers.
    bool stop()
    {
        return run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                    QStringLiteral("-w"), QStringLiteral("stop")});
    }
    int port() const { return port_; }

private:
    // A port the system hands out as free on loopback.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }
    QString data() const { return dir_.filePath(QStringLiteral("data")); }
    bool run(const QString &program, const QStringList &args) const
    {
        QStringList command = runAs_;
        command << bin_ + QLatin1Char('/') + program << args;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(dir_.path());
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(120000))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/kestrum-lost-XXXXXX")};
    QString bin_;
    QStringList runAs_;
    int port_ = 0;
};

data::TestRecordTable chapter2() { return data::TestRecordTable::forTest(2, {25, 6, 26, 5, 14, 9, 15}); }

data::TestResult submission(int total)
{
    data::TestResult r;
    r.userId = QStringLiteral("20240101");
    r.startStamp = QStringLiteral("2026-03-01 09:00:00");
    r.endStamp = QStringLiteral("2026-03-01 09:30:00");
    r.total = total;
    r.areaPoints = {0, 0, 0, 0, 0, 0, 0};
    return r;
}

class LostCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetConnection();
        cluster_ = std::make_unique<ThrowAwayCluster>();
        if (const QString why = cluster_->make(); !why.isEmpty()) {
            cluster_.reset();
            GTEST_SKIP() << qPrintable(why);
        }
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("lost_admin"));
            admin.setHostName(QStringLiteral("127.0.0.1"));
            admin.setPort(cluster_->port());
            admin.setUserName(QStringLiteral("postgres"));
            admin.setDatabaseName(QStringLiteral("postgres"));
            ASSERT_TRUE(admin.open()) << qPrintable(admin.lastError().text());
            QSqlQuery create(admin);
            ASSERT_TRUE(create.exec(QStringLiteral("CREATE DATABASE kestrum_lost")));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lost_admin"));
        Settings &s = settings();
        s = Settings();
        s.driver = QStringLiteral("QPSQL");
        s.serverAddress = QStringLiteral("127.0.0.1");
        s.port = cluster_->port();
        s.databaseUser = QStringLiteral("postgres");
        s.databaseName = QStringLiteral("kestrum_lost");
        resetSharedState();
        ASSERT_TRUE(CreateSchema()) << qPrintable(LastDatabaseError());
        ASSERT_EQ(CreateAccount({QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw"),
                                 QStringLiteral("数学系"), QStringLiteral("2401"), 0}),
                  CreateAccountResult::Created);
    }
    void TearDown() override
    {
        if (restart_.joinable())
            restart_.join();
        setCommitFaultForTests(CommitFault::Normal);
        setLostCommitPatienceForTests(30000);
        ResetConnection();
        cluster_.reset();
        settings() = Settings();
    }

    // The server goes down right after the connection is lost, and comes back after
    // the given time (never, when negative).
    void serverGoesDown(CommitFault fault, int backAfterMs)
    {
        setCommitFaultForTests(fault, [this, backAfterMs] {
            ASSERT_TRUE(cluster_->stop());
            if (backAfterMs >= 0)
                restart_ = std::thread([this, backAfterMs] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(backAfterMs));
                    cluster_->start();
                });
        });
    }
    int times()
    {
        if (!OpenRecordset(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 2"),
                           {QStringLiteral("20240101")})
            || DbRecordset().eof())
            return 0;
        return DbRecordset().field(0).toInt();
    }

    std::unique_ptr<ThrowAwayCluster> cluster_;
    std::thread restart_;
    platform::MsgBoxScript messages;
};

TEST_F(LostCommitTest, ASubmissionIsStoredOnceWhileTheServerRestarts)
{
    // Committed, then the server went down before it answered: found committed once it
    // is back, and not stored a second time.
    QElapsedTimer clock;
    clock.start();
    serverGoesDown(CommitFault::AnswerLostAfterCommit, 2000);
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(40)), data::RecordOutcome::BestReplaced);
    EXPECT_GE(clock.elapsed(), 2000);
    restart_.join();
    EXPECT_EQ(times(), 1);

    // Not committed when it went down: found not stored, and stored once.
    serverGoesDown(CommitFault::AnswerLostBeforeCommit, 2000);
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(60)), data::RecordOutcome::BestReplaced);
    restart_.join();
    EXPECT_EQ(times(), 2);
    EXPECT_FALSE(data::lastResultMayBeStored());
}

// The server goes down before the commit, comes back, and another machine stores a
// submission of the same account before the first asks: the server may have given the
// first one's transaction id to the other's, and the account's count has grown. The
// first is found not stored, stored once again, and told so.
TEST_F(LostCommitTest, AnotherMachinesSubmissionAfterARestartDoesNotPassForALostOne)
{
    setReconnectWaitForTests(0, 0);
    data::RecordOutcome other = data::RecordOutcome::NotStored;
    setCommitFaultForTests(CommitFault::AnswerLostBeforeCommit, [&] {
        ASSERT_TRUE(cluster_->stop());
        ASSERT_TRUE(cluster_->start());
        std::thread machine([&] {
            other = data::RecordTestResult(chapter2(), submission(30));
            ResetConnection();
        });
        machine.join();
    });
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(40)), data::RecordOutcome::BestReplaced);
    EXPECT_EQ(other, data::RecordOutcome::BestReplaced);
    EXPECT_FALSE(data::lastResultMayBeStored());
    EXPECT_EQ(times(), 2);
    EXPECT_EQ(
        QueryCount(QStringLiteral("SELECT COUNT(*) FROM exam_receipt WHERE Userid = ?"), {QStringLiteral("20240101")}),
        2);
    setReconnectWaitForTests(50, 500);
}

TEST_F(LostCommitTest, AServerThatStaysAwaySaysTheResultMayBeStored)
{
    setLostCommitPatienceForTests(3000);
    QElapsedTimer clock;
    clock.start();
    serverGoesDown(CommitFault::AnswerLostAfterCommit, -1);
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(40)), data::RecordOutcome::NotStored);
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_TRUE(data::lastResultMayBeStored());
    data::reportResultNotStored();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("成绩可能已经保存，请与教师核对")))
        << qPrintable(messages.texts()[0]);
    EXPECT_FALSE(messages.texts()[0].contains(QStringLiteral("没有保存")));
    messages.clear();
    data::reportExperimentResultNotStored();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("成绩可能已经保存，请与教师核对")));

    // It was stored indeed: the teacher finds it once the server is back.
    ASSERT_TRUE(cluster_->start());
    ResetConnection();
    EXPECT_EQ(times(), 1);
}

} // namespace
