#include "widgets/paged_scroll_bar.h"

#include "platform/wheel.h"

namespace widgets {

PagedScrollBar::PagedScrollBar(const PagedRange &range, QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setRange(range.minimum, range.maximum);
    setSingleStep(range.smallChange);
    setPageStep(range.largeChange);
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
