#pragma once
// The score-analysis window every test shares: a greeting, the full marks and the
// points of each knowledge area in two tables, the areas sorted into mastered well,
// fairly and poorly, then the verdicts on computing and on the whole paper. A total of
// 0 or of full marks gives one message instead of the sentences.
//
// A test's report is a design (its captions, label places, tables and the few layout
// variations of AnalysisReportLayout) and two hooks: where the figures of the last
// submission come from, and the rules that judge them (exams/score_analysis.h).
// Everything is built once, when the window loads, from memory; the database is never
// read.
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

// How a table shows its cells.
enum class ReportCells {
    Fitted, // a label the size of its text, centred in its cell between the rules
    Filled, // a label the size of its cell, its text centred, between the rules
    Boxed,  // a bordered label one pixel larger than its cell, so that neighbours share
            // their borders; the table has no rules of its own
};

// Where the window stands when it loads.
enum class ReportPlacement {
    CoverScreen,        // its frame covers the screen (less a task bar), its size fixed
    CoverScreenSizable, // the same, and the user may change its size
    Centred,            // its designed size, in the middle of the screen
};

// What a list too long for its line does; in every case the rows below make room.
enum class LongList {
    ClosingOnNextRow, // its closing words start the next row; the rows below move a row down
    ClosingUnderList, // its closing words stand right under the list; the rows below move a row down
    Wrapped,          // the list wraps at the right margin, its closing words under it; the rows
                      // below move down as far as the row grew
};

// The variations of the layout. The defaults are the window of chapters 3 to 5.
struct AnalysisReportLayout {
    ReportPlacement placement = ReportPlacement::CoverScreen;
    ReportCells maximaCells = ReportCells::Fitted, pointsCells = ReportCells::Fitted;
    double cellPoints = 12;   // the size of the tables' font
    bool maximaPanel = false; // the full-marks table is a widget of its own, placed as a whole
    // Given, the points table's headers and points keep these Lefts (twips, by area)
    // and are centred in their rows only.
    std::vector<double> headingLefts, pointLefts;
    bool totalSpaced = true; // the total stands in its sentence with a blank either side
    LongList longLists = LongList::ClosingOnNextRow;
    // "希望您" and the wish follow the overall verdict, but never left of their
    // designed places.
    bool wishKeepsItsPlace = false;
};

struct AnalysisReportDesign {
    QString title;
    // The paper the report explains: a new draw of it closes the report, so that
    // "试卷分析" always shows the paper just submitted (empty: it stays).
    QString paperKey;
    double width = 11115, height = 8475; // twips, until the load spreads it over the screen
    int lastLabel = 33;                  // Label1 runs from 0 to lastLabel
    std::vector<ReportLabel> labels;     // the designed captions outside the tables
    // The tables, one column per area: column rules (one more than the areas) and
    // each table's top rule, the rule under its header row and its bottom rule.
    std::vector<double> columns;
    double maximaRows[3] = {1680, 2040, 2400};
    double pointsRows[3] = {3150, 3510, 3870};
    QStringList headings;                       // the header of each area's column
    QStringList maximaHeadings;                 // the full-marks table's headers where they differ
    QString maximumText = QStringLiteral("%1"); // an area's full marks in its cell
    // Label1 indices of the points table's headers and points, by area.
    std::vector<int> headingLabels, pointLabels;
    // Label1 indices of the full-marks table's headers and maxima, by area; left
    // empty, that table's cells are plain labels outside Label1.
    std::vector<int> maximaHeadingLabels, maximumLabels;
    AnalysisReportLayout layout;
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

    // The full-marks table's own widget (layout.maximaPanel), else null; its headers
    // and maxima by area.
    QWidget *maximaPanel() const { return maximaPanel_; }
    const std::vector<QLabel *> &maximaHeadingCells() const { return maximaHeadings_; }
    const std::vector<QLabel *> &maximumCells() const { return maxima_; }

private:
    struct Table {
        const double *rows;
        ReportCells cells;
        QWidget *parent;
        double originLeft, originTop; // of parent, in twips
    };
    QLabel *makeCell(const Table &table, int area, int row, const QString &text);
    void ruleTable(const Table &table);
    void fill(QLabel *cell, const Table &table, int area, int row, const QString &text,
              const std::vector<double> &lefts = {});
    void layOutSentences(const ScoreAnalysis &analysis);

    AnalysisReportDesign design_;
    Table maximaTable_{}, pointsTable_{};
    QWidget *maximaPanel_ = nullptr;
    std::vector<QLabel *> maximaHeadings_, maxima_;
};

} // namespace exams
