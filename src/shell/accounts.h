#pragma once
// Account rows: a user_info row together with its zero rows.

#include <QString>

namespace shell {

struct NewAccount {
    QString id;
    QString name;
    QString password; // plain; stored as its hash
    QString department;
    QString className;
    int level = 0; // 0 student, 1 administrator, 2 super administrator
};

enum class CreateAccountResult { Created, Exists, Failed };

// Inserts the account (State 0, password hashed) and a zero row, every column
// written, into each of the 17 analysis and experiment tables that has none for this
// id yet, all in one unit of work: either everything is stored or nothing is.
CreateAccountResult CreateAccount(const NewAccount &account);

enum class AccountUpdate { Done, NoAccount, Failed };
// The operator's recovery (kestrum-admin): a new password, stored as its hash, and a
// new level for an existing account.
AccountUpdate ResetAccountPassword(const QString &id, const QString &newPassword);
AccountUpdate SetAccountLevel(const QString &id, int level);

enum class PasswordChange { Changed, WrongOld, QueryFailed, SaveFailed };
// Replaces the password of the account by the hash of the new one when the old one
// matches what is stored (a hash, or a plain password left by an older catalog).
PasswordChange ChangePassword(const QString &id, const QString &oldPassword, const QString &newPassword);

} // namespace shell
