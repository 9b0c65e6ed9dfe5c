/*
 * Keeps five fixed banks of statements with their truth values and works out which conclusion of
 * the worked answer decides a given statement. Every lookup starts from a question number and a
 * 1-based statement number: bank() picks the table and statementAt() checks the range. Separately,
 * rules() maps the same numbers to conclusions, workChapter5Statement() turns the match into a
 * cite, verdict and note, and chapter5StatementFields() flattens that into named fields. Banks and
 * rules are joined only by position, so a reordered bank needs its rules changed with it.
 */
#include "exams/kinds/chapter5/true_false.h"

#include <array>
#include <initializer_list>

namespace exams::kinds {

namespace {

// The position in a bank is the statement's number, counted from 1. Inserting an entry in the
// middle shifts every later number, which the rules and the note for statement 10 of question 5
// refer to.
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
// Several pairs differ only in saying that A is of order n, that is, square. The 1×2 matrix (1 0)
// shows why this decides the truth: its product with its transpose is 1 and its row is a unit
// vector, yet it is not square and its second column is zero.
constexpr Statement kOrthogonalMatrices[] = {
    {"若 n 阶矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 是正交矩阵", true},
    {"若矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 一定是正交矩阵", false},
    {"若 n 阶矩阵 A 的行向量组是两两正交的单位向量组，则 A 的列向量组也是两两正交的单位向量组", true},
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
// Statements 9 to 12 turn on exactly one of k and l being nonzero: with both zero the sum is the
// zero vector, and with both nonzero it mixes two eigenvalues.
constexpr Statement kEigenvalues[] = {
    {"设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量只有一个", false},
    {"设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量可以有多个", true},
    {"实矩阵的特征值一定是实数", false},
    {"实对称矩阵的特征值一定是实数", true},
    {"任意矩阵的对应于不同特征值的特征向量线性无关", true},
    {"任意矩阵的对应于不同特征值的特征向量正交", false},
    {"实对称矩阵的对应于不同特征值的特征向量线性无关", true},
    {"实对称矩阵的对应于不同特征值的特征向量正交", true},
    {"设 a, b 是 A 的对应于不同特征值的特征向量，则当 k = 0 且 l = 0 时，ka + lb 必是 A 的特征向量", false},
    {"设 a, b 是 A 的对应于不同特征值的特征向量，则当 k ≠ 0 且 l ≠ 0 时，ka + lb 必是 A 的特征向量", false},
    {"设 a, b 是 A 的对应于不同特征值的特征向量，则当 k = 0 且 l ≠ 0 时，ka + lb 必是 A 的特征向量", true},
    {"设 a, b 是 A 的对应于不同特征值的特征向量，则当 k ≠ 0 且 l = 0 时，ka + lb 必是 A 的特征向量", true},
};
// For statement 6, the identity and twice the identity are equivalent, both being invertible, but
// have different eigenvalues and so are not similar.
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
        // An unknown question gives an empty span, so its size is 0 and every statement lookup in
        // it fails the range check.
        return {};
    }
}

// The pointer refers to a constant table and stays valid for the whole run; it is null when the
// question or the number is out of range.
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

// False also stands for a statement that does not exist, so a caller must check the number against
// the bank size to tell the two apart.
bool chapter5StatementTrue(int question, int n)
{
    const Statement *s = statementAt(question, n);
    return s && s->isTrue;
}

} // namespace exams::kinds

namespace exams::kinds {

namespace {

// Which conclusion decides which statements of each bank.
struct Rule {
    std::initializer_list<int> statements;
    int conclusion;
};

// The lists are static because a returned initializer_list only refers to its elements; with
// automatic lists the caller would iterate over destroyed storage.
std::initializer_list<Rule> rules(int question)
{
    static const std::initializer_list<Rule> innerProducts = {{{1, 3, 4}, 1}, {{2, 5}, 2}, {{6, 7}, 3}, {{8, 9}, 4}};
    static const std::initializer_list<Rule> orthogonalMatrices = {{{1, 2}, 1}, {{5, 8, 9}, 2}, {{6, 7, 10}, 3},
                                                                   {{11}, 4},   {{3, 4}, 5},    {{12}, 6}};
    static const std::initializer_list<Rule> eigenvalues = {
        {{9, 10, 11, 12}, 1}, {{3, 4}, 2}, {{1, 2}, 3}, {{5, 7}, 4}, {{6, 8}, 5}};
    static const std::initializer_list<Rule> similarity = {{{3, 4}, 1}, {{11}, 2}, {{12}, 3},      {{5, 6}, 4},
                                                           {{1, 8}, 5}, {{2}, 6},  {{7, 9, 10}, 7}};
    static const std::initializer_list<Rule> quadraticForms = {
        {{4}, 1}, {{1, 2, 3}, 2}, {{6}, 3}, {{5}, 4}, {{8, 9, 10, 11}, 5}, {{12}, 6}, {{13}, 7}};
    switch (question) {
    case 1:
        return innerProducts;
    case 2:
        return orthogonalMatrices;
    case 3:
        return eigenvalues;
    case 4:
        return similarity;
    case 5:
        return quadraticForms;
    default:
        return {};
    }
}

// The cite each window shows before it names a conclusion.
constexpr int kDesignedCite[] = {0, 4, 6, 5, 6, 1};

} // namespace

// These counts must reach the highest conclusion used in rules(), since a conclusion beyond the
// count would get no mark field.
int chapter5ConclusionCount(int question)
{
    constexpr int counts[] = {0, 4, 6, 5, 7, 7};
    return question >= 1 && question <= 5 ? counts[question] : 0;
}

// The verdict follows the truth text passed in, not the bank's own flag. For question 3, statement
// 7 is found in the rule {5, 7}, which gives conclusion 4 and the cite "(4)".
Chapter5StatementWorking workChapter5Statement(int question, int n, const QString &truth)
{
    Chapter5StatementWorking w;
    // The search does not stop at a match, so a number listed twice would take the later rule; in
    // the present tables each number occurs once.
    for (const Rule &rule : rules(question))
        for (int s : rule.statements)
            if (s == n)
                w.conclusion = rule.conclusion;
    // The quadratic forms' last conclusion (the leading principal minors) decides
    // every statement no other rule names.
    if (question == 5 && w.conclusion == 0)
        w.conclusion = 7;
    // The designed cite changes only the closing text. Question 1 with number 12 cites "(4)" while
    // the conclusion stays 0, so no conclusion is highlighted.
    const int cited = w.conclusion != 0 ? w.conclusion : (question >= 1 && question <= 5 ? kDesignedCite[question] : 0);
    w.cite = cited != 0 ? QStringLiteral("(%1)").arg(cited) : QString();
    w.verdict = truth == QLatin1String("1") ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
    // A negative index of zero reads like positive definiteness, but a singular
    // positive semidefinite form has it too.
    if (question == 5 && n == 10)
        w.note =
            QStringLiteral("注意：负惯性指数等于零只说明二次型是半正定的，它不一定正定。例如只含一个平方项的"
                           "二元二次型，秩为一，负惯性指数等于零，但它不是正定的；正定还须正惯性指数等于矩阵的阶数。");
    return w;
}

QHash<QString, QString> chapter5StatementFields(int question, int n, const QString &truth)
{
    const Chapter5StatementWorking w = workChapter5Statement(question, n, truth);
    QHash<QString, QString> fields;
    // A field is inserted for every conclusion, with an empty style for those that do not decide.
    // Statement 11 of question 4 highlights mark2 and leaves the other six empty.
    for (int c = 1; c <= chapter5ConclusionCount(question); ++c)
        fields.insert(QStringLiteral("mark%1").arg(c),
                      c == w.conclusion ? QStringLiteral("background-color:#00ff64") : QString());
    fields.insert(QStringLiteral("cite"), w.cite);
    fields.insert(QStringLiteral("verdict"), w.verdict);
    fields.insert(QStringLiteral("note"), w.note);
    return fields;
}

} // namespace exams::kinds
