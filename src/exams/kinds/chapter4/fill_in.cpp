/*
 * Draws the fill-in questions on vectors and linear systems and scores two of them. The draw
 * functions pick small random numbers, write the shown data into label arrays and derive the key
 * from the same numbers, so no system has to be solved. Two of the draws repeat until a
 * determinant or rank condition holds that the answer depends on. The vector scorer compares with
 * the stored key, whereas the solutions-difference scorer works out the acceptable answers from
 * the shown vectors, since several are right.
 */
#include "exams/kinds/chapter4/fill_in.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "exams/kinds/chapter4/matrix_texts.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

#include <array>
#include <optional>

namespace exams::kinds {

using chapter4::qtext;
using chapter4::text;
using platform::RndInt;

int VectorCombinationQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    // The three boxes form one answer: a single wrong component marks all of them wrong and gives
    // no points.
    bool right = true;
    for (int k = 0; k < 3; ++k)
        right = right && sameText(typed[k], LabT6Jd(k));
    for (BoxMark &mark : marks)
        mark = markFor(right);
    return right ? 5 : 0;
}

VectorCombinationQuestion drawVectorCombination()
{
    VectorCombinationQuestion q;
    int v[3][3];
    for (auto &vector : v)
        for (int &component : vector)
            component = RndInt(8, -4);
    int c[3];
    for (int &coefficient : c)
        coefficient = RndInt(6, 2);
    const int k = RndInt(3, 1);
    c[k - 1] = -c[k - 1];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            q.LabT3501(16 + 3 * i + j) = integerText(v[i][j]);
    // A coefficient's sign also serves as the operator between terms, so a positive one after the
    // first needs an explicit "+": 2, -3, 4 are shown as "2", "-3", "+4".
    for (int j = 0; j < 3; ++j)
        q.LabT3501(27 + j) = j > 0 && c[j] > 0 ? QLatin1Char('+') + integerText(c[j]) : integerText(c[j]);
    // Component j of the result sums over the vectors i: coefficients 2, -3, 4 with first
    // components 1, 2, -1 give 2 - 6 - 4 = -8.
    for (int j = 0; j < 3; ++j) {
        long long sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += static_cast<long long>(c[i]) * v[i][j];
        q.LabT6Jd(j) = integerText(sum);
    }
    return q;
}

DependentParameterQuestion drawDependentParameter()
{
    DependentParameterQuestion q;
    long long M[4][4] = {};
    // Column 3 is built from the first two, so the determinant vanishes at the drawn entry (1, 3),
    // which becomes the key for a. The draw repeats while the cofactor of that entry is zero,
    // because the determinant would then not depend on a and no single value would be the answer.
    do {
        for (int column = 1; column <= 2; ++column)
            for (int row = 1; row <= 3; ++row)
                M[row][column] = RndInt(8, 1);
        const int p = RndInt(2, 1);
        const int r = RndInt(2, 1);
        for (int row = 1; row <= 3; ++row)
            M[row][3] = p * M[row][1] - r * M[row][2];
    } while (M[2][1] * M[3][2] - M[2][2] * M[3][1] == 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            q.LabT3501(31 + i + 3 * (j - 1)) = i == 1 && j == 3 ? QStringLiteral("a") : integerText(M[i][j]);
    q.LabT7Jd = integerText(M[1][3]);
    // The rule of Sarrus with a in place of entry (1, 3): the terms with a give its
    // coefficient, the others the constant.
    const long long coefficient = M[2][1] * M[3][2] - M[2][2] * M[3][1];
    // With columns (1, 2, 3), (2, 1, 1) and p = r = 1, column 3 is (-1, 1, 2). The coefficient is
    // 2 - 3 = -1 and the constant 2 + 6 - 8 - 1 = -1, so -a - 1 vanishes at a = -1, the drawn
    // entry.
    const long long constant = M[1][1] * M[2][2] * M[3][3] + M[1][2] * M[2][3] * M[3][1] - M[1][2] * M[2][1] * M[3][3]
                               - M[1][1] * M[2][3] * M[3][2];
    q.LabT7det = chapter4::linearText(text(coefficient), text(constant), 'a');
    return q;
}

namespace {

using chapter4::Ratio;
using RatioVector = std::array<std::optional<Ratio>, 4>;

// Whether two typed directions are independent (some 2x2 minor is not zero).
bool independent(const RatioVector &u, const RatioVector &v)
{
    // The result is false only when all six minors have a value and are zero; a minor without a
    // value counts as independent.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const auto minor = u[i] * v[j] + chapter4::whole(-1) * u[j] * v[i];
            if (!minor || minor->n != 0)
                return true;
        }
    return false;
}

} // namespace

int scoreSolutionsDifference(const SolutionsDifferenceQuestion &q, std::span<const QString, 12> typed,
                             std::span<BoxMark, 12> marks)
{
    long long shown[3][4];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            shown[j][i] = q.LabT3501(46 + i + 4 * j).trimmed().toLongLong();
    // η1 - η2, η2 - η3, η3 - η1.
    long long differences[3][4];
    // The difference of two solutions of a system solves its homogeneous system. The modulo wraps
    // k = 2 round to η3 - η1; the three differences sum to zero, so at most two of them are
    // independent.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            differences[k][i] = shown[k][i] - shown[(k + 1) % 3][i];

    // A direction counts when its texts are one difference as written, or when it is an
    // exact number vector whose negation is one.
    RatioVector read[2];
    // Besides judging direction v, this fills read[v], which the independence test below needs, so
    // both calls must come before it.
    auto accepted = [&](int v) {
        bool numbers = true;
        for (int i = 0; i < 4; ++i) {
            read[v][i] = chapter4::typedRatio(typed[static_cast<std::size_t>(4 * v + i)]);
            numbers = numbers && read[v][i].has_value();
        }
        for (const auto &d : differences) {
            // For the difference (1, -2, 0, 3), the texts 1, -2, 0, 3 match as written and -1, 2,
            // 0, -3 match as numbers. Starting `negated` from `numbers` keeps an empty optional
            // from being dereferenced.
            bool asTyped = true, negated = numbers;
            for (int i = 0; i < 4; ++i) {
                asTyped = asTyped && trimShownBlanks(typed[static_cast<std::size_t>(4 * v + i)]) == integerText(d[i]);
                negated = negated && *read[v][i] == Ratio{-d[i], 1};
            }
            if (asTyped || negated)
                return true;
        }
        return false;
    };
    const bool first = accepted(0);
    bool second = accepted(1);
    // The same direction twice is one direction, not a fundamental system.
    if (first && second)
        second = independent(read[0], read[1]);
    bool third = false;
    // Any of the three shown solutions is accepted as the particular one, whichever directions
    // were typed, but it must match by text in all four components.
    for (const auto &eta : shown) {
        bool same = true;
        for (int i = 0; i < 4; ++i)
            same = same && trimShownBlanks(typed[static_cast<std::size_t>(8 + i)]) == integerText(eta[i]);
        third = third || same;
    }

    const bool right[3] = {first, second, third};
    // Boxes 0..3, 4..7 and 8..11 are one vector each, so k / 4 gives the four boxes of a vector
    // the same mark.
    for (int k = 0; k < 12; ++k)
        marks[static_cast<std::size_t>(k)] = markFor(right[k / 4]);
    return (first ? 2 : 0) + (second ? 2 : 0) + (third ? 1 : 0);
}

int SolutionsDifferenceQuestion::score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
{
    return scoreSolutionsDifference(*this, typed, marks);
}

SolutionsDifferenceQuestion drawSolutionsDifference()
{
    SolutionsDifferenceQuestion q;
    int B[5][4] = {};
    // Rank 3 makes η1, η2, η3 independent, which ensures that the two differences stored in the
    // key are nonzero and independent too.
    do {
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j)
                B[i][j] = RndInt(9, -4);
    } while (chapter4::integerRank<4, 3>([&](int i, int j) { return B[i][j]; }) != 3);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            q.LabT3501(45 + i + 4 * (j - 1)) = integerText(B[i][j]);
    for (int i = 1; i <= 4; ++i) {
        q.LabT8Jd(i - 1) = integerText(B[i][1] - B[i][2]);
        q.LabT8Jd(i + 3) = integerText(B[i][2] - B[i][3]);
        q.LabT8Jd(i + 7) = integerText(B[i][3]);
    }
    return q;
}

SolutionSpaceDimensionQuestion drawSolutionSpaceDimension()
{
    SolutionSpaceDimensionQuestion q;
    const int m = RndInt(8, 2);
    const int n = RndInt(7, 3);
    q.LabT3902 = integerText(m) + QLatin1Char('*') + integerText(n);
    const int c = m > n ? n : m;
    // The rank is at least 2 and the cast truncates: m = 7, n = 5 gives c = 5, and a random value
    // of 0.5 gives 3.5, so r = 3 and the dimension is 5 - 3 = 2. When c is 2 the random part
    // vanishes and r is 2.
    const int r = static_cast<int>((c - 2) * platform::Rnd() + 2);
    q.LabT3904 = integerText(r);
    q.LabT9Jd(0) = paddedText(n - r);
    return q;
}

RedundantEquationsQuestion drawRedundantEquations()
{
    RedundantEquationsQuestion q;
    const int m = RndInt(7, 3);
    const int n = RndInt(7, 3);
    q.LabT31002 = integerText(m) + QLatin1Char('*') + integerText(n);
    const int c = m > n ? n : m;
    const int r = static_cast<int>((c - 2) * platform::Rnd() + 2);
    q.LabT31004 = integerText(r);
    // The rank is drawn as in the previous question, but the answer counts equations, not
    // unknowns: m = 7, n = 5, r = 3 leaves 7 - 3 = 4 redundant ones.
    q.LabT10Jd(0) = paddedText(m - r);
    return q;
}

} // namespace exams::kinds
