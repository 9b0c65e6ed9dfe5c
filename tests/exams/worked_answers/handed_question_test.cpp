// A worked answer explains the question instance its opener hands it, under the
// caption the opener names, and follows the opener's paper: a new draw of that paper
// closes it, a draw of another paper does not. The fixture's questions stand in for
// the comprehensive paper's.

#include "support/window_helpers.h"

#include "exams/answer_form.h"
#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter2/answers/question9.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_answers.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/working.h"
#include "exams/paper_satellites.h"
#include "exams/question_document.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QLabel>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using namespace exams;

namespace {

const QString ComprehensiveKey = QStringLiteral("comprehensive");

// A label's text as read, with the typed minus sign.
QString text(const QLabel *label)
{
    return QTextDocumentFragment::fromHtml(label->text())
        .toPlainText()
        .replace(QChar(0x2212), QLatin1Char('-'))
        .simplified();
}

// AX = B with A = (1 2; 3 4), B = (5 6; 7 8): X = (-3 -4; 4 5).
kinds::MatrixEquation2Question fixtureEquation()
{
    kinds::MatrixEquation2Question q;
    const char *entries[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 8; ++i)
        q.LabT2902(i) = QString::fromLatin1(entries[i]);
    const char *x[] = {"-3", "-4", "4", "5"};
    for (int i = 0; i < 4; ++i)
        q.LabT9Jd(i) = QString::fromLatin1(x[i]);
    return q;
}

class HandedQuestion : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(15360, 11520);
    }
};

TEST_F(HandedQuestion, TheWindowExplainsTheQuestionItIsHandedUnderItsOpenersCaption)
{
    auto *w = openWorkedAnswer<Frm2T9>(fixtureEquation(), AnswerOpener::comprehensive(ComprehensiveKey, 7));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合测试题第7题解答"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->question().LabT2902(3), QStringLiteral("4"));
    const char *x[] = {"-3", "-4", "4", "5"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(w->Label1(42 + i)), QString::fromLatin1(x[i]));
    // Opened again by the same opener, it is the same window.
    EXPECT_EQ(openWorkedAnswer<Frm2T9>(fixtureEquation(), AnswerOpener::comprehensive(ComprehensiveKey, 7)), w);
}

TEST_F(HandedQuestion, ItFollowsItsOpenersPaperOnly)
{
    openWorkedAnswer<Frm2T9>(fixtureEquation(), AnswerOpener::comprehensive(ComprehensiveKey, 7));
    announceNewDraw(QStringLiteral("chapter2"));
    testsupport::settle();
    EXPECT_NE(platform::peek<Frm2T9>(), nullptr);
    announceNewDraw(ComprehensiveKey);
    testsupport::settle();
    EXPECT_EQ(platform::peek<Frm2T9>(), nullptr);
}

TEST_F(HandedQuestion, AnotherOpenerReplacesTheWindowOpenForTheChapterPaper)
{
    auto *form = platform::show<Form20>();
    {
        platform::RandomScript script;
        script.setFallback(true);
        form->drawPaper();
    }
    showChapter2WorkedAnswer(form->paper(), 9);
    auto *chapter = platform::peek<Frm2T9>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->windowTitle(), QStringLiteral("第9题解答"));
    EXPECT_EQ(chapter->question().LabT9Jd(0), form->paper().LabT9Jd(0));

    auto *comprehensive =
        openWorkedAnswer<Frm2T9>(fixtureEquation(), AnswerOpener::comprehensive(ComprehensiveKey, 21));
    EXPECT_EQ(comprehensive->windowTitle(), QStringLiteral("综合测试题第21题解答"));
    EXPECT_EQ(text(comprehensive->Label1(45)), QStringLiteral("5"));
    // The chapter paper's next draw leaves the comprehensive paper's window alone.
    {
        platform::RandomScript script;
        script.setFallback(true);
        form->drawPaper();
    }
    testsupport::settle();
    EXPECT_EQ(platform::peek<Frm2T9>(), comprehensive);
}

TEST_F(HandedQuestion, DocumentMembersOfChapters1And3ShowTheHandedKindsWorking)
{
    kinds::PermutationParityQuestion q1;
    q1.Label16 = QStringLiteral(" 2 1 4 3");
    const int perm[] = {2, 1, 4, 3};
    for (int i = 1; i <= 4; ++i)
        q1.Ch1Q1Perm(i) = perm[i - 1];
    auto *w1 = openWorkedAnswer<Form1>(q1, AnswerOpener::comprehensive(ComprehensiveKey, 3));
    EXPECT_EQ(w1->windowTitle(), QStringLiteral("综合测试题第3题解答"));
    EXPECT_EQ(w1->shownFields().value(QStringLiteral("permutation")), QStringLiteral("2 1 4 3"));
    EXPECT_EQ(w1->shownFields().value(QStringLiteral("inversions")), QStringLiteral("2"));
    EXPECT_EQ(w1->shownFields().value(QStringLiteral("verdict")), QStringLiteral("为偶排列。"));
    EXPECT_TRUE(w1->Working->toPlainText().contains(QStringLiteral("为偶排列")));

    kinds::RowMatrixEquationQuestion q14;
    {
        platform::RandomScript script;
        script.setFallback(true);
        q14 = kinds::drawRowMatrixEquation();
    }
    auto *w14 = openWorkedAnswer<Frm3T14>(q14, AnswerOpener::comprehensive(ComprehensiveKey, 36));
    EXPECT_EQ(w14->windowTitle(), QStringLiteral("综合测试题第36题解答"));
    EXPECT_EQ(w14->shownFields(), workedFields(q14));
    // The window is as tall as its worked answer and stays on the screen.
    EXPECT_LE(platform::heightTwips(w14), platform::screenHeightTwips());
}

} // namespace
