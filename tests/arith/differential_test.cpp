// Compares the library with an independent rational type on random input.
//
// The reference never reads a text: every random text is built from values
// chosen first, so the reference knows what the text means without sharing a
// single line of parsing or arithmetic with the library.

#include "arith/fraction.h"
#include "arith/matrix.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using I128 = __int128;
using U128 = unsigned __int128;

// Held as a std::string so that every comparison with a library result goes by content.
const std::string OutOfRange(arith::kOutOfRange);

// std::to_string has no 128-bit overload, so digits come off the low end with % 10 and go in
// front: 305 grows as "5", "05", "305". Zero is handled apart because the loop would leave the
// text empty.
std::string toString(I128 v)
{
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    U128 u = negative ? static_cast<U128>(-v) : static_cast<U128>(v);
    std::string digits;
    while (u != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    }
    return negative ? "-" + digits : digits;
}

// With b zero the result is a, so reducing 0/5 divides by 5 and gives 0/1, the one form that zero
// takes.
U128 euclid(U128 a, U128 b)
{
    while (b != 0) {
        const U128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Reference rational: 128-bit, reduced, denominator positive. `overflow` marks
// a value the reference itself could not hold; such cases are not compared.
struct Ref {
    I128 n = 0;
    I128 d = 1;
    bool overflow = false;

    // Moves the sign to the numerator, then divides both parts by their gcd: of(6, -8) becomes
    // -6/8 and then -3/4. One value thus has one form, and n and d can be compared directly. d
    // must not be zero.
    static Ref of(I128 n, I128 d)
    {
        Ref r;
        if (d < 0) {
            n = -n;
            d = -d;
        }
        // The gcd is taken of the magnitudes, so dividing by it leaves the sign of the numerator
        // as it is.
        const U128 g = euclid(n < 0 ? static_cast<U128>(-n) : static_cast<U128>(n), static_cast<U128>(d));
        r.n = n / static_cast<I128>(g);
        r.d = d / static_cast<I128>(g);
        return r;
    }
    bool isZero() const { return n == 0; }
};

// Leaves headroom in the signed 128-bit type: plus() adds two terms of at most 2^120, which gives
// at most 2^121, so that addition needs no overflow check of its own.
constexpr I128 Limit = (static_cast<I128>(1) << 120);

Ref times(const Ref &a, const Ref &b)
{
    // An overflowed operand marks the result as well, so the mark survives later steps. The 0/1
    // that goes with it is no value.
    if (a.overflow || b.overflow)
        return Ref{0, 1, true};
    I128 n = 0;
    I128 d = 0;
    // The bound applies before reducing, so a product may be given up although its reduced form
    // would fit. That costs a comparison but never yields a wrong reference value.
    if (__builtin_mul_overflow(a.n, b.n, &n) || __builtin_mul_overflow(a.d, b.d, &d) || n > Limit || n < -Limit
        || d > Limit)
        return Ref{0, 1, true};
    return Ref::of(n, d);
}

Ref plus(const Ref &a, const Ref &b)
{
    if (a.overflow || b.overflow)
        return Ref{0, 1, true};
    I128 x = 0;
    I128 y = 0;
    I128 d = 0;
    // Cross multiplication: 1/2 + 1/3 gives x = 3, y = 2 and d = 6, hence 5/6. d needs only an
    // upper bound because denominators are positive.
    if (__builtin_mul_overflow(a.n, b.d, &x) || __builtin_mul_overflow(b.n, a.d, &y)
        || __builtin_mul_overflow(a.d, b.d, &d) || x > Limit || x < -Limit || y > Limit || y < -Limit || d > Limit)
        return Ref{0, 1, true};
    return Ref::of(x + y, d);
}

// Swapping the parts can put the minus sign below, as in -2/3 to 3/-2, which Ref::of turns into
// -3/2. The argument must not be zero.
Ref inverse(const Ref &a) { return Ref::of(a.d, a.n); }

// The text a value must come back as: normal form within 32 bits, otherwise
// the out-of-range text.
std::string expectedText(const Ref &r)
{
    // An overflowed Ref also has n = 0 and would read as "0" here, so callers rule out overflow
    // first.
    if (r.n == 0)
        return "0";
    // The range is not symmetric: a numerator may be -2147483648, while a denominator stops at
    // 2147483647. The parts are already reduced, so 4294967296/2147483648 is judged as 2.
    if (r.n < INT32_MIN || r.n > INT32_MAX || r.d > INT32_MAX)
        return OutOfRange;
    return r.d == 1 ? toString(r.n) : toString(r.n) + "/" + toString(r.d);
}

// What a random text means.
struct Meaning {
    bool zero = false;       // counts as zero
    bool unreadable = false; // a part that is no whole number within 64 bits
    // Carries the value only while both flags are false; otherwise it stays at 0/1.
    Ref value;
};

// Zero covers a part without any number as well as a written 0, which is why junk() can leave the
// kind at its default.
enum class PartKind { Zero, Whole, Unreadable };

struct Part {
    std::string text;
    PartKind kind = PartKind::Zero;
    I128 value = 0;
};

// Builds texts together with their meaning. All draws share one seeded generator, so adding or
// moving a call changes every text after it. anyPart() picks the sort of part; fraction() joins
// parts and derives the meaning from their kinds, not from the text.
class TextMaker {
public:
    explicit TextMaker(std::uint64_t seed) : m_random(seed) {}

    // Gives 0 to n - 1. n must be positive because it is the divisor.
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    I128 magnitude()
    {
        // Each step of the roll is worth 5 percent: 60 percent of the results are 0 to 12, where
        // zeros and common factors are frequent. Results are never negative; the caller adds the
        // sign.
        const int roll = below(20);
        if (roll < 12)
            return below(13);
        if (roll < 15)
            return below(1000);
        // Lies around the square root of 2^31: 46340 squared still fits in 32 signed bits, 46341
        // squared does not.
        if (roll < 16)
            return 46000 + below(1000);
        if (roll < 17)
            return static_cast<I128>(m_random() % 4300000000ULL);
        // Runs from 2147483600 to 2147483699, so it falls on both sides of the largest 32-bit
        // value, 2147483647.
        if (roll < 18)
            return static_cast<I128>(2147483600) + below(100);
        // 65536 * 65536 is 2^32, which would wrap to 0 in 32-bit arithmetic instead of showing as
        // out of range.
        if (roll < 19)
            return 65536;
        // Up to fifteen digits: readable within 64 bits, but mostly beyond the 32-bit result range
        // unless the fraction reduces.
        return static_cast<I128>(m_random() % 1000000000000000ULL);
    }

    std::string blanks()
    {
        static const char *choices[] = {"", "", "", " ", "  ", "\t", "\n"};
        return choices[below(7)];
    }

    // A whole number, dressed the ways people type it.
    Part whole(I128 value)
    {
        Part part;
        part.value = value;
        part.kind = value == 0 ? PartKind::Zero : PartKind::Whole;
        // The digits are written without the sign so that zeros and blanks can go between the two,
        // as in "- 007".
        std::string digits = toString(value < 0 ? -value : value);
        if (chance(10))
            digits.insert(0, "00");
        // The position runs from 1 to size - 1, so the blank always falls between two digits:
        // "125" becomes "1 25" or "12 5". The value must not change.
        if (digits.size() > 1 && chance(10))
            digits.insert(1 + static_cast<std::size_t>(below(static_cast<int>(digits.size()) - 1)), " ");
        std::string sign = value < 0 ? "-" : (chance(15) ? "+" : "");
        part.text = blanks() + sign + blanks() + digits + blanks();
        // Whole numbers written with a point or an exponent.
        if (value != 0 && chance(5)) {
            // Replaces the dressed text instead of adding to it: -12 becomes "-12.0" or "-12e0".
            // Both are still whole numbers, so the kind stays as set.
            part.text = toString(value) + (chance(50) ? ".0" : "e0");
        }
        return part;
    }

    Part junk()
    {
        static const char *choices[] = {"", "abc", "x5", "-", "+", " ", ".", "e5", "#", "?7"};
        // The kind keeps its default, Zero: a part that does not begin with a number is worth
        // zero, even "x5" or "?7" with a digit further on.
        Part part;
        part.text = choices[below(10)];
        return part;
    }

    Part unreadable()
    {
        // Holds numbers with a fractional part and numbers too large for 64 bits. The bound in
        // below(9) has to follow the length of this list.
        static const char *choices[] = {"0.5",  "2.25",  "-1.5",  "1e-1",    "123456789012345678901234",
                                        "9E99", "-9E99", "1e400", "3.000001"};
        Part part;
        part.text = choices[below(9)];
        part.kind = PartKind::Unreadable;
        return part;
    }

    Part anyPart()
    {
        const int roll = below(100);
        if (roll < 6)
            return junk();
        if (roll < 10)
            return unreadable();
        const I128 m = magnitude();
        // A magnitude of 0 stays 0 under the minus sign, and whole() then marks it as Zero.
        return whole(chance(40) ? -m : m);
    }

    // A random fraction text and what it means.
    std::string fraction(Meaning &meaning, bool &hasSlash)
    {
        const Part numerator = anyPart();
        std::string text = numerator.text;
        hasSlash = chance(65);
        Part denominator;
        if (hasSlash) {
            // Some denominators are forced to zero, since a zero denominator makes the whole
            // fraction worth zero.
            denominator = chance(7) ? whole(0) : anyPart();
            text += "/" + denominator.text;
            // The third part goes into the text but not into the meaning, because a second "/"
            // ends the denominator: "3/4/5" is 3/4.
            if (chance(5))
                text += "/" + anyPart().text;
        }
        // None of these tails can continue a number, so reading stops before them and the meaning
        // stays what the parts give.
        if (chance(5)) {
            static const char *tails[] = {"x", "a", "#", ")"};
            text += tails[below(4)];
        }
        meaning = Meaning{};
        // The order matters: "0.5/0" is zero, not unreadable. Past both tests the denominator is
        // nonzero, as Ref::of requires.
        if (numerator.kind == PartKind::Zero || (hasSlash && denominator.kind == PartKind::Zero)) {
            meaning.zero = true;
        } else if (numerator.kind == PartKind::Unreadable || (hasSlash && denominator.kind == PartKind::Unreadable)) {
            meaning.unreadable = true;
        } else {
            meaning.value = Ref::of(numerator.value, hasSlash ? denominator.value : 1);
        }
        return text;
    }

    std::mt19937_64 &random() { return m_random; }

private:
    std::mt19937_64 m_random;
};

std::string trimBlanks(const std::string &text)
{
    // Strips spaces only, so a tab or newline at either end is expected to survive in the
    // library's result too.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The product as the library defines it: zero wins, then an unreadable factor.
Meaning product(const Meaning &a, const Meaning &b)
{
    Meaning m;
    if (a.zero || b.zero)
        m.zero = true;
    else if (a.unreadable || b.unreadable)
        m.unreadable = true;
    else
        m.value = times(a.value, b.value);
    return m;
}

std::optional<std::string> textOf(const Meaning &m)
{
    if (m.zero)
        return std::string("0");
    if (m.unreadable)
        return OutOfRange;
    // The reference has no verdict, so the caller skips the comparison. Sums can get here: a
    // denominator near 10^15 times a product's denominator near 10^30 is far past 2^120, about 1.3
    // * 10^36.
    if (m.value.overflow)
        return std::nullopt;
    return expectedText(m.value);
}

TEST(Differential, FractionOperationsAgreeWithTheReference)
{
    TextMaker maker(20240611);
    constexpr int Rounds = 100000;
    int compared = 0;
    int outOfRange = 0;
    int zeros = 0;
    int fractions = 0;
    for (int round = 0; round < Rounds; ++round) {
        Meaning a, b, c;
        bool slashA = false, slashB = false, slashC = false;
        const std::string ta = maker.fraction(a, slashA);
        const std::string tb = maker.fraction(b, slashB);
        const std::string tc = maker.fraction(c, slashC);

        // FracReduce: zero first, then a text without "/" only trimmed.
        std::string reduced;
        // Without a "/" the library hands back the typed text, so "05" stays "05". With one,
        // textOf() has a result to dereference, because Ref::of leaves overflow false.
        if (a.zero && !slashA)
            reduced = "0";
        else if (!slashA)
            reduced = trimBlanks(ta);
        else
            reduced = *textOf(a);
        // A text whose numerator is junk but whose "/" part is fine is still zero.
        ASSERT_EQ(arith::FracReduce(ta), reduced) << '"' << ta << '"';

        const Meaning ab = product(a, b);
        if (const auto expected = textOf(ab)) {
            ASSERT_EQ(arith::FracMul(ta, tb), *expected) << '"' << ta << "\" * \"" << tb << '"';
        }

        const Meaning bc = product(b, c);
        Meaning sum;
        // Here unreadable comes before zero, the reverse of product(): an unreadable addend spoils
        // the sum even when b * c is zero. An unreadable factor times zero has already become zero
        // in bc and does no harm.
        if (a.unreadable || bc.unreadable)
            sum.unreadable = true;
        else if (a.zero && bc.zero)
            sum.zero = true;
        else
            sum.value = plus(a.zero ? Ref{} : a.value, bc.zero ? Ref{} : bc.value);
        if (const auto expected = textOf(sum)) {
            ASSERT_EQ(arith::FracAddMul(ta, tb, tc), *expected)
                << '"' << ta << "\" + \"" << tb << "\" * \"" << tc << '"';
            ++compared;
            if (*expected == OutOfRange)
                ++outOfRange;
            else if (*expected == "0")
                ++zeros;
            else if (expected->find('/') != std::string::npos)
                ++fractions;
        }

        // Values outside the range are left out because their expected text is the out-of-range
        // text, which has no parts to read back.
        if (!a.zero && !a.unreadable && a.value.n >= INT32_MIN && a.value.n <= INT32_MAX && a.value.d <= INT32_MAX) {
            // The normal form reads back as its own parts.
            const std::string normal = expectedText(a.value);
            ASSERT_EQ(arith::FracNum(normal), static_cast<std::int64_t>(a.value.n)) << normal;
            ASSERT_EQ(arith::FracDen(normal), a.value.d == 1 ? 1 : static_cast<std::int64_t>(a.value.d)) << normal;
            ASSERT_FALSE(arith::FracOutOfRange(normal));
            ASSERT_EQ(arith::FracReduce(normal), normal);
        }
    }
    // Guards against a run that passes because the reference gave up too often. The bounds below
    // ask for more than 5000 results of each kind in 100000 rounds.
    EXPECT_GT(compared, Rounds * 9 / 10);
    // Every kind of result turns up often.
    EXPECT_GT(outOfRange, Rounds / 20);
    EXPECT_GT(zeros, Rounds / 20);
    EXPECT_GT(fractions, Rounds / 20);
    std::printf("fraction results compared %d: %d out of range, %d zero, %d with a denominator\n", compared, outOfRange,
                zeros, fractions);
}

// --- Matrices.

using RefMatrix = std::vector<std::vector<Ref>>;

// Gauss-Jordan with the first nonzero entry as pivot, scaling each pivot row at
// once: a different order of work from the library's.
RefMatrix referenceRref(RefMatrix a, int &rank, bool &overflow)
{
    // For rows (2, 4) and (1, 3), scaling by 1/2 gives (1, 2), and subtracting that from the
    // second row leaves (0, 1). The second column then clears the 2 above its pivot, which gives
    // the identity and rank 2. The matrix needs at least one row.
    const std::size_t m = a.size();
    const std::size_t n = a[0].size();
    std::size_t row = 0;
    overflow = false;
    for (std::size_t col = 0; col < n && row < m; ++col) {
        std::size_t pivot = row;
        while (pivot < m && a[pivot][col].isZero())
            ++pivot;
        // Without a pivot in this column, row stays put and the next column is searched for the
        // same row.
        if (pivot == m)
            continue;
        std::swap(a[row], a[pivot]);
        // Computed before the loop because scaling overwrites the pivot entry itself with 1.
        const Ref scale = inverse(a[row][col]);
        for (auto &x : a[row])
            x = times(x, scale);
        for (std::size_t r = 0; r < m; ++r) {
            if (r == row || a[r][col].isZero())
                continue;
            // Kept as a copy since the inner loop sets a[r][col] to zero while the factor is still
            // needed for later columns.
            const Ref factor = Ref::of(-a[r][col].n, a[r][col].d);
            for (std::size_t c = 0; c < n; ++c)
                a[r][c] = plus(a[r][c], times(factor, a[row][c]));
        }
        ++row;
    }
    // One look at the end is enough: times() and plus() pass the mark on, so an entry that once
    // overflowed is still marked, although isZero() made the pivot search skip it.
    for (const auto &r : a) {
        for (const auto &x : r)
            overflow = overflow || x.overflow;
    }
    rank = static_cast<int>(row);
    return a;
}

Ref referenceDeterminant(RefMatrix a)
{
    // Eliminates below the diagonal only and multiplies the pivots. For rows (0, 2) and (3, 4) the
    // swap gives -1, and the pivots 3 and 2 make it -6.
    const std::size_t n = a.size();
    Ref det = Ref::of(1, 1);
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        while (pivot < n && a[pivot][col].isZero())
            ++pivot;
        if (pivot == n)
            return Ref{};
        // Swapping two rows flips the sign of the determinant.
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            det = Ref::of(-det.n, det.d);
        }
        // The pivot row is not scaled, so its entry goes into the product as it stands. Adding
        // multiples of it to lower rows leaves the determinant unchanged.
        det = times(det, a[col][col]);
        const Ref scale = inverse(a[col][col]);
        for (std::size_t r = col + 1; r < n; ++r) {
            if (a[r][col].isZero())
                continue;
            const Ref factor = times(Ref::of(-a[r][col].n, a[r][col].d), scale);
            for (std::size_t c = col; c < n; ++c)
                a[r][c] = plus(a[r][c], times(factor, a[col][c]));
        }
    }
    return det;
}

// A random matrix entry: small fractions, or whole numbers up to 32 bits when
// `large`, dressed in the accepted forms.
std::string entry(TextMaker &maker, bool large, Ref &value)
{
    if (maker.chance(25)) {
        // Each of these texts is worth zero, including the empty one and the zero denominator in
        // "5/0".
        static const char *zeros[] = {"0", "0", "0/3", "", "00", "-0", "5/0"};
        value = Ref{};
        return zeros[maker.below(7)];
    }
    I128 n = 1 + maker.below(large ? 2000000 : 9);
    // Gives 2147483000 to 2147483646, just inside the 32-bit range, so a single row operation can
    // already leave it.
    if (large && maker.chance(20))
        n = static_cast<I128>(2147483000) + maker.below(647);
    if (maker.chance(45))
        n = -n;
    const I128 d = maker.chance(60) ? 1 : 1 + maker.below(large ? 50 : 4);
    value = Ref::of(n, d);
    // The text shows n and d as drawn while the value is reduced: 6 over 4 is typed unreduced, but
    // value holds 3/2.
    std::string text = maker.whole(n).text;
    if (d != 1 || maker.chance(10))
        text += "/" + maker.whole(d).text;
    return text;
}

TEST(Differential, MatricesAgreeWithTheReferenceElimination)
{
    TextMaker maker(77);
    constexpr int Rounds = 20000;
    int markedLarge = 0;
    int comparedMatrices = 0;
    int comparedDeterminants = 0;
    int comparedEchelons = 0;
    int rankCounts[6] = {};
    for (int round = 0; round < Rounds; ++round) {
        // Every tenth round uses large entries, 2000 of the 20000. Only in those may the library
        // answer out of range where the reference has a value.
        const bool large = round % 10 == 9;
        const int m = 1 + maker.below(5);
        const int n = 1 + maker.below(5);
        // values counts from 0 and texts from 1, hence the r + 1 and c + 1 throughout.
        RefMatrix values(static_cast<std::size_t>(m), std::vector<Ref>(static_cast<std::size_t>(n)));
        arith::FracMatrix texts = arith::FracMatrix::oneBased(m, n);
        // Some rows repeat a multiple of another, so that ranks vary.
        for (int r = 0; r < m; ++r) {
            // Row 0 has no earlier row to copy. The factor is -1, -2 or -3, so a copied row adds
            // nothing to the rank.
            const bool copy = r > 0 && maker.chance(30);
            const int from = copy ? maker.below(r) : 0;
            const I128 k = 1 + maker.below(3);
            for (int c = 0; c < n; ++c) {
                Ref &v = values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (copy) {
                    v = times(values[static_cast<std::size_t>(from)][static_cast<std::size_t>(c)], Ref::of(-k, 1));
                    texts(r + 1, c + 1) = expectedText(v);
                    // Tripling a large entry can leave the 32-bit range. Text and value are then
                    // both set to zero, so the two sides still describe the same matrix.
                    if (texts(r + 1, c + 1) == OutOfRange) {
                        v = Ref{};
                        texts(r + 1, c + 1) = "0";
                    }
                } else {
                    texts(r + 1, c + 1) = entry(maker, large, v);
                }
            }
        }
        const std::string shape = std::to_string(m) + "x" + std::to_string(n) + " round " + std::to_string(round);

        int rank = 0;
        bool overflow = false;
        const RefMatrix rref = referenceRref(values, rank, overflow);
        if (overflow)
            continue;

        // FracRref writes into its argument, and the typed texts are needed again for the rank,
        // the echelon form and the determinant.
        arith::FracMatrix reduced = texts;
        arith::FracRref(reduced, m, n);
        bool marked = false;
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < n; ++c) {
                const std::string expected =
                    expectedText(rref[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                const std::string &got = reduced(r + 1, c + 1);
                if (large && got == OutOfRange && expected != OutOfRange) {
                    // Beyond what the library computes in; never a wrong value.
                    marked = true;
                    continue;
                }
                ASSERT_EQ(got, expected) << shape << " entry " << r + 1 << "," << c + 1;
            }
        }
        const int libraryRank = arith::FracRank(texts, m, n);
        // A rank of -1 stands for a computation that left the range, and it is accepted for large
        // entries only.
        if (large && libraryRank == -1)
            marked = true;
        else
            ASSERT_EQ(libraryRank, rank) << shape;
        markedLarge += marked ? 1 : 0;
        ++comparedMatrices;
        // Ranks run from 0 to min(m, n), at most 5, which is why there are six counters.
        ++rankCounts[rank];

        if (m == 4 && n == 5) {
            // Its callers write every zero as the text "0", the only zero its
            // pivot search knows.
            arith::FracMatrix echelon = texts;
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 5; ++c) {
                    // Typed zeros such as "5/0" or the empty text are recognised by their
                    // reference value.
                    if (values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].isZero())
                        echelon(r + 1, c + 1) = "0";
                }
            }
            arith::FracEchelon4x5(echelon);
            RefMatrix echelonValues(4, std::vector<Ref>(5));
            bool readable = true;
            int nonzeroRows = 0;
            for (int r = 0; r < 4; ++r) {
                bool nonzero = false;
                for (int c = 0; c < 5; ++c) {
                    // FracReduce only trims a text without "/", so "05" needs the added "/1" to
                    // come out as "5". "3/4" becomes "3/4/1", where the second "/" is ignored.
                    const std::string &t = echelon(r + 1, c + 1);
                    readable = readable && !arith::FracOutOfRange(t);
                    // Rows without a row operation keep their typed texts.
                    const std::string normal = arith::FracReduce(t + "/1");
                    nonzero = nonzero || normal != "0";
                    const auto slash = normal.find('/');
                    echelonValues[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                        normal == "0" ? Ref{}
                                      : Ref::of(std::stoll(normal.substr(0, slash)),
                                                slash == std::string::npos ? 1 : std::stoll(normal.substr(slash + 1)));
                }
                nonzeroRows += nonzero ? 1 : 0;
            }
            if (readable) {
                // Same rank, and the same row space as the input.
                EXPECT_EQ(nonzeroRows, rank) << shape;
                ++comparedEchelons;
                int echelonRank = 0;
                bool echelonOverflow = false;
                // A row space has exactly one reduced row echelon form, so reducing the library's
                // echelon form further must give rref again, whatever pivots it chose.
                const RefMatrix again = referenceRref(echelonValues, echelonRank, echelonOverflow);
                for (int r = 0; r < 4 && !echelonOverflow; ++r) {
                    for (int c = 0; c < 5; ++c) {
                        const Ref &x = again[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                        const Ref &y = rref[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                        ASSERT_TRUE(x.n == y.n && x.d == y.d) << shape << " echelon row space";
                    }
                }
            } else {
                // Small entries have to stay in range all the way through.
                ASSERT_TRUE(large) << shape;
            }
        }

        if (m == n) {
            // square() is indexed from 0, unlike the oneBased() matrix the texts are copied from.
            arith::FracMatrix square = arith::FracMatrix::square(n);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c)
                    square(r, c) = texts(r + 1, c + 1);
            }
            const Ref det = referenceDeterminant(values);
            if (!det.overflow) {
                const std::string got = arith::FracDeterminant(square);
                if (!(large && got == OutOfRange)) {
                    ASSERT_EQ(got, expectedText(det)) << shape << " determinant";
                    ++comparedDeterminants;
                }
            }
        }
    }
    // Large entries may leave the range on the way; that must stay the exception.
    EXPECT_LT(markedLarge, Rounds / 10 / 2);
    // The bounds sit below what the draws lead to: a 4x5 shape comes up in 1 of 25 rounds, about
    // 800 times, and a square one in 1 of 5, about 4000 times.
    EXPECT_GT(comparedMatrices, Rounds * 9 / 10);
    EXPECT_GT(comparedEchelons, 500);
    EXPECT_GT(comparedDeterminants, 3000);
    for (int r = 0; r <= 5; ++r)
        EXPECT_GT(rankCounts[r], 100) << "rank " << r;
    std::printf("matrices compared %d (%d echelon forms, %d determinants), %d large ones out of range\n",
                comparedMatrices, comparedEchelons, comparedDeterminants, markedLarge);
}

} // namespace
