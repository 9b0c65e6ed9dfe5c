#include "experiments/experiment_model.h"

#include "arith/numeric.h"

#include <cmath>
#include <string>

namespace experiments {

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    if (!std::isfinite(value))
        return value > 0 ? QStringLiteral("1.#INF") : value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("-1.#IND");
    QString text = QString::number(value, 'g', 15);
    // 1e+20 is written 1E+20.
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

double numberValue(const QString &text) { return arith::NumericValue(text.toStdString()); }

bool trimmedBeginsWithNumber(const QString &text)
{
    // The same test as the papers': "1e-400" and "1e400" are numbers no box can hold,
    // neither 0 nor infinity, so no number.
    return arith::BeginsWithNumber(trimShownBlanks(text).toStdString());
}

} // namespace experiments

// ----- Exact numbers -----

namespace experiments {

namespace {

using Int = __int128;
using UInt = unsigned __int128;

UInt magnitude(Int v) { return v < 0 ? UInt(0) - UInt(v) : UInt(v); }

UInt gcd(UInt a, UInt b)
{
    while (b != 0) {
        const UInt t = a % b;
        a = b;
        b = t;
    }
    return a;
}

std::optional<Int> times(Int a, Int b)
{
    Int r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

std::optional<Int> plus(Int a, Int b)
{
    Int r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

// The blanks numberValue skips, a pasted carriage return included.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A typed decimal as written: 0.d1d2d3… × 10^point, digits without leading or trailing
// zeros (none for zero), so a number of any length is held exactly.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long point = 0;
};

// Reads the leading number the way numberValue does (blanks inside skipped, E or D
// exponents), keeping every digit. `rest`, when given, receives what follows the number.
std::optional<Decimal> readDecimal(const QString &typed, std::string *rest = nullptr)
{
    const QString trimmed = trimShownBlanks(typed);
    if (!trimmedBeginsWithNumber(trimmed) || !std::isfinite(numberValue(trimmed)))
        return std::nullopt;
    const std::string text = trimmed.toStdString();
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    // Full-width blanks count before the number, as they do for numberValue.
    for (skip(); text.compare(i, 3, "\xE3\x80\x80") == 0; skip())
        i += 3;
    Decimal d;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
        skip();
    }
    std::string all;
    long long integerDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            all.push_back(c);
            if (!point)
                ++integerDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!isBlank(c)) {
            break;
        }
    }
    long long exponent = 0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        while (j < text.size() && isBlank(text[j]))
            ++j;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
            while (j < text.size() && isBlank(text[j]))
                ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && (isDigit(text[j]) || isBlank(text[j])); ++j)
                if (isDigit(text[j]) && exponent < 1000000000LL)
                    exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent)
                exponent = -exponent;
            end = j;
        }
    }
    if (rest)
        *rest = text.substr(end);
    std::size_t first = 0;
    while (first < all.size() && all[first] == '0')
        ++first;
    std::size_t last = all.size();
    while (last > first && all[last - 1] == '0')
        --last;
    d.digits = all.substr(first, last - first);
    d.point = integerDigits - static_cast<long long>(first) + exponent;
    if (d.digits.empty())
        d.negative = false;
    return d;
}

std::string decimalText(UInt v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v != 0) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return s;
}

// Compares |d| with the non-negative n/den digit by digit, so that no digit of d is lost.
int compareMagnitude(const Decimal &d, UInt n, UInt den)
{
    // Integer parts first.
    const UInt whole = n / den;
    UInt rest = n % den;
    std::string integer;
    if (d.point > 0) {
        if (d.point > 60)
            return 1;
        for (long long k = 0; k < d.point; ++k)
            integer.push_back(k < static_cast<long long>(d.digits.size()) ? d.digits[std::size_t(k)] : '0');
    }
    std::string wholeText = whole == 0 ? std::string() : decimalText(whole);
    if (integer.size() != wholeText.size())
        return integer.size() < wholeText.size() ? -1 : 1;
    if (integer != wholeText)
        return integer < wholeText ? -1 : 1;
    // Then the digits after the point, as long as d has any.
    for (long long k = 1;; ++k) {
        const long long index = d.point - 1 + k;
        if (index >= static_cast<long long>(d.digits.size()))
            return rest > 0 ? -1 : 0;
        const int digit = index < 0 ? 0 : d.digits[std::size_t(index)] - '0';
        rest *= 10;
        const int keyDigit = int(rest / den);
        rest %= den;
        if (digit != keyDigit)
            return digit < keyDigit ? -1 : 1;
    }
}

int compareDecimal(const Decimal &d, const Ratio &r)
{
    const int ds = d.digits.empty() ? 0 : d.negative ? -1 : 1;
    const int rs = r.num == 0 ? 0 : r.num < 0 ? -1 : 1;
    if (ds != rs)
        return ds < rs ? -1 : 1;
    if (ds == 0)
        return 0;
    // Long division needs ten times a remainder to fit.
    if (UInt(r.den) > (~UInt(0)) / 20) {
        const double a =
            numberValue(QString::fromStdString((d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point)));
        const double b = toDouble(r);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    return ds * compareMagnitude(d, magnitude(r.num), UInt(r.den));
}

std::optional<Ratio> ratioOf(const Decimal &d)
{
    if (d.digits.empty())
        return Ratio{};
    if (d.digits.size() > 38)
        return std::nullopt;
    Int num = 0;
    for (char c : d.digits)
        num = num * 10 + (c - '0');
    long long shift = d.point - static_cast<long long>(d.digits.size());
    Int den = 1;
    for (; shift > 0; --shift) {
        const std::optional<Int> next = times(num, 10);
        if (!next)
            return std::nullopt;
        num = *next;
    }
    for (; shift < 0; ++shift) {
        const std::optional<Int> next = times(den, 10);
        if (!next)
            return std::nullopt;
        den = *next;
    }
    return ratio(d.negative ? -num : num, den);
}

} // namespace

std::optional<Ratio> ratio(__int128 n, __int128 d)
{
    if (d == 0)
        return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const UInt g = gcd(magnitude(n), UInt(d));
    if (g > 1) {
        n /= Int(g);
        d /= Int(g);
    }
    return Ratio{n, d};
}

std::optional<Ratio> operator+(const Ratio &a, const Ratio &b)
{
    const auto x = times(a.num, b.den), y = times(b.num, a.den), den = times(a.den, b.den);
    if (!x || !y || !den)
        return std::nullopt;
    const auto num = plus(*x, *y);
    return num ? ratio(*num, *den) : std::nullopt;
}

std::optional<Ratio> operator-(const Ratio &a, const Ratio &b) { return a + Ratio{-b.num, b.den}; }

std::optional<Ratio> operator*(const Ratio &a, const Ratio &b)
{
    // Cross-reduce first, so that products of reduced numbers stay small.
    const UInt g1 = gcd(magnitude(a.num), UInt(b.den)), g2 = gcd(magnitude(b.num), UInt(a.den));
    const Int an = g1 > 1 ? a.num / Int(g1) : a.num, bd = g1 > 1 ? b.den / Int(g1) : b.den;
    const Int bn = g2 > 1 ? b.num / Int(g2) : b.num, ad = g2 > 1 ? a.den / Int(g2) : a.den;
    const auto num = times(an, bn), den = times(ad, bd);
    if (!num || !den)
        return std::nullopt;
    return ratio(*num, *den);
}

std::optional<Ratio> operator/(const Ratio &a, const Ratio &b)
{
    if (b.num == 0)
        return std::nullopt;
    return a * Ratio{b.num < 0 ? -b.den : b.den, b.num < 0 ? -b.num : b.num};
}

Ratio abs(const Ratio &a) { return {a.num < 0 ? -a.num : a.num, a.den}; }

int compare(const Ratio &a, const Ratio &b)
{
    const std::optional<Ratio> d = a - b;
    if (d)
        return d->num < 0 ? -1 : d->num > 0 ? 1 : 0;
    const double x = toDouble(a), y = toDouble(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

double toDouble(const Ratio &a)
{
    return static_cast<double>(static_cast<long double>(a.num) / static_cast<long double>(a.den));
}

std::optional<Ratio> exactNumber(const QString &text)
{
    const std::optional<Decimal> d = readDecimal(text);
    return d ? ratioOf(*d) : std::nullopt;
}

namespace {

// A text holding "/" as the fraction of the numbers `number` reads before and after the
// first "/", otherwise as that number; nothing for a zero denominator.
std::optional<Ratio> fractionOf(const QString &text, std::optional<Ratio> (*number)(const QString &))
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return number(text);
    const std::optional<Ratio> numerator = number(text.left(slash));
    if (!numerator)
        return std::nullopt;
    const std::optional<Ratio> denominator = number(text.mid(slash + 1));
    if (!denominator || denominator->num == 0)
        return std::nullopt;
    return *numerator / *denominator;
}

} // namespace

std::optional<Ratio> exactFraction(const QString &text) { return fractionOf(text, exactNumber); }

// ----- Cells -----

namespace {

// The number `piece` spells when nothing but blanks a box does not show follows it.
std::optional<Decimal> wholeDecimal(const QString &piece)
{
    std::string rest;
    std::optional<Decimal> d = readDecimal(piece, &rest);
    if (!d || !cellIsEmpty(QString::fromStdString(rest)))
        return std::nullopt;
    return d;
}

std::optional<Ratio> wholeRatio(const QString &piece)
{
    const std::optional<Decimal> d = wholeDecimal(piece);
    return d ? ratioOf(*d) : std::nullopt;
}

} // namespace

bool cellIsEmpty(const QString &text) { return platform::trimShownBlanks(text).isEmpty(); }

std::optional<Ratio> cellFraction(const QString &text) { return fractionOf(text, wholeRatio); }

std::optional<Ratio> exactCellValue(const QString &text)
{
    return cellIsEmpty(text) ? std::optional<Ratio>(Ratio{}) : cellFraction(text);
}

std::optional<double> cellValue(const QString &text)
{
    if (cellIsEmpty(text))
        return 0.0;
    if (const std::optional<Ratio> v = cellFraction(text))
        return toDouble(*v);
    // A decimal too long or too large to hold exactly (1e300) is still a number a double holds.
    if (!text.contains(QLatin1Char('/')) && wholeDecimal(text))
        return numberValue(trimShownBlanks(text));
    return std::nullopt;
}

int unreadableCell(const std::array<QString, 9> &texts)
{
    for (int k = 0; k < 9; ++k)
        if (!cellValue(texts[std::size_t(k)]))
            return k;
    return -1;
}

QString fractionText(const Ratio &value)
{
    const QString num = QString::fromStdString((value.num < 0 ? "-" : "") + decimalText(magnitude(value.num)));
    return value.den == 1 ? num : num + QLatin1Char('/') + QString::fromStdString(decimalText(UInt(value.den)));
}

QString cellName(const QString &matrix, int row, int column)
{
    return QStringLiteral("%1第%2行第%3列").arg(matrix).arg(row).arg(column);
}

QString cellRefusal(const QString &name)
{
    // A name that ends in a letter or digit ("倍数 k", "角度 θ") stands apart from the
    // Chinese after it.
    const bool letterEnd =
        !name.isEmpty() && name.back().isLetterOrNumber() && name.back().script() != QChar::Script_Han;
    return name + (letterEnd ? QStringLiteral(" ") : QString())
           + QStringLiteral("不是一个数，请输入整数、小数或分数（如 4/5）");
}

QString cellHint() { return QStringLiteral("（可输入整数、小数或分数，如 1/2）"); }

void CellReader::refuse(const QString &name, int tag)
{
    if (refused())
        return;
    message_ = cellRefusal(name);
    tag_ = tag;
}

double CellReader::operator()(const QString &text, const QString &name, int tag)
{
    const std::optional<double> v = empty_ == Empty::Refused && cellIsEmpty(text) ? std::nullopt : cellValue(text);
    if (!v)
        refuse(name, tag);
    return v.value_or(0.0);
}

std::optional<Ratio> CellReader::exact(const QString &text, const QString &name, int tag)
{
    if (empty_ == Empty::Refused && cellIsEmpty(text)) {
        refuse(name, tag);
        return std::nullopt;
    }
    // A number too long or too large to hold exactly (1e300) has no exact value, yet it
    // is a number and not refused.
    const std::optional<Ratio> v = exactCellValue(text);
    if (!v && !cellValue(text))
        refuse(name, tag);
    return v;
}

std::optional<Ratio> shownValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return exactNumber(numberText(value));
}

namespace {
bool withinOf(const QString &text, const Ratio &key, const Ratio &tolerance, bool edgeIncluded)
{
    const std::optional<Decimal> d = readDecimal(text);
    if (!d)
        return false;
    const std::optional<Ratio> low = key - tolerance, high = key + tolerance;
    if (!low || !high)
        return false;
    const int least = edgeIncluded ? 0 : 1;
    return compareDecimal(*d, *low) >= least && compareDecimal(*d, *high) <= -least;
}
} // namespace

bool withinTolerance(const QString &text, const Ratio &key, const Ratio &tolerance)
{
    return withinOf(text, key, tolerance, false);
}

bool withinToleranceOrAt(const QString &text, const Ratio &key, const Ratio &tolerance)
{
    return withinOf(text, key, tolerance, true);
}

} // namespace experiments
