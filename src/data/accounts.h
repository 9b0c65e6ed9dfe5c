#pragma once
// Account rows: a user_info row together with its zero rows.

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace data {

// The one rule for the passwords accounts are given and logged in with, at the login,
// the account form, the account list, the password change and kestrum-admin: the
// blanks (U+0020) around the text are dropped, as the login drops them, and the rest
// may hold no control or format character (zero-width ones included). Nobody can type
// such a character at the login. A full-width blank stays: it can be part of a
// password.
QString CredentialText(const QString &typed);
// The trim of every other account text (the id, 姓名, 系别, 班级), wherever one is
// set, typed at the login or looked for: the blanks U+0020 and U+3000 around it are
// dropped. An ideographic blank around "数学2班" is as invisible as an ordinary one,
// and the class would otherwise not be found by what an administrator types.
QString TrimAccountText(const QString &typed);
// Whether the (trimmed) text holds a control or format character.
bool HasInvisibleCharacter(const QString &text);
// The refusals of an id and of a password that break the rule.
QString invisibleInId();
QString invisibleInPassword();
// Whether a new id holds a full-width character (the ideographic space, full-width
// digits and letters): "１２" reads as 12 but is another id, which nobody finds or logs
// in with by typing 12. Such an id is refused wherever an account is created; the login
// still finds one that an older catalog holds.
bool HasFullWidthCharacter(const QString &id);
QString fullWidthInId();

// The same rule for the other texts of an account: the id, 姓名, 系别 and 班级,
// wherever they are set. The text trimmed by TrimAccountText, or none when what
// remains holds a control or format character: a name or class with a zero-width
// character in it looks like another and is not found by what an administrator types
// (a student would vanish from his class's reports).
std::optional<QString> AccountText(const QString &typed);
// A condition of a WHERE clause: the text column, trimmed as TrimAccountText trims,
// equals the typed text, trimmed the same way; its values are bound in order. SQL's
// LTRIM and RTRIM drop only U+0020 (on SQLite, PostgreSQL and SQL Server alike), so
// the condition first turns every U+3000 of the column into U+0020: it holds every
// row that matches, and also one whose text differs only by the kind of a blank
// inside it, which the caller leaves out by TrimmedTextEquals on the text it reads.
struct TrimmedTextMatch {
    QString condition;
    QVariantList values;
};
TrimmedTextMatch MatchTrimmedText(const QString &column, const QString &typed);
// Whether a stored text, trimmed, is the typed one, trimmed.
bool TrimmedTextEquals(const QString &stored, const QString &typed);

// A password by its rule: CredentialText, or none when it holds a control or format
// character.
std::optional<QString> PasswordText(const QString &typed);
// The refusal of a text that breaks the rule, naming its field ("姓名", "班级", ...).
QString invisibleInField(const QString &field);

// The texts of a new account as typed, checked by the rules of the account form,
// wherever an account is created (the form and kestrum-admin), so that no way in
// stores what another refuses. The rules go stage by stage over the texts given, in
// the order given: a text empty or of blanks alone, a text longer than its column
// (the password, stored as its hash, has no limit), a text with a control or format
// character (AccountText, PasswordText), an id with a full-width character. The
// first text that breaks a rule is refused; none when every text keeps them.
enum class AccountField { Id, Name, Password, Department, Class };
enum class AccountTextFault { Empty, TooLong, Invisible, FullWidth };
struct TypedAccountText {
    AccountField field;
    QString typed;
};
struct AccountTextRefusal {
    AccountField field;
    AccountTextFault fault;
};
std::optional<AccountTextRefusal> NewAccountTextRefusal(const QList<TypedAccountText> &texts);
// The caption of a field on the account form ("学号", "姓名", ...) and the width of its
// column (0 for the password).
QString accountFieldCaption(AccountField field);
int accountFieldWidth(AccountField field);
// The account form's notice of a refusal: "请输入姓名", "姓名不能超过64个字符", ...
QString accountTextRefusalMessage(const AccountTextRefusal &refusal);

struct NewAccount {
    QString id;
    QString name;
    QString password; // plain; stored as its hash
    QString department;
    QString className;
    int level = 0; // 0 student, 1 administrator, 2 super administrator
};

// MayBeCreated: the answer to the commit was lost and whether the account was stored
// could not be learnt (the server stayed away).
enum class CreateAccountResult { Created, Exists, Failed, MayBeCreated };

// Inserts the account (State 0, password hashed) and a zero row, every column
// written, into each of the 17 analysis and experiment tables that has none for this
// id yet, all in one unit of work: either everything is stored or nothing is. After a
// lost commit answer the account's hash tells whether it was stored.
CreateAccountResult CreateAccount(const NewAccount &account);

// MayBeDone: the answer to the change was lost and whether it was stored could not be
// learnt (the server stayed away).
enum class AccountUpdate { Done, NoAccount, Failed, MayBeDone };
// The operator's recovery (kestrum-admin): a new password, stored as its hash, and a
// new level for an existing account. After a lost commit answer each is decided by
// what it wrote: the new hash, the new level.
AccountUpdate ResetAccountPassword(const QString &id, const QString &newPassword);
AccountUpdate SetAccountLevel(const QString &id, int level);

// The online mark (State) of a login and a logout. Nobody is told whether it was
// stored; after a lost answer it is written again on a fresh connection.
void MarkOnline(const QString &id, bool online);

enum class PasswordChange { Changed, WrongOld, QueryFailed, SaveFailed, MayBeSaved };
// Replaces the password of the account by the hash of the new one when the old one
// matches what is stored (a hash, or a plain password left by an older catalog).
// After a lost answer the new hash tells whether it was stored (MayBeSaved when that
// could not be learnt).
PasswordChange ChangePassword(const QString &id, const QString &oldPassword, const QString &newPassword);

} // namespace data
