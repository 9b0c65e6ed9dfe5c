/*
 * Draws, solves and scores the chapter-4 computation questions, from independent columns and
 * solution systems to bases and parameters. A draw function takes random integers until a rank or
 * minor condition holds and stores the data as texts; for questions 11 to 14 it also row-reduces
 * the matrix in exact fractions to get the keys, while question 15 derives its keys from the data
 * when they are needed. Questions 11 and 12 test typed vectors by arithmetic, so a correct answer
 * that differs from the stored one scores; the other three compare texts.
 */
#include "exams/kinds/chapter4/computation.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/numeric.h"
#include "arith/polynomial.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter4/matrix_texts.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exams::kinds {

using chapter4::qtext;
using chapter4::text;
using platform::RndInt;

namespace {

// The column number a box holds (1..5), or 0 when it holds none.
int columnNumber(const QString &typed)
{
    const std::string t = typed.toStdString();
    // 0 can stand for "none" because columns count from 1; a number such as 6 is out of range and
    // gives 0 too.
    if (!beginsWithNumber(t))
        return 0;
    const std::int64_t k = arith::NumericRounded(t);
    return k >= 1 && k <= 5 ? static_cast<int>(k) : 0;
}

} // namespace

// --- Question 11 -------------------------------------------------------------

MaximalSubsetQuestion drawMaximalSubset()
{
    MaximalSubsetQuestion q;
    long long A[5][6] = {};
    int rank = 0;
    for (;;) {
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 5; ++j)
                A[i][j] = RndInt(9, -4);
        if (chapter4::integerRank<4, 5>([&](int i, int j) { return A[i][j]; }) <= 1)
            continue;
        // b is 2, 3 or 4 and limits the rank: 2 makes rows 3 and 4 combinations of rows 1 and 2, 3
        // makes row 4 a combination of the other three, and 4 leaves the matrix as drawn.
        const int b = RndInt(3, 2);
        for (int j = 1; j <= 5; ++j) {
            if (b == 2) {
                A[3][j] = A[1][j] - 2 * A[2][j];
                // Row 3 has just been replaced, so this comes to 2 times row 1 minus 3 times row
                // 2.
                A[4][j] = A[1][j] - A[2][j] + A[3][j];
            } else if (b == 3) {
                A[4][j] = A[1][j] + A[2][j] - 2 * A[3][j];
            }
        }
        // The rank is taken again because overwriting rows can lower it: if rows 1 and 2 were
        // proportional and b is 2, what is left has rank 1 at most and the matrix is drawn anew.
        rank = chapter4::integerRank<4, 5>([&](int i, int j) { return A[i][j]; });
        if (rank >= 2)
            break;
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            q.LabT21202(5 * (i - 1) + j - 1) = integerText(A[i][j]);
    arith::FracMatrix R = chapter4::fracMatrix(4, 5, [&](int i, int j) { return text(A[i][j]); });
    arith::FracRref(R, 4, 5);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            q.reduced(5 * (i - 1) + j - 1) = qtext(R(i, j));
    // In each of the first rank rows of the reduced form the leading entry is 1, so the first "1"
    // from the left is the pivot. The pivot columns form one maximal independent subset.
    for (int i = 1; i <= rank; ++i)
        for (int j = 1; j <= 5; ++j)
            if (R(i, j) == "1") {
                q.LabTJd(i) = integerText(j);
                break;
            }
    q.LabTJd(0) = integerText(rank);
    return q;
}

// Tells whether the column boxes of one expression row all hold a column from 1 to 5. Box numbers
// begin at 24, hence the shift: for start 29 and rank 2 the boxes 29, 31 and 33 are read, that is
// indices 5, 7 and 9. The coefficients between them are not checked here.
bool xiabiaook(std::span<const QString, 32> typed, int start, int rank)
{
    for (int t = 0; t <= rank; ++t) {
        const int box = start + 2 * t - 24;
        if (box < 0 || box >= 32 || columnNumber(typed[static_cast<std::size_t>(box)]) == 0)
            return false;
    }
    return true;
}

// Box 24 holds the rank, boxes from 25 up to four chosen columns, and boxes 29, 38 and 47 each
// start a row of nine: the expressed column, then pairs of coefficient and column. The stages
// build on each other, so a wrong rank ends with 0 points and a wrong subset with 2.
int scoreMaximalSubset(const MaximalSubsetQuestion &q, std::span<const QString, 32> typed, std::span<BoxMark, 32> marks)
{
    auto at = [&](int box) -> const QString & { return typed[static_cast<std::size_t>(box - 24)]; };
    auto mark = [&](int box) -> BoxMark & { return marks[static_cast<std::size_t>(box - 24)]; };
    // Everything starts as wrong, so the early returns leave no box without a mark.
    for (BoxMark &m : marks)
        m = BoxMark::Wrong;

    // The rank is the number read, not rounded: "2.0" and "2a" are 2, "2.4" is not.
    const int r = q.rank();
    const std::string typedRank = trimShownBlanks(at(24)).toStdString();
    if (!beginsWithNumber(typedRank) || arith::NumericValue(typedRank) != r)
        return 0;
    mark(24) = BoxMark::Right;
    int points = 2;

    long long M[5][6] = {};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            M[i][j] = q.LabT21202(5 * (i - 1) + j - 1).toLongLong();
    std::vector<int> subset;
    for (int box = 25; box < 25 + r; ++box)
        subset.push_back(columnNumber(at(box)));
    if (std::count(subset.begin(), subset.end(), 0) > 0)
        return points;
    // The chosen columns, the unused ones zero.
    if (chapter4::integerRank<4, 4>([&](int i, int t) { return t <= r ? M[i][subset[t - 1]] : 0; }) != r)
        return points;
    // The r chosen columns have rank r, so they are independent and distinct, since a repeated
    // column would lower the rank. Any such choice is accepted, not just the pivot columns of the
    // key.
    points = 4;
    for (int box = 25; box <= 55; ++box)
        mark(box) = box < 25 + r ? BoxMark::Right : BoxMark::Unmarked;

    std::vector<int> sortedSubset = subset;
    std::sort(sortedSubset.begin(), sortedSubset.end());
    const int rows = 5 - r;
    std::vector<int> expressed;
    for (int row = 0; row < rows; ++row)
        expressed.push_back(columnNumber(at(29 + 9 * row)));
    for (int row = 0; row < rows; ++row) {
        const int s = 29 + 9 * row;
        const int k = expressed[static_cast<std::size_t>(row)];
        // Each remaining column is expressed once: a row naming a column that an
        // earlier row already names earns nothing, and the earlier row keeps its points.
        const auto earlier = expressed.begin() + row;
        bool right = xiabiaook(typed, s, r) && std::find(subset.begin(), subset.end(), k) == subset.end()
                     && std::find(expressed.begin(), earlier, k) == earlier;
        std::vector<int> used;
        std::vector<std::optional<chapter4::Ratio>> coefficients;
        // xiabiaook has run first, so the column numbers gathered here are 1 to 5 and can index M.
        // A coefficient that is not an exact number ends the loop, and the checks below are then
        // skipped.
        for (int t = 1; t <= r && right; ++t) {
            used.push_back(columnNumber(at(s + 2 * t)));
            coefficients.push_back(chapter4::typedRatio(at(s + 2 * t - 1)));
            right = coefficients.back().has_value();
        }
        // Sorting frees the order of the terms, but each chosen column must be named, even where
        // its coefficient is 0.
        if (right) {
            std::vector<int> sortedUsed = used;
            std::sort(sortedUsed.begin(), sortedUsed.end());
            right = sortedUsed == sortedSubset;
        }
        for (int i = 1; i <= 4 && right; ++i) {
            std::optional<chapter4::Ratio> sum = chapter4::whole(0);
            for (int t = 1; t <= r; ++t)
                sum = sum
                      + coefficients[static_cast<std::size_t>(t - 1)]
                            * chapter4::whole(M[i][used[static_cast<std::size_t>(t - 1)]]);
            right = sum == chapter4::whole(M[i][k]);
        }
        for (int box = s; box <= s + 2 * r; ++box)
            mark(box) = markFor(right);
        // Rank 2 leaves 3 rows of 2 points, rank 3 leaves 2 rows of 3, rank 4 one row of 6. With
        // the 4 points before, that makes 10, which the cap below brings to 9.
        points += right ? 6 / rows : 0;
    }
    return std::min(points, 9);
}

int MaximalSubsetQuestion::score(std::span<const QString, 32> typed, std::span<BoxMark, 32> marks) const
{
    return scoreMaximalSubset(*this, typed, marks);
}

void MaximalSubsetQuestion::rightAnswer(std::span<QString, 32> typed) const
{
    const int r = rank();
    typed[0] = LabTJd(0);
    std::vector<int> pivots;
    for (int t = 1; t <= r; ++t) {
        typed[static_cast<std::size_t>(t)] = LabTJd(t);
        pivots.push_back(LabTJd(t).toInt());
    }
    // Row reduction keeps the linear relations between columns, so row t of reduced column k is
    // the coefficient of the t-th pivot column in column k. With pivots 1 and 2 and a reduced
    // column 3 of 2 and -1, typed[5] to typed[9] become 3, 2, 1, -1, 2.
    int row = 0;
    for (int k = 1; k <= 5; ++k) {
        if (std::find(pivots.begin(), pivots.end(), k) != pivots.end())
            continue;
        const std::size_t s = static_cast<std::size_t>(5 + 9 * row++);
        typed[s] = integerText(k);
        for (int t = 1; t <= r; ++t) {
            typed[s + 2 * static_cast<std::size_t>(t) - 1] = reduced(5 * (t - 1) + k - 1);
            typed[s + 2 * static_cast<std::size_t>(t)] = integerText(pivots[static_cast<std::size_t>(t - 1)]);
        }
    }
}

// --- Question 12 -------------------------------------------------------------

FundamentalSystemQuestion drawFundamentalSystem()
{
    FundamentalSystemQuestion q;
    int B[4][6] = {};
    // The coefficient part must have rank 2, which leaves two of the four unknowns free. Column 5,
    // the right-hand side, plays no part in this test.
    do {
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 5; ++j)
                B[i][j] = RndInt(6, 1);
        for (int i = 1; i <= 2; ++i) {
            // Two different places of the row change sign. A second place equal to the first would
            // undo the change, so it moves to a neighbour: 2 becomes 3, and 5 becomes 4.
            const int p = RndInt(5, 1);
            int r = RndInt(5, 1);
            if (r == p)
                r = r < 4 ? r + 1 : r - 1;
            B[i][p] = -B[i][p];
            B[i][r] = -B[i][r];
        }
    } while (chapter4::integerRank<2, 4>([&](int i, int j) { return B[i][j]; }) != 2);
    // The third equation follows from the other two, right-hand side included, so the system stays
    // solvable and the rank stays 2. Entries 2 and 3 give 3 * 3 - 2 * 2 = 5.
    for (int j = 1; j <= 5; ++j)
        B[3][j] = 3 * B[2][j] - 2 * B[1][j];
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 5; ++j)
            q.LabT11Jd((i - 1) * 5 + j) = integerText(B[i][j]);
        q.LabT21201(i) = equationText(std::span<const int, 5>(&B[i][1], 5));
    }
    arith::FracMatrix R = chapter4::fracMatrix(3, 5, [&](int i, int j) { return text(B[i][j]); });
    arith::FracRref(R, 3, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            q.systemReduced(5 * (i - 1) + j - 1) = qtext(R(i, j));
    // Two pivots among the coefficients: the free unknowns are the other two columns.
    int pivots[2] = {0, 0};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4; ++j)
            if (R(i, j) == "1") {
                pivots[i - 1] = j;
                break;
            }
    std::vector<int> free;
    for (int j = 1; j <= 4; ++j)
        if (j != pivots[0] && j != pivots[1])
            free.push_back(j);
    // Each basis vector sets one free unknown to 1 and the other to 0; a pivot unknown then equals
    // minus its row's entry in the free column. A reduced row starting 1, 0, 2, -1 gives x1 = -2
    // for the vector of unknown 3 and x1 = 1 for that of unknown 4.
    for (int v = 0; v < 2; ++v) {
        const int base = 16 + 4 * v;
        for (int j = 1; j <= 4; ++j)
            q.LabT11Jd(base + j - 1) = QStringLiteral("0");
        q.LabT11Jd(base + free[static_cast<std::size_t>(v)] - 1) = QStringLiteral("1");
        for (int i = 0; i < 2; ++i)
            q.LabT11Jd(base + pivots[i] - 1) = qtext(arith::FracMul(R(i + 1, free[static_cast<std::size_t>(v)]), "-1"));
    }
    // With both free unknowns 0, the pivot unknowns equal the last reduced column; this particular
    // solution fills cells 28 to 31.
    for (int j = 1; j <= 4; ++j)
        q.LabT11Jd(27 + j) = QStringLiteral("0");
    for (int i = 0; i < 2; ++i)
        q.LabT11Jd(27 + pivots[i]) = qtext(R(i + 1, 5));
    // The size of the system is the number of unknowns less the rank. The augmented matrix can
    // serve here because the system is solvable, so its rank equals that of the coefficients.
    q.LabT11Jd(0) = integerText(4 - chapter4::integerRank<3, 5>([&](int i, int j) { return B[i][j]; }));
    return q;
}

// Boxes 0 to 7 hold two homogeneous solutions, 12 to 15 a particular one and 16 the number of
// basis vectors; 8 to 11 are not read. The vectors are substituted into the equations, so a basis
// other than the stored one is accepted.
int scoreFundamentalSystem(const FundamentalSystemQuestion &q, std::span<const QString, 17> typed,
                           std::span<BoxMark, 17> marks)
{
    using chapter4::Ratio;
    using Vector = std::array<std::optional<Ratio>, 4>;
    long long A[4][6] = {};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            A[i][j] = q.LabT11Jd((i - 1) * 5 + j).toLongLong();
    // The typed vector from box `first`; whether every component is an exact number.
    auto vector = [&](int first, bool &numbers) {
        Vector v;
        numbers = true;
        for (int k = 0; k < 4; ++k) {
            v[static_cast<std::size_t>(k)] = chapter4::typedRatio(typed[static_cast<std::size_t>(first + k)]);
            numbers = numbers && v[static_cast<std::size_t>(k)].has_value();
        }
        return v;
    };
    auto sumOf = [&](const Vector &v, int i) {
        std::optional<Ratio> sum = chapter4::whole(0);
        for (int k = 0; k < 4; ++k)
            sum = sum + v[static_cast<std::size_t>(k)] * chapter4::whole(A[i][k + 1]);
        return sum;
    };
    // The zero vector solves the homogeneous system but belongs to no basis, so it is refused.
    // numbers has to be tested first, because the zero test dereferences each component.
    auto solvesHomogeneous = [&](const Vector &v, bool numbers) {
        if (!numbers || std::all_of(v.begin(), v.end(), [](const auto &x) { return x->n == 0; }))
            return false;
        for (int i = 1; i <= 3; ++i)
            if (sumOf(v, i) != chapter4::whole(0))
                return false;
        return true;
    };

    int points = 0;
    const QString count = trimShownBlanks(typed[16]);
    const bool countRight =
        beginsWithNumber(count.toStdString()) && arith::NumericValue(count.toStdString()) == q.LabT11Jd(0).toDouble();
    marks[16] = markFor(countRight);
    points += countRight ? 4 : 0;

    bool numbers1 = false, numbers2 = false, numbers3 = false;
    const Vector xi1 = vector(0, numbers1), xi2 = vector(4, numbers2), eta = vector(12, numbers3);
    const bool first = solvesHomogeneous(xi1, numbers1);
    bool second = solvesHomogeneous(xi2, numbers2);
    if (first && second) {
        // The same direction twice is one solution, not a fundamental system.
        bool independent = false;
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j) {
                // Two vectors are parallel exactly when all six of these minors are 0: for 1, 2
                // and 2, 4 the minor is 1 * 4 - 2 * 2 = 0. Then the second vector loses its points
                // and the first keeps them. A minor that comes out empty counts as not 0.
                const auto minor = xi1[i] * xi2[j] + chapter4::whole(-1) * xi1[j] * xi2[i];
                independent = independent || !minor || minor->n != 0;
            }
        second = independent;
    }
    bool particular = numbers3;
    for (int i = 1; i <= 3 && particular; ++i)
        particular = sumOf(eta, i) == chapter4::whole(A[i][5]);

    for (std::size_t k = 0; k < 4; ++k) {
        marks[k] = markFor(first);
        marks[4 + k] = markFor(second);
        marks[8 + k] = BoxMark::Unmarked;
        marks[12 + k] = markFor(particular);
    }
    // A full answer adds up to 4 + 2 + 2 + 2 = 10 and is capped at 9, so one wrong vector leaves
    // 8.
    points += (first ? 2 : 0) + (second ? 2 : 0) + (particular ? 2 : 0);
    return std::min(points, 9);
}

int FundamentalSystemQuestion::score(std::span<const QString, 17> typed, std::span<BoxMark, 17> marks) const
{
    return scoreFundamentalSystem(*this, typed, marks);
}

void FundamentalSystemQuestion::rightAnswer(std::span<QString, 17> typed) const
{
    for (int k = 0; k < 8; ++k)
        typed[static_cast<std::size_t>(k)] = LabT11Jd(16 + k);
    for (int k = 0; k < 4; ++k)
        typed[static_cast<std::size_t>(12 + k)] = LabT11Jd(28 + k);
    typed[16] = LabT11Jd(0);
}

// --- Questions 13 and 14 -----------------------------------------------------

namespace {

// A 3x3 matrix of entries trunc(7r - 3), drawn whole until its rank is 3; row by row.
std::array<int, 9> drawFullRank3()
{
    std::array<int, 9> a{};
    do {
        for (int &v : a)
            v = RndInt(7, -3);
    } while (chapter4::integerRank<3, 3>([&](int i, int j) { return a[3 * (i - 1) + j - 1]; }) != 3);
    return a;
}

} // namespace

// Each coordinate earns its 3 points by itself. The text must equal the key, so 2/4 does not match
// a key of 1/2.
int BasisCoordinatesQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    int points = 0;
    for (int k = 0; k < 3; ++k)
        points += scoreSameText(LabT13Jd(k), typed[static_cast<std::size_t>(k)], 3, marks[static_cast<std::size_t>(k)]);
    return points;
}

BasisCoordinatesQuestion drawBasisCoordinates()
{
    BasisCoordinatesQuestion q;
    const std::array<int, 9> P = drawFullRank3();
    int beta[3];
    for (int &b : beta)
        b = RndInt(9, -4);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i)
            q.LabT3501(62 + 3 * (j - 1) + (i - 1)) = integerText(P[3 * (i - 1) + j - 1]);
    for (int i = 1; i <= 3; ++i)
        q.LabT3501(73 + i) = integerText(beta[i - 1]);
    // Reducing P with beta beside it turns P into the identity, because its rank is 3, and leaves
    // the coordinates x of P x = beta in column 4.
    arith::FracMatrix G =
        chapter4::fracMatrix(3, 4, [&](int i, int j) { return text(j == 4 ? beta[i - 1] : P[3 * (i - 1) + j - 1]); });
    arith::FracRref(G, 3, 4);
    for (int i = 1; i <= 3; ++i)
        q.LabT13Jd(i - 1) = qtext(G(i, 4));
    return q;
}

// One point a cell, but a single right cell already gives 2: 0, 1, 2 and 9 right cells give 0, 2,
// 2 and 9 points.
int TransitionMatrixQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    int right = 0;
    for (int k = 0; k < 9; ++k)
        right += scoreSameText(LabT14Jd(k), typed[static_cast<std::size_t>(k)], 1, marks[static_cast<std::size_t>(k)]);
    return right == 0 ? 0 : std::max(2, right);
}

TransitionMatrixQuestion drawTransitionMatrix()
{
    TransitionMatrixQuestion q;
    const std::array<int, 9> A = drawFullRank3();
    const std::array<int, 9> B = drawFullRank3();
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) {
            q.LabT3501(83 + 3 * (j - 1) + (i - 1)) = integerText(A[3 * (i - 1) + j - 1]);
            q.LabT3501(94 + 3 * (j - 1) + (i - 1)) = integerText(B[3 * (i - 1) + j - 1]);
        }
    // Columns 1 to 3 are A and 4 to 6 are B. Reducing A to the identity leaves on the right the
    // matrix C with A C = B.
    arith::FracMatrix C = chapter4::fracMatrix(
        3, 6, [&](int i, int j) { return text(j <= 3 ? A[3 * (i - 1) + j - 1] : B[3 * (i - 1) + j - 4]); });
    arith::FracRref(C, 3, 6);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            q.LabT14Jd(3 * (i - 1) + (j - 1)) = qtext(C(i, j + 3));
    return q;
}

// --- Question 15 -------------------------------------------------------------

namespace {

// letter · coefficient + constant, as exact fraction texts.
struct Linear {
    std::string coefficient = "0", constant = "0";
};

Linear plus(const Linear &x, const Linear &y, const std::string &factor)
{
    return {arith::FracAddMul(x.coefficient, y.coefficient, factor), arith::FracAddMul(x.constant, y.constant, factor)};
}

// -constant / coefficient in normal form.
std::string root(const Linear &x)
{
    // The coefficient must not be 0. For 2a + 3/2 this gives n = -3 * 1 and d = 2 * 2, hence -3/4.
    // A negative d hands its sign to n, so the denominator passed on is positive.
    std::int64_t n = -arith::FracNum(x.constant) * arith::FracDen(x.coefficient);
    std::int64_t d = arith::FracDen(x.constant) * arith::FracNum(x.coefficient);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return arith::FracReduce(std::to_string(n) + "/" + std::to_string(d));
}

} // namespace

RepresentationWorking representationWorking(const RepresentationData &data)
{
    RepresentationWorking w;
    // Row i: two numbers, then column 3 (letter a) and column 4 (letter b) as linear forms.
    struct Row {
        std::string c1, c2;
        Linear c3, c4;
    } rows[4];
    for (int i = 1; i <= 3; ++i) {
        auto entry = [&](int j) { return data(108 + i + 3 * (j - 1)).trimmed(); };
        for (int j = 1; j <= 4; ++j)
            w.before(4 * (i - 1) + j) = entry(j);
        rows[i].c1 = arith::FracReduce(text(entry(1)));
        rows[i].c2 = arith::FracReduce(text(entry(2)));
        for (int j = 3; j <= 4; ++j) {
            const QString e = entry(j);
            Linear &l = j == 3 ? rows[i].c3 : rows[i].c4;
            if (e == QLatin1String(j == 3 ? "a" : "b"))
                l.coefficient = "1";
            else
                l.constant = arith::FracReduce(text(e));
        }
    }
    // Adds f times the pivot row to the target row, f clearing the target's entry.
    auto eliminate = [&](int target, int pivot, bool firstColumn) {
        // cleared refers into the target row itself, so the factor f has to be worked out before
        // that row changes.
        const std::string &cleared = firstColumn ? rows[target].c1 : rows[target].c2;
        const std::string &p = firstColumn ? rows[pivot].c1 : rows[pivot].c2;
        if (cleared == "0")
            return;
        // The reciprocal of the pivot keeps its sign in the numerator: -2/3 becomes -3/2. The
        // pivot must not be 0.
        const std::string inverse =
            arith::FracReduce(std::to_string(arith::FracDen(p) * (arith::FracNum(p) < 0 ? -1 : 1)) + "/"
                              + std::to_string(arith::FracNum(p) < 0 ? -arith::FracNum(p) : arith::FracNum(p)));
        const std::string f = arith::FracMul(arith::FracMul(cleared, inverse), "-1");
        Row &t = rows[target];
        const Row &s = rows[pivot];
        if (firstColumn)
            t.c1 = arith::FracAddMul(t.c1, s.c1, f);
        t.c2 = arith::FracAddMul(t.c2, s.c2, f);
        t.c3 = plus(t.c3, s.c3, f);
        t.c4 = plus(t.c4, s.c4, f);
    };
    // Both first-column entries must be cleared before row 2 serves as pivot; the last step can
    // then leave the first column alone, as it is 0 in both rows.
    eliminate(2, 1, true);
    eliminate(3, 1, true);
    eliminate(3, 2, false);
    for (int i = 1; i <= 3; ++i) {
        w.after(4 * (i - 1) + 1) = qtext(rows[i].c1);
        w.after(4 * (i - 1) + 2) = qtext(rows[i].c2);
        w.after(4 * (i - 1) + 3) = chapter4::linearText(rows[i].c3.coefficient, rows[i].c3.constant, 'a');
        w.after(4 * (i - 1) + 4) = chapter4::linearText(rows[i].c4.coefficient, rows[i].c4.constant, 'b');
    }
    // The last row now reads 0, 0, a form in a, a form in b. While the form in a is not 0 there is
    // one representation; where it is 0, the form in b decides between many and none. So the keys
    // need just the two roots.
    w.a0 = qtext(root(rows[3].c3));
    w.b0 = qtext(root(rows[3].c4));
    w.LabT15Jd(0) = QStringLiteral("a=") + w.a0;
    w.LabT15Jd(1) = QStringLiteral("b<>") + w.b0;
    w.LabT15Jd(2) = QStringLiteral("a<>") + w.a0;
    w.LabT15Jd(3) = QStringLiteral("a=") + w.a0;
    w.LabT15Jd(4) = QStringLiteral("b=") + w.b0;
    w.noneText = QStringLiteral("a = %1 且 b ≠ %2").arg(w.a0, w.b0);
    w.uniqueText = QStringLiteral("a ≠ %1").arg(w.a0);
    w.manyText = QStringLiteral("a = %1 且 b = %2").arg(w.a0, w.b0);
    return w;
}

// Scales a polynomial so that the letter's coefficient becomes 1. What stands before the letter,
// less a leading minus, is taken as the coefficient, so the letter's term has to come first. For
// -2a+3 that is 2; times 1/2 gives -a+3/2, and the turned sign a-3/2. Nothing before the letter,
// or no such letter, counts as 1.
QString xishuby(const QString &polynomial, QChar letter)
{
    const std::string t = arith::TrimSpaces(polynomial.toStdString());
    std::string w = t;
    if (!w.empty() && w[0] == '-')
        w = arith::TrimSpaces(w.substr(1));
    const std::size_t at = w.find(static_cast<char>(letter.unicode()));
    std::string u = at != std::string::npos && at >= 1 ? w.substr(0, at) : std::string();
    if (u == "-")
        u = "-1";
    if (u.empty())
        u = "1";
    std::string r;
    if (u.find('/') != std::string::npos)
        r = std::to_string(arith::FracDen(u)) + "/" + std::to_string(arith::FracNum(u));
    else if (arith::NumericValue(u) == 1)
        r = u;
    else
        r = "1/" + u;
    std::string q = arith::PolyToText(arith::PolyMul(arith::PolyParse(t), arith::PolyParse(r)));
    if (!q.empty() && q[0] == '-')
        q = arith::PolyToText(arith::PolyMul(arith::PolyParse(q), arith::PolyParse("-1")));
    return qtext(q);
}

ParameterRepresentationQuestion drawParameterRepresentation()
{
    ParameterRepresentationQuestion q;
    int e[4][5] = {};
    // After elimination minor(1, 2) decides the second pivot, minor(2, 3) the coefficient of a in
    // the last row and minor(1, 3) that of b. representationWorking divides by those three values,
    // so none of the minors may be 0.
    auto minor = [&](int r1, int r2) { return e[r1][1] * e[r2][2] - e[r2][1] * e[r1][2]; };
    for (;;) {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) {
                int x = 0;
                while (x == 0)
                    x = RndInt(7, -3);
                e[i][j] = x;
            }
        // The repairs, repeated until none applies: then the second pivot is not zero
        // and the last row holds both a and b.
        for (int pass = 0; pass < 8; ++pass) {
            // Changing e[1][1] is sure to move this minor, since e[2][2] is not 0, but it can
            // bring minor(1, 3) to 0, hence the repeated passes. If eight do not settle it, the
            // whole matrix is drawn again.
            if (minor(1, 2) == 0)
                e[1][1] = e[1][1] == 1 ? -1 : 1;
            if (minor(1, 3) == 0)
                e[1][2] = 5;
            if (minor(2, 3) == 0)
                e[3][2] = 4;
        }
        if (minor(1, 2) != 0 && minor(1, 3) != 0 && minor(2, 3) != 0)
            break;
    }
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i)
            q.LabT3501(108 + i + 3 * (j - 1)) = integerText(e[i][j]);
    // The letters replace the numbers in row 1, column 3 and row 2, column 4, which were drawn all
    // the same.
    q.LabT3501(115) = QStringLiteral("a");
    q.LabT3501(119) = QStringLiteral("b");
    return q;
}

namespace {

// The answer without any blank (U+0020 or U+3000), and without the pasted tabs and line
// breaks around what its box shows.
QString withoutBlanks(const QString &typed)
{
    // A typed "a = 2 且 b <> 3" becomes "a=2且b<>3", the way the keys are written.
    QString out = platform::trimShownBlanks(typed);
    out.remove(QChar(0x20));
    out.remove(QChar(0x3000));
    return out;
}

// Whether the answer is the two clauses joined by "且" or "and", in either order.
bool twoClauses(const QString &answer, const QString &first, const QString &second)
{
    // The comparison is exact once the blanks are gone: "b<>3anda=2" is accepted, a capital "And"
    // is not.
    for (const QString &joint : {QStringLiteral("且"), QStringLiteral("and")})
        if (answer == first + joint + second || answer == second + joint + first)
            return true;
    return false;
}

} // namespace

int scoreParameterRepresentation(const RepresentationWorking &keys, std::span<const QString, 3> typed,
                                 std::span<BoxMark, 3> marks)
{
    const QString answers[3] = {withoutBlanks(typed[0]), withoutBlanks(typed[1]), withoutBlanks(typed[2])};
    const bool right[3] = {twoClauses(answers[0], keys.LabT15Jd(0), keys.LabT15Jd(1)),
                           !answers[1].isEmpty() && answers[1] == keys.LabT15Jd(2),
                           twoClauses(answers[2], keys.LabT15Jd(3), keys.LabT15Jd(4))};
    int points = 0;
    for (int k = 0; k < 3; ++k) {
        marks[static_cast<std::size_t>(k)] = markFor(right[k]);
        points += right[k] ? 3 : 0;
    }
    return points;
}

int ParameterRepresentationQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    // The keys are worked out anew from the stored data, in the same way as in rightAnswer, so the
    // two agree.
    return scoreParameterRepresentation(representationWorking(LabT3501), typed, marks);
}

void ParameterRepresentationQuestion::rightAnswer(std::span<QString, 3> typed) const
{
    const RepresentationWorking w = representationWorking(LabT3501);
    typed[0] = w.LabT15Jd(0) + QStringLiteral("且") + w.LabT15Jd(1);
    typed[1] = w.LabT15Jd(2);
    typed[2] = w.LabT15Jd(3) + QStringLiteral("且") + w.LabT15Jd(4);
}

} // namespace exams::kinds
