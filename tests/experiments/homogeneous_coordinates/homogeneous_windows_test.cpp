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

TEST_F(HomogeneousAreaTest, CellsReadFractionsAndRefuseWhatIsNoNumber)
{
    auto *area = platform::show<Frms77shiyanqu>();
    // a11 = 1/2 halves the N across (once read as 1, leaving it unchanged).
    area->Text1(37)->setText("1/2");
    click(area->Command2);
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 8u);
    EXPECT_EQ(area->Picture1->lines()[1].line.p2(), QPointF(50, 1284));
    EXPECT_TRUE(boxes.calls().empty());
    // A transformation cell that is no number (once 0) is named and changes nothing.
    area->Text1(41)->setText("1x");
    click(area->Command2);
    EXPECT_EQ(boxes.lastText(), "变换矩阵 A 的第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）");
    EXPECT_DOUBLE_EQ(area->VertexMatrix[0][2], 0.25);

    // A figure of three vertices typed with a fraction and an empty cell (0).
    area->Text1(36)->setText("3");
    const char *figure[3][3] = {{"0", "1/2", ""}, {"0", "0", "1"}, {"1", "1", "1"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            area->Text1(12 * i + j)->setText(QString::fromLatin1(figure[i][j]));
    boxes.clear();
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 3u);
    EXPECT_EQ(area->Picture1->lines()[0].line.p2(), QPointF(100, 0));
    EXPECT_EQ(area->Picture1->lines()[1].line.p2(), QPointF(0, 200));
    // "还  原" writes a fraction back as a fraction, an empty cell as 0.
    click(area->Command3);
    EXPECT_EQ(area->Text1(1)->text(), "1/2");
    EXPECT_EQ(area->Text1(2)->text(), "0");
    EXPECT_TRUE(boxes.calls().empty());
    // A coordinate that is no number draws nothing and is named.
    area->Text1(13)->setText("abc");
    const std::size_t drawn = area->Picture1->lines().size();
    click(area->Command1);
    EXPECT_EQ(boxes.lastText(), "齐次坐标矩阵 D 的第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）");
    EXPECT_EQ(area->Picture1->lines().size(), drawn);
    click(area->Command3);
    EXPECT_EQ(area->Text1(13)->text(), "abc");
}

} // namespace
