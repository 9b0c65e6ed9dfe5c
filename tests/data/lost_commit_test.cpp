// A submission whose commit answer is lost because the PostgreSQL server went down:
// the program keeps asking while the server comes back, and when it stays away tells
// the student that the result may be stored. The server is a throw-away cluster of
// this test's own, stopped and started here (never a shared one).

#include "support/throw_away_cluster.h"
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

using namespace data;

namespace {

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
        cluster_ =
            std::make_unique<testsupport::ThrowAwayCluster>(QStringLiteral("-c fsync=off -c wal_writer_delay=10000"));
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

    std::unique_ptr<testsupport::ThrowAwayCluster> cluster_;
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
