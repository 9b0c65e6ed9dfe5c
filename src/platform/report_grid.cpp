/*
 * Keeps a table whose texts live in items created on first write, so a missing item reads as empty
 * text with the default alignment. newCell() gives a new item the look and flags its position
 * calls for, and the setters reuse an item that is already there. resetGrid() has to come before
 * the captions and rows are filled in, since it discards every item.
 */
#include "platform/report_grid.h"

#include "platform/twips.h"

#include <QHeaderView>

namespace platform {

ReportGrid::ReportGrid(QWidget *parent) : QTableWidget(parent)
{
    // The caption row and first column are ordinary cells drawn as fixed ones, so
    // that the grid's coordinates are those of the designs.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    resetGrid(2);
}

void ReportGrid::resetGrid(int cols)
{
    clear();
    setColumnCount(cols);
    setRowCount(2);
    // clear() removed the caption items, so they are made again here; a caption cell without an
    // item would lack the button background.
    for (int c = 0; c < cols; ++c)
        setCellText(0, c, QString());
}

void ReportGrid::setCaption(int col, const QString &text) { setCellText(0, col, text); }

QString ReportGrid::caption(int col) const { return cellText(0, col); }

int ReportGrid::appendRow(const QStringList &texts)
{
    // The new row's number is the old row count, 2 for the first row after a reset. Texts beyond
    // the last column are dropped, and cells without a text get no item.
    const int row = rowCount();
    setRowCount(row + 1);
    for (int c = 0; c < texts.size() && c < columnCount(); ++c)
        setCellText(row, c, texts[c]);
    return row;
}

QString ReportGrid::cellText(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

QTableWidgetItem *ReportGrid::newCell(int row, int col) const
{
    auto *it = new QTableWidgetItem;
    if (row == 0 || col == 0) {
        it->setBackground(palette().button());
        // Enabled but not selectable, unlike the data cells.
        it->setFlags(Qt::ItemIsEnabled);
    }
    return it;
}

void ReportGrid::setCellText(int row, int col, const QString &text)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = newCell(row, col);
        setItem(row, col, it);
    }
    it->setText(text);
}

void ReportGrid::setCell(int row, int col, const QString &text, Qt::Alignment alignment)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem *it = item(row, col);
    const bool fresh = !it;
    if (fresh)
        it = newCell(row, col);
    it->setText(text);
    it->setTextAlignment(alignment);
    if (fresh)
        setItem(row, col, it);
}

void ReportGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    // The alignment is stored on the item, so a cell never written gets an empty one first.
    if (!item(row, col))
        setCellText(row, col, QString());
    item(row, col)->setTextAlignment(alignment);
}

Qt::Alignment ReportGrid::cellAlignment(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    const QVariant value = it ? it->data(Qt::TextAlignmentRole) : QVariant();
    if (!value.isValid())
        return Qt::AlignLeft | Qt::AlignVCenter;
    // The role's value may be held as the flag type or as a plain number, so both are read.
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    return Qt::Alignment(value.toInt());
}

void ReportGrid::setColWidthTwips(int col, int twips) { setColumnWidth(col, twipsToPixels(twips)); }

} // namespace platform
