#include "exams/analysis_report.h"

#include "arith/numeric.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <utility>

namespace exams {

namespace {

QFont reportFont() { return widgets::songFont(12, true); }

// The labels the load writes its judgements into; they are blue.
constexpr int JudgementLabels[] = {20, 23, 26, 29, 31, 33};
// The three list rows: "对" at list − 1, the names at list, the closing words at list + 1.
constexpr int ListLabels[] = {20, 23, 26};
constexpr int LastSentenceLabel = 33;
constexpr double RowStep = 480;   // twips between two sentence rows
constexpr double Gap = 40;        // twips between the parts of one sentence
constexpr double TotalBlank = 80; // twips either side of the total in its sentence
constexpr double RightMargin = 360;

} // namespace

QString areaFigureText(int value, int maximum) { return maximum > 0 ? QString::number(value) : QStringLiteral("—"); }

AnalysisReport::AnalysisReport(AnalysisReportDesign design) : Label1(0, design.lastLabel), design_(std::move(design))
{
    setWindowTitle(design_.title);
    setFixedSizeTwips(static_cast<int>(design_.width), static_cast<int>(design_.height));
    for (const ReportLabel &item : design_.labels)
        Label1.set(item.index,
                   widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));
    const int areas = static_cast<int>(design_.headings.size());
    for (int k = 0; k < areas; ++k) {
        const auto at = static_cast<std::size_t>(k);
        QLabel *heading = widgets::makeLabel(this, design_.headings[k], reportFont());
        QLabel *points = widgets::makeLabel(this, QStringLiteral("0"), reportFont());
        QLabel *maximaHeading = widgets::makeLabel(this, design_.headings[k], reportFont());
        QLabel *maximum = widgets::makeLabel(this, QStringLiteral("0"), reportFont());
        Label1.set(design_.headingLabels[at], heading);
        Label1.set(design_.pointLabels[at], points);
        if (at < design_.maximaHeadingLabels.size())
            Label1.set(design_.maximaHeadingLabels[at], maximaHeading);
        if (at < design_.maximumLabels.size())
            Label1.set(design_.maximumLabels[at], maximum);
        maximaHeadings_.push_back(maximaHeading);
        maxima_.push_back(maximum);
        place(heading, k, design_.pointsRows, 0);
        place(points, k, design_.pointsRows, 1);
        place(maximaHeading, k, design_.maximaRows, 0);
        place(maximum, k, design_.maximaRows, 1);
    }
    for (int index : JudgementLabels)
        widgets::setTextColour(Label1(index), widgets::valueColour());
    // Both tables ruled as grids in the same columns.
    const double left = design_.columns.front(), right = design_.columns.back();
    for (const double *rows : {design_.maximaRows, design_.pointsRows}) {
        for (int row = 0; row < 3; ++row)
            widgets::makeRule(this, left, rows[row], right, rows[row]);
        for (double x : design_.columns)
            widgets::makeRule(this, x, rows[0], x, rows[2]);
    }
}

void AnalysisReport::place(QLabel *label, int area, const double rows[3], int row)
{
    const auto at = static_cast<std::size_t>(area);
    const int left = platform::twipsToPixels(design_.columns[at]);
    const int right = platform::twipsToPixels(design_.columns[at + 1]);
    const int top = platform::twipsToPixels(rows[row]);
    const int bottom = platform::twipsToPixels(rows[row + 1]);
    label->adjustSize();
    label->move((left + right - label->width()) / 2, (top + bottom - label->height() + 1) / 2);
}

void AnalysisReport::formLoad()
{
    // The window covers the screen as the paper does: its frame, title bar included,
    // from the top left corner, leaving the height of a task bar free.
    setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - 450, true);
    const ReportFigures f = figures();
    widgets::setCaption(Label1(0), Label1(0)->text() + f.name + QStringLiteral("同学："));

    for (std::size_t k = 0; k < maxima_.size(); ++k) {
        const int maximum = k < f.areaMaxima.size() ? f.areaMaxima[k] : 0;
        const int points = k < f.areaPoints.size() ? f.areaPoints[k] : 0;
        widgets::setCaption(maxima_[k], areaFigureText(maximum, maximum));
        place(maxima_[k], static_cast<int>(k), design_.maximaRows, 1);
        QLabel *cell = Label1(design_.pointLabels[k]);
        widgets::setCaption(cell, areaFigureText(points, maximum));
        place(cell, static_cast<int>(k), design_.pointsRows, 1);
    }

    widgets::setCaption(Label1(4), f.totalText);
    // The total stands in its sentence with a blank either side, whatever its width.
    const int blank = platform::twipsToPixels(TotalBlank);
    Label1(4)->move(Label1(3)->x() + Label1(3)->width() + blank, Label1(4)->y());
    Label1(5)->move(Label1(4)->x() + Label1(4)->width() + blank, Label1(5)->y());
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
    auto shiftBelow = [this](int first, double twips) {
        for (int i = first; i <= LastSentenceLabel; ++i)
            Label1(i)->move(Label1(i)->x(), Label1(i)->y() + platform::twipsToPixels(twips));
    };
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
            shiftBelow(list + 2, -RowStep);
            continue;
        }
        widgets::setCaption(names, ScoreAnalysis::joined(*lists[j]));
        closing->move(names->x() + names->width() + gap, closing->y());
        // A list too long for the line: its closing words start the next line, and the
        // rows below make room for it.
        if (closing->x() + closing->width() > right) {
            closing->move(names->x(), names->y() + platform::twipsToPixels(RowStep));
            shiftBelow(list + 2, RowStep);
        }
    }
    widgets::setCaption(Label1(29), a.computation);
    widgets::setCaption(Label1(31), a.overall);
    widgets::setCaption(Label1(33), a.advice);
    Label1(32)->move(Label1(31)->x() + Label1(31)->width() + gap, Label1(32)->y());
    Label1(33)->move(Label1(32)->x() + Label1(32)->width() + gap, Label1(33)->y());
}

} // namespace exams
