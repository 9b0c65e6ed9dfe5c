#pragma once

// Reading numbers out of texts, the way every window of the program does it.

#include <cstdint>
#include <string>
#include <string_view>

namespace arith {

// The numeric reading of a text (its "leading numeric part"). Blanks (space, tab,
// carriage return, line feed) anywhere in the text are skipped, and full-width
// blanks (U+3000) before the number; then an optional sign, digits
// with at most one decimal point and an optional exponent (E or D, either case,
// an optional sign and digits) are read up to the first character that cannot
// continue the number. A text that does not begin with a number reads as 0.
// "3/4" reads 3, "- 12 x" reads -12, "" reads 0. A value too large for a
// double reads as +/-infinity.
double NumericValue(std::string_view text);

// Whether a double holds the numeric reading: false for a number beyond its range
// ("1e400", read as infinity) or a nonzero number too small for it ("1e-400", read
// as 0). A text without a number reads 0 and is held. The fraction routines take a
// number a double cannot hold as one outside their range, never as 0.
bool NumericHeld(std::string_view text);

// The numeric reading rounded half to even to a whole number, saturated at the
// limits of the 64-bit range. Use this rather than casting NumericValue(), which
// may be huge or infinite for typed text.
std::int64_t NumericRounded(std::string_view text);

// Whether the text begins with a number the numeric reading finds and a double holds:
// after the blanks, an optional sign, then a digit or a point followed by a digit. This
// is the one test of every box read as a number; a box that fails it is no number,
// never 0 ("", "x", "１２" in full-width digits, "1e-400", "1e400").
bool BeginsWithNumber(std::string_view text);

// Removes leading and trailing blanks (U+0020 only; tabs and other white space
// stay). This is the one trim of the program.
std::string TrimSpaces(std::string_view text);

} // namespace arith
