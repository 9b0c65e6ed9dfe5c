#pragma once
// The score report window ("学生成绩报表"): one report of one student or one class,
// chosen by the token of the report query state, printed through a spreadsheet.
//
// The window builds its report when it loads and again whenever the administrator
// home asks for a report while it is open, so it always shows what was last asked.

#include "platform/form.h"
#include "platform/report_grid.h"

class QPushButton;

namespace reports {

struct ReportResult;

class FrmScoreList : public platform::Form {
    Q_OBJECT
public:
    FrmScoreList();
    void formLoad() override;
    // Builds the report of the query now in the shared state, replacing the grid.
    void rebuild();

    void cmdBaobiao_Click();
    void cmdExit_Click();

    platform::ReportGrid *GrdTBL = nullptr;
    QPushButton *cmdBaobiao = nullptr;
    QPushButton *cmdExit = nullptr;

private:
    void layOut();
};

// The report grids' font: that of the widths the designs give.
void styleReportGrid(platform::ReportGrid *grid);
// Writes a report into a grid as the window shows it: the captions and widths in row
// 0, the empty row 1, the records and the average row, every written cell centred.
// A failed report leaves the grid as designed.
void fillReportGrid(platform::ReportGrid *grid, const ReportResult &result);

} // namespace reports
