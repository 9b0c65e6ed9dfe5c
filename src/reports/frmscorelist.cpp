/*
 * Shows one score report in a window. The constructor makes the grid and the buttons, formLoad
 * places them, and rebuild takes the query from the shared state, finds its design by token, runs
 * it and hands the result to fillReportGrid. That function is free of the window and works on the
 * grid it is given: it writes the texts first and widens the columns afterwards. The print button
 * passes the filled grid on to the spreadsheet export, so what is printed comes from the grid and
 * not from a new query.
 */
#include "reports/frmscorelist.h"

#include "data/shared_state.h"
#include "platform/grid_export.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"
#include "widgets/style.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QStyle>

#include <algorithm>

namespace reports {

namespace {
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
} // namespace

void styleReportGrid(platform::ReportGrid *grid)
{
    // The reports' widths are those of 宋体 9 pt; captions are shown whole, never elided.
    grid->setFont(widgets::songFont(9, false));
    grid->setTextElideMode(Qt::ElideNone);
    grid->setWordWrap(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setMinimumSectionSize(1);
}

void fillReportGrid(platform::ReportGrid *grid, const ReportResult &result)
{
    // Painting stays off until the last line of the function; a return added in between would
    // leave the grid unpainted.
    grid->setUpdatesEnabled(false);
    // Done before result.ok is looked at, so a failed result gets this reset and no texts.
    grid->resetGrid(2);
    if (result.ok) {
        const int cols = static_cast<int>(result.captions.size());
        grid->resetGrid(cols);
        for (int c = 0; c < cols; ++c) {
            grid->setCell(0, c, result.captions[c], Qt::AlignCenter);
            grid->setColWidthTwips(c, result.widths.value(c));
        }
        // With 30 records and an average row, total is 31 and the grid gets 33 rows, the caption
        // row and the empty row included.
        const std::size_t total = result.records.size() + (result.averageRow.isEmpty() ? 0 : 1);
        grid->setRowCount(2 + static_cast<int>(total));
        int row = 2;
        auto write = [&](const QStringList &texts) {
            for (int c = 0; c < cols; ++c) {
                // value(c) gives an empty text where a row is shorter than the captions.
                grid->setCell(row, c, texts.value(c), Qt::AlignCenter);
            }
            ++row;
        };
        for (const QStringList &record : result.records)
            write(record);
        if (!result.averageRow.isEmpty())
            write(result.averageRow);
        // A column keeps its designed width unless a text of it would not fit there
        // in this system's face: then it grows until the text is shown whole.
        const QFontMetrics metrics(grid->font());
        const int margin = 2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 4;
        // Measuring every cell costs more than the whole query; the widest text of a
        // column is among its longest ones, so only those are measured.
        auto span = [](const QString &text) {
            // Estimates a width in letters without font metrics: "数学2班" counts 2 + 2 + 1 + 2 = 7.
            qsizetype n = 0;
            for (const QChar ch : text)
                n += ch.unicode() < 0x80 ? 1 : 2; // a Chinese character is about two letters wide
            return n;
        };
        // Picks the texts of column c worth measuring. The caption and the average cell are in the
        // list from the start; the records add up to eight different texts.
        auto longest = [&](int c) {
            QStringList texts{result.captions[c], result.averageRow.value(c)};
            qsizetype most = 0;
            for (const QStringList &record : result.records)
                most = std::max(most, span(record.value(c)));
            QSet<QString> seen;
            for (const QStringList &record : result.records) {
                const QString &text = record.value(c);
                // The estimate is rough, so texts one unit shorter than the longest qualify too:
                // with most at 7, spans of 6 and 7 are taken. The set keeps a text that many rows
                // share from using up the eight places.
                if (span(text) + 1 >= most && !seen.contains(text) && seen.size() < 8) {
                    seen.insert(text);
                    texts << text;
                }
            }
            return texts;
        };
        for (int c = 0; c < cols; ++c) {
            int widest = 0;
            for (const QString &text : longest(c))
                widest = std::max(widest, metrics.horizontalAdvance(text));
            // Compares pixels with pixels, after setColWidthTwips has applied the design's width;
            // a column is widened here but not narrowed.
            if (widest + margin > grid->columnWidth(c))
                grid->setColumnWidth(c, widest + margin);
        }
    }
    grid->setUpdatesEnabled(true);
}

FrmScoreList::FrmScoreList()
{
    setWindowTitle(QStringLiteral("学生成绩报表"));
    GrdTBL = new platform::ReportGrid(this);
    styleReportGrid(GrdTBL);
    auto button = [this](const QString &caption) {
        auto *b = new QPushButton(caption, this);
        // Qt makes buttons in a dialog auto-default, which lets Enter click them; this turns that
        // off.
        b->setAutoDefault(false);
        return b;
    };
    cmdBaobiao = button(QStringLiteral("打  印"));
    cmdExit = button(QStringLiteral("退  出"));
    connect(cmdBaobiao, &QPushButton::clicked, this, &FrmScoreList::cmdBaobiao_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmScoreList::cmdExit_Click);
}

void FrmScoreList::layOut()
{
    // The window fills the screen but for a margin; the grid and the buttons follow it.
    const double height = platform::screenHeightTwips() - 400;
    const double width = platform::screenWidthTwips() - 1400;
    setFrameGeometryTwips(40, 0, width, height);
    platform::setGeometryTwips(GrdTBL, 100, 100, width - 200, height - 1200);
    // The buttons start 875 twips above the window's bottom and the grid ends 1100 above it, which
    // leaves a gap of 225.
    const double top = height - ButtonHeight - 500;
    platform::setGeometryTwips(cmdExit, width - ButtonWidth - 1300, top, ButtonWidth, ButtonHeight);
    platform::setGeometryTwips(cmdBaobiao, width - 2 * ButtonWidth - 1300, top, ButtonWidth, ButtonHeight);
}

void FrmScoreList::formLoad()
{
    layOut();
    rebuild();
}

void FrmScoreList::rebuild()
{
    const data::SharedState &state = data::shared();
    const ReportDesign *design = findReport(state.QueryKind);
    if (!design) {
        // A default result is not ok, so this takes the same path as a failed query and the grid
        // is reset before the message appears.
        fillReportGrid(GrdTBL, ReportResult());
        platform::msgBox(QStringLiteral("请选择查询类型！"));
        return;
    }
    const ReportResult result = runReport(*design, {state.QueryUserName, state.QueryClass});
    fillReportGrid(GrdTBL, result);
    if (!result.ok)
        tellFailure(result.unreachable);
}

void FrmScoreList::cmdBaobiao_Click() { platform::GridToExcel(GrdTBL); }

void FrmScoreList::cmdExit_Click() { platform::FormRegistry::unloadForm(this); }

} // namespace reports
