#include "arith/fraction.h"
#include "arith/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadingCase {
    const char *text;
    double value;
};

TEST(NumericValue, ReadsTheLeadingNumber)
{
    const ReadingCase cases[] = {
        {"", 0},         {"3/4", 3},
        {"- 12 x", -12}, {"abc", 0},
        {"x12", 0},      {"  42", 42},
        {"+5", 5},       {"05", 5},
        {"0.5", 0.5},    {".5", 0.5},
        {"5.", 5},       {"1.2.3", 1.2},
        {"1 2 3", 123},  {"\t7\n8", 78},
        {"1e3", 1000},   {"1E3", 1000},
        {"2D2", 200},    {"2d-1", 0.2},
        {"1e", 1},       {"1e+", 1},
        {"1 e 2", 100},  {"-", 0},
        {"+-5", 0},      {"-0", 0},
        {"3a", 3},       {"12345678901234567890", 12345678901234567890.0},
        {"1e-400", 0},   {"9E99", 9e99},
        {"\r5", 5},      {"5\r\n", 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arith::NumericValue(c.text), c.value) << '"' << c.text << '"';
}

// One table of spellings a student may type or paste into a box, read by the one
// reading every box goes through: whether it begins with a number, and its value.
struct SpellingCase {
    const char *text;
    bool number;
    double value;
};

const SpellingCase kSpellings[] = {
    {"\r9", true, 9},
    {"\n9", true, 9},
    {"\t9", true, 9},
    {"9\r\n", true, 9},
    {"\xE3\x80\x80"
     "9"
     "\xE3\x80\x80",
     true, 9},                                  // U+3000 around
    {"\xE3\x80\x80\r\xE3\x80\x80-9", true, -9}, // blanks of both kinds before
    {"1e-400", false, 0},                       // too small to hold: no number, never 0
    {"-1e-400", false, 0},
    {"0.1e-330", false, 0},
    {"1e400", false, std::numeric_limits<double>::infinity()},
    {"1/2", true, 1}, // the leading number
    {"-1/2", true, -1},
    {"\xE2\x88\x92"
     "1/2",
     false, 0},                             // U+2212 is no minus sign here
    {"\xEF\xBC\x91\xEF\xBC\x92", false, 0}, // full-width digits are no digits
    {"", false, 0},
    {"- 9", true, -9},
    {". 5", true, 0.5},
    {"x9", false, 0},
};

TEST(BeginsWithNumber, AgreesWithTheValueOnEverySpelling)
{
    for (const SpellingCase &c : kSpellings) {
        EXPECT_EQ(arith::BeginsWithNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(arith::NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_FALSE(arith::BeginsWithNumber("0." + std::string(400, '0') + "1"));
    EXPECT_EQ(arith::NumericRounded("\r9"), 9);
    // A pasted carriage return is blank inside a number too, as a line feed is.
    EXPECT_EQ(arith::NumericValue("1\r2"), 12);
    // Fractions read both parts alike.
    EXPECT_EQ(arith::FracReduce("\r2/\r4"), "1/2");
}

TEST(NumericValue, OverflowReadsAsInfinity)
{
    EXPECT_EQ(arith::NumericValue("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(arith::NumericValue("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(arith::NumericValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(arith::NumericValue("0." + std::string(400, '0') + "1e10"), 0.0);
}

TEST(NumericHeld, ANumberADoubleCannotHoldIsTold)
{
    for (const char *held :
         {"", "x", "0", "12", "-3/4", "1e308", "1e-300", "0e-999", "0.000e400", "9223372036854775808", "- 1 2 e 3"})
        EXPECT_TRUE(arith::NumericHeld(held)) << held;
    for (const char *unheld : {"1e-400", "-1e-400", "1e400", "-1e400", ".1e-330", "1e-400/3"})
        EXPECT_FALSE(arith::NumericHeld(unheld)) << unheld;
    EXPECT_FALSE(arith::NumericHeld(std::string(400, '9')));
    EXPECT_FALSE(arith::NumericHeld("0." + std::string(400, '0') + "1e10"));
    // The fraction routines take such a number as one outside their range, never as 0.
    EXPECT_NE(arith::FracReduce("1e-400"), "0");
    EXPECT_TRUE(arith::FracOutOfRange("1e-400"));
    EXPECT_EQ(arith::FracMul("1e-400", "3"), std::string(arith::kOutOfRange));
    EXPECT_EQ(arith::FracReduce("0e-400"), "0");
}

TEST(NumericRounded, RoundsHalfToEvenAndSaturates)
{
    const std::pair<const char *, std::int64_t> cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.4999", 2},
        {"7", 7},
        {"-7/2", -7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"1e30", std::numeric_limits<std::int64_t>::max()},
        {"-1e30", std::numeric_limits<std::int64_t>::min()},
        {"junk", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(arith::NumericRounded(text), value) << text;
}

TEST(TrimSpaces, RemovesOnlyOuterBlanks)
{
    EXPECT_EQ(arith::TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(arith::TrimSpaces("\t a \t"), "\t a \t");
    EXPECT_EQ(arith::TrimSpaces("   "), "");
    EXPECT_EQ(arith::TrimSpaces(""), "");
}

} // namespace
