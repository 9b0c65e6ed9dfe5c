#include "shell/grid_export.h"

#include "platform/report_grid.h"
#include "platform/spreadsheet.h"
#include "shell/shared_state.h"

namespace shell {

void ClearAnswerFlags()
{
    for (int k = 1; k <= 46; ++k)
        shared().ComprehensiveAnswerFlags(k) = 0;
}

int CountListItems(const QString &text) { return static_cast<int>(text.count(QLatin1Char(','))) + 1; }

platform::Workbook GridWorkbook(const platform::ReportGrid &grid)
{
    platform::Workbook book(1);
    platform::Worksheet &sheet = book.activeSheet();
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

void GridToExcel(platform::ReportGrid *grid)
{
    if (!grid)
        return;
    platform::showPrintPreview(GridWorkbook(*grid));
}

} // namespace shell
