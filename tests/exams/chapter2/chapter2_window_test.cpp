/*
 * Drives the chapter-2 test window with clicks, key presses and wheel events, and checks what the
 * student sees and what is stored. A test usually draws a paper, types answers, submits, and then
 * compares box colours, the score label, the shared state and the database rows. The right answers
 * depend on the drawn paper, so drawing has to come before typing. The shared state outlives a
 * single paper, so several tests plant values in it to see what the window overwrites and what it
 * leaves alone. Clock and random numbers are fixed where an exact stamp or question is expected.
 */
#include "support/paper_fixture.h"

#include "data/database.h"
#include "data/records.h"
#include "data/shared_state.h"
#include "exams/chapter2/answers/question1.h"
#include "exams/chapter2/answers/question15.h"
#include "exams/chapter2/answers/question3.h"
#include "exams/chapter2/answers/question5.h"
#include "exams/chapter2/chapter2_proof.h"
#include "exams/chapter2/chapter2_report.h"
#include "exams/chapter2/chapter2_window.h"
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
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <QFile>

#include <cmath>
#include <set>

using namespace exams;
using testsupport::settle;
using widgets::backColour;

namespace {

const QString user = testsupport::paperStudent;
const QString confirmText = QStringLiteral("提交后就不能再修改了，确定提交吗？");
using testsupport::at;

// Adds to the common paper fixture what is special to this window: access to its four box arrays,
// a full right sheet, and readers for the two result tables. The helpers for database rows go
// through the shared recordset, so they copy the values out before another query replaces them.
class Form20Test : public testsupport::PaperFixture<Form20> {
protected:
    // The window's text box `index` of box array `group` (as the paper's box table
    // numbers them).
    QLineEdit *textBox(int group, int index) const
    {
        // Group 0 counts its boxes from 1, the other three from 0. Any group other than 0 to 2
        // ends up in question 18's array, so a new group needs its own case here.
        switch (group) {
        case 0:
            return form->TxtT2(index);
        case 1:
            return form->TxtCh2T16(index);
        case 2:
            return form->TxtCh2T17(index);
        default:
            return form->TxtCh2T18(index);
        }
    }

    // Types the answer sheet the question kinds declare right, so that it scores 100.
    void answerEverything()
    {
        // The sheet is built from the paper the window holds now, so this has to run after draw()
        // and again after each new one. Boxes without a key get an empty text, which also clears
        // anything typed there before.
        const Chapter2Answers right = chapter2RightAnswers(form->paper());
        for (const kinds::BoxRun &run : kChapter2Boxes)
            for (int i = run.first; i < run.first + run.count; ++i)
                textBox(run.group, i)->setText(right.box(run.group, i));
    }

    std::vector<QLineEdit *> allBoxes() const
    {
        // Lists the 75 boxes (60 + 8 + 5 + 2) by array index. This isn't the order in which Enter
        // visits them, which goes row by row in the matrices of questions 16 and 17.
        std::vector<QLineEdit *> boxes;
        for (int i = 1; i <= 60; ++i)
            boxes.push_back(form->TxtT2(i));
        for (int i = 0; i <= 7; ++i)
            boxes.push_back(form->TxtCh2T16(i));
        for (int i = 0; i <= 4; ++i)
            boxes.push_back(form->TxtCh2T17(i));
        for (int i = 0; i <= 1; ++i)
            boxes.push_back(form->TxtCh2T18(i));
        return boxes;
    }

    struct ScoreRow {
        // -1 stands for "no row found", so a test can tell a missing record from a stored score of
        // 0.
        int score = -1, times = -1;
        QString start, end;
    };
    ScoreRow scoreRow()
    {
        // A failed query and an empty result both return the untouched row with -1, so a caller's
        // comparison fails with a clear value instead of reading from a record that isn't there.
        ScoreRow row;
        if (!data::OpenRecordset(QStringLiteral("SELECT Starttime, Endtime, Score, Times FROM exam_score "
                                                "WHERE Userid = ? AND Testid = 2"),
                                 {user})
            || data::DbRecordset().eof())
            return row;
        data::Recordset &rs = data::DbRecordset();
        row = {rs.integer(QStringLiteral("Score")), rs.integer(QStringLiteral("Times")),
               rs.text(QStringLiteral("Starttime")), rs.text(QStringLiteral("Endtime"))};
        return row;
    }
    std::vector<int> analysisRow()
    {
        // This is an EXPECT because googletest's fatal ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_TRUE(data::OpenRecordset(
            QStringLiteral(
                "SELECT T2_1, T2_2, T2_3, T2_4, T2_5, T2_6, T2_0, Score FROM exam_analyse_02 WHERE Userid = ?"),
            {user}));
        std::vector<int> row;
        // Fields are read by position, so the result follows the order of the SELECT: seven area
        // columns, then the score. Reordering the query would silently shift the values.
        for (int i = 0; i < 8; ++i)
            row.push_back(data::DbRecordset().field(i).toInt());
        return row;
    }

    // isHidden() reports whether the button itself is hidden. isVisible() would also be false when
    // a parent is hidden, which would mix up the state of the button with that of the page.
    bool answerButtonsShown() const
    {
        for (int q = 1; q <= 15; ++q)
            if (form->CmdT2(q)->isHidden())
                return false;
        return true;
    }
    bool answerButtonsEnabled() const
    {
        for (int q = 1; q <= 15; ++q)
            if (!form->CmdT2(q)->isEnabled())
                return false;
        return true;
    }
    // Not the opposite of answerButtonsEnabled(): with some buttons on and some off both return
    // false. A test for "none can be pressed" therefore has to use this one.
    bool answerButtonsDisabled() const
    {
        for (int q = 1; q <= 15; ++q)
            if (form->CmdT2(q)->isEnabled())
                return false;
        return true;
    }
};

TEST_P(Form20Test, LoadShowsTheCoveredPaperAndOnlyDrawCanBePressed)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数第二章测试题"));
    EXPECT_EQ(form->Label35->text(), QStringLiteral("线性代数第二章测试题"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    EXPECT_TRUE(answerButtonsDisabled());
    EXPECT_TRUE(form->Picture2->isVisible());
    EXPECT_TRUE(form->Picture2->isValid());
    EXPECT_TRUE(form->Picture1->isValid());
    // The scroll bar is hidden along with the paper, since there is nothing to scroll to before
    // the first draw. The clock label shows zero because the timer isn't running yet.
    EXPECT_TRUE(form->VScroll1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Label98->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(form->LblID->text(), user);
    EXPECT_EQ(form->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->LblClass->text(), QStringLiteral("数学2401"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("生成试题"));
    EXPECT_EQ(form->Command2->text(), QStringLiteral("提　交"));
    EXPECT_EQ(form->Command15->text(), QStringLiteral("试卷分析"));
    for (QPushButton *button : {form->Command1, form->Command2, form->Command15})
        EXPECT_EQ(backColour(button), QColor(215, 226, 244));
    for (int q = 1; q <= 15; ++q) {
        EXPECT_EQ(backColour(form->FrameT(q)), QColor(255, 255, 255));
        EXPECT_EQ(form->CmdT2(q)->text(), QStringLiteral("解　答"));
    }
    // The headings promise 15 + 25 + 45 + 15 = 100 points, the same split the scoring uses, so a
    // change of points has to reach both places.
    EXPECT_EQ(form->Label36->text(), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"));
    EXPECT_EQ(form->Label37->text(), QStringLiteral("二、填空题（每小题5分，共25分）"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("三、计算题（每小题9分，共45分）"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("四、几何题（每小题5分，共15分）"));
    EXPECT_EQ(form->CmdCh2ZMT->text(), QStringLiteral("证明题操作区"));
}

TEST_P(Form20Test, TheWindowFillsTheScreenAndThePaperSitsUnderTheBanner)
{
    // Positions are given in twips, 1440 to the inch, so at 96 dpi one pixel is 15 twips. The
    // tolerance of 15 allows for rounding to a whole pixel.
    EXPECT_NEAR(platform::pixelsToTwips(form->frameGeometry().width()), 15360, 15);        // the outer width
    EXPECT_NEAR(platform::pixelsToTwips(form->frameGeometry().height()), 11520 - 450, 15); // title bar included
    EXPECT_NEAR(platform::heightTwips(form->Picture1), 1575, 15);
    // This is the top before anything has scrolled. It isn't 1500 - 100 = 1400, because that rule
    // takes effect when the bar's value changes.
    EXPECT_NEAR(platform::topTwips(form->Frame1), 1615, 15);
    EXPECT_NEAR(platform::heightTwips(form->Frame1), 100000, 15);
    // A title 5175 wide on a screen 15360 wide leaves (15360 - 5175) / 2 = 5092.5 on each side.
    EXPECT_NEAR(platform::leftTwips(form->Label35), (15360 - 5175) / 2.0, 15);
    EXPECT_EQ(form->VScroll1->minimum(), 100);
    EXPECT_EQ(form->VScroll1->singleStep(), 100);
    EXPECT_EQ(form->VScroll1->pageStep(), 300);
    EXPECT_EQ(form->VScroll1->value(), 100);
    // The bar ends where the end of the paper meets the window's bottom (the paper is
    // typeset when it is drawn; until then the cover hides it and the bar).
    draw();
    EXPECT_EQ(form->VScroll1->value(), 100);
    const int end = form->VScroll1->maximum();
    EXPECT_GT(end, 16000);
    form->VScroll1->setValue(end);
    const QWidget *last = form->FrameCh2T18;
    // The bottom edge of the last question is mapped into window coordinates and must meet the
    // window's lower edge. The tolerance of 700 twips is about 47 pixels at 96 dpi.
    EXPECT_NEAR(last->mapTo(form, QPoint(0, last->height())).y(), form->height(), platform::twipsToPixels(700));

    // The value moves the paper: its top is 1500 - value.
    for (int value : {300, 100, 16000, end}) {
        // Each value differs from the one before it, starting from the end of the range. That
        // matters because a Qt scroll bar signals no change when it is set to the value it already
        // has.
        form->VScroll1->setValue(value);
        EXPECT_NEAR(platform::topTwips(form->Frame1), 1500 - value, 15) << value;
    }
}

TEST_P(Form20Test, OnAWideScreenTheTitleStaysClearOfTheClock)
{
    // The window set up by the fixture was laid out for the smaller screen, so it has to go before
    // the size changes. Afterwards form must point to the new window, since the old one no longer
    // exists.
    platform::unload<Form20>();
    settle();
    platform::setScreenSizeTwipsForTest(28800, 16200); // 1920 x 1080
    form = platform::show<Form20>();
    EXPECT_NEAR(platform::pixelsToTwips(form->frameGeometry().width()), 28800, 15); // the outer width
    // The right edge of the title may touch the left edge of the clock but not pass it. A title
    // centred on the wider screen must still leave the clock free.
    EXPECT_LE(platform::leftTwips(form->Label35) + platform::widthTwips(form->Label35),
              platform::leftTwips(form->Label98));
}

TEST_P(Form20Test, AWheelNotchOverThePaperPagesIt)
{
    draw();
    EXPECT_TRUE(form->paperDrawn());
    // Builds a wheel event and sends it straight to one widget. Qt counts 120 units of angle as
    // one notch, and a negative value means turning towards the user, which moves down the paper.
    auto notch = [&](QWidget *over, int delta) {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent handles the event before it returns, so the new scroll position can be read on
        // the next line.
        QApplication::sendEvent(over, &wheel);
    };
    // About three lines of the paper a notch, over the paper and its boxes, whether or
    // not the scroll bar has the focus.
    const int step = platform::WheelPager::of(form->VScroll1)->notchStep();
    EXPECT_GT(step, form->VScroll1->pageStep());
    form->TxtT2(1)->setFocus();
    // The wheel turns over box 2 while box 1 has the focus. The paper has to move, and the cursor
    // has to stay where the student is typing.
    notch(form->TxtT2(2), -120);
    EXPECT_EQ(form->VScroll1->value(), 100 + step);
    EXPECT_TRUE(form->TxtT2(1)->hasFocus());
    QTest::mouseClick(form->FrameT(2), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(form->VScroll1->hasFocus());
    notch(form->FrameT(2), -120);
    EXPECT_EQ(form->VScroll1->value(), 100 + 2 * step);
    EXPECT_NEAR(platform::topTwips(form->Frame1), 1400 - 2 * step, 15);
    // 240 units are two notches up, which takes back the two notches down and lands on 100 again.
    // The event goes to the viewport because that is the part of a scrolling text view that
    // receives the wheel.
    notch(form->QuestionText(3)->viewport(), 240);
    EXPECT_EQ(form->VScroll1->value(), 100);
    EXPECT_NEAR(platform::topTwips(form->Frame1), 1400, 15);
}

TEST_P(Form20Test, EveryQuestionLiesWithinTheScrollRange)
{
    draw();
    // The lowest paper position the scroll bar reaches, plus what the window shows.
    const double reach = 31267 + platform::heightTwips(form);
    std::vector<QWidget *> frames;
    for (int q = 1; q <= 15; ++q)
        frames.push_back(form->FrameT(q));
    frames.push_back(form->FrameCh2T16);
    frames.push_back(form->FrameCh2T17);
    frames.push_back(form->FrameCh2T18);
    double previousBottom = 0;
    for (QWidget *frame : frames) {
        const double top = platform::topTwips(frame);
        // The frames are listed in reading order, so each must begin at or below the end of the
        // one before. An overlap would cover part of a question.
        EXPECT_GE(top, previousBottom);
        previousBottom = top + platform::heightTwips(frame);
        EXPECT_LE(previousBottom, reach);
    }
}

TEST_P(Form20Test, StateTableThroughDrawSubmitAndDrawAgain)
{
    draw();
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    for (int q = 1; q <= 15; ++q) {
        EXPECT_TRUE(form->CmdT2(q)->isHidden());
        // The buttons are disabled as well as hidden, so a worked answer can't be opened while the
        // paper is being written.
        EXPECT_FALSE(form->CmdT2(q)->isEnabled());
    }
    EXPECT_TRUE(form->Picture2->isHidden());
    EXPECT_FALSE(form->VScroll1->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 120);

    // Nothing was typed, so the score label must show "0". After the next draw it is empty, which
    // keeps "no score yet" apart from a score of zero.
    submit();
    EXPECT_EQ(form->state(), PaperState::Submitted);
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_TRUE(form->Command15->isEnabled());
    EXPECT_TRUE(answerButtonsShown());
    EXPECT_TRUE(answerButtonsEnabled());
    // The cover is for the time before the first paper. After submitting, the marked paper stays
    // open and can still be scrolled.
    EXPECT_TRUE(form->Picture2->isHidden());
    EXPECT_FALSE(form->VScroll1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Label34->text(), QStringLiteral("0"));

    // A new paper: everything generated again, every box empty and white.
    draw();
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    for (int q = 1; q <= 15; ++q)
        EXPECT_TRUE(form->CmdT2(q)->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Label34->text(), QString());
    // The boxes were red from the empty submission, so white here shows that a new draw takes the
    // colours away together with the text.
    for (QLineEdit *box : allBoxes()) {
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(backColour(box), QColor(255, 255, 255));
    }
}

TEST_P(Form20Test, LoadZeroesTheFirstTwelveQuestionScoresOnly)
{
    // The zeroing happens on load, so the window has to be closed first and opened again after the
    // planted values are in place. 7 is neither zero nor a default, so an entry that wasn't
    // written is easy to recognise.
    platform::unload<Form20>();
    settle();
    data::SharedState &s = data::shared();
    for (int i = 1; i <= 18; ++i)
        s.QuestionScores(i) = 7;
    form = platform::show<Form20>();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(s.QuestionScores(i), 0) << i;
    for (int i = 13; i <= 18; ++i)
        EXPECT_EQ(s.QuestionScores(i), 7) << i;
}

TEST_P(Form20Test, TheTokenIsDrawnBeforeReseedingAndThePaperAfter)
{
    // Re-seeding reads the clock, so a fixed clock makes the whole draw repeatable.
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    // Seeding, taking one number and seeding again shows in advance which number the window will
    // draw first. Without the second seeding draw() would get the next number of the sequence.
    platform::seedRandom(2024);
    const double first = platform::Rnd();
    platform::seedRandom(2024);
    draw();
    // The token is the first random number times 10000 with the fraction cut off, so 0.98765 would
    // give 9876. Both copies must hold the same whole number, or submitting closes the window.
    EXPECT_EQ(form->token.PaperTokenDrawn, std::trunc(first * 10000));
    EXPECT_EQ(form->token.PaperTokenCurrent, static_cast<int>(std::trunc(first * 10000)));

    // The paper is the model's draw right after re-seeding from the same clock.
    Chapter2Paper expected;
    // Repeats the window's own steps: seed from the clock, then generate. The clock is fixed, so
    // both runs get the same seed, and any number drawn between those two steps would shift the
    // whole paper.
    platform::Randomize();
    generateChapter2Questions(expected);
    const Chapter2Paper &p = form->paper();
    EXPECT_EQ(p.LabT2102, expected.LabT2102);
    EXPECT_EQ(p.LabT1Jd, expected.LabT1Jd);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(p.LabT12Jd(i), expected.LabT12Jd(i));
    EXPECT_EQ(p.LabT21408, expected.LabT21408);
    EXPECT_EQ(p.LabT15Jd, expected.LabT15Jd);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(p.ProofStatementOrder(i), expected.ProofStatementOrder(i));
        // The order is kept in two places: in the paper, which the scoring reads, and in the
        // shared state, where another test may later overwrite it.
        EXPECT_EQ(data::shared().ProofStatementOrder(i), expected.ProofStatementOrder(i));
    }
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(p.LabCh2T17(i), expected.LabCh2T17(i));
    EXPECT_EQ(data::shared().TestStartStamp, QStringLiteral("2026-12-17 09:00:00"));
    EXPECT_EQ(data::shared().ClockOrigin, QStringLiteral("2026-12-17 09:00:00"));
}

TEST_P(Form20Test, AScriptedDrawShowsTheGeneratedQuestionOnThePaper)
{
    platform::RandomScript script;
    // The token, then question 1: addition, sizes not made to fit, A 3 x 5, B 5 x 3.
    script.push({0.98765, 0.9, 0.2, 0.15, 0.45, 0.45, 0.15});
    // Seven numbers are scripted, enough for the token and question 1. The remaining questions
    // need many more, so the script must be allowed to fall back to other numbers when it runs
    // out.
    script.setFallback(true);
    draw();
    EXPECT_EQ(form->token.PaperTokenDrawn, 9876.0f);
    const Chapter2Paper &p = form->paper();
    EXPECT_EQ(p.LabT2102, QStringLiteral("3 * 5"));
    EXPECT_EQ(p.LabT2105, QStringLiteral("5 * 3"));
    EXPECT_EQ(p.LabT2107, QStringLiteral("A + B"));
    // A 3 x 5 matrix and a 5 x 3 matrix can't be added, so the statement is false and its key is
    // "0".
    EXPECT_EQ(p.LabT1Jd, QStringLiteral("0"));
    const QString shown = form->QuestionText(1)->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("3×5"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("5×3"))) << qPrintable(shown);
    // The statements come from templates with "{{" placeholders; one left over means that a value
    // of the paper didn't reach the text.
    EXPECT_FALSE(shown.contains(QStringLiteral("{{")));
    // Matrices show their entries.
    const QString q8 = form->QuestionText(8)->toPlainText();
    for (int i = 0; i <= 7; ++i) {
        QString entry = p.LabT2802(i).trimmed();
        // The paper stores a plain hyphen, but the typeset matrix shows the true minus sign
        // U+2212. Without this change a negative entry would not be found in the text.
        entry.replace(QLatin1Char('-'), QChar(0x2212));
        EXPECT_TRUE(q8.contains(entry)) << qPrintable(entry);
    }
}

TEST_P(Form20Test, EveryQuestionHasItsStatement)
{
    draw();
    for (int q = 1; q <= 18; ++q) {
        QuestionDocument *text = form->QuestionText(q);
        EXPECT_FALSE(text->templateText().isEmpty()) << q;
        const QString shown = text->toPlainText();
        // Statements begin with their own number, so "3." must lead question 3. This also catches
        // a text placed in the wrong frame.
        EXPECT_TRUE(shown.trimmed().startsWith(QStringLiteral("%1.").arg(q))) << q << qPrintable(shown);
        EXPECT_FALSE(shown.contains(QStringLiteral("{{"))) << q;
        EXPECT_GT(text->height(), 10) << q;
    }
    // The formula pictures the documents refer to are there.
    for (const char *name : {"q14_f1", "q16_f1", "q16_f2", "q17_f1", "q17_f2", "q18_f1"}) {
        // The pictures are compiled into the program as Qt resources, so a missing one would show
        // up as a gap in the formula and not as a build error.
        const QString path = QStringLiteral(":/content/exams/chapter2/form20/%1.svg").arg(QLatin1String(name));
        EXPECT_TRUE(QFile::exists(path)) << name;
    }
}

TEST_P(Form20Test, EnterWalksThePaperInReadingOrderAndShowsEveryBox)
{
    draw();
    // Questions 1 to 15, then question 16's matrix row by row (x1 … x4, y1 … y4),
    // question 17's matrix row by row and its area, and question 18.
    std::vector<QLineEdit *> order;
    for (int i = 1; i <= 60; ++i)
        order.push_back(form->TxtT2(i));
    // Boxes are numbered x, y for each vertex, so the even ones are the four x values in the upper
    // row and the odd ones the four y values below.
    for (int i : {0, 2, 4, 6, 1, 3, 5, 7})
        order.push_back(form->TxtCh2T16(i));
    for (int i : {0, 2, 1, 3, 4})
        order.push_back(form->TxtCh2T17(i));
    order.push_back(form->TxtCh2T18(0));
    order.push_back(form->TxtCh2T18(1));
    // A box counts as visible when it lies wholly between the banner's lower edge and the window's
    // bottom. Being behind the banner isn't enough, although the box would be inside the window.
    auto inView = [&](QWidget *w) {
        const int top = w->mapTo(form, QPoint(0, 0)).y();
        return top >= form->Picture1->height() && top + w->height() <= form->height();
    };
    order.front()->setFocus();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        // This check is fatal on purpose: once the focus has gone astray, each later key press
        // would fail as well and bury the first cause.
        ASSERT_TRUE(order[k]->hasFocus()) << k;
        QTest::keyClick(order[k], Qt::Key_Return);
        EXPECT_TRUE(order[k + 1]->hasFocus()) << k;
        EXPECT_TRUE(inView(order[k + 1])) << k;
    }
    // Enter in the last box must not wrap round to question 1, which would scroll the student back
    // to the top.
    QTest::keyClick(order.back(), Qt::Key_Return);
    EXPECT_TRUE(order.back()->hasFocus());
    EXPECT_TRUE(messages.calls().empty()); // Enter is a legal key in the proof box
}

TEST_P(Form20Test, TheProofBoxChecksOnlyWhatTypesACharacter)
{
    draw();
    QLineEdit *proof = form->TxtCh2T18(0);
    proof->setFocus();
    QTest::keyClicks(proof, QStringLiteral("3,1"));
    // None of these keys types a character, yet each of them arrives as a key press. The check has
    // to look at the typed text and let them pass.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace})
        QTest::keyClick(proof, key);
    QTest::keyClick(proof, Qt::Key_A, Qt::ControlModifier);
    // Tab moves the focus away, so it has to be set again before the backward Tab is tried on the
    // same box.
    QTest::keyClick(proof, Qt::Key_Tab);
    proof->setFocus();
    QTest::keyClick(proof, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(messages.calls().empty());

    proof->setFocus();
    QTest::keyClick(proof, Qt::Key_A);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("你输入了非法字符，请更正！！"));

    // An input method's text is checked the same way.
    messages.clear();
    // Text from an input method arrives as one commit and not as key presses, so a check on keys
    // alone would miss it. The full-width digits and comma look legal but are refused, with one
    // message for the whole commit.
    QInputMethodEvent wide;
    wide.setCommitString(QStringLiteral("１，２"));
    QApplication::sendEvent(proof, &wide);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("你输入了非法字符，请更正！！"));
    messages.clear();
    QInputMethodEvent plain;
    plain.setCommitString(QStringLiteral("4,5"));
    QApplication::sendEvent(proof, &plain);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(Form20Test, ClicksOnThePaperGiveTheScrollBarTheFocus)
{
    // Before the first paper the scroll bar is hidden: a click changes nothing.
    QTest::mouseClick(form->FrameT(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(form->VScroll1->hasFocus());
    draw();
    const std::vector<QWidget *> targets = {form->FrameT(1),   form->FrameT(15), form->FrameCh2T16, form->FrameCh2T17,
                                            form->FrameCh2T18, form->Label13,    form->Label1,      form->Label36,
                                            form->Label37,     form->Frame1};
    for (QWidget *target : targets) {
        // The focus is moved into a box before each click, so the scroll bar has to win it back
        // each time and can't pass by still having it from the target before.
        form->TxtT2(1)->setFocus();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(form->VScroll1->hasFocus()) << qPrintable(target->metaObject()->className());
    }
}

TEST_P(Form20Test, AFullPaperIsMarkedGreenScoresAHundredAndIsStored)
{
    // With a fixed clock the start and end stamps can be compared to the second. The clock is
    // moved on between drawing and submitting, so the two can't be mistaken for each other.
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    draw();
    answerEverything();
    // Entries 16 to 18 belong to whichever chapter wrote them last.
    for (int i = 16; i <= 18; ++i)
        data::shared().QuestionScores(i) = 2;
    clock.set(at("2026-12-17 09:45:10"));
    submit();
    for (int i = 16; i <= 18; ++i)
        EXPECT_EQ(data::shared().QuestionScores(i), 2) << i;
    // The size is checked with ASSERT before the first message is read, since indexing an empty
    // list would crash the test run.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, confirmText);
    EXPECT_EQ(messages.calls()[0].style, platform::MsgYesNo);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数第2章自测题"));

    ASSERT_EQ(messages.calls().size(), 1u);
    // Question 11's grid scores only its top-left 2 x 3 block; the other cells stay white.
    const std::set<int> unscored = {26, 30, 31, 32, 33, 34, 35, 36, 37, 38};
    // White is the sign for "not scored". Painting these cells green or red would tell the student
    // something about boxes that have no key.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(backColour(form->TxtT2(i)), unscored.count(i) ? QColor(255, 255, 255) : QColor(0, 255, 0)) << i;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(backColour(form->TxtCh2T16(i)), QColor(0, 255, 0)) << i;
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(backColour(form->TxtCh2T17(i)), QColor(0, 255, 0)) << i;
    for (int i = 0; i <= 1; ++i)
        EXPECT_EQ(backColour(form->TxtCh2T18(i)), QColor(0, 255, 0)) << i;
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
    const data::SharedState &s = data::shared();
    EXPECT_EQ(s.TestTotalScore, 100);
    // These fifteen entries add up to 85. The other 15 points come from the geometry questions,
    // which appear in the total and in area 7 but are not written to entries 16 to 18.
    const int points[] = {3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9};
    for (int q = 1; q <= 15; ++q)
        EXPECT_EQ(s.QuestionScores(q), points[q - 1]) << q;
    const int maxima[] = {25, 6, 26, 5, 14, 9, 15};
    for (int a = 1; a <= 7; ++a)
        EXPECT_EQ(s.AreaScores(a), maxima[a - 1]) << a;
    EXPECT_EQ(s.TestEndStamp, QStringLiteral("2026-12-17 09:45:10"));

    const ScoreRow row = scoreRow();
    EXPECT_EQ(row.score, 100);
    EXPECT_EQ(row.times, 1);
    EXPECT_EQ(row.start, QStringLiteral("2026-12-17 09:00:00"));
    EXPECT_EQ(row.end, QStringLiteral("2026-12-17 09:45:10"));
    // The analysis table holds percentages, not points: area 2 is worth 6 points and is still
    // stored as 100.
    EXPECT_EQ(analysisRow(), (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100}));
}

TEST_P(Form20Test, WrongAnswersAreMarkedRedAndUntypedCellsOfQuestion11StayWhite)
{
    draw();
    answerEverything();
    // The paper is random, so the wrong answer has to be chosen from the key: "0" if the key is
    // "1", otherwise "1". A fixed text would be right in some runs.
    form->TxtT2(1)->setText(form->paper().LabT1Jd == QLatin1String("1") ? "0" : "1");
    // A single wrong cell in question 9 costs 1 of its 5 points, and the cell beside it stays
    // green.
    form->TxtT2(13)->setText(QStringLiteral("x"));
    form->TxtT2(26)->setText(QStringLiteral("anything"));
    form->TxtCh2T18(1)->setText(QString());
    submit();
    EXPECT_EQ(backColour(form->TxtT2(1)), QColor(255, 0, 0));
    EXPECT_EQ(backColour(form->TxtT2(13)), QColor(255, 0, 0));
    EXPECT_EQ(backColour(form->TxtT2(14)), QColor(0, 255, 0));
    EXPECT_EQ(backColour(form->TxtT2(26)), QColor(255, 255, 255));
    EXPECT_EQ(backColour(form->TxtCh2T18(1)), QColor(255, 0, 0));
    EXPECT_EQ(backColour(form->TxtCh2T18(0)), QColor(0, 255, 0));
    EXPECT_EQ(form->Label34->text(), QStringLiteral("94")); // 100 - 3 - 1 - 2
    EXPECT_EQ(data::shared().QuestionScores(1), 0);
    EXPECT_EQ(data::shared().QuestionScores(9), 4);
    EXPECT_EQ(data::shared().AreaScores(7), 13);
}

TEST_P(Form20Test, FirstHigherEqualAndLowerAttemptsThroughTheWindow)
{
    platform::ClockOverride clock(at("2026-12-17 08:00:00"));
    // One row for each submission: what is typed, the score shown for it, and what the database
    // must hold afterwards. The shown and the stored score part ways as soon as an attempt isn't
    // the best.
    struct Attempt {
        bool everything;
        int total;
        int times;
        int storedScore;
        const char *storedStart;
    };
    // First only question 15 right (9 points, above the new account's zero row), then a
    // full paper, the same again, and an empty paper.
    const Attempt attempts[] = {{false, 9, 1, 9, "2026-12-17 08:00:00"},
                                {true, 100, 2, 100, "2026-12-17 09:00:00"},
                                {true, 100, 3, 100, "2026-12-17 09:00:00"},
                                {false, 0, 4, 100, "2026-12-17 09:00:00"}};
    int n = 0;
    for (const Attempt &a : attempts) {
        // Attempts start one hour apart: 08:00, 09:00, 10:00 and 11:00. The stored start therefore
        // tells which attempt the record comes from.
        clock.set(at("2026-12-17 08:00:00").addSecs(3600 * n));
        draw();
        if (a.everything)
            answerEverything();
        else if (a.total == 9)
            form->TxtT2(60)->setText(form->paper().LabT15Jd);
        clock.advanceMs(600 * 1000);
        submit();
        EXPECT_EQ(form->Label34->text(), QString::number(a.total)) << n;
        const ScoreRow row = scoreRow();
        // The count goes up with each submission, but score and start are replaced only by a
        // higher score. The second 100, begun at 10:00, leaves 09:00 in place, and so does the
        // empty paper.
        EXPECT_EQ(row.times, a.times) << n;
        EXPECT_EQ(row.score, a.storedScore) << n;
        EXPECT_EQ(row.start, QString::fromLatin1(a.storedStart)) << n;
        ++n;
    }
    // The last paper was empty, yet the analysis still shows the full one: it belongs to the best
    // attempt, not to the latest.
    EXPECT_EQ(analysisRow(), (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100}));
    // No message but the four confirmations.
    EXPECT_EQ(messages.calls().size(), 4u);
}

TEST_P(Form20Test, DecliningKeepsThePaperOpenAndTheConfirmedClickStampsTheEnd)
{
    platform::ClockOverride clock(at("2026-12-17 09:00:00"));
    draw();
    const float drawn = form->token.PaperTokenDrawn;
    answerEverything();
    const Chapter2Answers typed = form->typedAnswers();
    clock.set(at("2026-12-17 09:10:00"));
    submit(platform::MsgNo);
    EXPECT_EQ(form->state(), PaperState::Drawn);
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(form->token.intact());
    EXPECT_EQ(form->token.PaperTokenDrawn, drawn);
    // The end time is stamped at the click, before the question is answered, so it is set even
    // though nothing was submitted. The next click overwrites it, and the stored record gets
    // 09:20.
    EXPECT_EQ(data::shared().TestEndStamp, QStringLiteral("2026-12-17 09:10:00"));
    EXPECT_EQ(form->Label34->text(), QString());
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
    // Every answer stays as typed.
    const Chapter2Answers kept = form->typedAnswers();
    // The boxes are compared through the paper's box table, so one added there later is covered
    // without a change here.
    kinds::forEachBox(kChapter2Boxes, [&](int group, int index) {
        EXPECT_EQ(kept.box(group, index), typed.box(group, index)) << group << " " << index;
    });

    clock.set(at("2026-12-17 09:20:00"));
    submit(platform::MsgYes);
    EXPECT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(form->state(), PaperState::Submitted);
    // A submitted paper's token can't be used again, which keeps one paper from being stored
    // twice. PaperTokenDrawn keeps its value, so it is the comparison of the copies that fails
    // from now on.
    EXPECT_FALSE(form->token.intact()); // spent
    EXPECT_EQ(form->token.PaperTokenDrawn, drawn);
    EXPECT_EQ(scoreRow().end, QStringLiteral("2026-12-17 09:20:00"));
    EXPECT_EQ(scoreRow().times, 1);
}

TEST_P(Form20Test, UnequalTokenCopiesCloseTheWindowWithoutStoring)
{
    draw();
    answerEverything();
    // A planted value that scoring would replace with 3 for the right answer. Finding 42
    // afterwards shows that the paper was not scored at all.
    data::shared().QuestionScores(3) = 42;
    // The two copies differ by one now. The check comes before the confirmation, so the button is
    // clicked directly and no message is expected.
    form->token.PaperTokenCurrent += 1;
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    settle();
    EXPECT_EQ(platform::peek<Form20>(), nullptr);
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(data::shared().QuestionScores(3), 42);
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
    // The window closed itself and the pointer no longer leads anywhere. Clearing it keeps later
    // fixture code from touching a destroyed window.
    form = nullptr;
}

TEST_P(Form20Test, AFailedStoreIsReportedAndLeavesNoHalfRecord)
{
    draw();
    answerEverything();
    // Without this table the second half of the store must fail. The score row is then expected to
    // be absent too, because the two rows are kept or dropped together.
    ASSERT_TRUE(data::OpenRecordset(QStringLiteral("DROP TABLE exam_analyse_02")));
    submit();
    // The paper is marked as usual, and the student is told that nothing was stored.
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
    EXPECT_EQ(backColour(form->TxtT2(60)), QColor(0, 255, 0));
    EXPECT_EQ(data::shared().TestTotalScore, 100);
    // The confirmation comes first and the report of the failure second, after the paper has been
    // marked.
    ASSERT_EQ(messages.calls().size(), 2u);
    EXPECT_EQ(messages.calls()[1].text, data::resultNotStoredMessage());
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
}

TEST_P(Form20Test, WorkedAnswersTheAnalysisAndTheProofAreaCloseWithANewPaper)
{
    draw();
    submit();
    // Opens three of the worked answers, the analysis and the proof area. Question 1's answer
    // isn't opened, so its absence below shows that peek() finds windows without creating them.
    QTest::mouseClick(form->CmdT2(3), Qt::LeftButton);
    QTest::mouseClick(form->CmdT2(5), Qt::LeftButton);
    QTest::mouseClick(form->CmdT2(15), Qt::LeftButton);
    QTest::mouseClick(form->Command15, Qt::LeftButton);
    QTest::mouseClick(form->CmdCh2ZMT, Qt::LeftButton);
    settle();
    ASSERT_NE(platform::peek<Frm2T3>(), nullptr);
    EXPECT_TRUE(platform::peek<Frm2T3>()->isVisible());
    ASSERT_NE(platform::peek<Frm2t5>(), nullptr);
    ASSERT_NE(platform::peek<Frm2T15>(), nullptr);
    ASSERT_NE(platform::peek<ch2report>(), nullptr);
    ASSERT_NE(platform::peek<Frmch2t18>(), nullptr);
    EXPECT_EQ(platform::peek<Frm2T1>(), nullptr);

    draw();
    EXPECT_EQ(platform::peek<Frm2T3>(), nullptr);
    EXPECT_EQ(platform::peek<Frm2t5>(), nullptr);
    EXPECT_EQ(platform::peek<Frm2T15>(), nullptr);
    EXPECT_EQ(platform::peek<Frmch2t18>(), nullptr);
    EXPECT_EQ(platform::peek<ch2report>(), nullptr);
    // The main window is the same object as before: a new paper is drawn into it and not into a
    // fresh window, so pointers to it stay good.
    EXPECT_EQ(platform::peek<Form20>(), form);
}

TEST_P(Form20Test, TheAnalysisAfterTheNextPaperIsThatPapers)
{
    draw();
    answerEverything();
    submit();
    const ch2report *report = testsupport::openAnalysis<ch2report>(form);
    ASSERT_NE(report, nullptr);
    // The first paper scores 100 so that anything left over from it would stand out in the
    // analysis of the blank paper that follows.
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("100"));
    draw();
    submit();
    // The analysis is opened anew instead of using report again, because drawing the second paper
    // closed that window and left the pointer stale.
    testsupport::expectBlankPaperAnalysis(testsupport::openAnalysis<ch2report>(form), form);
}

TEST_P(Form20Test, TheProofBoxComplainsAboutIllegalKeysAndNumbers)
{
    draw();
    QLineEdit *proof = form->TxtCh2T18(0);
    proof->setFocus();
    QTest::keyClicks(proof, QStringLiteral("1,a"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("你输入了非法字符，请更正！！"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgOkOnly);
    EXPECT_EQ(messages.calls()[0].title, QString());
    // The box warns but keeps the character, so the student has to correct it. An illegal text can
    // therefore still reach the scoring, which has to cope with it.
    EXPECT_EQ(proof->text(), QStringLiteral("1,a")); // the key is not refused
    messages.clear();

    proof->clear();
    QTest::keyClicks(proof, QStringLiteral("8,1,2"));
    // The numbers are checked when a comma is typed, over the whole text so far. "8," is out of
    // the range 1 to 7, and at "8,1," the 8 is still there, so the message appears again.
    ASSERT_EQ(messages.calls().size(), 2u); // at each ","
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("您输入的语句序号超出范围，请更正！！"));
    messages.clear();

    // Moving the cursor is no typing.
    QTest::keyClick(proof, Qt::Key_Left);
    QTest::keyClick(proof, Qt::Key_Backspace);
    EXPECT_TRUE(messages.calls().empty());
    // The line box checks nothing.
    QTest::keyClicks(form->TxtCh2T18(1), QStringLiteral("y = 0.5x,"));
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(Form20Test, TheProofIsScoredByThisPapersOwnOrder)
{
    draw();
    answerEverything();
    // Another test's draw changes the shared order; this paper keeps its own.
    for (int i = 1; i <= 7; ++i)
        data::shared().ProofStatementOrder(i) = 7 - i;
    // The shared order is reversed after the answers were typed, so marking happens while it
    // disagrees with the paper. Reading it at this point would turn the proof red and cost 3
    // points.
    submit();
    EXPECT_EQ(backColour(form->TxtCh2T18(0)), QColor(0, 255, 0));
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
}

} // namespace

// googletest runs TEST_P bodies for each parameter of an instantiated suite, so the suite has to
// be named here for the tests above to run.
KESTRUM_CATALOG_TESTS(Form20Test);
