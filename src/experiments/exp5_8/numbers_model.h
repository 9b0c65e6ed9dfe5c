#pragma once
// How the experiments 5 to 8 read numbers out of boxes and labels and write them back.

#include <QString>

namespace experiments {

// A number as the windows write it into a label or box: the shortest decimal text of
// at most `digits` significant digits, no trailing zeros, "0.25" for a fraction below
// one, "-3" for a negative whole number and "0" for zero (also for -0).
QString numberText(double value, int digits = 15);
// The same for single-precision values (at most seven significant digits).
inline QString singleText(float value) { return numberText(static_cast<double>(value), 7); }

// The leading numeric part of a text; a text that does not begin with a number reads 0.
double numberOf(const QString &text);

// The typed text without blanks (U+0020 and U+3000) at either end.
QString trimBlanks(const QString &text);

// Cuts to four decimals by adding half a unit and truncating toward zero, the way the
// work areas show their results: 0.12346 shows 0.1235 but -0.12346 shows -0.1234.
double cut4(double value);

// Truncates toward zero.
double trunc(double value);

} // namespace experiments
