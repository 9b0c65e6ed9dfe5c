/*
 * Turns the stored entry texts of a chapter-4 question into the matrices and answers its worked
 * solution displays. The four question functions trim the texts, lay them out row by row, reduce a
 * fraction matrix and read results from the reduced form; the subset, ξ1, ξ2 and η come from the
 * question's key instead. Matrix rows and columns count from 1 and are converted to flat positions
 * by hand, so a layout change must reach both the filling and the reading formulas. The last
 * function rescales the finished elimination of question 15.
 */
#include "exams/kinds/chapter4/computation_working.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/numeric.h"
#include "arith/polynomial.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter4/matrix_texts.h"

#include <algorithm>
#include <array>

namespace exams::kinds {

using chapter4::qtext;
using chapter4::text;

namespace {

// The reduced row echelon form of rows x columns texts given by at(i, j), row by row
// into out(first ..).
template <class At, class Out> void reduceInto(int rows, int columns, At at, Out &out, int first)
{
    // Here `first` is the position of entry (1, 1): with first = 1 and five columns, entry (2, 3)
    // lands at 1 + 5 + 2 = 8.
    arith::FracMatrix M = chapter4::fracMatrix(rows, columns, at);
    arith::FracRref(M, rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            out(first + columns * (i - 1) + (j - 1)) = qtext(M(i, j));
}

// A coefficient with the sign that separates it from what stands before it.
QString signedCoefficient(const QString &c, bool plainWhenNotNegative)
{
    if (arith::NumericValue(c.toStdString()) >= 0)
        return plainWhenNotNegative ? c : QStringLiteral(" + ") + c;
    // The text must begin with its minus sign, which mid(1) drops: "-2/3" becomes " - 2/3". Zero
    // takes the branch above and keeps its term.
    return QStringLiteral(" - ") + c.mid(1);
}

} // namespace

MaximalSubsetWorking maximalSubsetWorking(const MaximalSubsetQuestion &question)
{
    MaximalSubsetWorking w;
    for (int k = 0; k <= 19; ++k)
        w.A(k) = question.LabT21202(k).trimmed();
    arith::FracMatrix M = chapter4::fracMatrix(4, 5, [&](int i, int j) { return text(w.A(5 * (i - 1) + j - 1)); });
    arith::FracRref(M, 4, 5);
    // Row operations preserve the rank, so the already reduced M can be used. A negative result
    // becomes 0, which leaves the subset empty.
    w.rank = std::max(0, arith::FracRank(M, 4, 5));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            w.B(5 * (i - 1) + j - 1) = qtext(M(i, j));
    // The subset is the key's: the pivot columns the paper was keyed with.
    for (int k = 1; k <= w.rank && k <= 4; ++k)
        w.subset.push_back(question.LabTJd(k).trimmed().toInt());
    int line = 0;
    for (int t = 1; t <= 5; ++t) {
        if (std::find(w.subset.begin(), w.subset.end(), t) != w.subset.end())
            continue;
        SubsetExpressionLine l;
        l.expressed = t;
        l.subscripts = w.subset;
        for (int m = 1; m <= static_cast<int>(w.subset.size()); ++m) {
            // Row m of the reduced form has its leading 1 in the m-th pivot column, so entry (m,
            // t) is the coefficient of that pivot column in column t. This relies on the key
            // listing the pivots in increasing order. With pivots 1, 2, 4 and column 3 reading 2,
            // -1, 0, the first line gets "2", " - 1", " + 0".
            const QString c = w.B(5 * (m - 1) + t - 1).trimmed();
            // Line 1's first coefficient is shown as it stands; the first of a later
            // line keeps no "+" but spaces its minus; later terms carry their sign.
            if (m == 1 && line == 0)
                l.coefficients << c;
            else
                l.coefficients << signedCoefficient(c, m == 1);
        }
        w.lines.push_back(l);
        ++line;
    }
    return w;
}

std::vector<LinePiece> paibian(const SubsetExpressionLine &line)
{
    std::vector<LinePiece> pieces;
    // Stops at the shorter of the two lists; a zero coefficient still yields its three pieces.
    for (std::size_t m = 0; m < line.subscripts.size() && m < static_cast<std::size_t>(line.coefficients.size()); ++m) {
        pieces.push_back({LinePiece::Coefficient, line.coefficients[static_cast<qsizetype>(m)]});
        pieces.push_back({LinePiece::Symbol, QStringLiteral("α")});
        pieces.push_back({LinePiece::Subscript, QString::number(line.subscripts[m])});
    }
    return pieces;
}

FundamentalSystemWorking fundamentalSystemWorking(const FundamentalSystemQuestion &question)
{
    FundamentalSystemWorking w;
    for (int k = 1; k <= 15; ++k)
        w.augmented(k) = question.LabT11Jd(k).trimmed();
    for (int i = 1; i <= 3; ++i) {
        // The displayed equations need integer coefficients, because toInt turns other text into
        // 0; the reduction below works from the texts themselves.
        std::array<int, 5> row{};
        for (int j = 1; j <= 5; ++j)
            row[static_cast<std::size_t>(j - 1)] = w.augmented(5 * (i - 1) + j).toInt();
        w.equations(i) = equationCells(row);
    }
    reduceInto(
        3, 5, [&](int i, int j) { return text(w.augmented(5 * (i - 1) + j)); }, w.reduced, 1);
    w.count = question.LabT11Jd(0).trimmed();
    for (int k = 1; k <= 4; ++k) {
        w.xi1(k) = question.LabT11Jd(15 + k).trimmed();
        w.xi2(k) = question.LabT11Jd(19 + k).trimmed();
        w.eta(k) = question.LabT11Jd(27 + k).trimmed();
    }
    return w;
}

BasisCoordinatesWorking basisCoordinatesWorking(const BasisCoordinatesQuestion &question)
{
    BasisCoordinatesWorking w;
    for (int i = 1; i <= 3; ++i) {
        // The question stores the vectors one after another, while G runs row by row: entry 3 of
        // α2 moves from 62 + 3 + 2 = 67 to G(10).
        for (int j = 1; j <= 3; ++j)
            w.G(4 * (i - 1) + j) = question.LabT3501(62 + 3 * (j - 1) + (i - 1)).trimmed();
        w.G(4 * i) = question.LabT3501(73 + i).trimmed();
    }
    reduceInto(
        3, 4, [&](int i, int j) { return text(w.G(4 * (i - 1) + j)); }, w.reduced, 1);
    // As α1, α2, α3 form a basis, the left block reduces to the identity and the last column,
    // positions 4, 8 and 12, holds the coordinates.
    for (int i = 1; i <= 3; ++i)
        w.coordinates(i) = w.reduced(4 * i).trimmed();
    return w;
}

TransitionMatrixWorking transitionMatrixWorking(const TransitionMatrixQuestion &question)
{
    TransitionMatrixWorking w;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            w.C(6 * (i - 1) + j) = question.LabT3501(83 + 3 * (j - 1) + (i - 1)).trimmed();
            w.C(6 * (i - 1) + j + 3) = question.LabT3501(94 + 3 * (j - 1) + (i - 1)).trimmed();
        }
    reduceInto(
        3, 6, [&](int i, int j) { return text(w.C(6 * (i - 1) + j)); }, w.reduced, 1);
    // Reducing (A, B) with A invertible amounts to multiplying by the inverse of A from the left,
    // so the right block becomes the P with B = AP. Entry (2, 3) of P is read from position 12.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            w.P(3 * (i - 1) + j) = w.reduced(6 * (i - 1) + j + 3);
    return w;
}

RepresentationWorking scaledRepresentationWorking(const RepresentationData &data)
{
    RepresentationWorking w = representationWorking(data);
    // The second pivot, the entry (2, 2) after the first elimination, is a nonzero
    // number; the last row times it keeps its roots.
    const arith::Polynomial pivot = arith::PolyParse(text(w.after(6)));
    // Only positions 9 to 12 change, so the pivot at 6, the roots and the keys stay as computed.
    // The right side is scaled with the left: with pivot 3, a - 2/3 and b + 1/3 become 3a - 2 and
    // 3b + 1.
    for (int j = 1; j <= 4; ++j)
        w.after(8 + j) = qtext(arith::PolyToText(arith::PolyMul(arith::PolyParse(text(w.after(8 + j))), pivot)));
    return w;
}

} // namespace exams::kinds
