#pragma once
// Chapter-4 fill-in kinds: a linear combination of three vectors, the parameter that
// makes three vectors dependent, the general solution of a rank-2 system from three of
// its solutions, the dimension of a solution space and the number of redundant
// equations. Draws come from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// "设 α1, α2, α3 (columns), 则 c1α1 + c2α2 + c3α3 = ?"
struct VectorCombinationQuestion {
    // (16..24) component j of vector i at 16 + 3(i - 1) + (j - 1); (27..29) c1, c2, c3
    // as shown (c2, c3 with "+" when positive); 25 and 26 are fixed wording.
    platform::FixedArray<QString, 16, 29> LabT3501;
    platform::FixedArray<QString, 0, 2> LabT6Jd; // the combination

    // The combination's three components, all or nothing (5 points).
    static constexpr int boxCount = 3;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT6Jd", LabT6Jd);
    }
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const { copyTexts(LabT6Jd, typed); }
};
VectorCombinationQuestion drawVectorCombination();

// "设 α1, α2, α3 (columns, the top of α3 is a)，则当 a = ? 时它们线性相关".
struct DependentParameterQuestion {
    // Entry (i, j) at 31 + i + 3(j - 1): vector j is column j; (38) is "a".
    platform::FixedArray<QString, 32, 40> LabT3501;
    QString LabT7Jd;  // the value of a
    QString LabT7det; // the determinant as a polynomial in a

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT7Jd", LabT7Jd);
        v.key("LabT7det", LabT7det);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT7Jd, typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT7Jd; }
};
DependentParameterQuestion drawDependentParameter();

// "四元非齐次线性方程组的系数矩阵的秩是 2，η1, η2, η3 是它的三个解，则它的通解是 ?"
struct SolutionsDifferenceQuestion {
    // Component i of ηj at 45 + i + 4(j - 1).
    platform::FixedArray<QString, 46, 57> LabT3501;
    // Component i of key vector j at (i - 1) + 4(j - 1): η1 - η2, η2 - η3, η3.
    platform::FixedArray<QString, 0, 11> LabT8Jd;

    // Two directions (2 points each) and a particular solution (1 point), four
    // components each.
    static constexpr int boxCount = 12;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT8Jd", LabT8Jd);
    }
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const;
    void rightAnswer(std::span<QString, 12> typed) const { copyTexts(LabT8Jd, typed); }
};
SolutionsDifferenceQuestion drawSolutionsDifference();
// A direction (boxes 0..3, 4..7) counts when its four components are exact numbers
// equal to ±(ηi - ηj) for two different shown solutions; the second counts only when
// the two typed directions have rank 2 or the first does not count. The particular
// solution (8..11) counts when it is one of the shown η, typed as shown.
int scoreSolutionsDifference(const SolutionsDifferenceQuestion &q, std::span<const QString, 12> typed,
                             std::span<BoxMark, 12> marks);

// "设 A 是 m*n 矩阵且 R(A) = r，则 Ax = 0 的解空间的维数是 ?"
struct SolutionSpaceDimensionQuestion {
    QString LabT3902;                            // "m*n"
    QString LabT3904;                            // r
    platform::FixedArray<QString, 0, 0> LabT9Jd; // " n-r"

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3902", LabT3902);
        v.data("LabT3904", LabT3904);
        v.key("LabT9Jd", LabT9Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT9Jd(0), typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT9Jd(0).trimmed(); }
};
SolutionSpaceDimensionQuestion drawSolutionSpaceDimension();

// "设 A 是 m*n 矩阵，且 A 的列向量组的秩是 r，则 Ax = 0 中有 ? 个多余的方程".
struct RedundantEquationsQuestion {
    QString LabT31002;                            // "m*n"
    QString LabT31004;                            // r
    platform::FixedArray<QString, 0, 0> LabT10Jd; // " m-r"

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT31002", LabT31002);
        v.data("LabT31004", LabT31004);
        v.key("LabT10Jd", LabT10Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT10Jd(0), typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT10Jd(0).trimmed(); }
};
RedundantEquationsQuestion drawRedundantEquations();

} // namespace exams::kinds
