#include "widgets/flat_button.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

FlatButton::FlatButton(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    imgButton = new QLabel(this);
    imgButton->setMouseTracking(true);
    imgButton->installEventFilter(this);
    Redraw();
}

void FlatButton::setStyle(int style)
{
    if (style == style_)
        return;
    style_ = style;
    Redraw();
}

void FlatButton::setNormalPicture(const QPixmap &picture)
{
    normal_ = picture;
    Redraw();
}

void FlatButton::setHoverPicture(const QPixmap &picture)
{
    hover_ = picture;
    Redraw();
}

void FlatButton::ShowMsg(const QString &text)
{
    platform::msgBox(QStringLiteral("Show Msg :") + text, platform::MsgInformation, QStringLiteral("平面按钮"));
}

void FlatButton::Redraw()
{
    // Moving the parts may bring resize and paint events; they must not lay out again.
    if (busy_)
        return;
    busy_ = true;
    ++redraws_;
    imgButton->hide();
    const QPixmap &picture = style_ == 0 ? normal_ : hover_;
    imgButton->setPixmap(picture);
    imgButton->resize(picture.size());
    imgButton->move((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    // A redraw always lays the frame out raised.
    sunken_ = false;
    imgButton->show();
    update();
    busy_ = false;
}

void FlatButton::paintEvent(QPaintEvent *)
{
    if (style_ != 1)
        return;
    // The frame: light edges at the top and left and dark ones at the bottom and right
    // look raised; swapped they look sunken.
    const int w = static_cast<int>(platform::roundHalfEven(width() - platform::twipsToPixels(30) + 1)) - 1;
    const int h = static_cast<int>(platform::roundHalfEven(height() - platform::twipsToPixels(30) + 1)) - 1;
    const QColor light = sunken_ ? QColor(128, 128, 128) : QColor(Qt::white);
    const QColor dark = sunken_ ? QColor(Qt::white) : QColor(128, 128, 128);
    QPainter p(this);
    p.setPen(light);
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(dark);
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
}

void FlatButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Redraw();
}

void FlatButton::mouseMoveEvent(QMouseEvent *event)
{
    setStyle(1);
    // The move is the button's own: passed on, it would reach the host, which takes a
    // move over its surface for the mouse leaving the button.
    event->accept();
}

bool FlatButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgButton) {
        switch (event->type()) {
        case QEvent::MouseMove:
            setStyle(1);
            return true; // the picture's moves stop here, as the button's own do
        case QEvent::MouseButtonPress:
            pressed_ = true;
            SwapEdges();
            update();
            return true;
        case QEvent::MouseButtonRelease: {
            SwapEdges();
            update();
            const bool inside = imgButton->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
            const bool click = pressed_ && inside;
            pressed_ = false;
            if (click)
                emit Click();
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace widgets
