/*
 * Turns a report design and the criteria into the texts of a finished report. statementOf writes
 * the select and collects its bound values, runReport walks the recordset, and the two share a
 * fixed order of select columns: five base fields, the percentages in design order, then a flag
 * for a recorded submission. For each record kept, the score and the flag decide whether its
 * numbers are shown and averaged. Captions and widths are filled in once the query has opened, and
 * the average row is made after the last record. The connection is closed on both the failing and
 * the succeeding path.
 */
#include "reports/score_report.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "reports/score_numbers.h"

namespace reports {

std::vector<QStringList> ReportResult::gridRows() const
{
    std::vector<QStringList> rows;
    if (!ok)
        return rows;
    // Room for the caption row, the empty row and a possible average row.
    rows.reserve(records.size() + 3);
    rows.push_back(captions);
    QStringList empty;
    for (int c = 0; c < captions.size(); ++c)
        empty << QString();
    rows.push_back(empty);
    rows.insert(rows.end(), records.begin(), records.end());
    if (!averageRow.isEmpty())
        rows.push_back(averageRow);
    return rows;
}

// Decides whether a stored score is a real result. A non-zero score is one in any case; a zero
// counts when a submission is recorded and the part is not hand-entered, so a true 0 is told from
// a paper not handed in. No score, or one too large to read, does not count.
bool countsAsScore(const std::optional<Decimal> &score, bool submissionRecorded, bool handEntered)
{
    if (!score)
        return false;
    if (!score->isZero())
        return true;
    return !handEntered && submissionRecorded;
}

QString submissionRecordedTerm(const QString &userColumn, int testId, QVariantList &values)
{
    // A constant keeps the flag's place in the select list, so positions are the same for both
    // kinds of part; no value is bound, as there is no placeholder.
    if (data::IsHandEnteredPart(testId))
        return QStringLiteral("0");
    values << testId;
    // The two-argument arg() fills both places in one pass, so the inserted condition is not
    // searched for place markers again.
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM exam_score x WHERE x.Userid = %1 AND x.Testid = ? AND %2) "
                          "THEN 1 ELSE 0 END")
        .arg(userColumn, submissionRecordedCondition(QStringLiteral("x")));
}

QString submissionRecordedCondition(const QString &alias)
{
    // COALESCE makes a missing Times or Havetest count as 0, so the condition is false and not
    // NULL when both are missing.
    return QStringLiteral("(COALESCE(%1.Times, 0) > 0 OR COALESCE(%1.Havetest, 0) <> 0)").arg(alias);
}

QString noQuestionText() { return QStringLiteral("—"); }

namespace {
// The students of the class (and the one student, by name): matched as their texts
// read with the blanks around them dropped, U+3000 as well as U+0020, so that a class
// stored as "　数学2班　" is found by "数学2班".
QString statementOf(const ReportDesign &design, QVariantList &values, const ReportCriteria &criteria)
{
    // runReport reads these five fields by position, 0 to 4; a field inserted here would shift
    // what it reads.
    QString select = QStringLiteral("SELECT u.UserID, u.UserName, u.Class, t.Testid, t.Score");
    for (const ReportColumn &column : design.columns)
        if (column.source == CellSource::Percent)
            select += QStringLiteral(", t.") + column.field;
    // Placeholders are bound in the order they stand in the text: the test id here comes first,
    // then the name, then the class. The values must be appended in that order too.
    select += QStringLiteral(", ") + submissionRecordedTerm(QStringLiteral("u.UserID"), design.testId, values);
    // The inner join leaves out students who have no row in the score table.
    select += QStringLiteral(" FROM user_info u INNER JOIN %1 t ON t.Userid = u.UserID WHERE ").arg(design.table);
    if (design.scope == ReportScope::OneStudent) {
        const data::TrimmedTextMatch name = data::MatchTrimmedText(QStringLiteral("u.UserName"), criteria.userName);
        select += name.condition + QStringLiteral(" AND ");
        values << name.values;
    } else {
        // Administrators are kept out of class reports, where they would enter the averages; a
        // NULL in Ifadmin counts as no administrator.
        select += QStringLiteral("COALESCE(u.Ifadmin, 0) = 0 AND ");
    }
    const data::TrimmedTextMatch className = data::MatchTrimmedText(QStringLiteral("u.Class"), criteria.className);
    select += className.condition + QStringLiteral(" ORDER BY u.UserID");
    values << className.values;
    return select;
}
} // namespace

QString reportStatement(const ReportDesign &design)
{
    // Gives the text with its placeholders; the values collected from the empty criteria are
    // dropped.
    QVariantList values;
    return statementOf(design, values, {});
}

std::optional<QString> fieldText(const QVariant &value)
{
    // NULL, an empty text and one of nothing but spaces are treated alike, as no value.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QString text = platform::trimSpaces(value.toString());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> accountFieldText(const QVariant &value)
{
    const std::optional<QString> text = fieldText(value);
    if (!text)
        return std::nullopt;
    // A second trim for names, classes and ids, after which the text may turn out empty and is
    // checked again.
    const QString trimmed = data::TrimAccountText(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

ReportResult runReport(const ReportDesign &design, const ReportCriteria &criteria)
{
    ReportResult result;
    QVariantList values;
    const QString statement = statementOf(design, values, criteria);
    if (!data::OpenRecordset(statement, values)) {
        result.unreachable = data::DatabaseUnreachable();
        data::CloseConnection();
        return result;
    }
    result.ok = true;
    const int cols = static_cast<int>(design.columns.size());
    for (const ReportColumn &column : design.columns) {
        result.captions << column.caption;
        result.widths << column.width;
    }

    // The position in the select list of each grid column's field; -1 for the caption.
    std::vector<int> position(static_cast<std::size_t>(cols), -1);
    // Counts on from the five base fields. After the loop it stands one past the last percentage,
    // on the submission flag: with the seven areas of chapter 1 these take 5 to 11 and the flag is
    // at 12; in a score-only report the flag is at 5.
    int nextPercent = 5;
    for (int c = 0; c < cols; ++c) {
        switch (design.columns[static_cast<std::size_t>(c)].source) {
        case CellSource::UserId:
            position[c] = 0;
            break;
        case CellSource::UserName:
            position[c] = 1;
            break;
        case CellSource::Class:
            position[c] = 2;
            break;
        case CellSource::Part:
            break;
        case CellSource::Score:
            position[c] = 4;
            break;
        case CellSource::Percent:
            position[c] = nextPercent++;
            break;
        }
    }

    std::vector<ColumnMean> means(static_cast<std::size_t>(cols));
    // Columns in which some paper asked nothing of the area.
    std::vector<bool> noQuestion(static_cast<std::size_t>(cols), false);
    const bool handEntered = data::IsHandEnteredPart(design.testId);
    data::Recordset &rs = data::DbRecordset();
    result.records.reserve(static_cast<std::size_t>(rs.rowCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Compares the class, and for one student the name, again on the fetched texts; a record
        // that does not match is neither shown nor averaged.
        if (!data::TrimmedTextEquals(rs.text(QStringLiteral("Class")), criteria.className)
            || (design.scope == ReportScope::OneStudent
                && !data::TrimmedTextEquals(rs.text(QStringLiteral("UserName")), criteria.userName)))
            continue;
        // A part never submitted (or never entered) is no result: its row shows the
        // student with empty cells, and nothing of it counts in the averages.
        const std::optional<QString> scoreText = fieldText(rs.field(4));
        // A score text that does not begin with a number reads as 0 and so counts only with a
        // recorded submission.
        const bool sat = countsAsScore(scoreText ? readLeadingDecimal(*scoreText) : std::nullopt,
                                       rs.field(nextPercent).toInt() != 0, handEntered);
        QStringList row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            const ReportColumn &column = design.columns[static_cast<std::size_t>(c)];
            if (column.source == CellSource::Part) {
                row << design.partCaption;
                continue;
            }
            const bool numeric = column.source == CellSource::Score || column.source == CellSource::Percent;
            const std::optional<QString> text =
                numeric ? fieldText(rs.field(position[c])) : accountFieldText(rs.field(position[c]));
            if (!text || (numeric && !sat)) {
                // A missing value is shown empty and counts in no average.
                row << QString();
                continue;
            }
            const std::optional<Decimal> value = numeric ? readLeadingDecimal(*text) : std::nullopt;
            // A negative percentage marks an area of which the paper asked nothing. It gets the
            // dash and stays out of the mean, where it would pull the class average down.
            if (column.source == CellSource::Percent && value && value->isNegative()) {
                row << noQuestionText();
                noQuestion[static_cast<std::size_t>(c)] = true;
                continue;
            }
            // A number too large to read is still shown as stored but adds nothing to the mean.
            if (value)
                means[static_cast<std::size_t>(c)].add(*value);
            row << (column.source == CellSource::Percent ? *text + QLatin1Char('%') : *text);
        }
        result.records.push_back(std::move(row));
    }
    // The texts have been copied into the result by now; rs must not be read below this line.
    data::CloseConnection();

    // A class without records gets no average row, and the empty list is what tells the grid code
    // to leave it out.
    if (design.hasAverageRow() && !result.records.empty()) {
        for (int c = 0; c < cols; ++c) {
            const ReportColumn &column = design.columns[static_cast<std::size_t>(c)];
            switch (column.source) {
            case CellSource::UserId:
                result.averageRow << QStringLiteral("平均分");
                break;
            case CellSource::UserName:
            case CellSource::Class:
                result.averageRow << QString();
                break;
            case CellSource::Part:
                result.averageRow << design.partCaption;
                break;
            case CellSource::Score:
                result.averageRow << means[static_cast<std::size_t>(c)].text();
                break;
            case CellSource::Percent: {
                const QString mean = means[static_cast<std::size_t>(c)].text();
                // An empty mean says that no percentage counted. With 60, 80 and one negative
                // value the cell reads "70%"; with negative values alone it is the dash, and with
                // nothing but missing values or papers not handed in it stays blank.
                if (mean.isEmpty())
                    result.averageRow << (noQuestion[static_cast<std::size_t>(c)] ? noQuestionText() : mean);
                else
                    result.averageRow << mean + QLatin1Char('%');
                break;
            }
            }
        }
    }
    return result;
}

QString failureMessage(bool unreachable)
{
    return unreachable ? data::databaseUnreachableMessage()
                       : QStringLiteral("成绩查询失败，请稍后再试或与管理员联系！");
}

void tellFailure(bool unreachable)
{
    platform::msgBox(failureMessage(unreachable), platform::MsgInformation, QStringLiteral("提示"));
}

} // namespace reports
