/*
 * Drives the work area window and its two dialogs by simulated clicks, typed text and mouse
 * events, then checks what the labels show against the matrices held in shiyan9(). Three grids of
 * nine cells carry the data: txtIn holds D as text, Label2 shows D1, which comes from D by one
 * column operation, and Label3 shows D2, which comes from D1 by a second. Cells are numbered down
 * the columns, so cell 3 is row 0 of column 1, while the matrices are indexed [row][column]. D has
 * to be drawn before an operation, or the operation works on zeros.
 */
#include "support/window_helpers.h"

#include "experiments/solid_volumes/frms9det3.h"
#include "experiments/solid_volumes/frms9input.h"
#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace experiments::volumes;
using testsupport::settle;

namespace {

// For a move, button is Qt::NoButton and the held buttons go in buttons; a release is the reverse,
// naming the button let go while buttons no longer holds it.
void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack.
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Opens a fresh work area for each test. The dialogs are not kept here: tests fetch them with
// platform::peek, which yields nullptr once a dialog is gone.
class WorkAreaTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // The angles are static and outlive the window, so a turn made in one test would carry
        // into the next without this reset before the form is shown.
        frmS9shiyanqu::RotAngleX = frmS9shiyanqu::RotAngleY = 0;
        area = platform::show<frmS9shiyanqu>();
    }
    // Fills D column by column: the first three texts are the first column from top to bottom.
    // Texts go in as typed, so fractions, empty cells and non-numbers can be tried. Setting a cell
    // counts as an edit of D, which resets D1 and the operation buttons, so call this before
    // drawing.
    void typeD(std::initializer_list<const char *> cells)
    {
        int k = 0;
        for (const char *c : cells)
            area->txtIn(k++)->setText(QString::fromLatin1(c));
    }
    // Column i plus k times column j in the open dialog.
    void operate(const char *i, const char *k, const char *j)
    {
        frmS9input *dialog = platform::peek<frmS9input>();
        // A failed ASSERT returns from this helper but not from the calling test, which then runs
        // on with the failure recorded.
        ASSERT_NE(dialog, nullptr);
        dialog->Text1(0)->setText(QString::fromLatin1(i));
        dialog->Text2->setText(QString::fromLatin1(k));
        dialog->Text1(1)->setText(QString::fromLatin1(j));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        settle();
    }
    // Collects the nine texts in cell order, down the columns, so an expected list reads as three
    // columns and not as three rows.
    QStringList cells(const platform::ControlArray<QLabel> &labels)
    {
        QStringList texts;
        for (int k = 0; k <= 8; ++k)
            texts << labels(k)->text();
        return texts;
    }
    // Points at the form now open. It must be fetched again after an unload and not used after the
    // form closes.
    frmS9shiyanqu *area = nullptr;
};

// A chain of operations on decimals shows decimals: −4.8 − 0.8 × (−5 + 0.1 × −4.8) is
// −0.416, which the doubles make −0.41599999999999948.
TEST_F(WorkAreaTest, CellsAfterADecimalMultiplierShowTheDecimal)
{
    typeD({"-5", "0", "0", "-4.8", "1", "0", "0", "0", "1"});
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    // Column 1 becomes (-5, 0, 0) + 0.1 × (-4.8, 1, 0) = (-5.48, 0.1, 0).
    operate("1", "0.1", "2");
    EXPECT_EQ(area->Label2(0)->text(), QStringLiteral("-5.48"));
    QTest::mouseClick(area->Command1(1), Qt::LeftButton);
    operate("2", "-0.8", "1");
    // Computed cells drop the zero before the point and keep a place for the sign, so a positive
    // value starts with a space. Cell 4 is 1 - 0.8 × 0.1 = 0.92.
    EXPECT_EQ(area->Label3(3)->text(), QStringLiteral("-.416"));
    EXPECT_EQ(area->Label3(4)->text(), QStringLiteral(" .92"));
    // Exact equality on purpose: the stored value too must be the double nearest -0.416, not just
    // the text on the label.
    EXPECT_EQ(shiyan9().MatD2[0][1], -0.416);
}

TEST_F(WorkAreaTest, LoadsWithZerosAndItsDesign)
{
    EXPECT_EQ(area->windowTitle(), QStringLiteral("空间立体体积的研究实验区"));
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(area->txtIn(k)->text(), QStringLiteral("0"));
        // A plain "0" marks a cell no operation has filled; a computed zero reads " 0" with the
        // sign's space.
        EXPECT_EQ(area->Label2(k)->text(), QStringLiteral("0"));
        EXPECT_EQ(area->Label3(k)->text(), QStringLiteral("0"));
    }
    for (int n = 0; n <= 2; ++n)
        EXPECT_EQ(area->cmdDraw(n)->text(), QStringLiteral("绘 图"));
    EXPECT_EQ(area->Command1(1)->text(), QStringLiteral("列变换"));
    EXPECT_TRUE(area->Command1(0)->isEnabled());
    EXPECT_EQ(shiyan9().ColOpTarget, 0);
    EXPECT_FLOAT_EQ(area->zoom.value, 5.0f);
    // Cell k stands at row k mod 3, column k div 3.
    EXPECT_EQ(area->txtIn(1)->y() - area->txtIn(0)->y(), area->txtIn(4)->y() - area->txtIn(3)->y());
    EXPECT_EQ(area->txtIn(3)->y(), area->txtIn(0)->y());
    EXPECT_GT(area->txtIn(3)->x(), area->txtIn(0)->x());
}

TEST_F(WorkAreaTest, DrawingDReadsItsCellsAndTogglesItsButton)
{
    typeD({"1", "0", "0", "0", "1", "0", "0", "0", "1"});
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    EXPECT_EQ(area->cmdDraw(0)->text(), QStringLiteral("取 消"));
    EXPECT_TRUE(area->isDrawn(0));
    // Vertex 7 is the corner reached by adding the three columns of D, here the unit vectors.
    EXPECT_EQ(shiyan9().VtxD0.vertex(7), (Point3{1, 1, 1}));
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    EXPECT_EQ(area->cmdDraw(0)->text(), QStringLiteral("绘 图"));
}

TEST_F(WorkAreaTest, TheColumnOperationsRunThroughTheirStates)
{
    typeD({"1", "0", "0", "0", "1", "0", "0", "0", "1"});
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    // First open: target 1, the first button off.
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    EXPECT_EQ(shiyan9().ColOpTarget, 1);
    EXPECT_FALSE(area->Command1(0)->isEnabled());
    frmS9input *dialog = platform::peek<frmS9input>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("列变换"));
    // Column 1 becomes (1, 0, 0) + 2 × (0, 0, 1) = (1, 0, 2), the first three cells below.
    operate("1", "2", "3");
    EXPECT_EQ(platform::peek<frmS9input>(), nullptr);
    EXPECT_EQ(cells(area->Label2), (QStringList{" 1", " 0", " 2", " 0", " 1", " 0", " 0", " 0", " 1"}));
    // Second open: target 2, caption "下一次"; a multiplier of 0.1 stays 0.1.
    QTest::mouseClick(area->Command1(1), Qt::LeftButton);
    EXPECT_EQ(shiyan9().ColOpTarget, 2);
    EXPECT_EQ(area->Command1(1)->text(), QStringLiteral("下一次"));
    operate("2", "0.1", "1");
    EXPECT_EQ(shiyan9().MatD2[0][1], 0.1);
    // The second operation starts from D1: column 2 is (0, 1, 0) + 0.1 × (1, 0, 2), so the 0.2
    // here shows that the first result was used.
    EXPECT_EQ(shiyan9().MatD2[2][1], 0.2);
    EXPECT_EQ(area->Label3(3)->text(), QStringLiteral(" .1"));
    // "下一次": D2 becomes D1; D2's cells stay.
    QTest::mouseClick(area->cmdDraw(1), Qt::LeftButton);
    EXPECT_TRUE(area->isDrawn(1));
    QTest::mouseClick(area->Command1(1), Qt::LeftButton);
    EXPECT_EQ(cells(area->Label2), cells(area->Label3));
    // The drawing of D1 is dropped along with its old values, and the button offers to draw again.
    EXPECT_EQ(area->cmdDraw(1)->text(), QStringLiteral("绘 图"));
    EXPECT_EQ(area->Command1(1)->text(), QStringLiteral("列变换"));
    // An edit of D starts afresh.
    area->txtIn(4)->setText(QStringLiteral("2"));
    EXPECT_EQ(cells(area->Label2), QStringList(9, QStringLiteral("0")));
    EXPECT_TRUE(area->Command1(0)->isEnabled());
    EXPECT_EQ(area->cmdDraw(0)->text(), QStringLiteral("绘 图"));
    EXPECT_EQ(shiyan9().MatD1, Matrix3{});
}

TEST_F(WorkAreaTest, EqualOrMissingColumnsChangeNothing)
{
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    platform::MsgBoxScript messages;
    operate("2", "1", "2");
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("您输入的列标相等，错误！请重新输入"));
    EXPECT_NE(platform::peek<frmS9input>(), nullptr);
    operate("0.4", "1", "2");
    // The count is still one: a column of 0.4 is refused without a message, and the dialog stays
    // open.
    EXPECT_EQ(messages.calls().size(), 1u);
    EXPECT_NE(platform::peek<frmS9input>(), nullptr);
    // Before D is drawn the operation works on zeros.
    operate("1", "3", "2");
    EXPECT_EQ(cells(area->Label2), QStringList(9, QStringLiteral(" 0")));
}

TEST_F(WorkAreaTest, TheZoomGrowsByAFifthAndStopsAtItsLimit)
{
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(area->cmdFangda, Qt::LeftButton);
    // Five steps give 5 × 1.2^5 = 12.4416.
    EXPECT_NEAR(area->zoom.value, 12.4416, 1e-4);
    for (int i = 0; i < 100; ++i)
        QTest::mouseClick(area->cmdFangda, Qt::LeftButton);
    EXPECT_LE(area->zoom.value, ZoomScale::MaxZoom);
    // Counted once the limit is reached: a further click that cannot change the zoom must not ask
    // for a repaint.
    const int repaints = area->Picture1->repaintRequests();
    QTest::mouseClick(area->cmdFangda, Qt::LeftButton);
    EXPECT_EQ(area->Picture1->repaintRequests(), repaints);
    for (int i = 0; i < 300; ++i)
        QTest::mouseClick(area->cmdSuoxiao, Qt::LeftButton);
    EXPECT_GE(area->zoom.value, ZoomScale::MinZoom);
}

TEST_F(WorkAreaTest, DraggingTurnsTheSceneAndReopeningKeepsTheTurnButNotTheZoom)
{
    sendMouse(area->Picture1, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(area->Picture1, QEvent::MouseMove, QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
    sendMouse(area->Picture1, QEvent::MouseButtonRelease, QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    // Moving 30 pixels across turns about Y and 15 pixels down turns about X, one unit per pixel.
    EXPECT_EQ(frmS9shiyanqu::RotAngleY, 30);
    EXPECT_EQ(frmS9shiyanqu::RotAngleX, 15);
    // A move with just the right button held must leave the angles alone.
    sendMouse(area->Picture1, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(frmS9shiyanqu::RotAngleY, 30);
    QTest::mouseClick(area->cmdFangda, Qt::LeftButton);
    area->txtIn(0)->setText(QStringLiteral("7"));
    // From here until the next show, area points at the old form. The angles survive as statics,
    // while zoom and cells start anew with the new form.
    platform::unload<frmS9shiyanqu>();
    settle();
    area = platform::show<frmS9shiyanqu>();
    EXPECT_EQ(frmS9shiyanqu::RotAngleY, 30);
    EXPECT_FLOAT_EQ(area->zoom.value, 5.0f);
    EXPECT_EQ(area->txtIn(0)->text(), QStringLiteral("0"));
}

TEST_F(WorkAreaTest, ClosingTheWorkAreaClosesItsDialogs)
{
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    QTest::mouseClick(area->cmdCalculate, Qt::LeftButton);
    // Both dialogs must be open before the close, or their absence afterwards would prove nothing.
    ASSERT_NE(platform::peek<frmS9input>(), nullptr);
    ASSERT_NE(platform::peek<frmS9Det3>(), nullptr);
    area->close();
    settle();
    EXPECT_EQ(platform::peek<frmS9shiyanqu>(), nullptr);
    EXPECT_EQ(platform::peek<frmS9input>(), nullptr);
    EXPECT_EQ(platform::peek<frmS9Det3>(), nullptr);
}

TEST_F(WorkAreaTest, TheCalculatorComputesAndRefusesCellsThatAreNotNumbers)
{
    QTest::mouseClick(area->cmdCalculate, Qt::LeftButton);
    frmS9Det3 *calc = platform::peek<frmS9Det3>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("三阶行列式的计算"));
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    EXPECT_EQ(calc->Label1->text(), QStringLiteral("=0"));
    // The determinant is 1 × 2 - 2 × (-2) + 3 × (-3) = -3. Filling by rows or by columns gives the
    // same value, as transposing keeps a determinant.
    const char *rows[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "10"};
    for (int k = 0; k <= 8; ++k)
        calc->Text1(k)->setText(QString::fromLatin1(rows[k]));
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    EXPECT_EQ(calc->Label1->text(), QStringLiteral("=-3"));
    calc->Text1(7)->setText(QStringLiteral("x"));
    platform::MsgBoxScript messages;
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), calculatorCellMessage(7));
    // A refused calculation clears the previous "=-3", so no stale result stands beside bad input.
    EXPECT_TRUE(calc->Label1->text().isEmpty());
    // "退 出" closes it; the next opening shows zeros again.
    QTest::mouseClick(calc->cmdExit, Qt::LeftButton);
    settle();
    EXPECT_EQ(platform::peek<frmS9Det3>(), nullptr);
    QTest::mouseClick(area->cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(platform::peek<frmS9Det3>()->Text1(7)->text(), QStringLiteral("0"));
}

TEST_F(WorkAreaTest, CellsReadFractionsAndRefuseWhatIsNoNumber)
{
    // Set up before the first input, so that the later check for no messages covers the whole run
    // of accepted fractions.
    platform::MsgBoxScript messages;
    // D with a first column (1/2, 0, 0) (once read as 1) and an empty cell (0).
    typeD({"1/2", "0", "", "0", "1", "0", "0", "0", "1"});
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    EXPECT_TRUE(area->isDrawn(0));
    EXPECT_EQ(shiyan9().VtxD0.vertex(1), (Point3{0.5, 0, 0}));
    // One third of column 2 added to column 1 (once k = 1/3 read as 1).
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    operate("1", "1/3", "2");
    EXPECT_DOUBLE_EQ(shiyan9().MatD1[1][0], 1.0 / 3);
    // Row 2 of column 1 is 0 + 1/3 × 1, shown with fifteen digits.
    EXPECT_EQ(area->Label2(1)->text(), QStringLiteral(" .333333333333333"));
    EXPECT_TRUE(messages.calls().empty());

    // A cell of D that is no number (once 0) draws nothing and is named.
    area->txtIn(5)->setText(QStringLiteral("2x"));
    // Cell 5 is row 5 mod 3 = 2 and column 5 div 3 = 1 counted from zero, which the message gives
    // as row 3, column 2.
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("行列式 D 的第3行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_FALSE(area->isDrawn(0));
    // The dialog names a multiplier that is no number and stays open.
    QTest::mouseClick(area->Command1(0), Qt::LeftButton);
    // The first operation can be opened again because the edit of cell 5 reset the buttons.
    operate("1", "1/", "2");
    EXPECT_EQ(messages.lastText(), QStringLiteral("倍数 k 不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_NE(platform::peek<frmS9input>(), nullptr);

    // The calculator reads a fraction as its value (once refused as no decimal).
    QTest::mouseClick(area->cmdCalculate, Qt::LeftButton);
    frmS9Det3 *calc = platform::peek<frmS9Det3>();
    ASSERT_NE(calc, nullptr);
    calc->Text1(0)->setText(QStringLiteral("1/2"));
    calc->Text1(4)->setText(QStringLiteral("1"));
    calc->Text1(8)->setText(QStringLiteral("3"));
    // Empties the record, so the message checked below comes from the calculator.
    messages.clear();
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    // Just the diagonal is filled: 0.5 × 1 × 3 = 1.5.
    EXPECT_EQ(calc->Label1->text(), QStringLiteral("=1.5"));
    // The calculator refuses an empty cell, whereas D reads one as 0.
    calc->Text1(8)->clear();
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("行列式第3行第3列不是一个数，请输入整数、小数或分数（如 4/5）"));
}

// A long determinant is shown whole within the window, never cut at its edge.
TEST_F(WorkAreaTest, TheCalculatorShowsALongResultWhole)
{
    QTest::mouseClick(area->cmdCalculate, Qt::LeftButton);
    frmS9Det3 *calc = platform::peek<frmS9Det3>();
    ASSERT_NE(calc, nullptr);
    // Large and tiny factors together give a result with many digits.
    const char *rows[9] = {"-123456.789", "2.5", "3", "4", "512345.6781", "6", "7", "8", "-0.000123"};
    for (int k = 0; k <= 8; ++k)
        calc->Text1(k)->setText(QString::fromLatin1(rows[k]));
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    const QString text = calc->Label1->text();
    // Longer than the designed label holds in the designed type.
    ASSERT_GT(QFontMetrics(QFont(calc->Label1->font().family(), 12, QFont::Bold)).horizontalAdvance(text),
              platform::twipsToPixels(1695))
        << text.toStdString();
    // Measured in the font the label has now, which may differ from the designed one.
    const QFontMetrics metrics(calc->Label1->font());
    EXPECT_LE(metrics.horizontalAdvance(text), calc->Label1->width());
    // QRect::right() is the last pixel inside the label, hence the - 1.
    EXPECT_LE(calc->Label1->geometry().right(), calc->width() - 1);
    // A short result is back in the designed type.
    for (int k = 0; k <= 8; ++k)
        calc->Text1(k)->setText(QStringLiteral("0"));
    QTest::mouseClick(calc->cmdCal, Qt::LeftButton);
    EXPECT_EQ(calc->Label1->text(), QStringLiteral("=0"));
    // The fit made for a long result must not stick to the next one.
    EXPECT_EQ(calc->Label1->font().pointSizeF(), 12);
}

} // namespace
