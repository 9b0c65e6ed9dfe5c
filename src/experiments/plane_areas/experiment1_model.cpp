/*
 * Generates the figures and curve tasks of the area experiment, computes their keys and marks
 * typed answers. Angles become rounded vertices, and the vertices become both the shown text and
 * the area key, so a key always belongs to the numbers on the page. The curve's key comes instead
 * from a point table built for a typed count. Marking compares exact decimals, and the column
 * addition likewise works on exact ratios, with doubles as the fallback.
 */
#include "experiments/plane_areas/experiment1_model.h"

#include <cmath>

namespace experiments {

QPointF circleVertex(int degrees)
{
    // The half unit is added whatever the sign, so negative coordinates are cut differently: at
    // 120 degrees 200 cos t is about -100, which becomes -99.5 and then -99, so x is -9.9 while y
    // is 17.3.
    const double t = degrees * PiPrime / 180;
    return {std::trunc(200 * std::cos(t) + 0.5) / 10, std::trunc(200 * std::sin(t) + 0.5) / 10};
}

QString vertexList(const QPointF *points, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("(%1,%2),").arg(numberText(points[i].x()), numberText(points[i].y()));
    return text;
}

void makeTriangle(Experiment1Figures &f, const std::array<int, 3> &angles)
{
    f.triangleAngles = angles;
    for (int j = 0; j < 3; ++j)
        f.TriangleVertices[j] = circleVertex(angles[j]);
    const auto &v = f.TriangleVertices;
    f.triangleList = vertexList(v.data(), 3);
    // Half the absolute cross product of the two edges from vertex 0, taken from the rounded
    // vertices. The absolute value makes the result independent of the order in which the vertices
    // run.
    const double s =
        std::abs((v[1].x() - v[0].x()) * (v[2].y() - v[0].y()) - (v[2].x() - v[0].x()) * (v[1].y() - v[0].y())) / 2;
    f.LabT21 = numberText(s);
}

void makeHexagon(Experiment1Figures &f, const std::array<int, 6> &angles)
{
    f.hexagonAngles = angles;
    for (int i = 0; i < 6; ++i)
        f.HexagonVertices[i] = circleVertex(angles[i]);
    const auto &v = f.HexagonVertices;
    f.hexagonFirst = vertexList(v.data(), 3);
    // vertexList leaves a comma after its last point, which here separates the vertices from the
    // question text.
    f.hexagonLast = vertexList(v.data() + 3, 3) + QStringLiteral("则其面积 S =");
    // The fan of triangles from vertex 0.
    double s = 0;
    for (int i = 1; i <= 4; ++i)
        s += std::abs((v[i].x() - v[0].x()) * (v[i + 1].y() - v[0].y())
                      - (v[i].y() - v[0].y()) * (v[i + 1].x() - v[0].x()))
             / 2;
    f.LabT22 = numberText(s);
}

std::array<int, 3> drawTriangleAngles(const RandomSource &rnd)
{
    std::array<int, 3> a{};
    a[0] = 50 + static_cast<int>(70 * rnd());
    // With rnd below 1 each step is 50 to 114 degrees, so the last angle lies at most 228 past the
    // first and the three vertices stay well apart on the circle.
    a[1] = a[0] + 50 + static_cast<int>(65 * rnd());
    a[2] = a[1] + 50 + static_cast<int>(65 * rnd());
    return a;
}

std::array<int, 6> drawHexagonAngles(const RandomSource &rnd)
{
    std::array<int, 6> a{};
    a[0] = 30 + static_cast<int>(50 * rnd());
    for (int i = 1; i < 6; ++i)
        a[i] = a[i - 1] + 30 + static_cast<int>(45 * rnd());
    return a;
}

CurveRow curveRow(int kind)
{
    switch (kind) {
    case 1:
        // The fifth value is the position of the formula picture, which does not follow the kind:
        // kind 1, the exponential, uses picture 3.
        return {1, 0, 1, 1200, 3, QStringLiteral("曲边梯形范围：[0,1]")};
    case 2:
        return {2, 0, 1, 2000, 2, QStringLiteral("曲边梯形范围：[0,1]")};
    case 3:
        return {3, 1, 2, 2000, 1, QStringLiteral("曲边梯形范围：[1,2]")};
    case 4:
        return {4, 0, 4, 1200, 0, QStringLiteral("曲边梯形范围：[0,4]")};
    case 5:
        return {5, 0, 1.570796, 2000, 4, QStringLiteral("曲边梯形范围：[0,π/2]")};
    default:
        return {};
    }
}

double curveValue(int kind, double x)
{
    switch (kind) {
    case 1:
        return std::exp(x);
    case 2:
        return x * x;
    case 3:
        // Kind 3 has the interval [1,2], so x does not reach zero when the caller stays inside it.
        return 1 / x;
    case 4:
        return std::sqrt(x);
    case 5:
        return std::sin(x);
    default:
        return 0;
    }
}

int drawCurveKind(const RandomSource &rnd) { return 1 + static_cast<int>(5 * rnd()); }

QString pointCountMessage() { return QStringLiteral("没有输入点数 n，或 n 不在有效范围内（0 < n < 9）!!"); }

std::optional<PointTable> pointTable(int kind, const QString &typedCount)
{
    const double n = numberValue(typedCount);
    // The upper bound follows from the 20 cells: n = 8 inner points plus both ends make 10 points
    // of two cells each.
    if (typedCount.isEmpty() || n < 1 || n > 8)
        return std::nullopt;
    const CurveRow row = curveRow(kind);
    PointTable table;
    table.cells = QStringList(20, QString());
    const double h = (row.b - row.a) / (n + 1);
    // The polygon starts at the foot (a, 0); the curve points follow, and the fan's apex closes it
    // on the right.
    std::vector<QPointF> points{{row.a, 0}};
    for (int i = 0; i <= n + 1; ++i) {
        const double x = row.a + i * h;
        const QString xs = numberText(std::trunc(x * 1000 + 0.5) / 1000);
        const QString ys = numberText(std::trunc(curveValue(kind, x) * 1000 + 0.5) / 1000);
        table.cells[2 * i] = xs;
        table.cells[2 * i + 1] = ys;
        // The key uses the three-decimal texts read back, not the full values, so it matches what
        // can be worked out from the table.
        points.emplace_back(numberValue(xs), numberValue(ys));
    }
    // The fan of triangles from Q = (b, 0).
    const double b = row.b;
    double s = 0;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const QPointF &p = points[j];
        const QPointF &q = points[j + 1];
        // For x² with n = 1 the points are (0,0), (0,0), (0.5,0.25) and (1,1); seen from (1,0) the
        // triangles add 0, 0.125 and 0.25, so the key is 0.375.
        s += std::abs((p.x() - b) * q.y() - p.y() * (q.x() - b)) / 2;
    }
    table.LabT3 = numberText(s);
    return table;
}

namespace {
// Points by the distance of the typed value from the key, decided on the exact decimals
// both spell (1.49 is exactly 0.01 from 1.5); a box that does not begin with a number
// gets nothing.
struct Distance {
    QString typed;
    std::optional<Ratio> key;
    // A key that could not be read makes both tests false, so the score falls through to 0.
    bool atMost(int num, int den) const { return key && withinToleranceOrAt(typed, *key, Ratio{num, den}); }
    bool below(int num, int den) const { return key && withinTolerance(typed, *key, Ratio{num, den}); }
};
Distance distance(const QString &typed, const QString &key) { return {typed, exactNumber(key)}; }
} // namespace

int triangleScore(const QString &typed, const QString &key)
{
    const Distance d = distance(typed, key);
    return d.atMost(1, 100) ? 20 : d.atMost(1, 2) ? 10 : 0;
}

int hexagonScore(const QString &typed, const QString &key)
{
    const Distance d = distance(typed, key);
    return d.atMost(1, 100) ? 30 : d.atMost(1, 2) ? 15 : 0;
}

int curveScore(const QString &typed, const QString &key)
{
    const Distance d = distance(typed, key);
    // The tiers are tried from the narrowest, and only the last excludes its limit. With key
    // 0.375, an answer of 0.4 gets 50, 0.8 gets 30, 1.3 gets 20, and 1.375, exactly 1 away, gets
    // 0.
    return d.atMost(1, 20) ? 50 : d.atMost(1, 2) ? 30 : d.below(1, 1) ? 20 : 0;
}

// The half unit takes the sign of v, unlike in circleVertex: -1.236 becomes -124.1, is cut to -124
// and gives -1.24.
double roundTwo(double v) { return v > 0 ? std::trunc(100 * v + 0.5) / 100 : std::trunc(100 * v - 0.5) / 100; }

namespace {
// R on an exact value: the nearest hundredth, halves away from zero.
std::optional<Ratio> roundTwo(const Ratio &v)
{
    const std::optional<Ratio> scaled = v * Ratio{100, 1};
    // Keeps 2 * n + den and 2 * den below the range of __int128; larger values report failure
    // instead of overflowing.
    constexpr __int128 Limit = (__int128(1) << 120);
    if (!scaled || scaled->num > Limit || scaled->num < -Limit || scaled->den > Limit)
        return std::nullopt;
    const __int128 n = scaled->num < 0 ? -scaled->num : scaled->num;
    // Integer rounding on the magnitude, with the sign put back afterwards: 1.005 scales to 201/2,
    // and (402 + 2) / 4 = 101 gives 1.01.
    const __int128 q = (2 * n + scaled->den) / (2 * scaled->den);
    return ratio(scaled->num < 0 ? -q : q, 100);
}
} // namespace

double roundedColumnSum(double b, double c, double k, const std::optional<Ratio> &exactK)
{
    // Every exact step may come back empty; the first one that does drops out of the nested tests
    // to the calculation in doubles.
    const std::optional<Ratio> shownB = shownValue(b), shownC = shownValue(c);
    if (exactK && shownB && shownC)
        if (const std::optional<Ratio> product = *exactK * *shownC)
            if (const std::optional<Ratio> sum = *shownB + *product)
                if (const std::optional<Ratio> r = roundTwo(*sum))
                    return toDouble(*r);
    return roundTwo(b + k * c);
}

QString equalColumnsMessage() { return QStringLiteral("您输入的两个列标相等，错误！请重新输入！！"); }

int drawingScale(double m)
{
    // The bounds are inclusive, so m = 2 still takes 650. Up to m = 6 the longest drawn entry is
    // at most 1800 units, reached at m = 4 with 450.
    if (m <= 1)
        return 800;
    if (m <= 2)
        return 650;
    if (m <= 3)
        return 550;
    if (m <= 4)
        return 450;
    if (m <= 5)
        return 350;
    if (m <= 6)
        return 250;
    return 200;
}

// The sign is kept: rows (2,1) and (1,3) give 5, and swapping the columns gives -5.
double determinant2(const Matrix2 &m) { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }

} // namespace experiments
