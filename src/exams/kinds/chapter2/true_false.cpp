/*
 * Draws the data of five true/false statements about matrices and works out each key from the data
 * as finally shown. The display texts and the key are filled together in one question object, and
 * scoring later compares the typed answer with that stored key alone.
 */
#include "exams/kinds/chapter2/true_false.h"

#include "exams/kinds/draw_helpers.h"

namespace exams::kinds {

using namespace draw;

namespace {
QString keyText(bool statementTrue) { return statementTrue ? QStringLiteral("1") : QStringLiteral("0"); }
QString sizeText(int rows, int columns, const QString &separator)
{
    return integerText(rows) + separator + integerText(columns);
}
} // namespace

OperationDefinedQuestion drawOperationDefined()
{
    const bool addition = coin();
    int aRows, aColumns, bRows, bColumns;
    // Sizes drawn freely can still fit by chance, so the key below is tested on the sizes
    // themselves and not taken from this coin.
    if (coin()) {
        // Sizes made to fit the operation.
        if (addition) {
            const int m = uniform(7, 2);
            const int p = uniform(7, 2);
            aRows = bRows = m;
            aColumns = bColumns = p;
        } else {
            const int m = uniform(7, 2);
            const int p = uniform(7, 2);
            const int q = uniform(7, 2);
            aRows = m;
            aColumns = bRows = p;
            bColumns = q;
        }
    } else {
        aRows = uniform(7, 2);
        aColumns = uniform(7, 2);
        bRows = uniform(7, 2);
        bColumns = uniform(7, 2);
    }
    OperationDefinedQuestion q;
    q.LabT2102 = sizeText(aRows, aColumns, QStringLiteral(" * "));
    q.LabT2105 = sizeText(bRows, bColumns, QStringLiteral(" * "));
    q.LabT2107 = addition ? QStringLiteral("A + B") : QStringLiteral("A B");
    q.LabT1Jd = keyText(addition ? (aRows == bRows && aColumns == bColumns) : aColumns == bRows);
    return q;
}

ZeroProductQuestion drawZeroProduct()
{
    int a = uniform(18, -9);
    int b = uniform(18, -9);
    int c = uniform(18, -9);
    int d = uniform(18, -9);
    // The coin stands first, so it is drawn even when the matrix is already singular. The rebuilt
    // rows are (a - b, b) and twice that: a = 5, b = 2 gives 3, 2 and 6, 4 with determinant 12 -
    // 12 = 0, hence key 0.
    if (coin() && a * d - b * c != 0) {
        // A singular matrix built from the first row.
        const int first = a - b;
        a = first;
        c = 2 * first;
        d = 2 * b;
    }
    ZeroProductQuestion q;
    q.LabT2202 = integerText(a);
    q.LabT2203 = integerText(b);
    q.LabT2204 = integerText(c);
    q.LabT2205 = integerText(d);
    q.LabT2Jd = keyText(a * d - b * c != 0);
    return q;
}

ProductRuleQuestion drawProductRule()
{
    const QString mark = coin() ? QStringLiteral("-1") : QStringLiteral("T");
    const bool aFirst = coin();
    ProductRuleQuestion q;
    q.LabT2303 = q.LabT2306 = q.LabT2308 = mark;
    q.LabT2305 = aFirst ? QStringLiteral("A") : QStringLiteral("B");
    q.LabT2307 = aFirst ? QStringLiteral("B") : QStringLiteral("A");
    // (AB)^-1 = B^-1 A^-1 and (AB)^T = B^T A^T, so for both marks the rule holds in general only
    // with B first.
    q.LabT3Jd = keyText(!aFirst);
    return q;
}

ProductDeterminantQuestion drawProductDeterminant()
{
    int s1 = uniform(7, 2);
    int s2 = uniform(7, 2);
    int s3 = uniform(7, 2);
    int s4 = uniform(7, 2);
    // A is s1 x s3 and B is s3 x s1, so AB is always defined and square.
    s2 = s3;
    s4 = s1;
    if (coin())
        s2 = s3 = s4 = s1;
    ProductDeterminantQuestion q;
    q.LabT2402 = sizeText(s1, s2, QStringLiteral("*"));
    q.LabT2405 = sizeText(s3, s4, QStringLiteral("*"));
    // |A| and |B| exist only for square matrices, so all four sizes must agree: 3*4 and 4*3 give a
    // square AB but key 0.
    q.LabT4Jd = keyText(s1 == s2 && s2 == s3 && s3 == s4);
    return q;
}

SkewDeterminantQuestion drawSkewDeterminant()
{
    // For an even order the determinant can be nonzero: the rows 0, 1 and -1, 0 give 1.
    const int n = uniform(77, 2);
    SkewDeterminantQuestion q;
    q.LabT2502 = QLatin1Char(' ') + integerText(n);
    // A skew-symmetric matrix of odd order is always singular.
    q.LabT5Jd = keyText(n % 2 == 1);
    return q;
}

int scoreTrueFalse(const QString &key, const QString &typed, int points, BoxMark &mark)
{
    const bool right = answerMatches(Comparison::Trimmed, typed, key);
    mark = markFor(right);
    return right ? points : 0;
}

} // namespace exams::kinds
