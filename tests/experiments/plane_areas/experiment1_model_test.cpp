/*
 * Checks the model behind experiment 1 without any window: figures inscribed in a circle of radius
 * 20, their area keys, the point tables under five curves, the scoring bands and the work area's
 * rounding. Keys are computed from the rounded coordinates and heights a student sees, not from
 * the exact ones, so a change in rounding moves the keys too. Random draws come through a function
 * passed in, which lets the tests fix the sequence or force the top of a range.
 */
#include "experiments/plane_areas/experiment1_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace experiments;

namespace {

TEST(Experiment1Model, VerticesAreCutTowardZero)
{
    // The expected coordinates fit 200 cos or 200 sin plus 0.5, cut toward zero and divided by 10.
    // At 150 degrees, -173.2 + 0.5 = -172.7 is cut to -172, giving -17.2 where the nearest tenth
    // would be -17.3.
    EXPECT_EQ(circleVertex(150), QPointF(-17.2, 10));
    EXPECT_EQ(circleVertex(120).x(), -9.9); // 200 cos = -99.9999 with 3.141592
    EXPECT_EQ(numberText(circleVertex(60).y()), QStringLiteral("17.3"));
}

TEST(Experiment1Model, TriangleAndHexagonKeys)
{
    Experiment1Figures f;
    makeTriangle(f, {60, 150, 250});
    EXPECT_EQ(f.triangleList, QStringLiteral("(10,17.3),(-17.2,10),(-6.7,-18.7),"));
    // Half the cross product of the edges from the first listed vertex: (27.2 × 36 - 7.3 × 16.7) /
    // 2 = 428.645. Unrounded vertices would give another area.
    EXPECT_EQ(f.LabT21, QStringLiteral("428.645"));

    makeHexagon(f, {30, 75, 120, 170, 230, 290});
    EXPECT_EQ(f.hexagonFirst, QStringLiteral("(17.3,10),(5.2,19.3),(-9.9,17.3),"));
    EXPECT_EQ(f.hexagonLast, QStringLiteral("(-19.6,3.5),(-12.8,-15.2),(6.8,-18.7),则其面积 S ="));
    // The four triangles fanned out from the first vertex have doubled areas 164.63, 446.17,
    // 734.23 and 599.27, and half their sum is 972.15.
    EXPECT_EQ(f.LabT22, QStringLiteral("972.15"));

    // The sixth vertex may pass the first; the key is still the fan of absolute values.
    makeHexagon(f, {79, 153, 227, 301, 375, 449});
    // The angles run from 79 to 449, which is 370 degrees, so the last triangle of the fan turns
    // the other way. A signed sum would subtract it; the key adds it.
    double fan = 0;
    const auto &v = f.HexagonVertices;
    for (int i = 1; i <= 4; ++i)
        fan += std::abs((v[i].x() - v[0].x()) * (v[i + 1].y() - v[0].y())
                        - (v[i].y() - v[0].y()) * (v[i + 1].x() - v[0].x()))
               / 2;
    EXPECT_EQ(f.LabT22, numberText(fan));
}

TEST(Experiment1Model, AnglesStayInTheirRanges)
{
    // The fixed seed makes the 10000 draws repeat from run to run, so a failure can be reproduced.
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> uniform(0, 1);
    const RandomSource rnd = [&] { return uniform(engine); };
    for (int draw = 0; draw < 10000; ++draw) {
        const auto t = drawTriangleAngles(rnd);
        ASSERT_GE(t[0], 50);
        ASSERT_LE(t[0], 119);
        ASSERT_LE(t[2], 347);
        const auto h = drawHexagonAngles(rnd);
        ASSERT_GE(h[5] - h[0], 150);
        ASSERT_LE(h[5] - h[0], 370);
        const int kind = drawCurveKind(rnd);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 5);
    }
    // The source stays below 1, so a value just under it gives the largest draws: 119, then two
    // steps of 114 to 233 and 347. The curve kind must stop at 5 and not reach 6.
    const RandomSource top = [] { return 0.9999999; };
    EXPECT_EQ(drawTriangleAngles(top), (std::array<int, 3>{119, 233, 347}));
    EXPECT_EQ(drawCurveKind(top), 5);
}

TEST(Experiment1Model, PointTablesForThreePoints)
{
    struct Case {
        int kind;
        const char *xs[5];
        const char *ys[5];
        const char *key;
    };
    const Case cases[] = {
        {2, {"0", "0.25", "0.5", "0.75", "1"}, {"0", "0.063", "0.25", "0.563", "1"}, "0.344"},
        {1, {"0", "0.25", "0.5", "0.75", "1"}, {"1", "1.284", "1.649", "2.117", "2.718"}, "1.72725"},
        {3, {"1", "1.25", "1.5", "1.75", "2"}, {"1", "0.8", "0.667", "0.571", "0.5"}, "0.697"},
        {4, {"0", "1", "2", "3", "4"}, {"0", "1", "1.414", "1.732", "2"}, "5.146"},
        {5, {"0", "0.393", "0.785", "1.178", "1.571"}, {"0", "0.383", "0.707", "0.924", "1"}, "0.987355"},
    };
    for (const Case &c : cases) {
        // Three inner points plus both ends make five pairs, stored as x, y, x, y in cells 0 to 9.
        // The key is the trapezoid sum over the rounded heights: for kind 2, 0.25 × (0.063 + 0.25
        // + 0.563 + 1/2) = 0.344, whereas exact squares would give 0.34375.
        const auto table = pointTable(c.kind, QStringLiteral("3"));
        ASSERT_TRUE(table) << c.kind;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(table->cells[2 * i], QString::fromLatin1(c.xs[i])) << c.kind << " x" << i;
            EXPECT_EQ(table->cells[2 * i + 1], QString::fromLatin1(c.ys[i])) << c.kind << " y" << i;
        }
        for (int i = 10; i < 20; ++i)
            EXPECT_TRUE(table->cells[i].isEmpty());
        EXPECT_EQ(table->LabT3, QString::fromLatin1(c.key)) << c.kind;
    }
}

TEST(Experiment1Model, PointCountsOutsideOneToEightAreRefused)
{
    // The limits apply to the typed value before any rounding, so 0.5 and 8.5 are refused although
    // 2.5 passes below.
    for (const char *typed : {"", "0", "0.5", "9", "8.5", "abc"})
        EXPECT_FALSE(pointTable(2, QString::fromLatin1(typed))) << typed;
    EXPECT_EQ(pointTable(2, QStringLiteral("1"))->LabT3, QStringLiteral("0.375"));
    // Eight inner points and two ends fill exactly the 20 cells, which is why no larger count
    // fits; cell 18 is the last x.
    const auto eight = pointTable(2, QStringLiteral("8"));
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(eight->cells[i].isEmpty()) << i;
    EXPECT_EQ(eight->cells[18], QStringLiteral("1"));

    // 2.5 is accepted and the last point falls short of b.
    const auto half = pointTable(2, QStringLiteral("2.5"));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->cells.mid(0, 8), (QStringList{"0", "0", "0.286", "0.082", "0.571", "0.327", "0.857", "0.735"}));
    EXPECT_TRUE(half->cells[8].isEmpty());
    // The step is 1/3.5, so a fourth step would pass 1 and the table ends at 0.857. The key fits
    // the three strips on the shown values, 0.2218745, plus a last one up to 1 with its right
    // height taken as 0: 0.143 × 0.735 / 2 = 0.0525525.
    EXPECT_EQ(half->LabT3, QStringLiteral("0.274427"));
}

TEST(Experiment1Model, ScoresByDistanceFromTheKey)
{
    struct Case {
        int (*scorer)(const QString &, const QString &);
        const char *key;
        const char *typed;
        int points;
    };
    // The curve gives 50 points up to 0.05 away, 30 up to 0.5 and 20 below 1. The triangle gives
    // 20 up to 0.01 and 10 up to 0.5; the hexagon gives 30 and 15 at the same limits. Text that is
    // no number earns nothing even when the key is 0, so it must not be read as 0.
    const Case cases[] = {
        {curveScore, "0.344", "0.3", 50},
        {curveScore, "0.344", "0.4", 30},
        {curveScore, "0.344", "1.2", 20},
        {curveScore, "0.344", "1.4", 0},
        {curveScore, "0.344", " 0.344 ", 50},
        {curveScore, "0.344", "", 0},
        {triangleScore, "428.645", "428.65", 20},
        {triangleScore, "428.645", "428.6", 10},
        {triangleScore, "428.645", "429.2", 0},
        {triangleScore, "0", "abc", 0},
        {triangleScore, "0", "", 0},
        {hexagonScore, "972.15", "972.15", 30},
        {hexagonScore, "972.15", "972.5", 15},
        {hexagonScore, "972.15", "971", 0},
        {curveScore, "99999999", "0.344", 0},
        // Each edge is decided on the exact decimals: 1.49 is exactly 0.01 from 1.5, as
        // 972.16 from 972.15 and 0.394 0.05 from 0.344 (their binary doubles lie a hair
        // beyond); the last band of the curve ends before 1.
        {triangleScore, "1.5", "1.49", 20},
        {triangleScore, "1.5", "1.51", 20},
        {triangleScore, "1.5", "1.489", 10},
        {triangleScore, "1.5", "1", 10},
        {triangleScore, "1.5", "2.01", 0},
        {hexagonScore, "972.15", "972.16", 30},
        {hexagonScore, "972.15", "972.65", 15},
        {curveScore, "0.344", "0.394", 50},
        {curveScore, "0.344", "0.844", 30},
        {curveScore, "0.344", "1.343", 20},
        {curveScore, "0.344", "1.344", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.scorer(QString::fromLatin1(c.typed), QString::fromLatin1(c.key)), c.points)
            << c.key << " " << c.typed;
}

TEST(Experiment1Model, WorkAreaArithmetic)
{
    // These halves are exact in binary, so the results show the rule itself: a half goes away from
    // zero on both sides.
    EXPECT_EQ(roundTwo(1.125), 1.13);
    EXPECT_EQ(roundTwo(0.125), 0.13);
    EXPECT_EQ(roundTwo(-0.125), -0.13);
    // A column addition rounds the exact value: 1 + 0.005 × 1 is 1.005, so 1.01 (its
    // binary double rounds to 1); 1 + (1/3) × 1 is 1.33; -0.125 goes away from zero.
    EXPECT_EQ(roundTwo(1 + 0.005), 1);
    // The arguments are the target entry, the entry to be multiplied, the factor as a double and
    // the same factor as an exact ratio; the sum is the first plus the second times the factor.
    EXPECT_EQ(roundedColumnSum(1, 1, 0.005, ratio(5, 1000)), 1.01);
    EXPECT_EQ(roundedColumnSum(1, 1, 1.0 / 3, ratio(1, 3)), 1.33);
    EXPECT_EQ(roundedColumnSum(0, 1, -0.125, ratio(-1, 8)), -0.13);
    EXPECT_EQ(roundedColumnSum(1, 0.125, 1, ratio(1)), 1.13);
    // Without an exact k (a number too long to hold exactly) the doubles decide.
    EXPECT_EQ(roundedColumnSum(1, 1, 0.005, std::nullopt), 1);
    EXPECT_EQ(drawingScale(1), 800);
    EXPECT_EQ(drawingScale(1.5), 650);
    EXPECT_EQ(drawingScale(6), 250);
    EXPECT_EQ(drawingScale(7), 200);
    EXPECT_EQ(determinant2({{{3, 5}, {1, 2}}}), 1);
    // The products are taken in doubles, so their difference need not be exactly -0.02; the text
    // must hide that error and keep the zero before the point.
    EXPECT_EQ(numberText(0.1 * 0.4 - 0.3 * 0.2), QStringLiteral("-0.02"));
    EXPECT_EQ(numberText(-0.5), QStringLiteral("-0.5"));
}

} // namespace
