/*
 * Keeps one shared record, built on first use.
 */
#include "data/shared_state.h"

namespace data {

namespace {
SharedState &instance()
{
    static SharedState state;
    return state;
}
} // namespace

SharedState &shared() { return instance(); }

// Assigns in place, so references already taken from shared() stay valid.
void resetSharedState() { instance() = SharedState(); }

void ClearAnswerFlags()
{
    for (int k = 1; k <= 46; ++k)
        instance().ComprehensiveAnswerFlags(k) = 0;
}

} // namespace data
