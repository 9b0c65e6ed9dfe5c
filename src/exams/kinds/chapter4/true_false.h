#pragma once
// Chapter-4 true/false kinds (vectors and vector spaces): three statements drawn from
// fixed banks (linear dependence, the rank of a vector set, the solutions of Ax = 0 and
// Ax = b) and two composed from drawn vectors (two solutions of a rank-2 homogeneous
// system, three vectors claimed to be a basis). The key is "1" for a true statement and
// "0" for a false one, decided by the mathematics. Draws come from platform::Rnd() in a
// fixed order, so a scripted draw gives a known question.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

namespace exams::kinds {

// "若向量组 A：α1, …, αm <statement>": statement 1..9 of the dependence bank.
struct DependenceStatementQuestion {
    int statement = 0;                            // 1..9
    platform::FixedArray<QString, 0, 0> LabT3102; // the statement
    QString LabT1Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("statement", statement);
        v.data("LabT3102", LabT3102);
        v.key("LabT1Jd", LabT1Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT1Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT1Jd; }
};
DependenceStatementQuestion drawDependenceStatement();
// Whether statement k (1..9) of the dependence bank is true.
bool dependenceStatementTrue(int k);

// "设向量组 A 是 n 维向量组，它的秩为 r，则 <statement>": statement 1..11.
struct RankStatementQuestion {
    int statement = 0;
    platform::FixedArray<QString, 2, 3> LabT3202; // the two pieces
    platform::FixedArray<QString, 0, 0> LabT2Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("statement", statement);
        v.data("LabT3202", LabT3202);
        v.key("LabT2Jd", LabT2Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT2Jd(0), typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT2Jd(0); }
};
RankStatementQuestion drawRankStatement();
bool rankStatementTrue(int k);

// "A (m×4) x = 0 with R(A) = 2 has the solutions ξ1, ξ2: k1ξ1 + k2ξ2 is its general
// solution" — true exactly when ξ1 and ξ2 are independent.
struct SolutionPairQuestion {
    // (1) the size "m*4", (3..6) ξ1, (7..10) ξ2; (2) is not written.
    platform::FixedArray<QString, 1, 10> LabT3302;
    QString LabT3Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3302", LabT3302);
        v.key("LabT3Jd", LabT3Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT3Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT3Jd; }
};
SolutionPairQuestion drawSolutionPair();

// "Ax = 0 是 Ax = b 所对应的齐次线性方程组，则当 <statement>": statement 1..9.
struct SolutionStatementQuestion {
    int statement = 0;
    platform::FixedArray<QString, 1, 2> LabT3401; // the two pieces
    QString LabT4Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("statement", statement);
        v.data("LabT3401", LabT3401);
        v.key("LabT4Jd", LabT4Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT4Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT4Jd; }
};
SolutionStatementQuestion drawSolutionStatement();
bool solutionStatementTrue(int k);

// "α1, α2, α3 是 R³ 的一个基" — true exactly when the three vectors are independent.
struct ThreeVectorBasisQuestion {
    // Component j of αi at (i - 1) * 3 + j.
    platform::FixedArray<QString, 1, 9> LabT3501;
    QString LabT5Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3501", LabT3501);
        v.key("LabT5Jd", LabT5Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT5Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT5Jd; }
};
ThreeVectorBasisQuestion drawThreeVectorBasis();

} // namespace exams::kinds
