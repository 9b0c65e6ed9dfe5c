#pragma once
// The true/false questions of the determinant chapter. Each kind draws its
// statement's numbers, keeps the key (1 true, 0 false) and works out the verdict
// that its worked answer shows, once, from the question's own data. Draws come from
// platform::Rnd() in the fixed order of each generator, so scripted draws give a
// known question.

#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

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

// A statement keyed 1 (true) or 0 (false), typed in one box worth 3 points.
struct TrueFalseAnswer {
    int key = 0;

    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};

// Question 1: "排列 p1 p2 p3 p4 是偶排列".
// key: 1 when the permutation is even.
struct PermutationParityQuestion : TrueFalseAnswer {
    platform::FixedArray<int, 1, 4> Ch1Q1Perm; // the permutation of 1 2 3 4
    QString Label16;                           // its values, each blank-led

    template <class V> void fields(V &v) const
    {
        v.data("Label16", Label16);
        v.data("Ch1Q1Perm", Ch1Q1Perm);
        v.key("Ch1Keys", key);
    }
};
PermutationParityQuestion drawPermutationParity();

struct PermutationParityWorking {
    QString permutation; // the trimmed permutation text
    int inversions = 0;
    QString verdict; // "为偶排列。" or "为奇排列。"
};
PermutationParityWorking workPermutationParity(const PermutationParityQuestion &q);

// Question 2: "n 阶行列式可以用对角线法则计算".
// key: 1 when n <= 3.
struct DiagonalRuleQuestion : TrueFalseAnswer {
    QString Label19; // n, blank-led

    template <class V> void fields(V &v) const
    {
        v.data("Label19", Label19);
        v.key("Ch1Keys", key);
    }
};
DiagonalRuleQuestion drawDiagonalRule();

struct DiagonalRuleWorking {
    QString comparison; // "3<=3" or "4>3"
    QString verdict;
};
DiagonalRuleWorking workDiagonalRule(const DiagonalRuleQuestion &q);

// Question 3: "D = det(aij) = 1, then a_i1 A_j1 + a_i2 A_j2 + a_i3 A_j3 = 1".
// key: 1 when i = j.
struct CofactorSumQuestion : TrueFalseAnswer {
    // Subscripts: i followed by 1, 2, 3 (Label25, Label27, Label33) and j followed
    // by 1, 2, 3 (Label29, Label31, Label35).
    QString Label25, Label27, Label33;
    QString Label29, Label31, Label35;

    template <class V> void fields(V &v) const
    {
        v.data("Label25", Label25);
        v.data("Label27", Label27);
        v.data("Label33", Label33);
        v.data("Label29", Label29);
        v.data("Label31", Label31);
        v.data("Label35", Label35);
        v.key("Ch1Keys", key);
    }
};
CofactorSumQuestion drawCofactorSum();

// The computed line from the row indices i and j (the first characters of the
// subscripts): "i=2,j=2,i=j,所以结果正确。".
QString cofactorSumLine(const QString &i, const QString &j);

// Question 4: "the homogeneous system ... has a nonzero solution".
// key: 1 when the coefficient determinant is 0.
struct HomogeneousSystemQuestion : TrueFalseAnswer {
    // Row i (1..3): coefficients of x, y, z in columns 1..3; column 4 is always 0.
    int Ch1Q4Matrix[4][5] = {};
    QString Label38, Label39, Label40; // the three equations

    template <class V> void fields(V &v) const
    {
        v.data("Label38", Label38);
        v.data("Label39", Label39);
        v.data("Label40", Label40);
        v.data("Ch1Q4Matrix", matrixBlock(Ch1Q4Matrix, 1, 3, 1, 4));
        v.key("Ch1Keys", key);
    }
};
HomogeneousSystemQuestion drawHomogeneousSystem();
// An equation line "a1x + a2y + a3z = 0" as the paper writes it (kinds::combinationText).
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
// key: 1 when the stated D2 is -D.
struct RowColumnOperationQuestion : TrueFalseAnswer {
    QString Label45; // D
    QString Label47; // the row whose multiple is added
    QString Label49; // the multiplier (never 0)
    QString Label51; // the row that receives it
    QString Label55; // the two swapped columns
    QString Label57;
    QString Label58; // the stated D2

    template <class V> void fields(V &v) const
    {
        v.data("Label45", Label45);
        v.data("Label47", Label47);
        v.data("Label49", Label49);
        v.data("Label51", Label51);
        v.data("Label55", Label55);
        v.data("Label57", Label57);
        v.data("Label58", Label58);
        v.key("Ch1Keys", key);
    }
};
RowColumnOperationQuestion drawRowColumnOperation();

struct RowColumnOperationWorking {
    QString D, D1, D2; // "D = 5", "D1 = 5", "D2 = -5"
};
RowColumnOperationWorking workRowColumnOperation(const RowColumnOperationQuestion &q);

} // namespace exams::kinds
