// Scoring a chapter-2 paper: the comparison ways, the cell rule, questions 14, 16,
// 17 and 18, and the whole paper's points and areas (the image line, the proof box's
// key checks and the accepted edge matrices are tested with their kinds, in
// tests/exams/kinds/chapter2).

#include "exams/chapter2/chapter2_paper.h"

#include "data/shared_state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace exams;

namespace {

// Copies four texts by index, so the list needs at least four entries; a shorter one would be read
// past its end. For matrix keys the order runs down the columns: index 0 is the top left cell, 1
// the one below it, 2 the top right.
void setKeys(platform::FixedArray<QString, 0, 3> &keys, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        keys(i) = texts[i];
}

// A paper with hand-made keys.
Chapter2Paper keyedPaper()
{
    // The keys are fixed rather than drawn, so a test can name an exact wrong answer and the
    // points it costs. Tests that need another key change it on their own copy of the returned
    // paper.
    Chapter2Paper p;
    p.LabT1Jd = "1";
    p.LabT2Jd = "0";
    p.LabT3Jd = "1";
    p.LabT4Jd = "0";
    p.LabT5Jd = "1";
    // Question 6 has two keys, for boxes 6 and 7. The second is negative, so a dropped sign can be
    // tested as a wrong answer.
    p.LabT6Jd(0) = "2";
    p.LabT6Jd(1) = "-3";
    p.LabT7Jd = "-4/3";
    setKeys(p.LabT8Jd, {"0", "4", "6", "8"});
    // Fractions in lowest terms next to whole numbers: question 9 compares reduced values, so
    // "4/8" matches the first key. The "0" in second place lets a test check that unreadable text
    // isn't taken for zero.
    setKeys(p.LabT9Jd, {"1/2", "0", "-1/2", "3"});
    const QStringList k10{"0", "5", "-1", "2", "0", "0"};
    for (int i = 0; i < 6; ++i)
        p.LabT10Jd(i) = k10[i];
    // The first six entries are the 2 x 3 block read row by row. The seventh, 24, is the
    // determinant, which goes into box 39, apart from the grid.
    const QStringList k11{"10", "-2", "3", "0", "7", "1", "24"};
    for (int i = 0; i < 7; ++i)
        p.LabT11Jd(i) = k11[i];
    const QStringList k12{"3", "-1", "-1", "-1", "1", "0", "-1", "0", "1"};
    const QStringList k13{"1/2", "0", "0", "0", "3/2", "0", "0", "0", "2"};
    for (int i = 0; i < 9; ++i) {
        p.LabT12Jd(i) = k12[i];
        p.LabT13Jd(i) = k13[i];
    }
    // The second and third numbers shape the accepted inverse of question 14: the multiple of E,
    // then the divisor. So "2#3#2" takes (A+3E)/2, and "4#3#-2" takes -(A+3E)/2.
    p.LabT21408 = "2#3#2";
    p.LabT15Jd = "-216";
    // The order is stored from 0 while the student types statement numbers from 1. Slot 1 holds 0
    // and slot 7 holds 6, so the statements already stand in proof order and "1,2,3,4,5,6,7" is
    // right.
    for (int i = 1; i <= 7; ++i)
        p.ProofStatementOrder(i) = i - 1;
    // These keys carry a leading blank, which a comparison with typed text has to ignore. Both
    // columns, (2, 1) and (4, 2), are multiples of (2, 1), so the image is the line y = 0.5x.
    setKeys(p.LabCh2T18, {" 2", " 1", " 4", " 2"}); // rows (2, 4) and (1, 2)
    setKeys(p.LabCh2T17, {" 2", " 1", " 1", " 3"}); // P = (2 1; 1 3)
    return p;
}

// Every answer right, typed by hand for the keyed paper.
Chapter2Answers handTypedAnswers(const Chapter2Paper &p)
{
    // The box numbers are written out here instead of being taken from the box table, so this
    // sheet can serve as an independent check of the declared one. Boxes not set below stay empty,
    // among them the unscored cells of question 11.
    Chapter2Answers a;
    a.TxtT2(1) = p.LabT1Jd;
    a.TxtT2(2) = p.LabT2Jd;
    a.TxtT2(3) = p.LabT3Jd;
    a.TxtT2(4) = p.LabT4Jd;
    a.TxtT2(5) = p.LabT5Jd;
    a.TxtT2(6) = p.LabT6Jd(0);
    a.TxtT2(7) = p.LabT6Jd(1);
    a.TxtT2(8) = p.LabT7Jd;
    // Questions 8 and 9 have four cells each, in boxes 9 to 12 and 13 to 16, so one index serves
    // both.
    for (int i = 0; i < 4; ++i) {
        a.TxtT2(9 + i) = p.LabT8Jd(i);
        a.TxtT2(13 + i) = p.LabT9Jd(i);
    }
    for (int i = 0; i < 6; ++i)
        a.TxtT2(17 + i) = p.LabT10Jd(i);
    // The grid has four boxes to a row, so the second row of the 2 x 3 block starts at 27, not 26.
    // Numbering the six cells without a break would put a key into an unscored box.
    const int cells11[6] = {23, 24, 25, 27, 28, 29};
    for (int i = 0; i < 6; ++i)
        a.TxtT2(cells11[i]) = p.LabT11Jd(i);
    a.TxtT2(39) = p.LabT11Jd(6);
    // Two 3 x 3 matrices follow each other: question 12 in boxes 40 to 48 and question 13 in boxes
    // 49 to 57.
    for (int i = 0; i < 9; ++i) {
        a.TxtT2(40 + i) = p.LabT12Jd(i);
        a.TxtT2(49 + i) = p.LabT13Jd(i);
    }
    a.TxtT2(58) = "是";
    a.TxtT2(59) = "(A+3E)/2";
    a.TxtT2(60) = p.LabT15Jd;
    // Four vertices as x, y pairs, in turn round the figure: (1,1), (3,2), (4,5), (2,4). The sides
    // from the first are (2,1) and (1,3), and adding both to (1,1) gives (4,5), so the figure
    // closes.
    const char *vertices[8] = {"1", "1", "3", "2", "4", "5", "2", "4"};
    for (int i = 0; i < 8; ++i)
        a.TxtCh2T16(i) = vertices[i];
    // The edge matrix has the sides (2,1) and (1,3) as its columns and is typed down the columns.
    // Its determinant is 2*3 - 1*1 = 5.
    a.TxtCh2T17(0) = "2";
    a.TxtCh2T17(1) = "1";
    a.TxtCh2T17(2) = "1";
    a.TxtCh2T17(3) = "3";
    // The area of the image is the figure's own area times the determinant of P. Both are 2*3 -
    // 1*1 = 5 here, so the answer is 5 * 5 = 25.
    a.TxtCh2T17(4) = "25";
    a.TxtCh2T18(0) = "1,2,3,4,5,6,7";
    a.TxtCh2T18(1) = "y=0.5x";
    return a;
}

// Every answer right, as the question kinds declare it.
Chapter2Answers rightAnswers(const Chapter2Paper &p) { return chapter2RightAnswers(p); }

// Question 11's grid fills boxes 23 to 38, and its key covers 23 to 25 and 27 to 29. The other ten
// boxes have no key, so they must stay unmarked whatever is typed there.
bool unscoredGridBox(int box) { return box == 26 || (box >= 30 && box <= 38); }

// Returns the points and drops the marks, for checks where the colours don't matter. Tests that
// look at marks call scoreChapter2Question with their own Chapter2Marks.
int scoreOne(int q, const Chapter2Paper &p, const Chapter2Answers &a)
{
    Chapter2Marks marks;
    return scoreChapter2Question(q, p, a, marks);
}

} // namespace

TEST(Chapter2Scoring, AllRightIsOneHundred)
{
    const Chapter2Paper p = keyedPaper();
    const Chapter2Score s = scoreChapter2Paper(p, rightAnswers(p));
    EXPECT_EQ(s.total, 100);
    // Entry 0 is unused. Entry 16 holds questions 16 and 17 together, worth 10, and entry 17 holds
    // question 18, worth 5, so 18 questions fill 17 entries. The sum is 5*3 + 5*5 + 5*9 + 10 + 5 =
    // 100.
    const int maxima[18] = {0, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 10, 5};
    for (int i = 1; i <= 17; ++i)
        EXPECT_EQ(s.points(i), maxima[i]) << "entry " << i;
    // The areas divide the same 100 points by topic, so a full paper must reach the maximum of
    // each one as well as the total.
    for (int area = 1; area <= 7; ++area)
        EXPECT_EQ(s.areas(area), kChapter2AreaMaxima[area]) << chapter2AreaName(area).toStdString();
    // A full score doesn't mean that all 60 boxes are green: the ten unscored grid cells must keep
    // the neutral mark.
    for (int box = 1; box <= 60; ++box)
        EXPECT_EQ(s.marks.TxtT2(box), unscoredGridBox(box) ? BoxMark::Unmarked : BoxMark::Right) << box;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(s.marks.TxtCh2T16(i), BoxMark::Right);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(s.marks.TxtCh2T17(i), BoxMark::Right);
    EXPECT_EQ(s.marks.TxtCh2T18(0), BoxMark::Right);
    EXPECT_EQ(s.marks.TxtCh2T18(1), BoxMark::Right);
}

TEST(Chapter2Scoring, TheDeclaredRightSheetIsTheHandTypedOne)
{
    // The sheet the kinds declare types what a student would, box for box, and the
    // box table covers every box of the window exactly once.
    const Chapter2Paper p = keyedPaper();
    const Chapter2Answers declared = chapter2RightAnswers(p);
    // Comparing the texts is stricter than scoring both sheets. Two spellings that both earn full
    // points, such as "1/2" and "4/8", would still differ here.
    const Chapter2Answers typed = handTypedAnswers(p);
    for (int box = 1; box <= 60; ++box)
        EXPECT_EQ(declared.TxtT2(box), typed.TxtT2(box)) << box;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(declared.TxtCh2T16(i), typed.TxtCh2T16(i)) << i;
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(declared.TxtCh2T17(i), typed.TxtCh2T17(i)) << i;
    for (int i = 0; i <= 1; ++i)
        EXPECT_EQ(declared.TxtCh2T18(i), typed.TxtCh2T18(i)) << i;

    // Each run adds one to the boxes it covers, so a gap in the table shows up as 0 and an overlap
    // as 2. Either would make code that walks the table miss a box or handle it twice.
    Chapter2Boxes<int> covered;
    for (const kinds::BoxRun &run : kChapter2Boxes)
        for (int i = run.first; i < run.first + run.count; ++i)
            ++covered.box(run.group, i);
    for (int box = 1; box <= 60; ++box)
        EXPECT_EQ(covered.TxtT2(box), 1) << box;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(covered.TxtCh2T16(i), 1) << i;
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(covered.TxtCh2T17(i), 1) << i;
    for (int i = 0; i <= 1; ++i)
        EXPECT_EQ(covered.TxtCh2T18(i), 1) << i;
}

TEST(Chapter2Scoring, BlanksAroundEveryAnswerCountForNothing)
{
    // " -3 " is as right as "-3", with ordinary or full-width blanks, in every box.
    const Chapter2Paper p = keyedPaper();
    // The third blank mixes both kinds, so trimming one kind and then stopping isn't enough.
    for (const QString &blank : {QStringLiteral(" "), QStringLiteral("\u3000"), QStringLiteral(" \u3000 ")}) {
        Chapter2Answers a = rightAnswers(p);
        // The unscored grid cells are padded too. They are empty on the right sheet, so they end
        // up holding nothing but blanks, and that must not change the score.
        for (int box = 1; box <= 60; ++box)
            a.TxtT2(box) = blank + a.TxtT2(box) + blank;
        for (int i = 0; i <= 7; ++i)
            a.TxtCh2T16(i) = blank + a.TxtCh2T16(i) + blank;
        for (int i = 0; i <= 4; ++i)
            a.TxtCh2T17(i) = blank + a.TxtCh2T17(i) + blank;
        for (int i = 0; i <= 1; ++i)
            a.TxtCh2T18(i) = blank + a.TxtCh2T18(i) + blank;
        const Chapter2Score s = scoreChapter2Paper(p, a);
        // The paper is also compared entry by entry with an unpadded one, so a failure names the
        // question that minds the blanks and not just a lower total.
        const Chapter2Score full = scoreChapter2Paper(p, rightAnswers(p));
        for (int i = 1; i <= 17; ++i)
            EXPECT_EQ(s.points(i), full.points(i)) << "entry " << i << ", blanks " << blank.size();
        EXPECT_EQ(s.total, 100) << int(blank.size());
    }
}

TEST(Chapter2Scoring, EmptyPaperIsZeroAndRed)
{
    // A default Chapter2Answers is an untouched sheet. Empty scored boxes count as wrong, not as
    // skipped, while the ten cells without a key stay unmarked even here.
    const Chapter2Score s = scoreChapter2Paper(keyedPaper(), Chapter2Answers());
    EXPECT_EQ(s.total, 0);
    for (int box = 1; box <= 60; ++box)
        EXPECT_EQ(s.marks.TxtT2(box), unscoredGridBox(box) ? BoxMark::Unmarked : BoxMark::Wrong) << box;
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(s.marks.TxtCh2T17(i), BoxMark::Wrong);
    EXPECT_EQ(s.marks.TxtCh2T18(0), BoxMark::Wrong);
    EXPECT_EQ(s.marks.TxtCh2T18(1), BoxMark::Wrong) << "an empty proof still lets the line be scored";
}

TEST(Chapter2Scoring, AreasAddTheirQuestions)
{
    const Chapter2Paper p = keyedPaper();
    Chapter2Answers a = rightAnswers(p);
    // Lose question 3 (area 3), question 10 (area 4) and question 18's line (area 7).
    a.TxtT2(3) = "0";
    // All six cells of question 10 are wrong, one more than its 5 points, so this also checks that
    // the loss stops at 0.
    for (int box = 17; box <= 22; ++box)
        a.TxtT2(box) = "?";
    a.TxtCh2T18(1) = "y=x";
    const Chapter2Score s = scoreChapter2Paper(p, a);
    EXPECT_EQ(s.areas(3), 26 - 3);
    EXPECT_EQ(s.areas(4), 0);
    // Area 7 is worth 15: 10 for the parallelogram and 5 for question 18. The wrong line costs 2,
    // which leaves 13.
    EXPECT_EQ(s.areas(7), 13);
    EXPECT_EQ(s.points(17), 3);
    EXPECT_EQ(s.total, 100 - 3 - 5 - 2);
}

TEST(Chapter2Scoring, ComparisonWays)
{
    struct Case {
        int question;
        int box;
        QString typed;
        int points;
    };
    const Chapter2Paper p = keyedPaper();
    // These questions compare texts, not values. "1.0" fails against "1", "-216." fails against
    // "-216", and "-8/6" fails against "-4/3" although it is the same number; only blanks at the
    // ends are forgiven.
    const std::vector<Case> cases = {
        // Trimmed: questions 1 to 5 and 15 take the key with blanks around it.
        {1, 1, " 1 ", 3},
        {2, 2, "0  ", 3},
        {5, 5, "  1", 3},
        {15, 60, " -216 ", 9},
        {1, 1, "1.0", 0},
        {15, 60, "-216.", 0},
        // As typed, but for the blanks around it, in questions 6, 7, 8, 10 and 11.
        {7, 8, "-4/3", 5},
        {7, 8, " -4/3 ", 5},
        {7, 8, "\u3000-4/3", 5},
        {7, 8, "- 4/3", 0},
        {7, 8, "-8/6", 0},
        {7, 8, "", 0},
    };
    for (const auto &c : cases) {
        // The rest of the sheet stays right, so the result can depend on the one changed box
        // alone.
        Chapter2Answers a = rightAnswers(p);
        a.TxtT2(c.box) = c.typed;
        Chapter2Marks marks;
        EXPECT_EQ(scoreChapter2Question(c.question, p, a, marks), c.points)
            << c.question << " '" << c.typed.toStdString() << "'";
        // The questions in this table have a single box each, so the mark must follow the points:
        // none earned means red.
        EXPECT_EQ(marks.TxtT2(c.box), c.points > 0 ? BoxMark::Right : BoxMark::Wrong);
    }
    // Blanks around a cell cost nothing in the as-typed matrix questions; one inside does.
    for (auto [question, box, full] : {std::tuple{6, 6, 5}, {8, 9, 5}, {10, 17, 5}, {11, 23, 9}}) {
        Chapter2Answers a = rightAnswers(keyedPaper());
        a.TxtT2(box) = QStringLiteral(" ") + a.TxtT2(box) + QStringLiteral(" ");
        EXPECT_EQ(scoreOne(question, p, a), full) << question;
    }
}

TEST(Chapter2Scoring, ReducedComparison)
{
    struct Case {
        QString key, typed;
        bool right;
    };
    // With a "/" both parts are read as numbers and reduced: 4/8 becomes 1/2, the sign of 2/-4
    // moves to the top to give -1/2, and 6/2 becomes 3. A part too large to read, like the
    // 20-digit one, makes the answer wrong instead of wrapping round to some other value.
    const std::vector<Case> cases = {
        {"1/2", "4/8", true},
        {"1/2", " 1/2", true},
        {"1/2", "1/2 ", true},
        {"-1/2", "2/-4", true},
        {"3", "6/2", true},
        {"3", "3", true},
        {"3", "03", false}, // a text without "/" is only trimmed
        {"0", "0", true},
        {"0", "0/5", true},
        {"0", "", false},
        // A text that does not begin with a number, or has a zero denominator, is
        // no answer, even where the key is "0".
        {"0", "x", false},
        {"0", "abc", false},
        {"0", "a/2", false},
        {"0", "5/0", false},
        {"0", "0/0", false},
        {"0", "1/x", false},
        {"0", "/3", false},
        {"1/2", ".5/1", false},
        {"3", "99999999999999999999/1", false},
        {"3", "1e400", false},
    };
    // The comparison is called directly, with the typed text before the key. The two aren't
    // interchangeable, since "03" typed for the key "3" is compared as text.
    for (const auto &c : cases)
        EXPECT_EQ(kinds::answerMatches(kinds::Comparison::Reduced, c.typed, c.key), c.right)
            << "key " << c.key.toStdString() << " typed '" << c.typed.toStdString() << "'";

    // Through question 9: a letter in a box whose key is "0" is wrong.
    const Chapter2Paper p = keyedPaper();
    Chapter2Answers a = rightAnswers(p);
    // Box 14 is the second cell of question 9, whose key is "0". If "x" were read as zero it would
    // pass; as a wrong cell it costs 1 of the 5 points.
    a.TxtT2(14) = "x";
    Chapter2Marks marks;
    EXPECT_EQ(scoreChapter2Question(9, p, a, marks), 4);
    EXPECT_EQ(marks.TxtT2(14), BoxMark::Wrong);
}

TEST(Chapter2Scoring, CellRule)
{
    // question, first box, cells, points for 0, 1, 2, ... wrong cells
    struct Case {
        int question, first, cells;
        // Indexed by the number of wrong cells, so a row needs one entry more than it has cells. A
        // wrong cell costs one point, with two special ends: four wrong out of four give 0 in
        // questions 8 and 9, not 1, and question 10 stays at 0 for a sixth wrong cell.
        std::vector<int> points;
    };
    const std::vector<Case> cases = {
        {8, 9, 4, {5, 4, 3, 2, 0}},
        {9, 13, 4, {5, 4, 3, 2, 0}},
        {10, 17, 6, {5, 4, 3, 2, 1, 0, 0}},
        {12, 40, 9, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {13, 49, 9, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    const Chapter2Paper p = keyedPaper();
    for (const auto &c : cases)
        for (int wrong = 0; wrong <= c.cells; ++wrong) {
            Chapter2Answers a = rightAnswers(p);
            // Cells are spoiled from the first one on. "99" is not a key of any cell tested here,
            // so each replaced cell is certain to be wrong.
            for (int k = 0; k < wrong; ++k)
                a.TxtT2(c.first + k) = "99";
            Chapter2Marks marks;
            EXPECT_EQ(scoreChapter2Question(c.question, p, a, marks), c.points[wrong])
                << "question " << c.question << ", " << wrong << " wrong";
            // Marks are given per cell and don't depend on the points: a right cell stays green
            // even if the others have already used up the question's points.
            for (int k = 0; k < c.cells; ++k)
                EXPECT_EQ(marks.TxtT2(c.first + k), k < wrong ? BoxMark::Wrong : BoxMark::Right);
        }
}

TEST(Chapter2Scoring, QuestionSixAndEleven)
{
    const Chapter2Paper p = keyedPaper();
    Chapter2Answers a = rightAnswers(p);
    // The key is "-3", so this is the dropped sign. The first box alone is worth 3 of the 5
    // points.
    a.TxtT2(7) = "3";
    EXPECT_EQ(scoreOne(6, p, a), 3);
    // Box 7 is still wrong from the step before, so both boxes are wrong now and nothing is left.
    a.TxtT2(6) = "";
    EXPECT_EQ(scoreOne(6, p, a), 0);

    // All six cells wrong and the determinant right: 4.
    a = rightAnswers(p);
    for (int box : {23, 24, 25, 27, 28, 29})
        a.TxtT2(box) = "x";
    EXPECT_EQ(scoreOne(11, p, a), 4);
    // Boxes outside the 2x3 block change nothing and stay unmarked.
    a = rightAnswers(p);
    a.TxtT2(26) = "5";
    a.TxtT2(31) = "5";
    Chapter2Marks marks;
    EXPECT_EQ(scoreChapter2Question(11, p, a, marks), 9);
    EXPECT_EQ(marks.TxtT2(26), BoxMark::Unmarked);
    EXPECT_EQ(marks.TxtT2(31), BoxMark::Unmarked);
    a.TxtT2(39) = "24 ";
    EXPECT_EQ(scoreOne(11, p, a), 9);
    // The blank inside makes the determinant wrong and costs its 4 points; the six right cells
    // keep 5. Together with the 4 points above this fixes the split of question 11's 9 points.
    a.TxtT2(39) = "2 4";
    EXPECT_EQ(scoreOne(11, p, a), 5);
}

TEST(Chapter2Scoring, QuestionFourteenInvertible)
{
    const Chapter2Paper p = keyedPaper();
    struct Case {
        QString typed;
        bool right;
    };
    // The whole trimmed text has to be one of the two accepted answers. A longer text that merely
    // begins with one, such as "是的" or "1 1", is wrong.
    const std::vector<Case> cases = {{"是", true},   {"1", true}, {" 1", true}, {"\u3000是", true}, {"是的", false},
                                     {"yes", false}, {"", false}, {"1 ", true}, {"1 1", false}};
    for (const auto &c : cases) {
        Chapter2Answers a = rightAnswers(p);
        a.TxtT2(58) = c.typed;
        Chapter2Marks marks;
        // Box 58 is worth 2 points and box 59 is worth 7. The inverse is right throughout this
        // loop, so a refused answer in box 58 leaves 7.
        EXPECT_EQ(scoreChapter2Question(14, p, a, marks), c.right ? 9 : 7) << c.typed.toStdString();
        EXPECT_EQ(marks.TxtT2(58), kinds::markFor(c.right));
        EXPECT_EQ(marks.TxtT2(59), BoxMark::Right);
    }
    Chapter2Answers a = rightAnswers(p);
    // Now the inverse is wrong and box 58 is right, which leaves the other 2 points.
    a.TxtT2(59) = "A";
    EXPECT_EQ(scoreOne(14, p, a), 2);
}

TEST(Chapter2Scoring, QuestionFourteenInverse)
{
    struct Case {
        QString label, typed;
        bool right;
    };
    // The terms may swap places and a minus sign may stand before or inside the bracket, but the
    // form is otherwise strict. (2A+6E)/4 equals (A+3E)/2 and is still refused, as are a factor in
    // front and small letters. With divisor 1 the bracket and the "/1" are optional.
    const std::vector<Case> cases = {
        {"2#3#2", "(A+3E)/2", true},
        {"2#3#2", "(3E+A)/2", true},
        {"2#3#2", " (A+3E)/2 ", true},
        {"2#3#2", "1/2(A+3E)", false},
        {"2#3#2", "(a+3e)/2", false},
        {"2#3#2", "E", false},
        {"2#3#2", "(2A+6E)/4", false},
        {"2#3#2", "(A+3E)/4", false},
        {"2#3#2", "A+3E", false},
        {"2#3#2", "(A+3E", false},
        {"2#3#2", "(/2", false},
        {"2#3#2", "", false},
        {"2#3#2", "(A+99999999999E)/2", false},
        {"5#3#1", "A+3E", true},
        {"5#3#1", "3E+A", true},
        {"5#3#1", "(A+3E)/1", true},
        {"5#3#1", "A-3E", false},
        {"5#-3#-1", "-A+3E", true},
        {"5#-3#-1", "-(A-3E)", true},
        {"5#-3#-1", "A-3E", false},
        {"4#3#-2", "-(A+3E)/2", true},
        {"4#3#-2", "(-A-3E)/2", true},
        {"4#3#-2", "(A+3E)/2", false},
    };
    for (const auto &c : cases) {
        Chapter2Paper p = keyedPaper();
        p.LabT21408 = c.label;
        Chapter2Answers a;
        // Box 58 is wrong on purpose, so the points can come from the inverse alone: 7 or 0. It
        // also shows that the inverse is scored when the first part fails.
        a.TxtT2(58) = "0";
        a.TxtT2(59) = c.typed;
        Chapter2Marks marks;
        EXPECT_EQ(scoreChapter2Question(14, p, a, marks), c.right ? 7 : 0)
            << c.label.toStdString() << " '" << c.typed.toStdString() << "'";
        EXPECT_EQ(marks.TxtT2(59), kinds::markFor(c.right));
        EXPECT_EQ(marks.TxtT2(58), BoxMark::Wrong);
    }
}

TEST(Chapter2Scoring, EachQuestionMarksOnlyItsOwnBoxes)
{
    // First and last box of questions 1 to 15; entry 0 is unused. Question 11 runs from 23 to 39
    // with the unscored cells in between, so those have to be taken out again below.
    const int first[16] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 13, 17, 23, 40, 49, 58, 60};
    const int last[16] = {0, 1, 2, 3, 4, 5, 7, 8, 12, 16, 22, 39, 48, 57, 59, 60};
    const Chapter2Paper p = keyedPaper();
    const Chapter2Answers a = rightAnswers(p);
    for (int q = 1; q <= 15; ++q) {
        // Fresh marks for each question, so a mark left by an earlier one can't hide a box that
        // this one misses or touches wrongly.
        Chapter2Marks marks;
        scoreChapter2Question(q, p, a, marks);
        for (int box = 1; box <= 60; ++box) {
            const bool own = box >= first[q] && box <= last[q] && !unscoredGridBox(box);
            EXPECT_EQ(marks.TxtT2(box), own ? BoxMark::Right : BoxMark::Unmarked) << q << " box " << box;
        }
    }
}

TEST(Chapter2Scoring, ProofOrder)
{
    struct Case {
        std::vector<int> order; // ProofStatementOrder(1..7)
        QString proof;
        int points; // with the right line
        BoxMark proofMark, lineMark;
    };
    // With the statements in proof order two sequences are accepted: 1 to 7 as they stand, and the
    // one where statement 1 comes after statement 5.
    const std::vector<int> identity{0, 1, 2, 3, 4, 5, 6};
    // The first two statements are shown in swapped places. Typing "2,1,3,4,5,6,7" then reads as
    // 0, 1, 2, 3, 4, 5, 6 in stored numbers, the plain proof, while "1,2,3,4,5,6,7" puts the first
    // two the wrong way round.
    const std::vector<int> swapped{1, 0, 2, 3, 4, 5, 6};
    const BoxMark R = BoxMark::Right, W = BoxMark::Wrong;
    // The line is right in each row, so 5 points mean that the proof was accepted and 2 that only
    // the line counted.
    const std::vector<Case> cases = {
        {identity, "1,2,3,4,5,6,7", 5, R, R},
        {identity, "2,3,4,5,1,6,7", 5, R, R},
        {identity, " 1, 2, 3, 4, 5, 6, 7 ", 5, R, R},
        {identity, "2,1,3,4,5,6,7", 2, W, R},
        {swapped, "2,1,3,4,5,6,7", 5, R, R},
        {swapped, "1,3,4,5,2,6,7", 5, R, R},
        {swapped, "1,2,3,4,5,6,7", 2, W, R},
        {identity, "1,2,3,4,5,6", 2, W, R},
        // A trailing comma adds no item.
        {identity, "1,2,3,4,5,6,7,", 5, R, R},
        // Six statements and a final ",": six items, not a whole accepted order.
        {identity, "1,2,3,4,5,6,", 2, W, R},
        {identity, "2,3,4,5,1,6,", 2, W, R},
        {identity, "1,2,3,4,5,6,7,1", 2, W, R},
        {identity, "", 2, W, R},
        // A number outside 1 to 7 makes the proof wrong; the line is still scored.
        {identity, "8,1,2,3,4,5,6", 2, W, R},
        {identity, "99999,1,2,3,4,5,6", 2, W, R},
        {identity, "0,1,2,3,4,5,6", 2, W, R},
        {identity, "1,,2,3,4,5,6", 2, W, R},
        {identity, "-1,2,3,4,5,6,7", 2, W, R},
        {identity, "1,2,3,4,5,6,7,1,2,3,4,5,6,7,8", 2, W, R},
        {identity, "1,2,3,4,5,6,99999999999999999999999", 2, W, R},
        // Blanks the student cannot see, full-width ones included, count for nothing.
        {identity, "\u30001,2,3,4,5,6,7\u3000", 5, R, R},
    };
    for (const auto &c : cases) {
        Chapter2Paper p = keyedPaper();
        for (int i = 1; i <= 7; ++i)
            p.ProofStatementOrder(i) = c.order[i - 1];
        Chapter2Answers a = rightAnswers(p);
        a.TxtCh2T18(0) = c.proof;
        Chapter2Marks marks;
        EXPECT_EQ(ch2T18score(p, a, marks), c.points) << c.proof.toStdString();
        EXPECT_EQ(marks.TxtCh2T18(0), c.proofMark) << c.proof.toStdString();
        EXPECT_EQ(marks.TxtCh2T18(1), c.lineMark) << c.proof.toStdString();
    }
}

TEST(Chapter2Scoring, ProofUsesThePapersOwnOrder)
{
    // Another test's draw rewrites the shared order; this paper's proof keeps its score.
    Chapter2Paper p = keyedPaper();
    // Reverses the shared order: slot 1 gets 6 and slot 7 gets 0. A scorer that read it would
    // refuse this paper's right proof and return 2.
    for (int i = 1; i <= 7; ++i)
        data::shared().ProofStatementOrder(i) = 7 - i;
    Chapter2Answers a = rightAnswers(p);
    Chapter2Marks marks;
    EXPECT_EQ(ch2T18score(p, a, marks), 5);
}

TEST(Chapter2Scoring, Parallelogram)
{
    struct Case {
        QStringList vertices; // x1, y1, x2, y2, x3, y3, x4, y4
        QStringList edges;    // b11, b12, b21, b22 (row by row), area
        // The points come in steps: 0 for a refused figure, 5 for the figure alone, 8 with the
        // edge matrix, 10 with the area as well.
        int points;
    };
    const QStringList right{"1", "1", "3", "2", "4", "5", "2", "4"};
    // Listed row by row as on paper; the boxes are numbered down the columns. The columns are the
    // sides (2,1) and (1,3).
    const QStringList rightB{"2", "1", "1", "3", "25"};
    // The sides may be taken from another vertex: at P4 they are (-1,-3) and (2,1). Matrix cells
    // are compared as text, so "02" and "+2" fail. The area is compared as a number with a small
    // tolerance: 25.00005 passes, 25.001 doesn't, and the sign counts.
    const std::vector<Case> cases = {
        {right, rightB, 10},
        {right, {"-1", "2", "-3", "1", "25"}, 10}, // the sides at P4
        {right, {"1", "2", "3", "1", "25"}, 10},   // columns swapped
        {right, {" 2 ", "1", "1", "3", "25"}, 10}, // cells are trimmed
        {right, {"2", "1", "1", "3", "25.00005"}, 10},
        {right, {"2", "1", "1", "3", " -25"}, 8},
        {right, {"2", "1", "1", "3", "25.001"}, 8},
        {right, {"2", "1", "1", "3", ""}, 8},
        {right, {"02", "1", "1", "3", "25"}, 5},
        {right, {"+2", "1", "1", "3", "25"}, 5},
        {right, {"2", "1", "1", "-3", "25"}, 5},
        // Only a whole accepted matrix counts: a sign dropped or a cell left empty
        // is not a match, although its text is part of the list.
        {right, {"1", "2", "-3", "1", "25"}, 5},
        {right, {"", "1", "1", "3", "25"}, 5},
        {right, {"2", "1", "1", "", "25"}, 5},
        {right, {"2,1", "1", "3", "", "25"}, 5},
        // Rejected figures.
        {{"", "", "", "", "", "", "", ""}, rightB, 0},
        {{"0", "0", "3", "2", "4", "5", "2", "4"}, rightB, 0},                   // a vertex at the origin
        {{"1", "1", "3", "1", "3", "2", "1", "2"}, rightB, 0},                   // sides on the axes' directions
        {{"1", "1", "4", "5", "3", "2", "2", "4"}, rightB, 0},                   // vertices out of turn
        {{"1", "1", "3", "2", "4", "6", "2", "4"}, rightB, 0},                   // P3 off in one coordinate
        {{"1", "1", "2", "2", "4", "4", "3", "3"}, rightB, 0},                   // flat: u x v = 0
        {{"1", "1", "2", "2", "1", "3", "0", "2"}, rightB, 0},                   // a square: u . v = 0
        {{"-30000", "1", "30000", "2", "30001", "5", "-29999", "4"}, rightB, 0}, // edges beyond 16 bits
        {{"1e400", "1", "3", "2", "4", "5", "2", "4"}, rightB, 0},
        // Not a parallelogram as typed, although the edges rounded to whole numbers
        // would make one.
        {{"1.4", "1", "3", "2", "4", "5", "2", "4"}, rightB, 0},
        {{"1", "1", "3", "2", "4", "5", "2.4", "4"}, rightB, 0},
        // Full-width blanks around the numbers are no part of them.
        {{"\u30001", "1", "3", "2", "4", "5", "2", "4\u3000"}, rightB, 10},
        {{"1", "1", "3", "2", "4", "5", "2", "4e30"}, rightB, 0},
    };
    const Chapter2Paper p = keyedPaper();
    for (const auto &c : cases) {
        Chapter2Answers a;
        for (int i = 0; i < 8; ++i)
            a.TxtCh2T16(i) = c.vertices[i];
        a.TxtCh2T17(0) = c.edges[0];
        // The list holds b12 second, but that cell is box 2, because box 1 lies below box 0.
        // Copying straight across would transpose the matrix.
        a.TxtCh2T17(2) = c.edges[1];
        a.TxtCh2T17(1) = c.edges[2];
        a.TxtCh2T17(3) = c.edges[3];
        a.TxtCh2T17(4) = c.edges[4];
        Chapter2Marks marks;
        const int points = ch2T16_17score(p, a, marks);
        const std::string what = (c.vertices.join(' ') + " / " + c.edges.join(' ')).toStdString();
        EXPECT_EQ(points, c.points) << what;
        // The eight vertex boxes share one mark, since they are judged as one figure. A refused
        // figure turns them all red, even the coordinates that would have fitted.
        for (int i = 0; i <= 7; ++i)
            EXPECT_EQ(marks.TxtCh2T16(i), kinds::markFor(points > 0)) << what;
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(marks.TxtCh2T17(i), kinds::markFor(points >= 8)) << what;
        // The area earns points only after a right matrix. With "02" in the matrix the typed 25 is
        // marked wrong too, although the number is right.
        EXPECT_EQ(marks.TxtCh2T17(4), kinds::markFor(points == 10)) << what;
    }
}

TEST(Chapter2Scoring, ParallelogramLargeArea)
{
    // Edges within 16 bits whose determinant is far beyond them: the area is exact.
    const Chapter2Paper p = keyedPaper();
    Chapter2Answers a;
    // The sides are (20000, 1) and (1, 20000), so each edge fits in 16 bits. The determinant is
    // 20000*20000 - 1 = 399999999, and times 5 it gives 1999999995, which a 16-bit step or a
    // rounded single-precision value would miss.
    const QStringList v{"1", "1", "20001", "2", "20002", "20002", "2", "20001"};
    for (int i = 0; i < 8; ++i)
        a.TxtCh2T16(i) = v[i];
    a.TxtCh2T17(0) = "20000";
    a.TxtCh2T17(2) = "1";
    a.TxtCh2T17(1) = "1";
    a.TxtCh2T17(3) = "20000";
    a.TxtCh2T17(4) = "1999999995"; // 5 * (20000^2 - 1)
    Chapter2Marks marks;
    EXPECT_EQ(ch2T16_17score(p, a, marks), 10);
}
