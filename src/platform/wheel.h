#pragma once
// Mouse-wheel paging of long windows.
//
// A long window shows one tall area moved by a vertical scroll bar. Every whole
// wheel notch over that area (answer boxes and other controls in it included) moves
// the scroll bar in the wheel's direction (towards the user is down), and its change
// handling moves the area; so does a notch anywhere over the window while the scroll
// bar has the keyboard focus, unless the pointer is over another paged area. One notch
// moves the scroll bar by its notch step (at least its large change). Fine-grained
// wheels and touchpads report fractions of a notch; they add up to whole notches.
// A notch with Shift, Ctrl or a mouse button held does nothing, and the scroll bar
// stops at its ends.
//
// The state is held per scroll bar, so windows never share or chain handlers.

#include <QObject>
#include <QPointer>

class QFont;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace platform {

class WheelPager : public QObject {
    Q_OBJECT
public:
    // Installs paging for the scroll bar; the pager lives as long as the scroll bar.
    static WheelPager *install(QScrollBar *scrollBar);
    // The pager of a scroll bar, or nullptr.
    static WheelPager *of(QScrollBar *scrollBar);

    // The area the scroll bar moves: the wheel over it pages without the focus.
    void setArea(QWidget *area);
    // How far one notch moves the scroll bar, in its own units; never less than its
    // large change (the default).
    void setNotchStep(int step) { notchStep_ = step; }
    int notchStep() const;

    bool active() const { return active_; }
    // Handles one wheel event for the pager's window; true when it paged.
    bool handleWheel(QWheelEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelPager(QScrollBar *scrollBar);
    ~WheelPager() override;
    void setActive(bool on);
    bool overArea(const QWidget *widget) const;
    bool page(QWheelEvent *event);

    // The scroll bar as the object events are sent to, for telling it apart. Its focus
    // leaves while ~QWidget runs, when it is no longer a QScrollBar: comparing through
    // scrollBar_ would cast it to one. The pager is its child, so this never dangles.
    const QObject *const bar_;
    QPointer<QScrollBar> scrollBar_;
    QPointer<QWidget> area_;
    bool active_ = false;
    int pendingDelta_ = 0;
    int notchStep_ = 0;
};

// About three lines of text in that font, in twips: the notch step of an area whose
// scroll bar counts in twips.
int threeLinesInTwips(const QFont &font);

} // namespace platform
