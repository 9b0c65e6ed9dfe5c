// The comprehensive test window through its controls, on SQLite and PostgreSQL: the
// 15 drawn questions shown, numbered and captioned, the boxes of templates 38 and 39
// that follow a typed rank or count, Enter through the questions on the paper, a right
// sheet scored and stored as test 0, the records of later attempts, a declined
// submission, and what the buttons leave for the satellites.

#include "support/paper_fixture.h"

#include "data/shared_state.h"
#include "exams/comprehensive/comprehensive_answers.h"
#include "exams/comprehensive/comprehensive_documents.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_report.h"
#include "exams/comprehensive/comprehensive_window.h"
#include "exams/paper_satellites.h"
#include "exams/question_document.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/launchers.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace exams;
using testsupport::paperStudent;
using testsupport::settle;
using widgets::backColour;

namespace {

// Box colours: green for an answer marked right, red for one marked wrong, white for an unmarked
// box and grey for a box that the typed rank or count puts out of use.
const QColor Green(0, 255, 0), Red(255, 0, 0), White(255, 255, 255), Grey(200, 200, 200);

// A window that explains the comprehensive paper (a worked answer, Frmzht46, the
// analysis) registers under the paper's key.
class ComprehensiveSatellite : public platform::Form {
public:
    // Registering in the constructor ties the window to the paper's key from the moment it exists,
    // so a later draw of that paper can unload it.
    ComprehensiveSatellite() { unloadOnNewDraw(this, comprehensivePaperKey()); }
};

// The shown top-level window with that title, or nullptr.
QWidget *shownWindowTitled(const QString &title)
{
    // Searches by title because the caller need not know the window's class. Hidden windows are
    // passed over, so a closed one with the same title does not count.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

// Most tests follow one cycle: draw a paper, type answers, submit, then read the boxes, the shared
// state or the database. A drawn paper blocks the draw button until it is submitted, which is why
// loops that draw repeatedly end with submit().
class FrmzongheTest : public testsupport::PaperFixture<Frmzonghe> {
protected:
    bool onPaper(int k) const { return form->paper().composition.TemplateOnPaper(k); }
    // Draws until template k is on the paper (each template of a slot has a chance of
    // at least one in five).
    void drawWith(int k)
    {
        // With a chance of at least one in five per draw, 300 misses in a row have a probability
        // of about 0.8 to the power of 300, roughly 1e-29.
        for (int tries = 0; tries < 300; ++tries) {
            draw();
            if (onPaper(k))
                return;
            // Submitting frees the draw button again. It also stores an attempt, so a test that
            // starts with drawWith() cannot assume that the student has no earlier attempts.
            submit();
        }
        // FAIL returns from this helper alone. The calling test goes on with whatever paper was
        // drawn last.
        FAIL() << "template " << k << " never drawn";
    }
    // The statement must have exactly one placeholder, which receives the student. toInt turns a
    // null value into 0, so tests that need to know whether a row exists count the rows instead.
    int stored(const char *sql) { return scalar(QString::fromUtf8(sql), {paperStudent}).toInt(); }
    // Both ends are included, and the numbers are those of the window's boxes, which differ from
    // the model's within template 39.
    std::vector<int> disabledBetween(int first, int last) const
    {
        std::vector<int> off;
        for (int i = first; i <= last; ++i)
            if (!form->TxtT2(i)->isEnabled())
                off.push_back(i);
        return off;
    }
    // The points the model gives a right sheet of this paper (the templates it has).
    int rightTotal() const
    {
        int total = 0;
        for (int k = 1; k <= kTemplateCount; ++k)
            if (onPaper(k) && templateBuilt(k))
                total += kComprehensiveTemplates[k].points;
        return total;
    }
};

TEST_P(FrmzongheTest, LoadShowsTheCoveredPaperWithTheStudent)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数综合测试题"));
    EXPECT_EQ(form->Label35->text(), QStringLiteral("线性代数综合测试题"));
    // Command1 draws, Command2 submits and Command15 opens the analysis. Before the first draw
    // there is nothing to submit or analyse.
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    EXPECT_EQ(form->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->LblID->text(), paperStudent);
    EXPECT_EQ(form->Label98->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(form->Picture2->isVisibleTo(form));
    for (int k = 1; k <= kTemplateCount; ++k)
        EXPECT_FALSE(form->FrameT(k)->isVisibleTo(form)) << k;
    // The three captions add up to the whole paper: 5 x 4 + 5 x 6 + 5 x 10 = 100 points over 15
    // questions.
    EXPECT_EQ(form->Label36(0)->text(), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题4分，共20分）"));
    EXPECT_EQ(form->Label37->text(), QStringLiteral("二、填空题（每小题6分，共30分）"));
    EXPECT_EQ(form->Label36(1)->text(), QStringLiteral("三、计算题（每小题10分，共50分）"));
    EXPECT_EQ(loadedComprehensivePaper(), nullptr);
}

TEST_P(FrmzongheTest, TheTestMenuOpensIt)
{
    // The fixture has already opened the window. It must be gone before the launch, or finding one
    // afterwards would prove nothing.
    form->close();
    platform::unload<Frmzonghe>();
    settle();
    shell::launch(QStringLiteral("Frmzonghe"));
    settle();
    EXPECT_NE(platform::peek<Frmzonghe>(), nullptr);
    // The old pointer refers to the unloaded window, so the fixture is handed the new one.
    form = platform::peek<Frmzonghe>();
}

TEST_P(FrmzongheTest, ADrawShowsFifteenQuestionsNumberedInTemplateOrderUnderTheirSections)
{
    for (int n = 0; n < 8; ++n) {
        draw();
        EXPECT_EQ(loadedComprehensivePaper(), &form->paper());
        EXPECT_FALSE(form->Picture2->isVisibleTo(form));
        EXPECT_TRUE(form->Command2->isEnabled());
        EXPECT_FALSE(form->Command1->isEnabled());
        const ComprehensiveComposition &c = form->paper().composition;
        int number = 0, lastTop = -1, maxima = 0;
        // Templates count from 1, so 0 can mean that no question of the section has been seen yet.
        int firstOfSection[3] = {0, 0, 0}, lastOfSection[3] = {0, 0, 0};
        for (int k = 1; k <= kTemplateCount; ++k) {
            EXPECT_EQ(form->FrameT(k)->isVisibleTo(form), c.TemplateOnPaper(k)) << k;
            // LabBT counts from 0 while templates count from 1. A template that is not on the
            // paper must have an empty number, not one left from an earlier draw.
            if (!c.TemplateOnPaper(k)) {
                EXPECT_EQ(form->LabBT(k - 1), QString());
                continue;
            }
            ++number;
            EXPECT_EQ(form->LabBT(k - 1), QString::number(number) + QLatin1Char('.'));
            // The question's document shows its number on the paper.
            EXPECT_TRUE(form->questionTexts(k)->toPlainText().contains(QString::number(number) + QLatin1Char('.')))
                << k;
            // Templates are visited in ascending order, so a y that grows each time proves that
            // the questions stand in that order without two starting at the same height.
            EXPECT_GT(form->FrameT(k)->y(), lastTop) << k;
            lastTop = form->FrameT(k)->y();
            // The section's value serves as an index from 0 to 2, matching the order of the
            // captions below.
            const int section = static_cast<int>(sectionOf(k));
            if (firstOfSection[section] == 0)
                firstOfSection[section] = k;
            lastOfSection[section] = k;
        }
        EXPECT_EQ(number, 15);
        // Each caption stands above the first question of its section, and below the
        // last of the section before.
        QLabel *captions[3] = {form->Label36(0), form->Label37, form->Label36(1)};
        for (int s = 0; s < 3; ++s) {
            // A section without a question would leave 0 here and make the next lines look up a
            // frame for template 0, so the test stops first.
            ASSERT_NE(firstOfSection[s], 0);
            EXPECT_TRUE(captions[s]->isVisibleTo(form));
            EXPECT_LT(captions[s]->y(), form->FrameT(firstOfSection[s])->y());
            if (s > 0) {
                EXPECT_GT(captions[s]->y(), form->FrameT(lastOfSection[s - 1])->y());
            }
        }
        const data::SharedState &s = data::shared();
        for (int a = 1; a <= kAreaCount; ++a) {
            // The draw itself already publishes the maxima, before anything is submitted.
            EXPECT_EQ(s.AreaMaxima(a), c.AreaMaxima(a)) << a;
            maxima += s.AreaMaxima(a);
        }
        EXPECT_EQ(maxima, 100);
        // Template 30 is on every paper. Other tests rely on this when they type into its box 44
        // after a plain draw().
        EXPECT_TRUE(onPaper(30));
        submit();
    }
}

TEST_P(FrmzongheTest, ARightSheetEarnsEveryDrawnTemplatesPointsAndIsStoredAsTest0)
{
    int best = 0;
    for (int n = 1; n <= 4; ++n) {
        draw();
        form->typeAnswers(comprehensiveRightAnswers(form->paper()));
        submit();
        const data::SharedState &s = data::shared();
        const ComprehensiveComposition &c = form->paper().composition;
        int total = 0;
        for (int k = 1; k <= kTemplateCount; ++k) {
            // Templates that are off the paper must score 0, which also shows that no points
            // remain from the previous round.
            const int points = c.TemplateOnPaper(k) && templateBuilt(k) ? kComprehensiveTemplates[k].points : 0;
            EXPECT_EQ(s.ComprehensiveScores(k), points) << k;
            total += s.ComprehensiveScores(k);
            if (!c.TemplateOnPaper(k) || !templateBuilt(k))
                continue;
            const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
            // A template's boxes are consecutive. Template 39 numbers its boxes differently in the
            // model, but within the same range, so the range holds for the window too.
            for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i) {
                // A right rank or count puts some boxes out of use. These keep their grey and are
                // not marked.
                if (!form->TxtT2(i)->isEnabled()) {
                    EXPECT_EQ(backColour(form->TxtT2(i)), Grey) << i;
                } else if (k != 39 || i < 137 || i > 140) { // template 39's third vector is never read
                    EXPECT_EQ(backColour(form->TxtT2(i)), Green) << k << " box " << i;
                }
            }
        }
        EXPECT_EQ(total, rightTotal());
        // The check before this one would also hold for a paper with a template that is not built.
        // This one requires all 15 questions to yield their points.
        EXPECT_EQ(total, 100);
        EXPECT_EQ(form->Label34->text(), QString::number(total));
        EXPECT_EQ(s.TestTotalScore, total);
        for (int a = 1; a <= kAreaCount; ++a) {
            int area = 0;
            // Recomputes the area from the template table. Templates that are not on the paper add
            // 0, so they need no check here.
            for (int k = 1; k <= kTemplateCount; ++k)
                if (kComprehensiveTemplates[k].area == a)
                    area += s.ComprehensiveScores(k);
            EXPECT_EQ(s.AreaScores(a), area) << a;
        }
        best = std::max(best, total);
        // The attempt number n has to appear in the single row of test 0, while Score keeps the
        // best total so far.
        EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 0"), n);
        EXPECT_EQ(stored("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 0"), best);
        EXPECT_EQ(stored("SELECT Score FROM exam_analyse_00 WHERE Userid = ?"), best);
        EXPECT_TRUE(form->Command1->isEnabled());
        EXPECT_TRUE(form->Command15->isEnabled());
        EXPECT_FALSE(form->Command2->isEnabled());
    }
}

TEST_P(FrmzongheTest, QuestionScoresFollowTheNumbersOnThePaper)
{
    draw();
    form->typeAnswers(comprehensiveRightAnswers(form->paper()));
    submit();
    const data::SharedState &s = data::shared();
    const ComprehensiveComposition &c = form->paper().composition;
    for (int k = 1; k <= kTemplateCount; ++k)
        if (c.TemplateOnPaper(k)) {
            // The same points are kept twice, by template and by question number. questionNumber()
            // links the two: the template printed as question 7 must have its points in
            // QuestionScores(7).
            EXPECT_EQ(s.QuestionScores(c.questionNumber(k)), s.ComprehensiveScores(k)) << k;
        }
}

TEST_P(FrmzongheTest, TheStoredBestAttemptAndItsPercentagesChangeOnlyForAHigherTotal)
{
    // First attempt: nothing typed.
    draw();
    // An empty sheet is a valid submission. It scores 0 and still counts as the first attempt.
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("0"));
    EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 0"), 1);
    EXPECT_EQ(stored("SELECT Score FROM exam_analyse_00 WHERE Userid = ?"), 0);
    // Higher: template 30 (always on the paper, 10 points of area 1) right alone.
    draw();
    ComprehensiveAnswers right = comprehensiveRightAnswers(form->paper());
    // Starts as a blank sheet, so after the next line box 44 is the one answer on it.
    ComprehensiveAnswers only30;
    only30.TxtT2(44) = right.TxtT2(44);
    form->typeAnswers(only30);
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("10"));
    // The maximum of area 1 depends on the templates drawn, so the expected percentage is computed
    // from this paper. It cannot be 0, since template 30 alone brings 10 points. The other areas
    // may have none, and then the stored marker must differ from an earned 0 percent.
    const int area1 = form->paper().composition.AreaMaxima(1);
    EXPECT_EQ(stored("SELECT Score FROM exam_analyse_00 WHERE Userid = ?"), 10);
    EXPECT_EQ(stored("SELECT T0_1 FROM exam_analyse_00 WHERE Userid = ?"), data::AreaPercentage(10, area1));
    // The other areas scored nothing; an area the paper asked nothing of has no
    // percentage at all.
    for (int area = 2; area <= 6; ++area)
        EXPECT_EQ(scalar(QStringLiteral("SELECT T0_%1 FROM exam_analyse_00 WHERE Userid = ?").arg(area), {paperStudent})
                      .toInt(),
                  form->paper().composition.AreaMaxima(area) > 0 ? 0 : data::NoQuestionInArea)
            << area;
    EXPECT_EQ(stored("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 0"), 10);
    // The start time belongs to the best attempt. Keeping it here lets the loop below detect a row
    // that was rewritten with the same score.
    const QString start =
        scalar(QStringLiteral("SELECT Starttime FROM exam_score WHERE Userid = ? AND Testid = 0"), {paperStudent})
            .toString();
    // Equal, then lower: only the count grows.
    for (bool equal : {true, false}) {
        draw();
        ComprehensiveAnswers sheet;
        // The right answer is taken from the new paper and brings 10 points again. In the second
        // round the sheet stays blank and scores 0.
        if (equal)
            sheet.TxtT2(44) = comprehensiveRightAnswers(form->paper()).TxtT2(44);
        form->typeAnswers(sheet);
        submit();
        EXPECT_EQ(stored("SELECT Score FROM exam_analyse_00 WHERE Userid = ?"), 10);
        EXPECT_EQ(stored("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 0"), 10);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT Starttime FROM exam_score WHERE Userid = ? AND Testid = 0"), {paperStudent})
                .toString(),
            start);
    }
    // One blank attempt, one with 10 points, one equal and one lower make 4, all counted in a
    // single row.
    EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 0"), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM exam_score WHERE Userid = ? AND Testid = 0"), {paperStudent})
                  .toInt(),
              1);
}

TEST_P(FrmzongheTest, ADeclinedSubmissionChangesNothing)
{
    draw();
    // The x serves twice: it shows that the declined submission keeps the typed text, and it is a
    // wrong answer for the confirmed one at the end.
    form->TxtT2(44)->setText(QStringLiteral("x"));
    submit(platform::MsgNo);
    // An ASSERT, because the next lines read the first message and must not run on an empty list.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数综合测试题"));
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("提交后就不能再修改了，确定提交吗？"));
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->token.intact());
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_EQ(form->TxtT2(44)->text(), QStringLiteral("x"));
    EXPECT_FALSE(form->TxtT2(44)->isReadOnly());
    EXPECT_EQ(backColour(form->TxtT2(44)), White);
    // The total is blank until a first submission, so any figure here would mean that the sheet
    // was scored despite the refusal.
    EXPECT_EQ(form->Label34->text(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM exam_score WHERE Userid = ? AND Testid = 0"), {paperStudent})
                  .toInt(),
              0);
    // The same sheet can still be submitted. It is now marked and stored as attempt 1, so the
    // declined try was not counted.
    submit();
    EXPECT_EQ(backColour(form->TxtT2(44)), Red);
    EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 0"), 1);
}

TEST_P(FrmzongheTest, TheGridOfTemplate38FollowsTheTypedRank)
{
    drawWith(38);
    QLineEdit *rank = form->TxtT2(96);
    rank->setText(QStringLiteral("2"));
    // A rank r uses r of the boxes 97 to 100 and then 5 - r rows of 2r + 1 boxes, the rows
    // starting at 101, 110 and 119. Rank 2 uses 2 + 3 x 5 = 17 boxes and leaves 14 out of use.
    EXPECT_EQ(disabledBetween(97, 127),
              (std::vector<int>{99, 100, 106, 107, 108, 109, 115, 116, 117, 118, 124, 125, 126, 127}));
    EXPECT_EQ(backColour(form->TxtT2(99)), Grey);
    rank->setText(QStringLiteral("3"));
    // Rank 3 needs 3 + 2 x 7 boxes. Box 99 comes back into use, so a change of rank has to enable
    // boxes as well as disable them.
    EXPECT_EQ(disabledBetween(97, 127),
              (std::vector<int>{100, 108, 109, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}));
    EXPECT_EQ(backColour(form->TxtT2(99)), White);
    rank->setText(QStringLiteral("4"));
    // Rank 4 needs 4 + 1 x 9 boxes, 97 to 109, so both later rows go out of use as a whole.
    std::vector<int> rank4;
    for (int i = 110; i <= 127; ++i)
        rank4.push_back(i);
    EXPECT_EQ(disabledBetween(97, 127), rank4);
    rank->setText(QStringLiteral("2.5")); // halves to the even neighbour
    EXPECT_EQ(disabledBetween(97, 127).front(), 99);
    // Here the even neighbour lies above: 3.5 becomes 4, and the first disabled box is 110.
    rank->setText(QStringLiteral("3.5"));
    EXPECT_EQ(disabledBetween(97, 127).front(), 110);
    // The number at the start of the text counts and the letter after it is ignored, so this acts
    // like 2.
    rank->setText(QStringLiteral("2a"));
    EXPECT_EQ(disabledBetween(97, 127).front(), 99);
    // Other values leave the whole grid in use. 4294967298 is 2 to the power of 32 plus 2 and
    // would pass for 2 if cut to 32 bits, and -2 must not lose its sign.
    for (const char *other : {"5", "1", "x", "", "4294967298", "-2"}) {
        rank->setText(QString::fromLatin1(other));
        EXPECT_TRUE(disabledBetween(97, 127).empty()) << other;
        EXPECT_EQ(backColour(form->TxtT2(127)), White) << other;
    }
    // A new paper starts with every box in use.
    rank->setText(QStringLiteral("2"));
    // Submits while boxes are greyed, so the following draw has something to restore, whether or
    // not template 38 is on the new paper.
    submit();
    draw();
    EXPECT_TRUE(disabledBetween(1, kBoxCount).empty());
}

TEST_P(FrmzongheTest, TheGridOfTemplate39FollowsTheTypedCount)
{
    drawWith(39);
    form->TxtT2(128)->setText(QStringLiteral("2"));
    // A count of 2 leaves the four boxes of the third vector without a use. The other values tried
    // below, 1 and 3 among them, disable nothing.
    EXPECT_EQ(disabledBetween(129, 144), (std::vector<int>{137, 138, 139, 140}));
    EXPECT_EQ(backColour(form->TxtT2(137)), Grey);
    for (const char *other : {"3", "", "two", "1"}) {
        form->TxtT2(128)->setText(QString::fromLatin1(other));
        EXPECT_TRUE(disabledBetween(129, 144).empty()) << other;
    }
}

TEST_P(FrmzongheTest, Template38MarksTheBoxesInUseAndLeavesTheOthersGrey)
{
    drawWith(38);
    // Without a built template there would be no right sheet to compare with, so the test stops
    // here.
    ASSERT_TRUE(templateBuilt(38));
    ComprehensiveAnswers sheet = comprehensiveRightAnswers(form->paper());
    form->typeAnswers(sheet);
    // The rank is read back from the window because it decides which boxes must still be grey
    // after marking.
    const int rank = form->TxtT2(96)->text().toInt();
    submit();
    EXPECT_EQ(data::shared().ComprehensiveScores(38), 10);
    for (int i : Frmzonghe::boxesUnusedByRank(rank))
        EXPECT_EQ(backColour(form->TxtT2(i)), Grey) << i;
    EXPECT_EQ(backColour(form->TxtT2(96)), Green);
}

TEST_P(FrmzongheTest, Template38WithAWrongRankOrGroupLeavesAllItsBoxesRedTheGreyedOnesIncluded)
{
    drawWith(38);
    // A wrong rank that greys boxes of its own, the right rank read unrounded ("2.4"
    // greys what 2 greys but is not 2), the right rank with a repeated group.
    for (int c = 0; c < 3; ++c) {
        ComprehensiveAnswers sheet = comprehensiveRightAnswers(form->paper());
        const int rank = sheet.TxtT2(96).toInt();
        // The wrong rank is chosen from 2 and 3 so that it still greys boxes: a right rank of 2
        // becomes 3, any other becomes 2.
        sheet.TxtT2(96) = c == 0   ? QString::number(rank == 2 ? 3 : 2)
                          : c == 1 ? QString::number(rank) + QStringLiteral(".4")
                                   : QString::number(rank);
        // Repeating the first entry of the group makes the group wrong while the rank stays right,
        // which earns 2 of the 10 points.
        if (c == 2)
            sheet.TxtT2(98) = sheet.TxtT2(97);
        const int points = c == 2 ? 2 : 0;
        form->typeAnswers(sheet);
        // Makes sure some boxes are disabled before marking. Otherwise the red check below would
        // say nothing about greyed boxes.
        ASSERT_FALSE(disabledBetween(97, 127).empty()) << c;
        submit();
        EXPECT_EQ(data::shared().ComprehensiveScores(38), points) << c;
        for (int i = 97; i <= 127; ++i)
            EXPECT_EQ(backColour(form->TxtT2(i)), Red) << c << " box " << i;
        // The rank box is marked on its own: green where the rank earned its 2 points, red in the
        // first two cases.
        EXPECT_EQ(backColour(form->TxtT2(96)), points ? Green : Red) << c;
        // The loop needs a fresh paper for the next case, and the last case has none after it.
        if (c < 2)
            drawWith(38);
    }
}

TEST_P(FrmzongheTest, ANewDrawKeepsTheTotalUntilTheNextSubmission)
{
    draw();
    form->typeAnswers(comprehensiveRightAnswers(form->paper()));
    submit();
    const QString total = form->Label34->text();
    EXPECT_EQ(total, QString::number(rightTotal()));
    draw();
    // Drawing leaves the total label untouched. It is replaced at the next submission, here by 0
    // for the empty sheet.
    EXPECT_EQ(form->Label34->text(), total);
    submit(); // an empty sheet
    EXPECT_EQ(form->Label34->text(), QStringLiteral("0"));
}

TEST_P(FrmzongheTest, ValuesTypedWithEnterLandOneInEveryBoxOnThePaper)
{
    for (int round = 0; round < 3; ++round) {
        draw();
        // Lists the boxes in template order, which is both the order on the paper and the order in
        // which Enter has to reach them.
        std::vector<QLineEdit *> shown;
        for (int k = 1; k <= kTemplateCount; ++k) {
            if (!onPaper(k))
                continue;
            const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
            for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i)
                shown.push_back(form->TxtT2(i));
        }
        // Drops the messages of the draw and of earlier rounds, so the check after typing sees
        // just those that typing caused.
        messages.clear();
        shown.front()->setFocus();
        // Numbers no rank or count box takes, so every box stays in use.
        for (std::size_t k = 0; k < shown.size(); ++k) {
            QWidget *focused = QApplication::focusWidget();
            // An ASSERT, because one lost step would send all later values into the wrong boxes.
            ASSERT_EQ(focused, shown[k]) << round << " " << k;
            // The values differ from box to box (100, 101, 102 and so on), so a skipped box or one
            // typed into twice shows up in the comparison below.
            QTest::keyClicks(focused, QString::number(100 + k));
            QTest::keyClick(focused, Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget(), shown.back());
        for (std::size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(shown[k]->text(), QString::number(100 + k)) << k;
        // Enter in the last box must not start a submission, which would ask for confirmation
        // first.
        EXPECT_TRUE(messages.calls().empty());
        submit();
    }
}

TEST_P(FrmzongheTest, Template39TakesItsCountFirstAndScoresItsVectors)
{
    drawWith(39);
    ComprehensiveAnswers sheet = comprehensiveRightAnswers(form->paper());
    form->typeAnswers(sheet);
    // The count the student reads first is the model's last box.
    EXPECT_EQ(form->TxtT2(128)->text(), sheet.TxtT2(144));
    EXPECT_EQ(form->TxtT2(129)->text(), sheet.TxtT2(128));
    // Reading the sheet back must undo the same renumbering, or the count would be scored as part
    // of a vector.
    EXPECT_EQ(form->typedAnswers().TxtT2(144), form->TxtT2(128)->text());
    submit();
    EXPECT_EQ(data::shared().ComprehensiveScores(39), 10);
    EXPECT_EQ(backColour(form->TxtT2(128)), Green);
}

TEST_P(FrmzongheTest, EnterMovesToTheNextBoxOnThePaperAndStopsAtTheLast)
{
    draw();
    std::vector<QLineEdit *> shown;
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!onPaper(k))
            continue;
        const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
        for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i)
            shown.push_back(form->TxtT2(i));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Focus is set afresh for each box, so one wrong step does not carry over to the next.
        shown[i]->setFocus();
        testsupport::pressKey(shown[i], Qt::Key_Return);
        // In the last box Enter has nowhere to go and the focus stays.
        EXPECT_EQ(QApplication::focusWidget(), i + 1 < shown.size() ? shown[i + 1] : shown[i]) << i;
    }
}

TEST_P(FrmzongheTest, EnterPassesOverTheBoxesTheRankDoesNotNeed)
{
    drawWith(38);
    // Rank 2 leaves gaps at 99 to 100, 106 to 109, 115 to 118 and 124 to 127.
    form->TxtT2(96)->setText(QStringLiteral("2"));
    // Slot 15's template follows template 38 on the paper.
    const int next = kComprehensiveTemplates[form->paper().composition.DrawnTemplates(15)].firstBox;
    // One plain step and three jumps: 98 skips 99 and 100, 105 skips 106 to 109, and 123 skips the
    // last four boxes and goes to the next question.
    struct Case {
        int from, to;
    } cases[] = {{96, 97}, {98, 101}, {105, 110}, {123, next}};
    for (const Case &c : cases) {
        form->TxtT2(c.from)->setFocus();
        testsupport::pressKey(form->TxtT2(c.from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->TxtT2(c.to)) << c.from;
    }
}

TEST_P(FrmzongheTest, AnswerButtonsSetTheTemplatesFlagAndANewPaperClearsThem)
{
    draw();
    // The answer buttons stay hidden while the paper can still be answered.
    for (int k = 1; k <= kTemplateCount; ++k)
        EXPECT_FALSE(form->CmdT2(k)->isVisibleTo(form)) << k;
    submit();
    int drawn = 0;
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!onPaper(k))
            continue;
        // Templates are visited in ascending order, so this ends as the template of question 15,
        // which the titles below rely on.
        drawn = k;
        EXPECT_TRUE(form->CmdT2(k)->isEnabled());
        EXPECT_EQ(form->CmdT2(k)->isVisibleTo(form), comprehensiveWorkedAnswerBuilt(k)) << k;
        EXPECT_EQ(form->CmdT2(k)->text(), QStringLiteral("解　答"));
    }
    form->CmdT2(drawn)->click();
    settle();
    // A requested answer is flagged with -1, and 0 means not requested. The new draw below has to
    // set it back to 0.
    EXPECT_EQ(data::shared().ComprehensiveAnswerFlags(drawn), -1);
    if (comprehensiveWorkedAnswerBuilt(drawn)) {
        // Template 46 words its title differently from the other templates, so it needs its own
        // text here.
        EXPECT_NE(
            shownWindowTitled(drawn == 46 ? QStringLiteral("综合题15题解答") : QStringLiteral("综合测试题第15题解答")),
            nullptr);
    }
    draw();
    EXPECT_EQ(data::shared().ComprehensiveAnswerFlags(drawn), 0);
    for (int k = 1; k <= kTemplateCount; ++k)
        EXPECT_EQ(data::shared().ComprehensiveScores(k), 0);
}

TEST_P(FrmzongheTest, EveryDrawnQuestionsButtonOpensItsWorkedAnswerUnderItsNumber)
{
    for (int n = 0; n < 4; ++n) {
        draw();
        submit();
        for (int k = 1; k <= kTemplateCount; ++k) {
            if (!onPaper(k))
                continue;
            // A template whose worked answer is not there yet offers no button.
            ASSERT_EQ(form->CmdT2(k)->isVisibleTo(form), comprehensiveWorkedAnswerBuilt(k)) << k;
            if (!comprehensiveWorkedAnswerBuilt(k))
                continue;
            // Sends a real mouse click, so the button has to be visible and enabled to react.
            QTest::mouseClick(form->CmdT2(k), Qt::LeftButton);
            settle();
            const QString title =
                k == 46 ? QStringLiteral("综合题15题解答")
                        : QStringLiteral("综合测试题第%1题解答").arg(form->paper().composition.questionNumber(k));
            EXPECT_NE(shownWindowTitled(title), nullptr) << k;
        }
    }
}

TEST_P(FrmzongheTest, TheAnalysisButtonOpensTheAnalysisOfThisSubmission)
{
    draw();
    form->typeAnswers(comprehensiveRightAnswers(form->paper()));
    submit();
    // The report reads the shared state, so it is opened after the submission has filled it.
    QTest::mouseClick(form->Command15, Qt::LeftButton);
    settle();
    EXPECT_NE(platform::peek<zhtreport>(), nullptr);
    EXPECT_NE(shownWindowTitled(QStringLiteral("综合测试题成绩分析报告")), nullptr);
    // A new paper closes it.
    draw();
    EXPECT_EQ(platform::peek<zhtreport>(), nullptr);
}

TEST_P(FrmzongheTest, EachQuestionShowsItsOwnDocumentWithItsNumber)
{
    for (int n = 0; n < 4; ++n) {
        draw();
        for (int k = 1; k <= kTemplateCount; ++k) {
            if (!onPaper(k))
                continue;
            QFile file(comprehensiveQuestionPath(k));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << k;
            // templateText still holds the file's text with its placeholders, while toPlainText is
            // what the student sees with the values filled in. The two checks after this one look
            // at the second.
            EXPECT_EQ(form->questionTexts(k)->templateText(), QString::fromUtf8(file.readAll())) << k;
            const QString shown = form->questionTexts(k)->toPlainText().trimmed();
            // The label ends with a dot, so the number 1 is not confused with 10 to 15.
            EXPECT_TRUE(shown.startsWith(form->LabBT(k - 1))) << k << ": " << shown.left(40).toStdString();
            // A double brace left in the shown text would be a placeholder that got no value.
            EXPECT_FALSE(shown.contains(QStringLiteral("{{"))) << k;
        }
        submit();
    }
}

TEST_P(FrmzongheTest, AfterSubmissionTheBoxesOnlyShowWhatWasMarked)
{
    draw();
    submit();
    // Marked boxes become read-only, so the sheet on screen remains the one that was scored. The
    // next draw has to undo this along with the colour and the text.
    EXPECT_TRUE(form->TxtT2(44)->isReadOnly());
    draw();
    EXPECT_FALSE(form->TxtT2(44)->isReadOnly());
    EXPECT_EQ(backColour(form->TxtT2(44)), White);
    EXPECT_EQ(form->TxtT2(44)->text(), QString());
}

TEST_P(FrmzongheTest, ANewPaperClosesTheWindowsThatExplainThePreviousOne)
{
    draw();
    submit();
    platform::show<ComprehensiveSatellite>();
    settle();
    ASSERT_NE(platform::peek<ComprehensiveSatellite>(), nullptr);
    // The pointer refers to the window's own paper, which a draw fills anew. Code that keeps it
    // across a draw sees the new paper, not the old one.
    const ComprehensivePaper *before = loadedComprehensivePaper();
    draw();
    EXPECT_EQ(platform::peek<ComprehensiveSatellite>(), nullptr);
    EXPECT_EQ(loadedComprehensivePaper(), before); // the window's one paper, now the new draw
    EXPECT_EQ(loadedComprehensivePaper(), &form->paper());
}

TEST_P(FrmzongheTest, EveryBoxHoldsItsWidestRightAnswerOverAThousandPapers)
{
    // The fixed seed makes the thousand papers the same in each run, so a box that is too narrow
    // can be reproduced.
    platform::seedRandom(20261217);
    // One element more than there are boxes, since boxes count from 1 and index 0 stays unused.
    std::vector<int> widest(kBoxCount + 1, 0);
    std::vector<QString> widestText(kBoxCount + 1);
    for (int n = 0; n < 1000; ++n) {
        // Draws from the model directly. The window lends just its boxes and fonts, and nothing is
        // submitted or stored.
        const ComprehensivePaper paper = drawComprehensivePaper();
        const ComprehensiveAnswers right = comprehensiveRightAnswers(paper);
        for (int i = 1; i <= kBoxCount; ++i) {
            // The answers are numbered by the model, so the number is translated before measuring.
            // Otherwise template 39's count would be held against the wrong box.
            const int box = Frmzonghe::windowBox(i);
            const QString &text = right.TxtT2(i);
            const int width = QFontMetrics(form->TxtT2(box)->font()).horizontalAdvance(text);
            // Keeps the text along with its width so that a failure can name the answer that does
            // not fit.
            if (width > widest[box])
                widest[box] = width, widestText[box] = text;
        }
    }
    for (int box = 1; box <= kBoxCount; ++box)
        EXPECT_LE(widest[box], testsupport::textRoom(form->TxtT2(box)))
            << "box " << box << " shows \"" << widestText[box].toStdString() << "\"";
}

TEST_P(FrmzongheTest, EveryDrawnQuestionFitsAcrossTheLabScreens)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        // The window has to be rebuilt after the screen size changes, so it is unloaded here and
        // opened again once the size is set.
        platform::unload<Frmzonghe>();
        settle();
        platform::setScreenSizeTwipsForTest(screen.width() * 15.0, screen.height() * 15.0);
        open();
        for (int n = 0; n < 6; ++n) {
            draw();
            const QRect area(0, 0, screen.width(), screen.height());
            EXPECT_TRUE(area.contains(form->frameGeometry())) << screen.width();
            for (int k = 1; k <= kTemplateCount; ++k) {
                if (!onPaper(k))
                    continue;
                QFrame *frame = form->FrameT(k);
                EXPECT_LE(frame->geometry().right(), form->Frame1->width()) << k;
                // The frame sits inside other widgets, so its right edge is mapped into the
                // window's coordinates before it is compared with the scroll bar.
                EXPECT_LE(frame->mapTo(form, QPoint(frame->width(), 0)).x(), form->VScroll1->x()) << k;
                QWidget *panel = form->answerPanels(k);
                EXPECT_TRUE(frame->rect().contains(panel->geometry())) << k << " at " << screen.width();
                EXPECT_TRUE(frame->rect().contains(form->questionTexts(k)->geometry())) << k;
            }
            submit();
        }
    }
}

// Parameterised tests run only for a suite that is instantiated. GoogleTest joins the two at
// start-up, so the TEST_P that follows the namespace is covered as well.
KESTRUM_CATALOG_TESTS(FrmzongheTest);

// A plain TEST is enough because both conversions are static and need no window or database.
TEST(FrmzongheBoxes, TheModelsNumbersDifferOnlyForTemplate39sCount)
{
    for (int i = 1; i <= kBoxCount; ++i) {
        // Converting there and back must return the same number for all boxes, so no two window
        // boxes can share a model box.
        EXPECT_EQ(Frmzonghe::windowBox(Frmzonghe::modelBox(i)), i);
        if (i < 128 || i > 144) {
            EXPECT_EQ(Frmzonghe::modelBox(i), i);
        }
    }
    // These two lines fix the direction of the renumbering, which the round trip above would not
    // notice if the two functions were swapped.
    EXPECT_EQ(Frmzonghe::modelBox(128), 144);
    EXPECT_EQ(Frmzonghe::modelBox(129), 128);
}

} // namespace

// Template 43's "其中 A =" stands on one line before its matrix, never wrapped below it.
TEST_P(FrmzongheTest, TheNameOfTemplate43sMatrixStandsOnTheLineOfTheMatrix)
{
    int seen = 0;
    // Stops after two papers with template 43. At one chance in five per draw, 40 draws without it
    // have a probability of about 0.0001.
    for (int n = 0; n < 40 && seen < 2; ++n) {
        draw();
        if (onPaper(43)) {
            ++seen;
            QTextDocument *document = form->questionTexts(43)->document();
            // Asking for the size makes the document lay itself out. Before that a block's layout
            // has no lines to count.
            document->size(); // laid out
            // Stays 0 if no block contains the text, so a missing phrase fails the check just as a
            // wrapped one does.
            int lines = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                if (block.text().contains(QStringLiteral("其中")))
                    lines = block.layout()->lineCount();
            EXPECT_EQ(lines, 1);
        }
        submit();
    }
    // Without this the test would pass without having looked at template 43 at all.
    EXPECT_GT(seen, 0);
}
