/*
 * Runs the account list window against a catalog database and checks both what the window shows
 * and what the tables hold afterwards. The fixture adds accounts, signs one in by writing the
 * shared state directly, and sets the query there before the window is shown, because the window
 * reads the query when it is made. The tests then act as a user does: a click on a grid row fills
 * the boxes, and the buttons save or delete the account the boxes name. Message boxes are recorded
 * and answered by a script, so an outcome is read first from the messages and then from the
 * database.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "shell/frminfolist.h"
#include "shell/frmmanage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace data;
using namespace shell;
using testsupport::settle;

namespace {

// Fixture for the list window. Its accounts differ in level, id prefix, class and department, so
// that each rule of the list has an account just inside it and one just outside.
class InfoListTest : public testsupport::CatalogTest {
protected:
    // Passes id, name, plain password, level, department and class for each account. Level 2 is a
    // super administrator, 1 an administrator and 0 a student.
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, not this one. Without
        // this check the accounts would be added with no usable catalog behind them.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString maths = QStringLiteral("数学系");
        const QString c2401 = QStringLiteral("2401");
        addAccount(QStringLiteral("admin"), QStringLiteral("总管"), QStringLiteral("rootpw"), 2, maths, c2401);
        // Two super administrators besides admin are needed: 2024s2 logs in under the limits of
        // its prefix, while 2024x2 is the other administrator that gets edited or deleted.
        addAccount(QStringLiteral("2024s2"), QStringLiteral("王老师"), QStringLiteral("superpw"), 2, maths, c2401);
        addAccount(QStringLiteral("2024x2"), QStringLiteral("赵老师"), QStringLiteral("otherpw"), 2, maths, c2401);
        addAccount(QStringLiteral("2024t1"), QStringLiteral("李老师"), QStringLiteral("adminpw"), 1, maths, c2401);
        // Shares its name with 2024t1, so a query by name has two answers and a check that
        // compares names instead of ids would be caught.
        addAccount(QStringLiteral("2024t9"), QStringLiteral("李老师"), QStringLiteral("adminpw9"), 1, maths, c2401);
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw1"), 0, maths, c2401);
        addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw2"), 0, maths, c2401);
        // The one account in class 2402: absent from the list of class 2401, present in the list
        // of the whole department.
        addAccount(QStringLiteral("20240103"), QStringLiteral("王五"), QStringLiteral("pw3"), 0, maths,
                   QStringLiteral("2402"));
        // Belongs to the same class but has the prefix 2025, so the administrators whose ids start
        // with 2024 must not see it.
        addAccount(QStringLiteral("20250101"), QStringLiteral("陈七"), QStringLiteral("pw4"), 0, maths, c2401);
        // Has the class number 2401 in another department, which shows that a class list must
        // match the department as well as the class.
        addAccount(QStringLiteral("20240201"), QStringLiteral("物理生"), QStringLiteral("pw5"), 0,
                   QStringLiteral("物理系"), c2401);
    }

    // Signs the account in without its password, taking name and level from the table as they
    // stand now. A test that changes either with an UPDATE must therefore do so before calling
    // this.
    void logInAs(const QString &id)
    {
        // Closes the forms of the previous user first. An open list would otherwise just be
        // brought forward by the next show, still holding the rows the earlier user was allowed to
        // see.
        platform::FormRegistry::unloadAll();
        settle();
        // The row lands in the one shared recordset, so name and level have to be read from it
        // before the next query replaces it.
        ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT UserName, Ifadmin FROM user_info WHERE UserID = ?"), {id}));
        ASSERT_FALSE(DbRecordset().eof()) << qPrintable(id);
        SharedState &s = shared();
        s.CurrentUserId = id;
        s.CurrentUserName = DbRecordset().text(QStringLiteral("UserName")).trimmed();
        s.CurrentUserLevel = DbRecordset().integer(QStringLiteral("Ifadmin"));
        // The first four characters limit what an administrator sees: "2024t1" gives "2024". For
        // "admin" this gives "admi", yet that account's list is not narrowed by it.
        s.AdminIdPrefix = id.left(4);
    }

    // Logs in and opens the class list of 数学系 2401.
    void openClassList(const QString &adminId)
    {
        // The login closes any open list, and the query is set before the show. In the opposite
        // order the window would be filled from the old query.
        logInAs(adminId);
        shared().QueryKind = QStringLiteral("Class");
        shared().QueryDepartment = QStringLiteral("数学系");
        shared().QueryClass = QStringLiteral("2401");
        list = platform::show<FrmInfoList>();
    }

    // Reads column 1 from row 2 on, since row 0 holds the captions and row 1 stays blank. A grid
    // of 2 rows therefore gives an empty list.
    QStringList listedIds() const
    {
        QStringList ids;
        for (int row = 2; row < list->GrdTBL->gridRows(); ++row)
            ids << list->GrdTBL->cellText(row, 1);
        return ids;
    }
    // Works on its own copy of the ids, so lists can be compared whatever order the rows come in.
    static QStringList sorted(QStringList ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Gives the grid row of the account, or -1 when it is not listed. Accounts start at row 2, so
    // a result of at least 2 means the account was found.
    int rowOf(const QString &id) const
    {
        for (int row = 2; row < list->GrdTBL->gridRows(); ++row)
            if (list->GrdTBL->cellText(row, 1) == id)
                return row;
        return -1;
    }
    // Clicks the account's row in the grid, as the administrator does.
    void pick(const QString &id)
    {
        const int row = rowOf(id);
        ASSERT_GE(row, 2) << qPrintable(id);
        clickRow(row);
    }
    // Sends a real mouse click to the middle of the name cell. It goes to the viewport because an
    // item view takes its mouse events there, and visualRect is in the viewport's coordinates.
    void clickRow(int row)
    {
        const QRect rect = list->GrdTBL->visualRect(list->GrdTBL->model()->index(row, 2));
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(list->GrdTBL->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Reads the stored level, because the grid cannot tell the levels apart: it shows the same √
    // for level 1 and level 2.
    int levelOf(const QString &id)
    {
        return scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {id}).toInt();
    }
    // The column name is put into the text of the statement because a bound parameter can stand
    // only for a value. The id is bound.
    QString field(const QString &column, const QString &id)
    {
        return scalar(QStringLiteral("SELECT %1 FROM user_info WHERE UserID = ?").arg(column), {id}).toString();
    }
    // Adds up the account's rows over the catalog's tables. A new account has 18, and addScoreRow
    // makes it 19. A table named in except is not queried at all, which lets a test count after
    // dropping that table: 18 less one is 17.
    int rowsOfAccount(const QString &id, const QString &except = QString())
    {
        int n = 0;
        for (const QString &table : allTableNames())
            n += table == except ? 0
                 : table == QLatin1String("user_info")
                     ? scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {id}).toInt()
                     : count(table, id);
        return n;
    }
    // Gives the account a row in exam_score, where a new account has none. Only then does a
    // deletion test show that this table is emptied too.
    void addScoreRow(const QString &id)
    {
        ASSERT_TRUE(
            OpenRecordset(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, "
                                         "Score, Times) VALUES (?, 1, 2, '0', '0', 80, 1)"),
                          {id}));
    }

    // The window under test, owned by the form registry and not by the fixture. After an unload or
    // a login the pointer must be set again from show or peek before it is used.
    FrmInfoList *list = nullptr;
    // Stands in for the user at message boxes. An answer has to be queued before the click that
    // raises the question, and a yes/no question with no queued answer counts as "否".
    platform::MsgBoxScript messages;
};

// Checks who appears in whose list, and that only admin gets a usable password box.
TEST_P(InfoListTest, ScopeForEachKindOfAdministrator)
{
    // The same class query gives 8 accounts to admin, 4 to 2024s2 and 2 to 2024t1. 2024s2 does not
    // even see itself, being a super administrator.
    const struct {
        const char *admin;
        QStringList ids;
    } cases[] = {
        {"admin",
         {QStringLiteral("admin"), QStringLiteral("2024s2"), QStringLiteral("2024x2"), QStringLiteral("2024t1"),
          QStringLiteral("2024t9"), QStringLiteral("20240101"), QStringLiteral("20240102"),
          QStringLiteral("20250101")}},
        // Students and administrators of its prefix, never a super administrator.
        {"2024s2",
         {QStringLiteral("2024t1"), QStringLiteral("2024t9"), QStringLiteral("20240101"), QStringLiteral("20240102")}},
        // Students of its prefix only.
        {"2024t1", {QStringLiteral("20240101"), QStringLiteral("20240102")}},
    };
    // Each round logs in anew, which closes the list of the round before.
    for (const auto &c : cases) {
        openClassList(QString::fromUtf8(c.admin));
        EXPECT_EQ(sorted(listedIds()), sorted(c.ids)) << c.admin;
        EXPECT_EQ(list->TxtPWD->isEnabled(), QString::fromUtf8(c.admin) == QLatin1String("admin"));
    }
    EXPECT_TRUE(messages.calls().empty());

    // A department list of an administrator.
    logInAs(QStringLiteral("2024t1"));
    // QueryClass still holds "2401" from the loop, but a department query ignores it: 20240103 of
    // class 2402 is listed. The blanks around the department are dropped before it is matched.
    shared().QueryKind = QStringLiteral("Department");
    shared().QueryDepartment = QStringLiteral(" 数学系 ");
    list = platform::show<FrmInfoList>();
    EXPECT_EQ(sorted(listedIds()),
              sorted({QStringLiteral("20240101"), QStringLiteral("20240102"), QStringLiteral("20240103")}));
}

// Checks the layout of the report and that neither a hash nor a plain password reaches the grid.
TEST_P(InfoListTest, GridColumnsMarksAndNoPasswords)
{
    openClassList(QStringLiteral("admin"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("学生信息报表"));
    // A twip is 1/1440 inch. At 96 dots per inch that is 15 twips to a pixel, which makes the
    // window 744 by 599.
    EXPECT_EQ(list->size(), QSize(platform::twipsToPixels(11160), platform::twipsToPixels(8985)));
    platform::ReportGrid *grid = list->GrdTBL;
    ASSERT_EQ(grid->gridCols(), 6);
    const char *captions[] = {"", "学号", "姓名", "系别", "班级", "是否管理员"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid->caption(c), QString::fromUtf8(captions[c]));
        // Column 0 is a narrow margin of 200 twips with no caption; the five data columns are 1800
        // twips each.
        EXPECT_EQ(grid->columnWidth(c), platform::twipsToPixels(c == 0 ? 200 : 1800));
        EXPECT_EQ(grid->cellText(1, c), QString());
    }
    // The mark says only whether the account is an administrator, so levels 2 and 1 both show √
    // and level 0 shows ×.
    EXPECT_EQ(grid->cellText(rowOf(QStringLiteral("2024s2")), 5), QStringLiteral("√"));
    EXPECT_EQ(grid->cellText(rowOf(QStringLiteral("2024t1")), 5), QStringLiteral("√"));
    EXPECT_EQ(grid->cellText(rowOf(QStringLiteral("20240101")), 5), QStringLiteral("×"));
    const int row = rowOf(QStringLiteral("20240101"));
    EXPECT_EQ(grid->cellText(row, 2), QStringLiteral("张三"));
    EXPECT_EQ(grid->cellText(row, 3), QStringLiteral("数学系"));
    EXPECT_EQ(grid->cellText(row, 4), QStringLiteral("2401"));
    EXPECT_EQ(grid->item(row, 3)->textAlignment(), int(Qt::AlignCenter));
    // Goes over the whole grid, captions and blank row included. "argon2" would show up in a
    // stored hash, and "pw" begins the plain passwords of the students.
    for (int r = 0; r < grid->gridRows(); ++r)
        for (int c = 0; c < grid->gridCols(); ++c) {
            EXPECT_FALSE(grid->cellText(r, c).contains(QStringLiteral("argon2")));
            EXPECT_FALSE(grid->cellText(r, c).startsWith(QStringLiteral("pw")));
        }
    EXPECT_EQ(list->TxtPWD->echoMode(), QLineEdit::Password);
    list->TxtPWD->setText(QStringLiteral("ab"));
    // displayText is what the box draws, while text would still return "ab". Two typed characters
    // must appear as two asterisks.
    EXPECT_EQ(list->TxtPWD->displayText(), QStringLiteral("**"));
}

// Checks the queries by id and by name, a query without a match, and kinds the window does not
// know.
TEST_P(InfoListTest, ListKinds)
{
    logInAs(QStringLiteral("admin"));
    shared().QueryKind = QStringLiteral("UserID");
    shared().QueryUserId = QStringLiteral(" 20240101 ");
    list = platform::show<FrmInfoList>();
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240101")});
    // Needed before each new query here, since show on an open list would leave its old rows in
    // place.
    platform::unload<FrmInfoList>();

    shared().QueryKind = QStringLiteral("UserName");
    shared().QueryUserName = QStringLiteral("李老师");
    list = platform::show<FrmInfoList>();
    EXPECT_EQ(sorted(listedIds()), sorted({QStringLiteral("2024t1"), QStringLiteral("2024t9")}));
    platform::unload<FrmInfoList>();

    // No account matches: the captions and the empty row.
    shared().QueryUserName = QStringLiteral("无此人");
    // A query without a match is no error: the grid keeps its six columns, has no account row, and
    // no message is raised.
    list = platform::show<FrmInfoList>();
    EXPECT_EQ(list->GrdTBL->gridRows(), 2);
    EXPECT_EQ(list->GrdTBL->gridCols(), 6);
    platform::unload<FrmInfoList>();
    EXPECT_TRUE(messages.calls().empty());

    // The kind must match exactly. An empty text, a known kind with something added, and one in
    // another case are all refused.
    for (const char *kind : {"", "Only1", "Class1", "userid"}) {
        messages.clear();
        shared().QueryKind = QString::fromUtf8(kind);
        list = platform::show<FrmInfoList>();
        ASSERT_EQ(messages.calls().size(), 1u) << kind;
        EXPECT_EQ(messages.calls()[0].text, QStringLiteral("请选择查询类型！"));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgOkOnly);
        EXPECT_EQ(messages.calls()[0].title, QString());
        // A refused kind leaves the grid unfilled with 2 columns, unlike an empty answer, which
        // gets all 6.
        EXPECT_EQ(list->GrdTBL->gridRows(), 2);
        EXPECT_EQ(list->GrdTBL->gridCols(), 2); // as designed
        platform::unload<FrmInfoList>();
    }
}

// Checks that a click carries the row into the boxes and removes whatever was typed before.
TEST_P(InfoListTest, AClickOnTheGridFillsTheBoxes)
{
    openClassList(QStringLiteral("admin"));
    // Typed before the click so that the click has something to clear. Left in place, it would be
    // saved as the password of the account picked next.
    list->TxtPWD->setText(QStringLiteral("typed"));
    pick(QStringLiteral("2024t1"));
    EXPECT_EQ(list->TxtID->text(), QStringLiteral("2024t1"));
    EXPECT_EQ(list->TxtName->text(), QStringLiteral("李老师"));
    EXPECT_EQ(list->TxtDepartment->text(), QStringLiteral("数学系"));
    EXPECT_EQ(list->TxtClass->text(), QStringLiteral("2401"));
    EXPECT_EQ(list->TxtIf->text(), QStringLiteral("是"));
    EXPECT_TRUE(list->TxtPWD->text().isEmpty());
    pick(QStringLiteral("20240101"));
    EXPECT_EQ(list->TxtIf->text(), QStringLiteral("否"));
    // Row 1 is the blank row. Clicking it empties the boxes, but TxtIf reads "否" because the row
    // carries no √.
    clickRow(1);
    EXPECT_TRUE(list->TxtID->text().isEmpty());
    EXPECT_TRUE(list->TxtName->text().isEmpty());
    EXPECT_EQ(list->TxtIf->text(), QStringLiteral("否"));
}

// Saves as a level 1 administrator, then saves the same row again to see that the grid and the
// table agree.
TEST_P(InfoListTest, AChangeIsSavedAndTheListShowsTheStoredValues)
{
    openClassList(QStringLiteral("2024t1"));
    // Kept for comparison: saving the other fields must leave the stored hash exactly as it was.
    const QString hash = field(QStringLiteral("Pwd"), QStringLiteral("20240101"));
    pick(QStringLiteral("20240101"));
    list->TxtName->setText(QStringLiteral(" 张三丰 "));
    list->TxtClass->setText(QStringLiteral("2409"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("20240101")), QStringLiteral("张三丰"));
    EXPECT_EQ(field(QStringLiteral("Class"), QStringLiteral("20240101")), QStringLiteral("2409"));
    EXPECT_EQ(field(QStringLiteral("Pwd"), QStringLiteral("20240101")), hash); // the password box is disabled here
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0);
    // The row shows what is stored, so picking it again and saving keeps the change.
    const int row = rowOf(QStringLiteral("20240101"));
    // The row stays in the list although its new class 2409 no longer fits the query for 2401. Its
    // cells show the trimmed name from the table, not the text as typed.
    EXPECT_EQ(list->GrdTBL->cellText(row, 2), QStringLiteral("张三丰"));
    EXPECT_EQ(list->GrdTBL->cellText(row, 4), QStringLiteral("2409"));
    EXPECT_EQ(list->GrdTBL->cellText(row, 5), QStringLiteral("×"));
    pick(QStringLiteral("20240101"));
    EXPECT_EQ(list->TxtName->text(), QStringLiteral("张三丰"));
    EXPECT_EQ(list->TxtClass->text(), QStringLiteral("2409"));
    messages.clear();
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("20240101")), QStringLiteral("张三丰"));
    EXPECT_EQ(field(QStringLiteral("Class"), QStringLiteral("20240101")), QStringLiteral("2409"));

    // An id the list does not show changes nothing.
    messages.clear();
    // 20240103 exists, but in class 2402, so this list does not hold it. Requiring the id to be
    // listed stops an administrator from reaching accounts outside the list by typing their ids.
    list->TxtID->setText(QStringLiteral("20240103"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("列表中没有该学号的用户！")});
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("20240103")), QStringLiteral("王五"));
    messages.clear();
    // Deletion has the same rule and applies it before asking, so the refusal is the only message.
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("列表中没有该学号的用户！")});
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240103")), 18);
}

// Texts stored or typed with ideographic blanks (U+3000) around them are found and
// saved without them, as with U+0020; a 修改 of such a row stores it trimmed.
TEST_P(InfoListTest, IdeographicBlanksAroundTextsAreDropped)
{
    const QString ideographic(QChar(0x3000));
    // Puts ideographic and ordinary blanks around the stored texts, so the queries below must
    // ignore blanks on the stored side as well as on the typed side.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET UserName = ?, Department = ?, Class = ? WHERE UserID = ?"),
                      {ideographic + QStringLiteral("张三") + ideographic, ideographic + QStringLiteral("数学系 "),
                       QStringLiteral(" 2401") + ideographic, QStringLiteral("20240101")}));
    // Inside a text the kinds of blank stay apart: "24 01" is another class.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET Class = ? WHERE UserID = ?"),
                              {QStringLiteral("24") + ideographic + QStringLiteral("01"), QStringLiteral("20240102")}));
    logInAs(QStringLiteral("admin"));
    // Each entry holds the kind, the typed text, the department and the ids expected. "24 01" with
    // an ordinary blank finds nothing, while the same text with U+3000 inside finds 20240102,
    // whose class is stored that way.
    const struct {
        const char *kind;
        QString typed, department;
        QStringList ids;
    } queries[] = {
        {"Class",
         ideographic + QStringLiteral("2401"),
         QStringLiteral("数学系") + ideographic,
         {"admin", "2024s2", "2024x2", "2024t1", "2024t9", "20240101", "20250101"}},
        {"Class", QStringLiteral("24 01"), QStringLiteral("数学系"), {}},
        {"Class", QStringLiteral("24") + ideographic + QStringLiteral("01"), QStringLiteral("数学系"), {"20240102"}},
        {"UserName", QStringLiteral("张三"), {}, {"20240101"}},
        {"UserID", ideographic + QStringLiteral("20240101 "), {}, {"20240101"}},
    };
    for (const auto &q : queries) {
        SCOPED_TRACE(q.kind + (" " + q.typed.toStdString()));
        shared().QueryKind = QString::fromLatin1(q.kind);
        // The text goes into all three fields, and the kind alone decides which of them the window
        // uses.
        shared().QueryUserId = shared().QueryUserName = shared().QueryClass = q.typed;
        shared().QueryDepartment = q.department;
        list = platform::show<FrmInfoList>();
        EXPECT_EQ(sorted(listedIds()), sorted(q.ids));
        platform::unload<FrmInfoList>();
    }

    openClassList(QStringLiteral("admin"));
    pick(QStringLiteral("20240101"));
    EXPECT_EQ(list->TxtName->text(), QStringLiteral("张三"));
    EXPECT_EQ(list->TxtDepartment->text(), QStringLiteral("数学系"));
    EXPECT_EQ(list->TxtClass->text(), QStringLiteral("2401"));
    // The blank in front of the typed id is dropped too, so the account is still found in the
    // list.
    list->TxtID->setText(ideographic + QStringLiteral("20240101"));
    list->TxtName->setText(ideographic + QStringLiteral("张三丰") + ideographic);
    list->TxtPWD->setText(ideographic + QStringLiteral("pw") + ideographic);
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("20240101")), QStringLiteral("张三丰"));
    // Department and class were not typed over. The click had already put their trimmed texts into
    // the boxes, and the save wrote those back.
    EXPECT_EQ(field(QStringLiteral("Department"), QStringLiteral("20240101")), QStringLiteral("数学系"));
    EXPECT_EQ(field(QStringLiteral("Class"), QStringLiteral("20240101")), QStringLiteral("2401"));
    // The password keeps its blanks.
    EXPECT_EQ(VerifyPassword(field(QStringLiteral("Pwd"), QStringLiteral("20240101")),
                             ideographic + QStringLiteral("pw") + ideographic),
              PasswordCheck::Match);
}

// Runs the queries through the home window's own buttons instead of setting the shared state by
// hand.
TEST_P(InfoListTest, ANewQueryFromTheHomeWindowListsAnew)
{
    logInAs(QStringLiteral("admin"));
    FrmManage *home = platform::show<FrmManage>();
    home->TxtIDQuery->setText(QStringLiteral("20240101"));
    QTest::mouseClick(home->CmdQueryID, Qt::LeftButton);
    // peek gives the open window or null and does not make one, so this shows that the button
    // itself opened the list.
    list = platform::peek<FrmInfoList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240101")});
    pick(QStringLiteral("20240101"));
    EXPECT_EQ(list->TxtID->text(), QStringLiteral("20240101"));

    // The open list is filled anew, in the same window, with nothing of the old query.
    home->TxtXBQuery->setText(QStringLiteral("数学系"));
    home->TxtClassQuery->setText(QStringLiteral("2402"));
    QTest::mouseClick(home->CmdQueryClass, Qt::LeftButton);
    // The same pointer means the window was refilled, not replaced. This differs from a plain
    // show, which leaves the rows of an open list alone.
    EXPECT_EQ(platform::peek<FrmInfoList>(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240103")});
    EXPECT_TRUE(list->TxtID->text().isEmpty());
    EXPECT_TRUE(list->TxtName->text().isEmpty());
    // A changed account shows up changed in the next list of it.
    pick(QStringLiteral("20240103"));
    list->TxtName->setText(QStringLiteral("王五一"));
    list->CmdModify->click();
    home->TxtNameQuery->setText(QStringLiteral("王五一"));
    QTest::mouseClick(home->CmdQueryName, Qt::LeftButton);
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240103")});
    EXPECT_EQ(list->GrdTBL->cellText(2, 2), QStringLiteral("王五一"));
    home->TxtNameQuery->setText(QStringLiteral("王五"));
    QTest::mouseClick(home->CmdQueryName, Qt::LeftButton);
    // A name must match as a whole: "王五" does not find "王五一", and the old name is gone from the
    // table.
    EXPECT_TRUE(listedIds().isEmpty());
    // The single message comes from the save. None of the queries raised one, not even the one
    // without a match.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
}

TEST_P(InfoListTest, TheUnrestrictedAdministratorSetsPasswordsAndAnEmptyBoxKeepsThem)
{
    openClassList(QStringLiteral("admin"));
    pick(QStringLiteral("20240102"));
    const QString hash = field(QStringLiteral("Pwd"), QStringLiteral("20240102"));
    // A password box holding only blanks counts as empty, so the save succeeds and the hash stays.
    // Blanks around other characters, by contrast, belong to the password.
    list->TxtPWD->setText(QStringLiteral("   "));
    list->CmdModify->click();
    EXPECT_EQ(field(QStringLiteral("Pwd"), QStringLiteral("20240102")), hash);
    list->TxtPWD->setText(QStringLiteral("newpw"));
    list->CmdModify->click();
    // The new password is stored as a hash, so it is checked with VerifyPassword and not by
    // comparing texts.
    const QString changed = field(QStringLiteral("Pwd"), QStringLiteral("20240102"));
    EXPECT_TRUE(IsPasswordHash(changed));
    EXPECT_EQ(VerifyPassword(changed, QStringLiteral("newpw")), PasswordCheck::Match);
    // Both saves report the same success, whether or not a password was changed.
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("修改信息成功！"), QStringLiteral("修改信息成功！")}));
    // Picking the row again never shows the password.
    pick(QStringLiteral("20240102"));
    EXPECT_TRUE(list->TxtPWD->text().isEmpty());
}

// The same edit is tried by a level 1 and a level 2 administrator, and only the second may raise a
// student.
TEST_P(InfoListTest, AnAdministratorCannotMakeAdministrators)
{
    openClassList(QStringLiteral("2024t1"));
    pick(QStringLiteral("20240101"));
    list->TxtIf->setText(QStringLiteral("是"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您无权把该用户设为管理员！")});
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0);

    // A super administrator may.
    messages.clear();
    // Logging in as another user closes the first list, so the rights tested from here on are
    // those of 2024s2.
    openClassList(QStringLiteral("2024s2"));
    pick(QStringLiteral("20240101"));
    list->TxtIf->setText(QStringLiteral("是"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    // "是" raises a student to level 1, not to the level 2 of the administrator who made the
    // change.
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 1);
}

// The box shows "是" for level 1 and level 2 alike. Saving an untouched "是" must therefore keep a
// stored 2 instead of writing 1.
TEST_P(InfoListTest, ASuperAdministratorIsNotDemotedByAnEdit)
{
    openClassList(QStringLiteral("admin"));
    pick(QStringLiteral("2024s2"));
    ASSERT_EQ(list->TxtIf->text(), QStringLiteral("是"));
    list->TxtClass->setText(QStringLiteral("2403"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(levelOf(QStringLiteral("2024s2")), 2);
    EXPECT_EQ(field(QStringLiteral("Class"), QStringLiteral("2024s2")), QStringLiteral("2403"));
    // "否" means it.
    list->TxtIf->setText(QStringLiteral("否"));
    // An explicit "否" takes the level straight from 2 to 0.
    list->CmdModify->click();
    EXPECT_EQ(levelOf(QStringLiteral("2024s2")), 0);
}

// Special rights go with the id in privilegedUserId. The name is free text that can be edited, so
// it must grant nothing.
TEST_P(InfoListTest, ThePrivilegedUserIsTheAccountNotItsName)
{
    // A super administrator who names itself after the privileged account gains nothing.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET UserName = ? WHERE UserID = ?"),
                              {settings().privilegedUserId, QStringLiteral("2024s2")}));
    openClassList(QStringLiteral("2024s2"));
    // Makes sure the names really coincide. Otherwise the refusals below would prove nothing about
    // comparing names.
    ASSERT_EQ(shared().CurrentUserName, settings().privilegedUserId);
    pick(QStringLiteral("2024t1"));
    list->TxtName->setText(QStringLiteral("改名"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("只有超级管理员才能修改其他管理员信息！")});
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("2024t1")), QStringLiteral("李老师"));
    messages.clear();
    // Yes is queued so that a question, if one were asked, could not be what keeps the account
    // from being deleted.
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("只有超级管理员才能修改其他管理员信息！"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("2024t1")), 18);
}

// Sets the privileged id to one that no account here has. With nobody privileged, the one
// administrator a user may still edit is the user's own account, told by its id.
TEST_P(InfoListTest, OwnAccountMeansTheSameIdNotTheSameName)
{
    // 2024t9 shares its name with 2024t1; the name does not make 2024t1 its own.
    settings().privilegedUserId = QStringLiteral("root");
    // Gives 2024s2 the name of 2024t1 before the login reads it, so a comparison by name would
    // take the two for the same person.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET UserName = ? WHERE UserID = ?"),
                              {QStringLiteral("李老师"), QStringLiteral("2024s2")}));
    openClassList(QStringLiteral("2024s2"));
    pick(QStringLiteral("2024t1"));
    list->TxtDepartment->setText(QStringLiteral("物理系"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("只有超级管理员才能修改其他管理员信息！")});
    EXPECT_EQ(field(QStringLiteral("Department"), QStringLiteral("2024t1")), QStringLiteral("数学系"));

    // The unrestricted administrator, not privileged here, may change its own account
    // but no other administrator's.
    messages.clear();
    openClassList(QStringLiteral("admin"));
    pick(QStringLiteral("admin"));
    list->TxtName->setText(QStringLiteral("总管理员"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("admin")), QStringLiteral("总管理员"));
    // Editing its own name leaves the administrator at level 2.
    EXPECT_EQ(levelOf(QStringLiteral("admin")), 2);
    messages.clear();
    pick(QStringLiteral("2024x2"));
    // Nothing was edited in the boxes, and the save is refused all the same: the check is about
    // whose account it is, not about what changed.
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("只有超级管理员才能修改其他管理员信息！")});
    // Students stay open to it.
    messages.clear();
    pick(QStringLiteral("20250101"));
    list->TxtClass->setText(QStringLiteral("2502"));
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
}

// Goes through a deletion twice, first declined and then confirmed, and counts the rows after
// each.
TEST_P(InfoListTest, DeletingAStudentRemovesEveryRow)
{
    addScoreRow(QStringLiteral("20240101"));
    ASSERT_EQ(rowsOfAccount(QStringLiteral("20240101")), 19);
    openClassList(QStringLiteral("2024t1"));
    pick(QStringLiteral("20240101"));

    // "否" deletes nothing.
    list->CmdDelect->click();
    // No answer is queued, so the question counts as declined; rows and boxes must stay as they
    // were.
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].text, QStringLiteral("数据删除后将不能恢复，确认要删除当前数据吗？"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgYesNo | platform::MsgQuestion);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("删除数据"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240101")), 19);
    EXPECT_EQ(list->TxtID->text(), QStringLiteral("20240101"));

    messages.clear();
    // Has to come before the click, because the question is asked and answered while click is
    // still running.
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("删除用户成功！"));
    EXPECT_EQ(messages.calls().back().title, QStringLiteral("提示"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240101")), 0);
    EXPECT_EQ(rowOf(QStringLiteral("20240101")), -1);
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240102")});
    for (QLineEdit *box : {list->TxtID, list->TxtName, list->TxtPWD, list->TxtDepartment, list->TxtClass, list->TxtIf})
        EXPECT_TRUE(box->text().isEmpty());
    // The neighbour in the same class keeps its 18 rows, so the deletion was limited to the one
    // id.
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240102")), 18);
}

TEST_P(InfoListTest, ThePrivilegedUserDeletesFromAll19TablesToo)
{
    // Deleting an account must leave nothing that a re-created id would inherit.
    addScoreRow(QStringLiteral("20240102"));
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE exam_analyse_06 SET Score = 90 WHERE Userid = ?"),
                              {QStringLiteral("20240102")}));
    openClassList(QStringLiteral("admin"));
    // The test is about the privileged account, so it first makes sure that the login and the
    // setting name the same id.
    ASSERT_TRUE(shared().CurrentUserId == settings().privilegedUserId);
    pick(QStringLiteral("20240102"));
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("删除用户成功！"));
    // Checks the tables one by one so that a failure names the table with rows left over, which a
    // sum would not. In user_info the id column is UserID, and count serves the other tables.
    for (const QString &table : allTableNames()) {
        const int n = table == QLatin1String("user_info")
                          ? scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"),
                                   {QStringLiteral("20240102")})
                                .toInt()
                          : count(table, QStringLiteral("20240102"));
        EXPECT_EQ(n, 0) << qPrintable(table);
    }
    // And it may delete another administrator.
    messages.clear();
    pick(QStringLiteral("2024x2"));
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("删除用户成功！"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("2024x2")), 0);
}

// 2024s2 may see 2024t1 in its list and pick it, but that does not let it delete the account.
TEST_P(InfoListTest, AnotherAdministratorCannotBeDeleted)
{
    openClassList(QStringLiteral("2024s2"));
    pick(QStringLiteral("2024t1"));
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("只有超级管理员才能修改其他管理员信息！"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("2024t1")), 18);
    // The refused deletion leaves the row in the grid as well as in the tables.
    EXPECT_GE(rowOf(QStringLiteral("2024t1")), 2);
}

// A deletion that will be refused is refused at once: the administrator is not asked
// to confirm what cannot be done.
TEST_P(InfoListTest, ARefusedDeletionAsksNoConfirmation)
{
    // Logged-in user, account to delete, and the one message expected. The first case shows that
    // even the privileged user cannot delete the account it is logged in with.
    struct Case {
        const char *user;
        const char *account;
        const char *refusal;
    } cases[] = {
        {"admin", "admin", "不能删除当前登录的账户！"},
        {"2024s2", "2024t1", "只有超级管理员才能修改其他管理员信息！"},
    };
    for (const Case &c : cases) {
        openClassList(QString::fromUtf8(c.user));
        pick(QString::fromUtf8(c.account));
        messages.clear();
        // With Yes waiting, a question asked too early would show up as an extra text in the
        // comparison below.
        messages.answer(platform::MsgYes);
        list->CmdDelect->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.refusal)}) << c.user << " " << c.account;
        EXPECT_EQ(rowsOfAccount(QString::fromUtf8(c.account)), 18) << c.account;
    }
    // A deletion that may be made is still confirmed first.
    openClassList(QStringLiteral("admin"));
    pick(QStringLiteral("20240102"));
    messages.clear();
    list->CmdDelect->click(); // answered "否"
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("删除数据"));
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240102")), 18);
}

// Tries a zero-width space inside, a tab inside and a U+FEFF at the end. A user could not see
// these while typing, and the login would turn such a password away.
TEST_P(InfoListTest, ANewPasswordTheLoginWouldRefuseIsNotStored)
{
    openClassList(QStringLiteral("admin"));
    const QString before = field(QStringLiteral("Pwd"), QStringLiteral("20240101"));
    for (const QString &password : {QStringLiteral("new") + QChar(0x200B) + QStringLiteral("pw"),
                                    QStringLiteral("new\tpw"), QStringLiteral("newpw") + QChar(0xFEFF)}) {
        // Picking the row again empties the password box, so each round starts clean.
        pick(QStringLiteral("20240101"));
        list->TxtPWD->setText(password);
        messages.clear();
        list->CmdModify->click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("密码中不能含有控制字符或不可见字符！")});
        EXPECT_EQ(field(QStringLiteral("Pwd"), QStringLiteral("20240101")), before);
    }
}

TEST_P(InfoListTest, EditedTextsWithCharactersNobodySeesAreNotStored)
{
    openClassList(QStringLiteral("admin"));
    // Pairs each box with its column in user_info and with the caption the message must begin
    // with. The pointers stay valid because the list is open for the whole test.
    const struct {
        QLineEdit *box;
        const char *column;
        const char *field;
    } boxes[] = {{list->TxtName, "UserName", "姓名"},
                 {list->TxtDepartment, "Department", "系别"},
                 {list->TxtClass, "Class", "班级"}};
    for (const auto &b : boxes) {
        // Zero-width space, U+FEFF, right-to-left override, tab and soft hyphen. They are added at
        // the end of the text, so a tab there must be refused and not silently trimmed like a
        // blank.
        for (const QChar invisible : {QChar(0x200B), QChar(0xFEFF), QChar(0x202E), QChar(0x0009), QChar(0x00AD)}) {
            SCOPED_TRACE(b.column);
            // Sets all the boxes back to the stored texts, so the box under test is the only one
            // with a bad character.
            pick(QStringLiteral("20240101"));
            const QString stored = field(QString::fromLatin1(b.column), QStringLiteral("20240101"));
            b.box->setText(stored + invisible);
            messages.clear();
            list->CmdModify->click();
            EXPECT_EQ(messages.texts(),
                      QStringList{QString::fromUtf8(b.field) + QStringLiteral("中不能含有控制字符或不可见字符！")});
            EXPECT_EQ(field(QString::fromLatin1(b.column), QStringLiteral("20240101")), stored);
        }
    }
    // Blanks around a text are dropped.
    pick(QStringLiteral("20240101"));
    list->TxtClass->setText(QStringLiteral(" 2401 "));
    messages.clear();
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息成功！")});
    EXPECT_EQ(field(QStringLiteral("Class"), QStringLiteral("20240101")), QStringLiteral("2401"));
}

// Walks through three failures on saving, each with its own message: the account is gone, the
// table cannot be read, and no connection can be made.
TEST_P(InfoListTest, AnAccountGoneOrUnreadableIsToldNotPassedOver)
{
    openClassList(QStringLiteral("2024t1"));
    // Deleted elsewhere after the list was made.
    pick(QStringLiteral("20240102"));
    // Deletes the row behind the window's back, so the list still shows an account that no longer
    // exists.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM user_info WHERE UserID = ?"), {QStringLiteral("20240102")}));
    list->TxtName->setText(QStringLiteral("李四四"));
    messages.clear();
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该用户已不存在（可能已被删除），未保存任何数据！")});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(rowOf(QStringLiteral("20240102")), -1); // the list no longer shows it
    EXPECT_EQ(list->TxtID->text(), QString());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {QStringLiteral("20240102")}).toInt(),
        0);

    // The account cannot be read: the table is gone, then the server.
    pick(QStringLiteral("20240101"));
    // With the table renamed the connection still works but the query fails, which must be told as
    // a failed save and not as a missing account.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("ALTER TABLE user_info RENAME TO user_info_away")));
    messages.clear();
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修改信息失败，未保存任何数据！")});
    // The name is put back before the next step, so that what follows fails for want of a
    // connection alone.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("ALTER TABLE user_info_away RENAME TO user_info")));

    // A copy, because the lines below change the shared settings in place and they must be
    // restored whole.
    const Settings saved = settings();
    // Drops the open connection so that the next click has to connect with the changed settings.
    ResetConnection();
    settings().connectTimeout = 1;
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened. For a
    // server, a local port with nothing expected to listen on it does the same job.
    if (settings().driver == QLatin1String("QSQLITE")) {
        settings().sqliteFile = QStringLiteral("/nonexistent-kestrum-folder/catalog.sqlite");
    } else {
        settings().serverAddress = QStringLiteral("127.0.0.1");
        settings().port = 1;
    }
    messages.clear();
    list->CmdModify->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法连接数据库，请稍后再试或与管理员联系！")});
    ResetConnection();
    // The settings go back before the connection is opened, or OpenConnection would try the
    // unusable ones again.
    settings() = saved;
    OpenConnection();
    // The failed saves left the name as SetUp stored it.
    EXPECT_EQ(field(QStringLiteral("UserName"), QStringLiteral("20240101")), QStringLiteral("张三"));
}

TEST_P(InfoListTest, AFailedDeletionDeletesNothingAndSaysSo)
{
    // With one table missing the deletion fails at that table, whatever has been removed by then.
    // It must undo the rest, so the account keeps all its rows.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE exam_analyse_05")));
    openClassList(QStringLiteral("2024t1"));
    pick(QStringLiteral("20240101"));
    messages.answer(platform::MsgYes);
    list->CmdDelect->click();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("删除用户失败，未删除任何数据！"));
    // 17 is the usual 18 less the row in the dropped table, which is left out because it can no
    // longer be queried.
    EXPECT_EQ(rowsOfAccount(QStringLiteral("20240101"), QStringLiteral("exam_analyse_05")), 17);
    EXPECT_GE(rowOf(QStringLiteral("20240101")), 2);
    // The box keeps the id, so the account is still selected after the failure.
    EXPECT_EQ(list->TxtID->text(), QStringLiteral("20240101"));
}

// Separates bringing a list forward from making one: an open list pays no heed to a changed query
// until it has been closed.
TEST_P(InfoListTest, AnOpenListIsOnlyBroughtForward)
{
    openClassList(QStringLiteral("2024t1"));
    const QStringList before = listedIds();
    shared().QueryKind = QStringLiteral("UserName");
    shared().QueryUserName = QStringLiteral("王五");
    EXPECT_EQ(platform::show<FrmInfoList>(), list);
    EXPECT_EQ(listedIds(), before);
    list->cmdExit->click();
    // The closed window leaves the registry only once pending events have run, so peek is asked
    // after this.
    settle();
    EXPECT_EQ(platform::peek<FrmInfoList>(), nullptr);
    list = platform::show<FrmInfoList>();
    // The new window reads the query that was set while the old one was open. 20240103 is in class
    // 2402 but fits the name and the prefix 2024.
    EXPECT_EQ(listedIds(), QStringList{QStringLiteral("20240103")});
}

// Supplies the parameters for the TEST_P cases above. GoogleTest does not run a parameterised
// suite that is never instantiated.
KESTRUM_CATALOG_TESTS(InfoListTest);

} // namespace
