// The rules of the chapter-1 score analysis, as tables.

#include "exams/chapter1/chapter1_paper.h"
#include "exams/score_analysis.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// Passes the area scores, the computation score and the total on separately. They need not add up,
// so a test can drive one verdict while holding the other inputs still.
ScoreAnalysis analyse(std::vector<int> areas, int computation, int total)
{
    return analyseScores(chapter1AnalysisRules(), areas, computation, total, QStringLiteral("张三"));
}

} // namespace

TEST(Chapter1Analysis, AreasFallIntoExactlyOneBand)
{
    // 排列 4 of 8 (0.5, fair), 应用 12 of 15 (exactly 0.8, good), the rest full or empty.
    const ScoreAnalysis a = analyse({4, 22, 0, 14, 0, 21, 12}, 30, 73);
    EXPECT_EQ(a.good, (QStringList{"行列式定义", "代数余子式", "克拉默法则", "应用"}));
    EXPECT_EQ(a.fair, (QStringList{"排列"}));
    EXPECT_EQ(a.poor, (QStringList{"行列式性质", "行列式计算"}));
    // All seven in one list, in area order, joined by "、".
    const ScoreAnalysis all = analyse({1, 1, 1, 1, 1, 1, 1}, 0, 7);
    // One point out of an area's maximum is poor in all seven areas, so this list also fixes the
    // area order that every score vector here must follow.
    EXPECT_EQ(ScoreAnalysis::joined(all.poor),
              QStringLiteral("排列、行列式定义、行列式性质、代数余子式、行列式计算、克拉默法则、应用"));
    EXPECT_TRUE(all.good.isEmpty() && all.fair.isEmpty());
}

TEST(Chapter1Analysis, ComputingAndOverallVerdicts)
{
    struct Row {
        int computation;
        const char *verdict;
    };
    // Areas and total stay fixed so that only the computation score decides. The pairs 41/40,
    // 36/35 and 27/26 sit on either side of each change of verdict.
    for (const Row &row : {Row{45, "很棒！！"}, Row{41, "很棒！！"}, Row{40, "很好。"}, Row{36, "很好。"},
                           Row{35, "一般。"}, Row{27, "一般。"}, Row{26, "有待提高！！"}, Row{0, "有待提高！！"}})
        EXPECT_EQ(analyse({0, 0, 0, 0, 0, 0, 0}, row.computation, 50).computation, QString::fromUtf8(row.verdict))
            << row.computation;
    struct Total {
        int total;
        const char *overall, *advice;
    };
    // Overall verdict and advice do not change together: 59 to 60 and 84 to 85 change both, while
    // 74 to 75 changes only the overall verdict.
    for (const Total &row :
         {Total{59, "很糟糕！！", "迎头赶上。"}, Total{60, "一般，", "更加努力。"}, Total{74, "一般，", "更加努力。"},
          Total{75, "较好，", "更加努力。"}, Total{84, "较好，", "更加努力。"}, Total{85, "很棒，", "再接再厉。"},
          Total{99, "很棒，", "再接再厉。"}}) {
        const ScoreAnalysis a = analyse({0, 0, 0, 0, 0, 0, 0}, 0, row.total);
        EXPECT_EQ(a.overall, QString::fromUtf8(row.overall)) << row.total;
        EXPECT_EQ(a.advice, QString::fromUtf8(row.advice)) << row.total;
    }
    // Totals 0 and 100 have kinds of their own, and the empty area list shows that neither needs
    // an area score.
    EXPECT_EQ(analyse({}, 0, 0).kind, ScoreAnalysis::Kind::Zero);
    EXPECT_EQ(analyse({}, 45, 100).kind, ScoreAnalysis::Kind::Full);
    EXPECT_TRUE(analyse({}, 45, 100).message.contains(QStringLiteral("再接再厉")));
}
