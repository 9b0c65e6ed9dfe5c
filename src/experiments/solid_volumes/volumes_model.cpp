/*
 * Makes the volume tasks from random numbers, scores typed answers, and does the sums of the work
 * area and the calculator. generateVolumes has the SetT functions fill a VolumesTasks with
 * vertices, shown copies and answers in doubles. scoreVolumes, which needs those vertices, works
 * the volumes out again in exact fractions and falls back on the stored answers. In that exact
 * arithmetic an empty optional means no value and is passed upwards. The matrix and calculator
 * functions work apart from the tasks.
 */
#include "experiments/solid_volumes/volumes_model.h"

#include "platform/text.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace experiments::volumes {

bool VertexSet::isFinite() const
{
    for (const Point3 &p : points_)
        for (double c : p)
            if (!std::isfinite(c))
                return false;
    return true;
}

// The sign follows the order of the columns, so the tasks take the absolute value. With edges as
// columns that is the volume of their parallelepiped, six times that of their tetrahedron.
double Det3(const Matrix3 &m)
{
    // Sarrus with rows 0–2 and columns 1–3 of the classic arrays (0–2 here).
    const double positive = m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1];
    const double negative = m[0][2] * m[1][1] * m[2][0] + m[0][0] * m[1][2] * m[2][1] + m[0][1] * m[1][0] * m[2][2];
    return positive - negative;
}

Matrix3 columnsMatrix(const Point3 &a, const Point3 &b, const Point3 &c)
{
    Matrix3 m{};
    for (int r = 0; r < 3; ++r) {
        m[r][0] = a[r];
        m[r][1] = b[r];
        m[r][2] = c[r];
    }
    return m;
}

Point3 minus(const Point3 &p, const Point3 &q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }

double Distance3(const Point3 &p, const Point3 &q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// Halves go away from zero: 2.25 gives 2.3 and −2.25 gives −2.3. NaN and infinity pass through,
// and T5One tests for them afterwards.
double roundTenths(double v)
{
    if (v >= 0)
        return std::trunc(10 * v + 0.5) / 10;
    return -std::trunc(10 * std::abs(v) + 0.5) / 10;
}

double truncTenths(double v) { return std::trunc(10 * v) / 10; }

QString vertexCaption(const Point3 &p)
{
    return QStringLiteral("(%1,%2,%3),").arg(numberText(p[0]), numberText(p[1]), numberText(p[2]));
}

QString apexCaption(const Point3 &p)
{
    auto text = [](double v) { return v < 0 ? numberText(v) : QStringLiteral(" ") + numberText(v); };
    return QStringLiteral("(%1,%2,%3)").arg(text(p[0]), text(p[1]), text(p[2]));
}

namespace {

int draw(const RandomSource &rnd, double base, double span)
{
    // For rnd in [0, 1), draw(rnd, 40, 10) gives 40 to 49: 0.37 makes trunc(43.7) = 43.
    return static_cast<int>(std::trunc(base + span * rnd()));
}

// The point at azimuth a, elevation e and length r (degrees, π taken as 3.1415926),
// each coordinate truncated to tenths.
Point3 spherical(int a, int e, int r)
{
    constexpr double Pi = 3.1415926;
    const double ar = a * Pi / 180, er = e * Pi / 180;
    // Elevation lifts towards y; azimuth 0 is the x axis and 90 the z axis. spherical(45, 60, 16)
    // has length 8 in the ground plane, so x and z are 5.65… cut to 5.6, and y is 13.85… cut to
    // 13.8.
    return {truncTenths(r * std::cos(er) * std::cos(ar)), truncTenths(r * std::sin(er)),
            truncTenths(r * std::cos(er) * std::sin(ar))};
}

// The three edge ends of tasks 2 and 3: end 3 steep, end 1 near the x axis, end 2 near
// the z axis, in this order of draws.
void drawEdgeEnds(VertexSet &v, const RandomSource &rnd)
{
    // For rnd in [0, 1) a is 40 to 49. Ends 1 and 2 take their azimuths from it, −9 to 9 and 80 to
    // 98, so it is drawn first. End 3 rises 45 to 89 degrees between them, which keeps the three
    // edges out of one plane.
    const int a = draw(rnd, 40, 10);
    const int e = draw(rnd, 45, 45);
    const int r = draw(rnd, 15, 5);
    v.vertex(3) = spherical(a, e, r);
    const int a1 = a - draw(rnd, 40, 10);
    const int e1 = static_cast<int>(std::trunc(-10 * rnd()));
    const int r1 = draw(rnd, 15, 5);
    v.vertex(1) = spherical(a1, e1, r1);
    const int a2 = draw(rnd, 40, 10) + a;
    const int e2 = static_cast<int>(std::trunc(-10 * rnd()));
    const int r2 = draw(rnd, 15, 5);
    v.vertex(2) = spherical(a2, e2, r2);
}

void drawCorner(VertexSet &v, const RandomSource &rnd, double span)
{
    for (int i = 0; i < 3; ++i)
        v(i, 0) = std::trunc(-span * rnd()) / 10;
}

void translate(VertexSet &v, int last)
{
    // Until here vertices 1 to last are edges from the origin, and adding the corner makes them
    // points. The corner must be set and sums of edges formed before this; a later sum of two
    // would hold the corner twice.
    for (int i = 0; i < 3; ++i)
        for (int j = 1; j <= last; ++j)
            v(i, j) = roundTenths(v(i, j) + v(i, 0));
}

void copyShown(const VertexSet &from, VertexSet &to)
{
    // The target's count sets how many are copied, so trailing vertices such as an apex stay
    // behind when it is shorter. The source must hold at least as many.
    for (int j = 0; j < to.count(); ++j)
        to.vertex(j) = from.vertex(j);
}

} // namespace

void SetT3(VolumesTasks &t, const RandomSource &rnd)
{
    VertexSet &v = t.T3Vtx;
    drawEdgeEnds(v, rnd);
    drawCorner(v, rnd, 50);
    translate(v, 3);
    copyShown(v, t.T3VtxShown);
    const Point3 &o = v.vertex(0);
    // Taken from the moved and rounded vertices, the ones copied for showing, not from the angles
    // drawn. Edges of 6 along the axes would give 216 / 6 = 36.
    t.TaskAnswer[3] =
        std::abs(Det3(columnsMatrix(minus(v.vertex(1), o), minus(v.vertex(2), o), minus(v.vertex(3), o)))) / 6;
}

void SetT2(VolumesTasks &t, const RandomSource &rnd)
{
    VertexSet &v = t.T2Vtx;
    drawEdgeEnds(v, rnd);
    drawCorner(v, rnd, 80);
    // The other four corners are sums of edges, numbered as the parallelepiped's face table
    // expects, and must be formed before translate.
    for (int i = 0; i < 3; ++i) {
        v(i, 4) = v(i, 2) + v(i, 1);
        v(i, 5) = v(i, 3) + v(i, 1);
        v(i, 6) = v(i, 3) + v(i, 2);
        v(i, 7) = v(i, 2) + v(i, 1) + v(i, 3);
    }
    translate(v, 7);
    copyShown(v, t.T2VtxShown);
    const Point3 &o = v.vertex(0);
    t.TaskAnswer[2] =
        std::abs(Det3(columnsMatrix(minus(v.vertex(1), o), minus(v.vertex(2), o), minus(v.vertex(3), o))));
}

// Cuts a three-sided pyramid twice. d holds whole-number directions down from the apex (0, h, 0),
// and stretching each by `top` and by `bottom` gives two points on one edge. For rnd in [0, 1) top
// is 1.0 to 1.5 and bottom 2.0 to 2.5, so the upper triangle stays nearer the apex.
void SetT4(VolumesTasks &t, const RandomSource &rnd)
{
    VertexSet &v = t.T4Vtx;
    const double root3 = std::sqrt(3.0);
    const double h = std::trunc(300 + 51 * rnd()) / 10;
    v.vertex(6) = {0, h, 0};
    Point3 d[3];
    // The edges keep apart: the first has z above 0, the second x below 0, the third z below 0.
    // The remaining horizontal coordinate depends on the one just drawn, so the order matters: z =
    // 6 gives x = trunc(−1.46 + 8 · rnd), from −1 to 6.
    d[0][2] = draw(rnd, 5, 6);
    d[0][1] = -draw(rnd, 15, 6);
    d[0][0] = std::trunc(2 - d[0][2] / root3 + 8 * rnd());
    d[1][0] = -draw(rnd, 5, 6);
    d[1][1] = -draw(rnd, 15, 6);
    const double c = root3 * d[1][0] + 5;
    d[1][2] = std::trunc(c + 2 * std::abs(c) * rnd());
    d[2][2] = -draw(rnd, 5, 6);
    d[2][1] = -draw(rnd, 15, 6);
    d[2][0] = std::trunc(2 + d[2][2] / root3 + 8 * rnd());
    const double top = std::trunc(10 + 6 * rnd()) / 10;
    const double bottom = std::trunc(20 + 6 * rnd()) / 10;
    for (int k = 0; k < 3; ++k) {
        // k is the lower and k + 3 the upper point of one edge: with h = 32 and d = (3, −16, 6),
        // bottom 2.2 gives (6.6, −3.2, 13.2) and top 1.2 gives (3.6, 12.8, 7.2).
        v.vertex(k) = {d[k][0] * bottom, roundTenths(h + d[k][1] * bottom), d[k][2] * bottom};
        v.vertex(k + 3) = {d[k][0] * top, roundTenths(h + d[k][1] * top), d[k][2] * top};
    }
    const Point3 &e = v.vertex(6);
    const double big =
        std::abs(Det3(columnsMatrix(minus(v.vertex(0), e), minus(v.vertex(1), e), minus(v.vertex(2), e))));
    const double small =
        std::abs(Det3(columnsMatrix(minus(v.vertex(3), e), minus(v.vertex(4), e), minus(v.vertex(5), e))));
    t.TaskAnswer[4] = (big - small) / 6;
    copyShown(v, t.T4VtxShown);
}

void T5Three(VolumesTasks &t, const RandomSource &rnd)
{
    VertexSet &v = t.T5Vtx;
    // Puts vertices 4 to 6 on the edges from apex 8 to base vertices 0 to 2, which must be set
    // already. `along` is 0 at the apex and 1 at the base: apex height 40 and y = 20 give 0.5, so
    // base (12, 0, 16) leads to (6, 20, 8).
    for (int k = 4; k <= 6; ++k) {
        const double y = std::trunc(150 + 101 * rnd()) / 10;
        const double along = (y - v(1, 8)) / (v(1, k - 4) - v(1, 8));
        v(0, k) = roundTenths(v(0, 8) + (v(0, k - 4) - v(0, 8)) * along);
        v(1, k) = y;
        v(2, k) = roundTenths(v(2, 8) + (v(2, k - 4) - v(2, 8)) * along);
    }
}

// Finds vertex 7 where the plane through 4, 5 and 6 meets the edge from apex 8 to base vertex 3,
// so that the upper face is flat up to rounding. On false, vertex 7 keeps its old value.
bool T5One(VolumesTasks &t)
{
    VertexSet &v = t.T5Vtx;
    const Point3 a = minus(v.vertex(5), v.vertex(4));
    const Point3 b = minus(v.vertex(6), v.vertex(4));
    const Point3 n = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    auto dot = [](const Point3 &p, const Point3 &q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    const double delta = -dot(n, v.vertex(4));
    const Point3 edge = minus(v.vertex(3), v.vertex(8));
    const double divisor = dot(n, edge);
    // An edge parallel to the plane meets it nowhere: this pass fails.
    if (divisor == 0 || !std::isfinite(divisor))
        return false;
    // Solves n · (apex + s · edge) + delta = 0, with s = 0 at the apex and 1 at the base. For n =
    // (0, 1, 0), plane height 20 and apex height 40, delta is −20, the divisor −40 and s = 0.5.
    const double s = -(dot(n, v.vertex(8)) + delta) / divisor;
    Point3 p;
    for (int i = 0; i < 3; ++i) {
        p[std::size_t(i)] = roundTenths(v(i, 8) + s * edge[std::size_t(i)]);
        if (!std::isfinite(p[std::size_t(i)]))
            return false;
    }
    v.vertex(7) = p;
    return true;
}

void SetT5(VolumesTasks &t, const RandomSource &rnd)
{
    constexpr double Pi = 3.141592;
    VertexSet &v = t.T5Vtx;
    // For rnd in [0, 1) each step is 50 to 89 degrees, so the fourth vertex ends at 356 or less
    // and the base goes once round, in order. The split along 0–2 in the answer relies on this.
    int phi = draw(rnd, 50, 40);
    for (int k = 0; k <= 3; ++k) {
        if (k > 0)
            phi += draw(rnd, 50, 40);
        const double radians = phi * Pi / 180;
        v.vertex(k) = {std::trunc(200 * std::cos(radians)) / 10, 0, std::trunc(200 * std::sin(radians)) / 10};
    }
    v.vertex(8) = {0, std::trunc(400 + 101 * rnd()) / 10, 0};
    t.t5Passes = 0;
    // Redraws the upper points until vertex 7 has a height from 5 to 30; base and apex stay. The
    // passes have no limit, and the accepted one is counted too. T5One comes first in the test
    // because vertex 7 is fresh only when it succeeds.
    for (;;) {
        ++t.t5Passes;
        T5Three(t, rnd);
        if (T5One(t) && v(1, 7) >= 5 && v(1, 7) <= 30)
            break;
    }
    const Point3 &apex = v.vertex(8);
    auto pyramid = [&](int p, int q, int r) {
        return std::abs(
            Det3(columnsMatrix(minus(v.vertex(p), apex), minus(v.vertex(q), apex), minus(v.vertex(r), apex))));
    };
    // The base is split along 0–2 and the cut along 4–6. The two pyramids from the apex to the cut
    // are taken from the two that reach the base.
    t.TaskAnswer[5] = (pyramid(0, 1, 2) + pyramid(0, 2, 3) - pyramid(4, 5, 6) - pyramid(4, 6, 7)) / 6;
    copyShown(v, t.T5VtxShown);
}

// The order decides which random numbers a task gets, so changing it changes the tasks of a given
// sequence. SetT5 takes three numbers a pass for an unfixed number of passes, so a task placed
// after it would start at a varying point.
void generateVolumes(VolumesTasks &t, const RandomSource &rnd)
{
    SetT3(t, rnd);
    SetT2(t, rnd);
    SetT4(t, rnd);
    SetT5(t, rnd);
}

// ----- Scoring -----

bool hasFullWidthPunctuation(const QString &typed)
{
    return typed.contains(QChar(0xFF08)) || typed.contains(QChar(0xFF09)) || typed.contains(QChar(0xFF0C));
}

QString fullWidthMessage() { return QStringLiteral("输入格式错误，请检查是否是在英文状态下输入！"); }

namespace {

// Mid(text, start, length) of the classic string functions (positions from 1); a cut
// that those functions refuse (a negative length) gives nothing.
std::optional<QString> cut(const QString &text, qsizetype start, qsizetype length)
{
    if (start < 1 || length < 0)
        return std::nullopt;
    return text.mid(start - 1, length);
}

// The three pieces of a typed point, blanks removed: x between the first character and
// the first comma, y up to the next comma, z up to the last character. A piece that
// cannot be cut is empty, so it holds no number.
std::array<QString, 3> pointPieces(const QString &typed)
{
    QString text = typed;
    text.remove(QLatin1Char(' '));
    auto piece = [](const std::optional<QString> &p) { return p ? *p : QString(); };
    const qsizetype c1 = text.indexOf(QLatin1Char(',')) + 1; // 0 when there is none
    // For "(1,2,3)" c1 is 3, so x is "1"; the rest "2,3)" has c2 = 2, giving y = "2" and z = "3".
    // The outer characters are dropped without a look at them, so "1,2,3" leaves x and z empty.
    const QString x = c1 == 0 ? QString() : piece(cut(text, 2, c1 - 2));
    const QString rest = c1 == 0 ? text : text.mid(c1);
    const qsizetype c2 = rest.indexOf(QLatin1Char(',')) + 1;
    const QString y = c2 == 0 ? QString() : piece(cut(rest, 1, c2 - 1));
    const QString z = c2 == 0 ? piece(cut(rest, 1, rest.size() - 1)) : piece(cut(rest, c2 + 1, rest.size() - c2 - 1));
    return {x, y, z};
}

} // namespace

std::optional<Point3> readPoint(const QString &typed)
{
    const std::array<QString, 3> pieces = pointPieces(typed);
    Point3 point{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each coordinate as a number box reads it: one that does not begin with a number
        // ("", "x", "nan") or that no double holds makes the point unreadable, never 0.
        if (!trimmedBeginsWithNumber(pieces[i]) || !std::isfinite(numberValue(pieces[i])))
            return std::nullopt;
        point[i] = numberValue(pieces[i]);
    }
    return point;
}

BoxMark scoreVolume(const QString &typed, const Ratio &key, const Ratio &fullTolerance, int full, int partial)
{
    if (!trimmedBeginsWithNumber(typed))
        return {};
    if (withinTolerance(typed, key, fullTolerance))
        return {VolumeMark::Right, full};
    if (withinTolerance(typed, key, Ratio{1, 1}))
        return {VolumeMark::Near, partial};
    return {};
}

BoxMark scorePoint(const QString &typed, const Point3 &key)
{
    QString text = trimShownBlanks(typed);
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return {};
    const std::array<QString, 3> pieces = pointPieces(text);
    const Ratio fullTolerance{1, 10000}, nearTolerance{1, 1};
    // The weakest coordinate decides: if one meets only the wider tolerance the point drops from
    // 20 to 10, and if one misses both it gets the default mark.
    bool full = true, near = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const QString &piece = pieces[i];
        const std::optional<Ratio> k = shownValue(key[i]);
        // A coordinate without a number ("", "x", "nan") or with one no double holds
        // ("1e-400") makes the point wrong, never 0.
        if (!k || !exactNumber(piece))
            return {};
        full = full && withinTolerance(piece, *k, fullTolerance);
        near = near && withinTolerance(piece, *k, nearTolerance);
    }
    if (full)
        return {VolumeMark::Right, 20};
    if (near)
        return {VolumeMark::Near, 10};
    return {};
}

namespace {

using ExactPoint = std::array<Ratio, 3>;

std::optional<ExactPoint> exactPoint(const VertexSet &v, int j)
{
    ExactPoint p{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<Ratio> c = shownValue(v(i, j));
        if (!c)
            return std::nullopt;
        p[std::size_t(i)] = *c;
    }
    return p;
}

// |det(a − o, b − o, c − o)|, exactly.
std::optional<Ratio> exactTriple(const VertexSet &v, int a, int b, int c, int o)
{
    std::array<ExactPoint, 3> e{};
    const std::optional<ExactPoint> origin = exactPoint(v, o);
    if (!origin)
        return std::nullopt;
    const int ends[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        const std::optional<ExactPoint> p = exactPoint(v, ends[k]);
        if (!p)
            return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<Ratio> d = (*p)[i] - (*origin)[i];
            if (!d)
                return std::nullopt;
            e[std::size_t(k)][i] = *d;
        }
    }
    // Rows of the matrix are the coordinates, columns the three edges.
    auto m = [&](int r, int col) { return e[std::size_t(col)][std::size_t(r)]; };
    std::optional<Ratio> sum = Ratio{};
    // A row lists the columns taken from matrix rows 0, 1 and 2: {1, 2, 0} is m(0,1) · m(1,2) ·
    // m(2,0). The first three products are added, the last three subtracted, as in Det3.
    const int terms[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}};
    for (int t = 0; t < 6 && sum; ++t) {
        std::optional<Ratio> product = m(0, terms[t][0]) * m(1, terms[t][1]);
        product = product ? *product * m(2, terms[t][2]) : std::nullopt;
        if (!product)
            return std::nullopt;
        sum = t < 3 ? *sum + *product : *sum - *product;
    }
    if (!sum)
        return std::nullopt;
    return abs(*sum);
}

std::optional<Ratio> sixth(const std::optional<Ratio> &v) { return v ? *v / Ratio{6, 1} : std::nullopt; }

std::optional<Ratio> sumOf(std::initializer_list<std::pair<int, std::optional<Ratio>>> terms)
{
    Ratio total{};
    for (const auto &[sign, term] : terms) {
        if (!term)
            return std::nullopt;
        const std::optional<Ratio> next = sign > 0 ? total + *term : total - *term;
        if (!next)
            return std::nullopt;
        total = *next;
    }
    return total;
}

} // namespace

std::optional<Ratio> exactVolume(const VolumesTasks &t, int task)
{
    // These splits must match the SetT functions: the same vertices and apex, and a sixth except
    // for the parallelepiped of task 2.
    switch (task) {
    case 2:
        return exactTriple(t.T2Vtx, 1, 2, 3, 0);
    case 3:
        return sixth(exactTriple(t.T3Vtx, 1, 2, 3, 0));
    case 4:
        return sixth(sumOf({{1, exactTriple(t.T4Vtx, 0, 1, 2, 6)}, {-1, exactTriple(t.T4Vtx, 3, 4, 5, 6)}}));
    case 5:
        return sixth(sumOf({{1, exactTriple(t.T5Vtx, 0, 1, 2, 8)},
                            {1, exactTriple(t.T5Vtx, 0, 2, 3, 8)},
                            {-1, exactTriple(t.T5Vtx, 4, 5, 6, 8)},
                            {-1, exactTriple(t.T5Vtx, 4, 6, 7, 8)}}));
    default:
        return std::nullopt;
    }
}

VolumesScore scoreVolumes(const VolumesTasks &t, const QString &answer2, const QString &answer3, const QString &point,
                          const QString &answer4, const QString &answer5)
{
    const Ratio tenThousandth{1, 10000}, thousandth{1, 1000};
    auto volume = [&](const QString &typed, int task, const Ratio &tolerance, int full, int partial) {
        // A key that cannot be computed exactly falls back on its shown decimal.
        const std::optional<Ratio> key = exactVolume(t, task) ? exactVolume(t, task) : shownValue(t.TaskAnswer[task]);
        return key ? scoreVolume(typed, *key, tolerance, full, partial) : BoxMark{};
    };
    VolumesScore s;
    s.answer2 = volume(answer2, 2, tenThousandth, 15, 8);
    s.answer3 = volume(answer3, 3, tenThousandth, 15, 8);
    s.point = scorePoint(point, t.T4Vtx.vertex(6));
    s.answer4 = volume(answer4, 4, tenThousandth, 20, 10);
    s.answer5 = volume(answer5, 5, thousandth, 30, 15);
    s.total = std::min(100, s.answer2.points + s.answer3.points + s.point.points + s.answer4.points + s.answer5.points);
    return s;
}

// ----- Work area -----

VertexSet MtoV(const Matrix3 &m)
{
    // Column c becomes edge end c + 1 from a corner at the origin. The other corners are the sums
    // SetT2 uses, so the parallelepiped's drawers can take the set.
    VertexSet v(8);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            v(r, c + 1) = m[r][c];
        v(r, 0) = 0;
        v(r, 4) = v(r, 2) + v(r, 1);
        v(r, 5) = v(r, 3) + v(r, 1);
        v(r, 6) = v(r, 3) + v(r, 2);
        v(r, 7) = v(r, 2) + v(r, 1) + v(r, 3);
    }
    return v;
}

Matrix3 readCells(const std::array<QString, 9> &cells, CellReader &read)
{
    Matrix3 m{};
    // Cells come column by column, unlike the calculator's: cell 5 is 3 · 1 + 2, so row 3 of
    // column 2. The loop goes on after a refusal, so the caller asks the reader before using the
    // matrix.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m[r][c] =
                read(cells[std::size_t(3 * c + r)], cellName(QStringLiteral("行列式 D 的"), r + 1, c + 1), 3 * c + r);
    return m;
}

QString cellText(double value)
{
    if (value == 0)
        return QStringLiteral(" 0");
    QString text = numberText(value);
    // The zero before the point is dropped: 0.5 becomes " .5" and −0.5 becomes "-.5", where
    // removing index 1 keeps the minus.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value < 0 ? text : QStringLiteral(" ") + text;
}

// Adds k times column j to column i. All three texts are read before refusal is checked, and
// `result` is written only when the outcome is Applied.
ColumnOpOutcome applyColumnOperation(const Matrix3 &source, const QString &iText, const QString &kText,
                                     const QString &jText, Matrix3 &result, CellReader &read)
{
    const double iValue = read(iText, QStringLiteral("列标 i"), 0);
    const double k = read(kText, QStringLiteral("倍数 k"), 1);
    const double jValue = read(jText, QStringLiteral("列标 j"), 2);
    if (read.refused())
        return ColumnOpOutcome::Refused;
    // A column is its number rounded half to even: 1.5 and 2.5 both name column 2.
    auto column = [](double v) {
        const double n = platform::roundHalfEven(v);
        // 0 stands for no such column: 0.4 rounds to 0 and 3.5 to 4, both outside 1 to 3.
        return n >= 1 && n <= 3 ? int(n) : 0;
    };
    const int i = column(iValue), j = column(jValue);
    if (i == 0 || j == 0)
        return ColumnOpOutcome::Ignored;
    if (i == j)
        return ColumnOpOutcome::EqualColumns;
    // The multiplier is kept as typed: 0.1 stays 0.1, 1/3 one third. The sum is taken on
    // the decimals the cells show, exactly, so that a chain of operations on decimals
    // shows decimals (−4.8 − 0.8 × −5.48 is −0.416, never −0.415999999999999).
    const std::optional<Ratio> exactK = exactCellValue(kText);
    result = source;
    // i and j differ here, so column j stays unchanged while column i is written. With i = 2, j =
    // 1 and k = 3 the row (1, 4, 0) becomes (1, 7, 0).
    for (int r = 0; r < 3; ++r) {
        const std::optional<Ratio> a = shownValue(result[r][j - 1]), b = shownValue(result[r][i - 1]);
        const std::optional<Ratio> product = exactK && a ? *exactK * *a : std::nullopt;
        const std::optional<Ratio> sum = product && b ? *product + *b : std::nullopt;
        // A row in which an exact step has no value falls back to double arithmetic.
        result[r][i - 1] = sum ? toDouble(*sum) : k * result[r][j - 1] + result[r][i - 1];
    }
    return ColumnOpOutcome::Applied;
}

QString equalColumnsMessage() { return QStringLiteral("您输入的列标相等，错误！请重新输入"); }

// A step past the limit is refused, not shortened: value stays as it was and the result is false.
bool ZoomScale::zoomIn()
{
    const float next = value * 1.2f;
    if (next > MaxZoom)
        return false;
    value = next;
    return true;
}

bool ZoomScale::zoomOut()
{
    const float next = value / 1.2f;
    if (next < MinZoom)
        return false;
    value = next;
    return true;
}

namespace {
// Cell k of the calculator is row k div 3, column k mod 3.
QString calculatorCellName(int k) { return cellName(QStringLiteral("行列式"), k / 3 + 1, k % 3 + 1); }
} // namespace

CalculatorResult calculateDeterminant(const std::array<QString, 9> &cells)
{
    // Each cell's whole text is one number or fraction; every cell must be filled, and a
    // number too small to hold is no 0.
    CellReader read(CellReader::Empty::Refused);
    double a[3][3];
    for (int k = 0; k < 9; ++k)
        a[k / 3][k % 3] = read(cells[std::size_t(k)], calculatorCellName(k), k);
    if (read.refused())
        return {std::nullopt, read.tag()};
    const double positive = a[0][0] * a[1][1] * a[2][2] + a[0][2] * a[1][0] * a[2][1] + a[0][1] * a[1][2] * a[2][0];
    const double negative = a[0][2] * a[1][1] * a[2][0] + a[0][0] * a[1][2] * a[2][1] + a[0][1] * a[1][0] * a[2][2];
    const double value = positive - negative;
    // Finite cells can still overflow: 1e200 three times on the diagonal gives infinity. The tag
    // −1 then blames no single cell; success carries −1 too, so the missing text tells the two
    // apart.
    if (!std::isfinite(value))
        return {std::nullopt, -1};
    return {QStringLiteral("=") + numberText(value), -1};
}

// Expects a cell index from 0 to 8, counted row by row; −1 names no cell.
QString calculatorCellMessage(int cell) { return cellRefusal(calculatorCellName(cell)); }

QString calculatorRangeMessage() { return QStringLiteral("行列式的值超出了可以计算的范围，请输入较小的数"); }

} // namespace experiments::volumes
