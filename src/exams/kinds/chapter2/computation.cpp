/*
 * Generates and marks matrix computation questions: a product with a transpose, two inverses, an
 * inverse from a polynomial equation, and a power of a block determinant. The draw functions
 * choose entries, redraw or adjust them where a determinant must not be 0, then store the labels
 * and the key texts together. Marking compares typed text with those stored keys, except for the
 * polynomial inverse, whose typed formula is parsed. Both inverse questions rest on workInverse3,
 * which also supplies the intermediate steps of the working. The member functions adapt the flat
 * list of boxes to the free functions.
 */
#include "exams/kinds/chapter2/computation.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/numeric.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace exams::kinds {

using namespace draw;

namespace {

// The result is a view, not a copy: it needs the cells to lie next to each other in memory and is
// valid only while the array exists.
template <class Array> std::span<const QString> cellsOf(const Array &array, int first, int count)
{
    return {&array(first), static_cast<std::size_t>(count)};
}

using Int3x3 = std::array<std::int64_t, 9>; // row by row

std::int64_t determinant3(const Int3x3 &n)
{
    return n[0] * n[4] * n[8] + n[1] * n[5] * n[6] + n[2] * n[3] * n[7] - n[2] * n[4] * n[6] - n[1] * n[3] * n[8]
           - n[0] * n[5] * n[7];
}

// Labels may carry padding from paddedText, so blanks are trimmed before the number is read.
std::int64_t labelNumber(const QString &text) { return arith::NumericRounded(utf8(platform::trimSpaces(text))); }

// x·A + y·E as the labels hold it: written as every combination is, its signs unspaced
// ("A+3E", "-4A-E", "-4A").
QString labelCombination(long long x, long long y)
{
    return combinationText(std::array<long long, 2>{x, y}, {QStringLiteral("A"), QStringLiteral("E")})
        .remove(QLatin1Char(' '));
}

} // namespace

ProductTransposeQuestion drawProductTranspose()
{
    int e[26];
    for (int &v : e)
        v = entry();
    const int k = uniform(8, 2);
    int m = uniform(8, 2);
    ProductTransposeQuestion q;
    for (int i = 0; i < 26; ++i)
        q.LabT21102(i) = paddedText(e[i]);
    q.LabT21129 = integerText(k);
    q.LabT21131 = integerText(m);
    if (coin()) {
        // The label is built while m is still positive; negating m first would put two minus signs
        // in the text. From here on label and m agree.
        q.LabT21131 = QLatin1Char('-') + integerText(m);
        m = -m;
    }
    // One list holds all three matrices row by row: A takes e[0..7], B e[8..19] and C e[20..25].
    // The accessors count rows and columns from 1.
    auto A = [&](int i, int l) { return e[4 * (i - 1) + (l - 1)]; };      // 2x4
    auto B = [&](int l, int j) { return e[8 + 3 * (l - 1) + (j - 1)]; };  // 4x3
    auto C = [&](int j, int i) { return e[20 + 2 * (j - 1) + (i - 1)]; }; // 3x2
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) {
            std::int64_t ab = 0;
            for (int l = 1; l <= 4; ++l)
                ab += A(i, l) * B(l, j);
            // Cell (i, j) of k·A·B + m·Cᵀ; the transpose comes from reading C at (j, i). With k =
            // 2, a product sum of 7, m = -3 and a C entry of 4, the key is 14 - 12 = 2. Row 2,
            // column 3 goes to slot 5.
            q.LabT11Jd(3 * (i - 1) + (j - 1)) = integerText(k * ab + std::int64_t(m) * C(j, i));
        }
    // G = 2 C^T C
    std::int64_t g[2][2] = {};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            for (int l = 1; l <= 3; ++l)
                g[i - 1][j - 1] += C(l, i) * C(l, j);
            g[i - 1][j - 1] *= 2;
        }
    // Slot 6, after the six matrix cells, keeps the determinant of G. For C with rows (1, 0), (0,
    // 1), (1, 1), G is (4, 2), (2, 4) and the key is 16 - 4 = 12.
    q.LabT11Jd(6) = integerText(g[0][0] * g[1][1] - g[0][1] * g[1][0]);
    return q;
}

int scoreProductTranspose(const ProductTransposeQuestion &q, std::span<const QString, 6> typedCells,
                          const QString &typedDeterminant, std::span<BoxMark, 6> cellMarks, BoxMark &determinantMark)
{
    int points = scoreCells(5, Comparison::AsTyped, cellsOf(q.LabT11Jd, 0, 6), typedCells, cellMarks);
    // The determinant box is marked apart from the cells, so its 4 points do not depend on them.
    const bool right = answerMatches(Comparison::AsTyped, typedDeterminant, q.LabT11Jd(6));
    determinantMark = markFor(right);
    if (right)
        points += 4;
    return points;
}

Inverse3Question drawInverse3()
{
    Int3x3 a{};
    for (;;) {
        for (auto &v : a) {
            do
                v = smallEntry();
            while (v == 0);
        }
        // Break a zero determinant by adjusting a2, a3, ... one per pass. In rare
        // draws this runs out of entries with the matrix still singular; then the
        // whole matrix is drawn again rather than dividing by zero.
        int next = 1;
        // The determinant is tested again after each change, so adjusting stops at the first
        // nonzero value. Entry 0 keeps its drawn value.
        while (determinant3(a) == 0 && next < 9) {
            a[next] = adjusted(static_cast<int>(a[next]));
            ++next;
        }
        if (determinant3(a) != 0)
            break;
    }
    Inverse3Question q;
    for (int i = 0; i < 9; ++i)
        q.LabT21202(i) = paddedText(a[i]);
    // The loop above ends only with a nonzero determinant, so the working has a complete inverse
    // to copy into the key.
    const Inverse3Working working = workInverse3(a);
    for (int i = 0; i < 9; ++i)
        q.LabT12Jd(i) = working.inverse[i];
    return q;
}

Inverse3Working workInverse3(const std::array<std::int64_t, 9> &entries)
{
    Inverse3Working w;
    w.entries = entries;
    w.determinant = determinant3(entries);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The four entries outside row i and column j are gathered in reading order, so minor
            // holds a 2x2 block. For i = j = 1 these are entries 0, 2, 6 and 8.
            auto &minor = w.minors[3 * i + j];
            int k = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    if (r != i && c != j)
                        minor[k++] = entries[3 * r + c];
            const std::int64_t value = minor[0] * minor[3] - minor[1] * minor[2];
            w.cofactors[3 * i + j] = (i + j) % 2 == 0 ? value : -value;
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            w.adjugate[3 * i + j] = w.cofactors[3 * j + i];
    // A singular matrix still returns its minors, cofactors and adjugate, but its inverse texts
    // stay unfilled; callers check the determinant.
    if (w.determinant == 0)
        return w;
    // adj(A) / |A| with the sign of the determinant moved into the numerators.
    const std::int64_t sign = w.determinant < 0 ? -1 : 1;
    // The denominator is positive from here on. For the diagonal matrix -1, 2, 4 the determinant
    // is -8, and the middle cell turns from -4/-8 into 4/8, which reduces to 1/2.
    const std::int64_t denominator = sign * w.determinant;
    for (int k = 0; k < 9; ++k) {
        const std::int64_t numerator = sign * w.adjugate[k];
        w.inverse[k] = numerator == 0
                           ? QStringLiteral("0")
                           : fromUtf8(arith::FracReduce(std::to_string(numerator) + "/" + std::to_string(denominator)));
    }
    return w;
}

Inverse3Working workInverse3(const Inverse3Question &q)
{
    Int3x3 a{};
    for (int k = 0; k < 9; ++k)
        a[k] = labelNumber(q.LabT21202(k));
    return workInverse3(a);
}

ShiftedInverseWorking workShiftedInverse(const ShiftedInverseQuestion &q)
{
    Int3x3 n{};
    // Slot 0 of the labels is the equals sign, so entries start at 1. Indices 0, 4 and 8 are the
    // diagonal, where 1 is taken off to form B - E.
    for (int k = 0; k < 9; ++k)
        n[k] = labelNumber(q.LabT21205(k + 1)) - (k % 4 == 0 ? 1 : 0);
    ShiftedInverseWorking w{workInverse3(n), {}};
    if (w.shifted.determinant == 0)
        return w;
    // Adding 1 on the diagonal gives (B - E)⁻¹ + E, which equals (B - E)⁻¹B. If B is diagonal with
    // 3 in its first cell, the shifted entry is 2, its inverse 1/2 and the answer 3/2.
    for (int k = 0; k < 9; ++k)
        w.answer[k] =
            k % 4 == 0 ? fromUtf8(arith::FracAddMul(utf8(w.shifted.inverse[k]), "1", "1")) : w.shifted.inverse[k];
    return w;
}

int scoreInverse3(const Inverse3Question &q, std::span<const QString, 9> typed, std::span<BoxMark, 9> marks)
{
    return scoreCells(9, Comparison::Reduced, cellsOf(q.LabT12Jd, 0, 9), typed, marks);
}

ShiftedInverseQuestion drawShiftedInverse()
{
    Int3x3 b{};
    Int3x3 n{};
    // Rebuilds B - E from the current b on each call, so an adjustment is seen by the next test.
    auto shifted = [&] {
        n = b;
        n[0] -= 1;
        n[4] -= 1;
        n[8] -= 1;
        return determinant3(n);
    };
    for (;;) {
        for (auto &v : b)
            v = smallEntry();
        // Break a zero |B - E| by adjusting b2, b3, ... one per pass; this ends by
        // b9 at the latest, and a fresh matrix would be drawn if it ever did not.
        int next = 1;
        while (shifted() == 0 && next < 9) {
            b[next] = adjusted(static_cast<int>(b[next]));
            ++next;
        }
        if (shifted() != 0)
            break;
    }
    ShiftedInverseQuestion q;
    q.LabT21205(0) = QStringLiteral("＝");
    for (int i = 0; i < 9; ++i)
        q.LabT21205(i + 1) = paddedText(b[i]);
    // The key is computed from the labels, so these must be written first.
    const ShiftedInverseWorking working = workShiftedInverse(q);
    for (int i = 0; i < 9; ++i)
        q.LabT13Jd(i) = working.answer[i];
    return q;
}

int scoreShiftedInverse(const ShiftedInverseQuestion &q, std::span<const QString, 9> typed, std::span<BoxMark, 9> marks)
{
    return scoreCells(9, Comparison::Reduced, cellsOf(q.LabT13Jd, 0, 9), typed, marks);
}

PolynomialInverseQuestion drawPolynomialInverse()
{
    int z[4] = {0, uniform(12, 1), 0, 0};
    z[2] = uniform(12, 1);
    z[3] = uniform(12, 1);
    // Keeps z2 from being 1 or, after a sign change, -1. The E coefficient of the answer then has
    // digits, which inverseMatches cuts out of the typed text.
    if (z[2] == 1)
        z[2] = 3;
    const int j = uniform(3, 1);
    z[j] = -z[j];
    // Opposite values would cancel the A term of the equation. Turning z2 around gives both the
    // same sign: 5 and -5 become 5 and 5, so p is 10.
    if (z[1] + z[2] == 0)
        z[2] = -z[2];
    // A^2 + P A + Q E = O is (A + z1 E)(A + z2 E) = z3 E.
    const int p = z[1] + z[2];
    const int qq = z[1] * z[2] - z[3];
    PolynomialInverseQuestion q;
    // The equation after A² ("+2A-5E = O"; p is never 0) and the matrix ("A+3E") as the
    // labels hold them, signs unspaced; a zero E term is left out ("-4A = O").
    q.LabT21403 = (p > 0 ? QStringLiteral("+") : QString()) + labelCombination(p, qq) + QStringLiteral(" = O");
    q.LabT21405 = labelCombination(1, z[1]);
    // The three numbers are packed as "3#-5#2"; marking and the model answer split them again, so
    // the order matters.
    q.LabT21408 = integerText(z[1]) + QLatin1Char('#') + integerText(z[2]) + QLatin1Char('#') + integerText(z[3]);
    return q;
}

namespace {

// The inverse (A + K2 E) / K3 typed in the letters A and E, e.g. (A+3E)/2,
// (3E+A)/2, -(A-3E), (-A-3E)/2. Both coefficients must match the key's.
bool inverseMatches(const QString &label, const QString &typed)
{
    QString t = platform::trimShownBlanks(typed);
    if (t.size() <= 1)
        return false;

    const QStringList parts = platform::trimSpaces(label).split(QLatin1Char('#'));
    auto part = [&](int i) { return i < parts.size() ? parts[i] : QString(); };
    const std::int64_t k2 = arith::NumericRounded(utf8(part(1)));
    const std::int64_t k3 = arith::NumericRounded(utf8(part(2)));
    QString expectedA, expectedE;
    // The cases move the sign of K3 into the coefficients and write whole numbers when there is no
    // denominator. With K2 = 4 and K3 = -6, A expects -1/6 and E expects -2/3.
    if (k3 == 1) {
        expectedA = QStringLiteral("1");
        expectedE = integerText(k2);
    } else if (k3 > 1) {
        expectedA = QStringLiteral("1/") + integerText(k3);
        expectedE = fromUtf8(arith::FracReduce(std::to_string(k2) + "/" + std::to_string(k3)));
    } else if (k3 == -1) {
        expectedA = QStringLiteral("-1");
        expectedE = integerText(-k2);
    } else if (k3 < -1) {
        expectedA = QStringLiteral("-1/") + integerText(-k3);
        expectedE = fromUtf8(arith::FracReduce(std::to_string(-k2) + "/" + std::to_string(-k3)));
    } else {
        return false; // the generator never writes K3 = 0
    }

    QString d = QStringLiteral("1");
    // The denominator is cut off before the bracket is opened, because the next step drops the
    // last character, which must be the closing bracket by then. Without a slash the denominator
    // stays 1.
    if (const qsizetype slash = t.indexOf(QLatin1Char('/')); slash >= 0) {
        d = t.mid(slash + 1);
        t = t.left(slash);
    }
    bool negated = false;
    if (const qsizetype open = t.indexOf(QLatin1Char('(')); open >= 0) {
        // A minus before the bracket applies to both terms; it is remembered here and multiplied
        // in after the reduction.
        negated = t.startsWith(QLatin1Char('-'));
        if (open + 1 > t.size() - 1)
            return false; // "(" as the last character: nothing inside
        t = t.mid(open + 1, t.size() - 1 - (open + 1));
    }
    const qsizetype pA = t.indexOf(QLatin1Char('A')) + 1; // 1-based, 0 when absent
    const qsizetype pE = t.indexOf(QLatin1Char('E')) + 1;
    // Both letters must occur, and E may not come first because its coefficient is read from the
    // text before it.
    if (!(pA >= 1 && pE > 1))
        return false;
    QString a, e;
    // With A first, position 1 means coefficient 1 and a later position means -1: "-A-3E" gives -1
    // and "-3". With E first, the text between E and the final A decides: "3E+A" gives "3" and 1.
    if (pA < pE) {
        a = pA == 1 ? QStringLiteral("1") : QStringLiteral("-1");
        e = t.mid(pA, t.size() - pA - 1);
    } else {
        e = t.left(pE - 1);
        a = t.mid(pE, t.size() - pE - 1) == QLatin1String("+") ? QStringLiteral("1") : QStringLiteral("-1");
    }
    const std::string denominator = utf8(platform::trimSpaces(d));
    std::string reducedA = arith::FracReduce(utf8(platform::trimSpaces(a)) + "/" + denominator);
    std::string reducedE = arith::FracReduce(utf8(platform::trimSpaces(e)) + "/" + denominator);
    if (negated) {
        reducedA = arith::FracMul(reducedA, "-1");
        reducedE = arith::FracMul(reducedE, "-1");
    }
    // The coefficients are compared as text, so both sides depend on being reduced to the same
    // written form.
    return fromUtf8(reducedA) == expectedA && fromUtf8(reducedE) == expectedE;
}

} // namespace

int scorePolynomialInverse(const PolynomialInverseQuestion &q, const QString &typedInvertible,
                           const QString &typedInverse, BoxMark &invertibleMark, BoxMark &inverseMark)
{
    int points = 0;
    const QString answer = platform::trimShownBlanks(typedInvertible);
    // The expected reply is fixed: z3 is not 0, so A + z1 E has the inverse (A + z2 E) / z3.
    const bool invertible = answer == QStringLiteral("是") || answer == QStringLiteral("1");
    invertibleMark = markFor(invertible);
    if (invertible)
        points += 2;
    const bool inverse = inverseMatches(q.LabT21408, typedInverse);
    inverseMark = markFor(inverse);
    if (inverse)
        points += 7;
    return points;
}

BlockPowerQuestion drawBlockPower()
{
    int w[9] = {};
    for (int i = 1; i <= 8; ++i)
        w[i] = smallEntry();
    // Break a zero block determinant by adjusting its entries after the first in
    // turn; setting w2, w3 to +-1 decides it by w4 at the latest.
    for (int first : {1, 5}) {
        int next = first + 1;
        // Entries first to first + 3 form one 2x2 block in reading order, and only that block is
        // adjusted here.
        while (w[first] * w[first + 3] - w[first + 1] * w[first + 2] == 0 && next <= first + 3) {
            w[next] = adjusted(w[next]);
            ++next;
        }
    }
    BlockPowerQuestion q;
    for (int i = 0; i < 16; ++i)
        q.LabT21502(i) = QStringLiteral("0");
    // Grid positions of w1 to w8: the first block fills the upper left corner, the second the
    // lower right, and the remaining cells keep "0".
    const int cells[8] = {0, 1, 4, 5, 10, 11, 14, 15};
    for (int i = 0; i < 8; ++i)
        q.LabT21502(cells[i]) = integerText(w[i + 1]);
    const int n = uniform(3, 2);
    q.LabT21504 = integerText(n);
    const std::int64_t exponent = arith::NumericRounded(utf8(platform::trimSpaces(q.LabT21504)));
    // The determinant of a block diagonal matrix is the product of its blocks' determinants, and
    // that of its nth power is this product to the nth. Blocks (1, 2; 3, 4) and (2, 1; 1, 1) give
    // -2·1 = -2, so an exponent of 3 yields -8.
    const std::int64_t det = std::int64_t(w[1] * w[4] - w[2] * w[3]) * std::int64_t(w[5] * w[8] - w[6] * w[7]);
    std::int64_t key = 1;
    for (std::int64_t i = 0; i < exponent; ++i)
        key *= det;
    q.LabT15Jd = integerText(key);
    return q;
}

int scoreBlockPower(const BlockPowerQuestion &q, const QString &typed, BoxMark &mark)
{
    const bool right = answerMatches(Comparison::Trimmed, typed, q.LabT15Jd);
    mark = markFor(right);
    return right ? 9 : 0;
}

int Inverse3Question::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    return scoreInverse3(*this, typed, marks);
}

int ShiftedInverseQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    return scoreShiftedInverse(*this, typed, marks);
}

int PolynomialInverseQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return scorePolynomialInverse(*this, typed[0], typed[1], marks[0], marks[1]);
}

int BlockPowerQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreBlockPower(*this, typed[0], marks[0]);
}

namespace {
// Where the six scored cells of question 11 sit in its 4x4 answer grid.
constexpr int productCells[6] = {0, 1, 2, 4, 5, 6};
} // namespace

// Boxes 0 to 15 are the 4x4 grid and box 16 is the determinant. The six scored cells are not
// adjacent, so they are gathered into a compact array for marking and their marks are copied back.
// Marks of the other grid cells are not written.
int ProductTransposeQuestion::score(std::span<const QString, 17> typed, std::span<BoxMark, 17> marks) const
{
    std::array<QString, 6> cellTexts;
    std::array<BoxMark, 6> cellMarks{};
    for (int k = 0; k < 6; ++k)
        cellTexts[k] = typed[productCells[k]];
    const int points = scoreProductTranspose(*this, cellTexts, typed[16], cellMarks, marks[16]);
    for (int k = 0; k < 6; ++k)
        marks[productCells[k]] = cellMarks[k];
    return points;
}

// Fills the six scored cells and the determinant; the other grid boxes keep what the caller put
// there.
void ProductTransposeQuestion::rightAnswer(std::span<QString, 17> typed) const
{
    for (int k = 0; k < 6; ++k)
        typed[productCells[k]] = LabT11Jd(k);
    typed[16] = LabT11Jd(6);
}

void PolynomialInverseQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    // (A + z1 E)(A + z2 E) = z3 E: the inverse of A + z1 E is (A + z2 E) / z3.
    const QStringList z = LabT21408.split(QLatin1Char('#'));
    const int z2 = z.value(1).toInt();
    const int z3 = z.value(2).toInt();
    // A negative z2 brings its own minus sign, so a plus is written only for the rest.
    const QString inside = QStringLiteral("A%1%2E").arg(z2 >= 0 ? QStringLiteral("+") : QString()).arg(z2);
    typed[0] = QStringLiteral("是");
    // A negative z3 is shown as a minus before the bracket, a form inverseMatches accepts:
    // "3#-5#-2" gives "-(A-5E)/2".
    typed[1] = z3 > 0 ? QStringLiteral("(%1)/%2").arg(inside).arg(z3) : QStringLiteral("-(%1)/%2").arg(inside).arg(-z3);
}

} // namespace exams::kinds
