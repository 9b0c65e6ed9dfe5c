/*
 * Checks that ClearAnswerFlags sets the 46 comprehensive answer flags, counted from 1, back to 0
 * and leaves the question scores in the same shared state alone.
 */
#include "data/shared_state.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

TEST(ClearAnswerFlags, ClearsAll46Flags)
{
    resetSharedState();
    SharedState &s = shared();
    s.ComprehensiveAnswerFlags(3) = -1;
    s.ComprehensiveAnswerFlags(46) = -1;
    s.ComprehensiveAnswerFlags(1) = -1;
    s.QuestionScores(1) = 5; // other state stays
    ClearAnswerFlags();
    for (int k = 1; k <= 46; ++k)
        EXPECT_EQ(s.ComprehensiveAnswerFlags(k), 0) << k;
    EXPECT_EQ(s.QuestionScores(1), 5);
}

} // namespace
