#include "shell/frmuserlogin1.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "shell/frmmanage.h"
#include "shell/frmstudent.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using platform::setGeometryTwips;

namespace shell {

namespace {
const QString notice = QStringLiteral("提示");
}

void UnloadAllAndEnd()
{
    platform::FormRegistry::unloadAll();
    platform::endProgram();
}

FrmUserLogin1::FrmUserLogin1()
{
    // A fixed dialog-like window: a close button, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("用户登录"));
    setFixedSizeTwips(4695, 3405);

    Picture1 = new platform::Picture(QStringLiteral(":/content/shell/frmuserlogin1/banner.svg"), this);
    setGeometryTwips(Picture1, 0, 0, 4695, 975);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    setGeometryTwips(Frame1, 240, 1095, 4215, 1335);

    LblID = new QLabel(QStringLiteral("学号："), Frame1);
    setGeometryTwips(LblID, 300, 285, 900, 300);
    TxtID = new QLineEdit(Frame1);
    setGeometryTwips(TxtID, 1200, 240, 2655, 375);

    LblPWD = new QLabel(QStringLiteral("密码："), Frame1);
    setGeometryTwips(LblPWD, 300, 810, 900, 300);
    TxtPWD = new QLineEdit(Frame1);
    TxtPWD->setEchoMode(QLineEdit::Password);
    setGeometryTwips(TxtPWD, 1200, 765, 2655, 375);

    cmdOK = new QPushButton(QStringLiteral("登录"), this);
    setGeometryTwips(cmdOK, 1080, 2700, 1095, 435);
    cmdExit = new QPushButton(QStringLiteral("退出"), this);
    setGeometryTwips(cmdExit, 2520, 2700, 1095, 435);

    setTabOrder(TxtID, TxtPWD);
    setTabOrder(TxtPWD, cmdOK);
    setTabOrder(cmdOK, cmdExit);
    cmdOK->setAutoDefault(false);
    cmdExit->setAutoDefault(false);

    connect(TxtID, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(true); });
    connect(TxtPWD, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(true); });
    connect(cmdOK, &QPushButton::clicked, this, &FrmUserLogin1::UserLogin);
    connect(cmdExit, &QPushButton::clicked, this, [this] { platform::FormRegistry::unloadForm(this); });
    TxtPWD->installEventFilter(this);
}

void FrmUserLogin1::formLoad()
{
    cmdOK->setEnabled(false);
    data::shared().ServerAddress = data::settings().serverAddress;
    TxtID->setFocus();
}

bool FrmUserLogin1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtPWD && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            UserLogin();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            UnloadAllAndEnd();
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void FrmUserLogin1::UserLogin()
{
    data::SharedState &s = data::shared();
    s.CurrentUserId.clear();

    const QString id = data::TrimAccountText(TxtID->text());
    const QString password = data::CredentialText(TxtPWD->text());
    if (id.isEmpty() && password.isEmpty()) {
        platform::msgBox(QStringLiteral("请输入学号和密码！"), platform::MsgInformation, notice);
        return;
    }
    if (id.isEmpty()) {
        platform::msgBox(QStringLiteral("请输入学号！"), platform::MsgInformation, notice);
        return;
    }
    if (password.isEmpty()) {
        platform::msgBox(QStringLiteral("请输入密码！"), platform::MsgInformation, notice);
        return;
    }
    s.CurrentUserId = id;

    const auto refuse = [&] {
        TxtPWD->clear();
        platform::msgBox(QStringLiteral("用户名和密码错误，请重新输入！"), platform::MsgInformation, notice);
    };
    // No account has a control or format character in its id or password (a NUL would
    // even cut the statement short on some servers): refused like a wrong password,
    // after a verification of the same cost.
    if (data::HasInvisibleCharacter(id) || data::HasInvisibleCharacter(password)) {
        data::VerifyAgainstDummyHash(password);
        refuse();
        return;
    }

    // The password is checked against the stored hash, so the row is found by id alone.
    if (!data::OpenRecordset(QStringLiteral("SELECT UserID, UserName, Pwd, Department, Class, Ifadmin "
                                            "FROM user_info WHERE UserID = ?"),
                             {id})) {
        // A user who never ran the setup has no catalog (or one without its tables):
        // he is told what creates it, whatever id he typed.
        if (data::CatalogMissing() || (!data::DatabaseUnreachable() && !data::SchemaExists()))
            platform::msgBox(data::catalogIncompleteMessage(), platform::MsgInformation, notice);
        else if (data::DatabaseUnreachable())
            data::ReportDatabaseUnreachable();
        return;
    }
    data::Recordset &rs = data::DbRecordset();
    data::PasswordCheck check = data::PasswordCheck::Mismatch;
    if (rs.eof())
        data::VerifyAgainstDummyHash(password); // an unknown id takes as long as a wrong password
    else
        check = data::VerifyPassword(rs.text("Pwd"), password);
    if (check == data::PasswordCheck::Mismatch) {
        rs.close();
        refuse();
        return;
    }
    const std::optional<int> level = platform::toInt16(rs.field("Ifadmin").toDouble());
    if (!level)
        return; // a level no account can have: treated like a failed query
    s.CurrentUserName = data::TrimAccountText(rs.text("UserName"));
    s.CurrentUserDepartment = data::TrimAccountText(rs.text("Department"));
    s.CurrentUserClass = data::TrimAccountText(rs.text("Class"));
    s.CurrentUserLevel = *level;
    rs.close();

    if (check == data::PasswordCheck::MatchPlain) {
        // A catalog carried over from an older installation: replace the plain
        // password by its hash now that the user has proved it.
        const QString hash = data::HashPassword(password);
        if (!hash.isEmpty())
            data::OpenRecordset(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"), {hash, id});
    }

    if (s.CurrentUserLevel != 0) {
        platform::FormRegistry::unloadForm(this);
        platform::show<FrmManage>();
        return;
    }
    platform::FormRegistry::unloadForm(this);
    platform::show<FrmStudent>();
    // Marked online after the home has loaded, so its online count leaves this
    // student out.
    data::OpenConnection();
    data::MarkOnline(s.CurrentUserId, true);
}

} // namespace shell
