/*
 * Changes the password of the logged-in user and reports the outcome in a message box. The typed
 * texts are checked first, from the old password to the confirmation; the first failed check shows
 * its message and returns before the database is opened. After that the result of
 * data::ChangePassword picks the message.
 */
#include "shell/password_change.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/shared_state.h"
#include "platform/message_box.h"
#include "platform/text.h"

using platform::msgBox;
using platform::trimSpaces;

namespace shell {

void ChangeOwnPassword(const QString &oldText, const QString &newText, const QString &confirmText)
{
    const QString notice = QStringLiteral("提示");
    const QString failed = QStringLiteral("更新失败");
    if (oldText.isEmpty()) {
        msgBox(QStringLiteral("旧口令不能为空！"), platform::MsgInformation, notice);
        return;
    }
    // A new password of spaces alone counts as empty, while the old one is only tested for having
    // no characters at all.
    if (trimSpaces(newText).isEmpty()) {
        msgBox(QStringLiteral("新口令不能为空！"), platform::MsgInformation, notice);
        return;
    }
    // The check runs on the CredentialText form because that is what ChangePassword receives
    // below.
    if (data::HasInvisibleCharacter(data::CredentialText(newText))) {
        msgBox(QStringLiteral("新口令中不能含有控制字符或不可见字符！"), platform::MsgInformation, notice);
        return;
    }
    if (confirmText.isEmpty()) {
        msgBox(QStringLiteral("口令确认不能为空！"), platform::MsgInformation, notice);
        return;
    }
    // The raw texts are compared, so "abc" and "abc " do not match.
    if (confirmText != newText) {
        msgBox(QStringLiteral("密码输入有错误！"), platform::MsgInformation, notice);
        return;
    }
    data::OpenConnection();
    switch (data::ChangePassword(trimSpaces(data::shared().CurrentUserId), data::CredentialText(oldText),
                                 data::CredentialText(newText))) {
    case data::PasswordChange::QueryFailed:
        if (data::DatabaseUnreachable())
            data::ReportDatabaseUnreachable();
        return;
    case data::PasswordChange::WrongOld:
        data::CloseConnection();
        msgBox(QStringLiteral("密码更新失败请重新输入！"), platform::MsgInformation, failed);
        return;
    case data::PasswordChange::SaveFailed:
        data::CloseConnection();
        msgBox(QStringLiteral("密码未能保存，原密码不变！"), platform::MsgInformation, failed);
        return;
    case data::PasswordChange::MayBeSaved:
        data::CloseConnection();
        // The outcome is uncertain here, so the title is the neutral notice and not the failure
        // one.
        msgBox(data::changeMayBeStoredMessage(), platform::MsgInformation, notice);
        return;
    case data::PasswordChange::Changed:
        data::CloseConnection();
        msgBox(QStringLiteral("密码更新成功！"), platform::MsgInformation, QStringLiteral("更新成功"));
        return;
    }
}

} // namespace shell
