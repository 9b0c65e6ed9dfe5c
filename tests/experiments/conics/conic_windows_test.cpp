#include "experiments/experiment_page_fixture.h"

#include "experiments/conics/conic_model.h"
#include "experiments/conics/frmqxxz.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "experiments/experiment_model.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <utility>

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
    // A typed 45.5 stays in its box and is the angle drawn; the bar goes to 46.
    area->Text1(2)->setText("45.5");
    EXPECT_EQ(area->Text1(2)->text(), "45.5");
    EXPECT_EQ(area->VScroll1(2)->value(), 46);
    EXPECT_EQ(area->ConicAngle, 45.5);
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
        {"-", true, 0, "3"},  {"-", false, 0, "3"}, {"", true, 0, "3"},  {"0", false, 0, "3"},
        {"0.", true, 1, "2"}, {"-", false, 1, "2"}, {"+", true, 1, "2"}, {"-0", true, 1, "2"},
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
    // Both negative is refused when the side is finished, not at its first digit: "-35"
    // is typed whole while the conic stays, then the message and the default.
    typeOver(area->Text1(1), QStringLiteral("-2"));
    typeOver(area->Text1(0), QStringLiteral("-"));
    testsupport::typeInto(area->Text1(0), QStringLiteral("35"));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("-35"));
    EXPECT_EQ(area->ConicM, 3);
    EXPECT_EQ(area->Label4(3)->text(), QString());
    testsupport::pressKey(area->Text1(0), Qt::Key_Return);
    settle();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("输入错误！！m 和 n 不能同时为负，请重新输入！！"));
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(area->ConicM, 3);
    EXPECT_EQ(area->ConicN, -2);
}

// m and n are read as every work window reads a cell: "1/2" is one half in the standard
// equation, the figure and the turned equation alike, and a fraction on its way ("1/")
// keeps the conic as it was.
TEST_F(ConicTypingTest, TheSidesAreReadAsFractionsAndDecimalsExactly)
{
    const double c45 = std::cos(45 * DegreeStep), s45 = std::sin(45 * DegreeStep);
    typeOver(area->Text1(0), QStringLiteral("1/"));
    EXPECT_EQ(area->ConicM, 1);
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("1"));
    testsupport::typeInto(area->Text1(0), QStringLiteral("2"));
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("1/2"));
    EXPECT_EQ(area->ConicM, 0.5);
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("0.25"));
    EXPECT_EQ(area->Label4(4)->text(), QStringLiteral("4"));
    EXPECT_EQ(area->Label4(6)->text(), QStringLiteral("+0.25"));
    // The ellipse of half-axes 1/2 and 2 (600 drawing units a unit) through its point at
    // 45 degrees; that of m = 1, the number before the slash, is not drawn.
    EXPECT_TRUE(drawnAt(300 * c45, 1200 * s45));
    EXPECT_FALSE(drawnAt(600 * c45, 1200 * s45));
    testsupport::pressKey(area->Text1(0), Qt::Key_Return);
    EXPECT_EQ(area->Text1(0)->text(), QStringLiteral("1/2"));

    // A negative fraction for n, sign first: a hyperbola along the x axis, n² = 2.25.
    typeOver(area->Text1(1), QStringLiteral("-3/2"));
    EXPECT_EQ(area->ConicN, -1.5);
    EXPECT_EQ(area->Label4(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(area->Label4(2)->text(), QStringLiteral("2.25"));
    EXPECT_EQ(area->Label4(4)->text(), turnedEquation(0.5, -1.5, 0).aText);
    EXPECT_EQ(area->Label4(6)->text(), turnedEquation(0.5, -1.5, 0).cText);
    // A decimal is its value too.
    typeOver(area->Text1(0), QStringLiteral("2.5"));
    EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("6.25"));
    EXPECT_TRUE(boxes.calls().empty());
}

// A box that is no number ("2x", "1/" left unfinished) is refused by name when its editing
// ends, once, and then takes its default; while it is typed the conic stays as it was.
TEST_F(ConicTypingTest, ABoxThatIsNoNumberIsRefusedByNameWhenEditingEnds)
{
    const struct {
        const char *typed;
        bool enter; // Enter ends the editing, else the focus moves to the next box
        int index;
        double whileTyped; // the side drawn meanwhile
        const char *refusal;
        const char *ends;
    } cases[] = {
        {"2x", true, 0, 2, "参数 m", "3"},   {"1/", false, 0, 1, "参数 m", "3"},  {"abc", true, 1, 2, "参数 n", "2"},
        {"1/0", false, 1, 1, "参数 n", "2"}, {"-2x", true, 1, -2, "参数 n", "2"}, {"3a", true, 2, 3, "角度 θ", "0"},
    };
    for (const auto &c : cases) {
        boxes.clear();
        QLineEdit *box = area->Text1(c.index);
        typeOver(box, QString::fromUtf8(c.typed));
        EXPECT_TRUE(boxes.calls().empty()) << c.typed << ": refused while typed";
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
        const double drawn = c.index == 0 ? area->ConicM : c.index == 1 ? area->ConicN : area->ConicAngle;
        EXPECT_EQ(drawn, c.whileTyped) << c.typed;
        if (c.enter)
            testsupport::pressKey(box, Qt::Key_Return);
        else
            area->Text1((c.index + 1) % 3)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(boxes.calls().size(), 1u) << c.typed;
        EXPECT_EQ(boxes.calls()[0].text, cellRefusal(QString::fromUtf8(c.refusal)));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("提示"));
        // The default, selected for typing over, in the box refused.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.ends)) << c.typed;
        EXPECT_TRUE(box->hasFocus()) << c.typed;
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(c.ends)) << c.typed;
        EXPECT_EQ(area->ConicM, 3) << c.typed;
        EXPECT_EQ(area->ConicN, 2) << c.typed;
        EXPECT_EQ(area->ConicAngle, 0) << c.typed;
        EXPECT_EQ(area->Label4(0)->text(), QStringLiteral("9"));
        EXPECT_EQ(area->Label4(2)->text(), QStringLiteral("4"));
        EXPECT_EQ(area->Label4(4)->text(), QStringLiteral("0.111"));
    }
    EXPECT_EQ(cellRefusal(QStringLiteral("参数 m")),
              QStringLiteral("参数 m 不是一个数，请输入整数、小数或分数（如 4/5）"));
}

// θ is the number of its box, a fraction exactly; the bar follows to the nearest whole
// degree without writing it back, so what is typed stays, digit after digit, and is the
// angle drawn and turned.
TEST_F(ConicTypingTest, TheAngleIsTheNumberOfItsBox)
{
    QLineEdit *angle = area->Text1(2);
    typeOver(angle, QStringLiteral("45/"));
    EXPECT_EQ(angle->text(), QStringLiteral("45/"));
    EXPECT_EQ(area->ConicAngle, 45);
    EXPECT_EQ(area->Label7->text(), QStringLiteral("45"));
    // 45/2 is 22.5: the bar goes to 22 (halves to even), the box keeps 45/2, and "45/23"
    // can be typed on.
    testsupport::typeInto(angle, QStringLiteral("2"));
    EXPECT_EQ(area->VScroll1(2)->value(), 22);
    EXPECT_EQ(angle->text(), QStringLiteral("45/2"));
    EXPECT_EQ(area->ConicAngle, 22.5);
    testsupport::typeInto(angle, QStringLiteral("3"));
    EXPECT_EQ(angle->text(), QStringLiteral("45/23"));
    EXPECT_EQ(area->VScroll1(2)->value(), 2);
    testsupport::pressKey(angle, Qt::Key_Backspace);
    EXPECT_EQ(angle->text(), QStringLiteral("45/2"));
    EXPECT_EQ(area->VScroll1(2)->value(), 22);
    EXPECT_EQ(area->ConicAngle, 22.5);
    EXPECT_EQ(area->Label7->text(), QStringLiteral("22.5"));
    const TurnedEquation turned = turnedEquation(3, 2, 22.5);
    EXPECT_EQ(area->Label4(4)->text(), turned.aText);
    EXPECT_EQ(area->Label4(5)->text(), turned.bText);
    EXPECT_EQ(area->Label4(6)->text(), turned.cText);
    EXPECT_NE(turned.bText, turnedEquation(3, 2, 22).bText);

    // Emptied, the box keeps the angle drawn until its editing ends, and then reads 0.
    angle->setFocus();
    angle->selectAll();
    testsupport::pressKey(angle, Qt::Key_Backspace);
    EXPECT_EQ(angle->text(), QString());
    EXPECT_EQ(area->ConicAngle, 22.5);
    EXPECT_EQ(area->VScroll1(2)->value(), 22);
    testsupport::pressKey(angle, Qt::Key_Return);
    EXPECT_EQ(angle->text(), QStringLiteral("0"));
    EXPECT_EQ(area->ConicAngle, 0);
    EXPECT_EQ(area->VScroll1(2)->value(), 0);
    EXPECT_EQ(area->Label7->text(), QStringLiteral("0"));
    // An angle beyond 180 is taken as 0, as before.
    area->VScroll1(2)->setValue(30);
    angle->setText(QStringLiteral("361/2"));
    EXPECT_EQ(area->ConicAngle, 0);
    EXPECT_TRUE(boxes.calls().empty());
}

// Long numbers are shown whole: a denominator such as 0.111111111111111 (m = 1/3) is not
// cut to its last digits, and an angle such as 45/23 stands clear of the caption after
// it; no two pieces of either equation overlap, and each frame holds its pieces.
TEST_F(ConicTypingTest, LongNumbersAreShownWholeAndClearOfEachOther)
{
    auto expectLaidOut = [](QWidget *frame, const char *when) {
        QList<QWidget *> pieces;
        for (QWidget *piece : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (piece->isVisible() && qobject_cast<QLabel *>(piece)) // the bars aside
                pieces << piece;
        for (QWidget *piece : pieces) {
            EXPECT_TRUE(frame->rect().contains(piece->geometry())) << when;
            if (auto *label = static_cast<QLabel *>(piece); !label->text().contains(QLatin1Char('<'))) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << when << ' ' << label->text().toStdString();
            }
        }
        for (int i = 0; i < pieces.size(); ++i)
            for (int j = i + 1; j < pieces.size(); ++j) {
                // The denominators stand under their letters, across the bars' row.
                const QRect a = pieces[i]->geometry(), b = pieces[j]->geometry();
                if (a.top() >= b.bottom() || b.top() >= a.bottom())
                    continue;
                // Where a label's text stands in it (a caption is as wide as its text).
                auto inked = [](QWidget *w) {
                    auto *label = static_cast<QLabel *>(w);
                    if (label->text().contains(QLatin1Char('<')))
                        return w->geometry();
                    const int ink = label->fontMetrics().horizontalAdvance(label->text());
                    const int left = label->alignment() & Qt::AlignRight     ? w->width() - ink
                                     : label->alignment() & Qt::AlignHCenter ? (w->width() - ink) / 2
                                                                             : 0;
                    return QRect(w->x() + left, w->y(), ink, w->height());
                };
                EXPECT_FALSE(inked(pieces[i]).intersects(inked(pieces[j])))
                    << when << ": " << qobject_cast<QLabel *>(pieces[i])->text().toStdString() << " / "
                    << qobject_cast<QLabel *>(pieces[j])->text().toStdString();
            }
    };
    typeOver(area->Text1(0), QStringLiteral("1/3"));
    typeOver(area->Text1(1), QStringLiteral("-2/7"));
    settle();
    EXPECT_EQ(area->Label4(0)->text(), numberText(1.0 / 9));
    EXPECT_EQ(area->Label4(2)->text(), numberText(4.0 / 49));
    expectLaidOut(area->Frame1, "m = 1/3, n = -2/7");
    typeOver(area->Text1(2), QStringLiteral("45/23"));
    settle();
    EXPECT_EQ(area->Label7->text(), numberText(45.0 / 23));
    expectLaidOut(area->Frame2, "45/23");
    // Back to short numbers, the designed places again.
    typeOver(area->Text1(0), QStringLiteral("3"));
    typeOver(area->Text1(1), QStringLiteral("2"));
    typeOver(area->Text1(2), QStringLiteral("0"));
    settle();
    EXPECT_EQ(platform::widthTwips(area->Frame1), platform::pixelsToTwips(platform::twipsToPixels(5175)));
    EXPECT_EQ(platform::widthTwips(area->Frame2), platform::pixelsToTwips(platform::twipsToPixels(11055)));
    expectLaidOut(area->Frame1, "m = 3, n = 2");
    expectLaidOut(area->Frame2, "0");
    EXPECT_TRUE(boxes.calls().empty());
}

// The hint that fractions are read stands in the input frame's title line, clear of its
// caption, its boxes, bars and letters, at both lab sizes.
TEST_F(ConicAreaTest, TheHintThatFractionsAreReadStandsClear)
{
    for (const auto &[width, height] : {std::pair{20490.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
        platform::setScreenSizeTwipsForTest(width, height);
        auto *area = platform::show<Frms88shiyanqu>();
        settle();
        QLabel *hint = nullptr;
        for (QLabel *label : area->Frame3->findChildren<QLabel *>())
            if (label->text() == cellHint())
                hint = label;
        ASSERT_TRUE(hint) << width;
        EXPECT_TRUE(hint->isVisible());
        EXPECT_TRUE(area->Frame3->rect().contains(hint->geometry())) << width;
        QStyleOptionGroupBox title;
        title.initFrom(area->Frame3);
        title.text = area->Frame3->title();
        title.lineWidth = 1;
        title.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            area->Frame3->style()->subControlRect(QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, area->Frame3);
        EXPECT_FALSE(hint->geometry().intersects(caption)) << width;
        for (const QWidget *other : area->Frame3->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != hint) {
                EXPECT_FALSE(hint->geometry().intersects(other->geometry()))
                    << width << " " << other->metaObject()->className();
            }
        }
        // Above the boxes it speaks of.
        EXPECT_LE(hint->geometry().bottom(), area->Text1(0)->geometry().top()) << width;
        platform::FormRegistry::unloadAll();
        settle();
    }
}

} // namespace
