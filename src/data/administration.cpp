/*
 * Decides what the logged-in administrator may see, grant and change, and stores hand-entered
 * scores, account edits and deletions. The permission checks read shared() and settings() at each
 * call, so a new login takes effect at once. Box captions are mapped to levels, test ids or
 * entries of handEntryParts(), and such an entry carries its table name into the score queries.
 * The queries share the thread's one result set, so a value is copied out before the next
 * statement replaces it. Writes hand over a check that settles the outcome when the connection
 * drops before the answer.
 */
#include "data/administration.h"

#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/text.h"

#include <QRegularExpression>

#include <array>

namespace data {

namespace {

// The index is the level itself, so the order must stay 0, 1, 2.
const QString levelCaptions[] = {QStringLiteral("学生"), QStringLiteral("管理员"), QStringLiteral("超级管理员")};

struct PartCaption {
    const char *caption;
    int testId;
};
// The order here is the order of PartCaptions(), and ClassPartItems() cuts the list after the
// seventh entry. A new part placed before that point shifts the cut.
constexpr PartCaption partCaptions[] = {
    {"第一章", 1},   {"第二章", 2},  {"第三章", 3},  {"第四章", 4},  {"第五章", 5},  {"综合测试", 0},
    {"卷面成绩", 6}, {"实验一", 11}, {"实验二", 12}, {"实验三", 13}, {"实验四", 14}, {"实验五", 15},
    {"实验六", 16},  {"实验七", 17}, {"实验八", 18}, {"实验九", 19}, {"实验十", 20},
};

// Entries live until the program ends, so HandEntryPartFor() can hand out pointers to them. These
// captions say "试验七" where partCaptions says "实验七", so a caption of one list is not found in the
// other.
const std::array<HandEntryPart, 3> &handEntryParts()
{
    static const std::array<HandEntryPart, 3> parts{{
        {QStringLiteral("卷面成绩"), analysisTableName(6), 6, QStringLiteral("增加卷面成绩成功！"),
         QStringLiteral("该用户卷面成绩已经存在！"), QStringLiteral("该用户卷面成绩已经修改！")},
        {QStringLiteral("试验七"), experimentTableName(7), 17, QStringLiteral("增加实验七成绩成功！"),
         QStringLiteral("该用户实验七成绩已经存在！"), QStringLiteral("该用户实验七成绩已经修改！")},
        {QStringLiteral("试验八"), experimentTableName(8), 18, QStringLiteral("增加实验八成绩成功！"),
         QStringLiteral("该用户实验八成绩已经存在！"), QStringLiteral("该用户实验八成绩已经修改！")},
    }};
    return parts;
}

} // namespace

bool IsUnrestrictedAdmin()
{
    const SharedState &s = shared();
    // The empty-id test matters when no administrator id is configured: two empty strings would
    // otherwise compare equal.
    return s.CurrentUserLevel == 2 && !s.CurrentUserId.isEmpty() && s.CurrentUserId == settings().unrestrictedAdminId;
}

bool IsPrivilegedUser()
{
    const SharedState &s = shared();
    return s.CurrentUserLevel >= 1 && !s.CurrentUserId.isEmpty() && s.CurrentUserId == settings().privilegedUserId;
}

QString LevelCaption(int level, const QString &id)
{
    switch (level) {
    case 0:
        return levelCaptions[0];
    case 1:
        return levelCaptions[1];
    case 2:
        return id == settings().unrestrictedAdminId ? QStringLiteral("无级管理员") : levelCaptions[2];
    default:
        return QString();
    }
}

// Apart from the unrestricted administrator, a user grants levels below his own only: 2 gives 1, 1
// gives 0. The -1 for others makes the loop of GrantableLevelCaptions() run zero times.
int MaxGrantableLevel()
{
    if (IsUnrestrictedAdmin())
        return 2;
    switch (shared().CurrentUserLevel) {
    case 2:
        return 1;
    case 1:
        return 0;
    default:
        return -1;
    }
}

QStringList GrantableLevelCaptions()
{
    QStringList captions;
    for (int level = 0; level <= MaxGrantableLevel(); ++level)
        captions << levelCaptions[level];
    return captions;
}

// "无级管理员" yields none, since LevelCaption() makes it from the id and it is not a level of its own.
std::optional<int> LevelOfCaption(const QString &caption)
{
    for (int level = 0; level <= 2; ++level)
        if (caption == levelCaptions[level])
            return level;
    return std::nullopt;
}

QString IdPrefixOf(const QString &id) { return id.left(4); }

bool PrefixRuleHolds(const QString &typedId)
{
    if (IsUnrestrictedAdmin())
        return true;
    // A leading blank counts as a character: with the prefix "2021", the typed id " 2021007" gives
    // " 202" and is refused.
    return typedId.left(4) == shared().AdminIdPrefix;
}

bool InViewerScope(const QString &id, int level)
{
    if (IsUnrestrictedAdmin())
        return true;
    const SharedState &s = shared();
    // An empty prefix would let every id through; only an administrator whose own id
    // is empty could have one, and it sees nothing.
    if (s.AdminIdPrefix.isEmpty() || !id.startsWith(s.AdminIdPrefix))
        return false;
    // A super administrator does not see other level-2 accounts, nor an administrator other
    // level-1 accounts.
    switch (s.CurrentUserLevel) {
    case 2:
        return level == 0 || level == 1;
    case 1:
        return level == 0;
    default:
        return false;
    }
}

QStringList PartCaptions()
{
    QStringList captions;
    for (const PartCaption &part : partCaptions)
        captions << QString::fromUtf8(part.caption);
    return captions;
}

// Test the optional, not the number: "综合测试" has the valid Testid 0.
std::optional<int> PartTestId(const QString &caption)
{
    for (const PartCaption &part : partCaptions)
        if (caption == QString::fromUtf8(part.caption))
            return part.testId;
    return std::nullopt;
}

// ClassPartItems() picks these by index: the first two are the schemes without experiments, the
// last two those with them.
QStringList FinalGradeSchemes()
{
    return {QStringLiteral("无卷面无实验"), QStringLiteral("有卷面无实验"), QStringLiteral("无卷面有实验"),
            QStringLiteral("有卷面有实验")};
}

QStringList ClassPartItems()
{
    const QStringList parts = PartCaptions();
    const QStringList schemes = FinalGradeSchemes();
    // The result has parts at 0 to 6, schemes at 7 and 8, experiments at 9 to 18 and schemes at 19
    // and 20.
    QStringList items = parts.mid(0, 7); // the chapters, the comprehensive test, the written examination
    items << schemes[0] << schemes[1];
    items << parts.mid(7); // the ten experiments
    items << schemes[2] << schemes[3];
    return items;
}

QStringList HandEntryCaptions()
{
    QStringList captions;
    for (const HandEntryPart &part : handEntryParts())
        captions << part.caption;
    return captions;
}

const HandEntryPart *HandEntryPartFor(const QString &caption)
{
    for (const HandEntryPart &part : handEntryParts())
        if (part.caption == caption)
            return &part;
    return nullptr;
}

bool IsHandEnteredPart(int testId)
{
    for (const HandEntryPart &part : handEntryParts())
        if (part.testId == testId)
            return true;
    return false;
}

// " 85 " gives 85 and "007" gives 7. "8.5" and "-5" fail the pattern, while "101" passes it and
// fails the range. Three digits at most also keep toInt() from overflowing.
std::optional<int> ParseHandScore(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    const QString trimmed = platform::trimSpaces(text);
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    const int score = trimmed.toInt();
    if (score < 0 || score > 100)
        return std::nullopt;
    return score;
}

// A failed query gives none, but a missing account gives a value with found false and level 0;
// callers must keep the two apart.
std::optional<AccountLookup> LookUpAccount(const QString &id)
{
    if (!OpenRecordset(QStringLiteral("SELECT UserID, Ifadmin FROM user_info WHERE UserID = ?"), {id}))
        return std::nullopt;
    AccountLookup account;
    Recordset &rs = DbRecordset();
    if (!rs.eof()) {
        account.found = true;
        account.level = rs.integer(QStringLiteral("Ifadmin"));
    }
    rs.close();
    return account;
}

std::optional<bool> ScoreRowExists(const HandEntryPart &part, const QString &id)
{
    // A table name cannot be bound as a value, so it is put into the text; it comes from the fixed
    // entries of handEntryParts(). The id is bound.
    if (!OpenRecordset(QStringLiteral("SELECT Userid FROM %1 WHERE Userid = ?").arg(part.table), {id}))
        return std::nullopt;
    const bool exists = !DbRecordset().eof();
    DbRecordset().close();
    return exists;
}

std::optional<HandScoreRow> HandScoreRowOf(const HandEntryPart &part, const QString &id)
{
    if (!OpenRecordset(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(part.table), {id}))
        return std::nullopt;
    Recordset &rs = DbRecordset();
    HandScoreRow row = HandScoreRow::Missing;
    if (!rs.eof()) {
        const QVariant score = rs.field(0);
        row = score.isNull() || score.toInt() == 0 ? HandScoreRow::Unscored : HandScoreRow::Scored;
    }
    rs.close();
    return row;
}

namespace {
// After a lost answer: whether the part's row of the id holds the score entered.
StoredCheck scoreHolds(const HandEntryPart &part, const QString &id, int score)
{
    // The part is captured by reference and must outlive the check, as the entries of
    // handEntryParts() do; id and score are copied.
    return [&part, id, score]() -> std::optional<bool> {
        if (!OpenRecordset(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(part.table), {id}))
            return std::nullopt;
        return !DbRecordset().eof() && DbRecordset().field(0).toInt() == score;
    };
}
} // namespace

// Does not look for an existing row itself; ScoreRowExists() or HandScoreRowOf() answers that
// beforehand.
WorkOutcome InsertHandScore(const HandEntryPart &part, const QString &id, int score)
{
    return WriteStatement(QStringLiteral("INSERT INTO %1 (Userid, Testid, Score) VALUES (?, ?, ?)").arg(part.table),
                          {id, part.testId, score}, scoreHolds(part, id, score));
}

// Needs an existing row: an UPDATE that matches none still runs without error and is reported as
// Stored.
WorkOutcome UpdateHandScore(const HandEntryPart &part, const QString &id, int score)
{
    return WriteStatement(QStringLiteral("UPDATE %1 SET Score = ? WHERE Userid = ?").arg(part.table), {score, id},
                          scoreHolds(part, id, score));
}

QStringList DeletionTableOrder()
{
    // user_info must stay first, because deleting its row takes the lock that
    // DeleteAccountEverywhere() relies on.
    QStringList tables{QStringLiteral("user_info"), QStringLiteral("exam_score"), receiptTableName()};
    for (int c = 0; c <= 4; ++c)
        tables << analysisTableName(c);
    tables << analysisTableName(6);
    for (int n = 1; n <= 10; ++n)
        tables << experimentTableName(n);
    tables << analysisTableName(5);
    return tables;
}

WorkOutcome DeleteAccountEverywhere(const QString &id)
{
    // A catalog without receipts (made by an older version) loses nothing by it: the
    // table is left out, as it is for a role that may not use it.
    const auto tables = [] {
        QStringList order = DeletionTableOrder();
        if (!CatalogHoldsReceipts())
            order.removeAll(receiptTableName());
        return order;
    };
    // Learnt before the transaction, as a submission learns it (once per connection).
    CatalogHoldsReceipts();
    // The account's row as the deletion found it. After a lost answer the row gone says
    // deleted, and the row under the hash it had says not deleted. Under another hash it
    // says nothing: the salt is drawn anew by a password change as by a creation, so the
    // deletion may have been stored and the id created again, or not stored and the
    // password changed meanwhile.
    std::optional<QString> found;
    // user_info goes first: its row is the account's lock, so a submission of the
    // account waits for the deletion and then finds no account to store for.
    const auto work = [&](DbTransaction &tx) {
        // The work may run a second time after a lost connection, and a hash left from the first
        // run must not decide the second.
        found.reset();
        if (!tx.query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {id}))
            return false;
        // Without an account row the deletion still goes on, so score rows left under the id are
        // removed too.
        if (!DbRecordset().eof())
            found = DbRecordset().field(0).toString();
        for (const QString &table : tables()) {
            const QString column =
                table == QLatin1String("user_info") ? QStringLiteral("UserID") : QStringLiteral("Userid");
            // After a failed statement tx.exec() refuses the following ones, so the loop needs no
            // check of its own; tx.ok() below reports the failure and the unit is rolled back.
            tx.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column), {id});
        }
        return tx.ok();
    };
    const auto deleted = [&]() -> std::optional<bool> {
        if (!OpenRecordset(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {id}))
            return std::nullopt;
        // With no row found at the start there was no account to delete, so a row seen now was
        // created later and does not speak against the deletion.
        if (DbRecordset().eof() || !found)
            return true;
        if (DbRecordset().field(0).toString() == *found)
            return false;
        return std::nullopt;
    };
    // The account variant would stop with NoAccount when the user_info row is missing and leave
    // the other tables untouched.
    return RunUnitOfWork(work, deleted);
}

std::optional<int> LevelAfterEdit(int storedLevel, bool wantsAdmin)
{
    if (!wantsAdmin)
        return 0;
    // Comes before the grant limit on purpose: a stored level 2 stays 2 even when the editor may
    // grant no more than 1.
    if (storedLevel >= 1)
        return storedLevel;
    // A level-1 administrator has the limit 0 and so cannot promote a student.
    if (MaxGrantableLevel() < 1)
        return std::nullopt;
    return 1;
}

// Guards only against deletion and demotion. From level 2, a new level 1 is examined, while 2
// passes at once. Scope and grant limits are not looked at here; InViewerScope() and
// LevelAfterEdit() cover those.
QString AccountChangeRefusal(const QString &id, int storedLevel, std::optional<int> newLevel)
{
    const bool deletes = !newLevel.has_value();
    const bool demotes = newLevel && *newLevel < storedLevel;
    if (!deletes && !demotes)
        return {};
    const QString self = platform::trimSpaces(shared().CurrentUserId);
    if (!self.isEmpty() && id == self)
        return deletes ? QStringLiteral("不能删除当前登录的账户！") : QStringLiteral("不能降低当前登录账户的级别！");
    // The configured id counts only at level 2, the same condition IsUnrestrictedAdmin() uses.
    if (storedLevel == 2 && id == settings().unrestrictedAdminId)
        return deletes ? QStringLiteral("无级管理员是唯一拥有全部权限的账户，不能删除！")
                       : QStringLiteral("无级管理员是唯一拥有全部权限的账户，不能降低其级别！");
    return {};
}

WorkOutcome SaveAccountEdit(const QString &id, const QString &name, const QString &department, const QString &className,
                            int level, const QString &newPassword)
{
    const QString hash = newPassword.isEmpty() ? QString() : HashPassword(newPassword);
    // An empty hash for a given password means that hashing failed. Going on would skip the Pwd
    // column below and report an edit stored without its new password.
    if (!newPassword.isEmpty() && hash.isEmpty())
        return WorkOutcome::NotStored;
    // After a lost answer: whether the row holds what the edit wrote (the new hash is
    // this edit's alone).
    const auto holds = [&]() -> std::optional<bool> {
        if (!OpenRecordset(
                QStringLiteral("SELECT UserName, Department, Class, Ifadmin, Pwd FROM user_info WHERE UserID = ?"),
                {id}))
            return std::nullopt;
        const Recordset &rs = DbRecordset();
        // A fixed-width column of an older catalog pads its texts with blanks.
        const auto text = [&rs](int column) { return platform::trimSpaces(rs.field(column).toString()); };
        // Without a new password the hash is left out of the comparison, and the other four
        // columns decide alone.
        return !rs.eof() && text(0) == name && text(1) == department && text(2) == className
               && rs.field(3).toInt() == level && (hash.isEmpty() || text(4) == hash);
    };
    QString sets = QStringLiteral("UserName = ?, Department = ?, Class = ?, Ifadmin = ?");
    QVariantList values{name, department, className, level};
    if (!hash.isEmpty()) {
        sets += QStringLiteral(", Pwd = ?");
        values << hash;
    }
    // The values are bound by position, so the id goes last, after the optional hash, to meet the
    // placeholder of the WHERE clause.
    values << id;
    return WriteStatement(QStringLiteral("UPDATE user_info SET %1 WHERE UserID = ?").arg(sets), values, holds);
}

} // namespace data
