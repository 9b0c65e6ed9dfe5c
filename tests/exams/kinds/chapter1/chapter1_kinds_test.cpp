// The chapter-1 question kinds called directly: each generator from a scripted draw,
// the working its worked answer shows, and the redraws.

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter1/scripted_paper.h"
#include "exams/kinds/chapter1/number_answers.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace exams;
using namespace exams::kinds;
using namespace chapter1test;

// Queues the random draws a generator will consume, lets it build a question and hands that
// question to its working function, so that keys, texts and intermediate numbers can be compared
// with ones worked by hand. Draws must be queued in the order the generator takes them. Where a
// case needs particular fields, a test fills the question itself and calls the working alone. The
// last test drives a scorer and the number comparisons with typed text instead.
TEST(Chapter1Kinds, TrueFalseGeneratorsAndWorkings)
{
    {
        platform::RandomScript s{of(4, 1), of(4, 3), of(4, 2), of(4, 4)};
        const auto q = drawPermutationParity();
        EXPECT_EQ(q.key, 0);
        EXPECT_EQ(workPermutationParity(q).inversions, 1);
        EXPECT_EQ(workPermutationParity(q).verdict, QStringLiteral("为奇排列。"));
        EXPECT_EQ(workPermutationParity(q).permutation, QStringLiteral("1 3 2 4"));
    }
    {
        platform::RandomScript s{r(8, 2, 4)};
        const auto q = drawDiagonalRule();
        EXPECT_EQ(q.key, 0);
        EXPECT_EQ(workDiagonalRule(q).comparison, QStringLiteral("4>3"));
        EXPECT_EQ(workDiagonalRule(q).verdict, QStringLiteral("所以，不能用对角线法则计算。"));
    }
    {
        platform::RandomScript s{r(8, 2, 3)};
        const auto w = workDiagonalRule(drawDiagonalRule());
        EXPECT_EQ(w.comparison, QStringLiteral("3<=3"));
        EXPECT_EQ(w.verdict, QStringLiteral("所以，能用对角线法则计算。"));
    }
    EXPECT_EQ(cofactorSumLine(QStringLiteral("2"), QStringLiteral("2")), QStringLiteral("i=2,j=2,i=j,所以结果正确。"));
    EXPECT_EQ(cofactorSumLine(QStringLiteral("1"), QStringLiteral("3")),
              QStringLiteral("i=1,j=3,i<>j,所以结果不正确。"));
    {
        platform::RandomScript s{of(3, 1), of(3, 3)};
        EXPECT_EQ(drawCofactorSum().key, 0);
    }

    // One equation: the coefficients of x, y and z, and the text expected for them with a right
    // side of 0.
    struct Line {
        int a1, a2, a3;
        const char *text;
    };
    // Written as a teacher writes a linear combination: no zero term, no digit 1, no
    // plus before the first term, the minus of a first term against its letter.
    for (const Line &l : {Line{2, -1, 0, "2x - y = 0"}, Line{1, -1, 1, "x - y + z = 0"}, Line{0, 3, -2, "3y - 2z = 0"},
                          Line{0, 1, 0, "y = 0"}, Line{-1, 0, 5, "-x + 5z = 0"}})
        EXPECT_EQ(homogeneousEquationText(l.a1, l.a2, l.a3), QString::fromUtf8(l.text)) << l.text;

    {
        // Rows drawn 1 0 0 / 0 1 0 / 0 0 1, no combination: D = 1, only the zero solution.
        platform::RandomScript s;
        // The nine entries fill the matrix row by row, and the coin draw queued after them must
        // come last because the generator takes it after the entries.
        push(s, entry, {1, 0, 0, 0, 1, 0, 0, 0, 1});
        s.push(down);
        const auto q = drawHomogeneousSystem();
        EXPECT_EQ(q.key, 0);
        const auto w = workHomogeneousSystem(q);
        EXPECT_EQ(w.value, QStringLiteral("= 1,"));
        EXPECT_EQ(w.verdict, QStringLiteral("所以方程组没有非零解，只有零解。"));
    }

    // Question 5: D = 0 keys 1 whichever way the coin falls; D = -7 shows 7 for D2.
    for (double coinDraw : {up, down}) {
        platform::RandomScript s{entry(0), of(4, 1), entry(2), of(4, 3), of(4, 1), of(4, 2), coinDraw};
        const auto q = drawRowColumnOperation();
        EXPECT_EQ(q.key, 1);
        EXPECT_EQ(workRowColumnOperation(q).D2, QStringLiteral("D2 = 0"));
    }
    // Only Label45, the value of D, is filled in, so the working has to get both lines from it. D2
    // is -D: -7 must give 7 and not "--7", and 4 gives -4.
    RowColumnOperationQuestion q5;
    q5.Label45 = QStringLiteral("-7");
    EXPECT_EQ(workRowColumnOperation(q5).D2, QStringLiteral("D2 = 7"));
    q5.Label45 = QStringLiteral("4");
    EXPECT_EQ(workRowColumnOperation(q5).D1, QStringLiteral("D1 = 4"));
    EXPECT_EQ(workRowColumnOperation(q5).D2, QStringLiteral("D2 = -4"));
}

TEST(Chapter1Kinds, FillInGeneratorsAndWorkings)
{
    {
        platform::RandomScript s{r(4, 5, 5)};
        push(s, [](int v) { return r(10, 0, v); }, {3, 1, 2, 5, 4});
        const auto q = drawInversionCount();
        const auto w = workInversionCount(q.Ch1Q6Perm, q.Ch1Q6Length);
        // Each number counts the larger ones standing before it. In 3 1 2 5 4, the 1 and the 2
        // each follow the 3, and the 4 follows the 5, which gives 0 1 1 0 1 and a total of 3.
        EXPECT_EQ(w.larger, (std::vector<int>{0, 1, 1, 0, 1}));
        EXPECT_EQ(w.sumLine, QStringLiteral(" 0 + 1 + 1 + 0 + 1 = 3"));
        EXPECT_EQ(w.total, q.key);
    }
    {
        platform::RandomScript s{r(4, 5, 8)};
        push(s, [](int v) { return r(10, 0, v); }, {8, 7, 6, 5, 4, 3, 2, 1});
        const auto q = drawInversionCount();
        // The longest permutation here, fully reversed, has the most inversions possible: 0 + 1 +
        // ... + 7 = 8 * 7 / 2 = 28.
        EXPECT_EQ(q.key, 28);
        EXPECT_EQ(workInversionCount(q.Ch1Q6Perm, q.Ch1Q6Length).larger.size(), 8u);
    }
    {
        platform::RandomScript s{r(8, 2, 9)};
        const auto w = workTermCount(drawTermCount());
        EXPECT_EQ(w.n, QStringLiteral("n = 9"));
        // A determinant of order n has n! terms, and 9! = 362880.
        EXPECT_EQ(w.count, QStringLiteral("所以共有 362880 项。"));
    }
    {
        platform::RandomScript s{of(3, 2), of(3, 3), of(3, 1)};
        const auto q = drawTermSign();
        // In 2 3 1 both the 2 and the 3 stand before the smaller 1. Two inversions are even, so
        // the sign is plus and the key is 1.
        EXPECT_EQ(q.key, 1);
        EXPECT_EQ(workTermSign(q.Ch1Q8Indices).sign, QStringLiteral(" + 。"));
        EXPECT_EQ(workTermSign(q.Ch1Q8Indices).inversions, 2);
    }
    {
        platform::RandomScript s;
        push(s, entry, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        pushOf(s, 3, {1, 1});
        const auto q = drawCofactor();
        const auto w = workCofactor(q);
        EXPECT_EQ(w.exponent, QStringLiteral("1+1"));
        // Striking out row 1 and column 1 of 1..9 leaves 5 6 / 8 9. The exponent 1+1 is even, so
        // the cofactor is the minor itself, 45 - 48 = -3.
        EXPECT_EQ(w.minor(0) + w.minor(1) + w.minor(2) + w.minor(3), QStringLiteral("5689"));
        EXPECT_EQ(q.key, 5 * 9 - 6 * 8);
        EXPECT_EQ(w.value, QStringLiteral("= -3"));
    }
    {
        platform::RandomScript s{of(8, 1), of(8, 2)};
        EXPECT_EQ(drawEqualEntries().Lab10Jd, QStringLiteral("4"));
    }
}

TEST(Chapter1Kinds, DeterminantExpansionDrawAndWorking)
{
    {
        // Row passes: 0 5 0 -3 gets 1 in front, 0 0 7 0 and a zero row become 1 2 3 4;
        // then a column with two zeros gets 1 at the top; no entry +-1 sets A(0,0).
        platform::RandomScript s;
        push(s, big, {0, 5, 0, -3, 0, 0, 7, 0, 0, 0, 0, 0, 3, 4, 5, 6});
        const auto q = drawDeterminantExpansion();
        const int expected[16] = {1, 5, 0, -3, 1, 2, 3, 4, 1, 2, 3, 4, 3, 4, 5, 6};
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(q.Ch1Q11Entries(k), expected[k]) << k;
        // The second and third rows have both become 1 2 3 4, and two equal rows make the
        // determinant 0.
        EXPECT_EQ(q.key, 0);
    }
    {
        platform::RandomScript s;
        // The same sixteen numbers given straight to the working further down are not valid,
        // because it needs a 1 or -1 as pivot. The generator's replacement of the first entry is
        // what provides one.
        push(s, big, {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 5, 7, 9, 2, 4, 8});
        EXPECT_EQ(drawDeterminantExpansion().Ch1Q11Entries(0), 1);
    }

    // Fills the 4 x 4 matrix along its rows, so cell (i, j) is index 4 * i + j. Exactly sixteen
    // values are expected, one for each cell.
    auto working = [](std::initializer_list<int> values) {
        platform::FixedArray<int, 0, 15> e;
        int k = 0;
        for (int v : values)
            e(k++) = v;
        return workDeterminantExpansion(e);
    };
    // No zeros: the first 1 in reading order, its column cleared.
    auto w = working({2, 1, 3, 4, 5, 6, 7, 8, 9, 2, 3, 5, 7, 2, 4, 9});
    ASSERT_TRUE(w.valid);
    // PivotRow and PivotCol count from 0 while the note shown to the student counts from 1, so
    // PivotCol 1 reads as column 2.
    EXPECT_EQ(w.PivotRow, 0);
    EXPECT_EQ(w.PivotCol, 1);
    EXPECT_EQ(w.expandNote, QStringLiteral("按第2 列展开"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(w.transformed(4 * i + 1), 0);
    // The sign is the pivot times (-1)^(row + column), here 1 * (-1)^(0 + 1) = -1.
    EXPECT_EQ(w.ExpandSign, -1);
    // The total equals the determinant computed directly.
    arith::FracMatrix m = arith::FracMatrix::square(4);
    const int values[16] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 2, 3, 5, 7, 2, 4, 9};
    for (int k = 0; k < 16; ++k)
        m(k / 4, k % 4) = std::to_string(values[k]);
    EXPECT_EQ(QString::number(w.total), det(m));

    // A row with more zeros than any column: cleared row, positive sign hides the label.
    w = working({1, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5});
    ASSERT_TRUE(w.valid);
    // The first row has two zeros and no column has more than one, so the row is cleared around
    // its leading 1; its last entry, 2, must become 0.
    EXPECT_EQ(w.ExpandLine, QStringLiteral("r"));
    EXPECT_EQ(w.ExpandSign, 1);
    EXPECT_EQ(w.transformed(3), 0);

    // Nothing to expand by.
    EXPECT_FALSE(working({2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 5, 7, 9, 2, 4, 8}).valid);

    // det: small examples worked by hand.
    EXPECT_EQ(det(arith::FracMatrix::fromRows(0, {{"1", "2"}, {"3", "4"}})), QStringLiteral("-2"));
    // The top left cell is 0, so elimination cannot start by dividing by it. The one nonzero term
    // is an odd permutation: -(2 * 1 * 3) = -6.
    EXPECT_EQ(det(arith::FracMatrix::fromRows(0, {{"0", "2", "0"}, {"1", "0", "0"}, {"0", "0", "3"}})),
              QStringLiteral("-6"));
}

TEST(Chapter1Kinds, CoefficientLabelsFollowTheSignTable)
{
    // Column cleared around -1 at (0, 0): ExpandSign -1; the minor's first row 0 4 -2.
    platform::FixedArray<int, 0, 15> e;
    const int values[16] = {-1, 0, 4, -2, 0, 1, 2, 3, 0, 5, 6, 7, 0, 8, 9, 1};
    for (int k = 0; k < 16; ++k)
        e(k) = values[k];
    const auto w = workDeterminantExpansion(e);
    ASSERT_TRUE(w.valid);
    // Position (0, 0) contributes a plus, so the minus comes from the pivot -1 itself.
    EXPECT_EQ(w.ExpandSign, -1);
    // Row 0 cleared: minor rows 1..3 of columns 1..3 -> first row 1 2 3.
    EXPECT_EQ(w.minor3(0), 1);
    // Each label combines ExpandSign, the alternating signs + - + of a third-order expansion and
    // the entry. With ExpandSign -1 the signs turn into - + -, so 1 2 3 reads - 1, + 2, - 3.
    EXPECT_EQ(w.coefficients(1), QStringLiteral("- 1"));
    EXPECT_EQ(w.coefficients(2), QStringLiteral("+ 2"));
    EXPECT_EQ(w.coefficients(3), QStringLiteral("- 3"));

    platform::FixedArray<int, 0, 15> z;
    // The pivot is now +1 and the minor is 0 2 3 / 4 5 6 / 0 8 9, so the signs stay + - + and the
    // label for a zero entry has no sign.
    const int zeros[16] = {1, 0, 0, 0, 0, 0, 2, 3, 0, 4, 5, 6, 0, 0, 8, 9};
    for (int k = 0; k < 16; ++k)
        z(k) = zeros[k];
    const auto wz = workDeterminantExpansion(z);
    EXPECT_EQ(wz.ExpandSign, 1);
    EXPECT_EQ(wz.coefficients(1), QStringLiteral(" 0 "));
    EXPECT_EQ(wz.coefficients(2), QStringLiteral("- 2"));
    EXPECT_EQ(wz.coefficients(3), QStringLiteral("+ 3"));
    // The zero coefficient drops out and the rest is -2 * 36 + 3 * 32 = 24.
    EXPECT_EQ(wz.total, -2 * (4 * 9 - 6 * 0) + 3 * (4 * 8 - 5 * 0));
}

TEST(Chapter1Kinds, CramerSystemTextsAndQuotients)
{
    // Coefficients of x, y and z with the right side b, which is written out even when it is 0 or
    // negative.
    struct Line {
        int a1, a2, a3, b;
        const char *text;
    };
    for (const Line &l :
         {Line{1, -2, 4, 5, "x - 2y + 4z = 5"}, Line{3, 1, -1, 0, "3x + y - z = 0"}, Line{2, 0, -3, -4, "2x - 3z = -4"},
          Line{2, 5, 0, 7, "2x + 5y = 7"}, Line{0, 5, 1, 3, "5y + z = 3"}, Line{-1, 0, 1, 2, "-x + z = 2"}})
        EXPECT_EQ(cramerEquationText(l.a1, l.a2, l.a3, l.b), QString::fromUtf8(l.text)) << l.text;

    // The system is stored from index 1, with the right sides in column 4, while Dj and solutions
    // count from 0.
    CramerSystemQuestion q;
    // x = 2 y + 0 z etc.: D = -4 with Dx = 6 gives -3/2.
    const long long rows[3][4] = {{2, 0, 0, -3}, {0, 1, 0, 4}, {0, 0, -2, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            q.Ch1Q12System[i + 1][j + 1] = rows[i][j];
    const auto w = workCramerSystem(q);
    EXPECT_EQ(w.D, -4);
    EXPECT_EQ(w.Dj[0], 6);
    // 6 / -4 is reduced by 2 and the minus moves to the numerator. The next two quotients show the
    // other forms: -16 / -4 is the whole number 4, and 0 / -4 is plain 0.
    EXPECT_EQ(w.solutions[0], QStringLiteral("= -3/2"));
    EXPECT_EQ(w.solutions[1], QStringLiteral("= 4"));
    EXPECT_EQ(w.solutions[2], QStringLiteral("= 0"));
    EXPECT_EQ(w.conclusion, QStringLiteral("= -4,所以方程组有唯一解。"));
}

TEST(Chapter1Kinds, PolynomialTermsAndSummary)
{
    platform::RandomScript script;
    // The whole paper has to be queued before it is generated, since question 13's draws sit among
    // those of the other questions.
    pushWholePaper(script);
    Chapter1Paper p;
    generateChapter1Questions(p);
    const auto w = workPolynomialDegree(p.q13);
    ASSERT_EQ(w.terms.size(), 4u);
    long long sum = 0;
    for (const auto &t : w.terms)
        sum += t.value;
    // The signed values of the single terms must add up to the stored key, which ties the working
    // to the generator's own sum.
    EXPECT_EQ(sum, p.Ch1Keys(15));
    // The term through (1,1) (2,2) (3,3) (4,4): 3 * 5 * 1 * 4.
    EXPECT_EQ(w.terms[0].product, QStringLiteral("(3x)*(5x)*(1x)*(4x)"));
    EXPECT_EQ(w.terms[0].indexPairs[1], QStringLiteral("22"));
    EXPECT_EQ(w.terms[0].value, 60);
    EXPECT_TRUE(w.summary.startsWith(QStringLiteral("60")));
    EXPECT_TRUE(w.summary.endsWith(QStringLiteral(" = -18")));

    // Every x-cell value +-1 shows as x / -x on the paper but (1x) / (-1x) in the terms.
    PolynomialDegreeQuestion q;
    // The marks pick permutations by their number in this table, counted from 1, and PermCount
    // says how many marks are in use.
    arith::InitPermTable(q.perms);
    q.perms.PermCount = 2;
    q.perms.PermMarks[1] = 1;  // 1 2 3 4
    q.perms.PermMarks[2] = 24; // 4 3 2 1
    // A chessboard of 1 and -1: cells with i + j even hold 1. The main diagonal is therefore all 1
    // and the other diagonal, where i + j = 5, all -1.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            q.Ch1Q13Values[i][j] = (i + j) % 2 == 0 ? 1 : -1;
    const auto w2 = workPolynomialDegree(q);
    EXPECT_EQ(w2.terms[0].product, QStringLiteral("(1x)*(1x)*(1x)*(1x)"));
    // 4 3 2 1 has 3 + 2 + 1 = 6 inversions, an even number, and four factors of -1 multiply to 1.
    // The term counts as +1 and the summary is 1+1 = 2.
    EXPECT_EQ(w2.terms[1].inversions, 6);
    EXPECT_EQ(w2.summary, QStringLiteral("1+1 = 2"));
}

TEST(Chapter1Kinds, PolynomialDrawThrownAwayWhenTheTermsCancel)
{
    platform::RandomScript s;
    // All values 1 with x in the diagonal blocks: 1 * 1 - 1 * 1 = 0 for each block.
    for (int k = 0; k < 16; ++k)
        s.push(entry(1));
    pushOf(s, 4, {1, 2, 1, 2, 3, 4});
    // Then the worked example again.
    push(s, entry, {3, 0, 1, 1, 2, 5, 1, 1, 1, 1, 1, 2, 1, 1, 3, 4});
    pushOf(s, 4, {1, 1, 2, 1, 1, 2, 1, 3, 4});
    const auto q = drawPolynomialDegree();
    EXPECT_EQ(q.coefficientKey, -18);
    // The rejected draw uses 16 + 6 scripted values and the accepted one 16 + 9. Had the first
    // been kept, 25 would remain.
    EXPECT_EQ(s.remaining(), 0u);
}

TEST(Chapter1Kinds, MinorSumAndEigenvalueSystem)
{
    platform::RandomScript s;
    push(s, small, {1, 2, 0, -1, 3, -5, 2, 1, 0, 4, -2, 3, 1, 1, 1, 5});
    s.push(of(4, 2));
    const auto q14 = drawMinorSum();
    const auto w14 = workMinorSum(q14);
    // The sum of the minors of row 2 equals the determinant with that row replaced by the signs
    // (-1)^(2 + j), which are -1 1 -1 1. The grid shows this replaced row.
    EXPECT_EQ(w14.grid(4) + w14.grid(5) + w14.grid(6) + w14.grid(7), QStringLiteral("-11-11"));
    // Adding row 1 to the sign row and subtracting it from row 4 leaves the minor 3 -1 0 / 4 -2 3
    // / -1 1 6, worth -45 + 27 = -18.
    EXPECT_EQ(q14.Lab14Jd, QStringLiteral("-18"));
    EXPECT_EQ(w14.value, q14.Lab14Jd);

    // Repeated values are replaced until the three differ, and the first one stays put in these
    // cases. With one pair, a member of it becomes 4; with three alike, the second and third both
    // change.
    EXPECT_EQ(distinctEigenvalues({-3, 3, 3}), (std::array<int, 3>{-3, 4, 3}));
    EXPECT_EQ(distinctEigenvalues({2, 2, 1}), (std::array<int, 3>{2, 4, 1}));
    EXPECT_EQ(distinctEigenvalues({1, 2, 1}), (std::array<int, 3>{1, 2, 4}));
    EXPECT_EQ(distinctEigenvalues({-1, -1, -1}), (std::array<int, 3>{-1, 1, 4}));
    EXPECT_EQ(distinctEigenvalues({2, 2, 2}), (std::array<int, 3>{2, -1, 4}));

    // Cells 0 to 8 hold the matrix along its rows and 9 to 11 the eigenvalues. The working takes
    // the roots from those cells without deriving them: this matrix has trace 5, while 4 - 2 + 1
    // is 3.
    EigenvalueSystemQuestion q15;
    const int A[9] = {2, 1, 0, 0, -1, 3, 1, 0, 4};
    for (int m = 0; m < 9; ++m)
        q15.Lab15Jd(m) = QString::number(A[m]);
    q15.Lab15Jd(9) = QStringLiteral("4");
    q15.Lab15Jd(10) = QStringLiteral("-2");
    q15.Lab15Jd(11) = QStringLiteral("1");
    const auto w15 = workEigenvalueSystem(q15);
    // A negative root turns its factor into a sum, so -2 gives (a+2). The minus in front belongs
    // to det(A - aE) of order 3, which starts with -a^3.
    EXPECT_EQ(w15.factored, QStringLiteral("-(a-4)(a+2)(a-1)"));
    EXPECT_EQ(w15.roots, QStringLiteral("a = 4 或 a = -2 或 a = 1 。"));
    // Only the diagonal cells 0, 4 and 8 have a subtracted; the other cells keep their number.
    EXPECT_EQ(w15.grid(0), QStringLiteral("2-a"));
    EXPECT_EQ(w15.grid(4), QStringLiteral("-1-a"));
    EXPECT_EQ(w15.grid(1), QStringLiteral("1"));
}

TEST(Chapter1Kinds, ANumberTooSmallOrTooLargeToHoldIsNoAnswer)
{
    // The chapter reads the leading number: "0.0" is 0, but "1e-400" is no 0 (a double
    // cannot hold it) and "1e400" no number at all.
    DeterminantExpansionQuestion d;
    // Key 0 is the case that matters: a tiny number rounded to zero, or text with no number read
    // as zero, would wrongly match it.
    d.key = 0;
    std::array<QString, 1> typed;
    std::array<BoxMark, 1> marks{};
    // The last of these has a huge exponent but a zero mantissa, so it is exactly 0 and has to
    // score.
    for (const char *right : {"0", "0.0", " 0 ", "0e400"}) {
        typed[0] = QString::fromLatin1(right);
        EXPECT_GT(d.score(typed, marks), 0) << right;
    }
    for (const char *wrong : {"1e-400", "-1e-400", ".1e-330", "", "x"}) {
        typed[0] = QString::fromLatin1(wrong);
        EXPECT_EQ(d.score(typed, marks), 0) << wrong;
        EXPECT_EQ(marks[0], BoxMark::Wrong) << wrong;
    }
    EXPECT_FALSE(valueEquals(QStringLiteral("1e400"), 0));
    EXPECT_FALSE(valueEquals(QStringLiteral("1e-400"), 0));
    EXPECT_TRUE(valueEquals(QStringLiteral("1e2"), 100));
    EXPECT_FALSE(truthEquals(QStringLiteral("1e-400"), 0));
}
