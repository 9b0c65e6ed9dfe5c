// A class report of 500 students on the embedded catalog, from the query to the
// filled grid, and a class's final grades under the scheme that joins all 17 tables.
// Goal: under 100 ms each.

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "platform/report_grid.h"
#include "reports/final_grades.h"
#include "reports/frmscorelist.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ClassSize = 500;

// A catalog of 2000 students in four classes, every one with a row in each score
// table (as account creation writes them) and scores that vary.
bool buildCatalog(const QString &path)
{
    data::Settings &s = data::settings();
    s = data::Settings();
    s.driver = QStringLiteral("QSQLITE");
    s.sqliteFile = path;
    data::ResetConnection();
    if (!data::CreateSchema())
        return false;
    data::DbTransaction work;
    for (int i = 0; i < 4 * ClassSize; ++i) {
        const QString id = QStringLiteral("2024%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString klass = QStringLiteral("24%1").arg(i % 4 + 1, 2, 10, QLatin1Char('0'));
        work.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin, State) "
                                 "VALUES (?, ?, ?, ?, ?, 0, 0)"),
                  {id, QStringLiteral("学生%1").arg(i), QStringLiteral("x"), QStringLiteral("数学系"), klass});
        for (int c = 0; c <= 6; ++c) {
            const QStringList areas = data::analysisAreaColumns(c);
            QString columns = QStringLiteral("Userid, Testid, Score");
            QString marks = QStringLiteral("?, ?, ?");
            QVariantList values{id, c, (i * 7 + c * 13) % 101};
            for (const QString &area : areas) {
                columns += QStringLiteral(", ") + area;
                marks += QStringLiteral(", ?");
                values << (i * 3 + c) % 101;
            }
            work.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(data::analysisTableName(c), columns, marks),
                      values);
        }
        for (int n = 1; n <= 10; ++n)
            work.exec(QStringLiteral("INSERT INTO %1 (Userid, Testid, Score) VALUES (?, ?, ?)")
                          .arg(data::experimentTableName(n)),
                      {id, 10 + n, (i * 11 + n) % 101});
    }
    return work.commit();
}

struct Catalog {
    QTemporaryDir dir;
    bool ready = false;
    Catalog() { ready = dir.isValid() && buildCatalog(dir.filePath(QStringLiteral("bench.sqlite"))); }
};

Catalog &catalog()
{
    static Catalog c;
    return c;
}

void ClassReportOf500Students(benchmark::State &state)
{
    if (!catalog().ready) {
        state.SkipWithError("the catalog could not be built");
        return;
    }
    const reports::ReportDesign &design = *reports::findReport(QStringLiteral("Class1"));
    platform::ReportGrid grid;
    for (auto _ : state) {
        const reports::ReportResult result = reports::runReport(design, {QString(), QStringLiteral("2401")});
        reports::fillReportGrid(&grid, result);
        if (result.records.size() != ClassSize) {
            state.SkipWithError("the class does not hold 500 students");
            return;
        }
    }
}
BENCHMARK(ClassReportOf500Students)->Unit(benchmark::kMillisecond);

void FinalGradesOf500Students(benchmark::State &state)
{
    if (!catalog().ready) {
        state.SkipWithError("the catalog could not be built");
        return;
    }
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
        if (list.records.size() != ClassSize) {
            state.SkipWithError("the class does not hold 500 students");
            return;
        }
    }
}
BENCHMARK(FinalGradesOf500Students)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    data::ShutdownConnection();
    return 0;
}
