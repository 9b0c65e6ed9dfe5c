#include "experiments/transformations/experiment4_model.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace experiments;

namespace {

RandomSource script(std::vector<double> draws)
{
    auto shared = std::make_shared<std::vector<double>>(std::move(draws));
    auto index = std::make_shared<std::size_t>(0);
    return [shared, index] { return (*shared)[(*index)++]; };
}

TEST(Experiment4Model, TaskSevenDraws)
{
    // a = 2, c = -1 and a k draw of 0, which becomes 0.3.
    const SingularTask t = drawSingularTask(script({6.5 / 9, 2.5 / 9, 1.0 / 3}));
    EXPECT_EQ(t.labels, (std::array<QString, 4>{"1", "-0.5", "0.6", "-0.3"}));
    // c equal to a becomes -a.
    EXPECT_EQ(drawSingularTask(script({6.5 / 9, 6.5 / 9, 0.5})).c, -2);

    std::mt19937_64 engine(4);
    std::uniform_real_distribution<double> uniform(0, 1);
    const RandomSource rnd = [&] { return uniform(engine); };
    for (int draw = 0; draw < 10000; ++draw) {
        const SingularTask s = drawSingularTask(rnd);
        ASSERT_NE(s.a, 0);
        ASSERT_NE(s.c, 0);
        ASSERT_NE(s.a, s.c);
        ASSERT_NE(s.k, 0);
        for (const QString &label : s.labels)
            ASSERT_LE(std::abs(numberValue(label)), 2) << draw;
        // Determinant 0 and the slope 2k.
        const double a = numberValue(s.labels[0]), b = numberValue(s.labels[1]), c = numberValue(s.labels[2]),
                     d = numberValue(s.labels[3]);
        ASSERT_NEAR(a * d - b * c, 0, 1e-12);
        ASSERT_TRUE(slopePasses(numberText(2 * s.k), s.labels[0], s.labels[2])) << draw;
    }
}

TEST(Experiment4Model, TaskEightDraws)
{
    EXPECT_EQ(adjustComposite({1, 0, 0, 1}), (std::array<int, 4>{-1, 2, 0, -1}));
    EXPECT_EQ(adjustComposite({0, 1, 1, 0}), (std::array<int, 4>{-2, 1, 1, 0}));
    EXPECT_EQ(adjustComposite({1, 1, 0, 1}), (std::array<int, 4>{-1, -1, 0, -1}));
    std::mt19937_64 engine(8);
    std::uniform_real_distribution<double> uniform(0, 1);
    const RandomSource rnd = [&] { return uniform(engine); };
    for (int draw = 0; draw < 10000; ++draw) {
        const auto p = drawCompositeTask(rnd);
        ASSERT_NE(p[0] * p[3] - p[1] * p[2], 0);
        int zeros = 0;
        for (int v : p) {
            ASSERT_GE(v, -2);
            ASSERT_LE(v, 2);
            zeros += v == 0;
        }
        ASSERT_LT(zeros, 2);
        ASSERT_FALSE(p[0] == 1 && p[3] == 1);
    }
}

TEST(Experiment4Model, CountRule)
{
    EXPECT_EQ(enabledFactorBoxes(QStringLiteral("2")), 8);
    EXPECT_EQ(enabledFactorBoxes(QStringLiteral("3")), 12);
    EXPECT_EQ(enabledFactorBoxes(QStringLiteral("2.5")), 10);
    for (const char *none : {"0", "5", "x", ""})
        EXPECT_EQ(enabledFactorBoxes(QString::fromLatin1(none)), 0) << none;
}

TEST(Experiment4Model, ScoringRules)
{
    for (const char *yes : {"0.5", "2", "k", " k "})
        EXPECT_TRUE(factorPasses(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"1", "0", "-2", "K", "kk", ""})
        EXPECT_FALSE(factorPasses(QString::fromLatin1(no))) << no;
    EXPECT_TRUE(slopePasses(QStringLiteral("0.2"), QStringLiteral("1.5"), QStringLiteral("0.3")));
    EXPECT_FALSE(slopePasses(QStringLiteral("y=0.2x"), QStringLiteral("1.5"), QStringLiteral("0.3")));
    EXPECT_TRUE(slopePasses(QStringLiteral("-1.2"), QStringLiteral("-0.5"), QStringLiteral("0.6")));
    EXPECT_FALSE(slopePasses(QStringLiteral("0.2"), QStringLiteral("0"), QStringLiteral("0.3")));

    std::array<QString, 38> boxes;
    const std::array<QString, 8> labels{"1.5", "-1", "0.3", "-0.2", "1", "1", "0", "2"};
    const char *right[20] = {"-1", "0",  "0", "1", "0", "-1", "-1", "0", "-1",  "0",
                             "0",  "-1", "1", "0", "0", "k",  "1",  "0", "0.5", "1"};
    for (int n = 0; n < 20; ++n)
        boxes[n] = QString::fromLatin1(right[n]);
    boxes[20] = QStringLiteral("0.2");
    // [[1, 1], [0, 2]] = (stretch y by 2) · (shear x by 1): first the shear.
    boxes[21] = QStringLiteral("2");
    const char *factors[8] = {"1", "1", "0", "1", "1", "0", "0", "2"};
    for (int n = 0; n < 8; ++n)
        boxes[22 + n] = QString::fromLatin1(factors[n]);
    TransformMarks m = scoreTransformations(boxes, labels);
    EXPECT_EQ(m.points, 100);

    // The factors in the wrong order: the product differs.
    for (int n = 0; n < 4; ++n)
        std::swap(boxes[22 + n], boxes[26 + n]);
    EXPECT_FALSE(scoreTransformations(boxes, labels).passed[6]);
    // The data matrix then the identity passes; one factor alone never does.
    for (int n = 0; n < 4; ++n) {
        boxes[22 + n] = labels[4 + n];
        boxes[26 + n] = QString::fromLatin1(n == 0 || n == 3 ? "1" : "0");
    }
    EXPECT_TRUE(scoreTransformations(boxes, labels).passed[6]);
    boxes[21] = QStringLiteral("1");
    EXPECT_FALSE(scoreTransformations(boxes, labels).passed[6]);
    boxes[21] = QStringLiteral("2.5");
    EXPECT_FALSE(scoreTransformations(boxes, labels).passed[6]);

    // An empty box is never right, even where the key is 0.
    boxes[1] = QString();
    EXPECT_FALSE(scoreTransformations(boxes, labels).passed[0]);
    std::array<QString, 38> empty;
    EXPECT_EQ(scoreTransformations(empty, labels).points, 0);
}

TEST(Experiment4Model, TheFaceAndItsImages)
{
    const Face f = initialFace();
    ASSERT_EQ(f.outline.size(), 361u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const QPointF &p : f.outline) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    EXPECT_NEAR(minX, 0, 1e-3);
    EXPECT_NEAR(maxX, 1000, 1e-3);
    EXPECT_NEAR(minY, 0, 1e-3);
    EXPECT_NEAR(maxY, 1000, 1e-3);
    const Face turned = transformed(f, 0, -1, 1, 0);
    EXPECT_EQ(turned.nose[2], QPointF(-625, 500));
    const Face collapsed = transformed(f, 0, 0, 0, 0);
    for (const QPointF &p : collapsed.mouth)
        ASSERT_EQ(p, QPointF(0, 0));
}

// The work area warns of a matrix entry beyond 2 by its exact value; a cell that is no
// number (or not yet one) is beyond nothing.
TEST(Experiment4Model, AnEntryIsBeyondTwoByItsExactValue)
{
    const struct {
        const char *text;
        bool beyond;
    } cases[] = {
        {"5/2", true},   {"-5/2", true},   {"2.5", true},  {"-3", true},    {"2.0000000000000001", true},
        {"1e300", true}, {"3/2", false},   {"4/2", false}, {"2", false},    {"-2", false},
        {"2.0", false},  {"0.5/2", false}, {"3", true},    {"-", false},    {"3/", false},
        {"", false},     {"abc", false},   {"5/0", false}, {" 5/2 ", true}, {"1.9999999999999999", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entryBeyondTwo(QString::fromLatin1(c.text)), c.beyond) << c.text;
}

} // namespace

// Every box is read as it shows: a right page pasted with carriage returns, line feeds,
// tabs or full-width blanks around each answer is still right, the factor letter and the
// slope included; a blank inside the letter counts, and a box of blanks is never right.
TEST(Experiment4Model, EveryBoxIsReadAsItShows)
{
    const std::array<QString, 8> labels{"1.5", "-1", "0.3", "-0.2", "1", "1", "0", "2"};
    const char *right[30] = {"-1", "0", "0", "1",   "0", "-1",  "-1", "0", "-1", "0", "0", "-1", "1", "0", "0",
                             "k",  "1", "0", "0.5", "1", "0.2", "2",  "1", "1",  "0", "1", "1",  "0", "0", "2"};
    for (const auto &[name, spelling] : testsupport::shownSpellings(QStringLiteral("%1"))) {
        std::array<QString, 38> boxes;
        for (int n = 0; n < 30; ++n)
            boxes[n] = spelling.arg(QString::fromLatin1(right[n]));
        EXPECT_EQ(scoreTransformations(boxes, labels).points, 100) << name;
        for (const char *factor : {"k", "0.5", "2"})
            EXPECT_TRUE(factorPasses(spelling.arg(QString::fromLatin1(factor)))) << name << " " << factor;
        for (const char *factor : {"k k", "K", "kk", "1"})
            EXPECT_FALSE(factorPasses(spelling.arg(QString::fromLatin1(factor)))) << name << " " << factor;
        EXPECT_TRUE(slopePasses(spelling.arg(QStringLiteral("0.2")), QStringLiteral("1.5"), QStringLiteral("0.3")))
            << name;
        // The slope's value is read as every number box reads one: a blank inside a
        // number is skipped, an exponent is part of it.
        EXPECT_TRUE(slopePasses(spelling.arg(QStringLiteral("0. 2")), QStringLiteral("1.5"), QStringLiteral("0.3")))
            << name;
        EXPECT_TRUE(slopePasses(spelling.arg(QStringLiteral("2E-1")), QStringLiteral("1.5"), QStringLiteral("0.3")))
            << name;
        EXPECT_FALSE(slopePasses(spelling.arg(QStringLiteral("0.21")), QStringLiteral("1.5"), QStringLiteral("0.3")))
            << name;
    }
    for (const auto &[name, text] : testsupport::emptySpellings()) {
        EXPECT_FALSE(factorPasses(text)) << name;
        EXPECT_FALSE(slopePasses(text, QStringLiteral("0.5"), QStringLiteral("0"))) << name;
    }
}
