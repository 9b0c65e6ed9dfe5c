#pragma once
// Experiment 4 (plane transformations by 2×2 matrices): the generated matrices of tasks
// 7 and 8, the count rule of the factor boxes, the scoring, and the face figure of the
// work area. Qt Core only.

#include "experiments/experiment_model.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace experiments {

// Task 7: [[a/2, c/2], [k·a, k·c]], determinant 0, mapping the plane onto y = 2k·x.
struct SingularTask {
    int a = 0, c = 0;
    double k = 0;
    std::array<QString, 4> labels; // labels 0 to 3
};
SingularTask drawSingularTask(const RandomSource &rnd);
// Task 8: an invertible [[p0, p1], [p2, p3]] with entries in −2 … 2.
std::array<int, 4> drawCompositeTask(const RandomSource &rnd);
// The adjustments of a draw (two zeros, a diagonal of ones).
std::array<int, 4> adjustComposite(std::array<int, 4> p);

// How many factor boxes (from box 22 on) the count in box 21 enables: 0 to 16.
int enabledFactorBoxes(const QString &count);

// The marks of a submission: one flag per check, in the order task 3, task 4 (y = −x),
// task 4 (origin), task 5, task 6, task 7, task 8.
struct TransformMarks {
    std::array<bool, 7> passed{};
    int points = 0;
};
// boxes: the 38 answer texts; labels: the 8 data labels.
TransformMarks scoreTransformations(const std::array<QString, 38> &boxes, const std::array<QString, 8> &labels);
// The factor rule of boxes 15 and 18.
bool factorPasses(const QString &text);
// The slope rule: the box equals label 2 ÷ label 0, exactly in decimals.
bool slopePasses(const QString &box, const QString &label0, const QString &label2);

// The face of the work area: seven parts, points in drawing units (500 a figure unit).
struct Face {
    std::vector<QPointF> leftEye, rightEye, mouth, outline; // 361 samples each
    std::array<QPointF, 2> pupils;
    std::array<QPointF, 3> nose;
    std::array<QPointF, 4> eyebrows; // left from, left to, right from, right to
};
Face initialFace();
// Every point mapped by [[a, b], [c, d]].
Face transformed(const Face &face, double a, double b, double c, double d);
QString matrixEntryWarning();
// Whether a matrix cell holds a number whose absolute value is above 2, the edge of the
// pictures, decided on its exact value ("5/2" is, "2.0" and "-2" are not); false for a
// cell that is no number.
bool entryBeyondTwo(const QString &text);

} // namespace experiments
