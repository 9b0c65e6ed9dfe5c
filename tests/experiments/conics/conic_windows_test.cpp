#include "experiments/experiment_page_fixture.h"

#include "experiments/conics/conic_model.h"
#include "experiments/conics/frmqxxz.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "widgets/drawing_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cmath>

using namespace experiments;
using testsupport::click;
using testsupport::settle;
namespace {

class ConicsPageTest : public testsupport::ExperimentPageTest {};

TEST_P(ConicsPageTest, ThePageOpensItsWorkAreaAndClosesWithoutAsking)
{
    auto *eight = platform::show<frmqxxz>();
    click(eight->generateButton);
    EXPECT_TRUE(eight->generateButton->isEnabled());
    EXPECT_TRUE(eight->thirdButton->isEnabled());
    data::shared().TestStartStamp.clear();
    click(eight->thirdButton);
    EXPECT_FALSE(data::shared().TestStartStamp.isEmpty());
    EXPECT_TRUE(platform::peek<Frms88shiyanqu>());
    // Nothing to submit: closing asks nothing.
    eight->close();
    settle();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(platform::peek<frmqxxz>());
}

// The page generated after its cover was scrolled down opens at its top.
TEST_P(ConicsPageTest, ThePageOpensAtItsTopAfterAScrolledCover)
{
    auto *eight = platform::show<frmqxxz>();
    testsupport::expectAScrolledCoverOpensThePageAtItsTop(eight);
    // The page's button stays available: each press opens the page anew, at its top.
    const double top = platform::topTwips(eight->Frame1);
    eight->VScroll1->setValue(eight->VScroll1->maximum());
    click(eight->generateButton);
    EXPECT_EQ(platform::topTwips(eight->Frame1), top);
}

KESTRUM_CATALOG_TESTS(ConicsPageTest);

class ConicAreaTest : public testsupport::WindowTest {
protected:
    platform::MsgBoxScript boxes;
};

TEST_F(ConicAreaTest, ConicAreaOpensWithTheCurveDrawn)
{
    auto *area = platform::show<Frms88shiyanqu>();
    settle();
    EXPECT_FALSE(area->Picture1->isBlank());
    // The default ellipse x²/9 + y²/4 = 1, unturned, crosses the x axis at 3 and the y
    // axis at 2 (600 drawing units a unit).
    EXPECT_NE(area->Picture1->colourAt(3 * 600, 0), area->Picture1->backColour());
    EXPECT_NE(area->Picture1->colourAt(0, 2 * 600), area->Picture1->backColour());
    EXPECT_EQ(area->Picture1->colourAt(1.5 * 600, 1.5 * 600), area->Picture1->backColour());
    EXPECT_EQ(area->Label4(4)->text(), "0.111");
    EXPECT_EQ(area->Label7->text(), "0");
}

TEST_F(ConicAreaTest, ConicAreaTurnsTheCurve)
{
    auto *area = platform::show<Frms88shiyanqu>();
    EXPECT_EQ(area->Label4(0)->text(), "9");
    area->VScroll1(2)->setValue(1);
    EXPECT_EQ(area->Text1(2)->text(), "1");
    EXPECT_EQ(area->Label4(4)->text(), "0.111");
    EXPECT_EQ(area->Label4(5)->text(), "-0.005");
    EXPECT_EQ(area->Label4(6)->text(), "+0.25");
    EXPECT_FALSE(area->Picture1->isBlank());
    area->Text1(1)->setText("-2");
    EXPECT_EQ(area->Label4(1)->text(), "-");
    area->Text1(2)->setText("45");
    EXPECT_EQ(area->Label4(4)->text(), "-0.069");
    EXPECT_EQ(area->Label4(5)->text(), "+0.361");
    EXPECT_EQ(area->Label4(6)->text(), "-0.069");
    // Both negative: the message, and the box changed goes back to its default.
    area->VScroll1(0)->setValue(-1);
    EXPECT_EQ(boxes.lastText(), "输入错误！！m 和 n 不能同时为负，请重新输入！！");
    EXPECT_EQ(area->Text1(0)->text(), "3");
    // A typed 45.5 ends as 46 when the bar moves.
    area->Text1(2)->setText("45.5");
    EXPECT_EQ(area->Text1(2)->text(), "46");
}

} // namespace
