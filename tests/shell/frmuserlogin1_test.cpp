#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/password.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "shell/frmmanage.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace data;
using namespace shell;
using testsupport::settle;

namespace {

class LoginTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addAccount(QStringLiteral("20240101"), QStringLiteral(" 张三 "), QStringLiteral("s3cret"), 0,
                   QStringLiteral("数学系"), QStringLiteral("数学2401"));
        addAccount(QStringLiteral("t001"), QStringLiteral("李老师"), QStringLiteral("adminpw"), 1);
        addAccount(QStringLiteral("t002"), QStringLiteral("王老师"), QStringLiteral("superpw"), 2);
        settings().serverAddress = QStringLiteral("db.lab");
        login = platform::show<FrmUserLogin1>();
    }

    void attempt(const QString &id, const QString &password)
    {
        login->TxtID->setText(id);
        login->TxtPWD->setText(password);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        settle();
    }

    int state(const QString &id)
    {
        return scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {id}).toInt();
    }

    FrmUserLogin1 *login = nullptr;
    platform::MsgBoxScript messages;
};

TEST_P(LoginTest, LoadDisablesLoginAndTakesTheServerAddress)
{
    EXPECT_EQ(login->windowTitle(), QStringLiteral("用户登录"));
    EXPECT_FALSE(login->cmdOK->isEnabled());
    EXPECT_EQ(shared().ServerAddress, QStringLiteral("db.lab"));
    EXPECT_EQ(login->TxtPWD->echoMode(), QLineEdit::Password);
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
    EXPECT_TRUE(login->cmdOK->isEnabled());
    QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入学号和密码！"));
}

TEST_P(LoginTest, EmptyFieldsAreReportedInOrder)
{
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
    attempt(QStringLiteral(" 20240101 "), QStringLiteral("wrong"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
    EXPECT_EQ(login->TxtPWD->text(), QString());
    EXPECT_EQ(login->TxtID->text(), QStringLiteral(" 20240101 "));
    EXPECT_EQ(shared().CurrentUserId, QStringLiteral("20240101"));
    EXPECT_EQ(platform::peek<FrmStudent>(), nullptr);
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    EXPECT_EQ(state(QStringLiteral("20240101")), 0);
}

TEST_P(LoginTest, SqlInTheBoxesIsJustText)
{
    const QString tricks[] = {QStringLiteral("' OR '1'='1"), QStringLiteral("20240101' --"),
                              QStringLiteral("x'; DELETE FROM user_info; --")};
    for (const QString &trick : tricks) {
        messages.clear();
        attempt(trick, trick);
        EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
        attempt(QStringLiteral("20240101"), trick);
        EXPECT_EQ(messages.lastText(), QStringLiteral("用户名和密码错误，请重新输入！"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 3);
}

TEST_P(LoginTest, AStudentOpensTheStudentHomeAndIsMarkedOnline)
{
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240101")}));
    // Already marked online elsewhere: admitted all the same.
    attempt(QStringLiteral("  20240101  "), QStringLiteral(" s3cret "));
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    ASSERT_NE(platform::peek<FrmStudent>(), nullptr);
    EXPECT_TRUE(platform::peek<FrmStudent>()->isVisible());
    EXPECT_EQ(platform::peek<FrmManage>(), nullptr);
    const SharedState &s = shared();
    EXPECT_EQ(s.CurrentUserId, QStringLiteral("20240101"));
    EXPECT_EQ(s.CurrentUserName, QStringLiteral("张三"));
    EXPECT_EQ(s.CurrentUserDepartment, QStringLiteral("数学系"));
    EXPECT_EQ(s.CurrentUserClass, QStringLiteral("数学2401"));
    EXPECT_EQ(s.CurrentUserLevel, 0);
    EXPECT_TRUE(s.AdminIdPrefix.isEmpty());
    EXPECT_EQ(state(QStringLiteral("20240101")), 1);
    EXPECT_EQ(testsupport::programEnds(), 0);
}

TEST_P(LoginTest, AdministratorsOpenTheAdministratorHomeWithoutGoingOnline)
{
    const struct {
        const char *id;
        const char *password;
        int level;
    } cases[] = {{"t001", "adminpw", 1}, {"t002", "superpw", 2}};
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
    QTest::keyClick(login->TxtPWD, Qt::Key_Return);
    settle();
    EXPECT_NE(platform::peek<FrmStudent>(), nullptr);

    platform::FormRegistry::unloadAll();
    settle();
    testsupport::programEnds() = 0;
    login = platform::show<FrmUserLogin1>();
    platform::load<FrmManage>();
    QTest::keyClick(login->TxtPWD, Qt::Key_Escape);
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), nullptr);
    EXPECT_EQ(platform::peek<FrmManage>(), nullptr);
    EXPECT_GE(testsupport::programEnds(), 1);
}

TEST_P(LoginTest, ExitClosesTheOnlyWindowAndEndsTheProgram)
{
    QTest::mouseClick(login->cmdExit, Qt::LeftButton);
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

    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"),
                              {QStringLiteral("oldpw"), QStringLiteral("t001")}));
    attempt(QStringLiteral("t001"), QStringLiteral("oldpw"));
    EXPECT_NE(platform::peek<FrmManage>(), nullptr);
    const QString rehashed =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("t001")}).toString();
    EXPECT_TRUE(IsPasswordHash(rehashed));
    EXPECT_EQ(VerifyPassword(rehashed, QStringLiteral("oldpw")), PasswordCheck::Match);
}

TEST_P(LoginTest, AnUnreachableDatabaseIsToldAndTheWindowStays)
{
    settings().driver = QStringLiteral("QSQLITE");
    settings().sqliteFile = QStringLiteral("/nonexistent-dir/none.sqlite");
    ResetConnection();
    attempt(QStringLiteral("20240101"), QStringLiteral("s3cret"));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(platform::peek<FrmUserLogin1>(), login);
    EXPECT_EQ(login->TxtPWD->text(), QStringLiteral("s3cret"));
}

KESTRUM_CATALOG_TESTS(LoginTest);

class EndTest : public testsupport::CatalogTest {};

TEST_P(EndTest, UnloadAllAndEndEndsEvenWithoutWindows)
{
    UnloadAllAndEnd();
    EXPECT_EQ(testsupport::programEnds(), 1);
}

KESTRUM_CATALOG_TESTS(EndTest);

} // namespace
