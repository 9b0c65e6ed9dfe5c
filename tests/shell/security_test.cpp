// Account rules, the operator's recovery commands, the login's refusals and the
// database's behaviour under faults, on SQLite and PostgreSQL.

#include "support/built_programs.h"
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/password.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "shell/frminfolist.h"
#include "shell/frmuserlogin1.h"
#include "shell/password_change.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace data;
using namespace shell;
using testsupport::settle;

namespace {

const QString unreachableText = QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！");

// The 2 ties this record to the rows that timesOf and the tests read: Testid = 2 in exam_score and
// the table exam_analyse_02. The list has seven values, as many as areaPoints in submission().
data::TestRecordTable chapter2() { return data::TestRecordTable::forTest(2, {25, 6, 26, 5, 14, 9, 15}); }

// Builds a finished paper in which only the user and the total vary. The stamps are the same in
// every call, so two submissions of one user in a test differ by total alone, and the area points
// stay 0 whatever the total is. Tests that use it can therefore check totals and counts, not the
// points of an area.
data::TestResult submission(const QString &user, int total)
{
    data::TestResult r;
    r.userId = user;
    r.startStamp = QStringLiteral("2026-03-01 09:00:00");
    r.endStamp = QStringLiteral("2026-03-01 09:30:00");
    r.total = total;
    r.areaPoints = {0, 0, 0, 0, 0, 0, 0};
    return r;
}

// Each TEST_P runs against the backend given by GetParam(), on a catalog with three known
// accounts. The helpers read the database directly, so that a test can compare what a form or
// function reports with what is really stored.
class SecurityTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the accounts would be added to a catalog that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests count on exactly these three rows in user_info. Two accounts have level 2,
        // so a test can tell the rule for "admin" from a rule for the level.
        addAccount(QStringLiteral("admin"), QStringLiteral("总管"), QStringLiteral("rootpw"), 2);
        addAccount(QStringLiteral("2024s2"), QStringLiteral("王老师"), QStringLiteral("superpw"), 2);
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("s3cret"));
    }
    void TearDown() override
    {
        // The commit fault and the reconnect wait are set through free functions and outlive the
        // fixture object. They are put back here, also after a failed test, so that they do not
        // reach the next test in the process.
        setCommitFault(CommitFault::Normal);
        setReconnectWaitForTests(50, 500);
        testsupport::CatalogTest::TearDown();
    }
    static void setCommitFault(CommitFault fault) { setCommitFaultForTests(fault); }

    bool isPostgres() const { return GetParam() == testsupport::Backend::Postgres; }
    // Sets the session state directly, without the login form, a password or a database write. The
    // prefix is the first four characters of the id: "2024s2" gives "2024", "admin" gives "admi",
    // and an empty id gives an empty prefix.
    void logInAs(const QString &id, int level)
    {
        SharedState &s = shared();
        s.CurrentUserId = id;
        s.CurrentUserLevel = level;
        s.AdminIdPrefix = id.left(4);
    }
    // Reads the stored level over this process's own connection, which is opened again if it was
    // shut down. Tests that run the admin tool therefore call ShutdownConnection() after it.
    // toInt() turns a null value into 0, so a result of 0 alone does not prove that the account
    // exists.
    int levelOf(const QString &id)
    {
        return scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {id}).toInt();
    }
    // Returns how many submissions of chapter 2 were counted for the account, which is how the
    // tests tell a submission stored once from one stored twice.
    int timesOf(const QString &id)
    {
        return scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 2"), {id}).toInt();
    }
    // The next connection goes to a port where nothing listens.
    static void makeUnreachable()
    {
        // The open connection has to go first, or later queries would keep using it and never see
        // the new settings. The driver is switched too, so this also works when the test runs on
        // SQLite. Nothing here puts the settings back: whatever a test still wants to read from
        // its catalog, it reads before this call.
        ResetConnection();
        settings().driver = QStringLiteral("QPSQL");
        settings().serverAddress = QStringLiteral("127.0.0.1");
        settings().port = 1;
    }
    // Ends this test's server process from a second connection, as a restart would.
    void dropServerConnection()
    {
        // The process id has to be asked for over the program's own connection, since that is the
        // one to be ended. A failed ASSERT in this helper leaves only the helper, and the calling
        // test goes on.
        ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT pg_backend_pid()")));
        const int pid = DbRecordset().field(0).toInt();
        {
            // A connection with a name of its own leaves the program's connection untouched. The
            // inner block destroys the query and the database handle before removeDatabase()
            // below; Qt warns about a connection still in use if a handle is alive then.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("killer"));
            other.setHostName(settings().serverAddress);
            other.setPort(settings().port);
            other.setUserName(settings().databaseUser);
            other.setDatabaseName(settings().databaseName);
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("killer"));
        // pg_terminate_backend() only sends the signal and does not wait for the process to end.
        // The pause gives the server time to close the connection, so that the next query meets a
        // lost one.
        QTest::qWait(100);
    }

    // Stands in for the user at message boxes: it records the texts shown and gives the answers
    // queued with answer(). Tests compare the whole list of texts, so they clear it between steps.
    platform::MsgBoxScript messages;
};

// --- Account rules --------------------------------------------------------------

TEST_P(SecurityTest, NobodyDemotesOrDeletesHimselfOrTheUnrestrictedAdministrator)
{
    // Two reasons for two actions. Being logged in as the account is the stronger reason: "admin"
    // acting on "admin" gets the text about the current account, not the one about the
    // unrestricted administrator.
    const QString self = QStringLiteral("不能降低当前登录账户的级别！");
    const QString selfDelete = QStringLiteral("不能删除当前登录的账户！");
    const QString last = QStringLiteral("无级管理员是唯一拥有全部权限的账户，不能降低其级别！");
    const QString lastDelete = QStringLiteral("无级管理员是唯一拥有全部权限的账户，不能删除！");
    // wanted is the level asked for, and nullopt means deletion. An empty refusal means the change
    // is allowed. For example, "2024s2" may set itself from 2 to 2, as that lowers nothing, but
    // not from 2 to 1. An empty user stands for nobody being logged in, and "admin" is protected
    // even then.
    struct Case {
        const char *user;
        const char *account;
        int stored;
        std::optional<int> wanted;
        QString refusal;
    } cases[] = {
        {"2024s2", "2024s2", 2, 1, self},
        {"2024s2", "2024s2", 2, std::nullopt, selfDelete},
        {"2024s2", "2024s2", 2, 2, {}},
        {"admin", "admin", 2, 0, self},
        {"2024s2", "admin", 2, 1, last},
        {"2024s2", "admin", 2, std::nullopt, lastDelete},
        {"", "admin", 2, 0, last},
        {"admin", "2024s2", 2, 1, {}},
        {"admin", "2024s2", 2, std::nullopt, {}},
        {"admin", "20240101", 0, 1, {}},
    };
    for (const Case &c : cases) {
        logInAs(QString::fromUtf8(c.user), 2);
        // The stored level is passed in from the table and not looked up, so the cases need not
        // match the accounts made in SetUp.
        EXPECT_EQ(AccountChangeRefusal(QString::fromUtf8(c.account), c.stored, c.wanted), c.refusal)
            << c.user << " " << c.account;
    }
}

TEST_P(SecurityTest, TheAccountListRefusesToDemoteOrDeleteTheLoggedInAccount)
{
    // The list takes the account to show from the shared state when it is shown, so the login and
    // the query are set before show().
    logInAs(QStringLiteral("admin"), 2);
    shared().QueryKind = QStringLiteral("UserID");
    shared().QueryUserId = QStringLiteral("admin");
    FrmInfoList *list = platform::show<FrmInfoList>();
    ASSERT_NE(list, nullptr);
    list->TxtID->setText(QStringLiteral("admin"));
    list->TxtName->setText(QStringLiteral("总管"));
    // 否 means "no": the form is asked to take the administrator's rights from the account, which
    // would lower its level from 2.
    list->TxtIf->setText(QStringLiteral("否"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能降低当前登录账户的级别！")});
    EXPECT_EQ(levelOf(QStringLiteral("admin")), 2);

    messages.clear();
    // The Yes is queued before the click so that a question about the deletion does not end it
    // early. Only the last text is compared, because such a question comes before the refusal.
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("不能删除当前登录的账户！"));
    EXPECT_EQ(levelOf(QStringLiteral("admin")), 2);
    // Deleting an account touches more tables than user_info, so a row in one of the others is
    // checked as well.
    EXPECT_EQ(count(QStringLiteral("exam_analyse_00"), QStringLiteral("admin")), 1);
}

// The operator's recovery through kestrum-admin, run as a program against this catalog.
class AdminTool {
public:
    // Writes the settings the tool will read, copied from the given ones at this moment; a later
    // change of settings() does not reach the tool. SQLite needs only the file, a server its
    // address, port, user and catalog.
    explicit AdminTool(const Settings &s)
    {
        const QString folder = home.filePath(QStringLiteral("config/kestrum"));
        QDir().mkpath(folder);
        QFile ini(folder + QStringLiteral("/kestrum.ini"));
        // EXPECT is used because the ASSERT macros return a void expression, which a constructor
        // cannot do.
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("[Database]\nDriver=%1\n").arg(s.driver);
        if (s.driver == QLatin1String("QSQLITE"))
            text += QStringLiteral("SqliteFile=%1\n").arg(s.sqliteFile);
        else
            text += QStringLiteral("Server=%1\nPort=%2\nUser=%3\nCatalog=%4\n")
                        .arg(s.serverAddress)
                        .arg(s.port)
                        .arg(s.databaseUser, s.databaseName);
        ini.write(text.toUtf8());
        ini.close();
        ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Runs the tool once and returns its exit code, or -1 if it did not start or finish within 60
    // seconds. In that case output still holds the text of the run before.
    int run(const QStringList &args, const QByteArray &input = {})
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables point into the temporary folder, so the tool finds the settings written
        // by the constructor and not those of the user who runs the tests.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        tool.setProcessEnvironment(env);
        tool.start(KESTRUM_BUILT_PROGRAM(KESTRUM_ADMIN_PROGRAM), args);
        tool.write(input);
        // Closing the channel gives the tool the end of its input. A command that reads its
        // password from standard input could otherwise wait until the timeout.
        tool.closeWriteChannel();
        if (!tool.waitForFinished(60000))
            return -1;
        // Standard error is appended after all of standard output, so the order of the text is not
        // the order in which the two were written.
        output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        return tool.exitCode();
    }
    QString output;

private:
    // The folder is removed when this object is destroyed, so the settings file lasts as long as
    // the AdminTool.
    QTemporaryDir home;
};

TEST_P(SecurityTest, TheOperatorResetsAPasswordAndSetsALevel)
{
    if (QFile::exists(QStringLiteral("/etc/kestrum/kestrum.ini")))
        GTEST_SKIP() << "a system-wide settings file would decide the tool's database";
    // The connection of this process stays out of the tool's way.
    ShutdownConnection();
    AdminTool tool(settings());

    // The blanks around the password and the line end are not part of it: what is stored has to
    // verify as "n3w-pass".
    EXPECT_EQ(tool.run({QStringLiteral("reset-password"), QStringLiteral("20240101")}, " n3w-pass \n"), 0)
        << qPrintable(tool.output);
    EXPECT_EQ(VerifyPassword(
                  scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")})
                      .toString(),
                  QStringLiteral("n3w-pass")),
              PasswordCheck::Match);
    // The query above opened this process's connection again, so it is shut down before the tool's
    // next run. The same holds after each levelOf() below.
    ShutdownConnection();
    // Exit code 1 means that the request was understood but cannot be carried out, here because
    // the account does not exist. Exit code 2 means that the input itself is not acceptable, such
    // as the empty password or level 7 below.
    EXPECT_EQ(tool.run({QStringLiteral("reset-password"), QStringLiteral("nobody")}, "x\n"), 1);
    EXPECT_TRUE(tool.output.contains(QStringLiteral("no account")));
    EXPECT_EQ(tool.run({QStringLiteral("reset-password"), QStringLiteral("20240101")}, "\n"), 2);

    EXPECT_EQ(tool.run({QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("1")}), 0)
        << qPrintable(tool.output);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 1);
    ShutdownConnection();
    EXPECT_EQ(tool.run({QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("7")}), 2);
    // The unrestricted administrator keeps its rights.
    EXPECT_EQ(tool.run({QStringLiteral("set-level"), QStringLiteral("admin"), QStringLiteral("1")}), 1);
    EXPECT_EQ(levelOf(QStringLiteral("admin")), 2);
    ShutdownConnection();
    // This account also has level 2 but may be lowered to 0, while "admin" was refused just
    // before: the protection belongs to the id and not to the level.
    EXPECT_EQ(tool.run({QStringLiteral("set-level"), QStringLiteral("2024s2"), QStringLiteral("0")}), 0);
    EXPECT_EQ(levelOf(QStringLiteral("2024s2")), 0);
}

// The tool refuses what the account form refuses, by the same rules, on every driver:
// with a message that says why (and the form's own notice), and nothing written; the
// commands that name an existing account find it by the rule of the login.
TEST_P(SecurityTest, TheToolRefusesWhatTheAccountFormRefuses)
{
    if (QFile::exists(QStringLiteral("/etc/kestrum/kestrum.ini")))
        GTEST_SKIP() << "a system-wide settings file would decide the tool's database";
    // The longest id that is accepted; the cases append one "a" to get the shortest one that is
    // too long.
    const QString longest(IdColumnWidth, QLatin1Char('a'));
    // One character over the limit. The limit counts characters and not bytes: 文 takes three bytes
    // in UTF-8, so the 64 characters of widestName below are 192 bytes and still have to be
    // accepted.
    const QString longName(UserTextColumnWidth + 1, QChar(0x6587)); // 文
    // The ideographic space is no ASCII blank, but an id or name made only of it counts as empty.
    const QString ideographic(QChar(0x3000));
    // Adds up the rows of every catalog table, so that a row added or removed anywhere shows as a
    // different total. It closes the connection afterwards, so the tool can be run straight after
    // it.
    const auto rows = [this] {
        int total = 0;
        for (const QString &table : catalogTableNames())
            total += scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        ShutdownConnection();
        return total;
    };
    const int before = rows();
    AdminTool tool(settings());
    // Each case gives the exit code and a part of the expected message. Input that breaks a rule
    // ends with 2, an id that names no account with 1. The over-long id shows the difference:
    // add-admin refuses it with 2, while set-level and reset-password look it up, find nothing and
    // end with 1.
    const struct {
        QStringList args;
        QByteArray input;
        int exit;
        const char *why;
        const char *notice; // the account form's, or none
    } cases[] = {
        {{"add-admin", "9006", "", "1"}, "pw\n", 2, "the name is empty", "请输入姓名"},
        {{"add-admin", "9004", ideographic + QStringLiteral(" "), "1"}, "pw\n", 2, "the name is empty", "请输入姓名"},
        {{"add-admin", longest + QLatin1Char('a'), "X", "1"},
         "pw\n",
         2,
         "the id is longer than 64",
         "学号不能超过64个字符"},
        {{"add-admin", "9005", longName, "1"}, "pw\n", 2, "the name is longer than 64", "姓名不能超过64个字符"},
        {{"add-admin", ideographic, "X", "2"}, "pw\n", 2, "the id is empty", "请输入学号"},
        {{"add-admin", "9003", QStringLiteral("王\u200B五"), "1"},
         "pw\n",
         2,
         "the name holds a control",
         "姓名中不能含有控制字符或不可见字符！"},
        {{"add-admin", "１２", "X", "1"}, "pw\n", 2, "full-width", "学号中不能含有全角字符！"},
        {{"add-admin", "9002", "X", "1"}, " \n", 2, "the password (on standard input) is empty", "请输入密码"},
        {{"add-admin", "9002", "X", "3"}, "pw\n", 2, "LEVEL is 1", nullptr},
        // An id the form refuses names no account; the lookup says so on every driver.
        {{"set-level", longest + QLatin1Char('a'), "1"}, {}, 1, "there is no account", nullptr},
        {{"reset-password", longest + QLatin1Char('a')}, "pw\n", 1, "there is no account", nullptr},
        {{"set-level", QStringLiteral("2024\u200Bs2"), "1"}, {}, 2, "control or invisible", nullptr},
        {{"set-level", " ", "1"}, {}, 2, "the id is empty", nullptr},
        {{"set-level", "20240101", "1.5"}, {}, 2, "LEVEL is 0", nullptr},
        {{"reset-password", ideographic}, "pw\n", 2, "the id is empty", nullptr},
    };
    for (const auto &c : cases) {
        // Names the command in the failure text, since all cases share the same checks.
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(tool.run(c.args, c.input), c.exit) << qPrintable(tool.output);
        EXPECT_TRUE(tool.output.contains(QString::fromUtf8(c.why))) << qPrintable(tool.output);
        if (c.notice) {
            EXPECT_TRUE(tool.output.contains(QString::fromUtf8(c.notice))) << qPrintable(tool.output);
        }
        // Never the server's own words.
        EXPECT_FALSE(tool.output.contains(QStringLiteral("too long"))) << qPrintable(tool.output);
        EXPECT_FALSE(tool.output.contains(QStringLiteral("transaction"))) << qPrintable(tool.output);
    }
    EXPECT_EQ(rows(), before);
    // A changed level would leave the row total as it was, so it is read separately. One case
    // names this account with a zero-width space in the id, and it must not be taken for "2024s2".
    EXPECT_EQ(levelOf(QStringLiteral("2024s2")), 2);

    // The widest texts the form accepts are stored, and the administrator logs in.
    const QString widestName(UserTextColumnWidth, QChar(0x6587));
    ShutdownConnection();
    EXPECT_EQ(tool.run({QStringLiteral("add-admin"), longest, widestName, QStringLiteral("1")}, "pw\n"), 0)
        << qPrintable(tool.output);
    // Reading the name back shows that it was stored whole and not cut to fit the column.
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {longest}).toString(),
              widestName);
    EXPECT_EQ(levelOf(longest), 1);
}

// --- Login ------------------------------------------------------------------------

TEST_P(SecurityTest, EveryRefusedLoginRunsOnePasswordVerification)
{
    FrmUserLogin1 *login = platform::show<FrmUserLogin1>();
    // Makes one login attempt and returns how many verifications it ran. The counters run on
    // through the whole process, so they are read just before the click and only the difference
    // counts.
    const auto attempt = [&](const QString &id, const QString &password) {
        login->TxtID->setText(id);
        login->TxtPWD->setText(password);
        const int before = PasswordVerificationCount();
        const int hashes = PasswordHashCount();
        login->cmdOK->click();
        settle();
        // The same path for every refusal: one verification, and no hash made first
        // (an unknown id's dummy hash is there before the first login).
        EXPECT_EQ(PasswordHashCount(), hashes) << qPrintable(id);
        return PasswordVerificationCount() - before;
    };
    // One text for every reason, so that the answer does not tell a known id from an unknown one.
    const QString refused = QStringLiteral("用户名和密码错误，请重新输入！");
    // In the cases with a control or format character, the rest of the input is a valid login:
    // without U+200B the id is "20240101", and "s3cret" is its password. They would succeed if
    // such characters were dropped silently, so the tests require a refusal and not a clean-up.
    struct Case {
        QString id, password;
    } cases[] = {
        {QStringLiteral("20240101"), QStringLiteral("wrong")},                                  // a known id
        {QStringLiteral("nobody"), QStringLiteral("wrong")},                                    // an unknown one
        {QStringLiteral("2024") + QChar(0) + QStringLiteral("0101"), QStringLiteral("s3cret")}, // control characters
        {QStringLiteral("20240101"), QStringLiteral("s3c\tret")},
        {QStringLiteral("20240101"), QString(QStringLiteral("s3cret")) + QChar(0)},
        // format characters, zero-width ones included
        {QStringLiteral("2024") + QChar(0x200B) + QStringLiteral("0101"), QStringLiteral("s3cret")},
        {QStringLiteral("20240101"), QStringLiteral("s3c") + QChar(0x2060) + QStringLiteral("ret")},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(attempt(c.id, c.password), 1) << qPrintable(c.id);
        EXPECT_EQ(messages.texts(), QStringList{refused}) << qPrintable(c.id);
        EXPECT_TRUE(login->TxtPWD->text().isEmpty());
        // peek() returns the open form without making a new one, so this shows that the refused
        // login left the same window open.
        EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    }
}

TEST_P(SecurityTest, AnUnreachableDatabaseIsToldAtThePasswordChangeAndTheAccountList)
{
    logInAs(QStringLiteral("admin"), 2);
    makeUnreachable();
    // The old password is right and the two new ones agree, so the database is the only thing left
    // to complain about.
    ChangeOwnPassword(QStringLiteral("rootpw"), QStringLiteral("new"), QStringLiteral("new"));
    EXPECT_EQ(messages.texts(), QStringList{unreachableText});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));

    messages.clear();
    shared().QueryKind = QStringLiteral("UserID");
    shared().QueryUserId = QStringLiteral("admin");
    platform::show<FrmInfoList>();
    EXPECT_EQ(messages.texts(), QStringList{unreachableText});
}

// A plain TEST without the fixture: parsing stamps and checking passwords need no catalog, so this
// runs once and not once per backend.
TEST(CarriedOverCatalogs, StampsAndPlainPasswordsOfOlderInstallationsAreRead)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(9, 5, 3));
    for (const char *text :
         {"2024-03-05 09:05:03", "2024-3-5 9:05:03", "2024/3/5 9:5:3", "2024/03/05 09:05:03", " 2024/3/5 9:05:03 "})
        EXPECT_EQ(platform::parseStamp(QString::fromUtf8(text)), moment) << text;
    // A date without a time is read as midnight of that day.
    EXPECT_EQ(platform::parseStamp(QStringLiteral("2024/3/5")), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Month 13 and the day-first order are refused and not turned into some other date.
    for (const char *text : {"2024/13/5 9:05:03", "0", "", "5/3/2024"})
        EXPECT_FALSE(platform::parseStamp(QString::fromUtf8(text)).isValid()) << text;

    // A fixed-width column pads what it holds with blanks.
    EXPECT_EQ(VerifyPassword(QStringLiteral("oldpw     "), QStringLiteral("oldpw")), PasswordCheck::MatchPlain);
    // Only the padding is ignored. A shorter entry that the stored password merely begins with is
    // still wrong.
    EXPECT_EQ(VerifyPassword(QStringLiteral("oldpw     "), QStringLiteral("oldp")), PasswordCheck::Mismatch);
    EXPECT_EQ(VerifyPassword(HashPassword(QStringLiteral("pw")) + QStringLiteral("   "), QStringLiteral("pw")),
              PasswordCheck::Match);
    // With the padding removed nothing is left to compare. An account without a password must not
    // be opened by leaving the field empty.
    EXPECT_EQ(VerifyPassword(QStringLiteral("     "), QString()), PasswordCheck::Mismatch);
}

// --- Records under faults ------------------------------------------------------------

TEST_P(SecurityTest, NothingIsStoredForAnIdWithoutAccount)
{
    ASSERT_EQ(DeleteAccountEverywhere(QStringLiteral("20240101")),
              WorkOutcome::Stored); // deleted while the paper was open
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(QStringLiteral("20240101"), 80)),
              data::RecordOutcome::NotStored);
    // The outcome NotStored does not give the reason; this flag does, and reportResultNotStored()
    // shows a different message for each. It belongs to the last submission, and the failure
    // further down has to clear it again.
    EXPECT_TRUE(data::lastResultRefusedForMissingAccount());
    EXPECT_EQ(count(QStringLiteral("exam_score"), QStringLiteral("20240101")), 0);
    EXPECT_EQ(count(QStringLiteral("exam_analyse_02"), QStringLiteral("20240101")), 0);
    data::reportResultNotStored();
    EXPECT_EQ(messages.texts(), QStringList{data::accountMissingMessage()});
    // Experiments likewise.
    messages.clear();
    EXPECT_EQ(data::RecordExperimentResult(3, QStringLiteral("20240101"), 90), data::RecordOutcome::NotStored);
    EXPECT_EQ(count(QStringLiteral("exam_experiment_03"), QStringLiteral("20240101")), 0);
    data::reportExperimentResultNotStored();
    EXPECT_EQ(messages.texts(), QStringList{data::experimentAccountMissingMessage()});
    EXPECT_EQ(data::RecordExperimentResult(3, QStringLiteral("admin"), 90), data::RecordOutcome::BestReplaced);
    // Experiments share exam_score with the chapter tests under numbers of their own: experiment 3
    // is counted as Testid 13, while its details go to exam_experiment_03.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 13"),
                     {QStringLiteral("admin")})
                  .toInt(),
              1);

    // A failure of the database says so, not that the account is gone.
    messages.clear();
    makeUnreachable();
    // "admin" still has its account, so only the connection can be the cause here.
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(QStringLiteral("admin"), 80)),
              data::RecordOutcome::NotStored);
    EXPECT_FALSE(data::lastResultRefusedForMissingAccount());
    EXPECT_TRUE(DatabaseUnreachable());
    data::reportResultNotStored();
    EXPECT_EQ(messages.texts(), QStringList{data::resultNotStoredMessage()});
}

TEST_P(SecurityTest, ALostCommitAnswerIsCheckedBeforeTheSubmissionCounts)
{
    const QString user = QStringLiteral("20240101");
    // Stored, but the answer never came: found stored, not stored a second time.
    setCommitFault(CommitFault::AnswerLostAfterCommit);
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(user, 40)), data::RecordOutcome::BestReplaced);
    // A submission simply sent again after the lost answer would make this 2.
    EXPECT_EQ(timesOf(user), 1);
    // Not stored, and the answer never came: found missing and stored once on a fresh
    // connection.
    setCommitFault(CommitFault::AnswerLostBeforeCommit);
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(user, 60)), data::RecordOutcome::BestReplaced);
    // One from the first submission and one from this. It would still be 1 if the lost commit had
    // been taken for a stored one.
    EXPECT_EQ(timesOf(user), 2);
    // The better score, 60 over 40, has to arrive in both tables, since they are written for the
    // same submission.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_analyse_02 WHERE Userid = ?"), {user}).toInt(), 60);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 2"), {user}).toInt(),
              60);
}

TEST_P(SecurityTest, ADroppedConnectionIsRetriedOnAFreshOne)
{
    if (!isPostgres())
        GTEST_SKIP() << "an embedded catalog has no server connection to lose";
    const QString user = QStringLiteral("20240101");
    dropServerConnection();
    // A query after the drop runs on a new connection.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    EXPECT_EQ(DbRecordset().field(0).toInt(), 3);

    // A submission after the drop is stored once.
    dropServerConnection();
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(user, 70)), data::RecordOutcome::BestReplaced);
    EXPECT_EQ(timesOf(user), 1);

    // And the login after a drop logs in.
    dropServerConnection();
    FrmUserLogin1 *login = platform::show<FrmUserLogin1>();
    login->TxtID->setText(user);
    login->TxtPWD->setText(QStringLiteral("s3cret"));
    login->cmdOK->click();
    settle();
    // A successful login closes its form, so no open one is found. The State of 1 below shows that
    // the login was also written over the new connection.
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {user}).toInt(), 1);
}

// Many lab machines lose their connections at once when the server restarts; each
// waits a little before it connects again.
TEST_P(SecurityTest, AFreshConnectionAfterADropWaitsFirst)
{
    if (!isPostgres())
        GTEST_SKIP() << "an embedded catalog has no server connection to lose";
    // With both bounds at 400 ms the wait has a known length that can be measured. TearDown puts
    // the usual bounds back.
    setReconnectWaitForTests(400, 400);
    dropServerConnection();
    // The clock starts after the drop, because dropServerConnection() pauses for 100 ms itself and
    // that must not count as the wait.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(DbRecordset().field(0).toInt(), 3);
    // A connection that was not lost is used at once.
    clock.restart();
    ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
    EXPECT_LT(clock.elapsed(), 400);
}

// --- Catalogs made elsewhere -------------------------------------------------------------

// Rebuilds the catalog as an older installation may have made it: no column defaults.
void recreateWithoutDefaults()
{
    for (const QString &table : catalogTableNames())
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE %1").arg(table))) << qPrintable(LastDatabaseError());
    for (QString statement : schemaStatements(settings().driver)) {
        // Takes away NOT NULL together with the default, so a column that an insert leaves out
        // becomes null without an error. The loop variable is a copy, and the program's own
        // statements stay as they are. The rebuilt tables are empty: the accounts from SetUp are
        // gone.
        statement.replace(QStringLiteral(" NOT NULL DEFAULT 0"), QString());
        ASSERT_TRUE(ExecuteSql(statement)) << qPrintable(LastDatabaseError());
    }
}

TEST_P(SecurityTest, AccountCreationWritesEveryColumnOnACatalogWithoutDefaults)
{
    recreateWithoutDefaults();
    addAccount(QStringLiteral("20240199"), QStringLiteral("赵六"), QStringLiteral("pw"));
    for (const QString &table : allTableNames()) {
        if (table == QLatin1String("exam_score"))
            continue;
        const QString key = table == QLatin1String("user_info") ? QStringLiteral("UserID") : QStringLiteral("Userid");
        // Joined with OR into one condition, so a single query finds a row in which any expected
        // column is null.
        QStringList nulls;
        for (const QString &column : expectedColumns(table))
            nulls << column + QStringLiteral(" IS NULL");
        // The row has to be there first. Without this check, the count of 0 below would also hold
        // for a table in which the account has no row at all.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, key), {QStringLiteral("20240199")})
                .toInt(),
            1)
            << qPrintable(table);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND (%3)")
                             .arg(table, key, nulls.join(QStringLiteral(" OR "))),
                         {QStringLiteral("20240199")})
                      .toInt(),
                  0)
            << qPrintable(table);
    }
    // A first submission and a second one count on such a catalog too.
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(QStringLiteral("20240199"), 30)),
              data::RecordOutcome::BestReplaced);
    // 20 is below the 30 already stored, so the best score stays, but the submission still counts.
    // In SQL null plus 1 is null, so Times reaches 2 only if the missing default is made up for.
    EXPECT_EQ(data::RecordTestResult(chapter2(), submission(QStringLiteral("20240199"), 20)),
              data::RecordOutcome::BestKept);
    EXPECT_EQ(timesOf(QStringLiteral("20240199")), 2);
}

TEST_P(SecurityTest, TheCatalogCheckSaysWhatIsWrong)
{
    // The catalog as the program makes it, whatever a test before this one in the same
    // process (and database) did to its tables.
    for (const QString &table : catalogTableNames())
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE %1").arg(table))) << qPrintable(LastDatabaseError());
    ASSERT_TRUE(CreateSchema()) << qPrintable(LastDatabaseError());
    CatalogCheck fresh = CheckCatalog();
    EXPECT_TRUE(fresh.errors.isEmpty()) << qPrintable(fresh.errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(fresh.warnings.isEmpty()) << qPrintable(fresh.warnings.join(QLatin1Char('\n')));

    // Missing defaults are a warning and not an error: the program can work on such a catalog, as
    // the test before this one shows.
    recreateWithoutDefaults();
    CatalogCheck bare = CheckCatalog();
    EXPECT_TRUE(bare.errors.isEmpty());
    EXPECT_TRUE(bare.warnings.join(QLatin1Char('\n')).contains(QStringLiteral("exam_score.Times")));

    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE user_info")));
    // Two faults in one table: Department is left out, and Pwd is too narrow for a hash. The part
    // "$argon2id$v=19$m=65536,t=2,p=1$" alone has 31 characters, against the 20 the column holds.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE user_info (UserID VARCHAR(64), UserName VARCHAR(64), "
                                          "Pwd VARCHAR(20), Class VARCHAR(64), Ifadmin INTEGER, State INTEGER)")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE exam_experiment_03")));
    // A single check has to report all three faults, so it must not stop at the first one it
    // finds.
    const QString errors = CheckCatalog().errors.join(QLatin1Char('\n'));
    EXPECT_TRUE(errors.contains(QStringLiteral("Pwd holds 20 characters"))) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(QStringLiteral("user_info.Department is missing"))) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(QStringLiteral("table exam_experiment_03 is missing"))) << qPrintable(errors);
}

// TEST_P only defines the tests; this line supplies the backends they run on.
KESTRUM_CATALOG_TESTS(SecurityTest);

} // namespace
