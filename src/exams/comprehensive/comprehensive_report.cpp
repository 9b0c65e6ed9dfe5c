/*
 * Supplies what is specific to the comprehensive paper in the score analysis and leaves the rest
 * to the AnalysisReport base. The constructor hands the base a fixed layout, figures() gathers the
 * student's results from the paper window and the shared state, and rules() builds the rating
 * rules from those same figures. The shared state must therefore already hold the submission's
 * scores when the figures are gathered.
 */
#include "exams/comprehensive/comprehensive_report.h"

#include "data/shared_state.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/paper_window.h"

namespace exams {

namespace {

// The computation section: templates 30 to 46.
constexpr int FirstComputationTemplate = 30;

AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("综合测试题成绩分析报告");
    d.paperKey = comprehensivePaperKey();
    d.width = 11115;
    d.height = 8475;
    d.lastLabel = 45;
    d.labels = {
        {0, 720, 240, "亲爱的"},
        {1, 600, 720, "本次综合测试的内容有：行列式、矩阵及其运算、矩阵的初等变换、向量组的线性相关性、"},
        {2, 120, 1200, "方程组的解、相似矩阵及二次型。各知识点的分数随所抽题目而定，本卷的分布如下："},
        {3, 600, 2640, "在本次测试中您的成绩为"},
        {4, 3600, 2640, "0"},
        {5, 3960, 2640, "分。各知识点的得分情况如下："},
        {18, 600, 4200, "从测试结果来看，您"},
        {19, 1320, 4680, "对"},
        {20, 1680, 4680, ""},
        {21, 6840, 4680, "等知识点掌握较好；"},
        {22, 1320, 5160, "对"},
        {23, 1680, 5160, ""},
        {24, 6840, 5160, "等知识点掌握一般；"},
        {25, 1320, 5640, "对"},
        {26, 1680, 5640, ""},
        {27, 6840, 5640, "等知识点掌握较差，需要加强。"},
        {28, 1320, 6120, "计算能力"},
        {29, 2400, 6120, ""},
        {30, 600, 6600, "从总体上看，您的学习成绩"},
        {31, 3720, 6600, ""},
        {32, 4440, 6600, "希望您"},
        {33, 5280, 6600, ""},
    };
    d.columns = {840, 1800, 3480, 4920, 6600, 8280, 10680};
    d.maximaRows[0] = 1680;
    d.maximaRows[1] = 2040;
    d.maximaRows[2] = 2400;
    d.pointsRows[0] = 3120;
    d.pointsRows[1] = 3480;
    d.pointsRows[2] = 3840;
    for (const char *heading : {"行列式", "矩阵及其运算", "初等变换", "线性相关性", "方程组的解", "相似矩阵及二次型"})
        d.headings << QString::fromUtf8(heading);
    // Label numbers must not collide: the texts above take 0 to 5 and 18 to 33, these four lists
    // take 6 to 17 and 34 to 45, which uses each number up to lastLabel once.
    d.headingLabels = {6, 7, 8, 9, 10, 11};
    d.pointLabels = {12, 13, 14, 15, 16, 17};
    d.maximaHeadingLabels = {34, 35, 36, 37, 38, 39};
    d.maximumLabels = {40, 41, 42, 43, 44, 45};
    return d;
}

} // namespace

void showComprehensiveAnalysis() { platform::show<zhtreport>(); }

zhtreport::zhtreport() : AnalysisReport(design()) {}

ReportFigures zhtreport::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const PaperWindow *paper = PaperWindow::loaded(comprehensivePaperKey());
    f.name = (paper ? paper->studentName() : s.CurrentUserName).trimmed();
    const QString shownTotal = paper && paper->scoreLabel ? paper->scoreLabel->text().trimmed() : QString();
    // The stored total also steps in when the window is open but its score label is missing or
    // blank.
    f.totalText = shownTotal.isEmpty() ? QString::number(s.TestTotalScore) : shownTotal;
    // Areas count from 1 but the lists from 0, so area 1 lands at index 0, in the order of the
    // headings.
    for (int area = 1; area <= kAreaCount; ++area) {
        f.areaPoints.push_back(s.AreaScores(area));
        f.areaMaxima.push_back(s.AreaMaxima(area));
    }
    // Adds all 17 entries, drawn or not, so an undrawn template must hold 0 here.
    for (int k = FirstComputationTemplate; k <= kTemplateCount; ++k)
        f.computationPoints += s.ComprehensiveScores(k);
    return f;
}

AnalysisRules zhtreport::rules(const ReportFigures &figures) const
{
    return comprehensiveAnalysisRules(figures.areaMaxima);
}

} // namespace exams
