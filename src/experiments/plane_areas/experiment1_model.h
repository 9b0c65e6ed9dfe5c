#pragma once
// Experiment 1 (areas of plane figures by 2×2 determinants): the generated figures
// and curve, the point table with its key, the scoring, and the work area's
// determinant arithmetic. Qt Core only.

#include "experiments/experiment_model.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace experiments {

// π as the experiment's keys are computed with.
constexpr double PiPrime = 3.141592;
// What a key holds before it is first computed: more than any area of the page.
inline QString keyPlaceholder() { return QStringLiteral("99999999"); }

// The point of the circle of radius 20 at a whole angle in degrees, each coordinate
// cut (toward zero) to one decimal after adding half a unit: (int(200 cos θ + 0.5)) / 10.
QPointF circleVertex(int degrees);
// "(x,y)," for each point, without blanks.
QString vertexList(const QPointF *points, int count);

struct Experiment1Figures {
    std::array<int, 3> triangleAngles{};
    std::array<QPointF, 3> TriangleVertices{};
    QString triangleList; // Label4(24)
    QString LabT21;       // the triangle's area
    std::array<int, 6> hexagonAngles{};
    std::array<QPointF, 6> HexagonVertices{};
    QString hexagonFirst; // Label4(28): vertices 0 to 2
    QString hexagonLast;  // Label4(26): vertices 3 to 5 and "则其面积 S ="
    QString LabT22;       // the hexagon's area
};

// The figures from their angles.
void makeTriangle(Experiment1Figures &f, const std::array<int, 3> &angles);
void makeHexagon(Experiment1Figures &f, const std::array<int, 6> &angles);
// Draws the angles: θ0 = 50 + int(70r), then two steps of 50 + int(65r) (triangle);
// θ0 = 30 + int(50r), then five steps of 30 + int(45r) (hexagon).
std::array<int, 3> drawTriangleAngles(const RandomSource &rnd);
std::array<int, 6> drawHexagonAngles(const RandomSource &rnd);

// The curves of task 3, kinds 1 to 5.
struct CurveRow {
    int kind = 0;
    double a = 0, b = 0; // the interval
    double k = 0;        // drawing scale
    int formula = 0;     // index of its formula picture (√x, 1/x, x², eˣ, sin x)
    QString interval;    // the interval line under the formula
};
CurveRow curveRow(int kind);
double curveValue(int kind, double x);
// CurveKind = 1 + int(5r).
int drawCurveKind(const RandomSource &rnd);

// The point table of "确  定": 20 cells (x then y of each point, empty past the
// last), and the key LabT3. nullopt when n is missing or out of 0 < n < 9.
struct PointTable {
    QStringList cells;
    QString LabT3;
};
std::optional<PointTable> pointTable(int kind, const QString &typedCount);
QString pointCountMessage();

// The marks of task 2 and 3.
int triangleScore(const QString &typed, const QString &key);
int hexagonScore(const QString &typed, const QString &key);
int curveScore(const QString &typed, const QString &key);

// --- The work area.
// R(v): two decimals, half away from zero.
double roundTwo(double v);
// R(b + k·c), an entry of a column addition, decided on exact values: b and c as the
// result boxes show them (15 significant digits), k as typed (exactK, a fraction too), so
// that 1 + 0.005 is 1.01 as written, not the 1 of its binary double. In doubles only
// where a value cannot be held exactly.
double roundedColumnSum(double b, double c, double k, const std::optional<Ratio> &exactK);
// The column addition c_i + k c_j on m (rows of [[m00, m01], [m10, m11]]): i = 1 adds k
// times column 2 to column 1, i = 2 the other way; other i change nothing. nullopt
// when i = j (the message).
using Matrix2 = std::array<std::array<double, 2>, 2>;
QString equalColumnsMessage();
// The scale of the drawing for the largest absolute entry m.
int drawingScale(double m);
double determinant2(const Matrix2 &m);

} // namespace experiments
