/*
 * Checks the score list window by setting a query in the shared state, launching the window by
 * name and reading its grid, messages and print export. The window is a single one: a new query
 * while it is open fills the same object again, so tests may keep the first pointer until they
 * close it. A class report has a header, a blank row, the students and an average row, while a
 * failed query leaves an empty grid and one message. Exported cells are compared both in the
 * preview and in the saved workbook.
 */
#include "report_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/twips.h"
#include "reports/frmscorelist.h"
#include "reports/score_report.h"
#include "shell/launchers.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace reports;
using reporttest::readSheet;
using reporttest::SheetCells;

namespace {

class ScoreListTest : public reporttest::ReportCatalogTest {
protected:
    // The query must be in the shared state before the launch, because the launch itself takes
    // only the window's name. All three values are set each time, so a name from an earlier query
    // cannot leak into a class report.
    FrmScoreList *ask(const QString &kind, const QString &className, const QString &name = QString())
    {
        data::SharedState &s = data::shared();
        s.QueryKind = kind;
        s.QueryClass = className;
        s.QueryUserName = name;
        return static_cast<FrmScoreList *>(shell::launch(QStringLiteral("FrmScoreList")));
    }
    // Copies the whole grid as text, header and blank row included, so that the row and column
    // numbers are those of the grid.
    static std::vector<QStringList> gridTexts(const platform::ReportGrid *grid)
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid->gridRows(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->gridCols(); ++c)
                row << grid->cellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    // Captures the message boxes, so a test can also show that none was raised.
    platform::MsgBoxScript messages;
};

TEST_P(ScoreListTest, ShowsTheReportAskedForWithEveryCellCentred)
{
    setScore(QStringLiteral("exam_analyse_02"), QStringLiteral("20240101"), 91);
    FrmScoreList *form = ask(QStringLiteral("Class2"), QStringLiteral(" 2401"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("学生成绩报表"));
    EXPECT_EQ(form->cmdBaobiao->text(), QStringLiteral("打  印"));
    EXPECT_EQ(form->cmdExit->text(), QStringLiteral("退  出"));
    // The same report is run directly with the class already trimmed. An equal grid shows both
    // that the window changes nothing in the result and that it drops the blank typed before the
    // class.
    const ReportResult expected = runReport(*findReport(QStringLiteral("Class2")), {QString(), QStringLiteral("2401")});
    EXPECT_EQ(gridTexts(form->GrdTBL), expected.gridRows());
    ASSERT_EQ(form->GrdTBL->gridRows(), 6); // 3 students + header, empty row, average
    EXPECT_EQ(form->GrdTBL->cellText(2, 4), QStringLiteral("91"));
    EXPECT_EQ(form->GrdTBL->cellText(5, 0), QStringLiteral("平均分"));
    // One row of each kind is checked: the header, a student and the average.
    for (int r : {0, 2, 5})
        for (int c = 0; c < form->GrdTBL->gridCols(); ++c)
            EXPECT_EQ(form->GrdTBL->cellAlignment(r, c), Qt::AlignCenter) << r << "," << c;
    // The designed widths, grown only where a text would not fit in them.
    EXPECT_GE(form->GrdTBL->columnWidth(5), platform::twipsToPixels(1300));
    EXPECT_EQ(form->GrdTBL->columnWidth(3), platform::twipsToPixels(1000));
    const QFontMetrics metrics(form->GrdTBL->font());
    // The comparison is strict, so a header text always has some room to spare in its column.
    for (int c = 0; c < form->GrdTBL->gridCols(); ++c)
        EXPECT_GT(form->GrdTBL->columnWidth(c), metrics.horizontalAdvance(form->GrdTBL->cellText(0, c))) << c;
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(ScoreListTest, AQueryWhileTheWindowIsOpenRebuildsIt)
{
    FrmScoreList *first = ask(QStringLiteral("Only1"), QStringLiteral("2401"), QStringLiteral("张三"));
    // A report on one student has a header, a blank row and his row, with no average.
    ASSERT_EQ(first->GrdTBL->gridRows(), 3);
    FrmScoreList *second = ask(QStringLiteral("Class18"), QStringLiteral("2401"));
    EXPECT_EQ(second, first); // one window
    EXPECT_EQ(second->GrdTBL->gridCols(), 5);
    EXPECT_EQ(second->GrdTBL->cellText(0, 3), QStringLiteral("实验八"));
    // The class report on the same window has grown to 2 + 3 + 1 rows, so nothing of the smaller
    // grid is left.
    EXPECT_EQ(second->GrdTBL->gridRows(), 6);
    // A class without students: the header alone.
    ask(QStringLiteral("Class18"), QStringLiteral("2999"));
    EXPECT_EQ(second->GrdTBL->gridRows(), 2);
    EXPECT_EQ(second->GrdTBL->cellText(0, 0), QStringLiteral("学号"));
    second->cmdExit->click();
    testsupport::settle();
    EXPECT_EQ(platform::peek<FrmScoreList>(), nullptr);
}

TEST_P(ScoreListTest, AnUnknownTokenOrAFailedQueryIsTold)
{
    // The kind is matched by case: Class1 is a report, class1 is not. The window still opens, with
    // an empty grid of two by two.
    FrmScoreList *form = ask(QStringLiteral("class1"), QStringLiteral("2401"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("请选择查询类型！"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgOkOnly);
    EXPECT_EQ(form->GrdTBL->gridRows(), 2);
    EXPECT_EQ(form->GrdTBL->gridCols(), 2);
    EXPECT_EQ(form->GrdTBL->cellText(0, 0), QString());

    messages.clear();
    // Dropping one table makes just the reports that use it fail, while the connection stays up.
    // This separates a failed query from the lost database tested last.
    ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DROP TABLE exam_experiment_05")));
    ask(QStringLiteral("Class15"), QStringLiteral("2401"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, failureMessage(false));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(form->GrdTBL->gridRows(), 2); // the earlier report is gone, nothing looks like a result
    EXPECT_EQ(form->GrdTBL->cellText(0, 0), QString());

    messages.clear();
    // This comes last, because no query after it can succeed. The message differs from that of a
    // failed query.
    loseTheDatabase();
    ask(QStringLiteral("Only1"), QStringLiteral("2401"), QStringLiteral("张三"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
}

TEST_P(ScoreListTest, TheExportHoldsEveryRowAsTextAndReopens)
{
    setScore(QStringLiteral("exam_analyse_00"), QStringLiteral("20240102"), 77);
    FrmScoreList *form = ask(QStringLiteral("Class0"), QStringLiteral("2401"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("班级成绩.xlsx"));
    platform::PrintPreviewScript preview([&](const platform::Workbook &book) { ASSERT_TRUE(book.saveXlsx(path)); });
    form->cmdBaobiao->click();
    ASSERT_EQ(preview.previews().size(), 1u);
    const std::vector<QStringList> grid = gridTexts(form->GrdTBL);
    ASSERT_EQ(grid.size(), 6u);
    const platform::Worksheet &sheet = preview.previews()[0].activeSheet();
    // Grid cells count from 0 and sheet cells from 1, and the grid starts at sheet row 3. Grid
    // cell (5, 0) is therefore sheet cell (8, 1).
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(sheet.text(r + 3, c + 1), grid[r][c]);

    const SheetCells cells = readSheet(path);
    ASSERT_FALSE(cells.texts.empty()) << "unzip could not read the workbook";
    EXPECT_TRUE(cells.allText);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 11; ++c)
            if (!grid[r][c].isEmpty()) {
                EXPECT_EQ(cells.texts.at({r + 3, c + 1}), grid[r][c]) << r << "," << c;
            }
    EXPECT_EQ(cells.texts.at({8, 1}), QStringLiteral("平均分"));
    // The average counts only those who sat the test: 77 / 1 = 77, where dividing by all three
    // students would give about 26.
    EXPECT_EQ(cells.texts.at({8, 5}), QStringLiteral("77")); // the two others never sat the test
}

// A student stored earlier with blanks around his class and name (U+3000 among them)
// is found by the class and by his name, and every cell shows them trimmed: the grid,
// the print preview and the saved workbook.
TEST_P(ScoreListTest, APaddedClassAndNameAreShownTrimmedWhereverTheRowGoes)
{
    const QString ideographic(QChar(0x3000));
    setUserField(QStringLiteral("Class"), QStringLiteral("20240102"),
                 ideographic + QStringLiteral("2401 ") + ideographic);
    setUserField(QStringLiteral("UserName"), QStringLiteral("20240102"), ideographic + QStringLiteral("李四 "));
    QTemporaryDir dir;
    const struct {
        const char *kind;
        QString name;
        int row; // of 李四 in the grid
    } cases[] = {{"Class13", {}, 3}, {"Only13", QStringLiteral("李四"), 2}, {"Class0", {}, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        FrmScoreList *form = ask(QString::fromLatin1(c.kind), QStringLiteral("2401"), c.name);
        // Stops the test before the row is used as an index below.
        ASSERT_GT(form->GrdTBL->gridRows(), c.row);
        const QStringList shown{QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("2401")};
        EXPECT_EQ(gridTexts(form->GrdTBL)[static_cast<std::size_t>(c.row)].mid(0, 3), shown);
        const QString path = dir.filePath(QString::fromLatin1(c.kind) + QStringLiteral(".xlsx"));
        // A new script in each round keeps the count of previews at one, and each kind is saved to
        // a file of its own.
        platform::PrintPreviewScript preview([&](const platform::Workbook &book) { ASSERT_TRUE(book.saveXlsx(path)); });
        form->cmdBaobiao->click();
        ASSERT_EQ(preview.previews().size(), 1u);
        const platform::Worksheet &sheet = preview.previews()[0].activeSheet();
        const SheetCells cells = readSheet(path);
        ASSERT_FALSE(cells.texts.empty()) << "unzip could not read the workbook";
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(sheet.text(c.row + 3, col + 1), shown[col]);
            EXPECT_EQ(cells.texts.at({c.row + 3, col + 1}), shown[col]);
        }
    }
}

TEST_P(ScoreListTest, LaysItselfOutFromTheScreen)
{
    platform::setScreenSizeTwipsForTest(15360, 11520);
    FrmScoreList *form = ask(QStringLiteral("Class1"), QStringLiteral("2401"));
    auto near = [](double twips, double expected) { return std::abs(twips - expected) <= 15; };
    EXPECT_TRUE(near(platform::leftTwips(form->GrdTBL), 100));
    // The grid takes the screen less 1600 twips each way: 15360 - 1600 = 13760 and 11520 - 1600 =
    // 9920.
    EXPECT_TRUE(near(platform::widthTwips(form->GrdTBL), 13760));
    EXPECT_TRUE(near(platform::heightTwips(form->GrdTBL), 9920));
    EXPECT_TRUE(near(platform::topTwips(form->cmdExit), 10245));
    EXPECT_TRUE(near(platform::leftTwips(form->cmdExit), 11445));
    EXPECT_TRUE(near(platform::leftTwips(form->cmdBaobiao), 10230));
    platform::setScreenSizeTwipsForTest(0, 0);
}

KESTRUM_CATALOG_TESTS(ScoreListTest);

} // namespace
