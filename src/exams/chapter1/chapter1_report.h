#pragma once
// The score analysis of a submitted chapter-1 paper ("成绩分析报告").
//
// Built once, when the window loads, from the points of the last submission held in
// memory (QuestionScores by score slot), the total and the student's name on the
// paper: the points of the seven knowledge areas, the areas in three bands, a
// verdict on computing skill and an overall verdict with advice. It never reads the
// database; a new chapter-1 paper unloads it. Its tables are bordered cells in a
// smaller face, and a list too long for its line has its closing words right under it.

#include "exams/analysis_report.h"

#include <QWidget>

namespace exams {

class Form13 : public AnalysisReport {
    Q_OBJECT
public:
    Form13();

    // The distribution of the points over the areas (a small table).
    QWidget *OLE1 = nullptr; // the table of the areas and their full marks

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override;
};

} // namespace exams
