/*
 * Types into the login window, clicks or presses keys, and checks which window is open afterwards,
 * what the message box said, what shared() holds about the user and what was written to user_info.
 * LoginTest opens the window in SetUp and attempt() performs one try. A successful try removes
 * that window, so cases that log in repeatedly show a new one first. Cases about the database
 * change settings() and call ResetConnection() before trying, because an open connection is kept
 * otherwise.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "shell/frmmanage.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace data;
using namespace shell;
using testsupport::settle;

namespace {

// One student and two administrators of levels 1 and 2, with the login window already open when a
// case starts.
class LoginTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The name is stored with blanks around it, so that a case can show that shared() receives
        // it trimmed.
        addAccount(QStringLiteral("20240101"), QStringLiteral(" 张三 "), QStringLiteral("s3cret"), 0,
                   QStringLiteral("数学系"), QStringLiteral("数学2401"));
        addAccount(QStringLiteral("t001"), QStringLiteral("李老师"), QStringLiteral("adminpw"), 1);
        addAccount(QStringLiteral("t002"), QStringLiteral("王老师"), QStringLiteral("superpw"), 2);
        // Copied before the address below is made up, so a case can get back to the settings that
        // reach the test catalog.
        savedSettings = settings();
        settings().serverAddress = QStringLiteral("db.lab");
        // Shown last, because loading the window copies the server address from the settings into
        // shared().
        login = platform::show<FrmUserLogin1>();
    }

    void attempt(const QString &id, const QString &password)
    {
        // The window must still be open, so after a success login has to be set to a new one. Text
        // that differs from what the box held also enables the button, which starts out disabled.
        login->TxtID->setText(id);
        login->TxtPWD->setText(password);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        settle();
    }

    int state(const QString &id)
    {
        // Read from the table, so it tells whether the login was recorded there: 1 for a student
        // who got in, 0 after a refused try and for administrators.
        return scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {id}).toInt();
    }

    // Points to a window that the form registry looks after; it no longer holds once a login
    // succeeds or unloadAll() runs.
    FrmUserLogin1 *login = nullptr;
    platform::MsgBoxScript messages;
    Settings savedSettings;
};

TEST_P(LoginTest, LoadDisablesLoginAndTakesTheServerAddress)
{
    EXPECT_EQ(login->windowTitle(), QStringLiteral("用户登录"));
    EXPECT_FALSE(login->cmdOK->isEnabled());
    EXPECT_EQ(shared().ServerAddress, QStringLiteral("db.lab"));
    EXPECT_EQ(login->TxtPWD->echoMode(), QLineEdit::Password);
    // Three characters give three asterisks, although the last one takes several bytes in UTF-8.
    login->TxtPWD->setText(QStringLiteral("pw密"));
    EXPECT_EQ(login->TxtPWD->displayText(), QStringLiteral("***"));
    login->TxtPWD->clear();
    // A close button only: the window keeps its designed size and stays up.
    EXPECT_FALSE(login->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(login->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(login->windowFlags() & Qt::WindowCloseButtonHint);
    // The first keystroke enables the button for good.
    QTest::keyClicks(login->TxtID, QStringLiteral("x"));
    EXPECT_TRUE(login->cmdOK->isEnabled());
    login->TxtID->clear();
    // Emptying the box does not disable the button again, so the login has to deal with empty
    // fields itself, as the message below shows.
    EXPECT_TRUE(login->cmdOK->isEnabled());
    QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入学号和密码！"));
}

TEST_P(LoginTest, EmptyFieldsAreReportedInOrder)
{
    // Blanks alone count as empty. The check for both fields comes first, then the id, then the
    // password, so each try gives a single message that names what is missing.
    const struct {
        const char *id;
        const char *password;
        const char *message;
    } cases[] = {
        {"", "", "请输入学号和密码！"},
        {"   ", "  ", "请输入学号和密码！"},
        {"  ", "s3cret", "请输入学号！"},
        {"20240101", "   ", "请输入密码！"},
    };
    // Setting an empty box to empty text signals no change, so without this keystroke the first
    // case would click a disabled button and no message would appear.
    QTest::keyClicks(login->TxtID, QStringLiteral("x")); // enables the button
    for (auto c : cases) {
        messages.clear();
        attempt(QString::fromUtf8(c.id), QString::fromUtf8(c.password));
        ASSERT_EQ(messages.calls().size(), 1u) << c.id;
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    }
}

TEST_P(LoginTest, WrongPasswordEmptiesOnlyThePasswordBox)
{
    // The id is looked up without its blanks, but the box keeps them: just the password has to be
    // typed again.
    attempt(QStringLiteral(" 20240101 "), QStringLiteral("wrong"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
    EXPECT_EQ(login->TxtPWD->text(), QString());
    EXPECT_EQ(login->TxtID->text(), QStringLiteral(" 20240101 "));
    // The trimmed id is put into shared() even though the login failed, so a filled CurrentUserId
    // does not mean that someone is logged in.
    EXPECT_EQ(shared().CurrentUserId, QStringLiteral("20240101"));
    EXPECT_EQ(platform::peek<FrmStudent>(), nullptr);
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    EXPECT_EQ(state(QStringLiteral("20240101")), 0);
}

TEST_P(LoginTest, SqlInTheBoxesIsJustText)
{
    const QString tricks[] = {QStringLiteral("' OR '1'='1"), QStringLiteral("20240101' --"),
                              QStringLiteral("x'; DELETE FROM user_info; --")};
    // Each text is tried in both boxes, then as the password of an existing account, where a
    // condition that is always true would let it in.
    for (const QString &trick : tricks) {
        messages.clear();
        attempt(trick, trick);
        EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
        attempt(QStringLiteral("20240101"), trick);
        EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
    }
    // SetUp added three accounts; fewer would mean that the DELETE had been run.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 3);
}

TEST_P(LoginTest, AStudentOpensTheStudentHomeAndIsMarkedOnline)
{
    // State may still be 1 from a session that never logged out, and refusing such a student would
    // shut him out.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240101")}));
    // Already marked online elsewhere: admitted all the same.
    attempt(QStringLiteral("  20240101  "), QStringLiteral(" s3cret "));
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    ASSERT_NE(platform::peek<FrmStudent>(), nullptr);
    EXPECT_TRUE(platform::peek<FrmStudent>()->isVisible());
    EXPECT_EQ(platform::peek<FrmManage>(), nullptr);
    // The home and later windows take the user from here, so name, department, class and level
    // must all be filled by the login. The name was stored with blanks and arrives without them.
    const SharedState &s = shared();
    EXPECT_EQ(s.CurrentUserId, QStringLiteral("20240101"));
    EXPECT_EQ(s.CurrentUserName, QStringLiteral("张三"));
    EXPECT_EQ(s.CurrentUserDepartment, QStringLiteral("数学系"));
    EXPECT_EQ(s.CurrentUserClass, QStringLiteral("数学2401"));
    EXPECT_EQ(s.CurrentUserLevel, 0);
    EXPECT_TRUE(s.AdminIdPrefix.isEmpty());
    EXPECT_EQ(state(QStringLiteral("20240101")), 1);
    // The login window closes while the home opens, and that change of windows must not count as
    // the end of the program.
    EXPECT_EQ(testsupport::programEnds(), 0);
}

TEST_P(LoginTest, AdministratorsOpenTheAdministratorHomeWithoutGoingOnline)
{
    const struct {
        const char *id;
        const char *password;
        int level;
    } cases[] = {{"t001", "adminpw", 1}, {"t002", "superpw", 2}};
    // Each round needs a new window, as the previous login removed it. The student home stays
    // closed and State stays 0, so administrators are not part of the online count.
    for (auto c : cases) {
        platform::FormRegistry::unloadAll();
        settle();
        login = platform::show<FrmUserLogin1>();
        attempt(QString::fromUtf8(c.id), QString::fromUtf8(c.password));
        EXPECT_NE(platform::peek<FrmManage>(), nullptr) << c.id;
        EXPECT_EQ(platform::peek<FrmStudent>(), nullptr);
        EXPECT_EQ(shared().CurrentUserLevel, c.level);
        EXPECT_EQ(state(QString::fromUtf8(c.id)), 0);
    }
}

TEST_P(LoginTest, EnterInThePasswordBoxLogsInAndEscEnds)
{
    login->TxtID->setText(QStringLiteral("20240101"));
    login->TxtPWD->setText(QStringLiteral("s3cret"));
    // Esc in the id box does nothing.
    QTest::keyClick(login->TxtID, Qt::Key_Escape);
    settle();
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    EXPECT_EQ(testsupport::programEnds(), 0);
    // Enter in the id box does nothing special either.
    QTest::keyClick(login->TxtID, Qt::Key_Return);
    settle();
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    // The id box ignored both keys above with valid data already typed, so the login that follows
    // comes from the password box alone.
    QTest::keyClick(login->TxtPWD, Qt::Key_Return);
    settle();
    EXPECT_NE(platform::peek<FrmStudent>(), nullptr);

    platform::FormRegistry::unloadAll();
    settle();
    // The counter is returned by reference and can be set back, so ends counted up to here do not
    // satisfy the check below.
    testsupport::programEnds() = 0;
    login = platform::show<FrmUserLogin1>();
    // Loaded without being shown, to prove that Esc unloads the other windows too and not just the
    // login.
    platform::load<FrmManage>();
    QTest::keyClick(login->TxtPWD, Qt::Key_Escape);
    // There is no settle() before these checks: the windows leave the registry during the key
    // press itself.
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    EXPECT_EQ(platform::peek<FrmManage>(), nullptr);
    EXPECT_GE(testsupport::programEnds(), 1);
}

TEST_P(LoginTest, ExitClosesTheOnlyWindowAndEndsTheProgram)
{
    QTest::mouseClick(login->cmdExit, Qt::LeftButton);
    // Exit needs no typed text, unlike the login button, and closing the last window counts as
    // exactly one end.
    settle();
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    EXPECT_EQ(testsupport::programEnds(), 1);
}

TEST_P(LoginTest, StoredPasswordsAreHashesAndOldPlainOnesAreRehashed)
{
    const QString stored =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")}).toString();
    EXPECT_NE(stored, QStringLiteral("s3cret"));
    EXPECT_TRUE(IsPasswordHash(stored));

    // Puts a plain password in place of the hash that addAccount stored, as an old catalog would
    // have it.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"),
                              {QStringLiteral("oldpw"), QStringLiteral("t001")}));
    attempt(QStringLiteral("t001"), QStringLiteral("oldpw"));
    EXPECT_NE(platform::peek<FrmManage>(), nullptr);
    // The login that accepted the plain text also replaced it. The hash has to match the same
    // password, or the next login would fail.
    const QString rehashed =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("t001")}).toString();
    EXPECT_TRUE(IsPasswordHash(rehashed));
    EXPECT_EQ(VerifyPassword(rehashed, QStringLiteral("oldpw")), PasswordCheck::Match);
}

TEST_P(LoginTest, AnUnreachableDatabaseIsToldAndTheWindowStays)
{
    // The window is already open, so the new settings take effect at the next connection; the
    // reset makes sure that the try below has to open one.
    settings().driver = QStringLiteral("QSQLITE");
    settings().sqliteFile = QStringLiteral("/nonexistent-dir/none.sqlite");
    ResetConnection();
    attempt(QStringLiteral("20240101"), QStringLiteral("s3cret"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    // Unlike after a wrong password, the box keeps its text, so the user can simply try again once
    // the database is back.
    EXPECT_EQ(login->TxtPWD->text(), QStringLiteral("s3cret"));
}

// The ideographic blank (U+3000) around the id is dropped as U+0020 is; the password
// is taken as typed but for U+0020 around it.
TEST_P(LoginTest, IdeographicBlanksAroundTheIdAreDropped)
{
    const QString ideographic(QChar(0x3000));
    // The class is wrapped in the same blank to show that values read from the table are trimmed
    // of it too, not just the typed id.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET Class = ? WHERE UserID = ?"),
                              {ideographic + QStringLiteral("数学2401") + ideographic, QStringLiteral("20240101")}));
    // An id made of ideographic blanks alone counts as empty. In front of the password the same
    // blank is part of what was typed, so s3cret no longer matches.
    const struct {
        QString id, password, message; // no message: the student home opens
    } cases[] = {
        {ideographic + QStringLiteral("20240101"), QStringLiteral("s3cret"), {}},
        {QStringLiteral(" 20240101") + ideographic + QStringLiteral(" "), QStringLiteral("s3cret "), {}},
        {ideographic + ideographic, QStringLiteral("s3cret"), QStringLiteral("请输入学号！")},
        {QStringLiteral("20240101"), ideographic + QStringLiteral("s3cret"),
         QStringLiteral("用户名和密码错误，请重新输入！")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.toStdString() + "/" + c.password.toStdString());
        // The first two cases log in and lose their window, so every round starts from a new one.
        platform::FormRegistry::unloadAll();
        settle();
        login = platform::show<FrmUserLogin1>();
        messages.clear();
        attempt(c.id, c.password);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(platform::peek<FrmStudent>() != nullptr, c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_EQ(shared().CurrentUserId, QStringLiteral("20240101"));
            EXPECT_EQ(shared().CurrentUserClass, QStringLiteral("数学2401"));
        }
    }
}

// A user who never ran the setup (another account on the machine) has no catalog, or
// one left empty by an older version, or one that lacks its tables: whatever he types,
// he is told that the catalog is missing or incomplete and what creates it, and no
// file is left behind.
TEST_P(LoginTest, AMissingOrIncompleteCatalogIsToldAndNoFileIsMade)
{
    // ASSERT_EQ leaves just this lambda, and the trace names the state being tried. An id that
    // exists in a full catalog and one that does not must get the same message, since neither can
    // be looked up here.
    const auto expectTold = [&](const char *what) {
        SCOPED_TRACE(what);
        for (const QString &id : {QStringLiteral("20240101"), QStringLiteral("nobody")}) {
            messages.clear();
            attempt(id, QStringLiteral("s3cret"));
            ASSERT_EQ(messages.calls().size(), 1u);
            EXPECT_EQ(messages.lastText(), catalogIncompleteMessage());
            EXPECT_TRUE(messages.lastText().contains(QStringLiteral("不存在或不完整")));
            EXPECT_TRUE(messages.lastText().contains(QStringLiteral("kestrum-admin first-run")));
            EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
            EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
            EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
            EXPECT_EQ(login->TxtPWD->text(), QStringLiteral("s3cret"));
        }
    };
    // Only SQLite keeps the catalog in a file of its own, so a missing or empty file can be tried
    // with that backend alone.
    if (GetParam() == testsupport::Backend::Sqlite) {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString file = home.filePath(QStringLiteral("exam_AdvancedAlgebra.sqlite"));
        // Drops the connection to the test's catalog; the login would go on using it and never
        // look at the new path.
        ResetConnection();
        settings().sqliteFile = file;
        expectTold("no file");
        EXPECT_TRUE(CatalogMissing());
        EXPECT_TRUE(messages.lastText().contains(file));
        // SQLite normally creates a missing file when it is opened, so this shows that the login
        // does not let it. The folder is checked as well, in case a file of another name was left.
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(QDir(home.path()).isEmpty());

        // The empty file an older version left behind.
        QFile empty(file);
        // SQLite takes a file of zero bytes for a valid database without tables, so opening it
        // succeeds and the missing tables have to be noticed separately.
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        ResetConnection();
        expectTold("an empty file");
        // Still zero bytes: the tries neither created tables nor wrote anything else.
        EXPECT_EQ(QFileInfo(file).size(), 0);
    }
    // A reachable catalog without its tables.
    ResetConnection();
    // Restored from the copy made in SetUp, so from here on the test's own catalog is used, for
    // either backend.
    settings() = savedSettings;
    shared().ServerAddress.clear(); // the login copied the test's made-up server
    // (Those that name others go first.)
    QStringList tables = allTableNames();
    // The list is turned round because a table that others refer to by foreign key cannot be
    // dropped before them on a database that enforces the keys.
    std::reverse(tables.begin(), tables.end());
    // Opened explicitly, since the reset above left no connection for the DROP statements.
    OpenConnection();
    for (const QString &table : tables)
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE %1").arg(table))) << qPrintable(LastDatabaseError());
    expectTold("no tables");
}

KESTRUM_CATALOG_TESTS(LoginTest);

// A fixture without a SetUp of its own, as LoginTest would open a window and this case must have
// none.
class EndTest : public testsupport::CatalogTest {};

TEST_P(EndTest, UnloadAllAndEndEndsEvenWithoutWindows)
{
    // With no window to close, the end cannot come from the last one going away; the function has
    // to request it itself, and once.
    UnloadAllAndEnd();
    EXPECT_EQ(testsupport::programEnds(), 1);
}

KESTRUM_CATALOG_TESTS(EndTest);

} // namespace
