/*
 * Turns wheel events into scroll bar steps through event filters, one on the scroll bar for its
 * focus and one on the application for the wheel. The application filter is needed while the pager
 * has an area or its bar has the focus. A list of the living pagers lets each one find out whether
 * the pointer is over another's area.
 */
#include "platform/wheel.h"

#include "platform/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
constexpr int NotchDelta = 120;

std::vector<WheelPager *> &pagers()
{
    static std::vector<WheelPager *> all;
    return all;
}
} // namespace

WheelPager::WheelPager(QScrollBar *scrollBar) : QObject(scrollBar), bar_(scrollBar), scrollBar_(scrollBar)
{
    scrollBar->setFocusPolicy(Qt::StrongFocus);
    scrollBar->installEventFilter(this);
    pagers().push_back(this);
}

WheelPager::~WheelPager()
{
    // The list holds bare pointers, which of() and the filters of other pagers follow, so a pager
    // must leave it before it is gone.
    auto &all = pagers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

WheelPager *WheelPager::install(QScrollBar *scrollBar) { return new WheelPager(scrollBar); }

WheelPager *WheelPager::of(QScrollBar *scrollBar)
{
    for (WheelPager *pager : pagers())
        if (pager->bar_ == scrollBar)
            return pager;
    return nullptr;
}

void WheelPager::setArea(QWidget *area)
{
    const bool listening = active_ || area_;
    area_ = area;
    if (area && !listening)
        qApp->installEventFilter(this);
}

int WheelPager::notchStep() const
{
    return scrollBar_.isNull() ? notchStep_ : std::max(notchStep_, scrollBar_->pageStep());
}

void WheelPager::setActive(bool on)
{
    if (active_ == on)
        return;
    active_ = on;
    // A part of a notch gathered before the focus changed must not count towards the next one.
    pendingDelta_ = 0;
    if (area_)
        return; // listening all along
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool WheelPager::overArea(const QWidget *widget) const
{
    return area_ && widget && (widget == area_ || area_->isAncestorOf(widget));
}

bool WheelPager::handleWheel(QWheelEvent *event) { return !scrollBar_.isNull() && active_ && page(event); }

bool WheelPager::page(QWheelEvent *event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (event->buttons() != Qt::NoButton)
        return false;
    pendingDelta_ += event->angleDelta().y();
    const int step = notchStep();
    const int before = scrollBar_->value();
    int target = before;
    // Whole notches are taken out and the rest is kept: a pending delta of -300 moves two steps
    // down and leaves -60, so another -60 completes the third.
    while (pendingDelta_ <= -NotchDelta) {
        target += step;
        pendingDelta_ += NotchDelta;
    }
    while (pendingDelta_ >= NotchDelta) {
        target -= step;
        pendingDelta_ -= NotchDelta;
    }
    if (target == before)
        return false;
    scrollBar_->setValue(std::clamp(target, scrollBar_->minimum(), scrollBar_->maximum()));
    return true;
}

bool WheelPager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bar_) {
        if (event->type() == QEvent::FocusIn)
            setActive(true);
        else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            setActive(false);
    }
    // Qt also sends wheel events to objects that are not widgets, such as the native window, and
    // the cast below needs a widget.
    if (event->type() != QEvent::Wheel || scrollBar_.isNull() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // Each event is seen once, at the widget it was sent to. The area under the
    // pointer pages whether or not its scroll bar has the focus; a focused scroll bar
    // pages for the rest of its window, but not over another paged area.
    bool mine = overArea(widget) && scrollBar_->isVisible() && scrollBar_->isEnabled();
    if (!mine && active_ && widget->window() == scrollBar_->window()) {
        mine = std::none_of(pagers().begin(), pagers().end(),
                            [&](const WheelPager *other) { return other != this && other->overArea(widget); });
    }
    if (!mine)
        return QObject::eventFilter(watched, event);
    // The event is consumed even when no whole notch has gathered or a modifier is held, so a
    // control under the pointer does not change its value by the wheel.
    page(static_cast<QWheelEvent *>(event));
    return true;
}

int threeLinesInTwips(const QFont &font)
{
    // For a line spacing of 16 pixels at 96 DPI this gives 48 pixels, or 720 twips.
    return static_cast<int>(pixelsToTwips(3 * QFontMetrics(font).lineSpacing()));
}

} // namespace platform
