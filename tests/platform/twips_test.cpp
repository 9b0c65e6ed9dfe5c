/*
 * Checks the conversion between twips, 1440 to the inch, and pixels at the logical DPI, and the
 * screen size override.
 */
#include "platform/twips.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(TwipsTest, ConvertsWithTheLogicalDpi)
{
    const double dpi = platform::logicalDpi();
    EXPECT_EQ(platform::twipsToPixels(1440), static_cast<int>(std::lround(dpi)));
    EXPECT_EQ(platform::twipsToPixels(0), 0);
    // Rounding to whole pixels loses part of one, so the tolerance is one pixel in twips, 15 at 96
    // DPI.
    EXPECT_NEAR(platform::pixelsToTwips(platform::twipsToPixels(4695)), 4695, 1440 / dpi);
    QWidget w;
    platform::setGeometryTwips(&w, 1440, 720, 2880, 1440);
    EXPECT_EQ(w.x(), platform::twipsToPixels(1440));
    EXPECT_EQ(w.width(), platform::twipsToPixels(2880));
    EXPECT_NEAR(platform::heightTwips(&w), 1440, 1440 / dpi);
}

TEST(TwipsTest, ScreenSizeCanBeSetForTests)
{
    platform::setScreenSizeTwipsForTest(15360, 12000);
    EXPECT_EQ(platform::screenWidthTwips(), 15360);
    EXPECT_EQ(platform::screenHeightTwips(), 12000);
    // Zeros end the override.
    platform::setScreenSizeTwipsForTest(0, 0);
    EXPECT_GT(platform::screenWidthTwips(), 0);
}
