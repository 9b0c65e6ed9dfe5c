#include "experiments/markov_chains/markov_model.h"
#include "experiments/numbers_model.h"
#include "platform/random.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;

namespace {

// A page whose data is fixed: the stochastic matrix P of the work-area example in
// tasks 3 and 4, and small chains in tasks 5 to 7.
MarkovTasks fixedTasks()
{
    MarkovTasks t;
    const char *p[9] = {"0.5", "0.2", "0.3", "0.3", "0.6", "0.3", "0.2", "0.2", "0.4"};
    for (int k = 0; k < 9; ++k) {
        t.Labdata(k) = t.Labdata(9 + k) = t.Labdata(18 + k) = t.Labdata(27 + k) = QString::fromLatin1(p[k]);
    }
    t.LabJD(0) = QStringLiteral("1");
    t.LabJD(1) = QStringLiteral("1");
    t.Label1_12 = QStringLiteral("100");
    t.Label1_19 = QStringLiteral("60");
    t.Labdata(36) = QStringLiteral("0.2");
    t.Labdata(37) = QStringLiteral("0.3");
    t.Labdata(38) = QStringLiteral("0.5");
    const char *rest[] = {"70", "30", "20", "80", "95", "50", "10", "50", "30",
                          "20", "10", "60", "40", "30", "20", "40", "50", "10"};
    for (int k = 0; k < 18; ++k)
        t.Labdata(39 + k) = QString::fromLatin1(rest[k]);
    return t;
}

QString text(double v) { return numberText(v); }

// Every answer right, computed from the page's own numbers.
MarkovAnswers rightAnswers(const MarkovTasks &t)
{
    MarkovAnswers a;
    a[0] = t.LabJD(0);
    a[1] = t.LabJD(1);
    const Matrix3 r3 = matrixPower(labelMatrix(t, 18), 100);
    for (int k = 0; k < 3; ++k)
        a[2 + k] = text(std::round(r3[k][0] * 1e6) / 1e6);
    for (int k = 0; k < 9; ++k)
        a[5 + k] = text(std::round(r3[k / 3][k % 3] * 1e6) / 1e6);
    a[14] = QStringLiteral("把幂的任一列作为稳态向量");
    const Vector3 y4 = multiply(matrixPower(labelMatrix(t, 27), 60),
                                {numberValue(t.Labdata(36)), numberValue(t.Labdata(37)), numberValue(t.Labdata(38))});
    for (int k = 0; k < 3; ++k)
        a[15 + k] = text(std::round(y4[k] * 1e6) / 1e6);
    // Task 5: columns (0.7, 0.3) and (0.2, 0.8).
    a[18] = "0.7", a[19] = "0.2", a[20] = "0.3", a[21] = "0.8";
    a[22] = "1", a[23] = "0";
    a[24] = "45"; // 0.3 * 0.7 + 0.8 * 0.3 = 0.45
    // Task 6: a = 0.95, b = 0.5, c = 0.1.
    a[25] = "0.95", a[26] = "0.5", a[27] = "0.05", a[28] = "0.5";
    Matrix3 m6{};
    m6[0][0] = 0.95, m6[1][1] = 0.5, m6[1][0] = 0.05, m6[0][1] = 0.5;
    const Vector3 x6{0.9, 0.1, 0};
    a[29] = text(std::round(100 * multiply(m6, x6)[1] * 100) / 100);
    a[30] = text(std::round(100 * multiply(matrixPower(m6, 2), x6)[1] * 100) / 100);
    a[31] = text(std::round(multiply(matrixPower(m6, 4), {1, 0, 0})[0] * 1e7) / 1e7);
    // Task 7: columns (0.5, 0.3, 0.2), (0.1, 0.6, 0.3), (0.4, 0.3, 0.3).
    const char *m7[9] = {"0.5", "0.1", "0.4", "0.3", "0.6", "0.3", "0.2", "0.3", "0.3"};
    for (int k = 0; k < 9; ++k)
        a[32 + k] = QString::fromLatin1(m7[k]);
    Matrix3 m{};
    for (int k = 0; k < 9; ++k)
        m[k / 3][k % 3] = numberValue(a[32 + k]);
    a[41] = text(std::round(multiply(m, {0.2, 0.4, 0.4})[2] * 1e7) / 1e7);
    a[42] = text(std::round(multiply(matrixPower(m, 3), {0.4, 0.5, 0.1})[0] * 1e7) / 1e7);
    return a;
}

} // namespace

TEST(MarkovModel, PowerOfZeroOrLessIsTheIdentity)
{
    const MarkovTasks t = fixedTasks();
    EXPECT_EQ(matrixPower(labelMatrix(t, 18), 0), identity3());
    EXPECT_EQ(matrixPower(labelMatrix(t, 18), -3), identity3());
    EXPECT_EQ(markov_area::power(labelMatrix(t, 18), 0), identity3());
}

TEST(MarkovModel, ColumnsAddingUpToJustAboveNinetyHundredthsAreDrawnAgain)
{
    platform::RandomScript script;
    script.setFallback(true);
    // 0.34 + 0.56 is just above the double 0.9; 0.45 + 0.45 is not.
    script.push({0.345, 0.565, 0.105, 0.205, 0.455, 0.455, 0.1, 0.1, 0.1});
    const MarkovTasks t = drawMarkovTasks();
    EXPECT_EQ(t.Labdata(0), "0.1");
    EXPECT_EQ(t.Labdata(3), "0.2");
    EXPECT_EQ(t.Labdata(6), "0.7");
    EXPECT_EQ(t.Labdata(1), "0.45");
    EXPECT_EQ(t.Labdata(4), "0.45");
    EXPECT_EQ(t.Labdata(7), "0.1");
}

TEST(MarkovModel, TaskOneSpoilsOneOfTheFirstEightEntries)
{
    struct Case {
        double position, kind;
        int index;
        const char *expected;
    };
    // Columns (0, 0.5, 0.5), (0.2, 0.3, 0.5), (0.1, 0.1, 0.8).
    const Case cases[] = {
        {0.0, 0.2, 0, "0.7"}, {0.0, 0.7, 0, "0.8"}, {0.99, 0.2, 7, "0"}, {0.99, 0.7, 7, "-0.5"}, {0.5, 0.7, 4, "-0.3"}};
    for (const Case &c : cases) {
        platform::RandomScript script;
        script.setFallback(true);
        script.push({0.001, 0.501, 0.201, 0.301, 0.101, 0.101, 0.9, c.position, c.kind});
        const MarkovTasks t = drawMarkovTasks();
        EXPECT_EQ(t.Labdata(c.index), c.expected) << c.index;
        EXPECT_EQ(t.Labdata(8), "0.8");
        EXPECT_EQ(t.LabJD(0), "0");
        EXPECT_FALSE(isStochastic(labelMatrix(t, 0)));
    }
}

TEST(MarkovModel, RegularityIsReadFromTheMatrix)
{
    auto matrix = [](std::initializer_list<double> rows) {
        Matrix3 m{};
        auto it = rows.begin();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = *it++;
        return m;
    };
    // A cycle through all three states is periodic; a self-loop on it makes it regular.
    EXPECT_FALSE(isRegular(matrix({0, 1, 0, 0, 0, 1, 1, 0, 0})));
    EXPECT_TRUE(isRegular(matrix({0.5, 1, 0, 0, 0, 1, 0.5, 0, 0})));
    // An absorbing state is not regular.
    EXPECT_FALSE(isRegular(matrix({0.2, 0, 1, 0.3, 1, 0, 0.5, 0, 0})));
    // The branch the table keys "regular" with column 0 = (0, 0, 1): periodic, so "no".
    platform::RandomScript script;
    script.setFallback(true);
    script.push({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2});      // task 1: three columns, not spoiled
    script.push({0.0, 0.0, 0.1, 0.1, 0.1, 0.1, 0.9, 0.7}); // task 2: m = 7, column 0 = (0, 0, 1)
    const MarkovTasks t = drawMarkovTasks();
    EXPECT_EQ(t.Labdata(9), "0");
    EXPECT_EQ(t.Labdata(15), "1");
    EXPECT_EQ(t.LabJD(1), "0");
}

TEST(MarkovModel, TenThousandDrawsAreStochasticAndKeyedByTheirPowers)
{
    platform::seedRandom(20261217);
    for (int draw = 0; draw < 10000; ++draw) {
        const MarkovTasks t = drawMarkovTasks();
        ASSERT_EQ(t.LabJD(0) == "1", isStochastic(labelMatrix(t, 0))) << draw;
        for (int base : {9, 18, 27})
            ASSERT_TRUE(isStochastic(labelMatrix(t, base))) << draw << " " << base;
        // Regular exactly when a high power is positive everywhere.
        const Matrix3 high = matrixPower(labelMatrix(t, 9), 40);
        bool positive = true;
        for (const auto &row : high)
            for (double v : row)
                positive = positive && v > 0;
        ASSERT_EQ(t.LabJD(1) == "1", positive) << draw;
        const double x0 = numberValue(t.Labdata(36)) + numberValue(t.Labdata(37)) + numberValue(t.Labdata(38));
        ASSERT_NEAR(x0, 1, 1e-9);
        ASSERT_NEAR(numberValue(t.Labdata(39)) + numberValue(t.Labdata(40)), 100, 1e-9);
        ASSERT_NEAR(numberValue(t.Labdata(41)) + numberValue(t.Labdata(42)), 100, 1e-9);
        const double a = numberValue(t.Labdata(43)), b = numberValue(t.Labdata(44)), c = numberValue(t.Labdata(45));
        ASSERT_TRUE(a >= 91 && a <= 99 && a == std::floor(a)) << t.Labdata(43).toStdString();
        ASSERT_TRUE(b >= 30 && b <= 70 && c >= 0 && c <= 21);
        ASSERT_NEAR(numberValue(t.Labdata(46)) + numberValue(t.Labdata(47)) + numberValue(t.Labdata(48)), 100, 1e-9);
        ASSERT_LE(numberValue(t.Labdata(53)) + numberValue(t.Labdata(54)), 100.0);
        ASSERT_LE(numberValue(t.Labdata(55)) + numberValue(t.Labdata(56)), 100.0);
        const int n = t.Label1_12.toInt(), k = t.Label1_19.toInt();
        ASSERT_TRUE(n >= 80 && n <= 259 && k >= 50 && k <= 149);
    }
}

TEST(MarkovModel, EveryAnswerRightScoresNinety)
{
    const MarkovTasks t = fixedTasks();
    const MarkovScore s = scoreMarkovTasks(t, rightAnswers(t));
    EXPECT_EQ(s.total, MarkovFullScore);
    EXPECT_EQ(s.taskPoints, (std::array<int, 7>{5, 5, 15, 5, 20, 20, 20}));
    for (int b = 0; b < MarkovBoxCount; ++b)
        EXPECT_TRUE(s.right[b]) << b;
}

TEST(MarkovModel, ItemsNeedEveryBoxFilledAndRight)
{
    const MarkovTasks base = fixedTasks();
    // Two of three steady-state components right score nothing for that item.
    MarkovAnswers a = rightAnswers(base);
    a[4] = "0.9";
    MarkovScore s = scoreMarkovTasks(base, a);
    EXPECT_EQ(s.taskPoints[2], 10);
    EXPECT_FALSE(s.right[2] || s.right[3] || s.right[4]);

    // The conclusion with its closing full stop is not one of the accepted texts.
    a = rightAnswers(base);
    a[14] = QStringLiteral("当幂的次数很大时，可把幂的任一列作为稳态向量。");
    EXPECT_FALSE(scoreMarkovTasks(base, a).right[14]);
    a[14] = QStringLiteral("  当幂的次数很大时，可把幂的任一列作为稳态向量　");
    EXPECT_TRUE(scoreMarkovTasks(base, a).right[14]);

    // The initial vector of task 5 is exactly (1, 0).
    a = rightAnswers(base);
    a[22] = "1.0001";
    EXPECT_FALSE(scoreMarkovTasks(base, a).right[22]);
}

TEST(MarkovModel, ABoxMustBeginWithANumberEvenWhereTheKeyIsZero)
{
    // Task 1 keyed "no" (0) and task 5's second start component (exactly 0): only a box
    // that begins with a number can be right; its leading number is what counts.
    MarkovTasks t = fixedTasks();
    t.LabJD(0) = "0";
    struct Case {
        const char *typed;
        bool right;
    };
    const Case cases[] = {{"", false}, {"   ", false}, {"\u3000", false}, {"abc", false}, {"x0", false},
                          {"0", true}, {" 0 ", true},  {"0abc", true},    {"0.0", true},  {"1", false}};
    for (int box : {0, 23})
        for (const Case &c : cases) {
            MarkovAnswers a = rightAnswers(t);
            a[box] = QString::fromUtf8(c.typed);
            const MarkovScore s = scoreMarkovTasks(t, a);
            EXPECT_EQ(s.right[box], c.right) << box << " '" << c.typed << "'";
            EXPECT_EQ(s.total, c.right ? MarkovFullScore : MarkovFullScore - 5) << box << " '" << c.typed << "'";
        }
}

TEST(MarkovModel, PercentAndProbabilityBoxesAllowHalfAUnitOfTheirForm)
{
    const MarkovTasks t = fixedTasks();
    struct Case {
        int box;
        double offset;
        bool right;
    };
    // Box 24 is typed in percent (45 for 0.45), box 31 and 41 as probabilities.
    const Case cases[] = {{24, 0.49, true},   {24, -0.49, true},   {24, 0.51, false},   {24, 10, false},
                          {31, 0.0049, true}, {31, -0.0049, true}, {31, 0.0051, false}, {41, 0.006, false}};
    for (const Case &c : cases) {
        MarkovAnswers a = rightAnswers(t);
        a[c.box] = numberText(numberValue(a[c.box]) + c.offset);
        EXPECT_EQ(scoreMarkovTasks(t, a).right[c.box], c.right) << c.box << " " << c.offset;
    }
    // A percentage typed into a probability box fails.
    MarkovAnswers a = rightAnswers(t);
    a[41] = numberText(100 * numberValue(a[41]));
    EXPECT_FALSE(scoreMarkovTasks(t, a).right[41]);
    EXPECT_EQ(markovAnswerForm(24), AnswerForm::Percent);
    EXPECT_EQ(markovAnswerForm(42), AnswerForm::Probability);
}

TEST(MarkovModel, KeysExactlyHalfwayTakeEitherNeighbourOfTheirForm)
{
    // Task 6 with a = 95 %, b = 50 %, c = 10 %: a month on, 0.05 * 0.9 + 0.5 * 0.1 =
    // 0.095 of the customers are at the second shop, exactly 9.5 %, which floating
    // point puts a hair to one side. Both whole percentages beside it are right, and
    // nothing further away.
    const MarkovTasks t = fixedTasks();
    struct Case {
        int box;
        const char *typed;
        bool right;
    };
    const Case cases[] = {{29, "9", true},     {29, "10", true},     {29, "9.5", true},
                          {29, "8.99", false}, {29, "10.01", false}, {24, "45", true},
                          {24, "44.5", true},  {24, "44", false},    {24, "46", false}};
    for (const Case &c : cases) {
        MarkovAnswers a = rightAnswers(t);
        a[c.box] = QString::fromLatin1(c.typed);
        EXPECT_EQ(scoreMarkovTasks(t, a).right[c.box], c.right) << c.box << " " << c.typed;
    }
    // A probability exactly halfway between two hundredths: task 7's first group 25 %,
    // 35 %, 40 % gives 0.2 * 0.25 + 0.3 * 0.35 + 0.3 * 0.4 = 0.275 in the country.
    MarkovTasks half = fixedTasks();
    half.Labdata(53) = "25";
    half.Labdata(54) = "35";
    for (const char *typed : {"0.27", "0.28", "0.275"}) {
        MarkovAnswers a = rightAnswers(half);
        a[41] = QString::fromLatin1(typed);
        EXPECT_TRUE(scoreMarkovTasks(half, a).right[41]) << typed;
    }
    for (const char *typed : {"0.26", "0.29", "0.2649"}) {
        MarkovAnswers a = rightAnswers(half);
        a[41] = QString::fromLatin1(typed);
        EXPECT_FALSE(scoreMarkovTasks(half, a).right[41]) << typed;
    }
}

TEST(MarkovModel, HalfwayKeysOfManyDrawsAreDecidedAlikeWhicheverWayTheyRound)
{
    // Over many drawn pages, whenever a percentage key is exactly halfway the two
    // neighbours both score, and otherwise exactly one whole percentage does.
    platform::seedRandom(55);
    int halfways = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const MarkovTasks t = drawMarkovTasks();
        MarkovAnswers a = rightAnswers(t);
        for (int box : {29, 30}) {
            int right = 0;
            for (int typed = 0; typed <= 100; ++typed) {
                a[box] = QString::number(typed);
                right += scoreMarkovTasks(t, a).right[box] ? 1 : 0;
            }
            ASSERT_GE(right, 1) << draw << " " << box;
            ASSERT_LE(right, 2) << draw << " " << box;
            halfways += right == 2 ? 1 : 0;
        }
    }
    EXPECT_GT(halfways, 0);
}

TEST(MarkovArea, SteadyStateOfPMinusI)
{
    Matrix3 a{};
    const double rows[9] = {-0.5, 0.2, 0.3, 0.3, -0.4, 0.3, 0.2, 0.2, -0.6};
    for (int k = 0; k < 9; ++k)
        a[k / 3][k % 3] = rows[k];
    const auto s = markov_area::nonzeroSolution(a);
    ASSERT_EQ(s.result, markov_area::SolveResult::Solved);
    EXPECT_FALSE(s.twoVariables);
    EXPECT_EQ(numberText(s.x[0]), "0.3214");
    EXPECT_EQ(numberText(s.x[1]), "0.4286");
    EXPECT_EQ(numberText(s.x[2]), "0.25");
}

TEST(MarkovArea, SolverCasesAndMessages)
{
    using markov_area::SolveResult;
    Matrix3 zero{};
    EXPECT_EQ(markov_area::nonzeroSolution(zero).result, SolveResult::NoMatrix);

    // A third row adding up to 0.5 counts as empty (halves to even); 0.75 does not.
    Matrix3 two{};
    two[0][0] = -0.3, two[0][1] = 0.6, two[1][0] = 0.3, two[1][1] = -0.6, two[2][0] = 0.25, two[2][2] = 0.25;
    auto s = markov_area::nonzeroSolution(two);
    ASSERT_EQ(s.result, SolveResult::Solved);
    EXPECT_TRUE(s.twoVariables);
    EXPECT_EQ(numberText(s.x[0]), "0.6667");
    EXPECT_EQ(numberText(s.x[2]), "0.3333");

    // A zero leading coefficient of a two-variable system is refused, not divided by.
    Matrix3 pivot{};
    pivot[0][1] = 1;
    EXPECT_EQ(markov_area::nonzeroSolution(pivot).result, SolveResult::Faulty);
    // A vanishing leading minor, and a solution adding up to zero.
    Matrix3 minor{};
    minor[0][0] = 1, minor[0][1] = 2, minor[1][0] = 2, minor[1][1] = 4, minor[2][2] = 1;
    EXPECT_EQ(markov_area::nonzeroSolution(minor).result, SolveResult::Faulty);
    Matrix3 sum{};
    sum[0][0] = 1, sum[0][1] = 1;
    EXPECT_EQ(markov_area::nonzeroSolution(sum).result, SolveResult::Faulty);
}

TEST(MarkovArea, ResultsAreCutToFourDecimals)
{
    EXPECT_EQ(numberText(cut4(-0.12346)), "-0.1234");
    EXPECT_EQ(numberText(cut4(0.12346)), "0.1235");
    Matrix3 p{};
    p[0][0] = 0.5, p[1][0] = 0.5, p[0][1] = 0.25, p[1][1] = 0.75, p[2][2] = 1;
    const Vector3 y = markov_area::stateAfter(p, {1, 0, 0}, 1);
    EXPECT_EQ(y, (Vector3{0.5, 0.5, 0}));
}

TEST(Numbers, NumberTextIsTheShortestGeneralForm)
{
    EXPECT_EQ(numberText(0.37), "0.37");
    EXPECT_EQ(numberText(100 * 0.37), "37");
    EXPECT_EQ(numberText(1 - 0.34 - 0.55), "0.11");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(singleText(100.0f * 0.91f), "91");
    EXPECT_EQ(numberText(100 * (1.1 - 1)), "10");
}

// Every box is read as it shows: the right page pasted with carriage returns, line feeds,
// tabs or full-width blanks around each answer scores as typed, the conclusion's every
// accepted text included; a blank inside the conclusion counts, a box of blanks is wrong.
TEST(MarkovModel, EveryBoxIsReadAsItShows)
{
    const MarkovTasks base = fixedTasks();
    const MarkovAnswers right = rightAnswers(base);
    const MarkovScore full = scoreMarkovTasks(base, right);
    for (const auto &[name, spelling] : testsupport::shownSpellings(QStringLiteral("%1"))) {
        MarkovAnswers a;
        for (std::size_t k = 0; k < a.size(); ++k)
            a[k] = right[k].isEmpty() ? QString() : spelling.arg(right[k]);
        const MarkovScore s = scoreMarkovTasks(base, a);
        EXPECT_EQ(s.total, full.total) << name;
        EXPECT_EQ(s.right, full.right) << name;
        for (const QString &conclusion : markovConclusions()) {
            a[14] = spelling.arg(conclusion);
            EXPECT_TRUE(scoreMarkovTasks(base, a).right[14]) << name;
            a[14] = spelling.arg(conclusion.left(3) + QLatin1Char(' ') + conclusion.mid(3));
            EXPECT_FALSE(scoreMarkovTasks(base, a).right[14]) << name << ", a blank inside";
        }
    }
    for (const auto &[name, text] : testsupport::emptySpellings()) {
        MarkovAnswers a = right;
        a[14] = text;
        EXPECT_FALSE(scoreMarkovTasks(base, a).right[14]) << name;
    }
}
