/*
 * Builds the fixed table of report designs in code and looks designs up by token. Two helpers make
 * a design from a few arguments: analysisReport for tests with area percentages, scoreReport for
 * parts that have a score alone. buildDesigns calls them for one student and then for a class, and
 * reportDesigns keeps the finished vector for the life of the program. findReport indexes that
 * vector by token on its first call, and the score query later takes its table, columns and test
 * number from the design found.
 */
#include "reports/report_designs.h"

#include <QHash>

namespace reports {

namespace {

// One percentage column before it becomes a ReportColumn: the caption is read as UTF-8, the field
// name as Latin-1, and the width is in twips.
struct Area {
    const char *caption;
    int width;
    const char *field;
};

// Indexed by test number, so the comprehensive test must stay first, at 0, and chapter n at n.
const char *const chapterCaptions[] = {"综合测试", "第一章", "第二章", "第三章", "第四章", "第五章"};
// Indexed from 0 while experiments count from 1: experiment n has its caption at n - 1.
const char *const experimentCaptions[] = {"实验一", "实验二", "实验三", "实验四", "实验五",
                                          "实验六", "实验七", "实验八", "实验九", "实验十"};

QString analysisTable(int c) { return QStringLiteral("exam_analyse_0%1").arg(c); }
// Pads the number to two digits: 3 gives "exam_experiment_03" and 10 gives "exam_experiment_10".
QString experimentTable(int n) { return QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')); }

// Columns 0 to 4: id, name, class, the part column and the score.
std::vector<ReportColumn> leadingColumns(const int (&widths)[5], const QString &partHeader)
{
    // runReport reads the id, name, class and score by their CellSource, so the order here decides
    // how the grid looks and not what is fetched.
    return {{QStringLiteral("学号"), widths[0], CellSource::UserId, {}},
            {QStringLiteral("姓名"), widths[1], CellSource::UserName, {}},
            {QStringLiteral("班级"), widths[2], CellSource::Class, {}},
            {partHeader, widths[3], CellSource::Part, {}},
            {QStringLiteral("分数"), widths[4], CellSource::Score, {}}};
}

// The one number c gives the token, the table, the caption and the test id: for a class, 3 yields
// "Class3", "exam_analyse_03", "第三章" and 3. It must lie between 0 and 5, the range of
// chapterCaptions; the written examination, number 6, therefore goes through scoreReport.
ReportDesign analysisReport(ReportScope scope, int c, const int (&widths)[5], std::initializer_list<Area> areas)
{
    ReportDesign d;
    d.token = (scope == ReportScope::Class ? QStringLiteral("Class%1") : QStringLiteral("Only%1")).arg(c);
    d.scope = scope;
    d.table = analysisTable(c);
    d.partCaption = QString::fromUtf8(chapterCaptions[c]);
    d.testId = c;
    d.columns = leadingColumns(widths, QStringLiteral("考试章节"));
    // Area columns follow the five leading ones in list order. The select list and the positions
    // in runReport are both derived from this same order, so an area can be added or moved here
    // without touching the query code.
    for (const Area &a : areas)
        d.columns.push_back({QString::fromUtf8(a.caption), a.width, CellSource::Percent, QString::fromLatin1(a.field)});
    return d;
}

// A score-only report: the part caption heads column 3.
ReportDesign scoreReport(ReportScope scope, int testId, const QString &table, const QString &caption, int partWidth)
{
    // The test id and the table are passed separately because they differ for experiments:
    // experiment 3 has test id 13, token "Only13" and table "exam_experiment_03".
    ReportDesign d;
    d.token = (scope == ReportScope::Class ? QStringLiteral("Class%1") : QStringLiteral("Only%1")).arg(testId);
    d.scope = scope;
    d.table = table;
    d.partCaption = caption;
    d.testId = testId;
    // The caption serves twice, as the header of column 3 here and as the text of its cells
    // through partCaption.
    d.columns = leadingColumns({1800, 1800, 1800, partWidth, 800}, caption);
    return d;
}

std::vector<ReportDesign> buildDesigns()
{
    // Both arrays follow the order of leadingColumns: id, name, class, part, score.
    constexpr int chapterWidths[5] = {1600, 1000, 1500, 1000, 500};
    constexpr int comprehensiveWidths[5] = {1700, 1600, 1800, 1000, 500};
    using S = ReportScope;
    // The vector may move its elements while it grows, so no pointer to a design may be kept
    // before it is complete. The order of the entries does not matter to findReport, which goes by
    // token.
    std::vector<ReportDesign> all;

    // One student: the chapter tests and the comprehensive test, with their areas.
    all.push_back(analysisReport(S::OneStudent, 1, chapterWidths,
                                 {{"排列", 800, "T1_1"},
                                  {"行列式定义", 1000, "T1_2"},
                                  {"行列式性质", 1000, "T1_3"},
                                  {"代数余子式", 1000, "T1_4"},
                                  {"行列式计算", 1000, "T1_5"},
                                  {"克莱姆法则", 1000, "T1_6"},
                                  {"几何题证明题", 1200, "T1_0"}}));
    // The area whose field ends in _0 is listed last in the chapter reports, after the numbered
    // ones.
    all.push_back(analysisReport(S::OneStudent, 2, chapterWidths,
                                 {{"矩阵基本运算", 1300, "T2_1"},
                                  {"矩阵行列式", 1100, "T2_2"},
                                  {"逆矩阵", 800, "T2_3"},
                                  {"线性变换", 1000, "T2_4"},
                                  {"矩阵方程", 1000, "T2_5"},
                                  {"分块矩阵", 1000, "T2_6"},
                                  {"几何题证明题", 1200, "T2_0"}}));
    all.push_back(analysisReport(S::OneStudent, 3, chapterWidths,
                                 {{"初等变换", 1000, "T3_1"},
                                  {"矩阵的秩", 800, "T3_2"},
                                  {"方程组有解的条件", 1500, "T3_3"},
                                  {"初等变换的应用", 1500, "T3_4"},
                                  {"几何题证明题", 1200, "T3_0"}}));
    all.push_back(analysisReport(S::OneStudent, 4, chapterWidths,
                                 {{"向量的运算", 1000, "T4_1"},
                                  {"线性相关性", 1000, "T4_2"},
                                  {"最大无关组", 1000, "T4_3"},
                                  {"方程组解的结构", 1200, "T4_4"},
                                  {"基与坐标", 1000, "T4_5"},
                                  {"过渡矩阵", 1000, "T4_6"},
                                  {"几何题证明题", 1200, "T4_0"}}));
    all.push_back(analysisReport(S::OneStudent, 5, chapterWidths,
                                 {{"正交向量组与正交矩阵", 2000, "T5_1"},
                                  {"特征值与特征向量", 1500, "T5_2"},
                                  {"二次型", 800, "T5_3"},
                                  {"相似矩阵", 1000, "T5_4"},
                                  {"二次型的正定性", 1100, "T5_5"},
                                  {"几何题证明题", 1200, "T5_0"}}));
    // The comprehensive test passes 0, which gives "Only0" and "exam_analyse_00". Its areas run
    // from T0_1 to T0_6, with no T0_0 among them.
    all.push_back(analysisReport(S::OneStudent, 0, comprehensiveWidths,
                                 {{"行列式", 1000, "T0_1"},
                                  {"矩阵及其运算", 1100, "T0_2"},
                                  {"初等变换", 1000, "T0_3"},
                                  {"线性相关性", 900, "T0_4"},
                                  {"方程组的解", 900, "T0_5"},
                                  {"相似矩阵及二次型", 1500, "T0_6"}}));

    // One student: the written examination and the ten experiments.
    all.push_back(scoreReport(S::OneStudent, 6, analysisTable(6), QStringLiteral("卷面成绩"), 1000));
    // Experiments 1 to 10 become test ids 11 to 20, which keeps their tokens apart from those of
    // tests 0 to 6.
    for (int n = 1; n <= 10; ++n)
        all.push_back(
            scoreReport(S::OneStudent, 10 + n, experimentTable(n), QString::fromUtf8(experimentCaptions[n - 1]), 1000));

    // A class: the chapter tests and the comprehensive test. A few captions and widths
    // are the class reports' own.
    all.push_back(analysisReport(S::Class, 1, chapterWidths,
                                 {{"排列", 800, "T1_1"},
                                  {"行列式定义", 1000, "T1_2"},
                                  {"行列式性质", 1000, "T1_3"},
                                  {"代数余子式", 1000, "T1_4"},
                                  {"行列式计算", 1000, "T1_5"},
                                  {"克莱姆法则", 1000, "T1_6"},
                                  {"几何题证明题", 1200, "T1_0"}}));
    // Two captions differ here from the one-student report of this chapter: both have an added 的,
    // while fields and widths are the same.
    all.push_back(analysisReport(S::Class, 2, chapterWidths,
                                 {{"矩阵的基本运算", 1300, "T2_1"},
                                  {"矩阵的行列式", 1100, "T2_2"},
                                  {"逆矩阵", 800, "T2_3"},
                                  {"线性变换", 1000, "T2_4"},
                                  {"矩阵方程", 1000, "T2_5"},
                                  {"分块矩阵", 1000, "T2_6"},
                                  {"几何题证明题", 1200, "T2_0"}}));
    // T3_2 is 1000 wide here and 800 in the one-student report.
    all.push_back(analysisReport(S::Class, 3, chapterWidths,
                                 {{"初等变换", 1000, "T3_1"},
                                  {"矩阵的秩", 1000, "T3_2"},
                                  {"方程组有解的条件", 1500, "T3_3"},
                                  {"初等变换的应用", 1500, "T3_4"},
                                  {"几何题证明题", 1200, "T3_0"}}));
    all.push_back(analysisReport(S::Class, 4, chapterWidths,
                                 {{"向量的运算", 1000, "T4_1"},
                                  {"线性相关性", 1000, "T4_2"},
                                  {"最大无关组", 1000, "T4_3"},
                                  {"方程组解的结构", 1200, "T4_4"},
                                  {"基与坐标", 1000, "T4_5"},
                                  {"过渡矩阵", 1000, "T4_6"},
                                  {"几何题证明题", 1200, "T4_0"}}));
    // T5_1 is 1800 wide here and 2000 in the one-student report.
    all.push_back(analysisReport(S::Class, 5, chapterWidths,
                                 {{"正交向量组与正交矩阵", 1800, "T5_1"},
                                  {"特征值与特征向量", 1500, "T5_2"},
                                  {"二次型", 800, "T5_3"},
                                  {"相似矩阵", 1000, "T5_4"},
                                  {"二次型的正定性", 1100, "T5_5"},
                                  {"几何题证明题", 1200, "T5_0"}}));
    // T0_4 and T0_5 are 1000 wide here and 900 in the one-student report.
    all.push_back(analysisReport(S::Class, 0, comprehensiveWidths,
                                 {{"行列式", 1000, "T0_1"},
                                  {"矩阵及其运算", 1100, "T0_2"},
                                  {"初等变换", 1000, "T0_3"},
                                  {"线性相关性", 1000, "T0_4"},
                                  {"方程组的解", 1000, "T0_5"},
                                  {"相似矩阵及二次型", 1500, "T0_6"}}));

    // A class: the written examination and the ten experiments.
    all.push_back(scoreReport(S::Class, 6, analysisTable(6), QStringLiteral("卷面成绩"), 1200));
    // The same ten experiments, with a part column of 1200 where the one-student reports have
    // 1000.
    for (int n = 1; n <= 10; ++n)
        all.push_back(
            scoreReport(S::Class, 10 + n, experimentTable(n), QString::fromUtf8(experimentCaptions[n - 1]), 1200));
    return all;
}

} // namespace

const std::vector<ReportDesign> &reportDesigns()
{
    // Built on the first call and constant from then on, which keeps references and pointers to
    // its designs valid until the program ends.
    static const std::vector<ReportDesign> designs = buildDesigns();
    return designs;
}

const ReportDesign *findReport(const QString &token)
{
    // Holds pointers into the vector of reportDesigns, which is sound because that vector does not
    // change once built. Tokens must be unique: with two alike, insert would keep the later design
    // and hide the earlier one.
    static const QHash<QString, const ReportDesign *> byToken = [] {
        QHash<QString, const ReportDesign *> map;
        for (const ReportDesign &d : reportDesigns())
            map.insert(d.token, &d);
        return map;
    }();
    // value() looks the token up without adding an entry for an unknown one.
    return byToken.value(token, nullptr);
}

} // namespace reports
