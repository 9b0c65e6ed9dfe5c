// Every box of every paper is read as it shows: a right sheet whose every answer is
// pasted with a carriage return, a line feed, tabs or full-width blanks around it scores
// exactly as the sheet typed plainly, box for box, the text answers (signs, "n!", proof
// orders, relations, the comprehensive paper's key texts) as much as the numbers; a box
// that shows only blanks is never right; a blank inside a text answer still counts.

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter3/chapter3_paper.h"
#include "exams/chapter4/chapter4_paper.h"
#include "exams/chapter5/chapter5_paper.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter1/fill_in.h"
#include "exams/kinds/proof_order.h"
#include "platform/random.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace exams;
using testsupport::emptySpellings;
using testsupport::shownSpellings;

namespace {

// Paper n of a chapter is drawn from its seed plus n, so the twelve papers come from twelve
// consecutive seeds, such as 4601 to 4612 for chapter 1.
constexpr int Papers = 12;

// One chapter's paper through its box table: its right sheet respelled box by box.
template <class Paper, class Answers, class Score, std::size_t N>
void checkChapter(const char *chapter, std::uint64_t seed, void (*generate)(Paper &),
                  Answers (*rightAnswers)(const Paper &), Score (*score)(const Paper &, const Answers &),
                  const kinds::BoxRun (&table)[N])
{
    // Seeding anew for each paper makes paper n depend on seed + n alone, so a failure message
    // naming chapter and paper is enough to draw the same paper again.
    for (int n = 0; n < Papers; ++n) {
        Paper paper;
        platform::seedRandom(seed + std::uint64_t(n));
        generate(paper);
        const Answers right = rightAnswers(paper);
        const Score full = score(paper, right);
        // The checks below compare with full marks, so they need a right sheet that earns all 100.
        // A failure here leaves only this call; the chapters after it are still checked.
        ASSERT_EQ(full.total, 100) << chapter << " paper " << n;
        // The spellings are taken once around the placeholder "%1", and each box's own answer is
        // then put in its place, so one template serves the whole sheet.
        for (const auto &[name, spelling] : shownSpellings(QStringLiteral("%1"))) {
            // Each spelling starts from the plain sheet; reusing the respelled one would pile
            // blanks upon blanks.
            Answers typed = right;
            kinds::forEachBox(table, [&](int group, int index) {
                QString &box = typed.box(group, index);
                // A box the right sheet leaves empty stays empty, since a template would fill it
                // with blanks and test something else.
                if (!box.isEmpty())
                    box = spelling.arg(box);
            });
            const Score s = score(paper, typed);
            EXPECT_EQ(s.total, 100) << chapter << " paper " << n << ", " << name;
            // The total alone could stay at 100 while a box is marked differently, so each mark is
            // compared with the one the plain sheet got.
            kinds::forEachBox(table, [&](int group, int index) {
                EXPECT_EQ(s.marks.box(group, index), full.marks.box(group, index))
                    << chapter << " paper " << n << ", " << name << ", box " << group << "/" << index << " '"
                    << right.box(group, index).toStdString() << "'";
            });
        }
        // A box that shows nothing is no answer, whatever blanks it holds.
        const QString blanks = emptySpellings().back().text;
        // One box at a time is blanked, so every filled box has to cost points on its own. How
        // many it costs is left open: any total below 100 passes.
        kinds::forEachBox(table, [&](int group, int index) {
            if (right.box(group, index).isEmpty())
                return;
            Answers typed = right;
            typed.box(group, index) = blanks;
            EXPECT_LT(score(paper, typed).total, 100)
                << chapter << " paper " << n << ", box " << group << "/" << index << " of blanks";
        });
    }
}

TEST(ShownAnswers, EveryChapterPaperReadsEveryBoxAsItShows)
{
    // The paper, answer and score types are deduced from the three functions and the box count
    // from the table, so a chapter whose functions have other signatures will not compile here.
    checkChapter("chapter 1", 4601, generateChapter1Questions, chapter1RightAnswers, scoreChapter1Paper,
                 kChapter1Boxes);
    checkChapter("chapter 2", 4602, generateChapter2Questions, chapter2RightAnswers, scoreChapter2Paper,
                 kChapter2Boxes);
    checkChapter("chapter 3", 4603, generateChapter3Questions, chapter3RightAnswers, scoreChapter3Paper,
                 kChapter3Boxes);
    checkChapter("chapter 4", 4604, generateChapter4Questions, chapter4RightAnswers, scoreChapter4Paper,
                 kChapter4Boxes);
    checkChapter("chapter 5", 4605, generateChapter5Questions, chapter5RightAnswers, scoreChapter5Paper,
                 kChapter5Boxes);
}

TEST(ShownAnswers, TheComprehensivePaperReadsEveryBoxAsItShows)
{
    for (int n = 0; n < Papers; ++n) {
        // The draw takes no seed of its own, so the generator has to be seeded before it.
        platform::seedRandom(4606 + std::uint64_t(n));
        const ComprehensivePaper paper = drawComprehensivePaper();
        const ComprehensiveAnswers right = comprehensiveRightAnswers(paper);
        const ComprehensiveScore full = scoreComprehensivePaper(paper, right);
        // Full marks here are whatever the right sheet scores, not a fixed 100. A total of 0 would
        // let the respelled sheets agree without proving anything, and no blanked box could score
        // less.
        ASSERT_GT(full.total, 0) << "paper " << n;
        for (const auto &[name, spelling] : shownSpellings(QStringLiteral("%1"))) {
            ComprehensiveAnswers typed = right;
            // These boxes are numbered from 1, so the loop includes kBoxCount itself.
            for (int k = 1; k <= kBoxCount; ++k)
                if (!typed.TxtT2(k).isEmpty())
                    typed.TxtT2(k) = spelling.arg(typed.TxtT2(k));
            const ComprehensiveScore s = scoreComprehensivePaper(paper, typed);
            EXPECT_EQ(s.total, full.total) << "paper " << n << ", " << name;
            for (int k = 1; k <= kBoxCount; ++k)
                EXPECT_EQ(s.marks.TxtT2(k), full.marks.TxtT2(k))
                    << "paper " << n << ", " << name << ", box " << k << " '" << right.TxtT2(k).toStdString() << "'";
        }
        const QString blanks = emptySpellings().back().text;
        for (int k = 1; k <= kBoxCount; ++k) {
            if (right.TxtT2(k).isEmpty())
                continue;
            ComprehensiveAnswers typed = right;
            typed.TxtT2(k) = blanks;
            EXPECT_LT(scoreComprehensivePaper(paper, typed).total, full.total)
                << "paper " << n << ", box " << k << " of blanks";
        }
    }
}

// The shared comparisons and a few text answers, spelling by spelling: around the answer
// every blank goes, inside it each character counts.
TEST(ShownAnswers, ATextAnswerKeepsTheBlanksInsideIt)
{
    struct Case {
        const char *name;
        // Tells whether the typed text is accepted as the full answer. Some of these functions
        // hold references to the questions and the display order below, which therefore have to be
        // declared before the table and outlive it.
        std::function<bool(const QString &)> right;
        QString answer;
        // Left empty where the case has no such text; the loop then skips that check.
        QString withBlankInside; // the same answer with a blank that makes it another text
    };
    kinds::EqualEntriesQuestion entries;
    entries.Lab10Jd = QStringLiteral("-3");
    kinds::TermSignQuestion sign;
    // With key 0 the right sign is "-", as the case below types it.
    sign.key = 0;
    const std::array<int, 3> shown{2, 0, 1}; // statements 3, 1, 2 in display order 1, 2, 3
    const Case cases[] = {
        {"a trimmed comparison",
         [](const QString &t) { return kinds::answerMatches(kinds::Comparison::Trimmed, t, QStringLiteral("R(A)=2")); },
         QStringLiteral("R(A)=2"), QStringLiteral("R(A) =2")},
        {"an as-typed comparison",
         [](const QString &t) { return kinds::answerMatches(kinds::Comparison::AsTyped, t, QStringLiteral("12")); },
         QStringLiteral("12"), QStringLiteral("1 2")},
        {"a reduced fraction",
         [](const QString &t) { return kinds::answerMatches(kinds::Comparison::Reduced, t, QStringLiteral("-1/2")); },
         QStringLiteral("-2/4"), QString()},
        {"chapter 1's equal entries",
         [&](const QString &t) {
             const std::array<QString, 1> typed{t};
             std::array<kinds::BoxMark, 1> marks{};
             return entries.score(typed, marks) == 5;
         },
         QStringLiteral("-3"), QStringLiteral("- 3")},
        {"chapter 1's sign of a term",
         [&](const QString &t) {
             const std::array<QString, 1> typed{t};
             std::array<kinds::BoxMark, 1> marks{};
             return sign.score(typed, marks) == 5;
         },
         QStringLiteral("-"), QString()},
        {"a proof order",
         [&](const QString &t) {
             // Typed 3,1,2 names the statements at displays 3, 1 and 2: shown holds 1, 2 and 0
             // there, counted from 0, so the order is 2,3,1, the first of the two accepted.
             return kinds::judgeProofOrder(t, shown, QStringLiteral("2,3,1#3,1,2"))
                    == kinds::ProofOrderOutcome::Accepted;
         },
         QStringLiteral("3,1,2"), QStringLiteral("3,1 2")},
        {"a proof order with blanks between its items",
         [&](const QString &t) {
             // Displays 2, 3 and 1 show statements 1, 2 and 3. Blanks around an item and the
             // trailing comma change nothing, but "1 1" is one item that is no number, not two
             // items.
             return kinds::judgeProofOrder(t, shown, QStringLiteral("1,2,3")) == kinds::ProofOrderOutcome::Accepted;
         },
         QStringLiteral("2, 3 ,1,"), QStringLiteral("2,3,1 1")},
    };
    for (const Case &c : cases) {
        for (const auto &[name, text] : shownSpellings(c.answer))
            EXPECT_TRUE(c.right(text)) << c.name << ", " << name;
        if (!c.withBlankInside.isEmpty()) {
            // The text with the inner blank is wrapped in the same outer blanks that were just
            // accepted around the right answer, so only the inner one can be the reason for
            // refusal.
            for (const auto &[name, text] : shownSpellings(c.withBlankInside))
                EXPECT_FALSE(c.right(text)) << c.name << ", a blank inside, " << name;
        }
        // Here every empty spelling is tried, where the paper tests above use just the last.
        for (const auto &[name, text] : emptySpellings())
            EXPECT_FALSE(c.right(text)) << c.name << ", " << name;
    }
}

} // namespace
