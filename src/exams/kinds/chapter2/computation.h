#pragma once
// Computation question kinds: products and transposes, inverses of 3x3 integer
// matrices, a matrix equation, an inverse from a matrix polynomial, and the power
// of a block-diagonal determinant. Matrices are kept row by row in their label
// arrays. Draws come from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace exams::kinds {

// "A (2x4), B (4x3), C (3x2): k AB + (m C)^T = ?, |2 C^T C| = ?"
struct ProductTransposeQuestion {
    platform::FixedArray<QString, 0, 25> LabT21102; // A 0..7, B 8..19, C 20..25, leading-blank texts
    QString LabT21129;                              // k
    QString LabT21131;                              // m, possibly "-" and the digits
    platform::FixedArray<QString, 0, 6> LabT11Jd;   // 0..5 the 2x3 result, 6 the determinant

    // The 4x4 answer grid row by row (the 2x3 result at its top left, the other
    // cells not scored), then the determinant.
    static constexpr int boxCount = 17;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21102", LabT21102);
        v.data("LabT21129", LabT21129);
        v.data("LabT21131", LabT21131);
        v.key("LabT11Jd", LabT11Jd);
    }
    int score(std::span<const QString, 17> typed, std::span<BoxMark, 17> marks) const;
    void rightAnswer(std::span<QString, 17> typed) const;
};
ProductTransposeQuestion drawProductTranspose();
// The 2x3 cells as typed by the cell rule from 5, plus 4 for the determinant box.
// typedCells/cellMarks are the six scored cells in row order (they sit at the top
// left of the 4x4 answer grid), typedDeterminant/determinantMark its own box.
int scoreProductTranspose(const ProductTransposeQuestion &q, std::span<const QString, 6> typedCells,
                          const QString &typedDeterminant, std::span<BoxMark, 6> cellMarks, BoxMark &determinantMark);

// The working of a 3x3 inverse by the adjugate, as a worked answer shows it; the
// generators take their keys from it.
struct Inverse3Working {
    std::array<std::int64_t, 9> entries{}; // A row by row
    std::int64_t determinant = 0;
    // For (i, j) row by row: the 2x2 matrix left when row i and column j are struck
    // out, row by row.
    std::array<std::array<std::int64_t, 4>, 9> minors{};
    std::array<std::int64_t, 9> cofactors{}; // A_ij row by row
    std::array<std::int64_t, 9> adjugate{};  // adj(A)_ij = A_ji row by row
    // A^-1 row by row as reduced fraction texts ("0", "-1/3"); empty when |A| = 0.
    std::array<QString, 9> inverse;
};
Inverse3Working workInverse3(const std::array<std::int64_t, 9> &entries);

// "A (3x3, no zero entry, nonsingular): A^-1 = ?"
struct Inverse3Question {
    platform::FixedArray<QString, 0, 8> LabT21202; // leading-blank texts
    platform::FixedArray<QString, 0, 8> LabT12Jd;  // fraction texts

    // The inverse row by row.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21202", LabT21202);
        v.key("LabT12Jd", LabT12Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT12Jd, typed); }
};
Inverse3Question drawInverse3();
// The working on the question's own matrix.
Inverse3Working workInverse3(const Inverse3Question &q);
// Reduced, cell rule from 9.
int scoreInverse3(const Inverse3Question &q, std::span<const QString, 9> typed, std::span<BoxMark, 9> marks);

// "AB - B = A with B given (3x3): A = ?" (A = E + (B - E)^-1)
struct ShiftedInverseQuestion {
    platform::FixedArray<QString, 0, 9> LabT21205; // 0 is the sign "＝" of the question before; B in 1..9
    platform::FixedArray<QString, 0, 8> LabT13Jd;  // fraction texts
    // The same relation posed the other way round (the comprehensive paper's template
    // 32): the matrix shown is A and B is asked for. The numbers and the key are the
    // same, since AB - B = A reads (A - E)(B - E) = E; only the letters change.
    bool lettersExchanged = false;

    // A row by row.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21205", LabT21205);
        v.key("LabT13Jd", LabT13Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT13Jd, typed); }
};
ShiftedInverseQuestion drawShiftedInverse();
// A = E + (B - E)^-1: the working of the inverse of B - E, and A row by row (empty
// texts when B - E is singular).
struct ShiftedInverseWorking {
    Inverse3Working shifted; // on B - E
    std::array<QString, 9> answer;
};
ShiftedInverseWorking workShiftedInverse(const ShiftedInverseQuestion &q);
// Reduced, cell rule from 9.
int scoreShiftedInverse(const ShiftedInverseQuestion &q, std::span<const QString, 9> typed,
                        std::span<BoxMark, 9> marks);

// "A^2 + P A + Q E = O: is A + z1 E invertible, and its inverse?"
struct PolynomialInverseQuestion {
    QString LabT21403; // "+2A-5E = O"
    QString LabT21405; // "A+3E"
    QString LabT21408; // "z1#z2#z3": (A + z1 E)(A + z2 E) = z3 E

    // Boxes "invertible?" and "inverse".
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21403", LabT21403);
        v.data("LabT21405", LabT21405);
        v.key("LabT21408", LabT21408);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
PolynomialInverseQuestion drawPolynomialInverse();
// Box "invertible?" ("是" or "1" as typed): 2; box "inverse" in the letters A and E: 7.
int scorePolynomialInverse(const PolynomialInverseQuestion &q, const QString &typedInvertible,
                           const QString &typedInverse, BoxMark &invertibleMark, BoxMark &inverseMark);

// "A (4x4 block diagonal): |A^n| = ?"
struct BlockPowerQuestion {
    // Cells 2, 3, 6, 7, 8, 9, 12, 13 are the fixed zeros of the blocks.
    platform::FixedArray<QString, 0, 15> LabT21502;
    QString LabT21504; // n
    QString LabT15Jd;  // key

    // One box.
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21502", LabT21502);
        v.data("LabT21504", LabT21504);
        v.key("LabT15Jd", LabT15Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT15Jd; }
};
BlockPowerQuestion drawBlockPower();
// Trimmed: 9 or 0.
int scoreBlockPower(const BlockPowerQuestion &q, const QString &typed, BoxMark &mark);

} // namespace exams::kinds
