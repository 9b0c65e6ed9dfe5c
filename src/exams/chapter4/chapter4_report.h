#pragma once
// The score analysis of a submitted chapter-4 paper ("成绩分析报告").
//
// Built once, when the window loads, from memory: the student's name and the total
// on the chapter-4 paper, the eight knowledge-area points of the last submission
// (AreaScores 1..8) and the points of the computation questions 11 to 15. Every area
// lands in exactly one band (the shared analysis rules); then a verdict on computing
// skill and an overall verdict on the total. A total of 0 or 100 gives one message
// instead. A new draw of the paper closes it, so it never shows the previous
// paper's analysis. It never reads the database.

#include "exams/analysis_report.h"
#include "exams/chapter4/chapter4_paper.h"

namespace exams {

class ch4report : public AnalysisReport {
    Q_OBJECT
public:
    ch4report();

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override { return chapter4AnalysisRules(); }
};

} // namespace exams
