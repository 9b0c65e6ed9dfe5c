#pragma once
// Text and number helpers with the classic semantics the windows rely on.

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// Removes leading and trailing U+0020 only: tabs and the full-width blank stay. The
// trim of the texts the program writes itself (labels, keys, stored ids and stamps)
// and of passwords.
QString trimSpaces(const QString &text);

// Removes U+0020 and the full-width blank U+3000 at both ends: the trim of the
// account texts (id, name, department, class), which the catalog's own LTRIM and
// RTRIM must be able to match.
QString trimBlanks(const QString &text);

// Removes every blank a box can hold without showing it at both ends: U+0020, the
// full-width U+3000, and a pasted tab, carriage return or line feed. What is left is
// what the box shows. Every answer box of the papers and the experiments is read
// through this one trim, as text or as a number.
QString trimShownBlanks(const QString &text);

// Rounds half to even, as conversions of numbers to integers do (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Converts to a 16-bit integer the classic way (half to even); a value outside
// -32768..32767 (or not a number) has no 16-bit form and gives nullopt, which
// callers treat as their failure path instead of wrapping around.
std::optional<int> toInt16(double value);

// The number of comma-separated items of a typed answer: the ASCII commas plus one
// (an empty text counts 1; the full-width comma separates nothing).
int CountListItems(const QString &text);

} // namespace platform
