#pragma once
// How the experiment work areas read numbers out of boxes and labels and write them back.

#include "experiments/experiment_model.h"

#include <QString>

namespace experiments {

// A number as the windows write it into a label or box, with at most `digits`
// significant digits: the shortest decimal text, no trailing zeros, "0.25" for a
// fraction below one, "-3" for a negative whole number and "0" for zero (also -0).
QString significantText(double value, int digits);
// The same for single-precision values (at most seven significant digits).
inline QString singleText(float value) { return significantText(static_cast<double>(value), 7); }

// Cuts to four decimals by adding half a unit and truncating toward zero, the way the
// work areas show their results: 0.12346 shows 0.1235 but -0.12346 shows -0.1234.
double cut4(double value);

// Truncates toward zero.
double trunc(double value);

} // namespace experiments
