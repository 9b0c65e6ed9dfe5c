// The comprehensive analysis opened from a submitted paper by its "试卷分析" button, on
// SQLite and PostgreSQL: the name and total as the paper shows them, this paper's full
// marks per area, the computing verdict, the message at 100, and a new paper closing it.

#include "support/paper_fixture.h"

#include "exams/comprehensive/comprehensive_report.h"
#include "exams/comprehensive/comprehensive_window.h"

#include <QLabel>

using namespace exams;
using testsupport::settle;

namespace {

class ZhtreportPaperTest : public testsupport::PaperFixture<Frmzonghe> {
protected:
    zhtreport *openAnalysis()
    {
        QTest::mouseClick(form->Command15, Qt::LeftButton);
        settle();
        return platform::peek<zhtreport>();
    }
};

TEST_P(ZhtreportPaperTest, ReadsTheSubmittedPaper)
{
    draw();
    form->nameLabel->setText(QStringLiteral(" 李四 "));
    ComprehensiveAnswers answers = comprehensiveRightAnswers(form->paper());
    // The judgement section left blank: 20 points lost outside the computation section.
    for (int k = 1; k <= kTemplateCount; ++k)
        if (sectionOf(k) == Section::Judgement) {
            const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
            for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i)
                answers.TxtT2(i).clear();
        }
    form->typeAnswers(answers);
    submit();
    zhtreport *report = openAnalysis();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("综合测试题成绩分析报告"));
    EXPECT_EQ(report->Label1(0)->text(), QStringLiteral("亲爱的李四同学："));
    EXPECT_EQ(report->Label1(4)->text(), form->Label34->text());
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("80"));
    const data::SharedState &s = data::shared();
    for (int a = 1; a <= kAreaCount; ++a) {
        const int maximum = form->paper().composition.AreaMaxima(a);
        EXPECT_EQ(report->Label1(39 + a)->text(), maximum > 0 ? QString::number(maximum) : QStringLiteral("—"));
        EXPECT_EQ(report->Label1(11 + a)->text(), maximum > 0 ? QString::number(s.AreaScores(a)) : QStringLiteral("—"));
    }
    EXPECT_EQ(report->Label1(29)->text(), QStringLiteral("很棒！！")); // every computation right
    EXPECT_EQ(report->Label1(31)->text(), QStringLiteral("较好，"));

    // A new paper closes the analysis of the last one; the next analysis is the new
    // paper's.
    draw();
    EXPECT_EQ(platform::peek<zhtreport>(), nullptr);
    submit();
    testsupport::expectBlankPaperAnalysis(openAnalysis(), form);
}

TEST_P(ZhtreportPaperTest, AFullPaperIsPraisedAsThisComprehensiveTest)
{
    draw();
    form->typeAnswers(comprehensiveRightAnswers(form->paper()));
    submit();
    ASSERT_EQ(form->Label34->text(), QStringLiteral("100"));
    zhtreport *report = openAnalysis();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Label1(18)->text(),
              QStringLiteral("亲爱的张三同学您这次综合测试学得非常棒！！老师为您高兴，希望您再接再厉。"));
    for (int i = 19; i <= 33; ++i)
        EXPECT_FALSE(report->Label1(i)->isVisibleTo(report)) << i;
}

KESTRUM_CATALOG_TESTS(ZhtreportPaperTest);

} // namespace
