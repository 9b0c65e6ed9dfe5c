#include "arith/numeric.h"

#include "arith/exact.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace arith {
namespace detail {

namespace {

// A pasted tab, carriage return or line feed is as blank as a space: a box that shows
// "9" reads 9 whatever invisible characters came along with it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The full-width blank U+3000 in UTF-8.
constexpr std::string_view kWideBlank = "\xE3\x80\x80";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Position of the next character that is not a blank, from i.
std::size_t skipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// Position of the first character that is neither a blank nor a full-width blank: the
// full-width blank an input method types counts only before the number, as it does at
// the ends of every typed answer.
std::size_t skipLeading(std::string_view text)
{
    std::size_t i = 0;
    for (;;) {
        i = skipBlanks(text, i);
        if (text.substr(i, kWideBlank.size()) != kWideBlank)
            return i;
        i += kWideBlank.size();
    }
}

// The slow road for decimals, exponents and very long digit runs: gathers the
// characters of the number without blanks and lets from_chars round it. `held`, when
// given, tells whether a double holds the number: false for one beyond its range
// (read as infinity) or a nonzero one too small for it (read as 0).
double readGeneral(std::string_view text, bool *held = nullptr)
{
    if (held)
        *held = true;
    std::string clean;
    std::size_t i = skipLeading(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i = skipBlanks(text, i + 1);
    }
    // Decimal exponent of the leading digit, to tell overflow from underflow.
    long long leadingPosition = 0;
    bool seenNonZero = false;
    bool seenPoint = false;
    bool anyDigit = false;
    long long fractionZeros = 0;
    long long integerDigits = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            clean.push_back(c);
            if (!seenPoint) {
                if (seenNonZero || c != '0')
                    ++integerDigits;
            } else if (!seenNonZero && c == '0') {
                ++fractionZeros;
            }
            if (c != '0')
                seenNonZero = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            clean.push_back(c);
        } else if (!isBlank(c)) {
            break;
        }
        ++i;
    }
    if (!anyDigit)
        return 0.0;
    long long exponent = 0;
    if (i < text.size() && isExponentLetter(text[i])) {
        std::size_t j = skipBlanks(text, i + 1);
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            j = skipBlanks(text, j + 1);
        }
        if (j < text.size() && isDigit(text[j])) {
            std::string digits;
            while (j < text.size() && (isDigit(text[j]) || isBlank(text[j]))) {
                if (isDigit(text[j])) {
                    digits.push_back(text[j]);
                    if (exponent < 1000000000LL)
                        exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            if (exponentNegative)
                exponent = -exponent;
            clean.push_back('e');
            if (exponentNegative)
                clean.push_back('-');
            clean += digits;
        }
    }
    if (!seenNonZero)
        return negative ? -0.0 : 0.0;
    leadingPosition = (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
    double value = 0.0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = leadingPosition > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (held)
            *held = false;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    } else if (held && (std::isinf(value) || value == 0.0)) {
        *held = false;
    }
    return negative ? -value : value;
}

} // namespace

Reading readNumber(std::string_view text, std::size_t *stop)
{
    if (stop)
        *stop = 0;
    // The fast road: blanks, a sign and digits only, as nearly every text is.
    std::size_t i = skipLeading(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i = skipBlanks(text, i + 1);
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            std::uint64_t next = 0;
            if (__builtin_mul_overflow(magnitude, std::uint64_t{10}, &next)
                || __builtin_add_overflow(next, digit, &next))
                overflow = true;
            else
                magnitude = next;
        } else if (!isBlank(c)) {
            break;
        }
        ++i;
    }
    bool general = overflow;
    if (i < text.size()) {
        const char c = text[i];
        if (c == '.') {
            general = true;
        } else if (isExponentLetter(c)) {
            std::size_t j = skipBlanks(text, i + 1);
            if (j < text.size() && (text[j] == '+' || text[j] == '-'))
                j = skipBlanks(text, j + 1);
            if (j < text.size() && isDigit(text[j]))
                general = true;
        }
    }
    if (!general) {
        if (stop)
            *stop = i;
        if (magnitude == 0)
            return {Reading::Zero, 0};
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return {Reading::Other, 0};
        const auto value = static_cast<std::int64_t>(magnitude);
        return {Reading::Whole, negative ? -value : value};
    }
    bool held = true;
    const double value = readGeneral(text, &held);
    if (!held)
        return {Reading::Other, 0}; // not zero, and no value a double holds
    if (value == 0.0)
        return {Reading::Zero, 0};
    // Doubles above 2^53 are not exact whole numbers any more.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= 9007199254740992.0)
        return {Reading::Whole, static_cast<std::int64_t>(value)};
    return {Reading::Other, 0};
}

double readDouble(std::string_view text)
{
    const Reading reading = readNumber(text);
    if (reading.kind == Reading::Whole && reading.whole > -9007199254740992LL && reading.whole < 9007199254740992LL)
        return static_cast<double>(reading.whole);
    if (reading.kind == Reading::Zero) {
        // Keep the sign of a negative zero out of the way: the reading is 0.
        return 0.0;
    }
    return readGeneral(text);
}

} // namespace detail

double NumericValue(std::string_view text) { return detail::readDouble(text); }

bool NumericHeld(std::string_view text)
{
    if (detail::readNumber(text).kind != detail::Reading::Other)
        return true;
    bool held = true;
    detail::readGeneral(text, &held);
    return held;
}

bool BeginsWithNumber(std::string_view text)
{
    std::size_t i = detail::skipLeading(text);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        i = detail::skipBlanks(text, i + 1);
    if (i < text.size() && text[i] == '.')
        i = detail::skipBlanks(text, i + 1);
    else if (i >= text.size() || !detail::isDigit(text[i]))
        return false;
    return i < text.size() && detail::isDigit(text[i]) && NumericHeld(text);
}

std::int64_t NumericRounded(std::string_view text)
{
    const detail::Reading reading = detail::readNumber(text);
    if (reading.kind == detail::Reading::Zero)
        return 0;
    if (reading.kind == detail::Reading::Whole)
        return reading.whole;
    const double value = detail::readGeneral(text);
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::string TrimSpaces(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

} // namespace arith
