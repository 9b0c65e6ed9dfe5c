// The chapter-4 kinds: the generators' worked examples through scripted draws, and the
// scorers' rules in tables, the mended ones included.

#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/fill_in.h"
#include "exams/kinds/chapter4/geometry.h"
#include "exams/kinds/chapter4/proof.h"
#include "exams/kinds/chapter4/true_false.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace exams::kinds;

namespace {

// A draw r with trunc(r n + c) = v.
double pick(int v, int n, int c)
{
    // Aims at the middle of the interval that truncates to v, so rounding cannot tip the draw into
    // a neighbour. For pick(4, 9, 1) the draw is 3.5 / 9, and 9r + 1 = 4.5 truncates to 4.
    if (v > 0 || (v == 0 && c >= 0))
        return (v - c + 0.5) / n;
    // Truncation goes towards zero, so a negative v needs a sum half a unit below it: pick(-3, 9,
    // -4) is 0.5 / 9 and gives -3.5. Here v must be greater than c, or the draw falls below 0.
    if (v < 0)
        return (v - c - 0.5) / n;
    // With a negative c the whole range from -1 to 1 truncates to 0, so the draw aims at its
    // middle: pick(0, 17, -8) is 8 / 17 and gives a sum of 0.
    return static_cast<double>(-c) / n;
}

// Draws that shuffle n statements into the order shown as numbered (statement p at p).
void pushIdentityShuffle(platform::RandomScript &script, int n)
{
    // One draw goes to each statement. Draws pushed after this line up only if the shuffle takes
    // exactly n of them, so n must be the variant's statement count.
    for (int j = n; j >= 1; --j)
        script.push(0.0);
}

// Fills the boxes from the first on and leaves the rest empty, so a short list stands for a sheet
// that breaks off. The list must not hold more than N texts.
template <std::size_t N> std::array<QString, N> sheet(std::initializer_list<const char *> texts)
{
    std::array<QString, N> out;
    std::size_t k = 0;
    for (const char *t : texts)
        out[k++] = QString::fromUtf8(t);
    return out;
}

} // namespace

TEST(Chapter4TrueFalse, BanksAreKeyedByTheMathematics)
{
    // The totals pin how many statements of each bank are true, not which ones; a bank that gains
    // or changes a statement needs its total here worked out again.
    int trueOnes = 0;
    for (int k = 1; k <= 9; ++k)
        trueOnes += dependenceStatementTrue(k) ? 1 : 0;
    EXPECT_EQ(trueOnes, 3);
    trueOnes = 0;
    for (int k = 1; k <= 11; ++k)
        trueOnes += rankStatementTrue(k) ? 1 : 0;
    EXPECT_EQ(trueOnes, 6);
    trueOnes = 0;
    for (int k = 1; k <= 9; ++k)
        trueOnes += solutionStatementTrue(k) ? 1 : 0;
    EXPECT_EQ(trueOnes, 5);

    // The generators take no argument, so the script feeds them through the platform's random
    // source. This draw makes trunc(9r + 1) = 4 and so picks statement 4, which is true and keyed
    // "1".
    platform::RandomScript script{pick(4, 9, 1)};
    const DependenceStatementQuestion q = drawDependenceStatement();
    EXPECT_EQ(q.LabT1Jd, "1");
    EXPECT_TRUE(q.LabT3102(0).startsWith(QStringLiteral("线性无关，则 A 中任意一个向量")));
}

TEST(Chapter4TrueFalse, AMultipleOfAZeroVectorIsDependentAndSignsAreWrittenPlain)
{
    {
        // The four zeros are the first vector. Any multiple of it is zero too, and a pair holding
        // a zero vector is dependent, hence the key "0". The block ends this script before the
        // next one starts.
        platform::RandomScript script{pick(5, 8, 2),   0.7,          pick(0, 17, -8), pick(0, 17, -8), pick(0, 17, -8),
                                      pick(0, 17, -8), pick(3, 5, 2)};
        const SolutionPairQuestion q = drawSolutionPair();
        EXPECT_EQ(q.LabT3302(1), "5*4");
        EXPECT_EQ(q.LabT3302(7), "0");
        EXPECT_EQ(q.LabT3Jd, "0");
    }
    // The first vector is (-7, 0, 3, 1) and the factor 2, so the second is (-14, 0, 6, 2). Cells 7
    // and 9 hold its first and third components, which must show as plain numbers.
    platform::RandomScript script{pick(2, 8, 2),   0.7,          pick(-7, 17, -8), pick(0, 17, -8), pick(3, 17, -8),
                                  pick(1, 17, -8), pick(2, 5, 2)};
    const SolutionPairQuestion q = drawSolutionPair();
    EXPECT_EQ(q.LabT3302(7), "-14");
    EXPECT_EQ(q.LabT3302(9), "6");
    EXPECT_EQ(q.LabT3Jd, "0");
}

TEST(Chapter4TrueFalse, ACombinedThirdVectorIsNeverABasis)
{
    platform::RandomScript script{0.9};
    // The components come vector by vector: α1 = (1, 0, 2) and α2 = (-3, 4, 1). The two draws
    // after them are the factors 2 and 3 of the combination.
    for (int v : {1, 0, 2, -3, 4, 1})
        script.push(pick(v, 9, -4));
    script.push({pick(2, 3, 1), pick(3, 3, 1)});
    const ThreeVectorBasisQuestion q = drawThreeVectorBasis();
    // α3 = 2α1 - 3α2.
    EXPECT_EQ(q.LabT3501(7), "11");
    // Cells 7 to 9 are the components of α3: 2·1 + 3·3 = 11, 2·0 - 3·4 = -12 and 2·2 - 3·1 = 1. As
    // a combination of the other two it rules out a basis, so the key is "0".
    EXPECT_EQ(q.LabT3501(8), "-12");
    EXPECT_EQ(q.LabT3501(9), "1");
    EXPECT_EQ(q.LabT5Jd, "0");
}

TEST(Chapter4FillIn, Question6ShowsSignsOnlyWhereTheSumNeedsThem)
{
    platform::RandomScript script;
    // Three vectors, component by component: (1, 0, -2), (3, 1, 0) and (0, -1, 2). The sizes of
    // the coefficients, 3, 5 and 4, follow, and one last draw settles the signs.
    for (int v : {1, 0, -2, 3, 1, 0, 0, -1, 2})
        script.push(pick(v, 8, -4));
    script.push({pick(3, 6, 2), pick(5, 6, 2), pick(4, 6, 2), pick(3, 3, 1)});
    const VectorCombinationQuestion q = drawVectorCombination();
    // The first coefficient opens the sum and has no plus sign; the later ones carry theirs, since
    // they are joined to what stands before them.
    EXPECT_EQ(q.LabT3501(27), "3");
    EXPECT_EQ(q.LabT3501(28), "+5");
    EXPECT_EQ(q.LabT3501(29), "-4");
    // 3(1,0,-2) + 5(3,1,0) - 4(0,-1,2) = (18, 9, -14).
    EXPECT_EQ(q.LabT6Jd(0), "18");
    EXPECT_EQ(q.LabT6Jd(1), "9");
    EXPECT_EQ(q.LabT6Jd(2), "-14");
    std::array<BoxMark, 3> marks{};
    EXPECT_EQ(q.score(sheet<3>({"18", " 9 ", "-14"}), marks), 5);
    // The question is all or nothing. The key is "-14", so "+14" loses all 5 points, and the first
    // box is marked wrong although 18 is right.
    EXPECT_EQ(q.score(sheet<3>({"18", "9", "+14"}), marks), 0);
    EXPECT_EQ(marks[0], BoxMark::Wrong);
}

TEST(Chapter4FillIn, Question7KeysTheReplacedEntryAndItsDeterminant)
{
    // Columns (1, 2, 3), (4, 5, 6); p = 2, q = 1: column 3 = (-2, -1, 0).
    platform::RandomScript script;
    for (int v : {1, 2, 3, 4, 5, 6})
        script.push(pick(v, 8, 1));
    // These draws are p = 2 and q = 1, so column 3 is 2·(1, 2, 3) - (4, 5, 6). Its first entry,
    // -2, is then hidden behind the letter a and becomes the key.
    script.push({pick(2, 2, 1), pick(1, 2, 1)});
    const DependentParameterQuestion q = drawDependentParameter();
    EXPECT_EQ(q.LabT3501(38), "a");
    EXPECT_EQ(q.LabT7Jd, "-2");
    // (2·6 - 5·3)(a + 2) = -3a - 6.
    EXPECT_EQ(q.LabT7det, "-3a-6");
}

TEST(Chapter4FillIn, Question8AcceptsDifferencesOnceAndShownSolutionsOnly)
{
    SolutionsDifferenceQuestion q;
    // Each row is one solution as shown on the paper. The question is filled by hand, so the cases
    // do not depend on a generator.
    const int eta[3][4] = {{1, 0, 2, 1}, {0, 1, 1, 1}, {2, 1, 0, 0}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            q.LabT3501(46 + i + 4 * j) = QString::number(eta[j][i]);
    // The twelve boxes are three groups of four: two directions worth 2 points each, then one
    // solution worth 1. The second case therefore gets 2 for its first direction and 1 for η3,
    // which makes 3.
    struct Case {
        std::array<QString, 12> typed;
        int points;
    } cases[] = {
        // η1 - η2, η2 - η3, η3.
        {sheet<12>({"1", "-1", "1", "0", "-2", "0", "1", "1", "2", "1", "0", "0"}), 5},
        // The same direction twice is one direction.
        {sheet<12>({"1", "-1", "1", "0", "1", "-1", "1", "0", "2", "1", "0", "0"}), 3},
        {sheet<12>({"1", "-1", "1", "0", "-1", "1", "-1", "0", "", "", "", ""}), 2},
        // η2 - η1 through the negated pass, η3 - η1 as typed; a sum is not shown.
        {sheet<12>({"-1", "1", "-1", "0", "1", "1", "-2", "-1", "3", "1", "2", "1"}), 4},
        // A wrong first direction leaves the second its points.
        {sheet<12>({"9", "9", "9", "9", "-2", "0", "1", "1", "", "", "", ""}), 2},
        // Letters never count as zero; "+1" fails as typed but counts by value negated.
        {sheet<12>({"1", "-1", "1", "x", "+2", "0", "-1", "-1", "", "", "", ""}), 2},
        {sheet<12>({}), 0},
    };
    for (const Case &c : cases) {
        std::array<BoxMark, 12> marks{};
        EXPECT_EQ(scoreSolutionsDifference(q, c.typed, marks), c.points) << c.typed[0].toStdString();
    }
}

TEST(Chapter4FillIn, Questions9And10KeepTheirLeadingBlank)
{
    // The draws give a 2 by 7 matrix, shown with rank 2, so the solution space has dimension 7 - 2
    // = 5.
    platform::RandomScript script{pick(2, 8, 2), pick(7, 7, 3), 0.3};
    const SolutionSpaceDimensionQuestion q = drawSolutionSpaceDimension();
    EXPECT_EQ(q.LabT3902, "2*7");
    EXPECT_EQ(q.LabT3904, "2");
    EXPECT_EQ(q.LabT9Jd(0), " 5");
    std::array<BoxMark, 1> mark{};
    // Blanks around key and answer do not count, but the rest is compared as text: "+5" and "05"
    // have the value 5 and still earn nothing.
    EXPECT_EQ(q.score(sheet<1>({"5"}), mark), 5);
    EXPECT_EQ(q.score(sheet<1>({"+5"}), mark), 0);
    EXPECT_EQ(q.score(sheet<1>({"05"}), mark), 0);
}

namespace {

// A rank-3 question 11: column 4 = α1 + α2, column 5 = 2α1 - α3.
MaximalSubsetQuestion rankThreeQuestion()
{
    MaximalSubsetQuestion q;
    // Row 4 is the sum of the three rows above it, so the rank stays 3 and the relations between
    // the columns hold in all four rows. Columns 1, 2 and 3 are independent.
    const int A[4][5] = {{1, 0, 0, 1, 2}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, -1}, {1, 1, 1, 2, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            q.LabT21202(5 * i + j) = QString::number(A[i][j]);
    // Entry 0 is the rank, the entries after it the columns of a maximal independent subset.
    q.LabTJd(0) = "3";
    q.LabTJd(1) = "1";
    q.LabTJd(2) = "2";
    q.LabTJd(3) = "3";
    return q;
}

// Boxes go by their number on the paper, 24 to 55, and are stored from index 0. A later pair for
// the same box overwrites an earlier one, which is how the cases below change a good sheet.
std::array<QString, 32> question11Sheet(std::vector<std::pair<int, const char *>> boxes)
{
    std::array<QString, 32> typed;
    for (const auto &[box, text] : boxes)
        typed[static_cast<std::size_t>(box - 24)] = QString::fromUtf8(text);
    return typed;
}

} // namespace

TEST(Chapter4Computation, Question11RowsCountOnlyAsRealRepresentations)
{
    const MaximalSubsetQuestion q = rankThreeQuestion();
    // Box 24 is the rank and 25 to 28 the subset. From 29, 38 and 47 on run rows of nine: the
    // column expressed, then pairs of a coefficient and its column. Boxes 38 to 44 say column 5 =
    // 2·α1 - 1·α3 + 0·α2.
    const std::vector<std::pair<int, const char *>> good = {
        {24, "3"}, {25, "3"}, {26, "1"}, {27, "2"}, {29, "4"}, {30, "1"},  {31, "1"}, {32, "1"}, {33, "2"},
        {34, "0"}, {35, "3"}, {38, "5"}, {39, "2"}, {40, "1"}, {41, "-1"}, {42, "3"}, {43, "0"}, {44, "2"}};
    // The rank earns 2 and the subset 2; one right row adds 3 and two right rows 5, which makes 9.
    // A wrong rank takes everything, and a wrong subset leaves the rank's 2 points.
    struct Case {
        const char *what;
        std::vector<std::pair<int, const char *>> changes;
        int points;
    } cases[] = {
        {"a full answer, subset in another order", {}, 9},
        {"wrong rank", {{24, "2"}}, 0},
        {"rank 3.5 reads 4", {{24, "3.5"}}, 0},
        {"a repeated subset column", {{26, "3"}}, 2},
        {"one row right", {{39, "5"}}, 7},
        {"a coefficient box must hold a number", {{34, ""}}, 7},
        {"a column of the subset expressed by itself",
         {{29, "1"}, {30, "1"}, {31, "1"}, {32, "0"}, {33, "2"}, {34, "0"}, {35, "3"}},
         7},
        {"a row that leaves a subset column out", {{33, "4"}}, 7},
        {"rank 2.6 is not 3", {{24, "2.6"}}, 0},
        {"rank 3.4 is not 3", {{24, "3.4"}}, 0},
        {"rank 3.0 is 3", {{24, "3.0"}}, 9},
        {"rank 3a reads 3", {{24, "3a"}}, 9},
        {"rank with blanks around it", {{24, " 3　"}}, 9},
        // The second row expresses column 4 again: it earns nothing, the first keeps 3.
        {"the same column twice", {{38, "4"}, {39, "1"}, {40, "1"}, {41, "1"}, {42, "2"}, {43, "0"}, {44, "3"}}, 7},
        // A wrong first row for column 4 and a right second one: column 4 was named first
        // by the wrong row.
        {"the same column twice, the first wrong",
         {{30, "2"}, {38, "4"}, {39, "1"}, {40, "1"}, {41, "1"}, {42, "2"}, {43, "0"}, {44, "3"}},
         4},
        {"a fraction coefficient multiplied exactly", {{39, "4/2"}}, 9},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh copy of the good sheet, so the changes of one case do not
        // reach the next.
        auto boxes = good;
        for (const auto &change : c.changes)
            boxes.push_back(change);
        std::vector<std::pair<int, const char *>> last;
        std::array<QString, 32> typed = question11Sheet(boxes);
        std::array<BoxMark, 32> marks{};
        EXPECT_EQ(scoreMaximalSubset(q, typed, marks), c.points) << c.what;
    }
    {
        // The later row that names a column again is red, the earlier right row green.
        auto boxes = good;
        for (const auto &change : std::vector<std::pair<int, const char *>>{
                 {38, "4"}, {39, "1"}, {40, "1"}, {41, "1"}, {42, "2"}, {43, "0"}, {44, "3"}})
            boxes.push_back(change);
        std::array<BoxMark, 32> marks{};
        EXPECT_EQ(scoreMaximalSubset(q, question11Sheet(boxes), marks), 7);
        EXPECT_EQ(marks[29 - 24], BoxMark::Right);
        EXPECT_EQ(marks[38 - 24], BoxMark::Wrong);
    }
    // With a key of rank 2, "1.5", "2.4" and "2.5" are not 2.
    MaximalSubsetQuestion rankTwo = q;
    // The matrix keeps its rank of 3 and the rank key alone changes, which is enough because these
    // sheets fill box 24 only.
    rankTwo.LabTJd(0) = "2";
    // Rounding would turn 1.5 or 2.4 into 2, so the values must fail as they stand. The last two
    // lie outside the range of a double and must be refused as well.
    for (const char *rank : {"1.5", "2.4", "2.5", "1e-400", "2e400"}) {
        std::array<BoxMark, 32> marks{};
        EXPECT_EQ(scoreMaximalSubset(rankTwo, question11Sheet({{24, rank}}), marks), 0) << rank;
        EXPECT_EQ(marks[0], BoxMark::Wrong) << rank;
    }
    {
        std::array<BoxMark, 32> marks{};
        EXPECT_EQ(scoreMaximalSubset(rankTwo, question11Sheet({{24, "2"}}), marks), 2);
    }
    // Three rows of α1 = 1·α1 on a rank-2 paper earn nothing beyond rank and subset.
    MaximalSubsetQuestion two = q;
    two.LabTJd(0) = "2";
    for (int i = 0; i < 4; ++i) {
        // Column 3 becomes a copy of column 1 and column 5 a copy of column 2. Column 4 is still
        // α1 + α2, so the matrix now has rank 2.
        two.LabT21202(5 * i + 2) = two.LabT21202(5 * i);
        two.LabT21202(5 * i + 4) = two.LabT21202(5 * i + 1);
    }
    std::array<BoxMark, 32> marks{};
    // Each row states α1 = 1·α1 + 0·α2, which is true but expresses a column already in the
    // subset. That leaves 2 points for the rank and 2 for the subset.
    const auto trivial = question11Sheet({{24, "2"},
                                          {25, "1"},
                                          {26, "2"},
                                          {29, "1"},
                                          {30, "1"},
                                          {31, "1"},
                                          {32, "0"},
                                          {33, "2"},
                                          {38, "1"},
                                          {39, "1"},
                                          {40, "1"},
                                          {41, "0"},
                                          {42, "2"},
                                          {47, "1"},
                                          {48, "1"},
                                          {49, "1"},
                                          {50, "0"},
                                          {51, "2"}});
    EXPECT_EQ(scoreMaximalSubset(two, trivial, marks), 4);
    EXPECT_EQ(marks[5], BoxMark::Wrong);
    EXPECT_EQ(marks[3], BoxMark::Unmarked); // box 27 is not used at rank 2
}

TEST(Chapter4Computation, Question12NeedsTwoRealSolutionsAndExactNumbers)
{
    // x + y = 1, z - w = 2, and their sum: ξ1 = (-1, 1, 0, 0), ξ2 = (0, 0, 1, 1), η = (1, 0, 2, 0).
    FundamentalSystemQuestion q;
    // Each row holds four coefficients and the right-hand side. Row 3 is the sum of rows 1 and 2,
    // so the rank is 2 and 4 - 2 = 2 independent solutions remain, the count kept in entry 0.
    const int B[3][5] = {{1, 1, 0, 0, 1}, {0, 0, 1, -1, 2}, {1, 1, 1, -1, 3}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j)
            q.LabT11Jd(5 * i + j + 1) = QString::number(B[i][j]);
    q.LabT11Jd(0) = "2";
    // Boxes 0 to 11 take up to three vectors of four components, 12 to 15 a particular solution
    // and 16 the count. The points are 2 and 1 for the two vectors, 3 for the solution and 3 for
    // the count, so a repeated vector costs one point.
    struct Case {
        const char *what;
        std::array<QString, 17> typed;
        int points;
    } cases[] = {
        {"full", sheet<17>({"-1", "1", "0", "0", "0", "0", "1", "1", "", "", "", "", "1", "0", "2", "0", "2"}), 9},
        {"another system and η + ξ1",
         sheet<17>({"-1", "1", "1", "1", "1", "-1", "1", "1", "", "", "", "", "0", "1", "2", "0", "2.0"}), 9},
        {"wrong count", sheet<17>({"-1", "1", "0", "0", "0", "0", "1", "1", "", "", "", "", "1", "0", "2", "0", "3"}),
         6},
        {"the same vector twice",
         sheet<17>({"-1", "1", "0", "0", "-2", "2", "0", "0", "", "", "", "", "1", "0", "2", "0", "2"}), 8},
        {"zero vectors", sheet<17>({"0", "0", "0", "0", "0", "0", "0", "0", "", "", "", "", "", "", "", "", ""}), 0},
        {"letters are not zero",
         sheet<17>({"-1", "1", "a", "0", "x", "x", "x", "x", "", "", "", "", "1", "0", "2", "zz", ""}), 0},
        {"a huge component",
         sheet<17>({"99999999999999999999", "1", "0", "0", "", "", "", "", "", "", "", "", "1", "0", "2", "0", "2"}),
         6},
    };
    for (const Case &c : cases) {
        std::array<BoxMark, 17> marks{};
        EXPECT_EQ(scoreFundamentalSystem(q, c.typed, marks), c.points) << c.what;
        // Box 8 opens the third vector, which a system with two basic solutions does not use. It
        // has to stay unmarked whatever else is on the sheet.
        EXPECT_EQ(marks[8], BoxMark::Unmarked) << c.what;
    }
}

TEST(Chapter4Computation, Question12RedrawsUntilTwoPivotsAmongTheCoefficients)
{
    platform::RandomScript script;
    script.setFallback(true);
    // Rows 1 and 2 equal with the same negated columns: a redraw follows.
    for (int j = 0; j < 10; ++j)
        script.push(pick(2, 6, 1));
    // These draws choose two columns to negate in each row. Both rows get columns 1 and 2, so they
    // stay equal and have only one pivot.
    script.push({pick(1, 5, 1), pick(2, 5, 1), pick(1, 5, 1), pick(2, 5, 1)});
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 5; ++j)
            script.push(pick(i == 0 ? j + 1 : 6 - j, 6, 1));
    script.push({pick(1, 5, 1), pick(2, 5, 1), pick(3, 5, 1), pick(3, 5, 1)});
    const FundamentalSystemQuestion q = drawFundamentalSystem();
    // The first attempt would show -2 here, since all its entries were 2; -1 comes from the second
    // attempt and proves the redraw.
    EXPECT_EQ(q.LabT11Jd(1), "-1");
    EXPECT_EQ(q.LabT11Jd(0), "2");
    std::array<QString, 17> right;
    q.rightAnswer(right);
    std::array<BoxMark, 17> marks{};
    EXPECT_EQ(q.score(right, marks), 9);
}

TEST(Chapter4Computation, Question14EarnsTheLargerOfTwoAndTheRightBoxes)
{
    TransitionMatrixQuestion q;
    // The key is 0 to 8 with 1/2 in the middle, so each box has a value of its own and an answer
    // in the wrong box cannot pass.
    for (int k = 0; k < 9; ++k)
        q.LabT14Jd(k) = k == 4 ? QStringLiteral("1/2") : QString::number(k);
    std::array<QString, 9> typed;
    std::array<BoxMark, 9> marks{};
    EXPECT_EQ(q.score(typed, marks), 0);
    typed[0] = "0";
    // One right box already earns the minimum of 2 and a second adds nothing; from the third on
    // the number of right boxes counts. The sheet is filled step by step, so earlier answers stay
    // in place.
    EXPECT_EQ(q.score(typed, marks), 2);
    typed[1] = "1";
    EXPECT_EQ(q.score(typed, marks), 2);
    typed[2] = " 2 ";
    EXPECT_EQ(q.score(typed, marks), 3);
    // The value equals 1/2, but the answer is not reduced and does not count, so the score stays
    // at 3.
    typed[4] = "2/4";
    EXPECT_EQ(q.score(typed, marks), 3);
    EXPECT_EQ(marks[4], BoxMark::Wrong);
}

TEST(Chapter4Computation, Question15WorkedExample)
{
    platform::RandomScript script;
    // The draws fill the 3 by 4 matrix row by row: 1, 2, 1, 3, then 2, 1, 1, 1, then 1, 1, 2, 2.
    // The third entry of row 1 gives way to a and the fourth of row 2 to b.
    for (int v : {1, 2, 1, 3, 2, 1, 1, 1, 1, 1, 2, 2})
        script.push(pick(v, 7, -3));
    const ParameterRepresentationQuestion q = drawParameterRepresentation();
    EXPECT_EQ(q.LabT3501(115), "a");
    EXPECT_EQ(q.LabT3501(119), "b");
    const RepresentationWorking w = representationWorking(q.LabT3501);
    // Row 2 loses twice row 1, giving 0, -3, -2a+1, b-6. Row 3 loses row 1 and then a third of the
    // new row 2, which leaves -a/3 + 5/3 and -b/3 + 1.
    const char *after[] = {"1", "2", "a", "3", "0", "-3", "-2a+1", "b-6", "0", "0", "-1/3a+5/3", "-1/3b+1"};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(w.after(k).toStdString(), after[k - 1]) << k;
    // Dividing by the letter's coefficient turns -1/3a + 5/3 into a - 5, from which the critical
    // value 5 can be read; b - 3 comes about likewise.
    EXPECT_EQ(xishuby(w.after(11), QLatin1Char('a')), "a-5");
    EXPECT_EQ(xishuby(w.after(12), QLatin1Char('b')), "b-3");
    // The last row decides: with a = 5 and b other than 3 it has no solution, with a other than 5
    // exactly one, and with a = 5 and b = 3 infinitely many.
    EXPECT_EQ(w.LabT15Jd(0), "a=5");
    EXPECT_EQ(w.LabT15Jd(1), "b<>3");
    EXPECT_EQ(w.LabT15Jd(2), "a<>5");
    EXPECT_EQ(w.LabT15Jd(4), "b=3");
    EXPECT_EQ(w.noneText, QStringLiteral("a = 5 且 b ≠ 3"));
}

TEST(Chapter4Computation, Question15RepairsUntilTheLastRowHoldsAAndB)
{
    // Rows 1 and 2 start with (2, 2) and (1, 1), so elimination would leave no pivot in row 2.
    // With the corner at 1 the leading minor is 1·1 - 2·1 = -1.
    platform::RandomScript script;
    // Columns 1 and 2: (2, 2), (1, 1), (3, 1); the first repair sets the corner to 1.
    for (int v : {2, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1})
        script.push(pick(v, 7, -3));
    const ParameterRepresentationQuestion q = drawParameterRepresentation();
    EXPECT_EQ(q.LabT3501(109), "1");
    EXPECT_EQ(q.LabT3501(112), "2");
    EXPECT_EQ(q.LabT3501(114), "1");
}

TEST(Chapter4Computation, Question15ComparesClauseByClause)
{
    // Entries 0 and 1 together key the first box, entry 2 the second, and entries 3 and 4 the
    // third. Just the keys are needed, so no matrix is worked.
    RepresentationWorking keys;
    keys.LabT15Jd(0) = "a=2";
    keys.LabT15Jd(1) = "b<>-1";
    keys.LabT15Jd(2) = "a<>1";
    keys.LabT15Jd(3) = "a=2";
    keys.LabT15Jd(4) = "b=-1";
    // A box earns 3 points when it holds exactly its clauses, in any order, joined by "and" or 且.
    // A comma as joiner, ≠ for <>, a capital A or a repeated clause each lose the box.
    struct Case {
        const char *first, *second;
        int points;
    } cases[] = {
        {"a=2 and b<>-1", "a<>1", 6},           {"b<>-1 and a=2", "a <> 1", 6}, {"a = 2 且 b <> -1", "a<>1/2", 3},
        {"a=2且b<>-1", "a<>1 and b=3", 3},      {"a=2, b<>-1", "a≠1", 0},       {"A=2 and b<>-1", "", 0},
        {"a=2 and b<>-1 and b<>-1", "a<>1", 3},
    };
    for (const Case &c : cases) {
        std::array<QString, 3> typed{QString::fromUtf8(c.first), QString::fromUtf8(c.second), QString()};
        std::array<BoxMark, 3> marks{};
        EXPECT_EQ(scoreParameterRepresentation(keys, typed, marks), c.points) << c.first << " / " << c.second;
        EXPECT_EQ(marks[2], BoxMark::Wrong);
    }
}

TEST(Chapter4Geometry, FiguresAndBoxes)
{
    VectorTripleFigureQuestion q16;
    // With this picture and label the right pair is 1 and 0. The first box is worth 2 points and
    // the second 3, so "x" in the first still leaves 3.
    q16.picture = 3;
    q16.Labch4T16 = "1";
    std::array<BoxMark, 2> marks{};
    EXPECT_EQ(q16.score(sheet<2>({"1", "0"}), marks), 5);
    EXPECT_EQ(q16.score(sheet<2>({"1", "1"}), marks), 2);
    EXPECT_EQ(marks[1], BoxMark::Wrong);
    // Answers are read as numbers, so "1.0" counts as 1, while a box of blanks is no answer and
    // must not pass for 0.
    EXPECT_EQ(q16.score(sheet<2>({"1.0", "   "}), marks), 2);
    EXPECT_EQ(q16.score(sheet<2>({"x", "0"}), marks), 3);
    q16.picture = 7;
    q16.Labch4T16 = "3";
    EXPECT_EQ(q16.score(sheet<2>({"1", "0"}), marks), 5);

    PlaneTripleFigureQuestion q17;
    q17.picture = 6;
    EXPECT_EQ(q17.score(sheet<2>({"1", "1"}), marks), 5);
    q17.picture = 3;
    EXPECT_EQ(q17.score(sheet<2>({"1", "0"}), marks), 5);
    q17.picture = 5;
    EXPECT_EQ(q17.score(sheet<2>({"0", "0"}), marks), 5);
    EXPECT_EQ(q17.score(sheet<2>({"", ""}), marks), 0);
    // A number too small to hold is no 0.
    EXPECT_EQ(q17.score(sheet<2>({"1e-400", "-1e-400"}), marks), 0);
    // These are real zeros in another spelling and pass, unlike the values above that merely
    // underflow to zero.
    EXPECT_EQ(q17.score(sheet<2>({"0.0", "0e5"}), marks), 5);
    q16.picture = 3;
    q16.Labch4T16 = "1";
    EXPECT_EQ(q16.score(sheet<2>({"1", "1e-400"}), marks), 2);
    EXPECT_EQ(q16.score(sheet<2>({"1", "1e400"}), marks), 2);

    platform::RandomScript script{0.0, pick(3, 8, 1), pick(1, 3, 1)};
    const VectorTripleFigureQuestion drawn = drawVectorTripleFigure();
    EXPECT_EQ(drawn.picture, 3);
    EXPECT_EQ(drawn.Labch4T16, "1");
}

TEST(Chapter4Proof, Variant1ShowsAnInvertibleMatrixWithSigns)
{
    platform::RandomScript script{pick(1, 7, 1)};
    pushIdentityShuffle(script, 19);
    // The matrix has rows 4, 2, 0 and 2, 1, 0 and 0, 0, 1 with determinant 4·1 - 2·2 = 0. Lowering
    // the corner to 3 makes it -1, hence "+3" below; even a zero carries its sign.
    for (int v : {4, 2, 0, 2, 1, 0, 0, 0, 1})
        script.push(pick(v, 18, -9));
    const Chapter4ProofQuestion q = drawChapter4Proof();
    EXPECT_EQ(q.variant, 1);
    EXPECT_EQ(q.Lab4T18_1(0), "+3");
    EXPECT_EQ(q.Lab4T18_1(2), "+0");

    // Still singular after the adjustment (M(0, 0) = 1): drawn anew.
    platform::RandomScript again{pick(1, 7, 1)};
    pushIdentityShuffle(again, 19);
    // Two matrices stand one after the other. The second has rows 1, 1, 0 and 1, -1, 0 and 0, 0, 1
    // with determinant -2 and is kept.
    for (int v : {1, 1, 0, 1, 1, 0, 0, 0, 1, -1, 1, 0, 1, -1, 0, 0, 0, 1})
        again.push(pick(v, 18, -9));
    const Chapter4ProofQuestion redrawn = drawChapter4Proof();
    EXPECT_EQ(redrawn.Lab4T18_1(0), "+1");
    EXPECT_EQ(redrawn.Lab4T18_1(1), "+1");
    EXPECT_EQ(redrawn.Lab4T18_1(3), "+1");
    // This entry is 1 in the first matrix and -1 in the second, so it tells which of the two is
    // shown. The empty script below confirms that both were drawn.
    EXPECT_EQ(redrawn.Lab4T18_1(4), "-1");
    EXPECT_EQ(again.remaining(), 0u);
}

TEST(Chapter4Proof, Variants4To7Data)
{
    {
        platform::RandomScript script{pick(4, 7, 1)};
        pushIdentityShuffle(script, 20);
        script.push({pick(2, 3, 1), pick(3, 3, 1)});
        const Chapter4ProofQuestion q = drawChapter4Proof();
        const char *items[] = {"1", "2", "3", "2", "3"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(q.Labch4T18_3(k), items[k]);
        // The text lists two complete proofs between # signs, each as a sequence of statement
        // numbers in the paper's numbering before the shuffle.
        EXPECT_EQ(q.keys(), "#1,2,3,4,5,6,19#1,2,3,4,8,9,10,12,14,16,18#");
    }
    for (bool negated : {false, true}) {
        platform::RandomScript script{pick(6, 7, 1)};
        pushIdentityShuffle(script, 19);
        // The draws are a = 3, then 3 again for b, which is refused because it equals a, then b =
        // 5. The last draw decides whether b is negated.
        script.push({pick(3, 9, 1), pick(3, 9, 1), pick(5, 9, 1), negated ? 0.2 : 0.8});
        const Chapter4ProofQuestion q = drawChapter4Proof();
        // A² + (b - a)A - abE = O.
        const char *shown[2][4] = {{"+2", "-15", "3", "5"}, {"-8", "+15", "3", "-5"}};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(q.Labch4T18_5(k), shown[negated][k]);
    }
}

TEST(Chapter4Proof, AnOrderScoresOnlyAsOneWholeAcceptedOrder)
{
    ProofOrder order;
    // Statement p is shown at screen number 20 - p.
    for (int p = 1; p <= 19; ++p)
        order(p) = 19 - p;
    const QString variant1 = QStringLiteral("#1,2,3,4,5,6,7,8#1,2,3,4,5,7,6,8#9,4,10,11,12,8#9,4,10,13,8#");
    // Typed numbers are turned back into statements before comparing: 11, 16, 10, 9, 8, 12 means
    // 9, 4, 10, 11, 12, 8, the third accepted order. One trailing comma is forgiven; a leading or
    // doubled one is not.
    struct Case {
        const char *typed;
        bool accepted;
    } cases[] = {
        {"19,18,17,16,15,14,13,12", true},
        {"19,18,17,16,15,14,13,12,", true},
        {" 11,16,10,9,8,12 ", true},
        {"19,18,17,16,15", false}, // a run inside an order is not a proof
        {"18,17,16,15,14", false},
        {"11,16,10,9,19", false},
        {"19,18,17,16,15,14,13,12,,", false},
        {",19,18,17,16,15,14,13,12", false},
        {"19,18,17,16,15,14,13,20", false},
        {"19,18,17,16,15,14,13,99999999999999999999", false},
        {"", false},
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wholeOrderAccepted(QString::fromUtf8(c.typed), 19, order, variant1), c.accepted) << c.typed;
}

TEST(Chapter4Proof, EachVariantAcceptsItsOwnOrdersOnly)
{
    for (int variant = 1; variant <= 7; ++variant) {
        Chapter4ProofQuestion q;
        q.variant = variant;
        // With the identity order, typed numbers and statement numbers agree, so the keys can
        // serve as answers directly.
        for (int p = 1; p <= 25; ++p)
            q.ProofStatementOrder(p) = p - 1;
        q.Labch4T18_3(1) = "1";
        const int n = chapter4ProofStatementCount(variant);
        for (const QString &accepted : q.keys().split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
            std::array<QString, 7> typed;
            typed[static_cast<std::size_t>(variant - 1)] = displayNumbersOf(accepted, n, q.ProofStatementOrder);
            std::array<BoxMark, 7> marks{};
            EXPECT_EQ(q.score(typed, marks), 5) << variant << " " << accepted.toStdString();
            // The same order typed into another variant's box earns nothing.
            std::array<QString, 7> elsewhere;
            // The modulus gives the box after the variant's own and wraps variant 7 round to box
            // 0.
            elsewhere[static_cast<std::size_t>(variant % 7)] = typed[static_cast<std::size_t>(variant - 1)];
            EXPECT_EQ(q.score(elsewhere, marks), 0);
        }
    }
    Chapter4ProofQuestion five;
    five.variant = 5;
    for (int p = 1; p <= 25; ++p)
        five.ProofStatementOrder(p) = p - 1;
    std::array<QString, 7> typed;
    std::array<BoxMark, 7> marks{};
    // Statements 4 and 5 have changed places, which is none of variant 5's orders.
    typed[4] = "1,2,3,5,4";
    EXPECT_EQ(five.score(typed, marks), 0);
    EXPECT_EQ(marks[4], BoxMark::Wrong);
    // Variant 2's key has 44 orders.
    EXPECT_EQ(Chapter4ProofQuestion::proofKeyOfVariant2().count(QLatin1Char('#')), 43);
    EXPECT_EQ(Chapter4ProofQuestion::proofKeyOfVariant2().size(), 1023);
}
