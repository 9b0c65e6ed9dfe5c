/*
 * Draws two questions about 2x2 matrices shown as pictures, and scores typed numbers against them.
 * The first concerns the eigenvalues of an upper-triangular matrix, and eigenDirections supplies
 * the vectors to draw for it. The second builds a symmetric matrix from two chosen eigenvalues and
 * asks for the type and semi-axes of its curve. Both score methods read input through typedNumber
 * and then compare doubles with ==, which works because the expected values are small integers or
 * three-decimal values formed by semiAxis.
 */
#include "exams/kinds/chapter5/geometry.h"

#include "arith/numeric.h"
#include "exams/kinds/number_text.h"
#include "platform/random.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace exams::kinds {

using platform::RndInt;

namespace {

// The value of a typed number: trimmed, it must begin with a number; its leading
// numeric part is its value ("1.0", "+1", "1abc" read 1). A fraction must be a real
// one ("1/0" is no number).
std::optional<double> typedNumber(const QString &typed)
{
    const QString t = platform::trimShownBlanks(typed);
    const std::string s = t.toStdString();
    if (!beginsWithNumber(s))
        return std::nullopt;
    // A fraction takes its own path because the plain reading below would stop at the slash: "3/6"
    // is reduced to "1/2" and read as 0.5. An empty reduction means that it was not a real
    // fraction.
    if (t.contains(QLatin1Char('/'))) {
        const QString reduced = reducedAnswer(t);
        if (reduced.isEmpty())
            return std::nullopt;
        const std::string r = reduced.toStdString();
        // No slash is left when the fraction reduces to a whole number, as "4/2" does.
        const std::size_t slash = r.find('/');
        if (slash == std::string::npos)
            return arith::NumericValue(r);
        return arith::NumericValue(r.substr(0, slash)) / arith::NumericValue(r.substr(slash + 1));
    }
    return arith::NumericValue(s);
}

int sign(long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

} // namespace

// --- Question 16.

EigenPictureQuestion drawEigenPicture()
{
    EigenPictureQuestion q;
    int a00 = 0, a11 = 0, a01 = 0;
    do {
        a00 = RndInt(4, -2);
    } while (a00 == 0);
    // A triangular matrix has its eigenvalues on the diagonal, so a11 must differ from a00 to give
    // two distinct eigenvalues and two separate eigen-directions.
    do {
        a11 = RndInt(6, -3);
    } while (a11 == 0 || a11 == a00);
    do {
        a01 = RndInt(4, -2);
    } while (a01 == 0);
    q.Ch5Q16Matrix(0) = a00;
    q.Ch5Q16Matrix(1) = a01;
    q.Ch5Q16Matrix(2) = 0;
    q.Ch5Q16Matrix(3) = a11;
    q.subQuestion = RndInt(4, 1);
    return q;
}

QString EigenPictureQuestion::answerText() const
{
    const int a = Ch5Q16Matrix(0), d = Ch5Q16Matrix(3);
    // The default covers sub-questions 2 and 4, since the sum of the eigenvalues is the trace. The
    // product is the determinant a d, because A(1,0) is 0. For a = 1 and d = -2 the answers are 1,
    // -1, -1, -1.
    switch (subQuestion) {
    case 1:
        return integerText(a);
    case 3:
        return integerText(sign(static_cast<long long>(a) * d));
    default:
        return integerText(sign(a + d));
    }
}

int EigenPictureQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    const std::optional<double> v = typedNumber(typed[0]);
    bool right = false;
    if (v) {
        // Either eigenvalue is accepted, although answerText names only the first. The other
        // sub-questions want the sign itself: for a sum of -2 the answer -1 is right and -2 is
        // not.
        if (subQuestion == 1)
            right = *v == Ch5Q16Matrix(0) || *v == Ch5Q16Matrix(3);
        else if (subQuestion >= 2 && subQuestion <= 4)
            right = *v == answerText().toDouble();
    }
    return markedPoints(right, 5, marks[0]);
}

EigenDirections eigenDirections(const EigenPictureQuestion &q)
{
    const double a = q.Ch5Q16Matrix(0), b = q.Ch5Q16Matrix(1), c = q.Ch5Q16Matrix(2), d = q.Ch5Q16Matrix(3);
    // The discriminant of the characteristic polynomial. With c = 0 the root is |a - d|, so the
    // two results are the diagonal entries in descending order.
    const double root = std::sqrt((a - d) * (a - d) + 4 * b * c);
    EigenDirections e;
    e.larger = (a + d + root) / 2;
    e.smaller = (a + d - root) / 2;
    auto direction = [&](double lambda, double out[2]) {
        out[0] = 1;
        // Solves the first row (a - λ) x + b y = 0 with x = 1. For a = 1, b = 1, d = -2 the
        // directions are (1, 0) and (1, -3)/√10. Since x is 1, the length is at least 1 and the
        // division is defined.
        out[1] = b == 0 ? 0 : (lambda - a) / b;
        const double length = std::hypot(out[0], out[1]);
        out[0] /= length;
        out[1] /= length;
    };
    direction(e.larger, e.e1);
    direction(e.smaller, e.e2);
    return e;
}

// --- Question 17.

QString halfText(int twice)
{
    if (twice % 2 == 0)
        return integerText(twice / 2);
    // The sign is put on separately because a whole part of 0 cannot carry it: -1 gives "-.5" and
    // -3 gives "-1.5".
    const int whole = std::abs(twice) / 2;
    const QString digits = (whole == 0 ? QString() : integerText(whole)) + QStringLiteral(".5");
    return twice < 0 ? QLatin1Char('-') + digits : digits;
}

double semiAxis(int v)
{
    // Dividing a whole number of thousandths by 1000 gives the double nearest to the three-decimal
    // value. For v = 2 it is trunc(707.1 + 0.5) / 1000 = 0.707. v must not be 0.
    return std::trunc(1000.0 * (1.0 / std::sqrt(static_cast<double>(std::abs(v)))) + 0.5) / 1000.0;
}

ConicQuestion drawConic()
{
    ConicQuestion q;
    const int k = RndInt(5, 1);
    int m = 0;
    do {
        m = RndInt(6, 2);
    } while (m == k);
    // The sign comes after the test against k, so |m| ≠ k holds either way. The two semi-axes
    // therefore differ, and neither k + m nor k - m is 0.
    if (platform::Rnd() < 0.5)
        m = -m;
    q.Ch5Q17Lambda1 = k;
    q.Ch5Q17Lambda2 = m;
    // (1, 1) belongs to k and (1, -1) to m. For k = 1 and m = 2 the rows are 1.5, -.5 and -.5,
    // 1.5, and each row sum is k.
    q.Labch5T17(0) = q.Labch5T17(3) = halfText(k + m);
    q.Labch5T17(1) = q.Labch5T17(2) = halfText(k - m);
    return q;
}

int ConicQuestion::score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
{
    const double s1 = semiAxis(Ch5Q17Lambda1), s2 = semiAxis(Ch5Q17Lambda2);
    const std::optional<double> code = typedNumber(typed[0]);
    int points = markedPoints(code && *code == typeCode(), 3, marks[0]);
    const std::optional<double> first = typedNumber(typed[1]), second = typedNumber(typed[2]);
    points += markedPoints(first && (*first == s1 || *first == s2), 1, marks[1]);
    // The second box may hold either semi-axis but not the number in the first box. After a wrong
    // first entry it can still earn its point.
    points += markedPoints(second && (*second == s1 || *second == s2) && !(first && *first == *second), 1, marks[2]);
    return points;
}

void ConicQuestion::rightAnswer(std::span<QString, 3> typed) const
{
    typed[0] = integerText(typeCode());
    typed[1] = QString::number(semiAxis(Ch5Q17Lambda1), 'g', 6);
    typed[2] = QString::number(semiAxis(Ch5Q17Lambda2), 'g', 6);
}

} // namespace exams::kinds
