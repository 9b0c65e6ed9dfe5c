// The chapter reports on the shared analysis window: each area's header and points in
// the cells its design names, the full marks beside them, the verdicts from the
// chapter's own computing figure, and the whole frame on the screen.

#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter3/chapter3_report.h"
#include "exams/chapter4/chapter4_report.h"
#include "exams/chapter5/chapter5_report.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

using namespace exams;

namespace {

struct Chapter {
    const char *name;
    std::function<AnalysisReport *()> open;
    int areas;
    const int *maxima;                 // 1-based
    std::vector<int> headings, points; // Label1 indices by area
    QString (*areaName)(int);
};

class ChapterReportTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        data::shared().CurrentUserName = QStringLiteral("王五");
    }
};

std::vector<Chapter> chapters()
{
    return {
        {"ch3",
         [] { return static_cast<AnalysisReport *>(platform::show<ch3report>()); },
         kChapter3AreaCount,
         kChapter3AreaMaxima,
         {6, 7, 8, 9, 10},
         {12, 13, 14, 15, 11},
         chapter3AreaName},
        {"ch4",
         [] { return static_cast<AnalysisReport *>(platform::show<ch4report>()); },
         kChapter4AreaCount,
         kChapter4AreaMaxima,
         {6, 7, 8, 9, 10, 11, 36, 37},
         {12, 13, 14, 15, 16, 17, 34, 35},
         chapter4AreaName},
        {"ch5",
         [] { return static_cast<AnalysisReport *>(platform::show<ch5report>()); },
         kChapter5AreaCount,
         kChapter5AreaMaxima,
         {6, 8, 9, 10, 11, 7, 34},
         {12, 13, 14, 15, 16, 17, 35},
         chapter5AreaName},
    };
}

// The labels of the window showing exactly this text.
int countShowing(const QWidget *window, const QString &text)
{
    int n = 0;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == text)
            ++n;
    return n;
}

TEST_F(ChapterReportTest, EachAreaSitsInItsDesignedCells)
{
    for (const Chapter &c : chapters()) {
        SCOPED_TRACE(c.name);
        data::SharedState &s = data::shared();
        // Area k scores 100 + k, so each cell tells which area it shows.
        for (int k = 1; k <= c.areas; ++k)
            s.AreaScores(k) = 100 + k;
        s.TestTotalScore = 77;
        AnalysisReport *report = c.open();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->windowTitle(), QStringLiteral("成绩分析报告"));
        EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的王五同学："));
        EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("77"));
        EXPECT_EQ(report->Label1(31)->text(), QStringLiteral("较好，"));
        for (int k = 1; k <= c.areas; ++k) {
            const auto at = static_cast<std::size_t>(k - 1);
            QLabel *head = report->Label1(c.headings[at]);
            QLabel *points = report->Label1(c.points[at]);
            EXPECT_EQ(points->text(), QString::number(100 + k)) << k;
            // The header stands over its points, and the full marks are shown once more
            // than any other chapter figure would be.
            EXPECT_NEAR(head->x() + head->width() / 2.0, points->x() + points->width() / 2.0, 1.5) << k;
            EXPECT_GE(countShowing(report, QString::number(c.maxima[k])), 1) << k;
            EXPECT_GE(countShowing(report, head->text()), 2) << k;
        }
        platform::FormRegistry::unloadAll();
        testsupport::settle();
    }
}

TEST_F(ChapterReportTest, EmptyListsCloseTheirRowsAndFullMarksSayThisChapter)
{
    // A lab screen: every list fits its line.
    platform::setScreenSizeTwipsForTest(1920 * 15.0, 1080 * 15.0);
    for (const Chapter &c : chapters()) {
        SCOPED_TRACE(c.name);
        data::SharedState &s = data::shared();
        for (int k = 1; k <= c.areas; ++k)
            s.AreaScores(k) = c.maxima[k];
        s.TestTotalScore = 95;
        AnalysisReport *report = c.open();
        for (int i = 22; i <= 27; ++i)
            EXPECT_FALSE(report->Label1(i)->isVisibleTo(report)) << i;
        // The verdict rows rise by two rows of 480 twips.
        EXPECT_NEAR(platform::topTwips(report->Label1(28)), 6120 - 960, 15);
        EXPECT_NEAR(platform::topTwips(report->Label1(30)), 6600 - 960, 15);
        platform::FormRegistry::unloadAll();
        testsupport::settle();

        s.TestTotalScore = 100;
        report = c.open();
        EXPECT_EQ(report->Label1(18)->text(),
                  QStringLiteral("亲爱的王五同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。"));
        platform::FormRegistry::unloadAll();
        testsupport::settle();
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(ChapterReportTest, AListTooLongForItsLinePushesTheRowsBelowDown)
{
    // Every area of chapter 4 poorly mastered, on a screen too narrow for the list and
    // its closing words on one line.
    platform::setScreenSizeTwipsForTest(1024 * 15.0, 768 * 15.0);
    data::SharedState &s = data::shared();
    for (int k = 1; k <= kChapter4AreaCount; ++k)
        s.AreaScores(k) = 0;
    s.TestTotalScore = 20;
    AnalysisReport *report = platform::show<ch4report>();
    QLabel *list = report->Label1(26);
    QLabel *closing = report->Label1(27);
    EXPECT_EQ(closing->x(), list->x());
    EXPECT_GE(closing->y(), list->y() + list->height());
    // The good and fair rows are gone (two rows up), the wrapped row takes one more.
    EXPECT_NEAR(platform::topTwips(report->Label1(28)), 6120 - 960 + 480, 15);
    EXPECT_LE(closing->y() + closing->height(), report->Label1(28)->y());
    EXPECT_LE(closing->x() + closing->width(), report->width());
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_F(ChapterReportTest, FramesStayOnTheLabScreens)
{
    for (const auto &[w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        platform::setScreenSizeTwipsForTest(w * 15.0, h * 15.0);
        for (const Chapter &c : chapters()) {
            data::shared().TestTotalScore = 50;
            AnalysisReport *report = c.open();
            testsupport::settle();
            EXPECT_TRUE(QRect(0, 0, w, h).contains(report->frameGeometry())) << c.name << " " << w;
            platform::FormRegistry::unloadAll();
            testsupport::settle();
        }
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

} // namespace
