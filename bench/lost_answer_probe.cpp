// The lost-answer probe: lab machines submitting through the records code while the
// PostgreSQL server is killed and restarted under them, or while one of its busy server
// processes is killed (the server stays up, ends every session and replays its log,
// and hands out again the transaction ids of the log it lost). Two machines share
// every account. At the end what each machine was told is compared with what the
// catalog holds, account by account and submission by submission (by its receipt):
//   lost        a submission told stored whose receipt is not stored, or whose total is
//               above the stored best
//   not counted told "stored" more often than Times counts
//   told not stored but stored
//               a submission told "not stored" (not "may be stored") whose receipt is
//               stored
//   duplicated  counted more often than the submissions whose receipts are stored and
//               those told "may be stored", or a second row
//   torn        a stored row that disagrees with its partner: Times against the
//               receipts, the best total of exam_score against the analysis row, the
//               stamps or the percentages against the best total
// It starts a cluster of its own in a temporary folder on a free loopback port (as root
// the server runs as the postgres user) and removes it at the end.
//
//   lost_answer_probe [CLIENTS [ROUNDS [KILLS [FAULT]]]]     (defaults 200 100 4 server)
//
// FAULT server: the server is stopped as a crash would stop it (pg_ctl -m immediate)
// when 1/(KILLS+1), 2/(KILLS+1), ... of the submissions are done, and started again 2 s
// later. FAULT backend: at the same moments a busy server process of a machine is
// killed (SIGKILL), a committing one when there is one; the server is started with
// wal_writer_delay=10000, and each commit waits 10 ms before its log is written
// (commit_delay, as on a slow disk), so that the log of the transactions in progress
// and committing is lost with it. The exit status is 0 when every count above is 0.

#include "support/throw_away_cluster.h"

#include "data/database.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <signal.h>

namespace {

const std::vector<int> maxima{25, 6, 26, 5, 14, 9, 15};

// The points of a paper with the given total, area by area.
std::vector<int> areaPoints(int total)
{
    std::vector<int> points;
    for (int maximum : maxima) {
        points.push_back(std::min(maximum, total));
        total -= points.back();
    }
    return points;
}

int totalOf(int client, int round) { return (client * 37 + round * 11) % 101; }

QString account(int a) { return QStringLiteral("p%1").arg(a, 4, 10, QLatin1Char('0')); }

struct Told {
    int stored = 0, notStored = 0, maybe = 0;
    int bestStored = -1;           // the highest total told stored
    QStringList storedReceipts;    // of the submissions told stored
    QStringList notStoredReceipts; // of those told "not stored"
};

bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    bool ran = false;
    if (values.isEmpty()) {
        ran = q.exec(sql); // CREATE DATABASE cannot be prepared
    } else {
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        ran = q.exec();
    }
    if (!ran) {
        std::fprintf(stderr, "probe: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The driver's complaints about connections the server dropped are expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int clients = argc > 1 ? std::max(2, std::atoi(argv[1])) / 2 * 2 : 200;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    const int kills = argc > 3 ? std::max(0, std::atoi(argv[3])) : 4;
    const bool backendFault = argc > 4 && QByteArray(argv[4]) == "backend";
    if (argc > 4 && !backendFault && QByteArray(argv[4]) != "server") {
        std::fprintf(stderr, "probe: FAULT is server or backend\n");
        return 2;
    }
    const int accounts = clients / 2;
    const int submissions = clients * rounds;

    testsupport::ThrowAwayCluster cluster(
        QStringLiteral("-c max_connections=%1%2")
            .arg(clients + 20)
            .arg(backendFault ? QStringLiteral(" -c wal_writer_delay=10000 -c commit_delay=10000 -c commit_siblings=1")
                              : QString()));
    if (!cluster.make().isEmpty()) {
        std::fprintf(stderr, "probe: the PostgreSQL cluster could not be made\n");
        return 2;
    }
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("probe_admin"));
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(cluster.port());
        admin.setUserName(QStringLiteral("postgres"));
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (!admin.open() || !exec(admin, QStringLiteral("CREATE DATABASE kestrum_probe")))
            return 2;
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe_admin"));

    data::Settings &s = data::settings();
    s.driver = QStringLiteral("QPSQL");
    s.serverAddress = QStringLiteral("127.0.0.1");
    s.port = cluster.port();
    s.databaseUser = QStringLiteral("postgres");
    s.databaseName = QStringLiteral("kestrum_probe");
    s.connectTimeout = 30;
    if (!data::CreateSchema())
        return 2;
    {
        data::DbTransaction tx;
        for (int a = 0; a < accounts; ++a)
            tx.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin, State) "
                                   "VALUES (?, ?, 'x', 'd', 'c', 0, 0)"),
                    {account(a), account(a)});
        if (!tx.commit())
            return 2;
    }
    data::ResetConnection();

    const data::TestRecordTable table = data::TestRecordTable::forTest(2, maxima);
    std::vector<Told> told(static_cast<std::size_t>(clients));
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    int killed = 0;
    QElapsedTimer clock;
    clock.start();

    // A session of the probe's own beside the machines', on which a busy server process
    // of a machine is found; none when it cannot be opened.
    const auto probeSession = [&](const QString &name) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(cluster.port());
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("kestrum_probe"));
        db.open();
        return db;
    };
    // Kills a busy server process of a machine, one that is committing when there is one
    // (its answer is then lost, and with it the log that would have kept its transaction
    // id), and waits until the server has ended every session and takes connections
    // again. False when none could be killed.
    const auto killABackend = [&]() -> bool {
        bool killedOne = false;
        {
            QSqlDatabase witness = probeSession(QStringLiteral("probe_witness"));
            QSqlQuery busy(witness);
            if (witness.isOpen()
                && busy.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                            "AND backend_type = 'client backend' AND pid <> pg_backend_pid() "
                                            "AND state <> 'idle' "
                                            "ORDER BY (state = 'active' AND query ILIKE 'COMMIT%') DESC, random() "
                                            "LIMIT 1"))
                && busy.next())
                killedOne = ::kill(static_cast<pid_t>(busy.value(0).toLongLong()), SIGKILL) == 0;
            // The witness ends with every session once the server has seen the crash.
            for (int i = 0; killedOne && i < 3000; ++i) {
                QSqlQuery alive(witness);
                if (!alive.exec(QStringLiteral("SELECT 1")))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            witness.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe_witness"));
        for (int i = 0; killedOne && i < 600; ++i) {
            bool back = false;
            {
                QSqlDatabase again = probeSession(QStringLiteral("probe_again"));
                back = again.isOpen();
                again.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("probe_again"));
            if (back)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return killedOne;
    };

    std::thread killer([&] {
        for (int k = 1; k <= kills; ++k) {
            const int at = submissions * k / (kills + 1);
            while (done.load() < at && !finished.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (finished.load())
                return;
            if (backendFault) {
                // A moment when a machine is busy is found within a few tries.
                bool hit = false;
                for (int attempt = 0; attempt < 50 && !hit && !finished.load(); ++attempt)
                    hit = killABackend();
                if (hit) {
                    ++killed;
                    std::fprintf(stderr, "probe: a busy backend killed at %d of %d submissions (%.1f s)\n", done.load(),
                                 submissions, clock.elapsed() / 1000.0);
                }
                continue;
            }
            if (cluster.stop()) {
                ++killed;
                std::fprintf(stderr, "probe: server killed at %d of %d submissions (%.1f s)\n", done.load(),
                             submissions, clock.elapsed() / 1000.0);
            }
            std::this_thread::sleep_for(std::chrono::seconds(2));
            if (!cluster.start())
                std::fprintf(stderr, "probe: the server did not start again\n");
        }
    });

    std::vector<std::thread> machines;
    for (int c = 0; c < clients; ++c)
        machines.emplace_back([&, c] {
            Told &mine = told[static_cast<std::size_t>(c)];
            for (int r = 0; r < rounds; ++r) {
                data::TestResult result;
                result.userId = account(c / 2);
                result.total = totalOf(c, r);
                result.startStamp = QStringLiteral("s%1").arg(result.total);
                result.endStamp = QStringLiteral("e%1").arg(result.total);
                result.areaPoints = areaPoints(result.total);
                if (data::RecordTestResult(table, result) != data::RecordOutcome::NotStored) {
                    ++mine.stored;
                    mine.bestStored = std::max(mine.bestStored, result.total);
                    mine.storedReceipts << data::lastSubmissionReceipt();
                } else if (data::lastResultMayBeStored()) {
                    ++mine.maybe;
                    std::fprintf(stderr, "probe: may be stored: %s\n", qPrintable(data::LastDatabaseError()));
                } else {
                    ++mine.notStored;
                    mine.notStoredReceipts << data::lastSubmissionReceipt();
                }
                ++done;
            }
            data::ResetConnection();
        });
    for (std::thread &machine : machines)
        machine.join();
    finished = true;
    killer.join();
    const double seconds = clock.elapsed() / 1000.0;

    // The catalog as the teacher finds it.
    data::ResetConnection();
    // Every receipt the catalog holds.
    QHash<QString, int> receiptsStored;
    if (data::OpenRecordset(QStringLiteral("SELECT Receipt FROM exam_receipt"))) {
        data::Recordset &rs = data::DbRecordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ++receiptsStored[rs.field(0).toString()];
        rs.close();
    }
    long lost = 0, notCounted = 0, duplicated = 0, torn = 0, toldNotStoredButStored = 0;
    long toldStored = 0, toldNotStored = 0, toldMaybe = 0, counted = 0;
    for (int a = 0; a < accounts; ++a) {
        const Told &x = told[static_cast<std::size_t>(2 * a)];
        const Told &y = told[static_cast<std::size_t>(2 * a + 1)];
        const int stored = x.stored + y.stored;
        const int maybe = x.maybe + y.maybe;
        toldStored += stored;
        toldNotStored += x.notStored + y.notStored;
        toldMaybe += maybe;
        const QVariantList id{account(a)};

        const int scoreRows =
            data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM exam_score WHERE Userid = ? AND Testid = 2"), id);
        const int analysisRows =
            data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM exam_analyse_02 WHERE Userid = ?"), id);
        const int receipts = data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM exam_receipt WHERE Userid = ?"), id);
        duplicated += std::max(0, scoreRows - 1) + std::max(0, analysisRows - 1);

        int times = 0, score = -1, analysisScore = -1;
        QString start, end;
        std::vector<int> percentages;
        if (data::OpenRecordset(QStringLiteral("SELECT Times, Score, Starttime, Endtime, Havetest FROM exam_score "
                                               "WHERE Userid = ? AND Testid = 2"),
                                id)
            && !data::DbRecordset().eof()) {
            times = data::DbRecordset().integer(QStringLiteral("Times"));
            score = data::DbRecordset().integer(QStringLiteral("Score"));
            start = data::DbRecordset().text(QStringLiteral("Starttime"));
            end = data::DbRecordset().text(QStringLiteral("Endtime"));
            if (data::DbRecordset().integer(QStringLiteral("Havetest")) != 1)
                ++torn;
        }
        if (data::OpenRecordset(QStringLiteral("SELECT Score, %1 FROM exam_analyse_02 WHERE Userid = ?")
                                    .arg(table.areaColumns.join(QStringLiteral(", "))),
                                id)
            && !data::DbRecordset().eof()) {
            analysisScore = data::DbRecordset().field(0).toInt();
            for (int k = 1; k <= table.areaColumns.size(); ++k)
                percentages.push_back(data::DbRecordset().field(k).toInt());
        }
        int storedAfterNo = 0;
        for (const Told *machine : {&x, &y}) {
            for (const QString &receipt : machine->storedReceipts)
                if (!receipt.isEmpty() && receiptsStored.value(receipt) == 0)
                    ++lost;
            for (const QString &receipt : machine->notStoredReceipts)
                storedAfterNo += receiptsStored.value(receipt) > 0 ? 1 : 0;
        }
        toldNotStoredButStored += storedAfterNo;
        counted += times;
        notCounted += std::max(0, stored - times);
        duplicated += std::max(0, times - stored - maybe - storedAfterNo);
        QStringList why;
        if (receipts != times)
            why << QStringLiteral("%1 receipts, Times %2").arg(receipts).arg(times);
        if (score != analysisScore)
            why << QStringLiteral("best %1 in exam_score, %2 in exam_analyse_02").arg(score).arg(analysisScore);
        if (times > 0) {
            if (start != QStringLiteral("s%1").arg(score) || end != QStringLiteral("e%1").arg(score))
                why << QStringLiteral("stamps %1 %2 with best %3").arg(start, end).arg(score);
            std::vector<int> expected;
            const std::vector<int> points = areaPoints(score);
            for (std::size_t k = 0; k < maxima.size(); ++k)
                expected.push_back(data::AreaPercentage(points[k], maxima[k]));
            if (percentages != expected)
                why << QStringLiteral("percentages not those of %1").arg(score);
        }
        if (!why.isEmpty()) {
            ++torn;
            if (torn <= 10)
                std::printf("torn %s: %s\n", qPrintable(account(a)), qPrintable(why.join(QStringLiteral("; "))));
        }
        // Every total told stored is at most the stored best.
        for (const Told *machine : {&x, &y})
            if (machine->bestStored > score)
                ++lost;
    }

    std::printf("probe: %d clients (2 per account, %d accounts) x %d rounds = %d submissions in %.1f s; "
                "%s killed %d times\n",
                clients, accounts, rounds, submissions, seconds, backendFault ? "a busy backend" : "server", killed);
    std::printf("told: %ld stored, %ld not stored, %ld may be stored; counted (sum of Times): %ld\n", toldStored,
                toldNotStored, toldMaybe, counted);
    std::printf("lost %ld, not counted %ld, duplicated %ld, torn %ld, told not stored but stored %ld\n", lost,
                notCounted, duplicated, torn, toldNotStoredButStored);
    return lost + notCounted + duplicated + torn + toldNotStoredButStored == 0 ? 0 : 1;
}
