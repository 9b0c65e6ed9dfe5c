#include "experiments/experiment_page_fixture.h"

#include "experiments/dynamical_systems/frms5jisuanqi.h"
#include "experiments/dynamical_systems/frms5shiyanqu.h"
#include "experiments/dynamical_systems/frms5yuedu.h"
#include "experiments/dynamical_systems/frmtezhenzhi.h"
#include "experiments/numbers_model.h"
#include "platform/document_view.h"
#include "platform/picture.h"
#include "platform/wheel.h"
#include "widgets/drawing_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

using namespace experiments;
using testsupport::click;
using testsupport::settle;
namespace {

// Every answer of experiment 6 right, from what the page shows.
DynamicsAnswers dynamicsRight(const DynamicsTasks &t)
{
    DynamicsAnswers a;
    auto text = [](double v) { return significantText(v, 15); };
    for (int task = 1; task <= 3; ++task) {
        const int b = 11 * (task - 1);
        const double da = numberValue(t.Label1(4 * (task - 1))), dd = numberValue(t.Label1(4 * (task - 1) + 3));
        const int kind = t.kindOfTask(task);
        const LineKeys lines = diagonalLineKeys(kind, da, dd);
        const QString row[11] = {
            text(da),         text(dd),       "1", "0", "0", "1", text(da), text(dd), QString::number(kind),
            lines.attraction, lines.repulsion};
        for (int k = 0; k < 11; ++k)
            a[b + k] = row[k];
    }
    const EigenTable e = *tezhengzhi(t);
    const SlopeKeys s = slopeKeys(e);
    const QString row4[11] = {text(e.lambda1),         text(e.lambda2),     text(e.v1[0]),     text(e.v1[1]),
                              text(e.v2[0]),           text(e.v2[1]),       text(e.lambda1),   text(e.lambda2),
                              QString::number(s.kind), text(*s.attraction), text(*s.repulsion)};
    for (int k = 0; k < 11; ++k)
        a[33 + k] = row4[k];
    a[44] = "=1", a[45] = ">1", a[46] = "<1";
    const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                 p = numberValue(t.Label1(23));
    const double root = std::sqrt((x - z) * (x - z) - 4 * p * y);
    const double l1 = (x + z + root) / 2, l2 = (x + z - root) / 2;
    a[47] = text(l1), a[48] = text(l2);
    a[49] = a[50] = p > t.CriticalPredation ? "0" : "1";
    a[51] = "=" + text(t.CriticalPredation);
    a[52] = text(round4((1 - x) / y)); // both stay level at p = K, where λ₁ = 1
    a[53] = ">" + text(t.CriticalPredation);
    return a;
}

class DynamicsPageTest : public testsupport::ExperimentPageTest {};

TEST_P(DynamicsPageTest, DynamicsPageScoresOneHundred)
{
    auto *page = platform::show<Frmtezhenzhi>();
    click(page->generateButton);
    const DynamicsAnswers right = dynamicsRight(page->shownTasks());
    for (int k = 0; k < DynamicsBoxCount; ++k)
        page->Text1(k)->setText(right[k]);
    click(page->submitButton);
    EXPECT_EQ(page->scoreLabel->text(), "100");
    EXPECT_EQ(record(16), std::make_pair(100, 1));
    EXPECT_EQ(best(6), 100);
}

TEST_P(DynamicsPageTest, DynamicsPageGoesFurtherAtEachArrivalAtTheEndOfItsBar)
{
    auto *page = platform::show<Frmtezhenzhi>();
    click(page->generateButton);
    // The bar ends where the page does, long before 32767: each arrival at its end is
    // counted and leaves the frame where the page's end meets the window's bottom,
    // task 6's last box in view and no empty band below it.
    const int end = page->VScroll1->maximum();
    EXPECT_LT(end, 20000);
    double endTop = 0;
    for (int arrival = 1; arrival <= 3; ++arrival) {
        page->VScroll1->setValue(1000);
        EXPECT_EQ(page->frameTop(), 800 - 1000);
        page->VScroll1->setValue(32767);
        settle();
        EXPECT_EQ(page->PageEndCount, arrival);
        EXPECT_EQ(page->VScroll1->value(), end - 100);
        if (arrival == 1)
            endTop = page->frameTop();
        EXPECT_EQ(page->frameTop(), endTop);
        const QLineEdit *last = page->Text1(53);
        const int bottom = last->mapTo(page, QPoint(0, last->height())).y();
        EXPECT_LE(bottom, page->height());
        EXPECT_GE(bottom, page->height() - platform::twipsToPixels(1200));
    }
    EXPECT_NEAR(endTop, 800 - end, 1);
}

TEST_P(DynamicsPageTest, TheWheelOverAnAnswerBoxScrollsThePageAndStopsAtItsEnd)
{
    auto *page = platform::show<Frmtezhenzhi>();
    click(page->generateButton);
    page->VScroll1->setValue(0);
    settle();
    auto wheelOver = [&](QWidget *target) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        settle();
    };
    // One notch over task 1's first box, the bar without the focus: about three lines.
    page->Text1(0)->setFocus();
    const int notch = platform::WheelPager::of(page->VScroll1)->notchStep();
    wheelOver(page->Text1(0));
    EXPECT_EQ(page->VScroll1->value(), notch);
    EXPECT_EQ(page->frameTop(), 800 - notch);
    // Notch after notch down to the end of the page, where it stays.
    for (int k = 0; k < 60; ++k)
        wheelOver(page->Text1(0));
    const double endTop = page->frameTop();
    EXPECT_NEAR(endTop, 800 - page->VScroll1->maximum(), 1);
    wheelOver(page->Text1(53));
    EXPECT_EQ(page->frameTop(), endTop);
    const QLineEdit *last = page->Text1(53);
    EXPECT_LE(last->mapTo(page, QPoint(0, last->height())).y(), page->height());
}

KESTRUM_CATALOG_TESTS(DynamicsPageTest);

class DynamicsAreaTest : public testsupport::WindowTest {
protected:
    platform::MsgBoxScript boxes;
};

TEST_F(DynamicsAreaTest, CalculatorAndTrajectories)
{
    auto *calc = platform::show<Frms5jisuanqi>();
    const char *entries[4] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k)
        calc->Text1(k)->setText(QString::fromLatin1(entries[k]));
    click(calc->Command3);
    EXPECT_EQ(calc->Label1(1)->text(), "5.3723");
    EXPECT_EQ(calc->Label1(2)->text(), "-0.3722");
    EXPECT_EQ(calc->Label1(5)->text(), "2.18");
    EXPECT_EQ(calc->Label1(6)->text(), "-1.45");
    EXPECT_TRUE(calc->OLE3->isVisibleTo(calc));
    calc->Text1(0)->setText("0");
    EXPECT_TRUE(calc->Label1(1)->text().isEmpty());
    EXPECT_FALSE(calc->OLE1->isVisibleTo(calc));

    auto *area = platform::show<Frms5shiyanqu>();
    const char *system[6] = {"0.5", "-0.5", "0.5", "0.5", "1", "0"};
    for (int k = 0; k < 6; ++k)
        area->Text1(k)->setText(QString::fromLatin1(system[k]));
    click(area->Command1);
    EXPECT_EQ(area->DrawCount, 1);
    EXPECT_EQ(area->Trajectory.size(), 31u);
    // The dots stay: the first dot of the first draw is black, its second green.
    EXPECT_EQ(area->Picture1->colourAt(1500, 0), QColor(0, 0, 0));
    const Vector2 second = plotPoint(area->Trajectory[1], 1500);
    EXPECT_EQ(area->Picture1->colourAt(second[0], second[1]), QColor(0, 255, 0));
    click(area->Command1);
    EXPECT_EQ(area->Picture1->colourAt(second[0], second[1]), QColor(255, 0, 0));
    click(area->Command2);
    EXPECT_EQ(area->Picture1->colourAt(second[0], second[1]), QColor(224, 224, 224));
    // Equal eigenvalues: the message and no dots.
    for (int k = 0; k < 4; ++k)
        area->Text1(k)->setText(k == 0 || k == 3 ? "1" : "0");
    click(area->Command1);
    EXPECT_EQ(boxes.lastText(), "两个特征值相等，矩阵不能对角化，请重新输入！！");
}

TEST_F(DynamicsAreaTest, CellsReadFractionsAndRefuseWhatIsNoNumber)
{
    auto *calc = platform::show<Frms5jisuanqi>();
    auto typeInto = [](auto *window, std::initializer_list<const char *> texts) {
        int k = 0;
        for (const char *t : texts)
            window->Text1(k++)->setText(QString::fromUtf8(t));
    };
    // ((3/2, 1/2), (1/2, 3/2)) has the eigenvalues 2 and 1 (once read as all ones: 2 and 0).
    typeInto(calc, {"3/2", "1/2", "1/2", "3/2"});
    click(calc->Command3);
    EXPECT_EQ(calc->Label1(1)->text(), "2");
    EXPECT_EQ(calc->Label1(2)->text(), "1");
    // Empty cells are 0: equal eigenvalues 0.
    typeInto(calc, {"", "", "", ""});
    click(calc->Command3);
    EXPECT_EQ(calc->Label1(1)->text(), "(0,0)");
    // A cell that is no number (once read as 0) gives no result and is named.
    typeInto(calc, {"1", "x", "0", "2"});
    click(calc->Command3);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("矩阵 A 的第1行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_TRUE(calc->Label1(1)->text().isEmpty());

    auto *area = platform::show<Frms5shiyanqu>();
    boxes.clear();
    typeInto(area, {"1/2", "0", "0", "1/4", "1", "1/2"});
    click(area->Command1);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(area->DrawCount, 1);
    ASSERT_EQ(area->Trajectory.size(), 31u);
    EXPECT_EQ(area->Trajectory[0], (Vector2{1, 0.5}));
    EXPECT_NEAR(area->Trajectory[1][0], 0.5, 1e-12);
    EXPECT_NEAR(area->Trajectory[1][1], 0.125, 1e-12);
    // A component of x0 that is no number draws nothing at all.
    area->Text1(5)->setText("1/");
    click(area->Command1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("初始向量的第2个分量不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(area->DrawCount, 1);
    // An empty matrix is the zero matrix: equal eigenvalues.
    typeInto(area, {"", "", "", "", "1", "0"});
    click(area->Command1);
    EXPECT_EQ(boxes.lastText(), "两个特征值相等，矩阵不能对角化，请重新输入！！");
}

TEST_F(DynamicsAreaTest, WorkAreaIsAsLargeAsItsPlaneOnALargeScreen)
{
    // On a 1920 x 1080 screen the area holds its plane and controls with a margin, not a
    // screen of empty background; the calculator opens beside the plane.
    platform::setScreenSizeTwipsForTest(28800, 16200);
    auto *area = platform::show<Frms5shiyanqu>();
    const QRect content = area->childrenRect();
    EXPECT_TRUE(area->rect().contains(content));
    EXPECT_LE(area->width() - content.right(), platform::twipsToPixels(600));
    EXPECT_LE(area->height() - content.bottom(), platform::twipsToPixels(600));
    EXPECT_LT(area->width(), platform::twipsToPixels(20000));
    EXPECT_EQ(area->Picture1->width(), platform::twipsToPixels(12000));
    // The owl reading keeps lines of reading length and scrolls what does not fit.
    auto *reading = platform::show<Frms5yuedu>();
    EXPECT_LE(reading->width(), platform::twipsToPixels(16800));
    EXPECT_TRUE(reading->OLE3->toPlainText().contains(QStringLiteral("斑点猫头鹰")));
    EXPECT_NE(reading->OLE3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    platform::setScreenSizeTwipsForTest(0, 0);
}

} // namespace
