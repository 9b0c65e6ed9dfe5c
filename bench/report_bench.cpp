// A class report and a class's final grades (under the scheme that reads all 17 score
// tables), from the query to the filled grid, for classes of 100, 500 and 2,000, on the
// embedded catalog and on a PostgreSQL server, side by side. Goal: the grades of a
// class of 500 within 50 ms on either, both growing linearly with the class.
//
// The catalog holds two classes of N among 4N accounts: four classes of N, of which
// the report reads the first and the grades the second. Every account has the zero
// rows account creation writes, with scores that vary, and every submitted part the
// rows a submission writes (the exam_score row with its count and the receipt).
//
// The PostgreSQL runs use the cluster the test command starts (KESTRUM_TEST_PG_HOST,
// KESTRUM_TEST_PG_PORT, KESTRUM_TEST_PG_USER), in databases of their own that are
// dropped at the end; without those variables they are reported absent.

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "platform/report_grid.h"
#include "reports/final_grades.h"
#include "reports/frmscorelist.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Driver { Sqlite, Postgres };
const char *driverName(Driver d) { return d == Driver::Sqlite ? "SQLite" : "PostgreSQL"; }

const int ClassSizes[] = {100, 500, 2000};

bool postgresConfigured() { return !qEnvironmentVariableIsEmpty("KESTRUM_TEST_PG_PORT"); }
QString pgHost() { return qEnvironmentVariable("KESTRUM_TEST_PG_HOST", QStringLiteral("127.0.0.1")); }
int pgPort() { return qEnvironmentVariableIntValue("KESTRUM_TEST_PG_PORT"); }
QString pgUser() { return qEnvironmentVariable("KESTRUM_TEST_PG_USER", QStringLiteral("postgres")); }

// Runs a statement on the cluster's maintenance database (to create and drop the
// benchmark's own databases).
bool clusterExec(const QString &sql)
{
    bool ok = false;
    const QString name = QStringLiteral("kestrum_bench_admin");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(pgHost());
        db.setPort(pgPort());
        db.setUserName(pgUser());
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(sql);
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            db.close();
        } else {
            std::fprintf(stderr, "cannot reach the PostgreSQL cluster: %s\n", qPrintable(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString accountId(int i) { return QStringLiteral("2024%1").arg(i, 5, 10, QLatin1Char('0')); }
QString className(int i) { return QStringLiteral("24%1").arg(i % 4 + 1, 2, 10, QLatin1Char('0')); }

// Rows of one table written a few hundred at a time: one multi-row INSERT per batch.
class BatchInsert {
public:
    BatchInsert(data::DbTransaction &work, const QString &table, const QStringList &columns)
        : work_(work),
          head_(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", ")))),
          row_(QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
               + QLatin1Char(')'))
    {}
    ~BatchInsert() { flush(); }
    void add(const QVariantList &values)
    {
        values_ << values;
        if (++rows_ == 200)
            flush();
    }
    void flush()
    {
        if (rows_ == 0)
            return;
        work_.exec(head_ + QStringList(rows_, row_).join(QStringLiteral(", ")), values_);
        values_.clear();
        rows_ = 0;
    }

private:
    data::DbTransaction &work_;
    QString head_;
    QString row_;
    QVariantList values_;
    int rows_ = 0;
};

bool fillCatalog(int classSize)
{
    if (!data::CreateSchema())
        return false;
    data::DbTransaction work;
    const int accounts = 4 * classSize;
    {
        BatchInsert users(work, QStringLiteral("user_info"),
                          {"UserID", "UserName", "Pwd", "Department", "Class", "Ifadmin", "State"});
        for (int i = 0; i < accounts; ++i)
            users.add({accountId(i), QStringLiteral("学生%1").arg(i), QStringLiteral("x"), QStringLiteral("数学系"),
                       className(i), 0, 0});
    }
    for (int c = 0; c <= 6; ++c) {
        const QStringList areas = data::analysisAreaColumns(c);
        BatchInsert rows(work, data::analysisTableName(c), QStringList{"Userid", "Testid", "Score"} + areas);
        for (int i = 0; i < accounts; ++i) {
            QVariantList values{accountId(i), c, (i * 7 + c * 13) % 101};
            for (int a = 0; a < areas.size(); ++a)
                values << (i * 3 + c + a) % 101;
            rows.add(values);
        }
    }
    for (int n = 1; n <= 10; ++n) {
        BatchInsert rows(work, data::experimentTableName(n), {"Userid", "Testid", "Score"});
        for (int i = 0; i < accounts; ++i)
            rows.add({accountId(i), 10 + n, (i * 11 + n) % 101});
    }
    // Every part a student submits, submitted: its count and its receipt (the written
    // examination and experiments 7 and 8 are entered by hand and have neither).
    {
        BatchInsert scores(work, QStringLiteral("exam_score"),
                           {"Userid", "Havetest", "Testid", "Starttime", "Endtime", "Score", "Times"});
        BatchInsert receipts(work, data::receiptTableName(), {"Receipt", "Userid", "Testid"});
        for (int i = 0; i < accounts; ++i) {
            for (int testId : {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 19, 20}) {
                scores.add({accountId(i), 1, testId, QStringLiteral("2024-03-01 09:00:00"),
                            QStringLiteral("2024-03-01 09:40:00"), (i * 7 + testId * 13) % 101, 1 + i % 3});
                receipts.add({data::NewReceipt(), accountId(i), testId});
            }
        }
    }
    return work.commit();
}

// The catalog of one driver and class size, built on first use and kept for the run.
struct Catalog {
    Driver driver = Driver::Sqlite;
    int classSize = 0;
    bool ready = false;
    QString problem;
    std::unique_ptr<QTemporaryDir> dir; // the SQLite file
    QString database;                   // the PostgreSQL database

    // Points the program's connection at this catalog.
    void select() const
    {
        data::ResetConnection();
        data::Settings &s = data::settings();
        s = data::Settings();
        if (driver == Driver::Sqlite) {
            s.driver = QStringLiteral("QSQLITE");
            s.sqliteFile = dir->filePath(QStringLiteral("bench.sqlite"));
        } else {
            s.driver = QStringLiteral("QPSQL");
            s.serverAddress = pgHost();
            s.port = pgPort();
            s.databaseUser = pgUser();
            s.databaseName = database;
        }
    }
};

std::map<std::pair<Driver, int>, std::unique_ptr<Catalog>> &catalogs()
{
    static std::map<std::pair<Driver, int>, std::unique_ptr<Catalog>> all;
    return all;
}

const Catalog &catalog(Driver driver, int classSize)
{
    std::unique_ptr<Catalog> &slot = catalogs()[{driver, classSize}];
    if (!slot) {
        slot = std::make_unique<Catalog>();
        Catalog &c = *slot;
        c.driver = driver;
        c.classSize = classSize;
        if (driver == Driver::Sqlite) {
            c.dir = std::make_unique<QTemporaryDir>();
            if (!c.dir->isValid())
                c.problem = QStringLiteral("no temporary folder for the catalog");
        } else if (!postgresConfigured()) {
            c.problem = QStringLiteral("no PostgreSQL: KESTRUM_TEST_PG_PORT (and _HOST, _USER) not set");
        } else {
            const QString name =
                QStringLiteral("kestrum_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(classSize);
            if (clusterExec(QStringLiteral("CREATE DATABASE %1").arg(name)))
                c.database = name;
            else
                c.problem = QStringLiteral("the benchmark's PostgreSQL database could not be created");
        }
        if (c.problem.isEmpty()) {
            c.select();
            c.ready = fillCatalog(classSize);
            if (!c.ready)
                c.problem = QStringLiteral("the catalog could not be built: ") + data::LastDatabaseError();
        }
    }
    slot->select();
    return *slot;
}

void dropCatalogs()
{
    data::ShutdownConnection();
    for (auto &[key, c] : catalogs())
        if (c && !c->database.isEmpty())
            clusterExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(c->database));
    catalogs().clear();
}

bool usable(benchmark::State &state, const Catalog &c)
{
    if (!c.ready) {
        state.SkipWithError(c.problem.toUtf8().constData());
        return false;
    }
    return true;
}

void ClassReport(benchmark::State &state, Driver driver, int classSize)
{
    const Catalog &c = catalog(driver, classSize);
    if (!usable(state, c))
        return;
    const reports::ReportDesign &design = *reports::findReport(QStringLiteral("Class1"));
    platform::ReportGrid grid;
    for (auto _ : state) {
        const reports::ReportResult result = reports::runReport(design, {QString(), QStringLiteral("2401")});
        reports::fillReportGrid(&grid, result);
        if (static_cast<int>(result.records.size()) != classSize) {
            state.SkipWithError("the class does not hold all its students");
            return;
        }
    }
}

void FinalGrades(benchmark::State &state, Driver driver, int classSize)
{
    const Catalog &c = catalog(driver, classSize);
    if (!usable(state, c))
        return;
    const reports::GradeScheme &scheme = reports::gradeScheme(reports::Scheme::ZongPing1);
    QStringList typed(scheme.weightCount(), QStringLiteral("0.05"));
    typed[0] = QStringLiteral("0.2");
    const std::vector<reports::Decimal> weights = *reports::checkWeights(typed);
    platform::ReportGrid grid;
    for (auto _ : state) {
        const reports::GradeList list = reports::runGrades(scheme, QStringLiteral("2402"), weights);
        reports::ReportResult shown;
        shown.ok = list.ok;
        shown.captions = list.captions;
        shown.widths = list.widths;
        shown.records = list.records;
        reports::fillReportGrid(&grid, shown);
        if (static_cast<int>(list.records.size()) != classSize) {
            state.SkipWithError("the class does not hold all its students");
            return;
        }
    }
}

// The console's lines as usual, then one table of both drivers: the median of the
// repetitions of each benchmark, in milliseconds.
class SideBySide : public benchmark::ConsoleReporter {
public:
    SideBySide() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                absent_[name] = run.error_message;
            else
                times_[name].push_back(run.GetAdjustedRealTime());
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %12s %12s   (ms, median of the repetitions)\n", "", "SQLite", "PostgreSQL");
        for (const char *kind : {"FinalGrades", "ClassReport"})
            for (int n : ClassSizes) {
                std::printf("%-22s", (std::string(kind) + " of " + std::to_string(n)).c_str());
                for (Driver d : {Driver::Sqlite, Driver::Postgres})
                    std::printf(" %12s",
                                cell(std::string(kind) + "/" + driverName(d) + "/" + std::to_string(n)).c_str());
                std::printf("\n");
            }
        std::set<std::string> reasons;
        for (const auto &[name, why] : absent_)
            reasons.insert(why);
        for (const std::string &why : reasons)
            std::printf("absent: %s\n", why.c_str());
    }

private:
    std::string cell(const std::string &name)
    {
        auto it = times_.find(name);
        if (it == times_.end() || it->second.empty())
            return absent_.count(name) ? "absent" : "-";
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", t[t.size() / 2]);
        return text;
    }
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::string> absent_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!postgresConfigured())
        std::printf("PostgreSQL: KESTRUM_TEST_PG_PORT is not set; its runs are reported absent\n");
    // Each size on both drivers one after the other, so that they read side by side.
    for (const auto &[kind, run] : {std::pair{"FinalGrades", &FinalGrades}, std::pair{"ClassReport", &ClassReport}})
        for (int n : ClassSizes)
            for (Driver d : {Driver::Sqlite, Driver::Postgres})
                benchmark::RegisterBenchmark(
                    (std::string(kind) + "/" + driverName(d) + "/" + std::to_string(n)).c_str(), run, d, n)
                    ->Unit(benchmark::kMillisecond);
    SideBySide reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    dropCatalogs();
    return 0;
}
