/*
 * Computes the numbers, texts and dots for a conic with sides m and n, without touching any
 * widget. The signs choose the curve: a positive product of m and n gives an ellipse, otherwise a
 * hyperbola, opening along x when m is positive. Both the turned equation and the dots rest on
 * this choice, so they must agree on it.
 */
#include "experiments/conics/conic_model.h"

#include "experiments/numbers_model.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace experiments {

int conicScale(double m, double n)
{
    // The larger side alone decides the scale, and its sign does not matter.
    const double v = std::max(std::abs(m), std::abs(n));
    if (v < 6)
        return 600;
    if (v == 6)
        return 450;
    if (v == 7)
        return 300;
    if (v == 8)
        return 240;
    if (v == 9)
        return 180;
    if (v == 10)
        return 120;
    if (v < 30)
        return 90;
    // Rounding comes before the multiplication, so the result stays a multiple of 3: a side of 35
    // gives 3 * 28 = 84.
    if (v < 41)
        return 3 * static_cast<int>(platform::roundHalfEven(v - 7));
    if (v < 61)
        return 3 * static_cast<int>(platform::roundHalfEven(70 - v));
    return 45;
}

StandardEquation standardEquation(double m, double n)
{
    StandardEquation e;
    e.leadingSign = m < 0 ? QStringLiteral("-") : QString();
    e.between = n < 0 ? QStringLiteral("-") : QStringLiteral("+");
    e.mSquared = numberText(m * m);
    e.nSquared = numberText(n * n);
    return e;
}

namespace {
// To the nearest thousandth (-0.12028 is -0.12, not -0.121), never a negative zero.
double nearestThousandth(double u)
{
    // For -0.0004 the rounding yields -0.0, which equals 0 in the comparison and is returned as
    // plain 0.0.
    const double r = std::round(1000 * u) / 1000;
    return r == 0 ? 0.0 : r;
}
QString signedText(double v) { return v >= 0 ? QStringLiteral("+") + numberText(v) : numberText(v); }
} // namespace

TurnedEquation turnedEquation(double m, double n, double theta)
{
    const double phi = theta * DegreeStep;
    const double S = std::sin(phi) * std::sin(phi);
    const double C = std::cos(phi) * std::cos(phi);
    const double T = std::sin(2 * theta * DegreeStep);
    const double m2 = m * m, n2 = n * n;
    // The common denominator of the coefficients; m and n must both be nonzero, or the divisions
    // below fail.
    const double D = m2 * n2;
    TurnedEquation e;
    if (m * n > 0) {
        // With m = 3, n = 2 and no turn, S is 0 and C is 1, so a = 4/36, c = 9/36 and b = 0. At 90
        // degrees a and c change places.
        e.a = (S * m2 + C * n2) / D;
        e.b = T * (n2 - m2) / D;
        e.c = (S * n2 + C * m2) / D;
    } else {
        // The two hyperbolas differ only by sign, so one set of formulas serves both: m = 3, n =
        // -2 unturned gives a = 4/36 and c = -9/36.
        const double sigma = m > 0 ? 1 : -1;
        e.a = sigma * (C * n2 - S * m2) / D;
        e.b = sigma * T * (n2 + m2) / D;
        e.c = sigma * (S * n2 - C * m2) / D;
    }
    e.a = nearestThousandth(e.a);
    e.b = nearestThousandth(e.b);
    e.c = nearestThousandth(e.c);
    e.aText = numberText(e.a);
    e.bText = signedText(e.b);
    e.cText = signedText(e.c);
    return e;
}

std::vector<QPointF> conicDots(double m, double n, double theta)
{
    std::vector<QPointF> dots;
    const double s = conicScale(m, n);
    const double phi = theta * DegreeStep;
    const double cp = std::cos(phi), sp = std::sin(phi);
    const bool ellipse = m * n > 0;
    double t = 0;
    // The parameter is recomputed from the step, so errors do not pile up; the small tolerance
    // keeps the closing dot at 360 degrees.
    for (int step = 0; step <= 360 && t <= ParamEnd + 1e-9; ++step, t = step * DegreeStep) {
        double x, y;
        if (ellipse) {
            x = s * m * std::cos(t);
            y = s * n * std::sin(t);
        } else {
            // The asymptotic directions (every quarter turn) have no point.
            const int k = static_cast<int>(std::floor(180 * t / ConicPi + 0.05));
            // The added 0.05 makes a value like 89.999999 floor to 90, not 89. Otherwise the
            // near-zero cosine would send a dot enormously far away.
            if (k % 90 == 0)
                continue;
            if (m > 0) {
                x = s * m / std::cos(t);
                y = s * n * std::tan(t);
            } else {
                x = s * m * std::tan(t);
                y = s * n / std::cos(t);
            }
        }
        // Rotates counterclockwise about the origin: at 90 degrees (1800, 0) lands on (0, 1800).
        dots.emplace_back(x * cp - y * sp, x * sp + y * cp);
    }
    return dots;
}

std::vector<QPointF> turnedAxisDots(double theta, double length)
{
    // Each ray runs from the origin the way its axis points, whatever the angle: a dot
    // every drawing unit along it.
    std::vector<QPointF> dots;
    const double phi = theta * DegreeStep;
    const double c = std::cos(phi), s = std::sin(phi);
    // A negative length counts as 0 and a fraction is cut off. Both rays start with the origin, so
    // a length of 4000 gives 8002 dots.
    const int steps = static_cast<int>(std::max(0.0, length));
    dots.reserve(2 * static_cast<std::size_t>(steps + 1));
    for (int r = 0; r <= steps; ++r)
        dots.emplace_back(r * c, r * s);
    for (int r = 0; r <= steps; ++r)
        dots.emplace_back(-r * s, r * c);
    return dots;
}

} // namespace experiments
