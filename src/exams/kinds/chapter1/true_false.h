#pragma once
// The true/false questions of the determinant chapter. Each kind draws its
// statement's numbers, keeps the key (1 true, 0 false) and works out the verdict
// that its worked answer shows, once, from the question's own data. Draws come from
// platform::Rnd() in the fixed order of each generator, so scripted draws give a
// known question.

#include "platform/control_array.h"

#include <QString>

namespace exams::kinds {

// Inversions of a permutation: position pairs j < i with p(j) > p(i).
template <class Perm> int inversionCount(const Perm &p, int first, int last)
{
    int count = 0;
    for (int i = first; i <= last; ++i)
        for (int j = first; j < i; ++j)
            if (p(j) > p(i))
                ++count;
    return count;
}

// Question 1: "排列 p1 p2 p3 p4 是偶排列".
struct PermutationParityQuestion {
    platform::FixedArray<int, 1, 4> Ch1Q1Perm; // the permutation of 1 2 3 4
    QString Label16;                           // its values, each blank-led
    int key = 0;                               // 1 when the permutation is even
};
PermutationParityQuestion drawPermutationParity();

struct PermutationParityWorking {
    QString permutation; // the trimmed permutation text
    int inversions = 0;
    QString verdict; // "为偶排列。" or "为奇排列。"
};
PermutationParityWorking workPermutationParity(const PermutationParityQuestion &q);

// Question 2: "n 阶行列式可以用对角线法则计算".
struct DiagonalRuleQuestion {
    QString Label19; // n, blank-led
    int key = 0;     // 1 when n <= 3
};
DiagonalRuleQuestion drawDiagonalRule();

struct DiagonalRuleWorking {
    QString comparison; // "3<=3" or "4>3"
    QString verdict;
};
DiagonalRuleWorking workDiagonalRule(const DiagonalRuleQuestion &q);

// Question 3: "D = det(aij) = 1, then a_i1 A_j1 + a_i2 A_j2 + a_i3 A_j3 = 1".
struct CofactorSumQuestion {
    // Subscripts: i followed by 1, 2, 3 (Label25, Label27, Label33) and j followed
    // by 1, 2, 3 (Label29, Label31, Label35).
    QString Label25, Label27, Label33;
    QString Label29, Label31, Label35;
    int key = 0; // 1 when i = j
};
CofactorSumQuestion drawCofactorSum();

// The computed line from the row indices i and j (the first characters of the
// subscripts): "i=2,j=2,i=j,所以结果正确。".
QString cofactorSumLine(const QString &i, const QString &j);

// Question 4: "the homogeneous system ... has a nonzero solution".
struct HomogeneousSystemQuestion {
    // Row i (1..3): coefficients of x, y, z in columns 1..3; column 4 is always 0.
    int Ch1Q4Matrix[4][5] = {};
    QString Label38, Label39, Label40; // the three equations
    int key = 0;                       // 1 when the coefficient determinant is 0
};
HomogeneousSystemQuestion drawHomogeneousSystem();
// An equation line "a1x+a2y+a3z = 0" as the paper writes it.
QString homogeneousEquationText(int a1, int a2, int a3);
// The coefficient determinant by Sarrus's rule (exact).
long long homogeneousDeterminant(const HomogeneousSystemQuestion &q);

struct HomogeneousSystemWorking {
    platform::FixedArray<QString, 0, 8> coefficients; // row by row, plain
    QString value;                                    // "= D,"
    QString verdict;
};
HomogeneousSystemWorking workHomogeneousSystem(const HomogeneousSystemQuestion &q);

// Question 5: row and column operations on a 4x4 determinant D.
struct RowColumnOperationQuestion {
    QString Label45; // D
    QString Label47; // the row whose multiple is added
    QString Label49; // the multiplier (never 0)
    QString Label51; // the row that receives it
    QString Label55; // the two swapped columns
    QString Label57;
    QString Label58; // the stated D2
    int key = 0;     // 1 when the stated D2 is -D
};
RowColumnOperationQuestion drawRowColumnOperation();

struct RowColumnOperationWorking {
    QString D, D1, D2; // "D = 5", "D1 = 5", "D2 = -5"
};
RowColumnOperationWorking workRowColumnOperation(const RowColumnOperationQuestion &q);

} // namespace exams::kinds
