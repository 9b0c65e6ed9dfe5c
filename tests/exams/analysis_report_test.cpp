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
#include "widgets/math_widgets.h"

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

// A small report of three areas with long names, in a narrow window, on the layout
// the test sets.
AnalysisReportLayout testLayout;

const QStringList LongNames = {QStringLiteral("第一个很长的知识点名称"), QStringLiteral("第二个很长的知识点名称"),
                               QStringLiteral("第三个很长的知识点名称")};

AnalysisReportDesign testDesign()
{
    AnalysisReportDesign d;
    d.title = QStringLiteral("成绩分析报告");
    d.width = 7200;
    d.height = 8475;
    d.lastLabel = 33;
    d.labels = {
        {0, 720, 240, "亲爱的"},
        {3, 720, 2640, "在本次测试中您的成绩为"},
        {4, 3720, 2640, "0"},
        {5, 4080, 2640, "分。"},
        {18, 720, 4200, "您"},
        {19, 1080, 4680, "对"},
        {20, 1440, 4680, ""},
        {21, 5400, 4680, "等知识点掌握较好；"},
        {22, 1080, 5160, "对"},
        {23, 1440, 5160, ""},
        {24, 5400, 5160, "等知识点掌握一般；"},
        {25, 1080, 5640, "对"},
        {26, 1440, 5640, ""},
        {27, 5400, 5640, "等知识点掌握较差，需要加强。"},
        {28, 1080, 6120, "计算能力"},
        {29, 2520, 6120, ""},
        {30, 720, 6600, "从总体上看，您学得"},
        {31, 3000, 6600, ""},
        {32, 4800, 6600, "希望您"},
        {33, 5700, 6600, ""},
    };
    d.columns = {360, 2400, 4440, 6480};
    d.headings = LongNames;
    d.maximumText = QStringLiteral("%1 分");
    d.headingLabels = {6, 7, 8};
    d.pointLabels = {12, 13, 14};
    d.layout = testLayout;
    return d;
}

class LayoutReport : public AnalysisReport {
public:
    LayoutReport() : AnalysisReport(testDesign()) {}
    using AnalysisReport::maximaPanel;
    using AnalysisReport::maximumCells;

protected:
    ReportFigures figures() const override
    {
        ReportFigures f;
        f.name = QStringLiteral("王五");
        f.totalText = QString::number(data::shared().TestTotalScore);
        for (int k = 1; k <= 3; ++k) {
            f.areaPoints.push_back(data::shared().AreaScores(k));
            f.areaMaxima.push_back(20);
        }
        return f;
    }
    AnalysisRules rules(const ReportFigures &) const override
    {
        AnalysisRules r = chapter3AnalysisRules();
        r.areaNames = LongNames;
        r.areaMaxima = {20, 20, 20};
        return r;
    }
};

class LayoutTest : public ChapterReportTest {
protected:
    LayoutReport *open(const AnalysisReportLayout &layout, std::array<int, 3> points, int total)
    {
        testLayout = layout;
        for (int k = 1; k <= 3; ++k)
            data::shared().AreaScores(k) = points[static_cast<std::size_t>(k - 1)];
        data::shared().TestTotalScore = total;
        return platform::show<LayoutReport>();
    }
    void TearDown() override
    {
        platform::FormRegistry::unloadAll();
        testsupport::settle();
        testLayout = {};
        ChapterReportTest::TearDown();
    }
};

} // namespace

TEST_F(LayoutTest, AListTooLongForItsLineMakesRoomAsTheLayoutSays)
{
    // All three areas poor: the good and fair rows close, and the poor list, longer
    // than the window is wide, runs past the right margin.
    const int row = platform::twipsToPixels(480), gap = platform::twipsToPixels(40);
    for (LongList kind : {LongList::ClosingOnNextRow, LongList::ClosingUnderList, LongList::Wrapped}) {
        SCOPED_TRACE(static_cast<int>(kind));
        AnalysisReportLayout layout;
        layout.placement = ReportPlacement::Centred;
        layout.longLists = kind;
        LayoutReport *report = open(layout, {1, 1, 1}, 40);
        QLabel *list = report->Label1(26);
        QLabel *closing = report->Label1(27);
        // The poor row rose by two rows; its closing words start under the list.
        EXPECT_EQ(list->y(), platform::twipsToPixels(5640) - 2 * row);
        EXPECT_EQ(closing->x(), list->x());
        EXPECT_EQ(list->wordWrap(), kind == LongList::Wrapped);
        const int rowBottom = list->y() + report->Label1(25)->height();
        switch (kind) {
        case LongList::ClosingOnNextRow:
            EXPECT_EQ(closing->y(), list->y() + row);
            EXPECT_EQ(report->Label1(28)->y(), platform::twipsToPixels(6120) - row);
            break;
        case LongList::ClosingUnderList:
            EXPECT_EQ(closing->y(), list->y() + list->height() + gap);
            EXPECT_EQ(report->Label1(28)->y(), platform::twipsToPixels(6120) - row);
            break;
        case LongList::Wrapped:
            // The list keeps within the margin on two lines, and the rows below move
            // down as far as the row grew.
            EXPECT_LE(list->x() + list->width(), report->width() - platform::twipsToPixels(360));
            EXPECT_GT(list->height(), 2 * report->Label1(25)->height() - 4);
            EXPECT_EQ(closing->y(), list->y() + list->height() + gap);
            EXPECT_NEAR(report->Label1(28)->y() - (closing->y() + closing->height()),
                        platform::twipsToPixels(6120 - 5640) - (rowBottom - list->y()), 1);
            break;
        }
        EXPECT_LE(closing->y() + closing->height(), report->Label1(28)->y());
        platform::FormRegistry::unloadAll();
        testsupport::settle();
    }
}

TEST_F(LayoutTest, TheTotalAndTheWishKeepTheirDesignedPlacesWhenTheLayoutSaysSo)
{
    for (bool designed : {false, true}) {
        SCOPED_TRACE(designed);
        AnalysisReportLayout layout;
        layout.placement = ReportPlacement::Centred;
        layout.totalSpaced = !designed;
        layout.wishKeepsItsPlace = designed;
        LayoutReport *report = open(layout, {20, 10, 1}, 70);
        QLabel *verdict = report->Label1(31);
        QLabel *wish = report->Label1(32);
        const int follows = verdict->x() + verdict->width() + platform::twipsToPixels(40);
        // The short verdict ends well before "希望您"'s designed place.
        ASSERT_LT(follows, platform::twipsToPixels(4800));
        EXPECT_EQ(wish->x(), designed ? platform::twipsToPixels(4800) : follows);
        EXPECT_EQ(report->Label1(5)->x(),
                  designed ? platform::twipsToPixels(4080)
                           : report->Label1(4)->x() + report->Label1(4)->width() + platform::twipsToPixels(80));
        platform::FormRegistry::unloadAll();
        testsupport::settle();
    }
}

TEST_F(LayoutTest, CellsAreFittedFilledOrBoxedAndTheFullMarksMayHaveTheirOwnPanel)
{
    AnalysisReportLayout layout;
    layout.placement = ReportPlacement::Centred;
    layout.maximaPanel = true;
    layout.maximaCells = ReportCells::Filled;
    layout.pointsCells = ReportCells::Boxed;
    layout.headingLefts = {400, 2500, 4500};
    LayoutReport *report = open(layout, {20, 10, 1}, 70);
    QWidget *panel = report->maximaPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(platform::twipsToPixels(360), platform::twipsToPixels(1680),
                                       platform::twipsToPixels(6120), platform::twipsToPixels(720)));
    for (int k = 0; k < 3; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const double left = 360 + 2040 * k;
        // A filled cell is its cell, in the panel, its text the design's full marks.
        QLabel *maximum = report->maximumCells()[at];
        EXPECT_EQ(maximum->parentWidget(), panel);
        EXPECT_EQ(maximum->text(), QStringLiteral("20 分"));
        EXPECT_EQ(maximum->alignment(), Qt::AlignCenter);
        EXPECT_EQ(maximum->geometry(), QRect(platform::twipsToPixels(left - 360), platform::twipsToPixels(360),
                                             platform::twipsToPixels(2040), platform::twipsToPixels(360)));
        // A boxed cell is one pixel larger, so that neighbours share their borders.
        QLabel *points = report->Label1(12 + k);
        EXPECT_EQ(points->text(), QString::number(k == 0 ? 20 : k == 1 ? 10 : 1));
        EXPECT_EQ(points->geometry(), QRect(platform::twipsToPixels(left), platform::twipsToPixels(3510),
                                            platform::twipsToPixels(2055), platform::twipsToPixels(375)));
        // The headers of a boxed table are boxed too, whatever Lefts the design gives.
        EXPECT_EQ(report->Label1(6 + k)->x(), platform::twipsToPixels(left));
    }
    // The panel's rules stay inside it; the boxed table has none.
    const auto inPanel = panel->findChildren<widgets::Rule *>();
    EXPECT_EQ(inPanel.size(), 3 + 4);
    for (const widgets::Rule *rule : inPanel)
        EXPECT_TRUE(panel->rect().intersects(rule->geometry()) && panel->rect().contains(rule->geometry().topLeft()));
    EXPECT_EQ(report->findChildren<widgets::Rule *>().size(), inPanel.size());
    platform::FormRegistry::unloadAll();
    testsupport::settle();

    // Fitted headers keep the Lefts the design gives them, centred in their row only.
    layout = {};
    layout.placement = ReportPlacement::Centred;
    layout.headingLefts = {400, 2500, 4500};
    report = open(layout, {20, 10, 1}, 70);
    for (int k = 0; k < 3; ++k) {
        QLabel *heading = report->Label1(6 + k);
        EXPECT_EQ(heading->x(), platform::twipsToPixels(layout.headingLefts[static_cast<std::size_t>(k)]));
        EXPECT_NEAR(heading->y() + heading->height() / 2.0, platform::twipsToPixels((3150 + 3510) / 2.0), 1);
    }
}
