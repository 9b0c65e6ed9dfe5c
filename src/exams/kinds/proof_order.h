#pragma once
// The one scorer of proof orders: every proof question of the program (chapters 2 to
// 5 and the comprehensive test) hands its typed order, the paper's statement order
// and its accepted orders to judgeProofOrder.
//
// Numbers: a proof of n statements shows them shuffled; the student types the display
// numbers d (1..n) of the statements in the order of the proof. The paper keeps, for
// every d, the statement number s - 1 shown there (its ProofStatementOrder). The keys
// are written in statement numbers: orders separated by "#", items by ",".
//
// An order scores only when its items, taken back to statement numbers, equal one
// whole accepted order: never a substring of the key text, never a shorter run inside
// an order, never across "#". A trailing comma adds no item; blanks around an item
// count for nothing.

#include <QString>

#include <cstddef>
#include <span>
#include <vector>

namespace exams::kinds {

enum class ProofOrderOutcome {
    Accepted,    // one whole accepted order
    NotAccepted, // empty, or every item a display number but not an accepted order
    OutOfRange,  // an item that is not a display number 1..n (empty, signed, too large)
};

// The items of a typed order, read as display numbers: an item that is not a whole
// number 1..n (an empty item, a sign, a point, a letter, more digits than any n) reads
// as 0. A trailing comma adds no item; an empty text has none.
std::vector<int> proofOrderItems(const QString &typed, int n);

// The typed order judged against the accepted orders. shown[d - 1] is the statement
// number - 1 shown as display number d; n = shown.size().
ProofOrderOutcome judgeProofOrder(const QString &typed, std::span<const int> shown, const QString &acceptedOrders);

// The display numbers that type the statement order `statements` ("1,2,3", statement
// numbers), e.g. the first accepted order for a right-answer sheet.
QString shownProofOrder(std::span<const int> shown, const QString &statements);

// Whether the order text, as it is being typed, shows the out-of-range message:
// trimmed, longer than one character, ending with ",", and an item outside 1..n.
bool proofTextOutOfRange(const QString &text, int n);

// The first n entries of a paper's statement order (a FixedArray from 1), as a list.
template <class Order> std::vector<int> shownStatements(const Order &order, int n)
{
    std::vector<int> shown;
    shown.reserve(static_cast<std::size_t>(n));
    for (int d = 1; d <= n; ++d)
        shown.push_back(order(d));
    return shown;
}

} // namespace exams::kinds
