// The chapter-3 paper's generators, driven by scripted random draws, and its scorers
// on the cases that decide the marks.

#include "exams/chapter3/chapter3_paper.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace exams;
using kinds::BoxMark;

namespace {

// The draw r for which trunc(n r + c) is v.
double r(int n, int c, int v)
{
    // The half keeps the draw in the middle of the interval that truncates to v, so rounding
    // cannot tip it into a neighbour: r(3, 1, 2) is 1.5 / 3 = 0.5, and 3 * 0.5 + 1 = 2.5 truncates
    // to 2.
    if (v > 0)
        return (v - c + 0.5) / n;
    // Truncation goes towards zero, so a negative v is aimed at from below: r(9, -5, -2) is 2.5 /
    // 9, which maps back to -2.5 and truncates to -2. A negative v must be greater than c, since v
    // equal to c would give a draw below 0.
    if (v < 0)
        return (v - c - 0.5) / n;
    // Zero is what trunc yields for the whole open interval from -1 to 1, so the draw aims at
    // exactly 0: r(7, -3, 0) is 3 / 7. It needs c at or below 0, otherwise the draw would be
    // negative.
    return double(-c) / n;
}

// Builds the expected value for a comparison with items(). The strings are read as UTF-8 because
// some labels hold Chinese text.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out << QString::fromUtf8(s);
    return out;
}

// Collects count cells through the array's own operator(), so first follows that array's
// numbering: some labels are read from 0, LabT21205 and Labch3T18_3 from 1. Comparing whole lists
// shows the full row when a test fails.
template <class Array> QStringList items(const Array &a, int first, int count)
{
    QStringList out;
    for (int i = first; i < first + count; ++i)
        out << a(i);
    return out;
}

// One paper serves all the blocks, so each set3T call must overwrite what an earlier call left in
// its own labels and key.
TEST(Chapter3Generators, JudgementStatementsAndTheirKeys)
{
    Chapter3Paper p;
    {
        // Each call of set3T1 takes one draw: the first gets 1/6 and picks statement 1, the second
        // gets 0.5 and picks statement 2, whose key is "0".
        platform::RandomScript s{r(3, 1, 1), r(3, 1, 2)};
        set3T1(p);
        EXPECT_EQ(p.LabT3102, QStringLiteral("包括初等行变换和初等列变换"));
        EXPECT_EQ(p.LabT1Jd, QStringLiteral("1"));
        set3T1(p);
        EXPECT_EQ(p.LabT1Jd, QStringLiteral("0"));
    }
    // Question 2 is keyed by the mathematics: only an arbitrary matrix, row operations
    // alone and the standard form make a false statement.
    for (int c1 = 1; c1 <= 2; ++c1)
        for (int c2 = 1; c2 <= 2; ++c2)
            for (int c3 = 1; c3 <= 3; ++c3) {
                // The draws are taken in the order of the three choices, and the loops cover all 2
                // * 2 * 3 = 12 combinations.
                platform::RandomScript s{r(2, 1, c1), r(2, 1, c2), r(3, 1, c3)};
                set3T2(p);
                // The key array also records the choices in cells 0 to 2; the verdict follows in
                // cell 3. The extra parentheses keep the commas inside the braces from splitting
                // the macro's arguments.
                EXPECT_EQ(items(p.LabT2Jd, 0, 3),
                          (QStringList{QString::number(c1), QString::number(c2), QString::number(c3)}));
                const bool falseOne = c1 == 1 && c2 == 1 && c3 == 3;
                EXPECT_EQ(p.LabT2Jd(3), falseOne ? QStringLiteral("0") : QStringLiteral("1"))
                    << p.LabT3202.toStdString() << p.LabT3204.toStdString() << p.LabT3206.toStdString();
            }
    {
        platform::RandomScript s{r(2, 1, 2)};
        set3T3(p);
        EXPECT_EQ(p.LabT3302, QStringLiteral("可逆矩阵"));
        EXPECT_EQ(p.LabT3Jd, QStringLiteral("1"));
    }
    // Question 4: 4*4 gives rank 2 or 3; with rank 3, k = 4 is true, 3 and 2 false.
    struct MinorCase {
        // The raw draw behind k, kept as a number because r() assumes trunc(n r + c) and k does
        // not follow that with equal thirds.
        double q;
        const char *k, *key;
    };
    // The draws 0.3331 and 0.6671 both have to give k = 3. A plain trunc(3 r + 2) would give 2 for
    // the first (2.9993) and 4 for the second (4.0013), so these rows pin down the wider middle
    // share.
    for (const MinorCase &c : {MinorCase{0.9, "4", "1"}, MinorCase{0.5, "3", "0"}, MinorCase{0.333, "3", "0"},
                               MinorCase{0.667, "3", "0"}, MinorCase{0.1, "2", "0"}}) {
        // The draws are the row count, the column count, the rank and then k. The small addition
        // moves the value off the rounded decimal given in the table.
        platform::RandomScript s{r(6, 4, 4), r(6, 4, 4), r(2, 2, 3), c.q + 0.0001};
        set3T4(p);
        EXPECT_EQ(p.LabT3402, QStringLiteral("4*4"));
        EXPECT_EQ(p.LabT3405, QStringLiteral("3"));
        EXPECT_EQ(p.LabT3407, QString::fromLatin1(c.k));
        EXPECT_EQ(p.LabT4Jd, QString::fromLatin1(c.key));
    }
    // Question 5: only " < " is true.
    for (int c = 1; c <= 3; ++c) {
        platform::RandomScript s{r(8, 2, 3), r(8, 2, 5), r(3, 1, c)};
        set3T5(p);
        EXPECT_EQ(p.LabT3502, QStringLiteral("3*5"));
        // The option text carries the column count drawn second, here 5, and c counts from 1 while
        // the list counts from 0.
        EXPECT_EQ(p.LabT3505, (texts({" = 5", " < 5", " > 5"})[c - 1]));
        EXPECT_EQ(p.LabT5Jd, c == 2 ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST(Chapter3Generators, FillInQuestions)
{
    Chapter3Paper p;
    {
        // Question 6: a4 equal to a2 and a6 equal to a5 are drawn anew.
        platform::RandomScript s{r(9, 1, 1), r(9, 1, 5), r(9, 1, 1), r(9, 1, 2), r(9, 1, 3),
                                 r(9, 1, 3), r(9, 1, 4), r(5, 2, 4), 0.6,        0.4};
        // The seven leading draws give five values: 1, 5, then 1 refused and 2 kept, 3, then 3
        // refused and 4 kept. Next come the 4 of LabT3611, 0.6 for the minus sign of "-5" and 0.4
        // for multiplying a column rather than exchanging two.
        set3T6(p);
        EXPECT_EQ(p.LabT3611, QStringLiteral("4"));
        EXPECT_EQ(p.LabT3602, QStringLiteral("1"));
        EXPECT_EQ(p.LabT3604, QStringLiteral("-5"));
        EXPECT_EQ(p.LabT3606, QStringLiteral("2"));
        EXPECT_EQ(p.LabT3609, QStringLiteral("第3 列乘以4"));
        EXPECT_EQ(p.LabT6Jd(0), QStringLiteral("4"));
        // Eight values are kept and two refused, which makes the ten scripted draws. A leftover
        // draw would mean that a refusal did not happen.
        EXPECT_EQ(s.remaining(), 0u);
    }
    {
        // A column multiplied by 1 is no operation: the factor is drawn anew.
        platform::RandomScript s{r(9, 1, 2), r(9, 1, 9), r(9, 1, 7), r(9, 1, 5), r(9, 1, 1),
                                 r(5, 2, 3), 0.4,        0.4,        r(9, 1, 1), r(9, 1, 5)};
        // The factor 1 is noticed only after 0.4 has chosen multiplication, so its replacements
        // stand at the end of the script: 1 is refused again, then 5 is kept. This late redraw may
        // equal the column number, hence column 5 times 5.
        set3T6(p);
        EXPECT_EQ(p.LabT3609, QStringLiteral("第5 列乘以5"));
        EXPECT_EQ(p.LabT6Jd(0), QStringLiteral("3"));
        EXPECT_EQ(s.remaining(), 0u);
    }
    {
        // With 0.6 as the last draw the two values are both column numbers, so the 1 is legitimate
        // here and nothing is drawn anew. The 0.4 before it leaves the 9 positive.
        platform::RandomScript s{r(9, 1, 2), r(9, 1, 9), r(9, 1, 7), r(9, 1, 1), r(9, 1, 6), r(5, 2, 6), 0.4, 0.6};
        set3T6(p);
        EXPECT_EQ(p.LabT3604, QStringLiteral("9"));
        EXPECT_EQ(p.LabT3609, QStringLiteral("交换第1 列和第6 列"));
        EXPECT_EQ(p.LabT6Jd(0), QStringLiteral("6"));
    }
    {
        // One draw for each call: 0.2 selects the homogeneous system, 0.8 the one with right-hand
        // side b.
        platform::RandomScript s{0.2, 0.8};
        set3T7(p);
        EXPECT_EQ(p.LabT3703, QStringLiteral("x = 0"));
        EXPECT_EQ(p.LabT7Jd, QStringLiteral("R(A)<n"));
        set3T7(p);
        EXPECT_EQ(p.LabT3704, QStringLiteral("有解"));
        // The key text joins the four equivalent forms with commas for display, while
        // acceptedForms keeps them apart. An answer is compared with the separate forms, so the
        // joined text itself earns nothing.
        EXPECT_EQ(p.LabT7Jd, QStringLiteral("R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)"));
        EXPECT_EQ(p.acceptedForms.size(), 4);
    }
    {
        // Question 8: a singular A (1..9 row by row) is drawn anew; case 1 with PA = B
        // exchanges rows 1 and 2.
        platform::RandomScript s;
        // The rows 1 2 3, 4 5 6 and 7 8 9 have determinant 0, so all nine draws are used up before
        // the next matrix begins.
        for (int v = 1; v <= 9; ++v)
            s.push(r(9, 1, v));
        // This matrix has determinant 2 * 11 - 1 * 3 + 1 * (-2) = 17, so it is kept.
        for (int v : {2, 1, 1, 1, 3, 1, 1, 1, 4})
            s.push(r(9, 1, v));
        // The side on which P stands is drawn before the kind of operation, and both come after A
        // has been accepted.
        s.push({0.2, r(3, 1, 1)});
        set3T8(p);
        // LabT2802 holds A in cells 0 to 8 and B in cells 9 to 17, both row by row.
        EXPECT_EQ(items(p.LabT2802, 0, 9), texts({"2", "1", "1", "1", "3", "1", "1", "1", "4"}));
        EXPECT_EQ(items(p.LabT2802, 9, 9), texts({"1", "3", "1", "2", "1", "1", "1", "1", "4"}));
        EXPECT_EQ(p.LabT2812, QStringLiteral("PA = B"));
        // The first nine cells are P row by row, here the unit matrix with rows 1 and 2 exchanged.
        // The tenth is the number of the case drawn.
        EXPECT_EQ(items(p.LabT8Jd, 0, 10), texts({"0", "1", "0", "1", "0", "0", "0", "0", "1", "1"}));
        EXPECT_EQ(s.remaining(), 0u);
    }
    {
        // Case 3 with AP = B adds -1 times column 1 to column 3.
        platform::RandomScript s;
        for (int v : {2, 1, 1, 1, 3, 1, 1, 1, 4})
            s.push(r(9, 1, v));
        s.push({0.7, r(3, 1, 3)});
        set3T8(p);
        EXPECT_EQ(p.LabT2812, QStringLiteral("AP = B"));
        // P acts on columns when it stands on the right: column 3 becomes (1, 1, 4) - (2, 1, 1) =
        // (-1, 0, 3), and the other two columns stay as they were.
        EXPECT_EQ(items(p.LabT2802, 9, 9), texts({"2", "1", "-1", "1", "3", "0", "1", "1", "3"}));
        // The -1 sits in row 1, column 3 of P, because column 1 is added to column 3. The same
        // entry used as PA would change row 1 instead.
        EXPECT_EQ(items(p.LabT8Jd, 0, 10), texts({"1", "0", "-1", "0", "1", "0", "0", "0", "1", "3"}));
    }
    {
        // Two questions of three draws each. The first key is the sum 9 + 9 = 18, the bound for
        // R(A , B); the second is the smaller of 5 and 5, the bound for the rank of a product.
        platform::RandomScript s{r(8, 2, 9), r(8, 2, 9), r(3, 1, 1), r(8, 2, 5), r(8, 2, 5), r(3, 1, 3)};
        set3T9(p);
        EXPECT_EQ(p.LabT3906, QStringLiteral("R(A , B) ≤ "));
        EXPECT_EQ(p.LabT9Jd(0), QStringLiteral("18"));
        set3T9(p);
        EXPECT_EQ(p.LabT3906, QStringLiteral("R(A B) ≤ "));
        EXPECT_EQ(p.LabT9Jd(0), QStringLiteral("5"));
    }
    // k is a raw draw between 0 and 1 because the range of the order depends on the size: 0.99
    // gives order 2 for a 2*5 matrix but 3 for a 3*3 one.
    struct CountCase {
        int m, n;
        double k;
        const char *size, *order, *key;
    };
    // The key counts the minors of order k, C(m, k) * C(n, k): 1 * 10 = 10 for order 2 in 2*5, 1 *
    // 1 for order 3 in 3*3, 5 * 5 = 25 for order 4 and 10 * 10 = 100 for order 2 in 5*5.
    for (const CountCase &c :
         {CountCase{2, 5, 0.99, "2*5", "2", "10"}, CountCase{3, 3, 0.99, "3*3", "3", "1"},
          CountCase{5, 5, r(4, 2, 4), "5*5", "4", "25"}, CountCase{5, 5, 0.0, "5*5", "2", "100"}}) {
        platform::RandomScript s{r(4, 2, c.m), r(4, 2, c.n), c.k};
        set3T10(p);
        EXPECT_EQ(p.LabT31002, QString::fromLatin1(c.size));
        EXPECT_EQ(p.LabT31004, QString::fromLatin1(c.order));
        EXPECT_EQ(p.LabT10Jd(0), QString::fromLatin1(c.key));
    }
}

TEST(Chapter3Generators, ComputationQuestions)
{
    Chapter3Paper p;
    {
        // Question 11 with a first column of zeros: the first leading 1 in column 2.
        platform::RandomScript s;
        // Twelve draws fill three rows of four. The zeros at positions 1, 5 and 9 make up the
        // empty first column.
        for (int v : {0, 2, 1, 1, 0, 1, 1, 0, 0, 1, 0, 2})
            s.push(r(7, -3, v));
        set3T11(p);
        EXPECT_EQ(items(p.LabT21102, 0, 4), texts({"0", "2", "1", "1"}));
        // Row 1 minus twice row 2 gives (0, 0, -1, 1), and row 3 minus row 2 gives (0, 0, -1, 2).
        // Their difference is (0, 0, 0, 1), so the leading ones fall in columns 2, 3 and 4.
        EXPECT_EQ(items(p.LabT11Jd, 0, 12), texts({"0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"}));
    }
    {
        // Question 12 with r = 2 and two equal rows: rank 1.
        platform::RandomScript s{r(3, 2, 2)};
        // The first draw sets how many rows are drawn, here two of five entries. The third row is
        // then expected to be zero without using a draw.
        for (int row = 0; row < 2; ++row)
            for (int v : {1, -2, 3, 0, 2})
                s.push(r(9, -5, v));
        set3T12(p);
        EXPECT_EQ(items(p.LabT21202, 10, 5), texts({"0", "0", "0", "0", "0"}));
        // Two rows were drawn but they are equal, so the key has to come from elimination and not
        // from the number of rows drawn.
        EXPECT_EQ(p.LabTJd(20), QStringLiteral("1"));
    }
    {
        // Question 13: a singular draw is drawn anew; diag(2, 1, 4) gives 1/2, 1, 1/4.
        platform::RandomScript s;
        // The three closing zeros leave a line of zeros, so the determinant is 0 and these nine
        // draws are discarded together.
        for (int v : {1, -2, 0, -1, -5, 4, 0, 0, 0})
            s.push(r(13, -6, v));
        for (int v : {2, 0, 0, 0, 1, 0, 0, 0, 4})
            s.push(r(13, -6, v));
        set3T13(p);
        EXPECT_EQ(items(p.LabT21205, 1, 9), texts({"2", "0", "0", "0", "1", "0", "0", "0", "4"}));
        // Fractions are written in lowest terms and whole numbers without a denominator, which
        // matters because matrix cells are scored as text.
        EXPECT_EQ(items(p.LabT13Jd, 0, 9), texts({"1/2", "0", "0", "0", "1", "0", "0", "0", "1/4"}));
        // Six cells make one row of the 3*6 scheme. Before the reduction it is the first row of A
        // beside the unit matrix, afterwards the first row of the unit matrix beside the inverse.
        EXPECT_EQ(items(p.inverseAfter, 0, 6), texts({"1", "0", "0", "1/2", "0", "0"}));
        EXPECT_EQ(items(p.inverseBefore, 0, 6), texts({"2", "0", "0", "1", "0", "0"}));
        EXPECT_EQ(s.remaining(), 0u);
    }
    {
        // Question 14: B is drawn after A, and X = A^-1 B.
        platform::RandomScript s;
        for (int v : {1, 0, 0, 0, 2, 0, 0, 0, -1})
            s.push(r(11, -5, v));
        // B is 3*2 and uses a wider range than A, so its draws need the constants 13 and -6 where
        // those of A need 11 and -5.
        for (int v : {3, -2, 1, 5, 6, 0})
            s.push(r(13, -6, v));
        set3T14(p);
        EXPECT_EQ(items(p.LabT1401, 9, 6), texts({"3", "-2", "1", "5", "6", "0"}));
        // A is diag(1, 2, -1), so row 1 of B stays, row 2 is halved to 1/2 and 5/2, and row 3
        // changes sign. The last cell must read "0", without a minus.
        EXPECT_EQ(items(p.LabT14Jd, 0, 6), texts({"3", "-2", "1/2", "5/2", "-6", "0"}));
    }
}

// Uses seeded random numbers instead of a script, to reach combinations that no hand-written
// sequence covers. A failure prints the seed that reproduces it.
TEST(Chapter3Generators, Question6NeverMultipliesAColumnByOne)
{
    Chapter3Paper p;
    int multiplied = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        platform::seedRandom(seed);
        set3T6(p);
        ASSERT_FALSE(p.LabT3609.endsWith(QStringLiteral("乘以1"))) << seed;
        multiplied += p.LabT3609.contains(QStringLiteral("乘以"));
    }
    // An even choice gives about 1000 multiplications in 2000 papers with a standard deviation
    // near 22, so these limits catch a lopsided choice but not chance.
    EXPECT_GT(multiplied, 800);
    EXPECT_LT(multiplied, 1200);
}

TEST(Chapter3Generators, Question15SystemAndKey)
{
    // Rows (2, 1, 3, 4 | 5) and (4, 2, 1, 3 | 6). Signs: p = q = 5 in row 1 becomes
    // (5, 4); p = q = 2 in row 2 becomes (2, 3).
    Chapter3Paper p;
    platform::RandomScript s;
    // Both rows are drawn complete, the constant included, before any sign is drawn.
    for (int v : {2, 1, 3, 4, 5, 4, 2, 1, 3, 6})
        s.push(r(6, 1, v));
    s.push({r(5, 1, 5), r(5, 1, 5), r(5, 1, 2), r(5, 1, 2)});
    set3T15(p);
    // Cells 16 to 30 hold three rows of five. The third row is 3 times row 2 minus 2 times row 1,
    // signs included: 3 * 4 - 2 * 2 = 8 and, for the constant, 3 * 6 - 2 * (-5) = 28. It therefore
    // adds no new condition.
    EXPECT_EQ(items(p.LabT21501, 16, 15),
              texts({"2", "1", "3", "-4", "-5", "4", "-2", "-1", "3", "6", "8", "-8", "-9", "17", "28"}));
    EXPECT_EQ(p.LabT21501(1), QStringLiteral("2x+ y+3z-4w=-5"));
    EXPECT_EQ(p.LabT21501(2), QStringLiteral("4x-2y - z+3w=6"));
    // The rows are independent in x..w, so nothing is drawn anew.
    EXPECT_EQ(s.remaining(), 0u);
    // Every key vector solves its system (checked independently by the key test).
    Chapter3Answers a = chapter3RightAnswers(p);
    Chapter3Marks m;
    EXPECT_EQ(scoreChapter3Question(15, p, a, m), 9);

    // Proportional coefficient rows are drawn anew.
    platform::RandomScript again;
    // The coefficients (1, 2, 1, 2) and (2, 4, 2, 4) are proportional while the constants 1 and 3
    // are not, so the refusal must look at the coefficients without the constant.
    for (int v : {1, 2, 1, 2, 1, 2, 4, 2, 4, 3})
        again.push(r(6, 1, v));
    // Both rows get their signs at places 1 and 2, so they stay proportional. The replacement rows
    // stand after these four draws because the test for proportion comes after the signs.
    again.push({r(5, 1, 1), r(5, 1, 2), r(5, 1, 1), r(5, 1, 2)});
    for (int v : {1, 1, 1, 1, 1, 1, 2, 3, 4, 5})
        again.push(r(6, 1, v));
    again.push({r(5, 1, 3), r(5, 1, 4), r(5, 1, 1), r(5, 1, 5)});
    set3T15(p);
    EXPECT_EQ(items(p.LabT21501, 16, 5), texts({"1", "1", "-1", "-1", "1"}));
    EXPECT_EQ(again.remaining(), 0u);
}

TEST(Chapter3Generators, EquationTexts)
{
    const int rows[3][5] = {{2, -1, 1, -3, 5}, {1, 2, -1, 4, -6}, {0, 3, 0, -2, 0}};
    // A coefficient of 1 or -1 leaves a blank where its digit would be, as in "+ z" and " - y".
    EXPECT_EQ(kinds::equationText(rows[0]), QStringLiteral("2x - y+ z-3w=5"));
    EXPECT_EQ(kinds::equationText(rows[1]), QStringLiteral("x+2y - z+4w=-6"));
    // An absent x leaves the plus sign of the next term in place, and an absent z leaves two
    // blanks. The cell form below drops that leading plus.
    EXPECT_EQ(kinds::equationText(rows[2]), QStringLiteral("+3y  -2w=0"));
    // As a question document sets them: a cell a term, coefficient 1 omitted, an
    // absent term an empty cell, a leading minus a sign of the term itself.
    EXPECT_EQ(kinds::equationCells(rows[0]), QStringLiteral("2x\t-\ty\t+\tz\t-\t3w\t=\t5"));
    EXPECT_EQ(kinds::equationCells(rows[1]), QStringLiteral("x\t+\t2y\t-\tz\t+\t4w\t=\t-6"));
    EXPECT_EQ(kinds::equationCells(rows[2]), QStringLiteral("\t\t3y\t\t\t-\t2w\t=\t0"));
    const int leadingMinus[5] = {0, 0, -1, 1, -4};
    EXPECT_EQ(kinds::equationCells(leadingMinus), QStringLiteral("\t\t\t\t-z\t+\tw\t=\t-4"));
}

TEST(Chapter3Generators, FiguresAndProofVariants)
{
    Chapter3Paper p;
    {
        // The two draws belong to different calls: the picture for question 16, then the matrix
        // for question 17.
        platform::RandomScript s{r(8, 1, 5), r(12, 1, 7)};
        set3T16(p);
        set3T17(p);
        EXPECT_EQ(p.picture, 5);
        EXPECT_EQ(p.matrix, 7);
        // The entries are stored row by row, so matrix 7 is (1 1; 0 1). The answer boxes run by
        // column, which the scorer has to allow for.
        EXPECT_EQ((std::vector<int>{p.entries(0), p.entries(1), p.entries(2), p.entries(3)}),
                  (std::vector<int>{1, 1, 0, 1}));
    }
    // r = 0.34 draws variant 2, 0.67 variant 3.
    for (double v : {0.33, 0.34, 0.67}) {
        platform::RandomScript s{v};
        // Only the variant is scripted; the shuffle that follows needs further draws, which the
        // fallback supplies.
        s.setFallback(true);
        set3T18(p);
        EXPECT_EQ(p.variant, v < 0.34 ? 1 : v < 0.67 ? 2 : 3);
        std::vector<bool> seen(25, false);
        for (int d = 1; d <= kinds::proofStatementCount(p.variant); ++d)
            seen.at(p.ProofStatementOrder(d)) = true;
        // n display places marking n different entries means that no statement is shown twice. An
        // entry beyond the vector would already have thrown in at().
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kinds::proofStatementCount(p.variant));
    }
    {
        // Variant 3: a parallel pair of edges is drawn anew; the key digit replaces the
        // previous paper's.
        platform::RandomScript s{0.9};
        // Only the number of passes matters: seven draws for seven statements. A draw of 0 each
        // time leaves them in their natural order, which is checked below.
        for (int i = 7; i >= 1; --i)
            s.push(0.0);
        // The draws are the edges (1, 1) and (2, 2), which span no area. The next four give the
        // edges (1, 2) and (3, 1).
        s.push({r(4, 0, 1), r(4, 0, 1), r(4, 0, 2), r(4, 0, 2)}); // parallel
        s.push({r(4, 0, 1), r(4, 0, 2), r(4, 0, 3), r(4, 0, 1)});
        s.push({r(8, 1, 2), r(8, 1, 3), 0.7});
        set3T18(p);
        // The corners run around the parallelogram from (2, 3): plus (1, 2) is (3, 5), plus (3, 1)
        // is (6, 6), and the start plus (3, 1) is (5, 4). The ninth label names the target, the
        // unit square for a draw of 0.7.
        EXPECT_EQ(items(p.Labch3T18_3, 1, 9), texts({"2", "3", "3", "5", "6", "6", "5", "4", "边长为 1 的正方形"}));
        EXPECT_EQ(p.ch3T18_3JD, QStringLiteral("2#1,2,3,4,5,6,7#"));
        for (int d = 1; d <= 7; ++d)
            EXPECT_EQ(p.ProofStatementOrder(d), d - 1);
        // The exhausted script is refilled for a second paper in the same object, so a key that
        // was appended to instead of replaced would show up.
        s.push(0.9);
        for (int i = 7; i >= 1; --i)
            s.push(0.0);
        s.push({r(4, 0, 1), r(4, 0, 2), r(4, 0, 3), r(4, 0, 1), r(8, 1, 2), r(8, 1, 3), 0.2});
        set3T18(p);
        EXPECT_EQ(p.ch3T18_3JD, QStringLiteral("1#1,2,3,4,5,6,7#"));
        EXPECT_EQ(p.Labch3T18_3(9), QStringLiteral("矩形"));
    }
}

// --- Scorers.

TEST(Chapter3Scoring, TrueFalseAndTextAnswers)
{
    Chapter3Paper p;
    p.LabT1Jd = QStringLiteral("1");
    struct Case {
        const char *typed;
        int points;
    };
    // Spaces around the answer are dropped, the full-width one included, but the rest is compared
    // as text: neither "1.0" nor the full-width digit counts as "1".
    for (const Case &c : {Case{"1", 3}, Case{"  1 ", 3}, Case{"\u30001\u3000", 3}, Case{"1.0", 0}, Case{"１", 0},
                          Case{"", 0}, Case{"0", 0}}) {
        Chapter3Answers a;
        Chapter3Marks m;
        a.TxtT2(1) = QString::fromUtf8(c.typed);
        EXPECT_EQ(scoreChapter3Question(1, p, a, m), c.points) << c.typed;
        EXPECT_EQ(m.TxtT2(1), c.points ? BoxMark::Right : BoxMark::Wrong);
    }
}

TEST(Chapter3Scoring, Question7AcceptsWholeFormsOnly)
{
    Chapter3Paper p;
    p.acceptedForms = {QStringLiteral("R(A)<n")};
    struct Case {
        const char *typed;
        bool right;
    };
    // Ordinary spaces are ignored anywhere in the formula, whereas a full-width space inside it
    // makes it wrong. Upper and lower case differ, and part of a form is not enough.
    for (const Case &c : {Case{"R(A)<n", true}, Case{" R ( A )  < n ", true}, Case{"R(A)", false},
                          Case{"r(A)<n", false}, Case{"R(A)\u3000<n", false}, Case{"", false}, Case{"   ", false}}) {
        Chapter3Answers a;
        Chapter3Marks m;
        a.TxtT2(7) = QString::fromUtf8(c.typed);
        EXPECT_EQ(scoreChapter3Question(7, p, a, m), c.right ? 5 : 0) << c.typed;
    }
    {
        platform::RandomScript s{0.8};
        set3T7(p);
    }
    // Each of the four forms earns the marks alone. Typing two of them joined by a comma, as the
    // key displays them, does not.
    for (const Case &c : {Case{"R(A)=R(A,b)", true}, Case{"r(A)=r(A,b)", true}, Case{"r(A,b)=r(A)", true},
                          Case{"R(A,b) = R(A)", true}, Case{"R(A,b)", false}, Case{"R(A)=R(A,b),r(A)=r(A,b)", false}}) {
        Chapter3Answers a;
        Chapter3Marks m;
        a.TxtT2(7) = QString::fromUtf8(c.typed);
        EXPECT_EQ(scoreChapter3Question(7, p, a, m), c.right ? 5 : 0) << c.typed;
    }
}

TEST(Chapter3Scoring, MatrixLadders)
{
    platform::seedRandom(7);
    Chapter3Paper p;
    generateChapter3Questions(p);
    const Chapter3Answers right = chapter3RightAnswers(p);
    struct Case {
        int q, wrong, points;
    };
    // The loss grows with the number of wrong boxes, and beyond a limit nothing is left: question
    // 11 goes 9, 8, 6, 4, 0, question 14 already falls to 0 at the third wrong box, and question 8
    // at the first.
    for (const Case &c : {Case{8, 1, 0}, Case{11, 0, 9}, Case{11, 1, 8}, Case{11, 2, 6}, Case{11, 3, 4}, Case{11, 4, 0},
                          Case{13, 3, 4}, Case{13, 5, 0}, Case{14, 2, 6}, Case{14, 3, 0}}) {
        Chapter3Answers a = right;
        const Chapter3Boxes boxes = chapter3Boxes(c.q);
        // "x" cannot equal a numeric key cell, so exactly c.wrong boxes are spoiled whatever
        // matrix the seed produced.
        for (int k = 0; k < c.wrong; ++k)
            a.TxtT2(boxes.first + k) = QStringLiteral("x");
        Chapter3Marks m;
        EXPECT_EQ(scoreChapter3Question(c.q, p, a, m), c.points) << c.q << " " << c.wrong;
        int red = 0;
        for (int k = 0; k < boxes.count; ++k)
            red += m.TxtT2(boxes.first + k) == BoxMark::Wrong ? 1 : 0;
        EXPECT_EQ(red, c.wrong);
    }
    // A cell equal in value but not written in lowest terms is wrong; "-0.5" is not "-1/2".
    Chapter3Paper q;
    q.LabT11Jd.fill(QStringLiteral("0"));
    q.LabT11Jd(0) = QStringLiteral("-1/2");
    Chapter3Answers a;
    // Question 11 owns boxes 19 to 30, in the order of its twelve key cells. With the other eleven
    // right, a wrong first box gives the 8 of the ladder.
    for (int k = 0; k < 12; ++k)
        a.TxtT2(19 + k) = QStringLiteral("0");
    Chapter3Marks m;
    for (const char *typed : {"-2/4", "1/-2", "-0.5"}) {
        a.TxtT2(19) = QString::fromLatin1(typed);
        EXPECT_EQ(scoreChapter3Question(11, q, a, m), 8) << typed;
    }
}

// Writes the system from cell 16 on, row by row with the constant as each row's fifth entry, the
// layout that set3T15 fills. Callers pass all three rows.
Chapter3Paper systemPaper(std::initializer_list<int> augmented)
{
    Chapter3Paper p;
    int i = 16;
    for (int v : augmented)
        p.LabT21501(i++) = QString::number(v);
    return p;
}

TEST(Chapter3Scoring, Question15BySubstitution)
{
    // x + y - z - w = 1, 2x + y + z + w = 2 (row 3 = 3 row2 - 2 row1).
    const Chapter3Paper p = systemPaper({1, 1, -1, -1, 1, 2, 1, 1, 1, 2, 4, 1, 5, 5, 4});
    struct Case {
        std::vector<const char *> typed;
        int points;
        std::vector<BoxMark> marks; // ξ1, ξ2, η
    };
    const BoxMark R = BoxMark::Right, W = BoxMark::Wrong;
    // The points are not a sum of fixed shares: a wrong η alone costs 1 and one wrong ξ costs 3,
    // but both together cost 5. Besides the unit choices, (0, 3/2, 1/2, 0) is a valid η, since 3/2
    // - 1/2 = 1 and 3/2 + 1/2 = 2.
    const std::vector<Case> cases = {
        {{"-2", "3", "1", "0", "-2", "3", "0", "1", "1", "0", "0", "0"}, 9, {R, R, R}},
        // ξ2 twice ξ1: it first passes, then loses its points.
        {{"-2", "3", "1", "0", "-4", "6", "2", "0", "1", "0", "0", "0"}, 6, {R, W, R}},
        // A solution whose entries add up to zero is usable.
        {{"0", "0", "1", "-1", "-2", "3", "0", "1", "1", "0", "0", "0"}, 9, {R, R, R}},
        // The zero vector and an empty entry earn nothing.
        {{"0", "0", "0", "0", "-2", "3", "0", "1", "1", "0", "0", "0"}, 6, {W, R, R}},
        {{"", "3", "1", "0", "-2", "3", "0", "1", "1", "0", "0", "0"}, 6, {W, R, R}},
        // An empty η is wrong; fractions are read as fractions.
        {{"-2", "3", "1", "0", "-4/2", "3", "0", "1", "", "", "", ""}, 8, {R, R, W}},
        {{"-2", "3", "1", "0", "-2", "3", "0", "1", "0", "3/2", "1/2", "0"}, 9, {R, R, R}},
        {{"-2", "3", "1", "0", "-2", "3", "0", "1", "0", "3/2", "1/2", "0.0"}, 8, {R, R, W}},
        // Letters or a zero denominator are not numbers.
        {{"-2a", "3", "1", "0", "-2", "3", "0", "1", "1", "0", "0", "0/0"}, 4, {W, R, W}},
    };
    for (const Case &c : cases) {
        Chapter3Answers a;
        for (int k = 0; k < 12; ++k)
            a.TxtT2(47 + k) = QString::fromLatin1(c.typed[static_cast<std::size_t>(k)]);
        Chapter3Marks m;
        EXPECT_EQ(scoreChapter3Question(15, p, a, m), c.points) << c.typed[0] << "," << c.typed[4];
        // The vectors occupy boxes 47 to 50, 51 to 54 and 55 to 58. A vector is marked as a whole,
        // so one bad entry turns its four boxes red.
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(m.TxtT2(47 + 4 * v + k), c.marks[static_cast<std::size_t>(v)]) << v;
    }
}

TEST(Chapter3Scoring, PlanesAndFace)
{
    Chapter3Paper p;
    p.picture = 5;
    struct PlaneCase {
        const char *a, *b;
        int points;
        BoxMark first, second;
    };
    const BoxMark R = BoxMark::Right, W = BoxMark::Wrong;
    // Picture 5 has the ranks 2 and 3. Both right earn 5, one alone 2. The boxes are read as
    // numbers here, so "3.0" passes and "2a" counts as 2, unlike the text comparison of question
    // 1.
    for (const PlaneCase &c : {PlaneCase{"2", "3", 5, R, R}, PlaneCase{"2", "2", 2, R, W}, PlaneCase{"3", "3", 2, W, R},
                               PlaneCase{" 2 ", "3.0", 5, R, R}, PlaneCase{"2a", "3", 5, R, R},
                               PlaneCase{"", "3", 2, W, R}, PlaneCase{"x", "y", 0, W, W}}) {
        Chapter3Answers a;
        a.Txtch3T16(0) = QString::fromLatin1(c.a);
        a.Txtch3T16(1) = QString::fromLatin1(c.b);
        Chapter3Marks m;
        EXPECT_EQ(ch3T16score(p, a, m), c.points) << c.a << "," << c.b;
        EXPECT_EQ(m.Txtch3T16(0), c.first);
        EXPECT_EQ(m.Txtch3T16(1), c.second);
    }
    // For three planes these pairs mean no common point (2 and 3), exactly one point (3 and 3) or
    // a common line (2 and 2).
    for (int k = 1; k <= 8; ++k) {
        const auto ranks = kinds::planesRanks(k);
        EXPECT_TRUE((ranks.coefficient == 2 && ranks.augmented == 3) || (ranks.coefficient == 3 && ranks.augmented == 3)
                    || (ranks.coefficient == 2 && ranks.augmented == 2));
    }
    // The boxes are in column order; an empty box never stands for a zero entry.
    struct FaceCase {
        int matrix;
        std::vector<const char *> typed;
        int points;
    };
    // For matrix 7, stored as 1, 1, 0, 1 by rows, the right typing by columns is 1, 0, 1, 1;
    // typing it by rows earns nothing.
    for (const FaceCase &c : {FaceCase{4, {"2", "0", "0", "1"}, 5}, FaceCase{4, {"2", "", "", "1"}, 0},
                              FaceCase{7, {"1", "0", "1", "1"}, 5}, FaceCase{7, {"1", "1", "0", "1"}, 0},
                              FaceCase{12, {"0", "-1", "-1", "0"}, 5}}) {
        Chapter3Paper q;
        q.matrix = c.matrix;
        for (int i = 0; i < 4; ++i)
            q.entries(i) = kinds::faceMatrices()[c.matrix - 1][i];
        Chapter3Answers a;
        for (int i = 0; i < 4; ++i)
            a.Txtch3T17(i) = QString::fromLatin1(c.typed[static_cast<std::size_t>(i)]);
        Chapter3Marks m;
        EXPECT_EQ(ch3T17score(q, a, m), c.points) << c.matrix;
        // The four boxes share one verdict: in the case with two empty boxes the correct 2 and 1
        // turn red as well.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m.Txtch3T17(i), c.points ? R : W);
    }
    // (2 0; 0 2) sends the head to the circle of centre (1000, 1000), radius 1000.
    Chapter3Paper twice;
    twice.entries(0) = 2;
    twice.entries(3) = 2;
    // The head is a closed circle with one point per degree, so 361 points with the first
    // repeated, and index 90 is its top. Doubling has to bring that point to (1000, 2000).
    const kinds::FacePoint top = kinds::transformed(twice, kinds::faceFigure().head.at(90));
    EXPECT_NEAR(top.x, 1000, 1);
    EXPECT_NEAR(top.y, 2000, 1e-3);
    EXPECT_EQ(kinds::faceFigure().head.size(), 361u);
}

// A variant-1 paper where statements 1..7 are shown as 3, 9, 1, 12, 5, 19, 7.
Chapter3Paper proofPaper(int variant)
{
    Chapter3Paper p;
    p.variant = variant;
    const int n = kinds::proofStatementCount(variant);
    // Entry s is the display number of statement s + 1, while ProofStatementOrder maps the other
    // way, from a display number to a statement counted from 0.
    const int shown[7] = {3, 9, 1, 12, 5, 19, 7};
    std::vector<bool> used(26, false);
    if (variant != 3) {
        for (int s = 0; s < 7; ++s) {
            p.ProofStatementOrder(shown[s]) = s;
            used[shown[s]] = true;
        }
        // The places still free take statements 8 onwards in rising order, so display 2 shows
        // statement 8 and display 4 shows statement 9. This keeps the mapping one to one.
        int next = 7;
        for (int d = 1; d <= n; ++d)
            if (!used[d])
                p.ProofStatementOrder(d) = next++;
    } else {
        for (int d = 1; d <= 7; ++d)
            p.ProofStatementOrder(d) = 7 - d; // d shows statement 8 - d
    }
    return p;
}

// The display numbers that show the given statement numbers.
QString shownAs(const Chapter3Paper &p, std::initializer_list<int> statements)
{
    // Searches the display order for each statement, so cases can be written in proof steps. With
    // proofPaper(1), statements 1 to 7 become "3,9,1,12,5,19,7". A statement the variant does not
    // have would add nothing.
    QStringList out;
    for (int s : statements)
        for (int d = 1; d <= kinds::proofStatementCount(p.variant); ++d)
            if (p.ProofStatementOrder(d) == s - 1)
                out << QString::number(d);
    return out.join(QLatin1Char(','));
}

TEST(Chapter3Scoring, ProofOrders)
{
    const Chapter3Paper p = proofPaper(1);
    struct Case {
        QString typed;
        int points;
    };
    // An order earns 5 or nothing. Two orders are accepted here, the direct one of seven
    // statements and one of ten; a single trailing comma is forgiven, but an empty item in the
    // middle is not.
    const std::vector<Case> cases = {
        {QStringLiteral("3,9,1,12,5,19,7"), 5},
        {QStringLiteral("3,9,1,12,5,19,20"), 0}, // out of range
        // Only a whole accepted order scores, never a run of seven inside a longer one.
        {shownAs(p, {1, 2, 8, 9, 10, 11, 12}), 0},
        {shownAs(p, {8, 9, 10, 11, 12, 13, 14}), 0},
        {shownAs(p, {1, 2, 8, 9, 10, 11, 12, 13, 14, 7}), 5},
        {shownAs(p, {1, 2, 8, 9, 10, 11, 12, 13, 14, 7}) + QLatin1Char(','), 5},
        {shownAs(p, {1, 2, 3, 4, 5, 6, 7, 1}), 0},
        // More numbers than statements, and numbers too large for any box.
        {QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,1"), 0},
        {QStringLiteral("3,9,1,12,5,19,99999999999999999999999"), 0},
        {QStringLiteral("3,9,1,12,5,19,-7"), 0},
        // Six numbers and a trailing comma are six items.
        {QStringLiteral("3,9,1,12,5,19,"), 0},
        {QStringLiteral("3,9,1,12,5,19"), 0},
        // Never across "#": the end of one order into the next.
        {shownAs(p, {4, 5, 6, 7, 1, 2, 8}), 0},
        // Never a substring of the text: "2,8,9,10,11,12,1" lies inside the text of the
        // second order ("… 12,13 …") but not item by item.
        {shownAs(p, {2, 8, 9, 10, 11, 12, 1}), 0},
        {QString(), 0},
        {QStringLiteral("3,9,,1,12,5,19,7"), 0},
    };
    for (const Case &c : cases) {
        Chapter3Answers a;
        a.TxtCh3T18_1 = c.typed;
        Chapter3Marks m;
        EXPECT_EQ(ch3T18score(p, a, m), c.points) << c.typed.toStdString();
        EXPECT_EQ(m.TxtCh3T18_1, c.points ? BoxMark::Right : BoxMark::Wrong);
    }
    const Chapter3Paper p2 = proofPaper(2);
    Chapter3Answers a;
    // Each variant has its own answer box, so the second proof is read from TxtCh3T18_2.
    a.TxtCh3T18_2 = shownAs(p2, {1, 8, 2, 9, 10, 11, 12, 13, 14, 7});
    Chapter3Marks m;
    EXPECT_EQ(ch3T18score(p2, a, m), 5);
    // Statements 2 and 8 of the second proof are independent: either may come first.
    a.TxtCh3T18_2 = shownAs(p2, {1, 2, 8, 9, 10, 11, 12, 13, 14, 7});
    EXPECT_EQ(ch3T18score(p2, a, m), 5);
    EXPECT_EQ(m.TxtCh3T18_2, BoxMark::Right);
    // The last seven statements of the second proof are no proof.
    a.TxtCh3T18_2 = shownAs(p2, {9, 10, 11, 12, 13, 14, 7});
    EXPECT_EQ(ch3T18score(p2, a, m), 0);
    EXPECT_EQ(m.TxtCh3T18_2, BoxMark::Wrong);
    // Other orders of the same statements are not proofs (statement 9 uses 2 and 8).
    for (const auto &wrong :
         {shownAs(p2, {1, 9, 2, 8, 10, 11, 12, 13, 14, 7}), shownAs(p2, {1, 2, 9, 10, 11, 12, 13, 8, 14, 7}),
          shownAs(p2, {1, 8, 2, 9, 10, 11, 12, 13, 7, 14}), shownAs(p2, {7, 14, 13, 12, 11, 10, 9, 8, 2, 1})}) {
        a.TxtCh3T18_2 = wrong;
        EXPECT_EQ(ch3T18score(p2, a, m), 0) << wrong.toStdString();
        EXPECT_EQ(m.TxtCh3T18_2, BoxMark::Wrong);
    }
}

TEST(Chapter3Scoring, ProofVariant3Matrix)
{
    // e = (1, 2), f = (3, 1).
    Chapter3Paper p = proofPaper(3);
    // Corner pairs starting at (1, 1): adding e gives (2, 3), adding f gives (5, 4), and the start
    // plus f gives (4, 2).
    const char *corners[8] = {"1", "1", "2", "3", "5", "4", "4", "2"};
    for (int i = 0; i < 8; ++i)
        p.Labch3T18_3(i + 1) = QString::fromLatin1(corners[i]);
    const QString order = shownAs(p, {1, 2, 3, 4, 5, 6, 7});
    struct Case {
        char target;
        QString order;
        std::vector<const char *> matrix;
        int points;
    };
    // The order is worth 2 and the matrix 3. The boxes run by column, so the first row means (-1/5
    // 3/5; 2/5 -1/5), which sends e to (1, 0) and f to (0, 1). Five times that matrix gives sides
    // of length 5: enough for target 1, a rectangle, but not for target 2, the unit square.
    const std::vector<Case> cases = {
        {'2', order, {"-1/5", "2/5", "3/5", "-1/5"}, 5},
        {'1', order, {"-1", "2", "3", "-1"}, 5},
        {'2', order, {"-1", "2", "3", "-1"}, 2},
        {'2', order, {"-1/10", "1/5", "3/10", "-1/10"}, 2},
        // Sends e to the vertical and f to the horizontal axis: not accepted.
        {'1', order, {"2", "-1", "-1", "3"}, 2},
        {'1', QString(), {"-1", "2", "3", "-1"}, 3},
        {'1', order + QLatin1Char(','), {"-1", "2", "3", "-1"}, 5},
        {'1', QStringLiteral("1,2,3"), {"-1", "2", "3", "-1"}, 3},
        // An order out of range is wrong; the matrix is scored on its own.
        {'1', QStringLiteral("1,2,3,4,5,6,8"), {"-1", "2", "3", "-1"}, 3},
        {'1', QStringLiteral("1,2,3,4,5,6,8"), {"-1", "2", "3", "-2"}, 0},
        {'1', order, {"-1", "2", "3", "-1a"}, 2},
        {'1', order, {"-1", "2/0", "3", "-1"}, 2},
        {'1', order, {"-1", "", "3", "-1"}, 2},
        {'1', order, {"-1.0", "2", "3", "-1"}, 2},
    };
    for (const Case &c : cases) {
        // The digit before the first "#" selects the target figure and the accepted order follows
        // it, the same form that set3T18 writes.
        p.ch3T18_3JD = QLatin1Char(c.target) + QStringLiteral("#1,2,3,4,5,6,7#");
        Chapter3Answers a;
        // Box 0 takes the order and boxes 1 to 4 the matrix, so either part can be right without
        // the other.
        a.TxtCh3T18_3(0) = c.order;
        for (int b = 1; b <= 4; ++b)
            a.TxtCh3T18_3(b) = QString::fromLatin1(c.matrix[static_cast<std::size_t>(b - 1)]);
        Chapter3Marks m;
        EXPECT_EQ(ch3T18score(p, a, m), c.points) << c.order.toStdString() << " " << c.matrix[0];
        // The matrix is always marked, whatever the order box holds.
        EXPECT_NE(m.TxtCh3T18_3(1), BoxMark::Unmarked);
    }
}

TEST(Chapter3Scoring, ProofBoxWhileTyping)
{
    // A number is judged once its comma has been typed; until then "25" may still be in the middle
    // of being edited. The limit is the statement count of the variant, which is why "8," is
    // refused for 7 statements and accepted for 19.
    EXPECT_TRUE(kinds::proofTextOutOfRange(QStringLiteral("3,25,"), 19));
    EXPECT_FALSE(kinds::proofTextOutOfRange(QStringLiteral("3,25"), 19));
    EXPECT_TRUE(kinds::proofTextOutOfRange(QStringLiteral("8,"), 7));
    EXPECT_FALSE(kinds::proofTextOutOfRange(QStringLiteral("8,"), 19));
    EXPECT_TRUE(kinds::proofKeyAllowed(Qt::Key_5, QStringLiteral("5")));
    EXPECT_TRUE(kinds::proofKeyAllowed(Qt::Key_Comma, QStringLiteral(",")));
    EXPECT_FALSE(kinds::proofKeyAllowed(Qt::Key_A, QStringLiteral("a")));
}

TEST(Chapter3Scoring, WholePaperTotalsAndAreas)
{
    // The fixed seed makes the 200 papers the same on every run, so the paper number printed on
    // failure identifies a case.
    platform::seedRandom(11);
    for (int n = 0; n < 200; ++n) {
        Chapter3Paper p;
        generateChapter3Questions(p);
        // Generator, key and scorer are tested against each other: a key text that its own scorer
        // does not accept would pull the total below 100.
        const Chapter3Score full = scoreChapter3Paper(p, chapter3RightAnswers(p));
        ASSERT_EQ(full.total, 100) << n;
        for (int area = 1; area <= kChapter3AreaCount; ++area)
            EXPECT_EQ(full.areas(area), kChapter3AreaMaxima[area]);
        const Chapter3Score empty = scoreChapter3Paper(p, Chapter3Answers());
        ASSERT_EQ(empty.total, 0);
        // Empty boxes must be marked wrong, not left unmarked. The range runs up to 58, the last
        // box of question 15.
        for (int i = 1; i <= 58; ++i)
            EXPECT_EQ(empty.marks.TxtT2(i), BoxMark::Wrong) << i;
    }
}

} // namespace
