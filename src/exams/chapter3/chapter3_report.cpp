/*
 * Describes the layout of the chapter-3 score analysis and collects its figures. The layout is
 * handed to the base class at construction; the figures combine the name and total with the area
 * points kept in the shared state.
 */
#include "exams/chapter3/chapter3_report.h"

#include "data/shared_state.h"
#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_window.h"

namespace exams {

namespace {

AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.paperKey = chapter3PaperKey();
    d.width = 11115;
    d.height = 8475;
    d.lastLabel = 33;
    // Numbers 6 to 15 are missing here because headingLabels and pointLabels below assign them to
    // the score table.
    d.labels = {
        {0, 720, 240, "亲爱的"},
        {1, 720, 720, "本次测试的内容有：矩阵的初等变换、矩阵的秩、线性方程组有解的条件、初等变换的应用（求逆矩阵、"},
        {2, 120, 1200, "解矩阵方程和线性方程组）以及几何题和证明题等。各知识点的分数分布如下："},
        {3, 720, 2640, "在本次测试中您的成绩为"},
        {4, 3720, 2640, "0"},
        {5, 4080, 2640, "分。各知识点的得分情况如下："},
        {18, 720, 4200, "从测试结果来看，您"},
        {19, 1080, 4680, "对"},
        {20, 1440, 4680, ""},
        {21, 6960, 4680, "等知识点掌握较好；"},
        {22, 1080, 5160, "对"},
        {23, 1440, 5160, ""},
        {24, 6960, 5160, "等知识点掌握一般；"},
        {25, 1080, 5640, "对"},
        {26, 1440, 5640, ""},
        {27, 6960, 5640, "等知识点掌握较差，需要加强。"},
        {28, 1080, 6120, "计算能力"},
        {29, 2520, 6120, ""},
        {30, 720, 6600, "从总体上看，您第三章学得"},
        {31, 3840, 6600, ""},
        {32, 4560, 6600, "希望您"},
        {33, 5400, 6600, ""},
    };
    // Six positions bound the five area columns.
    d.columns = {360, 2280, 4080, 6480, 8640, 10680};
    for (int k = 1; k <= kChapter3AreaCount; ++k)
        d.headings << chapter3AreaName(k);
    d.headingLabels = {6, 7, 8, 9, 10};
    // The order follows the areas, not the label numbers: area 5's points go to label 11.
    d.pointLabels = {12, 13, 14, 15, 11};
    return d;
}

} // namespace

// design() is a free function, so it can run before this object's own part exists.
ch3report::ch3report() : AnalysisReport(design()) {}

ReportFigures ch3report::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form30 *paper = platform::peek<Form30>();
    // Without a loaded paper, the name and total come from the shared state.
    f.name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    f.totalText = (paper ? paper->Label34->text() : QString::number(s.TestTotalScore)).trimmed();
    // Area points come from the shared state in either case, and area 1 lands at index 0 of both
    // lists.
    for (int k = 1; k <= kChapter3AreaCount; ++k) {
        f.areaPoints.push_back(s.AreaScores(k));
        f.areaMaxima.push_back(kChapter3AreaMaxima[k]);
    }
    f.computationPoints = s.AreaScores(4);
    return f;
}

} // namespace exams
