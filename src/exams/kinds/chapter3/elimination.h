#pragma once
// Chapter-3 computation kinds, all solved by elementary row operations: the reduced
// row echelon form of a 3x4 matrix, the rank of a 4x5 matrix through a row echelon
// form, the inverse of a 3x3 matrix from (A, E), the solution of AX = B from (A, B)
// and the general solution of a system of rank 2 in four unknowns. Each kind keeps
// the working its worked answer shows (the matrix before and after the reduction),
// computed once here; the key is taken from that working. Matrices are row by row.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/field_slice.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// The ladder of a cell-by-cell matrix answer: points by the number of wrong cells.
// 0 wrong 9, 1 wrong 8, 2 wrong 6, 3 wrong 4 (or 0 when stopAtThree), more 0.
int ladderPoints(int wrong, bool stopAtThree);
// Trimmed text per cell (an empty box is wrong); returns the number of wrong cells.
int countWrongCells(std::span<const QString> keys, std::span<const QString> typed, std::span<BoxMark> marks);

// "A (3x4): its reduced row echelon form?"
struct ReducedFormQuestion {
    platform::FixedArray<QString, 0, 11> LabT21102;
    platform::FixedArray<QString, 0, 11> LabT11Jd;

    // The 3x4 form row by row.
    static constexpr int boxCount = 12;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21102", LabT21102);
        v.key("LabT11Jd", LabT11Jd);
    }
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const;
    void rightAnswer(std::span<QString, 12> typed) const { copyTexts(LabT11Jd, typed); }
};
ReducedFormQuestion drawReducedForm();
int scoreReducedForm(const ReducedFormQuestion &q, std::span<const QString, 12> typed, std::span<BoxMark, 12> marks);

// "A (4x5): R(A)?" with its row echelon form as the working.
struct EchelonRankQuestion {
    platform::FixedArray<QString, 0, 19> LabT21202;
    platform::FixedArray<QString, 0, 20> LabTJd; // 0..19 the echelon form, 20 the rank

    // One box, the rank (9 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21202", LabT21202);
        v.key("LabTJd", LabTJd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabTJd(20); }
};
EchelonRankQuestion drawEchelonRank();

// "A (3x3 invertible): A^-1 by row operations?"
struct RowInverseQuestion {
    platform::FixedArray<QString, 1, 9> LabT21205;
    platform::FixedArray<QString, 0, 8> LabT13Jd;
    // The working: (A, E) before and after the reduction, 3x6 row by row.
    platform::FixedArray<QString, 0, 17> inverseBefore, inverseAfter;

    // A^-1 row by row.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21205", LabT21205);
        v.key("LabT13Jd", LabT13Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT13Jd, typed); }
};
RowInverseQuestion drawRowInverse();
int scoreRowInverse(const RowInverseQuestion &q, std::span<const QString, 9> typed, std::span<BoxMark, 9> marks);

// "AX = B (A 3x3 invertible, B 3x2): X by row operations?"
struct RowMatrixEquationQuestion {
    platform::FixedArray<QString, 0, 14> LabT1401; // A 0..8, B 9..14
    platform::FixedArray<QString, 0, 5> LabT14Jd;
    // The working: (A, B) before and after the reduction, 3x5 row by row.
    platform::FixedArray<QString, 0, 14> equationBefore, equationAfter;

    // X row by row.
    static constexpr int boxCount = 6;
    template <class V> void fields(V &v) const
    {
        v.data("LabT1401", LabT1401);
        v.key("LabT14Jd", LabT14Jd);
    }
    int score(std::span<const QString, 6> typed, std::span<BoxMark, 6> marks) const;
    void rightAnswer(std::span<QString, 6> typed) const { copyTexts(LabT14Jd, typed); }
};
RowMatrixEquationQuestion drawRowMatrixEquation();
int scoreRowMatrixEquation(const RowMatrixEquationQuestion &q, std::span<const QString, 6> typed,
                           std::span<BoxMark, 6> marks);

// "Solve the system of three equations in x, y, z, w (rank 2)": two basic solutions
// of the homogeneous system and one particular solution.
struct GeneralSolutionQuestion {
    // (1..3) the equations as shown; (16..30) the augmented 3x5 matrix row by row.
    platform::FixedArray<QString, 0, 30> LabT21501;
    // ξ1 (0..3), ξ2 (4..7), η (8..11), each x, y, z, w.
    platform::FixedArray<QString, 0, 11> LabT15Jd;
    // The working: the reduced row echelon form of the augmented matrix, 3x5.
    platform::FixedArray<QString, 0, 14> systemReduced;

    // ξ1, ξ2 and η, each x, y, z, w.
    static constexpr int boxCount = 12;
    template <class V> void fields(V &v) const
    {
        v.data("equations", slice<1, 3>(LabT21501));
        v.data("LabT21501", slice<16, 30>(LabT21501));
        v.key("LabT15Jd", LabT15Jd);
    }
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const;
    void rightAnswer(std::span<QString, 12> typed) const { copyTexts(LabT15Jd, typed); }
};
GeneralSolutionQuestion drawGeneralSolution();
// The text of one equation from its five integer entries (coefficients of x, y, z,
// w, then the right side), as the paper shows it: "2x - y+ z-3w=5".
QString equationText(std::span<const int, 5> row);
// The same equation as a question document sets it, one tab-separated cell a term so
// that the unknowns stand in columns: "2x\t-\ty\t+\tz\t-\t3w\t=\t5" (a coefficient 1
// is omitted, a term with coefficient 0 and its sign are empty cells).
QString equationCells(std::span<const int, 5> row);
// ξ1, ξ2 (4 points each when they solve the homogeneous system, are vectors of
// fractions and not zero; ξ2 loses its 4 when proportional to ξ1) and η (2 when it
// solves the system); 10 becomes 9. typed holds boxes 47..58 in order.
int scoreGeneralSolution(const GeneralSolutionQuestion &q, std::span<const QString, 12> typed,
                         std::span<BoxMark, 12> marks);

} // namespace exams::kinds
