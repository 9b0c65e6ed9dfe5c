/*
 * Builds a help panel from child widgets placed in twips and switches it between full size and a
 * small strip. A click of the button reaches FlatButton1_Click, which flips style_, resizes the
 * panel, calls layOut and then emits Change. layOut sizes the text, and paintEvent draws the
 * edges, only while style_ is 1. Mouse moves over the panel or its text put the button back to its
 * normal look.
 */
#include "widgets/help_box.h"

#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/flat_button.h"
#include "widgets/style.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

using platform::twipsToPixels;

namespace {
const QColor PanelColour(141, 188, 248);
} // namespace

HelpBox::HelpBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackColour(this, PanelColour);
    // Without tracking, moves arrive only while a mouse button is held, and the button would keep
    // its hover look.
    setMouseTracking(true);

    lblTitle = new QLabel(QStringLiteral("帮助"), this);
    lblTitle->setFont(songFont(12, true));
    platform::setGeometryTwips(lblTitle, 120, 120, 3975, 255);

    lblText = new QLabel(this);
    lblText->setFont(songFont(12, true));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setAutoFillBackground(true);
    setBackColour(lblText, QColor(192, 255, 192));
    setTextColour(lblText, QColor(255, 0, 0));
    lblText->setMouseTracking(true);
    lblText->installEventFilter(this);
    platform::moveTwips(lblText, 120, 480);

    FlatButton1 = new FlatButton(this);
    platform::setGeometryTwips(FlatButton1, 0, 120, 375, 295);
    FlatButton1->setStyle(0);
    FlatButton1->setNormalPicture(collapsePicture());
    FlatButton1->setHoverPicture(collapsePicture());
    connect(FlatButton1, &FlatButton::Click, this, &HelpBox::FlatButton1_Click);
    layOut();
}

QString HelpBox::Title() const { return lblTitle->text(); }
void HelpBox::setTitle(const QString &title) { lblTitle->setText(title); }
QString HelpBox::Text() const { return text_; }

void HelpBox::setText(const QString &text)
{
    // Lines joined by CR LF show as separate lines; an empty line between two shows as
    // a small gap, so that the lines of a panel fit in it in the program's face, whose
    // lines run taller than those of the classic 宋体.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_ = lines;
    QString html;
    bool gap = false;
    // Blank lines only set gap, so several in a row give one gap and those at the start or end
    // give none: "a\r\n\r\n\r\nb" becomes two paragraphs, the second with a 5 pixel top margin.
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            gap = true;
            continue;
        }
        // The escaped line goes in last, so a "%1" within the help text is not taken for a place
        // marker.
        html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:0\">%2</p>")
                    .arg(gap && !html.isEmpty() ? 5 : 0)
                    .arg(line.toHtmlEscaped());
        gap = false;
    }
    lblText->setTextFormat(Qt::RichText);
    lblText->setText(html);
}

void HelpBox::layOut()
{
    const double w = platform::widthTwips(this);
    const double h = platform::heightTwips(this);
    platform::moveTwips(FlatButton1, w - platform::widthTwips(FlatButton1) - 100, 120);
    // The text starts at 120, 480, so this leaves 120 twips to its right and 100 below. While
    // collapsed it keeps its expanded size.
    if (style_ == 1)
        lblText->resize(std::max(0, twipsToPixels(w - 240)), std::max(0, twipsToPixels(h - 580)));
    update();
}

void HelpBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void HelpBox::paintEvent(QPaintEvent *)
{
    if (style_ != 1)
        return; // collapsed, the edges keep their places and are cut off
    QPainter p(this);
    const int w = width() - 1, h = height() - 1;
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(0, 1, w, 1);
    p.drawLine(1, 0, 1, h);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
}

void HelpBox::FlatButton1_Click()
{
    if (style_ == 1) {
        // Cleared before the resize, so that layOut does not shrink the text to the strip.
        style_ = 0;
        // The panel starts expanded, so a size is saved here before the other branch first reads
        // it.
        expandedWidth_ = static_cast<int>(platform::roundHalfEven(platform::widthTwips(this)));
        expandedHeight_ = static_cast<int>(platform::roundHalfEven(platform::heightTwips(this)));
        resize(twipsToPixels(1575), twipsToPixels(495));
        layOut();
        FlatButton1->setStyle(0);
        FlatButton1->setNormalPicture(expandPicture());
        FlatButton1->setHoverPicture(expandPicture());
    } else {
        resize(twipsToPixels(expandedWidth_), twipsToPixels(expandedHeight_));
        style_ = 1;
        // A resize event handled inside resize() still sees style_ as 0 and leaves the text alone,
        // so the text gets its size here.
        layOut();
        FlatButton1->setStyle(0);
        FlatButton1->setNormalPicture(collapsePicture());
        FlatButton1->setHoverPicture(collapsePicture());
    }
    emit Change();
}

void HelpBox::mouseMoveEvent(QMouseEvent *event)
{
    FlatButton1->setStyle(0);
    QWidget::mouseMoveEvent(event);
}

bool HelpBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblText && event->type() == QEvent::MouseMove)
        FlatButton1->setStyle(0);
    return QWidget::eventFilter(watched, event);
}

namespace {

// A small window frame: a title bar in medium blue over a light body.
void windowFrame(QPainter &p, const QRect &r)
{
    p.setPen(QColor(40, 90, 170));
    p.setBrush(QColor(236, 244, 255));
    p.drawRect(r);
    // The outline of drawRect reaches one pixel past the width: for left 6 and width 13 it stands
    // at 6 and 19, and the title bar fills 7 to 18.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 3), QColor(70, 120, 200));
}

QPixmap canvas(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(PanelColour);
    return pixmap;
}

} // namespace

QPixmap HelpBox::collapsePicture()
{
    QPixmap pixmap = canvas(21, 18);
    QPainter p(&pixmap);
    windowFrame(p, QRect(6, 1, 13, 10));
    windowFrame(p, QRect(1, 6, 13, 10));
    return pixmap;
}

QPixmap HelpBox::expandPicture()
{
    QPixmap pixmap = canvas(21, 17);
    QPainter p(&pixmap);
    windowFrame(p, QRect(2, 2, 16, 12));
    return pixmap;
}

} // namespace widgets
