#pragma once
// The score analysis of a submitted chapter-3 paper ("成绩分析报告").
//
// Built once, when the window loads, from memory: the student's name and the total
// on the chapter-3 paper and the five knowledge-area points of the last submission
// (AreaScores 1..5). Every area lands in exactly one band: mastered well (ratio 0.8
// or more), fair (0.5 to below 0.8) or poor (below 0.5); then a verdict on computing
// skill from area 4 and an overall verdict on the total. A total of 0 or 100 gives
// one message instead. It never reads the database.

#include "exams/analysis_report.h"
#include "exams/chapter3/chapter3_paper.h"

#include <QStringList>

namespace exams {

// The analysis as texts, from the area points and the total (the shared analysis rules
// with chapter 3's areas, bands and verdicts).
struct Chapter3Analysis {
    QString message;              // the whole analysis at total 0 or 100, else empty
    QStringList good, fair, poor; // area names by band, in area order
    QString computation;          // "有待提高！！", "一般。", "很好。", "很棒！！"
    QString rating, wish;         // e.g. "较好，" and "更加努力。"
};
AnalysisRules chapter3AnalysisRules();
Chapter3Analysis analyseChapter3(const platform::FixedArray<int, 1, 5> &areas, int total, const QString &name);

class ch3report : public AnalysisReport {
    Q_OBJECT
public:
    ch3report();

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override { return chapter3AnalysisRules(); }
};

} // namespace exams
