/*
 * Checks the two menus and the about window, first as pure layout arithmetic and then on real
 * windows. The fixtures fix the screen at 15360 by 12000 twips, so positions can be written as
 * plain numbers and compared to within a pixel. Clicks on menu buttons go through the launcher,
 * and their side effects are read from the state returned by shared(): two test flags and a start
 * stamp. The about window tests drive its scroll bar by value, by click and by synthetic wheel
 * events, then read the position of the page frame.
 */
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_window.h"
#include "platform/clock.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "shell/frmxdsy.h"
#include "shell/frmzhongxjj.h"
#include "shell/launchers.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace data;
using namespace shell;
using testsupport::settle;

namespace {

// A position in twips read back from pixels is exact to within one pixel.
double pixelTwips() { return platform::pixelsToTwips(1); }

// Base fixture for windows whose geometry follows the screen. Layout results are compared exactly,
// since they are plain doubles, while positions of shown widgets go through whole pixels and need
// the tolerance in expectPlacedAt().
class MenuTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // Must come before a test shows its window, because the expected positions are worked out
        // from this screen size and not from that of the machine running the test.
        platform::setScreenSizeTwipsForTest(15360, 12000);
    }

    // Takes a rectangle as left, top, width, height in twips. Each of the four is checked
    // separately, so a failure tells which one is off.
    void expectPlacedAt(QWidget *widget, const QRectF &twips)
    {
        EXPECT_NEAR(platform::leftTwips(widget), twips.left(), pixelTwips());
        EXPECT_NEAR(platform::topTwips(widget), twips.top(), pixelTwips());
        EXPECT_NEAR(platform::widthTwips(widget), twips.width(), pixelTwips());
        EXPECT_NEAR(platform::heightTwips(widget), twips.height(), pixelTwips());
    }
};

TEST_F(MenuTest, TestMenuLayoutOnAScreen12000TwipsHigh)
{
    const TestMenuLayout layout = testMenuLayout(15360, 12000);
    EXPECT_EQ(layout.window, QRectF(10, 10, 15360, 12000));
    EXPECT_DOUBLE_EQ(layout.buttons[0].top(), 3530);
    EXPECT_DOUBLE_EQ(layout.gap, 1202.5);
    // Rows are one button height plus one gap apart, 765 + 1202.5 = 1967.5, which gives tops of
    // 3530, 5497.5 and 7465 for rows of one, two and three buttons.
    EXPECT_DOUBLE_EQ(layout.buttons[1].top(), 3530 + 765 + 1202.5);
    EXPECT_DOUBLE_EQ(layout.buttons[2].top(), 3530 + 765 + 1202.5);
    for (int i = 3; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(layout.buttons[i].top(), 3530 + 2 * (765 + 1202.5));
    const double w = 3615;
    const double left0 = (15360 - w) / 2;
    // With w = 3615 the first button is centred at 5872.5. Neighbours in a row are w + w / 3 =
    // 4820 apart, and each lower row starts 2410, two thirds of w, further left. The second row is
    // therefore at 3462.5 and 8282.5, the third at 1052.5, 5872.5 and 10692.5.
    const double expectedLefts[6] = {left0,
                                     left0 - 2410,
                                     left0 - 2410 + w + w / 3,
                                     left0 - 2410 - 2 * w / 3,
                                     left0 - 2410 - 2 * w / 3 + w + w / 3,
                                     left0 - 2410 - 2 * w / 3 + 2 * (w + w / 3)};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(layout.buttons[i].left(), expectedLefts[i]) << i;
        EXPECT_DOUBLE_EQ(layout.buttons[i].width(), 3615);
        EXPECT_DOUBLE_EQ(layout.buttons[i].height(), 765);
    }
    // Each row is centred on the screen.
    EXPECT_DOUBLE_EQ(layout.buttons[1].left() + layout.buttons[2].right(), 15360);
    // Equal margins mean that the left edge of the first button and the right edge of the last add
    // up to the screen width: 1052.5 + (10692.5 + 3615) = 15360.
    EXPECT_DOUBLE_EQ(layout.buttons[3].left() + layout.buttons[5].right(), 15360);
}

TEST_F(MenuTest, TheTestMenuPlacesItselfAndItsPictureButtons)
{
    mainForm *menu = platform::show<mainForm>();
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("线性代数Kestrum在线测试系统"));
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMinimizeButtonHint);
    const TestMenuLayout &layout = menu->layoutTwips();
    EXPECT_DOUBLE_EQ(layout.gap, 1202.5);
    // frameGeometry() includes the title bar and borders, unlike geometry(), so the whole window
    // including its frame has to match the screen size.
    EXPECT_NEAR(platform::pixelsToTwips(menu->frameGeometry().width()), 15360, pixelTwips());
    EXPECT_NEAR(platform::pixelsToTwips(menu->frameGeometry().height()), 12000, pixelTwips()); // outer size
    for (int i = 0; i <= 5; ++i) {
        expectPlacedAt(menu->Command1(i), layout.buttons[i]);
        EXPECT_TRUE(menu->Command1(i)->hasPicture()) << i;
        EXPECT_TRUE(menu->Command1(i)->text().isEmpty());
    }
    EXPECT_TRUE(menu->Background->isValid());
    EXPECT_EQ(menu->Background->geometry(), menu->rect());
    EXPECT_TRUE(menu->CentreName->isValid());
    EXPECT_TRUE(menu->Label1->text().isEmpty());
    EXPECT_EQ(menu->Label1->toolTip(), QStringLiteral("Orvale简介"));
    expectPlacedAt(menu->Label1, QRectF(840, 9480, 6015, 615));
}

TEST_F(MenuTest, TheTestMenuSetsTheTestFlagsAndOpensEachTest)
{
    mainForm *menu = platform::show<mainForm>();
    SharedState &s = shared();
    // The rows depend on their order, as each one expects the flags left by the clicks before it.
    // Button 3 gives true and 0, button 4 adds -1, and buttons 0, 1 and 2 change neither. The
    // second click on button 5 must clear both again although its window is already loaded.
    const struct {
        int button;
        const char *key;
        bool chapter4;
        int chapter5;
    } steps[] = {
        // The comprehensive test clears both flags; chapter 4 afterwards sets only its own.
        {5, "Frmzonghe", false, 0}, {3, "Form40", true, 0},  {4, "Form50", true, -1},    {0, "Form0", true, -1},
        {1, "Form20", true, -1},    {2, "Form30", true, -1}, {5, "Frmzonghe", false, 0},
    };
    // Both flags start set, so that the first step can only pass if button 5 really clears them.
    s.Chapter4TestActive = true;
    s.Chapter5TestActive = -1;
    for (const auto &step : steps) {
        const QString key = QString::fromLatin1(step.key);
        QTest::mouseClick(menu->Command1(step.button), Qt::LeftButton);
        settle();
        platform::Form *opened = launched(key);
        ASSERT_NE(opened, nullptr) << step.button;
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), launcherCaption(key)) << step.key;
        EXPECT_EQ(s.Chapter4TestActive, step.chapter4) << step.button;
        EXPECT_EQ(s.Chapter5TestActive, step.chapter5) << step.button;
    }
    // The chapter-2 test is the finished window, the others still say they are not.
    EXPECT_NE(platform::peek<exams::Form20>(), nullptr);
    // A test that is open already is only shown again.
    platform::Form *form40 = launched(QStringLiteral("Form40"));
    // Hiding keeps the form loaded, so the same pointer must come back and become visible again.
    form40->hide();
    menu->Command1_Click(3);
    EXPECT_EQ(launched(QStringLiteral("Form40")), form40);
    EXPECT_TRUE(form40->isVisible());
    // Closing the menu leaves the tests open.
    menu->close();
    settle();
    EXPECT_EQ(platform::peek<mainForm>(), nullptr);
    EXPECT_NE(launched(QStringLiteral("Form40")), nullptr);
}

TEST_F(MenuTest, ExperimentMenuLayout)
{
    // Two columns of five buttons: indexes 0 to 4 run down the left one and 5 to 9 down the right
    // one, hence i % 5 for the row and i < 5 for the column.
    const ExperimentMenuLayout layout = experimentMenuLayout(15360, 12000);
    EXPECT_EQ(layout.window, QRectF(10, 10, 15360, 12000));
    const double tops[5] = {3240, 4560, 5880, 7200, 8520};
    for (int i = 0; i <= 9; ++i) {
        // The columns are 5875 wide with 1000 between them, 12750 in all, and are centred: (15360
        // - 12750) / 2 = 1305.
        EXPECT_DOUBLE_EQ(layout.buttons[i].left(), i < 5 ? 1305 : 1305 + 5875 + 1000) << i;
        EXPECT_DOUBLE_EQ(layout.buttons[i].top(), tops[i % 5]) << i;
        EXPECT_DOUBLE_EQ(layout.buttons[i].width(), 5875);
        EXPECT_DOUBLE_EQ(layout.buttons[i].height(), 735);
    }
    // The same centring on a wider screen: (28800 - 12750) / 2 = 8025. The block keeps its size
    // and only its margins grow.
    EXPECT_DOUBLE_EQ(experimentMenuLayout(28800, 16200).buttons[0].left(), 8025);
    // A taller screen moves the block down by half its extra height.
    EXPECT_DOUBLE_EQ(experimentMenuLayout(28800, 16200).buttons[0].top(), 3240 + 2100);
    EXPECT_DOUBLE_EQ(experimentMenuLayout(28800, 16200).buttons[9].top(), 8520 + 2100);
}

TEST_F(MenuTest, TheExperimentMenuSeedsTheGeneratorAndStampsTheStart)
{
    platform::ClockOverride clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    shared().TestStartStamp = QStringLiteral("2026-03-02 09:00:00"); // a paper drawn earlier
    // Seeds 1 here and 2 below differ on purpose. The two draws can agree only if seeding from the
    // clock overrides whatever seed was there before.
    platform::seedRandom(1);
    Frmxdsy *menu = platform::show<Frmxdsy>();
    // Drawn straight after the menu has loaded, and before the clock is moved, since the
    // comparison needs both draws to be the first after seeding at the same moment.
    const double afterMenu = platform::Rnd();
    EXPECT_EQ(shared().TestStartStamp, QStringLiteral("2026-03-02 10:00:00"));
    // Seeded from the clock: the same moment gives the same draws.
    platform::seedRandom(2);
    platform::Randomize();
    EXPECT_EQ(platform::Rnd(), afterMenu);

    EXPECT_EQ(menu->windowTitle(), QStringLiteral("线性代数Kestrum在线实验系统"));
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (int i = 0; i <= 9; ++i) {
        expectPlacedAt(menu->Command1(i), menu->layoutTwips().buttons[i]);
        EXPECT_TRUE(menu->Command1(i)->hasPicture()) << i;
        EXPECT_EQ(menu->Command1(i)->palette().color(QPalette::Button), QColor(224, 224, 224));
    }
    EXPECT_TRUE(menu->Background->isValid());
    EXPECT_EQ(menu->Label1->toolTip(), QStringLiteral("Orvale简介"));
    expectPlacedAt(menu->Label1, QRectF(600, 120, 5895, 615));

    // Showing the loaded menu again changes neither; a fresh load takes a new stamp.
    clock.advanceMs(60000);
    platform::show<Frmxdsy>();
    EXPECT_EQ(shared().TestStartStamp, QStringLiteral("2026-03-02 10:00:00"));
    platform::unload<Frmxdsy>();
    settle();
    platform::show<Frmxdsy>();
    EXPECT_EQ(shared().TestStartStamp, QStringLiteral("2026-03-02 10:01:00"));
}

TEST_F(MenuTest, EveryExperimentButtonOpensItsExperiment)
{
    Frmxdsy *menu = platform::show<Frmxdsy>();
    // Keys and captions are parallel arrays in button order, so entry i of both belongs to
    // Command1(i).
    const char *const keys[10] = {"Frmmj",        "Frmxier",     "Frmfangchengzu", "Frmbianhuan", "Frmmaerkefu",
                                  "Frmtezhenzhi", "Frmshiyan77", "frmqxxz",        "Frmtj",       "timu10"};
    const char *const captions[10] = {
        "平面图形面积的研究", "希尔密码",           "线性方程组的应用",           "平面图形变换",
        "马尔可夫链",         "离散动力系统",       "矩阵在计算机图形学中的应用", "二次曲线几何性质的研究",
        "空间立体体积的研究", "实验十 三维图形变换"};
    for (int i = 0; i <= 9; ++i) {
        const QString key = QString::fromLatin1(keys[i]);
        // Checked before the click, so that the window found afterwards is known to come from this
        // button and not from an earlier one.
        EXPECT_EQ(launched(key), nullptr);
        QTest::mouseClick(menu->Command1(i), Qt::LeftButton);
        platform::Form *opened = launched(key);
        ASSERT_NE(opened, nullptr) << i;
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(captions[i]));
    }
    // Each experiment is a window of its own.
    for (int i = 0; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j)
            EXPECT_NE(launched(QString::fromLatin1(keys[i])), launched(QString::fromLatin1(keys[j])));
    // The experiment menu passes nothing but the stamp: the test flags stay.
    EXPECT_FALSE(shared().Chapter4TestActive);
    EXPECT_EQ(shared().Chapter5TestActive, 0);
}

TEST_F(MenuTest, TheHotspotOfBothMenusOpensTheAboutWindow)
{
    mainForm *tests = platform::show<mainForm>();
    QTest::mouseClick(tests->Label1, Qt::LeftButton);
    Frmzhongxjj *about = platform::peek<Frmzhongxjj>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // Unloaded between the two clicks. Otherwise the window opened from the test menu would still
    // be found, and the hotspot of the experiment menu would pass without doing anything.
    platform::unload<Frmzhongxjj>();
    settle();
    Frmxdsy *experiments = platform::show<Frmxdsy>();
    QTest::mouseClick(experiments->Label1, Qt::LeftButton);
    ASSERT_NE(platform::peek<Frmzhongxjj>(), nullptr);
    // Opening it again shows the same window.
    about = platform::peek<Frmzhongxjj>();
    tests->Label1_Click();
    EXPECT_EQ(platform::peek<Frmzhongxjj>(), about);
}

// Adds a shown and active about window to the fixed screen. The tests reach it through the about
// member and do not unload it, so the pointer holds for the whole test body.
class AboutTest : public MenuTest {
protected:
    void SetUp() override
    {
        // The screen size has to be set before the window is shown, because the window takes its
        // own size from it.
        MenuTest::SetUp();
        about = platform::show<Frmzhongxjj>();
        about->activateWindow();
        // hasFocus() is true only for a widget in the active window, so the focus checks need this
        // window active first.
        QApplication::setActiveWindow(about);
        settle();
    }

    // Sends one wheel event straight to the target, with no mouse button held. A delta of 120 is
    // one notch away from the user and -120 one towards the user. sendEvent() returns after the
    // event has been handled, so callers can read the scroll bar at once.
    void wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF pos(5, 5);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    double frameTop() const { return platform::topTwips(about->Frame1); }

    Frmzhongxjj *about = nullptr;
};

TEST_F(AboutTest, SizesItselfToTheScreenAndShowsThreeDocuments)
{
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Orvale简介"));
    EXPECT_NEAR(platform::widthTwips(about), 15360, pixelTwips());
    EXPECT_NEAR(platform::heightTwips(about), 12000 - 800, pixelTwips());
    // Measured from the widget instead of written as a number, and the frame and bar positions
    // below are derived from it.
    const double barWidth = platform::widthTwips(about->VScroll1);
    EXPECT_GT(barWidth, 0);
    expectPlacedAt(about->Frame1, QRectF(10, 10, 15360 - barWidth, 46000));
    // The bar stands 100 twips in from the right edge of the screen width, and its height is 12000
    // - 800 - 610 = 10590.
    expectPlacedAt(about->VScroll1, QRectF(15360 - barWidth - 100, 10, barWidth, 12000 - 800 - 610));
    EXPECT_EQ(about->VScroll1->minimum(), 0);
    EXPECT_EQ(about->VScroll1->maximum(), 32767);
    EXPECT_EQ(about->VScroll1->singleStep(), 100);
    EXPECT_EQ(about->VScroll1->pageStep(), 300);
    const double tops[3] = {840, 14760, 28440};
    platform::DocumentView *documents[3] = {about->OLE1, about->OLE2, about->OLE3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(platform::leftTwips(documents[i]), 1200, pixelTwips());
        EXPECT_NEAR(platform::topTwips(documents[i]), tops[i], pixelTwips());
        EXPECT_NEAR(platform::widthTwips(documents[i]), 10980, pixelTwips());
        // The documents are children of the frame, so moving the frame carries all three along,
        // and their positions above are relative to it.
        EXPECT_EQ(documents[i]->parentWidget(), about->Frame1);
        EXPECT_FALSE(documents[i]->toPlainText().trimmed().isEmpty()) << i;
        // Each document fits its box: the page scrolls, the documents do not.
        documents[i]->document()->setTextWidth(documents[i]->viewport()->width());
        // The text width set above makes the document wrap at the width of its viewport, so this
        // height is the one the reader would see.
        EXPECT_LE(documents[i]->document()->size().height(), documents[i]->viewport()->height()) << i;
    }
    EXPECT_NE(about->OLE1->documentPath(), about->OLE2->documentPath());
    EXPECT_NE(about->OLE2->documentPath(), about->OLE3->documentPath());
}

TEST_F(AboutTest, TheScrollBarMovesThePage)
{
    about->VScroll1->setValue(300);
    // The bar value is a distance in twips and becomes the negative top of the frame: 300 gives
    // -300, without the starting offset of 10.
    EXPECT_NEAR(frameTop(), -300, pixelTwips());
    about->VScroll1->setValue(14000);
    EXPECT_NEAR(frameTop(), -14000, pixelTwips());
    about->VScroll1->setValue(0);
    // Value 0 is the special case: the page returns to its starting top of 10. Scrolling never
    // changes the left edge.
    EXPECT_NEAR(frameTop(), 10, pixelTwips());
    EXPECT_NEAR(platform::leftTwips(about->Frame1), 10, pixelTwips());
}

TEST_F(AboutTest, AClickOnThePageLetsTheWheelPageIt)
{
    QTest::mouseClick(about->Frame1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    ASSERT_TRUE(about->VScroll1->hasFocus());
    // About three lines a notch, never less than the large change.
    const int step = platform::WheelPager::of(about->VScroll1)->notchStep();
    // 300 is the page step of the bar, so one notch has to move further than that. The exact step
    // is read from the pager rather than fixed here.
    EXPECT_GT(step, 300);
    wheel(about->Frame1, -120); // one notch towards the user: down
    EXPECT_EQ(about->VScroll1->value(), step);
    EXPECT_NEAR(frameTop(), -step, pixelTwips());
    // The pointer is over a document now, yet the page must move: a second notch down brings the
    // value to 2 * step, and the notch up that follows returns it to step.
    wheel(about->OLE2->viewport(), -120);
    EXPECT_EQ(about->VScroll1->value(), 2 * step);
    wheel(about->Frame1, 120);
    EXPECT_EQ(about->VScroll1->value(), step);
    // Ctrl or Shift with the wheel leave the page alone.
    wheel(about->Frame1, -120, Qt::ControlModifier);
    wheel(about->Frame1, -120, Qt::ShiftModifier);
    EXPECT_EQ(about->VScroll1->value(), step);
    // At the end a further notch stays there.
    about->VScroll1->setValue(32767);
    // The value is already at the maximum, so it must be held there instead of running past it.
    wheel(about->Frame1, -120);
    EXPECT_EQ(about->VScroll1->value(), 32767);
}

TEST_F(AboutTest, AClickOnADocumentIsAClickOnThePage)
{
    // Takes the focus away first, so that the check at the end can only be met by the click.
    about->VScroll1->clearFocus();
    QTest::mouseClick(about->OLE3->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    EXPECT_TRUE(about->VScroll1->hasFocus());
}

TEST_F(AboutTest, TheWheelOverThePagePagesItWithoutTheFocus)
{
    about->VScroll1->clearFocus();
    settle();
    // Makes sure the bar has really lost the focus, without which the test would only repeat the
    // focused case.
    ASSERT_FALSE(about->VScroll1->hasFocus());
    const int step = platform::WheelPager::of(about->VScroll1)->notchStep();
    wheel(about->Frame1, -120);
    wheel(about->OLE1->viewport(), -120);
    // One notch over the bare page and one over a document count alike and add up to two steps.
    EXPECT_EQ(about->VScroll1->value(), 2 * step);
    EXPECT_NEAR(frameTop(), -2 * step, pixelTwips());
}

} // namespace
