/*
 * Holds the rules of the experiment without any widget: it draws two matrices from a supplied
 * random source, grades the answer texts and transforms a face figure. The label texts double as
 * the answer key, because scoreTransformations() reads the drawn matrices back from them. Nothing
 * is remembered between calls, so the caller keeps the tasks, texts and figures.
 */
#include "experiments/transformations/experiment4_model.h"

#include <cmath>
#include <cstdint>

namespace experiments {

SingularTask drawSingularTask(const RandomSource &rnd)
{
    // For rnd() from 0 up to but not including 1, the cast cuts toward zero and gives −4 to 4,
    // with −4 just at rnd() = 0. A draw of 0.5 gives 0.5, cut to 0, and is repeated.
    auto drawNonZero = [&] {
        int v = 0;
        while (v == 0)
            v = static_cast<int>(9 * rnd() - 4);
        return v;
    };
    // Gives tenths from −1 to 1.9; a zero is replaced by 0.3, since k = 0 would empty the second
    // row.
    auto drawK = [&] {
        double k = std::trunc((3 * rnd() - 1) * 10) / 10;
        return k == 0 ? 0.3 : k;
    };
    SingularTask t;
    t.a = drawNonZero();
    t.c = drawNonZero();
    // Keeps the two columns different: a = c = 3 becomes a = 3, c = −3.
    if (t.c == t.a)
        t.c = -t.a;
    t.k = drawK();
    // Just k is redrawn, until both entries of the second row lie within ±2. For a = 4 a k of 1.9
    // gives 7.6 and is refused, while 0.5 gives 2 and passes.
    while (std::abs(t.k * t.a) > 2 || std::abs(t.k * t.c) > 2)
        t.k = drawK();
    // Row order. With a = 3 and k = 0.5, labels 0 and 2 are both 1.5, and their quotient 1 is the
    // slope 2k that slopePasses() expects.
    t.labels = {numberText(t.a * 0.5), numberText(t.c * 0.5), numberText(t.k * t.a), numberText(t.k * t.c)};
    return t;
}

std::array<int, 4> adjustComposite(std::array<int, 4> p)
{
    int zeros = 0;
    for (int v : p)
        zeros += v == 0;
    // In an invertible draw two zeros share a diagonal, so filling the first keeps the
    // determinant: {1, 0, 0, 2} becomes {1, −2, 0, 2}, still 2.
    if (zeros == 2) {
        for (int &v : p)
            if (v == 0) {
                v = -2;
                break;
            }
    }
    // Negating all four entries leaves a 2×2 determinant unchanged. This follows the zero step, so
    // {1, 0, 0, 1} goes through {1, −2, 0, 1} to {−1, 2, 0, −1}.
    if (p[0] == 1 && p[3] == 1)
        for (int &v : p)
            v = -v;
    return p;
}

std::array<int, 4> drawCompositeTask(const RandomSource &rnd)
{
    std::array<int, 4> p{};
    do {
        for (int &v : p)
            v = static_cast<int>(5 * rnd() - 2);
    } while (p[0] * p[3] - p[1] * p[2] == 0);
    return adjustComposite(p);
}

// Four boxes belong to a factor, so "2" enables 8.
int enabledFactorBoxes(const QString &count)
{
    const double n = numberValue(count);
    if (n < 1 || n > 4)
        return 0;
    return static_cast<int>(std::floor(4 * n));
}

bool factorPasses(const QString &text)
{
    const QString t = trimShownBlanks(text);
    if (t.size() == 1 && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z'))
        return true;
    const double v = numberValue(t);
    return trimmedBeginsWithNumber(t) && v > 0 && v != 1;
}

bool slopePasses(const QString &box, const QString &label0, const QString &label2)
{
    // The box's number is read exactly as every number box reads one (blanks around and
    // inside it skipped, an exponent part of it), so 0.2 is one fifth, never the double
    // beside it.
    const auto x = exactNumber(box), l0 = exactNumber(label0), l2 = exactNumber(label2);
    // A zero label 0 must be refused here: with label 2 also zero, the product test below would
    // accept any slope.
    if (!x || !l0 || !l2 || l0->num == 0)
        return false;
    // x = l2 / l0  ⇔  x·l0 = l2.
    const std::optional<Ratio> lhs = *x * *l0;
    return lhs && *lhs == *l2;
}

TransformMarks scoreTransformations(const std::array<QString, 38> &boxes, const std::array<QString, 8> &labels)
{
    TransformMarks m;
    // An empty box is never right, not even where the key is 0.
    auto is = [&](int box, double v) { return trimmedBeginsWithNumber(boxes[box]) && numberValue(boxes[box]) == v; };
    auto group = [&](int first, std::array<double, 4> values) {
        for (int i = 0; i < 4; ++i)
            if (!is(first + i, values[i]))
                return false;
        return true;
    };
    m.passed[0] = group(0, {-1, 0, 0, 1});
    m.passed[1] = group(4, {0, -1, -1, 0});
    m.passed[2] = group(8, {-1, 0, 0, -1});
    m.passed[3] = is(12, 1) && is(13, 0) && is(14, 0) && factorPasses(boxes[15]);
    m.passed[4] = is(16, 1) && is(17, 0) && is(19, 1) && factorPasses(boxes[18]);
    m.passed[5] = !labels[0].isEmpty() && slopePasses(boxes[20], labels[0], labels[2]);

    // A count of 1 earns nothing. A fraction such as 2.5 leaves four identities, whose product
    // cannot match a drawn matrix, as adjustComposite() leaves no diagonal of two ones.
    const double n = numberValue(boxes[21]);
    if (n > 1 && n <= 4) {
        using M = std::array<double, 4>;
        // Unused factors stay identities, so the product can always run over four.
        std::array<M, 4> f{M{1, 0, 0, 1}, M{1, 0, 0, 1}, M{1, 0, 0, 1}, M{1, 0, 0, 1}};
        bool filled = true;
        if (n == 2 || n == 3 || n == 4)
            for (int k = 0; k < static_cast<int>(n); ++k)
                for (int e = 0; e < 4; ++e) {
                    f[k][e] = numberValue(boxes[22 + 4 * k + e]);
                    filled = filled && trimmedBeginsWithNumber(boxes[22 + 4 * k + e]);
                }
        M r{1, 0, 0, 1};
        for (int k = 0; k < 4; ++k) { // R = M4·M3·M2·M1: each factor multiplies from the left
            const M &a = f[k];
            // The right side is built completely from the old r before it is assigned.
            r = M{a[0] * r[0] + a[1] * r[2], a[0] * r[1] + a[1] * r[3], a[2] * r[0] + a[3] * r[2],
                  a[2] * r[1] + a[3] * r[3]};
        }
        m.passed[6] = filled;
        for (int e = 0; e < 4; ++e)
            m.passed[6] = m.passed[6] && r[e] == numberValue(labels[4 + e]);
    }
    const int points[7] = {10, 10, 10, 10, 10, 10, 40};
    for (int i = 0; i < 7; ++i)
        m.points += m.passed[i] ? points[i] : 0;
    return m;
}

Face initialFace()
{
    constexpr double Pi = 3.141592;
    auto ellipse = [](double cx, double cy, double rx, double ry) {
        std::vector<QPointF> points;
        // Both ends are sampled, which closes the curve and gives the 361 points that drawing code
        // indexes.
        for (int k = 0; k <= 360; ++k) {
            const double t = k * (Pi / 180);
            points.emplace_back(500 * (cx + rx * std::cos(t)), 500 * (cy + ry * std::sin(t)));
        }
        return points;
    };
    Face f;
    f.outline = ellipse(1, 1, 1, 1);
    f.mouth = ellipse(1, 0.5, 0.25, 0.125);
    f.leftEye = ellipse(0.75, 1.4, 0.125, 0.08);
    f.rightEye = ellipse(1.25, 1.4, 0.125, 0.08);
    f.pupils = {QPointF(375, 700), QPointF(625, 700)};
    f.nose = {QPointF(375, 400), QPointF(625, 400), QPointF(500, 625)};
    f.eyebrows = {QPointF(275, 850), QPointF(475, 800), QPointF(525, 800), QPointF(725, 850)};
    return f;
}

Face transformed(const Face &face, double a, double b, double c, double d)
{
    // Both new coordinates come from the old point: with the rows (0, 1) and (1, 0), (375, 700)
    // becomes (700, 375).
    auto map = [&](const QPointF &p) { return QPointF(a * p.x() + b * p.y(), c * p.x() + d * p.y()); };
    Face t = face;
    for (auto *curve : {&t.leftEye, &t.rightEye, &t.mouth, &t.outline})
        for (QPointF &p : *curve)
            p = map(p);
    for (QPointF &p : t.pupils)
        p = map(p);
    for (QPointF &p : t.nose)
        p = map(p);
    for (QPointF &p : t.eyebrows)
        p = map(p);
    return t;
}

QString matrixEntryWarning() { return QStringLiteral("输入的矩阵元素的绝对值最好不要超 2，否则图形会显示不完整！！"); }

bool entryBeyondTwo(const QString &text)
{
    if (const std::optional<Ratio> v = cellFraction(text))
        return compare(abs(*v), Ratio{2, 1}) > 0;
    // A decimal too long or too large to hold exactly (1e300) is still a number.
    const std::optional<double> v = cellValue(text);
    return v && std::abs(*v) > 2;
}

} // namespace experiments
