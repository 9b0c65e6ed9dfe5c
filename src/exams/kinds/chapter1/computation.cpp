/*
 * Draws, works out and scores five determinant questions: an expansion of order 4, a 3×3 linear
 * system, the degree of a polynomial determinant, a sum of minors, and the parameters that give a
 * homogeneous system nonzero solutions. Each draw function builds numbers, captions and keys
 * together and redraws or patches values that would spoil the question. The work functions rebuild
 * the solution steps from the drawn data, and the score members at the end compare typed boxes
 * with the stored keys. Labels and keys use fixed index ranges that the drawing and working sides
 * must share.
 */
#include "exams/kinds/chapter1/computation.h"

#include "arith/fraction.h"
#include "arith/numeric.h"
#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <QStringList>

#include <array>
#include <cstdlib>
#include <optional>

namespace exams::kinds {

using namespace draw;

QString det(const arith::FracMatrix &matrix) { return QString::fromStdString(arith::FracDeterminant(matrix)); }

namespace {

// The rule of Sarrus: three products along the falling diagonals less three along the rising ones,
// in whole numbers, so no fraction arithmetic is needed.
long long sarrus3(const long long m[3][3])
{
    return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1]
           - m[0][2] * m[1][1] * m[2][0] - m[0][1] * m[1][0] * m[2][2] - m[0][0] * m[1][2] * m[2][1];
}

long long leadingWhole(const QString &text) { return arith::NumericRounded(text.toStdString()); }

} // namespace

// --- Question 11.

DeterminantExpansionQuestion drawDeterminantExpansion()
{
    int A[4][4];
    for (int k = 0; k < 16; ++k)
        A[k / 4][k % 4] = uniform(20, -10);
    // Thins out zeros row by row. A row with three or more becomes 1, 2, 3, 4, and in a row with
    // exactly two the first zero becomes 1, so 0, 5, 0, 7 turns into 1, 5, 0, 7. Each row then has
    // at most one zero.
    for (int i = 0; i < 4; ++i) {
        int zeros = 0;
        for (int j = 0; j < 4; ++j)
            zeros += A[i][j] == 0;
        if (zeros >= 3) {
            for (int j = 0; j < 4; ++j)
                A[i][j] = j + 1;
        } else if (zeros == 2) {
            for (int j = 0; j < 4; ++j)
                if (A[i][j] == 0) {
                    A[i][j] = 1;
                    break;
                }
        }
    }
    // The same rule for columns. This pass only writes nonzero values, so it cannot undo the row
    // limit, and afterwards no row or column holds more than one zero.
    for (int j = 0; j < 4; ++j) {
        int zeros = 0;
        for (int i = 0; i < 4; ++i)
            zeros += A[i][j] == 0;
        if (zeros >= 3) {
            for (int i = 0; i < 4; ++i)
                A[i][j] = i + 1;
        } else if (zeros == 2) {
            for (int i = 0; i < 4; ++i)
                if (A[i][j] == 0) {
                    A[i][j] = 1;
                    break;
                }
        }
    }
    bool unit = false;
    for (int k = 0; k < 16; ++k)
        unit = unit || std::abs(A[k / 4][k % 4]) == 1;
    // workDeterminantExpansion needs a pivot of 1 or -1 and reports an invalid working without
    // one, so a grid that has none gets a 1 in its corner.
    if (!unit)
        A[0][0] = 1;

    DeterminantExpansionQuestion q;
    arith::FracMatrix m = arith::FracMatrix::square(4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            q.Ch1Q11Entries(4 * i + j) = A[i][j];
            q.Label7(4 * i + j) = integerText(A[i][j]);
            m(i, j) = std::to_string(A[i][j]);
        }
    // The key is computed from the patched entries, so it must come after the zero and unit steps
    // above.
    q.key = leadingWhole(det(m));
    return q;
}

DeterminantExpansionWorking workDeterminantExpansion(const platform::FixedArray<int, 0, 15> &entries)
{
    DeterminantExpansionWorking w;
    long long work[4][4];
    for (int k = 0; k < 16; ++k)
        work[k / 4][k % 4] = entries(k);

    // The entry 1 or -1 with the most zeros in its row or column (xzrorc).
    int best = 0;
    // The scan runs from the bottom right corner to the top left and accepts ties through ">="
    // below, so among equally good pivots the topmost row wins, then the leftmost column. The same
    // ">=" lets a pivot with no zeros around it qualify while best is still 0.
    for (int i = 3; i >= 0; --i)
        for (int j = 3; j >= 0; --j) {
            if (std::llabs(work[i][j]) != 1)
                continue;
            int zr = 0, zc = 0;
            for (int k = 0; k < 4; ++k) {
                zr += work[i][k] == 0;
                zc += work[k][j] == 0;
            }
            // On equal counts the expansion goes by the column, because only a strictly larger row
            // count selects the row.
            const bool row = zr > zc;
            const int count = row ? zr : zc;
            if (count >= best) {
                best = count;
                w.valid = true;
                w.PivotRow = i;
                w.PivotCol = j;
                w.ExpandLine = row ? QStringLiteral("r") : QStringLiteral("c");
            }
        }
    if (!w.valid)
        return w;
    const int r = w.PivotRow, c = w.PivotCol;
    const bool clearRow = w.ExpandLine == QLatin1String("r");
    w.expandNote = QStringLiteral("按第") + integerText((clearRow ? r : c) + 1)
                   + (clearRow ? QStringLiteral(" 行") : QStringLiteral(" 列")) + QStringLiteral("展开");

    // The elementary transformation (chudengbianhuan); p is 1 or -1, so f / p = f p.
    const long long p = work[r][c];
    // Clears the expansion line except for the pivot. Expanding by a row needs column operations,
    // and expanding by a column needs row operations; adding a multiple of one line to another
    // leaves the determinant unchanged.
    for (int k = 0; k < 4; ++k) {
        if (k == (clearRow ? c : r))
            continue;
        if (clearRow && work[r][k] != 0) {
            // Since p * p is 1, the multiple f needs no division. With p = -1 and an entry 3, f is
            // -3 and the new entry is 3 - (-3)(-1) = 0.
            const long long f = work[r][k] * p;
            for (int i = 0; i < 4; ++i)
                work[i][k] -= f * work[i][c];
        } else if (!clearRow && work[k][c] != 0) {
            const long long f = work[k][c] * p;
            for (int j = 0; j < 4; ++j)
                work[k][j] -= f * work[r][j];
        }
    }
    for (int k = 0; k < 16; ++k)
        w.transformed(k) = work[k / 4][k % 4];
    // Combines the pivot's own sign with its cofactor sign, so the pivot drops out as a factor.
    // The zero-based r + c has the same parity as the one-based sum: a pivot -1 in row 1, column 2
    // gives (-1)(-1) = 1.
    w.ExpandSign = (p < 0 ? -1 : 1) * ((r + c) % 2 == 0 ? 1 : -1);

    // The minor of order 3 (qiuyuzishi3) and its three minors of order 2.
    long long m3[3][3];
    // a advances only after a kept row and b only after a kept column, which closes the gap left
    // by the pivot's row and column.
    for (int i = 0, a = 0; i < 4; ++i) {
        if (i == r)
            continue;
        for (int j = 0, b = 0; j < 4; ++j) {
            if (j == c)
                continue;
            m3[a][b++] = work[i][j];
        }
        ++a;
    }
    for (int k = 0; k < 9; ++k)
        w.minor3(k) = m3[k / 3][k % 3];
    // Expands the order-3 minor along its first row: the k-th order-2 minor drops that row and
    // column k and fills four consecutive cells of minors2, starting at 4k.
    for (int k = 0; k < 3; ++k) {
        long long m2[2][2];
        for (int i = 1; i < 3; ++i)
            for (int j = 0, b = 0; j < 3; ++j) {
                if (j == k)
                    continue;
                m2[i - 1][b++] = m3[i][j];
            }
        for (int e = 0; e < 4; ++e)
            w.minors2(4 * k + e) = m2[e / 2][e % 2];
        const long long d = m3[0][k];
        // The alternating sign starts from ExpandSign. For a first row 2, -3, 0 and ExpandSign -1
        // the values are -2, -3 and 0, and the labels read "- 2", "- 3" and "- 0".
        const long long value = w.ExpandSign * (k % 2 == 0 ? 1 : -1) * d;
        const QString magnitude = integerText(std::llabs(d));
        QString label;
        // A zero has no sign of its own, so its label is chosen by position and ExpandSign to keep
        // the written sum readable.
        if (d == 0) {
            label = k == 0              ? QStringLiteral(" 0 ")
                    : w.ExpandSign == 1 ? QStringLiteral("+ 0 ")
                    : k == 1            ? QStringLiteral("- 0 ")
                                        : QStringLiteral("- 0");
        } else if (k == 0) {
            label = value < 0 ? QStringLiteral("- ") + magnitude : magnitude;
        } else {
            label = (value < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) + magnitude;
        }
        w.coefficients(k + 1) = label;
        w.total += value * (m2[0][0] * m2[1][1] - m2[0][1] * m2[1][0]);
    }
    return w;
}

// --- Question 12.

QString cramerEquationText(long long a1, long long a2, long long a3, long long b)
{
    return combinationText(std::array<long long, 3>{a1, a2, a3},
                           {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")})
           + QStringLiteral(" = ") + integerText(b);
}

namespace {

// D with column `replaced` (1..3, 0 for none) taken from the right-hand sides.
long long cramerDeterminant(const CramerSystemQuestion &q, int replaced)
{
    long long m[3][3];
    // Column 4 of the system holds the right-hand sides. With replaced = 0 the test j + 1 ==
    // replaced cannot hold, which leaves the plain coefficient determinant D.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = j + 1 == replaced ? q.Ch1Q12System[i + 1][4] : q.Ch1Q12System[i + 1][j + 1];
    return sarrus3(m);
}

// Puts the sign in the numerator, so -5 gives "-1/5" and the denominator stays positive. The
// argument must not be 0.
std::string reciprocalText(long long d) { return d > 0 ? "1/" + std::to_string(d) : "-1/" + std::to_string(-d); }

} // namespace

CramerSystemQuestion drawCramerSystem()
{
    CramerSystemQuestion q;
    // Redraws the coefficients until D is nonzero, so the system has exactly one solution and the
    // reciprocal below exists. D does not use column 4, which is why the right-hand sides can be
    // drawn later.
    do {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                q.Ch1Q12System[i][j] = entry();
    } while (cramerDeterminant(q, 0) == 0);
    QString *lines[3] = {&q.Label91, &q.Label90, &q.Label89};
    for (int i = 1; i <= 3; ++i) {
        const long long b = entry();
        q.Ch1Q12System[i][4] = b;
        *lines[i - 1] = cramerEquationText(q.Ch1Q12System[i][1], q.Ch1Q12System[i][2], q.Ch1Q12System[i][3], b);
    }
    const std::string r = reciprocalText(cramerDeterminant(q, 0));
    // Cramer's rule as a product: each unknown is its determinant times 1/D. With D = -5 and a
    // first determinant of 10, the first solution is 10 · (-1/5) = -2.
    for (int j = 1; j <= 3; ++j)
        q.Ch1Q12Solution(j) = QString::fromStdString(arith::FracMul(std::to_string(cramerDeterminant(q, j)), r));
    return q;
}

CramerSystemWorking workCramerSystem(const CramerSystemQuestion &q)
{
    CramerSystemWorking w;
    w.D = cramerDeterminant(q, 0);
    // Matrix 0 shows D itself; matrices 1 to 3 show D with that column replaced by the right-hand
    // sides, stored row by row from index 0.
    for (int replaced = 0; replaced <= 3; ++replaced)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                w.matrices[replaced](3 * (i - 1) + j - 1) =
                    integerText(j == replaced ? q.Ch1Q12System[i][4] : q.Ch1Q12System[i][j]);
    w.conclusion = QStringLiteral("= ") + integerText(w.D) + QStringLiteral(",所以方程组有唯一解。");
    const std::string r = w.D != 0 ? reciprocalText(w.D) : "0";
    for (int j = 0; j < 3; ++j) {
        w.Dj[j] = cramerDeterminant(q, j + 1);
        w.values[j] = QStringLiteral("= ") + integerText(w.Dj[j]) + QLatin1Char(',');
        w.solutions[j] = QStringLiteral("= ") + QString::fromStdString(arith::FracMul(std::to_string(w.Dj[j]), r));
    }
    return w;
}

// --- Question 13.

namespace {

// Keeps the permutations whose four cells all carry x, since only those products contribute to the
// fourth power. The table gives the column for each row; the kept row numbers go into PermMarks
// from index 1, with PermCount as the last used index.
bool listPermutations(PolynomialDegreeQuestion &q)
{
    arith::InitPermTable(q.perms);
    for (int r = 1; r <= 24; ++r) {
        bool all = true;
        for (int i = 1; i <= 4; ++i)
            all = all && q.Ch1Q13XCells[i][q.perms.PermTable[r][i]] == 1;
        if (all)
            q.perms.PermMarks[++q.perms.PermCount] = r;
    }
    return q.perms.PermCount > 0;
}

// Counts the pairs in which a later element is smaller; index 0 of the array is unused. The order
// 2, 1, 4, 3 has two such pairs, so its term takes a plus sign.
int permutationInversions(const std::array<int, 5> &p)
{
    int count = 0;
    for (int k = 1; k <= 4; ++k)
        for (int j = k + 1; j <= 4; ++j)
            if (p[j] < p[k])
                ++count;
    return count;
}

long long termValue(const PolynomialDegreeQuestion &q, int row)
{
    const auto &p = q.perms.PermTable[row];
    long long product = permutationInversions(p) % 2 == 0 ? 1 : -1;
    for (int i = 1; i <= 4; ++i)
        product *= q.Ch1Q13Values[i][p[i]];
    return product;
}

} // namespace

PolynomialDegreeQuestion drawPolynomialDegree()
{
    // Each attempt starts from a fresh question, so marks and permutations of a rejected draw do
    // not carry over.
    for (;;) {
        PolynomialDegreeQuestion q;
        int count[5] = {};
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                q.Ch1Q13Values[i][j] = entry();
        auto mark = [&](int i, int j) {
            q.Ch1Q13XCells[i][j] = 1;
            ++count[j];
        };
        int c = uniform(4, 1);
        mark(1, c);
        int d;
        do
            d = uniform(4, 1);
        while (d == c);
        mark(1, d);
        // Rows 2 and 3 each take two different columns that hold fewer than two x cells. At most
        // two columns can be full by then, so a free pair remains and these loops can finish.
        for (int i = 2; i <= 3; ++i) {
            do
                c = uniform(4, 1);
            while (count[c] >= 2);
            mark(i, c);
            do
                d = uniform(4, 1);
            while (d == c || count[d] >= 2);
            mark(i, d);
        }
        // Row 4 gets an x in each column still short of two. Rows using columns 1,2, then 1,3,
        // then 2,3 leave only column 4 short, so row 4 then has a single x cell.
        for (int j = 1; j <= 4; ++j)
            if (count[j] != 2)
                mark(4, j);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                int &v = q.Ch1Q13Values[i][j];
                // A zero coefficient would make the x cell vanish, so it becomes i + j, for
                // example 5 in row 2, column 3. v refers to the stored value, so the caption and
                // the later products use the replaced number.
                if (q.Ch1Q13XCells[i][j] && v == 0)
                    v = i + j;
                QString caption = integerText(v);
                if (q.Ch1Q13XCells[i][j])
                    caption = v == 1    ? QStringLiteral("x")
                              : v == -1 ? QStringLiteral("-x")
                                        : caption + QLatin1Char('x');
                // The captions occupy labels 16 to 31, row by row.
                q.Label7(15 + 4 * (i - 1) + j) = caption;
            }
        listPermutations(q);
        long long coefficient = 0;
        for (int n = 1; n <= q.perms.PermCount; ++n)
            coefficient += termValue(q, q.perms.PermMarks[n]);
        // Products can cancel or be absent, leaving no fourth power. Only a nonzero sum makes the
        // fixed degree key 4 correct; otherwise the whole question is drawn again.
        if (coefficient != 0) {
            q.degreeKey = 4;
            q.coefficientKey = coefficient;
            return q;
        }
    }
}

PolynomialDegreeWorking workPolynomialDegree(const PolynomialDegreeQuestion &q)
{
    PolynomialDegreeWorking w;
    QString sum;
    long long total = 0;
    for (int n = 1; n <= q.perms.PermCount; ++n) {
        const int row = q.perms.PermMarks[n];
        const auto &p = q.perms.PermTable[row];
        PolynomialTerm term;
        QStringList factors;
        for (int i = 1; i <= 4; ++i) {
            term.indexPairs[i - 1] = integerText(i) + integerText(p[i]);
            factors << QLatin1Char('(') + integerText(q.Ch1Q13Values[i][p[i]]) + QStringLiteral("x)");
        }
        term.inversions = permutationInversions(p);
        term.product = factors.join(QLatin1Char('*'));
        term.value = termValue(q, row);
        total += term.value;
        // Negative values bring their own sign and the others get a plus; the leading plus is
        // removed after the loop. Terms 6 and -4 give the summary "6-4 = 2".
        sum += (term.value < 0 ? QString() : QStringLiteral("+")) + integerText(term.value);
        w.terms.push_back(term);
    }
    if (sum.startsWith(QLatin1Char('+')))
        sum.remove(0, 1);
    w.summary = sum + QStringLiteral(" = ") + integerText(total);
    return w;
}

// --- Question 14.

namespace {
QString signText(int exponent) { return exponent % 2 == 0 ? QStringLiteral("1") : QStringLiteral("-1"); }
} // namespace

MinorSumQuestion drawMinorSum()
{
    MinorSumQuestion q;
    for (int k = 32; k <= 47; ++k)
        q.Label7(k) = integerText(uniform(11, -5));
    const int k = uniform(4, 1);
    // Replaces row k by the signs (-1)^(k+j). Expanding along that row multiplies each cofactor
    // sign by itself, so the determinant equals the sum of the plain minors of row k. For k = 2
    // the row is -1, 1, -1, 1. The labels keep the drawn row, because the replacement is the
    // solving step.
    arith::FracMatrix m = arith::FracMatrix::square(4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            m(i - 1, j - 1) = i == k ? signText(k + j).toStdString()
                                     : platform::trimSpaces(q.Label7(31 + 4 * (i - 1) + j)).toStdString();
    q.Label92(3) = integerText(k);
    q.Lab14Jd = platform::trimSpaces(det(m));
    return q;
}

MinorSumWorking workMinorSum(const MinorSumQuestion &q)
{
    MinorSumWorking w;
    w.row = q.Label92(3);
    const long long k = leadingWhole(w.row);
    for (int n = 0; n < 16; ++n)
        w.grid(n) = q.Label7(32 + n);
    // Applies the same row replacement to the copied grid, where cells count from 0 while k counts
    // from 1. The check keeps a row outside 1 to 4 from writing beyond the grid.
    if (k >= 1 && k <= 4)
        for (int j = 1; j <= 4; ++j)
            w.grid(4 * static_cast<int>(k - 1) + j - 1) = signText(static_cast<int>(k) + j);
    w.value = q.Lab14Jd;
    return w;
}

// --- Question 15.

std::array<int, 3> distinctEigenvalues(std::array<int, 3> d)
{
    // Makes the three values pairwise different, provided none of them is 4 on entry. A single
    // equal pair has one member set to 4: 2, 3, 2 becomes 2, 3, 4. Three equal values match none
    // of the first three tests and reach the last one.
    int &d1 = d[0], &d2 = d[1], &d3 = d[2];
    if (d1 == d2 && d2 != d3)
        d2 = 4;
    if (d2 == d3 && d1 != d2)
        d2 = 4;
    if (d1 == d3 && d2 != d3)
        d3 = 4;
    if (d1 == d2 && d2 == d3) {
        // Picks 1 or -1, whichever differs from the first value: 2, 2, 2 becomes 2, -1, 4, and -1,
        // -1, -1 becomes -1, 1, 4.
        d2 = d2 == -1 ? 1 : -1;
        d3 = 4;
    }
    return d;
}

namespace {

QString eigenEquationText(const long long A[3][3], int i)
{
    QStringList coefficients;
    for (int j = 0; j < 3; ++j)
        coefficients << (j == i ? QStringLiteral("(") + integerText(A[i][j]) + QStringLiteral("-a)")
                                : integerText(A[i][j]));
    return combinationText(coefficients, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")})
           + QStringLiteral(" = 0");
}

} // namespace

EigenvalueSystemQuestion drawEigenvalueSystem()
{
    std::array<int, 3> d{uniform(3, 1), uniform(3, 1), uniform(3, 1)};
    const int s = uniform(3, 1);
    // Flips one sign, two signs or all three. This precedes distinctEigenvalues because a sign
    // change can create or remove equal values.
    if (s == 1) {
        const int m = uniform(3, 1);
        d[m - 1] = -d[m - 1];
    } else if (s == 2) {
        const int m = uniform(3, 1);
        for (int k = 1; k <= 3; ++k)
            if (k != m)
                d[k - 1] = -d[k - 1];
    } else {
        for (int &v : d)
            v = -v;
    }
    d = distinctEigenvalues(d);

    // Q with an integer inverse.
    long long Q[3][3], Qinv[3][3];
    // Draws an invertible Q, sets the identity beside it and reduces the 3×6 matrix, which leaves
    // the inverse in the right half. Q is copied out first because the reduction overwrites it.
    for (;;) {
        arith::FracMatrix m = arith::FracMatrix::oneBased(3, 6);
        do {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j)
                    m(i, j) = std::to_string(uniform(7, -3));
        } while (arith::FracRank(m, 3, 3) != 3);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                Q[i - 1][j - 1] = arith::FracNum(m(i, j));
                m(i, j + 3) = i == j ? "1" : "0";
            }
        arith::FracRref(m, 3, 6);
        bool whole = true;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                // A slash marks a fractional entry of the inverse. Such a Q is drawn again, since
                // A must come out in whole numbers; Qinv is used only after a draw passes.
                whole = whole && m(i, j + 3).find('/') == std::string::npos;
                Qinv[i - 1][j - 1] = arith::FracNum(m(i, j + 3));
            }
        if (whole)
            break;
    }
    // A = Q · diag(d) · Q⁻¹ has exactly the values d as its eigenvalues, so the answers are known
    // without solving a cubic.
    long long A[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            long long sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += Q[i][k] * d[k] * Qinv[k][j];
            A[i][j] = sum;
        }

    EigenvalueSystemQuestion q;
    // Cells 0 to 8 of the key array hold A row by row, 9 to 11 the eigenvalues, and 12 the three
    // joined by commas for the scorer.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            q.Lab15Jd(3 * i + j) = integerText(A[i][j]);
    for (int i = 0; i < 3; ++i)
        q.Lab15Jd(9 + i) = integerText(d[i]);
    q.Lab15Jd(12) = integerText(d[0]) + QLatin1Char(',') + integerText(d[1]) + QLatin1Char(',') + integerText(d[2]);
    q.Label94(1) = eigenEquationText(A, 0);
    q.Label95(1) = eigenEquationText(A, 1);
    q.Label96(1) = eigenEquationText(A, 2);
    return q;
}

EigenvalueSystemWorking workEigenvalueSystem(const EigenvalueSystemQuestion &q)
{
    EigenvalueSystemWorking w;
    w.equations = {q.Label94(1), q.Label95(1), q.Label96(1)};
    // Indexes 0, 4 and 8 form the diagonal, where the parameter is subtracted.
    for (int m = 0; m < 9; ++m)
        w.grid(m) = q.Lab15Jd(m) + (m % 4 == 0 ? QStringLiteral("-a") : QString());
    QStringList roots;
    // The determinant of A - aE is the product of the factors (d - a); turning all three around
    // gives the leading minus. Roots 2, -1 and 4 produce "-(a-2)(a+1)(a-4)".
    w.factored = QStringLiteral("-");
    for (int i = 1; i <= 3; ++i) {
        const QString r = platform::trimSpaces(q.Lab15Jd(8 + i));
        QString e = QString::fromStdString(arith::FracMul(r.toStdString(), "-1"));
        if (arith::NumericValue(e.toStdString()) > 0)
            e.prepend(QLatin1Char('+'));
        w.factored += QStringLiteral("(a") + e + QLatin1Char(')');
        roots << QStringLiteral("a = ") + r;
    }
    w.roots = roots.join(QStringLiteral(" 或 ")) + QStringLiteral(" 。");
    return w;
}

bool t15fun(long long v, const std::array<long long, 3> &keys) { return v == keys[0] || v == keys[1] || v == keys[2]; }

int scoreEigenvalueSystem(const EigenvalueSystemQuestion &q, std::span<const QString, 3> typed,
                          std::span<BoxMark, 3> marks)
{
    // The keys: "d1,d2,d3", each read by its leading number.
    const QString keyText = platform::trimSpaces(q.Lab15Jd(12));
    const qsizetype first = keyText.indexOf(QLatin1Char(','));
    const QString rest = first < 0 ? QString() : keyText.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    const std::array<long long, 3> keys{leadingWhole(keyText.left(first < 0 ? keyText.size() : first)),
                                        leadingWhole(second < 0 ? rest : rest.left(second)),
                                        leadingWhole(second < 0 ? QString() : rest.mid(second + 1))};
    std::array<std::optional<long long>, 3> t;
    for (int k = 0; k < 3; ++k) {
        // Boxes begin as wrong, and the lambda below only upgrades them, so an empty or repeated
        // answer needs no branch of its own.
        marks[k] = BoxMark::Wrong;
        t[k] = roundedNumber(typed[k]);
    }
    int points = 0;
    auto score = [&](int k, bool fresh) {
        if (t[k] && fresh && t15fun(*t[k], keys)) {
            points += 3;
            marks[k] = BoxMark::Right;
        }
    };
    // The roots may be typed in any order, but a value repeated from an earlier box earns nothing.
    // With keys 2, -1, 4 and typed 4, 4, 2 the boxes score 3, 0 and 3.
    score(0, true);
    score(1, t[1] != t[0]);
    score(2, t[2] != t[0] && t[2] != t[1]);
    return points;
}

int DeterminantExpansionQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return markedPoints(valueEquals(typed[0], key), 9, marks[0]);
}
void DeterminantExpansionQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = integerText(key); }

int CramerSystemQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    int points = 0;
    for (int k = 0; k < 3; ++k) {
        // Reducing the typed fraction first lets "2/4" match a key of "1/2"; text that is no
        // fraction comes back empty and is marked wrong.
        const QString reduced = reducedAnswer(trimShownBlanks(typed[k]));
        points += markedPoints(!reduced.isEmpty() && reduced == Ch1Q12Solution(k + 1), 3, marks[k]);
    }
    return points;
}
void CramerSystemQuestion::rightAnswer(std::span<QString, 3> typed) const
{
    for (int k = 0; k < 3; ++k)
        typed[k] = Ch1Q12Solution(k + 1);
}

int PolynomialDegreeQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    const bool degree = valueEquals(typed[0], degreeKey);
    const bool coefficient = valueEquals(typed[1], coefficientKey);
    marks[0] = markFor(degree);
    marks[1] = markFor(coefficient);
    // The degree alone earns 4 and the coefficient alone 6, while both together give 4 + 6 - 1 =
    // 9.
    return (degree ? 4 : 0) + (coefficient ? 6 : 0) - (degree && coefficient ? 1 : 0);
}
void PolynomialDegreeQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    typed[0] = integerText(degreeKey);
    typed[1] = integerText(coefficientKey);
}

int MinorSumQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    const QString text = trimShownBlanks(typed[0]);
    // Compares text, not numbers, so "+5" does not match the key "5"; an empty box is refused even
    // if the key were empty.
    return markedPoints(!text.isEmpty() && text == Lab14Jd, 9, marks[0]);
}
void MinorSumQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = Lab14Jd; }

int EigenvalueSystemQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    return scoreEigenvalueSystem(*this, typed, marks);
}
void EigenvalueSystemQuestion::rightAnswer(std::span<QString, 3> typed) const
{
    for (int k = 0; k < 3; ++k)
        typed[k] = Lab15Jd(9 + k);
}

} // namespace exams::kinds
