/*
 * Checks how analyseScores turns a paper's marks into the feedback a student reads. A rules object
 * supplies the area names, their maxima and the verdict steps, and the call adds the area scores,
 * the computing score, the total and a name. Areas are sorted into good, fair and poor by their
 * share of the maximum, while the computing score and the total pick verdict texts of their own. A
 * total of 0 or of full marks replaces all that with one message addressed to the student. Most
 * cases sit exactly on a threshold or one mark beside it, so a changed comparison shows up.
 */
#include "exams/chapter2/chapter2_paper.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/score_analysis.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// Chapter 2's areas: 25, 6, 26, 5, 14, 9, 15 points.
const QStringList names = chapter2AnalysisRules().areaNames;

TEST(ScoreAnalysis, AreasLandInExactlyOneBandByTheirRatio)
{
    struct Case {
        std::vector<int> areas;
        QStringList good, fair, poor;
    } cases[] = {
        // 20/25 is exactly 0.8: good. 15/25 is 0.6: fair. 14/25 just below: poor.
        {{20, 6, 26, 5, 14, 9, 15}, {names}, {}, {}},
        {{15, 6, 26, 5, 14, 9, 15}, {names.mid(1)}, {names[0]}, {}},
        {{14, 6, 26, 5, 14, 9, 15}, {names.mid(1)}, {}, {names[0]}},
        // 12/15 is 0.8 too; 9/15 is 0.6; 0 of anything is poor.
        {{0, 0, 0, 0, 0, 0, 12}, {names[6]}, {}, {names.mid(0, 6)}},
        {{0, 0, 0, 0, 0, 0, 9}, {}, {names[6]}, {names.mid(0, 6)}},
        // 21/26 = 0.807 good, 16/26 = 0.615 fair, 4/5 = 0.8 good, 3/5 fair, 2/5 poor.
        {{21, 6, 16, 4, 14, 9, 15}, {names[0], names[1], names[3], names[4], names[5], names[6]}, {names[2]}, {}},
        {{25, 6, 26, 3, 14, 9, 15}, {names[0], names[1], names[2], names[4], names[5], names[6]}, {names[3]}, {}},
        {{25, 6, 26, 2, 14, 9, 15}, {names[0], names[1], names[2], names[4], names[5], names[6]}, {}, {names[3]}},
    };
    for (const Case &c : cases) {
        // Only the areas vary. The fixed total of 50 keeps the result Banded, although the first
        // row's areas add up to 95: the kind follows the total passed in, not a sum of the areas.
        const ScoreAnalysis a = analyseScores(chapter2AnalysisRules(), c.areas, 30, 50, QStringLiteral("张三"));
        SCOPED_TRACE(::testing::PrintToString(c.areas));
        EXPECT_EQ(a.kind, ScoreAnalysis::Kind::Banded);
        EXPECT_EQ(a.good, c.good);
        EXPECT_EQ(a.fair, c.fair);
        EXPECT_EQ(a.poor, c.poor);
        // Holds the table to account as well: a row that forgot one of the seven areas, or named
        // one twice, fails here.
        EXPECT_EQ(a.good.size() + a.fair.size() + a.poor.size(), names.size());
    }
    EXPECT_EQ(ScoreAnalysis::joined({names[0], names[2]}), QStringLiteral("矩阵的基本运算、逆矩阵"));
    EXPECT_EQ(ScoreAnalysis::joined({}), QString());
}

TEST(ScoreAnalysis, Chapter2Verdicts)
{
    // The upper step must be exceeded, the lower one only reached: computing 37/45 = 0.82 is
    // better than 36/45 = 0.8, and a total of 81 better than 80, while 27/45 and 60 still count as
    // middling. Area bands differ, since there 0.8 itself is good.
    struct Case {
        int computation, total;
        const char *computing, *overall, *advice;
    } cases[] = {
        {37, 81, "较好。", "较好，", "再接再厉。"},
        {36, 80, "一般。", "一般，", "再接再厉。"}, // 36/45 is exactly 0.8: not above
        {27, 60, "一般。", "一般，", "再接再厉。"}, // 27/45 = 0.6
        {26, 59, "非常差，有待提高。", "很糟糕，", "迎头赶上！！"},
        {0, 1, "非常差，有待提高。", "很糟糕，", "迎头赶上！！"},
        {45, 99, "较好。", "较好，", "再接再厉。"},
    };
    for (const Case &c : cases) {
        const ScoreAnalysis a =
            analyseScores(chapter2AnalysisRules(), {10, 3, 10, 3, 7, 4, 8}, c.computation, c.total, QString());
        SCOPED_TRACE(c.total);
        EXPECT_EQ(a.computation, QString::fromUtf8(c.computing));
        EXPECT_EQ(a.overall, QString::fromUtf8(c.overall));
        EXPECT_EQ(a.advice, QString::fromUtf8(c.advice));
    }
}

TEST(ScoreAnalysis, NoneAndFullMarksGetTheirOwnMessage)
{
    const AnalysisRules rules = chapter2AnalysisRules();
    const ScoreAnalysis zero = analyseScores(rules, {0, 0, 0, 0, 0, 0, 0}, 0, 0, QStringLiteral("张三"));
    EXPECT_EQ(zero.kind, ScoreAnalysis::Kind::Zero);
    EXPECT_EQ(zero.message,
              QStringLiteral("亲爱的张三同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"));
    // By ratio every area would be poor at 0 marks; the lists stay empty because the message
    // stands in for the bands.
    EXPECT_TRUE(zero.good.isEmpty() && zero.fair.isEmpty() && zero.poor.isEmpty());
    const ScoreAnalysis full = analyseScores(rules, {25, 6, 26, 5, 14, 9, 15}, 45, 100, QStringLiteral("李四"));
    EXPECT_EQ(full.kind, ScoreAnalysis::Kind::Full);
    EXPECT_EQ(full.message, QStringLiteral("亲爱的李四同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。"));
    EXPECT_TRUE(full.computation.isEmpty());
}

TEST(ScoreAnalysis, OtherChaptersSetTheirOwnBandsAndSteps)
{
    // Bands from 0.5 and a four-step computing verdict, as later chapters use.
    AnalysisRules rules;
    rules.areaNames = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    rules.areaMaxima = {10, 10, 0};
    // Lower than chapter 2's 0.6, so 5 of 10 is fair here.
    rules.fairFrom = 0.5;
    // Steps run from the highest threshold down, and -1 lies below any ratio from 0 up, so the
    // last one catches what the others leave. The maximum is not set here; the expected texts fit
    // 45, where 36 is exactly 0.8 and still earns the second step.
    rules.computationVerdicts = {{0.9, true, QStringLiteral("很棒！！"), {}},
                                 {0.8, true, QStringLiteral("很好。"), {}},
                                 {0.6, true, QStringLiteral("一般。"), {}},
                                 {-1, true, QStringLiteral("有待提高！！"), {}}};
    const ScoreAnalysis a = analyseScores(rules, {8, 5, 0}, 36, 70, QString());
    EXPECT_EQ(a.good, QStringList{QStringLiteral("甲")});
    EXPECT_EQ(a.fair, QStringList{QStringLiteral("乙")});
    EXPECT_EQ(a.poor, QStringList{QStringLiteral("丙")}); // an area without points on the paper
    EXPECT_EQ(a.computation, QStringLiteral("很好。"));
    EXPECT_EQ(analyseScores(rules, {1, 1, 1}, 27, 70, QString()).computation, QStringLiteral("一般。"));
    EXPECT_EQ(analyseScores(rules, {1, 1, 1}, 41, 70, QString()).computation, QStringLiteral("很棒！！"));
    EXPECT_EQ(analyseScores(rules, {1, 1, 1}, 26, 70, QString()).computation, QStringLiteral("有待提高！！"));
    EXPECT_TRUE(a.overall.isEmpty()); // no overall table: no verdict
    // A maximum of 0 gives the ratio 0 whatever the score, with no division by zero.
    EXPECT_DOUBLE_EQ(scoreRatio(3, 0), 0.0);
}

} // namespace

namespace {

TEST(ScoreAnalysis, AnAreaWithoutQuestionsLandsInNoList)
{
    // The comprehensive paper draws its areas: one may have no question at all.
    const AnalysisRules rules = comprehensiveAnalysisRules({16, 0, 18, 20, 16, 30});
    // The shares are 16/16, 9/18 = 0.5, 11/20 = 0.55, 0/16 and 24/30 = 0.8; the second area, with
    // a maximum of 0, is left out instead of counting as poor.
    const ScoreAnalysis a = analyseScores(rules, {16, 0, 9, 11, 0, 24}, 30, 60, QStringLiteral("张三"));
    EXPECT_EQ(a.good, (QStringList{QStringLiteral("行列式"), QStringLiteral("相似矩阵及二次型")}));
    EXPECT_EQ(a.fair, (QStringList{QStringLiteral("矩阵的初等变换"), QStringLiteral("向量组的线性相关性")}));
    EXPECT_EQ(a.poor, (QStringList{QStringLiteral("方程组的解")}));
    EXPECT_EQ(a.computation, QStringLiteral("一般。")); // 30 of 50
    // No area scores and a computing score of 0 still give the full-marks message: the total alone
    // decides, so the empty list must not be indexed.
    EXPECT_EQ(analyseScores(rules, {}, 0, 100, QStringLiteral("张三")).message,
              QStringLiteral("亲爱的张三同学您这次综合测试学得非常棒！！老师为您高兴，希望您再接再厉。"));
    // A chapter's full marks still praise the chapter.
    EXPECT_EQ(analyseScores(chapter2AnalysisRules(), {}, 0, 100, QStringLiteral("张三")).message,
              QStringLiteral("亲爱的张三同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。"));
}

} // namespace

namespace {

QString testAreaName(int area) { return QStringLiteral("区%1").arg(area); }

TEST(ScoreAnalysis, TheCommonChapterRulesJudgeAtFourFifthsAndOneHalf)
{
    // Areas count from 1, so slot 0 is a filler and never reaches areaMaxima.
    const int maxima[] = {0, 10, 20, 30};
    const AnalysisRules rules = commonChapterRules(3, testAreaName, maxima, 40);
    EXPECT_EQ(rules.areaNames, (QStringList{QStringLiteral("区1"), QStringLiteral("区2"), QStringLiteral("区3")}));
    EXPECT_EQ(rules.areaMaxima, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(rules.computationMaximum, 40);
    // 8 of 10 is good, 10 of 20 fair, 14 of 30 poor; 36 of 40 (0.9) computes very well.
    const ScoreAnalysis a = analyseScores(rules, {8, 10, 14}, 36, 75, QString());
    EXPECT_EQ(a.good, QStringList{QStringLiteral("区1")});
    EXPECT_EQ(a.fair, QStringList{QStringLiteral("区2")});
    EXPECT_EQ(a.poor, QStringList{QStringLiteral("区3")});
    EXPECT_EQ(a.computation, QStringLiteral("很棒！！"));
    // A total of 75 already earns the better verdict here, where chapter 2 withholds it even at
    // 80.
    EXPECT_EQ(a.overall, QStringLiteral("较好，"));
}

} // namespace
