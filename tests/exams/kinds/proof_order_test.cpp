// The one scorer of proof orders: only a whole accepted order scores, whatever the
// typed text holds.

#include "exams/kinds/proof_order.h"

#include <gtest/gtest.h>

#include <vector>

using exams::kinds::ProofOrderOutcome;

namespace {

// Ten statements shown in reverse: display number d shows statement 11 - d.
std::vector<int> reversedTen()
{
    std::vector<int> shown;
    for (int d = 1; d <= 10; ++d)
        shown.push_back(10 - d);
    return shown;
}

} // namespace

TEST(ProofOrder, OnlyOneWholeAcceptedOrderScores)
{
    const QString keys = QStringLiteral("#1,2,3,4,5,6,7#1,2,8,9,10,3,7#");
    const std::vector<int> shown = reversedTen();
    struct Case {
        const char *typed;
        ProofOrderOutcome outcome;
    };
    const auto A = ProofOrderOutcome::Accepted, N = ProofOrderOutcome::NotAccepted, O = ProofOrderOutcome::OutOfRange;
    const std::vector<Case> cases = {
        {"10,9,8,7,6,5,4", A},
        {"10,9,3,2,1,8,4", A},
        {" 10 , 9 ,8,7,6,5,4 ", A},
        {"10,9,8,7,6,5,4,", A}, // a trailing comma adds no item
        {"10,9,8,7,6,5", N},    // a shorter run inside an order
        {"9,8,7,6,5,4", N},
        {"9,3,2,1,8,4", N},       // the end of the second order
        {"5,4,10,9,3,2,1", N},    // across "#"
        {"10,9,8,7,6,5,4,10", N}, // more items than the order
        {"4,5,6,7,8,9,10", N},    // the statements backwards
        {"", N},
        {" ", N},
        {",", O},
        {"10,9,,8,7,6,5,4", O}, // an empty item
        {"11,9,8,7,6,5,4", O},  // beyond the statements
        {"0,9,8,7,6,5,4", O},
        {"-10,9,8,7,6,5,4", O},
        {"10.0,9,8,7,6,5,4", O},
        {"10,9,8,7,6,5,99999999999999999999999999", O}, // overflowing numbers
        {"10,9,8,7,6,5,4,3,2,1,10,9,8,7,6,5,4,3,2,1,10", N},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exams::kinds::judgeProofOrder(QString::fromUtf8(c.typed), shown, keys), c.outcome) << c.typed;
}

TEST(ProofOrder, RightSheetAndTypingMessage)
{
    const std::vector<int> shown = reversedTen();
    EXPECT_EQ(exams::kinds::shownProofOrder(shown, QStringLiteral("1,2,8")), QStringLiteral("10,9,3"));
    EXPECT_EQ(exams::kinds::proofOrderItems(QStringLiteral("3,x,12,"), 10), (std::vector<int>{3, 0, 0}));
    EXPECT_TRUE(exams::kinds::proofTextOutOfRange(QStringLiteral("3,12,"), 10));
    EXPECT_FALSE(exams::kinds::proofTextOutOfRange(QStringLiteral("3,12"), 10));
    EXPECT_FALSE(exams::kinds::proofTextOutOfRange(QStringLiteral("3,10,"), 10));
    EXPECT_TRUE(exams::kinds::proofTextOutOfRange(QStringLiteral("3,99999999999999999999,"), 10));
}
