/*
 * Pins the report designs and grade schemes as fixed tables of data, with no database involved. A
 * token goes through findReport to a ReportDesign, whose columns are then flattened into lists of
 * captions or widths and compared by position. Grade schemes are reached by enum value through
 * gradeScheme or by window name through findSchemeByWindow. The tests share no state, so they can
 * run in any order.
 */
#include "reports/final_grades.h"
#include "reports/report_designs.h"

#include <gtest/gtest.h>

#include <set>

using namespace reports;

namespace {
// Flattening the captions lets one comparison check their number, order and text together. The
// list index is the column number used throughout these tests.
QStringList captionsOf(const ReportDesign &d)
{
    QStringList list;
    for (const ReportColumn &c : d.columns)
        list << c.caption;
    return list;
}
// Keeps the order of captionsOf, so entry k of both lists belongs to the same column.
QList<int> widthsOf(const ReportDesign &d)
{
    QList<int> list;
    for (const ReportColumn &c : d.columns)
        list << c.width;
    return list;
}
} // namespace

TEST(ReportDesigns, ThirtyFourTokensEachWithItsTableAndPart)
{
    // The column count includes the five leading columns: 11 for Only0 means five plus six area
    // columns, and 5 means a report that ends with the score. Only and Class tokens with the same
    // number share table, part and count.
    const struct {
        const char *token;
        const char *table;
        const char *part;
        int columns;
    } cases[] = {
        {"Only0", "exam_analyse_00", "综合测试", 11},   {"Only1", "exam_analyse_01", "第一章", 12},
        {"Only2", "exam_analyse_02", "第二章", 12},     {"Only3", "exam_analyse_03", "第三章", 10},
        {"Only4", "exam_analyse_04", "第四章", 12},     {"Only5", "exam_analyse_05", "第五章", 11},
        {"Only6", "exam_analyse_06", "卷面成绩", 5},    {"Only11", "exam_experiment_01", "实验一", 5},
        {"Only12", "exam_experiment_02", "实验二", 5},  {"Only13", "exam_experiment_03", "实验三", 5},
        {"Only14", "exam_experiment_04", "实验四", 5},  {"Only15", "exam_experiment_05", "实验五", 5},
        {"Only16", "exam_experiment_06", "实验六", 5},  {"Only17", "exam_experiment_07", "实验七", 5},
        {"Only18", "exam_experiment_08", "实验八", 5},  {"Only19", "exam_experiment_09", "实验九", 5},
        {"Only20", "exam_experiment_10", "实验十", 5},  {"Class0", "exam_analyse_00", "综合测试", 11},
        {"Class1", "exam_analyse_01", "第一章", 12},    {"Class2", "exam_analyse_02", "第二章", 12},
        {"Class3", "exam_analyse_03", "第三章", 10},    {"Class4", "exam_analyse_04", "第四章", 12},
        {"Class5", "exam_analyse_05", "第五章", 11},    {"Class6", "exam_analyse_06", "卷面成绩", 5},
        {"Class11", "exam_experiment_01", "实验一", 5}, {"Class12", "exam_experiment_02", "实验二", 5},
        {"Class13", "exam_experiment_03", "实验三", 5}, {"Class14", "exam_experiment_04", "实验四", 5},
        {"Class15", "exam_experiment_05", "实验五", 5}, {"Class16", "exam_experiment_06", "实验六", 5},
        {"Class17", "exam_experiment_07", "实验七", 5}, {"Class18", "exam_experiment_08", "实验八", 5},
        {"Class19", "exam_experiment_09", "实验九", 5}, {"Class20", "exam_experiment_10", "实验十", 5},
    };
    // A design added without a row in this table fails here, since the loop below looks up the
    // listed tokens and would not notice an extra one.
    ASSERT_EQ(reportDesigns().size(), std::size(cases));
    for (const auto &c : cases) {
        const ReportDesign *d = findReport(QString::fromLatin1(c.token));
        // Has to be an ASSERT: the following lines dereference d, so a token that is not found
        // must end the test.
        ASSERT_NE(d, nullptr) << c.token;
        EXPECT_EQ(d->table, QString::fromLatin1(c.table)) << c.token;
        EXPECT_EQ(d->partCaption, QString::fromUtf8(c.part)) << c.token;
        EXPECT_EQ(static_cast<int>(d->columns.size()), c.columns) << c.token;
        // The token's prefix decides the average row: Class tokens have one, Only tokens have
        // none.
        EXPECT_EQ(d->hasAverageRow(), QString::fromLatin1(c.token).startsWith(QLatin1String("Class"))) << c.token;
        // Column 3 is left out of these shared checks because its caption differs between reports
        // with areas and reports of a score alone.
        EXPECT_EQ(captionsOf(*d).mid(0, 3), (QStringList{"学号", "姓名", "班级"})) << c.token;
        EXPECT_EQ(captionsOf(*d)[4], QStringLiteral("分数")) << c.token;
        // Area columns are percentages; the score is not.
        for (std::size_t k = 5; k < d->columns.size(); ++k)
            EXPECT_EQ(d->columns[k].source, CellSource::Percent) << c.token;
        EXPECT_EQ(d->columns[4].source, CellSource::Score);
    }
}

TEST(ReportDesigns, CaptionsAndWidthsAsEachReportGivesThem)
{
    EXPECT_EQ(captionsOf(*findReport("Only1")),
              (QStringList{"学号", "姓名", "班级", "考试章节", "分数", "排列", "行列式定义", "行列式性质", "代数余子式",
                           "行列式计算", "克莱姆法则", "几何题证明题"}));
    // Widths pair with the captions above by position, so the narrow 500 belongs to 分数 and the
    // last 1200 to 几何题证明题.
    EXPECT_EQ(widthsOf(*findReport("Only1")),
              (QList<int>{1600, 1000, 1500, 1000, 500, 800, 1000, 1000, 1000, 1000, 1000, 1200}));
    // The five leading widths are compared apart from the area widths, because the next two checks
    // set the areas of Only0 against those of Class0. Those two differ in columns 8 and 9: 900
    // against 1000.
    EXPECT_EQ(widthsOf(*findReport("Only0")).mid(0, 5), (QList<int>{1700, 1600, 1800, 1000, 500}));
    EXPECT_EQ(widthsOf(*findReport("Only0")).mid(5), (QList<int>{1000, 1100, 1000, 900, 900, 1500}));
    EXPECT_EQ(widthsOf(*findReport("Class0")).mid(5), (QList<int>{1000, 1100, 1000, 1000, 1000, 1500}));
    // The class reports keep a few captions and widths of their own.
    EXPECT_EQ(captionsOf(*findReport("Only2"))[5], QStringLiteral("矩阵基本运算"));
    // The same area of the same table is captioned differently by scope, so a Class design cannot
    // be derived by copying the Only design and adding an average row.
    EXPECT_EQ(captionsOf(*findReport("Class2"))[5], QStringLiteral("矩阵的基本运算"));
    EXPECT_EQ(captionsOf(*findReport("Class2"))[6], QStringLiteral("矩阵的行列式"));
    EXPECT_EQ(widthsOf(*findReport("Only3"))[6], 800);
    EXPECT_EQ(widthsOf(*findReport("Class3"))[6], 1000);
    // Column 5 of chapter 5 is wider for one student (2000) than for a class (1800).
    EXPECT_EQ(widthsOf(*findReport("Only5"))[5], 2000);
    EXPECT_EQ(widthsOf(*findReport("Class5"))[5], 1800);
    EXPECT_EQ(widthsOf(*findReport("Class5"))[9], 1100);
    EXPECT_EQ(widthsOf(*findReport("Class5"))[10], 1200);
    // The last area reads the field numbered 0. Elsewhere column 5 reads T3_1 and column 7 reads
    // T1_3, a distance of four, which would give T5_6 here; the field must therefore be taken from
    // the design and not computed from the column number.
    EXPECT_EQ(findReport("Only5")->columns[10].field, QStringLiteral("T5_0"));
    // Score-only reports head column 3 with their part.
    EXPECT_EQ(captionsOf(*findReport("Class18")), (QStringList{"学号", "姓名", "班级", "实验八", "分数"}));
    EXPECT_EQ(widthsOf(*findReport("Class18")), (QList<int>{1800, 1800, 1800, 1200, 800}));
    EXPECT_EQ(widthsOf(*findReport("Class13")), (QList<int>{1800, 1800, 1800, 1200, 800}));
    // The written examination's column 3 is 1000 wide where the experiments have 1200; the other
    // four widths agree.
    EXPECT_EQ(widthsOf(*findReport("Only6")), (QList<int>{1800, 1800, 1800, 1000, 800}));
    // Class0 has area columns, so it keeps the general heading although its part is 综合测试.
    EXPECT_EQ(captionsOf(*findReport("Class0"))[3], QStringLiteral("考试章节"));
}

// Lookup neither trims nor folds case, and a token without a design yields null instead of a
// default. The list covers the gap between 6 and 11 (Class7), the number past the end (Class21), a
// bare prefix and the empty text.
TEST(ReportDesigns, TokensAreComparedExactly)
{
    for (const char *token : {"only1", "Only1 ", " Class3", "Class7", "Only7", "Class", "", "UserID", "Class21"})
        EXPECT_EQ(findReport(QString::fromLatin1(token)), nullptr) << token;
}

TEST(GradeSchemes, FourSchemesWithTheirPartsColumnsAndWidths)
{
    // The scheme is held by reference, which matters for the address comparison further down.
    const GradeScheme &a = gradeScheme(Scheme::PingShi);
    EXPECT_EQ(a.caption, QStringLiteral("无卷面无实验"));
    EXPECT_EQ(a.gridCaptions(), (QStringList{"学号", "姓名", "班级", "第一章", "第二章", "第三章", "第四章", "第五章",
                                             "综合测试", "总评成绩"}));
    EXPECT_EQ(a.gridWidths(), (QList<int>{1400, 900, 900, 700, 700, 700, 700, 700, 900, 1000}));
    const GradeScheme &b = gradeScheme(Scheme::ZongPing);
    EXPECT_EQ(b.gridCaptions().size(), 10);
    EXPECT_EQ(b.gridCaptions()[8], QStringLiteral("卷面"));
    // Parts and grid columns are counted separately: the written examination is part 6 of this
    // scheme but column 8 of its grid.
    EXPECT_EQ(b.parts[6].table, QStringLiteral("exam_analyse_06"));
    const GradeScheme &c = gradeScheme(Scheme::ZongPing1);
    EXPECT_EQ(c.gridCaptions().size(), 20);
    EXPECT_EQ(c.gridWidths()[0], 1500);
    // Index 19 is the last of the 20 columns, so this also shows that the widths reach as far as
    // the captions.
    EXPECT_EQ(c.gridWidths()[19], 1200);
    EXPECT_EQ(c.gridCaptions()[8], QStringLiteral("卷面成绩"));
    EXPECT_EQ(c.parts[16].table, QStringLiteral("exam_experiment_10"));
    const GradeScheme &d = gradeScheme(Scheme::PingShi1);
    EXPECT_EQ(d.gridCaptions().size(), 19);
    EXPECT_EQ(d.gridWidths()[18], 1300);
    // The band caption ends in a full-width colon, unlike the part captions used as column
    // headings.
    EXPECT_EQ(d.parts[14].bandCaption, QStringLiteral("实验九："));
    EXPECT_EQ(d.parts[15].weightLeft, 14640);
    // Compares addresses: the search must return the very object that gradeScheme hands out, not
    // an equal copy.
    EXPECT_EQ(findSchemeByWindow(QStringLiteral("frmZongPingChengJi1")), &c);
    // Window names are matched with their letter case, as report tokens are.
    EXPECT_EQ(findSchemeByWindow(QStringLiteral("frmzongpingchengji1")), nullptr);
    // A set drops duplicates, so equality with four names also proves that no two schemes share a
    // dialog.
    std::set<QString> dialogs;
    for (Scheme s : {Scheme::PingShi, Scheme::ZongPing, Scheme::ZongPing1, Scheme::PingShi1})
        dialogs.insert(gradeScheme(s).dialog);
    EXPECT_EQ(dialogs, (std::set<QString>{"FrmPSCJ", "FrmZPCJ", "FrmZPCJ1", "FrmPSCJ1"}));
}
