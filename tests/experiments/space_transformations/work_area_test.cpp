#include "support/window_helpers.h"

#include "experiments/experiment_model.h"
#include "experiments/space_transformations/dialogs.h"
#include "experiments/space_transformations/experiment.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace experiments::space;
using testsupport::settle;

namespace {

class WorkAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setScreenSizeTwipsForTest(20490, 11520);
        area = platform::show<experiment>();
        settle();
    }
    void TearDown() override
    {
        platform::FormRegistry::unloadAll();
        settle();
        platform::setScreenSizeTwipsForTest(0, 0);
    }
    void click(QPushButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    void typeStep(std::initializer_list<const char *> cells)
    {
        int k = 0;
        for (const char *c : cells)
            area->Text2[std::size_t(k++)]->setText(QString::fromUtf8(c));
    }
    experiment *area = nullptr;
    platform::MsgBoxScript boxes;
};

} // namespace

// Tab walks the nine cells of D in order, then (past the enabled buttons) the nine of A;
// typing after the ninth D cell never lands in D again.
TEST_F(WorkAreaTest, TabWalksTheCellsOfDThenThoseOfA)
{
    area->activateWindow();
    area->Text1[0]->setFocus();
    settle();
    std::vector<QWidget *> cells;
    QWidget *focus = area->Text1[0];
    for (int step = 0; step < 40 && cells.size() < 18; ++step) {
        if (auto *box = qobject_cast<QLineEdit *>(focus); box && (cells.empty() || cells.back() != box))
            cells.push_back(box);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = area->focusWidget();
        ASSERT_NE(focus, nullptr);
    }
    ASSERT_EQ(cells.size(), 18u);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(cells[k], area->Text1[k]) << k;
        EXPECT_EQ(cells[9 + k], area->Text2[k]) << k;
    }
    // Typing a step from A's first cell on fills A and leaves D's diagonal alone.
    area->Text2[0]->setFocus();
    for (const char *cell : {"2", "0", "0", "0", "3", "0", "0", "0", "4"}) {
        QWidget *box = area->focusWidget();
        QTest::keyClicks(box, QString::fromUtf8(cell));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    EXPECT_EQ(area->Text2[8]->text(), QStringLiteral("4"));
    EXPECT_EQ(area->Text1[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(area->Text1[4]->text(), QStringLiteral("1"));
    EXPECT_EQ(area->Text1[8]->text(), QStringLiteral("1"));
}

TEST_F(WorkAreaTest, OpensWithTheIdentityDrawnAndTheStepButtonsOff)
{
    EXPECT_EQ(area->windowTitle(), QStringLiteral("三维图形变换实验区"));
    EXPECT_EQ(area->Text1[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(area->Text1[1]->text(), QString());
    EXPECT_FALSE(area->generate->isEnabled());
    EXPECT_FALSE(area->change->isEnabled());
    EXPECT_TRUE(area->rotate->isEnabled());
    EXPECT_FALSE(area->nextstep->isEnabled());
    EXPECT_TRUE(area->enlarge->isEnabled());
    EXPECT_FALSE(area->picture_change->isVisible());
    EXPECT_EQ(area->exchange->text(), QStringLiteral("显示初始图"));
}

// The letters D and A stand in their captions' gaps: clear of the words before them and
// of the "=" after them, whatever the width of a blank in the face at hand.
TEST_F(WorkAreaTest, MatrixLettersStandInTheirCaptionsGaps)
{
    for (const auto &[caption, letter] : {std::pair{area->label_oria, area->D}, std::pair{area->label_chaa, area->A}}) {
        const QString text = caption->text();
        const QFontMetricsF metrics(caption->font());
        const qreal wordsEnd = caption->x() + metrics.horizontalAdvance(text.left(4));
        const qreal equalsAt = caption->x() + metrics.horizontalAdvance(text.left(text.indexOf(QLatin1Char('='))));
        const qreal letterWidth = QFontMetricsF(letter->font()).horizontalAdvance(letter->text());
        EXPECT_GE(letter->x(), wordsEnd) << letter->text().toStdString();
        EXPECT_LE(letter->x() + letterWidth, equalsAt) << letter->text().toStdString();
        EXPECT_GE(equalsAt - wordsEnd, letterWidth + 2) << letter->text().toStdString();
    }
    // The caption keeps its two blanks, drawn half an em wide each.
    EXPECT_EQ(area->label_oria->text().replace(QChar(0x2002), QLatin1Char(' ')), QStringLiteral("数据矩阵  ="));
}

TEST_F(WorkAreaTest, AFullSequenceOfSteps)
{
    typeStep({"2", "0", "0", "0", "1", "0", "0", "0", "1"});
    EXPECT_TRUE(area->change->isEnabled());
    click(area->change);
    EXPECT_TRUE(area->picture_change->isVisible());
    EXPECT_FALSE(area->Text1[0]->isEnabled());
    click(area->nextstep);
    click(area->change);
    EXPECT_EQ(shiyan10().MatAfter[0][0], 4);
    click(area->nextstep);
    click(area->exchange);
    EXPECT_EQ(area->exchange->text(), QStringLiteral("显示当前图"));
    EXPECT_FALSE(area->change->isEnabled());
    area->Text2[0]->setText(QStringLiteral("3"));
    EXPECT_FALSE(area->change->isEnabled());
    click(area->exchange);
    EXPECT_TRUE(area->change->isEnabled());
    click(area->initialize);
    EXPECT_FALSE(area->picture_change->isVisible());
    EXPECT_TRUE(area->Text1[0]->isEnabled());
    EXPECT_EQ(area->Text2[0]->text(), QString());
}

// A = diag(1/2, −1, 2) as the page writes non-integers: the cube is halved in x,
// mirrored in y and doubled in z, as "0.5" would make it.
TEST_F(WorkAreaTest, AStepTypedWithFractionsTransformsByTheirValues)
{
    typeStep({"1/2", "", "", "", "-1", "", "", "", "\r2"});
    click(area->change);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(area->picture_change->isVisible());
    const Matrix3 &a = shiyan10().MatTransform;
    EXPECT_EQ(a[0][0], 0.5);
    EXPECT_EQ(a[1][1], -1);
    EXPECT_EQ(a[2][2], 2);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(shiyan10().VtxAfter[0][std::size_t(j)], 0.5 * shiyan10().VtxBefore[0][std::size_t(j)]) << j;
        EXPECT_EQ(shiyan10().VtxAfter[1][std::size_t(j)], -shiyan10().VtxBefore[1][std::size_t(j)]) << j;
        EXPECT_EQ(shiyan10().VtxAfter[2][std::size_t(j)], 2 * shiyan10().VtxBefore[2][std::size_t(j)]) << j;
    }
    // The data matrix reads fractions too.
    click(area->nextstep);
    click(area->initialize);
    area->Text1[0]->setText(QStringLiteral("9/8"));
    click(area->generate);
    EXPECT_EQ(shiyan10().MatData[0][0], 1.125);
}

// A cell that is no number is refused with a message; nothing is drawn or transformed.
TEST_F(WorkAreaTest, ACellThatIsNoNumberIsRefused)
{
    typeStep({"2", "", "", "", "x", "", "", "", "1"});
    click(area->change);
    EXPECT_EQ(boxes.lastText(), transformCellMessage(4));
    EXPECT_EQ(boxes.lastText(), QStringLiteral("变换矩阵第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_FALSE(area->picture_change->isVisible());
    EXPECT_FALSE(area->nextstep->isEnabled());

    boxes.clear();
    area->Text1[8]->setText(QStringLiteral("1e-400"));
    EXPECT_TRUE(area->generate->isEnabled());
    const Matrix3 drawn = shiyan10().MatData;
    click(area->generate);
    EXPECT_EQ(boxes.lastText(), dataCellMessage(8));
    EXPECT_EQ(shiyan10().MatData, drawn);

    click(area->rotate);
    auto *dialog = platform::peek<xuanzhuan>();
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setText(QStringLiteral("1/2"));
    dialog->Text2->setText(QStringLiteral("0"));
    dialog->Text3->setText(QStringLiteral("abc"));
    dialog->Text4->setText(QStringLiteral("90"));
    dialog->Command1_Click();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("旋转轴方向的第3个分量不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_NE(platform::peek<xuanzhuan>(), nullptr);
}

TEST_F(WorkAreaTest, RotationDialogAppliesItsStepAndRefusesAZeroAxis)
{
    click(area->rotate);
    auto *dialog = platform::peek<xuanzhuan>();
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setText(QStringLiteral("0"));
    dialog->Text2->setText(QStringLiteral("0"));
    dialog->Text3->setText(QStringLiteral("0"));
    dialog->Text4->setText(QStringLiteral("90"));
    dialog->Command1_Click();
    EXPECT_EQ(boxes.lastText(), ZeroAxisRotation);
    EXPECT_NE(platform::peek<xuanzhuan>(), nullptr);
    dialog->Text3->setText(QStringLiteral("1"));
    dialog->Command1_Click();
    settle();
    EXPECT_EQ(platform::peek<xuanzhuan>(), nullptr);
    EXPECT_NEAR(shiyan10().VtxAfter[1][7], 1, 1e-9);
    EXPECT_TRUE(area->nextstep->isEnabled());
    EXPECT_TRUE(area->picture_change->isVisible());
}

TEST_F(WorkAreaTest, ClosingTheWorkAreaClosesTheRotationDialog)
{
    click(area->rotate);
    ASSERT_NE(platform::peek<xuanzhuan>(), nullptr);
    area->close();
    settle();
    EXPECT_EQ(platform::peek<xuanzhuan>(), nullptr);
}

TEST_F(WorkAreaTest, CalculatorChainsProducts)
{
    click(area->calculator);
    auto *calc = platform::peek<calculatorform>();
    ASSERT_NE(calc, nullptr);
    const char *b[9] = {"1", "2", "0", "0", "1", "0", "3", "0", "1"};
    for (int k = 0; k < 9; ++k) {
        calc->Text1[std::size_t(k)]->setText(k % 4 == 0 ? QStringLiteral("1") : QString());
        calc->Text2[std::size_t(k)]->setText(QString::fromUtf8(b[k]));
    }
    calc->compute_Click();
    EXPECT_EQ(calc->Text3[1]->text(), QStringLiteral("2"));
    calc->next_Click();
    EXPECT_EQ(calc->Text1[6]->text(), QStringLiteral("3"));
    EXPECT_EQ(calc->Text2[0]->text(), QString());
    for (int k = 0; k < 9; ++k)
        calc->Text2[std::size_t(k)]->setText(QString::fromUtf8(b[k]));
    calc->compute_Click();
    EXPECT_EQ(calc->Text3[7]->text(), QStringLiteral("6"));
    calc->clean_Click();
    EXPECT_EQ(calc->Text1[6]->text(), QString());
}

TEST_F(WorkAreaTest, CalculatorReadsFractionsAndRefusesACellThatIsNoNumber)
{
    click(area->calculator);
    auto *calc = platform::peek<calculatorform>();
    ASSERT_NE(calc, nullptr);
    // Its hint says that fractions are read (once "分数请输入小数，如 0.5").
    QStringList hints;
    for (const QLabel *label : calc->findChildren<QLabel *>())
        hints << label->text();
    EXPECT_TRUE(hints.contains(experiments::cellHint())) << hints.join(QLatin1Char('|')).toStdString();
    // The identity with 1/3 in its corner times B (once 1/3 read as 1); empty cells are 0.
    const char *b[9] = {"1", "2", "0", "0", "1", "0", "3", "0", "1"};
    for (int k = 0; k < 9; ++k) {
        calc->Text1[std::size_t(k)]->setText(k == 0       ? QStringLiteral("1/3")
                                             : k % 4 == 0 ? QStringLiteral("1")
                                                          : QString());
        calc->Text2[std::size_t(k)]->setText(QString::fromUtf8(b[k]));
    }
    calc->compute_Click();
    EXPECT_EQ(calc->Text3[0]->text(), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(calc->Text3[1]->text(), QStringLiteral("0.666666666666667"));
    EXPECT_EQ(calc->Text3[6]->text(), QStringLiteral("3"));
    EXPECT_TRUE(boxes.calls().empty());
    // A cell that is no number (once "abc" read as 0) gives no product and is named.
    calc->Text2[4]->setText(QStringLiteral("abc"));
    calc->compute_Click();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("第二个矩阵第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
    for (QLineEdit *box : calc->Text3)
        EXPECT_EQ(box->text(), QString());
}

TEST_F(WorkAreaTest, WithoutADrawingContextItSaysSoOnceAndCloses)
{
    emit area->picture_origin->contextUnavailable();
    emit area->picture_change->contextUnavailable();
    settle();
    EXPECT_EQ(boxes.texts(), QStringList{NoPixelFormat});
    EXPECT_EQ(platform::peek<experiment>(), nullptr);
}

// Every message of the work area and its rotation dialog is titled "提示", as the solid
// volumes' are; none stands under an empty title.
TEST_F(WorkAreaTest, EveryMessageIsTitled)
{
    typeStep({"2", "", "", "", "x", "", "", "", "1"});
    click(area->change); // a transformation cell that is no number
    area->Text1[8]->setText(QStringLiteral("abc"));
    click(area->generate); // a data cell that is no number
    area->Text1[8]->setText(QStringLiteral("1"));
    click(area->rotate);
    auto *dialog = platform::peek<xuanzhuan>();
    ASSERT_NE(dialog, nullptr);
    dialog->Command1_Click(); // nothing typed
    typeStep({"2", "", "", "", "1", "", "", "", "1"});
    click(area->change);
    dialog->Text1->setText(QStringLiteral("0"));
    dialog->Text2->setText(QStringLiteral("0"));
    dialog->Text3->setText(QStringLiteral("1"));
    dialog->Text4->setText(QStringLiteral("90"));
    dialog->Command1_Click(); // a step already made: "下一次" first
    emit area->picture_origin->contextUnavailable();
    settle();
    ASSERT_EQ(boxes.calls().size(), 5u) << boxes.texts().join(QLatin1Char('|')).toStdString();
    for (const platform::MsgBoxCall &call : boxes.calls())
        EXPECT_EQ(call.title, QStringLiteral("提示")) << call.text.toStdString();
}

// The rows of D and A stand apart on the screen: no row covers the lower part of the
// text of the row above it ("xyz" reads whole).
TEST_F(WorkAreaTest, TheRowsOfBothGridsStandApart)
{
    for (const auto &[width, height] : {std::pair{20490.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
        platform::setScreenSizeTwipsForTest(width, height);
        area = platform::show<experiment>();
        settle();
        for (const auto *grid : {&area->Text1, &area->Text2})
            for (std::size_t k = 0; k < 6; ++k) {
                const QRect cell = (*grid)[k]->geometry(), below = (*grid)[k + 3]->geometry();
                EXPECT_LT(cell.bottom(), below.top()) << width << " " << k;
                // A descender of the typed text lies inside its own cell.
                const QFontMetrics metrics((*grid)[k]->font());
                EXPECT_GE(cell.height(), metrics.height()) << width << " " << k;
            }
        platform::FormRegistry::unloadAll();
        settle();
    }
}
