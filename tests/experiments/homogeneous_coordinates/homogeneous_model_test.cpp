#include "experiments/homogeneous_coordinates/homogeneous_model.h"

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
    EXPECT_EQ(polygonPath(letterN(), 8.5).size(), 9u);  // halves to even: 8
    EXPECT_EQ(polygonPath(letterN(), 9.5).size(), 11u); // 10
    EXPECT_EQ(polygonPath(letterN(), 1).size(), 2u);    // vertex 1 to itself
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
