/*
 * Describes the analysis window as data and supplies the figures it shows. The design goes to the
 * base class in the constructor, while figures reads the points of the last submission from the
 * shared state and rules brings the chapter's bands and verdicts. Areas are numbered from 1 in the
 * shared state but appended to lists here, so area k sits at position k - 1.
 */
#include "exams/chapter2/chapter2_report.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/paper_window.h"

namespace exams {

namespace {

AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.paperKey = chapter2PaperKey();
    d.width = 11430;
    d.height = 8925;
    d.lastLabel = 36;
    // Each entry is a label number, left, top and text. The empty ones hold places inside
    // sentences: 20, 23 and 26 stand between the words around the three lists of areas.
    d.labels = {
        {0, 600, 240, "亲爱的"},
        {1, 600, 720, "本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆"},
        {2, 0, 1200, "矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点"},
        {34, 0, 1680, "的分数分布如下："},
        {3, 600, 3240, "在本次测试中您的成绩为"},
        {4, 3600, 3240, "0"},
        {5, 3960, 3240, "分。各知识点的得分情况如下："},
        {18, 600, 4800, "从测试结果来看，您"},
        {19, 1080, 5280, "对"},
        {20, 1440, 5280, ""},
        {21, 6600, 5280, "等知识点掌握较好；"},
        {22, 1080, 5760, "对"},
        {23, 1440, 5760, ""},
        {24, 6600, 5760, "等知识点掌握一般；"},
        {25, 1080, 6240, "对"},
        {26, 1440, 6240, ""},
        {27, 6600, 6240, "等知识点掌握较差，需要加强。"},
        {28, 1080, 6720, "计算能力"},
        {29, 2160, 6720, ""},
        {30, 600, 7200, "从总体上看，您第二章学得"},
        {31, 3720, 7200, ""},
        {32, 4440, 7200, "希望您"},
        {33, 5280, 7200, ""},
    };
    // Eight edges bound the seven area columns, so a further area would need another edge and
    // another entry in each list of lefts and labels below.
    d.columns = {360, 2280, 3960, 5400, 6720, 8040, 9360, 10440};
    d.maximaRows[0] = 2340;
    d.maximaRows[1] = 2700;
    d.maximaRows[2] = 3060;
    d.pointsRows[0] = 3720;
    d.pointsRows[1] = 4080;
    d.pointsRows[2] = 4440;
    for (int k = 1; k <= kChapter2AreaCount; ++k)
        d.headings << chapter2AreaName(k);
    // A copy, so the spaced caption of the last area changes only the maxima table.
    d.maximaHeadings = d.headings;
    d.maximaHeadings.last() = QStringLiteral("应 用");
    // The seventh column breaks the run of numbers: its labels are 35 and 36, not 12 and 18.
    d.headingLabels = {6, 7, 8, 9, 10, 11, 35};
    d.pointLabels = {12, 13, 14, 15, 16, 17, 36};
    AnalysisReportLayout &l = d.layout;
    l.placement = ReportPlacement::Centred;
    l.maximaCells = ReportCells::Filled;
    l.maximaPanel = true;
    l.headingLefts = {435, 2400, 4320, 5520, 6840, 8160, 9520};
    l.pointLefts = {1155, 3000, 4560, 5880, 7200, 8520, 9720};
    l.totalSpaced = false;
    l.longLists = LongList::Wrapped;
    l.wishKeepsItsPlace = true;
    return d;
}

} // namespace

ch2report::ch2report() : AnalysisReport(design())
{
    // The base constructor has already run with the design, so its panel and cells can be picked
    // up here. The names are appended first, then the full marks.
    OLE1 = maximaPanel();
    for (const auto *row : {&maximaHeadingCells(), &maximumCells()})
        for (QLabel *cell : *row)
            areaCells.append(cell);
}

ReportFigures ch2report::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name as the paper shows it; a closed paper is not loaded for it.
    const PaperWindow *paper = PaperWindow::loaded(chapter2PaperKey());
    f.name = (paper ? paper->studentName() : s.CurrentUserName).trimmed();
    // Area 7 stands in for questions 16 to 18, which the loop leaves out. With 12 points there and
    // 70 from questions 1 to 15, the total is 82.
    int total = s.AreaScores(7);
    for (int q = 1; q <= 15; ++q)
        total += s.QuestionScores(q);
    f.totalText = QString::number(total);
    for (int k = 1; k <= kChapter2AreaCount; ++k) {
        f.areaPoints.push_back(s.AreaScores(k));
        f.areaMaxima.push_back(kChapter2AreaMaxima[k]);
    }
    for (int q = 11; q <= 15; ++q)
        f.computationPoints += s.QuestionScores(q);
    return f;
}

// The figures are ignored: the same rules hold for every result.
AnalysisRules ch2report::rules(const ReportFigures &) const { return chapter2AnalysisRules(); }

} // namespace exams
