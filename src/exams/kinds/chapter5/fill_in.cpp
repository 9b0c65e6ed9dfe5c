/*
 * Draws five kinds of linear algebra question, works out their keys, scores typed answers and
 * builds the fields of a worked solution. A draw function takes random numbers through RndInt and
 * stores them as display text, next to the key, in one question object. Scoring and workedFields
 * then work from that object and parse numbers back out of its text where needed, so the label
 * format a draw writes is also the input format of the later steps. The order of the random calls
 * matters: moving one changes which question a given random sequence yields.
 */
#include "exams/kinds/chapter5/fill_in.h"

#include "arith/fraction.h"
#include "arith/numeric.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/number_text.h"
#include "platform/random.h"

#include <array>
#include <cstdlib>
#include <numeric>
#include <string>

namespace exams::kinds {

using platform::RndInt;

namespace {

// trunc(n r + c), drawn again while 0.
int nonzero(int n, int c)
{
    int v = 0;
    do {
        v = RndInt(n, c);
    } while (v == 0);
    return v;
}

QString text(const std::string &s) { return QString::fromStdString(s); }

} // namespace

// --- Question 6.

QString orthogonalityKey(const platform::FixedArray<QString, 0, 5> &entries)
{
    // α·β = c t + d: c is t's partner entry (never 0), d the other two products; the
    // entries are integers.
    long long c = 0, d = 0;
    // Item i of α pairs with item i + 3 of β. For 1, -2, 4 and t, 3, 5 the first pair sets c = 1
    // and the other two add up to d = -6 + 20 = 14.
    for (int i = 0; i < 3; ++i) {
        const QString a = entries(i).trimmed(), b = entries(i + 3).trimmed();
        if (a == QLatin1String("t"))
            c = b.toLongLong();
        else if (b == QLatin1String("t"))
            c = a.toLongLong();
        else
            d += a.toLongLong() * b.toLongLong();
    }
    // c is still 0 when no entry is t, or when t's partner is 0 or does not parse as an integer,
    // because toLongLong then gives 0. The division below needs a nonzero c.
    if (c == 0)
        return QString();
    // t = -d / c, reduced with the sign on the numerator.
    return text(arith::FracReduce(std::to_string(c < 0 ? d : -d) + "/" + std::to_string(c < 0 ? -c : c)));
}

OrthogonalityQuestion drawOrthogonality()
{
    OrthogonalityQuestion q;
    // Used from 1 to 6, so a[i] belongs to label item i - 1 and a[0] is never read.
    int a[7] = {};
    for (int i = 1; i <= 6; ++i) {
        a[i] = RndInt(11, -5);
        q.LabT2602(i - 1) = integerText(a[i]);
    }
    // k is the 1-based place that t takes over. Its partner p lies three places away, wrapping
    // round: k = 2 gives p = 5, and k = 5 gives 7 % 6 + 1 = 2.
    const int k = RndInt(6, 1);
    q.LabT2602(k - 1) = QStringLiteral("t");
    // t's partner (the same coordinate of the other vector) must not be 0, or no t
    // would make the vectors orthogonal.
    const int p = (k + 2) % 6 + 1;
    // Only the label is replaced and a[p] stays 0. That is enough because the key is computed from
    // the labels, which is also why orthogonalityKey must run after both replacements.
    if (a[p] == 0)
        q.LabT2602(p - 1) = QStringLiteral("6");
    q.t = orthogonalityKey(q.LabT2602);
    return q;
}

int OrthogonalityQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return markedPoints(answerMatches(Comparison::Reduced, typed[0], t), 5, marks[0]);
}

namespace {

// A factor of a product written out: negative numbers in parentheses.
QString factorText(const QString &entry)
{
    // The sign is recognised by the first character, so "-2" becomes "(-2)" while "5" and "t" pass
    // through unchanged.
    const QString e = entry.trimmed();
    return e.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + e + QLatin1Char(')') : e;
}

// c t + d with the usual conventions: "t", "-t", "3t - 5", "-2t", "t + 1".
QString linearText(long long c, long long d)
{
    return combinationText(std::array<long long, 2>{c, d}, {QStringLiteral("t"), QString()});
}

} // namespace

QHash<QString, QString> workedFields(const OrthogonalityQuestion &question)
{
    // c and d are collected by the same rule as in orthogonalityKey, but the solution line prints
    // the stored t. The two loops must stay in step, or the printed equation would no longer lead
    // to the printed solution.
    QHash<QString, QString> f;
    QStringList products;
    long long c = 0, d = 0;
    for (int i = 0; i < 3; ++i) {
        const QString a = question.LabT2602(i).trimmed(), b = question.LabT2602(i + 3).trimmed();
        products << factorText(a) + QStringLiteral(" × ") + factorText(b);
        if (a == QLatin1String("t"))
            c = b.toLongLong();
        else if (b == QLatin1String("t"))
            c = a.toLongLong();
        else
            d += a.toLongLong() * b.toLongLong();
    }
    for (int i = 0; i <= 5; ++i)
        f.insert(QStringLiteral("LabT2602(%1)").arg(i), question.LabT2602(i));
    const QString sum = linearText(c, d);
    f.insert(QStringLiteral("equation"), products.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + sum);
    f.insert(QStringLiteral("condition"), sum + QStringLiteral(" = 0"));
    f.insert(QStringLiteral("solution"), QStringLiteral("t = ") + question.t);
    return f;
}

// --- Question 7.

EigenProductQuestion drawEigenProduct()
{
    EigenProductQuestion q;
    // The initializers of one declaration run from left to right, so the draws keep the order e1,
    // e2, e3. None of them is 0, hence the product below is never 0 either.
    const int e1 = nonzero(14, -7), e2 = nonzero(14, -7), e3 = nonzero(14, -7);
    q.LabT2702 = integerText(e1) + QLatin1Char(',') + integerText(e2) + QLatin1Char(',') + integerText(e3);
    q.LabT7Jd = integerText(static_cast<long long>(e1) * e2 * e3);
    return q;
}

QHash<QString, QString> workedFields(const EigenProductQuestion &question)
{
    // The numbers come back by splitting the stored list at its commas. Two lists are kept because
    // only the factors of the product get parentheses.
    QStringList listed, factors;
    for (const QString &e : question.LabT2702.split(QLatin1Char(','))) {
        listed << e.trimmed();
        factors << factorText(e);
    }
    return {{QStringLiteral("eigenvalues"), listed.join(QStringLiteral(", "))},
            {QStringLiteral("equation"), QStringLiteral("|A| = ") + factors.join(QStringLiteral(" × "))
                                             + QStringLiteral(" = ") + question.LabT7Jd}};
}

int EigenProductQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreSameText(LabT7Jd, typed[0], 5, marks[0]);
}

// --- Question 8.

QString shownCoefficient(int c)
{
    if (c == 1)
        return QStringLiteral("+");
    if (c == -1)
        return QStringLiteral("-");
    // Zero would reach the last branch and come out as "0" without a sign. The draw passes only
    // values from nonzero, so that case does not arise there.
    return c > 0 ? QLatin1Char('+') + integerText(c) : integerText(c);
}

QHash<QString, QString> workedFields(const MatrixPolynomialQuestion &question)
{
    QStringList eigenvalues, values, factors;
    for (const QString &e : question.LabT2802(0).split(QLatin1Char(',')))
        eigenvalues << e.trimmed();
    const int variant = question.powerVariant();
    // An eigenvalue λ of A becomes λ³ for A³, 1/λ for A⁻¹ and |A|/λ for A*, since A* = |A| A⁻¹. An
    // unrecognised mark (variant 0) also gets the last form.
    const QString lead = variant == 1   ? QStringLiteral("λ³")
                         : variant == 2 ? QStringLiteral("1/λ")
                                        : QStringLiteral("|A|/λ");
    QHash<QString, QString> f;
    f.insert(QStringLiteral("eigenvalues"), eigenvalues.join(QStringLiteral(", ")));
    // The shown coefficients ("+", "-", "+7") of λ and of the constant: " + λ", " - 7λ",
    // never " + 1λ".
    f.insert(QStringLiteral("function"), QStringLiteral("φ(λ) = ")
                                             + combinationText({QString(), question.LabT2802(2), question.LabT2802(4)},
                                                               {lead, QStringLiteral("λ"), QString()}));
    // Stays empty for the cube and the inverse, yet the field is inserted in all cases, so a
    // reader of the hash finds the name whatever the variant.
    QString adjugate;
    if (variant == 3) {
        QStringList shown;
        long long product = 1;
        for (const QString &e : eigenvalues) {
            shown << factorText(e);
            product *= e.toLongLong();
        }
        adjugate =
            QStringLiteral("|A| = ") + shown.join(QStringLiteral(" × ")) + QStringLiteral(" = ") + integerText(product);
    }
    f.insert(QStringLiteral("adjugate"), adjugate);
    // The second condition guards the index into eigenvalues when the stored list holds fewer than
    // three numbers.
    for (int i = 0; i < 3 && i < eigenvalues.size(); ++i) {
        values << QStringLiteral("φ(%1) = %2").arg(eigenvalues[i], question.LabT8Jd(i + 1));
        factors << factorText(question.LabT8Jd(i + 1));
    }
    f.insert(QStringLiteral("values"), values.join(QStringLiteral("，")));
    // The determinant is the product of the eigenvalues of φ(A). The factors are the stored values
    // of φ and the result is the stored key, so nothing is recomputed here.
    f.insert(QStringLiteral("equation"), QStringLiteral("|φ(A)| = ") + factors.join(QStringLiteral(" × "))
                                             + QStringLiteral(" = ") + question.LabT8Jd(0));
    return f;
}

int MatrixPolynomialQuestion::powerVariant() const
{
    // The mark itself is the only record of the variant, so these three texts must match the ones
    // drawMatrixPolynomial writes.
    const QString &mark = LabT2802(1);
    return mark == QLatin1String("3") ? 1 : mark == QLatin1String("-1") ? 2 : mark == QLatin1String("*") ? 3 : 0;
}

MatrixPolynomialQuestion drawMatrixPolynomial()
{
    MatrixPolynomialQuestion q;
    int lambda[3];
    for (int &l : lambda)
        l = nonzero(9, -4);
    // Not const, because the inverse variant replaces it below.
    int c1 = nonzero(19, -9);
    const int c2 = nonzero(19, -9);
    q.LabT2802(0) =
        integerText(lambda[0]) + QLatin1Char(',') + integerText(lambda[1]) + QLatin1Char(',') + integerText(lambda[2]);
    q.LabT2802(3) = QStringLiteral("A");
    q.LabT2802(4) = shownCoefficient(c2);
    q.LabT2802(5) = QStringLiteral("E");
    q.LabT2802(6) = QStringLiteral("| =");
    const int v = RndInt(3, 1);
    if (v == 1) {
        q.LabT2802(1) = QStringLiteral("3");
        q.LabT2802(2) = shownCoefficient(c1);
        long long key = 1;
        for (int i = 0; i < 3; ++i) {
            const long long l = lambda[i];
            // For λ = 2, c1 = 9 and c2 = -7 this is 8 + 18 - 7 = 19. The value may be 0 and is not
            // drawn again, so a key of 0 is possible.
            const long long g = l * l * l + c1 * l + c2;
            q.LabT8Jd(i + 1) = integerText(g);
            key *= g;
        }
        q.LabT8Jd(0) = integerText(key);
        // The cube case ends here because it needs only integers; the other two go on to exact
        // fractions.
        return q;
    }
    long long d = 1;
    if (v == 2) {
        q.LabT2802(1) = QStringLiteral("-1");
        // The c1 drawn above is discarded, but that draw has still advanced the random sequence.
        // Skipping it for this variant would change the later draws.
        c1 = RndInt(5, 1);
        q.LabT2802(2) = QLatin1Char('+') + integerText(c1);
    } else {
        q.LabT2802(1) = QStringLiteral("*");
        q.LabT2802(2) = shownCoefficient(c1);
        // |A| is needed before the loop because each eigenvalue of A* divides it by one λ. For 2,
        // -1, 3 it is -6, and λ = 2 gives -6/2 = -3.
        d = static_cast<long long>(lambda[0]) * lambda[1] * lambda[2];
    }
    // g(λ) = d/λ + c1 λ + c2 with d = 1 for A⁻¹ and d = |A| for A*.
    std::string key = "1";
    for (int i = 0; i < 3; ++i) {
        const long long l = lambda[i];
        // The sign of λ moves to the numerator so that the denominator stays positive: d = 1 and λ
        // = -3 give "-1/3".
        const std::string first = std::to_string(l < 0 ? -d : d) + "/" + std::to_string(std::llabs(l));
        // Adds the integer part c1 λ + c2, multiplied by 1, to that fraction. With λ = -3, c1 = 2
        // and c2 = 5 it is -1/3 + (-1) = -4/3.
        const std::string g = arith::FracAddMul(first, std::to_string(c1 * l + c2), "1");
        q.LabT8Jd(i + 1) = text(g);
        // The product is kept as a fraction text throughout, so the key is exact and no rounding
        // enters the comparison with a typed answer.
        key = arith::FracMul(key, g);
    }
    q.LabT8Jd(0) = text(key);
    return q;
}

int MatrixPolynomialQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreSameText(LabT8Jd(0), typed[0], 5, marks[0]);
}

// --- Question 9.

QString termCoefficient(int c, bool first)
{
    QString t = c == 1    ? QStringLiteral("+")
                : c == -1 ? QStringLiteral("-")
                : c > 0   ? QLatin1Char('+') + integerText(c)
                          : integerText(c);
    // The first term drops its plus sign: "+4" becomes "4", and a coefficient of 1 leaves no text
    // at all. A minus sign stays.
    if (first && t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return t;
}

QuadraticMatrixQuestion drawQuadraticMatrix()
{
    QuadraticMatrixQuestion q;
    int c[6];
    for (int &v : c)
        v = nonzero(9, -4);
    // Maps the draw order x², y², z², xy, xz, yz to label items. workedFields holds the same
    // table, and both must change together.
    static constexpr int places[6] = {0, 3, 6, 9, 11, 13};
    for (int i = 0; i < 6; ++i)
        q.LabT2902(places[i]) = termCoefficient(c[i], i == 0);
    // A mixed term is shared equally by two mirrored cells, so an xy coefficient of -3 puts -3/2
    // in both item 11 and item 13. Squares go to the diagonal whole.
    auto half = [](int v) { return text(arith::FracMul(std::to_string(v), "1/2")); };
    q.LabT9Jd(10) = integerText(c[0]);
    q.LabT9Jd(11) = half(c[3]);
    q.LabT9Jd(12) = half(c[4]);
    q.LabT9Jd(13) = half(c[3]);
    q.LabT9Jd(14) = integerText(c[1]);
    q.LabT9Jd(15) = half(c[5]);
    q.LabT9Jd(16) = half(c[4]);
    q.LabT9Jd(17) = half(c[5]);
    q.LabT9Jd(18) = integerText(c[2]);
    return q;
}

QHash<QString, QString> workedFields(const QuadraticMatrixQuestion &question)
{
    static constexpr int places[6] = {0, 3, 6, 9, 11, 13};
    static const char *const terms[6] = {"x²", "y²", "z²", "xy", "xz", "yz"};
    QStringList coefficients, variables;
    for (int i = 0; i < 6; ++i) {
        coefficients << question.LabT2902(places[i]);
        variables << QString::fromUtf8(terms[i]);
    }
    const QString form = QStringLiteral("f = ") + combinationText(coefficients, variables);
    QHash<QString, QString> f{{QStringLiteral("form"), form}};
    for (int i = 10; i <= 18; ++i)
        f.insert(QStringLiteral("LabT9Jd(%1)").arg(i), question.LabT9Jd(i));
    return f;
}

int QuadraticMatrixQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    int right = 0;
    // Box i is compared with key item 10 + i, because the key array starts at 10.
    for (int i = 0; i < 9; ++i) {
        const bool ok = sameText(typed[static_cast<std::size_t>(i)], LabT9Jd(10 + i));
        marks[static_cast<std::size_t>(i)] = markFor(ok);
        right += ok ? 1 : 0;
    }
    // Points depend on the number of right cells, not on which ones. A single right cell is marked
    // as right but earns 0, and eight right cells earn 4.
    return right == 9 ? 5 : right >= 6 ? 4 : right >= 2 ? 2 : 0;
}

// --- Question 10.

RankTwoFormQuestion drawRankTwoForm()
{
    // A = 9 Q diag(d1, d2, 0) Q with Q the symmetric orthogonal matrix of thirds, so
    // A has eigenvalues 9 d1, 9 d2 and 0; drawn again while an entry is 0.
    long long a11, a22, a33, a12, a13, a23;
    do {
        // With d1 = d2 = 1 the matrix is 5, 4, -2 / 4, 5, 2 / -2, 2, 8. Its upper left 2x2 minor
        // is 9 d1 d2, here 9, which is never 0, so a33 is the only value of c that gives rank 2.
        const long long d1 = nonzero(13, -6);
        const long long d2 = nonzero(13, -6);
        a11 = d1 + 4 * d2;
        a22 = 4 * d1 + d2;
        a33 = 4 * d1 + 4 * d2;
        a12 = 2 * d1 + 2 * d2;
        a13 = 2 * d1 - 4 * d2;
        a23 = 4 * d1 - 2 * d2;
    } while (a11 == 0 || a22 == 0 || a33 == 0 || a12 == 0 || a13 == 0 || a23 == 0);
    RankTwoFormQuestion q;
    auto plus = [](long long v) { return v > 0 ? QLatin1Char('+') + integerText(v) : integerText(v); };
    q.LabT2902(31) = integerText(a11);
    q.LabT2902(27) = plus(a22);
    q.LabT2902(24) = QStringLiteral(" + c");
    // A mixed term carries twice the matrix entry, since it collects two mirrored cells: a12 = 4
    // is shown as "+8".
    q.LabT2902(21) = plus(2 * a12);
    q.LabT2902(19) = plus(2 * a13);
    q.LabT2902(17) = plus(2 * a23);
    const long long A[9] = {a11, a12, a13, a12, a22, a23, a13, a23, a33};
    // The same a33 is stored twice, as the key here and as the last matrix entry in item 9. The
    // question itself shows only the letter c.
    q.LabT10Jd(0) = integerText(a33);
    for (int i = 0; i < 9; ++i)
        q.LabT10Jd(i + 1) = integerText(A[i]);
    return q;
}

namespace {

// An exact fraction of small integers (the entries of question 10 are below 100).
struct Ratio {
    long long n = 0, d = 1;
    Ratio(long long num = 0, long long den = 1) : n(num), d(den)
    {
        // Brings each value to one form: positive denominator, lowest terms, and 0 as 0/1 because
        // gcd(0, d) is d. Ratio(4, -6) becomes -2/3. The denominator passed in must not be 0.
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long long g = std::gcd(n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    friend Ratio operator-(Ratio a, Ratio b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    // The right operand must not be 0. A negative one makes the new denominator negative, which
    // the constructor turns round again.
    friend Ratio operator/(Ratio a, Ratio b) { return {a.n * b.d, a.d * b.n}; }
    QString text() const { return d == 1 ? integerText(n) : integerText(n) + QLatin1Char('/') + integerText(d); }
};

} // namespace

QHash<QString, QString> workedFields(const RankTwoFormQuestion &question)
{
    long long a[10] = {};
    // The matrix is read back from the stored texts, with a[1] to a[9] row by row. a[9] holds the
    // real value of c and takes no part in the reduction, so c0 is an independent result.
    for (int i = 1; i <= 9; ++i)
        a[i] = question.LabT10Jd(i).trimmed().toLongLong();
    QHash<QString, QString> f;
    for (int i = 1; i <= 8; ++i)
        f.insert(QStringLiteral("M%1").arg(i), question.LabT10Jd(i));
    f.insert(QStringLiteral("M9"), QStringLiteral("c"));
    f.insert(QStringLiteral("key"), question.LabT10Jd(0));
    // Each row divided by its first entry, rows 2 and 3 less row 1, rows 2 and 3
    // divided by their second entry, row 3 less row 2: row 3 is then k c + m.
    const Ratio p(a[2], a[1]), q(a[3], a[1]);
    // For 5, 4, -2 / 4, 5, 2 / -2, 2, c we have p = 4/5 and q = -2/5. This gives second2 = 9/20
    // and third2 = 9/10, hence x = 2 below, and second3 = -9/5.
    const Ratio second2 = Ratio(a[5], a[4]) - p, third2 = Ratio(a[6], a[4]) - q;
    const Ratio second3 = Ratio(a[8], a[7]) - p;
    // Both are divisors below. On a zero the result carries only the matrix and the key, without
    // the echelon form and c0. Drawn questions do not get here, because their numerators come from
    // 9 d1 d2 and 18 d1 d2.
    if (second2.n == 0 || second3.n == 0)
        return f;
    const Ratio x = third2 / second2;
    // Row 3's last entry: (c/a31 - q)/second3 - x = k c + m.
    const Ratio k = Ratio(1, a[7]) / second3;
    // Continuing the example, k = 5/18 and m = 2/5 / (-9/5) - 2 = -20/9, so c0 = 20/9 / (5/18) =
    // 8, which equals a33.
    const Ratio m = (Ratio(0) - q) / second3 - x;
    const Ratio c0 = (Ratio(0) - m) / k;
    // Row 3 divided by k leaves c - c0. The sign is chosen by hand so that a negative c0 reads "c
    // + 3" and not "c - -3".
    const QString last = c0.n == 0  ? QStringLiteral("c")
                         : c0.n > 0 ? QStringLiteral("c - ") + c0.text()
                                    : QStringLiteral("c + ") + Ratio(-c0.n, c0.d).text();
    const QString echelon[9] = {QStringLiteral("1"),
                                p.text(),
                                q.text(),
                                QStringLiteral("0"),
                                QStringLiteral("1"),
                                x.text(),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                last};
    for (int i = 0; i < 9; ++i)
        f.insert(QStringLiteral("E%1").arg(i + 1), echelon[i]);
    f.insert(QStringLiteral("c0"), c0.text());
    return f;
}

int RankTwoFormQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreSameText(LabT10Jd(0), typed[0], 5, marks[0]);
}

} // namespace exams::kinds
