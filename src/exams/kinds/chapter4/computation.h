#pragma once
// Chapter-4 computation kinds: the rank and a maximal independent subset of the five
// columns of a 4x5 matrix with the other columns expressed by it, a fundamental system
// and a particular solution of a rank-2 system in four unknowns, the coordinates of a
// vector in a basis, the transition matrix between two bases, and the conditions on a
// and b under which β is a combination of α1, α2, α3 (one way, several ways, none).
// Each kind keeps what its worked answer shows; question 15's keys are one pure function
// of the paper's matrix, which the scorer and the worked answer both call.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <span>

namespace exams::kinds {

// "设 A (4x5)，则 A 的列向量组的秩是 ?，一个最大无关组是 ?，其余列向量用最大无关组
// 线性表示的表示式为 ?"
struct MaximalSubsetQuestion {
    // A(i, j) at 5(i - 1) + (j - 1).
    platform::FixedArray<QString, 0, 19> LabT21202;
    // (0) the rank, (1..rank) the pivot columns; the rest stay empty.
    platform::FixedArray<QString, 0, 4> LabTJd;
    // The working: the reduced row echelon form of A, in the layout of LabT21202.
    platform::FixedArray<QString, 0, 19> reduced;

    // Boxes 24..55: the rank, four subset boxes, three expression rows of nine (the
    // expressed column, then coefficient and column pairs).
    static constexpr int boxCount = 32;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21202", LabT21202);
        v.key("LabTJd", LabTJd);
        v.key("reduced", reduced);
    }
    int score(std::span<const QString, 32> typed, std::span<BoxMark, 32> marks) const;
    void rightAnswer(std::span<QString, 32> typed) const;
    int rank() const { return LabTJd(0).toInt(); }
};
MaximalSubsetQuestion drawMaximalSubset();
// Whether the boxes start, start + 2, …, start + 2·rank of the question's 32 boxes
// (box 24 is index 0) each hold a column number 1..5 (read by its leading number,
// rounded half to even).
bool xiabiaook(std::span<const QString, 32> typed, int start, int rank);
// The rank, the number read and not rounded (2 points), a subset of that many
// independent columns (2), and each expression row (6 / (5 - rank) points): the
// expressed column lies outside the subset and is not one an earlier row names, the
// pairs use exactly the subset's columns, every coefficient is an exact number and
// the sum equals the column; 10 becomes 9.
// Boxes the typed rank does not use stay unmarked once the rank is right.
int scoreMaximalSubset(const MaximalSubsetQuestion &q, std::span<const QString, 32> typed,
                       std::span<BoxMark, 32> marks);

// "设有线性方程组 (three equations in x, y, z, w)，则它对应的齐次线性方程组的基础解系由 ?
// 个向量构成，一个基础解系是 ?，它的一个特解是 ?"
struct FundamentalSystemQuestion {
    platform::FixedArray<QString, 1, 3> LabT21201; // the equations as shown
    // (0) 4 - r, (1..15) the augmented matrix row by row, (16..19) ξ1, (20..23) ξ2,
    // (28..31) η; 24..27 are not written.
    platform::FixedArray<QString, 0, 31> LabT11Jd;
    // The working: the reduced row echelon form of the augmented matrix, 3x5.
    platform::FixedArray<QString, 0, 14> systemReduced;

    // Boxes 56..72: ξ1 (56..59), ξ2 (60..63), a third slot never read (64..67), η
    // (68..71), the count (72). A student reads the count first.
    static constexpr int boxCount = 17;
    static constexpr std::array<int, 17> readingOrder{16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    template <class V> void fields(V &v) const
    {
        v.data("LabT21201", LabT21201);
        v.key("LabT11Jd", LabT11Jd);
        v.key("systemReduced", systemReduced);
    }
    int score(std::span<const QString, 17> typed, std::span<BoxMark, 17> marks) const;
    void rightAnswer(std::span<QString, 17> typed) const;
};
FundamentalSystemQuestion drawFundamentalSystem();
// The count (4 points), ξ1 and ξ2 (2 each: exact numbers, not all zero, solving the
// homogeneous system; ξ2 not when the two are dependent and ξ1 counts), η (2: exact
// numbers solving the system); 10 becomes 9. The third slot is never marked.
int scoreFundamentalSystem(const FundamentalSystemQuestion &q, std::span<const QString, 17> typed,
                           std::span<BoxMark, 17> marks);

// "设 α1, α2, α3 是 R³ 的一个基，则向量 β 在该基下的坐标是 ?"
struct BasisCoordinatesQuestion {
    // Entry i of αj at 62 + 3(j - 1) + (i - 1); β(i) at 73 + i. 71..73 are wording.
    platform::FixedArray<QString, 62, 76> LabT3501;
    platform::FixedArray<QString, 0, 2> LabT13Jd;

    // The three coordinates, 3 points each, typed as the reduced key.
    static constexpr int boxCount = 3;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT13Jd", LabT13Jd);
    }
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const { copyTexts(LabT13Jd, typed); }
};
BasisCoordinatesQuestion drawBasisCoordinates();

// "由基 α1, α2, α3 到基 β1, β2, β3 的过渡矩阵是 P = ?"
struct TransitionMatrixQuestion {
    // Entry i of αj at 83 + 3(j - 1) + (i - 1), of βj at 94 + 3(j - 1) + (i - 1).
    platform::FixedArray<QString, 83, 102> LabT3501;
    platform::FixedArray<QString, 0, 8> LabT14Jd; // P row by row

    // P row by row: no right box 0, otherwise the larger of 2 and the right boxes.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT14Jd", LabT14Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT14Jd, typed); }
};
TransitionMatrixQuestion drawTransitionMatrix();

// Question 15's matrix: entry (i, j) of (α1 α2 α3 | β) at 108 + i + 3(j - 1); (115) is
// "a" and (119) is "b".
using RepresentationData = platform::FixedArray<QString, 109, 120>;
// What question 15's worked answer shows and its keys, from the paper's matrix alone.
struct RepresentationWorking {
    platform::FixedArray<QString, 1, 12> before; // (A, β) row by row
    platform::FixedArray<QString, 1, 12> after;  // after the three eliminations
    QString a0, b0;                              // the roots of the last pivot and right side
    // "a=a0", "b<>b0", "a<>a0", "a=a0", "b=b0".
    platform::FixedArray<QString, 0, 4> LabT15Jd;
    // The conditions as the worked answer shows them.
    QString noneText, uniqueText, manyText;
};
RepresentationWorking representationWorking(const RepresentationData &data);
// The text c·v + d (v the letter a or b, c not zero) divided by c: "a+10/3", "b-14/3",
// or the bare letter when d is 0.
QString xishuby(const QString &polynomial, QChar letter);

// "β 不能 / 能惟一地 / 能不惟一地由 α1, α2, α3 线性表示的条件".
struct ParameterRepresentationQuestion {
    RepresentationData LabT3501;

    // Three conditions, 3 points each.
    static constexpr int boxCount = 3;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT15Jd", representationWorking(LabT3501).LabT15Jd);
    }
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const;
};
ParameterRepresentationQuestion drawParameterRepresentation();
// Blanks removed, each answer is compared clause by clause: condition 1 is the two
// clauses "a=a0" and "b<>b0" joined by "且" or "and" (either order), condition 2 the
// one clause "a<>a0", condition 3 "a=a0" and "b=b0" joined the same way. Nothing else
// may stand in the answer.
int scoreParameterRepresentation(const RepresentationWorking &keys, std::span<const QString, 3> typed,
                                 std::span<BoxMark, 3> marks);

} // namespace exams::kinds
