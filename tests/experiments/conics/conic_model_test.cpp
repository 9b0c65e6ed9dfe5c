#include "experiments/conics/conic_model.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;

TEST(ConicModel, TurnedEquations)
{
    struct Case {
        double m, n, theta;
        const char *a, *b, *c;
    };
    const Case cases[] = {
        {3, 2, 1, "0.111", "-0.005", "+0.249"}, {3, 2, 30, "0.145", "-0.121", "+0.215"},
        {3, 2, 0, "0.111", "+0", "+0.25"},      {3, 2, 45, "0.18", "-0.139", "+0.18"},
        {3, 2, 90, "0.25", "+0", "+0.111"},     {3, -2, 45, "-0.07", "+0.361", "-0.07"},
        {-3, 2, 0, "-0.112", "+0", "+0.25"},    {4, -2, 0, "0.062", "+0", "-0.25"},
        {2, 2, 0, "0.25", "+0", "+0.25"},       {2, 2, 73, "0.25", "+0", "+0.25"},
    };
    for (const Case &c : cases) {
        const TurnedEquation e = turnedEquation(c.m, c.n, c.theta);
        EXPECT_EQ(e.aText, c.a) << c.m << " " << c.n << " " << c.theta;
        EXPECT_EQ(e.bText, c.b) << c.m << " " << c.n << " " << c.theta;
        EXPECT_EQ(e.cText, c.c) << c.m << " " << c.n << " " << c.theta;
    }
}

TEST(ConicModel, ScalesAndStandardEquations)
{
    const std::pair<double, double> halfWidths[] = {{5.99, 3594}, {6, 2700},  {6.5, 585}, {30, 2070},
                                                    {40, 3960},   {41, 3567}, {60, 1800}, {61, 2745}};
    for (const auto &[v, width] : halfWidths)
        EXPECT_DOUBLE_EQ(v * conicScale(v, 1), width) << v;
    EXPECT_EQ(conicScale(3, 2), 600);
    EXPECT_EQ(conicScale(1, -8), 240);
    const StandardEquation h = standardEquation(3, -2);
    EXPECT_EQ(h.leadingSign, "");
    EXPECT_EQ(h.between, "-");
    EXPECT_EQ(h.mSquared, "9");
    EXPECT_EQ(h.nSquared, "4");
    const StandardEquation v = standardEquation(-1.5, 2);
    EXPECT_EQ(v.leadingSign, "-");
    EXPECT_EQ(v.between, "+");
    EXPECT_EQ(v.mSquared, "2.25");
}

TEST(ConicModel, CurvesAndTurnedAxes)
{
    // The default ellipse has half-axes of 1800 and 1200 drawing units.
    const auto ellipse = conicDots(3, 2, 0);
    EXPECT_EQ(ellipse.size(), 361u);
    EXPECT_NEAR(ellipse[0].x(), 1800, 1e-6);
    EXPECT_NEAR(ellipse[90].y(), 1200, 1e-3);
    // A hyperbola skips the five quarter turns; its vertices lie near (±1800, 0).
    const auto hyperbola = conicDots(3, -2, 0);
    EXPECT_EQ(hyperbola.size(), 356u);
    EXPECT_NEAR(hyperbola[0].x(), 1800 / std::cos(DegreeStep), 1e-6);
    const auto upright = conicDots(-3, 2, 0);
    EXPECT_NEAR(upright[0].y(), 1200 / std::cos(DegreeStep), 1e-6);
    // Turned by 90 degrees, the ellipse's first point lies on the y axis.
    const auto turned = conicDots(3, 2, 90);
    EXPECT_NEAR(turned[0].x(), 0, 1e-3);
    EXPECT_NEAR(turned[0].y(), 1800, 1e-3);
    // At 0 and 90 degrees: the upper half of the y axis and the left half of the x axis.
    const auto half = turnedAxisDots(0);
    EXPECT_EQ(half.size(), 8002u);
    EXPECT_EQ(half[2], QPointF(0, 1));
    EXPECT_EQ(half[4000 * 2 + 1], QPointF(-4000, 0));
    // At 45 degrees two rays.
    const auto rays = turnedAxisDots(45);
    EXPECT_EQ(rays.size(), 8002u);
    EXPECT_NEAR(rays.back().y(), 4000, 1e-2);
    EXPECT_NEAR(rays.front().y(), 4000, 1e-2);
}
