#include "exams/analysis_report.h"

#include "arith/numeric.h"
#include "exams/paper_satellites.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace exams {

namespace {

QFont reportFont(double points = 12) { return widgets::songFont(points, true); }

// The labels the load writes its judgements into; they are blue.
constexpr int JudgementLabels[] = {20, 23, 26, 29, 31, 33};
// The three list rows: "对" at list − 1, the names at list, the closing words at list + 1.
constexpr int ListLabels[] = {20, 23, 26};
constexpr int LastSentenceLabel = 33;
constexpr double RowStep = 480;   // twips between two sentence rows
constexpr double Gap = 40;        // twips between the parts of one sentence
constexpr double TotalBlank = 80; // twips either side of the total in its sentence
constexpr double RightMargin = 360;
constexpr double OnePixel = 15; // twips: a boxed cell's border over its neighbour's, a rule kept inside its panel

} // namespace

QString areaFigureText(int value, int maximum) { return maximum > 0 ? QString::number(value) : QStringLiteral("—"); }

AnalysisReport::AnalysisReport(AnalysisReportDesign design) : Label1(0, design.lastLabel), design_(std::move(design))
{
    const AnalysisReportLayout &layout = design_.layout;
    setWindowTitle(design_.title);
    if (!design_.paperKey.isEmpty())
        unloadOnNewDraw(this, design_.paperKey);
    if (layout.placement != ReportPlacement::CoverScreenSizable)
        setFixedSizeTwips(static_cast<int>(design_.width), static_cast<int>(design_.height));
    for (const ReportLabel &item : design_.labels)
        Label1.set(item.index,
                   widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));

    const double left = design_.columns.front(), right = design_.columns.back();
    maximaTable_ = {design_.maximaRows, layout.maximaCells, this, 0, 0};
    pointsTable_ = {design_.pointsRows, layout.pointsCells, this, 0, 0};
    if (layout.maximaPanel) {
        // The full-marks table as a widget of its own, over the table's cells.
        const double border = layout.maximaCells == ReportCells::Boxed ? OnePixel : 0;
        maximaPanel_ = new QWidget(this);
        platform::setGeometryTwips(maximaPanel_, left, design_.maximaRows[0], right - left + border,
                                   design_.maximaRows[2] - design_.maximaRows[0] + border);
        maximaTable_ = {design_.maximaRows, layout.maximaCells, maximaPanel_, left, design_.maximaRows[0]};
    }

    const int areas = static_cast<int>(design_.headings.size());
    for (int k = 0; k < areas; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const QString maximaHeadingText = design_.maximaHeadings.value(k, design_.headings[k]);
        QLabel *heading = makeCell(pointsTable_, k, 0, design_.headings[k]);
        QLabel *points = makeCell(pointsTable_, k, 1, QStringLiteral("0"));
        QLabel *maximaHeading = makeCell(maximaTable_, k, 0, maximaHeadingText);
        QLabel *maximum = makeCell(maximaTable_, k, 1, QStringLiteral("0"));
        Label1.set(design_.headingLabels[at], heading);
        Label1.set(design_.pointLabels[at], points);
        if (at < design_.maximaHeadingLabels.size())
            Label1.set(design_.maximaHeadingLabels[at], maximaHeading);
        if (at < design_.maximumLabels.size())
            Label1.set(design_.maximumLabels[at], maximum);
        maximaHeadings_.push_back(maximaHeading);
        maxima_.push_back(maximum);
        fill(heading, pointsTable_, k, 0, design_.headings[k], layout.headingLefts);
        fill(points, pointsTable_, k, 1, QStringLiteral("0"), layout.pointLefts);
        fill(maximaHeading, maximaTable_, k, 0, maximaHeadingText);
        fill(maximum, maximaTable_, k, 1, QStringLiteral("0"));
    }
    for (int index : JudgementLabels)
        widgets::setTextColour(Label1(index), widgets::valueColour());
    ruleTable(maximaTable_);
    ruleTable(pointsTable_);
}

QLabel *AnalysisReport::makeCell(const Table &table, int area, int row, const QString &text)
{
    const QFont font = reportFont(design_.layout.cellPoints);
    if (table.cells == ReportCells::Fitted)
        return widgets::makeLabel(table.parent, text, font);
    const auto at = static_cast<std::size_t>(area);
    const double left = design_.columns[at] - table.originLeft, top = table.rows[row] - table.originTop;
    const double width = design_.columns[at + 1] - design_.columns[at], height = table.rows[row + 1] - table.rows[row];
    if (table.cells == ReportCells::Filled) {
        QLabel *cell = widgets::makeLabel(table.parent, text, font, left, top, width, height);
        cell->setAlignment(Qt::AlignCenter);
        return cell;
    }
    auto *cell = new QLabel(text, table.parent);
    cell->setFont(font);
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    platform::setGeometryTwips(cell, left, top, width + OnePixel, height + OnePixel);
    return cell;
}

void AnalysisReport::ruleTable(const Table &table)
{
    if (table.cells == ReportCells::Boxed)
        return;
    // In a panel of its own the last rules stand one pixel in, where the panel shows them.
    double lastX = std::numeric_limits<double>::max(), lastY = lastX;
    if (table.parent != this) {
        lastX = design_.columns.back() - table.originLeft - OnePixel;
        lastY = table.rows[2] - table.originTop - OnePixel;
    }
    const double left = design_.columns.front() - table.originLeft, right = design_.columns.back() - table.originLeft;
    const double top = table.rows[0] - table.originTop, bottom = table.rows[2] - table.originTop;
    for (int row = 0; row < 3; ++row) {
        const double y = std::min(table.rows[row] - table.originTop, lastY);
        widgets::makeRule(table.parent, left, y, right, y);
    }
    for (double column : design_.columns) {
        const double x = std::min(column - table.originLeft, lastX);
        widgets::makeRule(table.parent, x, top, x, bottom);
    }
}

void AnalysisReport::fill(QLabel *cell, const Table &table, int area, int row, const QString &text,
                          const std::vector<double> &lefts)
{
    if (table.cells != ReportCells::Fitted) {
        cell->setText(text);
        return;
    }
    // A fitted text in the middle of its cell, or at its designed Left and in the
    // middle of its row.
    widgets::setCaption(cell, text);
    const auto at = static_cast<std::size_t>(area);
    const int left = platform::twipsToPixels(design_.columns[at] - table.originLeft);
    const int right = platform::twipsToPixels(design_.columns[at + 1] - table.originLeft);
    const int top = platform::twipsToPixels(table.rows[row] - table.originTop);
    const int bottom = platform::twipsToPixels(table.rows[row + 1] - table.originTop);
    const int x = at < lefts.size() ? platform::twipsToPixels(lefts[at]) : (left + right - cell->width()) / 2;
    cell->move(x, (top + bottom - cell->height() + 1) / 2);
}

void AnalysisReport::formLoad()
{
    switch (design_.layout.placement) {
    case ReportPlacement::CoverScreen:
    case ReportPlacement::CoverScreenSizable:
        // The window covers the screen as the paper does: its frame, title bar
        // included, from the top left corner, leaving the height of a task bar free.
        setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - 450,
                              design_.layout.placement == ReportPlacement::CoverScreen);
        break;
    case ReportPlacement::Centred:
        // Where the window manager would put it, the report may run past the bottom of
        // a low screen: it stands in the middle, title bar included.
        centreOnScreen();
        break;
    }
    const ReportFigures f = figures();
    widgets::setCaption(Label1(0), Label1(0)->text() + f.name + QStringLiteral("同学："));

    for (std::size_t k = 0; k < maxima_.size(); ++k) {
        const int maximum = k < f.areaMaxima.size() ? f.areaMaxima[k] : 0;
        const int points = k < f.areaPoints.size() ? f.areaPoints[k] : 0;
        const QString maximumText = maximum > 0 ? design_.maximumText.arg(maximum) : areaFigureText(0, 0);
        fill(maxima_[k], maximaTable_, static_cast<int>(k), 1, maximumText);
        fill(Label1(design_.pointLabels[k]), pointsTable_, static_cast<int>(k), 1, areaFigureText(points, maximum),
             design_.layout.pointLefts);
    }

    widgets::setCaption(Label1(4), f.totalText);
    if (design_.layout.totalSpaced) {
        // The total stands in its sentence with a blank either side, whatever its width.
        const int blank = platform::twipsToPixels(TotalBlank);
        Label1(4)->move(Label1(3)->x() + Label1(3)->width() + blank, Label1(4)->y());
        Label1(5)->move(Label1(4)->x() + Label1(4)->width() + blank, Label1(5)->y());
    }
    const int total = static_cast<int>(arith::NumericRounded(f.totalText.toStdString()));

    const ScoreAnalysis a = analyseScores(rules(f), f.areaPoints, f.computationPoints, total, f.name);
    if (a.kind != ScoreAnalysis::Kind::Banded) {
        widgets::setCaption(Label1(18), a.message);
        for (int i = 19; i <= LastSentenceLabel; ++i)
            Label1(i)->hide();
        return;
    }
    layOutSentences(a);
}

void AnalysisReport::layOutSentences(const ScoreAnalysis &a)
{
    auto shiftBelow = [this](int first, int pixels) {
        for (int i = first; i <= LastSentenceLabel; ++i)
            Label1(i)->move(Label1(i)->x(), Label1(i)->y() + pixels);
    };
    const int row = platform::twipsToPixels(RowStep);
    const int gap = platform::twipsToPixels(Gap);
    const int right = width() - platform::twipsToPixels(RightMargin);
    const QStringList *lists[3] = {&a.good, &a.fair, &a.poor};
    for (int j = 0; j < 3; ++j) {
        const int list = ListLabels[j];
        QLabel *names = Label1(list);
        QLabel *closing = Label1(list + 1);
        if (lists[j]->isEmpty()) {
            // An empty list closes its row: everything below moves up a line.
            widgets::setCaption(names, QString());
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            shiftBelow(list + 2, -row);
            continue;
        }
        widgets::setCaption(names, ScoreAnalysis::joined(*lists[j]));
        closing->move(names->x() + names->width() + gap, closing->y());
        if (closing->x() + closing->width() <= right)
            continue;
        // A list too long for the line: its closing words go to the next line, and the
        // rows below make room for them.
        switch (design_.layout.longLists) {
        case LongList::ClosingOnNextRow:
            closing->move(names->x(), names->y() + row);
            shiftBelow(list + 2, row);
            break;
        case LongList::ClosingUnderList:
            closing->move(names->x(), names->y() + names->height() + gap);
            shiftBelow(list + 2, row);
            break;
        case LongList::Wrapped: {
            const int rowBottom = std::max(names->y() + names->height(), closing->y() + closing->height());
            names->setWordWrap(true);
            names->setFixedWidth(right - names->x());
            names->setFixedHeight(names->heightForWidth(names->width()));
            closing->move(names->x(), names->y() + names->height() + gap);
            shiftBelow(list + 2, closing->y() + closing->height() - rowBottom);
            break;
        }
        }
    }
    widgets::setCaption(Label1(29), a.computation);
    widgets::setCaption(Label1(31), a.overall);
    widgets::setCaption(Label1(33), a.advice);
    // "希望您" and the wish follow the overall verdict.
    auto follow = [this, gap](int after, int label) {
        int x = Label1(after)->x() + Label1(after)->width() + gap;
        if (design_.layout.wishKeepsItsPlace)
            x = std::max(x, Label1(label)->x());
        Label1(label)->move(x, Label1(label)->y());
    };
    follow(31, 32);
    follow(32, 33);
}

} // namespace exams
