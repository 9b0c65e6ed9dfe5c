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

namespace {

class ConicTypingTest : public ConicAreaTest {
protected:
    void SetUp() override
    {
        ConicAreaTest::SetUp();
        area = platform::show<Frms88shiyanqu>();
        area->activateWindow();
        (void)QTest::qWaitForWindowActive(area);
        settle();
    }
    // Selects the whole text of a box and types over it, key by key.
    void typeOver(QLineEdit *box, const QString &keys)
    {
        box->setFocus();
        box->selectAll();
        testsupport::typeInto(box, keys);
    }
    bool drawnAt(double x, double y) const { return area->Picture1->colourAt(x, y) != area->Picture1->backColour(); }
    Frms88shiyanqu *area = nullptr;
};

// A negative m is typed sign first: the "-" waits for its digit, and the standard
// equation, the figure and the turned equation all follow the -3 at once.
TEST_F(ConicTypingTest, ANegativeMIsTypedSignFirstAndEverythingFollowsAtOnce)
{
    // The default ellipse passes through its point at 45 degrees.
    ASSERT_TRUE(drawnAt(1800 * std::cos(45 * DegreeStep), 1200 * std::sin(45 * DegreeStep)));
    typeOver(area->Text1(0), QStringLiteral("-"));
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("-"));
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("9"));
    EXPECT_EQ(area->ConicM, 3);
    testsupport::typeInto(area->Text1(0), QStringLiteral("3"));
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("-3"));
    EXPECT_EQ(area->ConicM, -3);
    // -x²/9 + y²/4 = 1: the leading sign, and at θ = 0 the turned equation written out.
    EXPECT_EQ(area->Label4(3)->text(), QStringLiteral("-"));
    EXPECT_EQ(area->Label4(1)->text(), QStringLiteral("+"));
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("9"));
    EXPECT_EQ(area->Label4(4)->text(), QStringLiteral("-0.111"));
    EXPECT_EQ(area->Label4(5)->text(), QStringLiteral("+0"));
    EXPECT_EQ(area->Label4(6)->text(), QStringLiteral("+0.25"));
    // The figure is the hyperbola opening up and down: its point at 45 degrees,
    // (600 · -3 · tan t, 600 · 2 / cos t), is drawn, the ellipse's no longer.
    EXPECT_TRUE(drawnAt(-1800 * std::tan(45 * DegreeStep), 1200 / std::cos(45 * DegreeStep)));
    EXPECT_FALSE(drawnAt(1800 * std::cos(45 * DegreeStep), 1200 * std::sin(45 * DegreeStep)));
    EXPECT_TRUE(boxes.calls().empty());

    // Turned by 45 degrees, then n typed anew: the turned equation follows n at once.
    area->Text1(2)->setText(QStringLiteral("45"));
    typeOver(area->Text1(1), QStringLiteral("3"));
    EXPECT_EQ(area->Label4(2)->text(), QStringLiteral("9"));
    EXPECT_EQ(area->Label4(4)->text(), turnedEquation(-3, 3, 45).aText);
    EXPECT_EQ(area->Label4(5)->text(), turnedEquation(-3, 3, 45).bText);
    EXPECT_EQ(area->Label4(6)->text(), turnedEquation(-3, 3, 45).cText);
}

// An empty box, a lone sign or a zero takes the default only when editing ends: by Enter,
// by the focus leaving the box, or at once when the bar writes the 0.
TEST_F(ConicTypingTest, TheDefaultReplacesAnUnfinishedValueOnlyWhenEditingEnds)
{
    const struct {
        const char *typed;
        bool enter; // Enter ends the editing, else the focus moves to the angle box
        int index;
        const char *ends;
    } cases[] = {
        {"-", true, 0, "3"},  {"-", false, 0, "3"}, {"", true, 0, "3"},    {"0", false, 0, "3"},
        {"0.", true, 1, "2"}, {"-", false, 1, "2"}, {"abc", true, 1, "2"}, {"-0", true, 1, "2"},
    };
    for (const auto &c : cases) {
        QLineEdit *box = area->Text1(c.index);
        box->setFocus();
        box->selectAll();
        if (*c.typed)
            testsupport::typeInto(box, QString::fromLatin1(c.typed));
        else
            testsupport::pressKey(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << c.typed; // kept while typing
        if (c.enter)
            testsupport::pressKey(box, Qt::Key_Return);
        else
            area->Text1(2)->setFocus();
        settle();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.ends)) << c.typed << " " << c.index;
        EXPECT_EQ(area->ConicM, 3) << c.typed;
        EXPECT_EQ(area->ConicN, 2) << c.typed;
    }
    // A decimal below one goes through "0" and "0." to its value.
    typeOver(area->Text1(0), QStringLiteral("0.5"));
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("0.25"));
    // The bar's 0 is no typing: the default at once, the bar staying at 0.
    area->VScroll1(0)->setValue(1);
    area->VScroll1(0)->setValue(0);
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(area->VScroll1(0)->value(), 0);
    EXPECT_TRUE(boxes.calls().empty());
    // Both negative is refused at once, as before: the message and the default.
    typeOver(area->Text1(1), QStringLiteral("-2"));
    typeOver(area->Text1(0), QStringLiteral("-"));
    EXPECT_TRUE(boxes.calls().empty());
    testsupport::typeInto(area->Text1(0), QStringLiteral("3"));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("输入错误！！m 和 n 不能同时为负，请重新输入！！"));
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(area->ConicM, 3);
    EXPECT_EQ(area->ConicN, -2);
}

} // namespace
