/*
 * Draws true/false statements about determinants and builds the worked lines shown with their
 * answers. Each draw function fills the question's labels or numbers and sets the key by testing
 * the drawn values. The working functions start again from those labels and numbers and do not
 * read the key, so a changed rule must be changed on both sides. Marking is common to all kinds
 * and depends on the key alone.
 */
#include "exams/kinds/chapter1/true_false.h"

#include "arith/numeric.h"
#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <array>

namespace exams::kinds {

using namespace draw;

PermutationParityQuestion drawPermutationParity()
{
    PermutationParityQuestion q;
    int placed = 1;
    while (placed <= 4) {
        const int x = uniform(4, 1);
        bool used = false;
        // The scan covers all four slots, filled or not, so an unfilled slot must hold a value
        // outside 1 to 4; otherwise that number would be refused on each draw and the loop could
        // not finish.
        for (int k = 1; k <= 4; ++k)
            used = used || q.Ch1Q1Perm(k) == x;
        if (!used)
            q.Ch1Q1Perm(placed++) = x;
    }
    for (int k = 1; k <= 4; ++k)
        q.Label16 += paddedText(q.Ch1Q1Perm(k));
    // An even number of inversions makes the permutation even: 2 1 4 3 has two, so the key is 1,
    // while 2 1 3 4 has one and gets 0.
    q.key = inversionCount(q.Ch1Q1Perm, 1, 4) % 2 == 0 ? 1 : 0;
    return q;
}

PermutationParityWorking workPermutationParity(const PermutationParityQuestion &q)
{
    PermutationParityWorking w;
    w.permutation = platform::trimSpaces(q.Label16);
    w.inversions = inversionCount(q.Ch1Q1Perm, 1, 4);
    w.verdict = w.inversions % 2 == 0 ? QStringLiteral("为偶排列。") : QStringLiteral("为奇排列。");
    return w;
}

DiagonalRuleQuestion drawDiagonalRule()
{
    const int n = uniform(8, 2);
    DiagonalRuleQuestion q;
    q.Label19 = paddedText(n);
    q.key = n <= 3 ? 1 : 0;
    return q;
}

DiagonalRuleWorking workDiagonalRule(const DiagonalRuleQuestion &q)
{
    // The order is read back from the padded label, and the limit of 3 must agree with the one in
    // drawDiagonalRule.
    const double n = arith::NumericValue(q.Label19.toStdString());
    const QString t = platform::trimSpaces(q.Label19);
    DiagonalRuleWorking w;
    if (n <= 3) {
        w.comparison = t + QStringLiteral("<=3");
        w.verdict = QStringLiteral("所以，能用对角线法则计算。");
    } else {
        w.comparison = t + QStringLiteral(">3");
        w.verdict = QStringLiteral("所以，不能用对角线法则计算。");
    }
    return w;
}

CofactorSumQuestion drawCofactorSum()
{
    const int i = uniform(3, 1);
    const int j = uniform(3, 1);
    CofactorSumQuestion q;
    const QString row = integerText(i), other = integerText(j);
    q.Label25 = row + QLatin1Char('1');
    q.Label27 = row + QLatin1Char('2');
    q.Label33 = row + QLatin1Char('3');
    q.Label29 = other + QLatin1Char('1');
    q.Label31 = other + QLatin1Char('2');
    q.Label35 = other + QLatin1Char('3');
    // Elements of row i times the cofactors of row j sum to D when i = j and to 0 otherwise. As
    // the statement sets D = 1, a sum of 1 is right only for equal rows.
    q.key = i == j ? 1 : 0;
    return q;
}

QString cofactorSumLine(const QString &i, const QString &j)
{
    // This compares texts, not numbers, so both indices must come in the same form, without stray
    // blanks.
    const QString verdict = i == j ? QStringLiteral("i=j,所以结果正确。") : QStringLiteral("i<>j,所以结果不正确。");
    return QStringLiteral("i=") + i + QStringLiteral(",j=") + j + QLatin1Char(',') + verdict;
}

QString homogeneousEquationText(int a1, int a2, int a3)
{
    return combinationText(std::array<long long, 3>{a1, a2, a3},
                           {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")})
           + QStringLiteral(" = 0");
}

namespace {
long long sarrus(const long long m[3][3])
{
    return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1]
           - m[0][2] * m[1][1] * m[2][0] - m[0][1] * m[1][0] * m[2][2] - m[0][0] * m[1][2] * m[2][1];
}
} // namespace

long long homogeneousDeterminant(const HomogeneousSystemQuestion &q)
{
    long long m[3][3];
    // The stored matrix counts rows and columns from 1, hence the shift; its fourth column takes
    // no part.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = q.Ch1Q4Matrix[i + 1][j + 1];
    return sarrus(m);
}

HomogeneousSystemQuestion drawHomogeneousSystem()
{
    HomogeneousSystemQuestion q;
    // A row whose coefficients are all zero would show as "= 0", no equation at all:
    // it is drawn anew (and so is the whole system when the third row, made from the
    // first two, comes out zero).
    const auto zeroRow = [&q](int i) {
        return q.Ch1Q4Matrix[i][1] == 0 && q.Ch1Q4Matrix[i][2] == 0 && q.Ch1Q4Matrix[i][3] == 0;
    };
    do {
        for (int i = 1; i <= 3; ++i)
            do {
                for (int j = 1; j <= 3; ++j)
                    q.Ch1Q4Matrix[i][j] = entry();
            } while (zeroRow(i));
        // Half of the logic here makes the rows dependent, so the determinant is 0. The new row
        // can vanish even though rows 1 and 2 are not zero: (3, 0, 3) and (2, 0, 2) give 2*3 - 3*2
        // = 0 throughout, which the outer loop catches.
        if (coin())
            for (int k = 1; k <= 3; ++k)
                q.Ch1Q4Matrix[3][k] = 2 * q.Ch1Q4Matrix[1][k] - 3 * q.Ch1Q4Matrix[2][k];
    } while (zeroRow(3));
    QString *lines[3] = {&q.Label38, &q.Label39, &q.Label40};
    for (int i = 1; i <= 3; ++i)
        *lines[i - 1] = homogeneousEquationText(q.Ch1Q4Matrix[i][1], q.Ch1Q4Matrix[i][2], q.Ch1Q4Matrix[i][3]);
    // The determinant decides, not the coin, because freely drawn rows can be dependent too.
    q.key = homogeneousDeterminant(q) == 0 ? 1 : 0;
    return q;
}

HomogeneousSystemWorking workHomogeneousSystem(const HomogeneousSystemQuestion &q)
{
    HomogeneousSystemWorking w;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            w.coefficients(3 * (i - 1) + j - 1) = integerText(q.Ch1Q4Matrix[i][j]);
    const long long d = homogeneousDeterminant(q);
    w.value = QStringLiteral("= ") + integerText(d) + QLatin1Char(',');
    w.verdict = d == 0 ? QStringLiteral("所以方程组有非零解。") : QStringLiteral("所以方程组没有非零解，只有零解。");
    return w;
}

RowColumnOperationQuestion drawRowColumnOperation()
{
    const int c1 = entry();
    const int c2 = uniform(4, 1);
    int c3;
    // A zero multiplier would make the row operation change nothing.
    do
        c3 = entry();
    while (c3 == 0);
    int c4;
    // The receiving row must differ from the added one: adding a multiple of a row to itself would
    // scale D instead of keeping it.
    do
        c4 = uniform(4, 1);
    while (c4 == c2);
    const int c5 = uniform(4, 1);
    int c6;
    // Two distinct columns are needed, since only a real swap turns D into -D.
    do
        c6 = uniform(4, 1);
    while (c6 == c5);
    const int c7 = coin() ? c1 : -c1;
    RowColumnOperationQuestion q;
    q.Label45 = integerText(c1);
    q.Label47 = integerText(c2);
    q.Label49 = integerText(c3);
    q.Label51 = integerText(c4);
    q.Label55 = integerText(c5);
    q.Label57 = integerText(c6);
    q.Label58 = integerText(c7);
    // Comparing values rather than the coin covers c1 = 0, where both signs state 0 and the
    // statement is true. With c1 = 5, a stated 5 gets key 0 and a stated -5 gets key 1.
    q.key = c7 == -c1 ? 1 : 0;
    return q;
}

RowColumnOperationWorking workRowColumnOperation(const RowColumnOperationQuestion &q)
{
    const QString t = platform::trimSpaces(q.Label45);
    const double d = arith::NumericValue(t.toStdString());
    QString negated;
    // The sign is changed in the text itself: "5" becomes "-5", "-5" loses its first character,
    // and zero is written as "0" so that no "-0" appears.
    if (d > 0)
        negated = QLatin1Char('-') + t;
    else if (d < 0)
        negated = t.mid(1);
    else
        negated = QStringLiteral("0");
    RowColumnOperationWorking w;
    w.D = QStringLiteral("D = ") + t;
    w.D1 = QStringLiteral("D1 = ") + t;
    w.D2 = QStringLiteral("D2 = ") + negated;
    return w;
}

int TrueFalseAnswer::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    // Marking goes through truthEquals, so a false statement needs a plain "0" in the box.
    return markedPoints(truthEquals(typed[0], key), 3, marks[0]);
}

void TrueFalseAnswer::rightAnswer(std::span<QString, 1> typed) const { typed[0] = integerText(key); }

} // namespace exams::kinds
