#pragma once
// Answer flags, list counting and the export of a report grid to a spreadsheet.

#include <QString>

namespace platform {
class ReportGrid;
}

namespace shell {

// Clears the 46 comprehensive answer flags.
void ClearAnswerFlags();
// The number of comma-separated items of a typed answer.
int CountListItems(const QString &text);
// Copies the grid into a new workbook (grid cell (r, c) to sheet row r + 3, column
// c + 1) and shows its print preview until it is closed; the preview can save the
// workbook as .xlsx.
void GridToExcel(platform::ReportGrid *grid);

} // namespace shell
