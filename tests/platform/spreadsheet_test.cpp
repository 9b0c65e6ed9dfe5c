/*
 * Exercises the spreadsheet side of the platform library from single cells up to a saved, printed
 * or previewed workbook. Cells are addressed by row and column from 1, sheets by index from 0. The
 * saving tests write into temporary folders and read the result back, partly through verifyXlsx,
 * which compares a file with the workbook in memory; zipOf builds small packages by hand to feed
 * that check. Message boxes and previews are caught by script objects, which must be alive before
 * the call that would show a window.
 */
#include "platform/message_box.h"
#include "platform/spreadsheet.h"

#include "support/window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

TEST(Worksheet, CellNames)
{
    // Column letters count in base 26 without a zero: 52 is 1*26 + 26, so AZ, and 703 is 26*26 +
    // 26 + 1, the first name of three letters.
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
    // A font alone creates the cell and widens the used range, yet gives it no value.
    sheet.setFont(1, 3, {true, 16});
    EXPECT_FALSE(sheet.hasValue(1, 3));
    EXPECT_EQ(sheet.lastRow(), 1);
    EXPECT_EQ(sheet.lastColumn(), 3);
    // Empty text is still a value, unlike a cell that was only given a font.
    sheet.setText(4, 2, QString());
    EXPECT_TRUE(sheet.hasValue(4, 2));
    sheet.setText(4, 2, QStringLiteral("0012"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("0012"));
    // Reading an absent cell gives empty text and must not create it, or the used range below
    // would grow to row 9.
    EXPECT_EQ(sheet.text(9, 9), QString());
    // The last row and the last column come from different cells here, row 4 from (4, 2) and
    // column 3 from (1, 3).
    EXPECT_EQ(sheet.lastRow(), 4);
    EXPECT_EQ(sheet.lastColumn(), 3);
    // Outside the sheet nothing is written.
    sheet.setText(0, 1, QStringLiteral("x"));
    sheet.setText(1, -1, QStringLiteral("x"));
    // The two are the font-only cell (1, 3) and the text cell (4, 2).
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
    // An xlsx file is a zip archive, whose first entry header starts with these two letters.
    EXPECT_EQ(file.read(2), QByteArray("PK"));

    // Saving does not create a missing parent folder; it fails and fills in the error.
    EXPECT_FALSE(book.saveXlsx(dir.filePath(QStringLiteral("missing/book.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A report of the given shape as GridToExcel writes it: a bold title cell, then the
// grid from row 3.
Workbook reportBook(int rows, int cols)
{
    Workbook book;
    Worksheet &sheet = book.activeSheet();
    // This cell gets a font but no text, and the second grid row gets empty texts. All of them
    // count as cells, so the book holds rows * cols + 1: 16 for 3 by 5, 1001 for 200 by 5.
    sheet.setFont(1, 3, {true, 16});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            sheet.setText(r + 3, c + 1, r == 1 ? QString() : QStringLiteral("学生%1成绩%2").arg(r).arg(c));
    return book;
}

// A folder this process cannot write in: a read-only folder, or for root (whom
// permissions do not stop) the process file system.
QString unwritableFolder(const QTemporaryDir &dir)
{
    if (geteuid() == 0)
        return QStringLiteral("/proc");
    const QString folder = dir.filePath(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    // Write permission goes only after the folder exists. The caller has to give it back before
    // the temporary folder is removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return folder;
}

TEST(Workbook, AFolderThatCannotBeWrittenIsToldInChinese)
{
    QTemporaryDir dir;
    const Workbook book = reportBook(5, 5);
    const QString folder = unwritableFolder(dir);
    const QString path = QDir(folder).filePath(QStringLiteral("成绩.xlsx"));
    QString error;
    EXPECT_FALSE(book.saveXlsx(path, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("无法写入文件 ") + path)) << qPrintable(error);
    EXPECT_TRUE(error.contains(folder)) << qPrintable(error);
    EXPECT_FALSE(error.contains(QStringLiteral("Error"))) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(path));

    QPrinter printer;
    WorkbookPreview preview(book, &printer);
    // Declared before saveTo, which reports its failure in a message box; the script records the
    // box.
    MsgBoxScript messages;
    EXPECT_FALSE(preview.saveTo(path));
    ASSERT_EQ(messages.calls().size(), 1u);
    // The preview adds only its prefix, so two failed saves to the same path have to word the
    // error identically.
    EXPECT_EQ(messages.lastText(), QStringLiteral("保存失败：") + error);
    QFile::setPermissions(dir.filePath(QStringLiteral("readonly")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Workbook, AWorkbookCutShortIsNeverReportedAsSaved)
{
    // With little room for files (the temporary folder full), the library's parts
    // are cut short without a word; the save says so and leaves the file that was
    // there before untouched.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.xlsx"));
    const Workbook small = reportBook(3, 5);
    QString error;
    ASSERT_TRUE(small.saveXlsx(path, &error)) << qPrintable(error);
    EXPECT_TRUE(small.verifyXlsx(path));
    const Workbook large = reportBook(200, 5);
    // The limit is in bytes and applies to each file written, not to their sum.
    for (rlim_t room : {rlim_t(6000), rlim_t(12000), rlim_t(20000)}) {
        SCOPED_TRACE(room);
        struct rlimit before {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
        // soft limit again afterwards.
        struct rlimit tight = before;
        tight.rlim_cur = room;
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // turns into a failed write that the code can notice.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        // Emptied so that text found afterwards must come from this save.
        error.clear();
        const bool saved = large.saveXlsx(path, &error);
        // Limit and signal handling are restored before the expectations, so that neither the
        // checks nor their output run under the tight limit.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(error.isEmpty());
        // The larger rooms let the library finish "successfully" with a part cut
        // short: only reading the file back finds it.
        if (room >= 12000) {
            EXPECT_TRUE(error.contains(QStringLiteral("没有完整写入"))) << qPrintable(error);
        }
        // The 16-cell book still matches the file, so the failed save did not replace it.
        EXPECT_TRUE(small.verifyXlsx(path));
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // show up.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.xlsx")});
    }
    ASSERT_TRUE(large.saveXlsx(path, &error)) << qPrintable(error);
    EXPECT_TRUE(large.verifyXlsx(path));
    EXPECT_FALSE(small.verifyXlsx(path)); // another count of cells
}

// A zip of stored entries, for the reading check.
QByteArray zipOf(const std::vector<std::pair<QByteArray, QByteArray>> &entries)
{
    // Each entry goes into both buffers: header and content into zip, its catalog record into
    // directory, which is appended once all entries are in.
    QByteArray zip, directory;
    // Zip numbers are stored low byte first: 0x04034b50 becomes 50 4b 03 04, which begins with the
    // letters PK.
    auto le16 = [](QByteArray &b, int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto le32 = [&](QByteArray &b, quint32 v) { le16(b, int(v & 0xffff)), le16(b, int(v >> 16)); };
    for (const auto &[name, content] : entries) {
        const quint32 crc = crc32(0L, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size()));
        // Taken before the header is appended, because the directory record must point at the
        // start of that header.
        const quint32 offset = quint32(zip.size());
        // Method 0 means stored, which is why the compressed and plain sizes written next are
        // equal.
        le32(zip, 0x04034b50u), le16(zip, 20), le16(zip, 0), le16(zip, 0), le32(zip, 0);
        le32(zip, crc), le32(zip, quint32(content.size())), le32(zip, quint32(content.size()));
        le16(zip, int(name.size())), le16(zip, 0);
        zip += name + content;
        le32(directory, 0x02014b50u), le16(directory, 20), le16(directory, 20), le16(directory, 0), le16(directory, 0);
        le32(directory, 0), le32(directory, crc), le32(directory, quint32(content.size()));
        le32(directory, quint32(content.size())), le16(directory, int(name.size())), le16(directory, 0);
        le16(directory, 0), le16(directory, 0), le16(directory, 0), le32(directory, 0), le32(directory, offset);
        directory += name;
    }
    // The end record needs the directory's position, so the size is read before the directory is
    // added.
    const quint32 start = quint32(zip.size());
    zip += directory;
    le32(zip, 0x06054b50u), le16(zip, 0), le16(zip, 0), le16(zip, int(entries.size())), le16(zip, int(entries.size()));
    le32(zip, quint32(directory.size())), le32(zip, start), le16(zip, 0);
    return zip;
}

TEST(Workbook, TheCheckFindsAPartCutShort)
{
    QTemporaryDir dir;
    Workbook book;
    // These two cells match A1 and B1 in the XML below; the check compares their number.
    book.activeSheet().setText(1, 1, QStringLiteral("a"));
    book.activeSheet().setText(1, 2, QStringLiteral("b"));
    const QByteArray sheet =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"/><c r=\"B1\"/></row></sheetData></worksheet>";
    // Checksums are computed from the XML as passed in, so a shortened sheet still makes a
    // consistent zip and only its content can give it away. The file is closed before the check so
    // that all bytes are on disk.
    auto check = [&](const QByteArray &sheetXml, bool damaged = false) {
        QByteArray zip = zipOf({{"[Content_Types].xml", "<Types/>"},
                                {"_rels/.rels", "<Relationships/>"},
                                {"xl/workbook.xml", "<workbook/>"},
                                {"xl/worksheets/sheet1.xml", sheetXml}});
        // The first local header takes 30 bytes and its name 19, so content starts at offset 49
        // and 51 is the y of <Types/>. The stored checksum stays as it was.
        if (damaged)
            zip[51] = char(zip[51] ^ 0x5a); // a byte of the first part's content
        QFile file(dir.filePath(QStringLiteral("t.xlsx")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(zip);
        file.close();
        return book.verifyXlsx(file.fileName());
    };
    EXPECT_TRUE(check(sheet));
    // Both cells are complete in this cut and the next, so counting cells would not be enough; the
    // XML must also be closed properly.
    EXPECT_FALSE(check(sheet.left(sheet.size() - 20)));             // ends inside an element
    EXPECT_FALSE(check(sheet.left(sheet.indexOf("</sheetData>")))); // ends between elements
    EXPECT_FALSE(check(QByteArray()));
    EXPECT_FALSE(check(QByteArray(sheet).replace("<c r=\"B1\"/>", ""))); // a cell fewer
    EXPECT_FALSE(check(sheet, true));                                    // a checksum that does not match
}

TEST(Workbook, PrintsAcrossThePageWhenTheGridIsWide)
{
    QPrinter printer(QPrinter::HighResolution);
    // Width decides, not length: 20 columns turn the page, while 200 rows of 5 columns stay
    // upright.
    EXPECT_EQ(reportBook(40, 20).fittingOrientation(&printer), QPageLayout::Landscape);
    EXPECT_EQ(reportBook(200, 5).fittingOrientation(&printer), QPageLayout::Portrait);
    EXPECT_EQ(reportBook(3, 3).fittingOrientation(&printer), QPageLayout::Portrait);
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
    // The printer object is still alive here, so print must have finished the document by itself.
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Pages are counted in the raw bytes. The character required after Page keeps the /Type /Pages
    // tree node out of the count.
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
    // A successful save shows no message, so the failure below accounts for the single recorded
    // call.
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
    // The timer fires only once an event loop runs, which here happens inside the blocking
    // showPrintPreview call.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *preview = qobject_cast<WorkbookPreview *>(w); preview && preview->isVisible()) {
                sawPreview = true;
                EXPECT_EQ(preview->workbook().activeSheet().text(3, 1), QStringLiteral("x"));
                // Closing the preview lets showPrintPreview return; without it the test would
                // hang.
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
        // The innermost living script takes the preview. When it goes out of scope the outer one
        // takes over again, so outer sees one preview of the two and its handler runs once.
        PrintPreviewScript inner;
        showPrintPreview(book);
        EXPECT_EQ(inner.previews().size(), 1u);
    }
    showPrintPreview(book);
    EXPECT_EQ(outer.previews().size(), 1u);
    EXPECT_EQ(handled, 1);
}

} // namespace
