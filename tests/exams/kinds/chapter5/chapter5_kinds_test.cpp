// The chapter-5 question kinds: generators driven by scripted draws reproduce the
// worked examples, and the scorers decide the cases that matter, including the
// mended ones (trimmed answers, multiset eigenvalues, whole proof orders).

#include "exams/kinds/chapter5/computation.h"
#include "exams/kinds/chapter5/fill_in.h"
#include "exams/kinds/chapter5/geometry.h"
#include "exams/kinds/chapter5/proof.h"
#include "exams/kinds/chapter5/true_false.h"
#include "platform/random.h"

#include "arith/fraction.h"
#include "arith/polynomial.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

using namespace exams::kinds;

namespace {

// The draw r for which trunc(n r + c) is v.
double r(int n, int c, int v)
{
    // Gives a sum half a unit beyond v, away from zero, so truncation returns v: r(13, 1, 10) is
    // 9.5 / 13 and 13r + 1 = 10.5. The arguments stand as in the formula, range and offset before
    // the value.
    if (v > 0)
        return (v - c + 0.5) / n;
    // A negative v must be greater than c: r(14, -7, -6) is 0.5 / 14, while v = -7 would need a
    // draw below 0.
    if (v < 0)
        return (v - c - 0.5) / n;
    // Gives a sum of 0.25, which truncates to 0. It needs c at or below 0, or the draw would be
    // negative.
    return (double(-c) + 0.25) / n;
}

QString q(const char *s) { return QString::fromUtf8(s); }

template <std::size_t N> std::array<QString, N> typed(std::initializer_list<const char *> list)
{
    // Boxes beyond the list stay empty, and the list must not be longer than N.
    std::array<QString, N> out;
    std::size_t i = 0;
    for (const char *s : list)
        out[i++] = q(s);
    return out;
}

// Both ends are included, so items(a, 0, 5) gives six texts. Comparing whole lists shows all their
// entries in one failure message.
template <int Lo, int Hi> QStringList items(const platform::FixedArray<QString, Lo, Hi> &a, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << a(i);
    return out;
}

TEST(Chapter5Statements, BanksAreKeyedByTheMathematics)
{
    EXPECT_EQ(chapter5BankSize(1), 9);
    EXPECT_EQ(chapter5BankSize(5), 13);
    // A singular positive semidefinite form has negative index 0: statement 10 is false.
    EXPECT_FALSE(chapter5StatementTrue(5, 10));
    EXPECT_TRUE(chapter5Statement(5, 1).contains(q("标准形中的项数")));
    // Questions count from 1, so entry 0 is just padding. The totals fix how many statements are
    // true and have to follow any change to a bank.
    const int trueOnes[6] = {0, 6, 7, 7, 9, 6};
    for (int question = 1; question <= 5; ++question) {
        int count = 0;
        for (int n = 1; n <= chapter5BankSize(question); ++n)
            count += chapter5StatementTrue(question, n) ? 1 : 0;
        EXPECT_EQ(count, trueOnes[question]) << question;
    }
    // trunc(13r + 1) = 10 picks statement 10 of question 5, the false one checked above. Its truth
    // entries are the key "0" and the statement's number.
    platform::RandomScript s{r(13, 1, 10)};
    const Chapter5Statement<5> st = drawChapter5Statement<5>();
    EXPECT_EQ(st.truth(0), q("0"));
    EXPECT_EQ(st.truth(1), q("10"));
    std::array<BoxMark, 1> marks{};
    // Blanks at either end are not the student's answer.
    EXPECT_EQ(st.score(typed<1>({" 0"}), marks), 3);
    EXPECT_EQ(st.score(typed<1>({"0 "}), marks), 3);
    EXPECT_EQ(st.score(typed<1>({"错"}), marks), 0);
    // A full-width zero is another character than "0", and trimming blanks does not change that.
    EXPECT_EQ(st.score(typed<1>({"０"}), marks), 0);
}

TEST(Chapter5Statements, EveryStatementIsDecidedByExactlyOneConclusion)
{
    // question, statement, the conclusion that decides it
    struct Case {
        int question, n, conclusion;
    };
    const Case cases[] = {{1, 4, 1},  {1, 5, 2},  {1, 7, 3},  {1, 9, 4},  {2, 2, 1},  {2, 8, 2},
                          {2, 10, 3}, {2, 11, 4}, {2, 3, 5},  {2, 12, 6}, {3, 12, 1}, {3, 3, 2},
                          {3, 1, 3},  {3, 7, 4},  {3, 6, 5},  {4, 4, 1},  {4, 11, 2}, {4, 12, 3},
                          {4, 6, 4},  {4, 8, 5},  {4, 2, 6},  {4, 10, 7}, {5, 4, 1},  {5, 3, 2},
                          {5, 6, 3},  {5, 5, 4},  {5, 10, 5}, {5, 12, 6}, {5, 13, 7}, {5, 7, 7}};
    // The truth is passed as "1" throughout, even for false statements: the conclusion depends on
    // question and number alone, while the truth shapes the verdict.
    for (const Case &c : cases)
        EXPECT_EQ(workChapter5Statement(c.question, c.n, q("1")).conclusion, c.conclusion) << c.question << ' ' << c.n;
    for (int question = 1; question <= 5; ++question)
        for (int n = 1; n <= chapter5BankSize(question); ++n) {
            const QString truth = chapter5StatementTrue(question, n) ? q("1") : q("0");
            const auto fields = chapter5StatementFields(question, n, truth);
            const auto w = workChapter5Statement(question, n, truth);
            ASSERT_GE(w.conclusion, 1);
            ASSERT_LE(w.conclusion, chapter5ConclusionCount(question));
            EXPECT_EQ(w.cite, QStringLiteral("(%1)").arg(w.conclusion));
            EXPECT_EQ(w.verdict, truth == q("1") ? q("正确的。") : q("错误的。"));
            // Each conclusion has a mark field, and exactly one may be filled, or the worked
            // answer would point to several reasons or to none.
            int marked = 0;
            for (int c = 1; c <= chapter5ConclusionCount(question); ++c)
                marked += fields.value(QStringLiteral("mark%1").arg(c)).isEmpty() ? 0 : 1;
            EXPECT_EQ(marked, 1) << question << ' ' << n;
        }
    // Statement 10 of question 5 is false, and the answer says why.
    const auto w = workChapter5Statement(5, 10, q("0"));
    EXPECT_EQ(w.cite, q("(5)"));
    EXPECT_EQ(w.verdict, q("错误的。"));
    EXPECT_TRUE(w.note.contains(q("半正定")));
    // A number in no rule marks nothing and keeps the designed cite; a truth other than
    // exactly "1" is false.
    EXPECT_EQ(workChapter5Statement(1, 0, q("1")).conclusion, 0);
    EXPECT_EQ(workChapter5Statement(1, 0, q("1")).cite, q("(4)"));
    // The truth is compared without trimming, so " 1" reads as false. Callers have to pass the
    // bare key.
    EXPECT_EQ(workChapter5Statement(3, 0, q(" 1")).verdict, q("错误的。"));
    EXPECT_EQ(workChapter5Statement(5, 0, q("")).cite, q("(7)"));
}

TEST(Chapter5FillIn, OrthogonalityAndEigenProductAreWorkedOut)
{
    OrthogonalityQuestion o;
    // The vectors are (2, t, -1) and (3, -3, 4), one after the other. Their product is 6 - 3t - 4
    // = -3t + 2, which gives t = 2/3.
    const char *entries[] = {"2", "t", "-1", "3", "-3", "4"};
    for (int i = 0; i <= 5; ++i)
        o.LabT2602(i) = q(entries[i]);
    o.t = orthogonalityKey(o.LabT2602);
    auto f = workedFields(o);
    // A negative factor is put in brackets after a multiplication sign, and a negative first
    // factor of a later product after the plus sign.
    EXPECT_EQ(f.value(q("equation")), q("2 × 3 + t × (-3) + (-1) × 4 = -3t + 2"));
    EXPECT_EQ(f.value(q("condition")), q("-3t + 2 = 0"));
    EXPECT_EQ(f.value(q("solution")), q("t = 2/3"));
    // The two other products cancel: t = 0.
    o.LabT2602(0) = q("4");
    o.LabT2602(5) = q("-3");
    o.LabT2602(2) = q("4");
    o.t = orthogonalityKey(o.LabT2602);
    f = workedFields(o);
    EXPECT_EQ(f.value(q("condition")), q("-3t = 0"));
    EXPECT_EQ(f.value(q("solution")), q("t = 0"));

    EigenProductQuestion e;
    e.LabT2702 = q("3,-2,5");
    e.LabT7Jd = q("-30");
    const auto g = workedFields(e);
    EXPECT_EQ(g.value(q("eigenvalues")), q("3, -2, 5"));
    EXPECT_EQ(g.value(q("equation")), q("|A| = 3 × (-2) × 5 = -30"));
}

TEST(Chapter5FillIn, MatrixPolynomialAndQuadraticMatrixAreWorkedOut)
{
    MatrixPolynomialQuestion m;
    m.LabT2802(0) = q("2,-1,3");
    // The mark "*" chooses the adjugate, whose eigenvalues are |A|/λ; a number there is the power
    // of A. A lone sign as coefficient stands for 1 or -1.
    m.LabT2802(1) = q("*");
    m.LabT2802(2) = q("+9");
    m.LabT2802(4) = q("-");
    // |A| = -6, φ(λ) = -6/λ + 9λ - 1: φ(2) = 14, φ(-1) = -4, φ(3) = 24.
    m.LabT8Jd(1) = q("14");
    m.LabT8Jd(2) = q("-4");
    m.LabT8Jd(3) = q("24");
    m.LabT8Jd(0) = q("-1344");
    const auto f = workedFields(m);
    EXPECT_EQ(f.value(q("function")), q("φ(λ) = |A|/λ + 9λ - 1"));
    EXPECT_EQ(f.value(q("adjugate")), q("|A| = 2 × (-1) × 3 = -6"));
    EXPECT_EQ(f.value(q("values")), q("φ(2) = 14，φ(-1) = -4，φ(3) = 24"));
    EXPECT_EQ(f.value(q("equation")), q("|φ(A)| = 14 × (-4) × 24 = -1344"));
    m.LabT2802(1) = q("3");
    m.LabT2802(2) = q("-");
    m.LabT2802(4) = q("+5");
    EXPECT_EQ(workedFields(m).value(q("function")), q("φ(λ) = λ³ - λ + 5"));
    EXPECT_TRUE(workedFields(m).value(q("adjugate")).isEmpty());

    QuadraticMatrixQuestion qm;
    const char *coefficients[] = {"2", "-", "+3", "+", "-4", "+2"};
    // The places are those of the coefficients, squares first and then xy, xz and yz. A bare "-"
    // or "+" is a coefficient of size 1 and must be shown without the digit.
    const int places[] = {0, 3, 6, 9, 11, 13};
    for (int i = 0; i < 6; ++i)
        qm.LabT2902(places[i]) = q(coefficients[i]);
    EXPECT_EQ(workedFields(qm).value(q("form")), q("f = 2x² - y² + 3z² + xy - 4xz + 2yz"));
}

TEST(Chapter5FillIn, RankTwoFormIsReducedToEchelonFormAndRechecksItsKey)
{
    RankTwoFormQuestion r;
    // Entry 0 is the key 8, entries 1 to 9 the matrix row by row. Its last entry, also 8, is
    // replaced by c in the working.
    const char *matrix[] = {"8", "5", "4", "-2", "4", "5", "2", "-2", "2", "8"};
    for (int i = 0; i <= 9; ++i)
        r.LabT10Jd(i) = q(matrix[i]);
    const auto f = workedFields(r);
    // Row 1 is divided by 5. Row 2 then reads 0, 9/5, 18/5, or 0, 1, 2. Row 3 keeps c - 4/5 -
    // 2·18/5 = c - 8, and rank 2 needs this to vanish.
    const char *echelon[] = {"1", "4/5", "-2/5", "0", "1", "2", "0", "0", "c - 8"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.value(QStringLiteral("E%1").arg(i + 1)), q(echelon[i])) << i;
    EXPECT_EQ(f.value(q("M9")), q("c"));
    EXPECT_EQ(f.value(q("c0")), q("8"));
    // For drawn papers the elimination reaches the key on its own.
    for (int n = 0; n < 500; ++n) {
        const RankTwoFormQuestion drawn = drawRankTwoForm();
        EXPECT_EQ(workedFields(drawn).value(q("c0")), drawn.LabT10Jd(0)) << n;
    }
}

TEST(Chapter5FillIn, OrthogonalityTakesThePartnerAsSixAndReducesTheAnswer)
{
    // Entries 1, 0, 2 / 3, 4, 5 with t at position 1: its partner (position 4) is 3.
    platform::RandomScript s{r(11, -5, 1), r(11, -5, 0), r(11, -5, 2), r(11, -5, 0),
                             r(11, -5, 4), r(11, -5, 5), r(6, 1, 1)};
    const OrthogonalityQuestion o = drawOrthogonality();
    EXPECT_EQ(items(o.LabT2602, 0, 5), (QStringList{"t", "0", "2", "6", "4", "5"}));
    // 6 t + 0 + 10 = 0.
    EXPECT_EQ(o.t, q("-5/3"));
    std::array<BoxMark, 1> m{};
    // Answers are compared by value, so an unreduced fraction passes here, unlike in the questions
    // whose keys are compared as text.
    EXPECT_EQ(o.score(typed<1>({"-10/6"}), m), 5);
    EXPECT_EQ(o.score(typed<1>({" -5/3 "}), m), 5);
    EXPECT_EQ(o.score(typed<1>({"+5/3"}), m), 0);
    // With a key of 0, text that failed to convert could pass for 0. These cases make sure it does
    // not.
    OrthogonalityQuestion zero = o;
    zero.t = q("0");
    for (const char *wrong : {"", "t", "abc", "1/0", "0/0"})
        EXPECT_EQ(zero.score(typed<1>({wrong}), m), 0) << wrong;
    EXPECT_EQ(zero.score(typed<1>({"0"}), m), 5);
    for (const char *unheld : {"1e-400", "-1e-400", "1e-400/3", "1e400"}) // no number is 0
        EXPECT_EQ(zero.score(typed<1>({unheld}), m), 0) << unheld;
    // The key is -d/c of the shown entries.
    platform::FixedArray<QString, 0, 5> e;
    const char *entries[6] = {"3", "t", "-2", "1", "4", "2"};
    for (int i = 0; i < 6; ++i)
        e(i) = q(entries[i]);
    EXPECT_EQ(orthogonalityKey(e), q("1/4")); // 3 + 4t - 4 = 0
}

TEST(Chapter5FillIn, OrthogonalityKeyAgreesWithThePolynomialRoute)
{
    // The key agrees with the polynomial route of the worked answer: α·β as a
    // polynomial in t, divided by its t coefficient, is t - key.
    for (int n = 0; n < 300; ++n) {
        platform::seedRandom(300 + n);
        const OrthogonalityQuestion d = drawOrthogonality();
        arith::Polynomial product = arith::PolyParse("0");
        for (int i = 0; i < 3; ++i)
            product = arith::PolyAdd(product, arith::PolyMul(arith::PolyParse(d.LabT2602(i).toStdString()),
                                                             arith::PolyParse(d.LabT2602(i + 3).toStdString())));
        // The coefficient of t comes as text, where a bare sign means 1 or -1, so it is written
        // out before it can serve as a divisor.
        std::string c = product.Coef[1];
        c = c == "+" ? "1" : c == "-" ? "-1" : c;
        const arith::Polynomial monic = arith::PolyDiv(product, arith::PolyParse(c));
        // The monic polynomial reads like t+5/3. Dropping its first character leaves +5/3, whose
        // negative is the key -5/3; for t = 0 nothing is left, hence the empty case.
        const std::string rest = arith::PolyToText(monic).substr(1);
        EXPECT_EQ(d.t.toStdString(), rest.empty() ? "0" : arith::FracMul(rest, "-1")) << n;
    }
}

TEST(Chapter5FillIn, EigenProductAndMatrixPolynomialExamples)
{
    {
        // The generator may repeat a value, and the product is (-6)·(-6)·(-6) = -216.
        platform::RandomScript s{r(14, -7, -6), r(14, -7, -6), r(14, -7, -6)};
        const EigenProductQuestion e = drawEigenProduct();
        EXPECT_EQ(e.LabT2702, q("-6,-6,-6"));
        EXPECT_EQ(e.LabT7Jd, q("-216"));
    }
    // redrawnC1 is 0 where c1 is used as first drawn; otherwise it replaces c1. The g are the
    // values of the polynomial at the three eigenvalues, and key is their product.
    struct Case {
        int lambda[3], c1, c2, variant, redrawnC1;
        const char *mark, *shownC1, *shownC2, *g[3], *key;
    };
    // Second row: the inverse gives 1/λ + 2λ + 5, at λ = -3 that is -1/3 - 6 + 5 = -4/3. Third
    // row: |A| = -24, so λ = -3 gives 8 + 21 + 5 = 34.
    const Case cases[] = {
        {{-3, 2, 4}, -7, 5, 1, 0, "3", "-7", "+5", {"-1", "-1", "41"}, "41"},
        {{-3, 2, 4}, -7, 5, 2, 2, "-1", "+2", "+5", {"-4/3", "19/2", "53/4"}, "-1007/6"},
        {{-3, 2, 4}, -7, 5, 3, 0, "*", "-7", "+5", {"34", "-21", "-29"}, "20706"},
        {{1, 2, 3}, -2, 1, 1, 0, "3", "-2", "+", {"0", "5", "22"}, "0"},
        {{2, 2, -1}, 5, -1, 2, 1, "-1", "+1", "-", {"3/2", "3/2", "-3"}, "-27/4"},
        {{1, -1, 2}, 3, -1, 3, 0, "*", "+3", "-", {"0", "-2", "4"}, "0"},
    };
    for (const Case &c : cases) {
        platform::RandomScript s{r(9, -4, c.lambda[0]), r(9, -4, c.lambda[1]), r(9, -4, c.lambda[2]),
                                 r(19, -9, c.c1),       r(19, -9, c.c2),       r(3, 1, c.variant)};
        // The inverse takes one draw more than the other variants, a small positive c1. A script
        // without it would run short, and pushing it for the others would leave a draw over.
        if (c.redrawnC1)
            s.push(r(5, 1, c.redrawnC1));
        const MatrixPolynomialQuestion m = drawMatrixPolynomial();
        EXPECT_EQ(m.LabT2802(1), q(c.mark));
        EXPECT_EQ(m.LabT2802(2), q(c.shownC1));
        EXPECT_EQ(m.LabT2802(4), q(c.shownC2));
        EXPECT_EQ(items(m.LabT8Jd, 1, 3), (QStringList{c.g[0], c.g[1], c.g[2]}));
        EXPECT_EQ(m.LabT8Jd(0), q(c.key));
        EXPECT_EQ(m.powerVariant(), c.variant);
        std::array<BoxMark, 1> marks{};
        EXPECT_EQ(m.score(typed<1>({c.key}), marks), 5);
        EXPECT_EQ(m.score(std::array<QString, 1>{QLatin1Char(' ') + q(c.key) + QLatin1Char(' ')}, marks), 5);
    }
}

TEST(Chapter5FillIn, QuadraticFormMatrixAndItsLadder)
{
    // The squares have the coefficients 1, -1 and 4, the mixed terms 3, -2 and -1. Each mixed
    // coefficient is split over two mirrored entries, so 3 becomes 3/2 twice.
    platform::RandomScript s{r(9, -4, 1), r(9, -4, -1), r(9, -4, 4), r(9, -4, 3), r(9, -4, -2), r(9, -4, -1)};
    const QuadraticMatrixQuestion f = drawQuadraticMatrix();
    EXPECT_EQ(f.LabT2902(0), q(""));
    EXPECT_EQ(f.LabT2902(3), q("-"));
    EXPECT_EQ(f.LabT2902(6), q("+4"));
    EXPECT_EQ(items(f.LabT9Jd, 10, 18), (QStringList{"1", "3/2", "-1", "3/2", "-1", "-1/2", "-1", "-1/2", "4"}));
    std::array<QString, 9> sheet;
    copyTexts(f.LabT9Jd, sheet);
    std::array<BoxMark, 9> m{};
    EXPECT_EQ(f.score(sheet, m), 5);
    // This key is compared as text: 6/4 equals 3/2 but loses the box.
    sheet[1] = q("6/4"); // not reduced
    EXPECT_EQ(f.score(sheet, m), 4);
    // With box 1 already wrong, five right boxes are left and earn 2. After the next loop a single
    // right box remains, which earns nothing.
    sheet[2] = sheet[3] = sheet[4] = q("");
    EXPECT_EQ(f.score(sheet, m), 2);
    for (int i = 0; i < 8; ++i)
        sheet[static_cast<std::size_t>(i)].clear();
    EXPECT_EQ(f.score(sheet, m), 0);
}

TEST(Chapter5FillIn, RankTwoFormRedrawsZeroEntries)
{
    platform::RandomScript s{r(13, -6, 1), r(13, -6, 2), r(13, -6, 1), r(13, -6, 1)};
    const RankTwoFormQuestion f = drawRankTwoForm();
    // The script must be used up exactly; a draw left over or missing would mean the generator
    // took another path.
    EXPECT_EQ(s.remaining(), 0u);
    // The mixed coefficients are twice the matrix entries off the diagonal: 4, -2 and 2 give +8,
    // -4 and +4. The cell of the third square shows c in place of the 8 it hides.
    EXPECT_EQ(
        (QStringList{f.LabT2902(31), f.LabT2902(27), f.LabT2902(24), f.LabT2902(21), f.LabT2902(19), f.LabT2902(17)}),
        (QStringList{"5", "+5", " + c", "+8", "-4", "+4"}));
    EXPECT_EQ(items(f.LabT10Jd, 0, 9), (QStringList{"8", "5", "4", "-2", "4", "5", "2", "-2", "2", "8"}));
}

// Takes the entries row by row; entries not given stay 0, and more than nine must not be passed.
IntMatrix3 ints(std::initializer_list<long long> v)
{
    IntMatrix3 m{};
    std::size_t i = 0;
    for (long long x : v)
        m[i++] = x;
    return m;
}

TEST(Chapter5Computation, EigenvectorsCountEachEigenvalueOnceAndNeedARealVector)
{
    // A = P diag(2, -1, 3) P⁻¹ with P's columns (1,1,0), (0,1,1), (0,0,1).
    const IntMatrix3 p = ints({1, 0, 0, 1, 1, 0, 0, 1, 1});
    const IntMatrix3 a = conjugatedDiagonal(p, {2, -1, 3});
    // Check by the first column of P: this matrix takes (1, 1, 0) to (2, 3 - 1, 4 - 4) = (2, 2,
    // 0), twice the vector.
    EXPECT_EQ(a, ints({2, 0, 0, 3, -1, 0, 4, -4, 3}));
    EigenvectorQuestion e;
    for (int i = 0; i < 9; ++i)
        e.LabT21102(i) = QString::number(a[static_cast<std::size_t>(i)]);
    // The key has the three eigenvalues first and then the vectors, whereas the sheet has four
    // lines of an order of its own: a value followed by its vector. The right answer is therefore
    // filled in by rightAnswer().
    const char *keys[12] = {"2", "-1", "3", "1", "1", "0", "0", "1", "1", "0", "0", "1"};
    for (int i = 0; i < 12; ++i)
        e.LabT11Jd(i) = q(keys[i]);
    std::array<QString, 12> sheet;
    e.rightAnswer(sheet);
    std::array<BoxMark, 12> m{};
    EXPECT_EQ(e.score(sheet, m), 9);
    // Scaled by 1/2 and typed in another order of lines.
    EXPECT_EQ(e.score(typed<12>({"3", "0", "0", "1/2", "2", "1/2", "1/2", "0", "-1", "0", "-2", "-2"}), m), 9);
    // One value typed three times is one eigenvalue; only its first line is tested.
    EXPECT_EQ(e.score(typed<12>({"2", "1", "1", "0", "2", "1", "1", "0", "2", "1", "1", "0"}), m), 3);
    EXPECT_EQ(m[4], BoxMark::Wrong);
    // A zero, empty or non-numeric vector earns nothing; a vector under a wrong value neither.
    EXPECT_EQ(e.score(typed<12>({"2", "0", "0", "0", "-1", "a", "b", "c", "3", "", "0", "1"}), m), 3);
    EXPECT_EQ(e.score(typed<12>({" 2 ", "1", "1", "0", "5", "0", "1", "1", "", "", "", ""}), m), 3);
}

TEST(Chapter5Computation, SimilarityIsDrawnOnlyWhenItsConditionsFixXAndY)
{
    // Row 2 of A zero off the diagonal and x at A(2,2): x is an eigenvalue itself, and
    // with y = d1 every x = y keeps trace, second coefficient and determinant.
    const IntMatrix3 a = ints({1, 2, 0, 0, 2, 0, 3, 1, 3});
    EXPECT_FALSE(similarityDetermined(a, 4, {1, 2, 3}, 1));
    EXPECT_TRUE(similarityDetermined(ints({2, 0, 0, 3, -1, 0, 4, -4, 3}), 5, {2, -1, 3}, 0));
    for (int n = 0; n < 200; ++n) {
        platform::seedRandom(500 + n);
        const SimilarityQuestion s = drawSimilarity();
        int xs = 0, ys = 0;
        for (int i = 0; i < 12; ++i) {
            xs += s.LabT21202(i) == q("x") ? 1 : 0;
            ys += s.LabT21202(i) == q("y") ? 1 : 0;
        }
        EXPECT_EQ(xs, 1);
        EXPECT_EQ(ys, 1);
        // The places 4, 5 and 7 are the only ones a drawn x may take, counted from 0 row by row.
        EXPECT_TRUE(s.LabT21202(4) == q("x") || s.LabT21202(5) == q("x") || s.LabT21202(7) == q("x"));
        std::array<BoxMark, 2> m{};
        EXPECT_EQ(s.score(std::array<QString, 2>{s.LabT12Jd(0), s.LabT12Jd(1)}, m), 9);
        // The right x alone earns 5 of the 9 points.
        EXPECT_EQ(s.score(std::array<QString, 2>{s.LabT12Jd(0), QString()}, m), 5);
    }
}

TEST(Chapter5Computation, DiagonalisationAcceptsEveryPInTheOrderOfTheTypedEigenvalues)
{
    DiagonaliseQuestion d;
    const char *a[9] = {"2", "0", "0", "3", "-1", "0", "4", "-4", "3"};
    for (int i = 0; i < 9; ++i)
        d.LabT21205(i + 1) = q(a[i]);
    // The key lists the eigenvalues before P, but the sheets below have the nine entries of P
    // first, row by row, and the eigenvalues last.
    const char *key[12] = {"2", "-1", "3", "1", "0", "0", "1", "1", "0", "0", "1", "1"};
    for (int i = 0; i < 12; ++i)
        d.LabT13Jd(i) = q(key[i]);
    std::array<BoxMark, 12> m{};
    // Each right eigenvalue earns 1 point in any order. The other 6 need a full, invertible P
    // whose columns belong to the eigenvalues in the typed order. P alone, with no eigenvalues,
    // earns nothing.
    struct Case {
        std::array<const char *, 12> sheet;
        int points;
    };
    const Case cases[] = {
        {{"1", "0", "0", "1", "1", "0", "0", "1", "1", "2", "-1", "3"}, 9},
        {{"2", "0", "0", "2", "-1", "0", "0", "-1", "1", "2", "-1", "3"}, 9},
        {{"1", "0", "0", "1", "1", "0", "0", "1", "1", "-1", "2", "3"}, 3},
        {{"1", "0", "0", "1", "1", "0", "0", "1", "1", "2", "2", "2"}, 1},
        {{"1", "0", "0", "1", "1", "0", "0", "1", "1", "2", "-1", "5"}, 2},
        {{"1", "0", "0", "1", "", "0", "0", "1", "1", "2", "-1", "3"}, 3},
        {{"1", "0", "0", "1", "0", "0", "0", "1", "1", "2", "-1", "3"}, 3},
        {{"1", "0", "0", "1", "1", "0", "0", "1", "1", "", "", ""}, 0},
    };
    for (const Case &c : cases) {
        std::array<QString, 12> sheet;
        for (std::size_t i = 0; i < 12; ++i)
            sheet[i] = q(c.sheet[i]);
        EXPECT_EQ(d.score(sheet, m), c.points) << c.sheet[9] << c.sheet[10] << c.sheet[11];
    }
}

TEST(Chapter5Computation, SymmetricMatrixWorkedExample)
{
    platform::RandomScript s{r(3, 1, 1), r(3, 1, 2), r(3, 1, 1), r(3, 1, 3), r(3, 1, 1), r(3, 1, 2)};
    const SymmetricMatrixQuestion m = drawSymmetricMatrix();
    EXPECT_EQ(items(m.LabT14Jd, 0, 2), (QStringList{"18", "-9", "27"}));
    // The matrix fits its keys: the trace 10 + 19 + 7 = 36 is 18 - 9 + 27, and it takes (1, 2, 2)
    // to (18, 36, 36), which is 18 times the vector.
    EXPECT_EQ(items(m.LabT14Jd, 12, 20), (QStringList{"10", "-10", "14", "-10", "19", "4", "14", "4", "7"}));
    EXPECT_EQ(items(m.LabT14Jd, 3, 5), (QStringList{"1/3", "2/3", "2/3"}));
    EXPECT_EQ(items(m.LabT21401, 10, 15), (QStringList{"1", "2", "2", "2", "1", "-2"}));
    std::array<QString, 9> sheet;
    m.rightAnswer(sheet);
    std::array<BoxMark, 9> marks{};
    EXPECT_EQ(m.score(sheet, marks), 9);
    // One box in a form other than the key costs all 9 points, and the boxes that are right are
    // marked wrong with it.
    sheet[8] = q("+7");
    EXPECT_EQ(m.score(sheet, marks), 0);
    EXPECT_EQ(marks[0], BoxMark::Wrong);
}

TEST(Chapter5Computation, PositiveDefiniteRangeExamples)
{
    struct Case {
        std::array<const char *, 9> s;
        const char *key;
    };
    // A range satisfies two conditions at once: the leading 2 by 2 minor and the determinant are
    // positive. In the last case the minor allows -4 to 4 and -12a² - 64a - 64 > 0 allows -4 to
    // -4/3, so the latter remains.
    const Case cases[] = {
        {{"6", "a", "-1", "a", "6", "1", "-1", "1", "1"}, "-6<a<4"},
        {{"9", "a", "6", "a", "4", "4", "6", "4", "14"}, "-18/7<a<6"},
        {{"5", "a", "-3", "a", "5", "-4", "-3", "-4", "5"}, "0<a<24/5"},
        {{"8", "a", "8", "a", "2", "-4", "8", "-4", "12"}, "-4<a<-4/3"},
    };
    for (const Case &c : cases) {
        std::array<QString, 9> s;
        for (std::size_t i = 0; i < 9; ++i)
            s[i] = q(c.s[i]);
        EXPECT_EQ(positiveDefiniteWorking(s).key, q(c.key));
    }
    std::array<QString, 9> first;
    for (std::size_t i = 0; i < 9; ++i)
        first[i] = q(cases[0].s[i]);
    const PositiveDefiniteWorking w = positiveDefiniteWorking(first);
    // pq is the product of the first two diagonal entries, so 36 - a² > 0 gives -6 < a < 6. The
    // determinant -a² - 2a + 24 has the roots -6 and 4, and both conditions together leave -6 < a
    // < 4.
    EXPECT_EQ(w.pq, 36);
    EXPECT_EQ(w.c2, -1);
    EXPECT_EQ(w.c1, -2);
    EXPECT_EQ(w.c0, 24);
    EXPECT_EQ(w.smallerRoot, q("-6"));
    EXPECT_EQ(w.largerRoot, q("4"));
    // No drawn matrix: no key.
    std::array<QString, 9> designed;
    EXPECT_FALSE(positiveDefiniteWorking(designed).valid);
    EXPECT_TRUE(positiveDefiniteWorking(designed).key.isEmpty());
}

TEST(Chapter5Computation, PositiveDefiniteGeneratorAndScorer)
{
    // P = (1, 2, -1 / -1, 2, 1 / 0, 0, 1) gives P Pᵀ = (6, 2, -1 / 2, 6, 1 / -1, 1, 1).
    platform::RandomScript s{r(7, -3, 1), r(7, -3, 2), r(7, -3, -1), r(7, -3, -1), r(7, -3, 2),
                             r(7, -3, 1), r(7, -3, 0), r(7, -3, 0),  r(7, -3, 1)};
    // The entry hidden behind a was 2, which lies inside the keyed range: P Pᵀ is positive
    // definite for an invertible P, so a drawn paper always has at least one solution.
    const PositiveDefiniteQuestion p = drawPositiveDefinite();
    EXPECT_EQ(items(p.LabT15Jd, 0, 8), (QStringList{"6", "a", "-1", "a", "6", "1", "-1", "1", "1"}));
    EXPECT_EQ((QStringList{p.LabT2902(32), p.LabT2902(36), p.LabT2902(39), p.LabT2902(44), p.LabT2902(46)}),
              (QStringList{"6", "+6", "+", "-2", "+2"}));
    EXPECT_EQ(p.key(), q("-6<a<4"));
    std::array<BoxMark, 1> m{};
    // Blanks are ignored wherever they stand, full-width ones at the ends included. Beyond that
    // the text must match, so an equal bound such as -12/2 or -6.0 fails, and so do full-width
    // signs.
    for (const char *right : {"-6<a<4", "-6 < a < 4", " - 6<a <  4 ", "　-6<a<4　"})
        EXPECT_EQ(p.score(typed<1>({right}), m), 9) << right;
    for (const char *wrong : {"－6＜a＜4", "-6<=a<4", "4>a>-6", "-6.0<a<4", "", "-12/2<a<4"})
        EXPECT_EQ(p.score(typed<1>({wrong}), m), 0) << wrong;
}

TEST(Chapter5Geometry, EigenPictureReadsNumbersAndNeverTakesTextForZero)
{
    EigenPictureQuestion g;
    // Entry 2 stays 0, so the matrix is triangular and its eigenvalues are the diagonal entries 1
    // and -1. Their sum is 0 and their product -1.
    g.Ch5Q16Matrix(0) = 1;
    g.Ch5Q16Matrix(1) = -1;
    g.Ch5Q16Matrix(3) = -1;
    std::array<BoxMark, 1> m{};
    g.subQuestion = 1;
    // Either eigenvalue is accepted. The leading number of the text counts, so "1abc" reads as 1,
    // whereas "1/0" has no value and is refused.
    for (const char *right : {"1", "-1", " 1.0", "+1", "1abc"})
        EXPECT_EQ(g.score(typed<1>({right}), m), 5) << right;
    EXPECT_EQ(g.score(typed<1>({"1/0"}), m), 0);
    g.subQuestion = 2;
    EXPECT_EQ(g.score(typed<1>({"0"}), m), 5);
    // The key is 0 here, so text that cannot be read has to be told apart from a typed zero.
    for (const char *wrong : {"", "abc", "1/0", "1"})
        EXPECT_EQ(g.score(typed<1>({wrong}), m), 0) << wrong;
    g.subQuestion = 3;
    EXPECT_EQ(g.score(typed<1>({"-1"}), m), 5);
    g.subQuestion = 4;
    EXPECT_EQ(g.score(typed<1>({" 0 "}), m), 5);
    for (const char *unheld : {"1e-400", "-1e-400", "1e400"}) // too small or too large to hold
        EXPECT_EQ(g.score(typed<1>({unheld}), m), 0) << unheld;

    EigenPictureQuestion h;
    h.Ch5Q16Matrix(0) = -1;
    h.Ch5Q16Matrix(1) = 1;
    h.Ch5Q16Matrix(3) = 2;
    // The matrix has rows -1, 1 and 0, 2. It takes (1, 3) to (2, 6), so e1 is (1, 3) scaled to
    // length 1 for the larger eigenvalue 2; e2 = (1, 0) belongs to -1.
    const EigenDirections e = eigenDirections(h);
    EXPECT_DOUBLE_EQ(e.larger, 2);
    EXPECT_NEAR(e.e1[0], 1 / std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(e.e1[1], 3 / std::sqrt(10.0), 1e-12);
    EXPECT_DOUBLE_EQ(e.e2[0], 1);
    EXPECT_DOUBLE_EQ(e.e2[1], 0);
}

TEST(Chapter5Geometry, ConicLabelsAndScores)
{
    platform::RandomScript s{r(5, 1, 3), r(6, 2, 2), 0.2};
    const ConicQuestion c = drawConic();
    // The matrix with 2.5 on the diagonal and .5 beside it has the eigenvalues 2.5 + .5 = 3 and
    // 2.5 - .5 = 2. Labels drop the zero before the point.
    EXPECT_EQ(items(c.Labch5T17, 0, 3), (QStringList{".5", "2.5", "2.5", ".5"}));
    std::array<BoxMark, 3> m{};
    // The half axes are 1/√2 = .707 and 1/√3 = .577, keyed to three decimals. With or without the
    // leading zero is the same, but 0.7071 below is a different number.
    EXPECT_EQ(c.score(typed<3>({"3", "0.707", "0.577"}), m), 5);
    EXPECT_EQ(c.score(typed<3>({"3", ".707", ".707"}), m), 4);
    EXPECT_EQ(c.score(typed<3>({"", "0.7071", "x"}), m), 0);
    ConicQuestion e = c;
    e.Ch5Q17Lambda1 = 4;
    // Eigenvalues 4 and 2 give the half axes 1/√4 = .5 and 1/√2 = .707.
    e.Ch5Q17Lambda2 = 2;
    EXPECT_EQ(e.score(typed<3>({"1", ".5", "0.707"}), m), 5);
    EXPECT_EQ(e.score(typed<3>({"1", "0.50", "0.7070"}), m), 5);
    // The argument counts halves: -1 is -.5, 7 is 3.5, and an even count gives a whole number.
    EXPECT_EQ(halfText(-1), q("-.5"));
    EXPECT_EQ(halfText(7), q("3.5"));
    EXPECT_EQ(halfText(-2), q("-1"));
}

TEST(Chapter5Proof, AnOrderScoresOnlyAsOneWholeOrderOfItsOwnSubVariant)
{
    platform::FixedArray<int, 1, 25> identity;
    for (int p = 1; p <= 25; ++p)
        identity(p) = p - 1;
    // Two complete orders are accepted. Runs inside them, such as 2,3,4, or numbers bridging both,
    // such as 4,5,6, occur in this text but are no whole order.
    const QString v2 = q("#1,2,3,4#5,6,7,8,9#");
    EXPECT_TRUE(wholeOrderAccepted(q("1,2,3,4"), 15, identity, v2));
    EXPECT_TRUE(wholeOrderAccepted(q(" 5 , 6,7,8,9,"), 15, identity, v2));
    EXPECT_FALSE(wholeOrderAccepted(q("2,3,4,"), 15, identity, v2));
    EXPECT_FALSE(wholeOrderAccepted(q("6,7,8,9"), 15, identity, v2));
    EXPECT_FALSE(wholeOrderAccepted(q("4,5,6"), 15, identity, v2));
    EXPECT_FALSE(wholeOrderAccepted(q("1,2,,3,4"), 15, identity, v2));
    // Statement 16 does not exist among 15, so the answer fails before any order can match.
    EXPECT_FALSE(wholeOrderAccepted(q("1,2,3,16"), 15, identity, v2));
    EXPECT_FALSE(wholeOrderAccepted(q(""), 15, identity, v2));

    EigenProofQuestion p;
    p.ProofStatementOrder = identity;
    std::array<BoxMark, 5> m{};
    p.variant = 3;
    // The third proposition is proved with AB's diagonal form first or its common
    // eigenvalues with BA first; each order belongs to its own proposition only.
    const struct {
        const char *order;
        int sub;
    } orders3[] = {{"1,2,3,4", 0},
                   {"7,8,9,10,11,12,13,14,15", 1},
                   {"16,17,18,19,7,8,9,10,11,12,13,14,15,20", 2},
                   {"19,7,8,9,10,11,12,13,14,15,16,17,18,20", 2}};
    for (int sub = 0; sub < 3; ++sub) {
        p.OLECh5T18_3 = sub;
        for (const auto &o : orders3) {
            std::array<QString, 5> sheet;
            // Variant 3 is answered in box 2, the boxes being counted from 0. Each order is tried
            // under all three propositions, so one accepted under the wrong proposition is caught
            // too.
            sheet[2] = q(o.order);
            EXPECT_EQ(p.score(sheet, m), o.sub == sub ? 5 : 0) << sub << " " << o.order;
        }
    }
    // Neither block of the third proposition's proof is a proof by itself, nor one
    // interleaved into the other.
    p.OLECh5T18_3 = 2;
    for (const char *order : {"19,7,8,9,10,11,12,13,14,15,20", "16,17,18,20", "16,19,7,8,9,10,11,12,13,14,15,17,18,20"})
        EXPECT_EQ(p.score(typed<5>({"", "", order, "", ""}), m), 0) << order;
    p.variant = 5;
    p.OLECh5T18_5 = 0;
    // A and E commute (2) before or after the given equation (1); the square (3) cites
    // the commuting, the product (4) both.
    for (const char *order : {"1,2,3,4,5", "2,3,1,4,5", "2,1,3,4,5"})
        EXPECT_EQ(p.score(typed<5>({"", "", "", "", order}), m), 5) << order;
    for (const char *order : {"1,3,2,4,5", "3,2,1,4,5", "2,3,4,1,5", "6,7,8,9,10,11,12"})
        EXPECT_EQ(p.score(typed<5>({"", "", "", "", order}), m), 0) << order;
    p.OLECh5T18_5 = 1;
    EXPECT_EQ(p.score(typed<5>({"", "", "", "", "6,7,8,9,10,11,12"}), m), 5);
    for (const char *order : {"1,2,3,4,5", "2,1,3,4,5"})
        EXPECT_EQ(p.score(typed<5>({"", "", "", "", order}), m), 0) << order;
    p.variant = 1;
    // Entries 9 to 11 are the eigenvalues. With 2 repeated, the short argument 1 to 4 does not
    // suffice and the longer order is required; with 2, 3 and -1 all different it is the other way
    // round.
    p.Lab5T18_1(9) = p.Lab5T18_1(10) = q("2");
    p.Lab5T18_1(11) = q("-1");
    EXPECT_EQ(p.score(typed<5>({"1,2,3,4", "", "", "", ""}), m), 0);
    EXPECT_EQ(p.score(typed<5>({"1,2,3,5,6,7,8,9", "", "", "", ""}), m), 5);
    p.Lab5T18_1(10) = q("3");
    EXPECT_EQ(p.score(typed<5>({"1,2,3,4", "", "", "", ""}), m), 5);
    EXPECT_EQ(p.score(typed<5>({"1,2,3,5,6,7,8,9", "", "", "", ""}), m), 0);
    p.variant = 4;
    // Some statements may change places, here 5 before 4 and 8 before 7, but an order that stops
    // before its last statement or ends in another one earns nothing.
    EXPECT_EQ(p.score(typed<5>({"", "", "", "1,2,3,5,4,6,8,7,9", ""}), m), 5);
    EXPECT_EQ(p.score(typed<5>({"", "", "", "1,2,3,4,5,6,7,8,", ""}), m), 0);
    EXPECT_EQ(p.score(typed<5>({"", "", "", "1,2,3,4,5,6,7,8,10", ""}), m), 0);
}

TEST(Chapter5Proof, ShuffleIsAPermutationAndDrawnPapersKeepTheirVariantData)
{
    for (int n = 0; n < 300; ++n) {
        platform::seedRandom(9100 + n);
        const EigenProofQuestion p = drawEigenProof();
        const int count = p.statementCount();
        std::vector<int> seen(static_cast<std::size_t>(count), 0);
        // Positions count from 0 up to count - 1. Each must turn up exactly once, and at() throws
        // for a position outside the range instead of writing past the vector.
        for (int d = 1; d <= count; ++d)
            ++seen.at(static_cast<std::size_t>(p.ProofStatementOrder(d)));
        for (int s : seen)
            EXPECT_EQ(s, 1);
        std::array<QString, 5> sheet;
        p.rightAnswer(sheet);
        std::array<BoxMark, 5> m{};
        EXPECT_EQ(p.score(sheet, m), 5);
        if (p.variant == 2) {
            const int a = p.Lab5T18_2(9).toInt(), b = p.Lab5T18_2(10).toInt(), c = p.Lab5T18_2(11).toInt();
            // The three numbers ascend and are not all equal, and the first is a multiple of 9.
            EXPECT_TRUE(a <= b && b <= c && a < c && a % 9 == 0);
        }
        if (p.variant == 4) {
            const long long a = p.Lab5T18_4(2).toLongLong(), b = p.Lab5T18_4(3).toLongLong();
            // Together the two checks say that a² and b² differ.
            EXPECT_NE(a, b);
            EXPECT_NE(a + b, 0);
        }
    }
}

TEST(Chapter5Proof, DecoyEigenvaluesNeverMatchTheTrueOnes)
{
    // Drawn (3, -2, 1) in that order would be the true triple; so would any order of it.
    {
        // The second triple, 1, 3, -2, is a reordering of the true one and is refused like the
        // first. The 0 that follows is passed over, and 2, 3, -2 is kept, which uses all ten
        // draws.
        platform::RandomScript s{r(8, -4, 3),  r(8, -4, -2), r(8, -4, 1), r(8, -4, 1), r(8, -4, 3),
                                 r(8, -4, -2), r(8, -4, 0),  r(8, -4, 2), r(8, -4, 3), r(8, -4, -2)};
        EXPECT_EQ(drawDecoyEigenvalues1({3, -2, 1}), (std::array<int, 3>{2, 3, -2}));
        EXPECT_EQ(s.remaining(), 0u);
    }
    for (int n = 0; n < 300; ++n) {
        platform::seedRandom(4400 + n);
        // A true triple with a double value gets a decoy with its first two values equal as well,
        // so the repetition does not give the true one away.
        const std::array<int, 3> repeated{2, 2, -1};
        const std::array<int, 3> mu = drawDecoyEigenvalues1(repeated);
        EXPECT_EQ(mu[0], mu[1]);
        EXPECT_FALSE(sameMultiset(mu, repeated));
        const std::array<int, 3> nine{9, 9, 18};
        EXPECT_FALSE(sameMultiset(drawDecoyEigenvalues2(nine), nine));
    }
}

} // namespace
