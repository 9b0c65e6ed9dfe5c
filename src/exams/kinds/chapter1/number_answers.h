#pragma once
// How the determinant chapter reads typed numbers: the box loses its blanks at both
// ends (U+0020 and the full-width U+3000), and a box counts as a number only when
// that text begins with one. Its leading numeric part is then its value, so "1.0"
// equals 1 and "3x" reads 3, but an empty box or "x" never equals any key, 0
// included.

#include "platform/text.h"
#include "exams/kinds/answer_check.h"

#include <QString>

#include <optional>

namespace exams::kinds {

// Typed answers lose their outer blanks (U+0020, U+3000) before they are compared.
using platform::trimBlanks;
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
