#include "exams/answer_form.h"

#include "exams/paper_satellites.h"

#include "platform/document_view.h"
#include "platform/twips.h"
#include "shell/shared_state.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace exams {

namespace {

QFont answerFont() { return widgets::songFont(10.5); }

QFont raisedFont() { return widgets::songFont(8, false); }

constexpr double CellHeight = 255;

} // namespace

AnswerForm::AnswerForm(const QString &paperKey, int questionNumber, int comprehensiveTemplate, int widthTwips,
                       int heightTwips)
    : questionNumber_(questionNumber), comprehensiveTemplate_(comprehensiveTemplate)
{
    unloadOnNewDraw(this, paperKey);
    setWindowTitle(QStringLiteral("第%1题解答").arg(questionNumber));
    setFixedSizeTwips(widthTwips, heightTwips);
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

void AnswerForm::formLoad()
{
    // The flag is read once, now: the window keeps this mode until it is unloaded.
    const bool comprehensive =
        comprehensiveTemplate_ > 0 && shell::shared().ComprehensiveAnswerFlags(comprehensiveTemplate_) != 0;
    if (comprehensive && showComprehensiveAnswer()) {
        source_ = Source::Comprehensive;
        return;
    }
    if (showChapterAnswer()) {
        source_ = Source::Chapter;
        return;
    }
    source_ = Source::None;
    LblNoPaper = new QLabel(QStringLiteral("试卷窗口已关闭，无法显示本题的解答。"), this);
    LblNoPaper->setFont(answerFont());
    LblNoPaper->setAlignment(Qt::AlignCenter);
    LblNoPaper->setGeometry(rect());
    LblNoPaper->setAutoFillBackground(true);
    LblNoPaper->raise();
    for (QObject *child : children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && widget != LblNoPaper)
            widget->hide();
    }
}

void AnswerForm::setCaption(QLabel *label, const QString &text) { widgets::setCaption(label, text); }

void AnswerForm::placeAfter(QWidget *label, const QWidget *previous, double gapTwips)
{
    label->move(previous->x() + previous->width() + platform::twipsToPixels(gapTwips), label->y());
}

QLabel *AnswerForm::makeLabel(const QString &text, double left, double top)
{
    return made(widgets::makeLabel(this, text, answerFont(), left, top));
}

QLabel *AnswerForm::makeCell(double left, double top, double width)
{
    QLabel *label = widgets::makeLabel(this, QString(), answerFont(), left, top, width, CellHeight);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return made(label);
}

QLabel *AnswerForm::makeRaised(const QString &text, double left, double lineTop)
{
    return made(widgets::makeLabel(this, text, raisedFont(), left, lineTop - 120));
}

void AnswerForm::makeBrackets(double openLeft, double closeLeft, double firstRowTop, double lastRowTop)
{
    const double top = firstRowTop - 60;
    const double height = lastRowTop + CellHeight + 60 - top;
    auto *open = made(new widgets::Bracket(widgets::Bracket::Open, this));
    platform::setGeometryTwips(open, openLeft, top, 120, height);
    auto *close = made(new widgets::Bracket(widgets::Bracket::Close, this));
    platform::setGeometryTwips(close, closeLeft, top, 120, height);
}

void AnswerForm::makeBars(double leftX, double rightX, double top, double bottom)
{
    for (double x : {leftX, rightX}) {
        auto *bar = made(new widgets::Bracket(widgets::Bracket::Bar, this));
        platform::setGeometryTwips(bar, x - 45, top, 90, bottom - top);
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
    view->setFont(answerFont());
    view->document()->setDocumentMargin(0);
    platform::setGeometryTwips(view, left, top, width, height);
    view->setDocumentPath(path);
    Explanation = view;
    return view;
}

void AnswerForm::makeGrid(platform::ControlArray<QLabel> &array, int first, int rows, int cols, double left,
                          double top, double dx, double dy, double cellWidth)
{
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            array.set(first + i * cols + j, makeCell(left + j * dx, top + i * dy, cellWidth));
}

} // namespace exams
