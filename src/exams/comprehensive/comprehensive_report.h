#pragma once
// The score analysis of a submitted comprehensive paper ("综合测试题成绩分析报告").
//
// Built once, when the window loads, from memory: the student's name and the total
// as the comprehensive paper shows them (the shared state when that window is
// closed), the points and this paper's full marks of the six knowledge areas
// (AreaScores and AreaMaxima 1..6) and the points of computation templates 30 to 46
// (ComprehensiveScores). An area without a question on this paper shows "—" in both
// tables and lands in no list. It unloads itself when the comprehensive paper is
// drawn anew, so it never shows the previous paper's analysis. It never reads the
// database.

#include "exams/analysis_report.h"

namespace exams {

// Opens (or brings forward) the analysis of the last comprehensive submission.
void showComprehensiveAnalysis();

class zhtreport : public AnalysisReport {
    Q_OBJECT
public:
    zhtreport();

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &figures) const override;
};

} // namespace exams
