/*
 * Checks weighted final grades from both ends: by calling checkWeights and runGrades directly, and
 * by typing weights into a dialog, confirming, and reading the grade window and its print preview.
 * SetUp gives one student a full set of scores, so the expected grades can be worked out by hand.
 * Tests that use a dialog call openHome first, because the class comes from the home window, and
 * call settle() after confirming before they look for the result. In the grids, row 0 is the
 * header and row 1 is blank, so students start at row 2.
 */
#include "report_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/twips.h"
#include "reports/final_grade_windows.h"
#include "shell/frmmanage.h"
#include "shell/launchers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace reports;

namespace {

// Fixture for the grade tests: the catalog of the base class plus one student with known scores,
// and helpers that work the home window, a weight dialog and a result grid.
class FinalGradeTest : public reporttest::ReportCatalogTest {
protected:
    void SetUp() override
    {
        // The base set-up can skip or fail, and that ends only its own function. The check after
        // it keeps the scores from being written to a catalog that is not there.
        ReportCatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 张三: chapters 80, 90, 70, 60, 100, comprehensive 85, written 88,
        // experiments 70 but 100 in experiment 4.
        const QString id = QStringLiteral("20240101");
        // The values are all different, so a chapter read from the wrong table or put in the wrong
        // column changes an expected row.
        const int chapters[] = {80, 90, 70, 60, 100};
        for (int c = 1; c <= 5; ++c)
            setScore(QStringLiteral("exam_analyse_0%1").arg(c), id, chapters[c - 1]);
        setScore(QStringLiteral("exam_analyse_00"), id, 85);
        setScore(QStringLiteral("exam_analyse_06"), id, 88);
        // The number is padded to two digits, giving exam_experiment_01 to exam_experiment_10.
        // Experiment 4 stands out from the rest so that its place among the ten can be seen in a
        // result.
        for (int n = 1; n <= 10; ++n)
            setScore(QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')), id, n == 4 ? 100 : 70);
    }

    // The administrator home with a class typed, as the dialogs read it.
    void openHome(const QString &className)
    {
        data::shared().CurrentUserId = QStringLiteral("admin");
        data::shared().CurrentUserLevel = 2;
        home = platform::show<shell::FrmManage>();
        // The timer is stopped so that its timeout cannot run in the middle of a test while events
        // are being processed.
        home->Timer1->stop();
        home->TxtClass2->setText(className);
    }
    template <class Dialog> Dialog *openDialog() { return platform::show<Dialog>(); }
    // Fills the boxes from the first one on and leaves any box beyond the end of the list as it
    // was. A list longer than the dialog's boxes would index past them.
    void type(WeightDialog *dialog, const QStringList &weights)
    {
        for (int k = 0; k < weights.size(); ++k)
            dialog->Text1(k)->setText(weights[k]);
    }
    // The grades are read from the last column, whatever the scheme's width. A student without a
    // grade gives an empty string, so the list keeps one entry for each student.
    QStringList gradeColumn(const platform::ReportGrid *grid)
    {
        QStringList list;
        for (int r = 2; r < grid->gridRows(); ++r)
            list << grid->cellText(r, grid->gridCols() - 1);
        return list;
    }

    // Null until openHome has run; the tests that change the class later go through this pointer.
    shell::FrmManage *home = nullptr;
    // Records the message boxes raised during a test, so their text, title and style can be
    // compared. Tests that expect several clear it in between to count from zero.
    platform::MsgBoxScript messages;
};

// The grade is summed exactly and rounded at the end. Binary fractions or rounding each part could
// move a result over a half, so the sums here are chosen near or on such limits.
TEST_P(FinalGradeTest, WeightedTotalsOfEachSchemeAreExactAndRoundedOnce)
{
    // The weights follow the order of the boxes: chapters 1 to 5, then the comprehensive test. The
    // result is dereferenced at once, so the list has to be one that checkWeights accepts.
    const std::vector<Decimal> tenths = *checkWeights({"0.1", "0.1", "0.1", "0.1", "0.1", "0.5"});
    // The class is passed with blanks around it and still has to match the students of 2401.
    GradeList list = runGrades(gradeScheme(Scheme::PingShi), QStringLiteral(" 2401 "), tenths);
    ASSERT_TRUE(list.ok);
    ASSERT_EQ(list.records.size(), 3u);
    // The five chapters give 8 + 9 + 7 + 6 + 10 = 40 and the comprehensive test 85 × 0.5 = 42.5.
    // The half is rounded up, to 83.
    EXPECT_EQ(list.records[0],
              (QStringList{"20240101", "张三", "2401", "80", "90", "70", "60", "100", "85", "83"})); // 82.5
    EXPECT_EQ(list.records[1][0], QStringLiteral("20240102"));
    EXPECT_EQ(list.records[1][9], QString()); // 李四 never sat anything: no grade
    EXPECT_EQ(list.gridRows().size(), 5u);    // k + 2

    // "无卷面有实验": chapters 0.05, comprehensive 0.15, experiments 0.06 give 77.3.
    QStringList typed{"0.05", "0.05", "0.05", "0.05", "0.05", "0.15"};
    // The sum is 5 × 4 = 20 for the chapters, 13.5 for the comprehensive test and 730 × 0.06 =
    // 43.8 for the experiments. Rounding each part first would give 20 + 14 + 9 × 4 + 6 = 76
    // instead of 77.
    for (int n = 0; n < 10; ++n)
        typed << QStringLiteral("0.06");
    // These scores replace the ones from SetUp, so they may only be set after the first list has
    // been checked. The rest of the test works with them.
    setScore(QStringLiteral("exam_analyse_00"), QStringLiteral("20240101"), 90);
    for (int c = 1; c <= 5; ++c)
        setScore(QStringLiteral("exam_analyse_0%1").arg(c), QStringLiteral("20240101"), 80);
    list = runGrades(gradeScheme(Scheme::PingShi1), QStringLiteral("2401"), *checkWeights(typed));
    // Number and name, sixteen parts and the grade make 19 columns; this scheme has no class
    // column, so the grade is at index 18.
    EXPECT_EQ(list.records[0].size(), 19);
    EXPECT_EQ(list.records[0][18], QStringLiteral("77"));

    // Weight 1 on one part gives that part's score, for every part of "有卷面有实验".
    const GradeScheme &all = gradeScheme(Scheme::ZongPing1);
    // Ties the order of the weights to the order of the columns. Weight k belongs to column 2 + k,
    // after number and name, and the grade is in column 19 = 2 + 17. A weight applied to another
    // part would show that part's score here.
    for (int k = 0; k < all.weightCount(); ++k) {
        QStringList one;
        for (int i = 0; i < all.weightCount(); ++i)
            one << (i == k ? QStringLiteral("1") : QStringLiteral("0"));
        list = runGrades(all, QStringLiteral("2401"), *checkWeights(one));
        EXPECT_EQ(list.records[0][19], list.records[0][2 + k]) << k;
    }
}

// A missing row is not the same as a missing score: the student is dropped from the list, but only
// in the schemes that use the table in question.
TEST_P(FinalGradeTest, StudentsWithoutARowInEveryTableAreLeftOut)
{
    removeRow(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"));
    // Empty weights count as zero, so a single 1 already adds up to 1.
    const std::vector<Decimal> six = *checkWeights({"1", "", "", "", "", ""});
    const std::vector<Decimal> seven = *checkWeights({"1", "", "", "", "", "", ""});
    // The written examination is no part of this scheme, so the row removed from its table has no
    // effect and all three students stay. The next scheme does use it and loses one.
    EXPECT_EQ(runGrades(gradeScheme(Scheme::PingShi), QStringLiteral("2401"), six).records.size(), 3u);
    EXPECT_EQ(runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), seven).records.size(), 2u);
    // Now another student lacks an experiment. The scheme below has the experiments but not the
    // written examination, so 20240102 is listed and only 20240103 is left out, giving 2.
    removeRow(QStringLiteral("exam_experiment_07"), QStringLiteral("20240103"));
    QStringList sixteen(16, QString());
    sixteen[0] = QStringLiteral("1");
    EXPECT_EQ(runGrades(gradeScheme(Scheme::PingShi1), QStringLiteral("2401"), *checkWeights(sixteen)).records.size(),
              2u);
    // A class nobody belongs to is a successful query with no records. Its grid still has the
    // header and the blank row.
    const GradeList empty = runGrades(gradeScheme(Scheme::PingShi), QStringLiteral("2999"), six);
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.gridRows().size(), 2u);
}

// A student whose class is stored with ideographic blanks (U+3000) around it is in the
// class's grade list of every scheme, with the class column or without it; a class
// that differs by the kind of a blank inside it is another.
TEST_P(FinalGradeTest, IdeographicBlanksAroundAClassAreDropped)
{
    const QString ideographic(QChar(0x3000));
    setUserField(QStringLiteral("Class"), QStringLiteral("20240102"),
                 ideographic + QStringLiteral("2401") + ideographic);
    // The blank sits inside the class name here, so trimming must not touch it.
    setUserField(QStringLiteral("Class"), QStringLiteral("20250101"),
                 QStringLiteral("24") + ideographic + QStringLiteral("01"));
    for (Scheme scheme : {Scheme::PingShi, Scheme::ZongPing, Scheme::PingShi1, Scheme::ZongPing1}) {
        const GradeScheme &g = gradeScheme(scheme);
        SCOPED_TRACE(g.window.toStdString());
        QStringList one(g.weightCount(), QString());
        one[0] = QStringLiteral("1");
        const struct {
            QString className;
            // The expected numbers are in ascending order, since the comparison below checks the
            // order of the records too.
            QStringList ids;
        } cases[] = {
            {QStringLiteral("2401"), {"20240101", "20240102", "20240103"}},
            {ideographic + QStringLiteral(" 2401"), {"20240101", "20240102", "20240103"}},
            {QStringLiteral("24 01"), {}},
            {QStringLiteral("24") + ideographic + QStringLiteral("01 "), {"20250101"}},
        };
        for (const auto &c : cases) {
            const GradeList list = runGrades(g, c.className, *checkWeights(one));
            ASSERT_TRUE(list.ok);
            QStringList ids;
            // Only the student number is compared, because it is the first column in every scheme
            // while the columns after it differ.
            for (const QStringList &row : list.records)
                ids << row.value(0);
            EXPECT_EQ(ids, c.ids) << c.className.toStdString();
        }
    }
}

// Such a student's class and name are shown trimmed, in the grade window's grid, its
// print preview and the saved workbook (the one scheme with a class column), and in
// the lists of every scheme.
TEST_P(FinalGradeTest, APaddedClassAndNameAreShownTrimmed)
{
    const QString ideographic(QChar(0x3000));
    setUserField(QStringLiteral("Class"), QStringLiteral("20240102"),
                 ideographic + QStringLiteral("2401") + ideographic);
    setUserField(QStringLiteral("UserName"), QStringLiteral("20240102"), QStringLiteral(" 李四") + ideographic);
    for (Scheme scheme : {Scheme::PingShi, Scheme::ZongPing, Scheme::PingShi1, Scheme::ZongPing1}) {
        const GradeScheme &g = gradeScheme(scheme);
        QStringList one(g.weightCount(), QString());
        one[0] = QStringLiteral("1");
        const GradeList list = runGrades(g, QStringLiteral("2401"), *checkWeights(one));
        ASSERT_EQ(list.records.size(), 3u) << g.window.toStdString();
        // Two or three leading columns are compared, depending on whether the scheme has a class
        // column. The same cut is made on the expected row.
        EXPECT_EQ(list.records[1].mid(0, g.classColumn ? 3 : 2),
                  (QStringList{"20240102", "李四", "2401"}.mid(0, g.classColumn ? 3 : 2)))
            << g.window.toStdString();
    }

    openHome(QStringLiteral("2401"));
    auto *dialog = openDialog<FrmPSCJ>();
    type(dialog, {"1", "", "", "", "", ""});
    dialog->Command1->click();
    testsupport::settle();
    auto *window = platform::peek<FrmPingShiChengJi>();
    ASSERT_NE(window, nullptr);
    const QStringList shown{"20240102", "李四", "2401"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("总评成绩.xlsx"));
    // The preview script has to exist before the button is clicked. The workbook is saved from
    // inside its callback, and the file is read back below to check what was really written.
    platform::PrintPreviewScript preview([&](const platform::Workbook &book) { ASSERT_TRUE(book.saveXlsx(path)); });
    window->cmdBaobiao->click();
    ASSERT_EQ(preview.previews().size(), 1u);
    const platform::Worksheet &sheet = preview.previews()[0].activeSheet();
    const reporttest::SheetCells cells = reporttest::readSheet(path);
    // Stops here with a readable message if the file could not be read; the at() calls below would
    // throw on an empty map.
    ASSERT_FALSE(cells.texts.empty()) << "unzip could not read the workbook";
    for (int c = 0; c < 3; ++c) {
        // The student is the second record, so grid row 2 + 1 = 3. The sheet counts from 1 and
        // starts the grid at its row 3, which puts grid row 3 at sheet row 6 and grid column c at
        // c + 1.
        EXPECT_EQ(window->GrdTBL->cellText(3, c), shown[c]);
        EXPECT_EQ(sheet.text(6, c + 1), shown[c]);
        EXPECT_EQ(cells.texts.at({6, c + 1}), shown[c]);
    }
}

TEST_P(FinalGradeTest, AMissingScoreAddsNothingAndNoScoreGivesNoGrade)
{
    // Each table is passed to makeLegacyTable before a null score is put into it. The rows remain,
    // so the students stay in the list, unlike those whose row is gone.
    makeLegacyTable(QStringLiteral("exam_analyse_06"));
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101"), null());
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"), 90);
    const std::vector<Decimal> weights = *checkWeights({"0.5", "", "", "", "", "", "0.5"});
    GradeList list = runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), weights);
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0][8], QString());            // the missing written examination
    // The weight of the missing part is lost, not shared out among the others. Scaling by the
    // weight present would give 40 / 0.5 = 80.
    EXPECT_EQ(list.records[0][9], QStringLiteral("40")); // 80 × 0.5, not rescaled
    // The reverse case: he has no chapter score, and the written examination alone gives 90 × 0.5.
    EXPECT_EQ(list.records[1][9], QStringLiteral("45"));

    // A student with no score present at all has no grade.
    const std::vector<Decimal> zongOnly = *checkWeights({"", "", "", "", "", "", "1"});
    // This student's scores are nulled in all seven tables of the scheme, so even the full weight
    // on the written examination has nothing to multiply.
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240103"), null());
    for (const char *t : {"exam_analyse_01", "exam_analyse_02", "exam_analyse_03", "exam_analyse_04", "exam_analyse_05",
                          "exam_analyse_00"}) {
        makeLegacyTable(QString::fromLatin1(t));
        setScore(QString::fromLatin1(t), QStringLiteral("20240103"), null());
    }
    list = runGrades(gradeScheme(Scheme::ZongPing), QStringLiteral("2401"), zongOnly);
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[2][0], QStringLiteral("20240103"));
    // The eight cells after number and name are the seven parts and the grade. All are empty; a
    // grade of 0 would look like a real result.
    EXPECT_EQ(list.records[2].mid(2), QStringList(QList<QString>(8)));
}

// Follows one dialog through its whole life: the empty start, refused weights, accepted weights,
// and a second confirmation while the grade window is still open.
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

    // A sum off by more than a ten-thousandth is refused; a negative weight, a
    // fraction or a text is refused for what it is, even when the weights add up to 1.
    // The dialog stays with the weights as typed.
    const struct {
        QStringList weights;
        const char *message;
    } refused[] = {
        {{"0.1", "0.1", "0.1", "0.1", "0.1", "0.4998"}, "你输入的权值有误！权值相加应等于1！"},
        {{"1.5", "-0.5", "0", "0", "0", "0"}, "你输入的权值有误！第二章的权值应为0到1之间的小数（如0.25）！"},
        {{"1/2", "1/2", "", "", "", ""}, "你输入的权值有误！第一章的权值应为0到1之间的小数（如0.25）！"},
        {{"0.5", "0.5", "", "", "", "abc"}, "你输入的权值有误！综合测试的权值应为0到1之间的小数（如0.25）！"}};
    for (const auto &[weights, message] : refused) {
        messages.clear();
        type(dialog, weights);
        dialog->Command1->click();
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(message));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
        // The very same dialog is still open, so nothing was closed and opened again, and the
        // typed weights can be corrected in place.
        EXPECT_EQ(platform::peek<FrmPSCJ>(), dialog);
        EXPECT_EQ(dialog->Text1(1)->text(), weights[1]);
        EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), nullptr);
    }

    messages.clear();
    // These add up to 0.99995, which is 0.00005 short and within the tolerance. The leading blank
    // in the first box is accepted as well.
    type(dialog, {" 0.1", "0.1", "0.1", "0.1", "0.1", "0.49995"});
    dialog->Command1->click();
    testsupport::settle();
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::peek<FrmPSCJ>(), nullptr);
    auto *window = platform::peek<FrmPingShiChengJi>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("无卷面无实验"));
    // The weights are shown from label 2 on, so the box with index k belongs to label k + 2, and
    // the sixth box to label 7.
    EXPECT_EQ(window->Label1(2)->text(), QStringLiteral(" 0.1")); // as typed
    EXPECT_EQ(window->Label1(7)->text(), QStringLiteral("0.49995"));
    // Header, blank row and three students. Students who never sat a test keep their row and only
    // lack a grade.
    EXPECT_EQ(window->GrdTBL->gridRows(), 5);
    EXPECT_EQ(window->GrdTBL->cellText(0, 9), QStringLiteral("总评成绩"));
    // 40 from the chapters plus 85 × 0.49995 = 42.49575. Rounding to one decimal first would give
    // 82.5 and then 83, so 82 also shows that it is rounded only once.
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"82", "", ""})); // 82.49575; the others never sat
    EXPECT_EQ(window->GrdTBL->cellAlignment(2, 9), Qt::AlignCenter);

    // Confirming new weights while the window is open lists the grades anew.
    home->TxtClass2->setText(QStringLiteral("2401"));
    dialog = openDialog<FrmPSCJ>();
    EXPECT_EQ(dialog->Text1(0)->text(), QString()); // a new dialog starts empty
    type(dialog, {"1", "", "", "", "", ""});
    dialog->Command1->click();
    testsupport::settle();
    // The open window is filled again and no second one is made, so pointers to it stay good. The
    // empty label 7 below shows that the old weights do not linger.
    EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), window);
    EXPECT_EQ(window->Label1(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Label1(7)->text(), QString());
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"80", "", ""}));

    // The print button exports the list.
    platform::PrintPreviewScript preview;
    window->cmdBaobiao->click();
    ASSERT_EQ(preview.previews().size(), 1u);
    const platform::Worksheet &sheet = preview.previews()[0].activeSheet();
    // On the sheet the header is in row 3 and the blank row in row 4, so the first student is in
    // row 5. Column 10 is grid column 9.
    EXPECT_EQ(sheet.text(3, 10), QStringLiteral("总评成绩"));
    EXPECT_EQ(sheet.text(4, 1), QString());
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("20240101"));
    EXPECT_EQ(sheet.text(5, 10), QStringLiteral("80"));
    window->cmdExit->click();
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmPingShiChengJi>(), nullptr);
}

// A score of 0 that was earned has to be told apart from a part never sat: the first is shown and
// counted, the second stays an empty cell.
TEST_P(FinalGradeTest, PartsNeverSatAreEmptyAndAdministratorsAreNotListed)
{
    // 李四 sat chapter 1 (scoring 0) and experiment 2 (60); a 0 typed by hand for his
    // written examination counts as not entered. 王五 sat nothing. An administrator of
    // the class with scores is no student of it.
    sat(QStringLiteral("exam_analyse_01"), 1, QStringLiteral("20240102"), 0);
    sat(QStringLiteral("exam_experiment_02"), 12, QStringLiteral("20240102"), 60);
    addAccount(QStringLiteral("20240109"), QStringLiteral("钱老师"), QStringLiteral("pw"), 1);
    sat(QStringLiteral("exam_analyse_01"), 1, QStringLiteral("20240109"), 100);
    // The positions are those of the seventeen boxes: 0 is chapter 1, 6 the written examination,
    // and 7 to 16 the experiments, so 8 is experiment 2.
    QStringList typed(17, QString());
    typed[0] = QStringLiteral("0.4");
    typed[6] = QStringLiteral("0.2");
    typed[8] = QStringLiteral("0.4");
    const GradeList list = runGrades(gradeScheme(Scheme::ZongPing1), QStringLiteral("2401"), *checkWeights(typed));
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0][19], QStringLiteral("78")); // 32 + 17.6 + 28 = 77.6
    QStringList li{"20240102", "李四", "0"};
    // Column 10 is experiment 2, since part 8 stands two places to the right. Column 8, the
    // written examination, is expected to be empty.
    for (int c = 3; c <= 18; ++c)
        li << (c == 10 ? QStringLiteral("60") : QString());
    li << QStringLiteral("24"); // 0 × 0.4 + 60 × 0.4
    EXPECT_EQ(list.records[1], li);
    EXPECT_EQ(list.records[2], (QStringList{"20240103", "王五"} + QStringList(18, QString())));
    // The other three schemes must leave the administrator out too. Three records ending with
    // 20240103 show that 20240109 is not there.
    for (Scheme scheme : {Scheme::PingShi, Scheme::ZongPing, Scheme::PingShi1}) {
        const GradeScheme &g = gradeScheme(scheme);
        QStringList one(g.weightCount(), QString());
        one[0] = QStringLiteral("1");
        const GradeList other = runGrades(g, QStringLiteral("2401"), *checkWeights(one));
        ASSERT_EQ(other.records.size(), 3u) << g.window.toStdString();
        EXPECT_EQ(other.records[2][0], QStringLiteral("20240103"));
    }
}

TEST_P(FinalGradeTest, TheWeightBandShowsEveryWeightWhole)
{
    // A screen of 1366 × 768 pixels.
    platform::setScreenSizeTwipsForTest(1366 * 15, 768 * 15);
    openHome(QStringLiteral("2401"));
    auto *dialog = openDialog<FrmPSCJ1>();
    // Every caption lies inside the dialog, the last experiment's included.
    for (QLabel *caption : dialog->boxCaptions) {
        // The right edge of a Qt rectangle is x + width - 1, so the last pixel inside the dialog
        // is its width less one.
        EXPECT_LE(caption->geometry().right(), dialog->width() - 1) << caption->text().toStdString();
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    }
    // One long weight in the first box, within the tolerance for the sum, so that the dialog
    // accepts it.
    QStringList weights{"0.99995", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
    type(dialog, weights);
    dialog->Command1->click();
    testsupport::settle();
    auto *window = platform::peek<FrmPingShiChengJi1>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Label1(2)->text(), QStringLiteral("0.99995"));
    window->cmdExit->click();
    testsupport::settle();

    // Long weights in every box, for the widest scheme: each shown whole, none over
    // another, all inside the window.
    auto *wide = openDialog<FrmZPCJ1>();
    QStringList many;
    // Sixteen times 0.0625 is 1. Changing one of them to 0.125 and another to zero keeps the sum,
    // 14 × 0.0625 + 0.125 = 1, and the seventeenth adds nothing. The texts differ in length, which
    // is what the layout has to cope with.
    for (int k = 0; k < 16; ++k)
        many << QStringLiteral("0.0625");
    many << QStringLiteral("0.000000");
    many[1] = QStringLiteral("0.125");
    many[2] = QStringLiteral(" 0.0000");
    type(wide, many);
    wide->Command1->click();
    testsupport::settle();
    auto *grades = platform::peek<frmZongPingChengJi1>();
    ASSERT_NE(grades, nullptr);
    // Starting at -1 lets the first label stand at x = 0. From then on each label has to begin to
    // the right of the one before.
    int previousRight = -1;
    for (int k = 2; k <= 18; ++k) {
        QLabel *w = grades->Label1(k);
        SCOPED_TRACE(w->text().toStdString());
        EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(w->text()));
        EXPECT_GT(w->x(), previousRight);
        EXPECT_LE(w->geometry().right(), grades->width() - 1);
        // Its part's caption stands over it.
        QLabel *caption = grades->partCaptions[static_cast<std::size_t>(k - 2)];
        // The two ranges only have to overlap: the caption starts before the weight ends and ends
        // after the weight starts.
        EXPECT_LT(caption->x(), w->geometry().right());
        EXPECT_GT(caption->geometry().right(), w->x());
        // and runs into no caption before it.
        if (k > 2) {
            QLabel *before = grades->partCaptions[static_cast<std::size_t>(k - 3)];
            // The earlier caption is measured by its text and not by the width of its label, so
            // empty label space may be overlapped but letters may not.
            EXPECT_GE(caption->x(), before->x() + before->fontMetrics().horizontalAdvance(before->text()));
        }
        previousRight = w->geometry().right();
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

// Enter moves on from a box that is not the last, and does not confirm even when there is
// something to confirm.
TEST_P(FinalGradeTest, EnterMovesThroughTheBoxesAndConfirmsFromTheLast)
{
    openHome(QStringLiteral("2401"));
    auto *dialog = openDialog<FrmZPCJ>();
    dialog->activateWindow();
    dialog->Text1(0)->setFocus();
    testsupport::typeInto(dialog->Text1(0), QStringLiteral("0.5"));
    QTest::keyClick(dialog->Text1(0), Qt::Key_Return);
    // Asking the dialog for its focus widget works even where the window system has not made the
    // window active.
    EXPECT_EQ(dialog->focusWidget(), dialog->Text1(1));
    EXPECT_EQ(platform::peek<frmZongPingChengJi>(), nullptr);
    // The last box brings the sum to 1. Enter there has to do what the confirmation button does:
    // check, close the dialog and open the grades.
    testsupport::typeInto(dialog->Text1(6), QStringLiteral("0.5"));
    QTest::keyClick(dialog->Text1(6), Qt::Key_Return);
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmZPCJ>(), nullptr);
    auto *window = platform::peek<frmZongPingChengJi>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gradeColumn(window->GrdTBL), (QStringList{"84", "", ""})); // (80 + 88) / 2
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
        // The launcher finds the dialog by name and the cast is not checked, so the table may hold
        // only names of weight dialogs.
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
        // The four windows have different classes, so the right one is found by the caption it
        // shares with its dialog. The windows of earlier rounds are still open, which makes the
        // caption necessary.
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

// The band stands wholly above the grid at the lab's screen sizes, in every scheme: no
// label of it runs under the grid's top edge, and each weight's label holds a whole
// line of its font.
TEST_P(FinalGradeTest, TheWeightRowIsNotCutByTheGrid)
{
    openHome(QStringLiteral("2401"));
    const struct {
        int width, height;
    } screens[] = {{1366, 768}, {1920, 1080}};
    const char *const dialogs[] = {"FrmPSCJ", "FrmZPCJ", "FrmPSCJ1", "FrmZPCJ1"};
    for (const auto &screen : screens) {
        platform::setScreenSizeTwipsForTest(screen.width * 15, screen.height * 15);
        for (const char *name : dialogs) {
            SCOPED_TRACE(std::to_string(screen.width) + " " + name);
            auto *dialog = static_cast<WeightDialog *>(shell::launch(QString::fromLatin1(name)));
            ASSERT_NE(dialog, nullptr);
            QStringList weights(dialog->Text1.upperBound() + 1, QString());
            weights[0] = QStringLiteral("0.25");
            weights[1] = QStringLiteral("0.75");
            type(dialog, weights);
            // The caption is taken before the click, because confirming closes the dialog.
            const QString caption = dialog->windowTitle();
            dialog->Command1->click();
            testsupport::settle();
            FinalGradeWindow *window = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *g = qobject_cast<FinalGradeWindow *>(w); g && g->isVisible() && g->windowTitle() == caption)
                    window = g;
            ASSERT_NE(window, nullptr);
            const QRect grid = window->GrdTBL->geometry();
            // The band is made of the part captions and all the labels of the array, including 0
            // and 1, which hold no weight.
            std::vector<QLabel *> band(window->partCaptions);
            for (QLabel *label : window->Label1)
                band.push_back(label);
            for (QLabel *label : band) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_LT(label->geometry().bottom(), grid.top());
            }
            for (int k = 2; k <= window->scheme().weightCount() + 1; ++k)
                EXPECT_GE(window->Label1(k)->height(), window->Label1(k)->fontMetrics().height());
            // The grid keeps its place at the foot of the window.
            EXPECT_EQ(grid.bottom() + 1,
                      platform::twipsToPixels(600) + platform::twipsToPixels(screen.height * 15 - 500 - 1500));
            // An open window would be used again, so it is closed to have the next screen size
            // start with a new one.
            window->cmdExit->click();
            testsupport::settle();
        }
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

TEST_P(FinalGradeTest, WindowsLayThemselvesOutFromTheScreen)
{
    // This is a screen of 1024 × 768 pixels at 15 twips each.
    platform::setScreenSizeTwipsForTest(15360, 11520);
    openHome(QStringLiteral("2401"));
    // Positions are whole pixels, so a value read back in twips may be off by up to one pixel, or
    // 15 twips.
    auto near = [](double twips, double expected) { return std::abs(twips - expected) <= 15; };
    auto *dialog = openDialog<FrmZPCJ1>();
    // Seven weights for seventeen boxes; the rest stay empty. The 1 is on the written examination,
    // which gives the 88 checked below.
    type(dialog, {"", "", "", "", "", "", "1"});
    dialog->Command1->click();
    testsupport::settle();
    auto *window = platform::peek<frmZongPingChengJi1>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(near(platform::widthTwips(window->GrdTBL), 15156));
    EXPECT_TRUE(near(platform::topTwips(window->GrdTBL), 600));
    EXPECT_TRUE(near(platform::topTwips(window->cmdExit), 10165));
    EXPECT_TRUE(near(platform::leftTwips(window->cmdExit), 12841));
    // The print button stands 1215 twips to the left of the exit button.
    EXPECT_TRUE(near(platform::leftTwips(window->cmdBaobiao), 11626));
    EXPECT_EQ(window->GrdTBL->cellText(2, 19), QStringLiteral("88"));
    // Setting the size back to zero ends the override, so the following tests do not inherit this
    // screen.
    platform::setScreenSizeTwipsForTest(0, 0);
}

// The TEST_P cases run only once their fixture has been instantiated with parameters.
KESTRUM_CATALOG_TESTS(FinalGradeTest);

} // namespace
