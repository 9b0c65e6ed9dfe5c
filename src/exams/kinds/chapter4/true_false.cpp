/*
 * Draws five true/false questions on vector sets, rank and the solutions of linear systems, each
 * with its answer key. Three pick a numbered sentence from a fixed bank, and a truth function
 * asked about the same number gives the key. The other two compose integer vectors, about half the
 * time making one a combination of the rest, and take the key from the rank of the finished
 * vectors. Components are stored as text first and read back for that rank, so the key follows
 * from what the question holds.
 */
#include "exams/kinds/chapter4/true_false.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "exams/kinds/chapter4/matrix_texts.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

namespace exams::kinds {

using platform::RndInt;

namespace {

QString keyText(bool statementTrue) { return statementTrue ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// The numbers are 1-based positions in the bank of drawDependenceStatement. Reordering that bank
// also means changing this list and the statement numbers of the dependence rules in working.cpp.
bool dependenceStatementTrue(int k) { return k == 1 || k == 4 || k == 7; }

DependenceStatementQuestion drawDependenceStatement()
{
    static const char *const statements[] = {"线性相关，则 A 中至少有一个向量能由其余向量线性表示",
                                             "线性相关，则 A 中任意一个向量能由其余向量线性表示",
                                             "线性相关，则 A 中所有向量都不能由其余向量线性表示",
                                             "线性无关，则 A 中任意一个向量都不能由其余向量线性表示",
                                             "线性无关，则 A 中有一个向量能由其余向量线性表示",
                                             "线性无关，则 A 中一定含有一个零向量",
                                             "线性无关，则 A 中一定不含零向量",
                                             "线性相关，则 A 中一定含有一个零向量",
                                             "线性相关，则 A 中一定不含零向量"};
    DependenceStatementQuestion q;
    q.statement = RndInt(9, 1);
    q.LabT3102(0) = QString::fromUtf8(statements[q.statement - 1]);
    q.LabT1Jd = keyText(dependenceStatementTrue(q.statement));
    return q;
}

// Statements 6/7, 8/9 and 10/11 are opposite claims, so exactly one of each pair is listed. The
// same numbering is used by the rank rules in working.cpp.
bool rankStatementTrue(int k) { return k == 1 || k == 4 || k == 5 || k == 6 || k == 9 || k == 11; }

RankStatementQuestion drawRankStatement()
{
    static const char *const pieces[][2] = {{"A 中任何 r 个向量的线性无关", "部分组与 A 可互相线性表示"},
                                            {"A 中所有由 r 个向量构成的部", "分组线性无关"},
                                            {"A 中所有由 r + 1 个向量构成", "的部分组线性无关"},
                                            {"A 中至少有一个 r 个向量的部", "分组线性无关"},
                                            {"A 中所有由 r + 1 个向量构成", "的部分组线性相关"},
                                            {"当 r = m 时，向量组 A 线性", "无关"},
                                            {"当 r = m 时，向量组 A 线性", "相关"},
                                            {"当 r < m 时，向量组 A 线性", "无关"},
                                            {"当 r < m 时，向量组 A 线性", "相关"},
                                            {"当 m > n 时，向量组 A 一定", "线性无关"},
                                            {"当 m > n 时，向量组 A 一定", "线性相关"}};
    RankStatementQuestion q;
    q.statement = RndInt(11, 1);
    q.LabT3202(2) = QString::fromUtf8(pieces[q.statement - 1][0]);
    q.LabT3202(3) = QString::fromUtf8(pieces[q.statement - 1][1]);
    q.LabT2Jd(0) = keyText(rankStatementTrue(q.statement));
    return q;
}

SolutionPairQuestion drawSolutionPair()
{
    SolutionPairQuestion q;
    // The row count 2..9 is only displayed and plays no part in the key; at least two rows are
    // needed for R(A) = 2 to be possible.
    const int m = RndInt(8, 2);
    q.LabT3302(1) = integerText(m) + QStringLiteral("*4");
    if (platform::Rnd() < 0.5) {
        for (int k = 3; k <= 10; ++k)
            q.LabT3302(k) = integerText(RndInt(17, -8));
    } else {
        for (int k = 3; k <= 6; ++k)
            q.LabT3302(k) = integerText(RndInt(17, -8));
        // ξ2 becomes c times ξ1 with c in 2..6: ξ1 = (1, 0, -3, 2) and c = 3 give ξ2 = (3, 0, -9,
        // 6), so the rank is at most 1 and the key is "0".
        const int c = RndInt(5, 2);
        for (int i = 1; i <= 4; ++i)
            q.LabT3302(6 + i) = integerText(static_cast<long long>(c) * q.LabT3302(2 + i).toLongLong());
    }
    // The rank is computed for both branches, because freely drawn vectors can also turn out
    // proportional or zero. Row i of the 2×4 matrix is ξi, at indices 3..6 and 7..10.
    q.LabT3Jd = keyText(
        chapter4::integerRank<2, 4>([&](int i, int j) { return q.LabT3302(2 + 4 * (i - 1) + j).toLongLong(); }) == 2);
    return q;
}

// 1 and 4 fail because Ax = b may have no solution, whatever Ax = 0 has.
bool solutionStatementTrue(int k) { return k == 3 || k == 5 || k == 7 || k == 8 || k == 9; }

SolutionStatementQuestion drawSolutionStatement()
{
    static const char *const pieces[][2] = {{"Ax = 0 只有零解时，", "Ax = b 有惟一解"},
                                            {"Ax = b 有惟一解时，", "Ax = 0 有非零解"},
                                            {"Ax = b 有惟一解时，", "Ax = 0 无非零解"},
                                            {"Ax = 0 有非零解时，", "Ax = b 有无穷多个解"},
                                            {"Ax = b 有无穷多个解", "时，Ax = 0 有非零解"},
                                            {"Ax = b 有无穷多个解", "时，Ax = 0 无非零解"},
                                            {"Ax = 0 有非零解时，", "Ax = b 可能有解也可能无解"},
                                            {"u 是 Ax = 0 的通解，", "v 是 Ax = b 的特解，u + v 是 Ax = b 的通解"},
                                            {"u , v 是 Ax = b 的解时，", "u - v 是 Ax = 0 的解"}};
    SolutionStatementQuestion q;
    q.statement = RndInt(9, 1);
    q.LabT3401(1) = QString::fromUtf8(pieces[q.statement - 1][0]);
    q.LabT3401(2) = QString::fromUtf8(pieces[q.statement - 1][1]);
    q.LabT4Jd = keyText(solutionStatementTrue(q.statement));
    return q;
}

ThreeVectorBasisQuestion drawThreeVectorBasis()
{
    ThreeVectorBasisQuestion q;
    if (platform::Rnd() >= 0.5) {
        for (int k = 1; k <= 6; ++k)
            q.LabT3501(k) = integerText(RndInt(9, -4));
        // α3 is set to aα1 - bα2, so the rank is at most 2. With a = 2, b = 1, α1 = (1, 0, 3) and
        // α2 = (2, -1, 4) it is (0, 1, 2).
        const int a = RndInt(3, 1);
        const int b = RndInt(3, 1);
        for (int j = 1; j <= 3; ++j)
            q.LabT3501(6 + j) = chapter4::qtext(
                arith::FracAddMul(arith::FracMul(chapter4::text(a), chapter4::text(q.LabT3501(j))),
                                  arith::FracMul(chapter4::text(b), chapter4::text(q.LabT3501(3 + j))), "-1"));
    } else {
        for (int k = 1; k <= 9; ++k)
            q.LabT3501(k) = integerText(RndInt(9, -4));
    }
    // Three vectors form a basis of R³ exactly at rank 3; free draws can fall short of it, so the
    // branch taken does not settle the key.
    q.LabT5Jd = keyText(
        chapter4::integerRank<3, 3>([&](int i, int j) { return q.LabT3501((i - 1) * 3 + j).toLongLong(); }) == 3);
    return q;
}

} // namespace exams::kinds
