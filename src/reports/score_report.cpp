#include "reports/score_report.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "reports/score_numbers.h"
#include "data/database.h"

namespace reports {

std::vector<QStringList> ReportResult::gridRows() const
{
    std::vector<QStringList> rows;
    if (!ok)
        return rows;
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

QString reportStatement(const ReportDesign &design)
{
    QString select = QStringLiteral("SELECT u.UserID, u.UserName, u.Class, t.Testid, t.Score");
    for (const ReportColumn &column : design.columns)
        if (column.source == CellSource::Percent)
            select += QStringLiteral(", t.") + column.field;
    select += QStringLiteral(" FROM user_info u INNER JOIN %1 t ON t.Userid = u.UserID WHERE ").arg(design.table);
    if (design.scope == ReportScope::OneStudent)
        select += QStringLiteral("LTRIM(RTRIM(u.UserName)) = ? AND ");
    select += QStringLiteral("LTRIM(RTRIM(u.Class)) = ? ORDER BY u.UserID");
    return select;
}

std::optional<QString> fieldText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QString text = platform::trimSpaces(value.toString());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

ReportResult runReport(const ReportDesign &design, const ReportCriteria &criteria)
{
    ReportResult result;
    QVariantList values;
    if (design.scope == ReportScope::OneStudent)
        values << platform::trimSpaces(criteria.userName);
    values << platform::trimSpaces(criteria.className);
    if (!data::OpenRecordset(reportStatement(design), values)) {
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
    data::Recordset &rs = data::DbRecordset();
    result.records.reserve(static_cast<std::size_t>(rs.rowCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            const ReportColumn &column = design.columns[static_cast<std::size_t>(c)];
            if (column.source == CellSource::Part) {
                row << design.partCaption;
                continue;
            }
            const std::optional<QString> text = fieldText(rs.field(position[c]));
            if (!text) {
                // A missing value is shown empty and counts in no average.
                row << QString();
                continue;
            }
            const bool numeric = column.source == CellSource::Score || column.source == CellSource::Percent;
            if (numeric)
                if (const std::optional<Decimal> value = readLeadingDecimal(*text))
                    means[static_cast<std::size_t>(c)].add(*value);
            row << (column.source == CellSource::Percent ? *text + QLatin1Char('%') : *text);
        }
        result.records.push_back(std::move(row));
    }
    data::CloseConnection();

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
                result.averageRow << (mean.isEmpty() ? mean : mean + QLatin1Char('%'));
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
