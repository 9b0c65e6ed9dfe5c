// Every cell that a class's final grades, under each of the four schemes, and its class
// reports show, against a class whose results are worked out by hand: scores sat and
// scoring 0, a 0 entered by hand, parts never submitted, a submission row that records
// no attempt, a missing score of an older catalog, students lacking a row of one table,
// a class stored with ideographic blanks around it, and an administrator of the class
// and a student of another class who are not listed.
#include "report_fixture.h"

#include "data/accounts.h"
#include "data/records.h"
#include "reports/final_grades.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"

using namespace reports;

namespace {

// Parts in scheme order: chapters 1 to 5, the comprehensive test, the written
// examination (hand-entered), experiments 1 to 10 (7 and 8 hand-entered).
QString chapter(int c) { return QStringLiteral("exam_analyse_0%1").arg(c); }
QString experiment(int n) { return QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')); }

class ClassResultsTest : public reporttest::ReportCatalogTest {
protected:
    void SetUp() override
    {
        ReportCatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString ideographic(QChar(0x3000));
        addAccount(QStringLiteral("20240104"), QStringLiteral("孙七"), QStringLiteral("pw5"), 0,
                   QStringLiteral("数学系"), ideographic + QStringLiteral("2401") + ideographic);
        addAccount(QStringLiteral("20240105"), QStringLiteral("周八"), QStringLiteral("pw6"));
        addAccount(QStringLiteral("20240106"), QStringLiteral("郑九"), QStringLiteral("pw7"));
        addAccount(QStringLiteral("20240109"), QStringLiteral("钱老师"), QStringLiteral("pw8"), 1);
        // Chapter 5 as an older catalog holds it: scores that may be missing or
        // fractional, percentages that may be missing.
        makeLegacyTable(chapter(5), {QStringLiteral("T5_1"), QStringLiteral("T5_2"), QStringLiteral("T5_3"),
                                     QStringLiteral("T5_4"), QStringLiteral("T5_5"), QStringLiteral("T5_0")});
        if (HasFatalFailure())
            return;

        // 张三 sat every part; his written examination and experiments 7 and 8 were
        // entered by hand.
        const QString a = QStringLiteral("20240101");
        const int chapters[] = {80, 90, 70, 60};
        for (int c = 1; c <= 4; ++c)
            sat(chapter(c), c, a, chapters[c - 1]);
        sat(chapter(5), 5, a, 85.5);
        sat(chapter(0), 0, a, 75);
        setScore(chapter(6), a, 88);
        for (int n = 1; n <= 10; ++n) {
            const int score = n == 4 ? 100 : n == 7 ? 65 : n == 8 ? 90 : 70;
            if (n == 7 || n == 8)
                setScore(experiment(n), a, score);
            else
                sat(experiment(n), 10 + n, a, score);
        }
        setArea(chapter(1), QStringLiteral("T1_1"), a, 100);
        setArea(chapter(1), QStringLiteral("T1_2"), a, 50);
        setArea(chapter(5), QStringLiteral("T5_1"), a, 90);
        setArea(chapter(5), QStringLiteral("T5_2"), a, 80);
        setArea(chapter(0), QStringLiteral("T0_1"), a, 100);
        setArea(chapter(0), QStringLiteral("T0_2"), a, data::NoQuestionInArea);

        // 李四: chapter 1 sat scoring 0; chapter 2 never submitted; chapter 3 scored 75
        // with no submission recorded; chapter 4 with a submission row that records no
        // attempt; chapter 5 sat but its score missing; the comprehensive test sat
        // scoring 0 (the row records the attempt by Havetest alone); 0 entered by hand
        // for the written examination and experiment 7 (the latter even with a
        // submission row); experiment 1 sat scoring 0, experiment 2 60, experiment 8
        // entered as 55.
        const QString b = QStringLiteral("20240102");
        sat(chapter(1), 1, b, 0);
        setScore(chapter(3), b, 75);
        submissionRow(b, 4, 0, 0);
        sat(chapter(5), 5, b, null());
        setScore(chapter(0), b, 0);
        submissionRow(b, 0, 1, 0);
        setArea(chapter(0), QStringLiteral("T0_2"), b, 30);
        sat(experiment(1), 11, b, 0);
        sat(experiment(2), 12, b, 60);
        sat(experiment(7), 17, b, 0);
        setScore(experiment(8), b, 55);

        // 王五 sat nothing.

        // 孙七, stored in "　2401　": chapter 1, the comprehensive test and experiment 10
        // sat, 70 entered for the written examination.
        const QString d = QStringLiteral("20240104");
        sat(chapter(1), 1, d, 100);
        setArea(chapter(1), QStringLiteral("T1_1"), d, 100);
        sat(chapter(0), 0, d, 50);
        setArea(chapter(0), QStringLiteral("T0_1"), d, 50);
        setArea(chapter(0), QStringLiteral("T0_2"), d, data::NoQuestionInArea);
        setScore(chapter(6), d, 70);
        sat(experiment(10), 20, d, 40);

        // 周八 has no row of the written examination; he sat chapter 2 and experiment 3.
        const QString e = QStringLiteral("20240105");
        sat(chapter(2), 2, e, 66);
        sat(experiment(3), 13, e, 33);
        removeRow(chapter(6), e);

        // 郑九 has no row of experiment 3; he sat chapter 1, 92 entered for the written
        // examination.
        const QString f = QStringLiteral("20240106");
        sat(chapter(1), 1, f, 45);
        setArea(chapter(1), QStringLiteral("T1_1"), f, 40);
        setArea(chapter(1), QStringLiteral("T1_2"), f, 50);
        setScore(chapter(6), f, 92);
        removeRow(experiment(3), f);

        // Neither the administrator of the class nor 赵六 of class 2501 is listed.
        for (const QString &other : {QStringLiteral("20240109"), QStringLiteral("20250101")}) {
            sat(chapter(1), 1, other, 100);
            sat(experiment(3), 13, other, 100);
            setScore(chapter(6), other, 99);
        }
    }

    // An exam_score row of the part with the given flags and no score of its own.
    void submissionRow(const QString &id, int testId, int havetest, int times)
    {
        ASSERT_TRUE(data::ExecuteSql(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, "
                                                    "Endtime, Score, Times) VALUES (?, ?, ?, '0', '0', 0, ?)"),
                                     {id, havetest, testId, times}))
            << qPrintable(data::LastDatabaseError());
    }

    // The class cell is compared as it reads trimmed of blanks of either width (孙七's
    // is stored with ideographic ones); how it is shown is the grid's business.
    static std::vector<QStringList> withClassTrimmed(std::vector<QStringList> rows, int classColumn)
    {
        for (QStringList &row : rows)
            if (classColumn < row.size())
                row[classColumn] = data::TrimAccountText(row[classColumn]);
        return rows;
    }

    static void expectRows(const std::vector<QStringList> &actual, const std::vector<QStringList> &expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r)
            EXPECT_EQ(actual[r], expected[r]) << "row " << r << ": " << qPrintable(actual[r].join(QLatin1Char('|')));
    }
};

// One student's row: the leading cells, then the given cells, blanks for the rest.
QStringList row(QStringList leading, int width, std::initializer_list<std::pair<int, const char *>> cells = {})
{
    while (leading.size() < width)
        leading << QString();
    for (const auto &[column, text] : cells)
        leading[column] = QString::fromUtf8(text);
    return leading;
}

TEST_P(ClassResultsTest, EveryGradeCellOfEverySchemeIsTheHandComputedOne)
{
    const struct {
        Scheme scheme;
        QStringList weights;
        std::vector<QStringList> rows;
    } cases[] = {
        // 77.1; 7.5 rounds up; 30; 6.6; 4.5 rounds up.
        {Scheme::PingShi,
         {"0.1", "0.1", "0.1", "0.1", "0.2", "0.4"},
         {{"20240101", "张三", "2401", "80", "90", "70", "60", "85.5", "75", "77"},
          {"20240102", "李四", "2401", "0", "", "75", "", "", "0", "8"},
          {"20240103", "王五", "2401", "", "", "", "", "", "", ""},
          {"20240104", "孙七", "2401", "100", "", "", "", "", "50", "30"},
          {"20240105", "周八", "2401", "", "66", "", "", "", "", "7"},
          {"20240106", "郑九", "2401", "45", "", "", "", "", "", "5"}}},
        // 79.3; 7.5; 40; 27.5 rounds up; 周八 has no written examination row.
        {Scheme::ZongPing,
         {"0.1", "0.1", "0.1", "0.1", "0.1", "0.25", "0.25"},
         {{"20240101", "张三", "80", "90", "70", "60", "85.5", "75", "88", "79"},
          {"20240102", "李四", "0", "", "75", "", "", "0", "", "8"},
          {"20240103", "王五", "", "", "", "", "", "", "", ""},
          {"20240104", "孙七", "100", "", "", "", "", "50", "70", "40"},
          {"20240106", "郑九", "45", "", "", "", "", "", "92", "28"}}},
        // 19.275 + 11.25 + 17.6 + 29.8 = 77.925; 3.75 + 2.4 + 2.2 = 8.35; 5 + 7.5 + 14 +
        // 1.6 = 28.1; 郑九 has no row of experiment 3.
        {Scheme::ZongPing1,
         {"0.05", "0.05", "0.05", "0.05", "0.05", "0.15", "0.2", "0.04", "0.04", "0.04", "0.04", "0.04", "0.04", "0.04",
          "0.04", "0.04", "0.04"},
         {row({"20240101", "张三", "80",  "90", "70", "60", "85.5", "75", "88", "70",
               "70",       "70",   "100", "70", "70", "65", "90",   "70", "70", "78"},
              20),
          row({"20240102", "李四"}, 20, {{2, "0"}, {4, "75"}, {7, "0"}, {9, "0"}, {10, "60"}, {16, "55"}, {19, "8"}}),
          row({"20240103", "王五"}, 20),
          row({"20240104", "孙七"}, 20, {{2, "100"}, {7, "50"}, {8, "70"}, {18, "40"}, {19, "28"}})}},
        // 19.275 + 11.25 + 44.7 = 75.225; 3.75 + 6.9 = 10.65; 5 + 7.5 + 2.4 = 14.9; 3.3 +
        // 1.98 = 5.28.
        {Scheme::PingShi1,
         {"0.05", "0.05", "0.05", "0.05", "0.05", "0.15", "0.06", "0.06", "0.06", "0.06", "0.06", "0.06", "0.06",
          "0.06", "0.06", "0.06"},
         {row({"20240101", "张三", "80", "90", "70", "60", "85.5", "75", "70", "70", "70", "100", "70", "70", "65",
               "90", "70", "70", "75"},
              19),
          row({"20240102", "李四"}, 19, {{2, "0"}, {4, "75"}, {7, "0"}, {8, "0"}, {9, "60"}, {15, "55"}, {18, "11"}}),
          row({"20240103", "王五"}, 19), row({"20240104", "孙七"}, 19, {{2, "100"}, {7, "50"}, {17, "40"}, {18, "15"}}),
          row({"20240105", "周八"}, 19, {{3, "66"}, {10, "33"}, {18, "5"}})}},
    };
    for (const auto &c : cases) {
        const GradeScheme &scheme = gradeScheme(c.scheme);
        SCOPED_TRACE(scheme.window.toStdString());
        const std::optional<std::vector<Decimal>> weights = checkWeights(c.weights);
        ASSERT_TRUE(weights);
        const GradeList list = runGrades(scheme, QStringLiteral(" 2401 "), *weights);
        ASSERT_TRUE(list.ok);
        EXPECT_EQ(list.captions, scheme.gridCaptions());
        expectRows(scheme.classColumn ? withClassTrimmed(list.records, 2) : list.records, c.rows);
    }
}

TEST_P(ClassResultsTest, EveryClassReportCellIsTheHandComputedOne)
{
    const QStringList ids{"20240101", "20240102", "20240103", "20240104", "20240105", "20240106"};
    const QStringList names{"张三", "李四", "王五", "孙七", "周八", "郑九"};
    // The leading cells of a listed student.
    const auto lead = [&](int student, const char *part) {
        return QStringList{ids[student], names[student], QStringLiteral("2401"), QString::fromUtf8(part)};
    };
    const auto scores = [&](const char *part, const std::vector<std::pair<int, const char *>> &listed,
                            const char *mean) {
        std::vector<QStringList> rows;
        for (const auto &[student, score] : listed)
            rows.push_back(lead(student, part) << QString::fromUtf8(score));
        rows.push_back({"平均分", "", "", QString::fromUtf8(part), QString::fromUtf8(mean)});
        return rows;
    };
    const QStringList zeros(5, QStringLiteral("0%"));
    const QStringList none(8, QString()); // a score and seven areas
    const struct {
        const char *token;
        std::vector<QStringList> rows; // the records, then the average row
    } cases[] = {
        // (80 + 0 + 100 + 45) / 4; 周八 never sat chapter 1.
        {"Class1",
         {lead(0, "第一章") << "80"
                            << "100%"
                            << "50%" << zeros,
          lead(1, "第一章") << "0"
                            << "0%"
                            << "0%" << zeros,
          lead(2, "第一章") << none,
          lead(3, "第一章") << "100"
                            << "100%"
                            << "0%" << zeros,
          lead(4, "第一章") << none,
          lead(5, "第一章") << "45"
                            << "40%"
                            << "50%" << zeros,
          QStringList{"平均分", "", "", "第一章", "56.25", "60%", "25%"} << zeros}},
        // 李四's score is missing: his row is empty and counts in no mean.
        {"Class5",
         {lead(0, "第五章") << "85.5"
                            << "90%"
                            << "80%" << QStringList(4, QString()),
          lead(1, "第五章") << QStringList(7, QString()), lead(2, "第五章") << QStringList(7, QString()),
          lead(3, "第五章") << QStringList(7, QString()), lead(4, "第五章") << QStringList(7, QString()),
          lead(5, "第五章") << QStringList(7, QString()),
          QStringList{"平均分", "", "", "第五章", "85.5", "90%", "80%"} << QStringList(4, QString())}},
        // 李四 sat scoring 0; a dash where a paper asked nothing of the area.
        {"Class0",
         {lead(0, "综合测试") << "75"
                              << "100%"
                              << "—" << QStringList(4, QStringLiteral("0%")),
          lead(1, "综合测试") << "0"
                              << "0%"
                              << "30%" << QStringList(4, QStringLiteral("0%")),
          lead(2, "综合测试") << QStringList(7, QString()),
          lead(3, "综合测试") << "50"
                              << "50%"
                              << "—" << QStringList(4, QStringLiteral("0%")),
          lead(4, "综合测试") << QStringList(7, QString()), lead(5, "综合测试") << QStringList(7, QString()),
          QStringList{"平均分", "", "", "综合测试", "41.67", "50%", "30%"} << QStringList(4, QStringLiteral("0%"))}},
        // Entered by hand: 李四's 0 is no score; 周八 has no row.
        {"Class6", scores("卷面成绩", {{0, "88"}, {1, ""}, {2, ""}, {3, "70"}, {5, "92"}}, "83.33")},
        {"Class11", scores("实验一", {{0, "70"}, {1, "0"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, "35")},
        {"Class12", scores("实验二", {{0, "70"}, {1, "60"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, "65")},
        // 郑九 has no row of experiment 3.
        {"Class13", scores("实验三", {{0, "70"}, {1, ""}, {2, ""}, {3, ""}, {4, "33"}}, "51.5")},
        {"Class17", scores("实验七", {{0, "65"}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, "65")},
        {"Class18", scores("实验八", {{0, "90"}, {1, "55"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, "72.5")},
        {"Class20", scores("实验十", {{0, "70"}, {1, ""}, {2, ""}, {3, "40"}, {4, ""}, {5, ""}}, "55")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        const ReportDesign *design = findReport(QString::fromLatin1(c.token));
        ASSERT_NE(design, nullptr);
        const ReportResult result = runReport(*design, {QString(), QStringLiteral("2401 ")});
        ASSERT_TRUE(result.ok);
        std::vector<QStringList> rows = result.records;
        rows.push_back(result.averageRow);
        expectRows(withClassTrimmed(rows, 2), c.rows);
    }
}

KESTRUM_CATALOG_TESTS(ClassResultsTest);

} // namespace
