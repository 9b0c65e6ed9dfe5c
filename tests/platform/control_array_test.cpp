/*
 * Pins the index rules of two containers, one with bounds given at run time and one with bounds as
 * template arguments: both ends are valid, and one step outside throws std::out_of_range.
 */
#include "platform/control_array.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(ControlArrayTest, KeepsTheDesignedIndexRange)
{
    platform::ControlArray<QLineEdit> boxes(1, 60);
    QLineEdit first, last;
    boxes.set(1, &first);
    boxes.set(60, &last);
    EXPECT_EQ(boxes(1), &first);
    EXPECT_EQ(boxes(60), &last);
    // Index 30 was never set, so it reads as null instead of throwing.
    EXPECT_EQ(boxes(30), nullptr);
    EXPECT_EQ(boxes.lowerBound(), 1);
    EXPECT_EQ(boxes.upperBound(), 60);
    EXPECT_THROW(boxes(0), std::out_of_range);
    EXPECT_THROW(boxes(61), std::out_of_range);
}

TEST(FixedArrayTest, StartsZeroedAndChecksBounds)
{
    platform::FixedArray<int, 1, 18> scores;
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(scores(i), 0);
    scores(18) = 5;
    EXPECT_EQ(scores(18), 5);
    EXPECT_THROW(scores(0), std::out_of_range);
    EXPECT_THROW(scores(19), std::out_of_range);
    platform::FixedArray<QString, 0, 3> texts;
    EXPECT_TRUE(texts(0).isEmpty());
}
