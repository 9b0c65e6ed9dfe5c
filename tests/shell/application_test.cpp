#include "platform/document_view.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cstdlib>

namespace {

// The brightness of a pixel, 0 to 255.
int lightness(QRgb pixel) { return QColor(pixel).lightness(); }

// How far the handle's middle stands in brightness from the groove's below it, on the
// bar as it draws itself.
int handleAgainstGroove(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    EXPECT_FALSE(handle.isEmpty());
    EXPECT_FALSE(groove.isEmpty());
    const QImage image = bar->grab().toImage();
    return std::abs(lightness(image.pixel(handle.center())) - lightness(image.pixel(groove.center())));
}

} // namespace

// The test main sets the application up as the program does.
TEST(Application, QtsOwnDialogsSpeakChinese)
{
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("取消"));
    EXPECT_TRUE(box.button(QDialogButtonBox::Save)->text().startsWith(QStringLiteral("保存")));
}

// A scroll bar's handle is found at a glance: it stands well apart in brightness from
// its groove, on a paper's bar and on the bar of a see-through document (a worked
// answer's), whose colours are the program's.
TEST(Application, AScrollBarsHandleStandsOutFromItsGroove)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 400);
    bar.setPageStep(100);
    bar.resize(bar.sizeHint().width(), 300);
    EXPECT_GE(handleAgainstGroove(&bar), 40);
    QWidget window;
    platform::DocumentView view(&window);
    view.setSeeThrough();
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setGeometry(0, 0, 300, 300);
    view.setPlainText(QStringLiteral("一行\n").repeated(100));
    window.resize(300, 300);
    window.show();
    ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_GE(handleAgainstGroove(view.verticalScrollBar()), 40);
}
