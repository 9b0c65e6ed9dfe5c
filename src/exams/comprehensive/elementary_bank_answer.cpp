/*
 * Builds the worked answer for one drawn statement on elementary transformations. The window's
 * fill passes the question to elementaryBankWorkedFields, which gathers the letters, statement,
 * reason and verdict under the names used as document fields. The reason is looked up by statement
 * number and turned from light markup into HTML by prose. The constructor names the document those
 * fields go into.
 */
#include "exams/comprehensive/elementary_bank_answer.h"

#include "exams/question_document.h"

#include <QRegularExpression>

#include <stdexcept>

namespace exams {

namespace {

// A reason in prose: mathematics between "$" signs is set in the formula face, and "@N"
// stands for the document's typeset formula tNN_fN.svg (those with sub- and
// superscripts).
QString prose(const char *text)
{
    // Splitting at "$" leaves prose at even indexes and formulas at odd ones, so the signs in a
    // reason must come in pairs. A text that opens with "$" yields an empty part 0, which keeps
    // that parity.
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char('$'));
    static const QRegularExpression picture(QStringLiteral("@(\\d)"));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i % 2 == 1) {
            html += QuestionDocument::formulaHtml(parts[i]);
            continue;
        }
        // Escaping comes before the replacement; the other order would escape the inserted img
        // tags as well. "@2" becomes the picture t05_f2.svg, while a marker between "$" signs is
        // left alone.
        html += parts[i].toHtmlEscaped().replace(
            picture, QStringLiteral("<img src=\"t05_f\\1.svg\" style=\"vertical-align: middle\">"));
    }
    return html;
}

// One reason per statement, in the bank's order. Each names the rule that decides the
// statement and, for a false one, a matrix for which it fails.
const char *const kReasons[comprehensive::kElementaryBankSize] = {
    // 1
    "只用初等行变换，任意矩阵可化为行阶梯形和行最简形矩阵，但一般化不成标准形。例如第一行为 0、1，"
    "第二行为 0、0 的二阶矩阵已是行最简形；初等行变换保持它的第一列全为零，所以化不成左上角为 1 "
    "的标准形，必须再用初等列变换交换两列。",
    // 2
    "$n$ 阶满秩方阵可逆，只用初等行变换就可化为单位矩阵 $E$，而 $E$ 就是它的标准形。",
    // 3
    "这正是矩阵等价的定义。",
    // 4
    "初等变换保持的是等价关系，不是相似关系。例如把二阶单位矩阵 $E$ 的第一行乘以 2，得到主对角元为 "
    "2、1 的对角矩阵，它与 $E$ 等价；但与 $E$ 相似的矩阵只有 $E$ 本身，所以二者不相似。",
    // 5
    "初等变换不改变矩阵的秩，有限次初等变换也不改变，所以 $R(A)=R(B)$。",
    // 6
    "初等变换不改变矩阵的秩，所以 $A$ 与 $B$ 的秩一定相等。",
    // 7
    "$n$ 阶满秩方阵的秩为 $n$，它的标准形左上角是 $n$ 阶单位矩阵，而标准形也是 $n$ 阶方阵，"
    "所以标准形就是单位矩阵 $E$。",
    // 8
    "这是初等矩阵的基本性质：用初等矩阵左乘 $A$，相当于对 $A$ 施行一次相应的初等行变换。",
    // 9
    "用初等矩阵左乘 $A$ 相当于对 $A$ 施行初等行变换；相当于初等列变换的是用初等矩阵右乘 $A$。",
    // 10
    "初等矩阵都可逆，有限个可逆矩阵的乘积仍可逆，所以能分解为初等矩阵乘积的只有可逆矩阵。"
    "不可逆的矩阵（例如零矩阵，或不是方阵的矩阵）不能这样分解。",
    // 11
    "可逆矩阵 $A$ 经有限次初等行变换可化为 $E$，即存在初等矩阵 @1 使 @2，于是 @3，"
    "而初等矩阵的逆矩阵仍是初等矩阵。",
    // 12
    "初等矩阵由单位矩阵经一次初等变换得到，它的逆矩阵是同一类型的初等矩阵（把那次变换还原），"
    "所以初等矩阵一定可逆。",
    // 13
    "初等矩阵由单位矩阵经一次初等变换得到，它的行列式等于 $-1$、$k$（$k≠0$）或 $1$，都不为零，"
    "所以初等矩阵一定可逆。",
    // 14
    "行最简形矩阵所含的阶梯数就是它的非零行数，等于矩阵的秩；$R(A)=R(B)$，所以阶梯数相等。",
    // 15
    "标准形由矩阵的秩和矩阵的行数、列数一起决定。秩相等而行数或列数不同的矩阵，标准形不相等：例如 "
    "$A$ 是秩为 1 的 $2×3$ 矩阵，$B$ 是秩为 1 的 $3×2$ 矩阵，它们的标准形一个是 "
    "$2×3$ 矩阵，一个是 $3×2$ 矩阵。",
};

} // namespace

QString elementaryBankReason(int k)
{
    // Statements count from 1 and the table from 0, so 0 has to be refused here: it would read the
    // element before the table.
    if (k < 1 || k > comprehensive::kElementaryBankSize)
        throw std::out_of_range("no such statement");
    return prose(kReasons[k - 1]);
}

QHash<QString, QString> elementaryBankWorkedFields(const comprehensive::ElementaryBankQuestion &question)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("A"), QStringLiteral("A"));
    f.insert(QStringLiteral("B"), QStringLiteral("B"));
    f.insert(QStringLiteral("statement"), question.LabT3202);
    f.insert(QStringLiteral("reason"), elementaryBankReason(question.statement));
    // The verdict comes from the question's own key, where "1" means true; the reason text must
    // agree with it.
    const bool right = question.LabzhT5Jd(0) == QLatin1String("1");
    f.insert(QStringLiteral("verdict"), right ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
    return f;
}

ElementaryBankAnswer::ElementaryBankAnswer() : WorkedAnswer(5, 11130, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/comprehensive/answers/t05.html"));
}

void ElementaryBankAnswer::fill(const comprehensive::ElementaryBankQuestion &question)
{
    showWorking(elementaryBankWorkedFields(question));
}

} // namespace exams
