#include "exams/answer_form.h"

#include "exams/paper_satellites.h"
#include "exams/question_document.h"

#include "platform/document_view.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace exams {

namespace {

QFont answerFont() { return widgets::songFont(10.5, true); }

QFont raisedFont() { return widgets::songFont(8, false); }

constexpr double CellHeight = 255;

// The worked document's margin inside the window.
constexpr double WorkingMarginTwips = 240;

} // namespace

AnswerOpener AnswerOpener::chapter(const QString &paperKey, int n)
{
    return {paperKey, QStringLiteral("第%1题解答").arg(n)};
}

AnswerOpener AnswerOpener::comprehensive(const QString &paperKey, int n)
{
    return {paperKey, QStringLiteral("综合测试题第%1题解答").arg(n)};
}

AnswerForm::AnswerForm(int questionNumber, int widthTwips, int heightTwips) : questionNumber_(questionNumber)
{
    setWindowTitle(QStringLiteral("第%1题解答").arg(questionNumber));
    // The designed client size; the border is sizable.
    resize(platform::twipsToPixels(widthTwips), platform::twipsToPixels(heightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

QString AnswerForm::comprehensiveCaption(const QString &numberLabel)
{
    QString number = numberLabel.trimmed();
    number.chop(1); // the "." after the number
    return QStringLiteral("综合测试题第") + number + QStringLiteral("题解答");
}

void AnswerForm::beginExplaining(const AnswerOpener &opener)
{
    opener_ = opener;
    if (!opener.caption.isEmpty())
        setWindowTitle(opener.caption);
    unloadOnNewDraw(this, opener.paperKey);
}

void AnswerForm::finishExplaining()
{
    if (Working)
        fitToWorking();
    else
        fitMathematics();
    centreOnScreen(); // grown to its answer
}

QuestionDocument *AnswerForm::makeWorking(const QString &path)
{
    Working = new QuestionDocument(this);
    Working->setFrameShape(QFrame::NoFrame);
    QFont font = Working->font();
    font.setPointSizeF(12);
    Working->setFont(font);
    Working->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Working->setTemplatePath(path);
    platform::setGeometryTwips(Working, WorkingMarginTwips, WorkingMarginTwips,
                               platform::widthTwips(this) - 2 * WorkingMarginTwips,
                               platform::heightTwips(this) - 2 * WorkingMarginTwips);
    return Working;
}

void AnswerForm::showWorking(const QHash<QString, QString> &fields)
{
    shown_ = fields;
    Working->fill(shown_);
}

void AnswerForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Laid out as shown, no line begins with the punctuation after a formula.
    if (Working)
        QuestionDocument::keepPunctuationWithFormulas(Working->document(), Working->viewport()->width());
}

void AnswerForm::fitToWorking()
{
    // The window keeps its designed width and is as tall as its worked answer, within
    // the screen; beyond that the document scrolls.
    const double width = platform::widthTwips(this);
    const double inner = width - 2 * WorkingMarginTwips;
    // No line begins with the punctuation after a formula: measured with the formulas
    // moved, in the face and at the width it is shown.
    Working->ensurePolished();
    Working->document()->setDefaultFont(Working->font());
    QuestionDocument::keepPunctuationWithFormulas(Working->document(), platform::twipsToPixels(inner));
    const double needed =
        platform::pixelsToTwips(Working->documentHeight(platform::twipsToPixels(inner))) + 2 * WorkingMarginTwips;
    const double height = std::min(needed, platform::screenHeightTwips() - 1200);
    setFixedSizeTwips(static_cast<int>(width), static_cast<int>(height));
    platform::setGeometryTwips(Working, WorkingMarginTwips, WorkingMarginTwips, inner, height - 2 * WorkingMarginTwips);
}

namespace {
// The property that holds the rich text a label was given as mathematics, so a label
// is converted once and a text set directly afterwards is converted again.
constexpr const char *MathTextProperty = "kestrumMathText";

// The formula face runs small beside Chinese text of the same size.
constexpr double MathScale = 1.2;

void setMathText(QLabel *label, const QString &text)
{
    const QString html = widgets::mathHtml(text, label->font().pointSizeF() * MathScale);
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setProperty(MathTextProperty, html);
}

bool isMathText(const QLabel *label) { return label->property(MathTextProperty).toString() == label->text(); }
} // namespace

void AnswerForm::setCaption(QLabel *label, const QString &text)
{
    setMathText(label, text);
    label->adjustSize();
}

void AnswerForm::fitMathematics()
{
    fitExplanation();
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || isMathText(label))
            continue;
        const bool sized = label->property("kestrumCell").toBool();
        setMathText(label, label->text());
        if (!sized)
            label->adjustSize();
    }
    for (CellGrid &grid : grids_) {
        if (grid.cells.empty())
            continue;
        QRect before;
        for (QLabel *cell : grid.cells)
            before |= cell->geometry();
        for (QWidget *delimiter : grid.delimiters)
            before |= delimiter->geometry();
        const int grown = widgets::fitCellColumns(grid.cells, grid.rows, grid.cols);
        for (QLabel *cell : grid.cells)
            cell->raise();
        if (grown == 0)
            continue;
        // The closing delimiter and everything right of the matrix on its lines move on.
        const int rightEdge = before.right();
        for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (std::find(grid.cells.begin(), grid.cells.end(), widget) != grid.cells.end())
                continue;
            const QRect r = widget->geometry();
            const bool closing = !grid.delimiters.empty() && widget == grid.delimiters.back();
            if (closing || (r.left() >= rightEdge - 2 && r.top() < before.bottom() && r.bottom() > before.top()))
                widget->move(r.x() + grown, r.y());
        }
    }
    // A line that grew past the right edge widens the window.
    int right = 0;
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!widget->isHidden() && widget != Explanation)
            right = std::max(right, widget->geometry().right());
    const int margin = platform::twipsToPixels(240);
    if (right + margin > width())
        resize(right + margin, height());
}

void AnswerForm::placeAfter(QWidget *label, const QWidget *previous, double gapTwips)
{
    label->move(previous->x() + previous->width() + platform::twipsToPixels(gapTwips), label->y());
}

void AnswerForm::fitExplanation()
{
    if (!Explanation)
        return;
    // The explanation is as tall as its text: the worked lines follow it with neither
    // an empty band nor a scroll box inside the window, which grows or shrinks as much.
    QTextDocument *document = Explanation->document();
    document->setTextWidth(Explanation->width() - 2 * Explanation->frameWidth());
    const int wanted = static_cast<int>(std::ceil(document->size().height())) + 2 * Explanation->frameWidth()
                       + platform::twipsToPixels(120);
    const int change = wanted - Explanation->height();
    if (change <= 0 && -change <= platform::twipsToPixels(120))
        return;
    const int bottom = Explanation->geometry().bottom();
    Explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Explanation->resize(Explanation->width(), wanted);
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (widget != Explanation && widget->y() >= bottom - platform::twipsToPixels(120))
            widget->move(widget->x(), widget->y() + change);
    resize(width(), height() + change);
}

QLabel *AnswerForm::makeLabel(const QString &text, double left, double top)
{
    QLabel *label = widgets::makeLabel(this, QString(), answerFont(), left, top);
    setCaption(label, text);
    return made(label);
}

QLabel *AnswerForm::makeCell(double left, double top, double width)
{
    QLabel *label = widgets::makeLabel(this, QString(), answerFont(), left, top, width, CellHeight);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("kestrumCell", true);
    return made(label);
}

QLabel *AnswerForm::makeRaised(const QString &text, double left, double lineTop)
{
    QLabel *label = widgets::makeLabel(this, QString(), raisedFont(), left, lineTop - 120);
    setCaption(label, text);
    return made(label);
}

QLabel *AnswerForm::makeExponent(const QString &text, const QWidget *base)
{
    // Raised above a text line as makeRaised raises it; at the top of a bracket.
    const bool bracket = qobject_cast<const widgets::Bracket *>(base) != nullptr;
    const double top = platform::pixelsToTwips(base->y()) - (bracket ? 60 : 120);
    QLabel *label = widgets::makeLabel(this, QString(), raisedFont(), 0, top);
    setCaption(label, text);
    label->move(base->x() + base->width(), label->y());
    return made(label);
}

widgets::Bracket *AnswerForm::makeBrackets(double openLeft, double closeLeft, double firstRowTop, double lastRowTop)
{
    const double top = firstRowTop - 60;
    const double height = lastRowTop + CellHeight + 60 - top;
    auto *open = made(new widgets::Bracket(widgets::Bracket::Open, this));
    platform::setGeometryTwips(open, openLeft, top, 120, height);
    auto *close = made(new widgets::Bracket(widgets::Bracket::Close, this));
    platform::setGeometryTwips(close, closeLeft, top, 120, height);
    pendingDelimiters_ = {open, close};
    return close;
}

void AnswerForm::makeBars(double leftX, double rightX, double top, double bottom)
{
    pendingDelimiters_.clear();
    for (double x : {leftX, rightX}) {
        auto *bar = made(new widgets::Bracket(widgets::Bracket::Bar, this));
        platform::setGeometryTwips(bar, x - 45, top, 90, bottom - top);
        pendingDelimiters_.push_back(bar);
    }
}

widgets::Rule *AnswerForm::makeLine(double x1, double y1, double x2, double y2)
{
    return made(widgets::makeRule(this, x1, y1, x2, y2));
}

platform::DocumentView *AnswerForm::makeExplanation(const QString &path, double left, double top, double width,
                                                    double height)
{
    auto *view = new platform::DocumentView(this);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->viewport()->setAutoFillBackground(false);
    view->setFont(widgets::mathFont(answerFont()));
    view->document()->setDocumentMargin(0);
    // Letters and signs of the text are set like the formula pictures: regular weight.
    view->document()->setDefaultStyleSheet(
        QStringLiteral("i { font-weight: normal; font-size: %1pt; }").arg(answerFont().pointSizeF() * MathScale));
    platform::setGeometryTwips(view, left, top, width, height);
    view->setDocumentPath(path);
    Explanation = view;
    return view;
}

void AnswerForm::makeGrid(platform::ControlArray<QLabel> &array, int first, int rows, int cols, double left, double top,
                          double dx, double dy, double cellWidth)
{
    CellGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            QLabel *cell = makeCell(left + j * dx, top + i * dy, cellWidth);
            array.set(first + i * cols + j, cell);
            grid.cells.push_back(cell);
        }
    // The brackets or bars made just before the grid enclose it.
    grid.delimiters = std::move(pendingDelimiters_);
    pendingDelimiters_.clear();
    grids_.push_back(std::move(grid));
}

} // namespace exams
