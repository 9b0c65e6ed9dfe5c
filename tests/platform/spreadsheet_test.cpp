#include "platform/message_box.h"
#include "platform/spreadsheet.h"

#include "support/window_helpers.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Worksheet, CellNames)
{
    const struct {
        int row, col;
        const char *name;
    } cases[] = {{1, 1, "A1"}, {1, 3, "C1"}, {5, 26, "Z5"}, {1, 27, "AA1"}, {10, 52, "AZ10"}, {2, 703, "AAA2"}};
    for (auto c : cases)
        EXPECT_EQ(Worksheet::cellName(c.row, c.col), QString::fromLatin1(c.name));
}

TEST(Worksheet, ValuesFormatsAndTheUsedRange)
{
    Worksheet sheet;
    EXPECT_EQ(sheet.name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(sheet.lastRow(), 0);
    EXPECT_EQ(sheet.lastColumn(), 0);
    sheet.setFont(1, 3, {true, 16});
    EXPECT_FALSE(sheet.hasValue(1, 3));
    EXPECT_EQ(sheet.lastRow(), 1);
    EXPECT_EQ(sheet.lastColumn(), 3);
    sheet.setText(4, 2, QString());
    EXPECT_TRUE(sheet.hasValue(4, 2));
    sheet.setText(4, 2, QStringLiteral("0012"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("0012"));
    EXPECT_EQ(sheet.text(9, 9), QString());
    EXPECT_EQ(sheet.lastRow(), 4);
    EXPECT_EQ(sheet.lastColumn(), 3);
    // Outside the sheet nothing is written.
    sheet.setText(0, 1, QStringLiteral("x"));
    sheet.setText(1, -1, QStringLiteral("x"));
    EXPECT_EQ(sheet.cellCount(), 2);
}

TEST(Workbook, NewWorkbooksHaveTheirSheetsAndTheFirstIsActive)
{
    Workbook one;
    EXPECT_EQ(one.sheetCount(), 1);
    Workbook three(3);
    EXPECT_EQ(three.sheetCount(), 3);
    EXPECT_EQ(three.sheet(2).name(), QStringLiteral("Sheet3"));
    three.activeSheet().setText(1, 1, QStringLiteral("a"));
    EXPECT_EQ(three.sheet(0).text(1, 1), QStringLiteral("a"));
}

TEST(Workbook, SavesAnXlsxFileOrSaysWhyNot)
{
    QTemporaryDir dir;
    Workbook book;
    book.activeSheet().setText(3, 1, QStringLiteral("学号"));
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QString error;
    ASSERT_TRUE(book.saveXlsx(path, &error)) << qPrintable(error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("PK"));

    EXPECT_FALSE(book.saveXlsx(dir.filePath(QStringLiteral("missing/book.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Workbook, PrintsItsSheetsOnPages)
{
    QTemporaryDir dir;
    Workbook book;
    Worksheet &sheet = book.activeSheet();
    sheet.setFont(1, 3, {true, 16});
    for (int r = 3; r < 200; ++r)
        for (int c = 1; c <= 12; ++c)
            sheet.setText(r, c, QStringLiteral("单元格%1-%2").arg(r).arg(c));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("book.pdf")));
    book.print(&printer);
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // 197 rows do not fit one page.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST(WorkbookPreview, HasASaveButtonThatWritesTheWorkbook)
{
    QTemporaryDir dir;
    Workbook book;
    book.activeSheet().setText(3, 2, QStringLiteral("0012"));
    QPrinter printer;
    WorkbookPreview preview(book, &printer);
    ASSERT_NE(preview.saveAction(), nullptr);
    auto *toolBar = preview.findChild<QToolBar *>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->actions().contains(preview.saveAction()));
    EXPECT_EQ(preview.workbook().activeSheet().text(3, 2), QStringLiteral("0012"));

    MsgBoxScript messages;
    EXPECT_TRUE(preview.saveTo(dir.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.xlsx"))));
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_FALSE(preview.saveTo(dir.filePath(QStringLiteral("no/such/folder/a.xlsx"))));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("保存失败")));
}

TEST(ShowPrintPreview, WaitsUntilThePreviewIsClosed)
{
    Workbook book;
    book.activeSheet().setText(3, 1, QStringLiteral("x"));
    bool sawPreview = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *preview = qobject_cast<WorkbookPreview *>(w); preview && preview->isVisible()) {
                sawPreview = true;
                EXPECT_EQ(preview->workbook().activeSheet().text(3, 1), QStringLiteral("x"));
                preview->reject();
            }
        }
    });
    showPrintPreview(book);
    EXPECT_TRUE(sawPreview);
}

TEST(PrintPreviewScript, RecordsInsteadOfShowingAndNests)
{
    Workbook book;
    int handled = 0;
    PrintPreviewScript outer([&](const Workbook &) { ++handled; });
    {
        PrintPreviewScript inner;
        showPrintPreview(book);
        EXPECT_EQ(inner.previews().size(), 1u);
    }
    showPrintPreview(book);
    EXPECT_EQ(outer.previews().size(), 1u);
    EXPECT_EQ(handled, 1);
}

} // namespace
