// The chapter-4 paper model: the box table against the kinds, the areas, a scripted
// whole draw, and for many drawn papers every key rechecked by arithmetic of its own
// (exact rationals written here, not the kinds' routines), the right sheet scoring 100
// and a blank one 0.

#include "exams/chapter4/chapter4_paper.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

using namespace exams;

namespace {

// An exact rational for the checks (the papers' values are small).
struct Q {
    // Invariant kept by the constructor: d is positive and the fraction is in lowest terms, so
    // equal values have equal parts. Zero is always 0/1, because gcd(0, d) = d.
    std::int64_t n = 0, d = 1;
    // Left implicit so that whole numbers convert by themselves. Q(6, -4) first becomes -6/4 and
    // then, divided by 2, -3/2. The denominator must not be 0.
    Q(std::int64_t num = 0, std::int64_t den = 1) : n(num), d(den)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const std::int64_t g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    // Each operator passes its raw result to the constructor, which reduces it again. Products are
    // plain 64-bit with no overflow check, which is why the values must stay small.
    friend Q operator+(Q a, Q b) { return Q(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Q operator-(Q a, Q b) { return Q(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Q operator*(Q a, Q b) { return Q(a.n * b.n, a.d * b.d); }
    // A negative divisor puts its sign in the denominator, and the constructor moves it up: 1 /
    // (-2) is Q(1, -2), so -1/2. The caller must rule out a zero divisor, as rank() does by
    // choosing a non-zero pivot.
    friend Q operator/(Q a, Q b) { return Q(a.n * b.d, a.d * b.n); }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
    bool zero() const { return n == 0; }
};

// Accepts "3", "-1/3" and surrounding blanks. Text that is no number reads as 0, so where the
// wording of a key matters normalForm() is checked as well.
Q parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    return parts.size() == 2 ? Q(parts[0].toLongLong(), parts[1].toLongLong()) : Q(parts[0].toLongLong());
}

using Matrix = std::vector<std::vector<Q>>;

// Elimination on a copy, so the caller's matrix is untouched. Rows must have equal length; an
// empty matrix has rank 0. For (1, 2), (2, 4) the factor is 2, the second row becomes zero and the
// rank is 1.
int rank(Matrix m)
{
    const std::size_t rows = m.size(), cols = rows ? m[0].size() : 0;
    std::size_t r = 0;
    for (std::size_t c = 0; c < cols && r < rows; ++c) {
        std::size_t p = r;
        while (p < rows && m[p][c].zero())
            ++p;
        // A column without a pivot is passed over while r stays, so the same row is tried on the
        // next column.
        if (p == rows)
            continue;
        std::swap(m[p], m[r]);
        for (std::size_t i = 0; i < rows; ++i)
            if (i != r && !m[i][c].zero()) {
                // Taken before the inner loop, which overwrites m[i][c] when j reaches c.
                const Q f = m[i][c] / m[r][c];
                for (std::size_t j = 0; j < cols; ++j)
                    m[i][j] = m[i][j] - f * m[r][j];
            }
        ++r;
    }
    return static_cast<int>(r);
}

Q det3(const Matrix &m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Reads a key text as the normal form the student must type: reduced, no "+", no
// blanks, "/1" never.
bool normalForm(const QString &key)
{
    // Parses the key and writes it out again: "2/4" comes back as "1/2" and so fails, though its
    // value is right.
    const Q q = parse(key);
    const QString expected = q.d == 1 ? QString::number(q.n) : QStringLiteral("%1/%2").arg(q.n).arg(q.d);
    return key == expected;
}

// Works the answers out again from the data shown in the paper and compares them with the stored
// keys. n labels the paper in failure messages; the scripted draw passes -1.
void checkKeys(const Chapter4Paper &p, int n)
{
    SCOPED_TRACE(n);
    // 1, 2, 4: the banks.
    EXPECT_EQ(p.LabT1Jd,
              kinds::dependenceStatementTrue(p.as<kinds::DependenceStatementQuestion>().statement) ? "1" : "0");
    // 3: independent exactly when the key says so.
    {
        // Two vectors of four components, one to a row, read from slots 3 to 10. They are
        // independent exactly when the rank is 2.
        Matrix m(2, std::vector<Q>(4));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 4; ++j)
                m[i][j] = parse(p.LabT3302(3 + 4 * i + j));
        EXPECT_EQ(p.LabT3Jd, rank(m) == 2 ? "1" : "0");
    }
    // 5.
    {
        // The vectors are read as rows. A determinant does not change under transposition, so zero
        // still means that they are dependent and form no basis.
        Matrix m(3, std::vector<Q>(3));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = parse(p.as<kinds::ThreeVectorBasisQuestion>().LabT3501(3 * i + j + 1));
        EXPECT_EQ(p.LabT5Jd, det3(m).zero() ? "0" : "1");
    }
    // 6.
    {
        const auto &q = p.as<kinds::VectorCombinationQuestion>();
        for (int j = 0; j < 3; ++j) {
            Q sum;
            // Component j of the combination: the coefficients are in slots 27 to 29 and vector i
            // starts at 16 + 3i.
            for (int i = 0; i < 3; ++i)
                sum = sum + parse(q.LabT3501(27 + i)) * parse(q.LabT3501(16 + 3 * i + j));
            EXPECT_EQ(parse(q.LabT6Jd(j)), sum);
            EXPECT_TRUE(normalForm(q.LabT6Jd(j)));
        }
    }
    // 7: the key makes the three columns dependent, and only it.
    {
        // The matrix is stored by columns from slot 32; the entry in row 1, column 3 is the
        // unknown and is filled from the key.
        const auto &q = p.as<kinds::DependentParameterQuestion>();
        Matrix m(3, std::vector<Q>(3));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                m[i - 1][j - 1] = i == 1 && j == 3 ? parse(q.LabT7Jd) : parse(q.LabT3501(31 + i + 3 * (j - 1)));
        EXPECT_TRUE(det3(m).zero());
        // The determinant is linear in this entry. Being zero at the key and non-zero one step
        // further, it has no other root, so the key is unique. If the entry had no influence, both
        // values would be zero and this check would fail.
        m[0][2] = m[0][2] + Q(1);
        EXPECT_FALSE(det3(m).zero());
    }
    // 8: three independent solutions, keys their differences.
    {
        // Three solutions of four components, stored one after the other from slot 46 and set as
        // the columns of m.
        const auto &q = p.as<kinds::SolutionsDifferenceQuestion>();
        Matrix m(4, std::vector<Q>(3));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = parse(q.LabT3501(46 + i + 4 * j));
        EXPECT_EQ(rank(m), 3);
        for (int i = 0; i < 4; ++i) {
            // Keys 0 to 3 are the first solution less the second, 4 to 7 the second less the
            // third, and 8 to 11 the third itself.
            EXPECT_EQ(parse(q.LabT8Jd(i)), m[i][0] - m[i][1]);
            EXPECT_EQ(parse(q.LabT8Jd(4 + i)), m[i][1] - m[i][2]);
            EXPECT_EQ(parse(q.LabT8Jd(8 + i)), m[i][2]);
        }
    }
    // 9, 10.
    {
        // The size is a text such as "3*5". Question 9 subtracts from the second factor, question
        // 10 from the first: with "3*5" and 2 the keys would be 3 and 1.
        const QStringList size9 = p.LabT3902.split(QLatin1Char('*'));
        EXPECT_EQ(p.LabT9Jd(0).trimmed().toInt(), size9[1].toInt() - p.LabT3904.toInt());
        EXPECT_GE(p.LabT9Jd(0).trimmed().toInt(), 1);
        const QStringList size10 = p.LabT31002.split(QLatin1Char('*'));
        EXPECT_EQ(p.LabT10Jd(0).trimmed().toInt(), size10[0].toInt() - p.LabT31004.toInt());
        EXPECT_GE(p.LabT10Jd(0).trimmed().toInt(), 1);
    }
    // 11: the rank, and the key's columns independent.
    {
        const auto &q = p.as<kinds::MaximalSubsetQuestion>();
        Matrix a(4, std::vector<Q>(5));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 5; ++j)
                a[i][j] = parse(q.LabT21202(5 * i + j));
        // The rank is worked out afresh from A. If the key names that many columns and they are
        // independent, no further column can be added, so the subset is maximal.
        const int r = rank(a);
        EXPECT_EQ(q.LabTJd(0).toInt(), r);
        EXPECT_GE(r, 2);
        Matrix chosen(4, std::vector<Q>(static_cast<std::size_t>(r)));
        // The key's columns count from 1, hence the -1 when reading them from a.
        for (int t = 1; t <= r; ++t)
            for (int i = 0; i < 4; ++i)
                chosen[static_cast<std::size_t>(i)][static_cast<std::size_t>(t - 1)] =
                    a[static_cast<std::size_t>(i)][static_cast<std::size_t>(q.LabTJd(t).toInt() - 1)];
        EXPECT_EQ(rank(chosen), r);
    }
    // 12: the count, two independent solutions of Ax = 0 and one of Ax = b.
    {
        const auto &q = p.as<kinds::FundamentalSystemQuestion>();
        Matrix coefficients(3, std::vector<Q>(4));
        // The constants in every fifth slot are left out here; they are compared with the
        // particular solution below.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                coefficients[i][j] = parse(q.LabT11Jd(5 * i + j + 1));
        // Four unknowns and rank 2 leave 4 - 2 = 2 free ones, the count the key must state.
        EXPECT_EQ(rank(coefficients), 2);
        EXPECT_EQ(q.LabT11Jd(0), "2");
        for (int i = 0; i < 3; ++i) {
            Q s1, s2, eta;
            for (int j = 0; j < 4; ++j) {
                s1 = s1 + coefficients[i][j] * parse(q.LabT11Jd(16 + j));
                s2 = s2 + coefficients[i][j] * parse(q.LabT11Jd(20 + j));
                eta = eta + coefficients[i][j] * parse(q.LabT11Jd(28 + j));
            }
            EXPECT_TRUE(s1.zero());
            EXPECT_TRUE(s2.zero());
            EXPECT_EQ(eta, parse(q.LabT11Jd(5 * i + 5)));
        }
        // Solving the system is not enough for a basis: two proportional solutions would pass the
        // sums above, but give rank 1 here.
        Matrix pair(4, std::vector<Q>(2));
        for (int j = 0; j < 4; ++j) {
            pair[j][0] = parse(q.LabT11Jd(16 + j));
            pair[j][1] = parse(q.LabT11Jd(20 + j));
        }
        EXPECT_EQ(rank(pair), 2);
    }
    // 13: P x = β.
    {
        const auto &q = p.as<kinds::BasisCoordinatesQuestion>();
        for (int i = 0; i < 3; ++i) {
            Q sum;
            // The basis vectors are the columns of P, stored one after the other, so component i
            // of vector j is at 62 + 3j + i.
            for (int j = 0; j < 3; ++j)
                sum = sum + parse(q.LabT3501(62 + 3 * j + i)) * parse(q.LabT13Jd(j));
            EXPECT_EQ(sum, parse(q.LabT3501(74 + i)));
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(normalForm(q.LabT13Jd(k))) << q.LabT13Jd(k).toStdString();
    }
    // 14: A P = B.
    {
        const auto &q = p.as<kinds::TransitionMatrixQuestion>();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Q sum;
                // Mind the two storage orders: A and B are kept by columns, the key P by rows.
                // Entry (1, 2) of B is at 94 + 3 = 97, but entry (1, 2) of P is at index 1.
                for (int k = 0; k < 3; ++k)
                    sum = sum + parse(q.LabT3501(83 + 3 * k + i)) * parse(q.LabT14Jd(3 * k + j));
                EXPECT_EQ(sum, parse(q.LabT3501(94 + 3 * j + i)));
                EXPECT_TRUE(normalForm(q.LabT14Jd(3 * i + j)));
            }
    }
    // 15: at a = a0 the columns are dependent; then β is a combination exactly for b = b0;
    // for another a the columns are a basis.
    {
        const auto &q = p.as<kinds::ParameterRepresentationQuestion>();
        const kinds::RepresentationWorking w = kinds::representationWorking(q.LabT3501);
        // Puts numbers in for the letters a and b, so the rank can be taken at chosen values of
        // the parameters.
        auto matrix = [&](Q a, Q b) {
            Matrix m(3, std::vector<Q>(4));
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 4; ++j) {
                    const QString e = q.LabT3501(108 + i + 3 * (j - 1));
                    m[i - 1][j - 1] = e == "a" ? a : e == "b" ? b : parse(e);
                }
            return m;
        };
        const Q a0 = parse(w.a0), b0 = parse(w.b0);
        EXPECT_TRUE(normalForm(w.a0));
        EXPECT_TRUE(normalForm(w.b0));
        Matrix at = matrix(a0, b0);
        // Built with three entries to a row from the first row, then each row is set to the
        // coefficients without β.
        Matrix columns(3, std::vector<Q>(at[0].begin(), at[0].begin() + 3));
        for (int i = 0; i < 3; ++i)
            columns[i] = std::vector<Q>(at[i].begin(), at[i].begin() + 3);
        EXPECT_EQ(rank(columns), 2);
        // The rank with β equals the rank without it, so β is a combination. Raising b by 1 lifts
        // it to 3 against 2, and β no longer is.
        EXPECT_EQ(rank(at), 2);
        EXPECT_EQ(rank(matrix(a0, b0 + Q(1))), 3);
        // b stays at b0, so the rise from 2 to 3 is due to a alone.
        EXPECT_EQ(rank(matrix(a0 + Q(1), b0)), 3);
    }
    // 18: a permutation of the statements; variant data.
    {
        const auto &q = p.as<kinds::Chapter4ProofQuestion>();
        const int count = kinds::chapter4ProofStatementCount(q.variant);
        // As many distinct numbers as statements, the smallest 0 and the largest count - 1, leave
        // no room for anything but a permutation.
        std::set<int> seen;
        for (int k = 1; k <= count; ++k)
            seen.insert(q.ProofStatementOrder(k));
        EXPECT_EQ(static_cast<int>(seen.size()), count);
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), count - 1);
        if (q.variant == 1) {
            Matrix m(3, std::vector<Q>(3));
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    m[i][j] = parse(q.Lab4T18_1(3 * i + j).mid(q.Lab4T18_1(3 * i + j).startsWith('+') ? 1 : 0));
            // Non-zero means that the three vectors of this variant are independent. A leading
            // plus is taken off each entry before it is parsed.
            EXPECT_FALSE(det3(m).zero());
        }
        if (q.variant >= 5) {
            // The first two labels match (x - a)(x + b) = x² + (b - a)x - ab: a = 2 and b = 3 give
            // 1 and -6. For positive a, |b| ≠ a keeps out b = a, where b - a would vanish, and b =
            // -a, where both roots would coincide.
            const int a = q.Labch4T18_5(2).toInt(), b = q.Labch4T18_5(3).toInt();
            EXPECT_NE(b, 0);
            EXPECT_NE(std::abs(b), a);
            EXPECT_EQ(q.Labch4T18_5(0).toInt(), b - a);
            EXPECT_EQ(q.Labch4T18_5(1).toInt(), -a * b);
        }
    }
}

} // namespace

TEST(Chapter4Paper, TheKindsTakeEveryBoxAndThePointsAddUpTo100)
{
    platform::seedRandom(4);
    Chapter4Paper paper;
    generateChapter4Questions(paper);
    int boxes = 0;
    // Adds up the boxes the kinds themselves claim, to be held against the table and the count
    // written out below.
    forEachChapter4Part(paper, [&](int, const auto &kind) { boxes += kind.boxCount; });
    EXPECT_EQ(boxes, kinds::boxTotal(kChapter4Boxes));
    EXPECT_EQ(boxes, 87 + 2 + 2 + 7);
    int maxima = 0;
    for (int area = 1; area <= kChapter4AreaCount; ++area)
        maxima += kChapter4AreaMaxima[area];
    EXPECT_EQ(maxima, 100);
    EXPECT_EQ(chapter4AreaName(3), QStringLiteral("最大无关组"));
    EXPECT_EQ(chapter4AreaOf(15), 2);
    EXPECT_EQ(chapter4AreaOf(13), 5);
}

TEST(Chapter4Paper, ManyPapersHaveSoundKeysAndScoreAsIntended)
{
    platform::seedRandom(20261217);
    // Indexed by the variant, 1 to 7; element 0 stays unused.
    int variants[8] = {};
    for (int n = 0; n < 2000; ++n) {
        Chapter4Paper paper;
        generateChapter4Questions(paper);
        checkKeys(paper, n);
        ++variants[paper.variant];
        const Chapter4Score full = scoreChapter4Paper(paper, chapter4RightAnswers(paper));
        // Asserted, so a faulty paper ends the run at once with its number instead of repeating
        // the failure for later papers.
        ASSERT_EQ(full.total, 100) << n;
        for (int area = 1; area <= kChapter4AreaCount; ++area)
            EXPECT_EQ(full.areas(area), kChapter4AreaMaxima[area]);
        const Chapter4Score blank = scoreChapter4Paper(paper, Chapter4Answers());
        ASSERT_EQ(blank.total, 0) << n;
    }
    // An even split of 2000 papers over seven variants is about 286 each, so 200 leaves room for
    // chance but catches a variant that is rarely drawn.
    for (int v = 1; v <= 7; ++v)
        EXPECT_GT(variants[v], 200) << v;
}

TEST(Chapter4Paper, AScriptedDrawGivesItsQuestionsInOrder)
{
    platform::RandomScript script;
    script.setFallback(true);
    // Question 1, statement 7; question 2, statement 11.
    script.push({(7 - 0.5) / 9, (11 - 0.5) / 11});
    Chapter4Paper paper;
    set4T1(paper);
    set4T2(paper);
    EXPECT_EQ(paper.LabT1Jd, "1");
    EXPECT_EQ(paper.LabT3202(3), QStringLiteral("线性相关"));
    EXPECT_EQ(paper.LabT2Jd(0), "1");
    // Draws the whole paper anew, questions 1 and 2 included, so the checks on the two scripted
    // statements must come before it.
    generateChapter4Questions(paper);
    checkKeys(paper, -1);
}

TEST(Chapter4Paper, ScoringOneQuestionMarksOnlyItsBoxes)
{
    platform::seedRandom(99);
    Chapter4Paper paper;
    generateChapter4Questions(paper);
    Chapter4Answers answers = chapter4RightAnswers(paper);
    Chapter4Marks marks;
    EXPECT_EQ(scoreChapter4Question(14, paper, answers, marks), 9);
    EXPECT_EQ(marks.TxtT2(76), BoxMark::Right);
    // Box 73 belongs to another question and must stay unmarked although its answer is filled in.
    EXPECT_EQ(marks.TxtT2(73), BoxMark::Unmarked);
    // One wrong box costs one point: 9 becomes 8.
    answers.TxtT2(76) = "x";
    EXPECT_EQ(scoreChapter4Question(14, paper, answers, marks), 8);
    // There is no question 19 to score, and such a number gives 0 points.
    EXPECT_EQ(scoreChapter4Question(19, paper, answers, marks), 0);
}
