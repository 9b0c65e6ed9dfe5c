// The paper window's own behaviour, tested once through a tiny paper of three
// questions: states, token, clock, scrolling, the wheel, clicks, satellites, the
// submission's fixed order and a failed store. Chapter windows test only what their
// design, tables and hooks add.

#include "support/paper_fixture.h"

#include "data/database.h"
#include "data/shared_state.h"
#include "exams/marking.h"
#include "exams/paper_clock.h"
#include "exams/paper_satellites.h"
#include "exams/paper_window.h"
#include "exams/question_document.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace exams;
using testsupport::settle;
using widgets::backColour;

namespace {

// The student id that the id label must show and that every exam_score query here filters by.
const QString user = testsupport::paperStudent;
using testsupport::at;
// The key ties three things together: the design, the lookup through PaperWindow::loaded, and the
// satellites and work areas that unload with this paper.
const QString tinyKey = QStringLiteral("tiny");

// The design the tests vary; the window reads it when it is created.
PaperDesign &tinyDesign()
{
    // One object shared by all tests in the process, so a change made by one test stays until
    // SetUp or reopen assigns a new design.
    static PaperDesign design;
    return design;
}

// The height of a block under question 3's box, in twips, so the paper can be taller
// than the window.
int &tallTwips()
{
    // Zero means no block at all. The value is read while question 3's panel is built, so a change
    // needs a reopened window to take effect.
    static int twips = 0;
    return twips;
}

// Only the first two of the three questions get a worked-answer button, because answeredQuestions
// is 2. Each section pairs its first question's number with its caption: the first stands above
// question 1, the second above question 3.
PaperDesign defaultTinyDesign()
{
    PaperDesign design;
    design.paperKey = tinyKey;
    design.caption = QStringLiteral("小测验");
    design.title = QStringLiteral("小测验");
    design.confirmTitle = QStringLiteral("小测验标题");
    design.questionCount = 3;
    design.answeredQuestions = 2;
    design.sections = {{1, QStringLiteral("一、前两题")}, {3, QStringLiteral("二、第三题")}};
    design.records = data::TestRecordTable::forTest(2, {1, 1, 1, 0, 0, 0, 97});
    return design;
}

// Three questions of one box each; the key of question q is the q-th number drawn.
class TinyPaper : public PaperWindow {
public:
    // The paper is built here, in the derived constructor, because buildAnswerPanel is virtual:
    // during the base constructor the override below could not be reached and boxes would not
    // exist yet.
    TinyPaper() : PaperWindow(tinyDesign()) { buildPaper(); }

    // Both boxes and keys count from 0 while questions count from 1, so question q has boxes[q -
    // 1] and keys[q - 1]. This relies on the panels being built in question order.
    std::vector<QLineEdit *> boxes;
    QString keys[3];
    // Each counter goes up by one per hook call, so a test can tell that a hook ran once and not
    // merely that it ran.
    int opened = 0, analyses = 0, declines = 0, loads = 0;
    std::vector<QString> steps; // the hooks in the order they ran

protected:
    void buildAnswerPanel(int q, QWidget *panel) override
    {
        QLineEdit *box = answerBox(panel);
        boxes.push_back(box);
        placeRow({panelLabel(QStringLiteral("答："), panel), box}, 0);
        // The block starts 600 twips down, below the answer row, and makes question 3 as tall as
        // the test asks. With 0 the paper stays shorter than the window.
        if (q == 3 && tallTwips() > 0) {
            auto *block = new QWidget(panel);
            platform::setGeometryTwips(block, 0, 600, 600, tallTwips());
        }
    }
    void generate() override
    {
        steps.push_back(QStringLiteral("generate"));
        // One draw per question, in question order. The keys are kept as text so that score can
        // compare them directly with what the boxes hold.
        for (QString &key : keys)
            key = QString::number(platform::RndInt(9, 0));
    }
    QHash<QString, QString> documentFields() const override { return {}; }
    // One point for each box whose text equals its key exactly, without trimming; an empty box is
    // wrong, since a drawn key always has at least one digit. With the second box wrong the points
    // are 1, 0, 1 and the total is 2.
    PaperScore score() override
    {
        steps.push_back(QStringLiteral("score"));
        PaperScore result;
        for (int q = 0; q < 3; ++q) {
            const bool right = boxes[q]->text() == keys[q];
            result.marks.emplace_back(boxes[q], kinds::markFor(right));
            result.questionPoints.push_back(right ? 1 : 0);
            result.areaPoints.push_back(right ? 1 : 0);
            result.total += right ? 1 : 0;
        }
        // Pads the area points from three entries to seven with zeros. The question points keep
        // their three entries, which is why a higher QuestionScores slot is left as it was.
        result.areaPoints.resize(7, 0);
        return result;
    }
    void openWorkedAnswer(int) override { ++opened; }
    void openAnalysis() override { ++analyses; }
    void loaded() override { ++loads; }
    void beforeGenerate() override
    {
        // Blanking happens before the new keys are drawn. The state test depends on it: after a
        // second draw every box must be empty and have the blank colour again.
        steps.push_back(QStringLiteral("before"));
        for (QLineEdit *box : boxes)
            blankBox(box);
    }
    void afterGenerate() override { steps.push_back(QStringLiteral("after")); }
    void declined() override { ++declines; }
};

// A window that belongs to a paper.
class TinySatellite : public platform::Form {
public:
    // Registered under the paper's key, this window goes at the next draw but outlives both a
    // submission and the closing of the paper.
    TinySatellite() { unloadOnNewDraw(this, tinyKey); }
};
// Registered under a different key, so it shows that a draw unloads windows by key and leaves
// others open.
class OtherSatellite : public platform::Form {
public:
    OtherSatellite() { unloadOnNewDraw(this, QStringLiteral("another")); }
};
// A window that writes into a paper's answers.
class TinyWorkArea : public platform::Form {
public:
    // Goes on a confirmed submission, a new draw or the closing of the paper. A declined
    // submission or a declined close leaves it open.
    TinyWorkArea() { unloadWhenAnsweringEnds(this, tinyKey); }
};
// The counterpart under a different key, which must survive everything that happens to the tiny
// paper.
class OtherWorkArea : public platform::Form {
public:
    OtherWorkArea() { unloadWhenAnsweringEnds(this, QStringLiteral("another")); }
};

// The tests reach the window through form, and drive it with draw and submit. The helpers below
// change the design, type the right answers and count stored results.
class PaperWindowTest : public testsupport::PaperFixture<TinyPaper> {
protected:
    void SetUp() override
    {
        // The design and block height must be set before the base SetUp, which opens the window
        // and so reads them. Setting both each time also undoes what an earlier test left in the
        // shared values.
        tinyDesign() = defaultTinyDesign();
        // Far more than the window's height of about 11000 twips, so by default the paper has
        // something to scroll.
        tallTwips() = 45000;
        testsupport::PaperFixture<TinyPaper>::SetUp();
    }
    // Swaps the window for one built from another design. The old window is unloaded and its
    // pending events are settled before the design changes, so that open creates a new window;
    // pointers taken from the old form are invalid afterwards.
    void reopen(const PaperDesign &design)
    {
        platform::unload<TinyPaper>();
        settle();
        tinyDesign() = design;
        open();
    }
    // Needs a drawn paper: the keys are empty until generate has run, and each draw replaces them.
    void answerAll()
    {
        for (int q = 0; q < 3; ++q)
            form->boxes[q]->setText(form->keys[q]);
    }
    // Counts the student's stored results. The check is an EXPECT because GoogleTest's ASSERT
    // macros return without a value and so cannot be used in a function that returns one.
    int scoreRows()
    {
        EXPECT_TRUE(data::OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM exam_score WHERE Userid = ?"), {user}));
        return data::DbRecordset().field(0).toInt();
    }
};

// Takes one window through load, draw, submit and a second draw, comparing the same set of
// controls after each step. The second draw must give exactly the state of the first.
TEST_P(PaperWindowTest, StatesThroughLoadDrawSubmitAndDrawAgain)
{
    struct Expect {
        PaperState state;
        bool draw, submit, analysis, answersShown, answersEnabled, cover, scrollBar, clock;
    };
    auto check = [&](const Expect &e, const char *when) {
        // The same checks run four times, so the trace names the step in a failure message.
        SCOPED_TRACE(when);
        EXPECT_EQ(form->state(), e.state);
        EXPECT_EQ(form->drawButton->isEnabled(), e.draw);
        EXPECT_EQ(form->submitButton->isEnabled(), e.submit);
        EXPECT_EQ(form->analysisButton->isEnabled(), e.analysis);
        for (QPushButton *button : form->answerButtons) {
            // isHidden reads the widget's own flag, whereas isVisible would also depend on whether
            // its parents are shown.
            EXPECT_EQ(!button->isHidden(), e.answersShown);
            EXPECT_EQ(button->isEnabled(), e.answersEnabled);
        }
        EXPECT_EQ(!form->cover->isHidden(), e.cover);
        EXPECT_EQ(!form->scrollBar->isHidden(), e.scrollBar);
        EXPECT_EQ(form->clockTimer->isActive(), e.clock);
    };
    // The values follow the order of the struct's fields. On loading, the answer buttons are shown
    // but disabled, under the cover; drawing hides them, and submission shows them enabled.
    const Expect loaded{PaperState::Loaded, true, false, false, true, false, true, false, false};
    const Expect drawn{PaperState::Drawn, false, true, false, false, false, false, true, true};
    const Expect submitted{PaperState::Submitted, true, false, true, true, true, false, true, false};
    check(loaded, "loaded");
    EXPECT_EQ(form->loads, 1);
    EXPECT_FALSE(form->paperDrawn());
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(form->idLabel->text(), user);
    EXPECT_EQ(form->studentName(), QStringLiteral("张三"));
    EXPECT_EQ(form->classLabel->text(), QStringLiteral("数学2401"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("小测验"));
    EXPECT_EQ(form->answerButtons(1)->text(), QStringLiteral("解　答"));
    EXPECT_EQ(form->answerButtons.upperBound(), 2); // question 3 has none
    for (QPushButton *button : {form->drawButton, form->submitButton, form->analysisButton})
        EXPECT_EQ(backColour(button), widgets::buttonColour());
    draw();
    check(drawn, "drawn");
    EXPECT_TRUE(form->paperDrawn());
    submit();
    check(submitted, "submitted");
    draw();
    check(drawn, "drawn again");
    for (QLineEdit *box : form->boxes) {
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(backColour(box), widgets::blankColour());
    }
    EXPECT_EQ(form->scoreLabel->text(), QString());
    // The window registered under the key is still the same one, so drawing again reuses the
    // window and does not replace it.
    EXPECT_EQ(PaperWindow::loaded(tinyKey), form);
}

// Follows one draw and one submission with the second answer wrong, from the order of the hooks to
// the marks, the shared scores and the stored row.
TEST_P(PaperWindowTest, DrawAndSubmissionRunTheirStepsInOrder)
{
    draw();
    EXPECT_EQ(form->steps, (std::vector<QString>{"before", "generate", "after"}));
    answerAll();
    // The keys are numbers written as text, so this answer can never be right by chance.
    form->boxes[1]->setText(QStringLiteral("x"));
    // Planted in a slot beyond the three questions, to show later that publishing the scores does
    // not clear the rest.
    data::shared().QuestionScores(5) = 42;
    submit();
    EXPECT_EQ(form->steps.back(), QStringLiteral("score"));
    // Every box marked, the scores published in slot order, the total shown.
    EXPECT_EQ(backColour(form->boxes[0]), widgets::rightColour());
    EXPECT_EQ(backColour(form->boxes[1]), widgets::wrongColour());
    EXPECT_EQ(backColour(form->boxes[2]), widgets::rightColour());
    const data::SharedState &s = data::shared();
    EXPECT_EQ(s.QuestionScores(1), 1);
    EXPECT_EQ(s.QuestionScores(2), 0);
    EXPECT_EQ(s.QuestionScores(3), 1);
    EXPECT_EQ(s.QuestionScores(5), 42); // slots the scorer does not fill stay
    EXPECT_EQ(s.AreaScores(1), 1);
    EXPECT_EQ(s.AreaScores(2), 0);
    EXPECT_EQ(form->scoreLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(s.TestTotalScore, 2);
    EXPECT_EQ(scoreRows(), 1);
    // Exactly one message, the confirmation: a failed store would have added a second.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("提交后就不能再修改了，确定提交吗？"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("小测验标题"));
}

// Rehearses the random sequence by hand, then checks that the window took its token from the place
// in that sequence the design names, either before or after reseeding.
TEST_P(PaperWindowTest, TheTokenIsDrawnBeforeOrAfterReseedingAsTheDesignSays)
{
    // The rehearsal and the window's own draw must reseed alike, so both run at the same fixed
    // time.
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    for (bool afterSeeding : {false, true}) {
        SCOPED_TRACE(afterSeeding);
        PaperDesign design = defaultTinyDesign();
        design.tokenAfterSeeding = afterSeeding;
        reopen(design);
        platform::seedRandom(2024);
        const double beforeSeeding = platform::Rnd();
        platform::Randomize();
        const double firstAfterSeeding = platform::Rnd();
        // Goes back to the starting seed, because the rehearsal has used up numbers that the draw
        // must now meet again.
        platform::seedRandom(2024);
        draw();
        // The token is the random number times 10000 with its fraction cut off: 0.73519 would give
        // 7351. Both copies held by the window must equal it for the token to count as intact.
        const double expected = std::trunc((afterSeeding ? firstAfterSeeding : beforeSeeding) * 10000);
        EXPECT_EQ(form->token.PaperTokenDrawn, expected);
        EXPECT_EQ(form->token.PaperTokenCurrent, static_cast<int>(expected));
        EXPECT_TRUE(form->token.intact());
    }
    EXPECT_EQ(data::shared().TestStartStamp, QStringLiteral("2026-12-17 09:00:00"));
    EXPECT_EQ(data::shared().ClockOrigin, QStringLiteral("2026-12-17 09:00:00"));
}

TEST_P(PaperWindowTest, DecliningKeepsThePaperAndASpentTokenClosesTheWindow)
{
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    draw();
    clock.set(at("2026-12-17 09:10:00"));
    submit(platform::MsgNo);
    EXPECT_EQ(form->declines, 1);
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_TRUE(form->clockTimer->isActive());
    // The end stamp is written at the submit click, so it is set even though the student then
    // declined.
    EXPECT_EQ(data::shared().TestEndStamp, QStringLiteral("2026-12-17 09:10:00"));
    EXPECT_EQ(scoreRows(), 0);
    // Copies that differ close the window without a question and without storing.
    form->token.PaperTokenCurrent += 1;
    QTest::mouseClick(form->submitButton, Qt::LeftButton);
    settle();
    // The window is looked up through the platform here, since form can no longer be followed. The
    // single message still counted below is the confirmation declined earlier.
    EXPECT_EQ(platform::peek<TinyPaper>(), nullptr);
    EXPECT_EQ(PaperWindow::loaded(tinyKey), nullptr);
    EXPECT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(scoreRows(), 0);
    form = nullptr;
}

TEST_P(PaperWindowTest, AFailedStoreIsReportedAfterThePaperIsMarked)
{
    draw();
    answerAll();
    // Removes one of the tables the submission writes to, so that storing fails. The exam_score
    // table is still there, yet it must end up without a row: a result is stored whole or not at
    // all.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DROP TABLE exam_analyse_02")));
    submit();
    EXPECT_EQ(form->scoreLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(backColour(form->boxes[2]), widgets::rightColour());
    // The first message is the confirmation and the second the failure. The check is an ASSERT
    // because the next line indexes the second.
    ASSERT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(messages.calls()[1].text, data::resultNotStoredMessage());
    EXPECT_EQ(scoreRows(), 0);
}

// Hours, minutes and seconds are padded to two digits, and hours run on past 24 and past 99. For
// example 3725 is 1 × 3600 + 2 × 60 + 5, shown as 01:02:05.
TEST_P(PaperWindowTest, ClockExamples)
{
    struct {
        qint64 seconds;
        const char *text;
    } cases[] = {{0, "00:00:00"},
                 {9, "00:00:09"},
                 {3725, "01:02:05"},
                 {3909, "01:05:09"},
                 {9 * 3600 + 5 * 60 + 3, "09:05:03"},
                 {10 * 3600, "10:00:00"},
                 {123 * 3600, "123:00:00"},
                 {100 * 3600 + 59, "100:00:59"},
                 {59 * 60 + 59, "00:59:59"}};
    for (auto c : cases)
        EXPECT_EQ(elapsedClockText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    platform::ClockOverride clock(at("2026-12-17 08:00:00"));
    draw();
    // The extra 999 ms must be cut off, not rounded up to 09:05:04. Calling tick directly saves
    // waiting for the timer.
    clock.advanceMs((9 * 3600 + 5 * 60 + 3) * 1000 + 999);
    form->tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("09:05:03"));
    // Five days and three hours after the draw: 5 × 24 + 3 = 123 hours.
    clock.set(at("2026-12-22 11:00:00"));
    form->tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("123:00:00"));
}

TEST_P(PaperWindowTest, APaperDrawnBeforeMidnightKeepsCountingAfterIt)
{
    platform::ClockOverride clock(at("2026-12-17 23:59:50"));
    draw();
    // The time is now 00:00:05 on the next day. Subtracting times of day alone would go wrong
    // here, so the count has to include the date.
    clock.advanceMs(15000);
    form->tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:00:15"));
    clock.advanceMs(3600 * 1000);
    form->tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("01:00:15"));
}

TEST_P(PaperWindowTest, TheTimerRewritesTheClockUntilSubmission)
{
    platform::ClockOverride clock(at("2026-12-17 10:00:00"));
    draw();
    EXPECT_EQ(form->clockTimer->interval(), 120);
    clock.advanceMs(65 * 1000);
    // The override moves only the paper's time; the timer itself runs in real time. The loop polls
    // every 20 ms and gives up after about 3 s, so a slow machine does not fail the test.
    for (int waited = 0; waited < 3000 && form->clockLabel->text() != QLatin1String("00:01:05"); waited += 20)
        QTest::qWait(20);
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:01:05"));
    submit();
    clock.advanceMs(60 * 1000);
    // Longer than two intervals of 120 ms, so a timer still running would have shown the added
    // minute.
    QTest::qWait(300);
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:01:05"));
}

TEST_P(PaperWindowTest, TheWindowFillsTheScreenAndTheScrollBarMovesThePaper)
{
    EXPECT_NEAR(platform::pixelsToTwips(form->frameGeometry().width()), 15360, 15);        // the outer width
    EXPECT_NEAR(platform::pixelsToTwips(form->frameGeometry().height()), 11520 - 450, 15); // title bar included
    // The paper starts 40 twips below the banner, as the taller banner further down confirms with
    // 1800 + 40 = 1840. The tolerance of 15 twips is one pixel at 96 dots per inch.
    EXPECT_NEAR(platform::topTwips(form->paperFrame), 1575 + 40, 15);
    EXPECT_NEAR(platform::heightTwips(form->paperFrame), 100000, 15);
    EXPECT_NEAR(platform::widthTwips(form->scrollBar), 300, 15);
    // Once the bar moves, the paper's top is 1500 minus the bar's value: 300 gives 1200, and 32767
    // gives -31267.
    for (int value : {300, 100, 16000, 32767}) {
        form->scrollBar->setValue(value);
        EXPECT_NEAR(platform::topTwips(form->paperFrame), 1500 - value, 15) << value;
    }
    // The loop has just reached 32767, but without a page counter in the design that does not
    // count a page.
    EXPECT_EQ(form->pageCount(), 0);

    // A chapter's own banner height, bar width and range.
    PaperDesign design = defaultTinyDesign();
    design.bannerHeight = 1800;
    design.scrollBarWidth = 375;
    design.scrollRange = {0, 32767, 200, 500, 100};
    reopen(design);
    EXPECT_NEAR(platform::topTwips(form->paperFrame), 1840, 15);
    EXPECT_NEAR(platform::widthTwips(form->scrollBar), 375, 15);
    EXPECT_EQ(form->scrollBar->minimum(), 0);
    EXPECT_EQ(form->scrollBar->singleStep(), 200);
    EXPECT_EQ(form->scrollBar->pageStep(), 500);
}

// On reaching 32767 the bar steps back by 100 and the count goes up by one. The paper's top is
// 1500 - value - 100 × count, so the first time it is 1500 - 32667 - 100 = -31267, with no visible
// jump, and the second time -31367.
TEST_P(PaperWindowTest, APageCounterCarriesThePaperPastTheEndOfTheBar)
{
    PaperDesign design = defaultTinyDesign();
    design.pageCounter = true;
    design.scrollRange = {0, 32767, 100, 300, 100};
    reopen(design);
    form->scrollBar->setValue(32766);
    EXPECT_NEAR(platform::topTwips(form->paperFrame), -31266, 15);
    form->scrollBar->setValue(32767);
    EXPECT_EQ(form->scrollBar->value(), 32667);
    EXPECT_EQ(form->pageCount(), 1);
    EXPECT_NEAR(platform::topTwips(form->paperFrame), -31267, 15);
    form->scrollBar->setValue(32767);
    EXPECT_EQ(form->pageCount(), 2);
    EXPECT_NEAR(platform::topTwips(form->paperFrame), -31367, 15);
    // Drawing a new paper keeps the count.
    draw();
    EXPECT_EQ(form->pageCount(), 2);
}

TEST_P(PaperWindowTest, ClicksOnThePaperGiveTheScrollBarTheFocusAndTheWheelPages)
{
    auto notch = [&](QWidget *over, int delta) {
        // Qt reports one wheel notch as 120 units, negative when turned towards the user, which
        // moves the paper down its length. sendEvent delivers at once, so the bar can be read
        // straight afterwards.
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    // Before the first paper the scroll bar is hidden: a click changes nothing.
    QTest::mouseClick(form->questionFrames(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(form->scrollBar->hasFocus());
    draw();
    // The step is asked of the pager, not written as a number here, and is at least the bar's own
    // page step.
    const int step = platform::WheelPager::of(form->scrollBar)->notchStep();
    EXPECT_GE(step, form->scrollBar->pageStep());
    const std::vector<QWidget *> targets = {form->questionFrames(1),  form->questionFrames(3),
                                            form->sectionCaptions[0], form->sectionCaptions[1],
                                            form->paperFrame,         form->questionTexts(2)->viewport(),
                                            form->answerPanels(1)};
    for (QWidget *target : targets) {
        // The focus is put back into a box before each click; otherwise the first target's click
        // would make all the later ones pass.
        form->boxes[0]->setFocus();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(form->scrollBar->hasFocus()) << qPrintable(target->metaObject()->className());
    }
    // A click into an answer box keeps the focus there.
    QTest::mouseClick(form->boxes[1], Qt::LeftButton);
    EXPECT_TRUE(form->boxes[1]->hasFocus());
    QTest::mouseClick(form->questionFrames(2), Qt::LeftButton, {}, QPoint(2, 2));
    notch(form->questionFrames(2), -120);
    // A newly drawn paper starts at bar value 100, so one notch gives 100 + step and a paper top
    // of 1500 - 100 - step.
    EXPECT_EQ(form->scrollBar->value(), 100 + step);
    EXPECT_NEAR(platform::topTwips(form->paperFrame), 1400 - step, 15);
    notch(form->questionTexts(1)->viewport(), 120);
    EXPECT_EQ(form->scrollBar->value(), 100);
}

TEST_P(PaperWindowTest, TheWheelOverThePaperPagesItWhereverTheFocusIs)
{
    auto notch = [&](QWidget *over, int delta) {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    draw();
    const int step = platform::WheelPager::of(form->scrollBar)->notchStep();
    // About three lines of the paper's text: more than the bar's large change.
    EXPECT_GT(step, form->scrollBar->pageStep());
    form->boxes[0]->setFocus();
    notch(form->boxes[1], -120); // over an answer box that does not have the focus
    EXPECT_EQ(form->scrollBar->value(), 100 + step);
    EXPECT_TRUE(form->boxes[0]->hasFocus());
    // Two notches in one event, which must move twice the step: 100 + step before, 100 + 3 × step
    // after. The box under the wheel has the focus this time and still does not keep the event.
    notch(form->boxes[0], -240);
    EXPECT_EQ(form->scrollBar->value(), 100 + 3 * step);
    // Over the banner the paper stays where it is.
    notch(form->banner, -120);
    EXPECT_EQ(form->scrollBar->value(), 100 + 3 * step);
}

TEST_P(PaperWindowTest, ScrollingStopsAtTheEndOfThePaper)
{
    draw();
    // The bar ends where the paper's last line meets the window's bottom.
    form->scrollBar->setValue(form->scrollBar->maximum());
    const QWidget *last = form->questionFrames(3);
    // Expressed in the window's own pixels, so it can be compared directly with the window's
    // height. At most 600 twips may stay empty below the last question.
    const int lastBottom = last->mapTo(form, QPoint(0, last->height())).y();
    EXPECT_GE(lastBottom, form->height() - platform::twipsToPixels(600));
    EXPECT_LE(lastBottom, form->height());

    // A paper shorter than the window does not move at all.
    tallTwips() = 0;
    reopen(defaultTinyDesign());
    draw();
    // Equal ends leave the bar no travel at all.
    EXPECT_EQ(form->scrollBar->maximum(), form->scrollBar->minimum());
    PaperDesign counting = defaultTinyDesign();
    counting.pageCounter = true;
    reopen(counting);
    draw();
    // The maximum is here also the minimum, so the bar stands at its end from the start; that must
    // not count as a page turned.
    form->scrollBar->setValue(form->scrollBar->maximum());
    EXPECT_EQ(form->pageCount(), 0);
}

TEST_P(PaperWindowTest, ABoxTakingTheFocusOutOfViewIsScrolledIntoView)
{
    draw();
    QLineEdit *low = form->boxes[2];
    // A box is in view when it lies wholly between the banner's lower edge and the window's
    // bottom.
    auto inView = [&](QWidget *w) {
        const int top = w->mapTo(form, QPoint(0, 0)).y();
        return top >= platform::twipsToPixels(form->design().bannerHeight) && top + w->height() <= form->height();
    };
    form->scrollBar->setValue(form->scrollBar->maximum());
    // Makes sure the box really is out of view first; otherwise the check after setFocus would
    // prove nothing.
    ASSERT_FALSE(inView(form->boxes[0]));
    form->boxes[0]->setFocus();
    EXPECT_TRUE(inView(form->boxes[0]));
    // Move the last box below the window's bottom, then give it the focus.
    form->scrollBar->setValue(form->scrollBar->minimum());
    low->move(low->x(), platform::twipsToPixels(30000));
    ASSERT_FALSE(inView(low));
    low->setFocus();
    EXPECT_TRUE(inView(low));
}

TEST_P(PaperWindowTest, ANewPaperOpensAtItsTopAndASubmittedOneIsReadOnly)
{
    draw();
    form->scrollBar->setValue(20000);
    answerAll();
    submit();
    for (QLineEdit *box : form->boxes)
        EXPECT_TRUE(box->isReadOnly());
    // The typed 7 must not reach a submitted box, so its text stays the key that answerAll put
    // there.
    QTest::keyClicks(form->boxes[0], QStringLiteral("7"));
    EXPECT_EQ(form->boxes[0]->text(), form->keys[0]);
    draw();
    EXPECT_EQ(form->scrollBar->value(), form->scrollBar->minimum());
    EXPECT_NEAR(platform::topTwips(form->paperFrame), PaperWindow::paperTopForValue(form->scrollBar->minimum()), 15);
    for (QLineEdit *box : form->boxes)
        EXPECT_FALSE(box->isReadOnly());
}

TEST_P(PaperWindowTest, TheCoverHidesTheWholePaperUntilTheFirstDraw)
{
    const QRect cover = form->cover->geometry();
    EXPECT_LE(cover.top(), form->paperFrame->y());
    // QRect::bottom is top + height - 1, so a cover reaching the last pixel row ends at height -
    // 1.
    EXPECT_GE(cover.bottom(), form->height() - 1);
    EXPECT_GE(cover.right(), form->scrollBar->geometry().left());
}

TEST_P(PaperWindowTest, ClosingAnUnsubmittedPaperAsksAndNoKeepsIt)
{
    draw();
    form->boxes[0]->setText(QStringLiteral("5"));
    messages.answer(platform::MsgNo);
    form->close();
    settle();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("试卷尚未提交，确定退出吗？"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgYesNo);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    // An ASSERT, because the lines after it use form, which would no longer exist if the paper had
    // closed.
    ASSERT_EQ(platform::peek<TinyPaper>(), form);
    EXPECT_EQ(form->boxes[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(form->state(), PaperState::Drawn);

    messages.answer(platform::MsgYes);
    form->close();
    settle();
    EXPECT_EQ(platform::peek<TinyPaper>(), nullptr);

    // A submitted paper, or one never drawn, closes without a question.
    open();
    form->close();
    settle();
    open();
    draw();
    submit();
    // Forgets the confirmation that submit asked, so whatever is recorded next comes from closing.
    messages.clear();
    form->close();
    settle();
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::peek<TinyPaper>(), nullptr);
}

TEST_P(PaperWindowTest, TheStoredStartIsThisPapersOwnDrawWhateverOtherWindowsStamp)
{
    platform::ClockOverride clock(at("2026-12-17 03:01:46"));
    draw();
    clock.advanceMs(21 * 1000);
    // Another window (the experiment menu, another test) stamps the shared start.
    data::shared().TestStartStamp = platform::stampText(platform::Now());
    data::shared().ClockOrigin = data::shared().TestStartStamp;
    clock.advanceMs(12 * 1000);
    form->tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:00:33"));
    answerAll();
    submit();
    ASSERT_TRUE(
        data::OpenRecordset(QStringLiteral("SELECT Starttime, Endtime FROM exam_score WHERE Userid = ?"), {user}));
    EXPECT_EQ(data::DbRecordset().text(QStringLiteral("Starttime")), QStringLiteral("2026-12-17 03:01:46"));
    EXPECT_EQ(data::DbRecordset().text(QStringLiteral("Endtime")), QStringLiteral("2026-12-17 03:02:19"));
}

TEST_P(PaperWindowTest, TheClockStopsAtTheSubmitClickAndShowsTheStoredDuration)
{
    // Drawn 0.7 s into a second, the 提交 click 65.9 s later, and the confirmation
    // left open 16 s: the clock shows what the stamps store, up to the click.
    platform::ClockOverride clock(at("2026-12-17 10:00:00"));
    // The draw is at 10:00:00.7 and the click at 10:01:06.6, stamped as 10:00:00 and 10:01:06. The
    // stamps are 66 s apart, while the true 65.9 s would be cut to 00:01:05, so the label shows
    // which of the two is used.
    clock.advanceMs(700);
    draw();
    clock.advanceMs(65 * 1000 + 900);
    answerAll();
    bool timerStopped = false;
    messages.whileShown([&] {
        timerStopped = !form->clockTimer->isActive(); // nothing moves the clock while the box is open
        clock.advanceMs(16 * 1000);
        // Longer than the timer's interval of 120 ms, so a timer left running would have ticked
        // while the box was open.
        QTest::qWait(150);
    });
    submit();
    // The callback holds references to this test's locals, so it is taken out as soon as it has
    // served.
    messages.whileShown(nullptr);
    EXPECT_TRUE(timerStopped);
    EXPECT_FALSE(form->clockTimer->isActive());
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:01:06"));
    ASSERT_TRUE(
        data::OpenRecordset(QStringLiteral("SELECT Starttime, Endtime FROM exam_score WHERE Userid = ?"), {user}));
    const QString startText = data::DbRecordset().text(QStringLiteral("Starttime"));
    const QString endText = data::DbRecordset().text(QStringLiteral("Endtime"));
    EXPECT_EQ(startText, QStringLiteral("2026-12-17 10:00:00"));
    EXPECT_EQ(endText, QStringLiteral("2026-12-17 10:01:06"));
    EXPECT_EQ(elapsedClockText(platform::parseStamp(startText).secsTo(platform::parseStamp(endText))),
              form->clockLabel->text());

    // "否": the paper goes on, and so does its clock.
    clock.set(at("2026-12-17 11:00:00"));
    draw();
    clock.advanceMs(30 * 1000);
    // After a refusal the time spent in the box counts as well: 30 + 5 = 35 s.
    messages.whileShown([&] { clock.advanceMs(5 * 1000); });
    submit(platform::MsgNo);
    messages.whileShown(nullptr);
    EXPECT_TRUE(form->clockTimer->isActive());
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("00:00:35"));
}

TEST_P(PaperWindowTest, SectionsStandAboveTheirQuestionsInPaperOrder)
{
    draw();
    EXPECT_EQ(form->sectionCaptions[0]->text(), QStringLiteral("一、前两题"));
    const int caption1 = form->sectionCaptions[0]->geometry().bottom();
    const int caption2Top = form->sectionCaptions[1]->y();
    EXPECT_LT(caption1, form->questionFrames(1)->y());
    EXPECT_LT(form->questionFrames(1)->geometry().bottom(), form->questionFrames(2)->y());
    EXPECT_LT(form->questionFrames(2)->geometry().bottom(), caption2Top);
    EXPECT_LT(form->sectionCaptions[1]->geometry().bottom(), form->questionFrames(3)->y());
    // The panel's geometry is relative to its question frame, so its centre is mapped into the
    // paper frame, where the question frame's own geometry is given.
    for (int q = 1; q <= 3; ++q)
        EXPECT_TRUE(form->questionFrames(q)->geometry().contains(
            form->questionFrames(q)->mapTo(form->paperFrame, form->answerPanels(q)->geometry().center())))
            << q;
}

TEST_P(PaperWindowTest, ButtonsOpenThroughTheHooksAndSatellitesUnloadOnANewDraw)
{
    draw();
    submit();
    QTest::mouseClick(form->answerButtons(2), Qt::LeftButton);
    QTest::mouseClick(form->analysisButton, Qt::LeftButton);
    EXPECT_EQ(form->opened, 1);
    EXPECT_EQ(form->analyses, 1);
    platform::show<TinySatellite>();
    platform::show<OtherSatellite>();
    settle();
    draw();
    EXPECT_EQ(platform::peek<TinySatellite>(), nullptr);
    EXPECT_NE(platform::peek<OtherSatellite>(), nullptr);
    EXPECT_EQ(platform::peek<TinyPaper>(), form);
    // This window survived the draw, as it should, so the test has to unload it before the next
    // one starts.
    platform::unload<OtherSatellite>();
    settle();
}

// A window that explains the paper stays with the marked paper until the next draw; one
// that writes into its answers closes as soon as the paper takes no more answers.
TEST_P(PaperWindowTest, WindowsThatWriteIntoThePaperCloseWhenItIsSubmittedDrawnAnewOrClosed)
{
    // Work area and satellite are opened side by side, so each event below shows which of the two
    // it closes.
    auto open = [] {
        platform::show<TinyWorkArea>();
        platform::show<TinySatellite>();
        settle();
    };
    platform::show<OtherWorkArea>();
    draw();
    open();
    // A declined submission leaves the paper open to answers, so the work area has to stay.
    submit(platform::MsgNo);
    EXPECT_NE(platform::peek<TinyWorkArea>(), nullptr);
    submit();
    EXPECT_EQ(platform::peek<TinyWorkArea>(), nullptr);
    EXPECT_NE(platform::peek<TinySatellite>(), nullptr);

    open();
    draw();
    EXPECT_EQ(platform::peek<TinyWorkArea>(), nullptr);
    EXPECT_EQ(platform::peek<TinySatellite>(), nullptr);

    // The paper is drawn and unsubmitted again at this point, so closing it asks first, and the
    // refusal must leave the work area open.
    open();
    messages.answer(platform::MsgNo);
    form->close();
    settle();
    EXPECT_NE(platform::peek<TinyWorkArea>(), nullptr);
    messages.answer(platform::MsgYes);
    form->close();
    // A closing paper is no longer there to be read.
    EXPECT_EQ(PaperWindow::loaded(tinyKey), nullptr);
    settle();
    EXPECT_EQ(platform::peek<TinyPaper>(), nullptr);
    EXPECT_EQ(platform::peek<TinyWorkArea>(), nullptr);
    // The satellite goes with a new draw, not with the paper's window, so it is still open after
    // the paper has closed.
    EXPECT_NE(platform::peek<TinySatellite>(), nullptr);
    EXPECT_NE(platform::peek<OtherWorkArea>(), nullptr);
    platform::unload<TinySatellite>();
    platform::unload<OtherWorkArea>();
    settle();
}

// Destroyed while it is shown, with a box holding the focus: the focus moves while the
// base classes take the boxes down, and the paper must no longer hear of it.
TEST_P(PaperWindowTest, APaperDestroyedWhileShownIsNotToldOfTheFocusMovingAway)
{
    draw();
    // Qt gives a widget the keyboard focus only in the active window; without this the focus check
    // below would fail.
    QApplication::setActiveWindow(form);
    form->boxes[0]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->boxes[0]);
    // Deleting skips close, so no question is asked although the paper is unsubmitted. The
    // deletion takes place in settle, when the event loop runs.
    form->deleteLater();
    settle();
    EXPECT_EQ(platform::peek<TinyPaper>(), nullptr);
    EXPECT_EQ(PaperWindow::loaded(tinyKey), nullptr);
}

// These are value-parameterised tests, which GoogleTest runs only for the parameters that an
// instantiation supplies.
KESTRUM_CATALOG_TESTS(PaperWindowTest);

} // namespace
