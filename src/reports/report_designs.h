#pragma once
// The score reports, as one table of designs.
//
// Every report of the score report window is a select over user_info joined with one
// score table, listed under a caption row, an empty row and (for a class) closed by
// the average row. The 34 reports differ only in what this table holds for their
// token: the score table, the part caption, the columns with their captions and
// widths, and whether a column is shown as a percentage. Table and column names in a
// statement come from here and nowhere else.

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

enum class ReportScope { OneStudent, Class };

// What a grid column shows.
enum class CellSource {
    UserId,   // user_info.UserID
    UserName, // user_info.UserName
    Class,    // user_info.Class
    Part,     // the part caption, a fixed text
    Score,    // the score table's Score
    Percent,  // an area percentage of the score table, followed by "%"
};

struct ReportColumn {
    QString caption;
    int width = 0; // twips
    CellSource source = CellSource::UserId;
    QString field; // the score table's column for Percent
};

struct ReportDesign {
    QString token; // "Only1", "Class18", ...
    ReportScope scope = ReportScope::OneStudent;
    QString table;       // exam_analyse_0N or exam_experiment_NN
    QString partCaption; // "第一章", "实验八", ...
    int testId = 0;      // the part's Testid: 0 to 6, 11 to 20
    std::vector<ReportColumn> columns;

    bool hasAverageRow() const { return scope == ReportScope::Class; }
};

// The 34 designs: Only0 to Only6, Only11 to Only20, Class0 to Class6, Class11 to Class20.
const std::vector<ReportDesign> &reportDesigns();
// The design of a token, compared exactly (case and blanks count); nullptr for any
// other text.
const ReportDesign *findReport(const QString &token);

} // namespace reports
