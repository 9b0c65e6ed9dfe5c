/*
 * Builds and drives a test window: the banner, the scrolling paper, its question documents, and
 * the cycle of drawing, submitting and storing. load comes first; beginDraw then issues a token
 * and starts the clock, confirmSubmission goes on only while both token copies agree, and
 * showTotal and storeResult follow once the paper is scored. The stamps, the clock's origin and
 * the total pass through shell::shared(), and storeResult reads the stamps back from there. The
 * helpers for colours, Enter navigation, templates and bracketed grids hold none of that state.
 */
#include "exams/test_paper.h"

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "shell/shared_state.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

using platform::setGeometryTwips;

namespace exams {

// --- Colours.

QColor rightColour() { return QColor(0, 255, 0); }
QColor wrongColour() { return QColor(255, 0, 0); }
QColor blankColour() { return QColor(255, 255, 255); }
QColor testButtonColour() { return QColor(215, 226, 244); }

namespace {
// setBackColour and backColour both ask here, so a colour is read back from the role it was
// written to. Labels, frames and other widgets fall through to Window.
QPalette::ColorRole backRole(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::Button;
    return QPalette::Window;
}
} // namespace

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(backRole(widget), colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless auto fill is on, so without this a
    // label or frame would keep showing its parent's background.
    if (backRole(widget) == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget) { return widget->palette().color(backRole(widget)); }

void markBox(QLineEdit *box, bool right) { setBackColour(box, right ? rightColour() : wrongColour()); }

void blankBox(QLineEdit *box)
{
    setBackColour(box, blankColour());
    box->clear();
}

// --- Token.

void PaperToken::draw()
{
    PaperTokenDrawn = static_cast<float>(std::trunc(platform::Rnd() * 10000));
    PaperTokenCurrent = static_cast<int>(PaperTokenDrawn);
}

// A float holds whole numbers of this size exactly, so == needs no tolerance. Before the first
// draw both copies are 0 and also compare equal.
bool PaperToken::intact() const { return static_cast<float>(PaperTokenCurrent) == PaperTokenDrawn; }

void PaperToken::spend() { PaperTokenCurrent += platform::RndInt(10000, 0); }

// --- Clock.

QString elapsedClockText(qint64 seconds)
{
    // For 3725 seconds, h is 1, m is (3725 - 3600) / 60 = 2 and s is 5, which gives 01:02:05.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds - 3600 * h) / 60;
    const qint64 s = seconds % 60;
    QString hours = QString::number(h);
    if (h < 10)
        hours.prepend(QLatin1Char('0'));
    QString minutes = QString::number(m);
    if (minutes.size() == 1)
        minutes.prepend(QLatin1Char('0'));
    QString secs = QString::number(s);
    if (secs.size() == 1)
        secs.prepend(QLatin1Char('0'));
    return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + secs;
}

qint64 elapsedSinceDraw()
{
    const QDateTime origin = platform::parseStamp(shell::shared().ClockOrigin);
    // A stamp that does not parse counts as no time elapsed, so the clock shows 00:00:00.
    if (!origin.isValid())
        return 0;
    return origin.secsTo(platform::Now());
}

// --- Enter navigation.

EnterNavigation::EnterNavigation(QObject *parent) : QObject(parent) {}

void EnterNavigation::link(QWidget *from, QWidget *to)
{
    // A box already linked has the filter, so linking it again only replaces its target. The table
    // holds plain pointers: both widgets must live as long as the link is used.
    if (!links_.contains(from))
        from->installEventFilter(this);
    links_.insert(from, to);
}

void EnterNavigation::chain(const std::vector<QWidget *> &boxes, QWidget *after)
{
    // Boxes A, B and C are linked A to B, B to C and C to `after`; an empty list links nothing.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        link(boxes[i], i + 1 < boxes.size() ? boxes[i + 1] : after);
}

bool EnterNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *widget = qobject_cast<QWidget *>(watched);
        // Key_Return is the key of the main keyboard, Key_Enter that of the keypad.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && widget && links_.contains(widget)) {
            if (QWidget *to = links_.value(widget))
                to->setFocus(Qt::TabFocusReason);
            // The key is swallowed even when the target is null, so neither the box itself nor a
            // dialog's default button reacts to it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Question documents.

QuestionDocument::QuestionDocument(QWidget *parent) : platform::DocumentView(parent)
{
    // With no scroll bars, text below the widget's edge is out of reach, so the owner has to size
    // the view from documentHeight.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The viewport, the view and the style sheet can each bring a background; all three are
    // cleared so that the paper shows through.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
}

bool QuestionDocument::setTemplatePath(const QString &path)
{
    // On either failure template_ keeps its earlier text, and fill goes on working with that.
    if (!setDocumentPath(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    template_ = QString::fromUtf8(file.readAll());
    // Filling from an empty table turns the {{...}} markers into blanks, so they are not seen
    // before the first paper is drawn.
    fill({});
    return true;
}

// Escapes as it goes, so a field must hold plain text: HTML inside it would appear literally. In
// 2x-1 the x turns italic, the hyphen becomes U+2212 and the digits stay as they are.
QString QuestionDocument::mathHtml(const QString &text, bool italicLetters)
{
    QString html;
    // Working character by character keeps the inserted tags out of the letter test. That test
    // stops at ASCII because Qt counts Chinese characters as letters too, and these stay upright.
    for (const QChar c : text) {
        if (c == QLatin1Char('-'))
            html += QChar(0x2212);
        else if (c == QLatin1Char('<'))
            html += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            html += QStringLiteral("&gt;");
        else if (c == QLatin1Char('&'))
            html += QStringLiteral("&amp;");
        else if (italicLetters && c.isLetter() && c.unicode() < 128)
            html += QStringLiteral("<i>") + c + QStringLiteral("</i>");
        else
            html += c;
    }
    return html;
}

QString QuestionDocument::sizeHtml(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    compact.replace(QLatin1Char('*'), QChar(0x00D7));
    // Passing false keeps letters upright, so "m * n" is shown as an upright m×n.
    return mathHtml(compact, false);
}

QString QuestionDocument::matrixHtml(int rows, int cols, const QStringList &cells)
{
    // Brackets are the outer borders of two narrow columns either side of the entries.
    const QString line = QStringLiteral("1px solid #000000");
    // The first row adds the top stub and the last row the bottom one. In a matrix of one row both
    // tests hold, so its brackets still close at both ends.
    auto bracketCell = [&](bool left, int row) {
        QString style = (left ? QStringLiteral("border-left:") : QStringLiteral("border-right:")) + line;
        if (row == 0)
            style += QStringLiteral("; border-top:") + line;
        if (row == rows - 1)
            style += QStringLiteral("; border-bottom:") + line;
        return QStringLiteral("<td width=\"5\" style=\"%1\"></td>").arg(style);
    };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse\">");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>") + bracketCell(true, r);
        for (int c = 0; c < cols; ++c) {
            // Cells run row by row: in a 2×3 matrix, row 1 and column 2 give index 1 * 3 + 2 = 5.
            // An index past the end of the list gives a blank cell.
            const int k = r * cols + c;
            const QString cell = k < cells.size() ? cells[k] : QString();
            // The cell text goes in as HTML, so callers must escape it first, as fill does with
            // mathHtml.
            html += QStringLiteral("<td align=\"right\" style=\"white-space:nowrap; padding-left:6px; padding-right:6px\">%1</td>")
                        .arg(cell.isEmpty() ? QStringLiteral("&nbsp;") : cell);
        }
        html += bracketCell(false, r) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

namespace {

// Expands "Name(2..5)" into its fields; any other name stands for itself.
QStringList expandNames(const QStringList &names)
{
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    QStringList out;
    for (const QString &name : names) {
        const auto m = range.match(name);
        if (m.hasMatch()) {
            const int lo = m.captured(2).toInt();
            const int hi = m.captured(3).toInt();
            // A(2..4) gives A(2), A(3) and A(4); a range that ends below its start gives nothing.
            // The pattern admits only word characters in the name, so it cannot bring in a % that
            // the second arg would replace.
            for (int i = lo; i <= hi; ++i)
                out << QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i);
        } else {
            out << name;
        }
    }
    return out;
}

} // namespace

// Walks the template from marker to marker, copying the text between them as it is and putting
// generated HTML in each marker's place. template_ itself stays untouched, so the same document
// can be filled again for each new paper.
void QuestionDocument::fill(const QHash<QString, QString> &fields)
{
    static const QRegularExpression field(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    QString html;
    qsizetype last = 0;
    auto it = field.globalMatch(template_);
    while (it.hasNext()) {
        const auto m = it.next();
        html += template_.mid(last, m.capturedStart() - last);
        // Moved on before the test for words, so a marker holding nothing but spaces drops out of
        // the text instead of being copied.
        last = m.capturedEnd();
        const QStringList words = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // A matrix needs both sizes and at least one name. With fewer words the marker falls to
        // the last branch, which looks up "matrix" as an ordinary field.
        if (words[0] == QLatin1String("matrix") && words.size() >= 4) {
            const int rows = words[1].toInt();
            const int cols = words[2].toInt();
            QStringList cells;
            // Names the table lacks still add an empty cell, so the entries after them keep their
            // places in the grid.
            for (const QString &name : expandNames(words.mid(3)))
                cells << mathHtml(platform::trimSpaces(fields.value(name)));
            html += matrixHtml(rows, cols, cells);
        } else if (words[0] == QLatin1String("system")) {
            QString lines;
            // Unlike the other fields these are not trimmed, and white-space:pre keeps their
            // spaces, so terms aligned with spaces stay in line.
            for (const QString &name : expandNames(words.mid(1)))
                lines += QStringLiteral("<tr><td style=\"white-space:pre\">%1</td></tr>").arg(mathHtml(fields.value(name)));
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr>"
                                   "<td valign=\"middle\"><span style=\"font-size:28pt; font-weight:200\">{</span></td>"
                                   "<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"1\">%1</table></td>"
                                   "</tr></table>")
                        .arg(lines);
        } else {
            // Only the first word counts here. Name|plain splits into the name and its filter;
            // without a bar value(1) is empty, and the text is set as mathematics with italics.
            const QStringList parts = words[0].split(QLatin1Char('|'));
            const QString text = fields.value(parts[0]);
            const QString filter = parts.value(1);
            if (filter == QLatin1String("size"))
                html += sizeHtml(text);
            else
                html += mathHtml(platform::trimSpaces(text), filter != QLatin1String("plain"));
        }
    }
    // Adds what follows the last marker, or the whole template when it has none.
    html += template_.mid(last);
    setHtml(html);
}

int QuestionDocument::documentHeight(int width)
{
    // The resize comes first because the text width is taken from the viewport, which the frame
    // makes narrower than the widget. It stays in effect afterwards, so the caller still has to
    // apply the returned height. A view without a height gets 100 pixels for the measurement.
    resize(width, height() > 0 ? height() : 100);
    document()->setTextWidth(viewport()->width() > 0 ? viewport()->width() : width);
    // Part of a pixel is rounded up so that the last line is not cut, and the frame above and
    // below is added back.
    return static_cast<int>(std::ceil(document()->size().height())) + 2 * frameWidth();
}

// --- Bracketed answer grids.

namespace {
constexpr int BracketSpace = 150; // twips either side of the boxes
constexpr int BracketPad = 45;    // twips above and below the boxes
} // namespace

BracketGrid::BracketGrid(int rows, int cols, const std::vector<QWidget *> &cells, QWidget *parent, int cellWidth,
                         int cellHeight, int gapX, int gapY)
    : QWidget(parent)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::size_t k = static_cast<std::size_t>(r * cols + c);
            // A null or absent box leaves its place empty, and the others keep their positions.
            if (k >= cells.size() || !cells[k])
                continue;
            // The grid becomes the box's parent and deletes it along with itself. This comes
            // before the placing because a position counts from the parent's corner.
            cells[k]->setParent(this);
            setGeometryTwips(cells[k], BracketSpace + c * (cellWidth + gapX), BracketPad + r * (cellHeight + gapY),
                             cellWidth, cellHeight);
        }
    // A gap lies only between boxes, hence cols - 1. With the default sizes, 3 columns take 300 +
    // 2445 + 180 = 2925 twips and 2 rows take 90 + 750 + 60 = 900.
    const int width = 2 * BracketSpace + cols * cellWidth + (cols - 1) * gapX;
    const int height = 2 * BracketPad + rows * cellHeight + (rows - 1) * gapY;
    resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

void BracketGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    // Half the side space, so the stubs end before the boxes: at 15 twips to the pixel the space
    // is 10 pixels, the stub 5, and it runs from 2 to 7.
    const int stub = platform::twipsToPixels(BracketSpace) / 2;
    const int inset = 2;
    // The last pixel is at width() - 1; a line drawn at width() would fall outside the widget.
    const int w = width() - 1;
    const int h = height() - 1;
    painter.drawLine(inset, 0, inset, h);
    painter.drawLine(inset, 0, inset + stub, 0);
    painter.drawLine(inset, h, inset + stub, h);
    painter.drawLine(w - inset, 0, w - inset, h);
    painter.drawLine(w - inset, 0, w - inset - stub, 0);
    painter.drawLine(w - inset, h, w - inset - stub, h);
}

// --- The test paper.

namespace {

QFont bannerFont(double points, bool bold = true)
{
    QFont font = QApplication::font();
    // Qt takes the first family the system has, so without these Chinese serif fonts the text
    // falls back to the application's own.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QApplication::font().family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *bannerLabel(const QString &text, QWidget *banner, double points = 12)
{
    auto *label = new QLabel(text, banner);
    label->setFont(bannerFont(points));
    return label;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Both are in twips, like the geometry in the constructor and in layOut.
constexpr int BannerHeight = 1575;
constexpr int ScrollBarWidth = 300;

} // namespace

TestPaper::TestPaper(platform::Form *window, const TestPaperDesign &design)
    : QObject(window), window_(window), design_(design)
{
    window->setWindowTitle(design.caption);

    paperFrame = new QFrame(window);
    paperFrame->setFrameShape(QFrame::NoFrame);

    cover = new platform::Picture(design.coverPath, window);

    scrollBar = new QScrollBar(Qt::Vertical, window);
    scrollBar->setRange(100, 32767);
    scrollBar->setSingleStep(100);
    scrollBar->setPageStep(300);
    scrollBar->setValue(100);
    platform::WheelPager::install(scrollBar);
    // Connected after the first setValue, so setting up the range and value does not move a paper
    // that has no place yet.
    connect(scrollBar, &QScrollBar::valueChanged, this, &TestPaper::scrollTo);

    banner = new platform::Picture(design.bannerPath, window);
    // The captions, labels and buttons are children of the banner: their coordinates count from
    // its corner, and they stay above the paper with it.
    title = bannerLabel(design.title, banner, 24);
    title->setAlignment(Qt::AlignCenter);
    classCaption = bannerLabel(QStringLiteral("班　级"), banner);
    classLabel = bannerLabel(QString(), banner);
    idCaption = bannerLabel(QStringLiteral("学　号"), banner);
    idLabel = bannerLabel(QString(), banner);
    nameCaption = bannerLabel(QStringLiteral("姓　名"), banner);
    nameLabel = bannerLabel(QString(), banner);
    for (QLabel *label : {classLabel, idLabel, nameLabel})
        setTextColour(label, QColor(0, 0, 255));
    drawButton = new QPushButton(QStringLiteral("生成试题"), banner);
    submitButton = new QPushButton(QStringLiteral("提　交"), banner);
    analysisButton = new QPushButton(QStringLiteral("试卷分析"), banner);
    for (QPushButton *button : {drawButton, submitButton, analysisButton}) {
        button->setFont(bannerFont(12));
        // In a dialog, push buttons are auto-default and Enter could press one; switched off,
        // Enter in a box does not draw or submit a paper.
        button->setAutoDefault(false);
    }
    clockLabel = bannerLabel(QStringLiteral("00:00:00"), banner, 14.25);
    clockLabel->setAlignment(Qt::AlignCenter);
    setBackColour(clockLabel, QColor(255, 192, 192));
    scoreCaption = bannerLabel(QStringLiteral("测试成绩"), banner);
    scoreLabel = bannerLabel(QString(), banner, 14.25);
    setTextColour(scoreLabel, QColor(255, 0, 0));

    setGeometryTwips(classCaption, 120, 1080, 855, 255);
    setGeometryTwips(classLabel, 960, 1080, 1695, 495);
    classLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTwips(idCaption, 2760, 1080, 855, 255);
    setGeometryTwips(idLabel, 3720, 1080, 1815, 375);
    setGeometryTwips(nameCaption, 5880, 1080, 855, 255);
    setGeometryTwips(nameLabel, 6840, 1080, 1455, 375);
    setGeometryTwips(drawButton, 8400, 960, 1335, 495);
    setGeometryTwips(submitButton, 9720, 960, 1335, 495);
    setGeometryTwips(analysisButton, 11040, 960, 1335, 495);
    setGeometryTwips(clockLabel, 12930, 480, 1755, 345);
    setGeometryTwips(scoreCaption, 12840, 1080, 1020, 240);
    setGeometryTwips(scoreLabel, 13920, 1035, 780, 360);

    clockTimer = new QTimer(this);
    // Several ticks a second keep the shown second from lagging noticeably. The timer is only
    // prepared here; beginDraw starts it.
    clockTimer->setInterval(120);
    connect(clockTimer, &QTimer::timeout, this, &TestPaper::tick);

    focusScrollBarOnClick(paperFrame);
}

void TestPaper::layOut()
{
    const double screenWidth = platform::screenWidthTwips();
    const double screenHeight = platform::screenHeightTwips();
    const double windowWidth = screenWidth;
    setGeometryTwips(window_, 0, 0, windowWidth, screenHeight - 450);
    // The layout is computed once from the screen size, so the window is fixed at the size it just
    // received.
    window_->setFixedSize(window_->size());

    setGeometryTwips(banner, 20, 0, windowWidth - 40, BannerHeight);
    // The title is centred on the screen, but on a screen wide enough for the centre to
    // reach the clock it stops to the clock's left rather than run under it.
    const double clockLeft = 12930;
    // On a screen 15360 twips wide the title starts at (15360 - 5175) / 2 = 5092.5. At 28800 the
    // centre would give 11812.5, so the limit of 7635 applies and the title ends at 12810, 120
    // before the clock.
    setGeometryTwips(title, std::min((screenWidth - 5175) / 2, clockLeft - 5175 - 120), 240, 5175, 495);

    const double paperTop = BannerHeight + 40;
    setGeometryTwips(paperFrame, 20, paperTop, windowWidth - 40, design_.paperHeight);
    setGeometryTwips(scrollBar, 20 + (windowWidth - 40) - ScrollBarWidth - 40, BannerHeight, ScrollBarWidth,
                     screenHeight - BannerHeight - 860);
    setGeometryTwips(cover, 20, paperTop, screenWidth, screenHeight - BannerHeight - 1000);

    // The banner stays over the paper as it scrolls up, and the scroll bar over both.
    cover->raise();
    // Each raise() puts its widget above its siblings, so the order of these three calls is the
    // stacking order, with the cover lowest.
    banner->raise();
    scrollBar->raise();
}

void TestPaper::load()
{
    layOut();
    scrollBar->hide();
    clockTimer->stop();
    submitButton->setEnabled(false);
    analysisButton->setEnabled(false);
    // Reaches only the buttons already handed over by setAnswerButtons, so that call has to come
    // before load.
    enableAnswerButtons(false);
    const shell::SharedState &s = shell::shared();
    // storeResult reads the id back from this label, so nothing but the id may be written into it.
    idLabel->setText(s.CurrentUserId);
    nameLabel->setText(s.CurrentUserName);
    classLabel->setText(s.CurrentUserClass);
    for (QPushButton *button : {drawButton, submitButton, analysisButton})
        setBackColour(button, testButtonColour());
    state_ = PaperState::Loaded;
}

void TestPaper::enableAnswerButtons(bool on)
{
    for (QPushButton *button : answerButtons_)
        button->setEnabled(on);
}

void TestPaper::showAnswerButtons(bool on)
{
    for (QPushButton *button : answerButtons_)
        button->setVisible(on);
}

void TestPaper::beginDraw()
{
    // The token continues the generator's sequence; only then is it re-seeded.
    token.draw();
    showAnswerButtons(false);
    platform::Randomize();
    shell::SharedState &s = shell::shared();
    // TestStartStamp goes into the stored result, while ClockOrigin below feeds the running clock;
    // changing one does not move the other.
    s.TestStartStamp = platform::stampText(platform::Now());
    // The first tick arrives through the event loop, after this method has returned, so it already
    // finds the new ClockOrigin.
    clockTimer->start();
    s.ClockOrigin = platform::stampText(platform::Now());
    cover->hide();
    scrollBar->show();
    submitButton->setEnabled(true);
    // Stays off until a submission is confirmed, so a paper in progress cannot be replaced by a
    // new draw.
    drawButton->setEnabled(false);
    analysisButton->setEnabled(false);
    enableAnswerButtons(false);
    state_ = PaperState::Drawn;
}

TestPaper::Submission TestPaper::confirmSubmission()
{
    // Differing copies mean this paper is no longer open for submission. The window is unloaded
    // here, so on Closed the caller must neither score nor store.
    if (!token.intact()) {
        platform::FormRegistry::unloadForm(window_);
        return Submission::Closed;
    }
    // Taken before the question is asked, so time spent on the message box does not count. A
    // declined attempt leaves its stamp behind, and the next attempt overwrites it.
    shell::shared().TestEndStamp = platform::stampText(platform::Now());
    if (platform::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), platform::MsgYesNo, design_.confirmTitle)
        != platform::MsgYes)
        return Submission::Declined;
    // Up to here no control and no token has changed, so a declined paper is still in its drawn
    // state with the clock running.
    token.spend();
    showAnswerButtons(true);
    clockTimer->stop();
    drawButton->setEnabled(true);
    analysisButton->setEnabled(true);
    submitButton->setEnabled(false);
    enableAnswerButtons(true);
    state_ = PaperState::Submitted;
    return Submission::Confirmed;
}

void TestPaper::showTotal(int total)
{
    scoreLabel->setText(QString::number(total));
    // Only publishes the number; storeResult takes the total as an argument of its own, so both
    // calls need the same value.
    shell::shared().TestTotalScore = total;
}

bool TestPaper::storeResult(const TestRecordTable &table, const std::vector<int> &areaPoints, int total)
{
    // The stamps are those left by beginDraw and confirmSubmission, so this must run after a
    // confirmed submission and before the next draw overwrites the start.
    const shell::SharedState &s = shell::shared();
    TestResult result;
    result.userId = platform::trimSpaces(idLabel->text());
    result.startStamp = s.TestStartStamp;
    result.endStamp = s.TestEndStamp;
    result.total = total;
    result.areaPoints = areaPoints;
    // NotStored is the one outcome treated as a failure; any other returns true without a message.
    if (RecordTestResult(table, result) == RecordOutcome::NotStored) {
        reportResultNotStored();
        return false;
    }
    return true;
}

// Works from the stored origin instead of counting timeouts, so late or missed ticks do not make
// the clock drift.
void TestPaper::tick() { clockLabel->setText(elapsedClockText(elapsedSinceDraw())); }

void TestPaper::focusScrollBarOnClick(QWidget *widget) { widget->installEventFilter(this); }

bool TestPaper::eventFilter(QObject *watched, QEvent *event)
{
    // Before the first paper the scroll bar is hidden and a click does nothing.
    if (event->type() == QEvent::MouseButtonPress && !scrollBar->isHidden())
        scrollBar->setFocus(Qt::MouseFocusReason);
    // The click is passed on after the focus has moved, so the clicked widget still handles it.
    return QObject::eventFilter(watched, event);
}

void TestPaper::scrollTo(int value)
{
    // The paper moves up twip for twip as the value grows: 100 puts its top at 1400 and 3000 at
    // -1500, behind the banner. The left edge is read back and kept.
    platform::moveTwips(paperFrame, platform::leftTwips(paperFrame), paperTopForValue(value));
}

} // namespace exams
