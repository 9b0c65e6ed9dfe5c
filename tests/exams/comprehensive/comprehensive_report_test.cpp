// The comprehensive paper's score analysis, read from the shared state a submission
// leaves: the tables of full marks and points, the three lists, the verdicts on
// computing and on the total, the single messages at 0 and 100, and an area without
// a question on the paper.

#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_report.h"
#include "exams/paper_satellites.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QLabel>

#include <array>

#include <gtest/gtest.h>

using namespace exams;

namespace {

// The two arrays differ at indexes 2 and 3, where the table heading is a shortened form of the
// name used in the lists. Index a stands for area a + 1.
const QString Names[] = {QStringLiteral("行列式"),         QStringLiteral("矩阵及其运算"),
                         QStringLiteral("矩阵的初等变换"), QStringLiteral("向量组的线性相关性"),
                         QStringLiteral("方程组的解"),     QStringLiteral("相似矩阵及二次型")};
const QString Headings[] = {QStringLiteral("行列式"),     QStringLiteral("矩阵及其运算"),
                            QStringLiteral("初等变换"),   QStringLiteral("线性相关性"),
                            QStringLiteral("方程组的解"), QStringLiteral("相似矩阵及二次型")};

// Drives the report without a paper window: a test writes a submission into the shared state,
// opens the report and reads its labels by index. The report takes its figures when it opens, so
// submission() has to come before open().
class ZhtreportTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // The spaces around the name are deliberate. The greeting is expected without them, so the
        // report has to trim the stored name.
        data::shared().CurrentUserName = QStringLiteral(" 张三 ");
    }
    // A submission as the paper leaves it: area points and maxima, the computation
    // section's points (on template 30 alone) and the total.
    void submission(const std::array<int, 6> &points, const std::array<int, 6> &maxima, int computation, int total)
    {
        data::SharedState &s = data::shared();
        // Clears all 46 templates first, because a test may call this several times and points set
        // by hand in between would otherwise add to the next computation sum.
        for (int k = 1; k <= 46; ++k)
            s.ComprehensiveScores(k) = 0;
        // The report sums templates 30 to 46, so one entry can carry the points of the whole
        // section, even 35 or 50.
        s.ComprehensiveScores(30) = computation;
        for (int a = 1; a <= 6; ++a) {
            // The arrays count areas from 0, the shared state from 1.
            s.AreaScores(a) = points[static_cast<std::size_t>(a - 1)];
            s.AreaMaxima(a) = maxima[static_cast<std::size_t>(a - 1)];
        }
        // The total is stored as given and not summed from the areas, so a test can vary it alone.
        s.TestTotalScore = total;
    }
    zhtreport *open()
    {
        // A report that is already open keeps its old analysis, so it is unloaded and the events
        // are settled before the next one is shown. Pointers to the earlier report or its labels
        // must not be used after this.
        platform::unload<zhtreport>();
        testsupport::settle();
        showComprehensiveAnalysis();
        report = platform::peek<zhtreport>();
        return report;
    }
    QString text(int i) const { return report->Label1(i)->text(); }
    // Asks whether the label is hidden relative to the report, so the answer does not depend on
    // the window itself being on screen.
    bool shown(int i) const { return report->Label1(i)->isVisibleTo(report); }
    double top(int i) const { return platform::topTwips(report->Label1(i)); }

    zhtreport *report = nullptr;
    // A paper with every area asked: 16 + 14 + 18 + 20 + 16 + 16 = 100.
    const std::array<int, 6> full{16, 14, 18, 20, 16, 16};
};

TEST_F(ZhtreportTest, TablesGreetingAndTotal)
{
    // 12 + 14 + 9 + 20 + 5 + 0 = 60, so the areas agree with the total.
    submission({12, 14, 9, 20, 5, 0}, full, 35, 60);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("综合测试题成绩分析报告"));
    EXPECT_EQ(text(0), QStringLiteral("亲爱的张三同学："));
    EXPECT_EQ(text(4), QStringLiteral("60"));
    // Four runs of six labels, each indexed by area: headings from 34 with full marks from 40, and
    // headings from 6 with points from 12.
    for (int a = 0; a < 6; ++a) {
        EXPECT_EQ(text(34 + a), Headings[a]);
        EXPECT_EQ(text(6 + a), Headings[a]);
        EXPECT_EQ(text(40 + a), QString::number(full[static_cast<std::size_t>(a)]));
    }
    const char *points[] = {"12", "14", "9", "20", "5", "0"};
    for (int a = 0; a < 6; ++a)
        EXPECT_EQ(text(12 + a), QString::fromUtf8(points[a]));
    // Header and figure of one column share its middle.
    for (int a = 0; a < 6; ++a) {
        // Compares centres, not left edges, since the two labels may differ in width. The
        // tolerance of 1.5 pixels absorbs rounding.
        QLabel *head = report->Label1(34 + a), *value = report->Label1(40 + a);
        EXPECT_NEAR(head->x() + head->width() / 2.0, value->x() + value->width() / 2.0, 1.5) << a;
    }
    for (int index : {20, 23, 26, 29, 31, 33})
        EXPECT_EQ(report->Label1(index)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // 12/16 = 0.75 and 9/18 = 0.5 fair, 14/14 and 20/20 good, 5/16 and 0/16 poor.
    EXPECT_EQ(text(20), Names[1] + "、" + Names[3]);
    EXPECT_EQ(text(23), Names[0] + "、" + Names[2]);
    EXPECT_EQ(text(26), Names[4] + "、" + Names[5]);
    EXPECT_EQ(text(30), QStringLiteral("从总体上看，您的学习成绩"));
    // The label after each list has to start 40 twips past the list's right edge, so its place
    // depends on how long the list's text is.
    for (int list : {20, 23, 26})
        EXPECT_NEAR(platform::leftTwips(report->Label1(list + 1))
                        - (platform::leftTwips(report->Label1(list)) + platform::widthTwips(report->Label1(list))),
                    40, 15);
}

TEST_F(ZhtreportTest, RatiosOfExactlyEightAndFiveTenths)
{
    // 8 of 10 is well mastered, 5 of 10 fairly, 4 of 10 poorly.
    submission({8, 5, 4, 16, 16, 16}, {10, 10, 10, 20, 20, 20}, 40, 65);
    open();
    // 16 of 20 is 0.8 as well, which puts areas 4 to 6 beside area 1. Both limits are inclusive:
    // 0.8 is already good and 0.5 already fair.
    EXPECT_EQ(text(20), Names[0] + "、" + Names[3] + "、" + Names[4] + "、" + Names[5]);
    EXPECT_EQ(text(23), Names[1]);
    EXPECT_EQ(text(26), Names[2]);
}

TEST_F(ZhtreportTest, AnAreaWithoutAQuestionShowsADashAndIsInNoList)
{
    // Area 6 had no question on this paper.
    submission({16, 14, 18, 20, 4, 0}, {22, 14, 18, 30, 16, 0}, 30, 72);
    open();
    EXPECT_EQ(text(45), QStringLiteral("—"));
    EXPECT_EQ(text(17), QStringLiteral("—"));
    // The column keeps its heading even though both of its figures are dashes.
    EXPECT_EQ(text(11), Headings[5]);
    EXPECT_FALSE(text(20).contains(Names[5]));
    EXPECT_FALSE(text(23).contains(Names[5]));
    EXPECT_FALSE(text(26).contains(Names[5]));
    // 16/22 = 0.73 and 20/30 = 0.67 fair, 4/16 poor: each asked area in exactly one list.
    EXPECT_EQ(text(20), Names[1] + "、" + Names[2]);
    EXPECT_EQ(text(23), Names[0] + "、" + Names[3]);
    EXPECT_EQ(text(26), Names[4]);
}

TEST_F(ZhtreportTest, AllAreasWellMasteredCloseTheOtherRows)
{
    // A lab screen: the list of all six fits its line.
    platform::setScreenSizeTwipsForTest(1366 * 15.0, 768 * 15.0);
    // 13 of 16 is 0.8125, just over the limit for the first list, so no area is left for the other
    // two.
    submission({16, 14, 18, 20, 13, 13}, full, 45, 94);
    open();
    EXPECT_EQ(text(20),
              Names[0] + "、" + Names[1] + "、" + Names[2] + "、" + Names[3] + "、" + Names[4] + "、" + Names[5]);
    // These labels make up the rows of the fair and the poor list, with the lists themselves at 23
    // and 26.
    for (int i = 22; i <= 27; ++i)
        EXPECT_FALSE(shown(i)) << i;
    // The computation and overall rows rise by 960 twips in all.
    EXPECT_NEAR(top(28), 6120 - 960, 15);
    // Labels 28 and 29 share a row, and the overall row stays 480 twips below it. The rise of 960
    // is twice that distance, for the two rows that closed.
    EXPECT_NEAR(top(29), 6120 - 960, 15);
    EXPECT_NEAR(top(30), 6600 - 960, 15);
    EXPECT_NEAR(top(33), 6600 - 960, 15);
    EXPECT_EQ(text(29), QStringLiteral("很棒！！"));
    EXPECT_EQ(text(31), QStringLiteral("很棒，"));
    EXPECT_EQ(text(33), QStringLiteral("再接再厉。"));
    // Nothing in this fixture resets the screen size, so the test has to do it itself before the
    // next one opens a window.
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(ZhtreportTest, ComputingIsRatedOnFiftyPoints)
{
    // The pairs stand on either side of the limits 30, 40 and 45, which are 60, 80 and 90 percent
    // of the 50 points.
    struct Case {
        int computation;
        const char *verdict;
    } cases[] = {{29, "有待提高！！"}, {30, "一般。"},   {39, "一般。"},  {40, "很好。"},
                 {44, "很好。"},       {45, "很棒！！"}, {50, "很棒！！"}};
    for (const Case &c : cases) {
        // The total stays at 70 because 0 or 100 would hide label 29 behind the single message.
        submission({8, 8, 8, 8, 8, 8}, full, c.computation, 70);
        open();
        EXPECT_EQ(text(29), QString::fromUtf8(c.verdict)) << c.computation;
    }
    // Every computation template counts, 30 to 46.
    submission({8, 8, 8, 8, 8, 8}, full, 0, 70);
    // Four templates give 40, the lowest sum for this verdict. If template 29 were counted too,
    // the sum would be 46 and the verdict the one for 45 and above.
    data::shared().ComprehensiveScores(46) = 10;
    data::shared().ComprehensiveScores(41) = 10;
    data::shared().ComprehensiveScores(38) = 10;
    data::shared().ComprehensiveScores(33) = 10;
    data::shared().ComprehensiveScores(29) = 6; // a fill-in template: not computing
    open();
    EXPECT_EQ(text(29), QStringLiteral("很好。"));
}

TEST_F(ZhtreportTest, OverallRatingByTotal)
{
    // The rating changes at 60, 75 and 85, the wish just at 60 and 85. 1 and 99 are the outermost
    // totals that still get a rating, since 0 and 100 have their own messages.
    struct Case {
        int total;
        const char *rating, *wish;
    } cases[] = {{1, "很糟糕！！", "迎头赶上。"}, {59, "很糟糕！！", "迎头赶上。"}, {60, "一般，", "更加努力。"},
                 {74, "一般，", "更加努力。"},    {75, "较好，", "更加努力。"},     {84, "较好，", "更加努力。"},
                 {85, "很棒，", "再接再厉。"},    {99, "很棒，", "再接再厉。"}};
    for (const Case &c : cases) {
        submission({8, 8, 8, 8, 8, 8}, full, 30, c.total);
        open();
        EXPECT_EQ(text(4), QString::number(c.total));
        EXPECT_EQ(text(31), QString::fromUtf8(c.rating)) << c.total;
        EXPECT_EQ(text(33), QString::fromUtf8(c.wish)) << c.total;
        // "希望您" and the wish follow the rating, 40 twips apart.
        EXPECT_NEAR(platform::leftTwips(report->Label1(32))
                        - (platform::leftTwips(report->Label1(31)) + platform::widthTwips(report->Label1(31))),
                    40, 15);
    }
}

TEST_F(ZhtreportTest, ZeroAndFullMarksGetTheirOwnMessages)
{
    submission({0, 0, 0, 0, 0, 0}, full, 0, 0);
    open();
    EXPECT_EQ(text(18),
              QStringLiteral("亲爱的张三同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"));
    // The single message in label 18 replaces the lists and verdicts, while the tables keep their
    // figures.
    for (int i = 19; i <= 33; ++i)
        EXPECT_FALSE(shown(i)) << i;
    EXPECT_EQ(text(12), QStringLiteral("0"));
    EXPECT_EQ(text(40), QStringLiteral("16"));

    submission(full, full, 50, 100);
    open();
    EXPECT_EQ(text(18), QStringLiteral("亲爱的张三同学您这次综合测试学得非常棒！！老师为您高兴，希望您再接再厉。"));
    for (int i = 19; i <= 33; ++i)
        EXPECT_FALSE(shown(i)) << i;
    EXPECT_EQ(text(13), QStringLiteral("14"));
    EXPECT_EQ(text(0), QStringLiteral("亲爱的张三同学："));
}

TEST_F(ZhtreportTest, KeepsItsAnalysisWhileOpenAndClosesWithANewPaper)
{
    submission({8, 8, 8, 8, 8, 8}, full, 30, 70);
    open();
    // Changes the state behind the open report. open() would unload the window, so the analysis is
    // requested directly to show that the existing window and its total of 70 stay.
    submission({0, 0, 0, 0, 0, 0}, full, 0, 0);
    showComprehensiveAnalysis();
    EXPECT_EQ(platform::peek<zhtreport>(), report);
    EXPECT_EQ(text(4), QStringLiteral("70"));
    // Another paper's draw leaves it alone; a new comprehensive paper unloads it.
    announceNewDraw(QStringLiteral("chapter3"));
    testsupport::settle();
    EXPECT_EQ(platform::peek<zhtreport>(), report);
    announceNewDraw(comprehensivePaperKey());
    testsupport::settle();
    EXPECT_EQ(platform::peek<zhtreport>(), nullptr);
}

TEST_F(ZhtreportTest, CoversTheScreenWithItsFrameOnIt)
{
    // Five areas in the first list (13/16 = 0.81) give a long line, while 4/16 keeps the list of
    // poor areas in use.
    submission({16, 14, 18, 20, 13, 4}, full, 45, 85);
    for (const auto &[w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        // Sizes are given at 15 twips to the pixel, so 1366 pixels are 20490 twips. The size is
        // set before open() so that the new window is laid out for it.
        platform::setScreenSizeTwipsForTest(w * 15.0, h * 15.0);
        open();
        testsupport::settle();
        // frameGeometry includes the title bar and borders, which geometry would leave out.
        const QRect frame = report->frameGeometry();
        EXPECT_TRUE(QRect(0, 0, w, h).contains(frame)) << w;
        // Every sentence stays inside the window.
        for (int i = 0; i <= 45; ++i)
            if (report->Label1(i)->isVisibleTo(report)) {
                EXPECT_LE(report->Label1(i)->geometry().right(), report->width()) << w << " label " << i;
            }
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

} // namespace
