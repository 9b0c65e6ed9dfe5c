/*
 * Checks the fraction functions against fixed tables of texts and expected results. Each table row
 * feeds typed texts to one function and compares the returned text exactly, so spelling counts as
 * well as value. The cases gather where the rules change: zeros, signs, blanks, a second "/" and
 * the edges of the 32-bit range. Separate tests cover the integer gcd, the reading of single parts
 * and the out-of-range query.
 */
#include "arith/fraction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string OutOfRange(arith::kOutOfRange);

struct UnaryCase {
    const char *text;
    // A std::string, so that literals and OutOfRange fit in one table and EXPECT_EQ compares
    // content instead of pointers.
    std::string expected;
};

TEST(FracReduce, EdgeCases)
{
    const UnaryCase cases[] = {
        // Zero.
        {"0/7", "0"},
        {"7/0", "0"},
        {"-0", "0"},
        {"", "0"},
        {"abc", "0"},
        // Reduction.
        {"6/8", "3/4"},
        {"8/6", "4/3"},
        {"6/3", "2"},
        {"3/6", "1/2"},
        {"4/6", "2/3"},
        {"5/5", "1"},
        {"5/1", "5"},
        {"12/18", "2/3"},
        // Signs.
        {"-6/3", "-2"},
        {"6/-3", "-2"},
        {"-5/5", "-1"},
        {"-3/6", "-1/2"},
        {"-6/-8", "3/4"},
        // Blanks.
        {" 3 / 4 ", "3/4"},
        {"  7  ", "7"},
        {" - 6 / 8", "-3/4"},
        // Texts without "/" are only trimmed.
        {"05", "05"},
        {"+5", "+5"},
        {"0.5", "0.5"},
        {" 1e3 ", "1e3"},
        // A second "/" ends the denominator.
        {"3/4/5", "3/4"},
        {"3/", "0"},
        {"3/x", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arith::FracReduce(c.text), c.expected) << '"' << c.text << '"';
    // A typed 0.5 never equals the key 1/2.
    EXPECT_NE(arith::FracReduce("0.5"), arith::FracReduce("1/2"));
}

TEST(FracReduce, LeavingTheRangeGivesTheOutOfRangeText)
{
    // The edge is one-sided: -2147483648 is a valid numerator, but 1/-2147483648 moves its sign up
    // and leaves the denominator 2147483648, one too many. "1e1/4" is 10/4 and so 5/2.
    const UnaryCase cases[] = {
        {"123456789012/2", OutOfRange},
        {"1/4294967296", OutOfRange},
        {"2147483648/1", OutOfRange},
        {"-2147483648/1", "-2147483648"},
        {"2147483647/1", "2147483647"},
        {"1/-2147483648", OutOfRange},
        // Exact even when the parts themselves are large.
        {"4294967296/2147483648", "2"},
        {"123456789012/123456789012", "1"},
        // Parts that are not whole numbers.
        {"0.5/2", OutOfRange},
        {"1/0.5", OutOfRange},
        {"1e1/4", "5/2"},
        {"0.5/0", "0"},
        {"99999999999999999999999/3", OutOfRange},
        // The out-of-range text stays what it is.
        {"9E99", "9E99"},
        {"-9E99/1", OutOfRange},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arith::FracReduce(c.text), c.expected) << '"' << c.text << '"';
}

struct BinaryCase {
    const char *a;
    const char *b;
    std::string expected;
};

TEST(FracMul, EdgeCases)
{
    // The range applies to the reduced result: 65536 * 65536 is 2^32 and leaves it, while 65536 *
    // 1/65536 is 1.
    const BinaryCase cases[] = {
        {"2/3", "-3/4", "-1/2"},
        {"4", "1/4", "1"},
        {"-2", "-1/2", "1"},
        {"0", "5", "0"},
        {"3/0", "1", "0"},
        {"abc", "5", "0"},
        {"6", "1/4", "3/2"},
        {" 2 / 4 ", "05", "5/2"},
        {"65536", "65536", OutOfRange},
        {"65536", "1/65536", "1"},
        {"-2147483648", "-1", OutOfRange},
        {"9E99", "2", OutOfRange},
        {"9E99", "0", "0"},
        {"0.5", "2", OutOfRange},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arith::FracMul(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

struct TernaryCase {
    const char *a;
    const char *b;
    const char *c;
    std::string expected;
};

TEST(FracAddMul, EdgeCases)
{
    // In the long case 100000 * 30000 is 3000000000, beyond 32 bits, yet adding -2000000000 brings
    // the sum back to 1000000000. An out-of-range addend is not rescued by a zero product, but an
    // out-of-range factor times zero is.
    const TernaryCase cases[] = {
        {"1/2", "1/3", "-1", "1/6"},
        {"1/2", "1/2", "1", "1"},
        {"1/2", "1/2", "-1", "0"},
        {"-1/2", "1/4", "2", "0"},
        {"3", "1/2", "1", "7/2"},
        {"2/4", "0", "1", "1/2"},
        {"1/2", "-1/2", "1", "0"},
        {"1/2", "-3/2", "1", "-1"},
        {"", "2", "3", "6"},
        {"x", "x", "x", "0"},
        // An addend with a zero denominator is worth zero.
        {"5/0", "1", "2", "2"},
        // Exact through a product beyond 32 bits when the sum comes back in range.
        {"-2000000000", "100000", "30000", "1000000000"},
        {"1/2147483647", "1/2147483646", "1", OutOfRange},
        {"2147483647", "1", "1", OutOfRange},
        {"9E99", "0", "1", OutOfRange},
        {"1", "9E99", "0", "1"},
        {"1", "9E99", "1", OutOfRange},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arith::FracAddMul(c.a, c.b, c.c), c.expected) << c.a << " + " << c.b << " * " << c.c;
}

TEST(Gcd, EuclidWithTheSignOfTheDividend)
{
    // The signs follow from C++ remainders: for (4, -6) the pairs run (-6, 4), (4, -2), (-2, 0),
    // which ends at -2.
    EXPECT_EQ(arith::Gcd(12, 18), 6);
    EXPECT_EQ(arith::Gcd(7, 0), 7);
    EXPECT_EQ(arith::Gcd(0, 5), 5);
    EXPECT_EQ(arith::Gcd(-4, 6), 2);
    EXPECT_EQ(arith::Gcd(4, -6), -2);
    // INT64_MIN % -1 is undefined in C++ because the quotient 2^63 does not fit, yet -1 is still
    // the required answer.
    EXPECT_EQ(arith::Gcd(INT64_MIN, -1), -1);
    EXPECT_EQ(arith::Gcd(INT64_MIN, 0), INT64_MIN);
}

TEST(FracNumDen, ReadBothParts)
{
    // The parts come back in 64 bits, so a numerator of 4000000000 is returned whole although it
    // is no valid 32-bit result.
    EXPECT_EQ(arith::FracNum("-3/4"), -3);
    EXPECT_EQ(arith::FracDen("-3/4"), 4);
    EXPECT_EQ(arith::FracNum("5"), 5);
    EXPECT_EQ(arith::FracDen("5"), 1);
    EXPECT_EQ(arith::FracDen("3/"), 0);
    EXPECT_EQ(arith::FracDen("3/4/5"), 4);
    EXPECT_EQ(arith::FracNum(" - 7 / 2"), -7);
    EXPECT_EQ(arith::FracNum("4000000000/3"), 4000000000);
}

TEST(FracOutOfRange, TellsTheTextsThatAreNoValue)
{
    // The reduced value decides: 4000000000/2 is 2000000000 and in range. Text without a number
    // counts as zero, which is in range too.
    EXPECT_TRUE(arith::FracOutOfRange(arith::kOutOfRange));
    EXPECT_TRUE(arith::FracOutOfRange("4000000000"));
    EXPECT_TRUE(arith::FracOutOfRange("1/2.5"));
    EXPECT_FALSE(arith::FracOutOfRange("4000000000/2"));
    EXPECT_FALSE(arith::FracOutOfRange("0"));
    EXPECT_FALSE(arith::FracOutOfRange("abc"));
    EXPECT_FALSE(arith::FracOutOfRange("-3/4"));
}

} // namespace
