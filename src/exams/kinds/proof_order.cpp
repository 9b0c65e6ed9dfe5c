/*
 * Translates typed display numbers into statement numbers and compares the whole result with each
 * accepted order. proofOrderItems does the splitting and marks every unreadable item with 0;
 * judgeProofOrder and proofTextOutOfRange both look for that 0, so they agree on what is out of
 * range. shownProofOrder runs the mapping the other way.
 */
#include "exams/kinds/proof_order.h"

#include "platform/text.h"

#include <QStringList>

#include <algorithm>

namespace exams::kinds {

namespace {

// A display number 1..n, or 0 for anything else. Proofs have a few dozen statements at
// most, so a number of more than four digits is out of range without being read.
int displayNumber(const QString &item, int n)
{
    const QString digits = platform::trimShownBlanks(item);
    // Four digits reach 9999 at most, so value cannot overflow below. Leading zeros are accepted:
    // "03" reads as 3.
    if (digits.isEmpty() || digits.size() > 4)
        return 0;
    int value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = 10 * value + (c.unicode() - '0');
    }
    return value >= 1 && value <= n ? value : 0;
}

} // namespace

std::vector<int> proofOrderItems(const QString &typed, int n)
{
    const QString text = platform::trimShownBlanks(typed);
    std::vector<int> items;
    if (text.isEmpty())
        return items;
    QStringList pieces = text.split(QLatin1Char(','));
    // Only one trailing comma is forgiven: "1,2,," keeps an empty third item, which reads as 0.
    if (pieces.size() > 1 && platform::trimShownBlanks(pieces.last()).isEmpty())
        pieces.removeLast();
    items.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QString &piece : pieces)
        items.push_back(displayNumber(piece, n));
    return items;
}

ProofOrderOutcome judgeProofOrder(const QString &typed, std::span<const int> shown, const QString &acceptedOrders)
{
    const int n = static_cast<int>(shown.size());
    const std::vector<int> items = proofOrderItems(typed, n);
    if (items.empty())
        return ProofOrderOutcome::NotAccepted;
    // This must come before the lookup below, where a 0 would index shown at -1.
    if (std::find(items.begin(), items.end(), 0) != items.end())
        return ProofOrderOutcome::OutOfRange;
    QStringList statements;
    // With shown = {2, 0, 1}, typing "2,3,1" picks 0, 1, 2 and gives "1,2,3".
    for (int d : items)
        statements << QString::number(shown[static_cast<std::size_t>(d - 1)] + 1);
    const QString order = statements.join(QLatin1Char(','));
    for (const QString &accepted : acceptedOrders.split(QLatin1Char('#'), Qt::SkipEmptyParts))
        if (platform::trimShownBlanks(accepted) == order)
            return ProofOrderOutcome::Accepted;
    return ProofOrderOutcome::NotAccepted;
}

QString shownProofOrder(std::span<const int> shown, const QString &statements)
{
    QStringList numbers;
    for (const QString &statement : statements.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int s = statement.trimmed().toInt();
        // The inverse lookup: with shown = {2, 0, 1}, statements "1,2,3" give "2,3,1". A statement
        // that is not shown adds nothing.
        for (std::size_t d = 0; d < shown.size(); ++d)
            if (shown[d] + 1 == s)
                numbers << QString::number(d + 1);
    }
    return numbers.join(QLatin1Char(','));
}

bool proofTextOutOfRange(const QString &text, int n)
{
    const QString t = platform::trimShownBlanks(text);
    // Waiting for the comma spares a number still being typed: with n = 5, "7" is not reported but
    // "7," is.
    if (t.size() <= 1 || !t.endsWith(QLatin1Char(',')))
        return false;
    const std::vector<int> items = proofOrderItems(t, n);
    return std::find(items.begin(), items.end(), 0) != items.end();
}

} // namespace exams::kinds
