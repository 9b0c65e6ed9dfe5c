/*
 * Draws a proof-ordering question and scores it all or nothing. A draw picks the variant, shuffles
 * its statements and then fills the numbers that variants 1, 4 and 5 to 7 show, so changing the
 * order of these steps changes the papers drawn. Keys are written in statement numbers, while the
 * student types screen numbers; scoring and the filled-in right answer both go through the same
 * stored order to translate between the two. Accepted orders are separated by '#', the statements
 * within one by commas.
 */
#include "exams/kinds/chapter4/proof.h"

#include "exams/kinds/number_text.h"
#include "exams/kinds/proof_order.h"
#include "platform/random.h"

#include <QStringList>

namespace exams::kinds {

using platform::RndInt;

// Entry 0 is padding so that a variant indexes the table directly. An unknown variant has 0
// statements, for which shuffle draws nothing.
int chapter4ProofStatementCount(int variant)
{
    static constexpr int counts[] = {0, 19, 25, 19, 20, 19, 19, 19};
    return variant >= 1 && variant <= 7 ? counts[variant] : 0;
}

int chapter4ProofWorkArea(int variant) { return variant >= 5 ? 5 : variant; }

bool wholeOrderAccepted(const QString &typed, int n, const ProofOrder &order, const QString &keys)
{
    const std::vector<int> shown = shownStatements(order, n);
    return judgeProofOrder(typed, shown, keys) == ProofOrderOutcome::Accepted;
}

// Translates the opposite way to scoring: if order(1) is 2, statement 3 is shown as number 1, so
// "3" comes back as "1".
QString screenNumbersOf(const QString &statements, int n, const ProofOrder &order)
{
    const std::vector<int> shown = shownStatements(order, n);
    return shownProofOrder(shown, statements);
}

QString Chapter4ProofQuestion::proofKeyOfVariant2()
{
    // Built once, on the first call, and shared afterwards. A proof has two halves, each with a
    // short form (1,2,3 and 4,5,6) and longer alternatives in p and s; the loops join them into 1
    // + 15 + 15 + 5 + 5 + 3 = 44 orders. The short proof must stay first, because rightAnswer
    // shows the first order.
    static const QString key = [] {
        const QStringList p = {QStringLiteral("7,8,9,10,3"), QStringLiteral("7,8,9,11,12"),
                               QStringLiteral("7,8,9,11,3")};
        const QStringList s = {QStringLiteral("14,15,17,19,6"), QStringLiteral("14,15,18,19,6"),
                               QStringLiteral("14,16,17,19,6"), QStringLiteral("14,16,18,19,6"),
                               QStringLiteral("14,16,18,20,6")};
        QStringList orders = {QStringLiteral("1,2,3,4,5,6")};
        for (const QString &first : p)
            for (const QString &second : s)
                orders.append(first + QLatin1Char(',') + second);
        for (const QString &first : p)
            for (const QString &second : s)
                orders.append(second + QLatin1Char(',') + first);
        for (const QString &second : s)
            orders.append(QStringLiteral("1,2,3,") + second);
        for (const QString &second : s)
            orders.append(second + QStringLiteral(",1,2,3"));
        for (const QString &first : p)
            orders.append(first + QStringLiteral(",4,5,6"));
        return orders.join(QLatin1Char('#'));
    }();
    return key;
}

platform::FixedArray<QString, 0, 2> Chapter4ProofQuestion::variant4Keys()
{
    static const platform::FixedArray<QString, 0, 2> keys = [] {
        platform::FixedArray<QString, 0, 2> k;
        k(0) = QStringLiteral("#1,2,3,4,5,6,7#1,2,3,4,8,9,10,11,14,15,18#");
        k(1) = QStringLiteral("#1,2,3,4,5,6,19#1,2,3,4,8,9,10,12,14,16,18#");
        k(2) = QStringLiteral("#1,2,3,4,5,6,20#1,2,3,4,8,9,10,13,14,17,18#");
        return k;
    }();
    return keys;
}

QString Chapter4ProofQuestion::keys() const
{
    switch (variant) {
    case 1:
        return ch4T18_1JD;
    case 2:
        return ch4T18_2JD;
    case 3:
        return ch4T18_3JD;
    case 4: {
        // t is read back from the shown subscript and selects entry t - 1; a blank label reads as
        // 0 and gives an empty key.
        const int t = Labch4T18_3(1).toInt();
        return t >= 1 && t <= 3 ? ch4T18_4JD(t - 1) : QString();
    }
    case 5:
        return ch4T18_5JD;
    case 6:
        return ch4T18_6JD;
    case 7:
        return ch4T18_7JD;
    default:
        return QString();
    }
}

int Chapter4ProofQuestion::score(std::span<const QString, 7> typed, std::span<BoxMark, 7> marks) const
{
    // Clearing every mark first leaves the boxes of the variants not drawn unmarked, whatever was
    // typed in them.
    for (BoxMark &mark : marks)
        mark = BoxMark::Unmarked;
    if (variant < 1 || variant > 7)
        return 0;
    const bool right = wholeOrderAccepted(typed[static_cast<std::size_t>(variant - 1)],
                                          chapter4ProofStatementCount(variant), ProofStatementOrder, keys());
    marks[static_cast<std::size_t>(variant - 1)] = markFor(right);
    return right ? 5 : 0;
}

void Chapter4ProofQuestion::rightAnswer(std::span<QString, 7> typed) const
{
    if (variant < 1 || variant > 7)
        return;
    // Most keys start with '#', so without SkipEmptyParts the first piece would be empty. value(0)
    // gives an empty string when there is no key.
    const QString first = keys().split(QLatin1Char('#'), Qt::SkipEmptyParts).value(0);
    typed[static_cast<std::size_t>(variant - 1)] =
        screenNumbersOf(first, chapter4ProofStatementCount(variant), ProofStatementOrder);
}

namespace {

// A uniformly random order of the n statements: entry p is (statement number - 1).
void shuffle(ProofOrder &order, int n)
{
    std::vector<int> pool;
    for (int i = 0; i < n; ++i)
        pool.push_back(i);
    int k = 1;
    for (int j = n; j >= 1; --j) {
        // j equals the number of statements left in the pool, so r picks one of them and the erase
        // below prevents repeats. The last pick has one candidate but still uses a draw.
        const int r = RndInt(j, 1);
        order(k++) = pool[static_cast<std::size_t>(r - 1)];
        pool.erase(pool.begin() + (r - 1));
    }
}

long long det3(const int M[3][3])
{
    return static_cast<long long>(M[0][0]) * M[1][1] * M[2][2] + static_cast<long long>(M[0][1]) * M[1][2] * M[2][0]
           + static_cast<long long>(M[0][2]) * M[1][0] * M[2][1] - static_cast<long long>(M[0][1]) * M[1][0] * M[2][2]
           - static_cast<long long>(M[0][0]) * M[1][2] * M[2][1] - static_cast<long long>(M[0][2]) * M[1][1] * M[2][0];
}

QString signedText(long long v) { return v >= 0 ? QLatin1Char('+') + integerText(v) : integerText(v); }

} // namespace

Chapter4ProofQuestion drawChapter4Proof()
{
    Chapter4ProofQuestion q;
    q.variant = RndInt(7, 1);
    shuffle(q.ProofStatementOrder, chapter4ProofStatementCount(q.variant));
    if (q.variant == 1) {
        // The two groups are equivalent only through an invertible relation matrix: one
        // adjustment of M(0, 0), then a new draw while it is still singular.
        int M[3][3];
        do {
            for (auto &row : M)
                for (int &v : row)
                    v = RndInt(18, -9);
            // The tests run in sequence: 5 becomes 4, -1 passes through 0 to 1, and 1 or 9 ends
            // unchanged. A changed M(0, 0) makes the determinant nonzero only if the minor M11·M22
            // - M12·M21 is nonzero, hence the second check in the loop condition.
            if (det3(M) == 0) {
                if (M[0][0] > 0 && M[0][0] < 9)
                    M[0][0] -= 1;
                if (M[0][0] > -9 && M[0][0] < 0)
                    M[0][0] += 1;
                if (M[0][0] == 0)
                    M[0][0] = 1;
            }
        } while (det3(M) == 0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                q.Lab4T18_1(3 * i + j) = signedText(M[i][j]);
    } else if (q.variant == 4) {
        // With t = 2 the labels read 1, 2, 3, 2, so both differences subtract η2. The fifth
        // subscript is drawn independently and may equal t; the key depends on t alone.
        const int t = RndInt(3, 1);
        static const int others[4][2] = {{0, 0}, {2, 3}, {1, 3}, {1, 2}};
        q.Labch4T18_3(0) = integerText(others[t][0]);
        q.Labch4T18_3(1) = integerText(t);
        q.Labch4T18_3(2) = integerText(others[t][1]);
        q.Labch4T18_3(3) = integerText(t);
        q.Labch4T18_3(4) = integerText(RndInt(3, 1));
    } else if (q.variant >= 5) {
        const int a = RndInt(9, 1);
        int b = RndInt(9, 1);
        // Compared before the sign is drawn, so a and b differ in absolute value and neither b - a
        // nor a + b can be 0.
        while (b == a)
            b = RndInt(9, 1);
        if (platform::Rnd() < 0.5)
            b = -b;
        // A² + (b - a)A - abE = (A - aE)(A + bE).
        const long long first = b - a, second = -static_cast<long long>(a) * b;
        // For a = 3 and b = -5 the labels are "-8" and "+15", from (A - 3E)(A - 5E).
        q.Labch4T18_5(0) = first > 0 ? signedText(first) : integerText(first);
        q.Labch4T18_5(1) = second > 0 ? signedText(second) : integerText(second);
        q.Labch4T18_5(2) = integerText(a);
        q.Labch4T18_5(3) = integerText(b);
    }
    return q;
}

} // namespace exams::kinds
