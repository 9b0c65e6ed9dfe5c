#include "experiments/dynamical_systems/dynamics_model.h"
#include "experiments/numbers_model.h"
#include "platform/random.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;

namespace {

// Tasks 1-3 show diag(0.3, 0.8) (attractor), diag(1.5, 2) (repeller), diag(2, 0.6)
// (saddle) in the order "123"; task 4 and task 6 as given.
DynamicsTasks tasks(const SystemMatrix &task4 = {-1.5, -3, 2, 3.5})
{
    DynamicsTasks t;
    t.KindOrderPick = 1;
    const double diag[3][2] = {{0.3, 0.8}, {1.5, 2}, {2, 0.6}};
    for (int k = 0; k < 3; ++k) {
        t.Label1(4 * k) = numberText(diag[k][0]);
        t.Label1(4 * k + 1) = "0";
        t.Label1(4 * k + 2) = "0";
        t.Label1(4 * k + 3) = numberText(diag[k][1]);
    }
    t.Label1(12) = numberText(task4.a);
    t.Label1(13) = numberText(task4.b);
    t.Label1(14) = numberText(task4.c);
    t.Label1(15) = numberText(task4.d);
    // Task 6: x = 0.5, y = 0.4, z = 1.1, p = 0.1, K = 0.125.
    t.Label1(16) = t.Label1(19) = "0.5";
    t.Label1(17) = t.Label1(22) = "0.4";
    t.Label1(18) = t.Label1(20) = "1.1";
    t.Label1(21) = "10";
    t.Label1(23) = "0.1";
    t.CriticalPredation = 0.125;
    return t;
}

DynamicsAnswers rightAnswers()
{
    DynamicsAnswers a;
    const char *diag[3][11] = {
        {"0.3", "0.8", "1", "0", "0", "1", "0.3", "0.8", "1", "y=0", "0"},
        {"1.5", "2", "1", "0", "0", "1", "1.5", "2", "2", "0", "x=0"},
        {"2", "0.6", "1", "0", "0", "1", "2", "0.6", "3", "x=0", "y=0"},
    };
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 11; ++j)
            a[11 * k + j] = QString::fromLatin1(diag[k][j]);
    const char *task4[11] = {"1.5", "0.5", "1", "-1", "-1.5", "1", "1.5", "0.5", "3", "-0.6667", "-1"};
    for (int j = 0; j < 11; ++j)
        a[33 + j] = QString::fromLatin1(task4[j]);
    a[44] = "=1", a[45] = ">1", a[46] = "<1";
    a[47] = "1.0236", a[48] = "0.5764", a[49] = "1", a[50] = "1", a[51] = "=0.125", a[52] = "1.25", a[53] = ">0.125";
    return a;
}

} // namespace

TEST(DynamicsModel, EigenSolverExampleAndShownComponents)
{
    DynamicsTasks t = tasks({-0.5, -1, 2, 2.5});
    const auto table = tezhengzhi(t);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->lambda1, 1.5);
    EXPECT_EQ(table->lambda2, 0.5);
    EXPECT_EQ(table->v1, (Vector2{1, -2}));
    EXPECT_EQ(table->v2, (Vector2{-1, 1}));
    EXPECT_EQ(numberText(cutHundredths(1.234)), "1.23");
    EXPECT_EQ(numberText(cutHundredths(1.2395)), "1.24");
    EXPECT_EQ(numberText(cutHundredths(-1.4574)), "-1.45");
    // A multiple of the unit matrix has no key at all.
    EXPECT_FALSE(tezhengzhi(tasks({0.7, 0, 0, 0.7})));
}

TEST(DynamicsModel, EqualDiagonalDrawsOfTheFirstKindsAreMadeDifferent)
{
    platform::RandomScript script;
    script.setFallback(true);
    // v = 0.5 twice (kind 1), w = 1.2 twice (kind 2), then kind 3, basis, order "123".
    script.push({0.375, 0.375, 0.0666667, 0.0666667, 0.5, 0.5, 0.1, 0.0});
    const DynamicsTasks t = drawDynamicsTasks();
    EXPECT_EQ(t.Label1(0), "0.6");
    EXPECT_EQ(t.Label1(3), "0.5");
    EXPECT_EQ(t.Label1(4), "1.4");
    EXPECT_EQ(t.Label1(7), "1.2");
    EXPECT_EQ(t.kindOfTask(1), 1);
}

TEST(DynamicsModel, AnEigenvalueOfExactlyOneIsDrawnAnew)
{
    platform::RandomScript script;
    script.setFallback(true);
    // Every diagonal draw first lands on 1 (0.999 on [0.2, 1], 0 on [1, 4]), then on a
    // proper value; then the basis and the order "123".
    script.push({0.999, 0.375, 0.5, 0.0, 0.5, 0.25, 0.0, 0.25, 0.999, 0.5, 0.1, 0.0});
    const DynamicsTasks t = drawDynamicsTasks();
    EXPECT_EQ(t.Label1(0), "0.5");
    EXPECT_EQ(t.Label1(3), "0.6");
    EXPECT_EQ(t.Label1(4), "2.5");
    EXPECT_EQ(t.Label1(7), "1.75");
    EXPECT_EQ(t.Label1(8), "1.75");
    EXPECT_EQ(t.Label1(11), "0.6");
}

TEST(DynamicsModel, NoDrawKeysAnOriginWithAnEigenvalueOfOne)
{
    // With 1 among the eigenvalues the origin is neither attractor, repeller nor saddle;
    // the classification tasks never draw it (about 2 % of pages did).
    platform::seedRandom(61);
    for (int draw = 0; draw < 20000; ++draw) {
        const DynamicsTasks t = drawDynamicsTasks();
        for (int task = 1; task <= 3; ++task)
            for (int k : {0, 3})
                ASSERT_NE(numberValue(t.Label1(4 * (task - 1) + k)), 1) << draw << " " << task;
        const auto table = tezhengzhi(t);
        ASSERT_TRUE(table);
        ASSERT_NE(table->lambda1, 1) << draw;
        ASSERT_NE(table->lambda2, 1) << draw;
    }
}

TEST(DynamicsModel, TaskSixDataAndCriticalPredation)
{
    platform::RandomScript script;
    // setmat (6), basis, order, two distinct eigenvalues, then x, y, z and p.
    script.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.1, 0.1, 0.1, 0.9});
    script.push({0.7286, 0.442857, 0.016667, 0.016667});
    const DynamicsTasks t = drawDynamicsTasks();
    const int labels[8] = {16, 17, 18, 19, 20, 21, 22, 23};
    const char *expected[8] = {"0.5", "0.4", "1.1", "0.5", "1.1", "10", "0.4", "0.1"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(t.Label1(labels[k]), expected[k]) << labels[k];
    EXPECT_EQ(t.CriticalPredation, 0.125);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST(DynamicsModel, TenThousandDrawsKeyTrueEigenpairs)
{
    platform::seedRandom(16);
    for (int draw = 0; draw < 10000; ++draw) {
        const DynamicsTasks t = drawDynamicsTasks();
        const SystemMatrix a{numberValue(t.Label1(12)), numberValue(t.Label1(13)), numberValue(t.Label1(14)),
                             numberValue(t.Label1(15))};
        const auto table = tezhengzhi(t);
        ASSERT_TRUE(table) << draw;
        for (const auto &[lambda, u] : {std::pair{table->lambda1, table->v1}, std::pair{table->lambda2, table->v2}}) {
            ASSERT_NEAR(a.a * u[0] + a.b * u[1], lambda * u[0], 1e-9) << draw;
            ASSERT_NEAR(a.c * u[0] + a.d * u[1], lambda * u[1], 1e-9) << draw;
        }
        ASSERT_NE(table->lambda1, table->lambda2);
        // Tasks 1-3: one matrix of each kind; task 6: two distinct real eigenvalues.
        const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                     p = numberValue(t.Label1(23));
        ASSERT_GT((x - z) * (x - z) - 4 * p * y, 0);
        ASSERT_LT(y, x);
        ASSERT_GT(t.CriticalPredation, 0);
    }
}

TEST(DynamicsModel, AFullyRightPageScoresOneHundred)
{
    const DynamicsScore s = scoreDynamicsTasks(tasks(), rightAnswers());
    EXPECT_EQ(s.taskPoints, (std::array<int, 6>{10, 10, 10, 10, 15, 45}));
    EXPECT_EQ(s.total, 100);
}

TEST(DynamicsModel, DiagonalTaskRules)
{
    const DynamicsTasks t = tasks();
    DynamicsAnswers a = rightAnswers();
    // The eigenvalues in the other order with their eigenvectors, and multiples.
    for (const auto &[box, text] : std::initializer_list<std::pair<int, const char *>>{
             {0, "0.8"}, {1, "0.30"}, {2, "0"}, {3, "-3"}, {4, "-2"}, {5, "0"}, {6, "0.8"}, {7, "0.3"}, {9, " y = 0 "}})
        a[box] = QString::fromLatin1(text);
    EXPECT_EQ(scoreDynamicsTasks(t, a).taskPoints[0], 10);
    // An eigenvector of the other eigenvalue, a capital letter, a full-width sign.
    a = rightAnswers();
    a[2] = "0", a[3] = "1";
    EXPECT_EQ(scoreDynamicsTasks(t, a).taskPoints[0], 8); // eight items give 8
    a = rightAnswers();
    a[9] = "Y=0";
    EXPECT_FALSE(scoreDynamicsTasks(t, a).right[9]);
    a[9] = QStringLiteral("y＝0");
    EXPECT_FALSE(scoreDynamicsTasks(t, a).right[9]);
    // Both eigenvalue boxes with the same eigenvalue: only the first is accepted.
    a = rightAnswers();
    a[1] = "0.3";
    const DynamicsScore s = scoreDynamicsTasks(t, a);
    EXPECT_TRUE(s.right[0]);
    EXPECT_FALSE(s.right[1]);
    // Lines of the three kinds.
    EXPECT_EQ(diagonalLineKeys(1, 0.3, 0.8).attraction, "y=0");
    EXPECT_EQ(diagonalLineKeys(2, 1.5, 2).repulsion, "x=0");
    EXPECT_EQ(diagonalLineKeys(3, 2, 0.6).attraction, "x=0");
    EXPECT_EQ(diagonalLineKeys(3, 2, 0.6).repulsion, "y=0");
}

TEST(DynamicsModel, TaskFourSlopeKeysComeFromTheUnroundedEigenvectors)
{
    struct Case {
        SystemMatrix a;
        int kind;
        double attraction, repulsion;
    };
    const Case cases[] = {
        {{-1.5, -3, 2, 3.5}, 3, -0.6667, -1},
        {{3.5, 2, -3, -1.5}, 3, -1.5, -1},
        {{3.5, 3, -2, -1.5}, 3, -1, -0.6667},
        {{-0.3, -0.9, 0.6, 1.2}, 1, -0.6667, 0},
    };
    for (const Case &c : cases) {
        const auto table = tezhengzhi(tasks(c.a));
        ASSERT_TRUE(table);
        const SlopeKeys keys = slopeKeys(*table);
        EXPECT_EQ(keys.kind, c.kind);
        EXPECT_DOUBLE_EQ(*keys.attraction, c.attraction);
        EXPECT_DOUBLE_EQ(*keys.repulsion, c.repulsion);
    }
    // -0.667 is within a thousandth of -0.6667, -0.67 is not; an empty box never is.
    DynamicsAnswers a = rightAnswers();
    a[42] = "-0.667";
    EXPECT_TRUE(scoreDynamicsTasks(tasks(), a).right[42]);
    a[42] = "-0.67";
    EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[42]);
    a[42] = "";
    EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[42]);
    // An eigenvector must satisfy A u = λ u closely: a rounded decimal form fails.
    const DynamicsTasks t = tasks({3.5, 3, -2, -1.5});
    a = rightAnswers();
    a[33] = "1.5", a[35] = "3", a[36] = "-2";
    EXPECT_TRUE(scoreDynamicsTasks(t, a).right[35]);
    a[35] = "1", a[36] = "-0.6667";
    EXPECT_FALSE(scoreDynamicsTasks(t, a).right[35]);
}

TEST(DynamicsModel, TaskSixBoxRules)
{
    struct Case {
        int box;
        const char *typed;
        bool right;
    };
    const Case cases[] = {
        {47, "0.5764", true},
        {48, "1.0236", true},
        {48, "0.576", false},
        {47, "0.576", true},
        {51, "=0.125", true},
        {51, "= 0.1245", true},
        {51, "=0.124", false},
        {51, "0.125", false},
        {51, "＝0.125", false},
        {53, ">0.125", true},
        {53, "<0.125", false},
        {49, "1", true},
        {50, "", false},
        // Both stay level at p = K = 0.125, where the larger eigenvalue is 1 and its
        // eigenvector (1, (1 − x)/y) = (1, 1.25): 1.25 rats per owl, 0.8 owls per rat.
        {52, "1.25", true},
        {52, "1.259", true},
        {52, "0.8", true},
        {52, "0.795", true},
        {52, "1.2", false},
        {52, "0.75", false},
        // The ratio of the growing populations at the p shown (0.1) is no answer.
        {52, "1.309", false},
        {52, "1.31", false},
        {52, "0.7639", false},
    };
    for (const Case &c : cases) {
        DynamicsAnswers a = rightAnswers();
        a[c.box] = QString::fromUtf8(c.typed);
        if (c.box == 47)
            a[48] = "1.0236";
        if (c.box == 48)
            a[47] = "0.5764";
        EXPECT_EQ(scoreDynamicsTasks(tasks(), a).right[c.box], c.right) << c.box << " " << c.typed;
    }
    // The same value in both eigenvalue boxes scores only the first, and so does the
    // same eigenvalue typed twice in two roundings.
    DynamicsAnswers a = rightAnswers();
    a[48] = a[47];
    EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[48]);
    a[47] = "0.5764", a[48] = "0.5765";
    DynamicsScore twice = scoreDynamicsTasks(tasks(), a);
    EXPECT_TRUE(twice.right[47]);
    EXPECT_FALSE(twice.right[48]);
    EXPECT_EQ(twice.taskPoints[5], scoreDynamicsTasks(tasks(), rightAnswers()).taskPoints[5] - 6);
    // The two eigenvalues in either order both score.
    a[47] = "0.5764", a[48] = "1.0236";
    twice = scoreDynamicsTasks(tasks(), a);
    EXPECT_TRUE(twice.right[47] && twice.right[48]);
    // p above K: both populations die out, keyed 0 (the box rules are in the next test).
    DynamicsTasks high = tasks();
    high.Label1(23) = "0.2";
    a = rightAnswers();
    a[49] = "0", a[50] = "0";
    DynamicsScore s = scoreDynamicsTasks(high, a);
    EXPECT_TRUE(s.right[49] && s.right[50]);
    // p equal to K: the larger eigenvalue is exactly 1 and both stay, keyed 1.
    DynamicsTasks level = tasks();
    level.Label1(17) = "0.25";
    level.Label1(23) = "0.2";
    level.CriticalPredation = 0.2;
    a = rightAnswers();
    EXPECT_TRUE(scoreDynamicsTasks(level, a).right[49]);
}

// On drawn pages: at p = K the matrix ((x, y), (−K, z)) has the eigenvalue 1, and its
// second row gives the eigenvector (z − 1, K), so K/(z − 1) rats per owl. Box 52 takes
// that ratio or its inverse; the ratio of the growing populations at the p shown,
// (λ₁ − x)/y, is wrong wherever it lies apart from both.
TEST(DynamicsModel, TaskSixRatioIsKeyedWhereBothStayLevel)
{
    platform::seedRandom(46);
    int oldKeyWrong = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const DynamicsTasks t = drawDynamicsTasks();
        const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                     p = numberValue(t.Label1(23));
        const double K = (z + x - z * x - 1) / y;
        const double rootK = std::sqrt((x - z) * (x - z) - 4 * K * y);
        ASSERT_NEAR((x + z + rootK) / 2, 1, 1e-9) << draw;
        const double ratio = K / (z - 1);
        auto scores = [&](double typed) {
            DynamicsAnswers a;
            a[52] = numberText(std::round(typed * 10000) / 10000);
            return scoreDynamicsTasks(t, a).right[52];
        };
        EXPECT_TRUE(scores(ratio)) << draw << " " << ratio;
        EXPECT_TRUE(scores(1 / ratio)) << draw << " " << 1 / ratio;
        const double grown = ((x + z + std::sqrt((x - z) * (x - z) - 4 * p * y)) / 2 - x) / y;
        for (const double typed : {grown, 1 / grown})
            if (std::abs(typed - ratio) > 0.011 && std::abs(typed - 1 / ratio) > 0.011) {
                EXPECT_FALSE(scores(typed)) << draw << " " << typed;
                ++oldKeyWrong;
            }
    }
    EXPECT_GT(oldKeyWrong, 3000);
}

TEST(DynamicsModel, ABoxMustBeginWithANumberEvenWhereTheKeyIsZero)
{
    // Keys of 0: the owls and rats die out when p is above K (boxes 49, 50), task 1's
    // first eigenvector is (1, 0) (box 3), task 4's repulsion slope of the last matrix
    // is 0 (box 43). The page reads leading numbers, so "0abc" reads 0.
    DynamicsTasks high = tasks({-0.3, -0.9, 0.6, 1.2});
    high.Label1(23) = "0.2";
    DynamicsAnswers right = rightAnswers();
    right[49] = right[50] = "0";
    const char *task4[11] = {"0.6", "0.3", "1", "-1", "-0.6667", "1", "0.6", "0.3", "1", "-0.6667", "0"};
    for (int j = 0; j < 11; ++j)
        right[33 + j] = QString::fromLatin1(task4[j]);
    const DynamicsScore base = scoreDynamicsTasks(high, right);
    ASSERT_TRUE(base.right[3] && base.right[43] && base.right[49] && base.right[50]);
    const int full = base.total;
    struct Case {
        const char *typed;
        bool right;
    };
    const Case cases[] = {{"", false}, {"   ", false}, {"\u3000", false}, {"abc", false}, {"o", false},
                          {"0", true}, {" 0 ", true},  {"0abc", true},    {"-0", true},   {"2", false}};
    for (int box : {3, 43, 49, 50})
        for (const Case &c : cases) {
            DynamicsAnswers a = right;
            a[box] = QString::fromUtf8(c.typed);
            const DynamicsScore s = scoreDynamicsTasks(high, a);
            EXPECT_EQ(s.right[box], c.right) << box << " '" << c.typed << "'";
            EXPECT_EQ(s.total < full, !c.right) << box << " '" << c.typed << "'";
        }
    // The sign of task 6's K must be followed by a number.
    DynamicsAnswers a = rightAnswers();
    a[53] = ">";
    EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[53]);
}

TEST(DynamicsModel, TaskFiveAcceptsTheWrittenForms)
{
    DynamicsAnswers a = rightAnswers();
    a[44] = "  = 1  ";
    EXPECT_TRUE(scoreDynamicsTasks(tasks(), a).right[44]);
    for (const char *wrong : {"1", "=1.0", "＝1", "x=1"}) {
        a[44] = QString::fromUtf8(wrong);
        EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[44]) << wrong;
    }
}

TEST(DynamicsCalculator, Examples)
{
    struct Case {
        SystemMatrix m;
        bool real;
        const char *l1, *l2;
        std::array<const char *, 4> v;
    };
    const Case cases[] = {
        {{2, 1, 1, 2}, true, "3", "1", {"1", "1", "-1", "1"}},
        {{0.6, 0.5, 0.4, 0.5}, true, "1", "0.1", {"1", "0.8", "-1", "1"}},
        {{1, 2, 3, 4}, true, "5.3723", "-0.3722", {"1", "2.18", "-1.45", "1"}},
        {{0, 1, -1, 0}, false, "(0,1)", "(0,-1)", {"", "", "", ""}},
        {{0, 0, 0, 0}, false, "(0,0)", "(0,0)", {"", "", "", ""}},
        // b = 0 or c = 0: the other row gives a true eigenvector.
        {{2, 0, 1, 1}, true, "2", "1", {"1", "1", "0", "1"}},
        {{1, 1, 0, 2}, true, "2", "1", {"1", "1", "1", "0"}},
    };
    for (const Case &c : cases) {
        const CalculatorResult r = calculateEigen(c.m);
        EXPECT_EQ(r.real, c.real);
        EXPECT_EQ(r.lambda1, c.l1);
        EXPECT_EQ(r.lambda2, c.l2);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.components[k], c.v[k]) << c.l1 << " " << k;
    }
}

TEST(DynamicsArea, TrajectoriesFollowTheSystem)
{
    // Real case: scale by the spectral radius; the dots are A^k x0 exactly.
    Trajectory t = trajectory({2, 0, 0, 0.5}, {1, 1});
    ASSERT_EQ(t.states.size(), 31u);
    EXPECT_EQ(t.scale, 500);
    EXPECT_EQ(t.states[3], (Vector2{8, 0.125}));
    EXPECT_EQ(trajectory({0.5, 0, 0, 0.3}, {1, 1}).scale, 1500);
    EXPECT_EQ(trajectory({1.2, 0, 0, 0.3}, {1, 1}).scale, 800);
    EXPECT_EQ(trajectory({1.7, 0, 0, 0.3}, {1, 1}).scale, 300);
    // Lower triangular: b = 0 and c != 0 still gives the true A^k x0.
    t = trajectory({0.5, 0, 1, 0.3}, {1, 1});
    Vector2 x{1, 1};
    for (int k = 1; k <= 30; ++k) {
        x = {0.5 * x[0], 1 * x[0] + 0.3 * x[1]};
        EXPECT_NEAR(t.states[k][0], x[0], 1e-12);
        EXPECT_NEAR(t.states[k][1], x[1], 1e-12);
    }
    // Equal eigenvalues: no trajectory.
    EXPECT_TRUE(trajectory({1, 1, 0, 1}, {1, 1}).equalEigenvalues);
    EXPECT_TRUE(trajectory({0, 0, 0, 0}, {0, 0}).equalEigenvalues);
    // Complex: a turn by the eigenvalues' angle, stretched by their modulus.
    t = trajectory({0.5, -0.5, 0.5, 0.5}, {1, 0});
    EXPECT_TRUE(t.complex);
    EXPECT_NEAR(t.angle, std::atan(1.0), 1e-12);
    EXPECT_NEAR(t.modulus, std::sqrt(0.5), 1e-12);
    EXPECT_EQ(t.scale, 1500);
    EXPECT_NEAR(t.states[1][0], 0.5, 1e-12);
    EXPECT_NEAR(t.states[1][1], 0.5, 1e-12);
    // Negative trace: the angle lies in the second quadrant, as the eigenvalue does.
    t = trajectory({-0.5, -0.5, 0.5, -0.5}, {1, 0});
    EXPECT_NEAR(t.angle, 3 * std::atan(1.0), 1e-12);
    // Zero trace: a quarter turn each step.
    t = trajectory({0, -1, 1, 0}, {1, 0});
    EXPECT_NEAR(t.states[1][1], 1, 1e-12);
    // A system that leaves the range of numbers stops at its last finite state.
    t = trajectory({1e200, 0, 0, 0.5}, {1, 1});
    EXPECT_EQ(t.states.size(), 2u);
}

TEST(DynamicsArea, ComplexEigenvaluesPlotTheSystemItselfNotARotation)
{
    // A clockwise matrix: A x0 = (0.5, -0.5), below the axis, not above it.
    Trajectory t = trajectory({0.5, 0.5, -0.5, 0.5}, {1, 0});
    ASSERT_TRUE(t.complex);
    EXPECT_NEAR(t.states[1][0], 0.5, 1e-12);
    EXPECT_NEAR(t.states[1][1], -0.5, 1e-12);
    // A generated matrix similar to a rotation but not one: its dots are A^k x0 and run
    // along an ellipse, their distance from the origin changing by more than the
    // modulus would on a circle.
    const SystemMatrix a{-0.999, -2.999, 1.2, 2.6};
    t = trajectory(a, {1, 0});
    ASSERT_TRUE(t.complex);
    ASSERT_EQ(t.states.size(), 31u);
    Vector2 x{1, 0};
    double smallest = 10, largest = 0;
    for (int k = 1; k <= 30; ++k) {
        x = {a.a * x[0] + a.b * x[1], a.c * x[0] + a.d * x[1]};
        EXPECT_NEAR(t.states[k][0], x[0], 1e-9 * (1 + std::abs(x[0]))) << k;
        EXPECT_NEAR(t.states[k][1], x[1], 1e-9 * (1 + std::abs(x[1]))) << k;
        const double ratio =
            std::hypot(t.states[k][0], t.states[k][1]) / std::hypot(t.states[k - 1][0], t.states[k - 1][1]) / t.modulus;
        smallest = std::min(smallest, ratio);
        largest = std::max(largest, ratio);
    }
    EXPECT_GT(largest - smallest, 0.5);
}

TEST(DynamicsArea, DotsAndColours)
{
    EXPECT_EQ(plotPoint({30, -30}, 500), (Vector2{10000, 10000}));
    EXPECT_EQ(plotPoint({1, -2}, 500), (Vector2{500, -1000}));
    EXPECT_EQ(dotColour(1, 0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(dotColour(1, 1), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(dotColour(2, 1), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(dotColour(3, 1), (std::array<int, 3>{255, 255, 0}));
    EXPECT_EQ(dotColour(4, 1), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(dotColour(5, 2), (std::array<int, 3>{4, 251, 4}));
}

TEST(DynamicsArea, MatrixGenerators)
{
    {
        platform::RandomScript script{0.1, 0.2};
        const GeneratedMatrix g = generateComplexMatrix();
        EXPECT_EQ(numberText(g.matrix.a), "-0.999");
        EXPECT_EQ(numberText(g.matrix.b), "-2.999");
        EXPECT_EQ(numberText(g.matrix.c), "1.2");
        EXPECT_EQ(numberText(g.matrix.d), "2.6");
    }
    {
        platform::RandomScript script{0.1, 0.295, 0.375};
        const GeneratedMatrix g = generateRealMatrix();
        EXPECT_EQ(numberText(g.matrix.a), "0.2");
        EXPECT_EQ(numberText(g.matrix.b), "-0.16");
        EXPECT_EQ(numberText(g.matrix.c), "0.08");
        EXPECT_EQ(numberText(g.matrix.d), "0.45");
    }
    {
        // Two equal draws are drawn again.
        platform::RandomScript script{0.1, 0.375, 0.375, 0.295, 0.375};
        const GeneratedMatrix g = generateRealMatrix();
        EXPECT_EQ(g.lambda1, 0.29);
        EXPECT_EQ(g.lambda2, 0.37);
    }
    platform::seedRandom(6);
    for (int k = 0; k < 1000; ++k) {
        const GeneratedMatrix c = generateComplexMatrix();
        EXPECT_LT(discriminant(c.matrix), 0);
        EXPECT_NEAR(c.matrix.a + c.matrix.d, 2 * c.c, 0.0021);
        EXPECT_NE(c.c, 0);
    }
}

// Every box is read as it shows: the right page pasted with carriage returns, line feeds,
// tabs or full-width blanks around each answer scores as typed. The boxes compared as
// text (the lines of tasks 1 to 3, task 5's "=1", ">1", "<1", task 6's "=K" and ">K")
// keep their own rules inside: blanks inside a line are dropped, a blank inside
// "等于1" counts.
TEST(DynamicsModel, EveryBoxIsReadAsItShows)
{
    const DynamicsAnswers right = rightAnswers();
    const DynamicsScore full = scoreDynamicsTasks(tasks(), right);
    ASSERT_TRUE(full.right[9] && full.right[21] && full.right[44] && full.right[51] && full.right[53]);
    for (const auto &[name, spelling] : testsupport::shownSpellings(QStringLiteral("%1"))) {
        DynamicsAnswers a;
        for (std::size_t k = 0; k < a.size(); ++k)
            a[k] = spelling.arg(right[k]);
        const DynamicsScore s = scoreDynamicsTasks(tasks(), a);
        EXPECT_EQ(s.total, full.total) << name;
        EXPECT_EQ(s.right, full.right) << name;

        auto rightWith = [&](int box, const char *typed) {
            DynamicsAnswers b = right;
            b[std::size_t(box)] = spelling.arg(QString::fromUtf8(typed));
            return scoreDynamicsTasks(tasks(), b).right[std::size_t(box)];
        };
        EXPECT_TRUE(rightWith(9, "y = 0")) << name;
        EXPECT_FALSE(rightWith(9, "Y=0")) << name;
        for (const char *form : {"=1", "= 1", "等于1"})
            EXPECT_TRUE(rightWith(44, form)) << name << " " << form;
        for (const char *form : {"等于 1", "=1.0", "1"})
            EXPECT_FALSE(rightWith(44, form)) << name << " " << form;
        EXPECT_TRUE(rightWith(46, "小于1")) << name;
        EXPECT_TRUE(rightWith(51, "= 0.125")) << name;
        EXPECT_FALSE(rightWith(51, "0.125=")) << name;
        EXPECT_TRUE(rightWith(53, ">0.125")) << name;
    }
    for (const auto &[name, text] : testsupport::emptySpellings())
        for (int box : {9, 21, 44, 45, 46, 51, 53}) {
            DynamicsAnswers a = right;
            a[std::size_t(box)] = text;
            EXPECT_FALSE(scoreDynamicsTasks(tasks(), a).right[std::size_t(box)]) << name << " box " << box;
        }
}
