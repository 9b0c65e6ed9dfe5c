// The chapter-1 paper drawn whole from a scripted draw that reproduces the worked
// examples (the kinds one by one are tested in tests/exams/kinds/chapter1).

#include "exams/chapter1/chapter1_paper.h"

#include "platform/random.h"
#include "scripted_paper.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace exams;
using namespace exams::kinds;

using namespace chapter1test;

// The script feeds the generator its draws in order, so a draw added, dropped or moved in any
// question shifts the values of the questions after it. A failure far down may therefore start at
// an earlier question; look at the first one that differs.
TEST(Chapter1Paper, ScriptedDrawReproducesTheWorkedExamples)
{
    platform::RandomScript script;
    pushWholePaper(script);
    Chapter1Paper p;
    generateChapter1Questions(p);
    // The generator must use up exactly what was pushed; leftovers mean that script and generator
    // no longer agree on the number of draws.
    EXPECT_EQ(script.remaining(), 0u);

    EXPECT_EQ(p.q1.Label16, QStringLiteral(" 2 1 4 3"));
    EXPECT_EQ(p.Ch1Keys(1), 1);
    EXPECT_EQ(p.q2.Label19, QStringLiteral(" 3"));
    EXPECT_EQ(p.Ch1Keys(2), 1);
    EXPECT_EQ(p.q3.Label25 + p.q3.Label27 + p.q3.Label33, QStringLiteral("212223"));
    EXPECT_EQ(p.q3.Label29 + p.q3.Label31 + p.q3.Label35, QStringLiteral("212223"));
    EXPECT_EQ(p.Ch1Keys(3), 1);
    // Row 3 = 2 (2, -1, 0) - 3 (1, -1, 1) = (1, 1, -3).
    EXPECT_EQ(p.q4.Label38, QStringLiteral("2x - y = 0"));
    EXPECT_EQ(p.q4.Label39, QStringLiteral("x - y + z = 0"));
    EXPECT_EQ(p.q4.Label40, QStringLiteral("x + y - 3z = 0"));
    EXPECT_EQ(p.Ch1Keys(4), 1);
    EXPECT_EQ(p.q5.Label45, QStringLiteral("-7"));
    EXPECT_EQ(p.q5.Label47 + p.q5.Label49 + p.q5.Label51 + p.q5.Label55 + p.q5.Label57, QStringLiteral("23413"));
    EXPECT_EQ(p.q5.Label58, QStringLiteral("-7"));
    EXPECT_EQ(p.Ch1Keys(5), 0);
    EXPECT_EQ(p.q6.Ch1Q6Length, 5);
    EXPECT_EQ(p.q6.Label9, QStringLiteral(" 3 1 2 5 4"));
    // 3 1 2 5 4 has three inversions: (3, 1), (3, 2) and (5, 4).
    EXPECT_EQ(p.Ch1Keys(6), 3);
    // This is 9!.
    EXPECT_EQ(p.Ch1Keys(7), 362880);
    EXPECT_EQ(p.q8.Label66 + p.q8.Label69 + p.q8.Label71, QStringLiteral("122133"));
    // Key 0 stands for a minus sign: the factors 12, 21, 33 have the column order 2 1 3, whose
    // single inversion makes the term negative.
    EXPECT_EQ(p.Ch1Keys(8), 0);
    EXPECT_EQ(p.q9.Label80, QStringLiteral("23"));
    // A23 = -(1 * 8 - 2 * 7) = 6.
    EXPECT_EQ(p.Ch1Keys(9), 6);
    EXPECT_EQ(p.q10.Label78(9), QStringLiteral(" 9"));
    EXPECT_EQ(p.q10.Label78(10), QStringLiteral(" 3"));
    EXPECT_EQ(p.q10.Lab10Jd, QStringLiteral("540"));
    // 1 5 1 -3 / 1 2 3 4 / 2 3 0 6 / 4 0 2 2 (column 3's top zero became 1).
    const int expected11[16] = {1, 5, 1, -3, 1, 2, 3, 4, 2, 3, 0, 6, 4, 0, 2, 2};
    // The entries run row by row, so entry k is in row k / 4 and column k % 4, both counted from
    // 0.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(p.q11.Ch1Q11Entries(k), expected11[k]) << k;
    EXPECT_EQ(p.q11.Label7(3), QStringLiteral("-3"));
    // Slot 10 holds the key of question 11, not 10. Clearing column 1 with row 1 and expanding the
    // 3 x 3 rest gives 12 - 284 - 182 = -454.
    EXPECT_EQ(p.Ch1Keys(10), -454);
    EXPECT_EQ(p.q12.Label91, QStringLiteral("x - 2y + 4z = 5"));
    EXPECT_EQ(p.q12.Label90, QStringLiteral("3x + y - z = 0"));
    EXPECT_EQ(p.q12.Label89, QStringLiteral("2x - 3z = -4"));
    // D = -25; x = 7/25, y = 17/25, z = 38/25 (checked by substitution below).
    EXPECT_EQ(p.q12.Ch1Q12Solution(1), QStringLiteral("7/25"));
    EXPECT_EQ(p.q12.Ch1Q12Solution(2), QStringLiteral("17/25"));
    EXPECT_EQ(p.q12.Ch1Q12Solution(3), QStringLiteral("38/25"));
    EXPECT_EQ(p.q13.Label7(16), QStringLiteral("3x"));
    EXPECT_EQ(p.q13.Label7(17), QStringLiteral("3x")); // a drawn 0 became 1 + 2
    EXPECT_EQ(p.q13.Label7(18), QStringLiteral("1"));
    EXPECT_EQ(p.q13.Label7(26), QStringLiteral("x"));
    EXPECT_EQ(p.q13.perms.PermCount, 4);
    // Question 13 has two keys: the degree in slot 14 and the coefficient in slot 15.
    EXPECT_EQ(p.Ch1Keys(14), 4);
    EXPECT_EQ(p.Ch1Keys(15), -18);
    EXPECT_EQ(p.q14.Label92(3), QStringLiteral("2"));
    // The three roots are listed in the order of the equations below, each of which has a nonzero
    // solution only when its own bracket is 0.
    EXPECT_EQ(p.q15.Lab15Jd(12), QStringLiteral("-3,4,3"));
    EXPECT_EQ(p.q15.Label94(1), QStringLiteral("(-3-a)x = 0"));
    EXPECT_EQ(p.q15.Label95(1), QStringLiteral("(4-a)y = 0"));
    EXPECT_EQ(p.q15.Label96(1), QStringLiteral("(3-a)z = 0"));
    EXPECT_EQ(p.q16.Labch1t16(2), QStringLiteral("4"));
    EXPECT_EQ(p.q16.Labch1t16(3), QStringLiteral("-6"));
    // A zero determinant means that the two plane vectors are collinear; the nonzero 5 below means
    // that the three space vectors are independent.
    EXPECT_EQ(planeVectorsDeterminant(p.q16), 0);
    EXPECT_EQ(spaceVectorsDeterminant(p.q17), 5);
    EXPECT_EQ(p.q18.PictureJHT, 2);
    // These slots read 0 even on a drawn paper. Questions 10 and 12 keep their right answers as
    // text, in Lab10Jd and Ch1Q12Solution.
    for (int k : {11, 12, 13})
        EXPECT_EQ(p.Ch1Keys(k), 0);

    // Question 12's solution satisfies every equation.
    for (int i = 1; i <= 3; ++i) {
        // Denominator 25: sum a_ij * num_j == 25 * b_i.
        const long long nums[4] = {0, 7, 17, 38};
        long long lhs = 0;
        // Working with numerators keeps the check in whole numbers. For x - 2y + 4z = 5 it is 7 -
        // 34 + 152 = 125 = 25 * 5. Rows and columns count from 1, and column 4 is the right-hand
        // side.
        for (int j = 1; j <= 3; ++j)
            lhs += p.q12.Ch1Q12System[i][j] * nums[j];
        EXPECT_EQ(lhs, 25 * p.q12.Ch1Q12System[i][4]) << i;
    }

    // Every box answered with its key scores the full 100.
    const Chapter1Score score = scoreChapter1Paper(p, chapter1RightAnswers(p));
    EXPECT_EQ(score.total, 100);
}
