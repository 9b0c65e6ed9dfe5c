// A lab set up as the README says: its role statements (docs/lab-roles.sql, the very
// text README shows) run by a superuser, kestrum-admin init and first-run run by the
// operator as the owner role, and then everything a lab does, as the client role. A right
// the statements leave out fails it. The roles are the cluster's, so the test makes a
// throw-away cluster of its own: nothing of it can meet another test's roles.

#include "support/built_programs.h"
#include "support/throw_away_cluster.h"
#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/password.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "reports/final_grades.h"
#include "reports/report_designs.h"
#include "reports/score_report.h"
#include "shell/frmmanage.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace data;
using testsupport::settle;

namespace {

const QString statementsFile = QStringLiteral(KESTRUM_SOURCE_DIR "/docs/lab-roles.sql");

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// README shows the statements of the file, as they are.
TEST(LabRoleStatements, ReadmeShowsTheFileTheTestRuns)
{
    const QString readme = fileText(QStringLiteral(KESTRUM_SOURCE_DIR "/README.md"));
    const QString statements = fileText(statementsFile);
    ASSERT_FALSE(statements.isEmpty());
    const qsizetype named = readme.indexOf(QStringLiteral("`docs/lab-roles.sql`"));
    ASSERT_GE(named, 0);
    const QString fence = QStringLiteral("```sql\n");
    const qsizetype start = readme.indexOf(fence, named);
    ASSERT_GE(start, 0);
    const qsizetype end = readme.indexOf(QStringLiteral("```"), start + fence.size());
    ASSERT_GT(end, start);
    EXPECT_EQ(readme.mid(start + fence.size(), end - start - fence.size()), statements);
}

class LabRolesTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        ResetConnection();
        cluster_ = std::make_unique<testsupport::ThrowAwayCluster>();
        if (const QString why = cluster_->make(); !why.isEmpty()) {
            cluster_.reset();
            GTEST_SKIP() << qPrintable(why);
        }
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        testsupport::WindowTest::TearDown();
        setCommitFaultForTests(CommitFault::Normal);
        ResetConnection();
        cluster_.reset();
        settings() = Settings();
    }

    // The lab's system-wide settings file, with the given database role.
    QString labSettings(const QString &role)
    {
        const QString path = dir_.filePath(role + QStringLiteral(".ini"));
        QFile ini(path);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Database]\nDriver=QPSQL\nServer=127.0.0.1\nPort=%1\nCatalog=exam_AdvancedAlgebra\n"
                                 "User=%2\nPassword=...\nConnectTimeout=5\n"
                                 "[Administration]\nUnrestrictedAdminId=admin\nPrivilegedUserId=admin\n")
                      .arg(cluster_->port())
                      .arg(role)
                      .toUtf8());
        ini.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // kestrum-admin as the operator runs it on a lab machine.
    int admin(const QString &systemFile, const QStringList &args)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("KESTRUM_TEST_SYSTEM_SETTINGS"), systemFile);
        tool.setProcessEnvironment(env);
        tool.start(KESTRUM_BUILT_PROGRAM(KESTRUM_ADMIN_TEST_PROGRAM), args);
        tool.closeWriteChannel();
        if (!tool.waitForFinished(120000))
            return -1;
        output_ = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
    }

    // This process works as a lab machine, with the client role.
    void workAsClient()
    {
        ResetConnection();
        Settings &s = settings();
        s = Settings();
        s.driver = QStringLiteral("QPSQL");
        s.serverAddress = QStringLiteral("127.0.0.1");
        s.port = cluster_->port();
        s.databaseName = QStringLiteral("exam_AdvancedAlgebra");
        s.databaseUser = QStringLiteral("kestrum_client");
        s.databasePassword = QStringLiteral("...");
        s.unrestrictedAdminId = QStringLiteral("admin");
        s.privilegedUserId = QStringLiteral("admin");
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        if (!OpenRecordset(sql, values)) {
            ADD_FAILURE() << qPrintable(sql) << ": " << qPrintable(LastDatabaseError());
            return {};
        }
        return DbRecordset().eof() ? QVariant() : DbRecordset().field(0);
    }
    int rows(const QString &table, const QString &id)
    {
        const QString column =
            table == QLatin1String("user_info") ? QStringLiteral("UserID") : QStringLiteral("Userid");
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {id}).toInt();
    }
    int times(const QString &id, int testId)
    {
        return scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = ?"), {id, testId})
            .toInt();
    }
    bool receiptStored(const QString &receipt)
    {
        return !receipt.isEmpty()
               && scalar(QStringLiteral("SELECT COUNT(*) FROM exam_receipt WHERE Receipt = ?"), {receipt}).toInt() == 1;
    }
    // The login window, as a user types.
    void logIn(const QString &id, const QString &password)
    {
        auto *login = platform::show<shell::FrmUserLogin1>();
        testsupport::typeInto(login->TxtID, id);
        login->TxtPWD->setText(password);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        settle();
    }

    std::unique_ptr<testsupport::ThrowAwayCluster> cluster_;
    QTemporaryDir dir_;
    QString output_;
    platform::MsgBoxScript messages_;
};

TEST_F(LabRolesTest, ALabSetUpByTheStatementsKeepsEveryFeature)
{
    // The superuser runs the statements as written.
    QString psqlOutput;
    ASSERT_TRUE(cluster_->psql(
        {QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-f"), statementsFile}, &psqlOutput))
        << qPrintable(psqlOutput);

    // The operator, as the owner role: init, then first-run.
    const QString owner = labSettings(QStringLiteral("kestrum_owner"));
    ASSERT_EQ(admin(owner, {QStringLiteral("init")}), 0) << qPrintable(output_);
    ASSERT_EQ(admin(owner, {QStringLiteral("first-run")}), 0) << qPrintable(output_);
    const QRegularExpressionMatch printed = QRegularExpression(QStringLiteral("password: (\\S+)")).match(output_);
    ASSERT_TRUE(printed.hasMatch()) << qPrintable(output_);
    const QString adminPassword = printed.captured(1);

    // A lab machine, as the client role. Its check of the catalog finds nothing wrong,
    // and it cannot change the schema.
    workAsClient();
    const CatalogCheck check = CheckCatalog();
    EXPECT_TRUE(check.errors.isEmpty()) << qPrintable(check.errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(CatalogHoldsReceipts());
    EXPECT_FALSE(ExecuteSql(QStringLiteral("CREATE TABLE kestrum_extra (a INTEGER)")));
    EXPECT_EQ(admin(labSettings(QStringLiteral("kestrum_client")), {QStringLiteral("init")}), 0) << qPrintable(output_);

    // The administrator logs in (his home counts accounts and submissions) and creates
    // the class's accounts.
    logIn(QStringLiteral("admin"), adminPassword);
    ASSERT_NE(platform::peek<shell::FrmManage>(), nullptr) << qPrintable(messages_.texts().join(QLatin1Char('\n')));
    shared().CurrentUserId = QStringLiteral("admin");
    const QString student = QStringLiteral("20240101");
    const QString other = QStringLiteral("20240102");
    ASSERT_EQ(CreateAccount({student, QStringLiteral("张三"), QStringLiteral("pw1"), QStringLiteral("数学系"),
                             QStringLiteral("2401"), 0}),
              CreateAccountResult::Created)
        << qPrintable(LastDatabaseError());
    ASSERT_EQ(CreateAccount({other, QStringLiteral("李四"), QStringLiteral("pw2"), QStringLiteral("数学系"),
                             QStringLiteral("2401"), 0}),
              CreateAccountResult::Created);
    platform::FormRegistry::unloadAll();
    settle();
    resetSharedState();

    // A student logs in (marked online), changes his password, submits a chapter test
    // and an experiment with their receipts, and one whose commit answer is lost.
    logIn(student, QStringLiteral("pw1"));
    auto *home = platform::peek<shell::FrmStudent>();
    ASSERT_NE(home, nullptr) << qPrintable(messages_.texts().join(QLatin1Char('\n')));
    EXPECT_EQ(scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {student}).toInt(), 1);
    EXPECT_EQ(ChangePassword(student, QStringLiteral("pw1"), QStringLiteral("pw9")), PasswordChange::Changed);
    const TestRecordTable chapter2 = TestRecordTable::forTest(2, {25, 6, 26, 5, 14, 9, 15});
    const auto paper = [&](int total) {
        return TestResult{student,
                          QStringLiteral("2026-03-01 09:00:00"),
                          QStringLiteral("2026-03-01 09:30:00"),
                          total,
                          {total, 0, 0, 0, 0, 0, 0}};
    };
    EXPECT_EQ(RecordTestResult(chapter2, paper(20)), RecordOutcome::BestReplaced);
    EXPECT_TRUE(receiptStored(lastSubmissionReceipt()));
    EXPECT_EQ(RecordExperimentResult(3, student, 80), RecordOutcome::BestReplaced);
    EXPECT_TRUE(receiptStored(lastSubmissionReceipt()));
    setReconnectWaitForTests(0, 0);
    setCommitFaultForTests(CommitFault::AnswerLostAfterCommit);
    EXPECT_EQ(RecordTestResult(chapter2, paper(25)), RecordOutcome::BestReplaced);
    EXPECT_TRUE(receiptStored(lastSubmissionReceipt()));
    setCommitFaultForTests(CommitFault::AnswerLostBeforeCommit);
    EXPECT_EQ(RecordTestResult(chapter2, paper(10)), RecordOutcome::BestKept);
    setReconnectWaitForTests(50, 500);
    EXPECT_FALSE(lastResultMayBeStored());
    EXPECT_EQ(times(student, 2), 3);
    EXPECT_EQ(rows(QStringLiteral("exam_receipt"), student), 4);
    testsupport::programEnds() = 0;
    QTest::mouseClick(home->Command1, Qt::LeftButton);
    EXPECT_EQ(testsupport::programEnds(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {student}).toInt(), 0);
    platform::FormRegistry::unloadAll();
    settle();
    shared().CurrentUserId = QStringLiteral("admin");
    shared().CurrentUserLevel = 2;

    // The administrator enters scores by hand, changes an account and resets a password.
    const HandEntryPart &written = *HandEntryPartFor(QStringLiteral("卷面成绩"));
    const HandEntryPart &seventh = *HandEntryPartFor(QStringLiteral("试验七"));
    EXPECT_EQ(UpdateHandScore(written, student, 88), WorkOutcome::Stored);
    ASSERT_TRUE(OpenRecordset(QStringLiteral("DELETE FROM exam_experiment_07 WHERE Userid = ?"), {student}));
    EXPECT_EQ(InsertHandScore(seventh, student, 75), WorkOutcome::Stored);
    EXPECT_EQ(SaveAccountEdit(other, QStringLiteral("李四"), QStringLiteral("物理系"), QStringLiteral("2401"), 1,
                              QStringLiteral("pw3")),
              WorkOutcome::Stored);
    EXPECT_EQ(SetAccountLevel(other, 0), AccountUpdate::Done);
    EXPECT_EQ(ResetAccountPassword(other, QStringLiteral("pw4")), AccountUpdate::Done);
    EXPECT_NE(VerifyPassword(scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {other}).toString(),
                             QStringLiteral("pw4")),
              PasswordCheck::Mismatch);

    // Every class report and every final-grade list of the class.
    for (const reports::ReportDesign &design : reports::reportDesigns()) {
        if (!design.token.startsWith(QLatin1String("Class")))
            continue;
        const reports::ReportResult report = reports::runReport(design, {QString(), QStringLiteral("2401")});
        EXPECT_TRUE(report.ok) << qPrintable(design.token) << ": " << qPrintable(LastDatabaseError());
        EXPECT_EQ(report.records.size(), 2u) << qPrintable(design.token);
    }
    for (const reports::Scheme scheme :
         {reports::Scheme::PingShi, reports::Scheme::ZongPing, reports::Scheme::ZongPing1, reports::Scheme::PingShi1}) {
        const reports::GradeScheme &grades = reports::gradeScheme(scheme);
        QStringList weights(grades.weightCount(), QString());
        weights[0] = QStringLiteral("1");
        const reports::GradeList list =
            reports::runGrades(grades, QStringLiteral("2401"), *reports::checkWeights(weights));
        EXPECT_TRUE(list.ok) << qPrintable(grades.caption) << ": " << qPrintable(LastDatabaseError());
        EXPECT_EQ(list.records.size(), 2u) << qPrintable(grades.caption);
    }

    // Both accounts are deleted with every row they had, receipts included.
    EXPECT_EQ(DeleteAccountEverywhere(student), WorkOutcome::Stored) << qPrintable(LastDatabaseError());
    EXPECT_EQ(DeleteAccountEverywhere(other), WorkOutcome::Stored);
    for (const QString &table : catalogTableNames()) {
        EXPECT_EQ(rows(table, student), 0) << qPrintable(table);
        EXPECT_EQ(rows(table, other), 0) << qPrintable(table);
    }
    EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join(QLatin1Char('\n')));
}

// A lab set up by older statements (rights on the tables of its time, no default
// privileges) and a catalog made before the receipt table: every feature works without
// it; the client role's check names the right it lacks, with the table; init run by
// the operator after the upgrade adds the table with the rights the client holds on the
// others, and prints the statements when the role it runs as may not grant them.
TEST_F(LabRolesTest, AnUpgradeGivesTheNewTableTheRightsOfTheOthers)
{
    QString psqlOutput;
    ASSERT_TRUE(cluster_->psql({QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                                QStringLiteral("CREATE ROLE kestrum_owner LOGIN"), QStringLiteral("-c"),
                                QStringLiteral("CREATE ROLE kestrum_client LOGIN"), QStringLiteral("-c"),
                                QStringLiteral("CREATE DATABASE \"exam_AdvancedAlgebra\" OWNER kestrum_owner")},
                               &psqlOutput))
        << qPrintable(psqlOutput);
    const QString owner = labSettings(QStringLiteral("kestrum_owner"));
    const QString client = labSettings(QStringLiteral("kestrum_client"));
    ASSERT_EQ(admin(owner, {QStringLiteral("init")}), 0) << qPrintable(output_);
    QStringList tables = allTableNames();
    const auto asOwner = [&](const QString &sql) {
        QString out;
        EXPECT_TRUE(cluster_->psql({QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                                    QStringLiteral("SET ROLE kestrum_owner; ") + sql, QStringLiteral("-d"),
                                    QStringLiteral("exam_AdvancedAlgebra")},
                                   &out))
            << qPrintable(out);
    };
    asOwner(QStringLiteral("DROP TABLE exam_receipt"));
    asOwner(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO kestrum_client")
                .arg(tables.join(QStringLiteral(", "))));

    // The lab works without receipts.
    workAsClient();
    const QString student = QStringLiteral("20240101");
    ASSERT_EQ(CreateAccount({student, QStringLiteral("张三"), QStringLiteral("pw1"), QStringLiteral("数学系"),
                             QStringLiteral("2401"), 0}),
              CreateAccountResult::Created);
    EXPECT_FALSE(CatalogHoldsReceipts());
    EXPECT_EQ(RecordExperimentResult(3, student, 80), RecordOutcome::BestReplaced);
    EXPECT_EQ(DeleteAccountEverywhere(student), WorkOutcome::Stored);
    EXPECT_EQ(rows(QStringLiteral("user_info"), student), 0);
    EXPECT_FALSE(AccessTo(receiptTableName())->exists);
    // The client role may not add the table.
    EXPECT_EQ(admin(client, {QStringLiteral("init")}), 1) << qPrintable(output_);

    // The table made by hand without its rights: named with the right the client lacks.
    asOwner(QStringLiteral("CREATE TABLE exam_receipt (Receipt VARCHAR(32) NOT NULL, Userid VARCHAR(64) NOT NULL, "
                           "Testid INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (Receipt))"));
    ResetConnection();
    const QString errors = CheckCatalog().errors.join(QLatin1Char('\n'));
    EXPECT_TRUE(errors.contains(QStringLiteral("kestrum_client lacks SELECT, INSERT, UPDATE, DELETE on table "
                                               "exam_receipt")))
        << qPrintable(errors);
    EXPECT_FALSE(errors.contains(QStringLiteral("column"))) << qPrintable(errors);
    EXPECT_FALSE(CatalogHoldsReceipts());
    EXPECT_EQ(admin(client, {QStringLiteral("init")}), 1);
    EXPECT_TRUE(output_.contains(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON exam_receipt TO "
                                                "kestrum_client;")))
        << qPrintable(output_);
    asOwner(QStringLiteral("DROP TABLE exam_receipt"));

    // The operator's init after the upgrade.
    ASSERT_EQ(admin(owner, {QStringLiteral("init")}), 0) << qPrintable(output_);
    EXPECT_TRUE(output_.contains(QStringLiteral("granted as on the other tables: GRANT SELECT, INSERT, UPDATE, DELETE "
                                                "ON exam_receipt TO kestrum_client;")))
        << qPrintable(output_);
    ASSERT_EQ(admin(owner, {QStringLiteral("init")}), 0) << qPrintable(output_);
    EXPECT_FALSE(output_.contains(QStringLiteral("granted"))) << qPrintable(output_);
    EXPECT_EQ(admin(client, {QStringLiteral("init")}), 0) << qPrintable(output_);
    ResetConnection();
    EXPECT_TRUE(CatalogHoldsReceipts());
    ASSERT_EQ(CreateAccount({student, QStringLiteral("张三"), QStringLiteral("pw1"), QStringLiteral("数学系"),
                             QStringLiteral("2401"), 0}),
              CreateAccountResult::Created);
    EXPECT_EQ(RecordExperimentResult(3, student, 80), RecordOutcome::BestReplaced);
    EXPECT_TRUE(receiptStored(lastSubmissionReceipt()));
    EXPECT_EQ(DeleteAccountEverywhere(student), WorkOutcome::Stored);
    EXPECT_EQ(rows(receiptTableName(), student), 0);
}

} // namespace
