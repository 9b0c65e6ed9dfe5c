// The chapter-1 test window against a real catalog: states, the scripted draw on the
// paper, marking, the records of first, equal, higher and lower attempts, "否" then
// "是", a failed store, the satellites of a paper and the worked answers.

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/records.h"
#include "data/shared_state.h"
#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter1/chapter1_report.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/marking.h"
#include "exams/question_document.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "scripted_paper.h"
#include "widgets/style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <random>

using namespace exams;
using testsupport::settle;
using widgets::backColour;

namespace {

// The tests pass this one id to the account, the shared state and every query, so the row counts
// and the score lookups concern the account that SetUp adds.
const QString user = QStringLiteral("20240102");

QDateTime at(const char *text) { return platform::parseStamp(QString::fromLatin1(text)); }

class Form0Test : public testsupport::CatalogTest {
protected:
    // The base fixture comes first because the account goes into its catalog. The shared user data
    // must be filled in before the window is shown: the load test expects name, id and class on
    // the labels without any further step.
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, not from
        // this one. Without this check the lines below would run against a catalog that was never
        // prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // At 15 twips to the pixel this is a screen of 1024 by 768, which keeps the layout tests,
        // such as the one that asks whether a box is in view, independent of the real screen.
        platform::setScreenSizeTwipsForTest(15360, 11520);
        addAccount(user, QStringLiteral("李四"), QStringLiteral("pw"), 0, QStringLiteral("数学系"),
                   QStringLiteral("数学2402"));
        data::SharedState &s = data::shared();
        s.CurrentUserId = user;
        s.CurrentUserName = QStringLiteral("李四");
        s.CurrentUserClass = QStringLiteral("数学2402");
        form = platform::show<Form0>();
        // Qt gives keyboard focus only to widgets of the active window, so hasFocus() in the test
        // of the Enter key depends on this call.
        QApplication::setActiveWindow(form);
    }
    void TearDown() override
    {
        // The size is set through a free function and would outlive the fixture, so it is put back
        // to zero here before the base class tears down.
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }

    void draw()
    {
        QTest::mouseClick(form->Command(1), Qt::LeftButton);
        settle();
    }
    // Presses the submit button with the reply to its confirmation already queued. Callers that
    // give no argument confirm with "是"; MsgNo plays a student who backs out.
    void submit(int answer = platform::MsgYes)
    {
        // The reply has to be queued before the click, because the box is asked while the click is
        // being handled.
        messages.answer(answer);
        QTest::mouseClick(form->Command(2), Qt::LeftButton);
        settle();
    }
    // Copies a whole set of answers into the boxes. A blank answer overwrites what stood there, so
    // a default Chapter1Answers empties the paper. The numbers 1 to 23 have gaps, hence the null
    // test: the walk with Enter lists 20 of them, without 2, 3 and 4.
    void type(const Chapter1Answers &a)
    {
        for (int n = 1; n <= 23; ++n)
            if (form->Text(n))
                form->Text(n)->setText(a.Text(n));
        for (int i = 0; i <= 1; ++i) {
            form->Txtch1T16(i)->setText(a.Txtch1T16(i));
            form->Txtch1T17(i)->setText(a.Txtch1T17(i));
        }
        form->Txtch1T18->setText(a.Txtch1T18);
    }
    // Collects the boxes by number, 25 in all, and not in reading order. It serves checks that
    // hold for each box alike; the order a student meets them in is spelled out in the Enter test.
    std::vector<QLineEdit *> allBoxes() const
    {
        std::vector<QLineEdit *> boxes;
        for (int n = 1; n <= 23; ++n)
            if (form->Text(n))
                boxes.push_back(form->Text(n));
        for (int i = 0; i <= 1; ++i) {
            boxes.push_back(form->Txtch1T16(i));
            boxes.push_back(form->Txtch1T17(i));
        }
        boxes.push_back(form->Txtch1T18);
        return boxes;
    }
    // True when all fifteen buttons are in the given state. isHidden() equal to `shown` is the
    // mismatch: with shown = true, a hidden button makes the result false. isHidden() looks at the
    // button's own flag, so a covered or scrolled parent does not change the answer.
    bool answerButtons(bool shown, bool enabled) const
    {
        for (int q = 1; q <= 15; ++q)
            if (form->answerButtons(q)->isHidden() == shown || form->answerButtons(q)->isEnabled() != enabled)
                return false;
        return true;
    }
    // The -1 defaults stand for "no row", which keeps a missing record apart from a stored score
    // of 0.
    struct ScoreRow {
        int score = -1, times = -1;
        QString start, end;
    };
    // Reads the chapter's score record for the test user, or returns the defaults when the query
    // fails or finds no row. A caller comparing with a real score therefore fails cleanly when
    // nothing was stored.
    ScoreRow scoreRow()
    {
        ScoreRow row;
        if (!data::OpenRecordset(QStringLiteral("SELECT Starttime, Endtime, Score, Times FROM exam_score "
                                                "WHERE Userid = ? AND Testid = 1"),
                                 {user})
            || data::DbRecordset().eof())
            return row;
        data::Recordset &rs = data::DbRecordset();
        // The values are copied out of the shared recordset at once, so a ScoreRow already
        // returned is not affected by the next query.
        return {rs.integer(QStringLiteral("Score")), rs.integer(QStringLiteral("Times")),
                rs.text(QStringLiteral("Starttime")), rs.text(QStringLiteral("Endtime"))};
    }
    // Returns the stored percentages in the order of the SELECT: T1_1 to T1_6, then T1_0, and the
    // total score last. The expected vectors in the tests depend on this order, so a column added
    // to the query must be added to them as well.
    std::vector<int> analysisRow()
    {
        // EXPECT is used because an ASSERT needs a function that returns void.
        EXPECT_TRUE(data::OpenRecordset(QStringLiteral("SELECT T1_1, T1_2, T1_3, T1_4, T1_5, T1_6, T1_0, Score "
                                                       "FROM exam_analyse_01 WHERE Userid = ?"),
                                        {user}));
        std::vector<int> row;
        for (int i = 0; i < 8; ++i)
            row.push_back(data::DbRecordset().field(i).toInt());
        return row;
    }

    // Scripts the replies and records the boxes for the whole test. calls() keeps growing from one
    // submission to the next, so a test with several attempts counts all of them.
    platform::MsgBoxScript messages;
    // Not owned here. Tests that end with the window closed set it to null, since the pointer no
    // longer refers to a live window.
    Form0 *form = nullptr;
};

} // namespace

TEST_P(Form0Test, LoadShowsTheCoveredPaperWithTheAnswerButtonsDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数第一章测试题"));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("线性代数第一章测试题"));
    EXPECT_EQ(form->LblName->text(), QStringLiteral("李四"));
    EXPECT_EQ(form->LblID->text(), user);
    EXPECT_EQ(form->LblClass->text(), QStringLiteral("数学2402"));
    EXPECT_EQ(form->Label98->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(form->Command(1)->isEnabled());
    EXPECT_FALSE(form->Command(2)->isEnabled());
    EXPECT_FALSE(form->Command(15)->isEnabled());
    // Tab or Space cannot reach a worked answer before a paper is submitted.
    for (int q = 1; q <= 15; ++q)
        EXPECT_FALSE(form->answerButtons(q)->isEnabled()) << q;
    // Picture2 is the cover: it is on show until a paper is drawn, while the scroll bar and all
    // nine geometry pictures stay hidden.
    EXPECT_FALSE(form->Picture2->isHidden());
    EXPECT_TRUE(form->VScroll1->isHidden());
    for (int k = 0; k <= 8; ++k)
        EXPECT_TRUE(form->PictureJHT(k)->isHidden());
    // Command numbers do not follow question numbers: 5 belongs to question 1, 3 to question 11
    // and 16 to question 10. Code that needs the button of a question should go through
    // answerButtons().
    EXPECT_EQ(form->Command(5), form->answerButtons(1));
    EXPECT_EQ(form->Command(3), form->answerButtons(11));
    EXPECT_EQ(form->Command(16), form->answerButtons(10));
}

TEST_P(Form0Test, AScriptedDrawShowsTheWorkedExamplesOnThePaper)
{
    // The clock is frozen so that the start stamp written by the draw can be compared exactly.
    platform::ClockOverride clock(at("2026-12-17 10:00:00"));
    platform::RandomScript script;
    script.push(0.1234); // the token, drawn after the re-seeding
    chapter1test::pushWholePaper(script);
    draw();
    // Nothing left over means that the draw used exactly the scripted values. One value more or
    // less in any question would shift the numbers of all the questions after it.
    EXPECT_EQ(script.remaining(), 0u);
    // The scripted 0.1234 becomes the token 1234, which shows that the token took the first value
    // and the questions the rest.
    EXPECT_EQ(form->token.PaperTokenDrawn, 1234.0f);
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_TRUE(form->Picture2->isHidden());
    EXPECT_TRUE(answerButtons(false, false));
    EXPECT_EQ(data::shared().TestStartStamp, QStringLiteral("2026-12-17 10:00:00"));

    // On failure the question number and its whole text are printed, as the fragment alone would
    // not show what was drawn instead.
    auto shows = [&](int q, const QString &text) {
        EXPECT_TRUE(form->QuestionText(q)->toPlainText().contains(text))
            << q << ": " << form->QuestionText(q)->toPlainText().toStdString();
    };
    // The script draws 2, 2, 1, 4, 3 for question 1; the repeated 2 is drawn again, which leaves
    // the permutation 2 1 4 3.
    shows(1, QStringLiteral("2 1 4 3"));
    shows(5, QStringLiteral("−7"));
    shows(7, QStringLiteral("9 阶行列式"));
    shows(12, QStringLiteral("2x − 3z = −4")); // the signs between terms spaced, no double blank
    shows(14, QStringLiteral("第 2 行"));
    // The last scripted value selects picture 2, so that one is visible and the other eight are
    // not.
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(form->PictureJHT(k)->isVisible(), k == 2) << k;
    // The shared copies of the questions' data are written as the draw writes them.
    EXPECT_EQ(data::shared().Ch1Q6Length, 5);
    // The first scripted row of question 11 is 0 5 0 -3. Index 3 holds its fourth entry, so this
    // copy counts from 0.
    EXPECT_EQ(data::shared().Ch1Q11Entries(3), -3);
}

TEST_P(Form0Test, AFullPaperIsMarkedGreenScoresAHundredAndIsStored)
{
    platform::ClockOverride clock(at("2026-12-17 08:00:00"));
    draw();
    // The paper is drawn at random here, so the answers are taken from the keys of the paper on
    // show instead of being written into the test.
    type(chapter1RightAnswers(form->paper()));
    // 900 seconds are 15 minutes, which turns the start at 08:00 into the stored end at 08:15.
    clock.advanceMs(900 * 1000);
    submit();
    EXPECT_EQ(form->Label5->text(), QStringLiteral("100"));
    EXPECT_EQ(data::shared().TestTotalScore, 100);
    for (QLineEdit *box : allBoxes()) {
        EXPECT_EQ(backColour(box), QColor(0, 255, 0));
        EXPECT_TRUE(box->isReadOnly());
    }
    EXPECT_TRUE(answerButtons(true, true));
    EXPECT_TRUE(form->Command(15)->isEnabled());
    // The full marks by score number, with index 0 unused: five times 3, four times 5, three times
    // 9, then 5, 9, 9 and three times 5. They add up to 15 + 20 + 27 + 23 + 15 = 100, and a
    // changed weight has to keep that sum.
    const int expected[19] = {0, 3, 3, 3, 3, 3, 5, 5, 5, 5, 9, 9, 9, 5, 9, 9, 5, 5, 5};
    for (int s = 1; s <= 18; ++s)
        EXPECT_EQ(data::shared().QuestionScores(s), expected[s]) << s;
    EXPECT_EQ(analysisRow(), (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100}));
    const ScoreRow row = scoreRow();
    EXPECT_EQ(row.score, 100);
    EXPECT_EQ(row.times, 1);
    EXPECT_EQ(row.start, QStringLiteral("2026-12-17 08:00:00"));
    EXPECT_EQ(row.end, QStringLiteral("2026-12-17 08:15:00"));
}

TEST_P(Form0Test, FirstHigherEqualAndLowerAttemptsAndTheAreaPercentages)
{
    platform::ClockOverride clock(at("2026-12-17 08:00:00"));
    // Question 1 alone: area 1 has 3 of 8 points, stored as 38 (and question 6 alone 62).
    draw();
    Chapter1Answers right = chapter1RightAnswers(form->paper());
    // A default set of answers is blank, so only the one box filled below can earn marks. Text(6)
    // belongs to question 1 and Text(5) to question 6.
    Chapter1Answers only;
    only.Text(6) = right.Text(6);
    type(only);
    submit();
    EXPECT_EQ(form->Label5->text(), QStringLiteral("3"));
    EXPECT_EQ(analysisRow(), (std::vector<int>{38, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(scoreRow().times, 1);

    clock.set(at("2026-12-17 09:00:00"));
    draw();
    // Each draw makes a new paper, so the right answers must be read again; those of the earlier
    // paper would be marked against the wrong keys.
    right = chapter1RightAnswers(form->paper());
    only = Chapter1Answers();
    only.Text(5) = right.Text(5);
    type(only);
    submit();
    // The area is worth 3 + 5 = 8 points. 3 of 8 is 37.5 and is stored as 38, while 5 of 8 is 62.5
    // and is stored as 62: an exact half goes to the even neighbour. Rounding halves up would give
    // 63 here.
    EXPECT_EQ(analysisRow(), (std::vector<int>{62, 0, 0, 0, 0, 0, 0, 5}));
    // A higher total replaces the stored attempt as a whole, its start time included.
    EXPECT_EQ(scoreRow().start, QStringLiteral("2026-12-17 09:00:00"));

    // The same total again: only Times grows; then a lower one.
    clock.set(at("2026-12-17 10:00:00"));
    draw();
    only = Chapter1Answers();
    only.Text(5) = chapter1RightAnswers(form->paper()).Text(5);
    type(only);
    submit();
    clock.set(at("2026-12-17 11:00:00"));
    draw();
    // Nothing is typed after this draw, so the fourth attempt totals 0 and falls below the stored
    // 5.
    submit();
    EXPECT_EQ(form->Label5->text(), QStringLiteral("0"));
    const ScoreRow row = scoreRow();
    // Times counts all four submissions, while score, start and percentages still belong to the
    // second one, the first to reach 5 points.
    EXPECT_EQ(row.times, 4);
    EXPECT_EQ(row.score, 5);
    EXPECT_EQ(row.start, QStringLiteral("2026-12-17 09:00:00"));
    EXPECT_EQ(analysisRow(), (std::vector<int>{62, 0, 0, 0, 0, 0, 0, 5}));
    // One confirmation for each attempt and no other box, so none of the four stores reported a
    // failure.
    EXPECT_EQ(messages.calls().size(), 4u);
}

TEST_P(Form0Test, DecliningKeepsEveryAnswerAndTheConfirmedPressStampsTheEnd)
{
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    draw();
    const Chapter1Answers right = chapter1RightAnswers(form->paper());
    type(right);
    clock.set(at("2026-12-17 09:10:00"));
    submit(platform::MsgNo);
    // ASSERT, because the next lines index into the list.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数第1章自测题"));
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("提交后就不能再修改了，确定提交吗？"));
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_TRUE(form->Timer1->isActive());
    // The token has to survive a refusal, or the second press could not submit the same paper.
    EXPECT_TRUE(form->token.intact());
    EXPECT_TRUE(answerButtons(false, false));
    // "否" changes nothing: every box keeps what was typed.
    const Chapter1Answers kept = form->typedAnswers();
    kinds::forEachBox(kChapter1Boxes, [&](int group, int index) {
        EXPECT_EQ(kept.box(group, index), right.box(group, index)) << group << " " << index;
    });
    // No record exists yet, so a declined press does not count as an attempt either.
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);

    clock.set(at("2026-12-17 09:20:00"));
    submit(platform::MsgYes);
    EXPECT_EQ(form->state(), PaperState::Submitted);
    // Submitting spends the token: from here the paper on show no longer counts as one that may be
    // handed in.
    EXPECT_FALSE(form->token.intact());
    EXPECT_EQ(form->Label5->text(), QStringLiteral("100"));
    // The end is the time of the confirmed press, 09:20, and not that of the declined one at
    // 09:10.
    EXPECT_EQ(scoreRow().end, QStringLiteral("2026-12-17 09:20:00"));
    EXPECT_EQ(scoreRow().times, 1);
}

TEST_P(Form0Test, EnterWalksEveryBoxInReadingOrderAndShowsIt)
{
    draw();
    // Question by question, top to bottom: 1 to 5, 6 to 10, 11 to 15, then the
    // geometry questions 16 to 18.
    std::vector<QLineEdit *> order;
    // Box numbers do not run with the questions: question 1 has boxes 6 to 10 for itself and its
    // neighbours, and question 6 starts at box 5. This list is the order a student reads in.
    for (int n : {6, 7, 8, 9, 10, 5, 11, 12, 13, 19, 1, 14, 15, 16, 17, 18, 20, 21, 22, 23})
        order.push_back(form->Text(n));
    for (int i = 0; i <= 1; ++i)
        order.push_back(form->Txtch1T16(i));
    for (int i = 0; i <= 1; ++i)
        order.push_back(form->Txtch1T17(i));
    order.push_back(form->Txtch1T18);
    // Guards the list itself: a box added to the window but not to the order above would otherwise
    // go untested.
    ASSERT_EQ(order.size(), allBoxes().size());
    // Positions are mapped to the window because the boxes sit inside scrolled parents. A box
    // counts as in view when it lies wholly below Picture1 and above the lower edge of the window.
    auto inView = [&](QWidget *w) {
        const int top = w->mapTo(form, QPoint(0, 0)).y();
        return top >= form->Picture1->height() && top + w->height() <= form->height();
    };
    order.front()->setFocus();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        // ASSERT, since with the focus lost every later step would type into the wrong box and
        // report a misleading failure.
        ASSERT_TRUE(order[k]->hasFocus()) << k;
        QTest::keyClicks(order[k], QString::number(k % 10));
        QTest::keyClick(order[k], Qt::Key_Return);
        EXPECT_TRUE(order[k + 1]->hasFocus()) << k;
        EXPECT_TRUE(inView(order[k + 1])) << k;
    }
    // Enter in the last box does not wrap round to the first.
    QTest::keyClick(order.back(), Qt::Key_Return);
    EXPECT_TRUE(order.back()->hasFocus());
    // Each box took its own digit, none the next box's.
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        EXPECT_EQ(order[k]->text(), QString::number(k % 10)) << k;
}

TEST_P(Form0Test, UnequalTokenCopiesCloseTheWindowWithoutStoring)
{
    draw();
    // One copy of the token is changed by 1 so that it no longer equals the other, the state in
    // which the window must refuse to store.
    form->token.PaperTokenCurrent += 1;
    // The button is clicked directly and not through submit(), as no confirmation is expected and
    // no reply should be left waiting in the script.
    QTest::mouseClick(form->Command(2), Qt::LeftButton);
    settle();
    EXPECT_EQ(platform::peek<Form0>(), nullptr);
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
    form = nullptr;
}

TEST_P(Form0Test, AFailedStoreIsReportedAndLeavesNoHalfRecord)
{
    draw();
    type(chapter1RightAnswers(form->paper()));
    // Removing one of the two tables makes the store fail after the marking has been done. The
    // score row must then be absent too: both records are kept or neither.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DROP TABLE exam_analyse_01")));
    submit();
    EXPECT_EQ(form->Label5->text(), QStringLiteral("100"));
    // The first box is the confirmation, the second the report of the failed store.
    ASSERT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(messages.calls()[1].text, data::resultNotStoredMessage());
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
}

TEST_P(Form0Test, ClosingADrawnPaperAsksFirst)
{
    draw();
    messages.answer(platform::MsgNo);
    form->close();
    settle();
    ASSERT_EQ(platform::peek<Form0>(), form);
    EXPECT_EQ(messages.calls().back().text, QStringLiteral("试卷尚未提交，确定退出吗？"));
    // Once the paper is submitted, closing needs no reply, and none is queued for it.
    submit();
    form->close();
    settle();
    EXPECT_EQ(platform::peek<Form0>(), nullptr);
    form = nullptr;
}

TEST_P(Form0Test, WorkedAnswersAndTheAnalysisCloseWithANewPaper)
{
    draw();
    submit();
    // Questions 1, 11 and 15 open Form1, Form10 and Frm1T15: the number in a window's name is not
    // always its question, as the caption of Form10 shows.
    for (int q : {1, 11, 15})
        QTest::mouseClick(form->answerButtons(q), Qt::LeftButton);
    QTest::mouseClick(form->Command(15), Qt::LeftButton);
    settle();
    ASSERT_NE(platform::peek<Form1>(), nullptr);
    ASSERT_NE(platform::peek<Form10>(), nullptr);
    ASSERT_NE(platform::peek<Frm1T15>(), nullptr);
    ASSERT_NE(platform::peek<Form13>(), nullptr);
    EXPECT_EQ(platform::peek<Form10>()->windowTitle(), QStringLiteral("第11题解答"));
    // The windows explain the paper that was on show, so a new draw has to take them away together
    // with the analysis.
    draw();
    EXPECT_EQ(platform::peek<Form1>(), nullptr);
    EXPECT_EQ(platform::peek<Form10>(), nullptr);
    EXPECT_EQ(platform::peek<Frm1T15>(), nullptr);
    EXPECT_EQ(platform::peek<Form13>(), nullptr);
}

TEST_P(Form0Test, EveryWorkedAnswerShowsTheKeysOfFortyPapers)
{
    // A fixed seed makes the forty papers the same in every run, so a failure can be repeated.
    std::mt19937_64 engine(2026);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int n = 0; n < 40; ++n) {
        platform::RandomScript script;
        for (int k = 0; k < 4000; ++k)
            script.push(uniform(engine));
        // Rejected values are drawn again, so the number a paper uses varies; the fallback covers
        // a paper that outruns the list.
        script.setFallback(true);
        draw();
        // A copy, so the comparisons below do not depend on the window's own paper.
        const Chapter1Paper p = form->paper();
        type(chapter1RightAnswers(p));
        submit();
        // Full marks first: if the keys themselves were not accepted, comparing the windows with
        // them would say little.
        ASSERT_EQ(form->Label5->text(), QStringLiteral("100"));
        for (int q = 1; q <= 15; ++q)
            QTest::mouseClick(form->answerButtons(q), Qt::LeftButton);
        settle();
        // A missing window is recorded as a failure and read as an empty text, so the remaining
        // comparisons go on without using a null pointer.
        auto field = [](auto *window, const char *name) {
            EXPECT_NE(window, nullptr);
            return window ? window->shownFields().value(QString::fromLatin1(name)) : QString();
        };
        const QString key1 = p.Ch1Keys(1) == 1 ? QStringLiteral("为偶排列。") : QStringLiteral("为奇排列。");
        EXPECT_EQ(field(platform::peek<Form1>(), "verdict"), key1);
        EXPECT_EQ(field(platform::peek<Form2>(), "verdict").contains(QStringLiteral("不能")), p.Ch1Keys(2) == 0);
        EXPECT_EQ(field(platform::peek<Form3>(), "line").contains(QStringLiteral("不正确")), p.Ch1Keys(3) == 0);
        EXPECT_EQ(field(platform::peek<Form4>(), "value") == QStringLiteral("= 0,"), p.Ch1Keys(4) == 1);
        const QString d2 = field(platform::peek<Form5>(), "D2");
        const bool stated = p.q5.Label58 == d2 || (d2 == QStringLiteral("0") && p.q5.Label58 == QStringLiteral("0"));
        EXPECT_EQ(stated, p.Ch1Keys(5) == 1) << d2.toStdString() << ' ' << p.q5.Label58.toStdString();
        EXPECT_TRUE(
            field(platform::peek<Form6>(), "sum").endsWith(QStringLiteral("= ") + QString::number(p.Ch1Keys(6))));
        EXPECT_TRUE(field(platform::peek<Form7>(), "count").contains(QString::number(p.Ch1Keys(7))));
        EXPECT_EQ(field(platform::peek<Form8>(), "sign"),
                  p.Ch1Keys(8) == 1 ? QStringLiteral("+") : QStringLiteral("-"));
        EXPECT_EQ(field(platform::peek<Form9>(), "value"), QString::number(p.Ch1Keys(9)));
        EXPECT_EQ(field(platform::peek<Frm1T10>(), "value"), p.q10.Lab10Jd);
        EXPECT_EQ(field(platform::peek<Form10>(), "total"), QString::number(p.Ch1Keys(10)));
        // The expansion over the "=" reads "按第 3 列展开", its number in the formula face;
        // the sign before the minor is a minus sign.
        const QString note = QTextDocumentFragment::fromHtml(field(platform::peek<Form10>(), "note")).toPlainText();
        // The note says "没有" when there is no expansion to name, and then neither the pattern nor
        // the sign applies.
        if (!note.contains(QStringLiteral("没有"))) {
            EXPECT_TRUE(note.contains(QRegularExpression(QStringLiteral("^按第 [1-4] [行列]展开$"))))
                << note.toStdString();
            const QString sign = field(platform::peek<Form10>(), "sign");
            EXPECT_TRUE(sign.isEmpty() || sign == QStringLiteral("−")) << sign.toStdString();
        }
        EXPECT_EQ(field(platform::peek<Form11>(), "x"), p.q12.Ch1Q12Solution(1));
        EXPECT_EQ(field(platform::peek<Form11>(), "y"), p.q12.Ch1Q12Solution(2));
        EXPECT_EQ(field(platform::peek<Form11>(), "z"), p.q12.Ch1Q12Solution(3));
        EXPECT_TRUE(field(platform::peek<Form12>(), "summary")
                        .endsWith(QStringLiteral(" = ") + QString::number(p.Ch1Keys(15))));
        // Question 13's working as a teacher writes it: the signs of the sum spaced, a factor
        // ±1 of x as (x) or (−x), never (1x) or (−1x).
        EXPECT_FALSE(field(platform::peek<Form12>(), "summary").contains(QRegularExpression(QStringLiteral("\\d[-+]"))))
            << field(platform::peek<Form12>(), "summary").toStdString();
        const QString terms = QTextDocumentFragment::fromHtml(field(platform::peek<Form12>(), "terms")).toPlainText();
        EXPECT_FALSE(terms.contains(QRegularExpression(QStringLiteral("\\(−?1x\\)|[^0-9]1x4")))) << terms.toStdString();
        // Its product lines are each one formula, set in the face of the window's other
        // formulas: no piece in the text face, no italic x of the text face.
        EXPECT_EQ(testsupport::piecesOutsideTheFormulaFace(field(platform::peek<Form12>(), "terms")).toStdString(), "")
            << terms.toStdString();
        EXPECT_EQ(field(platform::peek<Frm1T14>(), "value"), p.q14.Lab14Jd);
        EXPECT_EQ(field(platform::peek<Frm1T15>(), "roots"),
                  QStringLiteral("a = %1 或 a = %2 或 a = %3 。")
                      .arg(p.q15.Lab15Jd(9), p.q15.Lab15Jd(10), p.q15.Lab15Jd(11)));
        // Stops after the first paper that fails, so one fault is not repeated for all forty.
        if (HasFailure())
            return;
    }
}

TEST_P(Form0Test, TheScoreAnalysisReadsTheLastSubmission)
{
    draw();
    const Chapter1Answers right = chapter1RightAnswers(form->paper());
    Chapter1Answers some = right;
    // Everything but questions 16 to 18 (15 points): the application area is poor.
    some.Txtch1T16(0) = some.Txtch1T16(1) = some.Txtch1T17(0) = some.Txtch1T17(1) = some.Txtch1T18 = QString();
    type(some);
    submit();
    QTest::mouseClick(form->Command(15), Qt::LeftButton);
    settle();
    Form13 *report = platform::peek<Form13>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
    EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的李四同学："));
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("85"));
    // The application area lost all of its 15 points, which leaves 85 in total and 0 here. The
    // other six areas are complete and are listed together as good.
    EXPECT_EQ(report->Label1(35)->text(), QStringLiteral("0"));
    EXPECT_EQ(report->Label1(20)->text(),
              QStringLiteral("排列、行列式定义、行列式性质、代数余子式、行列式计算、克拉默法则"));
    EXPECT_TRUE(report->Label1(22)->isHidden());
    EXPECT_EQ(report->Label1(26)->text(), QStringLiteral("应用"));
    EXPECT_EQ(report->Label1(29)->text(), QStringLiteral("很棒！！"));
    EXPECT_EQ(report->Label1(31)->text(), QStringLiteral("很棒，"));
    EXPECT_EQ(report->Label1(33)->text(), QStringLiteral("再接再厉。"));
    // The rows below the empty average row moved up a line.
    EXPECT_EQ(report->Label1(25)->y(), platform::twipsToPixels(5520));
    // Both tables name each area as the judgements do, in one font.
    const QList<QLabel *> maxima = report->OLE1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Seven areas with two labels each, the name at an even index and its maximum at the odd index
    // after it.
    ASSERT_EQ(maxima.size(), 14);
    for (int k = 0; k < 7; ++k) {
        // The heads of the first six areas are Label1(6) to Label1(11), but the seventh is
        // Label1(34).
        const QLabel *head = report->Label1(k < 6 ? 6 + k : 34);
        EXPECT_EQ(head->text(), chapter1AreaName(k + 1));
        EXPECT_EQ(maxima[2 * k]->text(), head->text());
        EXPECT_EQ(maxima[2 * k]->font(), head->font());
        EXPECT_EQ(maxima[2 * k + 1]->font(), head->font());
    }
    EXPECT_EQ(maxima[10]->text(), QStringLiteral("克拉默法则"));
}

// TEST_P cases do not run until their fixture is instantiated with parameters, so the fixture has
// to be named here.
KESTRUM_CATALOG_TESTS(Form0Test);
