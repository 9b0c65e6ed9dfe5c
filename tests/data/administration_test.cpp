/*
 * Checks the rules that decide what an administrator may see, enter and grant, and then the
 * database work that deletes, edits and scores accounts. The first fixture needs no catalog: each
 * case puts a user into the global shared state through workAs and calls the rule functions, which
 * read that state, so workAs has to come before the check. The second fixture runs per database
 * backend on a catalog seeded with two student accounts and compares the reported outcomes with
 * the rows actually left in the tables. Loops over case tables print the case's input on a
 * mismatch, because one test body covers many cases.
 */
#include "support/catalog_fixture.h"

#include "data/administration.h"
#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace data;

namespace {

// Sets the logged-in user as the login does, without a catalog.
void workAs(const QString &id, int level)
{
    // The reset comes first so that nothing from the previous case survives, such as a user name
    // set by hand. Fields set before this call are lost.
    resetSharedState();
    shared().CurrentUserId = id;
    shared().CurrentUserLevel = level;
    // The prefix is derived from the id, not passed in, so the cases exercise the same derivation
    // the rules depend on: "2024t1" works with "2024", while the short id "t01" gives just its
    // three characters.
    shared().AdminIdPrefix = IdPrefixOf(id);
}

// Both globals outlive a test, so this fixture puts them back to a known state around each one.
class AdministrationRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Default settings are needed because one test below changes privilegedUserId, and the
        // cases using "admin" count on the default configured id.
        settings() = Settings();
        resetSharedState();
    }
    void TearDown() override { resetSharedState(); }
};

TEST_F(AdministrationRules, KindsOfAdministratorAndTheLevelsTheyGive)
{
    const struct {
        const char *id;
        int level;
        const char *caption;
        // Highest level the user may hand out, with -1 for a student, who may hand out none.
        int maxLevel;
        bool unrestricted;
    } cases[] = {
        {"admin", 2, "无级管理员", 2, true},
        {"2024s2", 2, "超级管理员", 1, false},
        {"2024t1", 1, "管理员", 0, false},
        // The configured id alone does not make an account unrestricted: a demoted
        // account keeps only the powers of its level.
        {"admin", 1, "管理员", 0, false},
        {"20240101", 0, "学生", -1, false},
    };
    for (const auto &c : cases) {
        workAs(QString::fromUtf8(c.id), c.level);
        EXPECT_EQ(LevelCaption(c.level, QString::fromUtf8(c.id)), QString::fromUtf8(c.caption)) << c.id;
        EXPECT_EQ(MaxGrantableLevel(), c.maxLevel) << c.id << " " << c.level;
        EXPECT_EQ(IsUnrestrictedAdmin(), c.unrestricted) << c.id << " " << c.level;
        // Levels start at 0, so the captions run from 0 to maxLevel: a maximum of 1 gives two
        // captions, and the student's -1 gives an empty list.
        EXPECT_EQ(GrantableLevelCaptions().size(), c.maxLevel + 1);
    }
    workAs(QStringLiteral("admin"), 2);
    EXPECT_EQ(GrantableLevelCaptions(),
              (QStringList{QStringLiteral("学生"), QStringLiteral("管理员"), QStringLiteral("超级管理员")}));
    EXPECT_EQ(LevelOfCaption(QStringLiteral("超级管理员")), 2);
    // This caption is for display and names no level of its own: its holder has level 2, as a
    // super administrator does, so it can't be turned back into a level.
    EXPECT_EQ(LevelOfCaption(QStringLiteral("无级管理员")), std::nullopt);
}

TEST_F(AdministrationRules, ThePrivilegedUserIsAnAccountIdNotAName)
{
    settings().privilegedUserId = QStringLiteral("root");
    // Level 1 is enough here: the privileged user is recognised by id, whatever the level.
    workAs(QStringLiteral("root"), 1);
    EXPECT_TRUE(IsPrivilegedUser());
    workAs(QStringLiteral("2024s2"), 2);
    // Has to follow workAs, whose reset would clear the name. The id stays "2024s2", so a matching
    // name alone must not grant the privilege.
    shared().CurrentUserName = QStringLiteral("root");
    EXPECT_FALSE(IsPrivilegedUser());
}

TEST_F(AdministrationRules, PrefixRuleComparesTheTypedId)
{
    // The first four typed characters are compared with the administrator's prefix, without
    // trimming: " 20240101" starts with " 202" and fails against "2024", whereas a bare "2024"
    // passes. An unrestricted administrator passes with anything, even an empty id.
    const struct {
        const char *admin;
        int level;
        const char *typed;
        bool holds;
    } cases[] = {
        {"2024t1", 1, "20240101", true}, {"2024t1", 1, "20250101", false}, {"2024t1", 1, " 20240101", false},
        {"2024t1", 1, "", false},        {"2024t1", 1, "2024", true},      {"2024s2", 2, "2024xyz", true},
        {"admin", 2, "", true},          {"admin", 2, "anything", true},   {"t01", 1, "t01", true},
        {"t01", 1, "t015", false}, // the first four characters must equal the three of the prefix
    };
    for (const auto &c : cases) {
        workAs(QString::fromUtf8(c.admin), c.level);
        EXPECT_EQ(PrefixRuleHolds(QString::fromUtf8(c.typed)), c.holds) << c.admin << " typed [" << c.typed << "]";
    }
}

TEST_F(AdministrationRules, ViewerScopeByPrefixAndLevel)
{
    // Unless unrestricted, a viewer sees accounts that share the prefix and have a strictly lower
    // level. So "2024s2" at level 2 sees "2024t1" at level 1 but not "2024x2" at level 2, and a
    // student sees no one, since 0 is not below 0.
    const struct {
        const char *admin;
        int level;
        const char *id;
        int accountLevel;
        bool visible;
    } cases[] = {
        {"admin", 2, "19990001", 0, true},  {"admin", 2, "other", 2, true},        {"2024s2", 2, "20240101", 0, true},
        {"2024s2", 2, "2024t1", 1, true},   {"2024s2", 2, "2024x2", 2, false},     {"2024s2", 2, "20250101", 0, false},
        {"2024t1", 1, "20240101", 0, true}, {"2024t1", 1, "2024t9", 1, false},     {"2024t1", 1, "20250101", 0, false},
        {"2024t1", 1, "2024", 0, true},     {"20240101", 0, "20240102", 0, false},
    };
    for (const auto &c : cases) {
        workAs(QString::fromUtf8(c.admin), c.level);
        EXPECT_EQ(InViewerScope(QString::fromUtf8(c.id), c.accountLevel), c.visible) << c.admin << " sees " << c.id;
    }
}

TEST_F(AdministrationRules, PartCaptionsAndTheirTestIds)
{
    const QStringList captions = PartCaptions();
    // Fatal on a mismatch, because the loop below indexes the list up to 16.
    ASSERT_EQ(captions.size(), 17);
    // Ids by caption position, and they are not consecutive: the five chapters are 1 to 5, the
    // comprehensive test is 0, the paper score is 6, and the ten experiments are 11 to 20, that is
    // 10 plus the experiment's number.
    const int ids[] = {1, 2, 3, 4, 5, 0, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(PartTestId(captions[i]), ids[i]) << qPrintable(captions[i]);
    EXPECT_EQ(captions.first(), QStringLiteral("第一章"));
    EXPECT_EQ(captions[6], QStringLiteral("卷面成绩"));
    EXPECT_EQ(captions.last(), QStringLiteral("实验十"));
    // The match is exact: surrounding spaces are not trimmed, the spelling 试验七 used for hand entry
    // differs from the caption 实验七, and the combined groups offered for a class have no test id.
    for (const char *other : {"", " 第一章", "第一章 ", "试验七", "有卷面无实验", "第六章"})
        EXPECT_EQ(PartTestId(QString::fromUtf8(other)), std::nullopt) << other;

    // The 17 part captions plus four groups combining paper and experiment scores. Two groups sit
    // right after the paper score and two at the end, so positions in this list don't match
    // positions in PartCaptions.
    const QStringList items = ClassPartItems();
    const QStringList expected{
        QStringLiteral("第一章"),   QStringLiteral("第二章"),       QStringLiteral("第三章"),
        QStringLiteral("第四章"),   QStringLiteral("第五章"),       QStringLiteral("综合测试"),
        QStringLiteral("卷面成绩"), QStringLiteral("无卷面无实验"), QStringLiteral("有卷面无实验"),
        QStringLiteral("实验一"),   QStringLiteral("实验二"),       QStringLiteral("实验三"),
        QStringLiteral("实验四"),   QStringLiteral("实验五"),       QStringLiteral("实验六"),
        QStringLiteral("实验七"),   QStringLiteral("实验八"),       QStringLiteral("实验九"),
        QStringLiteral("实验十"),   QStringLiteral("无卷面有实验"), QStringLiteral("有卷面有实验")};
    EXPECT_EQ(items, expected);
}

TEST_F(AdministrationRules, HandEntryParts)
{
    // The choices spell the experiments 试验, while the messages checked below say 实验. Lookup goes
    // by the first spelling, so the two must not be unified on one side only.
    EXPECT_EQ(HandEntryCaptions(),
              (QStringList{QStringLiteral("卷面成绩"), QStringLiteral("试验七"), QStringLiteral("试验八")}));
    const HandEntryPart *exam = HandEntryPartFor(QStringLiteral("卷面成绩"));
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam->table, QStringLiteral("exam_analyse_06"));
    EXPECT_EQ(exam->testId, 6);
    const HandEntryPart *seven = HandEntryPartFor(QStringLiteral("试验七"));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->table, QStringLiteral("exam_experiment_07"));
    // The same id that PartTestId gives for 实验七, so scores entered by hand are filed under the
    // same part.
    EXPECT_EQ(seven->testId, 17);
    EXPECT_EQ(seven->added, QStringLiteral("增加实验七成绩成功！"));
    const HandEntryPart *eight = HandEntryPartFor(QStringLiteral("试验八"));
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->table, QStringLiteral("exam_experiment_08"));
    EXPECT_EQ(eight->testId, 18);
    EXPECT_EQ(eight->modified, QStringLiteral("该用户实验八成绩已经修改！"));
    // The caption from the part list is not a hand entry choice, and neither is the prompt shown
    // before a choice is made. Both give a null pointer, which callers have to check.
    EXPECT_EQ(HandEntryPartFor(QStringLiteral("实验七")), nullptr);
    EXPECT_EQ(HandEntryPartFor(QStringLiteral("请选择要添加的成绩")), nullptr);
}

TEST_F(AdministrationRules, HandScoresAreWholeNumbersFrom0To100)
{
    // Digits with optional spaces around them, and a value up to 100. Leading zeros are accepted,
    // so "007" is 7, but a sign is refused even where the value would fit, as in "-0" and "+5". A
    // tab does not count as a space, and full-width digits are not digits here. An empty optional
    // means refused, which keeps it apart from a score of 0.
    const struct {
        const char *text;
        std::optional<int> score;
    } cases[] = {
        {"0", 0},
        {"100", 100},
        {"85", 85},
        {" 85 ", 85},
        {"007", 7},
        {"101", {}},
        {"1000", {}},
        {"-1", {}},
        {"-0", {}},
        {"+5", {}},
        {"85.5", {}},
        {"85.0", {}},
        {"1e2", {}},
        {"8 5", {}},
        {"abc", {}},
        {"85分", {}},
        {"", {}},
        {"   ", {}},
        {"\xef\xbc\x98\xef\xbc\x95", {}}, // full-width 85
        {"\t85", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseHandScore(QString::fromUtf8(c.text)), c.score) << "[" << c.text << "]";
}

TEST_F(AdministrationRules, LevelAfterAnEdit)
{
    // The edit offers just administrator or not, so it cannot express level 2: a stored 2 stays 2
    // when administrator is wanted and drops to 0 when it isn't. An empty result means the user
    // may not grant the level.
    const struct {
        const char *admin;
        int level;
        int stored;
        bool wantsAdmin;
        std::optional<int> result;
    } cases[] = {
        {"admin", 2, 0, true, 1},   {"admin", 2, 1, true, 1},  {"admin", 2, 2, true, 2}, // not demoted
        {"admin", 2, 2, false, 0},  {"2024s2", 2, 0, true, 1}, {"2024s2", 2, 1, false, 0},
        {"2024t1", 1, 0, true, {}}, // an administrator cannot make administrators
        {"2024t1", 1, 0, false, 0},
    };
    for (const auto &c : cases) {
        workAs(QString::fromUtf8(c.admin), c.level);
        EXPECT_EQ(LevelAfterEdit(c.stored, c.wantsAdmin), c.result)
            << c.admin << " " << c.stored << " " << c.wantsAdmin;
    }
}

class AdministrationDb : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the seeding would go on without a usable catalog.
        if (IsSkipped() || HasFatalFailure())
            return;
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw1"));
        addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw2"));
        // An added account has rows in 18 of the 20 tables. This score row and the receipt below
        // bring 20240101 to one row in each table, while 20240102 stays at 18.
        ASSERT_TRUE(
            OpenRecordset(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, "
                                         "Score, Times) VALUES (?, 1, 2, '0', '0', 80, 3)"),
                          {QStringLiteral("20240101")}));
        // The receipt of a submission of its.
        ASSERT_TRUE(OpenRecordset(QStringLiteral("INSERT INTO exam_receipt (Receipt, Userid, Testid) VALUES (?, ?, 2)"),
                                  {NewReceipt(), QStringLiteral("20240101")}));
    }

    bool isPostgres() const { return GetParam() == testsupport::Backend::Postgres; }
    // Sums the id's rows over the whole catalog, so one number shows whether anything was left
    // behind.
    int rowsOfAccount(const QString &id)
    {
        int n = 0;
        for (const QString &table : catalogTableNames())
            n += table == QLatin1String("user_info")
                     ? scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {id}).toInt()
                     : count(table, id);
        return n;
    }
};

TEST_P(AdministrationDb, DeletionCoversEveryTable)
{
    const QStringList order = DeletionTableOrder();
    EXPECT_EQ(order.size(), 20);
    const QStringList all = catalogTableNames();
    // Sets ignore order and repeats, so the size and the last table are checked separately.
    EXPECT_EQ(QSet<QString>(order.begin(), order.end()), QSet<QString>(all.begin(), all.end()));
    // The next test relies on this table being last.
    EXPECT_EQ(order.last(), QStringLiteral("exam_analyse_05"));

    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240101")), 20);
    ASSERT_EQ(DeleteAccountEverywhere(QStringLiteral("20240101")), WorkOutcome::Stored);
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240101")), 0);
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240102")), 18); // no exam_score row, no receipt
}

TEST_P(AdministrationDb, AFailedDeletionDeletesNothing)
{
    // With the last table of the deletion order gone, the deletion fails after the other tables
    // have been handled, so the rows still found below show that the earlier deletes were rolled
    // back.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE exam_analyse_05")));
    EXPECT_EQ(DeleteAccountEverywhere(QStringLiteral("20240101")), WorkOutcome::NotStored);
    for (const QString &table : catalogTableNames()) {
        // The dropped table can no longer be queried.
        if (table == QLatin1String("exam_analyse_05"))
            continue;
        const int n = table == QLatin1String("user_info")
                          ? scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"),
                                   {QStringLiteral("20240101")})
                                .toInt()
                          : count(table, QStringLiteral("20240101"));
        EXPECT_EQ(n, 1) << qPrintable(table);
    }
}

// A deletion whose commit answer is lost and whose account's row is there afterwards
// under another password hash: the deletion may have been stored and the id created
// again meanwhile, or not stored and the password changed meanwhile (the student
// changes it, the operator resets it). The row cannot tell which, and the deletion is
// never told done for it. Under the hash it read the deletion was not stored and runs
// once more; on PostgreSQL the server's word that it was rolled back decides that too.
TEST_P(AdministrationDb, ALostDeletionIsNotToldDoneByAnotherHash)
{
    const QString id = QStringLiteral("20240101");
    // Removes the waits between reconnection attempts. The values are put back at the end, and the
    // checks in between are all non-fatal so that this line is reached.
    setReconnectWaitForTests(0, 0);
    // The deletion is stored but its answer is lost, and the id is created again before the
    // outcome is looked up. The creation succeeds because the old rows are already gone.
    setCommitFaultForTests(CommitFault::AnswerLostAfterCommit, [&] {
        EXPECT_EQ(CreateAccount({id, QStringLiteral("王五"), QStringLiteral("pw3"), QStringLiteral("数学系"),
                                 QStringLiteral("2401"), 0}),
                  CreateAccountResult::Created);
    });
    EXPECT_EQ(DeleteAccountEverywhere(id), WorkOutcome::Unknown);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {id}).toString(),
              QStringLiteral("王五"));
    // A new account has neither a score row nor a receipt, hence 18 and not 20.
    EXPECT_EQ(rowsOfAccount(id), 18); // the new account's rows

    // This time nothing was stored, and the password changes before the outcome is looked up, so
    // the row again carries a hash the deletion did not read.
    setCommitFaultForTests(CommitFault::AnswerLostBeforeCommit, [&] {
        EXPECT_EQ(ChangePassword(id, QStringLiteral("pw3"), QStringLiteral("pw9")), PasswordChange::Changed);
    });
    const WorkOutcome deleted = DeleteAccountEverywhere(id);
    // PostgreSQL can report the rollback, so the deletion runs again and succeeds despite the new
    // hash. The other backend has just the row to go by and must answer Unknown, leaving the
    // account in place.
    if (isPostgres()) {
        EXPECT_EQ(deleted, WorkOutcome::Stored);
        EXPECT_EQ(rowsOfAccount(id), 0);
    } else {
        EXPECT_EQ(deleted, WorkOutcome::Unknown);
        EXPECT_EQ(rowsOfAccount(id), 18);
    }

    // With no change in between, the hash is the one the deletion read, so it is run again. On
    // PostgreSQL the account is already gone by now, which shows that deleting an absent id also
    // counts as Stored.
    setCommitFaultForTests(CommitFault::AnswerLostBeforeCommit);
    EXPECT_EQ(DeleteAccountEverywhere(id), WorkOutcome::Stored);
    EXPECT_EQ(rowsOfAccount(id), 0);
    setReconnectWaitForTests(50, 500);
}

TEST_P(AdministrationDb, HandScoreRows)
{
    const HandEntryPart *seven = HandEntryPartFor(QStringLiteral("试验七"));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(ScoreRowExists(*seven, QStringLiteral("20240101")), true);
    ASSERT_EQ(UpdateHandScore(*seven, QStringLiteral("20240101"), 77), WorkOutcome::Stored);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Score FROM exam_experiment_07 WHERE Userid = ?"), {QStringLiteral("20240101")})
            .toInt(),
        77);
    // Empties the table so that the insert path can be tried on an account that otherwise exists.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM exam_experiment_07")));
    EXPECT_EQ(ScoreRowExists(*seven, QStringLiteral("20240101")), false);
    ASSERT_EQ(InsertHandScore(*seven, QStringLiteral("20240101"), 64), WorkOutcome::Stored);
    // The test id comes from the hand entry part, not from the caller.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Testid FROM exam_experiment_07 WHERE Userid = ?"), {QStringLiteral("20240101")})
            .toInt(),
        17);
    const std::optional<AccountLookup> account = LookUpAccount(QStringLiteral("20240101"));
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->found);
    EXPECT_EQ(account->level, 0);
    // An unknown id still yields a value, with found false. The optional itself being empty is a
    // different answer from the account not being there.
    EXPECT_FALSE(LookUpAccount(QStringLiteral("nobody"))->found);
}

TEST_P(AdministrationDb, AnEditKeepsThePasswordUnlessANewOneIsGiven)
{
    const QString before =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")}).toString();
    // The null string as password means keep the stored one.
    ASSERT_EQ(SaveAccountEdit(QStringLiteral("20240101"), QStringLiteral("张三丰"), QStringLiteral("物理系"),
                              QStringLiteral("2402"), 0, QString()),
              WorkOutcome::Stored);
    // Compares the stored text itself, so even hashing the same password anew would show up here.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")}).toString(),
        before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")})
                  .toString(),
              QStringLiteral("张三丰"));
    ASSERT_EQ(SaveAccountEdit(QStringLiteral("20240101"), QStringLiteral("张三丰"), QStringLiteral("物理系"),
                              QStringLiteral("2402"), 0, QStringLiteral("new pw")),
              WorkOutcome::Stored);
    const QString after =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")}).toString();
    // The new password must be stored as a hash, not as typed, and must verify against it.
    EXPECT_TRUE(IsPasswordHash(after));
    EXPECT_EQ(VerifyPassword(after, QStringLiteral("new pw")), PasswordCheck::Match);
}

TEST_P(AdministrationDb, PasswordChangeChecksTheOldPassword)
{
    EXPECT_EQ(ChangePassword(QStringLiteral("20240101"), QStringLiteral("wrong"), QStringLiteral("x")),
              PasswordChange::WrongOld);
    // An unknown id gets the same answer as a wrong password, so the caller can't tell the two
    // apart.
    EXPECT_EQ(ChangePassword(QStringLiteral("nobody"), QStringLiteral("pw1"), QStringLiteral("x")),
              PasswordChange::WrongOld);
    // That pw1 is still accepted also shows that the refused attempts above left the password
    // unchanged.
    EXPECT_EQ(ChangePassword(QStringLiteral("20240101"), QStringLiteral("pw1"), QStringLiteral("fresh")),
              PasswordChange::Changed);
    const QString stored =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")}).toString();
    EXPECT_EQ(VerifyPassword(stored, QStringLiteral("fresh")), PasswordCheck::Match);
}

// Value-parameterised tests need an instantiation to run; this one supplies the backends that
// isPostgres reads through GetParam.
KESTRUM_CATALOG_TESTS(AdministrationDb);

} // namespace
