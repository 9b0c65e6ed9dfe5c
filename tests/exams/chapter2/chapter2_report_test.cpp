/*
 * Checks the chapter 2 score report by writing points straight into the shared state, opening the
 * report window and reading its numbered labels back. A test passes question and area points
 * either separately or through a helper that derives the areas from the questions. The report
 * rates three things on its own scales: each area against its full mark, the computing questions,
 * and the total. Its analysis is fixed when the window is first shown, so points must be set
 * before opening, and a loop over cases must unload the window each time.
 */
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_report.h"
#include "exams/chapter2/chapter2_window.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace exams;

namespace {

// Area k of the shared scores is Names[k - 1]. The order matters: the report lists the areas of a
// band in this order, joined by 、.
const QString Names[] = {QStringLiteral("矩阵的基本运算"),
                         QStringLiteral("矩阵的行列式"),
                         QStringLiteral("逆矩阵"),
                         QStringLiteral("线性变换"),
                         QStringLiteral("矩阵方程"),
                         QStringLiteral("分块矩阵"),
                         QStringLiteral("应用")};

// The fixture's report pointer is set by open() and goes stale once a test unloads the window, so
// text(), shown() and top() may be used again only after the next open().
class ReportTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // The blanks around the name are deliberate: the greeting is expected without them.
        data::shared().CurrentUserName = QStringLiteral(" 张三 ");
    }
    // Question points 1..15 and area points 1..7 as a submission leaves them.
    void scores(const std::array<int, 15> &questions, const std::array<int, 7> &areas)
    {
        // The shared scores count from 1 and the arrays from 0, hence the shift by one here and
        // below.
        for (int q = 1; q <= 15; ++q)
            data::shared().QuestionScores(q) = questions[static_cast<std::size_t>(q - 1)];
        for (int k = 1; k <= 7; ++k)
            data::shared().AreaScores(k) = areas[static_cast<std::size_t>(k - 1)];
    }
    // Area points from question points, as the submission adds them, with area 7.
    void questions(const std::array<int, 15> &q, int geometry)
    {
        auto at = [&](int n) { return q[static_cast<std::size_t>(n - 1)]; };
        // With full points of 3 for questions 1-5, 5 for 6-10 and 9 for 11-15, these sums give the
        // areas' full marks: 25, 6, 26, 5, 14 and 9. Area 7 comes from no question here and has
        // 15, which makes 100.
        scores(q, {at(1) + at(2) + at(6) + at(8) + at(11), at(4) + at(5), at(3) + at(7) + at(12) + at(14), at(10),
                   at(9) + at(13), at(15), geometry});
    }
    ch2report *open()
    {
        report = platform::show<ch2report>();
        return report;
    }
    QString text(int i) const { return report->Label1(i)->text(); }
    // isVisibleTo asks whether the label itself was hidden, whatever the state of the window
    // around it.
    bool shown(int i) const { return report->Label1(i)->isVisibleTo(report); }
    double top(int i) const { return platform::topTwips(report->Label1(i)); }

    ch2report *report = nullptr;
};

TEST_F(ReportTest, FixedTextsTablesAndTheGreeting)
{
    // The areas deliberately disagree with the questions. The total must be the question points
    // plus area 7, 76 + 10 = 86; adding up the seven areas would give 72.
    scores({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 0}, {20, 6, 17, 5, 14, 0, 10});
    open();
    EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
    EXPECT_NEAR(platform::widthTwips(report), 11430, 15);
    EXPECT_EQ(text(0), QStringLiteral("亲爱的张三同学："));
    EXPECT_EQ(text(6), Names[0]);
    EXPECT_EQ(text(35), Names[6]);
    // Both tables in one font and size: bold 12 pt.
    ASSERT_EQ(report->areaCells.size(), 14);
    EXPECT_EQ(report->areaCells[6]->text(), QStringLiteral("应 用"));
    // Area 3's full mark: questions 3, 7, 12 and 14 give 3 + 5 + 9 + 9.
    EXPECT_EQ(report->areaCells[9]->text(), QStringLiteral("26"));
    for (QLabel *cell : report->areaCells)
        EXPECT_EQ(cell->font(), report->Label1(6)->font());
    for (int index : {6, 11, 35, 12, 17, 36}) {
        EXPECT_DOUBLE_EQ(report->Label1(index)->font().pointSizeF(), 12);
        EXPECT_TRUE(report->Label1(index)->font().bold());
    }
    EXPECT_EQ(text(4), QStringLiteral("86"));
    const char *points[] = {"20", "6", "17", "5", "14", "0"};
    // Areas 1 to 6 have consecutive labels from 12 on; area 7 stands apart at 36, as its name does
    // at 35.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(text(12 + k), QString::fromUtf8(points[k]));
    EXPECT_EQ(text(36), QStringLiteral("10"));
    // 20/25 is exactly 0.8: good; 10/15 and 17/26 (above 0.6) are fair.
    EXPECT_EQ(text(20), QStringLiteral("矩阵的基本运算、矩阵的行列式、线性变换、矩阵方程"));
    EXPECT_EQ(text(23), QStringLiteral("逆矩阵、应用"));
    EXPECT_EQ(text(26), QStringLiteral("分块矩阵"));
    // The label after each list holds its closing words and must follow the list's actual width,
    // 40 twips on.
    for (int list : {20, 23, 26})
        EXPECT_NEAR(platform::leftTwips(report->Label1(list + 1))
                        - (platform::leftTwips(report->Label1(list)) + platform::widthTwips(report->Label1(list))),
                    40, 15);
    EXPECT_EQ(text(29), QStringLiteral("一般。")); // 36 of 45 is exactly 0.8
    EXPECT_EQ(text(31), QStringLiteral("较好，"));
    EXPECT_EQ(text(33), QStringLiteral("再接再厉。"));
    for (int index : {20, 23, 26, 29, 31, 33})
        EXPECT_EQ(report->Label1(index)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(ReportTest, TheNameComesFromThePaperOnShow)
{
    platform::setScreenSizeTwipsForTest(15360, 11520);
    auto *paper = platform::show<Form20>();
    // SetUp left another name in the shared state, so this shows that the open paper's label takes
    // precedence.
    paper->LblName->setText(QStringLiteral(" 李四 "));
    questions({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9}, 5);
    open();
    EXPECT_EQ(text(0), QStringLiteral("亲爱的李四同学："));
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(ReportTest, BandBoundariesAndTotals)
{
    // Totals of exactly 80 and 60 are rated fair, 59 poor, 81 well.
    struct Total {
        std::array<int, 15> q;
        int geometry;
        const char *rating, *closing;
    } totals[] = {
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 0, 0}, 13, "一般，", "再接再厉。"},    // 80
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 1, 0, 0}, 1, "一般，", "再接再厉。"},     // 60
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 0, 0, 0}, 1, "很糟糕，", "迎头赶上！！"}, // 59
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 0, 0}, 14, "较好，", "再接再厉。"},    // 81
    };
    for (const Total &t : totals) {
        questions(t.q, t.geometry);
        open();
        SCOPED_TRACE(text(4).toStdString());
        EXPECT_EQ(text(31), QString::fromUtf8(t.rating));
        EXPECT_EQ(text(33), QString::fromUtf8(t.closing));
        // Without unloading, the next open() would return this same window with the previous
        // case's analysis.
        platform::unload<ch2report>();
        testsupport::settle();
    }
    // An area ratio of exactly 0.8 is good, one of exactly 0.6 fair.
    for (int area1 : {20, 19, 15, 21, 14}) {
        // Only area 1 varies, out of 25: 20 and 15 sit on the boundaries, 19 and 14 just below
        // them. The total stays at 85 + 8 = 93, because at 100 the full-marks message would
        // replace the bands under test.
        scores({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9}, {area1, 3, 13, 3, 7, 5, 8});
        open();
        const bool well = area1 >= 20, poor = area1 < 15;
        EXPECT_EQ(text(20).contains(Names[0]), well) << area1;
        EXPECT_EQ(text(23).contains(Names[0]), !well && !poor) << area1;
        EXPECT_EQ(text(26).contains(Names[0]), poor) << area1;
        platform::unload<ch2report>();
        testsupport::settle();
    }
}

TEST_F(ReportTest, ZeroAndFullMarksGetTheirOwnMessages)
{
    scores({}, {});
    open();
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_EQ(text(18),
              QStringLiteral("亲爱的张三同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"));
    // Label 18 carries the whole message, so every band and verdict label after it is hidden,
    // while the points table stays.
    for (int i = 19; i <= 33; ++i)
        EXPECT_FALSE(shown(i)) << i;
    EXPECT_TRUE(shown(12));
    EXPECT_TRUE(shown(1));
    platform::unload<ch2report>();
    testsupport::settle();

    questions({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9}, 15);
    open();
    EXPECT_EQ(text(4), QStringLiteral("100"));
    EXPECT_EQ(text(18), QStringLiteral("亲爱的张三同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。"));
    for (int i = 19; i <= 33; ++i)
        EXPECT_FALSE(shown(i)) << i;
}

TEST_F(ReportTest, EmptyBandsCloseTheirRows)
{
    // Every area above 0.8 (but not 100 in all): the fair and poor rows go, and the
    // verdicts move up two lines.
    questions({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9}, 14);
    open();
    EXPECT_EQ(text(20), Names[0] + "、" + Names[1] + "、" + Names[2] + "、" + Names[3] + "、" + Names[4] + "、"
                            + Names[5] + "、" + Names[6]);
    for (int i = 22; i <= 27; ++i)
        EXPECT_FALSE(shown(i)) << i;
    // Seven names do not fit the designed row: the list wraps inside the window, its
    // closing words start the next line, and the verdicts below keep their spacing,
    // two lines up from their designed places plus what the wrapped row grew.
    QLabel *list = report->Label1(20);
    QLabel *closing = report->Label1(21);
    EXPECT_LE(list->x() + list->width(), report->width());
    EXPECT_LE(closing->x() + closing->width(), report->width());
    EXPECT_GE(closing->y(), list->y() + list->height());
    // Label 28 is designed at 6720 twips and a line is 480, so two closed rows put it at 5760;
    // whatever lies beyond that is the height added by wrapping.
    const double grown = top(28) - (6720 - 960);
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, 960);
    EXPECT_NEAR(top(29), top(28), 15);
    EXPECT_NEAR(top(30), top(28) + 480, 15);
    EXPECT_NEAR(top(33), top(28) + 480, 15);
    platform::unload<ch2report>();
    testsupport::settle();

    // No area above 0.8: the first row goes and every later row moves up one line.
    scores({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9, 9, 9, 9, 9}, {16, 4, 16, 3, 9, 1, 0});
    open();
    EXPECT_FALSE(shown(19));
    EXPECT_FALSE(shown(20));
    EXPECT_FALSE(shown(21));
    EXPECT_NEAR(top(22), 5760 - 480, 15);
    EXPECT_NEAR(top(25), 6240 - 480, 15);
    EXPECT_NEAR(top(28), 6720 - 480, 15);
    EXPECT_NEAR(top(31), 7200 - 480, 15);
    EXPECT_TRUE(shown(23));
    EXPECT_TRUE(shown(26));
    // Full marks on questions 11 to 15 rate computing well even with a low total.
    EXPECT_EQ(text(29), QStringLiteral("较好。"));
    EXPECT_EQ(text(4), QStringLiteral("55"));
    EXPECT_EQ(text(31), QStringLiteral("很糟糕，"));
}

TEST_F(ReportTest, ComputingVerdictCountsOnlyQuestions11To15)
{
    // The cases straddle both limits of the 45 points: 37 is above 0.8 and rated well, 36 and 27
    // are fair, 26 is poor.
    struct Case {
        std::array<int, 15> q;
        const char *verdict;
    } cases[] = {
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 0}, "一般。"}, // 36/45 = 0.8: not above
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 0, 0}, "一般。"}, // 27/45 = 0.6
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 8, 0, 0}, "非常差，有待提高。"},
        {{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 1}, "较好。"},
    };
    for (const Case &c : cases) {
        questions(c.q, 10);
        open();
        EXPECT_EQ(text(29), QString::fromUtf8(c.verdict)) << c.verdict;
        platform::unload<ch2report>();
        testsupport::settle();
    }
}

TEST_F(ReportTest, ShownAgainItKeepsItsAnalysis)
{
    questions({3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 0}, 10);
    open();
    // Clearing the scores behind the open window would give a total of 0 if showing it again
    // recomputed anything.
    questions({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(platform::show<ch2report>(), report);
    EXPECT_EQ(text(4), QStringLiteral("86"));
}

} // namespace
