/*
 * Takes a small page, whose score is whatever the test sets, through its life: load, generate,
 * submit, scroll, focus and close. Two tests skip the window and call the result recorder
 * directly. The fixture prepares the catalog, the screen size and the signed-in student, and shows
 * the page last, because the page reads all of these. Stored results are read back with SQL, so
 * what the window shows and what the database holds are checked apart. The page counter is a
 * global that outlives each window and is therefore zeroed before every test.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/records.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "experiments/experiment_page.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "platform/wheel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace experiments;
using testsupport::settle;

namespace {

const QString user = QStringLiteral("20240101");

// A page with the area page's constants and one answer box; it scores what the test
// sets.
int pageCounterForTest = 0;

class SamplePage : public ExperimentPage {
public:
    static ExperimentPageDesign sampleDesign()
    {
        ExperimentPageDesign d;
        d.experiment = 1;
        d.caption = QStringLiteral("样例实验");
        d.thirdCaption = QStringLiteral("实验区");
        d.bannerLeft = 40;
        d.bannerWidthLess = 200;
        d.frameTopAtLoad = 0;
        d.frameHeight = 40000;
        // Away from the end of the bar the frame's top is this origin less the bar's value: a
        // value of 15000 puts it at 120 - 15000 = -14880.
        d.scrollOrigin = 120;
        d.scrollMax = 22000;
        // The load position does not follow that formula: the frame stands at 0 while the bar
        // stands at 200, where the formula would give -80. The first move of the bar brings the
        // two together.
        d.scrollValueAtLoad = 200;
        // The page counts through a pointer to storage outside itself, so the number survives when
        // the window is unloaded and shown again.
        d.pageCounter = &pageCounterForTest;
        return d;
    }
    // The design comes from a static function because the base class needs it before any member of
    // this class exists.
    SamplePage() : ExperimentPage(sampleDesign())
    {
        box = new QLineEdit(Frame1);
        // At 20000 twips down, the box lies below the 11520 twips of the test screen, so it starts
        // out of view; the focus test depends on that.
        platform::setGeometryTwips(box, 2000, 20000, 1500, 400);
        setAnswerBoxes({box});
        // The page's last control reaches past the frame's bottom, so its content is
        // the whole frame.
        platform::setGeometryTwips(new QLabel(Frame1), 2000, 39500, 1500, 1000);
    }
    QLineEdit *box = nullptr;
    // Read when the page is submitted, so a test may set it at any time before that, even after
    // the tasks were generated.
    int total = 0;
    int generated = 0, opened = 0;

protected:
    // The overrides do no work of their own; their counters let a test see how often the base
    // class called them.
    void generateTasks() override { ++generated; }
    int scoreTasks() override { return total; }
    void openWorkWindow() override { ++opened; }
};

class ExperimentPageTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A return in the base SetUp does not end this one, so a skipped or failed catalog has to
        // be noticed here before anything uses it.
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::setScreenSizeTwipsForTest(20490, 11520); // 1366 x 768
        addAccount(user, QStringLiteral("张三"), QStringLiteral("pw"));
        data::SharedState &s = data::shared();
        // Signed in with a blank before the id, while the tests look rows up by the bare id: a
        // submission that kept the blank would not be found.
        s.CurrentUserId = QStringLiteral(" ") + user;
        s.CurrentUserName = QStringLiteral("张三");
        s.CurrentUserClass = QStringLiteral("数学2401");
        pageCounterForTest = 0;
        page = platform::show<SamplePage>();
    }
    void TearDown() override
    {
        // The screen size is set outside the fixture object and would otherwise still be 1366 x
        // 768 after this test.
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }

    // The exists flag tells a missing row from a stored row whose numbers are all 0.
    struct ScoreRow {
        bool exists = false;
        int havetest = 0, score = 0, times = 0;
        QString start, end;
    };
    ScoreRow scoreRow(int testId)
    {
        EXPECT_TRUE(data::OpenRecordset(
            QStringLiteral(
                "SELECT Havetest, Starttime, Endtime, Score, Times FROM exam_score WHERE Userid = ? AND Testid = ?"),
            {user, testId}));
        data::Recordset &rs = data::DbRecordset();
        if (rs.eof())
            return {};
        // The values are matched to ScoreRow by position, so they must keep the order of its
        // fields, which differs from the order of the SELECT. The times are trimmed so that blanks
        // around them do not count.
        return {true,
                rs.integer(QStringLiteral("Havetest")),
                rs.integer(QStringLiteral("Score")),
                rs.integer(QStringLiteral("Times")),
                rs.text(QStringLiteral("Starttime")).trimmed(),
                rs.text(QStringLiteral("Endtime")).trimmed()};
    }
    // The table number is padded to two digits: 1 reads exam_experiment_01. A result of 0 does not
    // prove that a row exists, since toInt() also gives 0 for a value that is no number.
    int best(int n)
    {
        return scalar(QStringLiteral("SELECT Score FROM exam_experiment_%1 WHERE Userid = ?")
                          .arg(n, 2, 10, QLatin1Char('0')),
                      {user})
            .toInt();
    }
    // Returns the page's own figure in twips, not the widget's, because a widget stands on whole
    // pixels of about 15 twips. A top of -21980 falls between two pixels and could not be compared
    // exactly.
    double frameTop()
    {
        // The frame stands where the page says, to the pixel.
        EXPECT_NEAR(platform::topTwips(page->Frame1), page->frameTop(), 15);
        return page->frameTop();
    }
    // Goes through the mouse, so a disabled button ignores it as it would a student's click.
    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Not deleted here. After the window is unloaded or closed the pointer is stale until a test
    // assigns it the next shown page.
    SamplePage *page = nullptr;
};

TEST_P(ExperimentPageTest, RecordsCountEveryAttemptAndKeepTheBest)
{
    using data::RecordExperimentResult;
    using data::RecordOutcome;
    // First 60 of a new account: the count row is created and the zero best row raised.
    EXPECT_EQ(best(1), 0);
    EXPECT_EQ(data::RecordExperimentResult(1, QStringLiteral(" ") + user + QStringLiteral(" "), 60),
              data::RecordOutcome::BestReplaced);
    ScoreRow r = scoreRow(11);
    ASSERT_TRUE(r.exists);
    EXPECT_EQ(r.havetest, 1);
    EXPECT_EQ(r.score, 60);
    EXPECT_EQ(r.times, 1);
    // Recorded without a page having been generated, the row carries "0" for both times.
    EXPECT_EQ(r.start, QStringLiteral("0"));
    EXPECT_EQ(r.end, QStringLiteral("0"));
    EXPECT_EQ(best(1), 60);

    // A later equal 60 and a lower 40 only count.
    EXPECT_EQ(data::RecordExperimentResult(1, user, 60), data::RecordOutcome::BestKept);
    EXPECT_EQ(data::RecordExperimentResult(1, user, 40), data::RecordOutcome::BestKept);
    r = scoreRow(11);
    // Times went from 1 to 3 over the two calls above. Only a strictly higher score replaces the
    // best, so the equal 60 was reported as kept.
    EXPECT_EQ(r.times, 3);
    EXPECT_EQ(r.score, 60);
    EXPECT_EQ(best(1), 60);

    // 75 raises both.
    EXPECT_EQ(data::RecordExperimentResult(1, user, 75), data::RecordOutcome::BestReplaced);
    r = scoreRow(11);
    EXPECT_EQ(r.times, 4);
    EXPECT_EQ(r.score, 75);
    EXPECT_EQ(best(1), 75);
    // Other experiments are untouched.
    EXPECT_FALSE(scoreRow(12).exists);
    EXPECT_EQ(best(2), 0);

    // A first 0 creates the count row and changes nothing else.
    EXPECT_EQ(data::RecordExperimentResult(4, user, 0), data::RecordOutcome::BestKept);
    // The new account already had a best row of 0, which another 0 does not beat; that is why the
    // outcome was BestKept and not FirstResult.
    r = scoreRow(14);
    ASSERT_TRUE(r.exists);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.times, 1);
    EXPECT_EQ(best(4), 0);
    // Counts the rows because best() alone cannot tell a stored 0 from a missing row.
    EXPECT_EQ(count(QStringLiteral("exam_experiment_04"), user), 1);
}

TEST_P(ExperimentPageTest, AMissingBestRowIsAddedAndAFailureUndoesTheCount)
{
    // Removes the zero row that came with the account, so that the next result has to insert one
    // where it would otherwise update.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DELETE FROM exam_experiment_03 WHERE Userid = ?"), {user}));
    EXPECT_EQ(data::RecordExperimentResult(3, user, 30), data::RecordOutcome::FirstResult);
    EXPECT_EQ(best(3), 30);
    // Test ids are the experiment number plus 10, so the inserted row for experiment 3 carries 13.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Testid FROM exam_experiment_03 WHERE Userid = ?"), {user}).toInt(), 13);

    // The best table is gone: nothing of the submission stays, not even the count.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DROP TABLE exam_experiment_03")));
    EXPECT_EQ(data::RecordExperimentResult(3, user, 90), data::RecordOutcome::NotStored);
    // The 30 made this 1. A 2 would mean that the count of the failed 90 was stored although its
    // best score was not.
    EXPECT_EQ(scoreRow(13).times, 1);
    EXPECT_EQ(data::RecordExperimentResult(11, user, 90), data::RecordOutcome::NotStored);
}

TEST_P(ExperimentPageTest, LoadsIntoTheLoadedState)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("样例实验"));
    EXPECT_EQ(page->state(), ExperimentState::Loaded);
    EXPECT_TRUE(page->Picture2->isVisible());
    EXPECT_TRUE(page->Picture2->isValid());
    EXPECT_TRUE(page->Picture1->isValid());
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_FALSE(page->thirdButton->isEnabled());
    EXPECT_EQ(page->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(page->LblClass->text(), QStringLiteral("数学2401"));
    EXPECT_EQ(page->scoreCaption->text(), QStringLiteral("实验成绩"));
    EXPECT_TRUE(page->scoreText().isEmpty());
    EXPECT_EQ(page->VScroll1->value(), 200);
    EXPECT_EQ(frameTop(), 0);
    // The page's outer frame, title bar included, fills the screen width and stays on it.
    EXPECT_EQ(page->frameGeometry().topLeft(), QPoint(0, 0));
    // The tolerance of 20 twips allows for one pixel of rounding, which is 15 twips on this
    // screen.
    EXPECT_NEAR(platform::pixelsToTwips(page->frameGeometry().width()), 20490, 20);
    EXPECT_LE(platform::pixelsToTwips(page->frameGeometry().height()), 11520);
    EXPECT_LE(page->VScroll1->geometry().bottom(), page->height());
}

TEST_P(ExperimentPageTest, TheCoverDrawnWhileTheLoginShowsIsTheSizeThePageShowsIt)
{
    // coverPixels() gives the size without a page, so a cover can be drawn ahead; it must match
    // the shown page to the pixel.
    EXPECT_EQ(page->Picture2->size(), coverPixels(ExperimentPage::BannerHeight));
}

TEST_P(ExperimentPageTest, ADocumentIsAsHighAsItsTextAtItsWidthBeforeThePageShows)
{
    // Laid out while the page builds, before the view has its size: the height is the
    // text's at the document's own width, as it shows.
    const auto made = std::make_unique<SamplePage>();
    platform::DocumentView *view =
        made->addDocument(QStringLiteral(":/content/experiments/frmtj/task2.html"), 720, 8700, 6400);
    EXPECT_EQ(view->width(), platform::twipsToPixels(6400));
    // Measures a copy, so that setting the text width here does not lay out the view's own
    // document again and hide a wrong height.
    const std::unique_ptr<QTextDocument> text(view->document()->clone());
    text->setDefaultFont(view->document()->defaultFont());
    text->setTextWidth(view->width());
    // The text's height is rounded up, so a fraction of a pixel does not cut the last line, and
    // the view adds 4 pixels to it.
    EXPECT_EQ(view->height(), static_cast<int>(std::ceil(text->size().height())) + 4);
    // A bound on the result itself: text wrapped at too narrow a width would run to more lines and
    // a greater height.
    EXPECT_LT(view->height(), platform::twipsToPixels(4000));
}

TEST_P(ExperimentPageTest, GenerateAndSubmitSwitchStatesAndStoreTheTotal)
{
    click(page->generateButton);
    EXPECT_EQ(page->generated, 1);
    EXPECT_EQ(page->state(), ExperimentState::Generated);
    EXPECT_FALSE(page->Picture2->isVisible());
    EXPECT_FALSE(page->generateButton->isEnabled());
    EXPECT_TRUE(page->submitButton->isEnabled());
    EXPECT_TRUE(page->thirdButton->isEnabled());
    // Generating stamps the start of the attempt.
    EXPECT_FALSE(data::shared().TestStartStamp.isEmpty());
    click(page->thirdButton);
    EXPECT_EQ(page->opened, 1);

    page->total = 85;
    click(page->submitButton);
    EXPECT_EQ(page->state(), ExperimentState::Submitted);
    EXPECT_EQ(page->scoreText(), QStringLiteral("85"));
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_TRUE(page->thirdButton->isEnabled());
    EXPECT_TRUE(page->box->isReadOnly());
    EXPECT_EQ(scoreRow(11).score, 85);
    EXPECT_EQ(best(1), 85);

    // A second submit without a generate does nothing.
    page->submit();
    // submit() was called directly because the disabled button would have swallowed a click. The
    // page's own state has to refuse it, or Times would be 2.
    EXPECT_EQ(scoreRow(11).times, 1);

    click(page->generateButton);
    EXPECT_TRUE(page->scoreText().isEmpty());
    EXPECT_FALSE(page->box->isReadOnly());
}

TEST_P(ExperimentPageTest, ADeadDatabaseStillShowsTheScoreAndTellsTheStudent)
{
    click(page->generateButton);
    // The open connection is dropped first, so that the submission has to connect again with the
    // settings below.
    data::ResetConnection();
    data::settings().driver = QStringLiteral("QPSQL");
    data::settings().serverAddress = QStringLiteral("127.0.0.1");
    data::settings().port = 1; // nothing listens there
    // Must exist before the click, since a message box would otherwise wait for an answer inside
    // it.
    platform::MsgBoxScript messages;
    page->total = 60;
    click(page->submitButton);
    EXPECT_EQ(page->scoreText(), QStringLiteral("60"));
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, data::experimentResultNotStoredMessage());
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    // A lost database at submission is reported to the student and does not end the program.
    EXPECT_EQ(testsupport::programEnds(), 0);
}

TEST_P(ExperimentPageTest, TheEndOfTheBarShowsMoreOfThePageEachTime)
{
    click(page->generateButton);
    QScrollBar *bar = page->VScroll1;
    bar->setValue(21900);
    EXPECT_EQ(frameTop(), 120 - 21900);
    // Each step takes the bar from 21900 to its maximum of 22000. The top there is 120 - 22000
    // less 100 for every earlier arrival: -21880, then -21980, then -22080. The bar then returns
    // to 21900, so the next step can arrive again.
    const double tops[] = {-21880, -21980, -22080};
    for (int i = 0; i < 3; ++i) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->value(), 21900);
        EXPECT_EQ(frameTop(), tops[i]);
        EXPECT_EQ(pageCounterForTest, i + 1);
    }
    bar->setValue(21000);
    // Away from the end the counter plays no part: 120 - 21000.
    EXPECT_EQ(frameTop(), -20880);
    bar->setValue(22000);
    // Three arrivals came before this one, so the top is 120 - 22000 - 300.
    EXPECT_EQ(frameTop(), -22180);
    EXPECT_EQ(pageCounterForTest, 4);

    // The counter outlives the window and never leaves the 16-bit range.
    platform::unload<SamplePage>();
    settle();
    page = platform::show<SamplePage>();
    EXPECT_EQ(pageCounterForTest, 4);
    // One below the limit, so the first of the five arrivals reaches it and the other four must
    // leave it there.
    pageCounterForTest = ExperimentPage::MaxPageCounter - 1;
    click(page->generateButton);
    for (int i = 0; i < 5; ++i) {
        page->VScroll1->setValue(21000);
        page->VScroll1->setValue(22000);
    }
    EXPECT_EQ(pageCounterForTest, ExperimentPage::MaxPageCounter);
    // 100 × 327 twips further would leave the page: it stops with the frame's bottom
    // at the window's bottom.
    EXPECT_EQ(frameTop(), platform::heightTwips(page) - page->design().frameHeight);
}

// A cover scrolled down before "生成实验" still opens the new page at its top, and so
// does every later generation, wherever the page stood.
TEST_P(ExperimentPageTest, ANewPageOpensAtItsTop)
{
    page->VScroll1->setValue(15000);
    ASSERT_EQ(frameTop(), 120 - 15000);
    click(page->generateButton);
    EXPECT_EQ(page->VScroll1->value(), 200);
    EXPECT_EQ(frameTop(), 0);
    page->VScroll1->setValue(21000);
    click(page->submitButton);
    // Submitting leaves the page where it was scrolled, so the generation below has a real
    // distance to go back.
    ASSERT_EQ(frameTop(), 120 - 21000);
    click(page->generateButton);
    EXPECT_EQ(page->VScroll1->value(), 200);
    EXPECT_EQ(frameTop(), 0);
    // The next step of the bar moves on from there.
    page->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step takes the bar from 200 to 300, and the frame follows the formula again: 120 - 300 =
    // -180, not 100 below its place at load.
    EXPECT_EQ(frameTop(), 120 - 300);
}

TEST_P(ExperimentPageTest, TheWheelScrollsUnderThePointerAndStopsAtTheEnd)
{
    click(page->generateButton);
    page->VScroll1->setValue(0);
    // Sends the event straight to the target with an empty pixel delta, so only the angle counts;
    // 120 units are one notch.
    auto wheel = [&](QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // A notch is about three lines of the page's 12-point text, never less than a page
    // step.
    const int notch = platform::WheelPager::of(page->VScroll1)->notchStep();
    EXPECT_EQ(notch, std::max(300, platform::threeLinesInTwips(songFont(12))));
    EXPECT_GE(notch, 600);
    EXPECT_LE(notch, 1200);
    wheel(page->box, -120); // one notch towards the user, over an answer box
    EXPECT_EQ(page->VScroll1->value(), notch);
    EXPECT_EQ(frameTop(), 120 - notch);
    wheel(page->Frame1, 120);
    EXPECT_EQ(page->VScroll1->value(), 0);
    // Half a notch moves nothing yet but is remembered, so the second half completes the step.
    wheel(page->Frame1, -60);
    EXPECT_EQ(page->VScroll1->value(), 0);
    wheel(page->Frame1, -60); // two halves make a notch
    EXPECT_EQ(page->VScroll1->value(), notch);
    // With Ctrl held the wheel leaves the page where it is.
    wheel(page->Frame1, -120, Qt::ControlModifier);
    EXPECT_EQ(page->VScroll1->value(), notch);
    wheel(page->Frame1, 1200);
    EXPECT_EQ(page->VScroll1->value(), 0); // stops at the top
}

TEST_P(ExperimentPageTest, AFocusedBoxOutOfViewIsScrolledIntoView)
{
    click(page->generateButton);
    QApplication::setActiveWindow(page);
    // Focus starts elsewhere, so that giving it to the box is a real change that the page gets to
    // see.
    page->VScroll1->setFocus();
    page->VScroll1->setValue(0);
    page->box->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(page->box->hasFocus());
    const int top = page->box->mapTo(page, QPoint(0, 0)).y();
    // The box must clear the banner at the top as well as the window's lower edge, or it would be
    // in the window and still covered.
    EXPECT_GE(top, page->Picture1->height());
    EXPECT_LE(top + page->box->height(), page->height());
}

TEST_P(ExperimentPageTest, ClosingAGeneratedUnsubmittedPageAsksFirst)
{
    platform::MsgBoxScript messages;
    EXPECT_FALSE(platform::FormRegistry::anyHoldsUnsubmittedWork());
    click(page->generateButton);
    // The student home asks before logging out while this page is generated.
    EXPECT_TRUE(platform::FormRegistry::anyHoldsUnsubmittedWork());
    // The answer is set before close(), which asks its question and needs the reply before it
    // returns.
    messages.answer(platform::MsgNo);
    page->close();
    settle();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("试卷尚未提交，确定退出吗？"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgYesNo);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    // After "no" the very same window is still open, not a new one in its place.
    ASSERT_EQ(platform::peek<SamplePage>(), page);
    EXPECT_EQ(page->state(), ExperimentState::Generated);

    messages.answer(platform::MsgYes);
    page->close();
    settle();
    EXPECT_EQ(platform::peek<SamplePage>(), nullptr);

    // Submitted or never generated: no question.
    page = platform::show<SamplePage>();
    page->close();
    settle();
    // Still the two questions from before: closing a page that was never generated added none.
    EXPECT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(platform::peek<SamplePage>(), nullptr);
}

} // namespace

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters.
KESTRUM_CATALOG_TESTS(ExperimentPageTest);
