#pragma once
// The export of a report grid to a spreadsheet.

namespace platform {

class ReportGrid;
class Workbook;

// The workbook the grid becomes: grid cell (r, c) goes to sheet row r + 3, column
// c + 1, every cell as text (empty ones too), with the title cell C1 bold at 16 pt.
Workbook GridWorkbook(const ReportGrid &grid);
// Copies the grid into a new workbook and shows its print preview until it is
// closed; the preview can save the workbook as .xlsx. Nothing is reported back.
void GridToExcel(ReportGrid *grid);

} // namespace platform
