#include "platform/report_grid.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

using platform::ReportGrid;

namespace {

TEST(ReportGrid, StartsWithTheCaptionRowAndTheEmptyRow)
{
    ReportGrid grid;
    grid.resetGrid(4);
    EXPECT_EQ(grid.gridRows(), 2);
    EXPECT_EQ(grid.gridCols(), 4);
    grid.setCaption(1, QStringLiteral("学号"));
    EXPECT_EQ(grid.caption(1), QStringLiteral("学号"));
    EXPECT_EQ(grid.cellText(1, 1), QString());
}

TEST(ReportGrid, AppendsRowsAtTheEnd)
{
    ReportGrid grid;
    grid.resetGrid(3);
    EXPECT_EQ(grid.appendRow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), 2);
    // Extra texts beyond the columns are dropped; missing ones leave empty cells.
    EXPECT_EQ(grid.appendRow({QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")}), 3);
    EXPECT_EQ(grid.appendRow({QStringLiteral("h")}), 4);
    EXPECT_EQ(grid.gridRows(), 5);
    EXPECT_EQ(grid.cellText(2, 2), QStringLiteral("c"));
    EXPECT_EQ(grid.cellText(3, 2), QStringLiteral("f"));
    EXPECT_EQ(grid.cellText(4, 1), QString());
    grid.setCellText(4, 1, QStringLiteral("i"));
    EXPECT_EQ(grid.cellText(4, 1), QStringLiteral("i"));
    // Resetting goes back to the designed state.
    grid.resetGrid(2);
    EXPECT_EQ(grid.gridRows(), 2);
    EXPECT_EQ(grid.cellText(0, 0), QString());
}

TEST(ReportGrid, CellsCanBeCentred)
{
    ReportGrid grid;
    grid.resetGrid(2);
    EXPECT_EQ(grid.cellAlignment(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
    grid.setCellAlignment(0, 1, Qt::AlignCenter);
    EXPECT_EQ(grid.cellAlignment(0, 1), Qt::AlignCenter);
    const int row = grid.appendRow({QStringLiteral("x")});
    grid.setCellAlignment(row, 1, Qt::AlignCenter); // an empty cell too
    EXPECT_EQ(grid.cellAlignment(row, 1), Qt::AlignCenter);
    EXPECT_EQ(grid.cellText(row, 1), QString());
    // Outside the grid nothing happens.
    grid.setCellAlignment(9, 0, Qt::AlignCenter);
    grid.setCellAlignment(0, -1, Qt::AlignCenter);
    EXPECT_EQ(grid.gridRows(), 3);
}

// Text and alignment at once, on a new cell and on one that is there already; a cell of
// the caption row looks like the others that setCellText makes there.
TEST(ReportGrid, ACellTakesItsTextAndAlignmentAtOnce)
{
    ReportGrid grid;
    grid.resetGrid(3);
    grid.setRowCount(3);
    grid.setCell(2, 1, QStringLiteral("87"), Qt::AlignCenter);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("87"));
    EXPECT_EQ(grid.cellAlignment(2, 1), Qt::AlignCenter);
    grid.setCell(2, 1, QStringLiteral("90"), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("90"));
    EXPECT_EQ(grid.cellAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
    grid.setCell(0, 2, QStringLiteral("姓名"), Qt::AlignCenter);
    grid.setCellText(0, 1, QStringLiteral("学号"));
    EXPECT_EQ(grid.caption(2), QStringLiteral("姓名"));
    EXPECT_EQ(grid.item(0, 2)->flags(), grid.item(0, 1)->flags());
    EXPECT_EQ(grid.item(0, 2)->background(), grid.item(0, 1)->background());
    // Outside the grid nothing happens.
    grid.setCell(3, 0, QStringLiteral("x"), Qt::AlignCenter);
    grid.setCell(0, 3, QStringLiteral("x"), Qt::AlignCenter);
    EXPECT_EQ(grid.gridRows(), 3);
    EXPECT_EQ(grid.gridCols(), 3);
}

TEST(ReportGrid, ColumnWidthsInTwips)
{
    ReportGrid grid;
    grid.resetGrid(2);
    grid.setColWidthTwips(1, 2200);
    EXPECT_EQ(grid.columnWidth(1), platform::twipsToPixels(2200));
}

} // namespace
