#pragma once
// Experiment 7, homogeneous coordinates: a figure of up to twelve vertices as a 3x12
// matrix D (x, y and the third coordinate of each vertex), transformed by 3x3 matrices
// and drawn as a closed polygon.

#include "experiments/experiment_model.h"

#include <QPointF>

#include <array>
#include <vector>

namespace experiments {

constexpr int MaxVertices = 12;
using Figure = std::array<std::array<double, MaxVertices>, 3>;

// The capital letter N in eight vertices, the figure the work area opens with.
Figure letterN();
// A·D for every column, used or not.
Figure transformFigure(const Matrix3 &a, const Figure &d);

// The vertex count typed into the count box, rounded half to even; nothing when it is
// not a count the figure can hold (1 to 12).
std::optional<int> vertexCount(double typed);
// The closed path "绘  图" draws, in drawing-area units (200 per figure unit): vertices
// 1..n and back to vertex 1. Empty for a count outside 1..12.
std::vector<QPointF> polygonPath(const Figure &d, double typedCount);
// Whether the coordinate boxes of column k (0-based) take input for the typed count,
// rounded as the drawing rounds it, so the columns open are the vertices drawn.
bool columnTakesInput(double typedCount, int k);

} // namespace experiments
