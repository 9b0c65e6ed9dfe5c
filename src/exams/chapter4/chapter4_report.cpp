/*
 * Feeds the shared analysis report with what is particular to chapter 4. design() fixes the texts,
 * label numbers and column edges, and the constructor hands them to the base class; figures()
 * gathers the name, the total and the points. The area and question points come from the shared
 * state, so a submission must have stored them there first.
 */
#include "exams/chapter4/chapter4_report.h"

#include "data/shared_state.h"
#include "exams/chapter4/chapter4_openers.h"
#include "exams/chapter4/chapter4_window.h"

namespace exams {

namespace {

AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.paperKey = chapter4PaperKey();
    d.width = 11115;
    d.height = 8475;
    d.lastLabel = 37;
    d.labels = {
        {0, 720, 240, "亲爱的"},
        {1, 720, 720, "本次测试的内容有：向量的运算、向量组的线性相关性、最大无关组、方程组解的结构、向量空间的"},
        {2, 120, 1200, "基与坐标、过渡矩阵以及几何题和证明题等。各知识点的分数分布如下："},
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
        {30, 720, 6600, "从总体上看，您第四章学得"},
        {31, 3840, 6600, ""},
        {32, 4560, 6600, "希望您"},
        {33, 5400, 6600, ""},
    };
    // Eight equal columns.
    for (int k = 0; k <= kChapter4AreaCount; ++k)
        d.columns.push_back(360 + k * 1300.0);
    // The column headers are short forms of the areas' names.
    for (const char *heading :
         {"向量的运算", "线性相关性", "最大无关组", "解的结构", "基与坐标", "过渡矩阵", "几何题", "证明题"})
        d.headings << QString::fromUtf8(heading);
    // Areas 1 to 8 from left to right. The numbers jump from 11 to 36 because 12 to 17, 34 and 35
    // hold the points and 18 to 33 the sentences.
    d.headingLabels = {6, 7, 8, 9, 10, 11, 36, 37};
    d.pointLabels = {12, 13, 14, 15, 16, 17, 34, 35};
    return d;
}

} // namespace

ch4report::ch4report() : AnalysisReport(design()) {}

ReportFigures ch4report::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form40 *paper = platform::peek<Form40>();
    f.name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    f.totalText = (paper ? paper->Label14->text() : QString::number(s.TestTotalScore)).trimmed();
    // Both sources count areas from 1 (entry 0 of the maxima is a filler), the lists from 0: area
    // 3 lands at position 2 with maximum 9.
    for (int k = 1; k <= kChapter4AreaCount; ++k) {
        f.areaPoints.push_back(s.AreaScores(k));
        f.areaMaxima.push_back(kChapter4AreaMaxima[k]);
    }
    // Five questions of 9 points each, so the sum reaches 45 at most.
    for (int q = 11; q <= 15; ++q)
        f.computationPoints += s.QuestionScores(q);
    return f;
}

} // namespace exams
