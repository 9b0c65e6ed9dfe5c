#include "report_fixture.h"
#include "support/window_helpers.h"

#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/twips.h"
#include "reports/final_grade_windows.h"
#include "shell/frmmanage.h"
#include "shell/launchers.h"
#include "data/shared_state.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace reports;

namespace {

class FinalGradeTest : public reporttest::ReportCatalogTest {
protected:
    void SetUp() override
    {
        ReportCatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 张三: chapters 80, 90, 70, 60, 100, comprehensive 85, written 88,
        // experiments 70 but 100 in experiment 4.
        const QString id = QStringLiteral("20240101");
        const int chapters[] = {80, 90, 70, 60, 100};
        for (int c = 1; c <= 5; ++c)
            setScore(QStringLiteral("exam_analyse_0%1").arg(c), id, chapters[c - 1]);
        setScore(QStringLiteral("exam_analyse_00"), id, 85);
        setScore(QStringLiteral("exam_analyse_06"), id, 88);
        for (int n = 1; n <= 10; ++n)
            setScore(QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')), id, n == 4 ? 100 : 70);
    }

    // The administrator home with a class typed, as the dialogs read it.
    void openHome(const QString &className)
    {
        data::shared().CurrentUserId = QStringLiteral("admin");
        data::shared().CurrentUserLevel = 2;
        home = platform::show<shell::FrmManage>();
        home->Timer1->stop();
        home->TxtClass2->setText(className);
    }
    template <class Dialog> Dialog *openDialog() { return platform::show<Dialog>(); }
    void type(WeightDialog *dialog, const QStringList &weights)
    {
        for (int k = 0; k < weights.size(); ++k)
            dialog->Text1(k)->setText(weights[k]);
    }
    QStringList gradeColumn(const platform::ReportGrid *grid)
    {
        QStringList list;
        for (int r = 2; r < grid->gridRows(); ++r)
            list << grid->cellText(r, grid->gridCols() - 1);
        return list;
    }

    shell::FrmManage *home = nullptr;
    platform::MsgBoxScript messages;
};

TEST_P(FinalGradeTest, WeightedTotalsOfEachSchemeAreExactAndRoundedOnce)
{
    const std::vector<Decimal> tenths = *checkWeights({"0.1", "0.1", "0.1", "0.1", "0.1", "0.5"});
    GradeList list = runGrades(gradeScheme(Scheme::PingShi), QStringLiteral(" 2401 "), tenths);
    ASSERT_TRUE(list.ok);
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0],
              (QStringList{"20240101", "张三", "2401", "80", "90", "70", "60", "100", "85", "83"})); // 82.5
    EXPECT_EQ(list.records[1][0], QStringLiteral("20240102"));
    EXPECT_EQ(list.records[1][9], QStringLiteral("0"));
    EXPECT_EQ(list.gridRows().size(), 5u); // k + 2

    // "无卷面有实验": chapters 0.05, comprehensive 0.15, experiments 0.06 give 77.3.
    QStringList typed{"0.05", "0.05", "0.05", "0.05", "0.05", "0.15"};
    for (int n = 0; n < 10; ++n)
        typed << QStringLiteral("0.06");
    setScore(QStringLiteral("exam_analyse_00"), QStringLiteral("20240101"), 90);
    for (int c = 1; c <= 5; ++c)
        setScore(QStringLiteral("exam_analyse_0%1").arg(c), QStringLiteral("20240101"), 80);
    list = runGrades(gradeScheme(Scheme::PingShi1), QStringLiteral("2401"), *checkWeights(typed));
    EXPECT_EQ(list.records[0].size(), 19);
    EXPECT_EQ(list.records[0][18], QStringLiteral("77"));

    // Weight 1 on one part gives that part's score, for every part of "有卷面有实验".
    const GradeScheme &all = gradeScheme(Scheme::ZongPing1);
    for (int k = 0; k < all.weightCount(); ++k) {
        QStringList one;
        for (int i = 0; i < all.weightCount(); ++i)
            one << (i == k ? QStringLiteral("1") : QStringLiteral("0"));
        list = runGrades(all, QStringLiteral("2401"), *checkWeights(one));
        EXPECT_EQ(list.records[0][19], list.records[0][2 + k]) << k;
    }
}

TEST_P(FinalGradeTest, StudentsWithoutARowInEveryTableAreLeftOut)
{
    removeRow(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"));
    const std::vector<Decimal> six = *checkWeights({"1", "", "", "", "", ""});
    const std::vector<Decimal> seven = *checkWeights({"1", "", "", "", "", "", ""});
    EXPECT_EQ(runGrades(gradeScheme(Scheme::PingShi), QStringLiteral("2401"), six).records.size(), 3u);
    EXPECT_EQ(runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), seven).records.size(), 2u);
    removeRow(QStringLiteral("exam_experiment_07"), QStringLiteral("20240103"));
    QStringList sixteen(16, QString());
    sixteen[0] = QStringLiteral("1");
    EXPECT_EQ(runGrades(gradeScheme(Scheme::PingShi1), QStringLiteral("2401"), *checkWeights(sixteen)).records.size(),
              2u);
    const GradeList empty = runGrades(gradeScheme(Scheme::PingShi), QStringLiteral("2999"), six);
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.gridRows().size(), 2u);
}

TEST_P(FinalGradeTest, AMissingScoreAddsNothingAndNoScoreGivesNoGrade)
{
    makeLegacyTable(QStringLiteral("exam_analyse_06"));
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101"), null());
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"), 90);
    const std::vector<Decimal> weights = *checkWeights({"0.5", "", "", "", "", "", "0.5"});
    GradeList list = runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), weights);
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0][8], QString());            // the missing written examination
    EXPECT_EQ(list.records[0][9], QStringLiteral("40")); // 80 × 0.5, not rescaled
    EXPECT_EQ(list.records[1][9], QStringLiteral("45"));

    // A student with no score present at all has no grade.
    const std::vector<Decimal> zongOnly = *checkWeights({"", "", "", "", "", "", "1"});
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240103"), null());
    for (const char *t : {"exam_analyse_01", "exam_analyse_02", "exam_analyse_03", "exam_analyse_04", "exam_analyse_05",
                          "exam_analyse_00"}) {
        makeLegacyTable(QString::fromLatin1(t));
        setScore(QString::fromLatin1(t), QStringLiteral("20240103"), null());
    }
    list = runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), zongOnly);
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[2][0], QStringLiteral("20240103"));
    EXPECT_EQ(list.records[2].mid(2), QStringList(QList<QString>(8)));
}

TEST_P(FinalGradeTest, TheDialogChecksTheWeightsAndOpensItsWindow)
{
    openHome(QStringLiteral(" 2401 "));
    auto *dialog = openDialog<FrmPSCJ>();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("无卷面无实验"));
    ASSERT_EQ(dialog->Text1.upperBound(), 5);
    EXPECT_EQ(dialog->boxCaptions[5]->text(), QStringLiteral("综合测试："));
    EXPECT_EQ(dialog->heading->text(), QStringLiteral("输入各部分所占权值："));
    EXPECT_EQ(dialog->Command1->text(), QStringLiteral("确 定"));
    EXPECT_FALSE(dialog->Command1->isEnabled());
    // Any box with text enables the confirmation.
    testsupport::typeInto(dialog->Text1(2), QStringLiteral("0.5"));
    EXPECT_TRUE(dialog->Command1->isEnabled());
    dialog->Text1(2)->clear();
    EXPECT_FALSE(dialog->Command1->isEnabled());

    // A sum off by more than a ten-thousandth, a negative weight or a fraction is
    // refused, and the dialog stays with the weights as typed.
    const QStringList refused[] = {{"0.1", "0.1", "0.1", "0.1", "0.1", "0.4998"},
                                   {"1.5", "-0.5", "0", "0", "0", "0"},
                                   {"1/2", "1/2", "", "", "", ""}};
    for (const QStringList &weights : refused) {
        messages.clear();
        type(dialog, weights);
        dialog->Command1->click();
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text, QStringLiteral("你输入的权值有误！权值相加应等于1！"));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
        EXPECT_EQ(platform::peek<FrmPSCJ>(), dialog);
        EXPECT_EQ(dialog->Text1(1)->text(), weights[1]);
        EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), nullptr);
    }

    messages.clear();
    type(dialog, {" 0.1", "0.1", "0.1", "0.1", "0.1", "0.49995"});
    dialog->Command1->click();
    testsupport::settle();
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::peek<FrmPSCJ>(), nullptr);
    auto *window = platform::peek<FrmPingShiChengJi>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("无卷面无实验"));
    EXPECT_EQ(window->Label1(2)->text(), QStringLiteral(" 0.1")); // as typed
    EXPECT_EQ(window->Label1(7)->text(), QStringLiteral("0.49995"));
    EXPECT_EQ(window->GrdTBL->gridRows(), 5);
    EXPECT_EQ(window->GrdTBL->cellText(0, 9), QStringLiteral("总评成绩"));
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"82", "0", "0"})); // 82.49575
    EXPECT_EQ(window->GrdTBL->cellAlignment(2, 9), Qt::AlignCenter);

    // Confirming new weights while the window is open lists the grades anew.
    home->TxtClass2->setText(QStringLiteral("2401"));
    dialog = openDialog<FrmPSCJ>();
    EXPECT_EQ(dialog->Text1(0)->text(), QString()); // a new dialog starts empty
    type(dialog, {"1", "", "", "", "", ""});
    dialog->Command1->click();
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), window);
    EXPECT_EQ(window->Label1(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Label1(7)->text(), QString());
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"80", "0", "0"}));

    // The print button exports the list.
    platform::PrintPreviewScript preview;
    window->cmdBaobiao->click();
    ASSERT_EQ(preview.previews().size(), 1u);
    const platform::Worksheet &sheet = preview.previews()[0].activeSheet();
    EXPECT_EQ(sheet.text(3, 10), QStringLiteral("总评成绩"));
    EXPECT_EQ(sheet.text(4, 1), QString());
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("20240101"));
    EXPECT_EQ(sheet.text(5, 10), QStringLiteral("80"));
    window->cmdExit->click();
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), nullptr);
}

TEST_P(FinalGradeTest, EnterMovesThroughTheBoxesAndConfirmsFromTheLast)
{
    openHome(QStringLiteral("2401"));
    auto *dialog = openDialog<FrmZPCJ>();
    dialog->activateWindow();
    dialog->Text1(0)->setFocus();
    testsupport::typeInto(dialog->Text1(0), QStringLiteral("0.5"));
    QTest::keyClick(dialog->Text1(0), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->Text1(1));
    EXPECT_EQ(platform::peek<frmZongPingChengJi>(), nullptr);
    testsupport::typeInto(dialog->Text1(6), QStringLiteral("0.5"));
    QTest::keyClick(dialog->Text1(6), Qt::Key_Return);
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmZPCJ>(), nullptr);
    auto *window = platform::peek<frmZongPingChengJi>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"84", "0", "0"})); // (80 + 88) / 2
}

TEST_P(FinalGradeTest, EachSchemeHasItsDialogAndWindow)
{
    openHome(QStringLiteral("2401"));
    const struct {
        const char *dialog;
        const char *caption;
        int boxes;
        int columns;
    } cases[] = {{"FrmPSCJ", "无卷面无实验", 6, 10},
                 {"FrmZPCJ", "有卷面无实验", 7, 10},
                 {"FrmPSCJ1", "无卷面有实验", 16, 19},
                 {"FrmZPCJ1", "有卷面有实验", 17, 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        auto *dialog = static_cast<WeightDialog *>(shell::launch(QString::fromLatin1(c.dialog)));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
        ASSERT_EQ(dialog->Text1.upperBound() + 1, c.boxes);
        QStringList weights(c.boxes, QString());
        weights[c.boxes - 1] = QStringLiteral("1");
        type(dialog, weights);
        dialog->Command1->click();
        testsupport::settle();
        FinalGradeWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *g = qobject_cast<FinalGradeWindow *>(w); g && g->isVisible() && g->windowTitle() == c.caption)
                window = g;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GrdTBL->gridCols(), c.columns);
        EXPECT_EQ(window->GrdTBL->gridRows(), 5);
        // The last part is experiment 10 or the written examination: 70 or 88 for 张三.
        EXPECT_EQ(window->GrdTBL->cellText(2, c.columns - 1), window->GrdTBL->cellText(2, c.columns - 2));
        EXPECT_EQ(window->Label1(c.boxes + 1)->text(), QStringLiteral("1"));
    }
    // "实验九：" carries its weight under it.
    auto *pingShi1 = platform::peek<FrmPingShiChengJi1>();
    ASSERT_NE(pingShi1, nullptr);
    EXPECT_EQ(pingShi1->partCaptions[14]->text(), QStringLiteral("实验九："));
}

TEST_P(FinalGradeTest, WindowsLayThemselvesOutFromTheScreen)
{
    platform::setScreenSizeTwipsForTest(15360, 11520);
    openHome(QStringLiteral("2401"));
    auto near = [](double twips, double expected) { return std::abs(twips - expected) <= 15; };
    auto *dialog = openDialog<FrmZPCJ1>();
    type(dialog, {"", "", "", "", "", "", "1"});
    dialog->Command1->click();
    testsupport::settle();
    auto *window = platform::peek<frmZongPingChengJi1>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(near(platform::widthTwips(window->GrdTBL), 15156));
    EXPECT_TRUE(near(platform::topTwips(window->GrdTBL), 600));
    EXPECT_TRUE(near(platform::topTwips(window->cmdExit), 10165));
    EXPECT_TRUE(near(platform::leftTwips(window->cmdExit), 12841));
    EXPECT_TRUE(near(platform::leftTwips(window->cmdBaobiao), 11626));
    EXPECT_EQ(window->GrdTBL->cellText(2, 19), QStringLiteral("88"));
    platform::setScreenSizeTwipsForTest(0, 0);
}

KESTRUM_CATALOG_TESTS(FinalGradeTest);

} // namespace
