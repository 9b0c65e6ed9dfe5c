// Runs the report-dump tool on a catalog of the test's own and checks what it prints
// against the score report window and the grade windows, and against sums worked out
// here.

#include "support/built_programs.h"
#include "support/catalog_fixture.h"

#include "data/database.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/message_box.h"
#include "reports/final_grades.h"
#include "reports/frmscorelist.h"
#include "reports/score_report.h"
#include "shell/launchers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ReportDumpTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addAccount(QStringLiteral("s2"), QStringLiteral("李四"), QStringLiteral("pw"));
        addAccount(QStringLiteral("s1"), QStringLiteral("张三"), QStringLiteral("pw"));
        addAccount(QStringLiteral("s3"), QStringLiteral("王五"), QStringLiteral("pw"), 0, QStringLiteral("数学系"),
                   QStringLiteral("2402"));
        for (const auto &[table, id, score] : {std::tuple{"exam_analyse_06", "s1", 80},
                                               {"exam_analyse_06", "s2", 77},
                                               {"exam_analyse_01", "s1", 85},
                                               {"exam_analyse_01", "s2", 86},
                                               {"exam_analyse_00", "s1", 85},
                                               {"exam_experiment_04", "s2", 90}})
            ASSERT_TRUE(data::ExecuteSql(QStringLiteral("UPDATE %1 SET Score = ? WHERE Userid = ?").arg(table),
                                         {score, QString::fromLatin1(id)}));
        ASSERT_TRUE(config_.isValid());
        data::saveSettings(config_.filePath(QStringLiteral("kestrum/kestrum.ini")));
    }

    // The tool's lines, each a JSON list; exit code and error text beside them. A tool
    // that cannot be started, does not finish or crashes is a failure of its own, and
    // so is a refusal nobody asked for (no exitCode given): the error text says why.
    std::vector<QStringList> dump(const QStringList &arguments, int *exitCode = nullptr, QString *error = nullptr)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        process.setProcessEnvironment(env);
        process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_REPORTDUMP), arguments);
        const QString call = arguments.join(QLatin1Char(' '));
        if (!process.waitForStarted()) {
            ADD_FAILURE() << "reportdump " << qPrintable(call)
                          << " could not be started: " << qPrintable(process.errorString());
            return {};
        }
        if (!process.waitForFinished(120000)) {
            ADD_FAILURE() << "reportdump " << qPrintable(call)
                          << " did not finish: " << qPrintable(process.errorString());
            process.kill();
            process.waitForFinished();
            return {};
        }
        const QString errorText = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "reportdump " << qPrintable(call) << " crashed: " << qPrintable(errorText);
            return {};
        }
        if (exitCode)
            *exitCode = process.exitCode();
        else if (process.exitCode() != 0)
            ADD_FAILURE() << "reportdump " << qPrintable(call) << " ended with " << process.exitCode() << ": "
                          << qPrintable(errorText);
        if (error)
            *error = errorText;
        std::vector<QStringList> rows;
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            QStringList row;
            for (const QJsonValue &v : QJsonDocument::fromJson(line).array())
                row << v.toString();
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<QStringList> windowShows(const QString &kind, const QString &name, const QString &className)
    {
        data::shared().QueryKind = kind;
        data::shared().QueryUserName = name;
        data::shared().QueryClass = className;
        boxes_.clear();
        auto *form = static_cast<reports::FrmScoreList *>(shell::launch(QStringLiteral("FrmScoreList")));
        std::vector<QStringList> rows;
        // A box the window shows (the database refused it, say) fails the case at once
        // instead of waiting for a click nobody makes.
        for (const platform::MsgBoxCall &call : boxes_.calls())
            ADD_FAILURE() << "the report window said: " << qPrintable(call.text);
        if (!form) {
            ADD_FAILURE() << "the report window did not open";
            return rows;
        }
        for (int r = 0; r < form->GrdTBL->gridRows(); ++r) {
            QStringList row;
            for (int c = 0; c < form->GrdTBL->gridCols(); ++c)
                row << form->GrdTBL->cellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    QTemporaryDir config_;
    platform::MsgBoxScript boxes_;
};

// Under the sanitizers the PostgreSQL dumps run five rounds (170 runs of the tool, about
// 100 s alone): once a run ended with a crash of this test after the tool had printed
// nothing (a failed run of the tool was read as rows that were not there).
const int postgresRounds = testsupport::sanitizedRun() ? 5 : 1;

TEST_P(ReportDumpTest, PrintsWhatTheReportWindowShows)
{
    const int rounds = GetParam() == testsupport::Backend::Postgres ? postgresRounds : 1;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        for (const reports::ReportDesign &d : reports::reportDesigns()) {
            SCOPED_TRACE(d.token.toStdString());
            const bool oneStudent = d.scope == reports::ReportScope::OneStudent;
            const auto printed = oneStudent ? dump({d.token, QStringLiteral("--student"), QStringLiteral("s1")})
                                            : dump({d.token, QStringLiteral("--class"), QStringLiteral("2401")});
            EXPECT_EQ(printed, windowShows(d.token, QStringLiteral("张三"), QStringLiteral("2401")));
            EXPECT_EQ(printed.size(), oneStudent ? 3u : 5u);
        }
    }
    EXPECT_EQ(dump({QStringLiteral("Class6"), QStringLiteral("--class"), QStringLiteral("2401")}),
              (std::vector<QStringList>{{"学号", "姓名", "班级", "卷面成绩", "分数"},
                                        {"", "", "", "", ""},
                                        {"s1", "张三", "2401", "卷面成绩", "80"},
                                        {"s2", "李四", "2401", "卷面成绩", "77"},
                                        {"平均分", "", "", "卷面成绩", "78.5"}}));
    const auto ofOne = dump({QStringLiteral("Class1"), QStringLiteral("--student"), QStringLiteral("s2")});
    ASSERT_FALSE(ofOne.empty());
    ASSERT_GE(ofOne.back().size(), 5);
    EXPECT_EQ(ofOne.back()[4], QStringLiteral("85.5"));
    EXPECT_EQ(dump({QStringLiteral("Class14"), QStringLiteral("--class"), QStringLiteral("2999")}).size(), 2u);
    // Parts never sat are empty and in no average: only s1 sat the comprehensive test,
    // only s2 experiment 4, nobody chapter 2.
    const auto comprehensive = dump({QStringLiteral("Class0"), QStringLiteral("--class"), QStringLiteral("2401")});
    ASSERT_EQ(comprehensive.size(), 5u);
    EXPECT_EQ(comprehensive[3], (QStringList{"s2", "李四", "2401", "综合测试", "", "", "", "", "", "", ""}));
    ASSERT_GE(comprehensive[4].size(), 5);
    EXPECT_EQ(comprehensive[4][4], QStringLiteral("85"));
    EXPECT_EQ(dump({QStringLiteral("Class14"), QStringLiteral("--class"), QStringLiteral("2401")}),
              (std::vector<QStringList>{{"学号", "姓名", "班级", "实验四", "分数"},
                                        {"", "", "", "", ""},
                                        {"s1", "张三", "2401", "实验四", ""},
                                        {"s2", "李四", "2401", "实验四", "90"},
                                        {"平均分", "", "", "实验四", "90"}}));
    const auto nobodySat = dump({QStringLiteral("Class2"), QStringLiteral("--class"), QStringLiteral("2401")});
    ASSERT_EQ(nobodySat.size(), 5u);
    EXPECT_EQ(nobodySat.back(), (QStringList{"平均分", "", "", "第二章", "", "", "", "", "", "", "", ""}));
}

// A server that cannot be reached: the tool says so and prints nothing, and this test
// reads that as a failure of the tool, never as rows.
TEST_P(ReportDumpTest, SaysSoWhenTheDatabaseCannotBeReached)
{
    data::Settings &s = data::settings();
    const data::Settings kept = s;
    s.driver = QStringLiteral("QPSQL");
    s.serverAddress = QStringLiteral("127.0.0.1");
    s.port = 1; // nothing listens there
    s.connectTimeout = 2;
    data::saveSettings(config_.filePath(QStringLiteral("kestrum/kestrum.ini")));
    s = kept;
    int code = 0;
    QString error;
    for (const QString &token : {QStringLiteral("Class15"), QStringLiteral("Only15")}) {
        const QString option =
            token.startsWith(QLatin1String("Class")) ? QStringLiteral("--class") : QStringLiteral("--student");
        EXPECT_TRUE(
            dump({token, option, option == QLatin1String("--class") ? QStringLiteral("2401") : QStringLiteral("s1")},
                 &code, &error)
                .empty());
        EXPECT_EQ(code, 1);
        EXPECT_EQ(error, data::databaseUnreachableMessage());
    }
}

TEST_P(ReportDumpTest, PrintsTheGradesOfAScheme)
{
    const auto printed =
        dump({QStringLiteral("grades"), QStringLiteral("FrmPingShiChengJi"), QStringLiteral("--class"),
              QStringLiteral("2401"), QStringLiteral("--weights"), QStringLiteral("0.5,0.1,0.1,0.1,0.1,0.1")});
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0], reports::gradeScheme(reports::Scheme::PingShi).gridCaptions());
    // Chapters 2 to 5 were never sat: empty, and nothing in the grade.
    EXPECT_EQ(printed[2], (QStringList{"s1", "张三", "2401", "85", "", "", "", "", "85", "51"})); // 42.5 + 8.5
    EXPECT_EQ(printed[3].back(), QStringLiteral("43"));                                           // 43
    const auto experiments =
        dump({QStringLiteral("grades"), QStringLiteral("FrmPingShiChengJi1"), QStringLiteral("--class"),
              QStringLiteral("2401"), QStringLiteral("--weights"), QStringLiteral(",,,,,,,,,1,,,,,,")});
    ASSERT_EQ(experiments.size(), 4u);
    EXPECT_EQ(experiments[3].back(), QStringLiteral("90"));

    int code = 0;
    QString error;
    EXPECT_TRUE(dump({QStringLiteral("grades"), QStringLiteral("FrmPingShiChengJi"), QStringLiteral("--class"),
                      QStringLiteral("2401"), QStringLiteral("--weights"), QStringLiteral("0.5,0.4998,,,,")},
                     &code, &error)
                    .empty());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(error, QStringLiteral("你输入的权值有误！权值相加应等于1！"));
    dump({QStringLiteral("grades"), QStringLiteral("FrmPingShiChengJi"), QStringLiteral("--class"),
          QStringLiteral("2401"), QStringLiteral("--weights"), QStringLiteral("1.5,-0.5,,,,")},
         &code, &error);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(error, QStringLiteral("你输入的权值有误！第二章的权值应为0到1之间的小数（如0.25）！"));
    dump({QStringLiteral("grades"), QStringLiteral("frmZongPingChengJi"), QStringLiteral("--class"),
          QStringLiteral("2401"), QStringLiteral("--weights"), QStringLiteral("1")},
         &code);
    EXPECT_EQ(code, 2); // seven weights needed
    dump({QStringLiteral("Class7"), QStringLiteral("--class"), QStringLiteral("2401")}, &code, &error);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(error, QStringLiteral("请选择查询类型！"));
}

KESTRUM_CATALOG_TESTS(ReportDumpTest);

} // namespace
