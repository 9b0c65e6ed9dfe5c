#pragma once
// The report grid: a table with one fixed caption row, one empty row under it and
// one fixed first column, as every report of the program is designed. Loaders set
// the captions, then append their rows at the end, so the row under the captions
// stays empty.
//
// Rows and columns are counted as the designs count them: row 0 is the caption row,
// row 1 the empty row, data from row 2; column 0 is the fixed first column.

#include <QTableWidget>

namespace platform {

class ReportGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ReportGrid(QWidget *parent = nullptr);

    // Back to the designed state: the caption row and the empty row, cols columns.
    void resetGrid(int cols);
    void setCaption(int col, const QString &text);
    QString caption(int col) const;
    // Appends a row of texts (column 0 first) and returns its row number.
    int appendRow(const QStringList &texts);
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);
    // Alignment of one cell's text (left and vertically centred until set).
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Both at once: a new cell gets its text and alignment before it joins the grid, so a
    // grid of many rows is filled without telling its view twice of every cell.
    void setCell(int row, int col, const QString &text, Qt::Alignment alignment);
    Qt::Alignment cellAlignment(int row, int col) const;
    // Row and column count including the caption row, the empty row and column 0.
    int gridRows() const { return rowCount(); }
    int gridCols() const { return columnCount(); }
    void setColWidthTwips(int col, int twips);

private:
    // An item for a cell not yet in the grid; the caption row and column 0 look like buttons.
    QTableWidgetItem *newCell(int row, int col) const;
};

} // namespace platform
