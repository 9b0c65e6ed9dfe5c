#pragma once
// The paged scroll bar of a long window: a vertical bar whose value moves a tall
// frame, paged by the mouse wheel while it has the focus (platform::WheelPager).

#include <QScrollBar>

namespace widgets {

struct PagedRange {
    int minimum = 0;
    int maximum = 32767;
    int smallChange = 100;
    int largeChange = 300;
    int value = 0;
};

class PagedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    PagedScrollBar(const PagedRange &range, QWidget *parent);
};

} // namespace widgets
