#pragma once
// The rules of account administration, apart from the windows that apply them:
// who counts as which kind of administrator, which accounts an administrator may
// see, create, change and score, the test-part vocabulary of the administration,
// and the database work of hand-entered scores, account changes and deletions.
//
// The logged-in administrator is read from shared() (CurrentUserId, CurrentUserLevel,
// AdminIdPrefix) and settings() (unrestrictedAdminId, privilegedUserId).

#include "data/accounts.h"
#include "data/database.h"
#include <QString>
#include <QStringList>

#include <optional>

namespace data {

// --- Who is working -------------------------------------------------------------

// The unrestricted administrator: a level-2 account whose id is the configured one.
// It sees, creates and scores every id.
bool IsUnrestrictedAdmin();
// The account allowed to change and delete other administrators, decided by its id
// (names can be edited and are not unique).
bool IsPrivilegedUser();

// The caption of a level: "学生", "管理员", "超级管理员", and "无级管理员" for the
// unrestricted administrator's own id at level 2.
QString LevelCaption(int level, const QString &id);

// The highest level the logged-in administrator may give an account: 2 for the
// unrestricted administrator, 1 for another super administrator, 0 for an
// administrator, -1 for anyone else.
int MaxGrantableLevel();
// "学生", "管理员", "超级管理员" up to MaxGrantableLevel(), in that order.
QStringList GrantableLevelCaptions();
// The level of a caption of the level box ("学生" 0, "管理员" 1, "超级管理员" 2).
std::optional<int> LevelOfCaption(const QString &caption);

// The first four characters of an id (all of it when shorter).
QString IdPrefixOf(const QString &id);
// Account creation and hand entry: the first four characters of the id as typed
// (before trimming) must equal AdminIdPrefix, unless the unrestricted administrator
// works.
bool PrefixRuleHolds(const QString &typedId);
// Whether the logged-in administrator may see (and so work on) an account of this
// id and level: everything for the unrestricted administrator; levels 0 and 1 with
// the administrator's prefix for another super administrator; level 0 with the
// prefix for an administrator; nothing for anyone else.
bool InViewerScope(const QString &id, int level);

// --- Test parts ---------------------------------------------------------------------

// The seventeen part captions of the part boxes, "第一章" .. "卷面成绩", "实验一" .. "实验十".
QStringList PartCaptions();
// The Testid of a part caption, compared exactly; none for any other text.
std::optional<int> PartTestId(const QString &caption);
// The 21 items of the class part box: the part captions with the four final-grade
// schemes among them.
QStringList ClassPartItems();
// The four final-grade scheme captions.
QStringList FinalGradeSchemes();

// A part whose score an administrator enters by hand.
struct HandEntryPart {
    QString caption;  // as the entry box spells it: "卷面成绩", "试验七", "试验八"
    QString table;    // exam_analyse_06, exam_experiment_07, exam_experiment_08
    int testId = 0;   // 6, 17, 18
    QString added;    // the notice of a new row
    QString exists;   // the notice that a row exists already
    QString modified; // the notice that its score was replaced
};
QStringList HandEntryCaptions();
// The part of an entry-box text, compared exactly; nullptr for any other text.
const HandEntryPart *HandEntryPartFor(const QString &caption);
// Whether the part of a Testid (6, 17, 18) is scored by hand rather than submitted.
bool IsHandEnteredPart(int testId);
// A hand-entered score: a whole number from 0 to 100 written in the digits 0-9,
// blanks around it allowed; none for anything else.
std::optional<int> ParseHandScore(const QString &text);

// --- Database work -------------------------------------------------------------------

// An account as read for a check; found is false when no row has the id.
struct AccountLookup {
    bool found = false;
    int level = 0;
};
// Reads the account of the id; none when the query fails.
std::optional<AccountLookup> LookUpAccount(const QString &id);

// Whether the part's table has a row for the id; none when the query fails.
std::optional<bool> ScoreRowExists(const HandEntryPart &part, const QString &id);
// What the part's table holds for the id: no row, the zero row every account is
// created with (Score 0 or empty: nothing was entered yet), or an entered score. A
// score of 0 entered by hand cannot be told from the zero row and counts as none.
enum class HandScoreRow { Missing, Unscored, Scored };
std::optional<HandScoreRow> HandScoreRowOf(const HandEntryPart &part, const QString &id);
// Each write is decided by the score it wrote when its answer is lost: Stored when the
// row holds it, Unknown when that could not be learnt.
WorkOutcome InsertHandScore(const HandEntryPart &part, const QString &id, int score);
WorkOutcome UpdateHandScore(const HandEntryPart &part, const QString &id, int score);

// The tables an account's rows are deleted from, in the order of deletion.
QStringList DeletionTableOrder();
// Deletes every row of the account from all its tables in one transaction: either all
// of them go or none does. After a lost commit answer it is decided by the account's
// row it found (Stored when that row is gone; Unknown when the row is there under
// another password hash, or when that could not be learnt).
WorkOutcome DeleteAccountEverywhere(const QString &id);

// The level an edit stores. wantsAdmin is the edit box's "是". A student made an
// administrator becomes level 1; an administrator stays at the level it has, so a
// super administrator is not demoted by an edit that only confirms it is one; "否"
// makes the account a student. None when the result would be a level the editor may
// not give (above MaxGrantableLevel()) and the account does not already have it.
std::optional<int> LevelAfterEdit(int storedLevel, bool wantsAdmin);

// Why the logged-in administrator may not give the account newLevel (or delete it,
// when newLevel is none); empty when the change may be made. Nobody demotes or deletes
// the account he is logged in with, and the unrestricted administrator (the only
// account with every right) is never demoted or deleted, so that the catalog always
// keeps an account that can repair it.
QString AccountChangeRefusal(const QString &id, int storedLevel, std::optional<int> newLevel);

// Saves the edited fields of an account; the password hash is replaced only when a
// new password is given (non-empty). After a lost answer it is decided by what the row
// holds.
WorkOutcome SaveAccountEdit(const QString &id, const QString &name, const QString &department, const QString &className,
                            int level, const QString &newPassword);

} // namespace data
