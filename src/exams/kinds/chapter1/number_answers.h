#pragma once
// How the determinant chapter reads typed numbers: the box loses its blanks at both
// ends (U+0020, the full-width U+3000, a pasted tab, carriage return or line feed:
// platform::trimShownBlanks), and a box counts as a number only when
// that text begins with one. Its leading numeric part is then its value, so "1.0"
// equals 1 and "3x" reads 3, but an empty box or "x" never equals any key, 0
// included.

#include "exams/kinds/answer_check.h"

#include "platform/text.h"

#include <QString>

#include <optional>

namespace exams::kinds {

// Typed answers lose the blanks around what their box shows (U+0020, the full-width
// U+3000, a pasted tab, carriage return or line feed).
using platform::trimShownBlanks;
// The value of the trimmed text when it begins with a number.
std::optional<double> typedValue(const QString &typed);
// The same rounded half to even to a whole number.
std::optional<long long> roundedNumber(const QString &typed);
// Whether the typed number equals the key.
bool valueEquals(const QString &typed, long long key);
// The true/false boxes: the value equals the key (0 or 1), and a value of 0 counts
// only when typed as "0".
bool truthEquals(const QString &typed, long long key);

} // namespace exams::kinds
