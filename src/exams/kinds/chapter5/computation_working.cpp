// The worked answers of the computation questions 12 to 15: what each shows, worked
// out on the question's own data and keys, without widgets.

#include "arith/fraction.h"
#include "exams/kinds/chapter5/computation.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/number_text.h"

#include <array>
#include <span>
#include <string>

namespace exams::kinds {

namespace {

QString field(const char *name, int n) { return QString::fromLatin1(name) + QString::number(n); }

// k·letter + c: an entry of question 12's matrices, or a coefficient of their
// characteristic polynomials. The unknown stands in one entry only, so no product of
// entries holds it twice and every coefficient stays linear in it.
struct Linear {
    long long k = 0;
    long long c = 0;
    friend Linear operator+(Linear a, Linear b) { return {a.k + b.k, a.c + b.c}; }
    friend Linear operator-(Linear a) { return {-a.k, -a.c}; }
    friend Linear operator*(Linear a, Linear b) { return {a.k * b.c + a.c * b.k, a.c * b.c}; }
};

Linear linearOf(const QString &text, QChar letter)
{
    const QString t = text.trimmed();
    if (t == QString(letter))
        return {1, 0};
    return {0, t.toLongLong()};
}

// "x + 3", "-x", "2x - 6", "-5", "0".
QString linearText(Linear v, QChar letter)
{
    return combinationText(std::array<long long, 2>{v.k, v.c}, {QString(letter), QString()});
}

// A coefficient of a polynomial in λ: in parentheses when it has two terms.
QString coefficientText(Linear v, QChar letter)
{
    const QString text = linearText(v, letter);
    return v.k != 0 && v.c != 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// The coefficients of |M - λE| = -λ³ + c1 λ² + c2 λ + c3: the trace, minus the sum of
// the principal 2x2 minors, the determinant.
struct Characteristic {
    Linear c1, c2, c3;
};

Characteristic characteristic(const Linear m[3][3])
{
    Characteristic ch;
    ch.c1 = m[0][0] + m[1][1] + m[2][2];
    ch.c2 = -(m[0][0] * m[1][1] + m[0][0] * m[2][2] + m[1][1] * m[2][2]) + m[0][1] * m[1][0] + m[0][2] * m[2][0]
            + m[1][2] * m[2][1];
    ch.c3 = m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1]
            + -(m[0][2] * m[1][1] * m[2][0]) + -(m[0][1] * m[1][0] * m[2][2]) + -(m[0][0] * m[1][2] * m[2][1]);
    return ch;
}

// -λ³ + c1 λ² + c2 λ + c3, no digit 1 before a power, a zero term left out
// ("-λ³ + (x + 3)λ² - xλ + 5"); the equations below compare the coefficients.
QString polynomialText(const Characteristic &ch, QChar letter)
{
    return combinationText({QStringLiteral("-1"), coefficientText(ch.c1, letter), coefficientText(ch.c2, letter),
                            linearText(ch.c3, letter)},
                           {QStringLiteral("λ³"), QStringLiteral("λ²"), QStringLiteral("λ"), QString()});
}

// An entry on the diagonal of M - λE: "2 - λ", "x - λ", "-3 - λ".
QString lessLambda(const QString &entry) { return entry.trimmed() + QStringLiteral(" - λ"); }

// "(1, 2, 2)ᵀ".
QString columnText(const QString &a, const QString &b, const QString &c)
{
    return QStringLiteral("(%1, %2, %3)ᵀ").arg(a.trimmed(), b.trimmed(), c.trimmed());
}

// a x + b y + c z = 0 without zero terms or a digit 1: "x + 2y + 2z = 0", "4x + 3z = 0".
QString orthogonalityEquation(const long long v[3])
{
    return combinationText(std::span<const long long>(v, 3),
                           {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")})
           + QStringLiteral(" = 0");
}

// c2 a² + c1 a + c0 without zero terms or a digit 1: "-a² - 2a + 24", "-5a² + 24a".
QString quadraticText(long long c2, long long c1, long long c0)
{
    return combinationText(std::array<long long, 3>{c2, c1, c0},
                           {QStringLiteral("a²"), QStringLiteral("a"), QString()});
}

} // namespace

// --- Question 12.

QHash<QString, QString> workedFields(const SimilarityQuestion &question)
{
    QHash<QString, QString> f;
    const QChar x = QLatin1Char('x'), y = QLatin1Char('y');
    Linear a[3][3], b[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int n = 3 * i + j;
            const QString entry = question.LabT21202(n).trimmed();
            a[i][j] = linearOf(entry, x);
            b[i][j] = i == j ? linearOf(question.LabT21202(9 + i), y) : Linear{};
            f.insert(field("A", n + 1), entry);
            f.insert(field("D", n + 1), i == j ? lessLambda(entry) : entry);
            f.insert(field("B", n + 1), i == j ? lessLambda(question.LabT21202(9 + i)) : QStringLiteral("0"));
        }
    const Characteristic ca = characteristic(a), cb = characteristic(b);
    f.insert(QStringLiteral("polyA"), polynomialText(ca, x));
    f.insert(QStringLiteral("polyB"), polynomialText(cb, y));
    f.insert(QStringLiteral("eq1"), linearText(ca.c1, x) + QStringLiteral(" = ") + linearText(cb.c1, y));
    f.insert(QStringLiteral("eq2"), linearText(ca.c2, x) + QStringLiteral(" = ") + linearText(cb.c2, y));
    f.insert(QStringLiteral("eq3"), linearText(ca.c3, x) + QStringLiteral(" = ") + linearText(cb.c3, y));
    f.insert(QStringLiteral("solutionX"), QStringLiteral("x = ") + question.LabT12Jd(0).trimmed());
    f.insert(QStringLiteral("solutionY"), QStringLiteral("y = ") + question.LabT12Jd(1).trimmed());
    return f;
}

// --- Question 13.

QHash<QString, QString> workedFields(const DiagonaliseQuestion &question)
{
    // The same working as question 11, the columns of the key's P as eigenvectors.
    EigenvectorQuestion eigen;
    for (int i = 0; i < 9; ++i)
        eigen.LabT21102(i) = question.LabT21205(i + 1);
    for (int k = 0; k < 3; ++k) {
        eigen.LabT11Jd(k) = question.LabT13Jd(k);
        for (int i = 0; i < 3; ++i)
            eigen.LabT11Jd(3 * (k + 1) + i) = question.LabT13Jd(3 + 3 * i + k);
    }
    QHash<QString, QString> f = workedFields(eigen);
    for (int i = 0; i < 9; ++i) {
        f.insert(field("P", i + 1), question.LabT13Jd(3 + i).trimmed());
        f.insert(field("B", i + 1), i % 4 == 0 ? question.LabT13Jd(i / 4).trimmed() : QStringLiteral("0"));
    }
    return f;
}

// --- Question 14.

QHash<QString, QString> workedFields(const SymmetricMatrixQuestion &question)
{
    QHash<QString, QString> f;
    QString q[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            q[i][j] = question.LabT14Jd(3 + 3 * i + j).trimmed();
    for (int k = 0; k < 3; ++k)
        f.insert(field("lambda", k + 1), question.LabT14Jd(k).trimmed());
    for (int k = 0; k < 2; ++k) {
        long long v[3];
        for (int j = 0; j < 3; ++j)
            v[j] = question.LabT21401(10 + 3 * k + j).trimmed().toLongLong();
        f.insert(field("xi", k + 1), columnText(question.LabT21401(10 + 3 * k), question.LabT21401(11 + 3 * k),
                                                question.LabT21401(12 + 3 * k)));
        f.insert(field("eq", k + 1), orthogonalityEquation(v));
    }
    // The third column of Q times its common denominator: the third eigenvector in
    // integers.
    std::string denominator = "1";
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (const qsizetype slash = q[i][j].indexOf(QLatin1Char('/')); slash >= 0)
                denominator = q[i][j].mid(slash + 1).toStdString();
    QString third[3];
    for (int i = 0; i < 3; ++i)
        third[i] = QString::fromStdString(arith::FracMul(q[i][2].toStdString(), denominator));
    f.insert(QStringLiteral("xi3"), columnText(third[0], third[1], third[2]));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int n = 3 * i + j + 1;
            f.insert(QStringLiteral("U%1_%2").arg(j + 1).arg(i + 1), q[i][j]);
            f.insert(field("Q", n), q[i][j]);
            f.insert(field("T", n), q[j][i]);
            f.insert(field("L", n), i == j ? question.LabT14Jd(i).trimmed() : QStringLiteral("0"));
            f.insert(field("M", n), question.LabT14Jd(12 + 3 * i + j).trimmed());
        }
    const QString l3 = question.LabT14Jd(2).trimmed();
    f.insert(QStringLiteral("repeated"), l3 == question.LabT14Jd(0).trimmed()   ? QStringLiteral("1")
                                         : l3 == question.LabT14Jd(1).trimmed() ? QStringLiteral("2")
                                                                                : QString());
    return f;
}

// --- Question 15.

QHash<QString, QString> workedFields(const PositiveDefiniteQuestion &question)
{
    QHash<QString, QString> f;
    const PositiveDefiniteWorking w = positiveDefiniteWorking(question.matrix());
    if (!w.valid)
        return f;
    for (int i = 0; i < 9; ++i)
        f.insert(field("S", i + 1), question.LabT15Jd(i).trimmed());
    f.insert(QStringLiteral("minor1"), question.LabT15Jd(0).trimmed() + QStringLiteral(" > 0"));
    f.insert(QStringLiteral("minor2"), QStringLiteral("-a² + ") + integerText(w.pq));
    f.insert(QStringLiteral("range2"), QStringLiteral("-%1 < a < %1").arg(integerText(w.s2)));
    f.insert(QStringLiteral("minor3"), quadraticText(w.c2, w.c1, w.c0));
    f.insert(QStringLiteral("range3"), w.smallerRoot + QStringLiteral(" < a < ") + w.largerRoot);
    f.insert(QStringLiteral("range"), w.lower + QStringLiteral(" < a < ") + w.upper);
    f.insert(QStringLiteral("key"), w.key);
    return f;
}

} // namespace exams::kinds
