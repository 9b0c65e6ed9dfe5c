#pragma once
// A spreadsheet workbook held in memory, its print preview and its .xlsx file.
//
// Reports hand their grids to a workbook cell by cell, look at it in a print preview
// and may save it from there for a spreadsheet program. Every value is text: an id
// such as 0012 stays 0012 and is never read as the number 12.
//
// Rows and columns are counted from 1, as spreadsheets count them: cell C1 is row 1,
// column 3.

#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace platform {

struct CellFont {
    bool bold = false;
    double size = 0; // points; 0 keeps the sheet's standard size
    bool operator==(const CellFont &) const = default;
};

class Worksheet {
public:
    explicit Worksheet(const QString &name = QStringLiteral("Sheet1")) : name_(name) {}
    QString name() const { return name_; }

    // Writes a text value (an empty text makes an empty text cell).
    void setText(int row, int col, const QString &text);
    QString text(int row, int col) const;
    // True when the cell holds a value, empty text included.
    bool hasValue(int row, int col) const;
    void setFont(int row, int col, const CellFont &font);
    CellFont font(int row, int col) const;

    // The last row and column that hold a value or a format; 0 for an empty sheet.
    int lastRow() const;
    int lastColumn() const;
    int cellCount() const { return static_cast<int>(cells_.size()); }

    struct Cell {
        bool hasValue = false;
        QString text;
        CellFont font;
    };
    // Every cell that holds a value or a format, by (row, column).
    const std::map<std::pair<int, int>, Cell> &cells() const { return cells_; }

    // "C1" for row 1, column 3.
    static QString cellName(int row, int col);

private:
    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;
};

class Workbook {
public:
    // A new workbook of the given number of sheets (Sheet1, Sheet2, ...); the first is active.
    explicit Workbook(int sheets = 1);
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    Worksheet &sheet(int index) { return sheets_.at(static_cast<std::size_t>(index)); }
    const Worksheet &sheet(int index) const { return sheets_.at(static_cast<std::size_t>(index)); }
    Worksheet &activeSheet() { return sheets_.front(); }
    const Worksheet &activeSheet() const { return sheets_.front(); }

    // Writes the workbook as an .xlsx file. Values are stored as text in cells
    // formatted as text. False, with the reason, when the file cannot be written.
    // The file is written beside the target, read back and checked (every part whole
    // and well formed, every cell present) before it replaces the target; the reason
    // is told in Chinese with the file's place.
    bool saveXlsx(const QString &path, QString *error = nullptr) const;
    // Whether the .xlsx file at the path holds this workbook whole: a zip whose every
    // part inflates to its recorded size and checksum and is well-formed XML, with
    // one cell element per cell of each sheet.
    bool verifyXlsx(const QString &path) const;

    // Draws every sheet from A1 to its last cell as a table on the printer's pages,
    // one sheet after another; a sheet wider than the page is shrunk to its width.
    void print(QPrinter *printer) const;

    // The page orientation in which the sheets fit best (shrink least).
    QPageLayout::Orientation fittingOrientation(QPrinter *printer) const;

private:
    struct SheetMetrics {
        std::vector<double> widths, heights; // by column, by row (from 1)
        double padding = 0;
        double totalWidth = 0;
    };
    static SheetMetrics measureSheet(const Worksheet &sheet, QPaintDevice *device);
    void printSheet(QPainter &painter, QPrinter *printer, const Worksheet &sheet) const;
    std::vector<Worksheet> sheets_;
};

// The print preview of a workbook, with an extra tool button that saves it as .xlsx.
class WorkbookPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    WorkbookPreview(const Workbook &workbook, QPrinter *printer, QWidget *parent = nullptr);
    QAction *saveAction() const { return saveAction_; }
    const Workbook &workbook() const { return workbook_; }
    // Saves to the path; on failure tells the user why. True when saved.
    bool saveTo(const QString &path);
    // Asks where to save, then saves.
    void chooseAndSave();

private:
    Workbook workbook_;
    QAction *saveAction_ = nullptr;
};

// Shows the workbook's print preview and returns when the user closes it. Other
// windows stay usable meanwhile.
void showPrintPreview(const Workbook &workbook);

// While alive, showPrintPreview hands the workbook to the handler (if any) and
// returns at once instead of showing the preview; tests keep what they were given.
class PrintPreviewScript {
public:
    explicit PrintPreviewScript(std::function<void(const Workbook &)> handler = {});
    ~PrintPreviewScript();
    PrintPreviewScript(const PrintPreviewScript &) = delete;
    PrintPreviewScript &operator=(const PrintPreviewScript &) = delete;

    // The workbooks previewed so far, oldest first.
    const std::vector<Workbook> &previews() const { return previews_; }

private:
    friend void showPrintPreview(const Workbook &);
    std::function<void(const Workbook &)> handler_;
    std::vector<Workbook> previews_;
    PrintPreviewScript *previous_ = nullptr;
};

} // namespace platform
