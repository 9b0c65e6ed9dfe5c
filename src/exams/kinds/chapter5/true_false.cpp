#include "exams/kinds/chapter5/true_false.h"

#include <array>

namespace exams::kinds {

namespace {

struct Statement {
    const char *text;
    bool isTrue;
};

// Blanks around Latin letters and numbers are ordinary spaces; "　" in the similarity
// bank is the ideographic space the paper sets before a formula.
constexpr Statement kInnerProducts[] = {
    {"若 a 与 b 的内积等于零，则 a 与 b 正交", true},
    {"若 a 与 b 正交，则 a 与 b 中至少有一个为零向量", false},
    {"若 a 与 b 正交，则对任意实数 k , m , ka 与 mb 也正交", true},
    {"若 c 与 a，b 都正交，则 c 与 a , b 的任一线性组合也正交", true},
    {"若 a 与任意同维向量正交，则 a 是零向量", true},
    {"正交向量组一定是线性无关的", true},
    {"正交向量组一定是线性相关的", false},
    {"n 维向量空间中，正交向量组最多只能有 n 个向量", true},
    {"n 维向量空间中，正交向量组中向量的个数可以是任意个", false},
};
constexpr Statement kOrthogonalMatrices[] = {
    {"若 n 阶矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 是正交矩阵", true},
    {"若矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 一定是正交矩阵", false},
    {"若 n 阶矩阵A的行向量组是两两正交的单位向量组，则A的列向量组也是两两正交的单位向量组", true},
    {"若矩阵 A 的行向量组是两两正交的单位向量组，则 A 的列向量组也是两两正交的单位向量组", false},
    {"若矩阵 A 是正交矩阵，则 A 的逆矩阵等于 A 的转置矩阵", true},
    {"若矩阵 A 是正交矩阵，则 |A| 可为任意实数", false},
    {"若矩阵 A 是正交矩阵，则 |A| 为 1 或 -1", true},
    {"若矩阵 A 是正交矩阵，则 A 不一定是可逆矩阵", false},
    {"若矩阵 A 是正交矩阵，则 A 是可逆矩阵", true},
    {"若 |A| 为 1 或 -1，则 A 一定是正交矩阵", false},
    {"若矩阵 A 和 B 都是正交矩阵，则 AB 也是正交矩阵", true},
    {"设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||", true},
};
constexpr Statement kEigenvalues[] = {
    {"设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量只有一个", false},
    {"设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量可以有多个", true},
    {"实矩阵的特征值一定是实数", false},
    {"实对称矩阵的特征值一定是实数", true},
    {"任意矩阵的对应于不同特征值的特征向量线性无关", true},
    {"任意矩阵的对应于不同特征值的特征向量正交", false},
    {"实对称矩阵的对应于不同特征值的特征向量线性无关", true},
    {"实对称矩阵的对应于不同特征值的特征向量正交", true},
    {"设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l=0 时，ka+lb 必是 A 的特征向量", false},
    {"设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l≠0 时，ka+lb 必是 A 的特征向量", false},
    {"设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l≠0 时，ka+lb 必是 A 的特征向量", true},
    {"设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l=0 时，ka+lb 必是 A 的特征向量", true},
};
constexpr Statement kSimilarity[] = {
    {"若 n 阶矩阵有 n 个线性无关的特征向量，则它一定可以对角化", true},
    {"若 n 阶矩阵有 n 个不同的特征值，则它与对角矩阵相似", true},
    {"若 A 与 B 相似，则它们的特征值相同", true},
    {"若 A 与 B 相似，则　|A - rE| = |B - rE|", true},
    {"若 A 与 B 相似，则它们一定等价", true},
    {"若 A 与 B 等价，则它们一定相似", false},
    {"实对称矩阵一定可对角化", true},
    {"任意矩阵一定与一个对角矩阵相似", false},
    {"设 A 为实对称矩阵，则一定存在正交矩阵使之对角化", true},
    {"设 A 为 n 阶矩阵，则一定存在正交矩阵使之对角化", false},
    {"设 A 与 B 相似，则　|A| = |B|", true},
    {"设 A 与 B 相似，则　R(A) = R(B)", true},
};
// Statement 10 is false: a singular positive semidefinite form (x² with n = 2) has
// negative index 0 and is not positive definite.
constexpr Statement kQuadraticForms[] = {
    {"设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准形中的项数等于 r", true},
    {"设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准形中的项数小于 r", false},
    {"设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准形中的项数大于 r", false},
    {"二次型所对应的矩阵是对称矩阵", true},
    {"任意一个二次型可通过正交变换化为标准形", true},
    {"二次型的标准形是惟一的", false},
    {"A 是 n 阶正定矩阵的充分必要条件是 |A| > 0", false},
    {"A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数等于 n", true},
    {"A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数 < n", false},
    {"A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零", false},
    {"A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数大于零", false},
    {"A 是 n 阶正定矩阵的充分必要条件是它的特征值全为正", true},
    {"A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正", true},
};

std::span<const Statement> bank(int question)
{
    switch (question) {
    case 1:
        return kInnerProducts;
    case 2:
        return kOrthogonalMatrices;
    case 3:
        return kEigenvalues;
    case 4:
        return kSimilarity;
    case 5:
        return kQuadraticForms;
    default:
        return {};
    }
}

const Statement *statementAt(int question, int n)
{
    const std::span<const Statement> b = bank(question);
    return n >= 1 && n <= static_cast<int>(b.size()) ? &b[static_cast<std::size_t>(n - 1)] : nullptr;
}

} // namespace

int chapter5BankSize(int question) { return static_cast<int>(bank(question).size()); }

QString chapter5Statement(int question, int n)
{
    const Statement *s = statementAt(question, n);
    return s ? QString::fromUtf8(s->text) : QString();
}

bool chapter5StatementTrue(int question, int n)
{
    const Statement *s = statementAt(question, n);
    return s && s->isTrue;
}

} // namespace exams::kinds
