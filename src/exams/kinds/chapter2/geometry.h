#pragma once
// Geometry question kinds: a parallelogram typed as the matrix of its vertices with
// its edge matrix and the area of its image, and the line onto which a singular 2x2
// matrix maps the plane. Draws come from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace exams::kinds {

struct ImageLineQuestion;
// The expected line text ("x=0", "y=0", "y=2x", "y=-0.667x", "y=x", ...).
QString imageLineText(const ImageLineQuestion &q);

// The student's parallelogram P1..P4 (matrix A, 2x4), its edge matrix B and the area
// of P B for the drawn invertible P.
struct ParallelogramQuestion {
    // P: (0) p11, (1) p21, (2) p12, (3) p22, each with a leading blank when not negative.
    platform::FixedArray<QString, 0, 3> LabCh2T17;

    // The vertices x1, y1 .. x4, y4, then b11, b21, b12, b22 and the area; read as
    // the matrices stand: x1 .. x4, y1 .. y4, then b11, b12, b21, b22, the area.
    static constexpr int boxCount = 13;
    static constexpr std::array<int, 13> readingOrder{0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 9, 11, 12};
    template <class V> void fields(V &v) const { v.data("LabCh2T17", LabCh2T17); }
    int score(std::span<const QString, 13> typed, std::span<BoxMark, 13> marks) const;
    void rightAnswer(std::span<QString, 13> typed) const;
};
ParallelogramQuestion drawParallelogram();

// Typed boxes: vertices item 2k-2 = xk, 2k-1 = yk; edges (0) b11 (1) b21 (2) b12
// (3) b22, (4) the area.
struct ParallelogramMarks {
    platform::FixedArray<BoxMark, 0, 7> vertices;
    platform::FixedArray<BoxMark, 0, 4> edges;
};
// 0 (figure rejected, all thirteen boxes Wrong), 5 (B wrong), 8 (area wrong) or 10.
int scoreParallelogram(const ParallelogramQuestion &q, std::span<const QString, 8> typedVertices,
                       std::span<const QString, 5> typedEdges, ParallelogramMarks &marks);

// The accepted edge matrices of the parallelogram with vertices (x[k], y[k]): for
// each vertex in turn, the two edges leaving it as the columns of B, in either
// order; each entry "b11,b12,b21,b22". Empty when an edge leaves the 16-bit range.
QStringList acceptedEdgeMatrices(std::span<const double, 4> x, std::span<const double, 4> y);

// A singular 2x2 matrix A: the image of the plane under y = Ax is one line.
struct ImageLineQuestion {
    // A: (0) a11, (1) a21, (2) a12, (3) a22, each with a leading blank when not negative.
    platform::FixedArray<QString, 0, 3> LabCh2T18;

    // One box, the line.
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabCh2T18", LabCh2T18);
        v.key("line", imageLineText(*this));
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = imageLineText(*this); }
};
ImageLineQuestion drawImageLine();
// Blanks removed, then equal to the expected line text: 2, else 0.
int scoreImageLine(const ImageLineQuestion &q, const QString &typed, BoxMark &mark);

} // namespace exams::kinds
