#pragma once
// Running a score report: the statement of a design, its rows as the grid shows them
// and the average row of a class. No widget is involved, so the window, the dump tool
// and the benchmark build the same texts.

#include "reports/report_designs.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace reports {

// Who the report is about: the name and class of one student, or a class. Both are
// trimmed before they are bound; the stored names and classes are compared trimmed
// too, so a value stored with blanks around it is still found.
struct ReportCriteria {
    QString userName;
    QString className;
};

// What a report query gave.
struct ReportResult {
    bool ok = false;                  // the statement ran
    bool unreachable = false;         // it failed because the database could not be reached
    QStringList captions;             // row 0
    QList<int> widths;                // twips, per column
    std::vector<QStringList> records; // one per student row, from grid row 2 on
    QStringList averageRow;           // empty when the report has none (one student, or no row)

    // Every grid row as shown: the caption row, the empty row 1, the records and the
    // average row. A failed statement gives nothing.
    std::vector<QStringList> gridRows() const;
};

// The select of a design: id, name and class of user_info, Testid and Score of the
// score table, then its percentage columns, for the bound class (and name), ordered
// by the student id.
QString reportStatement(const ReportDesign &design);

ReportResult runReport(const ReportDesign &design, const ReportCriteria &criteria);

// A database value as a grid shows it: its text without blanks at either end. None
// for a missing value (NULL, or nothing but blanks).
std::optional<QString> fieldText(const QVariant &value);

// What the administrator is told when a report or grade list could not be read.
QString failureMessage(bool unreachable);
// Shows it ("提示", information icon).
void tellFailure(bool unreachable);

} // namespace reports
