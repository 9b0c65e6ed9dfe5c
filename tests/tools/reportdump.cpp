// reportdump: prints what a score report or a final-grade window shows for the
// catalog the settings name, one JSON list of cell texts per grid row (the caption
// row and the empty row under it included, rows ordered by student id).
//
//   reportdump TOKEN --student ID       the report of one student (Only0 .. Only20),
//                                       or of that student's class (Class0 .. Class20)
//   reportdump TOKEN --class NAME       the report of a class (Class0 .. Class20)
//   reportdump grades SCHEME --class NAME --weights w1,w2,...
//                                       SCHEME: FrmPingShiChengJi, frmZongPingChengJi,
//                                       frmZongPingChengJi1 or FrmPingShiChengJi1
//
// Exits 1 with the program's message when the report cannot be read or the weights
// are refused, 2 on a usage error.

#include "data/database.h"
#include "data/settings.h"
#include "reports/final_grades.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: reportdump TOKEN (--student ID | --class NAME)\n"
                         "       reportdump grades SCHEME --class NAME --weights w1,w2,...\n");
    return 2;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

void print(const std::vector<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        const QByteArray line = QJsonDocument(QJsonArray::fromStringList(row)).toJson(QJsonDocument::Compact);
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
    }
}

// The options after the positional arguments: --name value pairs.
bool readOptions(const QStringList &args, int from, QHash<QString, QString> &options)
{
    for (int i = from; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || !args[i].startsWith(QLatin1String("--")) || options.contains(args[i]))
            return false;
        options.insert(args[i], args[i + 1]);
    }
    return true;
}

int dumpReport(const QString &token, const QHash<QString, QString> &options)
{
    const reports::ReportDesign *design = reports::findReport(token);
    if (!design)
        return fail(QStringLiteral("请选择查询类型！"));
    reports::ReportCriteria criteria;
    if (options.contains(QStringLiteral("--student"))) {
        if (options.size() != 1)
            return usage();
        const QString id = options.value(QStringLiteral("--student"));
        if (!data::OpenRecordset(QStringLiteral("SELECT UserName, Class FROM user_info WHERE UserID = ?"), {id}))
            return fail(reports::failureMessage(data::DatabaseUnreachable()));
        if (data::DbRecordset().eof())
            return fail(QStringLiteral("reportdump: no account has the id %1").arg(id));
        criteria.userName = data::DbRecordset().field(0).toString();
        criteria.className = data::DbRecordset().field(1).toString();
        data::CloseConnection();
    } else if (options.contains(QStringLiteral("--class")) && options.size() == 1
               && design->scope == reports::ReportScope::Class) {
        criteria.className = options.value(QStringLiteral("--class"));
    } else {
        return usage();
    }
    const reports::ReportResult result = reports::runReport(*design, criteria);
    if (!result.ok)
        return fail(reports::failureMessage(result.unreachable));
    print(result.gridRows());
    return 0;
}

int dumpGrades(const QString &window, const QHash<QString, QString> &options)
{
    const reports::GradeScheme *scheme = reports::findSchemeByWindow(window);
    if (!scheme || options.size() != 2 || !options.contains(QStringLiteral("--class"))
        || !options.contains(QStringLiteral("--weights")))
        return usage();
    const QStringList typed = options.value(QStringLiteral("--weights")).split(QLatin1Char(','));
    if (typed.size() != scheme->weightCount()) {
        std::fprintf(stderr, "reportdump: %s weighs %d parts\n", qPrintable(window), scheme->weightCount());
        return 2;
    }
    if (const int box = reports::unreadableWeight(typed); box >= 0)
        return fail(reports::unreadableWeightRefusal(scheme->parts[static_cast<std::size_t>(box)]));
    const std::optional<std::vector<reports::Decimal>> weights = reports::checkWeights(typed);
    if (!weights)
        return fail(reports::weightRefusal());
    const reports::GradeList list = reports::runGrades(*scheme, options.value(QStringLiteral("--class")), *weights);
    if (!list.ok)
        return fail(reports::failureMessage(list.unreachable));
    print(list.gridRows());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrum"));
    data::loadSettings();
    if (!data::refusedSettingsFiles().isEmpty())
        return fail(QStringLiteral("reportdump: a settings file holding the database password can be read by others"));
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return usage();
    QHash<QString, QString> options;
    int code = 0;
    if (args[0] == QLatin1String("grades")) {
        if (!readOptions(args, 2, options))
            return usage();
        code = dumpGrades(args[1], options);
    } else {
        if (!readOptions(args, 1, options))
            return usage();
        code = dumpReport(args[0], options);
    }
    std::fflush(stdout);
    data::ShutdownConnection();
    return code;
}
