/*
 * Reads decimal texts into 128-bit integers counted in units of 10^-12 and computes with those
 * integers. Both readers end in unitsOf, which does the scaling and the rounding of digits below
 * the scale; readPlainDecimal first checks the form of the text and then leaves the reading to
 * readLeadingDecimal. Sums and products stay unrounded until roundedWhole or ColumnMean::text,
 * where half a unit is added before a floor division. A change of scale must therefore keep
 * unitsOf, text and the weighted sum in step.
 */
#include "reports/score_numbers.h"

#include <string>

namespace reports {

namespace {

using i128 = __int128;

constexpr i128 pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr i128 One = pow10(Decimal::Scale);
// Nine digits before the point: far beyond any score, and small enough that a
// weighted sum of many parts stays inside 128 bits.
constexpr int MaxWholeDigits = 9;

// Floor division for a positive divisor.
i128 floorDiv(i128 a, i128 b)
{
    // C++ division cuts toward zero, so a negative inexact quotient is one too high: -7 / 2 gives
    // -3 with remainder -1, and the correction makes it -4.
    i128 q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The value of the digit string d (significant digits, no leading zero) whose first
// digit stands `point` places before the decimal point, in units of 10^-Scale; the
// digits below the scale round half to even. None when it has more whole digits than
// a score may have.
std::optional<i128> unitsOf(const std::string &digits, long long point, bool negative)
{
    // No significant digit means zero, whatever the exponent was; "0E99" is not too large.
    if (digits.empty())
        return i128(0);
    if (point > MaxWholeDigits)
        return std::nullopt;
    // For "85.5" the digits are "855" and point is 2, so keep is 14: the three digits give 855 and
    // eleven zeros are appended, which makes 85.5 · 10^12.
    const long long keep = point + Decimal::Scale; // digits at or above 10^-Scale
    i128 units = 0;
    for (long long i = 0; i < keep && i < static_cast<long long>(digits.size()); ++i)
        units = units * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    for (long long i = static_cast<long long>(digits.size()); i < keep; ++i)
        units *= 10;
    // Digits are left over below the scale. When keep is 0 the first digit is itself the one that
    // decides the rounding; when keep is negative the value is under a tenth of a unit and stays
    // 0.
    if (keep >= 0 && keep < static_cast<long long>(digits.size())) {
        const int first = digits[static_cast<std::size_t>(keep)] - '0';
        bool restNonZero = false;
        for (std::size_t i = static_cast<std::size_t>(keep) + 1; i < digits.size(); ++i)
            restNonZero = restNonZero || digits[i] != '0';
        // An exact half goes up only from an odd number of units, which makes the result even.
        if (first > 5 || (first == 5 && (restNonZero || (units % 2) != 0)))
            ++units;
    }
    return negative ? -units : units;
}

QString hundredthsText(i128 h)
{
    // The sign is taken off first, since % of a negative number would give negative digits. 7950
    // becomes "79.5", 8505 becomes "85.05" and 8600 becomes "86".
    const bool negative = h < 0;
    if (negative)
        h = -h;
    const i128 whole = h / 100;
    const int frac = static_cast<int>(h % 100);
    QString text = QString::number(static_cast<qulonglong>(whole));
    if (frac != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(static_cast<char>('0' + frac / 10));
        if (frac % 10 != 0)
            text += QLatin1Char(static_cast<char>('0' + frac % 10));
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

Decimal Decimal::whole(long long n) { return Decimal(i128(n) * One); }

Decimal Decimal::operator+(const Decimal &other) const { return Decimal(units_ + other.units_); }

Decimal Decimal::operator-(const Decimal &other) const { return Decimal(units_ - other.units_); }

bool Decimal::within(const Decimal &other, const Decimal &tolerance) const
{
    const i128 d = units_ - other.units_;
    // The comparison is strict: a difference equal to the tolerance is not within it.
    return (d < 0 ? -d : d) < tolerance.units_;
}

// Half a unit is added and the sum floored, so halves go up for negative values too: 82.5 gives 83
// and -2.5 gives -2.
long long Decimal::roundedWhole() const { return static_cast<long long>(floorDiv(units_ + One / 2, One)); }

QString Decimal::text() const
{
    const bool negative = units_ < 0;
    const i128 u = negative ? -units_ : units_;
    QString text = QString::number(static_cast<qulonglong>(u / One));
    i128 frac = u % One;
    if (frac != 0) {
        QString digits;
        // Runs over all twelve places, so zeros after the point survive: 0.05 yields
        // "050000000000", cut to "05".
        for (int i = 0; i < Scale; ++i) {
            digits.prepend(QLatin1Char(static_cast<char>('0' + static_cast<int>(frac % 10))));
            frac /= 10;
        }
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<Decimal> readLeadingDecimal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;  // significant digits, leading zeros dropped
    long long point = 0; // digits before the decimal point, counted from the first significant one
    bool anyDigit = false;
    bool afterPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isAsciiDigit(c))
            break;
        anyDigit = true;
        // Leading zeros are not stored, but after the point they move the first digit down. In
        // "0.05" point falls to -1 and digits holds "5", read as 0.5 · 10^-1.
        if (digits.empty() && c == QLatin1Char('0')) {
            if (afterPoint)
                --point;
            continue;
        }
        digits.push_back(static_cast<char>(c.unicode()));
        if (!afterPoint)
            ++point;
    }
    if (!anyDigit)
        return Decimal();
    // An exponent mark counts when a digit follows it, with or without a sign between; "85E" and
    // "85E+" read as 85. "8.5E1" moves point from 1 to 2 and reads 85 as well.
    if (i + 1 < n
        && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E') || text[i] == QLatin1Char('d')
            || text[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            expNegative = text[j] == QLatin1Char('-');
            ++j;
        }
        long long exponent = 0;
        bool expDigits = false;
        for (; j < n && isAsciiDigit(text[j]); ++j) {
            expDigits = true;
            // Stops the growth before long long could overflow; a capped exponent is still far
            // outside the range a score can have.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[j].unicode() - '0');
        }
        if (expDigits)
            point += expNegative ? -exponent : exponent;
    }
    const std::optional<i128> units = unitsOf(digits, point, negative);
    if (!units)
        return std::nullopt;
    return Decimal(*units);
}

std::optional<Decimal> readPlainDecimal(QStringView text)
{
    qsizetype from = 0, to = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    if (from == to)
        return Decimal();
    // Zeros before the first other digit of the whole part are not counted, so "0000000000.5"
    // passes the limit of nine digits.
    int whole = 0, decimals = 0;
    bool afterPoint = false, significant = false;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (isAsciiDigit(c)) {
            if (afterPoint) {
                ++decimals;
            } else if (significant || c != QLatin1Char('0')) {
                significant = true;
                ++whole;
            }
        } else {
            return std::nullopt;
        }
    }
    // A text such as "0" or "00" also leaves both counts at 0; the search for a zero tells it from
    // a lone point.
    if (whole + decimals == 0 && !text.sliced(from, to - from).contains(QLatin1Char('0')))
        return std::nullopt; // "." alone
    if (whole > MaxWholeDigits || decimals > Decimal::Scale)
        return std::nullopt;
    // With at most twelve decimals admitted, the reading that follows has nothing to round.
    return readLeadingDecimal(text.sliced(from, to - from));
}

// Multiplying two values at 10^12 gives a product at 10^24, which is why roundedWhole divides by
// One squared.
void WeightedSum::add(const Decimal &score, const Decimal &weight) { units_ += score.units() * weight.units(); }

long long WeightedSum::roundedWhole() const
{
    constexpr i128 OneSquared = One * One;
    return static_cast<long long>(floorDiv(units_ + OneSquared / 2, OneSquared));
}

QString ColumnMean::text() const
{
    // Avoids a division by zero and lets callers recognise a column without values by its empty
    // text.
    if (count <= 0)
        return QString();
    // sum / count in hundredths, rounded half up: floor((200·sum + count·One) / (2·count·One)).
    const i128 denominator = 2 * i128(count) * One;
    // For 85.5 and 73.5 the sum is 159 and count is 2: (200 · 159 + 2) / 4 floors to 7950
    // hundredths, written "79.5".
    return hundredthsText(floorDiv(200 * sum.units() + i128(count) * One, denominator));
}

} // namespace reports
