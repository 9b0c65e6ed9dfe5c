/*
 * Drives the experiment page and its work area through real clicks and key presses, then checks
 * what the boxes, colours, drawings and stored score show. The fixture logs a student in and opens
 * the page before each test, and tasks come from scripted random draws, so expected labels and
 * answers can be written as constants. A test must generate tasks before it fills in boxes, since
 * generating empties the boxes. Submitting then colours the boxes, shows the score and writes it
 * to the database row of the logged-in user.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "experiments/transformations/frmbhshiyan.h"
#include "experiments/transformations/frmbianhuan.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace experiments;
using testsupport::settle;

namespace {

const QString user = QStringLiteral("20240101");

class FrmbianhuanTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // tested for here before anything uses the catalog.
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The screen size goes first because the page's scroll range depends on it; the user is
        // set before the page is shown.
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
        data::shared().CurrentUserId = user;
        page = platform::show<Frmbianhuan>();
        // hasFocus() is true only in the active window, so the focus checks rely on this.
        QApplication::setActiveWindow(page);
    }
    void TearDown() override
    {
        // The screen override does not belong to the fixture object and would otherwise carry over
        // into later tests.
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    // Task 7: a = 2, c = -1, k = 0.3; task 8: 1, 0, 0, 1 which becomes -1, 2, 0, -1.
    void generate()
    {
        // Three draws feed task 7 and four feed task 8. The script is built anew on each call, so
        // a second generate() gives the same tasks again.
        platform::RandomScript script{6.5 / 9, 2.5 / 9, 1.0 / 3, 0.6, 0.4, 0.4, 0.6};
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        settle();
    }
    Frmbianhuan *page = nullptr;
};

TEST_P(FrmbianhuanTest, GenerateShowsTheDataAndTheCountEnablesFactors)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("平面图形变换"));
    EXPECT_FALSE(page->Text2(22)->isEnabled());
    EXPECT_EQ(widgets::backColour(page->Text2(22)), QColor(150, 150, 150));
    generate();
    // Task 7 shows a/2, c/2, a·k and c·k: 2/2 = 1 first and -1 · 0.3 = -0.3 last. Task 8's matrix
    // follows from Label3(4).
    EXPECT_EQ(page->Label3(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(page->Label3(3)->text(), QStringLiteral("-0.3"));
    EXPECT_EQ(page->Label3(4)->text(), QStringLiteral("-1"));
    EXPECT_EQ(page->Label3(5)->text(), QStringLiteral("2"));
    // Box 21 holds the number of factors, and each factor takes four boxes from 22 on: 2 enables
    // 22 to 29, 3 enables 22 to 33.
    page->Text2(21)->setText(QStringLiteral("2"));
    EXPECT_TRUE(page->Text2(29)->isEnabled());
    EXPECT_FALSE(page->Text2(30)->isEnabled());
    // An entry already typed must survive a change of the count from 2 to 3.
    page->Text2(22)->setText(QStringLiteral("7"));
    page->Text2(21)->setText(QStringLiteral("3"));
    EXPECT_TRUE(page->Text2(33)->isEnabled());
    EXPECT_EQ(page->Text2(22)->text(), QStringLiteral("7"));
    // Enter moves on only to an enabled box.
    page->Text2(21)->setText(QString());
    page->Text2(21)->setFocus();
    QTest::keyClick(page->Text2(21), Qt::Key_Return);
    EXPECT_TRUE(page->Text2(21)->hasFocus());
    page->Text2(21)->setText(QStringLiteral("1"));
    QTest::keyClick(page->Text2(21), Qt::Key_Return);
    EXPECT_TRUE(page->Text2(22)->hasFocus());
    // The bar ends where the page does (before 16767 on this screen): at its end the
    // last control stands just above the window's bottom, with no empty band below.
    page->VScroll1->setValue(16767);
    EXPECT_LT(page->VScroll1->value(), 16767);
    EXPECT_EQ(page->frameTop(), 800 - page->VScroll1->value());
    // The lowest edge of the frame's controls, in the page's pixels after scrolling; it may stand
    // at most 400 twips above the window's bottom.
    const int contentBottom = page->Frame1->mapTo(page, page->Frame1->childrenRect().bottomLeft()).y();
    EXPECT_LE(contentBottom, page->height());
    EXPECT_GE(contentBottom, page->height() - platform::twipsToPixels(400));
}

TEST_P(FrmbianhuanTest, SubmissionMarksAndStores)
{
    generate();
    // These twenty answers are the same for any draw; only the slope and the factors from box 20
    // on depend on the generated data.
    const char *right[20] = {"-1", "0",  "0", "1", "0", "-1", "-1", "0", "-1",  "0",
                             "0",  "-1", "1", "0", "0", "k",  "1",  "0", "0.5", "1"};
    for (int n = 0; n < 20; ++n)
        page->Text2(n)->setText(QString::fromLatin1(right[n]));
    page->Text2(20)->setText(QStringLiteral("0.6")); // 0.6 ÷ 1
    // [[-1, 2], [0, -1]]: first the data itself, then the identity.
    page->Text2(21)->setText(QStringLiteral("2"));
    const char *factors[8] = {"-1", "2", "0", "-1", "1", "0", "0", "1"};
    for (int n = 0; n < 8; ++n)
        page->Text2(22 + n)->setText(QString::fromLatin1(factors[n]));
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    EXPECT_EQ(widgets::backColour(page->Text2(29)), QColor(0, 255, 0));
    // With a count of 2, box 30 belongs to no factor, so marking leaves it grey.
    EXPECT_EQ(widgets::backColour(page->Text2(30)), QColor(150, 150, 150));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_04 WHERE Userid = ?"), {user}).toInt(), 100);

    generate();
    EXPECT_TRUE(page->Text2(0)->text().isEmpty());
    EXPECT_EQ(widgets::backColour(page->Text2(0)), QColor(255, 255, 255));
    EXPECT_FALSE(page->Text2(22)->isEnabled());
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->scoreText(), QStringLiteral("0"));
    // An empty count is marked wrong, while the factor boxes it leaves disabled stay grey instead
    // of turning red.
    EXPECT_EQ(widgets::backColour(page->Text2(21)), QColor(255, 0, 0));
    EXPECT_EQ(widgets::backColour(page->Text2(22)), QColor(150, 150, 150));
}

TEST_P(FrmbianhuanTest, TheTransformationArea)
{
    generate();
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frmbhshiyan *area = platform::peek<Frmbhshiyan>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->windowTitle(), QStringLiteral("平面图形变换实验区"));
    EXPECT_FALSE(area->Picture1->isBlank());
    EXPECT_TRUE(area->Picture2->isBlank());
    // The face in the first quadrant: a point of the outline is drawn.
    EXPECT_EQ(area->Picture1->lines().size(), 5u);
    // Catches message boxes from here on, so that warnings can be counted and read.
    platform::MsgBoxScript messages;
    // The matrix ((0, -1), (1, 0)) is a quarter turn taking (x, y) to (-y, x).
    area->Text1(0)->setText(QStringLiteral("0"));
    area->Text1(1)->setText(QStringLiteral("-1"));
    area->Text1(2)->setText(QStringLiteral("1"));
    area->Text1(3)->setText(QStringLiteral("0"));
    EXPECT_TRUE(messages.calls().empty());
    QTest::mouseClick(area->Command4, Qt::LeftButton);
    EXPECT_EQ(area->Picture2->lines()[0].line.p1(), QPointF(-400, 375)); // nose (375, 400) turned
    // Command5 makes the image the new starting face, so a further matrix would act on the turned
    // one; Command6 brings back the initial face and empties the image.
    QTest::mouseClick(area->Command5, Qt::LeftButton);
    EXPECT_EQ(area->P1.nose[0], QPointF(-400, 375));
    QTest::mouseClick(area->Command6, Qt::LeftButton);
    EXPECT_EQ(area->P1.nose[0], QPointF(375, 400));
    EXPECT_TRUE(area->Picture2->isBlank());
    // An entry beyond 2 is warned of when its editing ends.
    QApplication::setActiveWindow(area);
    area->Text1(0)->setFocus();
    area->Text1(0)->setText(QStringLiteral("2.5"));
    EXPECT_TRUE(messages.calls().empty());
    QTest::keyClick(area->Text1(0), Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), matrixEntryWarning());
    EXPECT_TRUE(area->Text1(1)->hasFocus());
    // Enter in the last cell wraps round to the first.
    area->Text1(3)->setFocus();
    QTest::keyClick(area->Text1(3), Qt::Key_Return);
    EXPECT_TRUE(area->Text1(0)->hasFocus());
}

} // namespace

// TEST_P bodies run only for a suite instantiated with parameters.
KESTRUM_CATALOG_TESTS(FrmbianhuanTest);
