#pragma once
// The score-analysis window every test shares: a greeting, the full marks and the
// points of each knowledge area in two tables, the areas sorted into mastered well,
// fairly and poorly, then the verdicts on computing and on the whole paper. A total of
// 0 or of full marks gives one message instead of the sentences.
//
// A test's report is a design (its captions, label places and table) and two hooks:
// where the figures of the last submission come from, and the rules that judge them
// (exams/score_analysis.h). Everything is built once, when the window loads, from
// memory; the database is never read.
//
// Label1 keeps the designed indices: 0 the greeting, 1 and 2 the introduction, 3 to 5
// the sentence with the total (4), 18 the lead-in or the single message, 19 to 27 the
// three list rows ("对", list, closing words), 28 and 29 the computing verdict, 30 to
// 33 the overall verdict and the wish; the table cells take the indices the design
// gives them.

#include "exams/score_analysis.h"
#include "platform/control_array.h"
#include "platform/form.h"

#include <QFont>
#include <QLabel>
#include <QStringList>

#include <vector>

namespace exams {

// A designed label: its index in Label1, its Left and Top in twips and its caption.
struct ReportLabel {
    int index;
    double left, top;
    const char *text;
};

struct AnalysisReportDesign {
    QString title;
    double width = 11115, height = 8475; // twips, until the load spreads it over the screen
    int lastLabel = 33;                  // Label1 runs from 0 to lastLabel
    std::vector<ReportLabel> labels;     // the designed captions outside the tables
    // The tables, one column per area: column rules (one more than the areas) and
    // each table's top rule, the rule under its header row and its bottom rule.
    std::vector<double> columns;
    double maximaRows[3] = {1680, 2040, 2400};
    double pointsRows[3] = {3150, 3510, 3870};
    QStringList headings; // the header of each area's column
    // Label1 indices of the points table's headers and points, by area.
    std::vector<int> headingLabels, pointLabels;
    // Label1 indices of the full-marks table's headers and maxima, by area; left
    // empty, that table's cells are plain labels outside Label1.
    std::vector<int> maximaHeadingLabels, maximumLabels;
};

// The figures of the last submission as a report reads them when it loads.
struct ReportFigures {
    QString name;                // the student's name, trimmed
    QString totalText;           // the total as the paper shows it
    std::vector<int> areaPoints; // by area
    std::vector<int> areaMaxima; // by area; 0: the area had no question on the paper
    int computationPoints = 0;   // what the computing verdict rates
};

// What a table cell shows for an area's figure: the number, or "—" for an area that
// had no question on the paper.
QString areaFigureText(int value, int maximum);

class AnalysisReport : public platform::Form {
    Q_OBJECT
public:
    void formLoad() override;

    platform::ControlArray<QLabel> Label1;

protected:
    explicit AnalysisReport(AnalysisReportDesign design);

    // Where the figures come from (the open paper, else the shared state).
    virtual ReportFigures figures() const = 0;
    // The rules that judge them.
    virtual AnalysisRules rules(const ReportFigures &figures) const = 0;

private:
    void place(QLabel *label, int area, const double rows[3], int row);
    void layOutSentences(const ScoreAnalysis &analysis);

    AnalysisReportDesign design_;
    std::vector<QLabel *> maximaHeadings_, maxima_;
};

} // namespace exams
