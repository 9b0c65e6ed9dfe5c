// The chapter-5 test window through its controls, on SQLite and PostgreSQL: Enter
// navigation, a full paper marked and stored (test 5, exam_analyse_05 with the
// geometry and proof areas in one column), a declined submission, the drawn
// pictures, the proof variant shown and the score analysis.

#include "support/paper_fixture.h"

#include "exams/chapter5/chapter5_answers.h"
#include "exams/chapter5/chapter5_openers.h"
#include "exams/chapter5/chapter5_proof.h"
#include "exams/chapter5/chapter5_report.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/kinds/chapter5/geometry.h"
#include "exams/question_document.h"
#include "platform/random.h"
#include "shell/launchers.h"
#include "widgets/drawing_box.h"
#include "widgets/style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <set>

using namespace exams;
using testsupport::paperStudent;
using testsupport::settle;
using widgets::backColour;

namespace {

// Each test starts from the fixture's loaded form. The helpers here fill the boxes, steer the
// random draw to a wanted proof, and put a proof together by clicks. The path is draw(), then
// answers, then submit(), and tests that loop keep to that order so that each paper is closed
// before the next.
class Form50Test : public testsupport::PaperFixture<Form50> {
protected:
    // Writes the texts straight into the boxes with setText, so no key event or Enter handling
    // takes part. The boxes of all five proof variants are filled, although only the drawn
    // variant's frame is shown, which spares the caller from asking which one it is.
    void typeAnswers(const Chapter5Answers &a)
    {
        for (int i = 1; i <= 54; ++i)
            form->TxtT2(i)->setText(a.TxtT2(i));
        form->Txtch5T16->setText(a.Txtch5T16);
        for (int i = 0; i <= 2; ++i)
            form->Txtch5T17(i)->setText(a.Txtch5T17(i));
        for (int v = 1; v <= 5; ++v)
            form->TxtCh5T18(v)->setText(a.TxtCh5T18(v));
    }
    // Draws until the paper has the proof variant (and sub-variant: variant 1's
    // repeated eigenvalue, the proposition of variants 3 and 5) asked for.
    bool drawProof(int variant, int sub)
    {
        // The draw is random, so the wanted proof is reached by trying. The bound of 400 turns a
        // variant that does not come up into a false result instead of an endless loop.
        for (int tries = 0; tries < 400; ++tries) {
            draw();
            const Chapter5Paper &p = form->paper();
            // Reduces the paper to one sub-variant number: variant 1 gives 1 for a repeated
            // eigenvalue and 0 otherwise, variants 3 and 5 give their own proposition index
            // counted from 0, and variants 2 and 4 have just 0.
            const int drawnSub = p.variant == 1   ? (p.repeatedEigenvalue() ? 1 : 0)
                                 : p.variant == 3 ? p.OLECh5T18_3
                                 : p.variant == 5 ? p.OLECh5T18_5
                                                  : 0;
            // On success the matching paper is left open and unsubmitted, so that the caller can
            // work on it. The caller has to submit it before the next draw.
            if (p.variant == variant && drawnSub == sub)
                return true;
            submit();
        }
        // By now the last unsuitable paper has been submitted too. Callers wrap this in
        // ASSERT_TRUE, since what follows would otherwise run on the wrong proof.
        return false;
    }
    // The statements given by their statement numbers, put together in the work area
    // of the drawn variant and submitted; the points question 18 then earns.
    int proveWith(const std::vector<int> &statements)
    {
        // Can be called several times on one paper: it opens the work area, picks the statements,
        // closes it again and scores the form without submitting. Several orders can so be tried
        // against the same draw.
        const int variant = form->paper().variant;
        QTest::mouseClick(form->CmdCh5ZMT(variant), Qt::LeftButton);
        settle();
        // The active window is only a first guess, as focus may rest elsewhere. The loop after it
        // replaces the guess with a visible work area of the drawn variant, if there is one.
        auto *area = dynamic_cast<Chapter5ProofArea *>(QApplication::activeWindow());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = dynamic_cast<Chapter5ProofArea *>(w); a && a->variant() == variant && a->isVisible())
                area = a;
        // -1 is neither of the scores the callers expect, 5 or 0, so a work area that failed to
        // open fails the keyed and the other orders alike.
        if (!area)
            return -1;
        // Statements are numbered from 1 and the frames from 0, so statement 7 is a click on frame
        // 6. Each one is selected first and then confirmed with Command1, and the order of the
        // vector is the order of the proof.
        for (int s : statements) {
            area->Frame2_Click(s - 1);
            area->Command1_Click();
        }
        // Must come before the scoring below, which reads the order from the form's typed answers
        // and not from the work area.
        area->Command5_Click();
        settle();
        // Unloading lets the next call open a fresh area. One left open with its statements would
        // be found by the search above and carry them into the next order.
        platform::FormRegistry::unloadForm(area);
        settle();
        // The marks are scratch space that the scoring function needs; only the returned points of
        // question 18 are used, and nothing is written to the form or the database here.
        Chapter5Marks marks;
        return scoreChapter5Question(18, form->paper(), form->typedAnswers(), marks);
    }
    // The statement needs exactly one placeholder, which is bound to the test student. The value
    // goes through toInt(), so something that does not convert reads as 0; the test of absent rows
    // counts them instead.
    int stored(const char *sql) { return scalar(QString::fromLatin1(sql), {paperStudent}).toInt(); }
};

TEST_P(Form50Test, LoadShowsTheCoveredPaperWithTheUser)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数第五章测试题"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command15->isEnabled());
    EXPECT_EQ(form->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(form->Label36->text(), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("五、证明题（5分）"));
}

TEST_P(Form50Test, EnterMovesThroughTheFiftyFourBoxesIntoTheFigures)
{
    draw();
    form->TxtT2(8)->setFocus();
    QTest::keyClick(form->TxtT2(8), Qt::Key_Return);
    EXPECT_TRUE(form->TxtT2(9)->hasFocus());
    // Box 54 is the last of the numbered row, so Enter has to leave the array here and go on to
    // question 16's own box.
    form->TxtT2(54)->setFocus();
    QTest::keyClick(form->TxtT2(54), Qt::Key_Return);
    EXPECT_TRUE(form->Txtch5T16->hasFocus());
}

TEST_P(Form50Test, ValuesTypedWithEnterLandOneInEveryBoxToTheProof)
{
    // The last box of the chain depends on the drawn proof variant, so the walk is repeated on
    // three papers.
    for (int round = 0; round < 3; ++round) {
        draw();
        // Questions 1 to 15 as numbered, question 16's box, question 17's type code and
        // its two semi-axes, and the drawn proof's order box.
        std::vector<QLineEdit *> order;
        for (int i = 1; i <= 54; ++i)
            order.push_back(form->TxtT2(i));
        order.push_back(form->Txtch5T16);
        for (int i = 0; i <= 2; ++i)
            order.push_back(form->Txtch5T17(i));
        // Just the drawn variant's order box belongs to the chain; the four others are in hidden
        // frames.
        QLineEdit *proof = form->TxtCh5T18(form->paper().variant);
        order.push_back(proof);
        QStringList values;
        // The values 100 to 154 are all different, one for each of the 54 boxes and question 16's.
        // A box that was skipped or filled twice therefore shows up in the comparison after the
        // loop.
        for (int k = 0; k < 55; ++k)
            values << QString::number(100 + k);
        // Four more values complete the 59 boxes: 54 + 1 + 3 + 1. The type code is a single digit,
        // and the semi-axes are typed once with and once without the leading zero.
        values << QStringLiteral("3") << QStringLiteral("0.577") << QStringLiteral(".408") << QStringLiteral("1");
        // Drops what drawing the paper may have recorded, so that the check at the end of the
        // round sees only messages raised while typing.
        messages.clear();
        // Only the first box gets its focus from the test. From there on the form's own Enter
        // handling has to move it, and the keys go to whichever widget really has the focus.
        order.front()->setFocus();
        for (std::size_t k = 0; k < order.size(); ++k) {
            QWidget *focused = QApplication::focusWidget();
            // Stops at the first wrong step, since each later box would only repeat the same
            // shift. The round and position in the output tell where the chain broke.
            ASSERT_EQ(focused, order[k]) << round << " " << k;
            QTest::keyClicks(focused, values[static_cast<int>(k)]);
            QTest::keyClick(focused, Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget(), proof); // the chain's end keeps the focus
        for (std::size_t k = 0; k < order.size(); ++k)
            EXPECT_EQ(order[k]->text(), values[static_cast<int>(k)]) << k;
        EXPECT_EQ(form->Txtch5T17(0)->text(), QStringLiteral("3"));
        EXPECT_EQ(form->Txtch5T17(1)->text(), QStringLiteral("0.577"));
        // The text must stay as typed: ".408" does not become "0.408".
        EXPECT_EQ(form->Txtch5T17(2)->text(), QStringLiteral(".408"));
        EXPECT_TRUE(messages.calls().empty());
        submit();
    }
}

TEST_P(Form50Test, AFullPaperIsMarkedGreenScoresAHundredAndIsStored)
{
    // Fixes the time so that the test does not depend on the real clock. The paper is drawn at
    // 10:00, and moving the clock to 10:40 before the submission makes it a forty-minute sitting.
    platform::ClockOverride clock(testsupport::at("2026-12-17 10:00:00"));
    draw();
    // The running test is flagged with -1, not 1, so comparisons with this shared value have to
    // use that number.
    EXPECT_EQ(data::shared().Chapter5TestActive, -1);
    typeAnswers(chapter5RightAnswers(form->paper()));
    clock.set(testsupport::at("2026-12-17 10:40:00"));
    submit();
    // Exactly one message may appear for a submission; a warning on top of the result would make
    // it two.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("线性代数第5章自测题"));
    for (int i = 1; i <= 54; ++i)
        EXPECT_EQ(backColour(form->TxtT2(i)), QColor(0, 255, 0)) << i;
    EXPECT_EQ(backColour(form->Txtch5T16), QColor(0, 255, 0));
    // Only the drawn variant's box is checked for green, although typeAnswers filled all five.
    EXPECT_EQ(backColour(form->TxtCh5T18(form->paper().variant)), QColor(0, 255, 0));
    EXPECT_EQ(form->Label34->text(), QStringLiteral("100"));
    const data::SharedState &s = data::shared();
    // Points by question: five at 3, five at 5, five at 9 and three at 5, which is 15 + 25 + 45 +
    // 15 = 100.
    const int points[] = {3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 5, 5, 5};
    for (int q = 1; q <= 18; ++q)
        EXPECT_EQ(s.QuestionScores(q), points[q - 1]) << q;
    // The same 100 points split by subject area: 11 + 22 + 13 + 30 + 9 + 10 + 5. A change to the
    // points of one question has to be matched in its area here.
    const int maxima[] = {11, 22, 13, 30, 9, 10, 5};
    for (int a = 1; a <= 7; ++a)
        EXPECT_EQ(s.AreaScores(a), maxima[a - 1]) << a;
    EXPECT_EQ(stored("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 5"), 100);
    EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 5"), 1);
    // The analysis table holds percentages, not points, so a full paper gives 100 in each column
    // whatever the size of the area. T5_0 stands for areas 6 and 7 together.
    for (const char *column : {"Score", "T5_1", "T5_2", "T5_3", "T5_4", "T5_5", "T5_0"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM exam_analyse_05 WHERE Userid = ?").arg(QLatin1String(column)),
                         {paperStudent})
                      .toInt(),
                  100)
            << column;
}

TEST_P(Form50Test, PercentagesJoinGeometryAndProofAndADeclinedSubmissionChangesNothing)
{
    draw();
    Chapter5Answers a = chapter5RightAnswers(form->paper());
    a.TxtT2(1) = QStringLiteral("x"); // area 1: 8 of 11, 73 %
    a.Txtch5T16.clear();              // geometry and proof: 10 of 15, 67 %
    typeAnswers(a);
    // Answers No to the question whether to submit. The paper has to stay open as it was: the
    // button still enabled, the text kept, the boxes white and no row stored.
    submit(platform::MsgNo);
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_EQ(form->TxtT2(1)->text(), QStringLiteral("x"));
    EXPECT_EQ(backColour(form->TxtT2(1)), QColor(255, 255, 255));
    // Counts rows instead of reading a score, because a stored score of 0 must not pass for no
    // row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM exam_score WHERE Userid = ? AND Testid = 5"), {paperStudent})
                  .toInt(),
              0);
    // The same paper is now submitted for real. It loses 3 points for question 1 and 5 for
    // question 16, so 100 - 8 = 92.
    submit();
    EXPECT_EQ(form->Label34->text(), QStringLiteral("92"));
    // Percentages are rounded to whole numbers: 8 / 11 = 72.7 is stored as 73, and 10 / 15 = 66.7
    // as 67.
    EXPECT_EQ(stored("SELECT T5_1 FROM exam_analyse_05 WHERE Userid = ?"), 73);
    EXPECT_EQ(stored("SELECT T5_0 FROM exam_analyse_05 WHERE Userid = ?"), 67);
    EXPECT_EQ(stored("SELECT Score FROM exam_analyse_05 WHERE Userid = ?"), 92);
    // The declined attempt did not count as a sitting, so this is still the first.
    EXPECT_EQ(stored("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 5"), 1);
}

TEST_P(Form50Test, ThePicturesAndTheProofVariantFollowTheDraw)
{
    for (int n = 0; n < 6; ++n) {
        draw();
        const Chapter5Paper &p = form->paper();
        EXPECT_FALSE(form->PictureCh5T161->isBlank());
        EXPECT_FALSE(form->PictureCh5T162->isBlank());
        EXPECT_FALSE(form->PictureCh5T17->isBlank());
        // Label k belongs to sub-question k + 1, and label 4 is shared by the sub-questions above
        // 1. For sub-question 3, labels 2 and 4 show and the others stay hidden.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(form->Labch5T16(k)->isVisibleTo(form), k == p.subQuestion - 1);
        EXPECT_EQ(form->Labch5T16(4)->isVisibleTo(form), p.subQuestion > 1);
        for (int v = 1; v <= 5; ++v)
            EXPECT_EQ(form->FrameCh5T18(v)->isVisibleTo(form), v == p.variant);
        // The sketch passes through the vertex on the eigenvector line y = x, at the
        // true semi-axis 1/√k.
        const double u = ConicScale / std::sqrt(double(p.Ch5Q17Lambda1)) * M_SQRT1_2;
        EXPECT_EQ(form->PictureCh5T17->colourAt(u, u), QColor(0, 0, 255));
        // The order of the proof statements is kept in the shared state as well as in the paper,
        // and the two must agree after each draw.
        EXPECT_EQ(data::shared().ProofStatementOrder(1), p.ProofStatementOrder(1));
        const QString html = form->questionTexts(18)->templateText();
        EXPECT_TRUE(html.contains(QStringLiteral("18. "))) << p.variant;
        submit();
    }
}

TEST_P(Form50Test, EachProofScoresItsKeyedOrdersThroughItsWorkAreaAndNoOther)
{
    struct Case {
        int variant, sub;
        // Each order in keyed must earn the full 5 points and each in other must earn 0, so a
        // proof that is one statement short gets no part marks.
        std::vector<std::vector<int>> keyed, other;
    };
    // Some proofs accept several orders. In variant 4, statements 4 and 5 may change places, and
    // so may 7 and 8, but 2 before 1 fails. In variant 5, statement 1 may stand anywhere among the
    // first three as long as 2 comes before 3. Orders keyed for one sub-variant appear under the
    // other as wrong ones.
    const std::vector<Case> cases = {
        {1, 0, {{1, 2, 3, 4}}, {{1, 2, 3, 5, 6, 7, 8, 9}, {1, 10, 11, 4}, {2, 3, 4}}},
        {1, 1, {{1, 2, 3, 5, 6, 7, 8, 9}}, {{1, 2, 3, 4}, {1, 2, 3, 5, 6, 12, 8, 9}}},
        {2, 0, {{1, 2, 3, 4}, {5, 6, 7, 8, 9}}, {{6, 7, 8, 9}, {1, 10, 11, 4}, {5, 6, 13, 14, 15}}},
        {3, 0, {{1, 2, 3, 4}}, {{7, 8, 9, 10, 11, 12, 13, 14, 15}, {5}, {1, 2, 3}}},
        {3, 1, {{7, 8, 9, 10, 11, 12, 13, 14, 15}}, {{1, 2, 3, 4}, {7, 8, 9, 10, 11, 12, 13, 14}}},
        {3,
         2,
         {{16, 17, 18, 19, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20}, {19, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
         {{7, 8, 9, 10, 11, 12, 13, 14, 15}, {16, 17, 18, 20}}},
        {4,
         0,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 5, 4, 6, 8, 7, 9}},
         {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 1, 3, 4, 5, 6, 7, 8, 9}}},
        {5, 0, {{1, 2, 3, 4, 5}, {2, 3, 1, 4, 5}, {2, 1, 3, 4, 5}}, {{1, 3, 2, 4, 5}, {6, 7, 8, 9, 10, 11, 12}}},
        {5, 1, {{6, 7, 8, 9, 10, 11, 12}}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(drawProof(c.variant, c.sub)) << c.variant << "/" << c.sub;
        // All orders of a case run on the one drawn paper, so each must replace the order typed
        // before it. The submission waits until the last has been scored.
        for (const auto &order : c.keyed)
            EXPECT_EQ(proveWith(order), 5) << c.variant << "/" << c.sub << " keyed " << order.front();
        for (const auto &order : c.other)
            EXPECT_EQ(proveWith(order), 0) << c.variant << "/" << c.sub << " other " << order.size();
        submit();
    }
}

// The work areas of the determinants and eigenvalues set each statement as one formula:
// "P₁ = |25| = 25" and "λ₁ = 9，λ₂ = 27，λ₃ = 27" in the face and size of the formula
// pictures beside them, and a determinant stands on the line of its "=" ("P₂ =", the
// determinant, "= 459" side by side), never on a line of its own.
TEST_P(Form50Test, TheWorkAreasStatementsAreEachOneFormulaOnOneLine)
{
    for (const int variant : {1, 2}) {
        ASSERT_TRUE(drawProof(variant, 0)) << variant;
        // Built from the paper on the form, so its fields hold the same numbers as the work area
        // opened below.
        const ProofMember member = chapter5ProofMember(variant, &form->paper());
        ASSERT_TRUE(member.documentFields.has_value());
        for (const char *name :
             {"p1", "m", "det", "negDet", "lowerMinor", "eigen", "decoyEigen", "l1eq", "factors", "decoyFactors"}) {
            const QString html = member.documentFields->value(QString::fromLatin1(name));
            // The helper returns the pieces of the formula that break the rule, so an empty string
            // is the passing result and a failure prints the offending text.
            EXPECT_EQ(testsupport::piecesOutsideTheFormulaFace(html).toStdString(), "") << variant << " " << name;
        }
        QTest::mouseClick(form->CmdCh5ZMT(variant), Qt::LeftButton);
        settle();
        // The two windows are different types, so both are cast to their common base to give the
        // conditional expression a single type.
        ProofWorkArea *area = variant == 1 ? static_cast<ProofWorkArea *>(platform::peek<Frmch5T18_1>())
                                           : static_cast<ProofWorkArea *>(platform::peek<Frmch5T18_2>());
        ASSERT_NE(area, nullptr) << variant;
        int determinants = 0;
        for (int k = 0; k < member.statementCount; ++k) {
            const QTextDocument *statement = area->OLE1(k)->document();
            // Tables are found among the child frames of the document's root. A frame of another
            // kind makes qobject_cast return null and is passed over.
            for (QTextFrame *frame : statement->rootFrame()->childFrames()) {
                const auto *table = qobject_cast<QTextTable *>(frame);
                if (!table)
                    continue;
                // A table of the document itself lays a line out; a determinant stands in
                // one of its cells, beside its "=".
                EXPECT_EQ(table->rows(), 1)
                    << variant << " statement " << k + 1 << ": " << qPrintable(statement->toPlainText());
                // A determinant is told from other nested tables by having more than one row. The
                // boolean adds 1 for each one found.
                for (QTextFrame *inner : table->childFrames())
                    determinants += qobject_cast<QTextTable *>(inner) && qobject_cast<QTextTable *>(inner)->rows() > 1;
            }
        }
        // Guards against an empty success: if no statement held a nested determinant, the row
        // check above would have nothing to prove.
        EXPECT_GE(determinants, variant == 1 ? 3 : 6) << variant;
        platform::FormRegistry::unloadForm(area);
        settle();
        submit();
    }
}

TEST_P(Form50Test, EveryFieldOfTheWorkAreasDocumentsIsFilled)
{
    // Matches a {{...}} placeholder and captures what stands between the braces. The second
    // pattern recognises a run of cells: "M(1..9)" gives the name M and the bounds 1 and 9.
    static const QRegularExpression field(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    std::set<int> seen;
    // Draws until each of the five proof variants has come up, at most 200 times. The check after
    // the loop fails if one was missed, as its documents would then have gone unread.
    for (int tries = 0; tries < 200 && seen.size() < 5; ++tries) {
        draw();
        const Chapter5Paper &p = form->paper();
        seen.insert(p.variant);
        const ProofMember member = chapter5ProofMember(p.variant, &p);
        ASSERT_TRUE(member.documentFields.has_value());
        const QHash<QString, QString> fields = *member.documentFields;
        // The documents of a variant are its heading and one file per statement, s1.html up to the
        // statement count.
        QStringList files{member.headingDocument};
        for (int s = 1; s <= member.statementCount; ++s)
            files << QStringLiteral("s%1.html").arg(s);
        for (const QString &file : files) {
            QFile f(member.contentFolder + QLatin1Char('/') + file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QString text = QString::fromUtf8(f.readAll());
            for (auto it = field.globalMatch(text); it.hasNext();) {
                // What follows a bar in a placeholder is not part of the field name and is cut
                // off; the rest is split at the spaces.
                QStringList words = it.next().captured(1).section(QLatin1Char('|'), 0, 0).split(QLatin1Char(' '));
                if (words.size() > 3)
                    words = words.mid(3); // a matrix or determinant: its cells
                for (const QString &word : words) {
                    const auto m = range.match(word);
                    if (!m.hasMatch()) {
                        // Only the presence of the name is asked for, so a field that is filled
                        // with an empty text passes.
                        EXPECT_TRUE(fields.contains(word))
                            << p.variant << " " << file.toStdString() << " " << word.toStdString();
                        continue;
                    }
                    // Both ends of the range belong to it, so each index from the first to the
                    // last needs a field of its own.
                    for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
                        EXPECT_TRUE(fields.contains(QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i)))
                            << p.variant << " " << file.toStdString() << " " << word.toStdString();
                }
            }
        }
        submit();
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_P(Form50Test, WorkedAnswersShowTheirPaperAndFollowARedraw)
{
    // The deciding conclusion of each question's drawn statement, by the banks' rules.
    auto check = [&](auto *window, int question, int number, const QString &truth) {
        // ASSERT_NE leaves only this lambda when the window is missing, so the test goes on to the
        // other questions. The lambda takes the window as auto because each question has its own
        // window type.
        ASSERT_NE(window, nullptr) << question;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("第%1题解答").arg(question));
        // The window remembers the paper and question it was opened for, and this key has to be
        // the chapter-5 one with the right number.
        EXPECT_EQ(window->opener(), AnswerOpener::chapter(chapter5PaperKey(), question));
        const auto &shown = window->shownFields();
        EXPECT_EQ(shown.value(QStringLiteral("verdict")), kinds::chapter5StatementTrue(question, number)
                                                              ? QStringLiteral("正确的。")
                                                              : QStringLiteral("错误的。"));
        // Ties the paper's key to the statement bank: "1" for a true statement and "0" for a false
        // one. A key out of step with the bank would otherwise mark right answers wrong.
        EXPECT_EQ(truth, kinds::chapter5StatementTrue(question, number) ? QStringLiteral("1") : QStringLiteral("0"));
        // The number of the conclusion that decides the statement must be cited in brackets, and
        // the mark beside that same conclusion must be filled in.
        const int c = kinds::workChapter5Statement(question, number, truth).conclusion;
        EXPECT_EQ(shown.value(QStringLiteral("cite")), QStringLiteral("(%1)").arg(c));
        EXPECT_FALSE(shown.value(QStringLiteral("mark%1").arg(c)).isEmpty());
        EXPECT_TRUE(window->Working->toPlainText().contains(shown.value(QStringLiteral("verdict"))));
    };
    EXPECT_EQ(form->answerButtons.upperBound(), kChapter5WorkedAnswers);
    for (int round = 0; round < 12; ++round) {
        draw();
        // Submits a blank paper, after which the answer buttons are expected to be enabled. The
        // windows are then opened one after another and left open together for the checks below.
        submit();
        for (int q = 1; q <= kChapter5WorkedAnswers; ++q) {
            ASSERT_TRUE(form->CmdT2(q)->isEnabled()) << q;
            QTest::mouseClick(form->CmdT2(q), Qt::LeftButton);
            settle();
        }
        const Chapter5Paper &p = form->paper();
        check(platform::peek<Frm5T1>(), 1, p.statement<1>().number(), p.statement<1>().truth(0));
        check(platform::peek<Frm5T2>(), 2, p.statement<2>().number(), p.statement<2>().truth(0));
        check(platform::peek<Frm5T3>(), 3, p.statement<3>().number(), p.statement<3>().truth(0));
        check(platform::peek<Frm5T4>(), 4, p.statement<4>().number(), p.statement<4>().truth(0));
        check(platform::peek<Frm5T5>(), 5, p.statement<5>().number(), p.statement<5>().truth(0));
        auto *w6 = platform::peek<Frm5T6>();
        ASSERT_NE(w6, nullptr);
        EXPECT_EQ(w6->shownFields().value(QStringLiteral("solution")), QStringLiteral("t = ") + p.t);
        EXPECT_EQ(w6->shownFields().value(QStringLiteral("LabT2602(0)")), p.LabT2602(0));
        auto *w7 = platform::peek<Frm5T7>();
        ASSERT_NE(w7, nullptr);
        // Only the end of the equation is compared, so the test does not depend on how its left
        // side is set out.
        EXPECT_TRUE(w7->shownFields().value(QStringLiteral("equation")).endsWith(QStringLiteral(" = ") + p.LabT7Jd));
        auto *w8 = platform::peek<Frm5T8>();
        ASSERT_NE(w8, nullptr);
        EXPECT_TRUE(w8->shownFields().value(QStringLiteral("equation")).endsWith(QStringLiteral(" = ") + p.LabT8Jd(0)));
        auto *w9 = platform::peek<Frm5T9>();
        ASSERT_NE(w9, nullptr);
        // The nine cells 10 to 18 of question 9's key have to appear under the same names in the
        // window.
        for (int i = 10; i <= 18; ++i)
            EXPECT_EQ(w9->shownFields().value(QStringLiteral("LabT9Jd(%1)").arg(i)), p.LabT9Jd(i));
        auto *w10 = platform::peek<Frm5T10>();
        ASSERT_NE(w10, nullptr);
        EXPECT_EQ(w10->shownFields().value(QStringLiteral("key")), p.LabT10Jd(0));
        EXPECT_EQ(w10->shownFields().value(QStringLiteral("c0")), p.LabT10Jd(0));
        EXPECT_EQ(w10->shownFields().value(QStringLiteral("M9")), QStringLiteral("c"));
        auto *w11 = platform::peek<Frm5T11>();
        ASSERT_NE(w11, nullptr);
        // The key holds the three eigenvalues in places 0 to 2 and the eigenvectors behind them,
        // three places each: vector 1 in 3 to 5, vector 2 in 6 to 8, vector 3 in 9 to 11.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(w11->shownFields().value(QStringLiteral("lambda%1").arg(k)), p.LabT11Jd(k - 1));
            // A - λE applied to the shown eigenvector gives zero.
            for (int row = 0; row < 3; ++row) {
                long long sum = 0;
                // The matrix cells are numbered by rows from 1, so row 1, column 2 (both counted
                // from 0) is cell 3 + 2 + 1 = 6. The sums are whole numbers and can be compared
                // with 0 exactly.
                for (int col = 0; col < 3; ++col)
                    sum += w11->shownFields().value(QStringLiteral("M%1_%2").arg(k).arg(3 * row + col + 1)).toLongLong()
                           * p.LabT11Jd(3 * k + col).toLongLong();
                EXPECT_EQ(sum, 0) << k << ' ' << row;
            }
        }
        auto *w12 = platform::peek<Frm5T12>();
        ASSERT_NE(w12, nullptr);
        EXPECT_EQ(w12->shownFields().value(QStringLiteral("solutionX")), QStringLiteral("x = ") + p.LabT12Jd(0));
        EXPECT_EQ(w12->shownFields().value(QStringLiteral("solutionY")), QStringLiteral("y = ") + p.LabT12Jd(1));
        auto *w13 = platform::peek<Frm5T13>();
        ASSERT_NE(w13, nullptr);
        // P1 to P9 in the window are places 3 to 11 of question 13's key. Question 14 below works
        // the same way from place 12 on.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w13->shownFields().value(QStringLiteral("P%1").arg(i + 1)), p.LabT13Jd(3 + i));
        auto *w14 = platform::peek<Frm5T14>();
        ASSERT_NE(w14, nullptr);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w14->shownFields().value(QStringLiteral("M%1").arg(i + 1)), p.LabT14Jd(12 + i));
        // Question 15's worked answer shows the key the paper was scored with.
        auto *w15 = platform::peek<Frm5T15>();
        ASSERT_NE(w15, nullptr);
        EXPECT_EQ(w15->windowTitle(), QStringLiteral("第15题解答"));
        // The qualified name picks the key() of this one base class of the paper. The key is
        // checked for text first, because two empty strings would also compare equal.
        EXPECT_FALSE(p.kinds::PositiveDefiniteQuestion::key().isEmpty());
        EXPECT_EQ(w15->shownFields().value(QStringLiteral("key")), p.kinds::PositiveDefiniteQuestion::key());
        // A new draw closes them, so the next opening explains the new paper.
        draw();
        EXPECT_EQ(platform::peek<Frm5T1>(), nullptr);
        EXPECT_EQ(platform::peek<Frm5T15>(), nullptr);
        EXPECT_EQ(platform::peek<Frm5T5>(), nullptr);
        EXPECT_EQ(platform::peek<Frm5T7>(), nullptr);
    }
}

TEST_P(Form50Test, TheAnalysisNamesTheStudentAndBandsTheAreas)
{
    draw();
    Chapter5Answers a = chapter5RightAnswers(form->paper());
    // Question 15 is worth 9 points, so the total is 91. Computation falls to 36 of 45, which is
    // exactly 0.8 and still earns the top verdict checked below.
    a.TxtT2(54).clear(); // question 15 lost: area 5 poor, computation 36 of 45
    typeAnswers(a);
    submit();
    QTest::mouseClick(form->Command15, Qt::LeftButton);
    settle();
    auto *report = platform::peek<ch5report>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
    EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的张三同学："));
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("91"));
    EXPECT_EQ(report->Label1(16)->text(), QStringLiteral("0"));
    EXPECT_EQ(report->Label1(26)->text(), QStringLiteral("二次型的正定性"));
    EXPECT_EQ(report->Label1(29)->text(), QStringLiteral("很好。"));
    EXPECT_EQ(report->Label1(31)->text(), QStringLiteral("很棒，"));
    // A new paper closes it; the analysis of the next paper is that paper's.
    draw();
    EXPECT_EQ(platform::peek<ch5report>(), nullptr);
    // This paper is submitted blank, so the report opened next must show none of the 91 points of
    // the previous one.
    submit();
    testsupport::expectBlankPaperAnalysis(testsupport::openAnalysis<ch5report>(form), form);
}

TEST_P(Form50Test, TheTestMenuOpensTheChapter5Paper)
{
    // The fixture has already loaded the form. It is unloaded first so that the menu launch has to
    // create the window itself and cannot hand back the open one.
    platform::unload<Form50>();
    settle();
    platform::Form *opened = shell::launch(QStringLiteral("Form50"));
    EXPECT_NE(dynamic_cast<Form50 *>(opened), nullptr);
}

KESTRUM_CATALOG_TESTS(Form50Test);

// Every field of every question document is filled on drawn papers (the one left
// blank on purpose is the off-diagonal of question 12's B).
TEST(Form50Documents, EveryFieldIsFilled)
{
    static const QRegularExpression field(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    const QDir folder(QStringLiteral(":/content/exams/chapter5/form50"));
    for (int n = 0; n < 50; ++n) {
        // Fixed seeds, 800 to 849, make the fifty papers the same on each run, so a failure can be
        // repeated.
        platform::seedRandom(800 + n);
        Chapter5Paper paper;
        generateChapter5Questions(paper);
        const QHash<QString, QString> fields = chapter5DocumentFields(paper);
        // Question 18 shows the drawn variant's proposition only.
        QString proposition = QStringLiteral("q18_%1").arg(paper.variant);
        // The sub-variant is counted from 0 in the paper and from 1 in the file name: variant 3
        // with sub-variant 1 reads q18_3_2.html. Other variants have no second number.
        if (paper.variant == 3 || paper.variant == 5)
            proposition += QStringLiteral("_%1").arg((paper.variant == 3 ? paper.OLECh5T18_3 : paper.OLECh5T18_5) + 1);
        for (const QString &file : folder.entryList({QStringLiteral("*.html")})) {
            // The other propositions of question 18 are passed over, since their fields need not
            // be filled for this paper.
            if (file.startsWith(QStringLiteral("q18_")) && file != proposition + QStringLiteral(".html"))
                continue;
            QFile f(folder.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto it = field.globalMatch(text); it.hasNext();) {
                QStringList words = it.next().captured(1).section(QLatin1Char('|'), 0, 0).split(QLatin1Char(' '));
                if (words.size() > 3)
                    words = words.mid(3);
                for (const QString &word : words) {
                    const auto m = range.match(word);
                    if (!m.hasMatch()) {
                        // A single field only has to exist, which lets a deliberately blank one
                        // pass. The cells of a range below must also have text.
                        EXPECT_TRUE(fields.contains(word)) << file.toStdString() << " " << word.toStdString();
                        continue;
                    }
                    for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
                        EXPECT_FALSE(fields.value(QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i)).isEmpty())
                            << file.toStdString() << " " << word.toStdString() << " " << i;
                }
            }
        }
    }
}

// Every formula the documents compose from the drawn numbers is set throughout in the
// face and size of the formula pictures beside it: its signs, bars and "=", and its
// exponents (A², A*, the transposed vectors' T) too.
TEST(Form50Documents, EveryComposedFormulaIsInTheFormulaFace)
{
    static const char *const formulas[] = {"Ax",          "AB",        "BA",           "Astar",        "lambda1",
                                           "lambda2",     "p1",        "p2",           "eigenvalues7", "eigenvalues8",
                                           "polynomial8", "form9",     "form10",       "form15",       "eigenvalues14",
                                           "vector14a",   "vector14b", "equation18_4", "equation18_5", "shift18_5"};
    for (int n = 0; n < 20; ++n) {
        platform::seedRandom(900 + n);
        Chapter5Paper paper;
        generateChapter5Questions(paper);
        const QHash<QString, QString> fields = chapter5DocumentFields(paper);
        for (const char *name : formulas) {
            const QString html = fields.value(QString::fromLatin1(name));
            // value() gives an empty string for an unknown name, and an empty formula has no piece
            // in the wrong face. Without this check a renamed field would pass unnoticed.
            EXPECT_FALSE(html.isEmpty()) << name;
            EXPECT_EQ(testsupport::piecesOutsideTheFormulaFace(html).toStdString(), "") << name;
        }
        // The transposition's T is upright, as the pictures print it.
        QTextDocument vector;
        // The formula is parsed into a document so that its formats can be read run by run. The T
        // is a run of its own when its format differs from its neighbours, and exactly one must be
        // found in the first paragraph.
        vector.setHtml(fields.value(QStringLiteral("vector14a")));
        int transposed = 0;
        for (auto it = vector.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QLatin1String("T")) {
                ++transposed;
                EXPECT_FALSE(it.fragment().charFormat().fontItalic());
            }
        EXPECT_EQ(transposed, 1);
    }
}

// --- The analysis rules, without a window.

TEST(Chapter5Analysis, BandsVerdictsAndMessages)
{
    platform::FixedArray<int, 1, 7> areas;
    // The points add up to 72, the total passed in below. Area 5 has 0 of 9 and is the poor one,
    // while areas 1, 3 and 7 are full.
    const int values[7] = {11, 11, 13, 24, 0, 8, 5};
    for (int k = 1; k <= 7; ++k)
        areas(k) = values[k - 1];
    // 24 of 30 and 8 of 10 are exactly 0.8: good; 11 of 22 is exactly 0.5: fair.
    const ScoreAnalysis a = analyseChapter5(areas, 27, 72, QStringLiteral("王五"));
    EXPECT_TRUE(a.message.isEmpty());
    // The lists are compared whole, so the names must also come in the order of the areas.
    EXPECT_EQ(a.good, (QStringList{"正交向量组与正交矩阵", "二次型", "相似矩阵", "几何题", "证明题"}));
    EXPECT_EQ(a.fair, (QStringList{"特征值与特征向量"}));
    EXPECT_EQ(a.poor, (QStringList{"二次型的正定性"}));
    // 27 of 45 is exactly 0.6 and still fair, and 26 of 45, about 0.58, falls below it further
    // down. The limit for computation is thus stricter than that for an area, where 0.5 is still
    // fair.
    EXPECT_EQ(a.computation, QStringLiteral("一般。"));
    EXPECT_EQ(a.overall, QStringLiteral("一般，"));
    EXPECT_EQ(analyseChapter5(areas, 36, 85, QString()).computation, QStringLiteral("很好。"));
    EXPECT_EQ(analyseChapter5(areas, 26, 85, QString()).computation, QStringLiteral("有待提高！！"));
    // Only the end of the message is compared. The total of 100 brings a message, whereas 72 above
    // leaves it empty.
    EXPECT_TRUE(analyseChapter5(areas, 0, 100, QStringLiteral("王五")).message.endsWith(QStringLiteral("再接再厉。")));
}

} // namespace

namespace {

// The lines of the paragraph of the document that holds the text.
int linesOfParagraphWith(QTextDocument *document, const QString &text)
{
    // Asking for the size makes the document lay itself out. Before that a block's layout has no
    // lines to count.
    document->size(); // laid out
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text().contains(text))
            return block.layout()->lineCount();
    // 0 when no paragraph holds the text. The callers expect exactly 1, so a missing phrase fails
    // just as a wrapped one does.
    return 0;
}

} // namespace

// "其中 A =" stands on one line before its matrix, never wrapped below it.
TEST_P(Form50Test, TheNameOfAMatrixStandsOnTheLineOfTheMatrix)
{
    for (int n = 0; n < 3; ++n) {
        draw();
        for (int q : {13, 17})
            EXPECT_EQ(linesOfParagraphWith(form->questionTexts(q)->document(), QStringLiteral("其中")), 1) << q;
        submit();
    }
    // Question 18's matrix variants: "设有矩阵 A =" stands on one line before the matrix.
    std::set<int> seen;
    // Only variants 1 and 2 set a matrix into the proposition. Up to 40 papers are drawn until
    // both have been seen, and the count after the loop makes sure that neither was left out.
    for (int n = 0; n < 40 && seen.size() < 2; ++n) {
        draw();
        const int variant = static_cast<const kinds::EigenProofQuestion &>(form->paper()).variant;
        if (variant == 1 || variant == 2) {
            seen.insert(variant);
            // As narrow as the text beside the proof box stands at 1366×768.
            QTextDocument *document = form->questionTexts(18)->document();
            // A narrower page forces a new layout, and the phrase must still not break at this
            // width.
            document->setTextWidth(440);
            EXPECT_EQ(linesOfParagraphWith(document, QStringLiteral("设有矩阵")), 1) << variant;
        }
        submit();
    }
    EXPECT_EQ(seen.size(), 2u);
}

// Question 16's two pictures show every line whole, with room to the edge, for every
// matrix the generator draws (its rarest, farthest-reaching one included), and are
// still drawn to the true values: both at one scale, each image ending at A·x.
TEST(Form50Pictures, Question16ShowsEveryLineWholeAtOneScale)
{
    widgets::DrawingBox left, right;
    // The boxes have the same height but different widths. A scale worked out for each box on its
    // own could therefore differ, which the first check on each matrix rules out.
    left.resize(333, 333);
    right.resize(420, 333);
    auto check = [&](const kinds::EigenPictureQuestion &q) {
        drawEigenPictures(q, &left, &right);
        EXPECT_EQ(left.pixelsPerUnit(), right.pixelsPerUnit());
        for (const widgets::DrawingBox *box : {&left, &right}) {
            const QRectF shown = box->visibleArea();
            const double margin = std::min(shown.width(), shown.height()) * 0.05;
            const QRectF inner = shown.adjusted(margin, margin, -margin, -margin);
            for (const widgets::DrawingBox::Line &l : box->lines()) {
                // Axes may run right to the edge, so they are held to the visible area and not to
                // the margin. A line along an axis counts as one only above 2000 units: the image
                // (-2, 0) of the unit vector is exactly 2000 long and is still checked as a
                // vector.
                const bool axis = (l.line.y1() == 0 && l.line.y2() == 0) || (l.line.x1() == 0 && l.line.x2() == 0);
                if (axis && l.line.length() > 2000) {
                    EXPECT_GE(l.line.x1(), shown.left() - 1e-9);
                    EXPECT_LE(l.line.x2(), shown.right() + 1e-9);
                    continue;
                }
                EXPECT_TRUE(inner.contains(l.line.p1()) && inner.contains(l.line.p2()))
                    << "A = " << q.Ch5Q16Matrix(0) << " " << q.Ch5Q16Matrix(1) << " / " << q.Ch5Q16Matrix(2) << " "
                    << q.Ch5Q16Matrix(3) << ": a line to (" << l.line.x2() << ", " << l.line.y2() << ") in "
                    << shown.right() << " x " << shown.bottom();
            }
        }
        for (int theta = 0; theta <= 360; theta += 10) {
            // The shortened value of π matters. At 360° it is off by about 1.3e-6 radians, or some
            // 0.001 units at this scale, far more than the 1e-6 allowed below, so the drawing has
            // to use the same constant.
            const double c = std::cos(theta * 3.141592 / 180), s = std::sin(theta * 3.141592 / 180);
            const QPointF end(1000 * (q.Ch5Q16Matrix(0) * c + q.Ch5Q16Matrix(1) * s),
                              1000 * (q.Ch5Q16Matrix(2) * c + q.Ch5Q16Matrix(3) * s));
            // Looks for a line from the origin to the image of the unit vector at this angle, with
            // 1000 units to 1. For the matrix (-2, -2 / 0, -3) the line at 90° ends near (-2000,
            // -3000).
            EXPECT_TRUE(std::any_of(right.lines().begin(), right.lines().end(),
                                    [&](const widgets::DrawingBox::Line &l) {
                                        return l.line.p1() == QPointF(0, 0) && QLineF(l.line.p2(), end).length() < 1e-6;
                                    }))
                << theta;
        }
    };
    platform::seedRandom(16);
    // Stops at the first matrix that fails, so that the output shows one bad case and not
    // hundreds.
    for (int n = 0; n < 500 && !HasFailure(); ++n)
        check(kinds::drawEigenPicture());
    // The draw of r = 0 at every step: A = (-2, -2 / 0, -3).
    platform::RandomScript zeros;
    // Supplies zeros for the generator's random numbers. The script has to be in place before the
    // draw that uses it.
    for (int k = 0; k < 8; ++k)
        zeros.push(0.0);
    const kinds::EigenPictureQuestion farthest = kinds::drawEigenPicture();
    // Makes sure that the scripted zeros really led to the intended matrix; with any other, the
    // farthest case would go unchecked.
    ASSERT_EQ(farthest.Ch5Q16Matrix(3), -3);
    check(farthest);
}
