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
        // To the nearest thousandth: -0.12028 is -0.12, 0.24996 is 0.25, 0.0625 is 0.063.
        {3, 2, 1, "0.111", "-0.005", "+0.25"}, {3, 2, 30, "0.146", "-0.12", "+0.215"},
        {3, 2, 0, "0.111", "+0", "+0.25"},     {3, 2, 45, "0.181", "-0.139", "+0.181"},
        {3, 2, 90, "0.25", "+0", "+0.111"},    {3, -2, 45, "-0.069", "+0.361", "-0.069"},
        {-3, 2, 0, "-0.111", "+0", "+0.25"},   {4, -2, 0, "0.063", "+0", "-0.25"},
        {3, 2, 180, "0.111", "+0", "+0.25"},   {2, 2, 0, "0.25", "+0", "+0.25"},
        {2, 2, 73, "0.25", "+0", "+0.25"},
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
    // The turned x axis runs from the origin along (cos θ, sin θ) and the turned y axis
    // along (-sin θ, cos θ), perpendicular and equally long, for every angle the area
    // takes: at 0 degrees the positive x and y axes themselves.
    const auto plain = turnedAxisDots(0);
    EXPECT_EQ(plain.size(), 8002u);
    EXPECT_EQ(plain[4000], QPointF(4000, 0));
    EXPECT_EQ(plain.back(), QPointF(0, 4000));
    for (int theta = 0; theta <= 180; ++theta) {
        const auto rays = turnedAxisDots(theta, 1000);
        ASSERT_EQ(rays.size(), 2002u);
        const QPointF x = rays[1000], y = rays.back();
        const double phi = theta * DegreeStep;
        EXPECT_NEAR(x.x(), 1000 * std::cos(phi), 1e-6) << theta;
        EXPECT_NEAR(x.y(), 1000 * std::sin(phi), 1e-6) << theta;
        EXPECT_NEAR(x.x() * y.x() + x.y() * y.y(), 0, 1e-6) << theta;
        // The y ray is the x ray turned a quarter counterclockwise.
        EXPECT_NEAR(x.x() * y.y() - x.y() * y.x(), 1000 * 1000, 1e-3) << theta;
    }
    // At 120 degrees the turned x axis points up and to the left.
    const QPointF up = turnedAxisDots(120, 10)[10];
    EXPECT_LT(up.x(), 0);
    EXPECT_GT(up.y(), 0);
}
