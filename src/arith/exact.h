#pragma once

// Internal to the arithmetic library: exact rationals in a 64-bit
// representation with 128-bit intermediates, and the number reader behind the
// numeric reading. Callers outside src/arith use the text functions instead.

#include <cstdint>
#include <string>
#include <string_view>

namespace arith::detail {

// How a number reads.
struct Reading {
    enum Kind : unsigned char { Zero, Whole, Other };
    Kind kind = Zero;
    // The value when kind is Whole; never INT64_MIN, so its magnitude fits.
    std::int64_t whole = 0;
};

// Numeric reading of the text, classified: Zero, a whole number that fits 64
// bits exactly, or anything else (a fractional part, too large, infinite).
// When `stop` is given it receives the position where a plain whole number
// ended (or 0 when the reading took the slow road), so a caller looking for a
// later character need not search from the start.
Reading readNumber(std::string_view text, std::size_t *stop = nullptr);

// Numeric reading as a double.
double readDouble(std::string_view text);

// An exact rational. When not bad: den > 0, num and den coprime, neither is
// INT64_MIN. Zero is 0/1. bad marks a value the library cannot hold (a text
// outside the range, or a result that left 64 bits).
struct Exact {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool bad = false;

    bool isZero() const { return !bad && num == 0; }
    bool fits32() const { return !bad && num >= INT32_MIN && num <= INT32_MAX && den <= INT32_MAX; }
};

inline Exact badValue() { return Exact{0, 1, true}; }

// Reads a fraction text: zero when the numerator reads 0 or the denominator
// reads 0, bad when a part is not a whole number within 64 bits.
Exact parseFraction(std::string_view text);

// n / d for whole numbers (d != 0), reduced.
Exact makeExact(std::int64_t n, std::int64_t d);

Exact mul(const Exact &a, const Exact &b);
Exact add(const Exact &a, const Exact &b);
Exact negate(const Exact &a);
// 1 / a; bad for zero.
Exact reciprocal(const Exact &a);

// Normal-form text; kOutOfRange when bad or outside the 32-bit range.
std::string format(const Exact &x);
void appendFormat(std::string &out, const Exact &x);

std::uint64_t gcd64(std::uint64_t a, std::uint64_t b);

} // namespace arith::detail
