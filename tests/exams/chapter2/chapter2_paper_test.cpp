// The chapter-2 paper's generators, driven by scripted random draws.

#include "exams/chapter2/chapter2_paper.h"

#include "data/shared_state.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace exams;

namespace {

// The draw r for which trunc(n r + c) is v.
double r(int n, int c, int v)
{
    if (v > 0)
        return (v - c + 0.5) / n;
    if (v < 0)
        return (v - c - 0.5) / n;
    return double(-c) / n;
}
double entry(int v) { return r(19, -9, v); }   // trunc(19 r - 9)
double small(int v) { return r(13, -6, v); }   // trunc(13 r - 6)
double size(int v) { return r(7, 2, v); }      // floor(7 r) + 2
double q2entry(int v) { return r(18, -9, v); } // trunc(18 r - 9)
constexpr double up = 0.9;
constexpr double down = 0.5; // exactly one half does not come up

void pushEntries(platform::RandomScript &script, std::initializer_list<int> values, double (*form)(int) = entry)
{
    for (int v : values)
        script.push(form(v));
}

// Script of one whole paper, question by question, built from worked examples.
void pushWholePaper(platform::RandomScript &s)
{
    // 1: the product, sizes not made to fit, A 2x3 and B 3x5 (they fit anyway).
    s.push({down, down, size(2), size(3), size(3), size(5)});
    // 2: a nonsingular A with a = b, made singular: first column zero.
    pushEntries(s, {3, 3, 1, 2}, q2entry);
    s.push(up);
    // 3: inverse, B then A.
    s.push({up, down});
    // 4: s1 = s3 = 4 drawn, coin down: both square of order 4.
    s.push({size(4), size(7), size(4), size(2), down});
    // 5: n = 77.
    s.push(r(77, 2, 77));
    // 6: M, x in row 1 column 2, y's column drawn 2 (again) then 3.
    pushEntries(s, {1, 2, 3, 4, 5, 6});
    s.push({up, r(3, 1, 2), r(3, 1, 2), r(3, 1, 3)});
    // 7: n = 3, d drawn 0 then 6, k drawn 0 then -2, inverse: |-2 A^-1| = -8/6.
    s.push({r(3, 2, 3), entry(0), entry(6), r(7, -3, 0), r(7, -3, -2), up});
    // 8: A, B, p = q = 2, 2A - 2B.
    pushEntries(s, {1, 2, 3, 4, 1, 0, 0, 0});
    s.push({r(4, 2, 2), r(4, 2, 2), up});
    // 9: A singular first, B, then A = diag(2, 4).
    pushEntries(s, {1, 2, 2, 4, 1, 0, 2, 3, 2, 0, 0, 4});
    // 10: rows (0, 5, -1) and (0, 0, 0).
    pushEntries(s, {0, 5, -1, 0, 0, 0});
    // 11: 26 entries (5 and -3 first; C's second column zero), k = 2, m = 4, coin up.
    pushEntries(s, {5, -3, 1, 2, 0, 1, -1, 3, 1, 0, 2, -2, 1, 1, 0, 3, 1, 2, -1, 0, 1, 0, 2, 0, -3, 0});
    s.push({r(8, 2, 2), r(8, 2, 4), up});
    // 12: the draw whose adjustment runs out, then a fresh matrix of determinant 1
    //     (one of its entries first drawn 0).
    pushEntries(s, {-1, 1, 1, -5, -5, -5, -5, -5, -5}, small);
    pushEntries(s, {1, 0, 1, 1, 1, 2, 1, 1, 1, 2}, small);
    // 13: B = diag(-1, 3, 2): B - E = diag(-2, 2, 1).
    pushEntries(s, {-1, 0, 0, 0, 3, 0, 0, 0, 2}, small);
    // 14: z = 2, 2, 5, j = 1: z1 = -2, then z1 + z2 = 0 turns z2 to -2.
    s.push({r(12, 1, 2), r(12, 1, 2), r(12, 1, 5), r(3, 1, 1)});
    // 15: upper block all ones (adjusted), lower block of determinant -3, n = 3.
    pushEntries(s, {1, 1, 1, 1, 1, 2, 1, -1}, small);
    s.push(r(3, 2, 3));
    // 18: shuffle giving the order 1, 0, 2, 3, 4, 5, 6; matrix nonsingular first,
    //     then rows (2, 4) and (1, 2).
    s.push({r(7, 1, 2), r(6, 1, 1), r(5, 1, 1), r(4, 1, 1), r(3, 1, 1), r(2, 1, 1), r(1, 1, 1)});
    pushEntries(s, {1, 2, 3, 4, 2, 1, 4, 2});
    // 16 and 17: P singular first, then P = (2 1; 1 3).
    pushEntries(s, {1, 2, 2, 4, 2, 1, 1, 3});
}

// An independent 3x3 integer determinant.
std::int64_t det3(const std::vector<std::int64_t> &m)
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

std::vector<std::int64_t> numbers(const QString *texts, int count)
{
    std::vector<std::int64_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(texts[i].trimmed().toLongLong());
    return out;
}

} // namespace

TEST(Chapter2Paper, WholeDrawReproducesTheWorkedExamples)
{
    data::resetSharedState();
    platform::RandomScript script;
    pushWholePaper(script);
    Chapter2Paper p;
    generateChapter2Questions(p);
    EXPECT_EQ(script.remaining(), 0u) << "every draw is taken, in the fixed order";

    EXPECT_EQ(p.LabT2102, "2 * 3");
    EXPECT_EQ(p.LabT2105, "3 * 5");
    EXPECT_EQ(p.LabT2107, "A B");
    EXPECT_EQ(p.LabT1Jd, "1");

    EXPECT_EQ((QStringList{p.LabT2202, p.LabT2203, p.LabT2204, p.LabT2205}), (QStringList{"0", "3", "0", "6"}));
    EXPECT_EQ(p.LabT2Jd, "0");

    EXPECT_EQ(p.LabT2303, "-1");
    EXPECT_EQ(p.LabT2306, "-1");
    EXPECT_EQ(p.LabT2308, "-1");
    EXPECT_EQ(p.LabT2305, "B");
    EXPECT_EQ(p.LabT2307, "A");
    EXPECT_EQ(p.LabT3Jd, "1");

    EXPECT_EQ(p.LabT2402, "4*4");
    EXPECT_EQ(p.LabT2405, "4*4");
    EXPECT_EQ(p.LabT4Jd, "1");

    EXPECT_EQ(p.LabT2502, " 77");
    EXPECT_EQ(p.LabT5Jd, "1");

    const QStringList q6{"1", "x", "3", "4", "5", "6", "1", "2", "3", "4", "5", "y"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(p.LabT2602(i), q6[i]) << i;
    EXPECT_EQ(p.LabT6Jd(0), "2");
    EXPECT_EQ(p.LabT6Jd(1), "6");

    EXPECT_EQ(p.LabT2702, "3");
    EXPECT_EQ(p.LabT2704, "6");
    EXPECT_EQ(p.LabT2706, "-2");
    EXPECT_EQ(p.LabT2708, "-1");
    EXPECT_EQ(p.LabT7Jd, "-4/3");

    EXPECT_EQ(p.LabT2812, "2A - 2B");
    EXPECT_EQ((QStringList{p.LabT8Jd(0), p.LabT8Jd(1), p.LabT8Jd(2), p.LabT8Jd(3)}), (QStringList{"0", "4", "6", "8"}));

    const QStringList q9{"2", "0", "0", "4", "1", "0", "2", "3"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p.LabT2902(i), q9[i]) << i;
    EXPECT_EQ((QStringList{p.LabT9Jd(0), p.LabT9Jd(1), p.LabT9Jd(2), p.LabT9Jd(3)}),
              (QStringList{"1/2", "0", "1/2", "3/4"}));

    EXPECT_EQ(p.LabT21002, "x =    +5b-c");
    EXPECT_EQ(p.LabT21003, "y = 2a      ");
    const QStringList q10{"0", "5", "-1", "2", "0", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.LabT10Jd(i), q10[i]) << i;

    EXPECT_EQ(p.LabT21102(0), " 5");
    EXPECT_EQ(p.LabT21102(1), "-3");
    EXPECT_EQ(p.LabT21102(4), " 0");
    EXPECT_EQ(p.LabT21129, "2");
    EXPECT_EQ(p.LabT21131, "-4");
    {
        std::vector<std::int64_t> e;
        for (int i = 0; i < 26; ++i)
            e.push_back(p.LabT21102(i).trimmed().toLongLong());
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                std::int64_t ab = 0;
                for (int l = 0; l < 4; ++l)
                    ab += e[4 * i + l] * e[8 + 3 * l + j];
                EXPECT_EQ(p.LabT11Jd(3 * i + j), QString::number(2 * ab - 4 * e[20 + 2 * j + i])) << i << j;
            }
        EXPECT_EQ(p.LabT11Jd(6), "0") << "C's second column is zero";
    }

    const QStringList a12{" 1", " 1", " 1", " 1", " 2", " 1", " 1", " 1", " 2"};
    const QStringList inv12{"3", "-1", "-1", "-1", "1", "0", "-1", "0", "1"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(p.LabT21202(i), a12[i]) << i;
        EXPECT_EQ(p.LabT12Jd(i), inv12[i]) << i;
    }

    EXPECT_EQ(p.LabT21205(1), "-1");
    EXPECT_EQ(p.LabT21205(2), " 0");
    EXPECT_EQ(p.LabT21205(5), " 3");
    const QStringList key13{"1/2", "0", "0", "0", "3/2", "0", "0", "0", "2"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.LabT13Jd(i), key13[i]) << i;

    EXPECT_EQ(p.LabT21403, "-4A-E = O");
    EXPECT_EQ(p.LabT21405, "A-2E");
    EXPECT_EQ(p.LabT21408, "-2#-2#5");

    const QStringList q15{"1", "-1", "0", "0", "1", "1", "0", "0", "0", "0", "1", "2", "0", "0", "1", "-1"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p.LabT21502(i), q15[i]) << i;
    EXPECT_EQ(p.LabT21504, "3");
    EXPECT_EQ(p.LabT15Jd, "-216");

    const int order[8] = {0, 1, 0, 2, 3, 4, 5, 6};
    // The paper keeps its own order; the window copies it to the shared state after
    // the draw (form20_test checks that copy).
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(p.ProofStatementOrder(i), order[i]) << i;
    EXPECT_EQ((QStringList{p.LabCh2T18(0), p.LabCh2T18(1), p.LabCh2T18(2), p.LabCh2T18(3)}),
              (QStringList{" 2", " 1", " 4", " 2"}));
    EXPECT_EQ(kinds::imageLineText(p), "y=0.5x");

    EXPECT_EQ((QStringList{p.LabCh2T17(0), p.LabCh2T17(1), p.LabCh2T17(2), p.LabCh2T17(3)}),
              (QStringList{" 2", " 1", " 1", " 3"}));

    // The worked example of questions 16 and 17 on this paper.
    Chapter2Answers a;
    const char *vertices[8] = {"1", "1", "3", "2", "4", "5", "2", "4"};
    for (int i = 0; i < 8; ++i)
        a.TxtCh2T16(i) = vertices[i];
    a.TxtCh2T17(0) = "2"; // b11
    a.TxtCh2T17(2) = "1"; // b12
    a.TxtCh2T17(1) = "1"; // b21
    a.TxtCh2T17(3) = "3"; // b22
    a.TxtCh2T17(4) = "25";
    Chapter2Marks marks;
    EXPECT_EQ(ch2T16_17score(p, a, marks), 10);
}

TEST(Chapter2Paper, QuestionOneSizes)
{
    struct Case {
        std::vector<double> draws;
        QString a, b, op, key;
    };
    const std::vector<Case> cases = {
        {{up, up, size(3), size(5)}, "3 * 5", "3 * 5", "A + B", "1"},
        {{down, up, size(4), size(2), size(6)}, "4 * 2", "2 * 6", "A B", "1"},
        {{up, down, size(3), size(5), size(5), size(3)}, "3 * 5", "5 * 3", "A + B", "0"},
        {{down, down, size(2), size(3), size(4), size(5)}, "2 * 3", "4 * 5", "A B", "0"},
    };
    for (const auto &c : cases) {
        platform::RandomScript script;
        for (double d : c.draws)
            script.push(d);
        Chapter2Paper p;
        setT1(p);
        EXPECT_EQ(p.LabT2102, c.a);
        EXPECT_EQ(p.LabT2105, c.b);
        EXPECT_EQ(p.LabT2107, c.op);
        EXPECT_EQ(p.LabT1Jd, c.key);
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST(Chapter2Paper, QuestionTwoToFive)
{
    Chapter2Paper p;
    {
        // A coin that comes up on a singular matrix leaves it as drawn.
        platform::RandomScript script;
        pushEntries(script, {1, 2, 2, 4}, q2entry);
        script.push(up);
        SetT2(p);
        EXPECT_EQ((QStringList{p.LabT2202, p.LabT2203, p.LabT2204, p.LabT2205}), (QStringList{"1", "2", "2", "4"}));
        EXPECT_EQ(p.LabT2Jd, "0");
    }
    {
        platform::RandomScript script;
        pushEntries(script, {-8, 0, 3, 5}, q2entry);
        script.push(down);
        SetT2(p);
        EXPECT_EQ(p.LabT2202, "-8");
        EXPECT_EQ(p.LabT2Jd, "1");
    }
    {
        platform::RandomScript script{0.0, 0.0, 0.0, 0.0, down};
        SetT2(p);
        EXPECT_EQ(p.LabT2202, "-9") << "only r = 0 gives -9";
    }
    {
        platform::RandomScript script{down, up};
        SetT3(p);
        EXPECT_EQ(p.LabT2303, "T");
        EXPECT_EQ(p.LabT2305, "A");
        EXPECT_EQ(p.LabT3Jd, "0");
    }
    {
        platform::RandomScript script{size(3), size(5), size(6), size(2), down};
        SetT4(p);
        EXPECT_EQ(p.LabT2402, "3*6");
        EXPECT_EQ(p.LabT2405, "6*3");
        EXPECT_EQ(p.LabT4Jd, "0");
    }
    {
        platform::RandomScript script{size(3), size(5), size(6), size(2), up};
        SetT4(p);
        EXPECT_EQ(p.LabT2402, "3*3");
        EXPECT_EQ(p.LabT2405, "3*3");
        EXPECT_EQ(p.LabT4Jd, "1");
    }
    {
        platform::RandomScript script{r(77, 2, 2)};
        SetT5(p);
        EXPECT_EQ(p.LabT2502, " 2");
        EXPECT_EQ(p.LabT5Jd, "0");
    }
}

TEST(Chapter2Paper, QuestionSevenKeys)
{
    struct Case {
        int n, d, k;
        bool inverse;
        QString kText, key;
    };
    const std::vector<Case> cases = {
        {3, 4, 2, true, "2", "2"},                                      // 8 / 4
        {3, 6, -2, true, "-2", "-4/3"},                                 // -8 / 6
        {3, -2, -1, false, "-", "-4"},                                  // (-1)^3 (-2)^2
        {2, 5, 1, true, "", "1/5"},     {4, 9, 3, false, "3", "59049"}, // 3^4 9^3
        {4, -3, 1, true, "", "-1/3"},
    };
    for (const auto &c : cases) {
        platform::RandomScript script{r(3, 2, c.n), entry(c.d), r(7, -3, c.k), c.inverse ? up : down};
        Chapter2Paper p;
        setT7(p);
        EXPECT_EQ(p.LabT2702, QString::number(c.n));
        EXPECT_EQ(p.LabT2704, QString::number(c.d));
        EXPECT_EQ(p.LabT2706, c.kText);
        EXPECT_EQ(p.LabT2708, c.inverse ? "-1" : "*");
        EXPECT_EQ(p.LabT7Jd, c.key) << c.n << " " << c.d << " " << c.k;
    }
}

TEST(Chapter2Paper, QuestionNineNegativeDeterminant)
{
    // A = (0 1; 1 0), det -1: X = A^-1 B swaps the rows of B.
    platform::RandomScript script;
    pushEntries(script, {0, 1, 1, 0, 3, -4, 5, 0});
    Chapter2Paper p;
    setT9(p);
    EXPECT_EQ((QStringList{p.LabT9Jd(0), p.LabT9Jd(1), p.LabT9Jd(2), p.LabT9Jd(3)}),
              (QStringList{"5", "0", "3", "-4"}));
}

TEST(Chapter2Paper, QuestionTwelveAdjustsAnEntry)
{
    // Rows (2, 1, 3), (2, 1, 3), (4, 5, 6) are singular; a2 = 1 becomes -1.
    platform::RandomScript script;
    pushEntries(script, {2, 1, 3, 2, 1, 3, 4, 5, 6}, small);
    Chapter2Paper p;
    setT12(p);
    EXPECT_EQ(p.LabT21202(1), "-1");
    std::vector<std::int64_t> a;
    for (int i = 0; i < 9; ++i)
        a.push_back(p.LabT21202(i).trimmed().toLongLong());
    EXPECT_NE(det3(a), 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(a[i], 0);

    // Any other a2 becomes 1.
    platform::RandomScript again;
    pushEntries(again, {2, 3, 4, 2, 3, 4, 1, 5, 6}, small);
    setT12(p);
    EXPECT_EQ(p.LabT21202(1), " 1");
    EXPECT_EQ(p.LabT21202(3), " 2") << "one entry per pass, and this one sufficed";
}

TEST(Chapter2Paper, QuestionTwelveRedrawsWhenTheAdjustmentRunsOut)
{
    platform::RandomScript script;
    pushEntries(script, {-1, 1, 1, -5, -5, -5, -5, -5, -5}, small);
    pushEntries(script, {1, 1, 1, 1, 2, 1, 1, 1, 2}, small);
    Chapter2Paper p;
    setT12(p);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(p.LabT21202(4), " 2");
    EXPECT_EQ(p.LabT12Jd(0), "3");
}

TEST(Chapter2Paper, QuestionFourteenTexts)
{
    struct Case {
        int z1, z2, z3, j;
        QString equation, matrix, label;
    };
    const std::vector<Case> cases = {
        {4, 4, 5, 1, "-8A+11E = O", "A-4E", "-4#-4#5"}, // z1 + z2 = 0 turns z2
        {2, 2, 4, 1, "-4A = O", "A-2E", "-2#-2#4"},     // Q = 0: the zero E term left out
        {1, 5, 7, 3, "+6A+12E = O", "A+E", "1#5#-7"},   // j = 3: z3 negative
        {5, 1, 2, 1, "-2A-17E = O", "A-5E", "-5#3#2"},  // z2 = 1 becomes 3
    };
    for (const auto &c : cases) {
        platform::RandomScript script{r(12, 1, c.z1), r(12, 1, c.z2), r(12, 1, c.z3), r(3, 1, c.j)};
        Chapter2Paper p;
        setT14(p);
        EXPECT_EQ(p.LabT21403, c.equation);
        EXPECT_EQ(p.LabT21405, c.matrix);
        EXPECT_EQ(p.LabT21408, c.label);
    }
}

TEST(Chapter2Paper, QuestionFifteenAndProofShuffle)
{
    Chapter2Paper p;
    {
        platform::RandomScript script;
        pushEntries(script, {2, 0, 0, 1, 1, 2, 1, -1}, small);
        script.push(r(3, 2, 3));
        setT15(p);
        EXPECT_EQ(p.LabT15Jd, "-216") << "odd n with a negative product";
        for (int fixed : {2, 3, 6, 7, 8, 9, 12, 13})
            EXPECT_EQ(p.LabT21502(fixed), "0");
    }
    {
        // Always the last remaining index: the order comes out reversed.
        platform::RandomScript script{r(7, 1, 7), r(6, 1, 6), r(5, 1, 5), r(4, 1, 4),
                                      r(3, 1, 3), r(2, 1, 2), r(1, 1, 1)};
        script.push({entry(0), entry(0), entry(0), entry(0)});
        setT18(p);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(p.ProofStatementOrder(i), 7 - i);
        // All four drawn 0: the first becomes 2.
        EXPECT_EQ(p.LabCh2T18(0), " 2");
        EXPECT_EQ(kinds::imageLineText(p), "y=0");
    }
}

TEST(Chapter2Paper, ResetEmptiesTheAnswerBoxes)
{
    Chapter2Answers a;
    for (int i = 1; i <= 60; ++i)
        a.TxtT2(i) = "x";
    a.TxtCh2T18(0) = "1,2";
    a.TxtCh2T16(3) = "4";
    SetNull(a);
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(a.TxtT2(i).isEmpty());
    EXPECT_EQ(a.TxtCh2T18(0), "1,2") << "question 18's boxes are its generator's";
    clearQuestion18Answers(a);
    clearQuestion16_17Answers(a);
    EXPECT_TRUE(a.TxtCh2T18(0).isEmpty());
    EXPECT_TRUE(a.TxtCh2T16(3).isEmpty());
}

TEST(Chapter2Paper, ManyDrawsKeepTheirPromises)
{
    platform::seedRandom(20240605);
    for (int n = 0; n < 2000; ++n) {
        Chapter2Paper p;
        generateChapter2Questions(p);
        // Question 6: x and y in different rows and columns.
        int xi = -1, yi = -1;
        for (int i = 0; i < 6; ++i)
            if (p.LabT2602(i) == "x")
                xi = i;
        for (int i = 6; i < 12; ++i)
            if (p.LabT2602(i) == "y")
                yi = i - 6;
        ASSERT_GE(xi, 0);
        ASSERT_GE(yi, 0);
        EXPECT_NE(xi / 3, yi / 3);
        EXPECT_NE(xi % 3, yi % 3);
        // Question 12: no zero entry, nonsingular.
        std::vector<std::int64_t> a;
        for (int i = 0; i < 9; ++i)
            a.push_back(p.LabT21202(i).trimmed().toLongLong());
        for (auto v : a)
            EXPECT_NE(v, 0);
        EXPECT_NE(det3(a), 0);
        // Question 11's determinant key is never negative.
        EXPECT_FALSE(p.LabT11Jd(6).startsWith('-'));
        // Question 16/17's P is invertible, question 18's A singular.
        const auto P = numbers(&p.LabCh2T17(0), 4);
        EXPECT_NE(P[0] * P[3] - P[1] * P[2], 0);
        const auto A = numbers(&p.LabCh2T18(0), 4);
        EXPECT_EQ(A[0] * A[3] - A[2] * A[1], 0);
        // The proof order is a permutation of 0..6.
        int seen = 0;
        for (int i = 1; i <= 7; ++i)
            seen |= 1 << p.ProofStatementOrder(i);
        EXPECT_EQ(seen, 0x7f);
    }
}
