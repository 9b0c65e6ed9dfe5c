/*
 * Makes chance and time repeatable: RandomScript feeds fixed draws to Rnd and RndInt, and
 * ClockOverride replaces the current time that Now and TimeOfDay report.
 */
#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

TEST(RandomTest, ScriptedDrawsComeInOrderAndSurviveRandomize)
{
    platform::RandomScript script{0.5, 0.999, 0.0};
    platform::Randomize();
    EXPECT_EQ(platform::RndInt(19, -9), 0); // 0.5 * 19 - 9 = 0.5, truncated
    EXPECT_EQ(platform::RndInt(19, -9), 9); // 0.999 * 19 - 9 = 9.98
    // The third draw, 0.0, gives the lower end, -9, and empties the script, so the next draw
    // throws.
    EXPECT_EQ(platform::RndInt(19, -9), -9);
    EXPECT_THROW(platform::Rnd(), platform::RandomScriptExhausted);
}

TEST(RandomTest, TruncatesTowardsZeroForNegativeValues)
{
    platform::RandomScript script{0.4};
    // 0.4 * 19 - 9 = -1.4 truncates to -1, not -2.
    EXPECT_EQ(platform::RndInt(19, -9), -1);
}

TEST(RandomTest, UnscriptedDrawsStayInTheUnitInterval)
{
    platform::seedRandom(42);
    for (int i = 0; i < 10000; ++i) {
        double r = platform::Rnd();
        ASSERT_GE(r, 0.0);
        // A draw of 1.0 would make RndInt(19, -9) return 10, one past its top value 9.
        ASSERT_LT(r, 1.0);
    }
}

TEST(ClockTest, OverrideSetsAndAdvancesNow)
{
    const QDateTime start(QDate(2026, 12, 17), QTime(23, 59, 58));
    platform::ClockOverride clock(start);
    EXPECT_EQ(platform::Now(), start);
    // Three seconds after 23:59:58 is 00:00:01 on the next day, so the date must roll over too.
    clock.advanceMs(3000);
    EXPECT_EQ(platform::TimeOfDay(), QTime(0, 0, 1));
    EXPECT_EQ(platform::Now().date(), QDate(2026, 12, 18));
    EXPECT_EQ(platform::stampText(start), QStringLiteral("2026-12-17 23:59:58"));
    EXPECT_EQ(platform::parseStamp(QStringLiteral("2026-12-17 23:59:58")), start);
}
