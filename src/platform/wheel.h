#pragma once
// Mouse-wheel paging of long windows.
//
// A long window shows one tall frame moved by a vertical scroll bar. While that
// scroll bar has the keyboard focus, every whole wheel notch anywhere over the
// window pages the scroll bar once in the wheel's direction (towards the user is
// Page Down), and its change handling moves the frame. Fine-grained wheels and
// touchpads report fractions of a notch; they add up to whole notches. A notch
// with Shift, Ctrl or a mouse button held does nothing. Without the focus on the
// scroll bar the wheel leaves the page alone.
//
// The state is held per scroll bar, so windows never share or chain handlers.

#include <QObject>
#include <QPointer>

class QScrollBar;
class QWheelEvent;

namespace platform {

class WheelPager : public QObject {
    Q_OBJECT
public:
    // Installs paging for the scroll bar; the pager lives as long as the scroll bar.
    static WheelPager *install(QScrollBar *scrollBar);

    bool active() const { return active_; }
    // Handles one wheel event for the pager's window; true when it paged.
    bool handleWheel(QWheelEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelPager(QScrollBar *scrollBar);
    void setActive(bool on);

    QPointer<QScrollBar> scrollBar_;
    bool active_ = false;
    int pendingDelta_ = 0;
};

} // namespace platform
