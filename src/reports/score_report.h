#pragma once
// Running a score report: the statement of a design, its rows as the grid shows them
// and the average row of a class. No widget is involved, so the window, the dump tool
// and the benchmark build the same texts.

#include "reports/report_designs.h"
#include "reports/score_numbers.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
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
// score table, then its percentage columns, then whether a submission of the part is
// recorded, for the bound class (and name), ordered by the student id. A class
// report lists the students of the class only (level 0), never its administrators.
// Its values, in order: the part's Testid (a submitted part only), the name (one
// student only), the class.
QString reportStatement(const ReportDesign &design);

// Whether a stored score is a score. Every account is created with a zero row in
// each score table; that row is a placeholder, not a result. A submitted part's
// score counts when a submission of it is recorded in exam_score, or when it is not
// 0 (no placeholder is); a hand-entered part's score counts when it is not 0, since
// a 0 entered by hand cannot be told from the placeholder. A missing score (NULL, or
// no number) never counts. What does not count is shown empty and left out of every
// sum and count.
bool countsAsScore(const std::optional<Decimal> &score, bool submissionRecorded, bool handEntered);

// The select-list term that is 1 when a submission of the part of the Testid is
// recorded for the account in `userColumn`, else 0; it takes the Testid as its one
// value. "0" without a value for a hand-entered part, which nobody submits.
QString submissionRecordedTerm(const QString &userColumn, int testId, QVariantList &values);
// The condition that the exam_score row under the alias records a submission: it was
// counted (Times) or marked as taken (Havetest).
QString submissionRecordedCondition(const QString &alias);

// The text of an area percentage of a paper that asked nothing of that area: the
// percentage is stored as a negative number (NoQuestionInArea) and shown as "—".
QString noQuestionText();

ReportResult runReport(const ReportDesign &design, const ReportCriteria &criteria);

// A database value as a grid shows it: its text without blanks at either end. None
// for a missing value (NULL, or nothing but blanks).
std::optional<QString> fieldText(const QVariant &value);

// A student's id, name or class as a grid shows it: without the blanks around it,
// U+3000 as well as U+0020, as every account text is trimmed, so that a row stored
// earlier as "　数学2班　" shows the class it was found by. None for a missing value.
std::optional<QString> accountFieldText(const QVariant &value);

// What the administrator is told when a report or grade list could not be read.
QString failureMessage(bool unreachable);
// Shows it ("提示", information icon).
void tellFailure(bool unreachable);

} // namespace reports
