/*
 * Pins the decimal arithmetic behind averages and weighted totals. Texts become Decimal values
 * through a lenient reader for scores or a strict one for weights; ColumnMean and WeightedSum then
 * gather them and round once, when the result is asked for. checkWeights applies the strict rules
 * to a whole list of typed weights and tests their sum. Half-way values are used often, because
 * that is where binary fractions or an extra rounding would change the result.
 */
#include "reports/final_grades.h"
#include "reports/score_numbers.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace reports;

namespace {

// Dereferences without a check, so the text must be one the reader accepts. Words and empty text
// qualify, since they read as 0; a number of ten digits does not.
Decimal dec(const char *text) { return *readLeadingDecimal(QString::fromUtf8(text)); }

// Starts a fresh ColumnMean for each call, so no value carries over from one expectation to the
// next.
QString mean(std::initializer_list<const char *> values)
{
    ColumnMean m;
    for (const char *v : values)
        m.add(dec(v));
    return m.text();
}

// The score goes through the lenient reader and the weight through the strict one. The weight is
// dereferenced unchecked, so a term must not carry a weight that readPlainDecimal refuses.
long long weighted(std::initializer_list<std::pair<const char *, const char *>> terms)
{
    WeightedSum sum;
    for (const auto &[score, weight] : terms)
        sum.add(dec(score), *readPlainDecimal(QString::fromUtf8(weight)));
    return sum.roundedWhole();
}

} // namespace

TEST(ScoreNumbers, ReadsTheLeadingNumberOfAText)
{
    // Reading stops at the first character that cannot continue the number: 3/4 gives 3, and 1E
    // gives 1 because no exponent digits follow. D works as an exponent letter like E, so 2.5D-1
    // is 2.5 times 0.1, or 0.25. At the thirteenth decimal a tie goes to the even neighbour: 0.5
    // units of the twelfth become 0, 1.5 become 2.
    const struct {
        const char *text;
        const char *value;
    } cases[] = {
        {"85", "85"},
        {" 85.5 ", "85.5"},
        {"-3.25x", "-3.25"},
        {"abc", "0"},
        {"", "0"},
        {"0.05", "0.05"},
        {".5", "0.5"},
        {"1e2", "100"},
        {"2.5D-1", "0.25"},
        {"3/4", "3"},
        {"80.6", "80.6"},
        {"+7", "7"},
        {"1E", "1"},
        {"0.0000000000005", "0"},
        {"0.0000000000015", "0.000000000002"}, // past the twelfth decimal: half to even
        {"999999999", "999999999"},
    };
    for (const auto &c : cases) {
        const std::optional<Decimal> value = readLeadingDecimal(QString::fromUtf8(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        // Comparing texts pins the output form too: .5 gains its leading zero and 1e2 is written
        // out as 100.
        EXPECT_EQ(value->text(), QString::fromUtf8(c.value)) << c.text;
    }
    // Too large is reported as no value, which callers can tell from the 0 that a text without a
    // number gives. Nine digits still pass, as the last row of the table shows.
    EXPECT_FALSE(readLeadingDecimal(QStringLiteral("1234567890")).has_value()); // no score is that large
}

TEST(ScoreNumbers, AWeightIsAPlainDecimalOrNothing)
{
    // A blank field means weight 0 and is no error. One side of the point may be missing (.25 and
    // 2.), but a lone point has no digit and is refused. Signs, exponents and full-width digits
    // are refused as well, and a thirteenth decimal is refused here where the lenient reader
    // rounds it.
    const struct {
        const char *text;
        const char *value; // nullptr: refused
    } cases[] = {
        {"0.05", "0.05"},   {" 0.5 ", "0.5"},   {"", "0"},
        {"   ", "0"},       {"1", "1"},         {".25", "0.25"},
        {"2.", "2"},        {"0", "0"},         {"-0.5", nullptr},
        {"+0.5", nullptr},  {"1/2", nullptr},   {"0.5abc", nullptr},
        {"abc", nullptr},   {"1e-1", nullptr},  {".", nullptr},
        {"0.1.2", nullptr}, {"０.５", nullptr}, {"0.1234567890123", nullptr}, // more decimals than are held
    };
    for (const auto &c : cases) {
        const std::optional<Decimal> value = readPlainDecimal(QString::fromUtf8(c.text));
        // A refused row has no text to compare, so the loop moves on before the value is
        // dereferenced.
        if (!c.value) {
            EXPECT_FALSE(value.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->text(), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(ScoreNumbers, AveragesAreExactAndRoundedOnceToTwoDecimals)
{
    // 257 / 3 = 85.666…, rounded up in the second decimal. The next two lines show that trailing
    // zeros are dropped: 85.5 and 80.
    EXPECT_EQ(mean({"85", "86", "86"}), QStringLiteral("85.67"));
    EXPECT_EQ(mean({"85", "86"}), QStringLiteral("85.5"));
    EXPECT_EQ(mean({"80", "80"}), QStringLiteral("80"));
    EXPECT_EQ(mean({"33", "33", "34"}), QStringLiteral("33.33"));
    EXPECT_EQ(mean({"80", "77"}), QStringLiteral("78.5"));
    // 159 / 2 = 79.5. Rounding the scores to whole numbers first would make 86 + 74 = 160 and a
    // mean of 80.
    EXPECT_EQ(mean({"85.5", "73.5"}), QStringLiteral("79.5")); // not 80: no rounding on the way
    EXPECT_EQ(mean({"80", "85"}), QStringLiteral("82.5"));
    EXPECT_EQ(mean({"90", "85", "85"}), QStringLiteral("86.67"));
    EXPECT_EQ(mean({"50", "75"}), QStringLiteral("62.5"));
    EXPECT_EQ(mean({"80.6", "80.6"}), QStringLiteral("80.6"));
    EXPECT_EQ(mean({"87"}), QStringLiteral("87"));
    EXPECT_EQ(mean({"0", "0"}), QStringLiteral("0"));
    // 681 / 8 = 85.125 rounds half up.
    EXPECT_EQ(mean({"85", "85", "85", "85", "85", "85", "85", "86"}), QStringLiteral("85.13"));
    // 0.005 exactly rounds up; a double would hold 1.005 as 1.00499…
    EXPECT_EQ(mean({"1.005"}), QStringLiteral("1.01"));
    // The empty text keeps a column without values apart from a column of zeros, whose mean is 0.
    EXPECT_EQ(mean({}), QString()); // a column without values has no average
}

TEST(ScoreNumbers, WeightedTotalsAreExactAndRoundedHalfUpOnce)
{
    // The first five terms make 40 and the last 42.5. Rounding half to even would give 82, so this
    // separates the two rules.
    EXPECT_EQ(weighted({{"80", "0.1"}, {"90", "0.1"}, {"70", "0.1"}, {"60", "0.1"}, {"100", "0.1"}, {"85", "0.5"}}),
              83); // 82.5
    // Rounding in two steps would go from 84.49 to 84.5 and on to 85; a single rounding stays at
    // 84.
    EXPECT_EQ(weighted({{"84.49", "1"}}), 84);
    EXPECT_EQ(weighted({{"84.5", "1"}}), 85);
    // 62.5 exactly: summed in doubles it is 62.49999999999999 and would show 62.
    EXPECT_EQ(weighted({{"96", "0.15"}, {"62", "0.15"}, {"68", "0.15"}, {"52", "0.55"}}), 63);
    // 40.6 + 4.5 + 9.3 + 4.1 = 58.5, again a tie whose even neighbour is the lower one.
    EXPECT_EQ(weighted({{"58", "0.7"}, {"45", "0.1"}, {"93", "0.1"}, {"41", "0.1"}}), 59); // 58.5
    // Chapters at 0.05, the comprehensive test at 0.15, experiments at 0.06: 77.3.
    EXPECT_EQ(weighted({{"80", "0.05"},
                        {"80", "0.05"},
                        {"80", "0.05"},
                        {"80", "0.05"},
                        {"80", "0.05"},
                        {"90", "0.15"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"100", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"},
                        {"70", "0.06"}}),
              77);
}

TEST(Weights, AddUpToOneWithinATenThousandthAndAreNeverNegative)
{
    // Reduces the result to accepted or refused; the weights themselves are looked at separately
    // at the end.
    auto accepted = [](QStringList typed) { return checkWeights(typed).has_value(); };
    EXPECT_TRUE(accepted({"0.1", "0.1", "0.1", "0.1", "0.1", "0.5"}));
    // A single weight may be 0 as long as the sum holds.
    EXPECT_TRUE(accepted({"0.2", "0.2", "0.2", "0.2", "0.2", "0"}));
    EXPECT_TRUE(accepted({"0.5", "0.49995", "", "", "", ""}));   // 0.99995
    EXPECT_FALSE(accepted({"0.5", "0.4998", "", "", "", ""}));   // 0.9998
    EXPECT_TRUE(accepted({"0.5", "0.50009", "", "", "", ""}));   // 1.00009
    // The limit itself is outside: a sum off by exactly 0.0001 is refused, while 0.00009 on the
    // line before still passes.
    EXPECT_FALSE(accepted({"0.5", "0.5001", "", "", "", ""}));   // 1.0001
    // The sum is exactly 1, so the refusal comes from the sign alone.
    EXPECT_FALSE(accepted({"1.5", "-0.5", "0", "0", "0", "0"})); // a negative weight
    EXPECT_FALSE(accepted({"1/2", "1/2", "0", "0", "0", "0"}));  // not a decimal
    EXPECT_FALSE(accepted({"0.5abc", "0.5", "", "", "", ""}));
    // Blank fields are valid zeros one by one; the list fails because they add up to 0.
    EXPECT_FALSE(accepted({"", "", "", "", "", ""}));
    EXPECT_TRUE(accepted({" 0.5", "0.5 ", "", "", "", ""}));
    // The result has one weight for each typed text, in the same order, and a blank keeps its
    // place as 0. Three entries are accepted, so the length is not tied to six.
    const auto weights = checkWeights({"0.25", "", "0.75"});
    ASSERT_TRUE(weights.has_value());
    ASSERT_EQ(weights->size(), 3u);
    EXPECT_EQ((*weights)[1].text(), QStringLiteral("0"));
    // The message takes no argument, so a bad number and a wrong sum read the same to the user.
    EXPECT_EQ(weightRefusal(), QStringLiteral("你输入的权值有误！权值相加应等于1！"));
}
