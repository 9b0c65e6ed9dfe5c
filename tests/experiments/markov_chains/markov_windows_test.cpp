/*
 * Drives two windows by typing into boxes and clicking buttons, then checks labels, colours,
 * message boxes and stored scores. For the scored page, markovRight reads the tasks on show and
 * works out the 43 expected answers with the model's matrix functions, so the test holds for
 * whatever numbers are drawn. Order matters there: generate, read the tasks, fill the boxes,
 * submit. The calculator tests use fixed inputs, and later steps rely on cell contents and results
 * left by earlier ones.
 */
#include "experiments/experiment_page_fixture.h"

#include "experiments/markov_chains/frmmaerkefu.h"
#include "experiments/markov_chains/frms7shiyanqu.h"
#include "experiments/numbers_model.h"
#include "platform/picture.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>

using namespace experiments;
using testsupport::click;
using testsupport::settle;
namespace {

// Every answer of experiment 5 right, from what the page shows.
MarkovAnswers markovRight(const MarkovTasks &t)
{
    MarkovAnswers a;
    auto text = [](double v) { return significantText(v, 12); };
    a[0] = t.LabJD(0);
    a[1] = t.LabJD(1);
    // Boxes 2 to 4 take column 0 of this power and boxes 5 to 13 the whole matrix row by row: k =
    // 5 gives r3[1][2], which goes into a[10].
    const Matrix3 r3 = matrixPower(labelMatrix(t, 18), t.Label1_12.toInt());
    for (int k = 0; k < 3; ++k)
        a[2 + k] = text(r3[k][0]);
    for (int k = 0; k < 9; ++k)
        a[5 + k] = text(r3[k / 3][k % 3]);
    a[14] = QStringLiteral("当幂的次数很大时，可把幂的任一列作为稳态向量");
    const Vector3 x0{numberValue(t.Labdata(36)), numberValue(t.Labdata(37)), numberValue(t.Labdata(38))};
    const Vector3 y4 = multiply(matrixPower(labelMatrix(t, 27), t.Label1_19.toInt()), x0);
    for (int k = 0; k < 3; ++k)
        a[15 + k] = text(y4[k]);
    auto l = [&](int k) { return numberValue(t.Labdata(k)) / 100; };
    // The third row and column stay zero, so the 3×3 helpers work as 2×2 ones here. The labels
    // fill the matrix column by column, while boxes 18 to 21 are read row by row.
    Matrix3 m5{};
    m5[0][0] = l(39), m5[1][0] = l(40), m5[0][1] = l(41), m5[1][1] = l(42);
    a[18] = text(m5[0][0]), a[19] = text(m5[0][1]), a[20] = text(m5[1][0]), a[21] = text(m5[1][1]);
    a[22] = "1", a[23] = "0";
    // Row 1, column 0 of the square is the two-step share from state 0 to state 1; columns are the
    // starting states throughout. The factor 100 turns it back into a percentage.
    a[24] = text(100 * matrixPower(m5, 2)[1][0]);
    Matrix3 m6{};
    // Labels 43 and 44 give the diagonal; each off-diagonal entry is the rest of its column, so
    // both columns sum to 1. With 90 and 80 the rows are 0.9, 0.2 and 0.1, 0.8.
    m6[0][0] = l(43), m6[1][1] = l(44), m6[1][0] = 1 - l(43), m6[0][1] = 1 - l(44);
    a[25] = text(m6[0][0]), a[26] = text(m6[0][1]), a[27] = text(m6[1][0]), a[28] = text(m6[1][1]);
    const Vector3 x6{1 - l(45), l(45), 0};
    a[29] = text(100 * multiply(m6, x6)[1]);
    a[30] = text(100 * multiply(matrixPower(m6, 2), x6)[1]);
    a[31] = text(multiply(matrixPower(m6, 4), {1, 0, 0})[0]);
    Matrix3 m7{};
    m7[0][0] = l(46), m7[1][0] = l(47), m7[2][0] = l(48);
    // Column 0 is read whole from three labels, but the next two columns have only two labels
    // each, so their last entry is what remains to 1.
    m7[0][1] = l(49), m7[1][1] = l(50), m7[2][1] = 1 - l(49) - l(50);
    m7[0][2] = l(51), m7[1][2] = l(52), m7[2][2] = 1 - l(51) - l(52);
    for (int k = 0; k < 9; ++k)
        a[32 + k] = text(m7[k / 3][k % 3]);
    a[41] = text(multiply(m7, {l(53), l(54), 1 - l(53) - l(54)})[2]);
    // The derived share changes place: here labels 55 and 56 are components 1 and 2 and the first
    // is the remainder, while the line above derives the third.
    a[42] = text(multiply(matrixPower(m7, 3), {1 - l(55) - l(56), l(55), l(56)})[0]);
    return a;
}

class MarkovPageTest : public testsupport::ExperimentPageTest {};

TEST_P(MarkovPageTest, MarkovPageScoresNinetyAndKeepsTheBest)
{
    auto *page = platform::show<Frmmaerkefu>();
    EXPECT_EQ(page->LblName->text(), "李四");
    EXPECT_FALSE(page->submitButton->isEnabled());
    click(page->generateButton);
    EXPECT_FALSE(page->Picture2->isVisible());
    // The answers depend on the numbers drawn, so they can be worked out only after the click on
    // generate, and again after each further draw.
    const MarkovAnswers right = markovRight(page->shownTasks());
    for (int k = 0; k < MarkovBoxCount; ++k)
        page->Text1(k)->setText(right[k]);
    click(page->submitButton);
    EXPECT_EQ(page->scoreLabel->text(), "90");
    for (int k = 0; k < MarkovBoxCount; ++k)
        EXPECT_EQ(widgets::backColour(page->Text1(k)), widgets::rightColour()) << k;
    // The pair holds the best score and the number of submissions: (90, 1) becomes (90, 2) and
    // then (90, 3), even when the third attempt scores 0.
    EXPECT_EQ(record(15), std::make_pair(90, 1));
    EXPECT_EQ(best(5), 90);
    // The same total again counts the attempt only; an empty page scores 0 and keeps it.
    click(page->generateButton);
    EXPECT_EQ(widgets::backColour(page->Text1(0)), QColor(224, 224, 224));
    const MarkovAnswers again = markovRight(page->shownTasks());
    for (int k = 0; k < MarkovBoxCount; ++k)
        page->Text1(k)->setText(again[k]);
    click(page->submitButton);
    EXPECT_EQ(record(15), std::make_pair(90, 2));
    click(page->generateButton);
    click(page->submitButton);
    EXPECT_EQ(page->scoreLabel->text(), "0");
    EXPECT_EQ(widgets::backColour(page->Text1(5)), widgets::wrongColour());
    EXPECT_EQ(record(15), std::make_pair(90, 3));
    EXPECT_EQ(best(5), 90);
}

TEST_P(MarkovPageTest, AFirstZeroIsCounted)
{
    auto *page = platform::show<Frmmaerkefu>();
    click(page->generateButton);
    click(page->submitButton);
    // A score of 0 does not beat an absent or zero best, yet the first attempt must still leave a
    // record with count 1.
    EXPECT_EQ(record(15), std::make_pair(0, 1));
    EXPECT_EQ(best(5), 0);
}

KESTRUM_CATALOG_TESTS(MarkovPageTest);

class MarkovAreaTest : public testsupport::WindowTest {
protected:
    // Collects the message boxes the window raises, so that a test can read the last text or count
    // the calls. The fixture builds it before the test body shows the window.
    platform::MsgBoxScript boxes;
};

TEST_F(MarkovAreaTest, MarkovAreaSolvesAndRefuses)
{
    auto *area = platform::show<Frms7shiyanqu>();
    for (QLineEdit *box : area->Text1)
        EXPECT_EQ(box->text(), "0");
    // The coefficient cells are still all "0" here, and such a matrix is answered with a request
    // for input rather than a solution.
    click(area->Command3);
    EXPECT_EQ(boxes.lastText(), "请输入系数矩阵！！");
    const char *rows[9] = {"-0.5", "0.2", "0.3", "0.3", "-0.4", "0.3", "0.2", "0.2", "-0.6"};
    for (int k = 0; k < 9; ++k)
        area->Text1(14 + k)->setText(QString::fromLatin1(rows[k]));
    click(area->Command3);
    // Each column of the matrix sums to 0, and the solution is scaled to sum to 1: 9/28, 12/28 and
    // 7/28. Row one checks as -0.5 × 9 + 0.2 × 12 + 0.3 × 7 = 0.
    EXPECT_EQ(area->Label1(12)->text(), "0.3214");
    EXPECT_EQ(area->Label1(13)->text(), "0.4286");
    EXPECT_EQ(area->Label1(14)->text(), "0.25");
    // A two-variable system with a zero leading coefficient is refused.
    for (int k = 0; k < 9; ++k)
        area->Text1(14 + k)->setText(k == 1 ? "1" : "0");
    click(area->Command3);
    EXPECT_EQ(boxes.lastText(), "系数矩阵有误，请重新输入！！");
    // The refusal leaves the earlier solution on show.
    EXPECT_EQ(area->Label1(12)->text(), "0.3214");
    // Powers: n = 0 shows the identity; a count beyond the range is refused.
    area->Text1(0)->setText("0.5");
    // Cell 0 now holds 0.5, so a 1 in the first result label can only come from the zeroth power,
    // not from P itself.
    area->Text1(12)->setText("0");
    click(area->Command1);
    EXPECT_EQ(area->Label1(0)->text(), "1");
    EXPECT_EQ(area->Label1(1)->text(), "0");
    area->Text1(12)->setText("40000");
    // Earlier refusals are still in the script; clearing it makes the count below stand for this
    // click alone.
    boxes.clear();
    click(area->Command1);
    EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(MarkovAreaTest, CellsReadFractionsAndRefuseWhatIsNoNumber)
{
    auto *area = platform::show<Frms7shiyanqu>();
    // P = ((1/2, 1/3, 0), (1/2, 2/3, 0), (0, 0, 1)) (once read as all ones and zeros).
    const char *p[9] = {"1/2", "1/3", "0", "1/2", "2/3", "0", "0", "0", "1"};
    for (int k = 0; k < 9; ++k)
        area->Text1(k)->setText(QString::fromLatin1(p[k]));
    // With power 1 the result is P itself, which shows how the fractions were read: 1/3 appears to
    // four decimals as 0.3333.
    area->Text1(12)->setText("1");
    click(area->Command1);
    EXPECT_EQ(area->Label1(0)->text(), "0.5");
    EXPECT_EQ(area->Label1(1)->text(), "0.3333");
    // x0 = (1/4, 3/4, 0) one step on.
    area->Text1(9)->setText("1/4");
    area->Text1(10)->setText("3/4");
    area->Text1(11)->clear(); // an empty cell is 0
    area->Text1(13)->setText("1");
    click(area->Command2);
    // The vector is a column: 1/2 × 1/4 + 1/3 × 3/4 = 0.375 and 1/2 × 1/4 + 2/3 × 3/4 = 0.625. Box
    // 13 is the step count for this button, apart from box 12 for the plain power.
    EXPECT_EQ(area->Label1(9)->text(), "0.375");
    EXPECT_EQ(area->Label1(10)->text(), "0.625");
    EXPECT_EQ(area->Label1(11)->text(), "0");
    EXPECT_TRUE(boxes.calls().empty());
    // A cell that is no number (once read as 0) is named; a vector that is none stops
    // only P^k x0.
    area->Text1(10)->setText("3/4x");
    click(area->Command1);
    EXPECT_TRUE(boxes.calls().empty());
    click(area->Command2);
    EXPECT_EQ(boxes.lastText(), "初始状态向量的第2个分量不是一个数，请输入整数、小数或分数（如 4/5）");
    EXPECT_EQ(area->Label1(9)->text(), "0.375");
    area->Text1(12)->setText("n");
    click(area->Command1);
    EXPECT_EQ(boxes.lastText(), "幂次 n 不是一个数，请输入整数、小数或分数（如 4/5）");
    // The vector and the power n still hold bad text, but the solver reads only its own
    // coefficients, so the message names this cell.
    area->Text1(14)->setText("-");
    click(area->Command3);
    EXPECT_EQ(boxes.lastText(), "系数矩阵的第1行第1列不是一个数，请输入整数、小数或分数（如 4/5）");
}

} // namespace
