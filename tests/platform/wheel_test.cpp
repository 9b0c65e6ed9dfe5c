#include "platform/wheel.h"

#include "support/window_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A long window: a scroll bar with large change 100 and an answer box.
class WheelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        bar = new QScrollBar(Qt::Vertical, &window);
        bar->setGeometry(380, 0, 20, 300);
        bar->setRange(0, 1000);
        bar->setPageStep(100);
        box = new QLineEdit(&window);
        box->setGeometry(10, 10, 100, 20);
        platform::WheelPager::install(bar);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }

    void wheel(QWidget *target, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButtons buttons = Qt::NoButton)
    {
        QPointF pos(5, 5);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), buttons, mods, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(target, &event);
    }

    QWidget window;
    QScrollBar *bar = nullptr;
    QLineEdit *box = nullptr;
};

TEST_F(WheelTest, OneNotchIsOneLargeChangeWhileTheScrollBarHasTheFocus)
{
    bar->setFocus();
    testsupport::settle();
    ASSERT_TRUE(bar->hasFocus());
    wheel(&window, -120);
    EXPECT_EQ(bar->value(), 100);
    wheel(box, -120); // anywhere over the window
    EXPECT_EQ(bar->value(), 200);
    wheel(&window, 120);
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(WheelTest, ModifiersAndButtonsDoNothing)
{
    bar->setFocus();
    testsupport::settle();
    wheel(&window, -120, Qt::ControlModifier);
    wheel(&window, -120, Qt::ShiftModifier);
    wheel(&window, -120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(WheelTest, FineWheelsAddUpToWholeNotches)
{
    bar->setFocus();
    testsupport::settle();
    wheel(&window, -40);
    wheel(&window, -40);
    EXPECT_EQ(bar->value(), 0);
    wheel(&window, -40);
    EXPECT_EQ(bar->value(), 100);
    wheel(&window, -240); // a fast spin reported at once: two notches
    EXPECT_EQ(bar->value(), 300);
}

TEST_F(WheelTest, StopsAtTheMaximum)
{
    bar->setFocus();
    testsupport::settle();
    bar->setValue(1000);
    wheel(&window, -120);
    EXPECT_EQ(bar->value(), 1000);
}

TEST_F(WheelTest, WithoutTheFocusTheWheelLeavesThePageAlone)
{
    box->setFocus();
    testsupport::settle();
    wheel(&window, -120);
    EXPECT_EQ(bar->value(), 0);
    bar->setFocus();
    testsupport::settle();
    box->setFocus();
    testsupport::settle();
    wheel(&window, -120);
    EXPECT_EQ(bar->value(), 0);
}

// The focus leaves a scroll bar while ~QWidget runs, when it is no longer a QScrollBar:
// its pager sees that focus change, and it must not take the object for a scroll bar then.
TEST_F(WheelTest, AScrollBarHoldingTheFocusCanBeDestroyed)
{
    platform::WheelPager::of(bar)->setArea(box); // another pager listening to the whole program
    for (const bool withArea : {false, true}) {
        auto *doomed = new QScrollBar(Qt::Vertical, &window);
        doomed->setGeometry(360, 0, 20, 300);
        doomed->setRange(0, 1000);
        platform::WheelPager *pager = platform::WheelPager::install(doomed);
        if (withArea)
            pager->setArea(&window);
        doomed->show();
        doomed->setFocus();
        testsupport::settle();
        ASSERT_TRUE(doomed->hasFocus()) << withArea;
        ASSERT_TRUE(pager->active()) << withArea;
        delete doomed;
        // The window's own scroll bar pages as before.
        bar->setValue(0);
        bar->setFocus();
        testsupport::settle();
        wheel(&window, -120);
        EXPECT_EQ(bar->value(), 100) << withArea;
    }
}

} // namespace
