// The chapter-3 test window through its controls, on SQLite and PostgreSQL: Enter
// navigation, the page counter, a full paper and its records, the proof work areas,
// the worked answers and the score analysis.

#include "support/catalog_fixture.h"
#include "support/paper_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter3/chapter3_answers.h"
#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_proof.h"
#include "exams/chapter3/chapter3_report.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/marking.h"
#include "exams/question_document.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/launchers.h"
#include "widgets/paged_scroll_bar.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace exams;
using testsupport::settle;

namespace {

const QString user = QStringLiteral("20240301");

// The text must be plain Latin-1, since it is widened byte by byte before parsing; the tests pass
// stamps such as "2026-12-17 10:00:00".
QDateTime at(const char *text) { return platform::parseStamp(QString::fromLatin1(text)); }

// Gives every test a shown paper window and a current user, and drives it by clicking the window's
// own buttons. The usual round is draw, fill in, submit, then draw again. Message boxes that come
// up on the way are answered from a script and recorded, so a test that counts them has to clear
// earlier ones first.
class Form30Test : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // Leaving the base SetUp by a skip or a fatal failure returns only from that function, so
        // the result has to be tested here; otherwise accounts would be added and a window shown
        // without a usable catalog.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Set before the window is shown, so that the scroll positions and the in-view checks do
        // not depend on the display of the machine. One pixel is 15 twips here (1440 / 96), which
        // is the tolerance used for positions below.
        platform::setScreenSizeTwipsForTest(15360, 11520); // a 1024 x 768 screen at 96 dpi
        addAccount(user, QStringLiteral("李四"), QStringLiteral("pw"), 0, QStringLiteral("数学系"),
                   QStringLiteral("数学2402"));
        // Stands in for a login: the window takes the displayed name from this state, and the
        // records checked later are looked up under the same user id.
        data::SharedState &s = data::shared();
        s.CurrentUserId = user;
        s.CurrentUserName = QStringLiteral("李四");
        s.CurrentUserClass = QStringLiteral("数学2402");
        form = platform::show<Form30>();
        // Qt gives keyboard focus only to widgets of the active window, so the hasFocus() checks
        // and the keys sent to the focus widget depend on this.
        QApplication::setActiveWindow(form);
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }

    void draw()
    {
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        settle();
    }
    // Draws until the paper has the given proof variant.
    void drawVariant(int variant)
    {
        // The variant can only be had by drawing, so papers are drawn and handed in until it turns
        // up. If the three variants are equally likely, 200 misses in a row have a chance of
        // (2/3)^200. A failure here returns only from this helper and leaves the calling test
        // running.
        for (int tries = 0; tries < 200; ++tries) {
            draw();
            if (form->paper().variant == variant)
                return;
            // The reply has to be scripted before the click, because the confirmation is asked
            // while the click is still being handled.
            messages.answer(platform::MsgYes);
            QTest::mouseClick(form->Command2, Qt::LeftButton);
            settle();
        }
        FAIL() << "variant " << variant << " never drawn";
    }
    // Expects a drawn paper. With MsgYes the paper is marked; with MsgNo it stays drawn. The
    // confirmation itself is recorded in messages, so even a plain submission leaves a call there.
    void submit(int answer = platform::MsgYes)
    {
        messages.answer(answer);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        settle();
    }
    // Fills the boxes of all three proof variants, whichever one was drawn. setText sends no key
    // events, so neither the Enter navigation nor the checks on typed keys are exercised by this
    // route.
    void typeAnswers(const Chapter3Answers &a)
    {
        for (int i = 1; i <= 58; ++i)
            form->TxtT2(i)->setText(a.TxtT2(i));
        for (int i = 0; i <= 1; ++i)
            form->Txtch3T16(i)->setText(a.Txtch3T16(i));
        for (int i = 0; i <= 3; ++i)
            form->Txtch3T17(i)->setText(a.Txtch3T17(i));
        form->TxtCh3T18_1->setText(a.TxtCh3T18_1);
        form->TxtCh3T18_2->setText(a.TxtCh3T18_2);
        for (int i = 0; i <= 4; ++i)
            form->TxtCh3T18_3(i)->setText(a.TxtCh3T18_3(i));
    }
    // The statement numbers given, put together in the work area one by one and submitted.
    void composeProof(ProofWorkArea *area, const std::vector<int> &statements)
    {
        for (int s : statements) {
            // Statements are numbered from 1 in the tests but their frames from 0, so statement 8
            // is frame 7. Each one is selected and then added, which makes the order of the vector
            // the order of the proof.
            area->Frame2_Click(s - 1);
            area->Command1_Click();
        }
        area->Command5_Click();
        settle();
    }

    // Obtained from platform::show and not deleted by the fixture. It must not be used after a
    // test has unloaded the window.
    Form30 *form = nullptr;
    platform::MsgBoxScript messages;
};

TEST_P(Form30Test, LoadShowsTheCoveredPaperWithTheUser)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数第三章测试题"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    EXPECT_EQ(form->LblName->text(), QStringLiteral("李四"));
    for (int q = 1; q <= 15; ++q)
        EXPECT_FALSE(form->CmdT2(q)->isEnabled());
    EXPECT_EQ(form->VScroll1->minimum(), 0);
    // 32767 is the largest signed 16-bit value; a paper longer than that is reached through the
    // page counter tested further down.
    EXPECT_LE(form->VScroll1->maximum(), 32767);
}

TEST_P(Form30Test, DrawnRelationsEquationsAndOperationsAreSetAsMathematics)
{
    draw();
    const Chapter3Paper &p = form->paper();
    // Questions 5 and 9 show the drawn relation as one typeset formula.
    const int relation5 = p.LabT3505.contains(QLatin1Char('<')) ? 2 : p.LabT3505.contains(QLatin1Char('>')) ? 3 : 1;
    // The sign in the drawn text selects the picture: '<' gives 2, '>' gives 3 and neither gives
    // 1. A paper with '>' must therefore show q05_3_f1.svg.
    EXPECT_TRUE(form->QuestionText(5)->toHtml().contains(QStringLiteral("q05_%1_f1.svg").arg(relation5)));
    const int relation9 = p.LabT3906.contains(QLatin1Char(',')) ? 1 : p.LabT3906.contains(QLatin1Char('+')) ? 2 : 3;
    EXPECT_TRUE(form->QuestionText(9)->toHtml().contains(QStringLiteral("q09_%1_f1.svg").arg(relation9)));
    // The formula is a picture, so a rank written out as "R(" in the plain text would mean that
    // the relation had also been left in as ordinary text.
    EXPECT_FALSE(form->QuestionText(9)->toPlainText().contains(QStringLiteral("R(")));
    // Question 15's equations: terms in cells, a true minus, no tab left.
    const QString q15 = form->QuestionText(15)->toPlainText().section(QStringLiteral("的通解"), 0, 0);
    // q15 stops before the first "的通解", so that hyphens and equals signs in the rest of the
    // question cannot disturb these checks. The three equals signs counted below are one for each
    // equation.
    EXPECT_FALSE(q15.contains(QLatin1Char('\t')));
    EXPECT_FALSE(q15.contains(QLatin1Char('-')));
    EXPECT_EQ(q15.count(QLatin1Char('=')), 3) << qPrintable(q15);
    // Question 6's column operation keeps its words, its numbers in the formula face.
    const QString q6 = form->QuestionText(6)->toHtml();
    EXPECT_TRUE(q6.contains(QStringLiteral("列")));
    EXPECT_FALSE(form->QuestionText(6)->toPlainText().contains(QStringLiteral("乘以 1 ")));
    // An exchange reads "再交换 B 的第 i 列和第 j 列", never "B 的交换".
    bool exchanged = false, scaled = false;
    // Which operation comes up is left to the draw, so new papers are taken until both kinds have
    // been seen, at most 60 times. The current paper is submitted first in each round to make way
    // for the next draw.
    for (int tries = 0; tries < 60 && !(exchanged && scaled); ++tries) {
        submit();
        draw();
        const QString text = form->QuestionText(6)->toPlainText();
        EXPECT_FALSE(text.contains(QStringLiteral("的交换"))) << qPrintable(text);
        // The kind is read from the paper's data and the wording from the displayed text, so a
        // question that shows the other kind of operation is caught.
        const bool exchange = form->paper().LabT3609.startsWith(QStringLiteral("交换"));
        EXPECT_TRUE(text.contains(exchange ? QStringLiteral("再交换") : QStringLiteral("再将"))) << qPrintable(text);
        (exchange ? exchanged : scaled) = true;
    }
    EXPECT_TRUE(exchanged && scaled);
}

TEST_P(Form30Test, EnterWalksEveryBoxInReadingOrderThroughTheDrawnProof)
{
    for (int variant = 1; variant <= 3; ++variant) {
        drawVariant(variant);
        messages.clear();
        // Questions 1 to 15 as numbered (each matrix row by row), question 16's two
        // ranks, question 17's matrix row by row, and the drawn proof's boxes.
        std::vector<QLineEdit *> order;
        for (int i = 1; i <= 58; ++i)
            order.push_back(form->TxtT2(i));
        order.push_back(form->Txtch3T16(0));
        order.push_back(form->Txtch3T16(1));
        // The matrix boxes are indexed by column: 0 is a11, 1 is a21, 2 is a12 and 3 is a22.
        // Reading row by row therefore visits 0, 2, 1, 3.
        for (int i : {0, 2, 1, 3})
            order.push_back(form->Txtch3T17(i));
        // Only the boxes of the drawn proof belong to the walk; those of the other two variants
        // must be passed over. The third variant's boxes are visited as 0, 1, 3, 2, 4, which is
        // not their index order.
        if (variant == 1)
            order.push_back(form->TxtCh3T18_1);
        else if (variant == 2)
            order.push_back(form->TxtCh3T18_2);
        else
            for (int i : {0, 1, 3, 2, 4})
                order.push_back(form->TxtCh3T18_3(i));
        // Measured in the window's coordinates: the box must start below Picture1, which covers
        // the top of the window, and end above the window's lower edge. Having the focus is not
        // enough, as the paper must also have scrolled to the box.
        auto inView = [&](QWidget *w) {
            const int top = w->mapTo(form, QPoint(0, 0)).y();
            return top >= form->Picture1->height() && top + w->height() <= form->height();
        };
        order.front()->setFocus();
        for (std::size_t k = 0; k + 1 < order.size(); ++k) {
            // A fatal check, because once the focus is lost every later step would fail too; the
            // message names the variant and the first step that broke.
            ASSERT_TRUE(order[k]->hasFocus()) << variant << " " << k;
            QTest::keyClick(order[k], Qt::Key_Return);
            EXPECT_TRUE(order[k + 1]->hasFocus()) << variant << " " << k;
            EXPECT_TRUE(inView(order[k + 1])) << variant << " " << k;
        }
        // The last box has no successor, so Enter must leave the focus where it is and not wrap
        // round to question 1.
        QTest::keyClick(order.back(), Qt::Key_Return);
        EXPECT_TRUE(order.back()->hasFocus());
        EXPECT_TRUE(messages.calls().empty()) << variant; // Enter is legal in the order box
        submit();
        messages.clear();
    }
}

TEST_P(Form30Test, DigitsTypedWithEnterLandOneInEachBoxOfQuestions16And17)
{
    draw();
    form->Txtch3T16(0)->setFocus();
    // Keys go to whichever box has the focus, so a wrong step puts a digit in the wrong box. The
    // digits 1 0 1 1 0 1 fill the two ranks with 1 and 0, then a11 = 1, a12 = 1, a21 = 0, a22 = 1.
    // As a12 and a21 differ, a walk by columns would be noticed.
    for (QChar digit : QStringLiteral("101101")) {
        QTest::keyClicks(QApplication::focusWidget(), QString(digit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(form->Txtch3T16(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Txtch3T16(1)->text(), QStringLiteral("0"));
    // a11, a12, a21, a22 as the matrix is read.
    EXPECT_EQ(form->Txtch3T17(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Txtch3T17(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Txtch3T17(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Txtch3T17(3)->text(), QStringLiteral("1"));
}

TEST_P(Form30Test, DecliningTheSubmissionChangesNothing)
{
    draw();
    const Chapter3Answers right = chapter3RightAnswers(form->paper());
    typeAnswers(right);
    submit(platform::MsgNo);
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_TRUE(form->token.intact());
    EXPECT_TRUE(form->Label34->text().isEmpty());
    const Chapter3Answers kept = form->typedAnswers();
    // Goes through the box table instead of naming boxes, so the comparison covers the proof boxes
    // as well as the numbered ones.
    kinds::forEachBox(kChapter3Boxes, [&](int group, int index) {
        EXPECT_EQ(kept.box(group, index), right.box(group, index)) << group << " " << index;
    });
    // The same paper can still be handed in after the refusal and earns full marks, which shows
    // that declining used up neither the paper nor its answers.
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
}

TEST_P(Form30Test, ThePageCounterCarriesThePaperPastTheEndOfTheBar)
{
    draw();
    form->VScroll1->setValue(32766);
    // Below the end of the bar the paper's top is 1500 minus the bar's value: 1500 - 32766 =
    // -31266.
    EXPECT_NEAR(platform::topTwips(form->Frame1), -31266, 15);
    form->VScroll1->setValue(32767);
    // Reaching the end sets the bar back by 100 and raises the counter by one, and each count
    // moves the paper another 100 twips: 1500 - 32667 - 100 = -31267. The paper thus moves on
    // smoothly although the bar has stepped back.
    EXPECT_EQ(form->VScroll1->value(), 32667);
    EXPECT_EQ(form->PageCounter(), 1);
    EXPECT_NEAR(platform::topTwips(form->Frame1), -31267, 15);
    form->VScroll1->setValue(32767);
    EXPECT_EQ(form->PageCounter(), 2);
    EXPECT_NEAR(platform::topTwips(form->Frame1), -31367, 15);
    form->VScroll1->setValue(1000);
    // Away from the end the counter has no part in the position: 1500 - 1000 = 500, although it
    // stands at 2. It is kept, however, and the next visit to the end makes it 3.
    EXPECT_NEAR(platform::topTwips(form->Frame1), 500, 15);
    form->VScroll1->setValue(32767);
    EXPECT_EQ(form->PageCounter(), 3);
    EXPECT_NEAR(platform::topTwips(form->Frame1), -31467, 15);
    // The counter cannot overflow: it stops once the end of the paper is in view,
    // and never beyond 100 times it fitting 16 bits.
    for (int i = 0; i < 400; ++i) {
        // Moving away first makes the next setValue a real change, since a Qt scroll bar signals
        // nothing when its value stays the same. 400 rounds are more than the 327 steps of 100
        // that fit into 16 bits, so the stop must be met within the loop.
        form->VScroll1->setValue(32000);
        form->VScroll1->setValue(32767);
    }
    const int stopped = form->PageCounter();
    EXPECT_LE(stopped, PaperWindow::kPageCounterLimit);
    form->VScroll1->setValue(32000);
    form->VScroll1->setValue(32767);
    EXPECT_EQ(form->PageCounter(), stopped);
}

TEST_P(Form30Test, AFullPaperIsMarkedGreenScoresAHundredAndIsStored)
{
    platform::ClockOverride clock(at("2026-12-17 10:00:00"));
    draw();
    typeAnswers(chapter3RightAnswers(form->paper()));
    // The clock is moved on between drawing and submitting, so the stored start time tells the two
    // apart: it must be 10:00, the moment of the draw, and not 10:40.
    clock.set(at("2026-12-17 10:40:00"));
    submit();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数第3章自测题"));
    for (int i = 1; i <= 58; ++i)
        EXPECT_EQ(widgets::backColour(form->TxtT2(i)), QColor(0, 255, 0)) << i;
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
    const data::SharedState &s = data::shared();
    // Five questions at 3 points, five at 5, five at 9 and three at 5 make 15 + 25 + 45 + 15 =
    // 100. The area maxima below split the same 100 as 19 + 13 + 8 + 45 + 15.
    const int points[] = {3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 5, 5, 5};
    for (int q = 1; q <= 18; ++q)
        EXPECT_EQ(s.QuestionScores(q), points[q - 1]) << q;
    const int maxima[] = {19, 13, 8, 45, 15};
    for (int a = 1; a <= 5; ++a)
        EXPECT_EQ(s.AreaScores(a), maxima[a - 1]) << a;
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 3"), {user}).toInt(),
              100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 3"), {user}).toInt(),
              1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Starttime FROM exam_score WHERE Userid = ? AND Testid = 3"), {user}).toString(),
        QStringLiteral("2026-12-17 10:00:00"));
    // The analysis table holds percentages and not points, so each of these columns reads 100 for
    // a full paper although the areas carry different numbers of points.
    for (const char *column : {"Score", "T3_1", "T3_2", "T3_3", "T3_4", "T3_0"})
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT %1 FROM exam_analyse_03 WHERE Userid = ?").arg(QLatin1String(column)), {user})
                .toInt(),
            100)
            << column;
    for (int q = 1; q <= 15; ++q) {
        EXPECT_TRUE(form->CmdT2(q)->isEnabled());
        EXPECT_TRUE(form->CmdT2(q)->isVisible());
    }
}

// A paper whose every answer came with the line break or tabs it was copied with shows
// the right answers and is marked as they are.
TEST_P(Form30Test, AnswersPastedWithLineBreaksAreReadAsTheyShow)
{
    draw();
    Chapter3Answers a = chapter3RightAnswers(form->paper());
    const QString spellings[3] = {QStringLiteral("\r%1"), QStringLiteral("%1\r\n"), QStringLiteral("\t%1\t")};
    int n = 0;
    // The counter moves only on boxes that have an answer, so the three spellings take turns among
    // those. Empty boxes stay empty, because whitespace alone would turn them into a different
    // case.
    kinds::forEachBox(kChapter3Boxes, [&](int group, int index) {
        QString &box = a.box(group, index);
        if (!box.isEmpty())
            box = spellings[n++ % 3].arg(box);
    });
    typeAnswers(a);
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
    for (int i = 1; i <= 58; ++i)
        EXPECT_EQ(widgets::backColour(form->TxtT2(i)), QColor(0, 255, 0))
            << i << " '" << a.TxtT2(i).toStdString() << "'";
}

TEST_P(Form30Test, AreaThreeIsStoredRoundedHalfToEvenAndALowerTotalKeepsTheBest)
{
    draw();
    Chapter3Answers a = chapter3RightAnswers(form->paper());
    // This one box carries 5 points, so the total also drops from 100 to 95, the best score that
    // the second paper below must not replace.
    a.TxtT2(7).clear(); // area 3: 3 of 8 points, 37.5 % stored as 38
    typeAnswers(a);
    submit();
    EXPECT_EQ(data::shared().AreaScores(3), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT T3_3 FROM exam_analyse_03 WHERE Userid = ?"), {user}).toInt(), 38);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_analyse_03 WHERE Userid = ?"), {user}).toInt(), 95);
    // The second paper is handed in blank and scores 0. It still counts as an attempt, so Times
    // becomes 2 while Score keeps 95.
    draw();
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 3"), {user}).toInt(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 3"), {user}).toInt(),
              95);
}

TEST_P(Form30Test, EachWorkAreaSubmitsItsKeyedOrdersForFullMarksAndAShuffledOrderForNone)
{
    struct Case {
        int variant;
        std::vector<int> statements;
        int points;
    };
    // An order earns its points only as a whole; one swapped pair brings 0. In variant 2 statement
    // 8 may stand before or after 2, but 9 must follow both: 1 8 2 9 and 1 2 8 9 score, 1 9 2 8
    // does not.
    const std::vector<Case> cases = {
        {1, {1, 2, 3, 4, 5, 6, 7}, 5},
        {1, {1, 2, 8, 9, 10, 11, 12, 13, 14, 7}, 5},
        {1, {2, 1, 3, 4, 5, 6, 7}, 0},
        {2, {1, 2, 3, 4, 5, 6, 7}, 5},
        {2, {1, 8, 2, 9, 10, 11, 12, 13, 14, 7}, 5},
        {2, {1, 2, 8, 9, 10, 11, 12, 13, 14, 7}, 5},
        {2, {1, 9, 2, 8, 10, 11, 12, 13, 14, 7}, 0},
        {2, {1, 2, 3, 5, 4, 6, 7}, 0},
        {3, {1, 2, 3, 4, 5, 6, 7}, 2},
        {3, {7, 6, 5, 4, 3, 2, 1}, 0},
    };
    for (const Case &c : cases) {
        drawVariant(c.variant);
        // drawVariant can only report its failure, not end this test, so the variant is checked
        // again before the matching work area is opened.
        ASSERT_EQ(form->paper().variant, c.variant);
        EXPECT_TRUE((c.variant == 1   ? form->FrameCh3T18_1
                     : c.variant == 2 ? form->FrameCh3T18_2
                                      : form->FrameCh3T18_3)
                        ->isVisible());
        QTest::mouseClick(c.variant == 1   ? form->CmdCh3ZMT1
                          : c.variant == 2 ? form->CmdCh3ZMT2
                                           : form->CmdCh3ZMT3,
                          Qt::LeftButton);
        settle();
        // The three work areas are separate window types, so each pointer is cast to their common
        // base to give the conditional one type. peek yields null when the window is not open.
        ProofWorkArea *area = c.variant == 1   ? static_cast<ProofWorkArea *>(platform::peek<Frmch3t18_1>())
                              : c.variant == 2 ? static_cast<ProofWorkArea *>(platform::peek<Frmch3t182>())
                                               : static_cast<ProofWorkArea *>(platform::peek<Frmch3t18_3>());
        ASSERT_NE(area, nullptr);
        composeProof(area, c.statements);
        messages.clear();
        submit();
        EXPECT_EQ(data::shared().QuestionScores(18), c.points) << c.variant << " " << c.statements[1];
        // A new draw closes the work area.
        draw();
        EXPECT_EQ(platform::peek<Frmch3t18_1>(), nullptr);
        EXPECT_EQ(platform::peek<Frmch3t182>(), nullptr);
        EXPECT_EQ(platform::peek<Frmch3t18_3>(), nullptr);
        // Hands in the paper drawn just above, so that drawVariant can start the next case with a
        // new draw.
        submit();
    }
}

// Opening the work area, submitting and drawing again in quick succession leaves the
// focus on the scroll bar of the area the draw closed but has not yet deleted; deleting
// it then (every window unloaded) is safe.
TEST_P(Form30Test, AClosedWorkAreaIsDeletedSafelyWhileItsScrollBarHoldsTheFocus)
{
    // A fixed seed makes the paper, and with it the proof variant, the same in every run, so the
    // order of focus changes can be repeated.
    platform::seedRandom(1);
    draw();
    const int variant = form->paper().variant;
    QTest::mouseClick(variant == 1   ? form->CmdCh3ZMT1
                      : variant == 2 ? form->CmdCh3ZMT2
                                     : form->CmdCh3ZMT3,
                      Qt::LeftButton);
    messages.answer(platform::MsgYes);
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(platform::peek<Frmch3t18_1>(), nullptr);
    EXPECT_EQ(platform::peek<Frmch3t182>(), nullptr);
    EXPECT_EQ(platform::peek<Frmch3t18_3>(), nullptr);
    // The events, but no deferred deletion: the closed area is still there, and the
    // focus goes to its scroll bar.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    auto *focused = qobject_cast<widgets::PagedScrollBar *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    // The paper window has a scroll bar of its own, so the focused bar must be shown to belong to
    // the work area; otherwise the deletion below would test nothing.
    ASSERT_NE(qobject_cast<ProofWorkArea *>(focused->window()), nullptr);
    // A QPointer becomes null when its widget is destroyed, which lets the last check tell a
    // deleted area from one that is merely hidden.
    const QPointer<QWidget> area = focused->window();
    platform::FormRegistry::unloadAll();
    settle();
    EXPECT_TRUE(area.isNull());
}

TEST_P(Form30Test, TheOrderBoxesComplainAboutIllegalKeysAndNumbersOutOfRange)
{
    drawVariant(1);
    // drawVariant may have submitted papers on the way, and their confirmations would spoil the
    // counts below.
    messages.clear();
    // The 3 is accepted and only the 25 draws a complaint, hence exactly one call.
    testsupport::typeInto(form->TxtCh3T18_1, QStringLiteral("3,25,"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("您输入的语句序号超出范围，请更正！！"));
    messages.clear();
    form->TxtCh3T18_1->clear();
    testsupport::typeInto(form->TxtCh3T18_1, QStringLiteral("a"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("你输入了非法字符，请更正！！"));
    // The complaint does not remove the character; correcting it is left to the student.
    EXPECT_EQ(form->TxtCh3T18_1->text(), QStringLiteral("a"));
    messages.clear();
    // The limit depends on the proof: 8 is a usable statement in variant 1 but already out of
    // range here.
    testsupport::typeInto(form->TxtCh3T18_3(0), QStringLiteral("8,"));
    EXPECT_EQ(messages.calls().size(), 1u);
}

TEST_P(Form30Test, WorkedAnswersShowTheirPaperAndCloseWithTheNextDraw)
{
    draw();
    submit();
    for (int q = 1; q <= 15; ++q) {
        QTest::mouseClick(form->CmdT2(q), Qt::LeftButton);
        settle();
    }
    auto *w13 = platform::peek<Frm3T13>();
    ASSERT_NE(w13, nullptr);
    EXPECT_EQ(w13->windowTitle(), QStringLiteral("第13题解答"));
    EXPECT_EQ(w13->opener(), AnswerOpener::chapter(chapter3PaperKey(), 13));
    const QString text = w13->Working->toPlainText();
    // The window's text is compared without markup, so the expected formula is converted in the
    // same way as for display and its tags are then stripped.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(text.contains(QuestionDocument::plainMathHtml(form->paper().LabT13Jd(i))
                                      .remove(QRegularExpression(QStringLiteral("<[^>]*>")))))
            << i;
    auto *w2 = platform::peek<Frm3T2>();
    ASSERT_NE(w2, nullptr);
    EXPECT_TRUE(w2->Working->toPlainText().contains(
        form->paper().LabT2Jd(3) == QLatin1String("1") ? QStringLiteral("正确的。") : QStringLiteral("错误的。")));
    draw();
    EXPECT_EQ(platform::peek<Frm3T13>(), nullptr);
    EXPECT_EQ(platform::peek<Frm3T2>(), nullptr);
}

TEST_P(Form30Test, AWorkedAnswerOpenedAgainAfterANewDrawShowsTheNewPaper)
{
    // Returns an empty string when the window did not open, which the caller checks before it
    // compares texts.
    auto workedInverse = [&] {
        QTest::mouseClick(form->CmdT2(13), Qt::LeftButton);
        settle();
        auto *w13 = platform::peek<Frm3T13>();
        return w13 ? w13->Working->toPlainText() : QString();
    };
    auto matrixOf = [](const Chapter3Paper &p) {
        QStringList cells;
        for (int i = 1; i <= 9; ++i)
            cells << p.LabT21205(i);
        return cells;
    };
    draw();
    submit();
    const QStringList firstMatrix = matrixOf(form->paper());
    const QString firstText = workedInverse();
    ASSERT_FALSE(firstText.isEmpty());
    draw();
    submit();
    // Two draws could in principle give the same matrix, and then equal texts would prove nothing;
    // the test stops here in that case.
    ASSERT_NE(matrixOf(form->paper()), firstMatrix); // a new paper, another A
    const QString text = workedInverse();
    EXPECT_NE(text, firstText);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(text.contains(QuestionDocument::plainMathHtml(form->paper().LabT13Jd(i))
                                      .remove(QRegularExpression(QStringLiteral("<[^>]*>")))))
            << i;
}

TEST_P(Form30Test, TheAnalysisNamesTheStudentAndBandsTheAreas)
{
    draw();
    Chapter3Answers a = chapter3RightAnswers(form->paper());
    a.TxtT2(47).clear(); // question 15: ξ1 lost, 4 points off area 4 (41 of 45)
    typeAnswers(a);
    submit();
    QTest::mouseClick(form->Command15, Qt::LeftButton);
    settle();
    auto *report = platform::peek<ch3report>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
    EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的李四同学："));
    // 100 - 4 = 96 is not written out: the report has to agree with the total shown on the paper.
    EXPECT_EQ(report->Label1(4)->text(), form->Label34->text());
    // Area 4 has 41 / 45, about 0.91, and is named here among the areas.
    EXPECT_TRUE(report->Label1(20)->text().contains(QStringLiteral("初等变换的应用")));
    // A new paper closes it; the analysis of the next paper is that paper's.
    draw();
    EXPECT_EQ(platform::peek<ch3report>(), nullptr);
    submit();
    testsupport::expectBlankPaperAnalysis(testsupport::openAnalysis<ch3report>(form), form);
}

TEST_P(Form30Test, TheTestMenuOpensTheChapter3Paper)
{
    // The window shown by SetUp is closed first, so that the launcher has to open one itself. The
    // fixture's form pointer is not valid from here on.
    platform::unload<Form30>();
    settle();
    platform::Form *opened = shell::launch(QStringLiteral("Form30"));
    EXPECT_NE(dynamic_cast<Form30 *>(opened), nullptr);
}

KESTRUM_CATALOG_TESTS(Form30Test);

// --- The analysis rules, without a window.

TEST(Chapter3Analysis, BandsVerdictsAndMessages)
{
    platform::FixedArray<int, 1, 5> areas;
    auto set = [&](int a1, int a2, int a3, int a4, int a5) {
        areas(1) = a1;
        areas(2) = a2;
        areas(3) = a3;
        areas(4) = a4;
        areas(5) = a5;
    };
    // Area 4 at exactly 0.8 is good; area 3 at exactly 0.5 is fair.
    set(10, 13, 4, 36, 0);
    // The points add up to the 63 passed in. The shares are 10/19 = 0.53 fair, 13/13 good, 4/8 =
    // 0.5 fair, 36/45 = 0.8 good and 0/15 poor; within a band the areas keep their order.
    Chapter3Analysis a = analyseChapter3(areas, 63, QStringLiteral("王五"));
    EXPECT_TRUE(a.message.isEmpty());
    EXPECT_EQ(a.good, (QStringList{QStringLiteral("矩阵的秩"), QStringLiteral("初等变换的应用")}));
    EXPECT_EQ(a.fair, (QStringList{QStringLiteral("初等变换"), QStringLiteral("方程组有解的条件")}));
    EXPECT_EQ(a.poor, (QStringList{QStringLiteral("几何题和证明题")}));
    // The verdict on computation follows area 4 alone, while the rating below follows the total.
    EXPECT_EQ(a.computation, QStringLiteral("很好。"));
    EXPECT_EQ(a.rating, QStringLiteral("一般，"));
    set(19, 13, 8, 43, 14);
    a = analyseChapter3(areas, 97, QStringLiteral("王五"));
    EXPECT_EQ(a.good.size(), 5);
    EXPECT_TRUE(a.fair.isEmpty() && a.poor.isEmpty());
    EXPECT_EQ(a.computation, QStringLiteral("很棒！！"));
    EXPECT_EQ(a.wish, QStringLiteral("再接再厉。"));
    struct Rating {
        int total;
        const char *rating;
    };
    // The total is passed separately from the areas, so the limits can be tried on both sides
    // without changing the points: 59 and 60, 74 and 75, 84 and 85.
    for (const Rating &r : {Rating{59, "很糟糕！！"}, Rating{60, "一般，"}, Rating{74, "一般，"}, Rating{75, "较好，"},
                            Rating{84, "较好，"}, Rating{85, "很棒，"}})
        EXPECT_EQ(analyseChapter3(areas, r.total, QString()).rating, QString::fromUtf8(r.rating)) << r.total;
    // A total of 0 or 100 brings a message of its own, whatever the areas hold; the total of 63
    // above left it empty.
    EXPECT_TRUE(
        analyseChapter3(areas, 0, QStringLiteral("王五")).message.startsWith(QStringLiteral("亲爱的王五同学这不是")));
    EXPECT_TRUE(analyseChapter3(areas, 100, QStringLiteral("王五")).message.endsWith(QStringLiteral("再接再厉。")));
    set(0, 0, 0, 26, 0); // 26/45 < 0.6
    EXPECT_EQ(analyseChapter3(areas, 26, QString()).computation, QStringLiteral("有待提高！！"));
    set(0, 0, 0, 27, 0);
    // 27 / 45 is exactly 0.6 and belongs to the higher verdict, one point above the 26 tried
    // before.
    EXPECT_EQ(analyseChapter3(areas, 27, QString()).computation, QStringLiteral("一般。"));
}

} // namespace
