/*
 * Sets and scores proof questions in which shuffled statements must be put in order, and supplies
 * decoy eigenvalues. drawEigenProof picks one of five variants, and its helper draws the statement
 * order together with the numbers shown. Scoring looks up the accepted orders of that variant and
 * lets wholeOrderAccepted compare them with the typed text through ProofStatementOrder. The
 * statement counts passed to shuffleStatements must agree with those in eigenProofStatementCount,
 * since the draw uses the former and scoring the latter.
 */
#include "exams/kinds/chapter5/proof.h"

#include "exams/kinds/chapter5/computation.h"
#include "exams/kinds/number_text.h"
#include "exams/kinds/proof_order.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace exams::kinds {

using platform::RndInt;

void shuffleStatements(int n, platform::FixedArray<int, 1, 25> &order)
{
    // Draws without replacement from the statement numbers 0 to n - 1 and fills order from item 1
    // up. Items after n keep their old value, and n must not exceed 25.
    std::vector<int> left(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        left[static_cast<std::size_t>(i)] = i;
    int next = 1;
    for (int i = n; i >= 1; --i) {
        // i equals the number of statements left, so j - 1 is a valid index. With 0, 1, 2 left, j
        // = 2 takes statement 1 and leaves 0, 2.
        const int j = RndInt(i, 1);
        order(next++) = left[static_cast<std::size_t>(j - 1)];
        left.erase(left.begin() + (j - 1));
    }
}

int eigenProofStatementCount(int variant)
{
    // Indexed by the variant, which starts at 1; the leading 0 only fills the unused place.
    static constexpr int counts[] = {0, 12, 15, 20, 9, 12};
    return variant >= 1 && variant <= 5 ? counts[variant] : 0;
}

EigenProofQuestion::EigenProofQuestion()
{
    ch5T18_1JD(0) = QStringLiteral("#1,2,3,4#");
    ch5T18_1JD(1) = QStringLiteral("#1,2,3,5,6,7,8,9#");
}

int EigenProofQuestion::statementCount() const { return eigenProofStatementCount(variant); }

QString EigenProofQuestion::acceptedOrders() const
{
    switch (variant) {
    case 1:
        // A repeated eigenvalue needs a different proof, so the accepted order depends on the
        // numbers drawn as well as on the variant.
        return repeatedEigenvalue() ? ch5T18_1JD(1) : ch5T18_1JD(0);
    case 2:
        return ch5T18_2JD;
    case 3: {
        // Each of the three propositions has its own proofs: the third two.
        const QStringList orders = ch5T18_3JD.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        // value() gives an empty string for an index past the end, so a short list does not cause
        // an invalid access here.
        if (OLECh5T18_3 == 2)
            return QLatin1Char('#') + orders.value(2) + QLatin1Char('#') + orders.value(3) + QLatin1Char('#');
        return QLatin1Char('#') + orders.value(OLECh5T18_3) + QLatin1Char('#');
    }
    case 4:
        return ch5T18_4JD;
    case 5: {
        const QStringList orders = ch5T18_5JD.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        // The first case accepts entries 0, 2 and 3 of the list, the other case only entry 1. Each
        // result is wrapped in # again, the format the stored lists use.
        if (OLECh5T18_5 == 0)
            return QLatin1Char('#') + orders.value(0) + QLatin1Char('#') + orders.value(2) + QLatin1Char('#')
                   + orders.value(3) + QLatin1Char('#');
        return QLatin1Char('#') + orders.value(1) + QLatin1Char('#');
    }
    default:
        return QString();
    }
}

namespace {

QString signedText(long long v) { return v > 0 ? QLatin1Char('+') + integerText(v) : integerText(v); }

void drawVariant1(EigenProofQuestion &q)
{
    shuffleStatements(12, q.ProofStatementOrder);
    std::array<int, 3> d = drawSignedDiagonal();
    // In about half of the draws the first two eigenvalues are made equal. This must come before
    // the matrix is built from d.
    if (platform::Rnd() < 0.5)
        d[1] = d[0];
    IntMatrix3 a{};
    int nonzero = 0;
    // Only the unimodular matrix is drawn again, until at least five entries are nonzero; the
    // eigenvalues in d stay as they are.
    do {
        a = conjugatedDiagonal(drawUnimodular(), d);
        nonzero = static_cast<int>(std::count_if(a.begin(), a.end(), [](long long v) { return v != 0; }));
    } while (nonzero <= 4);
    for (int i = 0; i < 9; ++i)
        q.Lab5T18_1(i) = integerText(a[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        q.Lab5T18_1(9 + i) = integerText(d[static_cast<std::size_t>(i)]);
}

void drawVariant2(EigenProofQuestion &q)
{
    shuffleStatements(15, q.ProofStatementOrder);
    int d[3];
    for (int &v : d)
        v = RndInt(3, 1);
    // Three equal values would make the matrix a multiple of the identity, because Q times Q is 9
    // times the identity. Changing the last value is enough to prevent that.
    if (d[0] == d[1] && d[1] == d[2])
        do {
            d[2] = RndInt(3, 1);
        } while (d[2] == d[1]);
    // Sorted before use, so the matrix and the eigenvalue labels 9 d take the values in the same
    // ascending order.
    std::sort(d, d + 3);
    static constexpr long long Q[9] = {1, 2, 2, 2, 1, -2, 2, -2, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            long long sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += Q[3 * i + k] * d[k] * Q[3 * k + j];
            q.Lab5T18_2(3 * i + j) = integerText(sum);
        }
    for (int i = 0; i < 3; ++i)
        q.Lab5T18_2(9 + i) = integerText(9 * d[i]);
}

void drawVariant3(EigenProofQuestion &q)
{
    q.OLECh5T18_3 = RndInt(3, 1) - 1;
    shuffleStatements(20, q.ProofStatementOrder);
}

void drawVariant4(EigenProofQuestion &q)
{
    shuffleStatements(9, q.ProofStatementOrder);
    long long a = RndInt(9, 2);
    long long b = RndInt(9, 2);
    while (b == a)
        b = RndInt(9, 1);
    const double r = platform::Rnd();
    // The first range makes both numbers negative, the last only a, and the middle leaves both
    // positive.
    if (r < 0.33) {
        a = -a;
        b = -b;
    } else if (r > 0.67) {
        a = -a;
    }
    // These are the coefficients of λ² - (a + b) λ + ab: a = -2 and b = 5 give "-3" and "-10".
    // Since |a| and |b| differ, the sum is never 0.
    q.Lab5T18_4(0) = signedText(-(a + b));
    q.Lab5T18_4(1) = signedText(a * b);
    q.Lab5T18_4(2) = integerText(a);
    q.Lab5T18_4(3) = integerText(b);
}

void drawVariant5(EigenProofQuestion &q)
{
    q.OLECh5T18_5 = platform::Rnd() < 0.5 ? 0 : 1;
    long long k = 0;
    // Without -1, 0 and 1, k² - 1 is at least 3, so the fixed plus sign below is right. k = -3
    // gives "-6", "+8" and "-3".
    do {
        k = RndInt(19, -9);
    } while (k >= -1 && k <= 1);
    q.Lab5T18_5(0) = signedText(2 * k);
    q.Lab5T18_5(1) = QLatin1Char('+') + integerText(k * k - 1);
    q.Lab5T18_5(2) = signedText(k);
    shuffleStatements(12, q.ProofStatementOrder);
}

} // namespace

EigenProofQuestion drawEigenProof()
{
    EigenProofQuestion q;
    q.variant = RndInt(5, 1);
    switch (q.variant) {
    case 1:
        drawVariant1(q);
        break;
    case 2:
        drawVariant2(q);
        break;
    case 3:
        drawVariant3(q);
        break;
    case 4:
        drawVariant4(q);
        break;
    default:
        drawVariant5(q);
        break;
    }
    return q;
}

int EigenProofQuestion::score(std::span<const QString, 5> typed, std::span<BoxMark, 5> marks) const
{
    if (variant < 1 || variant > 5)
        return 0;
    // Each variant has its own box. Only that box is read and marked; the marks of the other four
    // are left untouched.
    const std::size_t box = static_cast<std::size_t>(variant - 1);
    const bool right = wholeOrderAccepted(typed[box], statementCount(), ProofStatementOrder, acceptedOrders());
    return markedPoints(right, 5, marks[box]);
}

void EigenProofQuestion::rightAnswer(std::span<QString, 5> typed) const
{
    if (variant < 1 || variant > 5)
        return;
    // Any accepted order would score, and the first one is shown. It holds statement numbers, so
    // it is converted to the numbers displayed after the shuffle.
    const QString first = acceptedOrders().split(QLatin1Char('#'), Qt::SkipEmptyParts).value(0);
    typed[static_cast<std::size_t>(variant - 1)] = displayNumbersOf(first, statementCount(), ProofStatementOrder);
}

bool sameMultiset(std::array<int, 3> a, std::array<int, 3> b)
{
    // The arrays are copies, so sorting leaves the caller's order alone. 1, 1, 2 and 1, 2, 1 count
    // as the same.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

std::array<int, 3> drawDecoyEigenvalues1(const std::array<int, 3> &eigenvalues)
{
    std::array<int, 3> mu{};
    do {
        for (int &m : mu)
            do {
                m = RndInt(8, -4);
            } while (m == 0);
        // The decoy repeats its first value wherever the real list does. This has to precede the
        // comparison, because it can turn a different triple into the same one.
        if (eigenvalues[0] == eigenvalues[1])
            mu[1] = mu[0];
    } while (sameMultiset(mu, eigenvalues));
    return mu;
}

std::array<int, 3> drawDecoyEigenvalues2(const std::array<int, 3> &eigenvalues)
{
    std::array<int, 3> r{};
    do {
        // Uses the multiples 9, 18 and 27, the same values drawVariant2 can produce as
        // eigenvalues.
        for (int &v : r)
            v = 9 * RndInt(3, 1);
    } while (sameMultiset(r, eigenvalues));
    return r;
}

} // namespace exams::kinds
