#pragma once
// Widgets that draw mathematics around other widgets: parentheses and determinant
// bars, rules (fraction bars, block partitions), a grid of answer boxes in brackets,
// and the placement of a built-up fraction. Papers and worked answers share them.

#include <QWidget>

#include <vector>

class QLabel;

namespace widgets {

// One parenthesis or one determinant bar around the cells of a matrix.
class Bracket : public QWidget {
    Q_OBJECT
public:
    enum Shape { Open, Close, Bar };
    Bracket(Shape shape, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape shape_;
};

// A straight line (fraction bar, block partition), one pixel wide.
class Rule : public QWidget {
    Q_OBJECT
public:
    explicit Rule(QWidget *parent);
};

// A horizontal or vertical rule from (x1, y1) to (x2, y2), in twips.
Rule *makeRule(QWidget *parent, double x1, double y1, double x2, double y2);

// Answer boxes in a matrix: a grid of boxes with square brackets drawn around it.
class BracketGrid : public QWidget {
    Q_OBJECT
public:
    // Places the boxes row by row in a rows×cols grid, each cell width×height twips
    // with the given gaps; the brackets take the space at either side.
    BracketGrid(int rows, int cols, const std::vector<QWidget *> &cells, QWidget *parent, int cellWidth = 815,
                int cellHeight = 375, int gapX = 90, int gapY = 60);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Widens the columns of a grid of cells (row by row, rows×cols, null cells skipped)
// whose texts do not fit, each by what its widest text needs, and moves the later
// columns right so the gaps between columns stay. Returns how many pixels the grid
// grew in width (0 when every text fits). A cell lower than its text grows about its
// middle.
int fitCellColumns(const std::vector<QLabel *> &cells, int rows, int cols);

// A built-up fraction: the bar starts at `left` (pixels) and is as wide as the wider
// of numerator and denominator (a hidden denominator does not count) plus a little;
// both are centred over it. Each keeps its own height.
void layOutFraction(QLabel *numerator, QLabel *denominator, QWidget *bar, int left);

} // namespace widgets
