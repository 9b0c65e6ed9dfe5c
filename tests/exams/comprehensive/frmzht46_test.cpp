// Template 46's worked answer: question 15's elimination of the comprehensive paper's
// own matrix, its last row cleared of the second pivot's fraction, under its own
// caption; it follows the comprehensive paper.

#include "support/window_helpers.h"

#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/comprehensive/frmzht46.h"
#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/computation_working.h"
#include "exams/paper_satellites.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// Opens the worked-answer window on a paper, finds it again with peek, and reads its labels by
// name and its five keys through LabT15Jd. The first test writes a matrix whose elimination can be
// done by hand. The second takes twenty random papers and compares the window with what the
// chapter 4 working functions compute from the same labels. The paper has to be shown before peek
// can find a window.
class Frmzht46Test : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // Set after the base fixture's own SetUp; at 15 twips per pixel this is a 1366 x 768
        // screen.
        platform::setScreenSizeTwipsForTest(20490, 11520);
    }
};

// A paper whose template 46 has the given rows ("a" and "b" where the paper has them).
ComprehensivePaper paperWithRows(const char *const rows[3][4])
{
    // A fixed seed makes the rest of the paper the same on each run, since only the twelve matrix
    // labels are overwritten below.
    platform::seedRandom(46);
    ComprehensivePaper paper = drawComprehensivePaper();
    // The labels run down the columns from 109 to 120: row 1, column 3 is 108 + 1 + 6 = 115, and
    // row 2, column 4 is 119.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            paper.templates.t46.question.LabT3501(108 + i + 3 * (j - 1)) = QString::fromUtf8(rows[i - 1][j - 1]);
    return paper;
}

} // namespace

TEST_F(Frmzht46Test, TheWorkedExampleShowsTheScaledLastRowAndTheKeys)
{
    const char *const rows[3][4] = {{"1", "2", "a", "3"}, {"2", "1", "1", "b"}, {"1", "1", "2", "1"}};
    showFrmzht46(paperWithRows(rows));
    auto *w = platform::peek<Frmzht46>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合题15题解答"));
    const auto &f = w->shownFields();
    const char *before[12] = {"1", "2", "a", "3", "2", "1", "1", "b", "1", "1", "2", "1"};
    // Subtracting the first row from row 3 leaves 0, -1, 2-a, -2. Taking off a third of the new
    // row 2 gives 0, 0, (5-a)/3, -b/3, and multiplying by -3 gives a-5 and b without fractions.
    const char *after[12] = {"1", "2", "a", "3", "0", "-3", "-2a+1", "b-6", "0", "0", "a-5", "b"};
    // LabT415 runs along the rows, unlike LabT3501: 1 to 12 hold the matrix before elimination and
    // 13 to 24 the matrix after it.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(f.value(QStringLiteral("LabT415(%1)").arg(k)), QString::fromLatin1(before[k - 1])) << k;
        EXPECT_EQ(f.value(QStringLiteral("LabT415(%1)").arg(12 + k)), QString::fromLatin1(after[k - 1])) << k;
    }
    EXPECT_EQ(f.value(QStringLiteral("LabT3501(115)")), QStringLiteral("a"));
    EXPECT_EQ(f.value(QStringLiteral("Label1(31)")), QStringLiteral("a = 5 且 b ≠ 0"));
    EXPECT_EQ(f.value(QStringLiteral("Label1(36)")), QStringLiteral("a ≠ 5"));
    EXPECT_EQ(f.value(QStringLiteral("Label1(41)")), QStringLiteral("a = 5 且 b = 0"));
    const char *keys[5] = {"a=5", "b<>0", "a<>5", "a=5", "b=0"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->LabT15Jd()(k), QString::fromLatin1(keys[k]));
}

TEST_F(Frmzht46Test, ItExplainsEachDrawnPapersInstanceWithTheScorersKeysAndClosesOnANewDraw)
{
    // Seeded once outside the loop, so the rounds go on through one random sequence and a failing
    // round can be repeated.
    platform::seedRandom(4646);
    for (int round = 0; round < 20; ++round) {
        const ComprehensivePaper paper = drawComprehensivePaper();
        showFrmzht46(paper);
        auto *w = platform::peek<Frmzht46>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("综合题15题解答"));
        const auto &data = paper.templates.t46.question.LabT3501;
        for (int k = 109; k <= 120; ++k)
            EXPECT_EQ(w->shownFields().value(QStringLiteral("LabT3501(%1)").arg(k)), data(k)) << k;
        const kinds::RepresentationWorking chapter = kinds::representationWorking(data);
        for (int k = 0; k <= 4; ++k)
            EXPECT_EQ(w->LabT15Jd()(k), chapter.LabT15Jd(k)) << round << ' ' << k;
        // Rows 1 and 2 as the chapter's answer shows them; row 3 a multiple of its row 3.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(w->shownFields().value(QStringLiteral("LabT415(%1)").arg(12 + k)), chapter.after(k));
        // Scaling a row must not move the critical values, so both workings have to agree on a0
        // and b0.
        const kinds::RepresentationWorking scaled = kinds::scaledRepresentationWorking(data);
        EXPECT_EQ(scaled.a0, chapter.a0);
        EXPECT_EQ(scaled.b0, chapter.b0);
        EXPECT_TRUE(scaled.after(11).contains(QLatin1Char('a'))) << scaled.after(11).toStdString();
        EXPECT_TRUE(scaled.after(12).contains(QLatin1Char('b'))) << scaled.after(12).toStdString();
        // Opened again for the same paper, it is the same window.
        showFrmzht46(paper);
        EXPECT_EQ(platform::peek<Frmzht46>(), w);
        // The window has to be gone before the next round, whose showFrmzht46 must open one for a
        // different paper.
        announceNewDraw(comprehensivePaperKey());
        EXPECT_EQ(platform::peek<Frmzht46>(), nullptr);
    }
}
