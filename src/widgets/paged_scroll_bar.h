#pragma once
// The paged scroll bar of a long window: a vertical bar whose value moves a tall
// frame, paged by the mouse wheel over that frame, or anywhere over the window while
// the bar has the focus (platform::WheelPager).

#include <QScrollBar>

namespace widgets {

struct PagedRange {
    int minimum = 0;
    int maximum = 32767;
    int smallChange = 100;
    int largeChange = 300;
    int value = 0;
};

// Where a paged area's scrolling ends: the bar value (twips) at which content whose top
// stands at topAtZero − value and whose height is contentHeight has its end at
// visibleBottom (rounded up, so the end is in view), kept within minimum and maximum.
int scrollEnd(double topAtZero, double contentHeight, double visibleBottom, int minimum, int maximum);

class PagedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    PagedScrollBar(const PagedRange &range, QWidget *parent);

    // The area the bar moves: the wheel over it pages the bar, one notch by
    // `notchStep` of the bar's units (never less than the large change).
    void setPagedArea(QWidget *area, int notchStep = 0);
};

} // namespace widgets
