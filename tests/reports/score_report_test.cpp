/*
 * Runs the score reports against a real catalog filled by the fixture with three students of class
 * 2401 and one of 2501. Each test writes scores, areas or submissions, runs a design by token, and
 * compares the records, the average row and the grid built from them. Between them the tests
 * separate four states of a cell: a value, a counted 0, an empty cell for something missing or
 * never sat, and a dash for an area without a question. Reports read the tables when they run, so
 * data must be stored before the call and a changed table needs a new run.
 */
#include "report_fixture.h"

#include "reports/report_designs.h"
#include "reports/score_report.h"

#include <tuple>

using namespace reports;

namespace {

// Adds the two shortcuts the tests share, running a report by token and reading one column down
// all records, to the catalog fixture.
class ScoreReportTest : public reporttest::ReportCatalogTest {
protected:
    // The class comes before the name here, so that class reports can omit the name, but the query
    // is filled in the opposite order. An unknown token records a failure and returns a default
    // result, so no null design is dereferenced.
    ReportResult run(const char *token, const QString &className, const QString &name = QString())
    {
        const ReportDesign *design = findReport(QString::fromLatin1(token));
        EXPECT_NE(design, nullptr) << token;
        return design ? runReport(*design, {name, className}) : ReportResult();
    }
    // Uses value(), so a record that is too short gives an empty text at that place instead of an
    // access out of range. The list has one entry for each record, in report order.
    QStringList column(const ReportResult &r, int c)
    {
        QStringList list;
        for (const QStringList &row : r.records)
            list << row.value(c);
        return list;
    }
};

TEST_P(ScoreReportTest, EveryTokenYieldsItsColumnsCaptionsWidthsAndRows)
{
    // In every score table: 张三 80, 李四 85, 王五 90, and areas 33, 33, 34.
    const QString ids[] = {QStringLiteral("20240101"), QStringLiteral("20240102"), QStringLiteral("20240103")};
    // None of these scores is 0, so they count without a recorded submission; a plain 0 would need
    // one.
    const int scores[] = {80, 85, 90};
    const int areas[] = {33, 33, 34};
    for (const ReportDesign &d : reportDesigns()) {
        // Class and Only designs read the same tables, so filling them through one scope is enough
        // for both.
        if (d.scope != ReportScope::Class)
            continue;
        for (int i = 0; i < 3; ++i) {
            setScore(d.table, ids[i], scores[i]);
            // Only the percentage columns name an area field to fill; the score was stored above,
            // and the leading columns are not areas.
            for (const ReportColumn &c : d.columns)
                if (c.source == CellSource::Percent)
                    setArea(d.table, c.field, ids[i], areas[i]);
        }
        // A low score in the other class exposes a missing class filter: with it the mean would be
        // 265 / 4 = 66.25 instead of 85.
        setScore(d.table, QStringLiteral("20250101"), 10);
    }

    for (const ReportDesign &d : reportDesigns()) {
        SCOPED_TRACE(d.token.toStdString());
        const bool oneStudent = d.scope == ReportScope::OneStudent;
        // Both scopes get the same query, blanks included. Class designs must ignore the name, as
        // three records are expected from them below.
        const ReportResult r = runReport(d, {QStringLiteral(" 李四 "), QStringLiteral("2401 ")});
        ASSERT_TRUE(r.ok);
        QStringList captions;
        QList<int> widths;
        for (const ReportColumn &c : d.columns)
            captions << c.caption, widths << c.width;
        EXPECT_EQ(r.captions, captions);
        EXPECT_EQ(r.widths, widths);
        const int cols = static_cast<int>(d.columns.size());
        QStringList areaCells;
        // Areas start at column 5, so for the five-column reports this loop does not run and the
        // expected record ends with the score.
        for (int c = 5; c < cols; ++c)
            areaCells << QStringLiteral("33%");
        if (oneStudent) {
            // Stops before records[0] is read from a result that might be empty.
            ASSERT_EQ(r.records.size(), 1u);
            EXPECT_EQ(r.records[0], (QStringList{"20240102", "李四", "2401", d.partCaption, "85"} + areaCells));
            EXPECT_TRUE(r.averageRow.isEmpty());
            // Three rows: the captions, a blank row and the one record.
            EXPECT_EQ(r.gridRows().size(), 3u);
        } else {
            ASSERT_EQ(r.records.size(), 3u);
            EXPECT_EQ(column(r, 0), (QStringList{"20240101", "20240102", "20240103"}));
            EXPECT_EQ(column(r, 3), (QStringList{d.partCaption, d.partCaption, d.partCaption}));
            EXPECT_EQ(column(r, 4), (QStringList{"80", "85", "90"}));
            QStringList meanAreas;
            for (int c = 5; c < cols; ++c)
                meanAreas << QStringLiteral("33.33%");
            // 255 / 3 = 85 and 100 / 3 = 33.33. The label stands in column 0 and the part is
            // repeated in column 3, while name and class stay empty.
            EXPECT_EQ(r.averageRow, (QStringList{"平均分", "", "", d.partCaption, "85"} + meanAreas));
            const std::vector<QStringList> grid = r.gridRows();
            // Captions, a blank row, three records and the average. The size is asserted first
            // because rows up to index 5 are read next.
            ASSERT_EQ(grid.size(), 6u); // k + 3
            EXPECT_EQ(grid[0], captions);
            // The blank row has one empty cell for each column; it is not an empty list.
            EXPECT_EQ(grid[1], QStringList(QList<QString>(cols)));
            EXPECT_EQ(grid[5], r.averageRow);
        }
    }
}

TEST_P(ScoreReportTest, ClassAveragesAreExactAndRoundedOnce)
{
    // Chapter 1: 85, 86, 86 give 85.67; the areas 33, 33, 34 give 33.33%.
    const char *ids[] = {"20240101", "20240102", "20240103"};
    const int scores[] = {85, 86, 86};
    for (int i = 0; i < 3; ++i) {
        setScore(QStringLiteral("exam_analyse_01"), QString::fromLatin1(ids[i]), scores[i]);
        // Integer division makes i / 2 equal 0, 0 and 1, which gives the areas 33, 33 and 34.
        setArea(QStringLiteral("exam_analyse_01"), QStringLiteral("T1_3"), QString::fromLatin1(ids[i]), 33 + i / 2);
    }
    ReportResult r = run("Class1", QStringLiteral("2401"));
    EXPECT_EQ(r.averageRow[4], QStringLiteral("85.67"));
    EXPECT_EQ(r.averageRow[7], QStringLiteral("33.33%"));
    // Nobody stored a value for this area, but the students have scores, so their initial zeros
    // count and the mean is 0% and not empty.
    EXPECT_EQ(r.averageRow[5], QStringLiteral("0%"));

    // A class of two: written examination 80 and 77 give 78.5; experiment 1, 80 and 85,
    // give 82.5 (two decimals, as every class report).
    removeRow(QStringLiteral("exam_analyse_06"), QStringLiteral("20240103"));
    // Deleting the row leaves the account in its class, so the divisor depends on the score table
    // and not on the class list.
    removeRow(QStringLiteral("exam_experiment_01"), QStringLiteral("20240103"));
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101"), 80);
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"), 77);
    setScore(QStringLiteral("exam_experiment_01"), QStringLiteral("20240101"), 80);
    setScore(QStringLiteral("exam_experiment_01"), QStringLiteral("20240102"), 85);
    r = run("Class6", QStringLiteral("2401"));
    EXPECT_EQ(r.records.size(), 2u); // a student without a row is not listed
    // A report without areas has an average row of five cells, ending with the mean of the score.
    EXPECT_EQ(r.averageRow, (QStringList{"平均分", "", "", "卷面成绩", "78.5"}));
    r = run("Class11", QStringLiteral("2401"));
    EXPECT_EQ(r.averageRow, (QStringList{"平均分", "", "", "实验一", "82.5"}));
    // Comprehensive test: 50 and 75 in an area give 62.5%.
    sat(QStringLiteral("exam_analyse_00"), 0, QStringLiteral("20240101"), 60);
    sat(QStringLiteral("exam_analyse_00"), 0, QStringLiteral("20240102"), 70);
    setArea(QStringLiteral("exam_analyse_00"), QStringLiteral("T0_3"), QStringLiteral("20240101"), 50);
    setArea(QStringLiteral("exam_analyse_00"), QStringLiteral("T0_3"), QStringLiteral("20240102"), 75);
    // Without this the third student would be listed with an empty cell; the mean of 125 / 2 =
    // 62.5 comes from the two who sat.
    removeRow(QStringLiteral("exam_analyse_00"), QStringLiteral("20240103"));
    r = run("Class0", QStringLiteral("2401"));
    EXPECT_EQ(r.averageRow[7], QStringLiteral("62.5%"));
}

TEST_P(ScoreReportTest, MissingAndFractionalScoresOfAnOlderCatalog)
{
    // The replaced table allows NULL and two decimals in Score, which the following three updates
    // rely on. Every account starts there with score 0.
    makeLegacyTable(QStringLiteral("exam_analyse_06"));
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101"), 85.5);
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102"), 73.5);
    setScore(QStringLiteral("exam_analyse_06"), QStringLiteral("20240103"), null());
    ReportResult r = run("Class6", QStringLiteral("2401"));
    ASSERT_TRUE(r.ok);
    // The student with the missing score is still listed; only the cell is empty.
    EXPECT_EQ(column(r, 4), (QStringList{"85.5", "73.5", ""}));
    // The missing score is in neither the sum nor the count: (85.5 + 73.5) / 2.
    EXPECT_EQ(r.averageRow[4], QStringLiteral("79.5"));
    // For one student, a missing score likewise gives a record with an empty cell and not an empty
    // report.
    r = run("Only6", QStringLiteral("2401"), QStringLiteral("王五"));
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0][4], QString());

    // With the third score already NULL, this leaves the class without a single value.
    for (const char *id : {"20240101", "20240102"})
        setScore(QStringLiteral("exam_analyse_06"), QString::fromLatin1(id), null());
    r = run("Class6", QStringLiteral("2401"));
    EXPECT_EQ(r.averageRow, (QStringList{"平均分", "", "", "卷面成绩", ""})); // no value, no average

    // A missing percentage is empty, never "%" alone.
    makeLegacyTable(QStringLiteral("exam_analyse_03"),
                    {QStringLiteral("T3_1"), QStringLiteral("T3_2"), QStringLiteral("T3_3"), QStringLiteral("T3_4"),
                     QStringLiteral("T3_0")});
    // Marks the part as sat by all three, so that an empty area below can only come from its NULL
    // and not from an absent student. The new table fills no area, so all of them start as NULL.
    for (const char *id : {"20240101", "20240102", "20240103"})
        sat(QStringLiteral("exam_analyse_03"), 3, QString::fromLatin1(id), 50);
    setArea(QStringLiteral("exam_analyse_03"), QStringLiteral("T3_1"), QStringLiteral("20240101"), 60);
    setArea(QStringLiteral("exam_analyse_03"), QStringLiteral("T3_1"), QStringLiteral("20240102"), 75);
    r = run("Class3", QStringLiteral("2401"));
    EXPECT_EQ(column(r, 5), (QStringList{"60%", "75%", ""}));
    EXPECT_EQ(column(r, 6), (QStringList{"", "", ""}));
    // (60 + 75) / 2 = 67.5; counting the missing value as 0 would give 45.
    EXPECT_EQ(r.averageRow[5], QStringLiteral("67.5%"));
    // No student has a value in column 6, so its mean is empty too, without a percent sign.
    EXPECT_EQ(r.averageRow[6], QString());
}

TEST_P(ScoreReportTest, StudentsWhoNeverSatAreLeftOutOfEveryAverage)
{
    // A class of eight of which three sat chapter 1 (one of them scoring 0): the five
    // others keep the zero rows their accounts were made with, which are no scores.
    for (int i = 4; i <= 8; ++i)
        addAccount(QStringLiteral("2024010%1").arg(i), QStringLiteral("学生%1").arg(i), QStringLiteral("pw"));
    const QString chapter1 = QStringLiteral("exam_analyse_01");
    // The recorded submission is what turns this 0 into a score; the five added students have the
    // same 0 in their rows but no submission.
    sat(chapter1, 1, QStringLiteral("20240101"), 0);
    sat(chapter1, 1, QStringLiteral("20240102"), 24);
    sat(chapter1, 1, QStringLiteral("20240103"), 30);
    setArea(chapter1, QStringLiteral("T1_2"), QStringLiteral("20240102"), 50);
    setArea(chapter1, QStringLiteral("T1_2"), QStringLiteral("20240103"), 100);
    ReportResult r = run("Class1", QStringLiteral("2401"));
    ASSERT_EQ(r.records.size(), 8u); // everybody is listed
    EXPECT_EQ(column(r, 4), (QStringList{"0", "24", "30", "", "", "", "", ""}));
    // The first student's area was never set and shows 0%, because the test was sat. The same
    // stored 0 stays empty for those who did not sit it.
    EXPECT_EQ(column(r, 6), (QStringList{"0%", "50%", "100%", "", "", "", "", ""}));
    EXPECT_EQ(r.averageRow[4], QStringLiteral("18")); // 54 / 3, not 54 / 8 = 6.75
    // (0 + 50 + 100) / 3; over all eight students it would be 18.75.
    EXPECT_EQ(r.averageRow[6], QStringLiteral("50%"));
    // Number, name, class and part are filled even for an absent student. The score and all seven
    // areas are empty.
    EXPECT_EQ(r.records[4], (QStringList{"20240105", "学生5", "2401", "第一章", "", "", "", "", "", "", "", ""}));
    // The report of one student follows the same rule as the class list: a record is found, but
    // its score is empty.
    r = run("Only1", QStringLiteral("2401"), QStringLiteral("学生5"));
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0][4], QString());

    // A test nobody sat: eight empty rows and no average, never eight zeros and 0.
    r = run("Class2", QStringLiteral("2401"));
    ASSERT_EQ(r.records.size(), 8u);
    EXPECT_EQ(column(r, 4), QStringList(8, QString()));
    // The average row exists because there are records, yet it has nothing to average beyond its
    // label and part.
    EXPECT_EQ(r.averageRow, (QStringList{"平均分", "", "", "第二章", "", "", "", "", "", "", "", ""}));

    // A submitted experiment counts its 0 when the submission is recorded.
    sat(QStringLiteral("exam_experiment_04"), 14, QStringLiteral("20240101"), 0);
    sat(QStringLiteral("exam_experiment_04"), 14, QStringLiteral("20240102"), 90);
    r = run("Class14", QStringLiteral("2401"));
    EXPECT_EQ(column(r, 4), (QStringList{"0", "90", "", "", "", "", "", ""}));
    // (0 + 90) / 2 = 45: the submitted 0 is in the divisor and the six absent students are not.
    EXPECT_EQ(r.averageRow[4], QStringLiteral("45"));

    // A hand-entered part: a 0 counts as not entered, even with a submission row
    // nobody can have made.
    for (const auto &[table, token, testId] : {std::tuple{"exam_analyse_06", "Class6", 6},
                                               {"exam_experiment_07", "Class17", 17},
                                               {"exam_experiment_08", "Class18", 18}}) {
        SCOPED_TRACE(token);
        // This 80 has no submission and still counts, since a score other than 0 is enough for
        // these parts.
        setScore(QString::fromLatin1(table), QStringLiteral("20240101"), 80);
        // The same call made a 0 count in experiment 4 above. Here it must not, so the rule
        // depends on the part and not on exam_score alone.
        sat(QString::fromLatin1(table), testId, QStringLiteral("20240102"), 0);
        r = run(token, QStringLiteral("2401"));
        EXPECT_EQ(column(r, 4), (QStringList{"80", "", "", "", "", "", "", ""}));
        // 80 / 1; if the 0 had counted, the mean would be 40.
        EXPECT_EQ(r.averageRow[4], QStringLiteral("80"));
    }
}

TEST_P(ScoreReportTest, AnAreaWithoutAQuestionShowsADash)
{
    // 张三's paper asked nothing of area 2, 李四's did and he got 60%; nobody was asked
    // of area 6. 王五 never sat.
    const QString table = QStringLiteral("exam_analyse_00");
    sat(table, 0, QStringLiteral("20240101"), 70);
    sat(table, 0, QStringLiteral("20240102"), 40);
    // A stored -1 marks an area the paper had no question on. It is not a percentage and must
    // neither be shown nor averaged as one.
    setArea(table, QStringLiteral("T0_2"), QStringLiteral("20240101"), -1);
    setArea(table, QStringLiteral("T0_2"), QStringLiteral("20240102"), 60);
    for (const char *id : {"20240101", "20240102"})
        setArea(table, QStringLiteral("T0_6"), QString::fromLatin1(id), -1);
    ReportResult r = run("Class0", QStringLiteral("2401"));
    ASSERT_EQ(r.records.size(), 3u);
    // Three states in one column: no question, a result, and a student who never sat.
    EXPECT_EQ(column(r, 6), (QStringList{"—", "60%", ""}));
    EXPECT_EQ(column(r, 10), (QStringList{"—", "—", ""}));
    // (70 + 40) / 2 = 55: an area without a question does not take its student out of the score's
    // mean.
    EXPECT_EQ(r.averageRow[4], QStringLiteral("55"));
    EXPECT_EQ(r.averageRow[6], QStringLiteral("60%")); // the dash counts in no mean
    // Everyone who sat has the mark here, so the mean shows the dash too. An empty cell would mean
    // that there was nothing to judge by.
    EXPECT_EQ(r.averageRow[10], QStringLiteral("—"));
    // An area left at its stored 0 was asked and earned nothing, so it stays 0% and does not
    // become a dash.
    EXPECT_EQ(r.averageRow[5], QStringLiteral("0%"));
    r = run("Only0", QStringLiteral("2401"), QStringLiteral("张三"));
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0][6], QStringLiteral("—"));
}

TEST_P(ScoreReportTest, AdministratorsOfAClassAreNoStudentsOfIt)
{
    // The last argument is the account's role; the fixture's students have 0, and both other
    // values used here must be kept out.
    addAccount(QStringLiteral("20240109"), QStringLiteral("钱老师"), QStringLiteral("pw"), 1);
    addAccount(QStringLiteral("20240110"), QStringLiteral("孙老师"), QStringLiteral("pw"), 2);
    // The submission makes this 100 a full score, so the role alone can exclude it. Counted, it
    // would raise the mean to (100 + 60) / 2 = 80.
    sat(QStringLiteral("exam_analyse_01"), 1, QStringLiteral("20240109"), 100);
    sat(QStringLiteral("exam_analyse_01"), 1, QStringLiteral("20240101"), 60);
    for (const ReportDesign &d : reportDesigns()) {
        if (d.scope != ReportScope::Class)
            continue;
        SCOPED_TRACE(d.token.toStdString());
        const ReportResult r = runReport(d, {QString(), QStringLiteral("2401")});
        // The ids are checked for every class design, as a table left at its initial zeros still
        // lists all students of the class.
        EXPECT_EQ(column(r, 0), (QStringList{"20240101", "20240102", "20240103"}));
    }
    // Of the three students only 20240101 sat chapter 1, so the mean is that one score.
    EXPECT_EQ(run("Class1", QStringLiteral("2401")).averageRow[4], QStringLiteral("60"));
}

TEST_P(ScoreReportTest, AnEmptyClassGivesTheHeaderAlone)
{
    // Mixes class and single-student tokens, with and without areas, since all of them must treat
    // an empty selection alike.
    for (const char *token : {"Class1", "Class0", "Class6", "Class18", "Class13", "Only2", "Only15"}) {
        // The name belongs to an existing student of 2401, so a single-student report that ignored
        // the class would find a record.
        const ReportResult r = run(token, QStringLiteral("2999"), QStringLiteral("张三"));
        // Finding nobody is a success; callers must look at ok, not at the number of records, to
        // detect an error.
        ASSERT_TRUE(r.ok) << token;
        EXPECT_TRUE(r.records.empty()) << token;
        EXPECT_TRUE(r.averageRow.isEmpty()) << token;
        // Captions and the blank row remain. There is no average row without records, even for a
        // class token.
        EXPECT_EQ(r.gridRows().size(), 2u) << token;
    }
    // A name that exists only in another class lists nobody.
    EXPECT_TRUE(run("Only1", QStringLiteral("2401"), QStringLiteral("赵六")).records.empty());
}

TEST_P(ScoreReportTest, NamesAndClassesAreComparedTrimmed)
{
    // Blanks are put into the stored texts here and into the query below, so trimming just one
    // side would not find the student.
    setUserField(QStringLiteral("Class"), QStringLiteral("20240102"), QStringLiteral(" 2401  "));
    setUserField(QStringLiteral("UserName"), QStringLiteral("20240102"), QStringLiteral("李四 "));
    ReportResult r = run("Only13", QStringLiteral(" 2401"), QStringLiteral("  李四"));
    ASSERT_EQ(r.records.size(), 1u);
    // The cells must come out trimmed as well, and not as they are stored.
    EXPECT_EQ(r.records[0].mid(0, 3), (QStringList{"20240102", "李四", "2401"})); // shown trimmed
    r = run("Class13", QStringLiteral("2401"));
    EXPECT_EQ(column(r, 0), (QStringList{"20240101", "20240102", "20240103"}));
    // Other classes never appear.
    EXPECT_FALSE(column(r, 0).contains(QStringLiteral("20250101")));
}

// The ideographic blank (U+3000) around a stored class or name is dropped as U+0020
// is: a student stored in "　2401　" is in 2401's reports. Inside a text the two blanks
// stay different: "24 01" is not "24　01".
TEST_P(ScoreReportTest, IdeographicBlanksAroundClassesAndNamesAreDropped)
{
    const QString ideographic(QChar(0x3000));
    setUserField(QStringLiteral("Class"), QStringLiteral("20240102"),
                 ideographic + QStringLiteral("2401 ") + ideographic);
    setUserField(QStringLiteral("UserName"), QStringLiteral("20240102"), ideographic + QStringLiteral("李四"));
    // Moves the student of the other class to a class with an ideographic blank inside, which must
    // keep that blank to be found.
    setUserField(QStringLiteral("Class"), QStringLiteral("20250101"),
                 QStringLiteral("24") + ideographic + QStringLiteral("01"));
    // An empty name goes with the class tokens. The last two rows differ only in the kind of the
    // inner blank: the ordinary one finds nobody, the ideographic one finds 20250101.
    const struct {
        const char *token;
        QString className, name;
        QStringList ids;
    } cases[] = {
        {"Class13", QStringLiteral("2401"), {}, {"20240101", "20240102", "20240103"}},
        {"Class1", ideographic + QStringLiteral("2401"), {}, {"20240101", "20240102", "20240103"}},
        {"Only13", QStringLiteral("2401"), QStringLiteral("李四"), {"20240102"}},
        {"Only0", QStringLiteral(" 2401") + ideographic, ideographic + QStringLiteral("李四 "), {"20240102"}},
        {"Class13", QStringLiteral("24 01"), {}, {}},
        {"Class13", ideographic + QStringLiteral("24") + ideographic + QStringLiteral("01"), {}, {"20250101"}},
    };
    for (const auto &c : cases) {
        // The parentheses make the blank join the std::string first; two plain character pointers
        // could not be added.
        SCOPED_TRACE(c.token + (" " + c.className.toStdString()));
        const ReportResult r = run(c.token, c.className, c.name);
        // Also holds for the row that expects no ids: a class that matches nobody is no failure.
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(column(r, 0), c.ids);
    }
}

TEST_P(ScoreReportTest, ADatabaseErrorIsAFailureNeverAnEmptyReport)
{
    // Breaks a single report while the connection stays up, so the failure must not be reported as
    // an unreachable database.
    ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DROP TABLE exam_experiment_03")));
    ReportResult r = run("Class13", QStringLiteral("2401"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.unreachable);
    // A failed report gives no rows at all, not even captions, whereas an empty class gives two.
    EXPECT_TRUE(r.gridRows().empty());

    // Comes last because no statement can reach the catalog after it.
    loseTheDatabase();
    // Uses a report whose table was not dropped, so that the lost connection is the only cause of
    // the failure.
    r = run("Class1", QStringLiteral("2401"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.unreachable);
    // The argument is the unreachable flag of the result, which selects the message about the
    // connection.
    EXPECT_EQ(failureMessage(true), QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！"));
}

// GoogleTest runs TEST_P bodies only for a suite instantiated with parameters, so the suite must
// be named here, after its class and within the same namespace.
KESTRUM_CATALOG_TESTS(ScoreReportTest);

} // namespace
