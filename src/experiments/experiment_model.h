#pragma once
// Number texts and readings shared by the experiment models (Qt Core only).

#include "platform/text.h"
#include <QString>

#include <functional>

namespace experiments {

// The random generator the models draw from: a fresh number in [0, 1) per call.
using RandomSource = std::function<double()>;

// The text of a number as the experiment pages write it: its shortest decimal form
// with at most 15 significant digits and a leading zero before the point ("0.5",
// "-17.2", "10").
QString numberText(double value);
// The value of a typed text: its leading numeric part; empty or non-numeric text
// reads as 0.
double numberValue(const QString &text);
// Whether the text, without blanks at its ends, begins with a number. A box that
// does not is never right, not even against a key of 0.
bool beginsWithNumber(const QString &text);
// Typed answers lose their outer blanks (U+0020, U+3000) before they are compared.
using platform::trimBlanks;

} // namespace experiments
