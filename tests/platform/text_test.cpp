/*
 * Checks the text and number helpers with tables of inputs and expected results. Two trimming
 * functions are told apart: trimSpaces removes plain spaces only, trimBlanks the full-width blank
 * as well, and both keep tabs. Rounding sends ties to the even neighbour, and toInt16 gives no
 * value where the result does not fit.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

TEST(TextTest, TrimRemovesOnlyPlainSpaces)
{
    EXPECT_EQ(platform::trimSpaces(QStringLiteral("  12 ")), QStringLiteral("12"));
    EXPECT_EQ(platform::trimSpaces(QStringLiteral("   ")), QString());
    // The full-width blank and tabs are not spaces here.
    EXPECT_EQ(platform::trimSpaces(QStringLiteral("\u300012\u3000")), QStringLiteral("\u300012\u3000"));
    EXPECT_EQ(platform::trimSpaces(QStringLiteral("\t1 ")), QStringLiteral("\t1"));
}

TEST(TextTest, RoundsHalfToEvenAndRefusesOutOfRange)
{
    const struct {
        double in;
        double out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {1.51, 2}, {-0.5, 0}, {7, 7}};
    for (auto c : cases)
        EXPECT_EQ(platform::roundHalfEven(c.in), c.out) << c.in;
    // The range applies after rounding: 32767.4 becomes 32767 and fits, -32768.5 ties to the even
    // -32768, but 32767.6 becomes 32768 and is refused.
    EXPECT_EQ(platform::toInt16(32767.4), 32767);
    EXPECT_EQ(platform::toInt16(-32768.5), -32768);
    EXPECT_FALSE(platform::toInt16(32767.6).has_value());
    EXPECT_FALSE(platform::toInt16(-40000).has_value());
    EXPECT_FALSE(platform::toInt16(std::nan("")).has_value());
}

TEST(Text, TrimBlanksRemovesOrdinaryAndFullWidthBlanksAtBothEnds)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {" -3 ", "-3"}, {"\u3000-3\u3000", "-3"}, {" \u3000 1/2\u3000 ", "1/2"},
        {"a b", "a b"}, {"\t5\t", "\t5\t"},       {"\u3000", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::trimBlanks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(CountListItems, CountsTheAsciiCommasPlusOne)
{
    // Empty items count, so empty text is one item; a full-width comma separates nothing.
    const struct {
        const char *text;
        int count;
    } cases[] = {
        {"", 1},     {"1,2,3", 3}, {"1,,2", 3},          {",", 2},   {"1，2", 1},
        {"1, 2", 2}, {"7", 1},     {"1,2,3,4,5,6,7", 7}, {",,,", 4}, {"1,2,", 3},
    };
    for (auto c : cases)
        EXPECT_EQ(platform::CountListItems(QString::fromUtf8(c.text)), c.count) << c.text;
}
