/*
 * Creates an account together with its rows in the analysis and experiment tables, and replaces an
 * account's password once the old one is verified. Both functions read the one shared DbRecordset,
 * which the next statement replaces, so each answer is examined before anything else runs.
 * Creation writes inside a DbTransaction; the password change is a single UPDATE.
 */
#include "shell/accounts.h"

#include "shell/database.h"
#include "shell/password.h"
#include "shell/schema.h"

namespace shell {

CreateAccountResult CreateAccount(const NewAccount &account)
{
    if (!OpenRecordset(QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?"), {account.id}))
        return CreateAccountResult::Failed;
    if (!DbRecordset().eof())
        return CreateAccountResult::Exists;
    // Hashing comes before the transaction opens, so a failed hash leaves nothing to roll back.
    const QString hash = HashPassword(account.password);
    if (hash.isEmpty())
        return CreateAccountResult::Failed;

    DbTransaction tx;
    tx.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin, State) "
                           "VALUES (?, ?, ?, ?, ?, ?, 0)"),
            {account.id, account.name, hash, account.department, account.className, account.level});
    for (int c = 0; c <= 6; ++c) {
        const QString table = analysisTableName(c);
        tx.query(QStringLiteral("SELECT Userid FROM %1 WHERE Userid = ?").arg(table), {account.id});
        // A failed query also leaves eof() true, so ok() tells "no row yet" from "no answer".
        if (tx.ok() && DbRecordset().eof())
            tx.exec(QStringLiteral("INSERT INTO %1 (Userid, Testid) VALUES (?, ?)").arg(table), {account.id, c});
    }
    // Testid continues at 11 here: table 1 gets 11 and table 10 gets 20, clear of the 0 to 6 used
    // above.
    for (int n = 1; n <= 10; ++n) {
        const QString table = experimentTableName(n);
        tx.query(QStringLiteral("SELECT Userid FROM %1 WHERE Userid = ?").arg(table), {account.id});
        if (tx.ok() && DbRecordset().eof())
            tx.exec(QStringLiteral("INSERT INTO %1 (Userid, Testid) VALUES (?, ?)").arg(table), {account.id, 10 + n});
    }
    // The loops need no error exit: after a failure the later statements are skipped and commit()
    // rolls back.
    return tx.commit() ? CreateAccountResult::Created : CreateAccountResult::Failed;
}

PasswordChange ChangePassword(const QString &id, const QString &oldPassword, const QString &newPassword)
{
    if (!OpenRecordset(QStringLiteral("SELECT UserID, Pwd FROM user_info WHERE UserID = ?"), {id}))
        return PasswordChange::QueryFailed;
    Recordset &rs = DbRecordset();
    // An unknown id gives no row and so ends as WrongOld, like a wrong password. The result must
    // be worked out before close() empties the recordset.
    const bool matches = !rs.eof() && VerifyPassword(rs.text(QStringLiteral("Pwd")), oldPassword) != PasswordCheck::Mismatch;
    rs.close();
    if (!matches)
        return PasswordChange::WrongOld;
    const QString hash = HashPassword(newPassword);
    if (hash.isEmpty())
        return PasswordChange::SaveFailed;
    if (!OpenRecordset(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"), {hash, id}))
        return PasswordChange::SaveFailed;
    return PasswordChange::Changed;
}

} // namespace shell
