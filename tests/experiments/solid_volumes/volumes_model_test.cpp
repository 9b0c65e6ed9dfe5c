#include "experiments/solid_volumes/volumes_model.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>

using namespace experiments;
using namespace experiments::volumes;

namespace {

RandomSource seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

RandomSource scripted(std::deque<double> draws)
{
    auto queue = std::make_shared<std::deque<double>>(std::move(draws));
    return [queue] {
        if (queue->empty())
            return 0.0;
        const double r = queue->front();
        queue->pop_front();
        return r;
    };
}

// The volume of the parallelepiped of three edges, by the triple product.
double triple(const Point3 &a, const Point3 &b, const Point3 &c)
{
    return std::abs(a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                    + a[2] * (b[0] * c[1] - b[1] * c[0]));
}

bool oneDecimal(double v) { return std::abs(v * 10 - std::round(v * 10)) < 1e-6; }

} // namespace

TEST(VolumesModel, Det3AndDistance3)
{
    EXPECT_DOUBLE_EQ(Det3({{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}}), -3);
    EXPECT_DOUBLE_EQ(Det3({{{1, 2, 3}, {1, 2, 3}, {7, 8, 10}}}), 0);
    EXPECT_DOUBLE_EQ(Det3({{{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}}), 24);
    EXPECT_DOUBLE_EQ(Distance3({0, 0, 0}, {1, 2, 2}), 3);
}

TEST(VolumesModel, TenthsRoundHalvesAwayFromZeroAndTruncateTowardsIt)
{
    const struct {
        double v, rounded, truncated;
    } cases[] = {{2.35, 2.4, 2.3}, {-2.35, -2.4, -2.3}, {2.39, 2.4, 2.3}, {-2.39, -2.4, -2.3}, {0.04, 0, 0}, {7, 7, 7}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(roundTenths(c.v), c.rounded) << c.v;
        EXPECT_DOUBLE_EQ(truncTenths(c.v), c.truncated) << c.v;
    }
}

TEST(VolumesModel, ThePointIsReadAsTyped)
{
    const std::optional<Point3> none;
    const struct {
        const char *typed;
        std::optional<Point3> point;
    } cases[] = {
        {"(1.5,-2,3)", Point3{1.5, -2, 3}},
        {"( 1 , 2 , 3 )", Point3{1, 2, 3}},
        {"(0,33.5,0)", Point3{0, 33.5, 0}},
        {"[0,33.5,5]", Point3{0, 33.5, 5}},    // the first and last characters are skipped
        {"(0abc,31.6,0)", Point3{0, 31.6, 0}}, // a coordinate is read as a number box is
        {"(-.5,+2,1e2)", Point3{-0.5, 2, 100}},
        // A coordinate without a number makes the point unreadable, never 0.
        {"(x,31.6,0)", none},
        {"(,31.6,0)", none},
        {"(nan,31.6,0)", none},
        {"(inf,31.6,0)", none},
        {"(0,31.6,-)", none},
        {"(1e-400,31.6,0)", none},
        {"(0,1e400,0)", none},
        {"(0,31.6,0", none}, // the last character is skipped: z is empty
        {"1,2,3", none},     // x is empty
        {"(1,2)", none},     // y cannot be cut
        {",1,2)", none},
        {"(1,,3)", none},
        {"(1)", none},
        {"x", none},
        {"", none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readPoint(QString::fromUtf8(c.typed)), c.point) << c.typed;
}

TEST(VolumesModel, FullWidthBracketsAndCommasAreRefused)
{
    EXPECT_TRUE(hasFullWidthPunctuation(QStringLiteral("(1，2，3)")));
    EXPECT_TRUE(hasFullWidthPunctuation(QStringLiteral("（1,2,3)")));
    EXPECT_TRUE(hasFullWidthPunctuation(QStringLiteral("(1,2,3）")));
    EXPECT_FALSE(hasFullWidthPunctuation(QStringLiteral("(1,2,3)")));
    EXPECT_EQ(fullWidthMessage(), QStringLiteral("输入格式错误，请检查是否是在英文状态下输入！"));
}

TEST(VolumesModel, VolumesScoreWithinTheirTolerances)
{
    const struct {
        const char *typed;
        double key, tolerance;
        int full, partial;
        VolumeMark mark;
        int points;
    } cases[] = {
        {"100.00005", 100, 0.0001, 15, 8, VolumeMark::Right, 15},
        {"100.5", 100, 0.0001, 15, 8, VolumeMark::Near, 8},
        {"101", 100, 0.0001, 15, 8, VolumeMark::Wrong, 0},
        {"99.0001", 100, 0.0001, 20, 10, VolumeMark::Near, 10},
        {"100.0009", 100, 0.001, 30, 15, VolumeMark::Right, 30},
        {"100.001", 100, 0.001, 30, 15, VolumeMark::Near, 15},
        {"", 0.5, 0.0001, 15, 8, VolumeMark::Wrong, 0},
        {"abc", 0, 0.0001, 15, 8, VolumeMark::Wrong, 0},
        {"1e999", 100, 0.0001, 15, 8, VolumeMark::Wrong, 0},
        {" 389.55 ", 389.55, 0.0001, 15, 8, VolumeMark::Right, 15},
        {"389.55立方", 389.55, 0.0001, 15, 8, VolumeMark::Right, 15},
        {"\u3000389.55\u3000", 389.55, 0.0001, 15, 8, VolumeMark::Right, 15},
    };
    for (const auto &c : cases) {
        const BoxMark m =
            scoreVolume(QString::fromUtf8(c.typed), *shownValue(c.key), *shownValue(c.tolerance), c.full, c.partial);
        EXPECT_EQ(m.mark, c.mark) << c.typed;
        EXPECT_EQ(m.points, c.points) << c.typed;
    }
}

// The edges are decided on the exact decimals: a distance of exactly 1 or exactly
// 0.0001 is outside, however the doubles of the key and the typed text round.
TEST(VolumesModel, ToleranceEdgesAreExact)
{
    const Ratio key{45705, 10};       // 4570.5
    const Ratio other{4068864, 1000}; // 4068.864
    const Ratio tenThousandth{1, 10000}, thousandth{1, 1000};
    const struct {
        const char *typed;
        Ratio key, tolerance;
        VolumeMark mark;
    } cases[] = {
        {"4571.5", key, tenThousandth, VolumeMark::Wrong},
        {"4569.5", key, tenThousandth, VolumeMark::Wrong},
        {"4571.4999999999999999999", key, tenThousandth, VolumeMark::Near},
        {"4570.5001", key, tenThousandth, VolumeMark::Near},
        {"4570.4999", key, tenThousandth, VolumeMark::Near},
        {"4570.50009999999999999", key, tenThousandth, VolumeMark::Right},
        {"4570.501", key, thousandth, VolumeMark::Near},
        {"4570.5009", key, thousandth, VolumeMark::Right},
        {"4068.8641", other, tenThousandth, VolumeMark::Near},
        {"4068.8639", other, tenThousandth, VolumeMark::Near},
        {"4068.86409", other, tenThousandth, VolumeMark::Right},
        {"4.0688641e3", other, tenThousandth, VolumeMark::Near},
        {"4068864e-3", other, tenThousandth, VolumeMark::Right},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scoreVolume(QString::fromUtf8(c.typed), c.key, c.tolerance, 15, 8).mark, c.mark) << c.typed;
    // A third is never a finite decimal: the typed digits are followed as far as they go.
    const Ratio third{1, 3};
    EXPECT_EQ(scoreVolume(QStringLiteral("1.33333333333333333333333333333334"), third, tenThousandth, 15, 8).mark,
              VolumeMark::Wrong);
    EXPECT_EQ(scoreVolume(QStringLiteral("1.33333333333333333333333333333333"), third, tenThousandth, 15, 8).mark,
              VolumeMark::Near);
    // The apex, coordinate by coordinate.
    const Point3 apex{0, 33.5, 0};
    EXPECT_EQ(scorePoint(QStringLiteral("(0,34.5,0)"), apex).mark, VolumeMark::Wrong);
    EXPECT_EQ(scorePoint(QStringLiteral("(0,33.5001,0)"), apex).mark, VolumeMark::Near);
    EXPECT_EQ(scorePoint(QStringLiteral("(0.0001,33.5,0)"), apex).mark, VolumeMark::Near);
    EXPECT_EQ(scorePoint(QStringLiteral("(-0.00009,33.50009,0.00009)"), apex).mark, VolumeMark::Right);
    // A coordinate no double holds is no number, never 0: the point is wrong.
    EXPECT_EQ(scorePoint(QStringLiteral("(0,33.5,0)"), apex).mark, VolumeMark::Right);
    EXPECT_EQ(scorePoint(QStringLiteral("(1e-400,33.5,0)"), apex).mark, VolumeMark::Wrong);
    EXPECT_EQ(scorePoint(QStringLiteral("(0,33.5,-1e-400)"), apex).mark, VolumeMark::Wrong);
    EXPECT_EQ(scorePoint(QStringLiteral("(0,1e400,0)"), apex).mark, VolumeMark::Wrong);
    // A volume likewise.
    EXPECT_EQ(scoreVolume(QStringLiteral("1e-400"), Ratio{0, 1}, Ratio{1, 10000}, 15, 8).mark, VolumeMark::Wrong);
    EXPECT_EQ(scoreVolume(QStringLiteral("0"), Ratio{0, 1}, Ratio{1, 10000}, 15, 8).mark, VolumeMark::Right);
}

// The keys the page scores against are the exact volumes of the shown solids; TaskAnswer
// lies within a hair of them.
TEST(VolumesModel, ExactKeysAgreeWithTheComputedVolumes)
{
    const RandomSource rnd = seeded(11);
    for (int draw = 0; draw < 200; ++draw) {
        VolumesTasks t;
        generateVolumes(t, rnd);
        for (int task = 2; task <= 5; ++task) {
            const std::optional<Ratio> key = exactVolume(t, task);
            ASSERT_TRUE(key.has_value()) << task;
            EXPECT_NEAR(toDouble(*key), t.TaskAnswer[std::size_t(task)], 1e-6) << task;
        }
        // A parallelepiped of tenths has an exact volume in thousandths.
        EXPECT_EQ(1000 % std::int64_t(exactVolume(t, 2)->den), 0);
    }
}

TEST(VolumesModel, TheApexScoresOnlyWhenEveryCoordinateIsClose)
{
    const Point3 key{0, 33.5, 0};
    EXPECT_EQ(scorePoint(QStringLiteral("(0,33.5,0)"), key).points, 20);
    EXPECT_EQ(scorePoint(QStringLiteral("(0.00005,33.50005,-0.00005)"), key).points, 20);
    EXPECT_EQ(scorePoint(QStringLiteral("(0.5,33,0.9)"), key).points, 10);
    EXPECT_EQ(scorePoint(QStringLiteral("(0.5,33,0.9)"), key).mark, VolumeMark::Near);
    EXPECT_EQ(scorePoint(QStringLiteral("(1,33.5,0)"), key).points, 0);
    // Without brackets the first and last characters are still skipped, so "0,33.5,0"
    // and "5,33.5,05" leave x without a number: wrong, although the apex's x is 0.
    EXPECT_EQ(scorePoint(QStringLiteral("0,33.5,0"), key).points, 0);
    EXPECT_EQ(scorePoint(QStringLiteral("5,33.5,05"), key).points, 0);
    EXPECT_EQ(scorePoint(QStringLiteral("[0,33.5,0]"), key).points, 20);
    // A coordinate that is no number is never read as 0.
    for (const char *typed : {"(x,33.5,0)", "(,33.5,0)", "(nan,33.5,0)", "(0,33.5,)", "(0,33.5,z)", "(0,33.5,0"})
        EXPECT_EQ(scorePoint(QString::fromLatin1(typed), key).mark, VolumeMark::Wrong) << typed;
    EXPECT_EQ(scorePoint(QStringLiteral("(0abc,33.5,0)"), key).points, 20);
    EXPECT_EQ(scorePoint(QString(), {0, 0, 0}).points, 0); // an empty box is never right
    // Full-width blanks at the ends go before the point is read.
    EXPECT_EQ(scorePoint(QStringLiteral("\u3000(0,33.5,0)\u3000"), key).points, 20);
    EXPECT_EQ(scorePoint(QStringLiteral("(0,1e999,0)"), key).points, 0);
}

// The apex and the volumes are read as their boxes show them: a carriage return, line
// feed or tab pasted around the point or a number is a blank like any other.
TEST(VolumesModel, ThePointAndTheVolumesAreReadAsTheyShow)
{
    const Point3 key{0, 33.5, 0};
    for (const char *point : {"(0,33.5,0)", "( 0 , 33.5 , 0 )"})
        for (const auto &[name, text] : testsupport::shownSpellings(QString::fromLatin1(point)))
            EXPECT_EQ(scorePoint(text, key).points, 20) << name << " " << point;
    for (const auto &[name, text] : testsupport::shownSpellings(QStringLiteral("(0,33.4,0)")))
        EXPECT_EQ(scorePoint(text, key).mark, VolumeMark::Near) << name;
    // The reading cuts the point by position: nothing pasted before its bracket may
    // shift the first coordinate.
    for (const auto &[name, text] : testsupport::shownSpellings(QStringLiteral("(1.5,33.5,-2)")))
        EXPECT_EQ(scorePoint(text, {1.5, 33.5, -2}).points, 20) << name;
    for (const auto &[name, text] : testsupport::shownSpellings(QStringLiteral("389.55")))
        EXPECT_EQ(scoreVolume(text, Ratio{38955, 100}, Ratio{1, 10000}, 15, 8).mark, VolumeMark::Right) << name;
    for (const auto &[name, text] : testsupport::emptySpellings()) {
        EXPECT_EQ(scorePoint(text, {0, 0, 0}).points, 0) << name;
        EXPECT_EQ(scoreVolume(text, Ratio{0, 1}, Ratio{1, 10000}, 15, 8).points, 0) << name;
    }
}

TEST(VolumesModel, AWorkedTetrahedron)
{
    // Draws of 0 give the ends (8.1, 10.6, 6.8), (15, 0, 0) and (2.6, 0, 14.7) from the
    // corner (0, 0, 0).
    VolumesTasks t;
    SetT3(t, scripted({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.T3Vtx.vertex(3), (Point3{8.1, 10.6, 6.8}));
    EXPECT_EQ(t.T3Vtx.vertex(1), (Point3{15, 0, 0}));
    EXPECT_EQ(t.T3Vtx.vertex(2), (Point3{2.6, 0, 14.7}));
    EXPECT_NEAR(t.TaskAnswer[3], 389.55, 1e-9);
    EXPECT_EQ(vertexCaption(t.T3VtxShown.vertex(3)), QStringLiteral("(8.1,10.6,6.8),"));
}

TEST(VolumesModel, GeneratedSolidsKeepTheirShapesAndKeys)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        VolumesTasks t;
        generateVolumes(t, seeded(seed));
        // Task 3: the corner in [−4.9, 0], every coordinate with one decimal.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t.T3Vtx(i, 0), -4.9);
            EXPECT_LE(t.T3Vtx(i, 0), 0);
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(oneDecimal(t.T3VtxShown(i, j)));
        }
        const auto edge = [](const VertexSet &v, int j) { return minus(v.vertex(j), v.vertex(0)); };
        EXPECT_NEAR(t.TaskAnswer[3], triple(edge(t.T3Vtx, 1), edge(t.T3Vtx, 2), edge(t.T3Vtx, 3)) / 6, 1e-6);
        // Task 2: vertex 7 − vertex 0 is the sum of the edges up to the rounding.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(t.T2Vtx(i, 7) - t.T2Vtx(i, 0),
                        edge(t.T2Vtx, 1)[std::size_t(i)] + edge(t.T2Vtx, 2)[std::size_t(i)]
                            + edge(t.T2Vtx, 3)[std::size_t(i)],
                        0.31);
        EXPECT_NEAR(t.TaskAnswer[2], triple(edge(t.T2Vtx, 1), edge(t.T2Vtx, 2), edge(t.T2Vtx, 3)), 1e-6);
        // Task 4: apex (0, h, 0); each lateral edge points at it up to the rounding of y.
        const Point3 apex = t.T4Vtx.vertex(6);
        EXPECT_EQ(apex[0], 0);
        EXPECT_EQ(apex[2], 0);
        EXPECT_GE(apex[1], 30);
        EXPECT_LE(apex[1], 35);
        EXPECT_TRUE(oneDecimal(apex[1]));
        for (int k = 0; k < 3; ++k) {
            const Point3 b = t.T4Vtx.vertex(k), top = t.T4Vtx.vertex(k + 3);
            // The line through b and top, taken to x = z = 0 where it can be, passes near the apex.
            const Point3 d = minus(top, b);
            const double s = std::abs(d[0]) > std::abs(d[2]) ? -b[0] / d[0] : -b[2] / d[2];
            EXPECT_NEAR(b[1] + s * d[1], apex[1], 0.2) << seed;
        }
        EXPECT_GT(t.TaskAnswer[4], 0);
        // Task 5: the top lies from 5 to 30 high; the apex label shows blanks.
        EXPECT_GE(t.T5Vtx(1, 7), 5);
        EXPECT_LE(t.T5Vtx(1, 7), 30);
        EXPECT_TRUE(apexCaption(t.T5Vtx.vertex(8)).startsWith(QStringLiteral("( 0, ")));
        EXPECT_TRUE(apexCaption(t.T5Vtx.vertex(8)).endsWith(QStringLiteral(", 0)")));
        EXPECT_GT(t.TaskAnswer[5], 0);
        for (int j = 0; j < 8; ++j) {
            EXPECT_TRUE(vertexCaption(t.T5VtxShown.vertex(j)).endsWith(QStringLiteral("),")));
            EXPECT_EQ(t.T5VtxShown.vertex(j), t.T5Vtx.vertex(j));
        }
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(t.T4VtxShown.vertex(j), t.T4Vtx.vertex(j));
    }
}

TEST(VolumesModel, AnEdgeParallelToTheTopPlaneFailsThePass)
{
    VolumesTasks t;
    // Top vertices at height 20 over a base at 0 and an edge to the apex that stays in a
    // horizontal plane: it never meets the top.
    t.T5Vtx.vertex(4) = {1, 20, 0};
    t.T5Vtx.vertex(5) = {0, 20, 1};
    t.T5Vtx.vertex(6) = {-1, 20, 0};
    t.T5Vtx.vertex(8) = {0, 45, 0};
    t.T5Vtx.vertex(3) = {20, 45, 0};
    t.T5Vtx.vertex(7) = {9, 9, 9};
    EXPECT_FALSE(T5One(t));
    EXPECT_EQ(t.T5Vtx.vertex(7), (Point3{9, 9, 9}));
    t.T5Vtx.vertex(3) = {20, 0, 0};
    EXPECT_TRUE(T5One(t));
    EXPECT_EQ(t.T5Vtx.vertex(7), (Point3{11.1, 20, 0}));
}

TEST(VolumesModel, TheParallelepipedOfAMatrix)
{
    const VertexSet v = MtoV({{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    EXPECT_EQ(v.vertex(0), (Point3{0, 0, 0}));
    EXPECT_EQ(v.vertex(1), (Point3{1, 0, 0}));
    EXPECT_EQ(v.vertex(3), (Point3{0, 0, 1}));
    EXPECT_EQ(v.vertex(4), (Point3{1, 1, 0}));
    EXPECT_EQ(v.vertex(7), (Point3{1, 1, 1}));
    // Cells run down the columns; a fraction is read exactly, a cell that is no number
    // is refused by name.
    CellReader read;
    const Matrix3 m = readCells({"1", "2", "3", "4", "5", "6", "7", "1/2", "x"}, read);
    EXPECT_EQ(m[1][0], 2);
    EXPECT_EQ(m[0][1], 4);
    EXPECT_EQ(m[1][2], 0.5);
    EXPECT_EQ(m[2][2], 0);
    EXPECT_EQ(read.tag(), 8);
    EXPECT_EQ(read.message(), QStringLiteral("行列式 D 的第3行第3列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_FALSE(MtoV({{{1e308, 0, 0}, {0, 0, 0}, {0, 0, 0}}}).isFinite()
                 && MtoV({{{1e308, 1e308, 0}, {0, 0, 0}, {0, 0, 0}}}).isFinite());
}

TEST(VolumesModel, CellTextsHaveNoZeroBeforeThePointAndABlankBeforeNonNegatives)
{
    const struct {
        double v;
        const char *text;
    } cases[] = {{3, " 3"}, {0.5, " .5"}, {-0.5, "-.5"}, {0, " 0"}, {-17.25, "-17.25"}, {0.1 * 3, " .3"}};
    for (const auto &c : cases)
        EXPECT_EQ(cellText(c.v), QString::fromLatin1(c.text)) << c.v;
}

// The dialog's boxes with a reader of their own, as the dialog reads them on each "确 定".
ColumnOpOutcome applyColumnOperation(const Matrix3 &source, const QString &i, const QString &k, const QString &j,
                                     Matrix3 &result)
{
    CellReader read;
    return applyColumnOperation(source, i, k, j, result, read);
}

TEST(VolumesModel, ColumnOperations)
{
    const Matrix3 unit{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Matrix3 out{};
    ASSERT_EQ(applyColumnOperation(unit, "1", "2", "3", out), ColumnOpOutcome::Applied);
    EXPECT_EQ(out[0][0], 1);
    EXPECT_EQ(out[1][0], 0);
    EXPECT_EQ(out[2][0], 2);
    EXPECT_EQ(cellText(out[2][0]), QStringLiteral(" 2"));
    // An empty multiplier copies the matrix.
    ASSERT_EQ(applyColumnOperation(unit, "2", "", "1", out), ColumnOpOutcome::Applied);
    EXPECT_EQ(out, unit);
    // 1.5 and 2.5 both select column 2.
    EXPECT_EQ(applyColumnOperation(unit, "1.5", "1", "2.5", out), ColumnOpOutcome::EqualColumns);
    ASSERT_EQ(applyColumnOperation(unit, "1.5", "1", "3", out), ColumnOpOutcome::Applied);
    EXPECT_EQ(out[2][1], 1);
    EXPECT_EQ(applyColumnOperation(unit, "0.4", "1", "2", out), ColumnOpOutcome::Ignored);
    EXPECT_EQ(applyColumnOperation(unit, "", "1", "2", out), ColumnOpOutcome::Ignored);
    EXPECT_EQ(applyColumnOperation(unit, "2", "1", "2", out), ColumnOpOutcome::EqualColumns);
    // The multiplier stays the decimal typed.
    ASSERT_EQ(applyColumnOperation(unit, "1", "0.1", "2", out), ColumnOpOutcome::Applied);
    EXPECT_EQ(out[1][0], 0.1);
    EXPECT_EQ(cellText(out[1][0]), QStringLiteral(" .1"));
    // A fraction is its value: one third of column 2, and 3/2 names column 2 as 1.5 does.
    ASSERT_EQ(applyColumnOperation(unit, "1", "1/3", "2", out), ColumnOpOutcome::Applied);
    EXPECT_EQ(out[1][0], 1.0 / 3);
    EXPECT_EQ(applyColumnOperation(unit, "3/2", "1", "2", out), ColumnOpOutcome::EqualColumns);
    // A box that is no number is refused by name (once "2x" read as column 2).
    CellReader read;
    EXPECT_EQ(applyColumnOperation(unit, "2x", "1", "1", out, read), ColumnOpOutcome::Refused);
    EXPECT_EQ(read.tag(), 0);
    EXPECT_EQ(read.message(), QStringLiteral("列标 i 不是一个数，请输入整数、小数或分数（如 4/5）"));
    CellReader multiplier;
    EXPECT_EQ(applyColumnOperation(unit, "1", "1/", "2", out, multiplier), ColumnOpOutcome::Refused);
    EXPECT_EQ(multiplier.tag(), 1);
}

TEST(VolumesModel, TheZoomGrowsByAFifthAndStopsAtItsBounds)
{
    ZoomScale z;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(z.zoomIn());
    EXPECT_NEAR(z.value, 12.4416, 1e-4);
    ZoomScale out;
    for (int i = 0; i < 5; ++i)
        out.zoomOut();
    EXPECT_NEAR(out.value, 2.0094, 1e-4);
    int presses = 0;
    while (z.zoomIn())
        ++presses;
    EXPECT_LE(z.value, ZoomScale::MaxZoom);
    EXPECT_GT(z.value * 1.2f, ZoomScale::MaxZoom);
    const float top = z.value;
    EXPECT_FALSE(z.zoomIn());
    EXPECT_EQ(z.value, top);
    while (z.zoomOut()) {
    }
    EXPECT_GE(z.value, ZoomScale::MinZoom);
    EXPECT_TRUE(std::isfinite(z.value));
}

TEST(VolumesModel, TheDeterminantCalculator)
{
    EXPECT_EQ(calculateDeterminant({"1", "2", "3", "4", "5", "6", "7", "8", "10"}).text, QStringLiteral("=-3"));
    EXPECT_EQ(calculateDeterminant({"0", "0", "0", "0", "0", "0", "0", "0", "0"}).text, QStringLiteral("=0"));
    EXPECT_EQ(calculateDeterminant({"0.5", "0", "0", "0", "1", "0", "0", "0", " 1 "}).text, QStringLiteral("=0.5"));
    const CalculatorResult bad = calculateDeterminant({"1", "2", "3", "4", "abc", "6", "7", "8", "10"});
    EXPECT_FALSE(bad.text);
    EXPECT_EQ(bad.badCell, 4);
    // A fraction is read exactly; an empty cell is refused, as a cell that is no number.
    EXPECT_EQ(calculateDeterminant({"1/2", "0", "0", "0", "1", "0", "0", "0", "1"}).text, QStringLiteral("=0.5"));
    EXPECT_EQ(calculateDeterminant({"", "0", "0", "0", "1", "0", "0", "0", "1"}).badCell, 0);
    EXPECT_EQ(calculateDeterminant({"1", "2x", "0", "0", "1", "0", "0", "0", "1"}).badCell, 1);
    const CalculatorResult huge = calculateDeterminant({"1e300", "0", "0", "0", "1e300", "0", "0", "0", "1e300"});
    EXPECT_FALSE(huge.text);
    EXPECT_EQ(huge.badCell, -1);
    EXPECT_EQ(calculatorCellMessage(4), QStringLiteral("行列式第2行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));
}
