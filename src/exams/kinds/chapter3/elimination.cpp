/*
 * Builds and scores five questions solved by row reduction: reduced form, echelon form with rank,
 * inverse, matrix equation and general solution of a linear system. Each draw function writes the
 * drawn integers both as display text and into an exact fraction matrix, reduces that matrix in
 * place and copies the result into the key. The matrix answers are then compared cell by cell and
 * the number of wrong cells sets the points. The general solution is scored differently, by
 * substituting the typed vectors into the shown system, because many answers are correct.
 */
#include "exams/kinds/chapter3/elimination.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/numeric.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

#include <QStringList>

#include <array>
#include <cstdlib>

namespace exams::kinds {

using draw::fromUtf8;
using draw::utf8;
using platform::RndInt;

// Four or more wrong cells earn nothing. With exactly three wrong, the result is 4 points, or 0
// when stopAtThree is set.
int ladderPoints(int wrong, bool stopAtThree)
{
    switch (wrong) {
    case 0:
        return 9;
    case 1:
        return 8;
    case 2:
        return 6;
    case 3:
        return stopAtThree ? 0 : 4;
    default:
        return 0;
    }
}

// The keys set the number of cells, so typed and marks must be at least as long. The loop does not
// stop at an error, so that each box gets its own mark.
int countWrongCells(std::span<const QString> keys, std::span<const QString> typed, std::span<BoxMark> marks)
{
    int wrong = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const bool right = sameText(typed[k], keys[k]);
        marks[k] = markFor(right);
        wrong += right ? 0 : 1;
    }
    return wrong;
}

namespace {

// The view borrows the array's storage and takes the count elements from index first on as
// contiguous; the array must outlive it.
template <class Array> std::span<const QString> cells(const Array &a, int first, int count)
{
    return std::span<const QString>(&a(first), static_cast<std::size_t>(count));
}

// Rule of Sarrus on the entries row by row. The first factor of each product is widened, so the
// whole product is formed in 64 bits.
long long det3(const std::array<int, 9> &a)
{
    return static_cast<long long>(a[0]) * a[4] * a[8] + static_cast<long long>(a[1]) * a[5] * a[6]
           + static_cast<long long>(a[2]) * a[3] * a[7] - static_cast<long long>(a[2]) * a[4] * a[6]
           - static_cast<long long>(a[1]) * a[3] * a[8] - static_cast<long long>(a[0]) * a[5] * a[7];
}

// Nine entries drawn as trunc(width r + low) until the matrix is invertible.
std::array<int, 9> drawInvertible(int width, int low)
{
    std::array<int, 9> a{};
    // A rejected matrix is redrawn whole, so the number of random draws used here varies from
    // paper to paper.
    do {
        for (int &v : a)
            v = RndInt(width, low);
    } while (det3(a) == 0);
    return a;
}

} // namespace

ReducedFormQuestion drawReducedForm()
{
    ReducedFormQuestion q;
    arith::FracMatrix M = arith::FracMatrix::oneBased(3, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            // The same value goes to the display and to the fraction matrix. Row i, column j is
            // stored flat from 0: row 2, column 3 lands at 4 + 3 - 1 = 6.
            const int v = RndInt(7, -3);
            q.LabT21102((i - 1) * 4 + j - 1) = integerText(v);
            M(i, j) = std::to_string(v);
        }
    // M is overwritten here, so the key read below is the reduced form, while the display keeps
    // the drawn values. The matrix need not have full rank.
    arith::FracRref(M, 3, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            q.LabT11Jd((i - 1) * 4 + j - 1) = fromUtf8(M(i, j));
    return q;
}

int scoreReducedForm(const ReducedFormQuestion &q, std::span<const QString, 12> typed, std::span<BoxMark, 12> marks)
{
    return ladderPoints(countWrongCells(cells(q.LabT11Jd, 0, 12), typed, marks), false);
}

EchelonRankQuestion drawEchelonRank()
{
    EchelonRankQuestion q;
    // r is 2, 3 or 4, the number of rows drawn freely; it also narrows the entries, from -5..3 for
    // r = 2 to -3..3 for r = 4.
    const int r = RndInt(3, 2);
    int A[5][6] = {};
    for (int i = 1; i <= r; ++i)
        for (int j = 1; j <= 5; ++j)
            A[i][j] = RndInt(11 - r, r - 7);
    // The rows after the first r are combinations of earlier ones, so the rank cannot exceed r.
    // For r = 2, entries 3 and 1 in a column give 3 - 1 = 2 in row 3 and 2 + 2 * 2 = 6 in row 4.
    // For r = 4 nothing is replaced.
    for (int j = 1; j <= 5; ++j) {
        if (r == 2) {
            A[3][j] = A[1][j] - A[2][j];
            A[4][j] = A[1][j] - A[2][j] + 2 * A[3][j];
        } else if (r == 3) {
            A[4][j] = A[1][j] - A[2][j] + 2 * A[3][j];
        }
    }
    arith::FracMatrix M = arith::FracMatrix::oneBased(4, 5);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j) {
            q.LabT21202((i - 1) * 5 + j - 1) = integerText(A[i][j]);
            M(i, j) = std::to_string(A[i][j]);
        }
    arith::FracEchelon4x5(M);
    // The rank is counted as the nonzero rows of the echelon form and not taken from r, because
    // the freely drawn rows may themselves be dependent.
    int rank = 0;
    for (int i = 1; i <= 4; ++i) {
        bool nonzero = false;
        for (int j = 1; j <= 5; ++j) {
            q.LabTJd((i - 1) * 5 + j - 1) = fromUtf8(M(i, j));
            if (arith::NumericValue(M(i, j)) != 0.0)
                nonzero = true;
        }
        rank += nonzero ? 1 : 0;
    }
    q.LabTJd(20) = integerText(rank);
    return q;
}

RowInverseQuestion drawRowInverse()
{
    // Drawn anew until invertible, so that (A, E) always reduces to (E, A^-1).
    const std::array<int, 9> a = drawInvertible(13, -6);
    RowInverseQuestion q;
    // Filled with "0" at the start, so the right-hand identity block needs only its three ones.
    arith::FracMatrix W = arith::FracMatrix::oneBased(3, 6, "0");
    for (int i = 1; i <= 9; ++i)
        q.LabT21205(i) = integerText(a[i - 1]);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            W(i, j) = std::to_string(a[(i - 1) * 3 + j - 1]);
        W(i, i + 3) = "1";
    }
    // This copy of (A, E) must be taken before the reduction, which overwrites W.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 6; ++j)
            q.inverseBefore((i - 1) * 6 + j - 1) = fromUtf8(W(i, j));
    arith::FracRref(W, 3, 6);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 6; ++j) {
            q.inverseAfter((i - 1) * 6 + j - 1) = fromUtf8(W(i, j));
            // Columns 4 to 6 now hold the inverse. The key is indexed from 0, so row 2, column 6
            // goes to 3 + 6 - 4 = 5.
            if (j > 3)
                q.LabT13Jd((i - 1) * 3 + j - 4) = fromUtf8(W(i, j));
        }
    return q;
}

int scoreRowInverse(const RowInverseQuestion &q, std::span<const QString, 9> typed, std::span<BoxMark, 9> marks)
{
    return ladderPoints(countWrongCells(cells(q.LabT13Jd, 0, 9), typed, marks), false);
}

RowMatrixEquationQuestion drawRowMatrixEquation()
{
    // An invertible A gives AX = B exactly one solution, which a cell by cell comparison with one
    // key requires.
    const std::array<int, 9> a = drawInvertible(11, -5);
    int b[6];
    for (int &v : b)
        v = RndInt(13, -6);
    RowMatrixEquationQuestion q;
    // W is (A, B) with B of size 3 x 2; reducing A to E turns the last two columns into A^-1 B.
    // The display array holds the nine entries of A first, then the six of B.
    arith::FracMatrix W = arith::FracMatrix::oneBased(3, 5);
    for (int i = 0; i < 9; ++i)
        q.LabT1401(i) = integerText(a[i]);
    for (int i = 0; i < 6; ++i)
        q.LabT1401(9 + i) = integerText(b[i]);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            W(i, j) = std::to_string(a[(i - 1) * 3 + j - 1]);
        for (int j = 4; j <= 5; ++j)
            W(i, j) = std::to_string(b[(i - 1) * 2 + j - 4]);
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            q.equationBefore((i - 1) * 5 + j - 1) = fromUtf8(W(i, j));
    arith::FracRref(W, 3, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) {
            q.equationAfter((i - 1) * 5 + j - 1) = fromUtf8(W(i, j));
            if (j > 3)
                q.LabT14Jd((i - 1) * 2 + j - 4) = fromUtf8(W(i, j));
        }
    return q;
}

int scoreRowMatrixEquation(const RowMatrixEquationQuestion &q, std::span<const QString, 6> typed,
                           std::span<BoxMark, 6> marks)
{
    // Only six boxes here, so three wrong ones, half of the answer, already earn 0.
    return ladderPoints(countWrongCells(cells(q.LabT14Jd, 0, 6), typed, marks), true);
}

// Writes one equation as a line of text. The later tests override the earlier ones: a coefficient
// of 1 or -1 loses its digit and a zero term turns into blanks. The row 1, -1, 0, 3, 5 becomes "x
// - y  +3w=5".
QString equationText(std::span<const int, 5> row)
{
    static const char *const names[] = {"x", "y", "z", "w"};
    QString text;
    for (int j = 0; j < 4; ++j) {
        const int v = row[j];
        QString c = integerText(v);
        QString name = QString::fromLatin1(names[j]);
        if (v > 0)
            c = QLatin1Char('+') + c;
        if (v == 1)
            c = j == 0 ? QStringLiteral(" ") : QStringLiteral("+ ");
        if (v == -1)
            c = QStringLiteral(" - ");
        if (j == 0 && c.startsWith(QLatin1Char('+')))
            c.remove(0, 1);
        if (v == 0) {
            name = QStringLiteral(" ");
            c = QStringLiteral(" ");
        }
        text += c + name;
    }
    return text.trimmed() + QLatin1Char('=') + integerText(row[4]);
}

QString equationCells(std::span<const int, 5> row)
{
    static const QStringList names = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                                      QStringLiteral("w")};
    const std::array<long long, 4> coefficients = {row[0], row[1], row[2], row[3]};
    const std::vector<CombinationTerm> terms = combinationTerms(coefficients, names);
    // A term left out leaves its cells empty, so that the unknowns stand in columns; the
    // first term written keeps its minus in its own cell.
    QStringList cells;
    // The terms are expected in ascending index order, so one pass suffices: next moves on only
    // when its term belongs to column j. The result has nine cells: one for x, a sign and a term
    // for each of y, z and w, then "=" and the right side.
    auto next = terms.begin();
    for (int j = 0; j < 4; ++j) {
        QString sign, term;
        if (next != terms.end() && next->index == j) {
            term = next->coefficient + names[j];
            if (next == terms.begin())
                term.prepend(next->sign);
            else
                sign = next->sign.trimmed();
            ++next;
        }
        if (j > 0)
            cells << sign;
        cells << term;
    }
    cells << QStringLiteral("=") << integerText(row[4]);
    return cells.join(QLatin1Char('\t'));
}

GeneralSolutionQuestion drawGeneralSolution()
{
    int M[4][6] = {};
    // Rows 1 and 2 are drawn anew until their coefficients have rank 2, so that the
    // system is consistent with two free unknowns.
    for (;;) {
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 5; ++j)
                M[i][j] = RndInt(6, 1);
        for (int i = 1; i <= 2; ++i) {
            const int p = RndInt(5, 1);
            int q = RndInt(5, 1);
            // Two different columns of the row must change sign. On a clash q moves to a neighbour
            // within 1..5: 3 becomes 4, 5 becomes 4. Column 5 is the right side, so it may change
            // sign too.
            if (q == p)
                q = q < 4 ? q + 1 : q - 1;
            M[i][p] = -M[i][p];
            M[i][q] = -M[i][q];
        }
        // Rank 2 is shown by a nonzero 2 x 2 minor among the four coefficient columns; the right
        // side is left out on purpose.
        bool independent = false;
        for (int j = 1; j <= 4 && !independent; ++j)
            for (int k = j + 1; k <= 4 && !independent; ++k)
                independent = M[1][j] * M[2][k] - M[1][k] * M[2][j] != 0;
        if (independent)
            break;
    }
    // Row 3 combines the first two, right side included, so it adds no condition and cannot
    // contradict them. Entries 2 and -4 in a column give 3 * -4 - 2 * 2 = -16.
    for (int j = 1; j <= 5; ++j)
        M[3][j] = 3 * M[2][j] - 2 * M[1][j];

    GeneralSolutionQuestion q;
    arith::FracMatrix S = arith::FracMatrix::oneBased(3, 5);
    for (int i = 1; i <= 3; ++i) {
        std::array<int, 5> row{};
        for (int j = 1; j <= 5; ++j) {
            row[j - 1] = M[i][j];
            S(i, j) = std::to_string(M[i][j]);
            // Entries 1 to 3 of this array are the equation texts; the numbers fill 16 to 30 row
            // by row. Scoring reads them back from there, so the two index formulas must agree.
            q.LabT21501((i - 1) * 5 + j + 15) = integerText(M[i][j]);
        }
        q.LabT21501(i) = equationText(row);
    }
    arith::FracRref(S, 3, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            q.systemReduced((i - 1) * 5 + j - 1) = fromUtf8(S(i, j));

    // Pivot columns of rows 1 and 2 (row 3 reduces to zero), then the free unknowns.
    int pivot[3] = {};
    // The first nonzero entry of a reduced row is its pivot, and 0 means not found yet. The rank
    // test above guarantees a pivot in columns 1 to 4 for both rows, leaving exactly two free
    // unknowns.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4 && !pivot[i]; ++j)
            if (arith::NumericValue(S(i, j)) != 0.0)
                pivot[i] = j;
    int freeVar[3] = {};
    for (int j = 1, f = 1; j <= 4; ++j)
        if (j != pivot[1] && j != pivot[2])
            freeVar[f++] = j;
    // ξt has 1 at its free unknown, 0 at the other, and minus the reduced
    // coefficient of that unknown at each pivot unknown; η has the reduced right
    // sides at the pivots and 0 at the free unknowns.
    std::string K[5][4];
    for (int c = 1; c <= 4; ++c)
        for (int v = 1; v <= 3; ++v)
            K[c][v] = "0";
    // With the reduced row 1, 0, 2, -1, 3 and z free, x = 3 - 2z + w: the vector for z gets -2 at
    // x, the one for w gets 1, and η gets 3.
    for (int t = 1; t <= 2; ++t) {
        K[freeVar[t]][t] = "1";
        for (int i = 1; i <= 2; ++i)
            K[pivot[i]][t] = arith::FracMul(S(i, freeVar[t]), "-1");
    }
    for (int i = 1; i <= 2; ++i)
        K[pivot[i]][3] = arith::FracReduce(S(i, 5));
    // K is indexed by unknown, then vector; the key lists whole vectors, ξ1 at 0 to 3, ξ2 at 4 to
    // 7 and η at 8 to 11, the same layout as the typed boxes.
    for (int v = 1; v <= 3; ++v)
        for (int c = 1; c <= 4; ++c)
            q.LabT15Jd((v - 1) * 4 + c - 1) = fromUtf8(K[c][v]);
    return q;
}

namespace {

// The typed vector as four fraction texts in normal form; false when an entry is
// empty or not a fraction.
bool fractionVector(std::span<const QString> typed, std::array<std::string, 4> &v)
{
    // Normal form matters because later steps compare fractions as text, for example with "0".
    // After a false return v may be only partly filled.
    for (int j = 0; j < 4; ++j) {
        const QString reduced = exactFraction(typed[j]);
        if (reduced.isEmpty())
            return false;
        v[j] = utf8(reduced);
    }
    return true;
}

// Row r of A(., 1..4) times v.
std::string rowTimes(const GeneralSolutionQuestion &q, int r, const std::array<std::string, 4> &v)
{
    std::string sum = "0";
    for (int j = 1; j <= 4; ++j)
        sum = arith::FracAddMul(sum, arith::FracMul(utf8(q.LabT21501((r - 1) * 5 + j + 15)), v[j - 1]), "1");
    return sum;
}

// True when the typed vector is nonzero and gives 0 in all three rows. The zero vector is refused
// although it solves the system, since it cannot belong to a basis.
bool solvesHomogeneous(const GeneralSolutionQuestion &q, std::span<const QString> typed, std::array<std::string, 4> &v)
{
    if (!fractionVector(typed, v))
        return false;
    bool nonzero = false;
    for (const std::string &x : v)
        nonzero = nonzero || x != "0";
    if (!nonzero)
        return false;
    for (int r = 1; r <= 3; ++r)
        if (rowTimes(q, r, v) != "0")
            return false;
    return true;
}

// Credit is given per vector, so its four boxes share one mark.
void markRun(std::span<BoxMark, 12> marks, int first, bool right)
{
    for (int k = first; k < first + 4; ++k)
        marks[k] = markFor(right);
}

} // namespace

// The stored key is not consulted: any two independent solutions of the homogeneous system and any
// particular solution are accepted.
int scoreGeneralSolution(const GeneralSolutionQuestion &q, std::span<const QString, 12> typed,
                         std::span<BoxMark, 12> marks)
{
    std::array<std::string, 4> xi1, xi2, eta;
    const bool first = solvesHomogeneous(q, typed.subspan(0, 4), xi1);
    const bool second = solvesHomogeneous(q, typed.subspan(4, 4), xi2);
    bool particular = fractionVector(typed.subspan(8, 4), eta);
    // The loop does not run when η could not be read, so its unfilled entries are never used. The
    // right side is reduced first because the comparison is between texts.
    for (int r = 1; r <= 3 && particular; ++r)
        particular = rowTimes(q, r, eta) == arith::FracReduce(utf8(q.LabT21501((r - 1) * 5 + 20)));
    int points = (first ? 4 : 0) + (second ? 4 : 0) + (particular ? 2 : 0);
    markRun(marks, 0, first);
    markRun(marks, 4, second);
    markRun(marks, 8, particular);
    // Two solutions may be multiples of each other, such as ξ2 = 2 ξ1. The rank is then 1, so ξ2
    // loses its 4 points and its marks while ξ1 keeps both. Only vectors that passed their own
    // test are compared.
    if (first && second) {
        arith::FracMatrix P = arith::FracMatrix::oneBased(2, 4);
        for (int j = 1; j <= 4; ++j) {
            P(1, j) = xi1[j - 1];
            P(2, j) = xi2[j - 1];
        }
        if (arith::FracRank(P, 2, 4) != 2) {
            points -= 4;
            markRun(marks, 4, false);
        }
    }
    // A full answer sums to 4 + 4 + 2 = 10 but the question is worth 9. Lower totals stay as they
    // are, for example 8 with η wrong.
    return points == 10 ? 9 : points;
}

int ReducedFormQuestion::score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
{
    return scoreReducedForm(*this, typed, marks);
}

int EchelonRankQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    // Only the rank, entry 20, is asked for and scored; entries 0 to 19 hold the echelon form
    // itself.
    return scoreSameText(LabTJd(20), typed[0], 9, marks[0]);
}

int RowInverseQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    return scoreRowInverse(*this, typed, marks);
}

int RowMatrixEquationQuestion::score(std::span<const QString, 6> typed, std::span<BoxMark, 6> marks) const
{
    return scoreRowMatrixEquation(*this, typed, marks);
}

int GeneralSolutionQuestion::score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
{
    return scoreGeneralSolution(*this, typed, marks);
}

} // namespace exams::kinds
