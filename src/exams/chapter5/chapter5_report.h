#pragma once
// The score analysis of a submitted chapter-5 paper ("成绩分析报告").
//
// Built once, when the window loads, from memory: the student's name and the total
// on the chapter-5 paper, the seven knowledge-area points of the last submission
// (AreaScores 1..7) and the points of the computation questions 11 to 15. Every area
// lands in exactly one band: mastered well (ratio 0.8 or more), fair (0.5 to below
// 0.8) or poor (below 0.5); then a verdict on computing skill and an overall verdict
// on the total. A total of 0 or 100 gives one message instead. A new draw of the
// paper closes it, so it never shows the previous paper's analysis. It never reads
// the database.

#include "exams/analysis_report.h"
#include "exams/chapter5/chapter5_paper.h"

namespace exams {

class ch5report : public AnalysisReport {
    Q_OBJECT
public:
    ch5report();

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override { return chapter5AnalysisRules(); }
};

} // namespace exams
