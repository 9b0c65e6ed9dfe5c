// The concurrent-records probe: many lab machines submitting at once, several of them
// on one account, each with its own connection. Every submission is stored exactly
// once, Times counts them all and the best total is kept.

#include "support/catalog_fixture.h"

#include "data/database.h"
#include "data/records.h"
#include "data/settings.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class ConcurrentRecords : public testsupport::CatalogTest {
protected:
    // clients machines, each submitting `rounds` papers for account (client % accounts);
    // the total of a paper is fixed by its client and round.
    void probe(int clients, int accounts, int rounds)
    {
        for (int a = 0; a < accounts; ++a)
            addAccount(account(a), QStringLiteral("学生%1").arg(a), QStringLiteral("pw"));
        data::ShutdownConnection();
        // The probe is about submissions, not about how fast a loaded test machine
        // lets a hundred clients connect.
        data::settings().connectTimeout = 30;

        const data::TestRecordTable table = data::TestRecordTable::forTest(2, {25, 6, 26, 5, 14, 9, 15});
        std::atomic<int> notStored{0};
        std::mutex errorsLock;
        QStringList errors;
        std::latch start(clients);
        std::vector<std::thread> machines;
        for (int c = 0; c < clients; ++c) {
            machines.emplace_back([&, c] {
                // Each machine has its connection from the login on; then all submit
                // at the same moment.
                data::OpenConnection();
                start.arrive_and_wait();
                for (int r = 0; r < rounds; ++r) {
                    data::TestResult result;
                    result.userId = account(c % accounts);
                    result.startStamp = QStringLiteral("2026-03-01 09:00:00");
                    result.endStamp = QStringLiteral("2026-03-01 09:30:00");
                    result.total = total(c, r);
                    result.areaPoints = {0, 0, 0, 0, 0, 0, 0};
                    if (data::RecordTestResult(table, result) == data::RecordOutcome::NotStored) {
                        ++notStored;
                        const std::lock_guard<std::mutex> hold(errorsLock);
                        errors << data::LastDatabaseError();
                    }
                }
                data::ResetConnection(); // this machine's connection goes with it
            });
        }
        for (std::thread &machine : machines)
            machine.join();
        EXPECT_EQ(notStored.load(), 0) << qPrintable(errors.join(QLatin1Char('\n')));

        std::map<int, int> best;
        for (int c = 0; c < clients; ++c)
            for (int r = 0; r < rounds; ++r)
                best[c % accounts] = std::max(best[c % accounts], total(c, r));
        const int perAccount = clients / accounts * rounds;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM exam_score")).toInt(), accounts); // none duplicated
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Times) FROM exam_score")).toInt(), clients * rounds);
        for (int a = 0; a < accounts; ++a) {
            const QVariantList id{account(a)};
            EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ?"), id).toInt(), perAccount);
            EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ?"), id).toInt(), best[a]);
            EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_analyse_02 WHERE Userid = ?"), id).toInt(),
                      best[a]);
            EXPECT_EQ(count(QStringLiteral("exam_analyse_02"), account(a)), 1);
        }
    }

    static QString account(int a) { return QStringLiteral("2024%1").arg(a, 4, 10, QLatin1Char('0')); }
    static int total(int client, int round) { return (client * 37 + round * 11) % 101; }
};

TEST_P(ConcurrentRecords, EverySubmissionOfManyMachinesIsStoredOnce)
{
    if (GetParam() == testsupport::Backend::Postgres)
        probe(100, 25, 4); // four machines on every account
    else
        probe(20, 5, 4); // twenty writers on one file
}

KESTRUM_CATALOG_TESTS(ConcurrentRecords);

} // namespace
