#pragma once
// The score analysis of a submitted chapter-2 paper ("成绩分析报告").
//
// Built once, when the window loads, from the points of the last submission held in
// memory (QuestionScores 1..15 and AreaScores 1..7) and the student's name on the
// paper: the points per knowledge area, the areas sorted into three bands (mastered
// well above 80 %, fair from 60 % to 80 %, poor below 60 %), a verdict on computing
// skill from questions 11 to 15, and an overall verdict on the total. It never reads
// the database. Showing it again shows the same analysis until it is closed; a new
// draw of the paper closes it, so it never shows the previous paper's analysis. It
// stands in the middle of the screen at its designed size; a list too long for its
// line wraps within the window, and the overall verdict pushes the wish right only.

#include "exams/analysis_report.h"

#include <QList>
#include <QWidget>

namespace exams {

class ch2report : public AnalysisReport {
    Q_OBJECT
public:
    ch2report();

    // The fixed table of the seven areas and their full marks, in the columns of the
    // points table and its font: names in row 0, full marks in row 1.
    QWidget *OLE1 = nullptr;
    QList<QLabel *> areaCells;

protected:
    ReportFigures figures() const override;
    AnalysisRules rules(const ReportFigures &) const override;
};

} // namespace exams
