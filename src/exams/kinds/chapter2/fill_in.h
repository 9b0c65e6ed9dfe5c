#pragma once
// Fill-in question kinds on 2x2 and 2x3 matrices. Matrices are kept row by row in
// their label arrays (a 2x2 matrix in 0, 1 / 2, 3; a 2x3 one in 0..2 / 3..5), and the
// keys and answer boxes follow the same order. Draws come from platform::Rnd() in a
// fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// "[left 2x3 with x] = [right 2x3 with y]: x = ?, y = ?"
struct MatrixEqualityQuestion {
    platform::FixedArray<QString, 0, 11> LabT2602; // left matrix 0..5, right matrix 6..11
    platform::FixedArray<QString, 0, 1> LabT6Jd;   // keys of x and y

    // Boxes x, y.
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2602", LabT2602);
        v.key("LabT6Jd", LabT6Jd);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const { copyTexts(LabT6Jd, typed); }
};
MatrixEqualityQuestion drawMatrixEquality();
// Boxes x, y compared as typed: both right 5, one right 3, none 0.
int scoreMatrixEquality(const MatrixEqualityQuestion &q, std::span<const QString, 2> typed,
                        std::span<BoxMark, 2> marks);

// "A of order n with |A| = d: |k A^-1| or |k A*| = ?"
struct ScaledDeterminantQuestion {
    QString LabT2702; // n
    QString LabT2704; // d
    QString LabT2706; // k as a coefficient: "" for 1, "-" for -1
    QString LabT2708; // "-1" or "*"
    QString LabT7Jd;  // key: fraction text (inverse) or integer text (adjugate)

    // One box.
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2702", LabT2702);
        v.data("LabT2704", LabT2704);
        v.data("LabT2706", LabT2706);
        v.data("LabT2708", LabT2708);
        v.key("LabT7Jd", LabT7Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT7Jd; }
};
ScaledDeterminantQuestion drawScaledDeterminant();
// As typed, and an empty box is wrong: 5 or 0.
int scoreScaledDeterminant(const ScaledDeterminantQuestion &q, const QString &typed, BoxMark &mark);

// "A, B (2x2): pA - qB or pA + qB = ?"
struct LinearCombinationQuestion {
    platform::FixedArray<QString, 0, 7> LabT2802; // A then B
    QString LabT2812;                             // e.g. "2A - 3B"
    platform::FixedArray<QString, 0, 3> LabT8Jd;

    // The 2x2 result row by row.
    static constexpr int boxCount = 4;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2802", LabT2802);
        v.data("LabT2812", LabT2812);
        v.key("LabT8Jd", LabT8Jd);
    }
    int score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const;
    void rightAnswer(std::span<QString, 4> typed) const { copyTexts(LabT8Jd, typed); }
};
LinearCombinationQuestion drawLinearCombination();
// As typed, cell rule from 5.
int scoreLinearCombination(const LinearCombinationQuestion &q, std::span<const QString, 4> typed,
                           std::span<BoxMark, 4> marks);

// "AX = B (2x2): X = ?"
struct MatrixEquation2Question {
    platform::FixedArray<QString, 0, 7> LabT2902; // A then B
    platform::FixedArray<QString, 0, 3> LabT9Jd;  // fraction texts

    // X row by row.
    static constexpr int boxCount = 4;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2902", LabT2902);
        v.key("LabT9Jd", LabT9Jd);
    }
    int score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const;
    void rightAnswer(std::span<QString, 4> typed) const { copyTexts(LabT9Jd, typed); }
};
MatrixEquation2Question drawMatrixEquation2();
// Reduced, cell rule from 5.
int scoreMatrixEquation2(const MatrixEquation2Question &q, std::span<const QString, 4> typed,
                         std::span<BoxMark, 4> marks);

// "x = ..a..b..c, y = ..a..b..c: the matrix of the transformation is ?"
struct TransformationMatrixQuestion {
    QString LabT21002; // "x = " and three terms
    QString LabT21003; // "y = " and three terms
    platform::FixedArray<QString, 0, 5> LabT10Jd;

    // The 2x3 matrix row by row.
    static constexpr int boxCount = 6;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21002", LabT21002);
        v.data("LabT21003", LabT21003);
        v.key("LabT10Jd", LabT10Jd);
    }
    int score(std::span<const QString, 6> typed, std::span<BoxMark, 6> marks) const;
    void rightAnswer(std::span<QString, 6> typed) const { copyTexts(LabT10Jd, typed); }
};
TransformationMatrixQuestion drawTransformationMatrix();
// One line of the transformation ("x =    +5b-c") as a row of a system whose columns line
// up: the letter, "=", then each term in its letter's column with the sign between two
// terms set apart ("x\t=\t\t\t5b\t-\tc"); a term the line leaves out stays empty.
QString transformationSystemRow(const QString &line);
// As typed, cell rule from 5.
int scoreTransformationMatrix(const TransformationMatrixQuestion &q, std::span<const QString, 6> typed,
                              std::span<BoxMark, 6> marks);

} // namespace exams::kinds
