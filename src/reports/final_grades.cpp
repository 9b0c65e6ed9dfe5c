#include "reports/final_grades.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "reports/score_report.h"

#include <array>

namespace reports {

namespace {

const char *const chapterNames[] = {"第一章", "第二章", "第三章", "第四章", "第五章"};
const char *const experimentNames[] = {"实验一", "实验二", "实验三", "实验四", "实验五",
                                       "实验六", "实验七", "实验八", "实验九", "实验十"};

QString u(const char *text) { return QString::fromUtf8(text); }

GradePart chapter(int n, int width, int bandLeft, int weightLeft)
{
    GradePart p;
    p.table = QStringLiteral("exam_analyse_0%1").arg(n);
    p.testId = n;
    p.boxCaption = u(chapterNames[n - 1]) + QStringLiteral("：");
    p.bandCaption = p.gridCaption = u(chapterNames[n - 1]);
    p.gridWidth = width;
    p.bandLeft = bandLeft;
    p.weightLeft = weightLeft;
    return p;
}

GradePart comprehensive(int width, int bandLeft, int weightLeft)
{
    GradePart p;
    p.table = QStringLiteral("exam_analyse_00");
    p.testId = 0;
    p.boxCaption = QStringLiteral("综合测试：");
    p.bandCaption = p.gridCaption = QStringLiteral("综合测试");
    p.gridWidth = width;
    p.bandLeft = bandLeft;
    p.bandWidth = 840;
    p.weightLeft = weightLeft;
    return p;
}

GradePart written(const QString &band, int bandWidth, const QString &grid, int width, int bandLeft, int weightLeft)
{
    GradePart p;
    p.table = QStringLiteral("exam_analyse_06");
    p.testId = 6;
    p.boxCaption = QStringLiteral("卷面成绩：");
    p.bandCaption = band;
    p.gridCaption = grid;
    p.gridWidth = width;
    p.bandLeft = bandLeft;
    p.bandWidth = bandWidth;
    p.weightLeft = weightLeft;
    return p;
}

GradePart experiment(int n, int width, int bandLeft, int weightLeft)
{
    GradePart p;
    p.table = QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0'));
    p.testId = 10 + n;
    p.boxCaption = u(experimentNames[n - 1]) + QStringLiteral("：");
    p.bandCaption = p.gridCaption = u(experimentNames[n - 1]);
    p.gridWidth = width;
    p.bandLeft = bandLeft;
    p.weightLeft = weightLeft;
    return p;
}

GradeScheme pingShi()
{
    GradeScheme s;
    s.caption = QStringLiteral("无卷面无实验");
    s.dialog = QStringLiteral("FrmPSCJ");
    s.window = QStringLiteral("FrmPingShiChengJi");
    s.classColumn = true;
    const int bands[] = {3360, 4080, 4800, 5400, 6120};
    const int weights[] = {3480, 4200, 4920, 5520, 6240};
    for (int n = 1; n <= 5; ++n)
        s.parts.push_back(chapter(n, 700, bands[n - 1], weights[n - 1]));
    s.parts.push_back(comprehensive(900, 6840, 6960));
    s.idWidth = 1400, s.nameWidth = 900, s.classWidth = 900, s.gradeWidth = 1000;
    s.bandHeadLeft = 2520;
    s.buttonHeight = 375;
    s.dialogWidth = 7875, s.dialogHeight = 3015;
    s.headingLeft = 360, s.headingTop = 360;
    s.firstRowTop = 1200;
    s.firstRowLefts = {480, 1680, 2880, 4080, 5280, 6480};
    s.buttonTop = 2280, s.confirmLeft = 2640, s.cancelLeft = 3600;
    return s;
}

GradeScheme zongPing()
{
    GradeScheme s;
    s.caption = QStringLiteral("有卷面无实验");
    s.dialog = QStringLiteral("FrmZPCJ");
    s.window = QStringLiteral("frmZongPingChengJi");
    const int bands[] = {2400, 3120, 3840, 4560, 5280};
    const int weights[] = {2520, 3240, 3960, 4680, 5400};
    for (int n = 1; n <= 5; ++n)
        s.parts.push_back(chapter(n, 700, bands[n - 1], weights[n - 1]));
    s.parts.push_back(comprehensive(900, 6000, 6120));
    s.parts.push_back(written(QStringLiteral("卷面"), 420, QStringLiteral("卷面"), 700, 6960, 6960));
    s.idWidth = 1400, s.nameWidth = 900, s.gradeWidth = 1000;
    s.bandHeadLeft = 1680;
    s.dialogWidth = 7905, s.dialogHeight = 3105;
    s.headingLeft = 240, s.headingTop = 360;
    s.firstRowTop = 1320;
    s.firstRowLefts = {360, 1320, 2280, 3240, 4200, 5160, 6360};
    s.buttonTop = 2400, s.confirmLeft = 2520, s.cancelLeft = 3480;
    return s;
}

GradeScheme zongPing1()
{
    GradeScheme s;
    s.caption = QStringLiteral("有卷面有实验");
    s.dialog = QStringLiteral("FrmZPCJ1");
    s.window = QStringLiteral("frmZongPingChengJi1");
    const int bands[] = {2280, 3000, 3720, 4440, 5160};
    const int weights[] = {2400, 3120, 3840, 4560, 5280};
    for (int n = 1; n <= 5; ++n)
        s.parts.push_back(chapter(n, 700, bands[n - 1], weights[n - 1]));
    s.parts.push_back(comprehensive(1000, 5880, 6120));
    s.parts.push_back(written(QStringLiteral("卷面成绩"), 840, QStringLiteral("卷面成绩"), 1000, 6840, 7080));
    const int expBands[] = {7800, 8520, 9240, 9960, 10680, 11400, 12120, 12840, 13560, 14280};
    const int expWeights[] = {7920, 8640, 9360, 10080, 10800, 11520, 12240, 12960, 13560, 14280};
    for (int n = 1; n <= 10; ++n)
        s.parts.push_back(experiment(n, 700, expBands[n - 1], expWeights[n - 1]));
    s.idWidth = 1500, s.nameWidth = 700, s.gradeWidth = 1200;
    s.widthMargin = 4;
    s.bandTop = 0, s.bandSecondTop = 240, s.bandHeadLeft = 1200;
    s.dialogWidth = 9825, s.dialogHeight = 3360;
    s.headingLeft = 240, s.headingTop = 120;
    s.firstRowTop = 960;
    s.firstRowLefts = {600, 1560, 2520, 3480, 4440, 5400, 6600};
    s.experimentRowTop = 2040;
    s.experimentRowLefts = {240, 1320, 2400, 3360, 4320, 5280, 6240, 7200, 8040, 8880};
    s.buttonTop = 2760, s.confirmLeft = 2880, s.cancelLeft = 6000;
    return s;
}

GradeScheme pingShi1()
{
    GradeScheme s;
    s.caption = QStringLiteral("无卷面有实验");
    s.dialog = QStringLiteral("FrmPSCJ1");
    s.window = QStringLiteral("FrmPingShiChengJi1");
    const int bands[] = {2640, 3360, 4080, 4920, 5760};
    const int weights[] = {2760, 3480, 4200, 5040, 5880};
    for (int n = 1; n <= 5; ++n)
        s.parts.push_back(chapter(n, 800, bands[n - 1], weights[n - 1]));
    s.parts.push_back(comprehensive(1000, 6600, 6840));
    const int expBands[] = {7680, 8400, 9120, 9960, 10800, 11640, 12360, 13080, 13680, 14520};
    const int expWeights[] = {7800, 8520, 9240, 10080, 10800, 11640, 12480, 13200, 13920, 14640};
    for (int n = 1; n <= 10; ++n) {
        GradePart p = experiment(n, 800, expBands[n - 1], expWeights[n - 1]);
        if (n >= 9) {
            // The last two band captions carry a colon and are set larger.
            p.bandCaption += QStringLiteral("：");
            p.bandWidth = 960;
            p.bandHeight = 240;
            p.bandPoints = 12;
        }
        s.parts.push_back(p);
    }
    s.idWidth = 1600, s.nameWidth = 800, s.gradeWidth = 1300;
    s.widthMargin = 1;
    s.bandTop = 0, s.bandSecondTop = 240, s.bandHeadLeft = 1200;
    s.buttonPoints = 10.5;
    s.dialogWidth = 9630, s.dialogHeight = 3105;
    s.headingLeft = 0, s.headingTop = 0;
    s.firstRowTop = 840;
    s.firstRowLefts = {1080, 2040, 3000, 3960, 4920, 5880};
    s.experimentRowTop = 1920;
    s.experimentRowLefts = {120, 1200, 2280, 3360, 4320, 5280, 6240, 7200, 8040, 8880};
    s.buttonTop = 2520, s.confirmLeft = 2280, s.cancelLeft = 3240;
    return s;
}

} // namespace

QStringList GradeScheme::gridCaptions() const
{
    QStringList captions{QStringLiteral("学号"), QStringLiteral("姓名")};
    if (classColumn)
        captions << QStringLiteral("班级");
    for (const GradePart &p : parts)
        captions << p.gridCaption;
    captions << QStringLiteral("总评成绩");
    return captions;
}

QList<int> GradeScheme::gridWidths() const
{
    QList<int> widths{idWidth, nameWidth};
    if (classColumn)
        widths << classWidth;
    for (const GradePart &p : parts)
        widths << p.gridWidth;
    widths << gradeWidth;
    return widths;
}

const GradeScheme &gradeScheme(Scheme scheme)
{
    static const std::array<GradeScheme, 4> schemes{pingShi(), zongPing(), zongPing1(), pingShi1()};
    return schemes[static_cast<std::size_t>(scheme)];
}

const GradeScheme *findSchemeByWindow(const QString &window)
{
    for (Scheme s : {Scheme::PingShi, Scheme::ZongPing, Scheme::ZongPing1, Scheme::PingShi1})
        if (gradeScheme(s).window == window)
            return &gradeScheme(s);
    return nullptr;
}

QString weightRefusal() { return QStringLiteral("你输入的权值有误！权值相加应等于1！"); }

int unreadableWeight(const QStringList &typed)
{
    for (int k = 0; k < typed.size(); ++k) {
        const std::optional<Decimal> w = readPlainDecimal(typed[k]);
        if (!w || w->isNegative())
            return k;
    }
    return -1;
}

QString unreadableWeightRefusal(const GradePart &part)
{
    QString caption = part.boxCaption;
    if (caption.endsWith(QStringLiteral("：")))
        caption.chop(1);
    return QStringLiteral("你输入的权值有误！%1的权值应为0到1之间的小数（如0.25）！").arg(caption);
}

std::optional<std::vector<Decimal>> checkWeights(const QStringList &typed)
{
    std::vector<Decimal> weights;
    Decimal sum;
    for (const QString &text : typed) {
        const std::optional<Decimal> w = readPlainDecimal(text);
        if (!w || w->isNegative())
            return std::nullopt;
        weights.push_back(*w);
        sum = sum + *w;
    }
    // One ten-thousandth either way, exactly: 0.99995 passes, 0.9998 does not.
    static const Decimal tolerance = *readPlainDecimal(QStringLiteral("0.0001"));
    if (!sum.within(Decimal::whole(1), tolerance))
        return std::nullopt;
    return weights;
}

std::vector<QStringList> GradeList::gridRows() const
{
    std::vector<QStringList> rows;
    if (!ok)
        return rows;
    rows.push_back(captions);
    QStringList empty;
    for (int c = 0; c < captions.size(); ++c)
        empty << QString();
    rows.push_back(empty);
    rows.insert(rows.end(), records.begin(), records.end());
    return rows;
}

namespace {
// One row per student: the scores of the scheme's parts, the parts whose submission is
// recorded, then the class (read last when the grid shows no class column, for the
// exact match after the query). The students of the class are matched as their class
// reads with the blanks around it dropped (U+3000 as well as U+0020).
//
// The statement gives what inner joins of the scheme's tables give, in a shape that
// PostgreSQL plans quickly: planning 17 inner joins on one key (it weighs their orders)
// took it some 80 ms at every run. The score tables are joined LEFT instead, each to the
// student alone, and a student is listed only when every one of them has his row, by
// one CASE (which the planner does not turn back into inner joins); a student with two
// rows of a table in an older catalog is still listed once per row. The tables are
// joined on the id through data::SameId, so that PostgreSQL hashes each of them once
// instead of looking every student up in every table's index, each look-up comparing ids
// in the database's collation (half the time of the statement for a class). The recorded
// submissions are read by one sub-query per student rather than one per part, as bits:
// part k (from 0) adds 2^k, and DISTINCT keeps a bit single where an older catalog
// holds a submission row twice.
QString gradeStatementOf(const GradeScheme &scheme, QVariantList &values, const QString &className)
{
    QString select = QStringLiteral("SELECT u.UserID, u.UserName");
    if (scheme.classColumn)
        select += QStringLiteral(", u.Class");
    QString from = QStringLiteral(" FROM user_info u");
    QStringList present;
    QString bits;
    for (int k = 1; k <= scheme.weightCount(); ++k) {
        const GradePart &part = scheme.parts[static_cast<std::size_t>(k - 1)];
        select += QStringLiteral(", p%1.Score").arg(k);
        const QString alias = QStringLiteral("p%1").arg(k);
        from +=
            QStringLiteral(" LEFT JOIN %1 %2 ON %3")
                .arg(part.table, alias, data::SameId(alias + QStringLiteral(".Userid"), QStringLiteral("u.UserID")));
        present << QStringLiteral("p%1.Userid IS NOT NULL").arg(k);
        // Nobody submits a part entered by hand.
        if (!data::IsHandEnteredPart(part.testId)) {
            bits += QStringLiteral(" WHEN ? THEN %1").arg(1 << (k - 1));
            values << part.testId;
        }
    }
    select += QStringLiteral(", (SELECT SUM(DISTINCT CASE x.Testid%1 END) FROM exam_score x WHERE x.Userid = "
                             "u.UserID AND %2)")
                  .arg(bits, submissionRecordedCondition(QStringLiteral("x")));
    if (!scheme.classColumn)
        select += QStringLiteral(", u.Class");
    const data::TrimmedTextMatch match = data::MatchTrimmedText(QStringLiteral("u.Class"), className);
    values << match.values;
    return select + from + QStringLiteral(" WHERE COALESCE(u.Ifadmin, 0) = 0 AND ") + match.condition
           + QStringLiteral(" AND CASE WHEN ") + present.join(QStringLiteral(" AND "))
           + QStringLiteral(" THEN 1 ELSE 0 END = 1 ORDER BY u.UserID");
}
} // namespace

QString gradeStatement(const GradeScheme &scheme)
{
    QVariantList values;
    return gradeStatementOf(scheme, values, {});
}

GradeList runGrades(const GradeScheme &scheme, const QString &className, const std::vector<Decimal> &weights)
{
    GradeList list;
    QVariantList values;
    const QString statement = gradeStatementOf(scheme, values, className);
    if (!data::OpenRecordset(statement, values)) {
        list.unreachable = data::DatabaseUnreachable();
        data::CloseConnection();
        return list;
    }
    list.ok = true;
    list.captions = scheme.gridCaptions();
    list.widths = scheme.gridWidths();
    const int leading = scheme.classColumn ? 3 : 2;
    const int parts = scheme.weightCount();
    data::Recordset &rs = data::DbRecordset();
    list.records.reserve(static_cast<std::size_t>(rs.rowCount()));
    const int classPosition = scheme.classColumn ? 2 : rs.columnCount() - 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (!data::TrimmedTextEquals(rs.field(classPosition).toString(), className))
            continue;
        QStringList row;
        row.reserve(leading + parts + 1);
        for (int c = 0; c < leading; ++c)
            row << accountFieldText(rs.field(c)).value_or(QString());
        WeightedSum total;
        bool anyPart = false;
        const qlonglong submitted = rs.field(leading + parts).toLongLong();
        for (int k = 0; k < parts; ++k) {
            const GradePart &part = scheme.parts[static_cast<std::size_t>(k)];
            const std::optional<QString> text = fieldText(rs.field(leading + k));
            const std::optional<Decimal> score = text ? readLeadingDecimal(*text) : std::nullopt;
            // A part never submitted, or never entered, is shown empty and adds nothing.
            if (!countsAsScore(score, ((submitted >> k) & 1) != 0, data::IsHandEnteredPart(part.testId))) {
                row << QString();
                continue;
            }
            row << *text;
            anyPart = true;
            total.add(*score, k < static_cast<int>(weights.size()) ? weights[static_cast<std::size_t>(k)] : Decimal());
        }
        row << (anyPart ? QString::number(total.roundedWhole()) : QString());
        list.records.push_back(std::move(row));
    }
    data::CloseConnection();
    return list;
}

} // namespace reports
