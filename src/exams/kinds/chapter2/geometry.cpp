#include "exams/kinds/chapter2/geometry.h"

#include "arith/numeric.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace exams::kinds {

using namespace draw;

namespace {

// A typed coordinate or area: the box's leading number, nothing when it holds none.
std::optional<double> typedNumber(const QString &text) { return numberInBox(text); }

// A coordinate of the drawn matrix, which the generator wrote.
double readNumber(const QString &text) { return arith::NumericValue(utf8(platform::trimShownBlanks(text))); }

// P1P3 = P1P2 + P1P4 as typed, before any rounding: (1.4,1),(3,2),(4,5),(2,4) is no
// parallelogram although its rounded edges would be one.
bool parallelogramAsTyped(std::span<const double, 4> x, std::span<const double, 4> y)
{
    const double scale = 1e-9
                         * (1 + std::fabs(x[0]) + std::fabs(x[1]) + std::fabs(x[2]) + std::fabs(x[3]) + std::fabs(y[0])
                            + std::fabs(y[1]) + std::fabs(y[2]) + std::fabs(y[3]));
    return std::fabs((x[2] - x[0]) - (x[1] - x[0]) - (x[3] - x[0])) <= scale
           && std::fabs((y[2] - y[0]) - (y[1] - y[0]) - (y[3] - y[0])) <= scale;
}

struct Edge {
    int x = 0;
    int y = 0;
};

// The edge from vertex a to vertex b, each component rounded to a 16-bit integer;
// none when a component leaves that range (or a typed number was too large to read).
std::optional<Edge> edge(std::span<const double, 4> x, std::span<const double, 4> y, int a, int b)
{
    const auto ex = platform::toInt16(x[b] - x[a]);
    const auto ey = platform::toInt16(y[b] - y[a]);
    if (!ex || !ey)
        return std::nullopt;
    return Edge{*ex, *ey};
}

QString entryText(int a, int b, int c, int d) { return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d); }

} // namespace

ParallelogramQuestion drawParallelogram()
{
    int a[4];
    do {
        for (int &v : a)
            v = entry();
    } while (a[0] * a[3] - a[1] * a[2] == 0);
    ParallelogramQuestion q;
    for (int i = 0; i < 4; ++i)
        q.LabCh2T17(i) = paddedText(a[i]);
    return q;
}

QStringList acceptedEdgeMatrices(std::span<const double, 4> x, std::span<const double, 4> y)
{
    // The two edges at each vertex P1..P4 (indexes 0..3).
    static constexpr int ends[4][3] = {{0, 1, 3}, {1, 0, 2}, {2, 1, 3}, {3, 0, 2}};
    QStringList list;
    for (const auto &at : ends) {
        const auto e = edge(x, y, at[0], at[1]);
        const auto f = edge(x, y, at[0], at[2]);
        if (!e || !f)
            return {};
        list << entryText(e->x, f->x, e->y, f->y) << entryText(f->x, e->x, f->y, e->y);
    }
    return list;
}

int scoreParallelogram(const ParallelogramQuestion &q, std::span<const QString, 8> typedVertices,
                       std::span<const QString, 5> typedEdges, ParallelogramMarks &marks)
{
    auto reject = [&] {
        marks.vertices.fill(BoxMark::Wrong);
        marks.edges.fill(BoxMark::Wrong);
        return 0;
    };
    // A vertex box without a number is no vertex at all, never one at 0.
    std::array<double, 4> x{}, y{};
    for (int k = 0; k < 4; ++k) {
        const auto typedX = typedNumber(typedVertices[2 * k]);
        const auto typedY = typedNumber(typedVertices[2 * k + 1]);
        if (!typedX || !typedY)
            return reject();
        x[k] = *typedX;
        y[k] = *typedY;
    }

    // No vertex at the origin.
    for (int k = 0; k < 4; ++k)
        if (x[k] == 0 && y[k] == 0)
            return reject();
    const auto u = edge(x, y, 0, 1); // P1P2
    const auto w = edge(x, y, 0, 2); // P1P3
    const auto v = edge(x, y, 0, 3); // P1P4
    // Coordinates too far apart are not a figure this question can check.
    if (!u || !w || !v)
        return reject();
    // No side parallel to an axis (nor of no length).
    if (u->x == 0 || u->y == 0 || v->x == 0 || v->y == 0)
        return reject();
    // The parallelogram rule P1P3 = P1P2 + P1P4, on the typed values and on the edges.
    if (!parallelogramAsTyped(x, y) || w->x != u->x + v->x || w->y != u->y + v->y)
        return reject();
    // Not a rectangle (u.v = 0), and not flat (u x v = 0).
    const std::int64_t dot = std::int64_t(u->x) * v->x + std::int64_t(u->y) * v->y;
    const std::int64_t cross = std::int64_t(u->x) * v->y - std::int64_t(u->y) * v->x;
    if (dot == 0 || cross == 0)
        return reject();
    const QStringList accepted = acceptedEdgeMatrices(x, y);
    if (accepted.isEmpty())
        return reject();

    marks.vertices.fill(BoxMark::Right);
    int points = 5;

    // B must be one whole accepted matrix, cell by cell exactly as typed.
    const QString typedB = platform::trimShownBlanks(typedEdges[0]) + QLatin1Char(',')
                           + platform::trimShownBlanks(typedEdges[2]) + QLatin1Char(',')
                           + platform::trimShownBlanks(typedEdges[1]) + QLatin1Char(',')
                           + platform::trimShownBlanks(typedEdges[3]);
    if (!accepted.contains(typedB)) {
        marks.edges.fill(BoxMark::Wrong);
        return points;
    }
    for (int i = 0; i < 4; ++i)
        marks.edges(i) = BoxMark::Right;
    points += 3;

    // The typed cells are then plain integers within 16 bits, so det B is exact in
    // 64 bits; so is det P.
    auto whole = [&](const QString &text) { return arith::NumericRounded(utf8(platform::trimShownBlanks(text))); };
    const std::int64_t detP =
        whole(q.LabCh2T17(0)) * whole(q.LabCh2T17(3)) - whole(q.LabCh2T17(2)) * whole(q.LabCh2T17(1));
    const std::int64_t detB = whole(typedEdges[0]) * whole(typedEdges[3]) - whole(typedEdges[2]) * whole(typedEdges[1]);
    const double expected = std::fabs(double(detP)) * std::fabs(double(detB));
    const auto typedArea = typedNumber(typedEdges[4]);
    const bool areaRight = typedArea && std::fabs(expected - *typedArea) < 0.0001;
    marks.edges(4) = markFor(areaRight);
    if (areaRight)
        points += 2;
    return points;
}

ImageLineQuestion drawImageLine()
{
    int m[4];
    do {
        for (int &v : m)
            v = entry();
    } while (m[0] * m[3] - m[2] * m[1] != 0);
    if (m[0] == 0 && m[1] == 0 && m[2] == 0 && m[3] == 0)
        m[0] = 2;
    ImageLineQuestion q;
    for (int i = 0; i < 4; ++i)
        q.LabCh2T18(i) = paddedText(m[i]);
    return q;
}

QString imageLineText(const ImageLineQuestion &q)
{
    const double a11 = readNumber(q.LabCh2T18(0));
    const double a21 = readNumber(q.LabCh2T18(1));
    const double a12 = readNumber(q.LabCh2T18(2));
    const double a22 = readNumber(q.LabCh2T18(3));
    if (a11 == 0 && a12 == 0)
        return QStringLiteral("x=0");
    // The slope of either nonzero column (they agree, the matrix being singular),
    // rounded to thousandths, halves away from zero.
    double k = 0;
    if (a11 != 0)
        k = a21 / a11;
    if (a12 != 0)
        k = a22 / a12;
    const std::int64_t thousandths = static_cast<std::int64_t>(std::floor(std::fabs(k) * 1000 + 0.5));
    if (thousandths == 0)
        return QStringLiteral("y=0");
    QString number = QString::number(thousandths / 1000);
    if (const std::int64_t fraction = thousandths % 1000; fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        number += QLatin1Char('.') + digits;
    }
    if (thousandths == 1000)
        number.clear(); // y=x and y=-x
    return QStringLiteral("y=") + (k < 0 ? QStringLiteral("-") : QString()) + number + QLatin1Char('x');
}

int scoreImageLine(const ImageLineQuestion &q, const QString &typed, BoxMark &mark)
{
    const QString answer = platform::trimShownBlanks(typed);
    if (answer.isEmpty()) {
        mark = BoxMark::Wrong;
        return 0;
    }
    QString compact = answer;
    compact.remove(QLatin1Char(' '));
    const bool right = compact == imageLineText(q);
    mark = markFor(right);
    return right ? 2 : 0;
}

int ParallelogramQuestion::score(std::span<const QString, 13> typed, std::span<BoxMark, 13> marks) const
{
    ParallelogramMarks figure;
    const int points = scoreParallelogram(*this, typed.first<8>(), typed.last<5>(), figure);
    for (int i = 0; i <= 7; ++i)
        marks[i] = figure.vertices(i);
    for (int i = 0; i <= 4; ++i)
        marks[8 + i] = figure.edges(i);
    return points;
}

void ParallelogramQuestion::rightAnswer(std::span<QString, 13> typed) const
{
    // From P1(1, 1) with sides (2, 1) and (1, 3): B has determinant 5, so the image
    // has area 5 |det P|.
    static const char *const figure[12] = {"1", "1", "3", "2", "4", "5", "2", "4", "2", "1", "1", "3"};
    for (int k = 0; k < 12; ++k)
        typed[k] = QString::fromLatin1(figure[k]);
    auto entry = [&](int i) { return arith::NumericRounded(utf8(platform::trimSpaces(LabCh2T17(i)))); };
    typed[12] = integerText(5 * std::llabs(entry(0) * entry(3) - entry(1) * entry(2)));
}

int ImageLineQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreImageLine(*this, typed[0], marks[0]);
}

} // namespace exams::kinds
