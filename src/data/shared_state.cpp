#include "shell/shared_state.h"

namespace shell {

namespace {
SharedState &instance()
{
    static SharedState state;
    return state;
}
} // namespace

SharedState &shared() { return instance(); }

void resetSharedState() { instance() = SharedState(); }

} // namespace shell
