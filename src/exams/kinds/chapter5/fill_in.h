#pragma once
// Chapter-5 fill-in questions 6 to 10: the t that makes two vectors orthogonal, the
// determinant from three eigenvalues, the determinant of a matrix polynomial from
// the eigenvalues, the matrix of a quadratic form, and the z² coefficient that gives
// a form rank 2. Draws come from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/field_slice.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <span>

namespace exams::kinds {

// Question 6: "α = (…), β = (…) are orthogonal: t = ?" One entry is the letter t.
struct OrthogonalityQuestion {
    platform::FixedArray<QString, 0, 5> LabT2602; // α (0..2), β (3..5), one of them "t"
    QString t;                                    // the key, a reduced fraction text

    // One box: the typed value in fraction normal form must be t (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2602", LabT2602);
        v.key("t", t);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = t; }
};
OrthogonalityQuestion drawOrthogonality();
// t from the six shown entries: α·β = c t + d, so t = -d/c (reduced); empty when no t
// makes them orthogonal (c = 0, which the draw never leaves).
QString orthogonalityKey(const platform::FixedArray<QString, 0, 5> &entries);
// The worked answer: the six entries ("LabT2602(0)".."LabT2602(5)"), "equation" the
// inner product written out and collected ("1 × t + (-2) × 3 + 4 × 5 = t + 14"),
// "condition" ("t + 14 = 0") and "solution" ("t = -14").
QHash<QString, QString> workedFields(const OrthogonalityQuestion &question);

// Question 7: "the eigenvalues of A are e1, e2, e3: |A| = ?"
struct EigenProductQuestion {
    QString LabT2702; // "2,-3,5"
    QString LabT7Jd;  // the product

    // One box, the integer key trimmed (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2702", LabT2702);
        v.key("LabT7Jd", LabT7Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT7Jd; }
};
EigenProductQuestion drawEigenProduct();
// The worked answer: "eigenvalues" as listed ("-4, 2, -1") and "equation", the product
// written out with its negative factors in parentheses ("|A| = (-4) × 2 × (-1) = 8").
QHash<QString, QString> workedFields(const EigenProductQuestion &question);

// Question 8: "eigenvalues λ1, λ2, λ3: |A³ / A⁻¹ / A* + c1 A + c2 E| = ?"
struct MatrixPolynomialQuestion {
    // (0) the eigenvalues "-3,2,4", (1) the mark "3", "-1" or "*", (2) c1 as shown,
    // (3) "A", (4) c2 as shown, (5) "E", (6) "| =".
    platform::FixedArray<QString, 0, 6> LabT2802;
    // (0) the key, (1..3) g(λ1), g(λ2), g(λ3).
    platform::FixedArray<QString, 0, 3> LabT8Jd;

    // One box, the key trimmed (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2802", LabT2802);
        v.key("LabT8Jd", LabT8Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT8Jd(0); }
    // 1 cube, 2 inverse, 3 adjugate, from the mark.
    int powerVariant() const;
};
MatrixPolynomialQuestion drawMatrixPolynomial();
// The worked answer: "eigenvalues" ("2, -1, 3"), "function" φ(λ) ("φ(λ) = λ³ + 9λ - 7"),
// "adjugate" (|A| worked out when the question asks for A*, else empty), "values"
// (φ at each eigenvalue) and "equation" (their product, the key).
QHash<QString, QString> workedFields(const MatrixPolynomialQuestion &question);
// The coefficient as question 8 shows it: "+" for 1, "-" for -1, "+7", "-7".
QString shownCoefficient(int c);

// Question 9: "f = c1 x² + c2 y² + c3 z² + c4 xy + c5 xz + c6 yz: its matrix?"
struct QuadraticMatrixQuestion {
    // (0, 3, 6, 9, 11, 13) the coefficient texts of x², y², z², xy, xz, yz; the other
    // items are the paper's fixed letters.
    platform::FixedArray<QString, 0, 15> LabT2902;
    platform::FixedArray<QString, 10, 18> LabT9Jd; // the symmetric matrix row by row

    // Nine cells row by row, each trimmed against its reduced key: 9 right 5, 6 to 8
    // right 4, 2 to 5 right 2, else 0.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2902", LabT2902);
        v.key("LabT9Jd", LabT9Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT9Jd, typed); }
};
QuadraticMatrixQuestion drawQuadraticMatrix();
// The worked answer: "form" the quadratic form as the paper states it
// ("f = 2x² - y² + 3z² + xy - 4xz + 2yz") and the matrix "LabT9Jd(10)".."LabT9Jd(18)".
QHash<QString, QString> workedFields(const QuadraticMatrixQuestion &question);
// The coefficient text of a term: "+c", "+" for 1, "-" for -1, "c" when negative;
// the first term of a form loses its leading "+".
QString termCoefficient(int c, bool first);

// Question 10: "f = … + c z² + … has rank 2: c = ?"
struct RankTwoFormQuestion {
    // (31, 27, 24, 21, 19, 17) the coefficient texts of x², y², z² (" + c"), xy, xz, yz.
    platform::FixedArray<QString, 16, 31> LabT2902;
    platform::FixedArray<QString, 0, 9> LabT10Jd; // (0) the key c, (1..9) the matrix

    // One box, the key trimmed (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2902", LabT2902);
        v.key("LabT10Jd", LabT10Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT10Jd(0); }
};
RankTwoFormQuestion drawRankTwoForm();
// The worked answer: the matrix "M1".."M9" (row by row, "c" last), its row-echelon form
// "E1".."E9" reached by elementary row operations (rows (1, a12/a11, a13/a11),
// (0, 1, x), (0, 0, c - c0)), "c0" the value of c that leaves rank 2 (recomputed from
// the matrix, so it rechecks the key), and "key".
QHash<QString, QString> workedFields(const RankTwoFormQuestion &question);

} // namespace exams::kinds
