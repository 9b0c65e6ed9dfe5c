// The chapter-5 paper model: a scripted whole draw, the box table against the kinds,
// and every key of many drawn papers rechecked by plain arithmetic here, apart from
// the kinds that made it.

#include "exams/chapter5/chapter5_paper.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace exams;
using kinds::BoxMark;

namespace {

// An exact rational for the rechecks.
struct Rat {
    long long n = 0, d = 1;
    // Keeps the sign in the numerator and the fraction in lowest terms, which lets == compare the
    // two members directly. Rat(6, -4) becomes -3/2, and 0 over anything becomes 0/1, since gcd(0,
    // d) is d. Callers must pass a denominator other than 0.
    Rat(long long num = 0, long long den = 1) : n(num), d(den)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long long g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    Rat operator+(Rat o) const { return Rat(n * o.d + o.n * d, d * o.d); }
    Rat operator-(Rat o) const { return Rat(n * o.d - o.n * d, d * o.d); }
    Rat operator*(Rat o) const { return Rat(n * o.n, d * o.d); }
    Rat operator/(Rat o) const { return Rat(n * o.d, d * o.n); }
    bool operator==(Rat o) const { return n == o.n && d == o.d; }
    // Cross-multiplying keeps the direction of the comparison only because the constructor leaves
    // both denominators positive.
    bool operator<(Rat o) const { return n * o.d < o.n * d; }
};

// Reads "7" as 7/1 and "-18/7" as -18/7. A text that is no number fails an expectation but does
// not stop the caller.
Rat rat(const QString &text)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    bool ok1 = false, ok2 = true;
    const long long n = text.left(slash < 0 ? text.size() : slash).toLongLong(&ok1);
    const long long d = slash < 0 ? 1 : text.mid(slash + 1).toLongLong(&ok2);
    EXPECT_TRUE(ok1 && ok2 && d > 0) << text.toStdString();
    // Reduction changes the numerator of an unreduced key: "2/4" becomes 1/2, so the comparison
    // below sees 1 against 2 and fails.
    const Rat r(n, d);
    // Keys are written reduced.
    EXPECT_EQ(r.n, n) << text.toStdString();
    return r;
}

// Takes nine consecutive texts from index `first` as a matrix stored by rows, entry (r, c) at 3r +
// c. The bounds are template parameters because the arrays differ in where they start and end.
template <int Lo, int Hi> std::array<Rat, 9> matrix(const platform::FixedArray<QString, Lo, Hi> &a, int first)
{
    std::array<Rat, 9> m;
    for (int i = 0; i < 9; ++i)
        m[static_cast<std::size_t>(i)] = rat(a(first + i));
    return m;
}

Rat det(const std::array<Rat, 9> &a)
{
    return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) + a[2] * (a[3] * a[7] - a[4] * a[6]);
}
// The sum of the three principal 2x2 minors. With the trace and the determinant it fixes the
// characteristic polynomial of a 3x3 matrix.
Rat secondCoefficient(const std::array<Rat, 9> &a)
{
    return a[0] * a[4] - a[1] * a[3] + a[0] * a[8] - a[2] * a[6] + a[4] * a[8] - a[5] * a[7];
}

// A v = λ v for column `col` of the 3x3 matrix v.
bool eigenColumn(const std::array<Rat, 9> &a, const std::array<Rat, 9> &v, int col, Rat lambda)
{
    for (int i = 0; i < 3; ++i) {
        Rat s;
        for (int k = 0; k < 3; ++k)
            s = s + a[3 * i + k] * v[3 * k + col];
        if (!(s == lambda * v[3 * i + col]))
            return false;
    }
    // The zero vector satisfies A v = λ v for every λ, so a column of zeros must be refused
    // separately.
    return !(v[col] == Rat() && v[3 + col] == Rat() && v[6 + col] == Rat());
}

QStringList split(const QString &s) { return s.split(QLatin1Char(',')); }

void recheck(const Chapter5Paper &p)
{
    // 1-5: the key is the bank's verdict on the drawn statement.
    forEachChapter5Part(p, [](int q, const auto &kind) {
        // Kinds without a `truth` member skip this branch at compile time, so the body need not
        // compile for them.
        if constexpr (requires { kind.truth; }) {
            const int n = kind.number();
            // A failed ASSERT leaves only this lambda: the bank is not asked for a number out of
            // range, and the remaining checks still run.
            ASSERT_GE(n, 1);
            ASSERT_LE(n, kinds::chapter5BankSize(q));
            EXPECT_EQ(kind.statement, kinds::chapter5Statement(q, n));
            EXPECT_EQ(kind.truth(0), kinds::chapter5StatementTrue(q, n) ? "1" : "0");
        }
    });
    // 6: α·β = 0 with t in place.
    {
        Rat dot;
        const Rat t = rat(p.t);
        for (int i = 0; i < 3; ++i) {
            // The first three texts are one vector and the next three the other; whichever entry
            // reads "t" takes the key's value.
            auto value = [&](int k) { return p.LabT2602(k) == "t" ? t : rat(p.LabT2602(k)); };
            dot = dot + value(i) * value(i + 3);
        }
        EXPECT_EQ(dot, Rat());
    }
    // 7: the product of the eigenvalues.
    {
        Rat prod(1);
        for (const QString &e : split(p.LabT2702))
            prod = prod * rat(e);
        EXPECT_EQ(prod, rat(p.LabT7Jd));
    }
    // 8: the product of g(λ).
    {
        const QStringList l = split(p.LabT2802(0));
        const QString c1s = p.LabT2802(2), c2s = p.LabT2802(4);
        auto coef = [](const QString &s) {
            // A bare sign stands for a coefficient of ±1. The plus is removed from a copy, because
            // remove() changes the string it is called on.
            return s == "+" ? Rat(1) : s == "-" ? Rat(-1) : rat(QString(s).remove('+'));
        };
        const Rat c1 = coef(c1s), c2 = coef(c2s);
        // d becomes the product of all three eigenvalues, the determinant, and must be complete
        // before the next loop divides it by each of them.
        Rat d(1), key(1);
        for (const QString &e : l)
            d = d * rat(e);
        for (int i = 0; i < 3; ++i) {
            const Rat x = rat(l[i]);
            // The first term is λ³, 1/λ or |A|/λ. For eigenvalues -3, 2, 4 with the last form, c1
            // = 2 and c2 = 5, |A| is -24 and g is 7, -3 and 7, so the key is -147.
            Rat first = p.powerVariant() == 1 ? x * x * x : p.powerVariant() == 2 ? Rat(1) / x : d / x;
            const Rat g = first + c1 * x + c2;
            EXPECT_EQ(g, rat(p.LabT8Jd(i + 1)));
            key = key * g;
        }
        EXPECT_EQ(key, rat(p.LabT8Jd(0)));
    }
    // 10: c makes the form's matrix singular, of rank 2; no entry 0.
    {
        const std::array<Rat, 9> a = matrix(p.LabT10Jd, 1);
        EXPECT_EQ(det(a), Rat());
        // Determinant 0 caps the rank at 2, and a nonzero leading 2x2 minor keeps it from falling
        // lower.
        EXPECT_FALSE(a[0] * a[4] - a[1] * a[3] == Rat());
        EXPECT_EQ(a[8], rat(p.LabT10Jd(0)));
        for (const Rat &x : a)
            EXPECT_FALSE(x == Rat());
    }
    // 11: the key's vectors are eigenvectors of A; at least five entries not 0.
    {
        const std::array<Rat, 9> a = matrix(p.LabT21102, 0);
        std::array<Rat, 9> v;
        // The key lists the three eigenvalues, then each vector in turn, while eigenColumn wants
        // vectors as columns. Coordinate 2 of vector 1 thus goes from key index 8 to v[7].
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                v[3 * i + k] = rat(p.LabT11Jd(3 * (k + 1) + i));
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(eigenColumn(a, v, k, rat(p.LabT11Jd(k))));
        // Rules out dependent vectors, which could each pass the eigenvector test alone.
        EXPECT_FALSE(det(v) == Rat());
        EXPECT_GE(std::count_if(a.begin(), a.end(), [](Rat x) { return !(x == Rat()); }), 5);
    }
    // 12: with the keys in place, A and B have one characteristic polynomial.
    {
        std::array<Rat, 9> a;
        for (int i = 0; i < 9; ++i)
            a[i] = p.LabT21202(i) == "x" ? rat(p.LabT12Jd(0)) : rat(p.LabT21202(i));
        Rat d[3];
        for (int i = 0; i < 3; ++i)
            d[i] = p.LabT21202(9 + i) == "y" ? rat(p.LabT12Jd(1)) : rat(p.LabT21202(9 + i));
        // Trace, principal minors and determinant are compared in turn. For A = (2, 0, 0 / 4, -2,
        // 0 / 5, -5, 3) and B = diag(2, -2, 3) both sides give 3, -4 and -12.
        EXPECT_EQ(a[0] + a[4] + a[8], d[0] + d[1] + d[2]);
        EXPECT_EQ(secondCoefficient(a), d[0] * d[1] + d[0] * d[2] + d[1] * d[2]);
        EXPECT_EQ(det(a), d[0] * d[1] * d[2]);
        // With three different eigenvalues, equal characteristic polynomials are enough to make A
        // and B similar.
        EXPECT_FALSE(d[0] == d[1] || d[1] == d[2] || d[0] == d[2]);
    }
    // 13: A P = P B with P of determinant ±1.
    {
        // P is stored by rows after the three eigenvalues, so unlike question 11 its vectors are
        // already columns.
        const std::array<Rat, 9> a = matrix(p.LabT21205, 1), pm = matrix(p.LabT13Jd, 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(eigenColumn(a, pm, k, rat(p.LabT13Jd(k))));
        EXPECT_TRUE(det(pm) == Rat(1) || det(pm) == Rat(-1));
    }
    // 14: A symmetric with the shown eigen-data, trace the sum of the eigenvalues.
    {
        const std::array<Rat, 9> a = matrix(p.LabT14Jd, 12);
        std::array<Rat, 9> v;
        // Only two eigenvectors are given, so the third column of v stays 0 and is not tested; the
        // trace below accounts for the third eigenvalue.
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i)
                v[3 * i + k] = rat(p.LabT21401(10 + 3 * k + i));
        EXPECT_TRUE(eigenColumn(a, v, 0, rat(p.LabT21401(1))));
        EXPECT_TRUE(eigenColumn(a, v, 1, rat(p.LabT21401(3))));
        EXPECT_EQ(a[0] + a[4] + a[8], rat(p.LabT21401(1)) + rat(p.LabT21401(3)) + rat(p.LabT21401(4)));
        EXPECT_EQ(a[1], a[3]);
        EXPECT_EQ(a[2], a[6]);
        EXPECT_EQ(a[5], a[7]);
    }
    // 15: inside the range both minors are positive, at each bound one of them is 0.
    {
        const QString key = p.PositiveDefiniteQuestion::key();
        const QStringList bounds = key.split(QStringLiteral("<a<"));
        ASSERT_EQ(bounds.size(), 2) << key.toStdString();
        const Rat lo = rat(bounds[0]), hi = rat(bounds[1]);
        EXPECT_TRUE(lo < hi);
        std::array<Rat, 9> m;
        // Entries 1 and 3 are the unknown a, which rat() cannot read; `minors` fills them in.
        for (int i = 0; i < 9; ++i)
            if (i != 1 && i != 3)
                m[i] = rat(p.LabT15Jd(i));
        auto minors = [&](Rat a) {
            std::array<Rat, 9> s = m;
            s[1] = s[3] = a;
            return std::pair<Rat, Rat>(s[0] * s[4] - a * a, det(s));
        };
        // For -6<a<4 with minors -a² + 36 and -a² - 2a + 24, the midpoint -1 gives 35 and 25.
        const auto mid = minors((lo + hi) * Rat(1, 2));
        EXPECT_TRUE(Rat() < mid.first && Rat() < mid.second);
        for (const Rat &b : {lo, hi}) {
            const auto at = minors(b);
            EXPECT_TRUE(at.first == Rat() || at.second == Rat()) << key.toStdString();
            // Catches a bound that is a root of one minor but lies outside the other's range. In
            // the same example an upper bound of 6 makes the second minor 0 but the third -24.
            EXPECT_FALSE(at.first < Rat() || at.second < Rat());
        }
        for (int i = 0; i < 9; ++i)
            EXPECT_NE(p.LabT15Jd(i), "0");
    }
    // 16, 17: the pictures' matrices.
    EXPECT_EQ(p.Ch5Q16Matrix(2), 0);
    EXPECT_NE(p.Ch5Q16Matrix(0), p.Ch5Q16Matrix(3));
    EXPECT_NE(std::abs(p.Ch5Q17Lambda2), p.Ch5Q17Lambda1);
}

TEST(Chapter5Paper, EveryKeyOfManyPapersRechecks)
{
    // The fixed seed makes the papers repeatable, so the trace number of a failure leads back to
    // the same paper.
    platform::seedRandom(20261217);
    for (int n = 0; n < 2000; ++n) {
        Chapter5Paper paper;
        generateChapter5Questions(paper);
        SCOPED_TRACE(n);
        recheck(paper);
        const Chapter5Score right = scoreChapter5Paper(paper, chapter5RightAnswers(paper));
        ASSERT_EQ(right.total, 100);
        for (int a = 1; a <= kChapter5AreaCount; ++a)
            EXPECT_EQ(right.areas(a), kChapter5AreaMaxima[a]);
        // Blank answers must earn nothing, which also shows that no key is matched by an empty
        // box.
        EXPECT_EQ(scoreChapter5Paper(paper, Chapter5Answers()).total, 0);
    }
}

TEST(Chapter5Paper, TheBoxTableMatchesTheKindsAndTheAreas)
{
    Chapter5Paper paper;
    int boxes = 0;
    // The paper needs no draw here, since only the box counts of its kinds are read.
    forEachChapter5Part(paper, [&](int, const auto &kind) { boxes += kind.boxCount; });
    EXPECT_EQ(boxes, kinds::boxTotal(kChapter5Boxes));
    EXPECT_EQ(kinds::boxTotal(kChapter5Boxes), 54 + 1 + 3 + 5);
    int sum = 0;
    for (int a = 1; a <= kChapter5AreaCount; ++a)
        sum += kChapter5AreaMaxima[a];
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(chapter5AreaName(5), QStringLiteral("二次型的正定性"));
    EXPECT_EQ(chapter5AreaOf(15), 5);
    EXPECT_EQ(chapter5AreaOf(18), 7);
}

TEST(Chapter5Paper, AScriptedDrawRunsTheGeneratorsInOrder)
{
    // The first draws belong to questions 1 to 5, then question 6's entries.
    platform::RandomScript s{0.0, 0.99, 0.5, 0.95, 0.7};
    // The five scripted values serve questions 1 to 5; the many draws after them need the
    // fallback.
    s.setFallback(true);
    Chapter5Paper paper;
    generateChapter5Questions(paper);
    EXPECT_EQ(paper.statement<1>().number(), 1);
    EXPECT_EQ(paper.statement<2>().number(), 12);
    EXPECT_EQ(paper.statement<3>().number(), 7);
    EXPECT_EQ(paper.statement<4>().number(), 12);
    EXPECT_EQ(paper.statement<5>().number(), 10);
    EXPECT_EQ(paper.statement<5>().truth(0), "0");
    // The later questions are not scripted, so they are checked by relations that hold for any
    // draw.
    recheck(paper);
}

TEST(Chapter5Paper, ScoringAQuestionMarksOnlyItsBoxes)
{
    platform::seedRandom(77);
    Chapter5Paper paper;
    generateChapter5Questions(paper);
    Chapter5Answers answers = chapter5RightAnswers(paper);
    Chapter5Marks marks;
    EXPECT_EQ(scoreChapter5Question(12, paper, answers, marks), 9);
    EXPECT_EQ(marks.TxtT2(31), BoxMark::Right);
    EXPECT_EQ(marks.TxtT2(30), BoxMark::Unmarked);
    // Emptying one box of question 12 costs 4 of its 9 points, and the same 4 are missing from the
    // paper's total of 100.
    answers.TxtT2(32).clear();
    EXPECT_EQ(scoreChapter5Question(12, paper, answers, marks), 5);
    const Chapter5Score score = scoreChapter5Paper(paper, answers);
    EXPECT_EQ(score.total, 96);
    EXPECT_EQ(score.areas(4), 26);
}

} // namespace
