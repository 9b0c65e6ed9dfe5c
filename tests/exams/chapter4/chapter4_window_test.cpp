// The chapter-4 test window through its controls, on SQLite and PostgreSQL: the boxes
// that follow a typed rank or count, Enter over disabled boxes, the figures and the
// proof frame of the drawn paper, a full paper and its records of test 4, and the
// score analysis.

#include "support/paper_fixture.h"

#include "data/shared_state.h"
#include "exams/chapter4/chapter4_answers.h"
#include "exams/chapter4/chapter4_computation_answers.h"
#include "exams/chapter4/chapter4_openers.h"
#include "exams/chapter4/chapter4_proof.h"
#include "exams/chapter4/chapter4_report.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/kinds/chapter4/working.h"
#include "exams/question_document.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "shell/launchers.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>

using namespace exams;
using testsupport::at;
using testsupport::paperStudent;
using testsupport::settle;

namespace {

class Form40Test : public testsupport::PaperFixture<Form40> {
protected:
    void typeAnswers(const Chapter4Answers &a)
    {
        for (int i = 1; i <= 87; ++i)
            form->TxtT2(i)->setText(a.TxtT2(i));
        for (int i = 0; i <= 1; ++i) {
            form->Txtch4T16(i)->setText(a.Txtch4T16(i));
            form->Txtch4T17(i)->setText(a.Txtch4T17(i));
        }
        for (int v = 1; v <= 7; ++v)
            form->TxtCh4T18(v)->setText(a.TxtCh4T18(v));
    }
    // Draws until the paper has the given proof variant.
    void drawVariant(int variant)
    {
        for (int tries = 0; tries < 300; ++tries) {
            draw();
            if (form->paper().variant == variant)
                return;
            submit();
        }
        FAIL() << "variant " << variant << " never drawn";
    }
    // Draws until the paper's proof question satisfies `wanted`.
    bool drawProof(const std::function<bool(const kinds::Chapter4ProofQuestion &)> &wanted)
    {
        for (int tries = 0; tries < 400; ++tries) {
            draw();
            if (wanted(form->paper().as<kinds::Chapter4ProofQuestion>()))
                return true;
            submit();
        }
        return false;
    }
    // The statements, by statement number, put into the open work area's preview in
    // this order (after emptying it) and submitted; the points question 18 then earns.
    int proveWith(Chapter4ProofArea *area, const std::vector<int> &statements)
    {
        while (area->PreviewList(0) > 0) {
            const int copy = area->copyOf(area->PreviewList(1));
            while (!area->isSelected(copy))
                area->Frame2_Click(copy);
            area->Command4_Click();
        }
        for (int s : statements) {
            while (!area->isSelected(s - 1))
                area->Frame2_Click(s - 1);
            area->Command1_Click();
        }
        area->Command5_Click();
        settle();
        return scoreTyped(form->TxtCh4T18(area->variant())->text());
    }
    // The points question 18 earns for a text typed into the drawn variant's box.
    int scoreTyped(const QString &text)
    {
        Chapter4Answers answers = form->typedAnswers();
        answers.TxtCh4T18(form->paper().variant) = text;
        Chapter4Marks marks;
        return scoreChapter4Question(18, form->paper(), answers, marks);
    }
    std::vector<int> disabledBetween(int first, int last) const
    {
        std::vector<int> off;
        for (int i = first; i <= last; ++i)
            if (!form->TxtT2(i)->isEnabled())
                off.push_back(i);
        return off;
    }
};

TEST_P(Form40Test, LoadShowsTheCoveredPaperWithTheStudent)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数第四章测试题"));
    EXPECT_TRUE(form->Command3->isEnabled());
    EXPECT_FALSE(form->Command4->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_EQ(form->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->Label98->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(form->Label36->text(), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"));
}

TEST_P(Form40Test, TheAnswerButtonsOpenTheWorkedAnswersOfTheirQuestionsAndARedrawClosesThem)
{
    // Every question of sections one to three has its button; the design numbers
    // question 11's button 12 and question 12's button 11.
    for (int q = 1; q <= 15; ++q) {
        EXPECT_TRUE(chapter4WorkedAnswerBuilt(q)) << q;
        ASSERT_NE(form->answerButtons(q), nullptr) << q;
        EXPECT_EQ(form->CmdT2(q == 11 ? 12 : q == 12 ? 11 : q), form->answerButtons(q)) << q;
    }
    EXPECT_FALSE(chapter4WorkedAnswerBuilt(0));
    EXPECT_FALSE(chapter4WorkedAnswerBuilt(16));

    draw();
    submit();
    // CmdT2(11) explains question 12 and CmdT2(12) question 11, each alone.
    QTest::mouseClick(form->CmdT2(11), Qt::LeftButton);
    settle();
    ASSERT_NE(platform::peek<Frm4T12>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T12>()->windowTitle(), QStringLiteral("第12题解答"));
    EXPECT_EQ(platform::peek<Frm4T11>(), nullptr);
    platform::unload<Frm4T12>();
    QTest::mouseClick(form->CmdT2(12), Qt::LeftButton);
    settle();
    ASSERT_NE(platform::peek<Frm4T11>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T11>()->windowTitle(), QStringLiteral("第11题解答"));
    EXPECT_EQ(platform::peek<Frm4T12>(), nullptr);

    for (int q = 1; q <= 15; ++q) {
        ASSERT_TRUE(form->CmdT2(q)->isEnabled()) << q;
        QTest::mouseClick(form->CmdT2(q), Qt::LeftButton);
        settle();
    }
    const Chapter4Paper &p = form->paper();
    auto opened = [&](auto *window, int q) {
        EXPECT_NE(window, nullptr) << q;
        if (!window)
            return false;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("第%1题解答").arg(q));
        EXPECT_EQ(window->opener(), AnswerOpener::chapter(chapter4PaperKey(), q));
        return true;
    };
    // Each shows the working of its own question of the paper.
    auto check = [&](auto *window, int q) {
        using Kind = typename std::remove_pointer_t<decltype(window)>::Kind;
        if (opened(window, q)) {
            EXPECT_EQ(window->shownFields(), kinds::workedFields(p.as<Kind>())) << q;
        }
    };
    auto checkLate = [&](auto *window, int q) {
        using Member = std::remove_pointer_t<decltype(window)>;
        if (opened(window, q)) {
            EXPECT_EQ(window->shownFields(), Member::workedFields(p.as<typename Member::Kind>())) << q;
        }
    };
    check(platform::peek<Frm4T1>(), 1);
    check(platform::peek<Frm4T2>(), 2);
    check(platform::peek<Frm4T3>(), 3);
    check(platform::peek<Frm4T4>(), 4);
    check(platform::peek<Frm4T5>(), 5);
    check(platform::peek<Frm4T6>(), 6);
    check(platform::peek<Frm4T7>(), 7);
    check(platform::peek<Frm4T8>(), 8);
    check(platform::peek<Frm4T9>(), 9);
    check(platform::peek<Frm4T10>(), 10);
    checkLate(platform::peek<Frm4T11>(), 11);
    checkLate(platform::peek<Frm4T12>(), 12);
    checkLate(platform::peek<Frm4T13>(), 13);
    checkLate(platform::peek<Frm4T14>(), 14);
    opened(platform::peek<Frm4T15>(), 15);
    // The determinant of question 5 agrees with its key.
    EXPECT_EQ(kinds::workThreeVectorBasis(p.as<kinds::ThreeVectorBasisQuestion>()).determinant != 0,
              p.LabT5Jd == QStringLiteral("1"));

    // A new draw closes them, so the next opening explains the new paper.
    draw();
    EXPECT_EQ(platform::peek<Frm4T1>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T5>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T10>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T11>(), nullptr);
    EXPECT_EQ(platform::peek<Frm4T15>(), nullptr);
}

TEST_P(Form40Test, BoxesFollowTheTypedRankAndCount)
{
    draw();
    form->TxtT2(24)->setText(QStringLiteral("2"));
    EXPECT_EQ(disabledBetween(25, 55), (std::vector<int>{27, 28, 34, 35, 36, 37, 43, 44, 45, 46, 52, 53, 54, 55}));
    EXPECT_EQ(widgets::backColour(form->TxtT2(27)), QColor(200, 200, 200));
    form->TxtT2(24)->setText(QStringLiteral("3"));
    EXPECT_EQ(disabledBetween(25, 55), (std::vector<int>{28, 36, 37, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}));
    EXPECT_EQ(widgets::backColour(form->TxtT2(27)), QColor(255, 255, 255));
    form->TxtT2(24)->setText(QStringLiteral("2.5"));
    EXPECT_EQ(disabledBetween(25, 55).size(), 14u);
    EXPECT_EQ(disabledBetween(25, 55).front(), 27);
    form->TxtT2(24)->setText(QStringLiteral("3.5"));
    EXPECT_EQ(disabledBetween(25, 55).front(), 38);
    for (const char *other : {"5", "1", "x", ""}) {
        form->TxtT2(24)->setText(QString::fromLatin1(other));
        EXPECT_TRUE(disabledBetween(25, 55).empty()) << other;
    }
    form->TxtT2(72)->setText(QStringLiteral("2"));
    EXPECT_EQ(disabledBetween(56, 67), (std::vector<int>{64, 65, 66, 67}));
    form->TxtT2(72)->setText(QStringLiteral("3"));
    EXPECT_TRUE(disabledBetween(56, 67).empty());
    // A new paper starts with every box enabled.
    form->TxtT2(24)->setText(QStringLiteral("2"));
    submit();
    draw();
    EXPECT_TRUE(disabledBetween(1, 87).empty());
}

// A coefficient of question 11 can be a fraction such as -163/158: every box is wide
// enough for the widest right answer it is given over many papers.
TEST_P(Form40Test, EveryBoxHoldsItsWidestRightAnswerOverAThousandPapers)
{
    platform::seedRandom(20261217);
    for (int n = 0; n < 1000; ++n) {
        Chapter4Paper paper;
        generateChapter4Questions(paper);
        const Chapter4Answers right = chapter4RightAnswers(paper);
        for (int box = 1; box <= 87; ++box) {
            const QString &text = right.TxtT2(box);
            EXPECT_LE(QFontMetrics(form->TxtT2(box)->font()).horizontalAdvance(text),
                      testsupport::textRoom(form->TxtT2(box)))
                << "box " << box << " shows \"" << text.toStdString() << "\"";
        }
    }
}

TEST_P(Form40Test, EnterPassesOverDisabledBoxesAndStopsAtTheEnd)
{
    draw();
    form->TxtT2(24)->setText(QStringLiteral("2"));
    struct Case {
        QLineEdit *from, *to;
    } cases[] = {{form->TxtT2(23), form->TxtT2(24)},       {form->TxtT2(26), form->TxtT2(29)},
                 {form->TxtT2(33), form->TxtT2(38)},       {form->TxtT2(87), form->Txtch4T16(0)},
                 {form->Txtch4T16(1), form->Txtch4T17(0)}, {form->TxtT2(55 - 4), form->TxtT2(72)}};
    for (const Case &c : cases) {
        c.from->setFocus();
        testsupport::pressKey(c.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
}

TEST_P(Form40Test, ValuesTypedWithEnterLandOneInEveryBoxToTheProof)
{
    for (int round = 0; round < 3; ++round) {
        draw();
        // Questions 1 to 15 as they are read (question 12's count before its vectors),
        // the two boxes of questions 16 and 17, and the drawn proof's order box.
        std::vector<QLineEdit *> order;
        for (int i = 1; i <= 55; ++i)
            order.push_back(form->TxtT2(i));
        order.push_back(form->TxtT2(72));
        for (int i = 56; i <= 71; ++i)
            order.push_back(form->TxtT2(i));
        for (int i = 73; i <= 87; ++i)
            order.push_back(form->TxtT2(i));
        for (int i = 0; i <= 1; ++i)
            order.push_back(form->Txtch4T16(i));
        for (int i = 0; i <= 1; ++i)
            order.push_back(form->Txtch4T17(i));
        QLineEdit *proof = form->TxtCh4T18(form->paper().variant);
        order.push_back(proof);
        messages.clear();
        order.front()->setFocus();
        // Numbers no rank or count box takes, so every box stays in use; the order box
        // gets a statement number.
        for (std::size_t k = 0; k < order.size(); ++k) {
            QWidget *focused = QApplication::focusWidget();
            ASSERT_EQ(focused, order[k]) << round << " " << k;
            QTest::keyClicks(focused, order[k] == proof ? QStringLiteral("1") : QString::number(100 + k));
            QTest::keyClick(focused, Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget(), proof); // the chain's end keeps the focus
        for (std::size_t k = 0; k + 1 < order.size(); ++k)
            EXPECT_EQ(order[k]->text(), QString::number(100 + k)) << k;
        EXPECT_EQ(proof->text(), QStringLiteral("1"));
        EXPECT_TRUE(messages.calls().empty());
        submit();
    }
}

TEST_P(Form40Test, ACountTooLargeToHoldGreysNothing)
{
    draw();
    auto disabled = [&](int first, int last) {
        std::vector<int> off;
        for (int i = first; i <= last; ++i)
            if (!form->TxtT2(i)->isEnabled())
                off.push_back(i);
        return off;
    };
    form->TxtT2(24)->setText(QStringLiteral("2"));
    EXPECT_FALSE(disabled(25, 55).empty());
    // 4294967298 is 2 in 32 bits; as typed it is no rank at all.
    for (const char *text : {"4294967298", "-4294967294", "1e400", "2e9"}) {
        form->TxtT2(24)->setText(QString::fromLatin1(text));
        EXPECT_TRUE(disabled(25, 55).empty()) << text;
        form->TxtT2(72)->setText(QString::fromLatin1(text));
        EXPECT_TRUE(disabled(56, 67).empty()) << text;
    }
    form->TxtT2(72)->setText(QStringLiteral("2"));
    EXPECT_EQ(disabled(56, 67), (std::vector<int>{64, 65, 66, 67}));
}

TEST_P(Form40Test, TheBarBringsQuestion18IntoViewAndStopsThere)
{
    draw();
    form->VScroll2->setValue(form->VScroll2->maximum());
    settle();
    QFrame *last = form->questionFrames(18);
    const QRect r(last->mapTo(form, QPoint(0, 0)), last->size());
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.bottom(), form->height());
    EXPECT_GT(form->VScroll2->maximum(), 32767); // a paper taller than a 16-bit bar
    EXPECT_EQ(form->ScrollPageCounter(), 0);
}

TEST_P(Form40Test, TheDrawnFiguresAndProofFrameShow)
{
    draw();
    const Chapter4Paper &p = form->paper();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(form->PictureJHT4T16(i)->isVisibleTo(form), i == p.as<kinds::VectorTripleFigureQuestion>().picture);
        EXPECT_EQ(form->PictureJHT4T17(i)->isVisibleTo(form), i == p.as<kinds::PlaneTripleFigureQuestion>().picture);
    }
    for (int v = 1; v <= 7; ++v)
        EXPECT_EQ(form->FrameCh4T18(v)->isVisibleTo(form), v == p.variant);
    // The documents show the paper's data: question 11's matrix, question 16's subscript.
    EXPECT_TRUE(form->questionTexts(11)->toPlainText().contains(QStringLiteral("最大无关组")));
    EXPECT_FALSE(form->questionTexts(9)->toPlainText().contains(QLatin1Char('*')));
    EXPECT_TRUE(form->questionTexts(16)->toPlainText().contains(p.Labch4T16));
}

TEST_P(Form40Test, AFullPaperScoresAHundredAndIsStoredAsTest4)
{
    platform::ClockOverride clock(at("2026-12-17 10:00:00"));
    draw();
    typeAnswers(chapter4RightAnswers(form->paper()));
    clock.set(at("2026-12-17 10:40:00"));
    submit();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数第4章自测题"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("100"));
    EXPECT_EQ(widgets::backColour(form->TxtT2(1)), QColor(0, 255, 0));
    const data::SharedState &s = data::shared();
    for (int a = 1; a <= 8; ++a)
        EXPECT_EQ(s.AreaScores(a), kChapter4AreaMaxima[a]) << a;
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 4"), {paperStudent}).toInt(),
        100);
    for (const char *column : {"Score", "T4_1", "T4_2", "T4_3", "T4_4", "T4_5", "T4_6", "T4_0"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM exam_analyse_04 WHERE Userid = ?").arg(QLatin1String(column)),
                         {paperStudent})
                      .toInt(),
                  100)
            << column;
}

TEST_P(Form40Test, AreaPercentagesAndTheGeometryAndProofColumn)
{
    draw();
    Chapter4Answers a = chapter4RightAnswers(form->paper());
    // Question 11 left at rank and subset (4 of 9: 44 %), questions 16 to 18 at 10 of 15.
    for (int i = 29; i <= 55; ++i)
        a.TxtT2(i).clear();
    a.Txtch4T16(0).clear();
    a.Txtch4T17(0).clear();
    typeAnswers(a);
    submit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT T4_3 FROM exam_analyse_04 WHERE Userid = ?"), {paperStudent}).toInt(), 44);
    EXPECT_EQ(scalar(QStringLiteral("SELECT T4_0 FROM exam_analyse_04 WHERE Userid = ?"), {paperStudent}).toInt(), 73);
    EXPECT_EQ(data::shared().AreaScores(7), 6);
    EXPECT_EQ(data::shared().AreaScores(8), 5);
}

TEST_P(Form40Test, TheAnalysisNamesTheStudentAndBandsTheAreas)
{
    draw();
    Chapter4Answers a = chapter4RightAnswers(form->paper());
    for (int i = 73; i <= 75; ++i)
        a.TxtT2(i).clear(); // question 13: area 5 at 3 of 12
    typeAnswers(a);
    submit();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    settle();
    auto *report = platform::peek<ch4report>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
    EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的张三同学："));
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("91"));
    EXPECT_EQ(report->Label1(16)->text(), QStringLiteral("3"));
    EXPECT_TRUE(report->Label1(26)->text().contains(QStringLiteral("向量空间的基与坐标")));
    EXPECT_EQ(report->Label1(29)->text(), QStringLiteral("很好。")); // 36 of 45
    // A new paper closes it; the analysis of the next paper is that paper's.
    draw();
    EXPECT_EQ(platform::peek<ch4report>(), nullptr);
    submit();
    testsupport::expectBlankPaperAnalysis(testsupport::openAnalysis<ch4report>(form), form);
}

TEST_P(Form40Test, TheTestMenuOpensTheChapter4Paper)
{
    platform::unload<Form40>();
    settle();
    platform::Form *opened = shell::launch(QStringLiteral("Form40"));
    EXPECT_NE(dynamic_cast<Form40 *>(opened), nullptr);
}

TEST_P(Form40Test, TheVariant3WorkAreaWritesAKeyedOrderThatScoresFullMarks)
{
    drawVariant(3);
    ASSERT_TRUE(form->CmdCh4ZMT(3)->isVisibleTo(form));
    // The button stands inside the paper's answer panel, not clipped by it.
    QWidget *panel = form->answerPanels(18);
    const QRect button(form->CmdCh4ZMT(3)->mapTo(panel, QPoint(0, 0)), form->CmdCh4ZMT(3)->size());
    EXPECT_TRUE(panel->rect().contains(button));
    QTest::mouseClick(form->CmdCh4ZMT(3), Qt::LeftButton);
    settle();
    auto *area = platform::peek<Frmch4T18_3>();
    ASSERT_NE(area, nullptr);
    // The area shows the paper's own order, and shows it again when reopened.
    for (int d = 1; d <= 19; ++d)
        EXPECT_EQ(area->shownAt(d), form->paper().ProofStatementOrder(d));
    for (int s : {9, 10, 11, 12, 13, 14}) {
        area->Frame2_Click(s - 1);
        area->Command1_Click();
    }
    area->Command5_Click();
    settle();
    const QString typed = form->TxtCh4T18(3)->text();
    EXPECT_EQ(typed.count(QLatin1Char(',')), 5);
    platform::unload<Frmch4T18_3>();
    settle();
    QTest::mouseClick(form->CmdCh4ZMT(3), Qt::LeftButton);
    settle();
    area = platform::peek<Frmch4T18_3>();
    ASSERT_NE(area, nullptr);
    for (int d = 1; d <= 19; ++d)
        EXPECT_EQ(area->shownAt(d), form->paper().ProofStatementOrder(d));
    submit();
    EXPECT_EQ(data::shared().QuestionScores(18), 5);
    EXPECT_EQ(widgets::backColour(form->TxtCh4T18(3)), QColor(0, 255, 0));
    // A new paper closes the work area.
    draw();
    EXPECT_EQ(platform::peek<Frmch4T18_3>(), nullptr);
}

TEST_P(Form40Test, TheSharedWorkAreaOfVariants5To7ShowsTheNumbersAndWritesTheDrawnVariantsBox)
{
    drawVariant(5);
    QTest::mouseClick(form->CmdCh4ZMT(5), Qt::LeftButton);
    settle();
    auto *area = platform::peek<Frmch4T18_5>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->variant(), 5);
    const auto &proof = form->paper().as<kinds::Chapter4ProofQuestion>();
    // Statement 1 reads (aE − A)(bE + A) = O with the paper's numbers (a = 1 as E).
    const QString a = proof.Labch4T18_5(2);
    EXPECT_TRUE(area->OLE1(0)->toPlainText().contains((a == QStringLiteral("1") ? QString() : a) + QStringLiteral("E")))
        << qPrintable(area->OLE1(0)->toPlainText());
    EXPECT_FALSE(area->OLE1(0)->toPlainText().contains(QStringLiteral("{{")));
    for (int s = 1; s <= 5; ++s) {
        area->Frame2_Click(s - 1);
        area->Command1_Click();
    }
    area->Command5_Click();
    settle();
    EXPECT_FALSE(form->TxtCh4T18(5)->text().isEmpty());
    EXPECT_TRUE(form->TxtCh4T18(6)->text().isEmpty());
    submit();
    EXPECT_EQ(data::shared().QuestionScores(18), 5);
}

namespace {

// Whether some line of the area's documents, after a paragraph's first, begins with
// the punctuation that closes the text before it.
bool aLineBeginsWithClosingPunctuation(ProofWorkArea *area)
{
    const QString closing = QStringLiteral("，。、；：！？）");
    std::vector<platform::DocumentView *> views{area->OLE2};
    for (int k = 0; k < area->statementCount(); ++k)
        views.push_back(area->OLE1(k));
    for (platform::DocumentView *view : views) {
        QTextDocument *document = view->document();
        document->size();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (int i = 1; i < block.layout()->lineCount(); ++i) {
                const int at = block.layout()->lineAt(i).textStart();
                if (at < block.text().size() && closing.contains(block.text().at(at)))
                    return true;
            }
    }
    return false;
}

std::vector<int> statementsOf(const QString &order)
{
    std::vector<int> out;
    for (const QString &s : order.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.push_back(s.toInt());
    return out;
}

} // namespace

TEST_P(Form40Test, EachOfTheWorkAreas1To4ScoresItsKeyedOrdersAndNoOther)
{
    struct Case {
        int variant;
        int t; // variant 4's drawn subscript p (0: any)
        std::vector<std::vector<int>> other;
    };
    const std::vector<Case> cases = {
        {1,
         0,
         {{1, 2, 3, 4, 5},
          {2, 3, 4, 5, 6, 7, 8},
          {1, 2, 3, 4, 5, 6, 8},
          {1, 2, 4, 3, 5, 6, 7, 8},
          {9, 4, 10, 11, 12},
          {9, 4, 10, 12, 8},
          {9, 4, 5, 6, 7, 8},
          {15, 4, 10, 13, 8},
          {9, 17, 10, 13, 8},
          {14}}},
        {2,
         0,
         {{1, 2, 3},
          {4, 5, 6, 1, 2, 3},
          {4, 5, 6, 7, 8, 9, 10, 3},
          {2, 3, 4, 5, 6},
          {14, 15, 17, 19, 6},
          {7, 8, 9, 10, 12, 14, 15, 17, 19, 6},
          {14, 15, 17, 20, 6, 1, 2, 3},
          {14, 15, 18, 20, 6, 1, 2, 3},
          {14, 16, 17, 20, 6, 1, 2, 3},
          {1, 2, 3, 14, 5, 6},
          {1, 2, 3, 4, 16, 18, 20, 6},
          {7, 8, 9, 11, 3, 14, 15, 17, 19, 5, 6},
          {21, 2, 3, 4, 5, 6}}},
        {3, 0, {{1, 2, 3, 4, 5, 6, 7}, {9, 10, 11, 12, 13}}},
        {4, 1, {{1, 2, 3, 4, 5, 6, 19}, {1, 2, 3, 4, 8, 9, 10, 12, 14, 16, 18}, {2, 3, 4, 5, 6, 7}}},
        {4, 2, {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 8, 9, 10, 11, 14, 15, 18}, {1, 2, 3, 4, 5, 6}}},
        {4, 3, {{1, 2, 3, 4, 5, 6, 19}, {1, 2, 3, 4, 8, 9, 10, 12, 14, 16, 18}, {3, 4, 8, 9, 10, 13, 14, 17, 18}}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(drawProof([&](const kinds::Chapter4ProofQuestion &q) {
            return q.variant == c.variant && (c.t == 0 || q.Labch4T18_3(1) == QString::number(c.t));
        })) << c.variant
            << "/" << c.t;
        // The variant's button opens its own work area, which shows the paper's order.
        QTest::mouseClick(form->CmdCh4ZMT(c.variant), Qt::LeftButton);
        settle();
        Chapter4ProofArea *area = nullptr;
        switch (c.variant) {
        case 1:
            area = platform::peek<Frmch4T18_1>();
            break;
        case 2:
            area = platform::peek<Frmch4T18_2>();
            break;
        case 3:
            area = platform::peek<Frmch4T18_3>();
            break;
        default:
            area = platform::peek<Frmch4T18_4>();
            break;
        }
        ASSERT_NE(area, nullptr) << c.variant;
        EXPECT_TRUE(area->isVisible());
        EXPECT_EQ(area->variant(), c.variant);
        const auto &proof = form->paper().as<kinds::Chapter4ProofQuestion>();
        const int n = kinds::chapter4ProofStatementCount(c.variant);
        ASSERT_EQ(area->statementCount(), n);
        for (int d = 1; d <= n; ++d)
            EXPECT_EQ(area->shownAt(d), proof.ProofStatementOrder(d));
        // Every statement and the heading are there, their fields filled.
        EXPECT_FALSE(area->OLE2->toPlainText().trimmed().isEmpty());
        for (int k = 0; k < n; ++k) {
            EXPECT_FALSE(area->OLE1(k)->toPlainText().trimmed().isEmpty()) << c.variant << " " << k;
            EXPECT_FALSE(area->OLE1(k)->toHtml().contains(QStringLiteral("{{"))) << c.variant << " " << k;
        }

        // Every keyed order, put together in the area, earns the full 5 points.
        const QStringList keyed = proof.keys().split(QLatin1Char('#'), Qt::SkipEmptyParts);
        ASSERT_FALSE(keyed.isEmpty());
        for (const QString &order : keyed)
            EXPECT_EQ(proveWith(area, statementsOf(order)), 5) << c.variant << " keyed " << order.toStdString();
        // Shorter runs, other variants' proofs, swapped steps and decoys earn nothing.
        for (const auto &order : c.other)
            EXPECT_EQ(proveWith(area, order), 0) << c.variant << " other " << order.front() << " " << order.size();
        // So do typed texts with a number out of range, repeats or items beyond the count.
        const QString right = kinds::displayNumbersOf(keyed.front(), n, proof.ProofStatementOrder);
        const QString first = right.section(QLatin1Char(','), 0, 0);
        EXPECT_EQ(scoreTyped(right), 5);
        for (const QString &wrong :
             {right + QStringLiteral(",%1").arg(n + 1), QStringLiteral("0,") + right, first + QLatin1Char(',') + right,
              right + QLatin1Char(',') + first, right + QStringLiteral(",,"),
              QStringLiteral("99999999999999999999,") + right, right.section(QLatin1Char(','), 0, 3), QString()})
            EXPECT_EQ(scoreTyped(wrong), 0) << c.variant << " " << wrong.toStdString();

        // A new paper unloads the area.
        submit();
        draw();
        EXPECT_EQ(platform::peek<Frmch4T18_1>(), nullptr);
        EXPECT_EQ(platform::peek<Frmch4T18_2>(), nullptr);
        EXPECT_EQ(platform::peek<Frmch4T18_3>(), nullptr);
        EXPECT_EQ(platform::peek<Frmch4T18_4>(), nullptr);
        submit();
    }
}

// Variant 1's relations are written as by hand, "β1 = −4α1 + 5α3", "β2 = α1 − α2 + 2α3"
// (no zero term, no coefficient 1, a sign between terms standing apart), and read on the
// paper exactly as the work area's heading states them.
TEST_P(Form40Test, VariantOnesRelationsAreWrittenAsTheWorkAreasHeadingWritesThem)
{
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(drawProof([](const kinds::Chapter4ProofQuestion &q) { return q.variant == 1; }));
        const QString text = form->questionTexts(18)->toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
        const auto &proof = form->paper().as<kinds::Chapter4ProofQuestion>();
        // β_i = ±c1 α1 ± c2 α2 ± c3 α3 with the terms of zero coefficients left out.
        const QRegularExpression relation(
            QStringLiteral("^\\x{1D6FD}[123] = \\x{2212}?(?:[2-9]|\\d\\d+)?\\x{1D6FC}[123]"
                           "(?: [+\\x{2212}] (?:[2-9]|\\d\\d+)?\\x{1D6FC}[123])*，$"));
        int relations = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QString::fromUcs4(U"\U0001D6FD")))
                continue;
            EXPECT_TRUE(relation.match(line).hasMatch()) << qPrintable(line);
            ++relations;
        }
        EXPECT_EQ(relations, 3) << qPrintable(text);
        int terms = 0;
        for (int i = 0; i < 9; ++i)
            terms += proof.Lab4T18_1(i).toLongLong() != 0 ? 1 : 0;
        EXPECT_EQ(text.count(QString::fromUcs4(U"\U0001D6FC")), terms) << qPrintable(text);
        QTest::mouseClick(form->CmdCh4ZMT(1), Qt::LeftButton);
        settle();
        auto *area = platform::peek<Frmch4T18_1>();
        ASSERT_NE(area, nullptr);
        const QString heading = area->OLE2->toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QString::fromUcs4(U"\U0001D6FD"))) {
                EXPECT_TRUE(heading.contains(line)) << qPrintable(line) << " / " << qPrintable(heading);
            }
        }
        platform::unload<Frmch4T18_1>();
        settle();
        submit();
    }
}

TEST_P(Form40Test, TheWorkAreasOfVariants1And4ShowThePapersNumbers)
{
    ASSERT_TRUE(drawProof([](const kinds::Chapter4ProofQuestion &q) { return q.variant == 1; }));
    QTest::mouseClick(form->CmdCh4ZMT(1), Qt::LeftButton);
    settle();
    auto *one = platform::peek<Frmch4T18_1>();
    ASSERT_NE(one, nullptr);
    const auto &proof = form->paper().as<kinds::Chapter4ProofQuestion>();
    long long A[3][3];
    for (int i = 0; i < 9; ++i)
        A[i / 3][i % 3] = proof.Lab4T18_1(i).toLongLong();
    const long long det = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1])
                          - A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0])
                          + A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
    const QString minus = QString(QChar(0x2212));
    auto shown = [&](long long v) { return QString::number(v).replace(QLatin1Char('-'), minus); };
    // Statement 4 shows the determinant of K = Aᵀ; statement 17 one that is wrong by 20 to 28.
    const QHash<QString, QString> fields = chapter4ProofAreaFields(1, form->paper());
    EXPECT_EQ(fields.value(QStringLiteral("det")), QString::number(det));
    EXPECT_TRUE(one->OLE1(3)->toPlainText().contains(shown(det))) << qPrintable(one->OLE1(3)->toPlainText());
    const long long decoy = fields.value(QStringLiteral("decoyDet")).toLongLong();
    EXPECT_GE(decoy - det, 20);
    EXPECT_LE(decoy - det, 28);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(fields.value(QStringLiteral("K(%1)").arg(3 * r + c)), QString::number(A[c][r]));
    EXPECT_FALSE(aLineBeginsWithClosingPunctuation(one));
    // Closed and opened again on the same paper, the area shows the same order and
    // matrix, and its preview starts empty.
    one->Frame2_Click(0);
    one->Command1_Click();
    const QString statement4 = one->OLE1(3)->toPlainText();
    platform::unload<Frmch4T18_1>();
    settle();
    QTest::mouseClick(form->CmdCh4ZMT(1), Qt::LeftButton);
    settle();
    one = platform::peek<Frmch4T18_1>();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->PreviewList(0), 0);
    EXPECT_EQ(one->OLE1(3)->toPlainText(), statement4);
    for (int d = 1; d <= 19; ++d)
        EXPECT_EQ(one->shownAt(d), proof.ProofStatementOrder(d));
    // The heading states the paper's relations: β1's coefficients are row 1 of A.
    // Its Greek letters are the slanted letters of the mathematics face, as the formula
    // pictures set them (not a sans face's oblique Greek).
    EXPECT_TRUE(one->OLE2->toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')).contains(QStringLiteral("𝛽1 = ")))
        << qPrintable(one->OLE2->toPlainText());
    submit();

    ASSERT_TRUE(drawProof([](const kinds::Chapter4ProofQuestion &q) { return q.variant == 4; }));
    QTest::mouseClick(form->CmdCh4ZMT(4), Qt::LeftButton);
    settle();
    auto *four = platform::peek<Frmch4T18_4>();
    ASSERT_NE(four, nullptr);
    const auto &p4 = form->paper().as<kinds::Chapter4ProofQuestion>();
    const QString u = p4.Labch4T18_3(0), p = p4.Labch4T18_3(1), v = p4.Labch4T18_3(2), q = p4.Labch4T18_3(4);
    const QString general = QStringLiteral("x = c1(𝜂%1 %5 𝜂%2) + c2(𝜂%3 %5 𝜂%2) + 𝜂%4").arg(u, p, v, q, minus);
    // The formula keeps to one line: its blanks do not break.
    auto text = [](platform::DocumentView *view) {
        return view->toPlainText().replace(QChar(0x00A0), QLatin1Char(' '));
    };
    EXPECT_TRUE(text(four->OLE2).contains(general)) << qPrintable(text(four->OLE2));
    EXPECT_TRUE(text(four->OLE1(3)).contains(general));
    EXPECT_FALSE(aLineBeginsWithClosingPunctuation(four));
    // Statement 10 subtracts column p from columns u and v.
    EXPECT_TRUE(four->OLE1(9)->toPlainText().contains(QStringLiteral("第 %1 列、第 %2 列减去第 %3 列").arg(u, v, p)))
        << qPrintable(four->OLE1(9)->toPlainText());
    // A preview copy shows its statement's numbers.
    four->Frame2_Click(9);
    four->Command1_Click();
    EXPECT_EQ(four->OLE1(four->copyOf(9))->toPlainText(), four->OLE1(9)->toPlainText());
    submit();
}

KESTRUM_CATALOG_TESTS(Form40Test);

TEST(Chapter4Analysis, ComputingSkillComesFromQuestions11To15)
{
    platform::FixedArray<int, 1, 8> areas;
    for (int k = 1; k <= 8; ++k)
        areas(k) = kChapter4AreaMaxima[k];
    areas(2) = 15; // 0.6: fair
    areas(7) = 8;  // exactly 0.8: good
    ScoreAnalysis a = analyseChapter4(areas, 27, 80, QStringLiteral("王五"));
    EXPECT_EQ(a.fair, (QStringList{QStringLiteral("向量组的线性相关性")}));
    EXPECT_TRUE(a.good.contains(QStringLiteral("几何题")));
    EXPECT_EQ(a.computation, QStringLiteral("一般。"));
    EXPECT_EQ(analyseChapter4(areas, 36, 80, QString()).computation, QStringLiteral("很好。"));
    EXPECT_EQ(a.overall, QStringLiteral("较好，"));
}

} // namespace

// Variants 5 to 7 write A² + (b − a)A − abE = O and the rank equation as every
// combination is written (a coefficient ±1 by its sign alone: E and −E, never 1E or −1E),
// every formula they compose, its exponent included, in the face of the formula pictures
// beside it; the rank equation breaks, if at all, between its two ranks.
TEST(Chapter4ProofFields, TheEquationsAreWrittenAsByHandInTheFormulaFace)
{
    struct Case {
        const char *a, *b, *equation, *rankEquation;
    };
    const Case cases[] = {
        {"1", "-1", "A2 − 2A + E = O", "R(E − A) + R(−E + A) = n"},
        {"1", "3", "A2 + 2A − 3E = O", "R(E − A) + R(3E + A) = n"},
        {"2", "3", "A2 + A − 6E = O", "R(2E − A) + R(3E + A) = n"},
        {"4", "3", "A2 − A − 12E = O", "R(4E − A) + R(3E + A) = n"},
        {"4", "-7", "A2 − 11A + 28E = O", "R(4E − A) + R(−7E + A) = n"},
    };
    for (const Case &c : cases) {
        Chapter4Paper paper;
        auto &proof = static_cast<kinds::Chapter4ProofQuestion &>(paper);
        proof.variant = 5;
        proof.Labch4T18_5(2) = QString::fromLatin1(c.a);
        proof.Labch4T18_5(3) = QString::fromLatin1(c.b);
        const QHash<QString, QString> fields = chapter4ProofFields(paper);
        QTextDocument equation;
        equation.setHtml(fields.value(QStringLiteral("equation")));
        EXPECT_EQ(equation.toPlainText().toStdString(), c.equation) << c.a << ' ' << c.b;
        QTextDocument rankEquation;
        rankEquation.setHtml(fields.value(QStringLiteral("rankEquation")));
        EXPECT_EQ(rankEquation.toPlainText().toStdString(), c.rankEquation) << c.a << ' ' << c.b;
        // A line may break only at the sum's "+" (every other blank is a no-break space),
        // so "= n" never starts a line alone.
        EXPECT_EQ(rankEquation.toRawText().count(QLatin1Char(' ')), 2) << c.a << ' ' << c.b;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EXPECT_EQ(testsupport::piecesOutsideTheFormulaFace(it.value()).toStdString(), "")
                << c.a << ' ' << c.b << ' ' << it.key().toStdString();
    }
}
