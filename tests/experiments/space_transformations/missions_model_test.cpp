/*
 * Checks the six missions' answer checkers, their generators and the mark total. Answers go in as
 * grids of text, the way a user types them: helpers build a grid from literals or spell out a
 * numeric key, and the mission's checker then accepts or refuses it. Random missions come from a
 * source of doubles passed in as a function, either a fixed-seed engine for repeatable bulk runs
 * or a scripted queue that steers a generator down one chosen branch. Generator and checker are
 * tied together by feeding a generated mission's own key back to its checker.
 */
#include "experiments/space_transformations/missions_model.h"
#include "experiments/space_transformations/space_model.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>

using namespace experiments;
using namespace experiments::space;

namespace {

// The engine sits behind a shared pointer so that copies of the returned function draw from one
// stream. Were it captured by value, a copy would start again from the same state and repeat its
// numbers. Draws lie in [0, 1), and a fixed seed makes a failing run repeatable.
RandomSource seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// Plays back the given draws in order, then returns 0.0 for as long as it is asked. A generator
// that reads more than the script holds therefore does not crash but goes on with zeros, so a
// script must have exactly the length its branch needs.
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

// Fills the grid row by row from at most nine cells. Cells left out stay empty strings, which the
// checkers treat differently from "0".
Texts9 t9(std::initializer_list<const char *> cells)
{
    Texts9 t;
    std::size_t k = 0;
    for (const char *c : cells)
        t[k++] = QString::fromUtf8(c);
    return t;
}

// Spells a numeric matrix as typed text, so that a key passes through the same parsing as a user's
// answer.
Texts9 textsOf(const Matrix9 &m)
{
    Texts9 t;
    for (std::size_t k = 0; k < 9; ++k)
        t[k] = numberText(m[k]);
    return t;
}

// Mission 5 whose image is a line (its rank keyed "1"), row 2 the dependent one.
Mission5 lineMission()
{
    // The coefficients say row 2 = 3·row 1 − 2·row 3. Moved to one side this is −3·x + y + 2·z =
    // 0, so the plane's normal is (−3, 1, 2) or a nonzero multiple of it.
    Mission5 m;
    m.image = 2;
    m.dependentRow = 2;
    m.coef1 = 3;
    m.coef2 = -2;
    return m;
}

// Mission 6 with two factors: a shear drawn first, then a reflection.
Mission6 twoFactorMission()
{
    // The product is shear times reflection, with first row (−1, 2, 0). Multiplied the other way
    // round it would be (−1, −2, 0), so the two factors do not commute and a swapped answer can be
    // told from a right one.
    Mission6 m;
    m.factor1 = {1, 2, 0, 0, 1, 0, 0, 0, 1};
    m.factor2 = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    m.product = product(m.factor1, m.factor2);
    return m;
}

// Both forms are row-major: cell k goes to row k / 3 and column k % 3, so cell 5 becomes row 1,
// column 2, counted from 0.
Matrix3 asMatrix3(const Matrix9 &m)
{
    Matrix3 r{};
    for (int k = 0; k < 9; ++k)
        r[k / 3][k % 3] = m[std::size_t(k)];
    return r;
}

} // namespace

TEST(Missions, Mission1Fractions)
{
    // The right diagonal is the edge divided by each entry of the mission's diagonal: 4/2 = 2, 4/5
    // and 4/4 = 1. The spellings below vary while these values stay the same.
    Mission1 m;
    m.diagonal = {2, 5, 4};
    m.edge = 4;
    EXPECT_TRUE(mission1_s(m, t9({"2", "0", "0", "0", "4/5", "0", "0", "0", "1"})));
    EXPECT_TRUE(mission1_s(m, t9({"2", "0", "0", "0", "8/10", "0", "0/7", "0.0", "1"})));
    EXPECT_TRUE(mission1_s(m, t9({"4/2", "0", "0", "0", "0.8", "0", "0", "0", "1.0"})));
    // An empty box is never right, off the diagonal as on it.
    EXPECT_FALSE(mission1_s(m, t9({"2", "", "", "", "4/5", "0", "", "", "1"})));
    EXPECT_FALSE(mission1_s(m, t9({"", "0", "0", "0", "4/5", "0", "0", "0", "1"})));
    // The diagonal is right here, so the refusal comes from the unreadable cell off it alone.
    EXPECT_FALSE(mission1_s(m, t9({"2", "abc", "0", "0", "4/5", "0", "0", "0", "1"})));
    EXPECT_FALSE(mission1_s(m, t9({"2", "", "", "", "0.8", "", "", "", "1/0"})));
    EXPECT_FALSE(mission1_s(m, t9({"0/0", "", "", "", "0.8", "", "", "", "1"})));
    EXPECT_EQ(m.dataTexts()[4], QStringLiteral("5"));
    Mission1 third;
    third.diagonal = {3, 2, 1};
    third.edge = 1;
    EXPECT_FALSE(mission1_s(third, t9({"0.33", "", "", "", "1/2", "", "", "", "1"})));
    EXPECT_TRUE(mission1_s(third, t9({"1/3", "0", "0", "0", "0.5", "0", "0", "0", "1"})));
    // A decimal is its exact value: no double lies near enough to a third.
    EXPECT_FALSE(mission1_s(third, t9({"0.33333333333333331", "0", "0", "0", "1/2", "0", "0", "0", "1"})));
}

TEST(Missions, Mission2To4Keys)
{
    Mission2 m2;
    m2.plane = 2;
    EXPECT_EQ(m2.planeText(), QStringLiteral("XOZ"));
    EXPECT_TRUE(mission2_s(m2, t9({"1", "0", "0", "0", "-1 ", "0", "0", "0", "1"})));
    EXPECT_FALSE(mission2_s(m2, t9({"1", "", "", "", "-1 ", "", "", "", "1"})));
    EXPECT_FALSE(mission2_s(m2, t9({"1", "abc", "0", "0", "-1", "0", "0", "0", "1"})));
    EXPECT_TRUE(mission2_s(m2, t9({"2/2", "0", "0", "0", "-3/3", "0/1", "0", "0", "1"})));
    EXPECT_FALSE(mission2_s(m2, t9({"1", "", "", "", "1", "", "", "", "-1"})));

    // The mission asks for the inverse. Row 2 adds 4·x and −7·z to y, so undoing it adds −4·x and
    // 7·z; giving the data back unchanged is refused.
    Mission3 m3;
    m3.data = {1, 0, 0, 4, 1, -7, 0, 0, 1};
    EXPECT_TRUE(mission3_s(m3, t9({"1", "0", "0", "-4", "1", "7", "0", "0", "1"})));
    EXPECT_FALSE(mission3_s(m3, t9({"1", "0", "0", "4", "1", "-7", "0", "0", "1"})));

    // The six keys: each a proper quarter turn carrying the face's normal onto the axis.
    struct Case {
        int colour, sign;
        Matrix9 key;
    };
    // The colour picks the axis that is moved and the sign picks which of the other two it lands
    // on, not a direction along one axis. Colour 1 sends y to x for sign 1 and to z for sign −1,
    // colour 2 sends z to x or y, and colour 3 sends x to y or z.
    const Case cases[] = {
        {1, 1, {0, 1, 0, -1, 0, 0, 0, 0, 1}}, {1, -1, {1, 0, 0, 0, 0, -1, 0, 1, 0}},
        {2, 1, {0, 0, 1, 0, 1, 0, -1, 0, 0}}, {2, -1, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
        {3, 1, {0, -1, 0, 1, 0, 0, 0, 0, 1}}, {3, -1, {0, 0, -1, 0, 1, 0, 1, 0, 0}},
    };
    for (const Case &c : cases) {
        Mission4 m;
        m.colour = c.colour;
        m.sign = c.sign;
        EXPECT_EQ(mission4Key(m), c.key) << c.colour << " " << c.sign;
        EXPECT_TRUE(mission4_s(m, textsOf(c.key)));
    }
    Mission4 green;
    green.colour = 3;
    green.sign = -1;
    EXPECT_EQ(green.axisText(), QStringLiteral("Z"));
    EXPECT_TRUE(mission4_s(green, t9({"0", "0", "-1", "0", "1", "0", "1", "0", "0"})));
    // The other quarter turn about a different axis that also reaches +z is not asked for.
    EXPECT_FALSE(mission4_s(green, t9({"0", "1", "0", "0", "0", "1", "1", "0", "0"})));
}

TEST(Missions, Mission5PlaneNormalAndRank)
{
    const Mission5 m = lineMission();
    EXPECT_TRUE(mission5RankRight(m, "1"));
    EXPECT_TRUE(mission5RankRight(m, " 1"));
    EXPECT_FALSE(mission5RankRight(m, "1.0"));
    EXPECT_FALSE(mission5RankRight(m, "2"));
    // A normal is right up to a nonzero factor: (6, −2, −4) is −2 times (−3, 1, 2). In (3, 1, −2)
    // just two of the signs are flipped, so it is no multiple, and the zero vector is refused
    // although it is 0 times the normal.
    EXPECT_TRUE(mission5PlaneRight(m, "-3", "1", "2"));
    EXPECT_TRUE(mission5PlaneRight(m, "6", "-2", "-4"));
    EXPECT_FALSE(mission5PlaneRight(m, "3", "1", "-2"));
    EXPECT_FALSE(mission5PlaneRight(m, "0", "0", "0"));
    EXPECT_FALSE(mission5PlaneRight(m, "-3", "", "2"));
    // Fractions read as the page says; a number that cannot be held is wrong, not a
    // multiple of everything.
    EXPECT_TRUE(mission5PlaneRight(m, "-3/2", "1/2", "1"));
    EXPECT_TRUE(mission5PlaneRight(m, "-1.5", "0.5", "1"));
    EXPECT_FALSE(mission5PlaneRight(m, "1e999", "1e999", "1e999"));
    EXPECT_FALSE(mission5PlaneRight(m, "-1e999", "1e999", "1e999"));
    EXPECT_FALSE(mission5PlaneRight(m, "abc", "1", "2"));
    EXPECT_FALSE(mission5PlaneRight(m, "-3/0", "1/0", "2/0"));
    // With row 3 dependent, row 3 = −row 1 + 4·row 2, which gives the normal (1, −4, 1). The 1 of
    // the dependent row moves to the third place.
    Mission5 other;
    other.dependentRow = 3;
    other.coef1 = -1;
    other.coef2 = 4;
    EXPECT_TRUE(mission5PlaneRight(other, "1", "-4", "1"));
    EXPECT_FALSE(mission5PlaneRight(other, "-1", "4", "1"));
}

TEST(Missions, Mission5MatrixAlwaysHasRankTwoAndItsImageLiesInThePlane)
{
    const RandomSource rnd = seeded(5);
    for (int i = 0; i < 500; ++i) {
        const Mission5 m = mission5_g(rnd);
        const Matrix3 a = asMatrix3(m.data);
        ASSERT_EQ(rank(a), 2);
        const auto n = mission5PlaneNormal(m);
        for (int col = 0; col < 3; ++col) // the image of every basis vector is on the plane
            EXPECT_EQ(n[0] * a[0][col] + n[1] * a[1][col] + n[2] * a[2][col], 0);
        EXPECT_NE(m.coef1, 0);
        EXPECT_NE(m.coef2, 0);
    }
}

TEST(Missions, Mission5RedrawsParallelRows)
{
    // image, k1 (size, sign), k2 (size, sign); then u and v parallel: all +1 twice over;
    // then a fresh pair; then p.
    std::deque<double> draws{0.9, 0.0, 0.9, 0.0, 0.9};
    for (int j = 0; j < 3; ++j)
        draws.insert(draws.end(), {0.0, 0.9, 0.0, 0.9}); // u = v = (1, 1, 1)
    for (int j = 0; j < 3; ++j)
        draws.insert(draws.end(), {0.2 * j, 0.9, 0.0, 0.9});
    // The script holds 5 + 12 + 12 + 1 = 30 draws, so this last one is reached only after both
    // pairs have been read in full. Adding or dropping a draw in the generator shifts which number
    // lands here.
    draws.push_back(0.5);
    const Mission5 m = mission5_g(scripted(draws));
    EXPECT_EQ(rank(asMatrix3(m.data)), 2);
    EXPECT_EQ(m.dependentRow, 2);
}

TEST(Missions, Mission6OrderAndCount)
{
    const Mission6 m = twoFactorMission();
    const Texts9 id = t9({"1", "0", "0", "0", "1", "0", "0", "0", "1"});
    const Texts9 empty{};
    // A = A2·A1: A1 is the last factor drawn.
    EXPECT_TRUE(mission6_s(m, "2", {textsOf(m.factor2), textsOf(m.factor1), empty, empty}));
    EXPECT_FALSE(mission6_s(m, "2", {textsOf(m.factor1), textsOf(m.factor2), empty, empty}));
    EXPECT_TRUE(mission6_s(m, " 2 ", {textsOf(m.factor2), textsOf(m.factor1), empty, empty}));
    // Identity factors may pad the answer to a larger count. A count of 1 is refused below even
    // though its one factor equals the whole product.
    EXPECT_TRUE(mission6_s(m, "4", {textsOf(m.product), id, id, id}));
    EXPECT_FALSE(mission6_s(m, "1", {textsOf(m.product), empty, empty, empty}));
    EXPECT_FALSE(mission6_s(m, "03", {textsOf(m.product), id, id, empty}));
    EXPECT_FALSE(mission6_s(m, "", {textsOf(m.product), id, empty, empty}));
    EXPECT_FALSE(mission6_s(m, "2", {empty, empty, empty, empty}));
    // Every box reads fractions and decimals alike: a factorisation through halves.
    const Texts9 halve = t9({"-1/2", "0", "0", "0", "1", "0", "0", "0", "1"});
    const Texts9 doubleNegated = t9({"2", "2", "0", "0", "1", "0", "0", "0", "1"});
    // Traced for the first row: (2, 2, 0) times diag(−1/2, 1, 1) gives (−1, 2, 0), the product's
    // own. With −1 in place of −1/2 it would be (−2, 2, 0), which is refused further down.
    EXPECT_TRUE(mission6_s(m, "2", {halve, doubleNegated, empty, empty}));
    EXPECT_TRUE(
        mission6_s(m, "2", {t9({"-0.5", "0", "0", "0", "1", "0", "0", "0", "1"}), doubleNegated, empty, empty}));
    EXPECT_FALSE(mission6_s(m, "2", {t9({"-1", "0", "0", "0", "1", "0", "0", "0", "1"}), doubleNegated, empty, empty}));
    // An empty box in a factor is never right, not even where the key has a 0.
    const Texts9 idWithHoles = t9({"1", "", "", "", "1", "", "", "", "1"});
    EXPECT_FALSE(mission6_s(m, "3", {textsOf(m.factor2), textsOf(m.factor1), idWithHoles, empty}));

    // Enabling the grids is more lenient than marking: "3a" still opens three grids here, while
    // the checker compares the count as text. Counts outside the range, such as 0 and 5, and text
    // without a number give no value.
    EXPECT_EQ(factorGridsEnabled("2"), 2);
    EXPECT_EQ(factorGridsEnabled("3a"), 3);
    EXPECT_EQ(factorGridsEnabled("5"), std::nullopt);
    EXPECT_EQ(factorGridsEnabled("0"), std::nullopt);
    EXPECT_EQ(factorGridsEnabled("x"), std::nullopt);
}

// Every box of the missions is read as it shows: a carriage return, line feed or tab
// pasted around an entry, the rank or the factor count is a blank like any other. The
// rank and the count are compared as text: "1.0" and "03" stay wrong.
TEST(Missions, EveryBoxIsReadAsItShows)
{
    const Mission5 m5 = lineMission();
    const Mission6 m6 = twoFactorMission();
    const Texts9 empty{};
    const RandomSource rnd = seeded(46);
    const Missions all = generateMissions(rnd);
    // Each spelling is a pattern holding %1, and arg() puts the entry in its place, so one loop
    // tries the same answers under each pattern. The name is printed to tell which spelling
    // failed.
    for (const auto &[name, spelling] : testsupport::shownSpellings(QStringLiteral("%1"))) {
        auto respelled = [&](Texts9 t) {
            for (QString &cell : t)
                cell = spelling.arg(cell);
            return t;
        };
        auto shown = [&](const char *text) { return spelling.arg(QString::fromLatin1(text)); };
        Mission1 m1;
        m1.diagonal = {1, 5, 2};
        m1.edge = 2;
        EXPECT_TRUE(mission1_s(m1, respelled(t9({"2", "0", "0", "0", "2/5", "0", "0", "0", "1"})))) << name;
        EXPECT_TRUE(mission2_s(all.m2, respelled(textsOf(mission2Key(all.m2))))) << name;
        EXPECT_TRUE(mission3_s(all.m3, respelled(textsOf(mission3Key(all.m3))))) << name;
        EXPECT_TRUE(mission4_s(all.m4, respelled(textsOf(mission4Key(all.m4))))) << name;
        EXPECT_TRUE(mission5RankRight(m5, shown("1"))) << name;
        // Blanks around an entry are dropped but one inside it is not, so "1 1" must not collapse
        // into another number.
        for (const char *wrong : {"1.0", "01", "1 1", "2"})
            EXPECT_FALSE(mission5RankRight(m5, shown(wrong))) << name << " " << wrong;
        EXPECT_TRUE(mission5PlaneRight(m5, shown("-3"), shown("1"), shown("2"))) << name;
        const std::array<Texts9, 4> factors{respelled(textsOf(m6.factor2)), respelled(textsOf(m6.factor1)), empty,
                                            empty};
        EXPECT_TRUE(mission6_s(m6, shown("2"), factors)) << name;
        EXPECT_EQ(factorGridsEnabled(shown("2")), 2) << name;
        for (const char *wrong : {"02", "2.0", "2 2", "1"})
            EXPECT_FALSE(mission6_s(m6, shown(wrong), factors)) << name << " " << wrong;
    }
    for (const auto &[name, text] : testsupport::emptySpellings()) {
        EXPECT_FALSE(mission5RankRight(m5, text)) << name;
        EXPECT_FALSE(mission6_s(m6, text, {textsOf(m6.product), empty, empty, empty})) << name;
    }
}

TEST(Missions, GeneratedSetsAreSolvedByTheirKeys)
{
    const RandomSource rnd = seeded(10);
    for (int i = 0; i < 200; ++i) {
        const Missions all = generateMissions(rnd);
        EXPECT_TRUE(mission2_s(all.m2, textsOf(mission2Key(all.m2))));
        EXPECT_TRUE(mission3_s(all.m3, textsOf(mission3Key(all.m3))));
        EXPECT_TRUE(mission4_s(all.m4, textsOf(mission4Key(all.m4))));
        const Mission6 &m6 = all.m6;
        // Must hold before going on, because the branch below takes any count other than 2 as 3.
        // The factors are handed over in reverse, the last one drawn coming first.
        ASSERT_TRUE(m6.count == 2 || m6.count == 3);
        const Texts9 empty{};
        if (m6.count == 2)
            EXPECT_TRUE(mission6_s(m6, "2", {textsOf(m6.factor2), textsOf(m6.factor1), empty, empty}));
        else
            EXPECT_TRUE(mission6_s(m6, "3", {textsOf(m6.factor3), textsOf(m6.factor2), textsOf(m6.factor1), empty}));
        // Full rank means that no factor collapsed space, so the product can be undone.
        EXPECT_EQ(rank(asMatrix3(m6.product)), 3);
        for (int d : all.m1.diagonal)
            EXPECT_TRUE(d >= 1 && d <= 10);
    }
}

TEST(Missions, RandomMatrices)
{
    const RandomSource rnd = seeded(3);
    for (int i = 0; i < 300; ++i) {
        const Matrix9 r = duichen(rnd);
        EXPECT_FALSE(r[0] == 1 && r[4] == 1 && r[8] == 1);
        const Matrix9 s = shensuo(rnd);
        EXPECT_TRUE(s[8] >= 2 && s[8] <= 4);
    }
    // Three equal draws must still not yield the identity: the first axis is reflected and the
    // other two are kept.
    EXPECT_EQ(duichen(scripted({0.9, 0.9, 0.9})), (Matrix9{-1, 0, 0, 0, 1, 0, 0, 0, 1}));
    // Both variables live outside the loop because the calls share them as state. Declaring them
    // inside would forget that a reflection had already been given, and the limit of one in 50
    // calls would no longer hold.
    bool used = false;
    int kind = -1;
    int reflections = 0;
    for (int i = 0; i < 50; ++i) {
        matrix(rnd, used, kind);
        reflections += kind == 0;
    }
    EXPECT_LE(reflections, 1);
}

TEST(Missions, Total)
{
    MissionResults all{true, true, true, true, true, true, true};
    EXPECT_EQ(all.total(), 100);
    // Flags not set count as false, so the total is the mark for the rank alone.
    MissionResults rankOnly;
    rankOnly.m5Rank = true;
    EXPECT_EQ(rankOnly.total(), 10);
}
