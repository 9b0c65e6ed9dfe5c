#include "platform/grid_export.h"

#include "platform/report_grid.h"
#include "platform/spreadsheet.h"

namespace platform {

Workbook GridWorkbook(const ReportGrid &grid)
{
    Workbook book(1);
    Worksheet &sheet = book.activeSheet();
    // The title cell carries the title format; the grid brings no title to put in it.
    sheet.setFont(1, 3, {true, 16});
    const int rows = grid.gridRows();
    for (int r = 0; r < rows; ++r) {
        const int cols = grid.gridCols();
        for (int c = 0; c < cols; ++c)
            sheet.setText(r + 3, c + 1, grid.cellText(r, c));
    }
    return book;
}

void GridToExcel(ReportGrid *grid)
{
    if (!grid)
        return;
    showPrintPreview(GridWorkbook(*grid));
}

} // namespace platform
