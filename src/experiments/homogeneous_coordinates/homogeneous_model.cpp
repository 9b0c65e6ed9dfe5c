/*
 * Computes figures, their transforms and the path to draw, with no widget involved. Each vertex is
 * a column, so multiplying from the left transforms them all; the path asks vertexCount for the
 * count and stays empty without one.
 */
#include "experiments/homogeneous_coordinates/homogeneous_model.h"

#include "platform/text.h"

#include <cmath>

namespace experiments {

Figure letterN()
{
    Figure f{};
    const double x[8] = {0, 0.5, 0.5, 6, 6, 5.5, 5.5, 0};
    const double y[8] = {0, 0, 6.42, 0, 8, 8, 1.58, 8};
    for (int j = 0; j < MaxVertices; ++j) {
        f[0][j] = j < 8 ? x[j] : 0;
        f[1][j] = j < 8 ? y[j] : 0;
        f[2][j] = 1;
    }
    return f;
}

Figure transformFigure(const Matrix3 &a, const Figure &d)
{
    Figure product{};
    for (int j = 0; j < MaxVertices; ++j)
        for (int i = 0; i < 3; ++i)
            product[i][j] = a[i][0] * d[0][j] + a[i][1] * d[1][j] + a[i][2] * d[2][j];
    return product;
}

std::optional<int> vertexCount(double typed)
{
    const double n = platform::roundHalfEven(typed);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // 12.5 rounds to 12 and passes; 0.5 rounds to 0 and does not.
    if (!(n >= 1 && n <= MaxVertices))
        return std::nullopt;
    return static_cast<int>(n);
}

std::vector<QPointF> polygonPath(const Figure &d, double typedCount)
{
    std::vector<QPointF> path;
    const auto n = vertexCount(typedCount);
    if (!n)
        return path;
    auto vertex = [&](int j) { return QPointF(static_cast<float>(200 * d[0][j]), static_cast<float>(200 * d[1][j])); };
    for (int j = 0; j < *n; ++j)
        path.push_back(vertex(j));
    path.push_back(vertex(0));
    return path;
}

bool columnTakesInput(double typedCount, int k) { return k < platform::roundHalfEven(typedCount); }

} // namespace experiments
