#pragma once
// Text and number helpers with the classic semantics the windows rely on.

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// Removes leading and trailing U+0020 only: tabs and the full-width blank stay.
QString trimSpaces(const QString &text);

// Removes the blanks typed answers lose before they are compared: U+0020 and the
// full-width U+3000, at either end.
QString trimBlanks(const QString &text);

// Rounds half to even, as conversions of numbers to integers do (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Converts to a 16-bit integer the classic way (half to even); a value outside
// -32768..32767 (or not a number) has no 16-bit form and gives nullopt, which
// callers treat as their failure path instead of wrapping around.
std::optional<int> toInt16(double value);

} // namespace platform
