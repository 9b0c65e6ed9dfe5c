#include "exams/kinds/chapter4/working.h"

#include "exams/kinds/chapter4/matrix_texts.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/number_text.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace exams::kinds {

QString chapter4Verdict(const QString &key)
{
    return key == QLatin1String("1") ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
}

namespace {

// A conclusion of a worked answer's list and the bank statements it decides.
struct Rule {
    std::vector<int> statements;
    int conclusion;
};

const std::vector<Rule> &rules(int question)
{
    // Linear dependence: (1) dependent ⇔ some vector is a combination of the others,
    // (2) independent ⇔ none is, (3) a set with the zero vector is dependent,
    // (4) a dependent set may or may not hold the zero vector.
    static const std::vector<Rule> dependence = {{{1, 2, 3}, 1}, {{4, 5}, 2}, {{6, 7}, 3}, {{8, 9}, 4}};
    // The rank of a vector set: (1) r independent vectors form a maximal independent
    // subset, equivalent to A, (2) some but not every r-subset is independent, (3) every
    // r + 1 vectors are dependent, (4) independent ⇔ r = m, (5) more vectors than
    // components are dependent.
    static const std::vector<Rule> rank = {{{1}, 1}, {{2, 4}, 2}, {{3, 5}, 3}, {{6, 7, 8, 9}, 4}, {{10, 11}, 5}};
    // Solutions: (1) a unique solution and Ax = 0, (2) infinitely many solutions,
    // (3) a nonzero solution of Ax = 0 says nothing of Ax = b's solvability, (4) the
    // structure of the general solution, (5) the difference of two solutions.
    static const std::vector<Rule> solutions = {{{1, 2, 3}, 1}, {{5, 6}, 2}, {{4, 7}, 3}, {{8}, 4}, {{9}, 5}};
    static const std::vector<Rule> none;
    switch (question) {
    case 1:
        return dependence;
    case 2:
        return rank;
    case 4:
        return solutions;
    default:
        return none;
    }
}

QHash<QString, QString> statementFields(int question, int k, const QString &key)
{
    const Chapter4StatementWorking w = workChapter4Statement(question, k, key);
    QHash<QString, QString> f;
    for (int c = 1; c <= chapter4ConclusionCount(question); ++c)
        f.insert(QStringLiteral("mark%1").arg(c),
                 c == w.conclusion ? QStringLiteral("background-color:#00ff64") : QString());
    f.insert(QStringLiteral("cite"), w.cite);
    f.insert(QStringLiteral("verdict"), w.verdict);
    return f;
}

QString field(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// A first-degree polynomial text as the generator writes it ("-12a+36") with the
// spaces of a formula around its inner signs ("-12a + 36").
QString spacedSigns(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i > 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')))
            out += QLatin1Char(' ') + c + QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

// The two numbers of a size "m*n".
QString sizePart(const QString &size, int part)
{
    const QStringList parts = size.split(QLatin1Char('*'));
    return parts.size() == 2 ? parts[part].trimmed() : QString();
}

} // namespace

int chapter4ConclusionCount(int question) { return static_cast<int>(rules(question).size()); }

Chapter4StatementWorking workChapter4Statement(int question, int k, const QString &key)
{
    Chapter4StatementWorking w;
    for (const Rule &rule : rules(question))
        for (int s : rule.statements)
            if (s == k)
                w.conclusion = rule.conclusion;
    if (w.conclusion != 0)
        w.cite = QStringLiteral("(%1)").arg(w.conclusion);
    w.verdict = chapter4Verdict(key);
    return w;
}

QHash<QString, QString> workedFields(const DependenceStatementQuestion &question)
{
    return statementFields(1, question.statement, question.LabT1Jd);
}

QHash<QString, QString> workedFields(const RankStatementQuestion &question)
{
    return statementFields(2, question.statement, question.LabT2Jd(0));
}

QHash<QString, QString> workedFields(const SolutionStatementQuestion &question)
{
    return statementFields(4, question.statement, question.LabT4Jd);
}

QHash<QString, QString> workedFields(const SolutionPairQuestion &question)
{
    QHash<QString, QString> f;
    for (int k = 3; k <= 10; ++k)
        f.insert(field("LabT3302", k), question.LabT3302(k));
    // The rank of the matrix whose columns are ξ1 and ξ2, from the shown components.
    const int rank = chapter4::integerRank<4, 2>(
        [&](int i, int j) { return question.LabT3302(2 + 4 * (j - 1) + i).trimmed().toLongLong(); });
    f.insert(QStringLiteral("rank"), QString::number(rank));
    const bool independent = question.LabT3Jd == QLatin1String("1");
    f.insert(QStringLiteral("dependence"), independent ? QStringLiteral("线性无关") : QStringLiteral("线性相关"));
    f.insert(QStringLiteral("conclusion"),
             independent ? QStringLiteral("是通解，结论是正确的。") : QStringLiteral("不是通解，结论是错误的。"));
    return f;
}

ThreeVectorBasisWorking workThreeVectorBasis(const ThreeVectorBasisQuestion &question)
{
    // d(r, c): component r of αc, the determinant's entry in row r and column c.
    auto d = [&](int r, int c) { return question.LabT3501((c - 1) * 3 + r).trimmed().toLongLong(); };
    ThreeVectorBasisWorking w;
    w.determinant = d(1, 1) * d(2, 2) * d(3, 3) + d(1, 2) * d(2, 3) * d(3, 1) + d(1, 3) * d(2, 1) * d(3, 2)
                    - d(1, 3) * d(2, 2) * d(3, 1) - d(1, 2) * d(2, 1) * d(3, 3) - d(1, 1) * d(2, 3) * d(3, 2);
    if (w.determinant == 0) {
        w.value = QStringLiteral(" = 0");
        w.dependence = QStringLiteral("线性相关，因此它不是");
        w.verdict = QStringLiteral("错误的。");
    } else {
        w.value = QStringLiteral(" = %1 ≠ 0").arg(w.determinant);
        w.dependence = QStringLiteral("线性无关，因此它是");
        w.verdict = QStringLiteral("正确的。");
    }
    return w;
}

QHash<QString, QString> workedFields(const ThreeVectorBasisQuestion &question)
{
    QHash<QString, QString> f;
    for (int k = 1; k <= 9; ++k)
        f.insert(field("LabT3501", k), question.LabT3501(k));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            f.insert(field("Label1", 17 + 3 * (r - 1) + c), question.LabT3501((c - 1) * 3 + r).trimmed());
    const ThreeVectorBasisWorking w = workThreeVectorBasis(question);
    f.insert(QStringLiteral("value"), w.value);
    f.insert(QStringLiteral("dependence"), w.dependence);
    f.insert(QStringLiteral("verdict"), w.verdict);
    return f;
}

QHash<QString, QString> workedFields(const VectorCombinationQuestion &question)
{
    QHash<QString, QString> f;
    for (int k = 16; k <= 24; ++k)
        f.insert(field("LabT3501", k), question.LabT3501(k));
    for (int k = 27; k <= 29; ++k)
        f.insert(field("LabT3501", k), question.LabT3501(k));
    long long c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = question.LabT3501(27 + i).trimmed().toLongLong(); // "+5" reads as 5
    for (int j = 0; j < 3; ++j) {
        QString sum;
        for (int i = 0; i < 3; ++i) {
            const long long product = c[i] * question.LabT3501(16 + 3 * i + j).trimmed().toLongLong();
            f.insert(field("product", 3 * i + j), QString::number(product));
            if (i == 0)
                sum = QString::number(product);
            else
                sum += (product < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "))
                       + QString::number(std::llabs(product));
        }
        f.insert(field("sum", j), sum);
        f.insert(field("LabT6Jd", j), question.LabT6Jd(j));
    }
    return f;
}

QHash<QString, QString> workedFields(const DependentParameterQuestion &question)
{
    QHash<QString, QString> f;
    for (int k = 32; k <= 40; ++k)
        f.insert(field("LabT3501", k), question.LabT3501(k));
    // Entry (i, j) at 31 + i + 3(j - 1); the determinant's cells row by row.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            f.insert(field("cell", 3 * (i - 1) + (j - 1)), question.LabT3501(31 + i + 3 * (j - 1)).trimmed());
    f.insert(QStringLiteral("det"), spacedSigns(question.LabT7det.trimmed()));
    // Expanded along the first row, the determinant is a times the cofactor of entry
    // (1, 3) plus what does not hold a; its root is the key m: k(a - m).
    auto entry = [&](int i, int j) { return question.LabT3501(31 + i + 3 * (j - 1)).trimmed().toLongLong(); };
    const long long k = entry(2, 1) * entry(3, 2) - entry(2, 2) * entry(3, 1);
    const QString a = question.LabT7Jd.trimmed();
    const long long m = a.toLongLong();
    // a - m and, for m = 0, ka written as every combination is: "a - 2", "a + 1", "-a".
    const QString root = combinationText(std::array<long long, 2>{1, -m}, {QStringLiteral("a"), QString()});
    QString factored;
    if (m == 0)
        factored = combinationText(std::array<long long, 1>{k}, {QStringLiteral("a")});
    else if (k == 1)
        factored = root; // "a + 1", no bracket around a unit factor
    else
        factored =
            (k == -1 ? QStringLiteral("-") : QString::number(k)) + QStringLiteral("(") + root + QStringLiteral(")");
    f.insert(QStringLiteral("factored"), factored);
    // The determinant's value, then its factored form when that reads differently
    // ("33a" once, "-3a - 9 = -3(a + 3)").
    const QString det = f.value(QStringLiteral("det"));
    auto compact = [](QString t) { return t.remove(QLatin1Char(' ')); };
    f.insert(QStringLiteral("detForms"),
             compact(det) == compact(factored) ? det : det + QStringLiteral(" = ") + factored);
    f.insert(QStringLiteral("a"), a);
    return f;
}

QHash<QString, QString> workedFields(const SolutionsDifferenceQuestion &question)
{
    QHash<QString, QString> f;
    for (int k = 46; k <= 57; ++k)
        f.insert(field("LabT3501", k), question.LabT3501(k));
    for (int k = 0; k <= 11; ++k)
        f.insert(field("LabT8Jd", k), question.LabT8Jd(k));
    return f;
}

QHash<QString, QString> workedFields(const SolutionSpaceDimensionQuestion &question)
{
    return {{QStringLiteral("size"), question.LabT3902.trimmed()},
            {QStringLiteral("n"), sizePart(question.LabT3902, 1)},
            {QStringLiteral("r"), question.LabT3904.trimmed()},
            {QStringLiteral("answer"), question.LabT9Jd(0).trimmed()}};
}

QHash<QString, QString> workedFields(const RedundantEquationsQuestion &question)
{
    return {{QStringLiteral("size"), question.LabT31002.trimmed()},
            {QStringLiteral("m"), sizePart(question.LabT31002, 0)},
            {QStringLiteral("r"), question.LabT31004.trimmed()},
            {QStringLiteral("answer"), question.LabT10Jd(0).trimmed()}};
}

} // namespace exams::kinds
