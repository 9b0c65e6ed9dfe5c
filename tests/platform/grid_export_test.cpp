/*
 * Checks how a report grid becomes a workbook, first in memory and then as a saved file. fillGrid
 * supplies a known grid, and GridWorkbook turns it into one sheet whose cells are compared with
 * the grid. GridToExcel shows its workbook as a print preview, so those tests create a
 * PrintPreviewScript before the call to receive it. The last test saves that workbook and reads
 * the XML back through the unzip command, following indexes from a cell to its shared text and to
 * its font.
 */
#include "platform/grid_export.h"
#include "platform/report_grid.h"
#include "platform/spreadsheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A report grid as the reports build it: captions, the empty row, data rows.
void fillGrid(platform::ReportGrid &grid)
{
    // Resetting leaves the caption row 0 and the empty row 1, so the two appended rows become grid
    // rows 2 and 3. Caption 0 stays unset, which gives the blank first column.
    grid.resetGrid(4);
    grid.setCaption(1, QStringLiteral("学号"));
    grid.setCaption(2, QStringLiteral("姓名"));
    grid.setCaption(3, QStringLiteral("成绩"));
    grid.appendRow({QString(), QStringLiteral("0012"), QStringLiteral("张三"), QStringLiteral("86")});
    grid.appendRow({QString(), QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("2026-03-02")});
}

TEST(GridWorkbook, EveryCellGoesThreeRowsDownAndOneColumnRightAsText)
{
    platform::ReportGrid grid;
    fillGrid(grid);
    const platform::Workbook book = GridWorkbook(grid);
    ASSERT_EQ(book.sheetCount(), 1);
    const platform::Worksheet &sheet = book.activeSheet();
    // Grid indexes start at 0 and sheet indexes at 1, so grid cell (2, 1), holding 0012, lands at
    // sheet (5, 2), which is B5.
    for (int r = 0; r < grid.gridRows(); ++r)
        for (int c = 0; c < grid.gridCols(); ++c) {
            EXPECT_TRUE(sheet.hasValue(r + 3, c + 1)) << r << "," << c;
            EXPECT_EQ(sheet.text(r + 3, c + 1), grid.cellText(r, c)) << r << "," << c;
        }
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("学号"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("0012"));
    EXPECT_EQ(sheet.text(6, 4), QStringLiteral("2026-03-02"));
    // The blank first grid column fills column A with empty text cells.
    EXPECT_TRUE(sheet.hasValue(5, 1));
    EXPECT_EQ(sheet.text(5, 1), QString());
    // Rows 1 and 2 hold no grid data; C1 is the title cell, bold at 16 pt, without text.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_FALSE(sheet.hasValue(1, c));
        EXPECT_FALSE(sheet.hasValue(2, c));
    }
    EXPECT_EQ(sheet.font(1, 3), (platform::CellFont{true, 16}));
    EXPECT_EQ(sheet.font(5, 2), platform::CellFont());
    // Four grid rows starting at sheet row 3 end at row 6, hence the plus 2.
    EXPECT_EQ(sheet.lastRow(), grid.gridRows() + 2);
    EXPECT_EQ(sheet.lastColumn(), grid.gridCols());
}

TEST(GridWorkbook, ACaptionsOnlyGridFillsSheetRows3And4)
{
    platform::ReportGrid grid;
    grid.resetGrid(3);
    grid.setCaption(0, QStringLiteral("序号"));
    const platform::Worksheet sheet = GridWorkbook(grid).activeSheet();
    EXPECT_EQ(sheet.lastRow(), 4);
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("序号"));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(sheet.hasValue(4, c));
        EXPECT_EQ(sheet.text(4, c), QString());
    }
}

TEST(GridToExcel, ShowsThePreviewOfTheGridsWorkbookAndReportsNothing)
{
    platform::ReportGrid grid;
    fillGrid(grid);
    platform::PrintPreviewScript preview;
    GridToExcel(&grid);
    ASSERT_EQ(preview.previews().size(), 1u);
    EXPECT_EQ(preview.previews()[0].activeSheet().text(5, 2), QStringLiteral("0012"));
    // A null grid is accepted and adds no preview, so the count stays at 1.
    GridToExcel(nullptr);
    EXPECT_EQ(preview.previews().size(), 1u);
}

QString unzipEntry(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    // A missing unzip command, a timeout after 30 seconds and a nonzero exit code all give an
    // empty string, which the caller must test for.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(GridToExcel, TheSavedWorkbookKeepsIdsWithLeadingZerosAsText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("成绩表.xlsx"));
    platform::ReportGrid grid;
    fillGrid(grid);
    // A failed ASSERT_TRUE in here leaves only the lambda, not the test; the emptiness checks
    // after unzipping stop the test if no readable file was written.
    platform::PrintPreviewScript preview([&](const platform::Workbook &book) { ASSERT_TRUE(book.saveXlsx(path)); });
    GridToExcel(&grid);

    const QString sheet = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString strings = unzipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
    const QString styles = unzipEntry(path, QStringLiteral("xl/styles.xml"));
    ASSERT_FALSE(sheet.isEmpty()) << "unzip could not read the workbook";
    ASSERT_FALSE(strings.isEmpty());

    // B5 holds 0012 as a shared string, not as the number 12.
    const QRegularExpression b5(QStringLiteral("<c r=\"B5\"( s=\"(\\d+)\")? t=\"s\"><v>(\\d+)</v></c>"));
    const QRegularExpressionMatch cell = b5.match(sheet);
    ASSERT_TRUE(cell.hasMatch()) << qPrintable(sheet);
    QStringList shared;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>")).globalMatch(strings);
    while (it.hasNext())
        shared << it.next().captured(1);
    // Capture 3 is the position in the shared strings, since captures 1 and 2 belong to the
    // optional style attribute.
    EXPECT_EQ(shared.value(cell.captured(3).toInt()), QStringLiteral("0012"));
    EXPECT_TRUE(shared.contains(QStringLiteral("张三")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("<v>12</v>")));
    // Cells are formatted as text, so the spreadsheet keeps whatever is typed there as text too.
    EXPECT_TRUE(styles.contains(QStringLiteral("numFmtId=\"49\""))) << qPrintable(styles);
    // The empty cells of the grid are there, as formatted empty cells.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A4\" s=\""))) << qPrintable(sheet);
    // C1 carries the title format: bold, 16 pt.
    const QRegularExpressionMatch c1 = QRegularExpression(QStringLiteral("<c r=\"C1\" s=\"(\\d+)\"/>")).match(sheet);
    ASSERT_TRUE(c1.hasMatch()) << qPrintable(sheet);
    // The s attribute counts xf entries from 0 inside cellXfs. The cellStyleXfs list earlier in
    // the file also holds xf elements, so the text is cut here to keep the positions aligned.
    const QString xfs = styles.mid(styles.indexOf(QStringLiteral("<cellXfs")));
    QStringList xfList;
    QRegularExpressionMatchIterator xf =
        QRegularExpression(QStringLiteral("<xf [^>]*fontId=\"(\\d+)\"")).globalMatch(xfs);
    while (xf.hasNext())
        xfList << xf.next().captured(1);
    const int fontId = xfList.value(c1.captured(1).toInt()).toInt();
    QStringList fonts;
    QRegularExpressionMatchIterator font = QRegularExpression(QStringLiteral("<font>(.*?)</font>")).globalMatch(styles);
    while (font.hasNext())
        fonts << font.next().captured(1);
    // value() above falls back to an empty string for a missing position, but operator[] below
    // does not, so the range is checked first.
    ASSERT_LT(fontId, fonts.size());
    EXPECT_TRUE(fonts[fontId].contains(QStringLiteral("<b/>"))) << qPrintable(fonts[fontId]);
    EXPECT_TRUE(fonts[fontId].contains(QStringLiteral("<sz val=\"16\"/>"))) << qPrintable(fonts[fontId]);
}

} // namespace
