#include "platform/wheel.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace platform {

namespace {
constexpr int NotchDelta = 120;
}

WheelPager::WheelPager(QScrollBar *scrollBar) : QObject(scrollBar), scrollBar_(scrollBar)
{
    scrollBar->setFocusPolicy(Qt::StrongFocus);
    scrollBar->installEventFilter(this);
}

WheelPager *WheelPager::install(QScrollBar *scrollBar) { return new WheelPager(scrollBar); }

void WheelPager::setActive(bool on)
{
    if (active_ == on)
        return;
    active_ = on;
    pendingDelta_ = 0;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool WheelPager::handleWheel(QWheelEvent *event)
{
    if (!scrollBar_ || !active_)
        return false;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (event->buttons() != Qt::NoButton)
        return false;
    pendingDelta_ += event->angleDelta().y();
    bool paged = false;
    while (pendingDelta_ <= -NotchDelta) {
        scrollBar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
        pendingDelta_ += NotchDelta;
        paged = true;
    }
    while (pendingDelta_ >= NotchDelta) {
        scrollBar_->triggerAction(QAbstractSlider::SliderPageStepSub);
        pendingDelta_ -= NotchDelta;
        paged = true;
    }
    return paged;
}

bool WheelPager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollBar_) {
        if (event->type() == QEvent::FocusIn)
            setActive(true);
        else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            setActive(false);
    }
    if (active_ && event->type() == QEvent::Wheel && scrollBar_) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only wheel events over this scroll bar's own window; each event is seen
        // once, at the widget it was sent to.
        if (widget && widget->window() == scrollBar_->window()) {
            handleWheel(static_cast<QWheelEvent *>(event));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
