#pragma once
// The calculation questions of the determinant chapter: a 4x4 determinant, a system
// solved by Cramer's rule, the degree and leading coefficient of a determinant in x,
// the sum of the minors of one row, and the parameter values for which a homogeneous
// system has nonzero solutions. Each kind draws its data and keys and works out,
// once, every step its worked answer shows.

#include "arith/matrix.h"
#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace exams::kinds {

// The determinant of a square fraction matrix indexed from 0, as a fraction text
// (elimination along the first row, expansion by the pivot of each step).
QString det(const arith::FracMatrix &matrix);

// --- Question 11: "行列式 ... = ?" for a 4x4 integer determinant.
struct DeterminantExpansionQuestion {
    platform::FixedArray<int, 0, 15> Ch1Q11Entries; // row k / 4, column k % 4
    platform::FixedArray<QString, 0, 15> Label7;    // the entries as shown
    long long key = 0;                              // the value of the determinant

    template <class V> void fields(V &v) const
    {
        v.data("Label7", Label7);
        v.key("Ch1Keys", key);
    }
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
DeterminantExpansionQuestion drawDeterminantExpansion();

// The worked answer: one elementary transformation that clears a row or column
// around an entry 1 or -1, the expansion along it, the minor's expansion along its
// first row into three 2x2 determinants, and the value.
struct DeterminantExpansionWorking {
    bool valid = false; // false when no entry is 1 or -1 (nothing to expand by)
    int PivotRow = 0, PivotCol = 0;
    QString ExpandLine; // "r" or "c"
    QString expandNote; // "按第2 行展开"
    platform::FixedArray<long long, 0, 15> transformed;
    int ExpandSign = 1;
    platform::FixedArray<long long, 0, 8> minor3;     // row by row
    platform::FixedArray<long long, 0, 11> minors2;   // minor k in 4k .. 4k + 3, row by row
    platform::FixedArray<QString, 1, 3> coefficients; // the signed coefficient labels
    long long total = 0;
};
DeterminantExpansionWorking workDeterminantExpansion(const platform::FixedArray<int, 0, 15> &entries);

// --- Question 12: a 3x3 system with a unique solution, by Cramer's rule.
struct CramerSystemQuestion {
    long long Ch1Q12System[4][5] = {};                  // rows 1..3: coefficients of x, y, z, then the right-hand side
    QString Label91, Label90, Label89;                  // equations 1, 2, 3
    platform::FixedArray<QString, 1, 3> Ch1Q12Solution; // x, y, z as fraction texts (the keys)

    template <class V> void fields(V &v) const
    {
        v.data("Label91", Label91);
        v.data("Label90", Label90);
        v.data("Label89", Label89);
        v.data("Ch1Q12System", matrixBlock(Ch1Q12System, 1, 3, 1, 4));
        v.key("Ch1Q12Solution", Ch1Q12Solution);
    }
    // x, y and z, each reduced.
    static constexpr int boxCount = 3;
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const;
};
CramerSystemQuestion drawCramerSystem();
// An equation line as the paper writes it, e.g. "x - 2y + 4z = 5" (kinds::combinationText).
QString cramerEquationText(long long a1, long long a2, long long a3, long long b);

struct CramerSystemWorking {
    long long D = 0;
    std::array<long long, 3> Dj{}; // D1, D2, D3
    // Matrix 0 the coefficients, 1..3 with column j replaced by the right-hand sides.
    std::array<platform::FixedArray<QString, 0, 8>, 4> matrices;
    QString conclusion;               // "= -4,所以方程组有唯一解。"
    std::array<QString, 3> values;    // "= 6,"
    std::array<QString, 3> solutions; // "= -3/2"
};
CramerSystemWorking workCramerSystem(const CramerSystemQuestion &q);

// --- Question 13: the degree of a 4x4 determinant in x and its leading coefficient.
struct PolynomialDegreeQuestion {
    int Ch1Q13Values[5][5] = {};                  // rows and columns 1..4
    int Ch1Q13XCells[5][5] = {};                  // 1 where the entry carries x
    platform::FixedArray<QString, 16, 31> Label7; // the entries as shown, row by row
    arith::PermState perms;                       // PermTable, PermMarks, PermCount
    long long degreeKey = 0;                      // always 4
    long long coefficientKey = 0;

    template <class V> void fields(V &v) const
    {
        v.data("Label7", Label7);
        v.data("Ch1Q13Values", matrixBlock(Ch1Q13Values, 1, 4, 1, 4));
        v.key("Ch1Keys", std::array<long long, 2>{degreeKey, coefficientKey});
    }
    // The degree (4 points), the coefficient (6); both right 9.
    static constexpr int boxCount = 2;
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
PolynomialDegreeQuestion drawPolynomialDegree();

struct PolynomialTerm {
    std::array<QString, 4> indexPairs; // "12", "21", ...
    int inversions = 0;
    QString product; // "(3x)*(-2x)*(1x)*(5x)"
    long long value = 0;
};
struct PolynomialDegreeWorking {
    std::vector<PolynomialTerm> terms;
    QString summary; // "30-12 = 18"
};
PolynomialDegreeWorking workPolynomialDegree(const PolynomialDegreeQuestion &q);

// --- Question 14: the sum of the minors of row k of a 4x4 determinant.
struct MinorSumQuestion {
    platform::FixedArray<QString, 32, 47> Label7; // the entries, row by row
    platform::FixedArray<QString, 3, 3> Label92;  // (3): the row k
    QString Lab14Jd;                              // the sum (key)

    template <class V> void fields(V &v) const
    {
        v.data("Label7", Label7);
        v.data("Label92", Label92);
        v.key("Lab14Jd", Lab14Jd);
    }
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
MinorSumQuestion drawMinorSum();

struct MinorSumWorking {
    QString row;                               // k
    platform::FixedArray<QString, 0, 15> grid; // the constructed determinant
    QString value;
};
MinorSumWorking workMinorSum(const MinorSumQuestion &q);

// --- Question 15: for which a the system (A - aE)x = 0 has nonzero solutions.
struct EigenvalueSystemQuestion {
    platform::FixedArray<QString, 1, 1> Label94, Label95, Label96; // the equations
    // 0..8 the entries of A row by row, 9..11 its eigenvalues, 12 "d1,d2,d3".
    platform::FixedArray<QString, 0, 12> Lab15Jd;

    template <class V> void fields(V &v) const
    {
        v.data("Label94", Label94(1));
        v.data("Label95", Label95(1));
        v.data("Label96", Label96(1));
        v.key("Lab15Jd", Lab15Jd);
    }
    // The three eigenvalues in any order (scoreEigenvalueSystem).
    static constexpr int boxCount = 3;
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const;
    void rightAnswer(std::span<QString, 3> typed) const;
};
EigenvalueSystemQuestion drawEigenvalueSystem();
// The distinct diagonal values after the sign draw, as the generator makes them
// distinct (exposed for tests).
std::array<int, 3> distinctEigenvalues(std::array<int, 3> d);

struct EigenvalueSystemWorking {
    std::array<QString, 3> equations;
    platform::FixedArray<QString, 0, 8> grid; // A with "-a" on the diagonal
    QString factored;                         // "-(a-4)(a+2)(a-1)"
    QString roots;                            // "a = 4 或 a = -2 或 a = 1 。"
};
EigenvalueSystemWorking workEigenvalueSystem(const EigenvalueSystemQuestion &q);

// Ch1T15score: 3 points per box whose rounded value is a root not typed in an
// earlier box; marks each box.
int scoreEigenvalueSystem(const EigenvalueSystemQuestion &q, std::span<const QString, 3> typed,
                          std::span<BoxMark, 3> marks);
// t15fun: whether v is one of the three keys.
bool t15fun(long long v, const std::array<long long, 3> &keys);

} // namespace exams::kinds
