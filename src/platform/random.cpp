/*
 * Draws numbers from one shared 64-bit Mersenne Twister, or from the innermost living RandomScript
 * when there is one. Scripts form a chain through previous_, so they must be destroyed in reverse
 * order of creation.
 */
#include "platform/random.h"

#include "platform/clock.h"

#include <QDateTime>

#include <random>

namespace platform {

namespace {
std::mt19937_64 &engine()
{
    // The fixed seed makes every run draw alike until the engine is re-seeded.
    static std::mt19937_64 e(0x4b657374u);
    return e;
}
RandomScript *activeScript = nullptr;

double drawFromEngine()
{
    // 53 random bits make a double in [0, 1) that never rounds up to 1.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}
} // namespace

RandomScript::RandomScript() : previous_(activeScript) { activeScript = this; }
RandomScript::RandomScript(std::initializer_list<double> draws) : RandomScript() { push(draws); }
RandomScript::~RandomScript() { activeScript = previous_; }

double RandomScript::next()
{
    if (draws_.empty()) {
        if (fallback_)
            return drawFromEngine();
        throw RandomScriptExhausted();
    }
    double r = draws_.front();
    draws_.pop_front();
    return r;
}

double Rnd()
{
    if (activeScript)
        return activeScript->next();
    return drawFromEngine();
}

void Randomize()
{
    if (activeScript)
        return;
    engine().seed(static_cast<std::uint64_t>(Now().toMSecsSinceEpoch()) ^ 0x9e3779b97f4a7c15ull);
}

// Unlike Randomize(), this re-seeds the engine even while a script is active.
void seedRandom(std::uint64_t seed) { engine().seed(seed); }

} // namespace platform
