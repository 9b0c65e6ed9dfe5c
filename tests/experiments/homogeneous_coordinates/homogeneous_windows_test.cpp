#include "experiments/experiment_page_fixture.h"

#include "experiments/homogeneous_coordinates/frms77shiyanqu.h"
#include "experiments/homogeneous_coordinates/frmshiyan77.h"
#include "widgets/drawing_box.h"

#include <QLineEdit>
#include <QRect>

using namespace experiments;
using testsupport::click;
using testsupport::settle;
namespace {

class HomogeneousPageTest : public testsupport::ExperimentPageTest {};

TEST_P(HomogeneousPageTest, ThePageOpensItsWorkAreaOnceGenerated)
{
    auto *seven = platform::show<Frmshiyan77>();
    EXPECT_TRUE(seven->generateButton->isEnabled());
    EXPECT_FALSE(seven->thirdButton->isEnabled());
    EXPECT_FALSE(seven->submitButton->isVisible());
    click(seven->generateButton);
    EXPECT_FALSE(seven->generateButton->isEnabled());
    EXPECT_TRUE(seven->thirdButton->isEnabled());
    click(seven->thirdButton);
    EXPECT_TRUE(platform::peek<Frms77shiyanqu>());
}

// The page generated after its cover was scrolled down opens at its top.
TEST_P(HomogeneousPageTest, ThePageOpensAtItsTopAfterAScrolledCover)
{
    testsupport::expectAScrolledCoverOpensThePageAtItsTop(platform::show<Frmshiyan77>());
}

KESTRUM_CATALOG_TESTS(HomogeneousPageTest);

class HomogeneousAreaTest : public testsupport::WindowTest {
protected:
    platform::MsgBoxScript boxes;
};

TEST_F(HomogeneousAreaTest, WorkAreaIsAsLargeAsItsPlaneOnALargeScreen)
{
    platform::setScreenSizeTwipsForTest(28800, 16200);
    auto *area = platform::show<Frms77shiyanqu>();
    const QRect content = area->childrenRect();
    EXPECT_TRUE(area->rect().contains(content));
    EXPECT_LE(area->width() - content.right(), platform::twipsToPixels(600));
    EXPECT_LE(area->height() - content.bottom(), platform::twipsToPixels(600));
    EXPECT_LT(area->width(), platform::twipsToPixels(20000));
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(HomogeneousAreaTest, HomogeneousAreaDrawsAndTransformsTheLetterN)
{
    auto *area = platform::show<Frms77shiyanqu>();
    EXPECT_EQ(area->Text1(36)->text(), "8");
    EXPECT_EQ(area->Text1(2)->text(), "0.5");
    EXPECT_FALSE(area->Text1(0)->isEnabled());
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 8u);
    EXPECT_EQ(area->Picture1->lines()[1].line.p2(), QPointF(100, 1284));
    area->Text1(38)->setText("0.25");
    click(area->Command2);
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 16u);
    EXPECT_EQ(area->Picture1->lines()[11].line.p2(), QPointF(1600, 1600));
    // A new count opens that many columns and clears the area; 13 draws nothing.
    area->Text1(36)->setText("5");
    EXPECT_TRUE(area->Picture1->lines().empty());
    EXPECT_TRUE(area->Text1(4)->isEnabled());
    EXPECT_FALSE(area->Text1(5)->isEnabled());
    EXPECT_EQ(area->Text1(37)->text(), "1");
    area->Text1(36)->setText("13");
    click(area->Command1);
    EXPECT_TRUE(area->Picture1->lines().empty());
}

} // namespace
