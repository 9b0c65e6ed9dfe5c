/*
 * Drives the windows of experiments 5 to 8 as a student would, by typing into boxes, clicking
 * buttons and moving scroll bars, and checks what they then show. The scored pages need a fixed
 * order: generate, read the shown tasks, work out the right answers from them, type those in,
 * submit. Their tests then compare the score label with the rows stored in the database. The work
 * areas are checked through labels, plotted dots, drawn lines and recorded message boxes, without
 * an account. Expected numbers are worked out here from the displayed data or written as literals.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "experiments/drawing_box.h"
#include "experiments/exp5_8/frmmaerkefu.h"
#include "experiments/exp5_8/frms5jisuanqi.h"
#include "experiments/exp5_8/frms5shiyanqu.h"
#include "experiments/exp5_8/frms5yuedu.h"
#include "experiments/exp5_8/frms77shiyanqu.h"
#include "experiments/exp5_8/frms7shiyanqu.h"
#include "experiments/exp5_8/frms88shiyanqu.h"
#include "experiments/exp5_8/frmtezhenzhi.h"
#include "experiments/exp5_8/numbers_model.h"
#include "experiments/exp5_8/reading_pages.h"
#include "platform/document_view.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "shell/database.h"
#include "shell/shared_state.h"
#include "widgets/style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace experiments;
using testsupport::settle;

namespace {

// The fixture creates the account under this id, signs it in and queries the score rows with it,
// so the three uses have to agree.
const QString user = QStringLiteral("20240105");

// Sends a real left click, so a disabled button ignores it, and settles before the caller looks at
// the result.
void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Every answer of experiment 5 right, from what the page shows.
MarkovAnswers markovRight(const MarkovTasks &t)
{
    MarkovAnswers a;
    auto text = [](double v) { return numberText(v, 12); };
    a[0] = t.LabJD(0);
    a[1] = t.LabJD(1);
    // Labels from 18 on hold the matrix and Label1_12 its exponent. Boxes 2 to 4 take the first
    // column of the power as the steady-state vector, which box 14 justifies: for a large exponent
    // any column will do.
    const Matrix3 r3 = matrixPower(labelMatrix(t, 18), t.Label1_12.toInt());
    for (int k = 0; k < 3; ++k)
        a[2 + k] = text(r3[k][0]);
    // The whole power goes in row by row: k = 5 gives row 1, column 2, counted from 0, and lands
    // in box 10.
    for (int k = 0; k < 9; ++k)
        a[5 + k] = text(r3[k / 3][k % 3]);
    a[14] = QStringLiteral("当幂的次数很大时，可把幂的任一列作为稳态向量");
    const Vector3 x0{numberValue(t.Labdata(36)), numberValue(t.Labdata(37)), numberValue(t.Labdata(38))};
    const Vector3 y4 = multiply(matrixPower(labelMatrix(t, 27), t.Label1_19.toInt()), x0);
    for (int k = 0; k < 3; ++k)
        a[15 + k] = text(y4[k]);
    // From label 39 on the page shows percentages, so a shown 90 enters the matrices as 0.9.
    auto l = [&](int k) { return numberValue(t.Labdata(k)) / 100; };
    // The two-state matrix sits in the upper left of a zeroed 3 x 3 one, so the same power and
    // product helpers serve; the zero third row and column stay zero in powers. The labels fill it
    // column by column, while boxes 18 to 21 read it row by row.
    Matrix3 m5{};
    m5[0][0] = l(39), m5[1][0] = l(40), m5[0][1] = l(41), m5[1][1] = l(42);
    a[18] = text(m5[0][0]), a[19] = text(m5[0][1]), a[20] = text(m5[1][0]), a[21] = text(m5[1][1]);
    // The start is the vector (1, 0), so the state after two steps is the first column of the
    // squared matrix and its second component is entry [1][0]. Box 24 wants it as a percentage
    // again.
    a[22] = "1", a[23] = "0";
    a[24] = text(100 * matrixPower(m5, 2)[1][0]);
    Matrix3 m6{};
    // The page gives just the diagonal; the other entries follow because a column sums to 1. With
    // 80 in label 43, the first column is 0.8 and 0.2.
    m6[0][0] = l(43), m6[1][1] = l(44), m6[1][0] = 1 - l(43), m6[0][1] = 1 - l(44);
    a[25] = text(m6[0][0]), a[26] = text(m6[0][1]), a[27] = text(m6[1][0]), a[28] = text(m6[1][1]);
    // Label 45 is the share of the second state, and the third component is 0 to match the unused
    // third row and column.
    const Vector3 x6{1 - l(45), l(45), 0};
    a[29] = text(100 * multiply(m6, x6)[1]);
    a[30] = text(100 * multiply(matrixPower(m6, 2), x6)[1]);
    // Four steps from a certain first state. Unlike the two boxes before it, this one takes a
    // fraction, not a percentage.
    a[31] = text(multiply(matrixPower(m6, 4), {1, 0, 0})[0]);
    Matrix3 m7{};
    m7[0][0] = l(46), m7[1][0] = l(47), m7[2][0] = l(48);
    // Columns two and three show two entries, and the third is what is left to 1; the first column
    // is shown in full.
    m7[0][1] = l(49), m7[1][1] = l(50), m7[2][1] = 1 - l(49) - l(50);
    m7[0][2] = l(51), m7[1][2] = l(52), m7[2][2] = 1 - l(51) - l(52);
    for (int k = 0; k < 9; ++k)
        a[32 + k] = text(m7[k / 3][k % 3]);
    a[41] = text(multiply(m7, {l(53), l(54), 1 - l(53) - l(54)})[2]);
    // Here the first component is the remainder, whereas for box 41 above it was the third.
    // Swapping the two conventions would give a wrong start vector.
    a[42] = text(multiply(matrixPower(m7, 3), {1 - l(55) - l(56), l(55), l(56)})[0]);
    return a;
}

// Every answer of experiment 6 right, from what the page shows.
DynamicsAnswers dynamicsRight(const DynamicsTasks &t)
{
    DynamicsAnswers a;
    auto text = [](double v) { return numberText(v, 15); };
    for (int task = 1; task <= 3; ++task) {
        // Tasks 1 to 3 take 11 boxes and 4 labels apiece. Task 2 fills boxes 11 to 21 from labels
        // 4 and 7, the two diagonal entries of its matrix.
        const int b = 11 * (task - 1);
        const double da = numberValue(t.Label1(4 * (task - 1))), dd = numberValue(t.Label1(4 * (task - 1) + 3));
        const int kind = t.kindOfTask(task);
        const LineKeys lines = diagonalLineKeys(kind, da, dd);
        // A diagonal matrix has its diagonal entries as eigenvalues and the unit vectors as
        // eigenvectors, hence the fixed 1, 0, 0, 1 in the middle.
        const QString row[11] = {text(da), text(dd), "1", "0", "0", "1", text(da), text(dd), QString::number(kind),
                                 lines.attraction, lines.repulsion};
        for (int k = 0; k < 11; ++k)
            a[b + k] = row[k];
    }
    // Task 4 must have an eigenvalue table and both an attraction and a repulsion slope, because
    // the three results are dereferenced directly.
    const EigenTable e = *tezhengzhi(t);
    const SlopeKeys s = slopeKeys(e);
    const QString row4[11] = {text(e.lambda1), text(e.lambda2), text(e.v1[0]), text(e.v1[1]), text(e.v2[0]),
                              text(e.v2[1]), text(e.lambda1), text(e.lambda2), QString::number(s.kind),
                              text(*s.attraction), text(*s.repulsion)};
    for (int k = 0; k < 11; ++k)
        a[33 + k] = row4[k];
    a[44] = "=1", a[45] = ">1", a[46] = "<1";
    const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                 p = numberValue(t.Label1(23));
    // Root of the discriminant of a 2 x 2 matrix with diagonal x, z and off-diagonal product -p·y.
    // With x = 0.5, y = 0.4, z = 1.1 and p = 0.104 it is √(0.36 - 0.1664) = 0.44, so the
    // eigenvalues are 1.02 and 0.58. The radicand must not be negative, or both become NaN.
    const double root = std::sqrt((x - z) * (x - z) - 4 * p * y);
    const double l1 = (x + z + root) / 2, l2 = (x + z - root) / 2;
    a[47] = text(l1), a[48] = text(l2);
    // Both boxes get 0 just when p lies above the critical value; equality counts as 1.
    a[49] = a[50] = p > t.CriticalPredation ? "0" : "1";
    a[51] = "=" + text(t.CriticalPredation);
    a[52] = text(round4((l1 - x) / y));
    a[53] = ">" + text(t.CriticalPredation);
    return a;
}

// Gives a page test a signed-in student, a fixed screen and repeatable tasks, and offers record()
// and best() to read back what a submission stored.
class Exp58PageTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked here before the account is added.
        if (IsSkipped() || HasFatalFailure())
            return;
        // At 15 twips to the pixel this is a 1366 x 768 screen. It is set before a page opens, so
        // heights and scroll ends do not depend on the machine.
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("李四"), QStringLiteral("pw"));
        shell::SharedState &s = shell::shared();
        s.CurrentUserId = user;
        s.CurrentUserName = QStringLiteral("李四");
        s.CurrentUserClass = QStringLiteral("数学2401");
        // The same seed for each test makes the generated tasks repeatable.
        platform::seedRandom(58);
        script.setFallback(true);
    }
    void TearDown() override
    {
        // Windows are unloaded while the base fixture is still up. GoogleTest calls TearDown even
        // after SetUp returned early, so nothing here relies on the account.
        platform::FormRegistry::unloadAll();
        settle();
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    // Score and attempt count of one test id: 15 for experiment 5, 16 for experiment 6. A missing
    // row gives (-1, -1), which stays distinct from the (0, 1) of a first attempt worth nothing.
    std::pair<int, int> record(int testId)
    {
        EXPECT_TRUE(shell::OpenRecordset(
            QStringLiteral("SELECT Score, Times FROM exam_score WHERE Userid = ? AND Testid = ?"), {user, testId}));
        shell::Recordset &rs = shell::DbRecordset();
        if (rs.eof())
            return {-1, -1};
        return {rs.integer(QStringLiteral("Score")), rs.integer(QStringLiteral("Times"))};
    }
    // The 0 in the table name is fixed, so n has to be a single digit. A null score would convert
    // to 0 as well, so record() is the check that a row exists.
    int best(int n)
    {
        return scalar(QStringLiteral("SELECT Score FROM exam_experiment_0%1 WHERE Userid = ?").arg(n), {user}).toInt();
    }
    platform::RandomScript script;
    platform::MsgBoxScript boxes;
};

// Submits three times, for 90, 90 and 0 points: the stored score stays 90 while the attempt count
// goes 1, 2, 3.
TEST_P(Exp58PageTest, MarkovPageScoresNinetyAndKeepsTheBest)
{
    auto *page = platform::show<Frmmaerkefu>();
    EXPECT_EQ(page->LblName->text(), "李四");
    EXPECT_FALSE(page->submitButton->isEnabled());
    click(page->generateButton);
    EXPECT_FALSE(page->Picture2->isVisible());
    const MarkovAnswers right = markovRight(page->shownTasks());
    for (int k = 0; k < MarkovBoxCount; ++k)
        page->Text1(k)->setText(right[k]);
    click(page->submitButton);
    EXPECT_EQ(page->scoreLabel->text(), "90");
    for (int k = 0; k < MarkovBoxCount; ++k)
        EXPECT_EQ(widgets::backColour(page->Text1(k)), widgets::rightColour()) << k;
    EXPECT_EQ(record(15), std::make_pair(90, 1));
    EXPECT_EQ(best(5), 90);
    // The same total again counts the attempt only; an empty page scores 0 and keeps it.
    click(page->generateButton);
    EXPECT_EQ(widgets::backColour(page->Text1(0)), QColor(224, 224, 224));
    // Generating replaces the tasks, so the answers have to be worked out afresh from what is
    // shown now.
    const MarkovAnswers again = markovRight(page->shownTasks());
    for (int k = 0; k < MarkovBoxCount; ++k)
        page->Text1(k)->setText(again[k]);
    click(page->submitButton);
    EXPECT_EQ(record(15), std::make_pair(90, 2));
    // Nothing is typed this time. A score of 0 also needs the previous answers gone, since boxes
    // 14, 22 and 23 have the same right answer whatever the tasks are.
    click(page->generateButton);
    click(page->submitButton);
    EXPECT_EQ(page->scoreLabel->text(), "0");
    EXPECT_EQ(widgets::backColour(page->Text1(5)), widgets::wrongColour());
    EXPECT_EQ(record(15), std::make_pair(90, 3));
    EXPECT_EQ(best(5), 90);
}

TEST_P(Exp58PageTest, AFirstZeroIsCounted)
{
    auto *page = platform::show<Frmmaerkefu>();
    click(page->generateButton);
    click(page->submitButton);
    // (0, 1) rather than (-1, -1): the row must be created even though there is no score to
    // improve on.
    EXPECT_EQ(record(15), std::make_pair(0, 1));
    EXPECT_EQ(best(5), 0);
}

TEST_P(Exp58PageTest, DynamicsPageScoresOneHundred)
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

TEST_P(Exp58PageTest, DynamicsPageGoesFurtherAtEachArrivalAtTheEndOfItsBar)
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
        // Qt clamps the value to the bar's maximum, so this is an arrival at the end from the
        // middle of the page.
        page->VScroll1->setValue(32767);
        settle();
        EXPECT_EQ(page->PageEndCount, arrival);
        // The page sets the bar back 100 short of its end, which leaves room to arrive there
        // again, while the frame stays at the end position.
        EXPECT_EQ(page->VScroll1->value(), end - 100);
        if (arrival == 1)
            endTop = page->frameTop();
        // Later arrivals must match the first exactly, so the frame may not creep further at each
        // one.
        EXPECT_EQ(page->frameTop(), endTop);
        const QLineEdit *last = page->Text1(53);
        const int bottom = last->mapTo(page, QPoint(0, last->height())).y();
        EXPECT_LE(bottom, page->height());
        // 1200 twips are 80 pixels, the largest gap allowed below the last box.
        EXPECT_GE(bottom, page->height() - platform::twipsToPixels(1200));
    }
    EXPECT_NEAR(endTop, 800 - end, 1);
}

TEST_P(Exp58PageTest, TheWheelOverAnAnswerBoxScrollsThePageAndStopsAtItsEnd)
{
    auto *page = platform::show<Frmtezhenzhi>();
    click(page->generateButton);
    page->VScroll1->setValue(0);
    settle();
    auto wheelOver = [&](QWidget *target) {
        // An angle delta of -120 is one notch downwards in Qt's units.
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        settle();
    };
    // One notch over task 1's first box, the bar without the focus: about three lines.
    page->Text1(0)->setFocus();
    // The step is asked of the pager itself, so the test holds when the step size changes.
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

TEST_P(Exp58PageTest, PagesOfExperimentsSevenAndEight)
{
    auto *seven = platform::show<Frmshiyan77>();
    EXPECT_TRUE(seven->generateButton->isEnabled());
    EXPECT_FALSE(seven->thirdButton->isEnabled());
    EXPECT_FALSE(seven->submitButton->isVisible());
    click(seven->generateButton);
    // Experiment 7's button can be used once and then hands over to the third button; experiment
    // 8's, below, stays enabled.
    EXPECT_FALSE(seven->generateButton->isEnabled());
    EXPECT_TRUE(seven->thirdButton->isEnabled());
    click(seven->thirdButton);
    EXPECT_TRUE(platform::peek<Frms77shiyanqu>());
    auto *eight = platform::show<frmqxxz>();
    click(eight->generateButton);
    EXPECT_TRUE(eight->generateButton->isEnabled());
    EXPECT_TRUE(eight->thirdButton->isEnabled());
    // Emptied first, so a filled stamp afterwards can come from this click alone.
    shell::shared().TestStartStamp.clear();
    click(eight->thirdButton);
    EXPECT_FALSE(shell::shared().TestStartStamp.isEmpty());
    EXPECT_TRUE(platform::peek<Frms88shiyanqu>());
    // Nothing to submit: closing asks nothing.
    eight->close();
    settle();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(platform::peek<frmqxxz>());
}

KESTRUM_CATALOG_TESTS(Exp58PageTest);

// These tests use windows alone, with no account or score rows; the message boxes are recorded so
// that refusals can be read.
class Exp58AreaTest : public testsupport::WindowTest {
protected:
    platform::MsgBoxScript boxes;
};

TEST_F(Exp58AreaTest, MarkovAreaSolvesAndRefuses)
{
    auto *area = platform::show<Frms7shiyanqu>();
    for (QLineEdit *box : area->Text1)
        EXPECT_EQ(box->text(), "0");
    click(area->Command3);
    EXPECT_EQ(boxes.lastText(), "请输入系数矩阵！！");
    const char *rows[9] = {"-0.5", "0.2", "0.3", "0.3", "-0.4", "0.3", "0.2", "0.2", "-0.6"};
    for (int k = 0; k < 9; ++k)
        area->Text1(14 + k)->setText(QString::fromLatin1(rows[k]));
    click(area->Command3);
    EXPECT_EQ(area->Label1(12)->text(), "0.3214");
    EXPECT_EQ(area->Label1(13)->text(), "0.4286");
    EXPECT_EQ(area->Label1(14)->text(), "0.25");
    // A two-variable system with a zero leading coefficient is refused.
    for (int k = 0; k < 9; ++k)
        area->Text1(14 + k)->setText(k == 1 ? "1" : "0");
    click(area->Command3);
    EXPECT_EQ(boxes.lastText(), "系数矩阵有误，请重新输入！！");
    // A refused matrix leaves the last result standing.
    EXPECT_EQ(area->Label1(12)->text(), "0.3214");
    // Powers: n = 0 shows the identity; a count beyond the range is refused.
    area->Text1(0)->setText("0.5");
    area->Text1(12)->setText("0");
    click(area->Command1);
    EXPECT_EQ(area->Label1(0)->text(), "1");
    EXPECT_EQ(area->Label1(1)->text(), "0");
    area->Text1(12)->setText("40000");
    // Cleared so that the count below covers this click alone.
    boxes.clear();
    click(area->Command1);
    EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(Exp58AreaTest, CalculatorAndTrajectories)
{
    auto *calc = platform::show<Frms5jisuanqi>();
    const char *entries[4] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k)
        calc->Text1(k)->setText(QString::fromLatin1(entries[k]));
    click(calc->Command3);
    // The eigenvalues of ((1, 2), (3, 4)) are (5 ± √33)/2, or 5.37228 and -0.37228. The negative
    // one is expected as -0.3722, as adding half a unit of the fourth place and then cutting
    // toward zero gives.
    EXPECT_EQ(calc->Label1(1)->text(), "5.3723");
    EXPECT_EQ(calc->Label1(2)->text(), "-0.3722");
    // The eigenvectors are (1, 2.186) and (-1.457, 1); their free components are expected cut to
    // two places, not rounded.
    EXPECT_EQ(calc->Label1(5)->text(), "2.18");
    EXPECT_EQ(calc->Label1(6)->text(), "-1.45");
    EXPECT_TRUE(calc->OLE3->isVisibleTo(calc));
    // Editing a cell must drop the old result, or it would stand beside a matrix it does not
    // belong to.
    calc->Text1(0)->setText("0");
    EXPECT_TRUE(calc->Label1(1)->text().isEmpty());
    EXPECT_FALSE(calc->OLE1->isVisibleTo(calc));

    auto *area = platform::show<Frms5shiyanqu>();
    // Four matrix cells row by row, then the start vector (1, 0). The eigenvalues 0.5 ± 0.5i are
    // complex but distinct, so the draw goes ahead, with 31 points: the start and 30 steps.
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
    // The second draw goes over the same points in another colour, so the green dot turns red.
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

TEST_F(Exp58AreaTest, WorkAreasAreAsLargeAsTheirPlanesOnALargeScreen)
{
    // On a 1920 x 1080 screen the dynamical and homogeneous-coordinates areas hold
    // their plane and controls with a margin, not a screen of empty background; the
    // calculator opens beside the dynamical area's plane.
    platform::setScreenSizeTwipsForTest(28800, 16200);
    auto *dynamics = platform::show<Frms5shiyanqu>();
    auto *homogeneous = platform::show<Frms77shiyanqu>();
    for (QWidget *area : {static_cast<QWidget *>(dynamics), static_cast<QWidget *>(homogeneous)}) {
        const QRect content = area->childrenRect();
        EXPECT_TRUE(area->rect().contains(content)) << area->windowTitle().toStdString();
        EXPECT_LE(area->width() - content.right(), platform::twipsToPixels(600));
        EXPECT_LE(area->height() - content.bottom(), platform::twipsToPixels(600));
        EXPECT_LT(area->width(), platform::twipsToPixels(20000));
    }
    EXPECT_EQ(dynamics->Picture1->width(), platform::twipsToPixels(12000));
    // The owl reading keeps lines of reading length and scrolls what does not fit.
    auto *reading = platform::show<Frms5yuedu>();
    EXPECT_LE(reading->width(), platform::twipsToPixels(16800));
    EXPECT_TRUE(reading->OLE3->toPlainText().contains(QStringLiteral("斑点猫头鹰")));
    EXPECT_NE(reading->OLE3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Undone by hand because this fixture does not do it. The checks above are EXPECTs, which do
    // not leave the test early, so a failed one still gets here.
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(Exp58AreaTest, HomogeneousAreaDrawsAndTransformsTheLetterN)
{
    auto *area = platform::show<Frms77shiyanqu>();
    EXPECT_EQ(area->Text1(36)->text(), "8");
    EXPECT_EQ(area->Text1(2)->text(), "0.5");
    EXPECT_FALSE(area->Text1(0)->isEnabled());
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 8u);
    // Drawing units are 200 to one unit of the figure: the third vertex (0.5, 6.42) lands at (100,
    // 1284).
    EXPECT_EQ(area->Picture1->lines()[1].line.p2(), QPointF(100, 1284));
    area->Text1(38)->setText("0.25");
    click(area->Command2);
    click(area->Command1);
    ASSERT_EQ(area->Picture1->lines().size(), 16u);
    // The first 8 lines stay, so index 11 is the fourth segment of the second drawing. It ends at
    // vertex (6, 8), which the shear moves to (6 + 0.25 · 8, 8) = (8, 8).
    EXPECT_EQ(area->Picture1->lines()[11].line.p2(), QPointF(1600, 1600));
    // A new count opens that many columns and clears the area; 13 draws nothing.
    area->Text1(36)->setText("5");
    EXPECT_TRUE(area->Picture1->lines().empty());
    EXPECT_TRUE(area->Text1(4)->isEnabled());
    EXPECT_FALSE(area->Text1(5)->isEnabled());
    EXPECT_EQ(area->Text1(37)->text(), "1");
    // The figure has 12 columns, so 13 is out of range.
    area->Text1(36)->setText("13");
    click(area->Command1);
    EXPECT_TRUE(area->Picture1->lines().empty());
}

TEST_F(Exp58AreaTest, ConicAreaTurnsTheCurve)
{
    auto *area = platform::show<Frms88shiyanqu>();
    EXPECT_EQ(area->Label4(0)->text(), "9");
    area->VScroll1(2)->setValue(1);
    EXPECT_EQ(area->Text1(2)->text(), "1");
    // Coefficients are expected rounded down to three places: cos²1°/9 + sin²1°/4 gives 0.111, the
    // mixed term -0.00485 becomes -0.005, and 0.24996 becomes 0.249.
    EXPECT_EQ(area->Label4(4)->text(), "0.111");
    EXPECT_EQ(area->Label4(5)->text(), "-0.005");
    EXPECT_EQ(area->Label4(6)->text(), "+0.249");
    EXPECT_FALSE(area->Picture1->isBlank());
    area->Text1(1)->setText("-2");
    EXPECT_EQ(area->Label4(1)->text(), "-");
    area->Text1(2)->setText("45");
    EXPECT_EQ(area->Label4(4)->text(), "-0.07");
    EXPECT_EQ(area->Label4(5)->text(), "+0.361");
    EXPECT_EQ(area->Label4(6)->text(), "-0.07");
    // Both negative: the message, and the box changed goes back to its default.
    area->VScroll1(0)->setValue(-1);
    EXPECT_EQ(boxes.lastText(), "输入错误！！m 和 n 不能同时为负，请重新输入！！");
    EXPECT_EQ(area->Text1(0)->text(), "3");
    // A typed 45.5 ends as 46 when the bar moves.
    area->Text1(2)->setText("45.5");
    EXPECT_EQ(area->Text1(2)->text(), "46");
}

} // namespace
