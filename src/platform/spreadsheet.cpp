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
#include <QToolBar>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

PrintPreviewScript *activeScript = nullptr;

// The number of character cells a text takes in a spreadsheet column: CJK and other
// wide characters take two.
int displayWidth(const QString &text)
{
    int width = 0;
    for (const QChar ch : text)
        width += ch.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

constexpr double StandardFontSize = 11;

} // namespace

// --- Worksheet ---

void Worksheet::setText(int row, int col, const QString &text)
{
    if (row < 1 || col < 1)
        return;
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
    cells_[{row, col}].font = font;
}

CellFont Worksheet::font(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it == cells_.end() ? CellFont() : it->second.font;
}

int Worksheet::lastRow() const
{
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
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

// --- Workbook ---

Workbook::Workbook(int sheets)
{
    for (int i = 1; i <= std::max(1, sheets); ++i)
        sheets_.emplace_back(QStringLiteral("Sheet%1").arg(i));
}

bool Workbook::saveXlsx(const QString &path, QString *error) const
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // libxlsxwriter writes beside the target and reports a missing folder only at
    // the end; check it first for a clear message.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return fail(QStringLiteral("文件夹不存在：%1").arg(QFileInfo(path).absolutePath()));

    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(fileName.constData());
    if (!book)
        return fail(QStringLiteral("无法创建文件：%1").arg(path));

    // One format per distinct font; every cell is formatted as text ("@"), the way
    // a spreadsheet keeps a value typed behind an apostrophe.
    std::vector<std::pair<CellFont, lxw_format *>> formats;
    auto formatFor = [&](const CellFont &font) {
        for (const auto &[f, format] : formats)
            if (f == font)
                return format;
        lxw_format *format = workbook_add_format(book);
        format_set_num_format_index(format, 49); // the built-in text format, "@"
        if (font.bold)
            format_set_bold(format);
        if (font.size > 0)
            format_set_font_size(format, font.size);
        formats.emplace_back(font, format);
        return format;
    };

    for (const Worksheet &sheet : sheets_) {
        lxw_worksheet *ws = workbook_add_worksheet(book, sheet.name().toUtf8().constData());
        if (!ws)
            continue;
        std::map<int, int> widths; // column -> widest text in character cells
        for (const auto &[at, cell] : sheet.cells()) {
            const lxw_row_t row = static_cast<lxw_row_t>(at.first - 1);
            const lxw_col_t col = static_cast<lxw_col_t>(at.second - 1);
            lxw_format *format = formatFor(cell.font);
            if (cell.hasValue && !cell.text.isEmpty())
                worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), format);
            else
                worksheet_write_blank(ws, row, col, format);
            if (cell.hasValue && cell.font.size <= StandardFontSize)
                widths[at.second] = std::max(widths[at.second], displayWidth(cell.text));
        }
        for (const auto &[col, width] : widths) {
            const double chars = std::max(8.43, width + 2.0);
            worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), chars, nullptr);
        }
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(result)));
    return true;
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
    const QRectF area(0, 0, page.width(), page.height());

    auto fontOf = [&](const CellFont &cellFont) {
        QFont font = QApplication::font();
        font.setPointSizeF(cellFont.size > 0 ? cellFont.size : StandardFontSize);
        font.setBold(cellFont.bold);
        return font;
    };

    // Column widths and row heights in device units, like a spreadsheet's columns:
    // at least the standard width, wider for a longer text.
    const QFontMetricsF standard(fontOf(CellFont()), printer);
    const double padding = standard.averageCharWidth();
    std::vector<double> widths(static_cast<std::size_t>(cols + 1), standard.averageCharWidth() * 8.43 + 2 * padding);
    std::vector<double> heights(static_cast<std::size_t>(rows + 1), standard.height() * 1.35);
    for (const auto &[at, cell] : sheet.cells()) {
        const QFontMetricsF metrics(fontOf(cell.font), printer);
        auto &h = heights[static_cast<std::size_t>(at.first)];
        h = std::max(h, metrics.height() * 1.35);
        // A title's text may run over its neighbours, as in a spreadsheet.
        if (cell.hasValue && cell.font.size <= StandardFontSize) {
            auto &w = widths[static_cast<std::size_t>(at.second)];
            w = std::max(w, metrics.horizontalAdvance(cell.text) + 2 * padding);
        }
    }
    double totalWidth = 0;
    for (int c = 1; c <= cols; ++c)
        totalWidth += widths[static_cast<std::size_t>(c)];
    const double scale = totalWidth > area.width() ? area.width() / totalWidth : 1.0;

    painter.save();
    painter.scale(scale, scale);
    const double pageHeight = area.height() / scale;
    const QPen grid(QColor(200, 200, 200), 0);
    double y = 0;
    for (int r = 1; r <= rows; ++r) {
        const double h = heights[static_cast<std::size_t>(r)];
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
                painter.drawText(cellRect.adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                                 sheet.text(r, c));
            }
            x += w;
        }
        y += h;
    }
    painter.restore();
}

// --- The preview ---

WorkbookPreview::WorkbookPreview(const Workbook &workbook, QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent), workbook_(workbook)
{
    setWindowTitle(QStringLiteral("打印预览"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { workbook_.print(p); });
    saveAction_ = new QAction(QStringLiteral("另存为 Excel 工作簿…"), this);
    saveAction_->setToolTip(QStringLiteral("把表格保存为 Excel 工作簿（.xlsx）"));
    connect(saveAction_, &QAction::triggered, this, &WorkbookPreview::chooseAndSave);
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
    msgBox(QStringLiteral("保存失败：%1").arg(error), MsgExclamation, QStringLiteral("提示"));
    return false;
}

void WorkbookPreview::chooseAndSave()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为"),
                                                QDir(folder).filePath(QStringLiteral("工作簿1.xlsx")),
                                                QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    saveTo(path);
}

void showPrintPreview(const Workbook &workbook)
{
    if (activeScript) {
        activeScript->previews_.push_back(workbook);
        if (activeScript->handler_)
            activeScript->handler_(workbook);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    WorkbookPreview preview(workbook, &printer);
    // Not modal: the caller waits here until the preview is closed, while the
    // program's other windows go on working.
    preview.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&preview, &QDialog::finished, &loop, &QEventLoop::quit);
    preview.show();
    loop.exec();
}

PrintPreviewScript::PrintPreviewScript(std::function<void(const Workbook &)> handler)
    : handler_(std::move(handler)), previous_(activeScript)
{
    activeScript = this;
}

PrintPreviewScript::~PrintPreviewScript() { activeScript = previous_; }

} // namespace platform
