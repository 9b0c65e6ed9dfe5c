/*
 * Checks and trims the texts of an account, creates its rows, and changes its password, level and
 * online mark in the database. Typed text passes through the trims and character tests, which
 * NewAccountTextRefusal combines into staged rules; CreateAccount itself repeats none of them, so
 * its caller runs them first. Reads go through OpenRecordset or a transaction's query and are then
 * picked up from DbRecordset(), so each result is used before the next query. Each write is paired
 * with an accountHolds check that rereads the row when the commit's answer is lost, and the
 * resulting WorkOutcome is translated into the enum of the calling function.
 */
#include "data/accounts.h"

#include "platform/text.h"

#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"

#include <algorithm>
#include <utility>

namespace data {

namespace {
// The zero row of a table for a new account: every column written, 0 but the id and
// the test id, so that a catalog without column defaults holds no empty value that
// averages and final grades would skip.
void insertZeroRow(DbTransaction &tx, const QString &table, const QString &id, int testId, const QStringList &areas)
{
    // Column names and bound values run in parallel, so Userid and Testid must stay the first two
    // in both lists.
    QStringList columns{QStringLiteral("Userid"), QStringLiteral("Testid")};
    columns << areas << QStringLiteral("Score");
    QVariantList values{id, testId};
    // Starts at 2 because the id and test id already have values. With no areas the columns are
    // Userid, Testid and Score, so one 0 is added and three marks are written.
    for (int i = 2; i < columns.size(); ++i)
        values << 0;
    QStringList marks(columns.size(), QStringLiteral("?"));
    tx.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values);
}

// After a lost answer: whether the account's row holds what the change wrote (a salted
// hash that no other change writes, or the level asked for).
StoredCheck accountHolds(const QString &id, const QString &column, const QVariant &value)
{
    // Captures by value, because the check is called after this function has returned and its
    // parameters are gone. No value means the row could not be read, which differs from false: the
    // row was read and does not hold the change, or is absent.
    return [id, column, value]() -> std::optional<bool> {
        // The column comes from the callers' fixed names.
        if (!OpenRecordset(QStringLiteral("SELECT %1 FROM user_info WHERE UserID = ?").arg(column), {id}))
            return std::nullopt;
        const Recordset &rows = DbRecordset();
        // A fixed-width column of an older catalog pads a hash with blanks.
        return !rows.eof()
               && (value.typeId() == QMetaType::QString
                       ? platform::trimSpaces(rows.field(0).toString()) == value.toString()
                       : rows.field(0).toInt() == value.toInt());
    };
}
} // namespace

QString CredentialText(const QString &typed) { return platform::trimSpaces(typed); }

QString TrimAccountText(const QString &typed) { return platform::trimBlanks(typed); }

TrimmedTextMatch MatchTrimmedText(const QString &column, const QString &typed)
{
    // The ideographic space is bound as a value for the first mark, and the wanted text for the
    // second, so the order of the two values matters.
    const QString ideographic(QChar(0x3000));
    QString wanted = TrimAccountText(typed);
    // The column side has every U+3000 replaced, inner ones included, so the typed text needs the
    // same. Without this, a class typed with an ideographic blank in its middle would not match
    // even its own row.
    wanted.replace(ideographic, QStringLiteral(" "));
    return {QStringLiteral("LTRIM(RTRIM(REPLACE(%1, ?, ' '))) = ?").arg(column), {ideographic, wanted}};
}

bool TrimmedTextEquals(const QString &stored, const QString &typed)
{
    return TrimAccountText(stored) == TrimAccountText(typed);
}

bool HasInvisibleCharacter(const QString &text)
{
    // By code point: format characters beyond the first plane (tags) come as pairs.
    const QList<uint> points = text.toUcs4();
    // Tabs and line breaks count as Other_Control and a zero-width space as Other_Format. U+3000
    // is a space separator, so it passes here.
    return std::any_of(points.begin(), points.end(), [](uint c) {
        const QChar::Category category = QChar::category(char32_t(c));
        return category == QChar::Other_Control || category == QChar::Other_Format;
    });
}

std::optional<QString> AccountText(const QString &typed)
{
    // Trimming comes first, so only what would be kept is tested. A text of blanks alone yields an
    // empty string, not an empty optional; refusing it is left to the Empty rule.
    const QString text = TrimAccountText(typed);
    if (HasInvisibleCharacter(text))
        return std::nullopt;
    return text;
}

std::optional<QString> PasswordText(const QString &typed)
{
    const QString text = CredentialText(typed);
    if (HasInvisibleCharacter(text))
        return std::nullopt;
    return text;
}

bool HasFullWidthCharacter(const QString &id)
{
    const QList<uint> points = id.toUcs4();
    // The Wide tag marks characters that decompose to an ordinary-width form, such as "１" to "1"
    // and U+3000 to a blank. Ordinary Chinese characters carry no such tag and pass.
    return std::any_of(points.begin(), points.end(),
                       [](uint c) { return QChar::decompositionTag(char32_t(c)) == QChar::Wide; });
}

QString fullWidthInId() { return QStringLiteral("学号中不能含有全角字符！"); }

QString invisibleInField(const QString &field)
{
    return QStringLiteral("%1中不能含有控制字符或不可见字符！").arg(field);
}

QString invisibleInId() { return invisibleInField(QStringLiteral("学号")); }

QString invisibleInPassword() { return invisibleInField(QStringLiteral("密码")); }

QString accountFieldCaption(AccountField field)
{
    switch (field) {
    case AccountField::Id:
        return QStringLiteral("学号");
    case AccountField::Name:
        return QStringLiteral("姓名");
    case AccountField::Password:
        return QStringLiteral("密码");
    case AccountField::Department:
        return QStringLiteral("系别");
    case AccountField::Class:
        break;
    }
    return QStringLiteral("班级");
}

int accountFieldWidth(AccountField field)
{
    switch (field) {
    case AccountField::Id:
        return IdColumnWidth;
    case AccountField::Password:
        // Zero means no limit, not a width: tooLong must exclude the password before comparing, or
        // every non-empty password would be refused.
        return 0;
    case AccountField::Name:
    case AccountField::Department:
    case AccountField::Class:
        break;
    }
    return UserTextColumnWidth;
}

std::optional<AccountTextRefusal> NewAccountTextRefusal(const QList<TypedAccountText> &texts)
{
    using Rule = bool (*)(AccountField, const QString &);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Rule and
    // sit in one table.
    const Rule empty = [](AccountField field, const QString &typed) {
        return (field == AccountField::Password ? CredentialText(typed) : TrimAccountText(typed)).isEmpty();
    };
    // A text longer than its column would be cut or refused by the database, and which
    // of the two depends on the driver.
    const Rule tooLong = [](AccountField field, const QString &typed) {
        // size() counts UTF-16 units, so a character beyond the first plane counts as two.
        return field != AccountField::Password && TrimAccountText(typed).size() > accountFieldWidth(field);
    };
    const Rule invisible = [](AccountField field, const QString &typed) {
        return field == AccountField::Password ? !PasswordText(typed) : !AccountText(typed);
    };
    const Rule fullWidth = [](AccountField field, const QString &typed) {
        return field == AccountField::Id && HasFullWidthCharacter(TrimAccountText(typed));
    };
    const std::pair<AccountTextFault, Rule> rules[] = {{AccountTextFault::Empty, empty},
                                                       {AccountTextFault::TooLong, tooLong},
                                                       {AccountTextFault::Invisible, invisible},
                                                       {AccountTextFault::FullWidth, fullWidth}};
    // Rules form the outer loop, so an earlier rule wins over an earlier text. Given an id that is
    // too long followed by an empty name, the Empty pass reaches the name first and the refusal is
    // {Name, Empty}; the length of the id is not yet looked at.
    for (const auto &[fault, breaks] : rules)
        for (const TypedAccountText &t : texts)
            if (breaks(t.field, t.typed))
                return AccountTextRefusal{t.field, fault};
    return std::nullopt;
}

QString accountTextRefusalMessage(const AccountTextRefusal &refusal)
{
    const QString caption = accountFieldCaption(refusal.field);
    switch (refusal.fault) {
    case AccountTextFault::Empty:
        return QStringLiteral("请输入") + caption;
    case AccountTextFault::TooLong:
        return QStringLiteral("%1不能超过%2个字符").arg(caption).arg(accountFieldWidth(refusal.field));
    case AccountTextFault::Invisible:
        return invisibleInField(caption);
    case AccountTextFault::FullWidth:
        break;
    }
    // Needs no caption, since the FullWidth rule fires for the id alone.
    return fullWidthInId();
}

CreateAccountResult CreateAccount(const NewAccount &account)
{
    // This first lookup answers the common case before a hash is computed or a transaction begun;
    // the lookup inside the unit is the one that decides.
    if (!OpenRecordset(QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?"), {account.id}))
        return CreateAccountResult::Failed;
    if (!DbRecordset().eof())
        return CreateAccountResult::Exists;
    // Hashed once, outside the unit, so that the inserted value and the one accountHolds compares
    // with are the same. An empty hash means hashing failed, and nothing is written.
    const QString hash = HashPassword(account.password);
    if (hash.isEmpty())
        return CreateAccountResult::Failed;

    // The unit returns false both for a taken id and for a failure; this flag, captured by
    // reference, tells them apart afterwards.
    bool exists = false;
    const auto work = [&](DbTransaction &tx) {
        // Looked up again inside the unit: another administrator may have created the
        // id meanwhile.
        exists = false;
        if (!tx.query(QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?"), {account.id}))
            return false;
        if (!DbRecordset().eof()) {
            exists = true;
            return false;
        }
        tx.exec(QStringLiteral("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin, State) "
                               "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                {account.id, account.name, hash, account.department, account.className, account.level});
        // Seven analysis tables, whose test id is the table's own number, 0 to 6. A row already
        // there for the id is left as it is.
        for (int c = 0; c <= 6; ++c) {
            const QString table = analysisTableName(c);
            tx.query(QStringLiteral("SELECT Userid FROM %1 WHERE Userid = ?").arg(table), {account.id});
            // ok() is tested first because after a failed query the recordset does not answer this
            // lookup.
            if (tx.ok() && DbRecordset().eof())
                insertZeroRow(tx, table, account.id, c, analysisAreaColumns(c));
        }
        // The experiment tables take test ids 11 to 20, clear of the analysis ids, and have no
        // area columns, only Score.
        for (int n = 1; n <= 10; ++n) {
            const QString table = experimentTableName(n);
            tx.query(QStringLiteral("SELECT Userid FROM %1 WHERE Userid = ?").arg(table), {account.id});
            if (tx.ok() && DbRecordset().eof())
                insertZeroRow(tx, table, account.id, 10 + n, {});
        }
        return tx.ok();
    };
    // After a lost commit answer the account's row tells whether this creation was
    // stored: its password hash carries a salt drawn for this creation alone, so a row
    // another administrator created with the same id meanwhile does not pass for it.
    const WorkOutcome outcome = RunUnitOfWork(work, accountHolds(account.id, QStringLiteral("Pwd"), hash));
    // Must come before the outcome is read, which would otherwise report a taken id as Failed.
    if (exists)
        return CreateAccountResult::Exists;
    return outcome == WorkOutcome::Stored    ? CreateAccountResult::Created
           : outcome == WorkOutcome::Unknown ? CreateAccountResult::MayBeCreated
                                             : CreateAccountResult::Failed;
}

namespace {
AccountUpdate updateOutcome(WorkOutcome outcome)
{
    switch (outcome) {
    case WorkOutcome::Stored:
        return AccountUpdate::Done;
    case WorkOutcome::NoAccount:
        return AccountUpdate::NoAccount;
    case WorkOutcome::Unknown:
        return AccountUpdate::MayBeDone;
    case WorkOutcome::NotStored:
        break;
    }
    return AccountUpdate::Failed;
}

// The operator's change of one column of an account's row, decided after a lost commit
// answer by what the row holds. The column comes from the callers' fixed names.
AccountUpdate updateAccountColumn(const QString &id, const QString &column, const QVariant &value)
{
    return updateOutcome(RunAccountUnitOfWork(
        id,
        [&](DbTransaction &tx) {
            // The values follow the order of the marks: the new value first, then the id.
            return tx.exec(QStringLiteral("UPDATE user_info SET %1 = ? WHERE UserID = ?").arg(column), {value, id});
        },
        accountHolds(id, column, value)));
}
} // namespace

AccountUpdate ResetAccountPassword(const QString &id, const QString &newPassword)
{
    // The salted hash is made once and serves both as the value written and as the proof that it
    // was stored.
    const QString hash = HashPassword(newPassword);
    if (hash.isEmpty())
        return AccountUpdate::Failed;
    return updateAccountColumn(id, QStringLiteral("Pwd"), hash);
}

AccountUpdate SetAccountLevel(const QString &id, int level)
{
    return updateAccountColumn(id, QStringLiteral("Ifadmin"), level);
}

void MarkOnline(const QString &id, bool online)
{
    // Kept as an int so that accountHolds compares numbers, not text.
    const int state = online ? 1 : 0;
    WriteStatement(QStringLiteral("UPDATE user_info SET State = ? WHERE UserID = ?"), {state, id},
                   accountHolds(id, QStringLiteral("State"), state), Patience::AskOnce);
}

PasswordChange ChangePassword(const QString &id, const QString &oldPassword, const QString &newPassword)
{
    if (!OpenRecordset(QStringLiteral("SELECT UserID, Pwd FROM user_info WHERE UserID = ?"), {id}))
        return PasswordChange::QueryFailed;
    Recordset &rs = DbRecordset();
    // eof() is tested before Pwd is read, so an unknown id ends as WrongOld, just like a wrong
    // password. Any verdict but Mismatch lets the change go on.
    const bool matches =
        !rs.eof() && VerifyPassword(rs.text(QStringLiteral("Pwd")), oldPassword) != PasswordCheck::Mismatch;
    // The verdict is already taken, so the recordset can be closed before the update.
    rs.close();
    if (!matches)
        return PasswordChange::WrongOld;
    const QString hash = HashPassword(newPassword);
    if (hash.isEmpty())
        return PasswordChange::SaveFailed;
    switch (WriteStatement(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"), {hash, id},
                           accountHolds(id, QStringLiteral("Pwd"), hash))) {
    case WorkOutcome::Stored:
        return PasswordChange::Changed;
    case WorkOutcome::Unknown:
        return PasswordChange::MayBeSaved;
    case WorkOutcome::NotStored:
    // A missing account has no result of its own here and is reported as SaveFailed.
    case WorkOutcome::NoAccount:
        break;
    }
    return PasswordChange::SaveFailed;
}

} // namespace data
