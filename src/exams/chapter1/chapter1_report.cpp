/*
 * Supplies the chapter-1 side of the score analysis window: the fixed design, the figures and the
 * rules for judging them. The constructor hands the design to AnalysisReport; figures() gathers
 * the name, total and points from the open paper window and the shared state, and rules() returns
 * the chapter's own rules whatever the figures are.
 */
#include "exams/chapter1/chapter1_report.h"

#include "data/shared_state.h"
#include "exams/chapter1/chapter1_openers.h"
#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter1/chapter1_window.h"

namespace exams {

namespace {

// A free function, because its result is needed to construct the base class, before any member of
// Form13 exists. Labels 6 to 17, 34 and 35 are left out of the positioned list: they are the table
// cells named in headingLabels and pointLabels.
AnalysisReportDesign design()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.paperKey = chapter1PaperKey();
    d.lastLabel = 35;
    d.labels = {
        {0, 720, 600, "亲爱的"},
        {1, 720, 1080, "本次测试的内容有：排列的逆序数的定义及计算、奇偶排列的定义、行列式的定义、性质"},
        {2, 120, 1560, "及计算、代数余子式的计算、克拉默法则、行列式应用等。各知识点的分数分布如下："},
        {3, 720, 3000, "在本次测试中您的成绩为"},
        {4, 3720, 3000, ""},
        {5, 4080, 3000, "分。各知识点的得分情况如下："},
        {18, 720, 4560, "从测试结果来看，您"},
        {19, 1440, 5040, "对"},
        {20, 1800, 5040, ""},
        {21, 6960, 5040, "等知识点掌握较好；"},
        {22, 1440, 5520, "对"},
        {23, 1800, 5520, ""},
        {24, 6960, 5520, "等知识点掌握一般；"},
        {25, 1440, 6000, "对"},
        {26, 1800, 6000, ""},
        {27, 6960, 6000, "等知识点掌握较差，需要加强。"},
        {28, 1440, 6480, "计算能力"},
        {29, 2520, 6480, ""},
        {30, 720, 6960, "从总体上看，您第一章学得"},
        {31, 3840, 6960, ""},
        {32, 4560, 6960, "希望您"},
        {33, 5400, 6960, ""},
    };
    // Seven bordered cells of 1440 by 330 twips from the left margin.
    for (int k = 0; k <= kChapter1AreaCount; ++k)
        d.columns.push_back(720 + k * 1440);
    // Three edges 330 twips apart bound two rows. The first table fits between the text lines at
    // 1560 and 3000, the second between those at 3000 and 4560.
    d.maximaRows[0] = 1950;
    d.maximaRows[1] = 2280;
    d.maximaRows[2] = 2610;
    d.pointsRows[0] = 3585;
    d.pointsRows[1] = 3915;
    d.pointsRows[2] = 4245;
    // The areas' names as the judgements name them, in both tables.
    for (int k = 1; k <= kChapter1AreaCount; ++k)
        d.headings << chapter1AreaName(k);
    d.maximumText = QStringLiteral("%1 分");
    // Entry k belongs to area k + 1 in both lists; the seventh area takes labels 34 and 35,
    // outside the consecutive runs.
    d.headingLabels = {6, 7, 8, 9, 10, 11, 34};
    d.pointLabels = {12, 13, 14, 15, 16, 17, 35};
    AnalysisReportLayout &l = d.layout;
    l.placement = ReportPlacement::CoverScreenSizable;
    l.maximaCells = l.pointsCells = ReportCells::Boxed;
    l.cellPoints = 10.5;
    l.maximaPanel = true;
    l.totalSpaced = false;
    l.longLists = LongList::ClosingUnderList;
    return d;
}

} // namespace

Form13::Form13() : AnalysisReport(design()) { OLE1 = maximaPanel(); }

ReportFigures Form13::figures() const
{
    const data::SharedState &s = data::shared();
    ReportFigures f;
    // The name and the total as the paper shows them; a closed paper is not loaded
    // for them.
    const Form0 *paper = platform::peek<Form0>();
    f.name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    f.totalText = paper ? paper->Label5->text().trimmed() : QString::number(s.TestTotalScore);
    // Points come from the shared state even when the paper is open, and that array must be in
    // slot order for the regrouping to hold.
    const auto areas = chapter1AreaPoints(s.QuestionScores);
    for (int k = 1; k <= kChapter1AreaCount; ++k) {
        f.areaPoints.push_back(areas(k));
        // Entry 0 of the maxima is a filler, so the loop starts at 1 and both lists receive area 1
        // first, with its maximum of 8.
        f.areaMaxima.push_back(kChapter1AreaMaxima[k]);
    }
    // The computation section: questions 11 to 15, score slots 10, 11, 12, 14, 15.
    f.computationPoints = s.QuestionScores(10) + s.QuestionScores(11) + s.QuestionScores(12) + s.QuestionScores(14)
                          + s.QuestionScores(15);
    return f;
}

AnalysisRules Form13::rules(const ReportFigures &) const { return chapter1AnalysisRules(); }

} // namespace exams
