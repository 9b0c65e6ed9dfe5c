#include "arith/fraction.h"

#include <gtest/gtest.h>

TEST(FracReduce, ReducesASimpleFraction)
{
    EXPECT_EQ(arith::FracReduce("6/8"), "3/4");
}
