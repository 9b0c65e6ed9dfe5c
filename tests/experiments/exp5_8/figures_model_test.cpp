#include "experiments/exp5_8/conic_model.h"
#include "experiments/exp5_8/homogeneous_model.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;

namespace {
Matrix3 rows(std::initializer_list<double> values)
{
    Matrix3 m{};
    auto it = values.begin();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = *it++;
    return m;
}
} // namespace

TEST(HomogeneousModel, TheLetterNIsDrawnAsEightSegments)
{
    const std::vector<QPointF> path = polygonPath(letterN(), 8);
    const std::vector<QPointF> expected = {{0, 0},       {100, 0},    {100, 1284}, {1200, 0}, {1200, 1600},
                                           {1100, 1600}, {1100, 316}, {0, 1600},   {0, 0}};
    ASSERT_EQ(path.size(), expected.size());
    for (std::size_t k = 0; k < path.size(); ++k) {
        EXPECT_NEAR(path[k].x(), expected[k].x(), 1e-3) << k;
        EXPECT_NEAR(path[k].y(), expected[k].y(), 1e-3) << k;
    }
}

TEST(HomogeneousModel, TransformationsAccumulate)
{
    // A shear moves the top vertices right by 2 units (400 drawing units).
    Figure sheared = transformFigure(rows({1, 0.25, 0, 0, 1, 0, 0, 0, 1}), letterN());
    EXPECT_DOUBLE_EQ(sheared[0][4], 8);
    EXPECT_DOUBLE_EQ(polygonPath(sheared, 8)[4].x(), 1600);
    // A translation works through the third row of 1s.
    Figure moved = transformFigure(rows({1, 0, 12, 0, 1, 8, 0, 0, 1}), letterN());
    EXPECT_DOUBLE_EQ(moved[0][0], 12);
    EXPECT_DOUBLE_EQ(moved[1][0], 8);
    // Twice a doubling is four times the size.
    const Matrix3 twice = rows({2, 0, 0, 0, 2, 0, 0, 0, 1});
    Figure big = transformFigure(twice, transformFigure(twice, letterN()));
    EXPECT_DOUBLE_EQ(big[1][4], 32);
    // A last row other than (0, 0, 1) changes the third row; the drawing never divides.
    Figure odd = transformFigure(rows({1, 0, 0, 0, 1, 0, 0, 0, 2}), letterN());
    EXPECT_DOUBLE_EQ(odd[2][0], 2);
    EXPECT_DOUBLE_EQ(polygonPath(odd, 8)[4].y(), 1600);
}

TEST(HomogeneousModel, CountsOutsideTheFigureDrawNothing)
{
    EXPECT_EQ(polygonPath(letterN(), 8.5).size(), 9u);   // halves to even: 8
    EXPECT_EQ(polygonPath(letterN(), 9.5).size(), 11u);  // 10
    EXPECT_EQ(polygonPath(letterN(), 1).size(), 2u);     // vertex 1 to itself
    for (double bad : {0.0, -3.0, 12.6, 13.0, 1e9, 0.4})
        EXPECT_TRUE(polygonPath(letterN(), bad).empty()) << bad;
    EXPECT_TRUE(columnTakesInput(5, 4));
    EXPECT_FALSE(columnTakesInput(5, 5));
    EXPECT_FALSE(columnTakesInput(0, 0));
    EXPECT_TRUE(columnTakesInput(12, 11));
    EXPECT_FALSE(columnTakesInput(8.5, 8));
    EXPECT_TRUE(columnTakesInput(9.5, 9));
    EXPECT_FALSE(columnTakesInput(-2, 0));
}

TEST(ConicModel, TurnedEquations)
{
    struct Case {
        double m, n, theta;
        const char *a, *b, *c;
    };
    const Case cases[] = {
        {3, 2, 1, "0.111", "-0.005", "+0.249"},  {3, 2, 30, "0.145", "-0.121", "+0.215"},
        {3, 2, 0, "0.111", "+0", "+0.25"},       {3, 2, 45, "0.18", "-0.139", "+0.18"},
        {3, 2, 90, "0.25", "+0", "+0.111"},      {3, -2, 45, "-0.07", "+0.361", "-0.07"},
        {-3, 2, 0, "-0.112", "+0", "+0.25"},     {4, -2, 0, "0.062", "+0", "-0.25"},
        {2, 2, 0, "0.25", "+0", "+0.25"},        {2, 2, 73, "0.25", "+0", "+0.25"},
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
    const std::pair<double, double> halfWidths[] = {{5.99, 3594}, {6, 2700}, {6.5, 585}, {30, 2070},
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
