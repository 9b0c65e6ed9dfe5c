#pragma once

// Exact rational numbers held as text ("fraction texts"): 7, -3, 2/3, -5/4.
//
// Accepted form: any text. The numerator is the numeric reading of the text
// before the first "/", the denominator that of the text after it (a second "/"
// ends it), or 1 without "/". A text whose numerator reads 0 is zero.
//
// Normal form, which every operation writes: "0"; an integer text (digits with
// "-" in front when negative, no blank, no plus sign, no leading zero); or
// numerator "/" denominator in lowest terms with the denominator 2 or more and
// the sign on the numerator.
//
// Range. Every product and sum is computed exactly in a wider type, so nothing
// wraps. A result whose reduced numerator or denominator does not fit the
// signed 32-bit range is written as kOutOfRange. kOutOfRange is not in normal
// form, so it never equals a correct key, and its numeric reading (9E99) lies
// far outside the range, so every operation given it (or any other text whose
// parts are not whole numbers that fit 64 bits) returns kOutOfRange again: it
// cannot turn back into an ordinary value further down a computation.
// Exceptions follow the normal rules before any reading is needed: a zero
// factor still gives "0", and FracReduce only trims a text without "/".
//
// A zero denominator makes a text worth zero: FracReduce("7/0") is "0", and the
// same holds for an addend of FracAddMul and for the entries of the matrix
// routines.

#include <cstdint>
#include <string>
#include <string_view>

namespace arith {

// The text of a result that cannot be represented in the 32-bit range.
inline constexpr std::string_view kOutOfRange = "9E99";

// Normal form of s. A text whose numeric reading is 0 gives "0"; a text without
// "/" is only trimmed of blanks (so "05", "+5" and "0.5" stay as typed);
// "3/4/5" gives 3/4; a zero denominator gives "0".
std::string FracReduce(std::string_view s);

// Normal form of a * b.
std::string FracMul(std::string_view a, std::string_view b);

// Normal form of a + b * c. FracAddMul(a, b, "1") is a + b, FracAddMul(a, b, "-1")
// is a - b.
std::string FracAddMul(std::string_view a, std::string_view b, std::string_view c);

// Euclid's algorithm with the remainder taking the sign of the dividend:
// Gcd(a, 0) = a, Gcd(0, b) = b; the sign of the result follows from that.
std::int64_t Gcd(std::int64_t a, std::int64_t b);

// Numerator and denominator of s as whole numbers: the numeric reading of the
// part before / after the first "/" (1 without "/"), rounded half to even and
// saturated at the 64-bit limits. FracDen("3/") is 0.
std::int64_t FracNum(std::string_view s);
std::int64_t FracDen(std::string_view s);

// True when s is not zero and cannot be read as an exact fraction within the
// range: kOutOfRange itself, a reduced value beyond 32 bits, a numerator or
// denominator that is not a whole number. Such a text is never a correct key.
bool FracOutOfRange(std::string_view s);

} // namespace arith
