#pragma once
// Chapter-3 geometry and proof kinds: three planes in space (which of eight
// pictures, and the ranks R(A), R(B) of its system), a face transformed by one of
// twelve 2x2 matrices, and the proof question with its three variants. Draws come
// from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/field_slice.h"
#include "exams/kinds/declarations.h"
#include "exams/kinds/proof_order.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace exams::kinds {

// Question 16: picture 1..8 of three planes.
// R(A) and R(B) of picture k (1..8): no common point (2, 3), one point (3, 3), a
// common line (2, 2).
struct PlanesRanks {
    int coefficient = 0, augmented = 0;
};
PlanesRanks planesRanks(int picture);
struct PlanesQuestion {
    int picture = 0; // the PictureJHT shown

    // R(A), R(B).
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("PictureJHT", picture);
        const PlanesRanks ranks = planesRanks(picture);
        v.key("R(A)", ranks.coefficient);
        v.key("R(B)", ranks.augmented);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
PlanesQuestion drawPlanes();
// Box 0 R(A), box 1 R(B), each read by its leading number (an empty or non-numeric
// box is wrong): both right 5, one right 2, none 0.
int scorePlanes(const PlanesQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks);

// Question 17: the face before and after y = Ax.
struct FaceTransformQuestion {
    int matrix = 0;                          // row 1..12 of the table
    platform::FixedArray<int, 0, 3> entries; // a11, a12, a21, a22

    // a11, a21, a12, a22 (column by column, as the boxes stand).
    static constexpr int boxCount = 4;
    // The boxes are numbered column by column (a11, a21, a12, a22); read row by row.
    static constexpr std::array<int, 4> readingOrder{0, 2, 1, 3};
    template <class V> void fields(V &v) const
    {
        // The images of (1, 0) and (0, 1) are the columns of the matrix.
        platform::FixedArray<int, 0, 1> image10, image01;
        image10(0) = entries(0);
        image10(1) = entries(2);
        image01(0) = entries(1);
        image01(1) = entries(3);
        v.data("matrix", matrix);
        v.data("image(1,0)", image10);
        v.data("image(0,1)", image01);
        v.key("Ch3Q17Matrix", entries);
    }
    int score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const;
    void rightAnswer(std::span<QString, 4> typed) const;
};
FaceTransformQuestion drawFaceTransform();
// The twelve matrices (a11, a12, a21, a22), row m - 1.
const int (&faceMatrices())[12][4];
// Boxes in column order: (0) a11, (1) a21, (2) a12, (3) a22, each read by its
// leading number (an empty or non-numeric box is wrong): all four right 5, else 0.
int scoreFaceTransform(const FaceTransformQuestion &q, std::span<const QString, 4> typed, std::span<BoxMark, 4> marks);

// The figure of question 17 in the pictures' user coordinates (x and y from -2000
// to 2000, y up): curves of 361 points and the fixed strokes.
struct FacePoint {
    double x = 0, y = 0;
};
struct FaceFigure {
    std::vector<FacePoint> head, mouth, leftEye, rightEye; // 361 points each
    FacePoint eyeCentres[2];
    FacePoint nose[3];
    FacePoint brows[4]; // left brow 0-1, right brow 2-3
};
const FaceFigure &faceFigure();
FacePoint transformed(const FaceTransformQuestion &q, FacePoint p);

// Question 18: one of three proof variants.
struct ProofQuestion {
    int variant = 0; // 1, 2 or 3
    // Entry d (1..n) is (statement number - 1) of the statement shown as number d.
    platform::FixedArray<int, 1, 25> ProofStatementOrder;
    QString ch3T18_1JD = QStringLiteral("#1,2,3,4,5,6,7#1,2,8,9,10,11,12,13,14,7#");
    // Statements 2 and 8 of variant 2's second proof do not use each other, so that
    // proof is accepted with either of them first.
    QString ch3T18_2JD = QStringLiteral("#1,2,3,4,5,6,7#1,8,2,9,10,11,12,13,14,7#1,2,8,9,10,11,12,13,14,7#");
    QString ch3T18_3JD = QStringLiteral("#1,2,3,4,5,6,7#"); // the target digit in front
    // Variant 3: (1..8) the corners x1, y1, .. x4, y4, (9) the target shape word.
    platform::FixedArray<QString, 0, 9> Labch3T18_3;

    // The order boxes of variants 1 and 2, then variant 3's order, a11, a21, a12, a22;
    // only the drawn variant's boxes are scored.
    static constexpr int boxCount = 7;
    // Variant 3's matrix is numbered column by column; read row by row.
    static constexpr std::array<int, 7> readingOrder{0, 1, 2, 3, 5, 4, 6};
    template <class V> void fields(V &v) const
    {
        v.data("variant", variant);
        if (variant == 3)
            v.key("ProofStatementOrder", slice<1, 7>(ProofStatementOrder));
        else
            v.key("ProofStatementOrder", slice<1, 19>(ProofStatementOrder));
        if (variant == 1)
            v.key("ch3T18_1JD", ch3T18_1JD);
        else if (variant == 2)
            v.key("ch3T18_2JD", ch3T18_2JD);
        else {
            v.data("Labch3T18_3", Labch3T18_3);
            v.key("ch3T18_3JD", ch3T18_3JD);
        }
    }
    int score(std::span<const QString, 7> typed, std::span<BoxMark, 7> marks) const;
    void rightAnswer(std::span<QString, 7> typed) const;
};
ProofQuestion drawProof();
// The number of statements of a variant: 19, 19, 7.
int proofStatementCount(int variant);

// Typed answers of question 18: the order box of the drawn variant and variant 3's
// matrix in column order (1) a11, (2) a21, (3) a12, (4) a22.
struct ProofAnswers {
    QString order;
    platform::FixedArray<QString, 1, 4> matrix;
};
struct ProofMarks {
    BoxMark order = BoxMark::Unmarked;
    platform::FixedArray<BoxMark, 1, 4> matrix;
};
// Variants 1 and 2: 5 or 0. Variant 3: the order 2, the matrix 3, each scored on its
// own. An order scores only as one whole accepted order (proof_order.h).
int scoreProof(const ProofQuestion &q, const ProofAnswers &typed, ProofMarks &marks);

} // namespace exams::kinds
