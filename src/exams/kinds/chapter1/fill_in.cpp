/*
 * Draws five kinds of determinant question, scores what is typed, fills in the right answer and
 * prepares the texts of the worked answer. A draw function produces the question's shown texts
 * together with its key, and score and rightAnswer then read that stored key, so they make sense
 * only on a filled question. The work functions don't read the numeric keys: four of them derive
 * the result again from the permutation, label, indices or matrix, while the equal-entries one
 * just trims texts it is handed. A change to a formula therefore has to be made on both the
 * drawing and the working side.
 */
#include "exams/kinds/chapter1/fill_in.h"

#include "arith/matrix.h"
#include "arith/numeric.h"
#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace exams::kinds {

using namespace draw;

InversionCountQuestion drawInversionCount()
{
    InversionCountQuestion q;
    // The arguments are how many values there are and the smallest one, so n falls in 5..8.
    const int n = uniform(4, 5);
    q.Ch1Q6Length = n;
    int placed = 1;
    while (placed <= n) {
        const int x = uniform(10, 0);
        bool used = false;
        // Unfilled slots hold 0 and n is at most 8, so slot 9 makes a drawn 0 count as used. That
        // keeps 0 out of the permutation without a separate test.
        for (int k = 1; k <= 9; ++k)
            used = used || q.Ch1Q6Perm(k) == x;
        // Rejected draws leave placed unchanged, so the loop ends only once 1..n have each been
        // stored exactly once.
        if (x <= n && !used)
            q.Ch1Q6Perm(placed++) = x;
    }
    for (int k = 1; k <= n; ++k)
        q.Label9 += paddedText(q.Ch1Q6Perm(k));
    q.key = inversionCount(q.Ch1Q6Perm, 1, n);
    return q;
}

// Counts, for each position, the earlier values that are greater, and adds these up. For 3 1 2 the
// counts are 0, 1, 1 and the total is 2.
InversionCountWorking workInversionCount(const platform::FixedArray<int, 1, 9> &perm, int length)
{
    InversionCountWorking w;
    // Keeps the loop inside the array's index range 1..9; a length of 0 or less gives empty lists
    // and a total of 0.
    const int n = std::clamp(length, 0, 9);
    QString sum;
    for (int i = 1; i <= n; ++i) {
        int larger = 0;
        for (int j = 1; j < i; ++j)
            if (perm(j) > perm(i))
                ++larger;
        w.permutation += paddedText(perm(i));
        w.value.push_back(perm(i));
        w.larger.push_back(larger);
        w.total += larger;
        sum += QStringLiteral(" +") + paddedText(larger);
    }
    // Every term was added with a leading " +", so dropping two characters removes the first plus
    // sign but keeps the blank before the first number.
    w.sumLine = sum.mid(2) + QStringLiteral(" =") + paddedText(w.total);
    return w;
}

TermCountQuestion drawTermCount()
{
    const int n = uniform(8, 2);
    TermCountQuestion q;
    q.Label62 = paddedText(n);
    q.key = arith::Factorial(n);
    return q;
}

TermCountWorking workTermCount(const TermCountQuestion &q)
{
    // The question keeps n only as text, so it is read back from the label before the factorial is
    // taken.
    const int n = static_cast<int>(arith::NumericRounded(q.Label62.toStdString()));
    TermCountWorking w;
    w.n = QStringLiteral("n = ") + platform::trimSpaces(q.Label62);
    w.count = QStringLiteral("所以共有") + paddedText(arith::Factorial(n)) + QStringLiteral(" 项。");
    return w;
}

TermSignQuestion drawTermSign()
{
    const int p1 = uniform(3, 1);
    int p2, p3;
    do
        p2 = uniform(3, 1);
    while (p2 == p1);
    // One of the three values is always still free here, so the redraw can end.
    do
        p3 = uniform(3, 1);
    while (p3 == p1 || p3 == p2);
    TermSignQuestion q;
    q.Ch1Q8Indices(1) = p1;
    q.Ch1Q8Indices(2) = p2;
    q.Ch1Q8Indices(3) = p3;
    q.Label66 = QLatin1Char('1') + integerText(p1);
    q.Label69 = QLatin1Char('2') + integerText(p2);
    q.Label71 = QLatin1Char('3') + integerText(p3);
    // An even inversion number means a plus sign: for 2, 3, 1 the inverted pairs are (2,1) and
    // (3,1), so the key is 1.
    q.key = inversionCount(q.Ch1Q8Indices, 1, 3) % 2 == 0 ? 1 : 0;
    return q;
}

TermSignWorking workTermSign(const platform::FixedArray<int, 1, 3> &indices)
{
    TermSignWorking w;
    for (int k = 1; k <= 3; ++k)
        w.indices += paddedText(indices(k));
    w.inversions = inversionCount(indices, 1, 3);
    w.sign = w.inversions % 2 == 1 ? QStringLiteral(" - 。") : QStringLiteral(" + 。");
    return w;
}

namespace {
// The 2x2 minor of a 3x3 matrix without row r and column c (0-based), row by row.
std::array<long long, 4> minorOf(const int m[3][3], int r, int c)
{
    std::array<long long, 4> out{};
    int k = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != r && j != c)
                out[k++] = m[i][j];
    return out;
}
} // namespace

CofactorQuestion drawCofactor()
{
    CofactorQuestion q;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            q.Ch1Q9Matrix[i][j] = entry();
            q.Label78(3 * i + j) = integerText(q.Ch1Q9Matrix[i][j]);
        }
    const int R = uniform(3, 1);
    const int C = uniform(3, 1);
    q.Label80 = integerText(R) + integerText(C);
    q.Label83 = q.Label80;
    const auto m = minorOf(q.Ch1Q9Matrix, R - 1, C - 1);
    const long long minor = m[0] * m[3] - m[1] * m[2];
    // The cofactor is the minor with the sign (-1)^(R+C); for R = 2, C = 3 the sum is 5, so the
    // minor is negated.
    q.key = (R + C) % 2 == 0 ? minor : -minor;
    return q;
}

CofactorWorking workCofactor(const CofactorQuestion &q)
{
    CofactorWorking w;
    w.subscript = platform::trimSpaces(q.Label80);
    // The subscript is two digits, row then column, each 1..3; a text shorter than two characters
    // falls back to 1 and 1.
    const int R = w.subscript.size() >= 2 ? w.subscript.at(0).digitValue() : 1;
    const int C = w.subscript.size() >= 2 ? w.subscript.at(1).digitValue() : 1;
    w.exponent = w.subscript.left(1) + QLatin1Char('+') + w.subscript.mid(1, 1);
    const auto m = minorOf(q.Ch1Q9Matrix, R - 1, C - 1);
    for (int k = 0; k < 4; ++k)
        w.minor(k) = integerText(m[k]);
    const long long minor = m[0] * m[3] - m[1] * m[2];
    w.value = QStringLiteral("= ") + integerText((R + C) % 2 == 0 ? minor : -minor);
    return w;
}

EqualEntriesQuestion drawEqualEntries()
{
    const int b = uniform(8, 1);
    int a = uniform(8, 1);
    // b is at most 8, so 9 is sure to differ from it. Equal values would make all rows the same
    // and the determinant 0.
    if (a == b)
        a = 9;
    EqualEntriesQuestion q;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            q.Label78(9 + 3 * (i - 1) + (j - 1)) = paddedText(i == j ? a : b);
    // Closed form of the determinant with a on the diagonal and b elsewhere: a = 9, b = 2 gives 7
    // * 7 * 13 = 637.
    const long long d = static_cast<long long>(a - b) * (a - b) * (a + 2 * b);
    q.Lab10Jd = integerText(d);
    return q;
}

// The three parameters share one type, so swapped arguments would still compile; the order must be
// diagonal, off-diagonal, value.
EqualEntriesWorking workEqualEntries(const QString &diagonal, const QString &offDiagonal, const QString &value)
{
    return {platform::trimSpaces(diagonal), platform::trimSpaces(offDiagonal), platform::trimSpaces(value)};
}

int InversionCountQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return markedPoints(valueEquals(typed[0], key), 5, marks[0]);
}
void InversionCountQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = integerText(key); }

int TermCountQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    // The unevaluated form counts too: for n = 5, "5!" is accepted as well as 120.
    const bool written = trimShownBlanks(typed[0]) == platform::trimSpaces(Label62) + QLatin1Char('!');
    return markedPoints(valueEquals(typed[0], key) || written, 5, marks[0]);
}
void TermCountQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = integerText(key); }

int TermSignQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return markedPoints(trimShownBlanks(typed[0]) == (key == 1 ? QLatin1String("+") : QLatin1String("-")), 5, marks[0]);
}
void TermSignQuestion::rightAnswer(std::span<QString, 1> typed) const
{
    typed[0] = key == 1 ? QStringLiteral("+") : QStringLiteral("-");
}

int CofactorQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return markedPoints(valueEquals(typed[0], key), 5, marks[0]);
}
void CofactorQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = integerText(key); }

int EqualEntriesQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    const QString text = trimShownBlanks(typed[0]);
    // Compares texts, not numbers, so another spelling of the same value doesn't match. The empty
    // test keeps a blank box from matching a blank key.
    return markedPoints(!text.isEmpty() && text == platform::trimSpaces(Lab10Jd), 5, marks[0]);
}
void EqualEntriesQuestion::rightAnswer(std::span<QString, 1> typed) const { typed[0] = Lab10Jd; }

} // namespace exams::kinds
