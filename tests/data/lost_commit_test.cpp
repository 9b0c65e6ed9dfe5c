// A submission whose commit answer is lost because the PostgreSQL server went down:
// the program keeps asking while the server comes back, and when it stays away tells
// the student that the result may be stored. The server is a throw-away cluster of
// this test's own, stopped and started here, whose backends are killed here too (never
// a shared one).

#include "support/throw_away_cluster.h"
#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/password.h"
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
#include <functional>
#include <memory>
#include <thread>

#include <signal.h>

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
    // One server process crashes while the server stays up, as a backend killed by the
    // system would: the server ends every session, replays its log and takes
    // connections again, and what the lost log had not written is forgotten, the
    // transaction ids it had handed out included. A few transactions afterwards take
    // those ids again and commit.
    void aBackendCrashes()
    {
        const auto session = [this](const QString &name) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(cluster_->port());
            db.setUserName(QStringLiteral("postgres"));
            db.setDatabaseName(QStringLiteral("kestrum_lost"));
            return db;
        };
        {
            QSqlDatabase victim = session(QStringLiteral("victim"));
            QSqlDatabase witness = session(QStringLiteral("witness"));
            ASSERT_TRUE(victim.open() && witness.open()) << qPrintable(victim.lastError().text());
            QSqlQuery pid(victim);
            ASSERT_TRUE(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
            ASSERT_EQ(::kill(static_cast<pid_t>(pid.value(0).toLongLong()), SIGKILL), 0);
            // The witness is ended with every other session once the server has seen
            // the crash.
            QElapsedTimer clock;
            clock.start();
            for (;;) {
                QSqlQuery alive(witness);
                if (!alive.exec(QStringLiteral("SELECT 1")))
                    break;
                ASSERT_LT(clock.elapsed(), 30000) << "the server did not reset its sessions";
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            victim.close();
            witness.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("witness"));
        QSqlDatabase::removeDatabase(QStringLiteral("victim"));
        {
            QSqlDatabase after = session(QStringLiteral("after"));
            QElapsedTimer clock;
            clock.start();
            while (!after.open()) {
                ASSERT_LT(clock.elapsed(), 60000) << "the server did not come back after the crash";
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            for (int i = 0; i < 5; ++i) {
                QSqlQuery id(after);
                ASSERT_TRUE(id.exec(QStringLiteral("SELECT txid_current()")));
            }
            after.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("after"));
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

// The answer to a commit is lost and, before the program asks, another backend crashes
// while the server stays up: the lost transaction's id is handed out again and
// committed, so that the server's "committed" for it is someone else's. Each unit is
// decided by what it wrote: none is told done when it was not, and each is done once.
// Each is done once without the fault first, so that the faulty one writes little log
// (the server checkpoints after a crash, and the first change of a page after that
// writes the whole page, which the log writer may flush before the crash).
TEST_F(LostCommitTest, AfterABackendCrashEveryUnitIsDecidedByWhatItWrote)
{
    setReconnectWaitForTests(0, 0);
    const QString first = QStringLiteral("20240101");
    const QString second = QStringLiteral("20240102");
    const auto value = [](const QString &sql, const QString &id) {
        return OpenRecordset(sql, {id}) && !DbRecordset().eof() ? DbRecordset().field(0) : QVariant();
    };
    const auto rows = [](const QString &table, const QString &column, const QString &id) {
        return QueryCount(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {id});
    };
    const auto account = [](const QString &id) {
        return NewAccount{
            id, QStringLiteral("李四"), QStringLiteral("pw"), QStringLiteral("数学系"), QStringLiteral("2401"), 0};
    };
    ASSERT_EQ(data::RecordTestResult(chapter2(), submission(60)), data::RecordOutcome::BestReplaced);

    const struct {
        const char *unit;
        std::function<void()> warmUp;
        std::function<bool()> toldDone; // run with the fault
        std::function<bool()> done;
    } cases[] = {
        {"a submission below the best: told kept only once counted",
         [&] { data::RecordTestResult(chapter2(), submission(50)); },
         [&] { return data::RecordTestResult(chapter2(), submission(40)) == data::RecordOutcome::BestKept; },
         [&] {
             return times() == 3 && rows(QStringLiteral("exam_receipt"), QStringLiteral("Userid"), first) == 3
                    && !data::lastResultMayBeStored();
         }},
        {"an account's creation", [&] { CreateAccount(account(QStringLiteral("20240109"))); },
         [&] { return CreateAccount(account(second)) == CreateAccountResult::Created; },
         [&] {
             return rows(QStringLiteral("user_info"), QStringLiteral("UserID"), second) == 1
                    && rows(QStringLiteral("exam_analyse_06"), QStringLiteral("Userid"), second) == 1;
         }},
        {"a password reset", [&] { ResetAccountPassword(QStringLiteral("20240109"), QStringLiteral("other")); },
         [&] { return ResetAccountPassword(second, QStringLiteral("new-pw")) == AccountUpdate::Done; },
         [&] {
             return VerifyPassword(
                        value(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), second).toString(),
                        QStringLiteral("new-pw"))
                    != PasswordCheck::Mismatch;
         }},
        {"a level change", [&] { SetAccountLevel(QStringLiteral("20240109"), 1); },
         [&] { return SetAccountLevel(second, 1) == AccountUpdate::Done; },
         [&] { return value(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), second).toInt() == 1; }},
        {"an account's deletion", [&] { DeleteAccountEverywhere(QStringLiteral("20240109")); },
         [&] { return DeleteAccountEverywhere(first) == WorkOutcome::Stored; },
         [&] {
             return rows(QStringLiteral("user_info"), QStringLiteral("UserID"), first) == 0
                    && rows(QStringLiteral("exam_receipt"), QStringLiteral("Userid"), first) == 0
                    && rows(QStringLiteral("exam_score"), QStringLiteral("Userid"), first) == 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        c.warmUp();
        setCommitFaultForTests(CommitFault::AnswerLostBeforeCommit, [this] { aBackendCrashes(); });
        EXPECT_TRUE(c.toldDone());
        EXPECT_TRUE(c.done());
    }
    setReconnectWaitForTests(50, 500);
}

// A write of one statement (a hand-entered score, a password change, an account's
// edit) whose answer is lost: run again on a fresh connection, and decided by reading
// back what it wrote, an insertion that the server had done already included; while the
// server stays away, it may have been done.
TEST_F(LostCommitTest, AWriteWhoseAnswerIsLostIsDecidedByWhatItWrote)
{
    setReconnectWaitForTests(0, 0);
    const QString id = QStringLiteral("20240101");
    const HandEntryPart &paper = *HandEntryPartFor(QStringLiteral("卷面成绩"));
    const auto score = [&] {
        return OpenRecordset(QStringLiteral("SELECT Score FROM exam_analyse_06 WHERE Userid = ?"), {id})
                       && !DbRecordset().eof()
                   ? DbRecordset().field(0).toInt()
                   : -1;
    };
    const auto password = [&] {
        return OpenRecordset(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {id}) && !DbRecordset().eof()
                   ? DbRecordset().field(0).toString()
                   : QString();
    };
    for (const CommitFault fault : {CommitFault::AnswerLostAfterCommit, CommitFault::AnswerLostBeforeCommit}) {
        SCOPED_TRACE(fault == CommitFault::AnswerLostAfterCommit ? "done before the loss" : "lost before");
        ASSERT_TRUE(OpenRecordset(QStringLiteral("DELETE FROM exam_analyse_06 WHERE Userid = ?"), {id}));
        setCommitFaultForTests(fault);
        EXPECT_EQ(InsertHandScore(paper, id, 71), WorkOutcome::Stored);
        EXPECT_EQ(score(), 71);
        setCommitFaultForTests(fault);
        EXPECT_EQ(UpdateHandScore(paper, id, 72), WorkOutcome::Stored);
        EXPECT_EQ(score(), 72);
        setCommitFaultForTests(fault);
        EXPECT_EQ(ChangePassword(id, QStringLiteral("pw"), QStringLiteral("pw2")), PasswordChange::Changed);
        EXPECT_NE(VerifyPassword(password(), QStringLiteral("pw2")), PasswordCheck::Mismatch);
        ASSERT_EQ(ResetAccountPassword(id, QStringLiteral("pw")), AccountUpdate::Done);
        setCommitFaultForTests(fault);
        EXPECT_EQ(SaveAccountEdit(id, QStringLiteral("张三丰"), QStringLiteral("物理系"), QStringLiteral("2402"), 0,
                                  QString()),
                  WorkOutcome::Stored);
        EXPECT_EQ(
            QueryCount(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ? AND Class = '2402'"), {id}), 1);
    }

    // Done, and the server went away before it answered and stays away.
    setLostCommitPatienceForTests(1000);
    serverGoesDown(CommitFault::AnswerLostAfterCommit, -1);
    EXPECT_EQ(UpdateHandScore(paper, id, 90), WorkOutcome::Unknown);
    ASSERT_TRUE(cluster_->start());
    ResetConnection();
    EXPECT_EQ(score(), 90);
    serverGoesDown(CommitFault::AnswerLostAfterCommit, -1);
    EXPECT_EQ(ChangePassword(id, QStringLiteral("pw"), QStringLiteral("pw3")), PasswordChange::MayBeSaved);
    ASSERT_TRUE(cluster_->start());
    ResetConnection();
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
