#pragma once
// Small helpers of the chapter-4 kinds: fraction matrices built from integers or texts,
// and the text of a first-degree polynomial in one letter.

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "exams/kinds/combination_text.h"
#include "platform/text.h"

#include <QString>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace exams::kinds::chapter4 {

// A rows x columns fraction matrix (indexed from 1) whose entry (i, j) is at(i, j).
template <class At> arith::FracMatrix fracMatrix(int rows, int columns, At at)
{
    arith::FracMatrix m = arith::FracMatrix::oneBased(rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            m(i, j) = at(i, j);
    return m;
}

inline std::string text(std::int64_t v) { return std::to_string(v); }
inline std::string text(const QString &s) { return s.trimmed().toStdString(); }
inline QString qtext(const std::string &s) { return QString::fromStdString(s); }

// The text of coefficient * letter + constant as the polynomial routines write it, a
// combination written as every other (kinds::combinationText) with its signs unspaced:
// the letter term first ("a", "-a", "-1/3a"), then the constant with its sign; "0" for
// the zero polynomial.
inline QString linearText(const std::string &coefficient, const std::string &constant, char letter)
{
    return combinationText({qtext(coefficient), qtext(constant)}, {QString(QLatin1Char(letter)), QString()})
        .remove(QLatin1Char(' '));
}

// An exact rational for the scorers' sums: typed entries are read once into it instead
// of going through fraction texts at every step. A result that leaves 64 bits is empty.
struct Ratio {
    std::int64_t n = 0, d = 1; // d > 0, in lowest terms
    friend bool operator==(const Ratio &, const Ratio &) = default;
};
inline std::optional<Ratio> makeRatio(__int128 n, __int128 d)
{
    if (d == 0)
        return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 a = n < 0 ? -n : n, b = d;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    constexpr __int128 limit = INT64_MAX;
    if (n > limit || n < -limit || d > limit)
        return std::nullopt;
    return Ratio{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}
inline std::optional<Ratio> operator+(std::optional<Ratio> a, std::optional<Ratio> b)
{
    if (!a || !b)
        return std::nullopt;
    return makeRatio(static_cast<__int128>(a->n) * b->d + static_cast<__int128>(b->n) * a->d,
                     static_cast<__int128>(a->d) * b->d);
}
inline std::optional<Ratio> operator*(std::optional<Ratio> a, std::optional<Ratio> b)
{
    if (!a || !b)
        return std::nullopt;
    return makeRatio(static_cast<__int128>(a->n) * b->n, static_cast<__int128>(a->d) * b->d);
}
inline std::optional<Ratio> whole(std::int64_t v) { return Ratio{v, 1}; }

// A typed entry as an exact number: the blanks around what the box shows dropped
// (platform::trimShownBlanks), then an optional sign and digits, optionally "/" and an
// optional sign and digits, each part within 32 bits and the denominator not zero.
// Anything else (empty, letters, a decimal point) is no number.
inline std::optional<Ratio> typedRatio(const QString &box)
{
    const QString typed = platform::trimShownBlanks(box);
    const qsizetype last = typed.size();
    qsizetype at = 0;
    auto part = [&](std::int64_t &value) {
        bool negative = false;
        if (at < last && (typed[at] == QLatin1Char('+') || typed[at] == QLatin1Char('-')))
            negative = typed[at++] == QLatin1Char('-');
        const qsizetype digits = at;
        value = 0;
        while (at < last && typed[at] >= QLatin1Char('0') && typed[at] <= QLatin1Char('9')) {
            value = value * 10 + (typed[at++].unicode() - '0');
            if (value > INT32_MAX)
                return false;
        }
        if (negative)
            value = -value;
        return at > digits;
    };
    std::int64_t n = 0, d = 1;
    if (!part(n))
        return std::nullopt;
    if (at < last && typed[at] == QLatin1Char('/')) {
        ++at;
        if (!part(d) || d == 0)
            return std::nullopt;
    }
    if (at != last)
        return std::nullopt;
    return makeRatio(n, d);
}

// A paper's integer text as a number.
inline std::optional<Ratio> shownRatio(const QString &text) { return whole(text.trimmed().toLongLong()); }

// The rank of a small integer matrix (rows x columns, entry (i, j) at(i, j) with i and j
// from 1), by fraction-free elimination: the draws test many candidate matrices, and
// their entries stay small enough that no minor leaves 64 bits.
template <int Rows, int Columns, class At> int integerRank(At at)
{
    static_assert(Rows <= 6 && Columns <= 6);
    std::int64_t m[Rows][Columns];
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Columns; ++j)
            m[i][j] = at(i + 1, j + 1);
    int rank = 0;
    std::int64_t previous = 1;
    for (int c = 0; c < Columns && rank < Rows; ++c) {
        int p = rank;
        while (p < Rows && m[p][c] == 0)
            ++p;
        if (p == Rows)
            continue;
        for (int j = 0; j < Columns; ++j)
            std::swap(m[p][j], m[rank][j]);
        for (int i = rank + 1; i < Rows; ++i) {
            for (int j = c + 1; j < Columns; ++j)
                m[i][j] = static_cast<std::int64_t>(
                    (static_cast<__int128>(m[rank][c]) * m[i][j] - static_cast<__int128>(m[i][c]) * m[rank][j])
                    / previous);
            m[i][c] = 0;
        }
        previous = m[rank][c];
        ++rank;
    }
    return rank;
}

} // namespace exams::kinds::chapter4
