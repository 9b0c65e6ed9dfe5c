// How a chapter-1 submission compares the typed answers with the keys: one table of
// cases per question, on a paper with known keys.

#include "exams/chapter1/chapter1_paper.h"

#include "platform/random.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// One typed text and whether it should earn the points.
struct Case {
    const char *typed;
    bool right;
};

// A paper drawn from a fixed seed whose keys the cases then set as they need.
Chapter1Paper knownPaper()
{
    // Seeding has to come before the draw, or the paper would depend on whatever consumed random
    // numbers earlier. Tests then overwrite keys without touching the printed question, which
    // works as long as the scorer of that question reads only the key.
    platform::seedRandom(7);
    Chapter1Paper p;
    generateChapter1Questions(p);
    return p;
}

// Scores question q with `typed` in its first box and everything else empty.
bool firstBoxRight(const Chapter1Paper &p, int q, const QString &typed)
{
    // Answers and marks are new on each call, so one case cannot influence the next.
    Chapter1Answers answers;
    answers.Text(chapter1Boxes(q)[0]) = typed;
    Chapter1Marks marks;
    const int points = scoreChapter1Question(q, p, answers, marks);
    // Points and mark must agree: a box that earns points is marked Right, and one that earns none
    // is not.
    EXPECT_EQ(points > 0, marks.Text(chapter1Boxes(q)[0]) == BoxMark::Right);
    return points > 0;
}

// The failure message names the question and the typed text, because all cases of a table share
// this one expectation.
void expectCases(const Chapter1Paper &p, int q, std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(firstBoxRight(p, q, QString::fromUtf8(c.typed)), c.right)
            << "question " << q << " typed '" << c.typed << "'";
}

} // namespace

TEST(Chapter1Scoring, TrueFalseGuardAgainstZeroNotTypedAsZero)
{
    Chapter1Paper p = knownPaper();
    p.q1.key = 0;
    // With the key 0 the text itself must be a single "0" once blanks, the full-width one
    // included, are stripped. Text such as "abc" must not pass by being read as the number 0, and
    // even "00" and "0.0" are refused.
    expectCases(p, 1,
                {{"0", true},
                 {" 0 ", true},
                 {"　0", true},
                 {"00", false},
                 {"0.0", false},
                 {"0abc", false},
                 {"abc", false},
                 {"", false},
                 {"1", false}});
    // With the key 1 the leading number is enough, so "1.0" and "1abc" pass.
    p.q2.key = 1;
    expectCases(p, 2, {{"1", true}, {" 1", true}, {"1.0", true}, {"1abc", true}, {"0", false}, {"", false}});
}

TEST(Chapter1Scoring, FillInAndCalculationBoxes)
{
    Chapter1Paper p = knownPaper();
    // Question 6 with the key 0: an empty box or letters are wrong now.
    p.q6.key = 0;
    // Unlike question 1, this one compares numbers, so "0.0" equals the key 0.
    expectCases(p, 6, {{"0", true}, {" 0 ", true}, {"", false}, {"x", false}, {"0.0", true}});
    // Question 7 with n = 5: 120 or "5!" (blanks at the ends do not matter).
    p.q7.Label62 = QStringLiteral(" 5");
    // Label and key are set together because the factorial form is checked against n and the plain
    // number against the key.
    p.q7.key = 120;
    expectCases(p, 7, {{"120", true}, {"5!", true}, {" 5!", true}, {"5 !", false}, {"6!", false}, {"120.0", true}});
    // Question 8 with the key 1: "+" alone; the full-width plus is not a plus.
    p.q8.key = 1;
    // The key is a sign flag, 1 for plus and 0 for minus, and the typed answer is the sign itself
    // rather than the flag.
    expectCases(p, 8, {{"+", true}, {" + ", true}, {"＋", false}, {"-", false}, {"", false}});
    p.q8.key = 0;
    expectCases(p, 8, {{"-", true}, {"+", false}});
    // Question 9 with the key 0: "0" right, an empty box and "x" wrong.
    p.q9.key = 0;
    expectCases(p, 9, {{"0", true}, {"", false}, {"x", false}, {"3x", false}});
    p.q9.key = 3;
    // Trailing letters after a matching number are tolerated here, although letters alone do not
    // count as 0 above.
    expectCases(p, 9, {{"3x", true}, {"3", true}});
    // Question 10: the trimmed text equals the value.
    p.q10.Lab10Jd = QStringLiteral("540");
    // This is a comparison of text, not of numbers, so "540.0" fails where question 7 accepts
    // "120.0".
    expectCases(p, 10, {{"540", true}, {" 540 ", true}, {"540.0", false}, {"", false}});
    // Question 11 with the key 0: empty is wrong.
    p.q11.key = 0;
    // "-0" passes because it equals 0 as a number.
    expectCases(p, 11, {{"0", true}, {"", false}, {"x", false}, {"-0", true}});
    // Question 14: exactly the key after the blanks at the ends.
    p.q14.Lab14Jd = QStringLiteral("-12");
    expectCases(p, 14, {{"-12", true}, {" -12", true}, {"-12.0", false}, {"", false}});
    p.q14.Lab14Jd = QStringLiteral("0");
    expectCases(p, 14, {{"0", true}, {"", false}});
}

TEST(Chapter1Scoring, CramerBoxesEachWorthThree)
{
    Chapter1Paper p = knownPaper();
    p.q12.Ch1Q12Solution(1) = QStringLiteral("1/2");
    p.q12.Ch1Q12Solution(2) = QStringLiteral("-3");
    p.q12.Ch1Q12Solution(3) = QStringLiteral("0");
    struct Row {
        const char *x, *y, *z;
        int points;
    };
    // Values are compared as fractions: "2/4" equals 1/2, "-6/2" equals -3 and "0/5" equals 0. The
    // decimal "0.5" is refused, a zero denominator or letters earn nothing, and an empty box does
    // not stand for 0. The boxes are independent, so the third row gets 0 + 3 + 3 = 6.
    for (const Row &row : {Row{"2/4", "-3", "0", 9}, Row{"2/4", "-3", "", 6}, Row{"0.5", "-3", "0", 6},
                           Row{"1/2", "-6/2", "0/5", 9}, Row{"1/0", "x", "a", 0}, Row{" 1/2 ", "-3", "00", 9}}) {
        Chapter1Answers a;
        a.Text(14) = QString::fromUtf8(row.x);
        a.Text(15) = QString::fromUtf8(row.y);
        a.Text(16) = QString::fromUtf8(row.z);
        Chapter1Marks marks;
        EXPECT_EQ(scoreChapter1Question(12, p, a, marks), row.points) << row.x << ' ' << row.y << ' ' << row.z;
    }
}

TEST(Chapter1Scoring, DegreeAndCoefficientLadder)
{
    Chapter1Paper p = knownPaper();
    p.q13.degreeKey = 4;
    p.q13.coefficientKey = -18;
    struct Row {
        const char *degree, *coefficient;
        int points;
    };
    // The points are not a sum over the boxes: the degree alone gives 4 and the coefficient alone
    // 6, but both together give 9, not 10.
    for (const Row &row : {Row{"4", "-18", 9}, Row{"4", "18", 4}, Row{"3", "-18", 6}, Row{"", "", 0}}) {
        Chapter1Answers a;
        a.Text(17) = QString::fromUtf8(row.degree);
        a.Text(18) = QString::fromUtf8(row.coefficient);
        Chapter1Marks marks;
        EXPECT_EQ(scoreChapter1Question(13, p, a, marks), row.points);
        // Each point value belongs to one combination of right boxes, so 9 or 4 implies a right
        // degree, and 9 or 6 a right coefficient.
        EXPECT_EQ(marks.Text(17) == BoxMark::Right, row.points == 9 || row.points == 4);
        EXPECT_EQ(marks.Text(18) == BoxMark::Right, row.points == 9 || row.points == 6);
    }
}

TEST(Chapter1Scoring, EigenvalueBoxesRoundHalfToEvenAndCountEachRootOnce)
{
    Chapter1Paper p = knownPaper();
    p.q15.Lab15Jd(12) = QStringLiteral("4,-2,3");
    struct Row {
        const char *a, *b, *c;
        int points;
        const char *marks; // R right, W wrong
    };
    // The roots may be typed in any order, but each counts once: in "4", "4", "3" the second 4 is
    // wrong. Answers are rounded first, so 2.6 becomes 3 and 3.5 becomes 4, both roots, while 2.5
    // becomes 2, which is not. The value 99999999999, too large for a 32-bit int, is simply wrong
    // and leaves the other boxes unaffected.
    for (const Row &row : {Row{"4", "-2", "3", 9, "RRR"}, Row{"3", "4", "-2", 9, "RRR"}, Row{"4", "4", "3", 6, "RWR"},
                           Row{"2.6", "2.5", "", 3, "RWW"}, Row{"", "x", "3.5", 3, "WWR"},
                           Row{"99999999999", "-2", "4", 6, "WRR"}, Row{"3", "", "3", 3, "RWW"}}) {
        Chapter1Answers a;
        a.Text(21) = QString::fromUtf8(row.a);
        a.Text(22) = QString::fromUtf8(row.b);
        a.Text(23) = QString::fromUtf8(row.c);
        Chapter1Marks marks;
        EXPECT_EQ(Ch1T15score(p, a, marks), row.points) << row.a << ' ' << row.b << ' ' << row.c;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(marks.Text(21 + k) == BoxMark::Right, row.marks[k] == 'R') << row.a << ' ' << row.b << ' ' << k;
    }
    // 2.5 rounds to 2: not a root here, but 2.6 rounds to 3.
    p.q15.Lab15Jd(12) = QStringLiteral("2,1,4");
    Chapter1Answers a;
    a.Text(21) = QStringLiteral("2.5");
    Chapter1Marks marks;
    // With 2 now among the roots, the same 2.5 that failed in the table earns its 3 points.
    EXPECT_EQ(Ch1T15score(p, a, marks), 3);
}

TEST(Chapter1Scoring, GeometryBoxes)
{
    Chapter1Paper p = knownPaper();
    struct Row {
        int v[4];
        const char *first, *second;
        int points;
    };
    // alpha = (2, -3), beta = (4, -6): collinear.
    for (const Row &row :
         {Row{{2, -3, 4, -6}, "1", "0", 5}, Row{{2, -3, 4, -6}, " 1 ", "", 2}, Row{{2, -3, 4, -6}, "1.0", "0", 5},
          Row{{1, 2, 3, -1}, "7", "7", 3}, Row{{1, 2, 3, -1}, "0", "-7", 2}, Row{{1, 2, 3, -1}, "x", "7", 3},
          Row{{1, 2, 3, -1}, "", "7", 3}, Row{{0, 0, 5, 8}, "1", "0", 5}}) {
        // The scorer takes the vectors from the label texts, so the components are written as
        // strings in the order alpha, then beta.
        for (int k = 0; k < 4; ++k)
            p.q16.Labch1t16(k) = QString::number(row.v[k]);
        Chapter1Answers a;
        a.Txtch1T16(0) = QString::fromUtf8(row.first);
        a.Txtch1T16(1) = QString::fromUtf8(row.second);
        Chapter1Marks marks;
        // The first box, 1 for collinear and 0 otherwise, gives 2 points and the second gives 3.
        // For (1, 2) and (3, -1) the determinant is 1 * (-1) - 2 * 3 = -7; the second box wants
        // its absolute value, so "7" passes and "-7" does not. A zero vector counts as collinear,
        // and an empty or lettered first box does not pass as 0.
        EXPECT_EQ(Ch1T16score(p, a, marks), row.points) << row.first << ' ' << row.second;
    }

    // The determinant of this diagonal matrix is 5, so the vectors are independent (first box 0)
    // and the second box is 5.
    const int unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 5};
    for (int k = 0; k < 9; ++k)
        p.q17.Labch1t17(k) = QString::number(unit[k]);
    Chapter1Answers a;
    a.Txtch1T17(0) = QStringLiteral("0");
    a.Txtch1T17(1) = QStringLiteral("5");
    Chapter1Marks marks;
    EXPECT_EQ(Ch1T17score(p, a, marks), 5);
    // alpha3 = 2 alpha1 - 3 alpha2.
    const int dependent[9] = {1, 2, 3, -1, 0, 4, 5, 4, -6};
    for (int k = 0; k < 9; ++k)
        p.q17.Labch1t17(k) = QString::number(dependent[k]);
    a.Txtch1T17(0) = QStringLiteral("1");
    a.Txtch1T17(1) = QStringLiteral("0");
    EXPECT_EQ(Ch1T17score(p, a, marks), 5);

    struct Picture {
        int shown;
        const char *typed;
        int points;
    };
    // Pictures 2 and 6 take the answer 0, pictures 1 and 5 the answer 1, and for picture 3 a 0 is
    // wrong. Empty or lettered answers earn nothing.
    for (const Picture &row :
         {Picture{2, "0", 5}, Picture{6, "0", 5}, Picture{2, "1", 0}, Picture{2, "", 0}, Picture{1, "1", 5},
          Picture{5, "1.0", 5}, Picture{3, "0", 0}, Picture{8, "", 0}, Picture{7, "x", 0}}) {
        p.q18.PictureJHT = row.shown;
        a.Txtch1T18 = QString::fromUtf8(row.typed);
        EXPECT_EQ(Ch1T18score(p, a, marks), row.points) << row.shown << ' ' << row.typed;
        // The marks object is shared by all rows, so a wrong answer has to overwrite the Right
        // left by an earlier row.
        EXPECT_EQ(marks.Txtch1T18 == BoxMark::Right, row.points == 5);
    }
}

TEST(Chapter1Scoring, SlotsAreasAndTotal)
{
    const Chapter1Paper p = knownPaper();
    Chapter1Answers right = chapter1RightAnswers(p);
    Chapter1Score score = scoreChapter1Paper(p, right);
    EXPECT_EQ(score.total, 100);
    // Areas are numbered from 1, and a fully right paper must fill each one to its maximum.
    for (int area = 1; area <= kChapter1AreaCount; ++area)
        EXPECT_EQ(score.areas(area), kChapter1AreaMaxima[area]) << area;

    // Question 10 lands in slot 13, question 11 in slot 10.
    Chapter1Answers onlyTen;
    // Box numbers do not follow question numbers: box 19 belongs to question 10 and box 1 to
    // question 11.
    onlyTen.Text(19) = right.Text(19);
    score = scoreChapter1Paper(p, onlyTen);
    EXPECT_EQ(score.QuestionScores(13), 5);
    EXPECT_EQ(score.areas(5), 5);
    Chapter1Answers onlyEleven;
    onlyEleven.Text(1) = right.Text(1);
    score = scoreChapter1Paper(p, onlyEleven);
    EXPECT_EQ(score.QuestionScores(10), 9);
    // The total equals the one answered question, so the empty boxes of the others added nothing.
    EXPECT_EQ(score.total, 9);

    // Blank answers score nothing at all.
    score = scoreChapter1Paper(p, Chapter1Answers{});
    // This must hold even for questions whose drawn key is 0, where an empty box read as a number
    // could match.
    EXPECT_EQ(score.total, 0);
}
