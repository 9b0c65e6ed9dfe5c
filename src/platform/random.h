#pragma once
// The program's one random generator.
//
// Rnd() draws uniformly from [0, 1); Randomize() re-seeds it from the clock, as every
// paper and experiment does when it starts. Tests script the draws: while a
// RandomScript lives, Rnd() returns its values in order (and Randomize() leaves them
// alone), so a test can reproduce a worked example exactly.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace platform {

double Rnd();
void Randomize();
// Seeds the generator with a fixed value (the paper-dump tool uses this).
void seedRandom(std::uint64_t seed);

// An integer drawn as r * n + c truncated towards zero: RndInt(n, 1) gives 1 to n.
inline int RndInt(int n, int c) { return static_cast<int>(Rnd() * n + c); }

class RandomScript {
public:
    RandomScript();
    RandomScript(std::initializer_list<double> draws);
    ~RandomScript();
    RandomScript(const RandomScript &) = delete;
    RandomScript &operator=(const RandomScript &) = delete;

    void push(double r) { draws_.push_back(r); }
    void push(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    std::size_t remaining() const { return draws_.size(); }
    // When the script runs dry, further draws come from a fixed-seed generator
    // instead of failing (for tests that script only the draws they check).
    void setFallback(bool on) { fallback_ = on; }

private:
    friend double Rnd();
    double next();
    std::deque<double> draws_;
    bool fallback_ = false;
    RandomScript *previous_ = nullptr;
};

struct RandomScriptExhausted : std::runtime_error {
    RandomScriptExhausted() : std::runtime_error("scripted random draws exhausted") {}
};

} // namespace platform
