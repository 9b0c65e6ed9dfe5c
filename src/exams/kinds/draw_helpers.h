#pragma once
// Small helpers shared by the question-kind generators: the draws every generator
// takes from the one random generator (the number texts are in number_text.h).

#include "exams/kinds/number_text.h"
#include "platform/random.h"

#include <QString>

#include <cstdint>
#include <string>

namespace exams::kinds::draw {

// A coin comes up when the draw is strictly above one half.
inline bool coin() { return platform::Rnd() > 0.5; }
// floor(k r) + c: c to c + k - 1.
inline int uniform(int k, int c) { return platform::RndInt(k, c); }
// trunc(19 r - 9): -8 to 9, with 0 twice as likely (and -9 only for r = 0).
inline int entry() { return platform::RndInt(19, -9); }
// trunc(13 r - 6): -5 to 6, with 0 twice as likely (and -6 only for r = 0).
inline int smallEntry() { return platform::RndInt(13, -6); }

inline std::string utf8(const QString &s) { return s.toStdString(); }
inline QString fromUtf8(const std::string &s) { return QString::fromStdString(s); }

// Adjusting an entry to break a zero determinant: 1 becomes -1, anything else 1.
inline int adjusted(int v) { return v == 1 ? -1 : 1; }

} // namespace exams::kinds::draw
