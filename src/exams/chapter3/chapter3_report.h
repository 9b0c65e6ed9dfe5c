#pragma once
// The score analysis of a submitted chapter-3 paper ("成绩分析报告").
//
// Built once, when the window loads, from memory: the student's name and the total
// on the chapter-3 paper and the five knowledge-area points of the last submission
// (AreaScores 1..5). Every area lands in exactly one band: mastered well (ratio 0.8
// or more), fair (0.5 to below 0.8) or poor (below 0.5); then a verdict on computing
// skill from area 4 and an overall verdict on the total. A total of 0 or 100 gives
// one message instead. A new draw of the paper closes it, so it never shows the previous
// paper's analysis. It never reads the database.

#include "exams/analysis_report.h"
#include "exams/chapter3/chapter3_paper.h"

#include <QStringList>

namespace exams {

class ch3report : public AnalysisReport {
    Q_OBJECT
public:
    ch3report();

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override { return chapter3AnalysisRules(); }
};

} // namespace exams
