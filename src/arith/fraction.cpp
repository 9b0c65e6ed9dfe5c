/*
 * Computes with fractions given as text: a text is read into a reduced 64-bit Exact, worked on
 * with 128-bit intermediates and written back in normal form. Gcd, FracNum and FracDen stand apart
 * and use no Exact. A value that cannot be held travels through the arithmetic marked bad and
 * becomes kOutOfRange only when it is written. The operations count on reduced operands with a
 * positive denominator, so a new Exact should come from makeExact, held or another operation here.
 */
#include "arith/fraction.h"

#include "arith/exact.h"
#include "arith/numeric.h"

#include <limits>

namespace arith {
namespace detail {

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

bool fits64(Int128 v)
{
    // INT64_MIN is left out so that every held value can be negated.
    return v <= kMax64 && v >= -kMax64;
}

std::uint64_t magnitude(std::int64_t v)
{
    // Relies on v not being INT64_MIN, whose negation would overflow before the cast.
    return v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
}

UInt128 magnitude128(Int128 v) { return v < 0 ? static_cast<UInt128>(-v) : static_cast<UInt128>(v); }

// Remainder of a 128-bit magnitude by a 64-bit one, on 64-bit hardware
// division when the dividend allows it.
std::uint64_t remainder128(UInt128 a, std::uint64_t b)
{
    if ((a >> 64) == 0)
        return static_cast<std::uint64_t>(a) % b;
    return static_cast<std::uint64_t>(a % b);
}

Int128 divide128(Int128 a, std::uint64_t b)
{
    // The divisor fits a signed 64-bit value because add passes a factor of a denominator, so both
    // casts keep their values.
    if (fits64(a))
        return static_cast<std::int64_t>(a) / static_cast<std::int64_t>(b);
    return a / static_cast<Int128>(b);
}

// n / d with d > 0 and gcd(|n|, d) = 1 already; checks the 64-bit range.
Exact held(Int128 n, Int128 d)
{
    // The range is checked before narrowing, since a cast done first would silently drop the high
    // bits.
    if (!fits64(n) || !fits64(d))
        return badValue();
    if (n == 0)
        return Exact{};
    return Exact{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d), false};
}

} // namespace

std::uint64_t gcd64(std::uint64_t a, std::uint64_t b)
{
    // The zero cases must leave early: counting the trailing zeros of 0 is undefined.
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    if (a == 1 || b == 1)
        return 1;
    // Binary Euclid: the shared power of two is set aside and put back at the end. For 12 and 18
    // the shift is 1, a becomes 3, b goes 9, 6, 3, 0, and 3 shifted back gives 6.
    const int shift = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    do {
        b >>= __builtin_ctzll(b);
        if (a > b) {
            const std::uint64_t t = a;
            a = b;
            b = t;
        }
        b -= a;
    } while (b != 0);
    return a << shift;
}

Exact makeExact(std::int64_t n, std::int64_t d)
{
    // A zero denominator counts as zero here and does not make the value bad.
    if (n == 0 || d == 0)
        return Exact{};
    // The sign is taken off both parts and put on the numerator alone, so 6/-4 becomes -3/2.
    const bool negative = (n < 0) != (d < 0);
    const std::uint64_t un = magnitude(n);
    const std::uint64_t ud = magnitude(d);
    const std::uint64_t g = gcd64(un, ud);
    const auto rn = static_cast<std::int64_t>(un / g);
    const auto rd = static_cast<std::int64_t>(ud / g);
    return Exact{negative ? -rn : rn, rd, false};
}

Exact parseFraction(std::string_view text)
{
    // Reading stops at "/", so the numerator can be read from the whole text,
    // and the "/" looked for from where the reading stopped.
    std::size_t stop = 0;
    const Reading numerator = readNumber(text, &stop);
    // A numerator of zero settles the value before the denominator is read, so "0/9E99" is zero
    // and not bad.
    if (numerator.kind == Reading::Zero)
        return Exact{};
    const std::size_t slash = text.find('/', stop);
    if (slash == std::string_view::npos) {
        if (numerator.kind == Reading::Other)
            return badValue();
        return Exact{numerator.whole, 1, false};
    }
    // Likewise the denominator's reading ends at a second "/".
    const Reading denominator = readNumber(text.substr(slash + 1));
    // This comes before the test for unreadable parts, so "9E99/0" is zero as well.
    if (denominator.kind == Reading::Zero)
        return Exact{};
    if (numerator.kind == Reading::Other || denominator.kind == Reading::Other)
        return badValue();
    return makeExact(numerator.whole, denominator.whole);
}

Exact mul(const Exact &a, const Exact &b)
{
    // Zero is tested before bad, so a zero factor gives zero even when the other factor could not
    // be held.
    if (a.isZero() || b.isZero())
        return Exact{};
    if (a.bad || b.bad)
        return badValue();
    // Cancel crosswise first so the product comes out reduced.
    const std::uint64_t g1 = gcd64(magnitude(a.num), static_cast<std::uint64_t>(b.den));
    // For 2/3 times 9/4, g1 is 2 and g2 is 3, which leaves 1*3 over 1*2, or 3/2, with no reduction
    // afterwards.
    const std::uint64_t g2 = gcd64(magnitude(b.num), static_cast<std::uint64_t>(a.den));
    const Int128 n = static_cast<Int128>(a.num / static_cast<std::int64_t>(g1))
                     * static_cast<Int128>(b.num / static_cast<std::int64_t>(g2));
    const Int128 d = static_cast<Int128>(a.den / static_cast<std::int64_t>(g2))
                     * static_cast<Int128>(b.den / static_cast<std::int64_t>(g1));
    return held(n, d);
}

Exact add(const Exact &a, const Exact &b)
{
    // A bad value holds num 0, so this test must come before the zero shortcuts or the bad term
    // would vanish from the sum.
    if (a.bad || b.bad)
        return badValue();
    if (a.num == 0)
        return b;
    if (b.num == 0)
        return a;
    // For 1/6 + 1/10, g is 2, ga is 3 and gb is 5, so n is 8 and d is 30; h is then 2 and the
    // result is 4/15.
    const std::uint64_t g = gcd64(static_cast<std::uint64_t>(a.den), static_cast<std::uint64_t>(b.den));
    const auto ga = static_cast<std::int64_t>(static_cast<std::uint64_t>(a.den) / g);
    const auto gb = static_cast<std::int64_t>(static_cast<std::uint64_t>(b.den) / g);
    // Both terms stay below 2^126 in magnitude, so the sum cannot overflow.
    Int128 n = static_cast<Int128>(a.num) * gb + static_cast<Int128>(b.num) * ga;
    if (n == 0)
        return Exact{};
    Int128 d = static_cast<Int128>(a.den) * gb;
    // For reduced operands a common factor of n and d can only divide g.
    const std::uint64_t h = gcd64(remainder128(magnitude128(n), g), g);
    if (h > 1) {
        n = divide128(n, h);
        d = divide128(d, h);
    }
    return held(n, d);
}

Exact negate(const Exact &a)
{
    Exact r = a;
    r.num = -r.num;
    return r;
}

Exact reciprocal(const Exact &a)
{
    if (a.bad || a.num == 0)
        return badValue();
    // Swapping the parts of a reduced fraction keeps it reduced; only the sign has to move, so
    // -2/3 gives -3/2.
    return a.num < 0 ? Exact{-a.den, -a.num, false} : Exact{a.den, a.num, false};
}

void appendFormat(std::string &out, const Exact &x)
{
    if (x.num == 0 && !x.bad) {
        out.push_back('0');
        return;
    }
    if (!x.fits32()) {
        out += kOutOfRange;
        return;
    }
    // The text is built from its end backwards. Within the 32-bit range it takes at most 22
    // characters: two numbers of ten digits, a slash and a sign.
    char buffer[32];
    char *end = buffer + sizeof buffer;
    char *p = end;
    auto putNumber = [&p](std::uint64_t v) {
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
    };
    if (x.den != 1) {
        putNumber(static_cast<std::uint64_t>(x.den));
        *--p = '/';
    }
    putNumber(magnitude(x.num));
    if (x.num < 0)
        *--p = '-';
    out.append(p, end);
}

std::string format(const Exact &x)
{
    std::string out;
    appendFormat(out, x);
    return out;
}

} // namespace detail

using detail::Exact;

std::string FracReduce(std::string_view s)
{
    if (detail::readNumber(s).kind == detail::Reading::Zero)
        return "0";
    if (s.find('/') == std::string_view::npos)
        return TrimSpaces(s);
    return detail::format(detail::parseFraction(s));
}

std::string FracMul(std::string_view a, std::string_view b)
{
    return detail::format(detail::mul(detail::parseFraction(a), detail::parseFraction(b)));
}

std::string FracAddMul(std::string_view a, std::string_view b, std::string_view c)
{
    // The product stays an Exact between the two steps, so one beyond 32 bits can still cancel:
    // -3000000000 + 3000000000 * 1 gives "0".
    const Exact product = detail::mul(detail::parseFraction(b), detail::parseFraction(c));
    return detail::format(detail::add(detail::parseFraction(a), product));
}

std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    // Gcd(-12, 8) goes through the pairs (8, -4) and (-4, 0) and returns -4.
    while (b != 0) {
        // a % -1 is 0; spelled out because INT64_MIN % -1 overflows.
        const std::int64_t r = (b == -1) ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

// Nothing is reduced here: "6/4" gives 6, and FracDen gives 4.
std::int64_t FracNum(std::string_view s) { return NumericRounded(s.substr(0, s.find('/'))); }

std::int64_t FracDen(std::string_view s)
{
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos)
        return 1;
    std::string_view rest = s.substr(slash + 1);
    return NumericRounded(rest.substr(0, rest.find('/')));
}

bool FracOutOfRange(std::string_view s)
{
    // Parsing reduces first, so "6000000000/3000000000" is judged as 2 and lies in range.
    const Exact value = detail::parseFraction(s);
    return !value.isZero() && !value.fits32();
}

} // namespace arith
