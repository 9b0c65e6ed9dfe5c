/*
 * Builds five kinds of small-matrix exercises from random integers and scores typed answers to
 * them. Each draw function writes the shown texts and the key from the same numbers into one
 * question object, and scoring later reads only the key stored there, without working the problem
 * again. The member score functions at the end forward to the free ones, which mark the boxes and
 * return the points. Successive draws take numbers from one random sequence, so reordering them
 * changes the question that a given generator state produces.
 */
#include "exams/kinds/chapter2/fill_in.h"

#include "arith/fraction.h"
#include "exams/kinds/draw_helpers.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace exams::kinds {

using namespace draw;

namespace {
// Views the key cells in place, so the array must outlive the span and its cells must be
// contiguous from first onwards. The count is not checked against the array's bounds.
template <class Array> std::span<const QString> cellsOf(const Array &array, int first, int count)
{
    return {&array(first), static_cast<std::size_t>(count)};
}

// Exact integer power by repeated multiplication. An exponent of 0 or below gives 1, and overflow
// is not checked.
std::int64_t power(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The term of coefficient c before the letter of column (1..3) in "x = 2a-3b+c".
QString termText(int c, int column)
{
    const QChar letter = QLatin1Char(static_cast<char>('a' + column - 1));
    const QString plus = column == 1 ? QString() : QStringLiteral("+");
    // A zero term becomes three blanks without a letter, which is how transformationSystemRow
    // later recognises an absent column.
    if (c == 0)
        return QStringLiteral("   ");
    if (c == 1)
        return plus + letter;
    if (c == -1)
        return QStringLiteral("-") + letter;
    // Only positive terms after the first column need an explicit plus, since a negative number
    // brings its own sign: 5 in column 2 gives "+5b", -3 gives "-3b".
    if (c > 1)
        return plus + integerText(c) + letter;
    return integerText(c) + letter;
}
} // namespace

MatrixEqualityQuestion drawMatrixEquality()
{
    int m[2][3];
    for (auto &row : m)
        for (int &cell : row)
            cell = entry();
    const bool xInFirstRow = coin();
    const int xRow = xInFirstRow ? 0 : 1;
    // The two unknowns sit in different rows and, through the loop below, different columns, so
    // neither hides the cell that reveals the other.
    const int yRow = 1 - xRow;
    const int xColumn = uniform(3, 1) - 1;
    int yColumn;
    do
        yColumn = uniform(3, 1) - 1;
    while (yColumn == xColumn);

    MatrixEqualityQuestion q;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            q.LabT2602(3 * i + j) = integerText(m[i][j]);
            q.LabT2602(3 * i + j + 6) = integerText(m[i][j]);
        }
    // Both matrices start as full copies, and each unknown then overwrites one cell of one copy.
    // With m[0][1] = 4 and x placed there, left cell 1 shows "x" while right cell 7 still shows 4,
    // the key.
    q.LabT2602(3 * xRow + xColumn) = QStringLiteral("x");
    q.LabT2602(3 * yRow + yColumn + 6) = QStringLiteral("y");
    q.LabT6Jd(0) = integerText(m[xRow][xColumn]);
    q.LabT6Jd(1) = integerText(m[yRow][yColumn]);
    return q;
}

int scoreMatrixEquality(const MatrixEqualityQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks)
{
    int right = 0;
    for (int k = 0; k < 2; ++k) {
        const bool ok = answerMatches(Comparison::AsTyped, typed[k], q.LabT6Jd(k));
        marks[k] = markFor(ok);
        right += ok ? 1 : 0;
    }
    return right == 2 ? 5 : right == 1 ? 3 : 0;
}

ScaledDeterminantQuestion drawScaledDeterminant()
{
    ScaledDeterminantQuestion q;
    const int n = uniform(3, 2);
    q.LabT2702 = integerText(n);
    int d;
    // d is the divisor in the inverse case, and a matrix with determinant 0 has no inverse.
    do
        d = entry();
    while (d == 0);
    q.LabT2704 = integerText(d);
    int k;
    do
        k = uniform(7, -3);
    while (k == 0);
    q.LabT2706 = k == 1 ? QString() : k == -1 ? QStringLiteral("-") : integerText(k);
    const bool inverse = coin();
    q.LabT2708 = inverse ? QStringLiteral("-1") : QStringLiteral("*");
    // Scaling a matrix of order n by k multiplies its determinant by k^n. For k = -2, n = 3, d = 4
    // this is -8: the inverse case hands "-8/4" to the reduction, the adjugate case gives -8 * 16
    // = -128.
    const std::int64_t kn = power(k, n);
    if (inverse) {
        // |k A^-1| = k^n / d
        const QString sign = kn * d < 0 ? QStringLiteral("-") : QString();
        // Absolute values on both sides keep a minus out of the denominator; the combined sign
        // stands once, in front.
        const QString text = sign + integerText(std::llabs(kn)) + QLatin1Char('/') + integerText(std::abs(d));
        q.LabT7Jd = fromUtf8(arith::FracReduce(utf8(text)));
    } else {
        // |k A*| = k^n d^(n-1)
        q.LabT7Jd = integerText(kn * power(d, n - 1));
    }
    return q;
}

int scoreScaledDeterminant(const ScaledDeterminantQuestion &q, const QString &typed, BoxMark &mark)
{
    const bool right = !typed.isEmpty() && answerMatches(Comparison::AsTyped, typed, q.LabT7Jd);
    mark = markFor(right);
    return right ? 5 : 0;
}

LinearCombinationQuestion drawLinearCombination()
{
    int a[4], b[4];
    for (int &v : a)
        v = entry();
    for (int &v : b)
        v = entry();
    const int p = uniform(4, 2);
    const int q2 = uniform(4, 2);
    LinearCombinationQuestion q;
    for (int i = 0; i < 4; ++i) {
        q.LabT2802(i) = integerText(a[i]);
        q.LabT2802(i + 4) = integerText(b[i]);
    }
    const bool minus = coin();
    q.LabT2812 =
        integerText(p) + (minus ? QStringLiteral("A - ") : QStringLiteral("A + ")) + integerText(q2) + QLatin1Char('B');
    // The flag that chose the sign in the shown text also chooses the operation here. For 2A - 3B
    // with cells 1 and -2 the key is 2 + 6 = 8.
    for (int i = 0; i < 4; ++i)
        q.LabT8Jd(i) = integerText(minus ? p * a[i] - q2 * b[i] : p * a[i] + q2 * b[i]);
    return q;
}

int scoreLinearCombination(const LinearCombinationQuestion &q, std::span<const QString, 4> typed,
                           std::span<BoxMark, 4> marks)
{
    return scoreCells(5, Comparison::AsTyped, cellsOf(q.LabT8Jd, 0, 4), typed, marks);
}

MatrixEquation2Question drawMatrixEquation2()
{
    int a = entry(), b = entry(), c = entry(), e = entry();
    int rhs[4];
    for (int &v : rhs)
        v = entry();
    // Redraws the whole left matrix until it is invertible, so that X exists and is unique. The
    // right side is drawn before this loop and is kept.
    while (a * e - b * c == 0) {
        a = entry();
        b = entry();
        c = entry();
        e = entry();
    }
    MatrixEquation2Question q;
    const int left[4] = {a, b, c, e};
    for (int i = 0; i < 4; ++i) {
        q.LabT2902(i) = integerText(left[i]);
        q.LabT2902(i + 4) = integerText(rhs[i]);
    }
    // X = adj(A) B / det A, with the sign of det A moved into the numerators.
    int y[4] = {e * rhs[0] - b * rhs[2], e * rhs[1] - b * rhs[3], -c * rhs[0] + a * rhs[2], -c * rhs[1] + a * rhs[3]};
    // For A = 1, 2 / 3, 4 and B = 5, 6 / 7, 8 the numerators are 6, 8, -8, -10 and the determinant
    // is -2. After the flip they are -6, -8, 8, 10 over 2, so X = -3, -4 / 4, 5.
    int det = a * e - b * c;
    if (det < 0) {
        for (int &v : y)
            v = -v;
        det = -det;
    }
    // A zero numerator gets the key "0" directly and never goes through the fraction reduction.
    for (int i = 0; i < 4; ++i)
        q.LabT9Jd(i) = y[i] == 0
                           ? QStringLiteral("0")
                           : fromUtf8(arith::FracReduce(utf8(integerText(y[i]) + QLatin1Char('/') + integerText(det))));
    return q;
}

int scoreMatrixEquation2(const MatrixEquation2Question &q, std::span<const QString, 4> typed,
                         std::span<BoxMark, 4> marks)
{
    return scoreCells(5, Comparison::Reduced, cellsOf(q.LabT9Jd, 0, 4), typed, marks);
}

TransformationMatrixQuestion drawTransformationMatrix()
{
    int m[2][3];
    for (auto &row : m)
        for (int &cell : row)
            cell = entry();
    // An all-zero row would print a line without any term. The replacement happens before the text
    // and key are written, so both show the 2.
    for (auto &row : m)
        if (row[0] == 0 && row[1] == 0 && row[2] == 0)
            row[0] = 2;
    TransformationMatrixQuestion q;
    QString lines[2] = {QStringLiteral("x = "), QStringLiteral("y = ")};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            lines[i] += termText(m[i][j], j + 1);
            q.LabT10Jd(3 * i + j) = integerText(m[i][j]);
        }
    q.LabT21002 = lines[0];
    q.LabT21003 = lines[1];
    return q;
}

// Produces seven tab-separated cells when the line has an "=": the name, "=", the a term, then a
// sign cell and a term cell for each of b and c. "y = -2a   +c" becomes "y\t=\t-2a\t\t\t+\tc".
QString transformationSystemRow(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return line;
    // Each column's term: its sign and what follows it, up to the letter.
    QString terms[3];
    bool negative[3] = {false, false, false};
    // The digits are optional because coefficients 1 and -1 are written as a bare letter. Blanks
    // left by a zero term match nothing.
    static const QRegularExpression term(QStringLiteral("([+-]?)(\\d*)([abc])"));
    for (auto it = term.globalMatch(line, equals + 1); it.hasNext();) {
        const auto m = it.next();
        // The pattern admits only a, b and c, so the index stays within 0..2. A repeated letter
        // would overwrite the earlier term.
        const int column = m.captured(3).at(0).unicode() - 'a';
        negative[column] = m.captured(1) == QLatin1String("-");
        terms[column] = m.captured(2) + m.captured(3);
    }
    QStringList cells{line.left(equals).trimmed(), QStringLiteral("=")};
    bool first = true;
    for (int column = 0; column < 3; ++column) {
        // The sign cell stays empty until some term has been written, so a leading plus is
        // dropped: "+5b" in front becomes "5b".
        if (column > 0)
            cells << (first || terms[column].isEmpty()
                          ? QString()
                          : QString(negative[column] ? QLatin1Char('-') : QLatin1Char('+')));
        if (terms[column].isEmpty()) {
            cells << QString();
            continue;
        }
        // A minus on the leading term has no sign cell to go to and is attached to the term
        // itself.
        cells << (first && negative[column] ? QStringLiteral("-") : QString()) + terms[column];
        first = false;
    }
    return cells.join(QLatin1Char('\t'));
}

int scoreTransformationMatrix(const TransformationMatrixQuestion &q, std::span<const QString, 6> typed,
                              std::span<BoxMark, 6> marks)
{
    return scoreCells(5, Comparison::AsTyped, cellsOf(q.LabT10Jd, 0, 6), typed, marks);
}

int MatrixEqualityQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return scoreMatrixEquality(*this, typed, marks);
}

// This kind has a single box, so the one-element spans are unpacked for the free function, which
// writes the mark through the reference.
int ScaledDeterminantQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreScaledDeterminant(*this, typed[0], marks[0]);
}

int LinearCombinationQuestion::score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const
{
    return scoreLinearCombination(*this, typed, marks);
}

int MatrixEquation2Question::score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const
{
    return scoreMatrixEquation2(*this, typed, marks);
}

int TransformationMatrixQuestion::score(std::span<const QString, 6> typed, std::span<BoxMark, 6> marks) const
{
    return scoreTransformationMatrix(*this, typed, marks);
}

} // namespace exams::kinds
