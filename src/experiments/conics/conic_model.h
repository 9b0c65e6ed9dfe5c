#pragma once
// Experiment 8, conics: the curve x²/m² ± y²/n² = 1 (or -x²/m² + y²/n² = 1), turned
// counterclockwise by θ degrees, and its turned equation a x² + b xy + c y² = 1.
//
// The window works with π as 3.1415926; so does this model.

#include <QPointF>
#include <QString>

#include <vector>

namespace experiments {

constexpr double ConicPi = 3.1415926;
constexpr double DegreeStep = ConicPi / 180;
constexpr double ParamEnd = 6.2831852;

// Drawing units per unit of m and n, chosen so the curve fits the drawing area.
int conicScale(double m, double n);

struct StandardEquation {
    QString leadingSign; // "-" when m < 0
    QString between;     // "+" or "-"
    QString mSquared, nSquared;
};
StandardEquation standardEquation(double m, double n);

struct TurnedEquation {
    double a = 0, b = 0, c = 0;  // rounded to the nearest thousandth
    QString aText, bText, cText; // as the labels show them ("+0.25", "-0.12")
};
TurnedEquation turnedEquation(double m, double n, double thetaDegrees);

// The dots of the conic turned by θ (0 for the curve before the turn), in drawing units.
std::vector<QPointF> conicDots(double m, double n, double thetaDegrees);
// The dots of the two turned axes: the rays from the origin along the turned x axis,
// (cos θ, sin θ), and the turned y axis, (-sin θ, cos θ), `length` drawing units long.
std::vector<QPointF> turnedAxisDots(double thetaDegrees, double length = 4000);

} // namespace experiments
