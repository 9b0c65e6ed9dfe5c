#pragma once
// The score analysis of a submitted comprehensive paper ("成绩分析报告").

namespace exams {

// Opens (or brings forward) the analysis of the last comprehensive submission.
void showComprehensiveAnalysis();

} // namespace exams
