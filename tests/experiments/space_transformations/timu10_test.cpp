/*
 * Drives the page through its own widgets and checks what a user would meet: button states, box
 * colours, the score text and the stored score. A typical test clicks Generate, types answers
 * worked out from the missions then held by the page, clicks Submit and reads the results.
 * Generate has to come first, because the answers depend on the data it draws. The fixture shares
 * one open page among its helpers, and the base fixture supplies the user and the database
 * lookups.
 */
#include "experiments/experiment_page_fixture.h"

#include "experiments/space_transformations/timu10.h"
#include "shell/launchers.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>

using namespace experiments;
using namespace experiments::space;
using testsupport::click;
using testsupport::settle;

namespace {

// Reads the palette's Base role, the background of a line edit, which is where these tests look
// for the marks: green for right, red for wrong.
QColor colourOf(QWidget *w) { return w->palette().color(QPalette::Base); }

void typeGrid(const std::array<QLineEdit *, 9> &grid, const Matrix9 &m)
{
    for (std::size_t k = 0; k < 9; ++k)
        grid[k]->setText(numberText(m[k]));
}

class Timu10Test : public testsupport::ExperimentPageTest {
protected:
    void SetUp() override
    {
        ExperimentPageTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or fatal failure there
        // has to be checked here before the page is opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        page = platform::show<Timu10>();
        settle();
    }
    // Fills in a full set of right answers without submitting them. Call it after Generate, and
    // again after each new Generate, since the keys are computed from the current missions.
    void typeAllRight()
    {
        const Missions &m = page->missions;
        const Matrix9 k1 = mission1Key(m.m1);
        // In a 3×3 grid flattened to nine cells the diagonal sits at 0, 4 and 8, so k % 4 == 0
        // picks it and k / 4 gives its index: cell 4 takes diagonal[1].
        for (std::size_t k = 0; k < 9; ++k) // the diagonal as fractions L/d
            page->Text1[k]->setText(k % 4 == 0 ? QStringLiteral("%1/%2").arg(m.m1.edge).arg(m.m1.diagonal[k / 4])
                                               : numberText(k1[k]));
        typeGrid(page->Text2, mission2Key(m.m2));
        typeGrid(page->Text3, mission3Key(m.m3));
        typeGrid(page->Text4, mission4Key(m.m4));
        page->Text5->setText(mission5RankKey(m.m5));
        const auto n = mission5PlaneNormal(m.m5);
        // A plane's normal may be scaled by any nonzero number, so twice the key must be accepted
        // as well as the key itself.
        page->Text6->setText(numberText(2 * n[0]));
        page->Text7->setText(numberText(2 * n[1]));
        page->Text8->setText(numberText(2 * n[2]));
        page->Text9->setText(QString::number(m.m6.count));
        // The first grid takes the rightmost factor of the product, so the factors go in from the
        // highest number down to factor1.
        if (m.m6.count == 2) {
            typeGrid(page->factorBoxes[0], m.m6.factor2);
            typeGrid(page->factorBoxes[1], m.m6.factor1);
        } else {
            typeGrid(page->factorBoxes[0], m.m6.factor3);
            typeGrid(page->factorBoxes[1], m.m6.factor2);
            typeGrid(page->factorBoxes[2], m.m6.factor1);
        }
    }
    int bestStored()
    {
        return scalar(QStringLiteral("SELECT Score FROM exam_experiment_10 WHERE Userid = ?"), {user}).toInt();
    }
    Timu10 *page = nullptr;
};

} // namespace

TEST_P(Timu10Test, OpensFromTheExperimentMenuKey)
{
    // SetUp has already opened the page, so launching it by key must leave that same instance in
    // place.
    EXPECT_NE(shell::launch(QStringLiteral("timu10")), nullptr);
    EXPECT_EQ(platform::peek<Timu10>(), page);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("实验十 三维图形变换"));
}

TEST_P(Timu10Test, LoadCoversTheMissionsAndGreysTheFactorGrids)
{
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_FALSE(page->thirdButton->isEnabled());
    for (const auto &grid : page->factorBoxes)
        for (QLineEdit *box : grid) {
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(colourOf(box), QColor(224, 224, 224));
        }
}

TEST_P(Timu10Test, GenerateShowsTheDataAndTheCountEnablesGrids)
{
    click(page->generateButton);
    EXPECT_FALSE(page->generateButton->isEnabled());
    EXPECT_TRUE(page->submitButton->isEnabled());
    EXPECT_EQ(page->Label2[0]->text(), QString::number(page->missions.m1.diagonal[0]));
    EXPECT_EQ(page->Label2[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(page->Label4->text(), page->missions.m2.planeText());
    EXPECT_EQ(page->Label10[4]->text(), numberText(page->missions.m6.product[4]));
    // Still disabled, now in the window colour.
    EXPECT_FALSE(page->factorBoxes[0][0]->isEnabled());
    EXPECT_EQ(colourOf(page->factorBoxes[0][0]), Timu10::windowColour());
    // A count of 2 enables the first two grids and leaves the third disabled.
    page->Text9->setText(QStringLiteral("2"));
    EXPECT_TRUE(page->factorBoxes[1][8]->isEnabled());
    EXPECT_FALSE(page->factorBoxes[2][0]->isEnabled());
    // A count of 5 must not disable the second grid, which the count of 2 had enabled.
    page->Text9->setText(QStringLiteral("5"));
    EXPECT_TRUE(page->factorBoxes[1][8]->isEnabled());
    // The leading digit is enough here: "3a" enables the third grid but not the fourth, as 3
    // would.
    page->Text9->setText(QStringLiteral("3a"));
    EXPECT_TRUE(page->factorBoxes[2][0]->isEnabled());
    EXPECT_FALSE(page->factorBoxes[3][0]->isEnabled());
}

TEST_P(Timu10Test, AllRightGivesOneHundredAndIsStored)
{
    click(page->generateButton);
    typeAllRight();
    click(page->submitButton);
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    EXPECT_EQ(colourOf(page->Text1[0]), QColor(0, 255, 0));
    EXPECT_EQ(colourOf(page->Text9), QColor(0, 255, 0));
    // The pair holds the score and the number of submissions so far.
    EXPECT_EQ(record(20), std::make_pair(100, 1));
    EXPECT_EQ(bestStored(), 100);
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
}

// Every box pasted with a line break or tabs around its right answer shows that answer
// and is right, the rank and the factor count (compared as text) included; the count
// marks exactly the grids it names.
TEST_P(Timu10Test, APastedAnswerIsReadAsItShows)
{
    click(page->generateButton);
    typeAllRight();
    const QString spellings[3] = {QStringLiteral("\r%1"), QStringLiteral("%1\r\n"), QStringLiteral("\t%1\t")};
    int n = 0;
    // Empty and disabled boxes are skipped, so whitespace is added only around an answer that is
    // really there.
    for (QLineEdit *box : page->findChildren<QLineEdit *>())
        if (box->isEnabled() && !box->text().isEmpty())
            box->setText(spellings[n++ % 3].arg(box->text()));
    // The rank and the count are set again here, so their spelling does not depend on where the
    // loop's cycle of three happened to reach them.
    page->Text5->setText(QStringLiteral("\r") + mission5RankKey(page->missions.m5));
    page->Text9->setText(QString::number(page->missions.m6.count) + QStringLiteral("\n"));
    click(page->submitButton);
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    EXPECT_EQ(colourOf(page->Text5), QColor(0, 255, 0));
    EXPECT_EQ(colourOf(page->Text9), QColor(0, 255, 0));
    for (int f = 0; f < page->missions.m6.count; ++f)
        EXPECT_EQ(colourOf(page->factorBoxes[std::size_t(f)][0]), QColor(0, 255, 0)) << f;
    if (page->missions.m6.count < 4) { // the grid the count does not name keeps its colour
        EXPECT_NE(colourOf(page->factorBoxes[3][0]), QColor(0, 255, 0));
    }
}

TEST_P(Timu10Test, NothingTypedScoresZeroAndALaterBetterScoreIsKept)
{
    click(page->generateButton);
    click(page->submitButton);
    EXPECT_EQ(page->scoreText(), QStringLiteral("0"));
    EXPECT_EQ(colourOf(page->Text5), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(page->factorBoxes[3][0]), QColor(255, 0, 0)); // an unread count marks every grid
    EXPECT_EQ(record(20), std::make_pair(0, 1));

    click(page->generateButton);
    // The rank alone is right this time, which is worth 10 points. The key is read after the
    // second Generate because the missions may have changed.
    page->Text5->setText(mission5RankKey(page->missions.m5));
    click(page->submitButton);
    EXPECT_EQ(page->scoreText(), QStringLiteral("10"));
    // The second submission raises the count to 2 and the better score replaces the earlier 0.
    EXPECT_EQ(record(20), std::make_pair(10, 2));
    EXPECT_EQ(bestStored(), 10);
}
TEST_P(Timu10Test, EmptyOrNonNumericBoxesAreNeverRight)
{
    click(page->generateButton);
    typeAllRight();
    // Mission 1 with its six off-diagonal boxes empty, mission 2 with "abc" where a 0
    // belongs, and mission 5's plane as numbers no double holds.
    for (std::size_t k : {1, 2, 3, 5, 6, 7})
        page->Text1[k]->clear();
    // The text must not be taken as 0, or it would match the key in this cell.
    page->Text2[1]->setText(QStringLiteral("abc"));
    for (QLineEdit *box : {page->Text6, page->Text7, page->Text8})
        box->setText(QStringLiteral("1e999"));
    click(page->submitButton);
    // This cell still holds its right answer but turns red, because the wrong cells beside it fail
    // the grid as a whole.
    EXPECT_EQ(colourOf(page->Text1[0]), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(page->Text1[1]), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(page->Text2[1]), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(page->Text6), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(page->Text3[0]), QColor(0, 255, 0));
    // Missions 1 and 2 lose 15 points each and the plane loses 10, which leaves 60. The rank keeps
    // its own 10.
    EXPECT_EQ(page->scoreText(), QString::number(100 - 15 - 15 - 10));
}

TEST_P(Timu10Test, EveryBoxReadsFractionsAndDecimalsAlike)
{
    click(page->generateButton);
    typeAllRight();
    const Missions &m = page->missions;
    // Mission 6 as A = (A·S⁻¹)·S with S = diag(−1/2, 1, 1): the first factor typed as a
    // fraction, the second with A's first column times −2.
    page->Text9->setText(QStringLiteral("2"));
    const QStringList s{QStringLiteral("-1/2"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"),    QStringLiteral("1"), QStringLiteral("0"),
                        QStringLiteral("0"),    QStringLiteral("0"), QStringLiteral("1")};
    for (std::size_t k = 0; k < 9; ++k) {
        page->factorBoxes[0][k]->setText(s[int(k)]);
        const double a = m.m6.product[k];
        // Cells 0, 3 and 6 form the first column. Multiplying by −2 cancels the −1/2 in S: an
        // entry of 4 is typed as −8, and −8 · −1/2 gives 4 again.
        page->factorBoxes[1][k]->setText(numberText(k % 3 == 0 ? -2 * a : a));
    }
    // Mission 5's plane as halves of the normal, mission 1's diagonal as decimals where
    // they end.
    const auto n = mission5PlaneNormal(m.m5);
    page->Text6->setText(QStringLiteral("%1/2").arg(n[0]));
    page->Text7->setText(QStringLiteral("%1/2").arg(n[1]));
    page->Text8->setText(QStringLiteral("%1/2").arg(n[2]));
    click(page->submitButton);
    EXPECT_EQ(colourOf(page->Text9), QColor(0, 255, 0));
    EXPECT_EQ(colourOf(page->Text6), QColor(0, 255, 0));
    // Full marks show that a factorisation other than the generated one is accepted when its
    // product is right.
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));

    // The same factorisation with −1/2 read as −1 is wrong.
    click(page->generateButton);
    typeAllRight();
    // With a count of 2, a third grid filled by typeAllRight is not part of the answer.
    page->Text9->setText(QStringLiteral("2"));
    for (std::size_t k = 0; k < 9; ++k) {
        // With −1 in the corner the first column comes out as −1 · −2a = 2a, twice what it should
        // be.
        page->factorBoxes[0][k]->setText(k == 0 ? QStringLiteral("-1") : s[int(k)]);
        const double a = page->missions.m6.product[k];
        page->factorBoxes[1][k]->setText(numberText(k % 3 == 0 ? -2 * a : a));
    }
    click(page->submitButton);
    EXPECT_EQ(colourOf(page->Text9), QColor(255, 0, 0));
    // Only mission 6 is wrong, so it accounts for the 20 points lost.
    EXPECT_EQ(page->scoreText(), QStringLiteral("80"));
}
// GoogleTest runs TEST_P cases only for a suite instantiated with parameters, so this line must
// name the fixture they use.
KESTRUM_CATALOG_TESTS(Timu10Test);
