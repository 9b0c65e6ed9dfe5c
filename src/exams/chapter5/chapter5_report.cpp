/*
 * Lays out the chapter's score analysis and collects the figures that fill it. The constructor
 * hands the fixed layout from design() to AnalysisReport, while figures() takes the name and total
 * from the paper window if there is one and from the shared state otherwise. The area and question
 * points come from the shared state in either case.
 */
#include "exams/chapter5/chapter5_report.h"

#include "data/shared_state.h"
#include "exams/chapter5/chapter5_openers.h"
#include "exams/chapter5/chapter5_window.h"

namespace exams {

namespace {

AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.paperKey = chapter5PaperKey();
    d.width = 11400;
    d.height = 8475;
    d.lastLabel = 35;
    d.labels = {
        {0, 720, 240, "亲爱的"},
        {1, 720, 720, "本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及"},
        {2, 120, 1200, "计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下："},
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
        {30, 720, 6600, "从总体上看，您第五章学得"},
        {31, 3840, 6600, ""},
        {32, 4560, 6600, "希望您"},
        {33, 5400, 6600, ""},
    };
    // Eight edges bound seven columns, so another area needs one more edge, a heading and an entry
    // in both label lists below.
    d.columns = {360, 3000, 5160, 6240, 7560, 8640, 9720, 10800};
    for (const char *heading :
         {"正交向量组与正交矩阵", "特征值与特征向量", "二次型", "相似矩阵", "正定性", "几何题", "证明题"})
        d.headings << QString::fromUtf8(heading);
    // Listed by column, not by number: the sixth column's heading is label 7 and the seventh's is
    // 34. With the texts above, these two lists use each number from 0 to 35 once.
    d.headingLabels = {6, 8, 9, 10, 11, 7, 34};
    d.pointLabels = {12, 13, 14, 15, 16, 17, 35};
    return d;
}

} // namespace

ch5report::ch5report() : AnalysisReport(design()) {}

ReportFigures ch5report::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form50 *paper = platform::peek<Form50>();
    f.name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    f.totalText = (paper ? paper->Label34->text() : QString::number(s.TestTotalScore)).trimmed();
    // Both lists grow together, so entry 0 of each belongs to area 1.
    for (int k = 1; k <= kChapter5AreaCount; ++k) {
        f.areaPoints.push_back(s.AreaScores(k));
        f.areaMaxima.push_back(kChapter5AreaMaxima[k]);
    }
    for (int q = 11; q <= 15; ++q)
        f.computationPoints += s.QuestionScores(q);
    return f;
}

} // namespace exams
