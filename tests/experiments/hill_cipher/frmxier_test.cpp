/*
 * Works the Hill cipher page as a student would, filling its boxes and pressing its buttons, and
 * reads the outcome from labels, box colours, message boxes and stored scores. Generating comes
 * first: it draws the keys and messages and leaves the right answers in LabT3 to LabT6, from which
 * the tests build right and wrong entries. The page's tools open further windows, the encryption
 * and decryption steps and the matrix calculator, which the tests fetch from the form registry
 * once the button was pressed. Letters count from A = 1 and the arithmetic is modulo 26, so the
 * expected numbers can be checked by hand.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "experiments/hill_cipher/frmjisuanqi.h"
#include "experiments/hill_cipher/frmxier.h"
#include "experiments/readable_windows.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace experiments;
using testsupport::settle;

namespace {

const QString user = QStringLiteral("20240101");

class FrmxierTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
        data::shared().CurrentUserId = user;
        page = platform::show<Frmxier>();
        // Focus, typed keys and pasting need an active window.
        QApplication::setActiveWindow(page);
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    // The tasks are drawn, so expected texts must be taken from the page after this call and not
    // written into the tests.
    void generate()
    {
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        settle();
    }
    // The submit button is open only while a generated page is unsubmitted, so generate() has to
    // come first.
    void submit()
    {
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        settle();
    }
    Frmxier *page = nullptr;
};

TEST_P(FrmxierTest, GenerateShowsKeysAndMessagesWithRightAnswers)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("希尔密码"));
    EXPECT_EQ(page->thirdButton->text(), QStringLiteral("计算器"));
    EXPECT_FALSE(page->Command3->isEnabled());
    EXPECT_FALSE(page->Command5->isEnabled());
    EXPECT_FALSE(page->Text1(8)->isEnabled());
    generate();
    EXPECT_EQ(page->Label4(19)->text(), page->task3.message);
    EXPECT_EQ(page->Label4(45)->text(), page->task6.message);
    // The 3 x 3 key fills labels 47 to 55 row by row: key[1][2] stands in label 47 + 3 + 2 = 52.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(page->Label4(47 + 3 * i + j)->text(), QString::number(page->task6.key[i][j]));
    EXPECT_EQ(page->Label4(15)->text(), QString::number(page->task3.key[1][1]));
    // The stored answers are worked out again from the key and message on show: task 3 encrypts
    // with a 2 x 2 key, task 6 decrypts with a 3 x 3 one.
    EXPECT_EQ(page->LabT3, hill::encrypt(page->task3.key, 2, page->task3.message));
    EXPECT_EQ(page->LabT6, hill::decrypt(page->task6.key, 3, page->task6.message));
    EXPECT_EQ(page->Label4(77)->text(), QString(page->example.plain));
    // White marks a box that has not been scored yet.
    EXPECT_EQ(widgets::backColour(page->Text1(2)), QColor(255, 255, 255));
}

// Each of the four boxes tries another departure from the exact answer: blanks around it (one of
// them full-width), a plaintext in small letters, a ciphertext in small letters and a blank
// inside.
TEST_P(FrmxierTest, ScoringIsExactAfterTrimmingAndColoursTheBoxes)
{
    generate();
    // A plaintext is read without regard to case, a ciphertext exactly.
    page->Text1(2)->setText(QStringLiteral("  ") + page->LabT3 + QStringLiteral("　"));
    page->Text1(3)->setText(page->LabT4.toLower());
    // LabT5 is a ciphertext, so small letters make it wrong, while the plaintext LabT4 above
    // passes.
    page->Text1(4)->setText(page->LabT5.toLower());
    // Only outer blanks are trimmed; one after the third letter stays part of the answer and makes
    // it wrong.
    page->Text1(5)->setText(page->LabT6.left(3) + QLatin1Char(' ') + page->LabT6.mid(3));
    submit();
    // Boxes 2 and 3 are worth 40 together, which leaves 60 for boxes 4 and 5, as the full score
    // further down shows.
    EXPECT_EQ(page->scoreText(), QStringLiteral("40"));
    EXPECT_EQ(widgets::backColour(page->Text1(2)), QColor(0, 255, 0));
    EXPECT_EQ(widgets::backColour(page->Text1(3)), QColor(0, 255, 0));
    EXPECT_EQ(widgets::backColour(page->Text1(4)), QColor(255, 0, 0));
    EXPECT_EQ(widgets::backColour(page->Text1(5)), QColor(255, 0, 0));
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_02 WHERE Userid = ?"), {user}).toInt(), 40);
    // Test id 12 is experiment 2, and the one submission so far makes one attempt.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 12"), {user}).toInt(),
              1);

    generate();
    EXPECT_TRUE(page->Text1(2)->text().isEmpty());
    // Box n holds the answer to task n + 1, so boxes 2 to 5 take LabT3 to LabT6.
    for (int n = 2; n <= 5; ++n)
        page->Text1(n)->setText(n == 2 ? page->LabT3 : n == 3 ? page->LabT4 : n == 4 ? page->LabT5 : page->LabT6);
    submit();
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
}

// Answers pasted with the line break or tabs they were copied with show as the answers
// and are right.
TEST_P(FrmxierTest, APastedAnswerIsReadAsItShows)
{
    generate();
    const QString keys[4] = {page->LabT3, page->LabT4, page->LabT5, page->LabT6};
    // One kind of stray character for each box: a carriage return in front, a Windows line end
    // behind, tabs on both sides, and line feeds around a plaintext that is also in small letters.
    const QString pasted[4] = {QStringLiteral("\r") + keys[0], keys[1] + QStringLiteral("\r\n"),
                               QStringLiteral("\t") + keys[2] + QStringLiteral("\t"),
                               QStringLiteral("\n") + keys[3].toLower() + QStringLiteral("\n")};
    for (int n = 2; n <= 5; ++n) {
        QLineEdit *box = page->Text1(n);
        // Goes through the clipboard and paste(), the way such characters get into a box, since
        // they cannot be typed into a single line.
        QGuiApplication::clipboard()->setText(pasted[n - 2]);
        box->setFocus();
        box->paste();
        // The characters survive in the box, so it is the scoring that has to drop them.
        ASSERT_EQ(box->text(), pasted[n - 2]) << n; // the box holds what was pasted
    }
    submit();
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(widgets::backColour(page->Text1(n)), QColor(0, 255, 0)) << n;
}

TEST_P(FrmxierTest, TheInverseTrialInThreeSteps)
{
    generate();
    platform::MsgBoxScript messages;
    page->Text1(0)->setText(QStringLiteral("3"));
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    // The inverse x of 3 needs 3x to leave 1 modulo 26, that is 3x = 26k + 1 for a whole k, which
    // the student looks for by trial.
    EXPECT_EQ(page->Label4(5)->text(), QStringLiteral("方程为   3x = 26k + 1"));
    EXPECT_TRUE(page->Command3->isEnabled());
    page->Text1(6)->setText(QStringLiteral("2"));
    // k = 2 gives 26 × 2 + 1 = 53, which 3 does not divide, so the step stays open for another
    // try.
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_EQ(page->Label4(64)->text(), QStringLiteral("a 没有逆元素或还没有找到逆元素，请继续！！"));
    EXPECT_TRUE(page->Command3->isEnabled());
    page->Text1(6)->setText(QStringLiteral("1.5"));
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入正确的 k 值！！"));
    page->Text1(6)->setText(QStringLiteral("99999999999999999999"));
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    // A k too large for a 64-bit integer gives neither an inverse nor the hint to go on: the line
    // is simply emptied.
    EXPECT_TRUE(page->Label4(64)->text().isEmpty());
    page->Text1(6)->setText(QStringLiteral("1"));
    // k = 1 gives 27, and 27 / 3 = 9. Success closes this step and opens the next.
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_EQ(page->Label4(64)->text(), QStringLiteral("a 的逆元素 x = 9"));
    EXPECT_EQ(page->InverseFound, 9);
    EXPECT_FALSE(page->Command3->isEnabled());
    EXPECT_TRUE(page->Command8->isEnabled());

    // 26 is the first value past the allowed range of 0 to 25.
    page->Text1(7)->setText(QStringLiteral("26"));
    QTest::mouseClick(page->Command8, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("输入错误！！您必须输入 0 ~ 25 之间的整数。"));
    page->Text1(7)->clear();
    QTest::mouseClick(page->Command8, Qt::LeftButton);
    // An empty p is accepted, unlike 26: the product line appears with a gap where the third
    // factor would stand.
    EXPECT_EQ(page->Label4(68)->text(), QStringLiteral("3 × 9 ×  = "));
    EXPECT_TRUE(page->Text1(8)->isEnabled());

    // A fractional a is refused at either step: inverses modulo 26 are of whole numbers.
    page->Text1(0)->setText(QStringLiteral("1.5"));
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入正确的 a 值！！"));
    EXPECT_FALSE(page->Command3->isEnabled());
    // Opened by hand, because the refused a keeps this button closed; the second step must check a
    // for itself.
    page->Command3->setEnabled(true);
    page->Text1(6)->setText(QStringLiteral("1"));
    // Forgets the refusal of the first step, which has the same text, so the next one must come
    // from this press.
    messages.clear();
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入正确的 a 值！！"));
    EXPECT_TRUE(page->Label4(64)->text().isEmpty());

    // a = 0 is refused; changing a resets the steps.
    page->Text1(0)->setText(QStringLiteral("0"));
    // Typing a new a is enough to close the later steps and clear their results; no button was
    // pressed yet.
    EXPECT_FALSE(page->Command8->isEnabled());
    EXPECT_TRUE(page->Label4(64)->text().isEmpty());
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入正确的 a 值！！"));
}

// Every caption of the task lines stands clear of the boxes: the product line of step 3
// as designed and with the longest numbers, and the lines of tasks 3 to 6 with the
// messages of many draws, the case hint always after its box.
TEST_P(FrmxierTest, TheTaskLinesReadWhole)
{
    // Checked once before anything is generated, for the layout as designed.
    EXPECT_EQ(testsupport::captionsRunningIntoBoxes(page), std::vector<std::string>{});
    platform::MsgBoxScript messages;
    for (int draw = 0; draw < 30; ++draw) {
        generate();
        EXPECT_EQ(testsupport::captionsRunningIntoBoxes(page), std::vector<std::string>{}) << draw;
        // The hints are found by their text and place, not by an index.
        const QList<QLabel *> labels = page->findChildren<QLabel *>();
        for (int box : {3, 5}) {
            const QRect answer = page->Text1(box)->geometry();
            // A hint belongs to a box when their vertical extents overlap, that is when both stand
            // on one line. Boxes 3 and 5 take plaintexts and so have a hint.
            const auto hint = std::find_if(labels.begin(), labels.end(), [&](const QLabel *l) {
                return l->text() == QStringLiteral("（明文字母不区分大小写）") && l->geometry().bottom() > answer.top()
                       && l->geometry().top() < answer.bottom();
            });
            ASSERT_NE(hint, labels.end()) << box;
            EXPECT_GT((*hint)->x(), page->Text1(box)->geometry().right()) << draw << " " << box;
        }
    }
    // 25 is its own inverse: 25 × 25 = 625 = 26 × 24 + 1, so k = 24 finds it. With p = 25 all
    // three factors have two digits, the widest product the line can show.
    page->Text1(0)->setText(QStringLiteral("25"));
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    page->Text1(6)->setText(QStringLiteral("24"));
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    ASSERT_EQ(page->InverseFound, 25);
    page->Text1(7)->setText(QStringLiteral("25"));
    QTest::mouseClick(page->Command8, Qt::LeftButton);
    EXPECT_EQ(page->Label4(68)->text(), QStringLiteral("25 × 25 × 25 = "));
    EXPECT_EQ(testsupport::captionsRunningIntoBoxes(page), std::vector<std::string>{});
    // The boxes of the line keep their order after the product.
    EXPECT_GT(page->Text1(8)->x(), page->Label4(68)->geometry().right());
    // The rest of the line has to move along with the wider product: label 69 after box 8, and box
    // 11 after label 71.
    EXPECT_GT(page->Label4(69)->x(), page->Text1(8)->geometry().right());
    EXPECT_GT(page->Text1(11)->x(), page->Label4(71)->geometry().right());
}

TEST_P(FrmxierTest, SpinnersCountUpAndWrap)
{
    generate();
    page->VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page->Text1(0)->text(), QStringLiteral("2"));
    page->VScroll2->setValue(25);
    EXPECT_EQ(page->Text1(0)->text(), QStringLiteral("25"));
    // A step past 25 goes round to 1, not to 0, which the tool would refuse as a.
    page->VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page->Text1(0)->text(), QStringLiteral("1"));
    // The second spinner serves k in the same way and has its own box.
    page->VScroll3->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page->Text1(6)->text(), QStringLiteral("2"));
}

TEST_P(FrmxierTest, OneLetterToolsAndTheirStepWindows)
{
    generate();
    platform::MsgBoxScript messages;
    // Only capital letters may be typed into the letter boxes.
    page->Text1(12)->setFocus();
    QTest::keyClicks(page->Text1(12), QStringLiteral("a"));
    EXPECT_EQ(messages.lastText(), hill::capitalLetterMessage());
    EXPECT_TRUE(page->Text1(12)->text().isEmpty());
    // A capital passes the key filter, and so does Backspace, which must not be taken for a wrong
    // letter.
    QTest::keyClicks(page->Text1(12), QStringLiteral("H"));
    QTest::keyClick(page->Text1(12), Qt::Key_Backspace);
    EXPECT_EQ(page->Text1(12)->text(), QString());
    // Box 13 receives the result and has no such filter.
    QTest::keyClicks(page->Text1(13), QStringLiteral("x1"));
    EXPECT_EQ(page->Text1(13)->text(), QStringLiteral("x1"));

    // 29 leaves 3 modulo 26, which has an inverse, yet 29 itself is refused and its box emptied: a
    // key is not reduced first.
    page->Text1(1)->setText(QStringLiteral("29"));
    page->Text1(12)->setText(QStringLiteral("HIJ"));
    QTest::mouseClick(page->Command4, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("输入错误！！ a = 29没有逆元素，不能做为加密密钥，请重新输入！！"));
    EXPECT_TRUE(page->Text1(1)->text().isEmpty());
    // The leading blank does not disturb the reading, and the steps window shows the key with it,
    // as typed.
    page->Text1(1)->setText(QStringLiteral(" 3"));
    QTest::mouseClick(page->Command4, Qt::LeftButton);
    EXPECT_EQ(page->Text1(13)->text(), QStringLiteral("X")); // H = 8, 24
    EXPECT_TRUE(page->Command5->isEnabled());
    QTest::mouseClick(page->Command5, Qt::LeftButton);
    Frmjiami *steps = platform::peek<Frmjiami>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->windowTitle(), QStringLiteral("加密过程"));
    // The steps repeat the whole entry, but the calculation uses its first letter: H is 8, and 3 ×
    // 8 = 24 is X.
    EXPECT_EQ(steps->Label1(3)->text(), QStringLiteral("HIJ,"));
    EXPECT_EQ(steps->Label1(5)->text(), QStringLiteral("8,"));
    EXPECT_EQ(steps->Label1(6)->text(), QStringLiteral(" 3 ×8 mod 26 =24,"));
    EXPECT_EQ(steps->Label1(9)->text(), QStringLiteral("X"));
    // A changed key no longer fits the result on show, so the button for its steps closes again.
    page->Text1(1)->setText(QStringLiteral("5"));
    EXPECT_FALSE(page->Command5->isEnabled());

    // 9 is the inverse of 3, so decrypting X goes back to H: 9 × 24 = 216 = 26 × 8 + 8, and 8 is
    // H.
    page->Text1(16)->setText(QStringLiteral("9"));
    page->Text1(15)->setText(QStringLiteral("X"));
    QTest::mouseClick(page->Command7, Qt::LeftButton);
    EXPECT_EQ(page->Text1(14)->text(), QStringLiteral("H"));
    QTest::mouseClick(page->Command6, Qt::LeftButton);
    ASSERT_NE(platform::peek<Frmjiemi>(), nullptr);
    EXPECT_EQ(platform::peek<Frmjiemi>()->Label1(9)->text(), QStringLiteral("H"));
    // setText() passes by the key filter, so the small letter has to be caught when the button is
    // pressed.
    page->Text1(15)->setText(QStringLiteral("x"));
    QTest::mouseClick(page->Command7, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("输入错误！！密文字母输入框中必须输入大写英文字母，请重新输入！！"));
    page->Text1(16)->clear();
    QTest::mouseClick(page->Command7, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("解密密钥和密文字母均不能为空，请输入！！"));
}

TEST_P(FrmxierTest, TheCalculatorFollowsItsEntries)
{
    generate();
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frmjisuanqi *calc = platform::peek<Frmjisuanqi>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->Label1(14)->text(), QStringLiteral("0"));
    EXPECT_EQ(calc->Text3->text(), QStringLiteral("26"));
    // Area 1: the identity keeps the message; all ones give column sums.
    calc->Text1(0)->setText(QStringLiteral("1"));
    // Cells 0 and 3 are the diagonal of the 2 x 2 matrix; the two cells left empty count as 0,
    // which makes it the identity.
    calc->Text1(3)->setText(QStringLiteral("1"));
    // The message matrix has two rows of seven: cells 4 to 10 hold 1 to 7, cells 11 to 17 hold 10
    // to 70.
    for (int j = 0; j < 7; ++j) {
        calc->Text1(4 + j)->setText(QString::number(j + 1));
        calc->Text1(11 + j)->setText(QString::number(10 * (j + 1)));
    }
    // Third column, upper and lower row: the results lie in labels 0 to 6 and 7 to 13.
    EXPECT_EQ(calc->Label1(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(calc->Label1(9)->text(), QStringLiteral("30"));
    calc->Text1(1)->setText(QStringLiteral("1"));
    calc->Text1(2)->setText(QStringLiteral("1"));
    // With all ones both rows become the sum of the column, 3 + 30.
    EXPECT_EQ(calc->Label1(2)->text(), QStringLiteral("33"));
    EXPECT_EQ(calc->Label1(9)->text(), QStringLiteral("33"));

    // Area 2 and 3.
    const int a[9] = {1, 2, 0, 0, 1, 3, 0, 0, 1};
    for (int k = 0; k < 9; ++k)
        calc->Text2(k)->setText(QString::number(a[k]));
    // The matrix is triangular, so its determinant is the product of its diagonal, 1.
    EXPECT_EQ(calc->Label1(14)->text(), QStringLiteral("1"));
    // The adjugate row by row: its third entry is 2 × 3 - 0 × 1 = 6. With a determinant of 1 it is
    // also the inverse.
    const char *adj[9] = {"1", "-2", "6", "0", "1", "-3", "0", "0", "1"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(calc->Label1(15 + k)->text(), QString::fromLatin1(adj[k])) << k;
    // Labels 24 to 32 repeat A beside the product, so label 29 shows cell 5, a 3.
    EXPECT_EQ(calc->Label1(29)->text(), QStringLiteral("3"));
    // n is a 3 x 4 matrix, p is A times n and r is p modulo 26. The first entry of p is 1 × 12 + 2
    // × 9 = 30, which leaves 4.
    const int n[12] = {12, 5, 1, 5, 9, 1, 12, 2, 14, 18, 7, 18};
    const int p[12] = {30, 7, 25, 9, 51, 55, 33, 56, 14, 18, 7, 18};
    const int r[12] = {4, 7, 25, 9, 25, 3, 7, 4, 14, 18, 7, 18};
    for (int k = 0; k < 12; ++k)
        calc->Text2(9 + k)->setText(QString::number(n[k]));
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(calc->Label1(33 + k)->text(), QString::number(p[k])) << k;
        // The product is carried over by hand: area 4 has its own cells and does not take them
        // from area 3.
        calc->Text2(21 + k)->setText(QString::number(p[k]));
        EXPECT_EQ(calc->Label1(45 + k)->text(), QString::number(r[k])) << k;
    }
    const int b[9] = {2, 0, 1, 1, 1, 0, 0, 3, 1};
    for (int k = 0; k < 9; ++k)
        calc->Text2(k)->setText(QString::number(b[k]));
    // 2 × (1 × 1 - 0 × 3) + 1 × (1 × 3 - 1 × 0) = 5. Labels 21 and 22 begin the last row of the
    // adjugate, where a missed transposition or sign would show.
    EXPECT_EQ(calc->Label1(14)->text(), QStringLiteral("5"));
    EXPECT_EQ(calc->Label1(21)->text(), QStringLiteral("3"));
    EXPECT_EQ(calc->Label1(22)->text(), QStringLiteral("-6"));

    // Area 4 with m = 5, a modulus that rounds to 0, a negative one, a huge entry.
    calc->Text3->setText(QStringLiteral("5"));
    calc->Text2(21)->setText(QStringLiteral("7"));
    calc->Text2(22)->setText(QStringLiteral("-7"));
    calc->Text2(23)->setText(QStringLiteral("0"));
    EXPECT_EQ(calc->Label1(45)->text(), QStringLiteral("2"));
    // -7 = 5 × (-2) + 3: a residue is not negative, whereas the % of C++ would give -2.
    EXPECT_EQ(calc->Label1(46)->text(), QStringLiteral("3"));
    EXPECT_EQ(calc->Label1(47)->text(), QStringLiteral("0"));
    calc->Text3->setText(QStringLiteral("-5"));
    // The sign of the modulus makes no difference: -5 gives the same 3 as 5.
    EXPECT_EQ(calc->Label1(46)->text(), QStringLiteral("3"));
    // A modulus that reads 0 leaves no residues while it is typed and becomes 26 when its
    // editing ends (once at once, so that "-5" or a new modulus could not be typed).
    calc->Text3->setText(QStringLiteral("0.4"));
    EXPECT_EQ(calc->Text3->text(), QStringLiteral("0.4"));
    EXPECT_TRUE(calc->Label1(46)->text().isEmpty());
    QTest::keyClick(calc->Text3, Qt::Key_Return);
    EXPECT_EQ(calc->Text3->text(), QStringLiteral("26"));
    // With 26 back in place the residues are worked out anew: -7 + 26 = 19.
    EXPECT_EQ(calc->Label1(46)->text(), QStringLiteral("19"));
    calc->Text3->clear();
    EXPECT_EQ(calc->Text3->text(), QString());
    QTest::keyClick(calc->Text3, Qt::Key_Return);
    EXPECT_EQ(calc->Text3->text(), QStringLiteral("26"));
    // A lone minus is how "-5" begins, so the box keeps it and the refusal line says why there are
    // no residues.
    calc->Text3->setText(QStringLiteral("-"));
    EXPECT_EQ(calc->Text3->text(), QStringLiteral("-"));
    EXPECT_EQ(calc->refusalLabel->text(), QStringLiteral("模数不是一个数，请输入整数、小数或分数（如 4/5）"));
    calc->Text3->setText(QStringLiteral("-5"));
    EXPECT_EQ(calc->Label1(46)->text(), QStringLiteral("3"));
    EXPECT_TRUE(calc->refusalLabel->text().isEmpty());
    // Too large for a 64-bit integer, so even the copy of this cell stays empty.
    calc->Text2(0)->setText(QStringLiteral("99999999999999999999"));
    EXPECT_TRUE(calc->Label1(14)->text().isEmpty());
    EXPECT_TRUE(calc->Label1(24)->text().isEmpty());
    // Each of these entries fits by itself, so its copy still shows; only the determinant goes
    // beyond the range.
    calc->Text2(0)->setText(QStringLiteral("3000000000"));
    calc->Text2(4)->setText(QStringLiteral("3000000000"));
    calc->Text2(8)->setText(QStringLiteral("3000000000"));
    EXPECT_TRUE(calc->Label1(14)->text().isEmpty()); // 2.7e28 cannot be held
    EXPECT_EQ(calc->Label1(24)->text(), QStringLiteral("3000000000"));
}

TEST_P(FrmxierTest, TheCalculatorReadsFractionsAndNamesACellThatIsNoNumber)
{
    generate();
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frmjisuanqi *calc = platform::peek<Frmjisuanqi>();
    ASSERT_NE(calc, nullptr);
    // "6/2" is 3 (once 6): 3 × 2 in the first product.
    calc->Text1(0)->setText(QStringLiteral("6/2"));
    calc->Text1(3)->setText(QStringLiteral("1"));
    calc->Text1(4)->setText(QStringLiteral("2"));
    EXPECT_EQ(calc->Label1(0)->text(), QStringLiteral("6"));
    EXPECT_TRUE(calc->refusalLabel->text().isEmpty());
    // A cell that is no number (once 0) leaves what depends on it empty and is named;
    // the other row still shows its product.
    calc->Text1(1)->setText(QStringLiteral("x"));
    EXPECT_TRUE(calc->Label1(0)->text().isEmpty());
    // The lower row uses cells 2 and 3 only, so the unreadable cell 1 does not reach it: 0 × 2 + 1
    // × 0 = 0.
    EXPECT_EQ(calc->Label1(7)->text(), QStringLiteral("0"));
    EXPECT_EQ(calc->refusalLabel->text(),
              QStringLiteral("第一部分左边矩阵的第1行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    // An empty cell is 0.
    calc->Text1(1)->clear();
    EXPECT_EQ(calc->Label1(0)->text(), QStringLiteral("6"));
    EXPECT_TRUE(calc->refusalLabel->text().isEmpty());
    // A is rounded to whole numbers, halves to even, and its copy shows what is used.
    calc->Text2(0)->setText(QStringLiteral("7/2"));
    // 7/2 is 3.5 and rounds to the even 4.
    EXPECT_EQ(calc->Label1(24)->text(), QStringLiteral("4"));
    // Cell 4 is row 2, column 2, as the refusal names it. Its copy and the determinant depend on
    // it and go empty.
    calc->Text2(4)->setText(QStringLiteral("3abc"));
    EXPECT_TRUE(calc->Label1(28)->text().isEmpty());
    EXPECT_TRUE(calc->Label1(14)->text().isEmpty());
    EXPECT_EQ(calc->refusalLabel->text(),
              QStringLiteral("矩阵 A 的第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
}

TEST_P(FrmxierTest, TheToolsReadTheirBoxesAsCells)
{
    generate();
    platform::MsgBoxScript messages;
    // a = 1/2 is no whole number (once read as 1), nor is "3abc" a number (once 3).
    for (const char *a : {"1/2", "3abc"}) {
        page->Text1(0)->setText(QString::fromLatin1(a));
        QTest::mouseClick(page->Command2, Qt::LeftButton);
        EXPECT_EQ(messages.lastText(), QStringLiteral("请输入正确的 a 值！！")) << a;
        EXPECT_FALSE(page->Command3->isEnabled()) << a;
    }
    page->Text1(0)->setText(QStringLiteral("3"));
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    // A fraction is fine when its value is whole: 2/2 is k = 1, and 27 / 3 = 9.
    page->Text1(6)->setText(QStringLiteral("2/2"));
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_EQ(page->Label4(64)->text(), QStringLiteral("a 的逆元素 x = 9"));
    // p must be a whole number from 0 to 25: 1/2 (once 1) and "x" (once 0) are refused.
    messages.clear();
    for (const char *p : {"1/2", "x"}) {
        page->Text1(7)->setText(QString::fromLatin1(p));
        QTest::mouseClick(page->Command8, Qt::LeftButton);
        EXPECT_EQ(messages.lastText(), QStringLiteral("输入错误！！您必须输入 0 ~ 25 之间的整数。")) << p;
    }
    // Neither refused p opened the box for the product's answer.
    EXPECT_FALSE(page->Text1(8)->isEnabled());
    // The key 9/3 is 3 (once 9): H, 8, gives 24, X; its steps show the key as typed.
    page->Text1(1)->setText(QStringLiteral("9/3"));
    page->Text1(12)->setText(QStringLiteral("H"));
    QTest::mouseClick(page->Command4, Qt::LeftButton);
    EXPECT_EQ(page->Text1(13)->text(), QStringLiteral("X"));
    QTest::mouseClick(page->Command5, Qt::LeftButton);
    ASSERT_NE(platform::peek<Frmjiami>(), nullptr);
    EXPECT_EQ(platform::peek<Frmjiami>()->Label1(6)->text(), QStringLiteral("9/3 ×8 mod 26 =24,"));
    // "3abc" is no key (once 3).
    page->Text1(1)->setText(QStringLiteral("3abc"));
    QTest::mouseClick(page->Command4, Qt::LeftButton);
    // The message quotes the entry as typed, not a number read from it.
    EXPECT_EQ(messages.lastText(), QStringLiteral("输入错误！！ a = 3abc没有逆元素，不能做为加密密钥，请重新输入！！"));
}

} // namespace

KESTRUM_CATALOG_TESTS(FrmxierTest);
