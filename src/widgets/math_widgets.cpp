/*
 * Paints brackets and rules, and places boxes and labels around them. BracketGrid adopts the given
 * boxes and sets their places and its own size once, from twips, at construction. fitCellColumns
 * and layOutFraction work in pixels on labels that already have their text and size, so they
 * belong after the first placement. None of the functions keeps state between calls.
 */
#include "widgets/math_widgets.h"

#include "platform/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

using platform::setGeometryTwips;

namespace widgets {

Bracket::Bracket(Shape shape, QWidget *parent) : QWidget(parent), shape_(shape)
{
    // Clicks go through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bracket::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.3));
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (shape_ == Bar) {
        painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        return;
    }
    // A parenthesis: a flat arc bulging away from the cells.
    const double inner = shape_ == Open ? r.right() : r.left();
    const double outer = shape_ == Open ? r.left() : r.right();
    QPainterPath path(QPointF(inner, r.top()));
    // Both control points lie on the outer edge, yet the curve goes only three quarters of the way
    // there: with inner 9 and outer 1 its middle is at x = 3.
    path.cubicTo(QPointF(outer, r.top() + r.height() * 0.2), QPointF(outer, r.bottom() - r.height() * 0.2),
                 QPointF(inner, r.bottom()));
    painter.drawPath(path);
}

Rule::Rule(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

Rule *makeRule(QWidget *parent, double x1, double y1, double x2, double y2)
{
    auto *line = new Rule(parent);
    const int px1 = platform::twipsToPixels(x1), py1 = platform::twipsToPixels(y1);
    const int px2 = platform::twipsToPixels(x2), py2 = platform::twipsToPixels(y2);
    // The direction is chosen after rounding to pixels, and the ends may come in either order: px1
    // = 10 and px2 = 4 give x 4 and width 7, both end pixels included. Ends on different rows give
    // a vertical line at px1, whatever x2 is.
    if (py1 == py2)
        line->setGeometry(std::min(px1, px2), py1, std::abs(px2 - px1) + 1, 1);
    else
        line->setGeometry(px1, std::min(py1, py2), 1, std::abs(py2 - py1) + 1);
    return line;
}

namespace {
constexpr int BracketSpace = 150; // twips either side of the boxes
constexpr int BracketPad = 45;    // twips above and below the boxes
} // namespace

BracketGrid::BracketGrid(int rows, int cols, const std::vector<QWidget *> &cells, QWidget *parent, int cellWidth,
                         int cellHeight, int gapX, int gapY)
    : QWidget(parent)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::size_t k = static_cast<std::size_t>(r * cols + c);
            // A null or missing cell leaves its place empty, and the grid keeps its full size.
            if (k >= cells.size() || !cells[k])
                continue;
            cells[k]->setParent(this);
            setGeometryTwips(cells[k], BracketSpace + c * (cellWidth + gapX), BracketPad + r * (cellHeight + gapY),
                             cellWidth, cellHeight);
        }
    // Three columns of the default sizes take 300 + 2445 + 180 = 2925 twips.
    const int width = 2 * BracketSpace + cols * cellWidth + (cols - 1) * gapX;
    const int height = 2 * BracketPad + rows * cellHeight + (rows - 1) * gapY;
    resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

void BracketGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    const int stub = platform::twipsToPixels(BracketSpace) / 2;
    const int inset = 2;
    const int w = width() - 1;
    const int h = height() - 1;
    painter.drawLine(inset, 0, inset, h);
    painter.drawLine(inset, 0, inset + stub, 0);
    painter.drawLine(inset, h, inset + stub, h);
    painter.drawLine(w - inset, 0, w - inset, h);
    painter.drawLine(w - inset, 0, w - inset - stub, 0);
    painter.drawLine(w - inset, h, w - inset - stub, h);
}

int fitCellColumns(const std::vector<QLabel *> &cells, int rows, int cols)
{
    const int pad = platform::twipsToPixels(60); // room either side of a text
    int shift = 0;
    for (int c = 0; c < cols; ++c) {
        int grow = 0;
        // The whole column is measured before a cell in it changes, so its rows widen alike. With
        // pad 4, a text 50 wide in a cell 54 wide gives 50 + 8 - 54 = 4.
        for (int r = 0; r < rows; ++r) {
            const std::size_t k = static_cast<std::size_t>(r * cols + c);
            if (k < cells.size() && cells[k] && !cells[k]->text().isEmpty())
                grow = std::max(grow, cells[k]->sizeHint().width() + 2 * pad - cells[k]->width());
        }
        for (int r = 0; r < rows; ++r) {
            const std::size_t k = static_cast<std::size_t>(r * cols + c);
            if (k >= cells.size() || !cells[k])
                continue;
            QLabel *cell = cells[k];
            // A text taller than its cell grows the cell about its middle.
            const int rise = std::max(0, cell->sizeHint().height() - cell->height());
            cell->setGeometry(cell->x() + shift, cell->y() - rise / 2, cell->width() + grow, cell->height() + rise);
        }
        // Later columns move by the sum of the growth before them.
        shift += grow;
    }
    return shift;
}

void layOutFraction(QLabel *numerator, QLabel *denominator, QWidget *bar, int left)
{
    const int pad = platform::twipsToPixels(60);
    // isVisibleTo also works before the window is shown, when isVisible would be false.
    const int denominatorWidth = denominator->isVisibleTo(numerator->parentWidget()) ? denominator->width() : 0;
    const int width = std::max(numerator->width(), denominatorWidth) + pad;
    bar->setGeometry(left, bar->y(), width, 1);
    // Widths 30 and 50 with pad 4 give a bar of 54, with the numerator at left + 12 and the
    // denominator at left + 2.
    numerator->move(left + (width - numerator->width()) / 2, numerator->y());
    denominator->move(left + (width - denominator->width()) / 2, denominator->y());
}

} // namespace widgets
