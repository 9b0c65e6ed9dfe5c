/*
 * Sets up a vertical scroll bar from a range record, attaches a wheel pager to it and computes
 * where scrolling should stop.
 */
#include "widgets/paged_scroll_bar.h"

#include "platform/wheel.h"

#include <algorithm>
#include <cmath>

namespace widgets {

int scrollEnd(double topAtZero, double contentHeight, double visibleBottom, int minimum, int maximum)
{
    // For example 100 + 5000.5 - 3000 gives 2101; a result below minimum becomes minimum.
    const double end = std::ceil(topAtZero + contentHeight - visibleBottom);
    return static_cast<int>(std::clamp(end, static_cast<double>(minimum), static_cast<double>(maximum)));
}

PagedScrollBar::PagedScrollBar(const PagedRange &range, QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setRange(range.minimum, range.maximum);
    setSingleStep(range.smallChange);
    setPageStep(range.largeChange);
    // Set after the range, since the bar clamps a value to it.
    setValue(range.value);
    platform::WheelPager::install(this);
}

void PagedScrollBar::setPagedArea(QWidget *area, int notchStep)
{
    platform::WheelPager *pager = platform::WheelPager::of(this);
    pager->setArea(area);
    pager->setNotchStep(notchStep);
}

} // namespace widgets
