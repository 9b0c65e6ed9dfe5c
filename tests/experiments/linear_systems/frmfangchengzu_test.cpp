/*
 * Drives the linear-equations page and its calculator as a student would, with scripted random
 * draws, typed answers, button clicks and Enter, then checks texts, colours, focus, messages and
 * the stored score. The fixture logs a test account in and opens the page, and most tests then
 * call generate() to get the same nine flows. Expected matrices come from networkMatrix and
 * reduced applied to the page's recorded flows, so the answers typed here follow the key the
 * scoring uses. The calculator tests feed its 6 by 8 grid and compare the reduced grid below it.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "experiments/linear_systems/frmfangchengqiujie.h"
#include "experiments/linear_systems/frmfangchengzu.h"
#include "experiments/readable_windows.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

using namespace experiments;
using testsupport::settle;

namespace {

// One id for the account, the logged-in user and the score query; the stored row is found only if
// all three agree.
const QString user = QStringLiteral("20240101");

class FrmfangchengzuTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // After a skip or fatal failure in the base SetUp, page stays null. GoogleTest then leaves
        // out the test body but still runs TearDown, so TearDown must not use page.
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
        data::shared().CurrentUserId = user;
        page = platform::show<Frmfangchengzu>();
        QApplication::setActiveWindow(page);
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    // Flows 300, 200, 250, 400, 350, 300, 150, 100, 150 (these balance).
    void generate()
    {
        platform::RandomScript script;
        // Each draw becomes 100 + 50 * floor(10 * draw): k = 4 gives 0.401 and so 300, k = 0 gives
        // 0.001 and so 100. The added 0.001 keeps the draw clear of the step's lower edge, where
        // rounding could drop it to the step below.
        for (int k : {4, 2, 3, 6, 5, 4, 1, 0, 1})
            script.push(k / 10.0 + 0.001);
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        settle();
    }
    Frmfangchengzu *page = nullptr;
};

TEST_P(FrmfangchengzuTest, GenerateDrawsFlowsAndBuildsTheKey)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("线性方程组的应用"));
    EXPECT_FALSE(page->DataDrawn);
    generate();
    EXPECT_EQ(page->GeneratedData, (std::array<int, 9>{300, 200, 250, 400, 350, 300, 150, 100, 150}));
    EXPECT_EQ(page->Text3(0)->text(), QStringLiteral("300"));
    // Column 8 of the first row is r0 + r3, here 300 + 400.
    EXPECT_EQ(page->KeyMatrix[7], QStringLiteral("700"));
    EXPECT_TRUE(page->DataDrawn);
    EXPECT_EQ(widgets::backColour(page->Text2(1)), QColor(0, 255, 0));
}

TEST_P(FrmfangchengzuTest, AtMostThreeFlowsMayBeCorrected)
{
    generate();
    platform::MsgBoxScript messages;
    page->Text3(0)->setText(QStringLiteral("100"));
    page->Text3(1)->setText(QStringLiteral("200.0")); // no correction
    page->Text3(2)->setText(QStringLiteral("100"));
    page->Text3(3)->setText(QStringLiteral("100"));
    EXPECT_TRUE(messages.calls().empty());
    // The key follows the edits at once, without a click: r0 + r3 is now 100 + 100. Three flows
    // differ by value so far, r0, r2 and r3, which is still allowed.
    EXPECT_EQ(page->KeyMatrix[7], QStringLiteral("200"));
    // The fourth differing flow goes over the limit. The page then puts back all nine generated
    // flows, not just the last edit, and the key returns to 700 with them.
    page->Text3(4)->setText(QStringLiteral("101"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("您修改的数据已超过3个，请重新修改！！"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(page->Text3(i)->text(), QString::number(page->GeneratedData[i]));
    EXPECT_EQ(page->KeyMatrix[7], QStringLiteral("700"));
    // A new generation after corrections shows no message.
    page->Text3(0)->setText(QStringLiteral("150"));
    // One correction is still standing here, and refilling the boxes must not be counted as
    // further corrections.
    generate();
    EXPECT_EQ(messages.calls().size(), 1u);
}

TEST_P(FrmfangchengzuTest, SubmissionScoresEverythingAndStores)
{
    generate();
    // Boxes 5 to 7 stay empty because they carry no score; the reason is in box 8 and the remedy
    // in box 9.
    const QString diet[10] = {"1", "0.272", "0.395", "0.235", "0", "", "", "", "解为负数", "增加食物种类"};
    for (int i = 0; i <= 9; ++i)
        page->Text1(i)->setText(diet[i]);
    const NetworkMatrix key = networkMatrix(page->recordedFlows());
    for (int k = 0; k < 48; ++k)
        page->Text4(k)->setText(key[k]);
    const NetworkMatrix r = reduced(key);
    // Text2 counts from 1, so unknown j takes the last column of row j: j = 1 reads r[7] and j = 5
    // reads r[39].
    for (int j = 1; j <= 5; ++j)
        page->Text2(j)->setText(r[8 * (j - 1) + 7]);
    page->Text2(6)->setText(QStringLiteral("0"));
    page->Text2(7)->setText(QStringLiteral("0"));
    for (int i = 0; i < 7; ++i) {
        // Text4 runs on after the 48 matrix cells with three columns of seven: 48 to 54 and 55 to
        // 61 hold the basis vectors, 62 to 68 the particular solution with its free unknowns x6
        // and x7 set to 0.
        page->Text4(48 + i)->setText(QString::number(KeyBasis()[0][i]));
        page->Text4(55 + i)->setText(QString::number(KeyBasis()[1][i]));
        page->Text4(62 + i)->setText(i < 5 ? r[8 * i + 7] : QStringLiteral("0"));
    }
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    // 20 points for the diet task plus 80 for the network.
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    EXPECT_EQ(widgets::backColour(page->Text1(0)), QColor(0, 250, 0));
    // An unscored box stays white, neither the green of a right answer nor the red of a wrong one.
    EXPECT_EQ(widgets::backColour(page->Text1(5)), QColor(255, 255, 255));
    EXPECT_EQ(widgets::backColour(page->Text4(0)), QColor(0, 250, 0));
    EXPECT_EQ(widgets::backColour(page->Text2(7)), QColor(0, 250, 0));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_03 WHERE Userid = ?"), {user}).toInt(), 100);

    // The script draws the same flows again, so the old network answers would still earn their 80
    // points if they were left in the boxes. A score of 0 shows that a new generation discards
    // them.
    generate();
    page->Text1(0)->setText(QStringLiteral("0"));
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->scoreText(), QStringLiteral("0"));
    EXPECT_EQ(widgets::backColour(page->Text1(0)), QColor(250, 0, 0));
    EXPECT_EQ(widgets::backColour(page->Text4(68)), QColor(250, 0, 0));
}

TEST_P(FrmfangchengzuTest, EnterRunsThroughTheMatrixAndTheCalculatorReduces)
{
    generate();
    // Cell 7 ends the first row, so Enter has to cross to the start of the second. At the last
    // cell, 68, it stays put, whereas the calculator wraps from 47 back to 0.
    page->Text4(7)->setFocus();
    QTest::keyClick(page->Text4(7), Qt::Key_Return);
    EXPECT_TRUE(page->Text4(8)->hasFocus());
    page->Text4(68)->setFocus();
    QTest::keyClick(page->Text4(68), Qt::Key_Return);
    EXPECT_TRUE(page->Text4(68)->hasFocus());

    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frmfangchengqiujie *calc = platform::peek<Frmfangchengqiujie>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("计算器"));
    // An empty grid counts as all zeros and reduces to zeros.
    QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
    for (int k = 0; k < 48; ++k)
        EXPECT_EQ(calc->Label1(k)->text(), QStringLiteral("0"));
    const NetworkMatrix key = networkMatrix(page->recordedFlows());
    for (int k = 0; k < 48; ++k)
        calc->Text1(k)->setText(key[k]);
    QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
    const NetworkMatrix r = reduced(key);
    for (int k = 0; k < 48; ++k)
        EXPECT_EQ(calc->Label1(k)->text(), r[k]);
    // Pins a leading one, so the comparison above cannot pass on two grids of zeros.
    EXPECT_EQ(calc->Label1(0)->text(), QStringLiteral("1"));
    // A widget reports focus only while its window is the active one, and until now that was the
    // page.
    QApplication::setActiveWindow(calc);
    calc->Text1(47)->setFocus();
    QTest::keyClick(calc->Text1(47), Qt::Key_Return);
    EXPECT_TRUE(calc->Text1(0)->hasFocus());
}

// The captions "B =" and "最简形：" stand before their grids: neither bracket runs
// through a caption, and the two grids stand one under the other.
TEST_P(FrmfangchengzuTest, TheCalculatorsCaptionsStandClearOfTheBrackets)
{
    auto *calc = platform::show<Frmfangchengqiujie>();
    settle();
    QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
    EXPECT_EQ(testsupport::captionsRunningIntoBoxes(calc), std::vector<std::string>{});
    const QList<widgets::BracketGrid *> grids = calc->findChildren<widgets::BracketGrid *>();
    // Stops the test before grids[0] and grids[1] are indexed if either is absent.
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[0]->x(), grids[1]->x());
    for (const QLabel *label : calc->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("B =") || label->text() == QStringLiteral("最简形：")) {
            // Measures the drawn text, not the label's box, which may be wider. Both grids share
            // the same x, so the first one's edge serves for both captions.
            EXPECT_LT(label->x() + testsupport::textExtent(label).right(), grids[0]->x())
                << label->text().toStdString();
        }
    }
    EXPECT_LE(calc->Cmdzuijianxi->geometry().right(), calc->width());
}

TEST_P(FrmfangchengzuTest, TheCalculatorAndTheFlowsReadCells)
{
    generate();
    platform::MsgBoxScript messages;
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frmfangchengqiujie *calc = platform::peek<Frmfangchengqiujie>();
    ASSERT_NE(calc, nullptr);
    // Row 1 (2, 0.5, 1/2): a decimal and a fraction are their values (once 0.5 was out of
    // the fraction routines' reach); the empty rest is 0.
    calc->Text1(0)->setText(QStringLiteral("2"));
    calc->Text1(1)->setText(QStringLiteral("0.5"));
    calc->Text1(2)->setText(QStringLiteral("1/2"));
    QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
    // Dividing the row by its leading 2 turns 0.5 and 1/2 alike into 1/4.
    EXPECT_EQ(calc->Label1(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(calc->Label1(1)->text(), QStringLiteral("1/4"));
    EXPECT_EQ(calc->Label1(2)->text(), QStringLiteral("1/4"));
    EXPECT_EQ(calc->Label1(8)->text(), QStringLiteral("0"));
    EXPECT_TRUE(messages.calls().empty());
    // A cell that is no number (once 0) is named and nothing is reduced.
    calc->Text1(9)->setText(QStringLiteral("abc"));
    QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("增广矩阵的第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(calc->Label1(1)->text(), QStringLiteral("1/4"));

    // A recorded flow that is no number is named at the submission, which scores nothing.
    page->Text3(2)->setText(QStringLiteral("25o"));
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(messages.lastText(), QStringLiteral("记录的流量 r2 不是一个数，请输入整数、小数或分数（如 4/5）"));
    // A refused submission leaves the page in Generated, so the flow can be mended and submitted
    // again.
    EXPECT_EQ(page->state(), ExperimentState::Generated);
    EXPECT_EQ(page->scoreText(), QString());
    // 500/2 equals the generated 250, so it is readable and no correction; the submission goes
    // through even with the answers left blank.
    page->Text3(2)->setText(QStringLiteral("500/2"));
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->state(), ExperimentState::Submitted);
}

} // namespace

// TEST_P cases run only once their suite is instantiated with parameters.
KESTRUM_CATALOG_TESTS(FrmfangchengzuTest);
