#pragma once
// The number texts that labels, keys and worked answers show: the generators, the
// paper models and the worked-answer windows all write integers through these two.

#include <QString>

#include <cstdint>

namespace exams::kinds {

// "-3", "0", "12".
inline QString integerText(std::int64_t v) { return QString::number(v); }
// One blank in place of the sign before a value of 0 or more: " 7", " 0", "-3".
inline QString paddedText(std::int64_t v)
{
    return v >= 0 ? QLatin1Char(' ') + QString::number(v) : QString::number(v);
}

} // namespace exams::kinds
