#pragma once
// Chapter-5 geometry questions 16 and 17, read off drawn pictures: the unit circle's
// vectors and their images under an upper-triangular 2x2 matrix (what the picture
// says about its eigenvalues), and the curve x' A x = 1 of a symmetric matrix with
// eigenvectors along the diagonals (its type and semi-axes). Draws come from
// platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// Question 16.
struct EigenPictureQuestion {
    // A row by row: A(0,0), A(0,1), A(1,0) = 0, A(1,1).
    platform::FixedArray<int, 0, 3> Ch5Q16Matrix;
    // The sub-question asked: 1 an eigenvalue, 2 the sign of their sum, 3 of their
    // product, 4 of the trace (the visible label is Labch5T16(k - 1)).
    int subQuestion = 0;

    // One box, read as a number after trimming (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("Ch5Q16Matrix", Ch5Q16Matrix);
        v.data("Labch5T16", subQuestion);
        v.key("answer", answerText());
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = answerText(); }
    // An answer that scores: the first eigenvalue, or the sign -1, 0 or 1.
    QString answerText() const;
    int eigenvalue(int k) const { return k == 0 ? Ch5Q16Matrix(0) : Ch5Q16Matrix(3); }
};
EigenPictureQuestion drawEigenPicture();

// The unit eigen-directions of question 16's matrix: column 0 of the larger
// eigenvalue, column 1 of the smaller (x then y), and the eigenvalues themselves.
struct EigenDirections {
    double larger = 0, smaller = 0;
    double e1[2] = {0, 0}, e2[2] = {0, 0};
};
EigenDirections eigenDirections(const EigenPictureQuestion &q);

// Question 17.
struct ConicQuestion {
    int Ch5Q17Lambda1 = 0;                         // k, 1..5
    int Ch5Q17Lambda2 = 0;                         // m, ±2..±7, |m| ≠ k
    platform::FixedArray<QString, 0, 3> Labch5T17; // the matrix row by row (".5" form)

    // The type code (3 points: 1 ellipse, 3 hyperbola) and the two semi-axes to three
    // decimals, in either order (1 point each, never twice for one value).
    static constexpr int boxCount = 3;
    template <class V> void fields(V &v) const
    {
        v.data("Labch5T17", Labch5T17);
        v.key("Ch5Q17Lambda1", Ch5Q17Lambda1);
        v.key("Ch5Q17Lambda2", Ch5Q17Lambda2);
    }
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const;
    int typeCode() const { return Ch5Q17Lambda2 > 0 ? 1 : 3; }
};
ConicQuestion drawConic();
// 1/√v to three decimals, halves up: 1, .707, .577, .5, .447, .408, .378.
double semiAxis(int v);
// A number the way the matrix labels write it: 3, -1, 3.5, .5, -.5.
QString halfText(int twice);

} // namespace exams::kinds
