/*
 * Tests the determinant work area and its small calculator by typing into their boxes and pressing
 * their buttons, with no database behind them. Typing the four entries refreshes the columns, the
 * value D and the area S at once, and also empties the column command, its result and the drawing.
 * A command therefore has to be typed after the determinant, and the drawing asked for after both.
 * Cells may be whole numbers, decimals or fractions, and an empty one counts as 0; a cell that
 * cannot be read stops the computing and is named in a message when a button is pressed.
 */
#include "support/window_helpers.h"

#include "experiments/plane_areas/frms1shiyanqu.h"
#include "experiments/plane_areas/hlsjs.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace experiments;

namespace {

class Frms1shiyanquTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        area = platform::show<Frms1shiyanqu>();
    }
    // Types the four entries afresh (each box changes, as when a student retypes it).
    void typeDeterminant(const QString &a, const QString &b, const QString &c, const QString &d)
    {
        // QLineEdit reports a change only when its text differs, so retyping the same value would
        // go unnoticed without this clearing. The boxes run row by row: 0 and 1 are the top row, 2
        // and 3 the bottom one.
        for (int n = 0; n <= 3; ++n)
            area->Text1(n)->clear();
        area->Text1(0)->setText(a);
        area->Text1(1)->setText(b);
        area->Text1(2)->setText(c);
        area->Text1(3)->setText(d);
    }
    // Adds k times column j to column i. The boxes are numbered out of reading order: i is box 5,
    // k is box 4 and j is box 7.
    void command(const QString &i, const QString &k, const QString &j)
    {
        area->Text1(5)->setText(i);
        area->Text1(4)->setText(k);
        area->Text1(7)->setText(j);
        QTest::mouseClick(area->Command2, Qt::LeftButton);
    }
    QStringList result() const
    {
        // Listed row by row like the typed entries: top left, top right, bottom left, bottom
        // right, which are boxes 10, 9, 8 and 6.
        return {area->Text1(10)->text(), area->Text1(9)->text(), area->Text1(8)->text(), area->Text1(6)->text()};
    }
    Frms1shiyanqu *area = nullptr;
};

TEST_F(Frms1shiyanquTest, TheTypedDeterminantShowsItsColumnsValueAndArea)
{
    EXPECT_EQ(area->Label4(13)->text(), QStringLiteral("0,"));
    EXPECT_EQ(area->Label4(15)->text(), QStringLiteral("0。"));
    EXPECT_FALSE(area->Text1(8)->isEnabled());
    typeDeterminant(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(area->Laby(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(area->Laby(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(area->Laby(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(area->Laby(3)->text(), QStringLiteral("2"));
    // D = 3 × 2 - 5 × 1 = 1, and S is its absolute value.
    EXPECT_EQ(area->Label4(13)->text(), QStringLiteral("1,"));
    EXPECT_EQ(area->Label4(15)->text(), QStringLiteral("1。"));
    // "2x" is no number (once the entry 2): its column shows it as typed, D and S nothing.
    typeDeterminant(QStringLiteral("2x"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("0"));
    EXPECT_EQ(area->Laby(0)->text(), QStringLiteral("2x"));
    EXPECT_EQ(area->Label4(13)->text(), QString());
    EXPECT_EQ(area->Label4(15)->text(), QString());
}

TEST_F(Frms1shiyanquTest, CellsAreReadAsNumbersOrFractionsAndOneThatIsNoNumberIsRefused)
{
    // A fraction is its value: the columns (1/2, 1) and (1, 2) span nothing (once D = 1, S = 1).
    typeDeterminant(QStringLiteral("1/2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(area->Laby(0)->text(), QStringLiteral("1/2"));
    EXPECT_EQ(area->Label4(13)->text(), QStringLiteral("0,"));
    EXPECT_EQ(area->Label4(15)->text(), QStringLiteral("0。"));
    QTest::mouseClick(area->Command1, Qt::LeftButton);
    // m = 2: scale 650; the typed u1 is 650 × (1/2, 1).
    ASSERT_EQ(area->Picture1->lines().size(), 8u);
    EXPECT_EQ(area->Picture1->lines()[4].line.p2(), QPointF(325, 650));
    // k = 1/2 adds half the second column: (1/2 + 1/2, 1 + 1) (once k read as 1).
    command(QStringLiteral("1"), QStringLiteral("1/2"), QStringLiteral("2"));
    EXPECT_EQ(result(), (QStringList{"1", "1", "2", "2"}));

    // An empty cell is 0, as at load.
    typeDeterminant(QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    // 0 × 2 - 1 × 1 = -1, so an empty cell takes part in the computing and is not refused.
    EXPECT_EQ(area->Label4(13)->text(), QStringLiteral("-1,"));

    // A cell that is no number (once read as 0) computes nothing and is named.
    QApplication::setActiveWindow(area);
    platform::MsgBoxScript messages;
    typeDeterminant(QStringLiteral("1"), QStringLiteral("abc"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(area->Laby(1)->text(), QStringLiteral("abc"));
    EXPECT_EQ(area->Label4(13)->text(), QString());
    EXPECT_TRUE(messages.calls().empty()); // nothing is said while typing
    QTest::mouseClick(area->Command1, Qt::LeftButton);
    const QString named = QStringLiteral("行列式 D 的第1行第2列不是一个数，请输入整数、小数或分数（如 4/5）");
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), named);
    EXPECT_EQ(messages.calls().back().title, QStringLiteral("提示"));
    EXPECT_TRUE(area->Picture1->isBlank());
    EXPECT_TRUE(area->Text1(1)->hasFocus());
    // The command itself is readable here; the bad cell of D is still what gets reported, and the
    // result stays empty.
    command(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(messages.lastText(), named);
    EXPECT_EQ(result(), (QStringList{"", "", "", ""}));
    typeDeterminant(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    // A fraction without its denominator is refused as a whole and not read as 1.
    command(QStringLiteral("1"), QStringLiteral("1/"), QStringLiteral("2"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("倍数 k 不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(result(), (QStringList{"", "", "", ""}));
    command(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("列标 i 不是一个数，请输入整数、小数或分数（如 4/5）"));
}

TEST_F(Frms1shiyanquTest, ColumnAdditionsComposeOnTheShownResult)
{
    typeDeterminant(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"));
    command(QStringLiteral("1"), QStringLiteral("0.125"), QStringLiteral("2"));
    // The first column becomes (1 + 0.125 × 1, 0 + 0.125 × 1) = (1.125, 0.125), shown with two
    // decimals and the half rounded up.
    EXPECT_EQ(result(), (QStringList{"1.13", "1", "0.13", "1"}));

    typeDeterminant(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"));
    EXPECT_EQ(result(), (QStringList{"", "", "", ""})); // editing empties the command and result
    command(QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("1"));
    EXPECT_EQ(result(), (QStringList{"2", "1", "1", "3"}));
    // The second press starts from the shown result 2, 1, 1, 3 and not from the typed entries: the
    // second column goes from (1, 3) to (1 - 2, 3 - 1) = (-1, 2).
    QTest::mouseClick(area->Command2, Qt::LeftButton);
    EXPECT_EQ(result(), (QStringList{"2", "-1", "1", "2"}));

    // j only has to differ from i.
    typeDeterminant(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"));
    // With i = 1 the added column is the second one, whatever other number j holds: (2 + 3, 1 + 4)
    // = (5, 5).
    command(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));
    EXPECT_EQ(result(), (QStringList{"5", "3", "5", "4"}));

    // Equal indices (both empty included): the message, nothing changes.
    platform::MsgBoxScript messages;
    command(QStringLiteral(""), QStringLiteral("1"), QStringLiteral(""));
    EXPECT_EQ(messages.lastText(), equalColumnsMessage());
    EXPECT_EQ(result(), (QStringList{"5", "3", "5", "4"}));

    // A first index other than 1 or 2 right after an edit: the result matrix is zero.
    typeDeterminant(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"));
    command(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(area->ResultMatrix, (Matrix2{}));
}

TEST_F(Frms1shiyanquTest, DrawingShowsBothParallelogramsAndZooms)
{
    typeDeterminant(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"));
    command(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"));
    QTest::mouseClick(area->Command1, Qt::LeftButton);
    // m = 2 (the result matrix counts): scale 650.
    const auto &lines = area->Picture1->lines();
    // The first four lines are the result's parallelogram in green, the last four the typed one in
    // blue.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].colour, QColor(0, 255, 0));
    // The result's first column is (1 + 1, 0 + 1) = (2, 1); times 650 that is (1300, 650).
    EXPECT_EQ(lines[0].line.p2(), QPointF(1300, 650));
    EXPECT_EQ(lines[4].colour, QColor(0, 0, 255));
    EXPECT_EQ(lines[4].line.p2(), QPointF(650, 0));
    // The far vertex is the sum of both typed columns, (1, 0) + (1, 1) = (2, 1), again times 650.
    EXPECT_NEAR(Frms1shiyanqu::FigurePoints[2].x(), 1300, 1e-9); // far vertex of the typed figure
    EXPECT_NEAR(Frms1shiyanqu::FigurePoints[2].y(), 650, 1e-9);
    EXPECT_EQ(area->Picture1->colourAt(0, 0).isValid(), true);

    QTest::mouseClick(area->Command4, Qt::LeftButton);
    EXPECT_NEAR(area->ZoomFactor, 1.2, 1e-12);
    EXPECT_NEAR(area->Picture1->lines()[0].line.p2().x(), 1.2 * 1300, 1e-9);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(area->Command5, Qt::LeftButton);
    // Each press changes the factor by a fixed 0.2 and does not multiply it: 1.2 - 6 × 0.2 = 0.
    // Such sums are not exact in binary, hence the tolerance. Nothing stops the factor at zero, so
    // one more press gives -0.2.
    EXPECT_NEAR(area->ZoomFactor, 0, 1e-12);
    QTest::mouseClick(area->Command5, Qt::LeftButton);
    EXPECT_NEAR(area->Picture1->lines()[0].line.p2().x(), -0.2 * 1300, 1e-9); // mirrored

    // Editing the determinant clears the drawing and resets the factor.
    area->Text1(0)->setText(QStringLiteral("7"));
    EXPECT_TRUE(area->Picture1->isBlank());
    EXPECT_EQ(area->ZoomFactor, 1);
    QTest::mouseClick(area->Command1, Qt::LeftButton);
    EXPECT_EQ(area->Picture1->lines()[4].line.p2(), QPointF(1400, 0)); // m = 7: scale 200
}

TEST_F(Frms1shiyanquTest, EnterMovesThroughTheBoxes)
{
    QApplication::setActiveWindow(area);
    // Enter after the last entry leads to k (box 4), not to i (box 5), although i leads to k as
    // well. Focus is set by hand before each key, so one wrong step does not spoil the next.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 4}, {4, 7}};
    for (auto [from, to] : steps) {
        area->Text1(from)->setFocus();
        QTest::keyClick(area->Text1(from), Qt::Key_Return);
        EXPECT_TRUE(area->Text1(to)->hasFocus()) << from;
    }
}

TEST_F(Frms1shiyanquTest, TheCalculatorComputesTheValue)
{
    hlsjs *calc = platform::show<hlsjs>();
    EXPECT_EQ(platform::widthTwips(calc), 7875);
    struct Case {
        const char *a, *b, *c, *d, *shown;
    };
    // A fraction is its value (|1/2 3; 1 2| once gave -1); a cell that is no number (once
    // "3a" counted 3) gives no value and is named.
    const Case cases[] = {{"2", "3", "1", "4", " =5"},
                          {"", "", "", "", " =0"},
                          {"0.1", "0.2", "0.3", "0.4", " =-0.02"},
                          {"1/2", "3", "1", "2", " =-2"},
                          {"3a", "0", "0", "1", ""}};
    // Declared outside the loop to collect the messages of all five cases; the check below then
    // also proves that the four readable ones raised none.
    platform::MsgBoxScript messages;
    for (const Case &c : cases) {
        calc->Text1(0)->setText(QString::fromLatin1(c.a));
        calc->Text1(1)->setText(QString::fromLatin1(c.b));
        calc->Text1(2)->setText(QString::fromLatin1(c.c));
        calc->Text1(3)->setText(QString::fromLatin1(c.d));
        // 0.1 × 0.4 - 0.2 × 0.3 must read -0.02 without binary noise. The unreadable case comes
        // last, after " =-2" was shown, so its empty label proves that an old value does not stay.
        QTest::mouseClick(calc->Command1, Qt::LeftButton);
        EXPECT_EQ(calc->Label1->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("行列式的第1行第1列不是一个数，请输入整数、小数或分数（如 4/5）")}));
    QTest::mouseClick(calc->Command2, Qt::LeftButton);
    // The closed window may be destroyed only once pending events have run, so peek is asked after
    // settling.
    testsupport::settle();
    EXPECT_EQ(platform::peek<hlsjs>(), nullptr);
}

} // namespace
