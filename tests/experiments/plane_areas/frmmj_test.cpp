/*
 * Drives the plane-areas page through its own buttons and boxes, with the random draws scripted so
 * that the expected coordinates, areas and scores are fixed values. The fixture adds an account,
 * makes it the current user and shows the page; the tests generate, type answers, submit, and read
 * back both the labels and the rows stored under that user. Order matters: the curve's key exists
 * only once Command9 has been pressed after generating, with a point count in Text4, and a
 * submission scores what the boxes hold at that moment.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/shared_state.h"
#include "experiments/plane_areas/frmmj.h"
#include "experiments/plane_areas/frms1shiyanqu.h"
#include "experiments/plane_areas/hlsjs.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace experiments;
using testsupport::settle;

namespace {

const QString user = QStringLiteral("20240101");

class FrmmjTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // Returning early from the base SetUp does not end this one, so a skip or fatal failure
        // there has to be asked for before the account and page are made.
        if (IsSkipped() || HasFatalFailure())
            return;
        // 1366×768 pixels at 15 twips each, fixed before the page is shown so that its layout does
        // not depend on the real screen.
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
        data::shared().CurrentUserId = user;
        page = platform::show<Frmmj>();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped SetUp too, when `page` is still null, so
        // nothing here may use it.
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    // Generates with triangle angles 60, 150, 250, hexagon angles 30, 75, 120, 170, 230,
    // 290 and the curve x² (kind 2).
    void generateKnown()
    {
        // Ten draws are used in order: three triangle angles, six hexagon angles, the curve. The
        // numerators are offsets: 10 of 70 gives the angle 60, 40 of 65 gives 150. The added 1e-9
        // keeps a product such as 70 × (10/70) from falling just below its whole number and being
        // cut to 9.
        platform::RandomScript script{10 / 70.0 + 1e-9, 40 / 65.0 + 1e-9, 50 / 65.0 + 1e-9, 0,
                                      15 / 45.0 + 1e-9, 15 / 45.0 + 1e-9, 20 / 45.0 + 1e-9, 30 / 45.0 + 1e-9,
                                      30 / 45.0 + 1e-9, 0.2 + 1e-9};
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        settle();
    }
    Frmmj *page = nullptr;
};

TEST_P(FrmmjTest, GenerateDrawsTheFiguresAndListsTheirVertices)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("平面图形面积的研究"));
    EXPECT_EQ(page->thirdButton->text(), QStringLiteral("实验区"));
    generateKnown();
    EXPECT_EQ(page->figures.triangleAngles, (std::array<int, 3>{60, 150, 250}));
    // The vertices lie on a circle of radius 20. Negative coordinates come out as if half a tenth
    // were added and the rest cut toward zero: 20·cos 150° = -17.32 becomes -17.27, then -17.2.
    EXPECT_EQ(page->Label4(24)->text(), QStringLiteral("(10,17.3),(-17.2,10),(-6.7,-18.7),"));
    // The key is computed from the rounded vertices as listed: (397.56 + 388.64 + 71.09) / 2 =
    // 428.645. Exact coordinates would give another area.
    EXPECT_EQ(page->figures.LabT21, QStringLiteral("428.645"));
    EXPECT_EQ(page->Label4(28)->text(), QStringLiteral("(17.3,10),(5.2,19.3),(-9.9,17.3),"));
    EXPECT_EQ(page->Label4(26)->text(), QStringLiteral("(-19.6,3.5),(-12.8,-15.2),(6.8,-18.7),则其面积 S ="));
    EXPECT_EQ(page->figures.LabT22, QStringLiteral("972.15"));
    // The hexagon's box follows its text.
    EXPECT_NEAR(platform::leftTwips(page->Text3),
                platform::leftTwips(page->Label4(26)) + platform::widthTwips(page->Label4(26)) + 40, 30);
    EXPECT_EQ(page->Picture3->lines().size(), 3u);
    EXPECT_EQ(page->Picture4->lines().size(), 6u);
    // The drawings stay on the pictures, in user coordinates.
    EXPECT_EQ(page->Picture3->lines()[0].line, QLineF(1000, 1730, -1720, 1000));
    EXPECT_EQ(page->Picture3->colourAt(0, 0), QColor(224, 224, 224));

    EXPECT_EQ(page->CurveKind, 2);
    EXPECT_EQ(page->Label9->text(), QStringLiteral("曲边方程为："));
    EXPECT_EQ(page->Label10->text(), QStringLiteral("曲边梯形范围：[0,1]"));
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(page->OLE2(i)->isVisible(), i == 2) << i;
    // The right edge of x² from (2000, 0) to (2000, 2000).
    ASSERT_EQ(page->Picture5->lines().size(), 1u);
    EXPECT_EQ(page->Picture5->lines()[0].line, QLineF(2000, 0, 2000, 2000));
    EXPECT_GT(page->Picture5->pointCount(), 9000);
}

TEST_P(FrmmjTest, SubmissionScoresWithTolerancesAndStoresTheTotal)
{
    generateKnown();
    page->Text4->setText(QStringLiteral("3"));
    QTest::mouseClick(page->Command9, Qt::LeftButton);
    // Three points cut [0,1] at 1/4, 1/2 and 3/4. The trapezoids sum to (0.5 + 0.0625 + 0.25 +
    // 0.5625) / 4 = 0.34375, shown as 0.344; 0.563 is (3/4)² rounded.
    EXPECT_EQ(page->LabT3, QStringLiteral("0.344"));
    EXPECT_EQ(page->Labxy(7)->text(), QStringLiteral("0.563"));
    page->Text2->setText(QStringLiteral("428.6")); // 10
    page->Text3->setText(QStringLiteral("972.5")); // 15
    page->Text5->setText(QStringLiteral("0.4"));   // 30
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->scoreText(), QStringLiteral("55"));
    EXPECT_EQ(page->TriangleScore, 10);
    EXPECT_EQ(page->HexagonScore, 15);
    EXPECT_EQ(page->CurveScore, 30);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_01 WHERE Userid = ?"), {user}).toInt(), 55);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 11"), {user}).toInt(),
              1);

    // A new generate keeps the typed text but the curve key waits for "确  定".
    generateKnown();
    EXPECT_EQ(page->Text5->text(), QStringLiteral("0.4"));
    EXPECT_TRUE(page->Labxy(0)->text().isEmpty());
    page->Text2->setText(QStringLiteral("428.645"));
    page->Text3->setText(QStringLiteral("972.15"));
    page->Text5->setText(QStringLiteral("0.344"));
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    // The exact triangle and hexagon areas earn 50 together. The right curve value earns nothing,
    // because Command9 was not pressed after this generate and there is no key to compare it with.
    EXPECT_EQ(page->scoreText(), QStringLiteral("50"));
    EXPECT_EQ(page->CurveScore, 0);

    // The draws repeat, so the answers still in the boxes are right again, and the point count 3
    // left in Text4 lets Command9 rebuild the curve's key.
    generateKnown();
    QTest::mouseClick(page->Command9, Qt::LeftButton);
    QTest::mouseClick(page->submitButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_01 WHERE Userid = ?"), {user}).toInt(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 11"), {user}).toInt(),
              3);
}

TEST_P(FrmmjTest, APointCountOutOfRangeIsRefused)
{
    generateKnown();
    platform::MsgBoxScript messages;
    page->Text4->setText(QStringLiteral("9"));
    QTest::mouseClick(page->Command9, Qt::LeftButton);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), pointCountMessage());
    // The refusal comes before any computing, so the key still shows its placeholder.
    EXPECT_EQ(page->LabT3, keyPlaceholder());
}

TEST_P(FrmmjTest, TheAreaScrollsByItsConstantsAndCountsArrivalsAtTheEnd)
{
    // The counter is static and outlives the page, so counts from an earlier test must be cleared
    // first.
    Frmmj::PageCounter = 0;
    generateKnown();
    EXPECT_EQ(page->VScroll1->value(), 200);
    EXPECT_EQ(page->frameTop(), 0);
    page->VScroll1->setValue(21900);
    for (int i = 1; i <= 3; ++i) {
        page->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(page->frameTop(), -21780 - 100 * i);
    }
    EXPECT_EQ(Frmmj::PageCounter, 3);
}

TEST_P(FrmmjTest, TheWorkAreaAndItsCalculatorOpenFromThePage)
{
    generateKnown();
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    Frms1shiyanqu *area = platform::peek<Frms1shiyanqu>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->windowTitle(), QStringLiteral("平面图形面积的研究实验区"));
    QTest::mouseClick(area->Command3, Qt::LeftButton);
    hlsjs *calculator = platform::peek<hlsjs>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->windowTitle(), QStringLiteral("二阶行列式的计算"));
}

} // namespace

KESTRUM_CATALOG_TESTS(FrmmjTest);
