/*
 * Holds sheets of text cells in memory and turns them into an .xlsx file, printed pages or an
 * on-screen preview. Saving writes a temporary file through libxlsxwriter, reads it back with a
 * small zip and XML check, and only then renames it over the target. Printing measures each sheet
 * on the printer's own device, shrinks it to the page width and breaks it into pages between rows.
 * showPrintPreview() ties these together: it picks the orientation, opens the dialog and waits,
 * unless a living PrintPreviewScript takes the workbook instead.
 */
#include "platform/spreadsheet.h"

#include "platform/message_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QToolBar>
#include <QXmlStreamReader>

#include <zlib.h>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace platform {

namespace {

// The innermost living script, or null when previews are really shown.
PrintPreviewScript *activeScript = nullptr;

// The number of character cells a text takes in a spreadsheet column: CJK and other
// wide characters take two.
int displayWidth(const QString &text)
{
    // Counts UTF-16 units, those from U+1100 up as two: "A1数据" gives 1 + 1 + 2 + 2 = 6.
    int width = 0;
    for (const QChar ch : text)
        width += ch.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

// In points. It stands in for a font size of 0, and text in a larger font is treated as a title
// that does not widen its column.
constexpr double StandardFontSize = 11;

} // namespace

// --- Worksheet ---

void Worksheet::setText(int row, int col, const QString &text)
{
    // Rows and columns count from 1; anything lower is ignored.
    if (row < 1 || col < 1)
        return;
    // Creates the cell if it is new and otherwise keeps its font, so setText() and setFont() can
    // come in either order. hasValue tells a cell holding empty text from one that only has a
    // font.
    Cell &cell = cells_[{row, col}];
    cell.hasValue = true;
    cell.text = text;
}

QString Worksheet::text(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it == cells_.end() ? QString() : it->second.text;
}

bool Worksheet::hasValue(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it != cells_.end() && it->second.hasValue;
}

void Worksheet::setFont(int row, int col, const CellFont &font)
{
    if (row < 1 || col < 1)
        return;
    // A font alone makes the cell exist: it then counts in lastRow() and lastColumn() and is saved
    // as a formatted blank.
    cells_[{row, col}].font = font;
}

CellFont Worksheet::font(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it == cells_.end() ? CellFont() : it->second.font;
}

int Worksheet::lastRow() const
{
    // Stays 0 for a sheet without cells, which makes loops from 1 to the last row do nothing.
    int last = 0;
    for (const auto &[at, cell] : cells_)
        last = std::max(last, at.first);
    return last;
}

int Worksheet::lastColumn() const
{
    int last = 0;
    for (const auto &[at, cell] : cells_)
        last = std::max(last, at.second);
    return last;
}

QString Worksheet::cellName(int row, int col)
{
    QString letters;
    // Column letters have no zero digit, hence the n - 1. Column 28 gives B (27 % 26 = 1), then n
    // = 27 / 26 = 1 gives A, so "AB"; column 26 gives Z and stops.
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

// --- Workbook ---

Workbook::Workbook(int sheets)
{
    // A workbook has at least one sheet, even when asked for 0 or fewer.
    for (int i = 1; i <= std::max(1, sheets); ++i)
        sheets_.emplace_back(QStringLiteral("Sheet%1").arg(i));
}

namespace {

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

QString cannotWrite(const QString &path)
{
    return QStringLiteral("无法写入文件 %1（请检查文件夹 %2 是否存在、能否写入，磁盘是否已满）")
        .arg(nativePath(path), nativePath(QFileInfo(path).absolutePath()));
}

// The library's failures, told in the program's language.
QString libraryFailure(lxw_error error, const QString &path)
{
    // Memory and temporary-file failures get messages of their own because their remedy lies
    // elsewhere than at the target path; all others are reported as the target being unwritable.
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("内存不足，文件 %1 没有写成").arg(nativePath(path));
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("无法写入临时文件（文件夹 %1 的空间可能已满），文件 %2 没有写成")
            .arg(nativePath(QDir::tempPath()), nativePath(path));
    default:
        return cannotWrite(path);
    }
}

quint32 readLe32(const QByteArray &data, qsizetype at)
{
    // The caller must have checked that four bytes are there. Reading them as unsigned keeps a
    // byte above 127 from being sign-extended into the higher bits.
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 readLe16(const QByteArray &data, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// The entries of a zip archive, each inflated and checked against its recorded size
// and CRC; none when the archive or an entry is damaged.
std::optional<std::map<QString, QByteArray>> readZip(const QByteArray &data)
{
    // The size of the end record without its comment. The comment can be up to 65535 bytes long,
    // so the signature is searched backwards over that distance and the match nearest the end
    // wins.
    constexpr qsizetype EndRecord = 22;
    if (data.size() < EndRecord)
        return std::nullopt;
    qsizetype end = -1;
    for (qsizetype at = data.size() - EndRecord; at >= 0 && at >= data.size() - EndRecord - 65535; --at)
        if (readLe32(data, at) == 0x06054b50u) {
            end = at;
            break;
        }
    if (end < 0)
        return std::nullopt;
    // The end record gives the number of entries and where the central directory starts; the loop
    // walks that directory rather than the local headers.
    const int entries = readLe16(data, end + 10);
    qsizetype at = readLe32(data, end + 16);
    std::map<QString, QByteArray> parts;
    for (int e = 0; e < entries; ++e) {
        // Each directory header has 46 fixed bytes, which must lie inside the data before any of
        // its fields is read.
        if (at + 46 > data.size() || readLe32(data, at) != 0x02014b50u)
            return std::nullopt;
        const int method = readLe16(data, at + 10);
        const quint32 crc = readLe32(data, at + 16);
        const quint32 packed = readLe32(data, at + 20);
        const quint32 size = readLe32(data, at + 24);
        const int nameLength = readLe16(data, at + 28);
        const int extraLength = readLe16(data, at + 30);
        const int commentLength = readLe16(data, at + 32);
        const qsizetype local = readLe32(data, at + 42);
        if (at + 46 + nameLength > data.size())
            return std::nullopt;
        const QString name = QString::fromUtf8(data.constData() + at + 46, nameLength);
        // Moves on to the next directory header now, since the rest of the loop body works on the
        // entry's local header and content.
        at += 46 + nameLength + extraLength + commentLength;

        if (local + 30 > data.size() || readLe32(data, local) != 0x04034b50u)
            return std::nullopt;
        // The local header has name and extra lengths of its own, and its extra field can differ
        // from the directory's, so the content's start is computed from these.
        const qsizetype from = local + 30 + readLe16(data, local + 26) + readLe16(data, local + 28);
        if (from + qsizetype(packed) > data.size())
            return std::nullopt;
        QByteArray content;
        if (method == 0) {
            content = data.mid(from, packed);
        } else if (method == 8) {
            // The recorded size is also given to zlib as the output limit, so inflating cannot run
            // past the buffer.
            content.resize(size);
            z_stream z{};
            // Negative window bits select a raw deflate stream, as zip entries carry no zlib
            // header.
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return std::nullopt;
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + from));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef *>(content.data());
            z.avail_out = size;
            const int state = inflate(&z, Z_FINISH);
            const uLong produced = z.total_out;
            inflateEnd(&z);
            // One call has to finish the stream and fill the buffer exactly; a stream cut short,
            // or one longer than recorded, fails here.
            if (state != Z_STREAM_END || produced != size)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        // For a stored entry this is the first comparison of its length with the recorded size;
        // inflated ones were already compared and mainly need the CRC.
        if (quint32(content.size()) != size
            || crc32(0L, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())) != crc)
            return std::nullopt;
        parts[name] = content;
    }
    return parts;
}

// Whether an XML part is complete and well formed; counts the elements of the name.
bool wellFormed(const QByteArray &xml, const QString &element = {}, int *count = nullptr)
{
    QXmlStreamReader reader(xml);
    bool root = false;
    // atEnd() also turns true after a parse error, so broken XML ends the loop and is caught by
    // hasError(). The count is added to whatever the caller's variable holds.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            root = true;
            if (count && reader.name() == element)
                ++*count;
        }
    }
    return root && !reader.hasError();
}

} // namespace

bool Workbook::verifyXlsx(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<std::map<QString, QByteArray>> parts = readZip(file.readAll());
    if (!parts)
        return false;
    // Without these parts the archive may be a sound zip but is not a workbook.
    for (const char *required : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml"})
        if (!parts->count(QString::fromLatin1(required)))
            return false;
    // Every part is whole (a part cut short ends inside an element), and each sheet
    // holds every cell that was written.
    for (const auto &[name, content] : *parts)
        if ((name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"))) && !wellFormed(content))
            return false;
    // The library numbers its sheet files from 1 in the order they were added, which is the order
    // of sheets_.
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        const auto sheet = parts->find(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
        if (sheet == parts->end())
            return false;
        // Each cell is one "c" element, blanks included. A sheet with a font set on C1 and text in
        // A3 must therefore count 2.
        int cells = 0;
        wellFormed(sheet->second, QStringLiteral("c"), &cells);
        if (cells != sheets_[i].cellCount())
            return false;
    }
    return true;
}

bool Workbook::saveXlsx(const QString &path, QString *error) const
{
    // Every failure leaves through here, so the caller gets a reason with each false; on success
    // *error is left untouched.
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("文件夹 %1 不存在，文件 %2 没有写成").arg(nativePath(folder), nativePath(path)));
    // An existing target must be an ordinary writable file; a folder of that name is refused
    // before anything is written.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return fail(cannotWrite(path));

    // The workbook is written beside the target under a name of its own and checked
    // before it takes the target's place: a file left half-written (a full disk or
    // temporary folder cuts the library's parts short without a word) never replaces
    // a good one, nor is it reported as saved.
    QTemporaryFile written(QDir(folder).filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    // Opening creates the file and settles its unique name. It is closed again because the library
    // opens it by name, and it is deleted automatically on every failing return below.
    if (!written.open())
        return fail(cannotWrite(path));
    written.close();

    const QByteArray fileName = QFile::encodeName(written.fileName());
    // The options hold only a pointer to this text, so it is kept in a variable that outlives the
    // call using it.
    QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook *book = workbook_new_opt(fileName.constData(), &options);
    if (!book)
        return fail(cannotWrite(path));

    // One format per distinct font; every cell is formatted as text ("@"), the way
    // a spreadsheet keeps a value typed behind an apostrophe.
    std::vector<std::pair<CellFont, lxw_format *>> formats;
    // Formats belong to the workbook and are freed with it. A report grid needs two: one for the
    // title cell and one for all the others.
    auto formatFor = [&](const CellFont &font) {
        for (const auto &[f, format] : formats)
            if (f == font)
                return format;
        lxw_format *format = workbook_add_format(book);
        format_set_num_format_index(format, 49); // the built-in text format, "@"
        if (font.bold)
            format_set_bold(format);
        // Size 0 means unset and leaves the library's default size.
        if (font.size > 0)
            format_set_font_size(format, font.size);
        formats.emplace_back(font, format);
        return format;
    };

    // A failed cell does not end the loop: workbook_close() must be reached in any case, as it
    // also frees the workbook. The first error is the one kept.
    lxw_error cellError = LXW_NO_ERROR;
    for (const Worksheet &sheet : sheets_) {
        lxw_worksheet *ws = workbook_add_worksheet(book, sheet.name().toUtf8().constData());
        if (!ws) {
            cellError = LXW_ERROR_PARAMETER_VALIDATION;
            continue;
        }
        std::map<int, int> widths; // column -> widest text in character cells
        for (const auto &[at, cell] : sheet.cells()) {
            // The library counts rows and columns from 0, the sheet from 1.
            const lxw_row_t row = static_cast<lxw_row_t>(at.first - 1);
            const lxw_col_t col = static_cast<lxw_col_t>(at.second - 1);
            lxw_format *format = formatFor(cell.font);
            // Empty text is written as a blank. The library drops a blank that has no format, so
            // the format passed here is what keeps the cell in the file for verifyXlsx() to count.
            const lxw_error written = cell.hasValue && !cell.text.isEmpty()
                                          ? worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), format)
                                          : worksheet_write_blank(ws, row, col, format);
            if (written != LXW_NO_ERROR && cellError == LXW_NO_ERROR)
                cellError = written;
            // A title in a larger font is left out, so that it does not stretch its column.
            if (cell.hasValue && cell.font.size <= StandardFontSize)
                widths[at.second] = std::max(widths[at.second], displayWidth(cell.text));
        }
        for (const auto &[col, width] : widths) {
            // 8.43 is Excel's standard column width and the 2 leaves some room. "数据不完整" takes 10
            // cells and gets 12; a text of 4 cells would get 6 and is raised to 8.43.
            const double chars = std::max(8.43, width + 2.0);
            worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), chars, nullptr);
        }
    }
    // The file is really written here, so a full disk or an unusable temporary folder can first
    // show up in this result.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        return fail(libraryFailure(result, path));
    if (cellError != LXW_NO_ERROR)
        return fail(QStringLiteral("表格中有无法写入的内容，文件 %1 没有写成").arg(nativePath(path)));
    // The check has to come before the rename, while the old file is still in place.
    if (!verifyXlsx(written.fileName()))
        return fail(QStringLiteral("文件 %1 没有完整写入（磁盘或临时文件夹 %2 的空间可能已满）")
                        .arg(nativePath(path), nativePath(QDir::tempPath())));
    // Takes the target's place in one step; where a rename cannot replace a file,
    // the old one goes first.
    if (std::rename(fileName.constData(), QFile::encodeName(path).constData()) != 0) {
        if (!QFile::remove(path) || std::rename(fileName.constData(), QFile::encodeName(path).constData()) != 0)
            return fail(cannotWrite(path));
    }
    // The file now lives under the target's name, so the temporary object must no longer delete
    // anything when it goes.
    written.setAutoRemove(false);
    return true;
}

namespace {

QFont fontOf(const CellFont &cellFont)
{
    // Measuring and drawing both take their fonts from here, which keeps the measured widths true
    // for the drawn text.
    QFont font = QApplication::font();
    font.setPointSizeF(cellFont.size > 0 ? cellFont.size : StandardFontSize);
    font.setBold(cellFont.bold);
    return font;
}

} // namespace

// Column widths and row heights in device units: each column as wide as its widest
// text (at least four characters), so that a grid of many short columns prints as
// large as the page allows instead of at a spreadsheet's standard widths.
Workbook::SheetMetrics Workbook::measureSheet(const Worksheet &sheet, QPaintDevice *device)
{
    const int rows = sheet.lastRow();
    const int cols = sheet.lastColumn();
    SheetMetrics m;
    const QFontMetricsF standard(fontOf(CellFont()), device);
    m.padding = standard.averageCharWidth() * 0.6;
    // Both lists have one element more than needed, so that they can be indexed by the sheet's
    // numbers from 1; element 0 is unused. Rows and columns without cells keep these starting
    // sizes.
    m.widths.assign(static_cast<std::size_t>(cols + 1), standard.averageCharWidth() * 4 + 2 * m.padding);
    m.heights.assign(static_cast<std::size_t>(rows + 1), standard.height() * 1.35);
    for (const auto &[at, cell] : sheet.cells()) {
        const QFontMetricsF metrics(fontOf(cell.font), device);
        auto &h = m.heights[static_cast<std::size_t>(at.first)];
        // The tallest font in a row sets its height, titles included, although titles do not count
        // for the width.
        h = std::max(h, metrics.height() * 1.35);
        // A title's text may run over its neighbours, as in a spreadsheet.
        if (cell.hasValue && cell.font.size <= StandardFontSize) {
            auto &w = m.widths[static_cast<std::size_t>(at.second)];
            w = std::max(w, metrics.horizontalAdvance(cell.text) + 2 * m.padding);
        }
    }
    for (int c = 1; c <= cols; ++c)
        m.totalWidth += m.widths[static_cast<std::size_t>(c)];
    return m;
}

QPageLayout::Orientation Workbook::fittingOrientation(QPrinter *printer) const
{
    // The orientation in which the widest sheet is shrunk least: a grid of many
    // columns goes across a landscape page instead of shrinking to an unreadable
    // size on a portrait one; a narrow one stays portrait.
    double widest = 0;
    // Stays 0 when every sheet is empty; both scales are then 1 and the result is portrait.
    for (const Worksheet &sheet : sheets_)
        if (!sheet.cells().empty())
            widest = std::max(widest, measureSheet(sheet, printer).totalWidth);
    auto scaleIn = [&](QPageLayout::Orientation orientation) {
        // Tries the orientation on a copy of the layout, so the printer itself is not changed.
        QPageLayout layout = printer->pageLayout();
        layout.setOrientation(orientation);
        const double width = layout.paintRectPixels(printer->resolution()).width();
        return widest > width ? width / widest : 1.0;
    };
    // With a widest sheet of 3000, a portrait width of 2000 and a landscape width of 2900, the
    // scales are 0.67 and 0.97, so landscape wins. A sheet of 1500 fits both at 1.0, and the tie
    // goes to portrait.
    return scaleIn(QPageLayout::Landscape) > scaleIn(QPageLayout::Portrait) ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait;
}

void Workbook::print(QPrinter *printer) const
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    bool first = true;
    for (const Worksheet &sheet : sheets_) {
        if (sheet.cells().empty())
            continue;
        // The painter starts on a first page already, so only later sheets ask for one. Empty
        // sheets were skipped above and leave no blank page.
        if (!first)
            printer->newPage();
        first = false;
        printSheet(painter, printer, sheet);
    }
    painter.end();
}

void Workbook::printSheet(QPainter &painter, QPrinter *printer, const Worksheet &sheet) const
{
    const int rows = sheet.lastRow();
    const int cols = sheet.lastColumn();
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The painter's origin is the corner of the printable area, so only the size of the page
    // rectangle is used.
    const QRectF area(0, 0, page.width(), page.height());

    const SheetMetrics m = measureSheet(sheet, printer);
    const double padding = m.padding;
    const std::vector<double> &widths = m.widths;
    const std::vector<double> &heights = m.heights;
    const double totalWidth = m.totalWidth;
    // Only ever shrinks. All columns then fit across one page, and pages need to be broken between
    // rows only.
    const double scale = totalWidth > area.width() ? area.width() / totalWidth : 1.0;

    painter.save();
    painter.scale(scale, scale);
    // Rows are laid out in unscaled units, so the page height is converted to them. A table 2500
    // wide on an area of 2000 by 3000 has scale 0.8 and room for 3750 units of rows.
    const double pageHeight = area.height() / scale;
    // Width 0 makes a cosmetic pen, one device pixel wide whatever the scale.
    const QPen grid(QColor(200, 200, 200), 0);
    double y = 0;
    for (int r = 1; r <= rows; ++r) {
        const double h = heights[static_cast<std::size_t>(r)];
        // A row is never split. The test y > 0 keeps a row taller than the page from asking for a
        // new page when it already stands at the top of one.
        if (y > 0 && y + h > pageHeight) {
            printer->newPage();
            y = 0;
        }
        double x = 0;
        for (int c = 1; c <= cols; ++c) {
            const double w = widths[static_cast<std::size_t>(c)];
            const QRectF cellRect(x, y, w, h);
            painter.setPen(grid);
            painter.drawRect(cellRect);
            if (sheet.hasValue(r, c) && !sheet.text(r, c).isEmpty()) {
                painter.setPen(Qt::black);
                painter.setFont(fontOf(sheet.font(r, c)));
                // Text may run past its cell, as a title does. The neighbours drawn afterwards are
                // outlines without a fill, so they do not cover it.
                painter.drawText(cellRect.adjusted(padding, 0, 0, 0),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, sheet.text(r, c));
            }
            x += w;
        }
        y += h;
    }
    // Undoes the scale, so the next sheet starts from the unscaled page and applies its own.
    painter.restore();
}

// --- The preview ---

WorkbookPreview::WorkbookPreview(const Workbook &workbook, QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent), workbook_(workbook)
{
    setWindowTitle(QStringLiteral("打印预览"));
    // The dialog asks for the pages again whenever its page settings change, and each time the
    // sheets are measured and broken into pages anew.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { workbook_.print(p); });
    saveAction_ = new QAction(QStringLiteral("另存为 Excel 工作簿…"), this);
    saveAction_->setToolTip(QStringLiteral("把表格保存为 Excel 工作簿（.xlsx）"));
    connect(saveAction_, &QAction::triggered, this, &WorkbookPreview::chooseAndSave);
    // The save action joins the dialog's own toolbar when one is found; otherwise it is attached
    // to the dialog itself.
    if (auto *toolBar = findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(saveAction_);
    } else {
        addAction(saveAction_);
    }
}

bool WorkbookPreview::saveTo(const QString &path)
{
    QString error;
    if (workbook_.saveXlsx(path, &error))
        return true;
    // The reason from saveXlsx() is shown here, so callers of saveTo() need not report a failure
    // again.
    msgBox(QStringLiteral("保存失败：%1").arg(error), MsgExclamation, QStringLiteral("提示"));
    return false;
}

void WorkbookPreview::chooseAndSave()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为"),
                                                QDir(folder).filePath(QStringLiteral("工作簿1.xlsx")),
                                                QStringLiteral("Excel 工作簿 (*.xlsx)"));
    // The path is empty when the user cancels.
    if (path.isEmpty())
        return;
    // A name typed without the ending gets it added: "报表" becomes "报表.xlsx", while "报表.XLSX" stays
    // as it is.
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    saveTo(path);
}

void showPrintPreview(const Workbook &workbook)
{
    if (activeScript) {
        // Recorded before the handler runs, so the handler already finds this workbook among the
        // previews.
        activeScript->previews_.push_back(workbook);
        if (activeScript->handler_)
            activeScript->handler_(workbook);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The orientation is chosen before the dialog is built on the printer, so the preview opens
    // with it. The printer is declared first because the dialog uses it until destroyed.
    printer.setPageOrientation(workbook.fittingOrientation(&printer));
    WorkbookPreview preview(workbook, &printer);
    // Not modal: the caller waits here until the preview is closed, while the
    // program's other windows go on working.
    preview.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    // Connected before the dialog is shown, so closing it always ends the loop started below.
    QObject::connect(&preview, &QDialog::finished, &loop, &QEventLoop::quit);
    preview.show();
    loop.exec();
}

PrintPreviewScript::PrintPreviewScript(std::function<void(const Workbook &)> handler)
    : handler_(std::move(handler)), previous_(activeScript)
{
    activeScript = this;
}

// Scripts can be nested if the inner one is destroyed first; the outer one then takes over again.
PrintPreviewScript::~PrintPreviewScript() { activeScript = previous_; }

} // namespace platform
