/*
 * Draws the chapter's short statement questions and scores the typed answers that are compared as
 * text. Each draw function turns a few random numbers into label texts and works out the key from
 * the same numbers, so label and key cannot disagree; a true-or-false key is "1" or "0". The
 * scorers read only the stored key, and blanks are trimmed before anything is compared. Random
 * calls happen in a set order, so moving one changes which question a given random sequence
 * produces.
 */
#include "exams/kinds/chapter3/statements.h"

#include "arith/fraction.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

#include <QRegularExpression>

#include <algorithm>

namespace exams::kinds {

using platform::RndInt;

// Removes the plain space (U+0020) wherever it stands, inside the text too; tabs and other blanks
// stay.
QString ysblank(const QString &text)
{
    QString out = text;
    out.remove(QChar(0x20));
    return out;
}

QString exactFraction(const QString &typed)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+(/[+-]?[0-9]+)?$"));
    const QString t = trimShownBlanks(typed);
    // The pattern admits an integer or a quotient of two integers, each with an optional sign, so
    // "0.5" and "1/2x" give an empty string. Callers such as scoreProof take that empty string as
    // "not a fraction".
    if (!form.match(t).hasMatch() || reducedAnswer(t).isEmpty())
        return QString();
    return QString::fromStdString(arith::FracMul(t.toStdString(), "1"));
}

bool sameText(const QString &typed, const QString &key)
{
    const QString answer = trimShownBlanks(typed);
    // An empty box is wrong even when the key is empty as well. The comparison is by text and not
    // by value, so "1.0" does not match "1".
    return !answer.isEmpty() && answer == trimShownBlanks(key);
}

int scoreSameText(const QString &key, const QString &typed, int points, BoxMark &mark)
{
    const bool right = sameText(typed, key);
    mark = markFor(right);
    return right ? points : 0;
}

ElementaryOperationsQuestion drawElementaryOperations()
{
    static const char *const phrases[] = {"包括初等行变换和初等列变换", "是指初等行变换", "是指初等列变换"};
    const int c = RndInt(3, 1);
    ElementaryOperationsQuestion q;
    q.LabT3102 = QString::fromUtf8(phrases[c - 1]);
    // Only the first phrase, which names both row and column operations, makes the statement true.
    q.LabT1Jd = c == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return q;
}

bool reducibleFormTrue(int subject, int operations, int form)
{
    // Row operations alone bring any matrix to its row echelon and reduced row echelon
    // forms, and an invertible one to E; only the standard form of an arbitrary matrix
    // may need column operations (e.g. [[0,1],[0,0]]).
    return !(subject == 1 && operations == 1 && form == 3);
}

ReducibleFormQuestion drawReducibleForm()
{
    static const char *const subjects[] = {"任意矩阵", "满秩矩阵"};
    static const char *const operations[] = {"单纯的初等行变换", "初等变换"};
    static const char *const forms[] = {"行阶梯形矩阵", "行最简形矩阵", "标准形矩阵"};
    const int c1 = RndInt(2, 1);
    const int c2 = RndInt(2, 1);
    const int c3 = RndInt(3, 1);
    ReducibleFormQuestion q;
    q.LabT3202 = QString::fromUtf8(subjects[c1 - 1]);
    q.LabT3204 = QString::fromUtf8(operations[c2 - 1]);
    q.LabT3206 = QString::fromUtf8(forms[c3 - 1]);
    // The three drawn codes are kept in front of the verdict, so items 0..2 tell which sentence
    // was shown and item 3 whether it is true.
    q.LabT2Jd(0) = integerText(c1);
    q.LabT2Jd(1) = integerText(c2);
    q.LabT2Jd(2) = integerText(c3);
    q.LabT2Jd(3) = reducibleFormTrue(c1, c2, c3) ? QStringLiteral("1") : QStringLiteral("0");
    return q;
}

ElementaryProductQuestion drawElementaryProduct()
{
    const int c = RndInt(2, 1);
    ElementaryProductQuestion q;
    q.LabT3302 = c == 1 ? QStringLiteral("任意矩阵") : QStringLiteral("可逆矩阵");
    // A product of elementary matrices is itself invertible, so the statement cannot hold for an
    // arbitrary matrix.
    q.LabT3Jd = c == 2 ? QStringLiteral("1") : QStringLiteral("0");
    return q;
}

MinorRankQuestion drawMinorRank()
{
    const int m = RndInt(6, 4);
    const int n = RndInt(6, 4);
    const int s = std::min(m, n);
    // The rank stays two below the smaller side, so even k = rank + 1 is an order the matrix has
    // minors of. A 4x6 matrix gives rank 2 and k from 1 to 3.
    const int rank = RndInt(s - 2, 2);
    const int q1000 = RndInt(1000, 0); // q = q1000 / 1000 in steps of 0.001
    // Splits the draw into nearly equal thirds: 0..332 gives rank - 1, 333..667 the rank itself
    // and 668..1000 rank + 1.
    const int k = q1000 < 333 ? rank - 1 : q1000 <= 667 ? rank : rank + 1;
    MinorRankQuestion q;
    q.LabT3402 = QStringLiteral("%1*%2").arg(m).arg(n);
    q.LabT3405 = integerText(rank);
    q.LabT3407 = integerText(k);
    // All minors of an order above the rank are zero, while at or below the rank some minor is
    // not.
    q.LabT4Jd = k > rank ? QStringLiteral("1") : QStringLiteral("0");
    return q;
}

NonzeroSolutionQuestion drawNonzeroSolution()
{
    const int m = RndInt(8, 2);
    const int n = RndInt(8, 2);
    const int c = RndInt(3, 1);
    static const char *const relations[] = {" = ", " < ", " > "};
    NonzeroSolutionQuestion q;
    q.LabT3502 = QStringLiteral("%1*%2").arg(m).arg(n);
    q.LabT3505 = QString::fromLatin1(relations[c - 1]) + integerText(n);
    // A homogeneous system has a nonzero solution exactly when the rank is below the number of
    // unknowns n; the row count m does not enter the key.
    q.LabT5Jd = c == 2 ? QStringLiteral("1") : QStringLiteral("0");
    return q;
}

EquivalentRankQuestion drawEquivalentRank()
{
    // Rows a2 and a4 differ (adding a multiple of a row to itself may change the rank),
    // and so do columns a5 and a6.
    const int a2 = RndInt(9, 1);
    int a3 = RndInt(9, 1);
    int a4 = RndInt(9, 1);
    while (a4 == a2)
        a4 = RndInt(9, 1);
    const int a5 = RndInt(9, 1);
    int a6 = RndInt(9, 1);
    while (a6 == a5)
        a6 = RndInt(9, 1);
    const int a1 = RndInt(5, 2);
    if (platform::Rnd() > 0.5)
        a3 = -a3;
    EquivalentRankQuestion q;
    q.LabT3611 = integerText(a1);
    q.LabT3602 = integerText(a2);
    q.LabT3604 = integerText(a3);
    q.LabT3606 = integerText(a4);
    if (platform::Rnd() < 0.5) {
        // Multiplying a column by 1 changes nothing: the factor is drawn anew.
        while (a6 == 1)
            a6 = RndInt(9, 1);
        q.LabT3609 = QStringLiteral("第%1 列乘以%2").arg(a5).arg(a6);
    } else
        q.LabT3609 = QStringLiteral("交换第%1 列和第%2 列").arg(a5).arg(a6);
    // Elementary row and column operations keep the rank, so the key is the rank a1 given at the
    // start, whatever operations were drawn.
    q.LabT6Jd(0) = integerText(a1);
    return q;
}

SolvabilityConditionQuestion drawSolvabilityCondition()
{
    SolvabilityConditionQuestion q;
    if (platform::Rnd() < 0.5) {
        q.LabT3703 = QStringLiteral("x = 0");
        q.LabT3704 = QStringLiteral("有非零解");
        q.acceptedForms = {QStringLiteral("R(A)<n")};
    } else {
        q.LabT3703 = QStringLiteral("x = b");
        q.LabT3704 = QStringLiteral("有解");
        q.acceptedForms = {QStringLiteral("R(A)=R(A,b)"), QStringLiteral("r(A)=r(A,b)"), QStringLiteral("r(A,b)=r(A)"),
                           QStringLiteral("R(A,b)=R(A)")};
    }
    // This joined text is not meant to be split again, since forms such as R(A)=R(A,b) contain
    // commas themselves. Scoring looks the answer up in acceptedForms.
    q.LabT7Jd = q.acceptedForms.join(QLatin1Char(','));
    return q;
}

int scoreSolvabilityCondition(const SolvabilityConditionQuestion &q, const QString &typed, BoxMark &mark)
{
    // Inner spaces go too, so "R(A) < n" becomes "R(A)<n" and matches.
    const QString s = ysblank(trimShownBlanks(typed));
    const bool right = !s.isEmpty() && q.acceptedForms.contains(s);
    mark = markFor(right);
    return right ? 5 : 0;
}

namespace {

// Expands the determinant of a matrix stored row by row. The entries 1 to 9 in order give 225 -
// 225 = 0, so drawElementaryMatrix would draw such a matrix again.
long long det3(const int a[9])
{
    return static_cast<long long>(a[0]) * a[4] * a[8] + static_cast<long long>(a[1]) * a[5] * a[6]
           + static_cast<long long>(a[2]) * a[3] * a[7] - static_cast<long long>(a[2]) * a[4] * a[6]
           - static_cast<long long>(a[1]) * a[3] * a[8] - static_cast<long long>(a[0]) * a[5] * a[7];
}

} // namespace

ElementaryMatrixQuestion drawElementaryMatrix()
{
    // Row 0 is a filler so that c = 1..3 can index directly. P[1] swaps the first two rows or
    // columns, P[2] the first and third, and P[3] subtracts row 3 from row 1 on the left, or
    // column 1 from column 3 on the right.
    static const int P[4][3][3] = {
        {}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{1, 0, -1}, {0, 1, 0}, {0, 0, 1}}};
    // A invertible: a singular A admits other elementary matrices than the keyed one.
    int a[9];
    do {
        for (int &v : a)
            v = RndInt(9, 1);
    } while (det3(a) == 0);
    ElementaryMatrixQuestion q;
    int c;
    bool left;
    if (platform::Rnd() < 0.5) {
        left = true;
        c = RndInt(3, 1);
        q.LabT2812 = QStringLiteral("PA = B");
    } else {
        left = false;
        q.LabT2812 = QStringLiteral("AP = B");
        c = RndInt(3, 1);
    }
    q.LabT8Jd(9) = integerText(c);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            int b = 0;
            // Sums over the inner index of PA or of AP. With c = 3 the first entry of PA is a[0] -
            // a[6], and the last entry in the first row of AP is a[2] - a[0].
            for (int k = 0; k < 3; ++k)
                b += left ? P[c][i][k] * a[k * 3 + j] : a[i * 3 + k] * P[c][k][j];
            q.LabT8Jd(i * 3 + j) = integerText(P[c][i][j]);
            q.LabT2802(9 + i * 3 + j) = integerText(b);
        }
    for (int i = 0; i < 9; ++i)
        q.LabT2802(i) = integerText(a[i]);
    return q;
}

int scoreElementaryMatrix(const ElementaryMatrixQuestion &q, std::span<const QString, 9> typed,
                          std::span<BoxMark, 9> marks)
{
    bool all = true;
    // The loop does not stop at the first wrong box, because every box gets its own mark although
    // the points are all or nothing.
    for (int i = 0; i < 9; ++i) {
        const bool right = sameText(typed[i], q.LabT8Jd(i));
        marks[i] = markFor(right);
        all = all && right;
    }
    return all ? 5 : 0;
}

RankBoundQuestion drawRankBound()
{
    const int a = RndInt(8, 2);
    const int b = RndInt(8, 2);
    const int c = RndInt(3, 1);
    RankBoundQuestion q;
    q.LabT3902 = integerText(a);
    q.LabT3904 = integerText(b);
    static const char *const relations[] = {"R(A , B) ≤ ", "R(A + B) ≤ ", "R(A B) ≤ "};
    q.LabT3906 = QString::fromUtf8(relations[c - 1]);
    // For a = 3 and b = 5 the joined matrix and the sum are bounded by 8, the product by 3.
    q.LabT9Jd(0) = integerText(c == 3 ? std::min(a, b) : a + b);
    return q;
}

// Tidies the stored label for display: "R(A , B) ≤ " becomes "R(A, B) ≤" and "R(A B) ≤ " becomes
// "R(AB) ≤".
QString rankBoundText(const QString &relation)
{
    QString text = relation.trimmed();
    text.replace(QStringLiteral(" , "), QStringLiteral(", "));
    text.replace(QStringLiteral("A B"), QStringLiteral("AB"));
    return text;
}

long long binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long c = 1;
    // Multiplying before dividing keeps the division exact, since c is a whole binomial
    // coefficient after each step. For n = 4 and k = 2 it goes 3, then 3 * 4 / 2 = 6.
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

MinorCountQuestion drawMinorCount()
{
    const int m = RndInt(4, 2);
    const int n = RndInt(4, 2);
    const int s = std::min(m, n);
    const int k = RndInt(s - 1, 2);
    MinorCountQuestion q;
    q.LabT31002 = QStringLiteral("%1*%2").arg(m).arg(n);
    q.LabT31004 = integerText(k);
    // A minor of order k is fixed by choosing k rows and k columns. A 3x4 matrix with k = 2 has 3
    // * 6 = 18 of them.
    q.LabT10Jd(0) = integerText(binomial(m, k) * binomial(n, k));
    return q;
}

int SolvabilityConditionQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scoreSolvabilityCondition(*this, typed[0], marks[0]);
}

int ElementaryMatrixQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    return scoreElementaryMatrix(*this, typed, marks);
}

} // namespace exams::kinds
