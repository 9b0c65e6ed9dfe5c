#pragma once
// Answer flags, list counting and the export of a report grid to a spreadsheet.

#include <QString>

namespace platform {
class ReportGrid;
class Workbook;
} // namespace platform

namespace shell {

// Clears the 46 comprehensive answer flags, so every shared worked answer shows its
// chapter paper again.
void ClearAnswerFlags();
// The number of comma-separated items of a typed answer: the ASCII commas plus one
// (an empty text counts 1; the full-width comma separates nothing).
int CountListItems(const QString &text);
// The workbook the grid becomes: grid cell (r, c) goes to sheet row r + 3, column
// c + 1, every cell as text (empty ones too), with the title cell C1 bold at 16 pt.
platform::Workbook GridWorkbook(const platform::ReportGrid &grid);
// Copies the grid into a new workbook and shows its print preview until it is
// closed; the preview can save the workbook as .xlsx. Nothing is reported back.
void GridToExcel(platform::ReportGrid *grid);

} // namespace shell
