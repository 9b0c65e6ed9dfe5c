/*
 * Drives the administrator window as a user would, then checks what it says, what it stores in the
 * catalog and which windows it opens. The fixture seeds six accounts and logs one in by filling
 * the shared session state and then showing the form. The tests set boxes, click buttons or send
 * keys, and read the results back from recorded message boxes, catalog tables, shared query fields
 * and the registry of loaded forms. Session state and open forms last from one step to the next,
 * so logging in again unloads the forms first and gives a new form pointer. The suite is
 * parameterized and is instantiated at the end of the source.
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
#include "shell/frmxdsy.h"
#include "shell/launchers.h"
#include "shell/mainform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace data;
using namespace shell;
using testsupport::settle;

// Types Chinese text as an input method commits it, a character at a time.
static void typeText(QWidget *widget, const QString &text)
{
    // The loop walks UTF-16 units, so a character outside the basic plane would be committed as
    // two halves. The texts passed in by these tests all lie within it.
    for (const QChar c : text) {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        // sendEvent delivers at once, so the text is in the box when the call returns. An event on
        // the stack suits it; postEvent would take ownership and need one from the heap.
        QApplication::sendEvent(widget, &commit);
    }
}

// Takes the place of the browser. QDesktopServices::setUrlHandler calls a slot by its name through
// the meta object, so the receiver has to be a QObject with open(QUrl) declared as a slot.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of the requests, so a test can compare the whole sequence and notice an
    // extra or a missing page.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

namespace {

// Seeds accounts on three levels and gives the tests short ways to log in, fill the form and read
// the catalog. The tests depend on there being exactly six accounts: several compare the total
// with 6 to show that a refused creation stored nothing.
class ManageTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so its
        // outcome has to be asked for here. Going on would try to seed accounts without a usable
        // catalog.
        if (IsSkipped() || HasFatalFailure())
            return;
        // admin and 2024s2 share level 2, yet the tests expect the window to treat them
        // differently, so they cannot stand in for each other. Among the students, two ids begin
        // with 2024 and 20250101 does not, which puts it outside the scope of the 2024
        // administrators.
        addAccount(QStringLiteral("admin"), QStringLiteral("总管"), QStringLiteral("rootpw"), 2,
                   QStringLiteral("教务处"), QStringLiteral("无"));
        addAccount(QStringLiteral("2024s2"), QStringLiteral("王老师"), QStringLiteral("superpw"), 2);
        // The two teachers pass no department or class. The label test relies on the helper's
        // defaults and expects 数学系 and 2401 for 2024t1.
        addAccount(QStringLiteral("2024t1"), QStringLiteral("李老师"), QStringLiteral("adminpw"), 1);
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw1"), 0,
                   QStringLiteral("数学系"), QStringLiteral("2401"));
        addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw2"), 0,
                   QStringLiteral("数学系"), QStringLiteral("2401"));
        addAccount(QStringLiteral("20250101"), QStringLiteral("王五"), QStringLiteral("pw3"), 0,
                   QStringLiteral("物理系"), QStringLiteral("2501"));
    }

    // Logs the account in as the login window does and opens the administrator home.
    void logInAs(const QString &id)
    {
        // Former forms go before the new session is set up, so a test can log in several times and
        // still find one loaded form afterwards. From here until the new form is shown, the old
        // pointer must not be used.
        platform::FormRegistry::unloadAll();
        settle();
        // A failed ASSERT leaves this helper and not the calling test; form then keeps the value
        // it had before.
        ASSERT_TRUE(OpenRecordset(
            QStringLiteral("SELECT UserName, Department, Class, Ifadmin FROM user_info WHERE UserID = ?"), {id}));
        ASSERT_FALSE(DbRecordset().eof()) << qPrintable(id);
        // The session is complete before the form is shown, because the window takes its labels,
        // level choices and id prefix from it while loading. The texts are also read out of the
        // current recordset first, since queries run by the form can replace that recordset.
        SharedState &s = shared();
        s.CurrentUserId = id;
        s.CurrentUserName = DbRecordset().text(QStringLiteral("UserName"));
        s.CurrentUserDepartment = DbRecordset().text(QStringLiteral("Department"));
        s.CurrentUserClass = DbRecordset().text(QStringLiteral("Class"));
        s.CurrentUserLevel = DbRecordset().integer(QStringLiteral("Ifadmin"));
        form = platform::show<FrmManage>();
        // The tests raise the ticks themselves.
        form->Timer1->stop();
    }

    // Returns the captions in list order, so one comparison checks the order and the number of
    // entries as well as the texts.
    QStringList items(QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    // The table name is inserted into the SQL because a placeholder cannot stand for an
    // identifier; the id is bound. toInt gives 0 for a null value as well as for a stored 0, so a
    // test that must know the row exists also checks count() or the Testid.
    int scoreOf(const QString &table, const QString &id)
    {
        return scalar(QStringLiteral("SELECT Score FROM %1 WHERE Userid = ?").arg(table), {id}).toInt();
    }
    // COUNT(*) yields a row even when nothing matches, so an absent account reads as 0.
    int userRows(const QString &id)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {id}).toInt();
    }
    // Fills the account boxes but leaves the level box as it was. The blanks around the name,
    // password and class let creation tests check trimming: " 赵六 " has to be stored as 赵六 and
    // "2402 " as 2402.
    void fillNewAccount(const QString &id)
    {
        form->TxtID->setText(id);
        form->TxtName->setText(QStringLiteral(" 赵六 "));
        form->TxtPWD->setText(QStringLiteral(" secret "));
        form->TxtDepartment->setText(QStringLiteral("数学系"));
        form->TxtClass->setText(QStringLiteral("2402 "));
    }
    // setEditText sets the text without needing a matching entry, so captions that are not in the
    // list can be tried too. click() acts on the button directly, so its tab does not have to be
    // in front.
    void enterScore(const QString &part, const QString &id, const QString &score)
    {
        form->combo1->setEditText(part);
        form->num->setText(id);
        form->sco->setText(score);
        form->add->click();
    }
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user. The signal is therefore emitted by hand to stand for picking the entry in the list.
    void chooseClassPart(const QString &caption)
    {
        const int index = form->CmbZJ2->findText(caption);
        ASSERT_GE(index, 0) << qPrintable(caption);
        form->CmbZJ2->setCurrentIndex(index);
        emit form->CmbZJ2->activated(index);
    }

    // Null until a test sets it. A second login replaces it, so widget pointers taken from the
    // former form have to be fetched again.
    FrmManage *form = nullptr;
    // Collects the message boxes from the start of the test until clear(). Tests clear it right
    // before the step whose notices they count.
    platform::MsgBoxScript messages;
};

TEST_P(ManageTest, WindowAsDesigned)
{
    logInAs(QStringLiteral("2024t1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("线性代数Kestrum教学平台"));
    // A twip is 1/1440 inch. At 96 dots per inch 15 twips make a pixel, so 8415 by 6525 would be
    // 561 by 435 pixels.
    EXPECT_EQ(form->size(), QSize(platform::twipsToPixels(8415), platform::twipsToPixels(6525)));
    ASSERT_EQ(form->s->count(), 4);
    const char *tabs[] = {"管理员", "学生信息设置", "学生成绩查询", "统计考试次数"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->s->tabText(i), QString::fromUtf8(tabs[i]));
    // Tabs count from 0, so the window starts on 学生信息设置 and not on the first tab.
    EXPECT_EQ(form->s->currentIndex(), 1);
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->Panel1->width(), platform::twipsToPixels(3000));
    EXPECT_EQ(form->Panel2->width(), platform::twipsToPixels(3300));
    EXPECT_EQ(form->Frame1->title(), QStringLiteral("基本资料"));
    EXPECT_EQ(form->Frame13->title(), QStringLiteral("添加修改卷面、试验成绩"));
    EXPECT_EQ(form->Command3->text(), QStringLiteral("→点击进入Kestrum测试系统←"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("→点击进入Kestrum实验系统←"));
    EXPECT_EQ(form->help->text(), QStringLiteral("→在线帮助←"));
    // The mask shows one asterisk for each character, Chinese or Latin: 密码ab has four and displays
    // as ****. Qt takes the mask character from the style, and many styles use a bullet, so the
    // asterisk has to be provided for and is checked here.
    for (QLineEdit *box : {form->TxtOldPWD, form->TxtNewPWD, form->TxtNewPWD2, form->TxtPWD}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        box->setText(QStringLiteral("密码ab"));
        EXPECT_EQ(box->displayText(), QStringLiteral("****"));
        box->clear();
    }
    EXPECT_TRUE(form->Picture1->isValid());
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(ManageTest, TheMenusOpenBesideTheHome)
{
    logInAs(QStringLiteral("2024t1"));
    form->Command3->click();
    ASSERT_NE(platform::peek<mainForm>(), nullptr);
    EXPECT_TRUE(platform::peek<mainForm>()->isVisible());
    form->Command1->click();
    ASSERT_NE(platform::peek<Frmxdsy>(), nullptr);
    EXPECT_TRUE(platform::peek<Frmxdsy>()->isVisible());
    // The pointer is compared as well as the visibility: opening the two menus must keep this very
    // window, not close it and show another.
    EXPECT_EQ(platform::peek<FrmManage>(), form);
    EXPECT_TRUE(form->isVisible());
}

TEST_P(ManageTest, TimerRunsFromTheStart)
{
    // logInAs would stop the timer, so the window is shown directly. An id and a level in the
    // session are enough for it to load.
    shared().CurrentUserId = QStringLiteral("2024t1");
    shared().CurrentUserLevel = 1;
    FrmManage *home = platform::show<FrmManage>();
    EXPECT_TRUE(home->Timer1->isActive());
    EXPECT_EQ(home->tickCount(), 0);
}

TEST_P(ManageTest, LevelCaptionAndLevelBoxForEachKindOfAdministrator)
{
    // The id decides and not the level alone: admin and 2024s2 are both stored with level 2, but
    // admin gets its own caption and may also create 超级管理员. The others are offered the levels
    // below their own.
    const struct {
        const char *id;
        const char *caption;
        QStringList levels;
    } cases[] = {
        {"admin", "无级管理员", {QStringLiteral("学生"), QStringLiteral("管理员"), QStringLiteral("超级管理员")}},
        {"2024s2", "超级管理员", {QStringLiteral("学生"), QStringLiteral("管理员")}},
        {"2024t1", "管理员", {QStringLiteral("学生")}},
    };
    for (const auto &c : cases) {
        logInAs(QString::fromUtf8(c.id));
        EXPECT_EQ(form->LblIfadmin->text(), QString::fromUtf8(c.caption)) << c.id;
        EXPECT_EQ(items(form->CmbIf), c.levels) << c.id;
        EXPECT_EQ(form->CmbIf->currentIndex(), 0);
        EXPECT_FALSE(form->CmbIf->isEditable());
        EXPECT_EQ(form->LblID->text(), QString::fromUtf8(c.id));
        // The prefix is the first four characters of the id: 2024s2 gives 2024, and admin gives
        // admi.
        EXPECT_EQ(shared().AdminIdPrefix, QString::fromUtf8(c.id).left(4));
    }
    // The last login of the loop was 2024t1, so these labels belong to 李老师.
    EXPECT_EQ(form->LblName->text(), QStringLiteral("李老师"));
    EXPECT_EQ(form->LblDepartment->text(), QStringLiteral("数学系"));
    EXPECT_EQ(form->LblClass->text(), QStringLiteral("2401"));
}

TEST_P(ManageTest, AShortIdIsTheWholePrefix)
{
    addAccount(QStringLiteral("t01"), QStringLiteral("短号"), QStringLiteral("pw"), 1);
    logInAs(QStringLiteral("t01"));
    // left(4) returns the whole text when it is shorter, so t01 with its three characters is its
    // own prefix.
    EXPECT_EQ(shared().AdminIdPrefix, QStringLiteral("t01"));
}

TEST_P(ManageTest, StatusBarCountsAndTheirRefresh)
{
    // Set before the login because the window reads both numbers while loading.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240101")}));
    logInAs(QStringLiteral("2024t1"));
    // The shown number is 40000 plus the rows of user_info, here the six seeded accounts.
    EXPECT_EQ(form->Panel1->text(), QStringLiteral("注册用户数为: 40006"));
    EXPECT_EQ(form->Panel2->text(), QStringLiteral("当前在线学生人数: 1"));

    // Marks the six accounts present now; the seventh, added afterwards, is not marked. The
    // refreshed panel must show 6, although three of the six are administrators: the number counts
    // accounts with State 1 whatever their level, in spite of its caption.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1")));
    addAccount(QStringLiteral("20240103"), QStringLiteral("新生"), QStringLiteral("pw"));
    // Runs ticks 1 to 299, which must leave the panel alone. The 300th refreshes the online number
    // and sets the counter back to 0. At one tick a second that is a refresh every five minutes.
    for (int tick = 1; tick < 300; ++tick)
        form->Timer1_Timer();
    EXPECT_EQ(form->tickCount(), 299);
    EXPECT_EQ(form->Panel2->text(), QStringLiteral("当前在线学生人数: 1"));
    form->Timer1_Timer();
    EXPECT_EQ(form->tickCount(), 0);
    EXPECT_EQ(form->Panel2->text(), QStringLiteral("当前在线学生人数: 6"));
    EXPECT_EQ(form->Panel1->text(), QStringLiteral("注册用户数为: 40006")); // never refreshed
}

TEST_P(ManageTest, AnEmptyCatalogCounts40000)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM user_info")));
    // logInAs needs the account's row, which has just been deleted, so the session is filled by
    // hand. The window must load with nothing to count and show the bare 40000.
    shared().CurrentUserId = QStringLiteral("2024t1");
    shared().CurrentUserLevel = 1;
    form = platform::show<FrmManage>();
    EXPECT_EQ(form->Panel1->text(), QStringLiteral("注册用户数为: 40000"));
    EXPECT_EQ(form->Panel2->text(), QStringLiteral("当前在线学生人数: 0"));
}

TEST_P(ManageTest, AttemptStatisticsCountTheTestsOnly)
{
    // Adds one exam_score row. The statistics add up the Times values, so one row with 3 counts as
    // three attempts, not as one.
    auto attempt = [this](const char *id, int testId, int times) {
        ASSERT_TRUE(
            OpenRecordset(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, "
                                         "Score, Times) VALUES (?, 1, ?, '0', '0', 50, ?)"),
                          {QString::fromUtf8(id), testId, times}));
    };
    // Only experiments attempted: every column shows 0.
    attempt("20240101", 13, 9);
    logInAs(QStringLiteral("2024t1"));
    platform::ReportGrid *grid = form->GrdTBLTimes;
    ASSERT_EQ(grid->gridRows(), 3);
    // Eight columns: an empty leading one, the five chapters, the comprehensive test and the
    // total. Row 1 stays blank and the numbers stand in row 2.
    ASSERT_EQ(grid->gridCols(), 8);
    for (int c = 1; c < 8; ++c)
        EXPECT_EQ(grid->cellText(2, c), QStringLiteral("0")) << c;

    // Chapter one gets 2 + 3 = 5 from two students, chapter five gets 1 and Testid 0 gets 4, which
    // makes 10 in all. The 9 attempts under Testid 13 are still in the table and must not enter
    // any of these numbers.
    attempt("20240101", 1, 2);
    attempt("20240102", 1, 3);
    attempt("20240102", 5, 1);
    attempt("20240101", 0, 4);
    // The grid is filled while the window loads, so the new rows show only after another login.
    // The grid pointer belongs to the former form and is fetched again.
    logInAs(QStringLiteral("2024t1"));
    grid = form->GrdTBLTimes;
    // Columns 1 to 5 match Testid 1 to 5, but the comprehensive test, Testid 0, stands in column
    // 6. The column number is therefore not the Testid throughout.
    const char *captions[] = {"", "第一章", "第二章", "第三章", "第四章", "第五章", "综合测试", "合计"};
    const char *counts[] = {"", "5", "0", "0", "0", "1", "4", "10"};
    ASSERT_EQ(grid->gridRows(), 3);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid->caption(c), QString::fromUtf8(captions[c]));
        EXPECT_EQ(grid->cellText(1, c), QString());
        EXPECT_EQ(grid->cellText(2, c), QString::fromUtf8(counts[c])) << c;
        EXPECT_EQ(grid->columnWidth(c), platform::twipsToPixels(c == 0 ? 500 : 1000));
    }
    EXPECT_EQ(grid->item(2, 7)->textAlignment(), int(Qt::AlignCenter));
    // The argument is a Testid and not a column: 0 asks for the comprehensive test and gives its 4
    // attempts.
    EXPECT_EQ(form->attemptSum(0), 4);
}

TEST_P(ManageTest, PartBoxesAtLoad)
{
    logInAs(QStringLiteral("2024s2"));
    // Seventeen entries: five chapters, the comprehensive test, the written examination and ten
    // experiments.
    EXPECT_EQ(form->CmbZJ1->count(), 17);
    EXPECT_EQ(form->CmbZJ1->currentText(), QStringLiteral("第一章"));
    EXPECT_EQ(form->CmbZJ1->itemText(16), QStringLiteral("实验十"));
    EXPECT_TRUE(form->CmbZJ1->isEditable());
    // The same 17 parts and four grade schemes make 21. The schemes are not all at the end: two
    // stand at 7 and 8, before the experiments at 9 to 18, and two at 19 and 20. Code that tells
    // parts from schemes by position has to allow for the gap.
    ASSERT_EQ(form->CmbZJ2->count(), 21);
    EXPECT_EQ(form->CmbZJ2->currentText(), QStringLiteral("第一章"));
    EXPECT_EQ(form->CmbZJ2->itemText(7), QStringLiteral("无卷面无实验"));
    EXPECT_EQ(form->CmbZJ2->itemText(8), QStringLiteral("有卷面无实验"));
    EXPECT_EQ(form->CmbZJ2->itemText(19), QStringLiteral("无卷面有实验"));
    EXPECT_EQ(form->CmbZJ2->itemText(20), QStringLiteral("有卷面有实验"));
    // The prompt is shown in the edit field but is not one of the list entries, so the box starts
    // without a usable part.
    EXPECT_EQ(form->combo1->currentText(), QStringLiteral("请选择要添加的成绩"));
    // These entries are spelled 试验, while the other two boxes write 实验. The captions are compared
    // as text, so the two spellings are not interchangeable.
    EXPECT_EQ(items(form->combo1),
              (QStringList{QStringLiteral("卷面成绩"), QStringLiteral("试验七"), QStringLiteral("试验八")}));
    // Choosing the first class part at load opens nothing.
    EXPECT_EQ(platform::FormRegistry::loadedCount(), 1);
    EXPECT_TRUE(messages.calls().empty());
}

// --- Account creation --------------------------------------------------------------------

TEST_P(ManageTest, PrefixRuleComesBeforeTheEmptyBoxes)
{
    // The prefix is compared with the id as typed, before trimming: " 20240150" begins with a
    // blank and 202, so it fails. An empty id fails the same way for the 2024 administrators, who
    // hear of the prefix first. admin has no prefix rule and gets 请输入学号. "2024   " passes both
    // checks and stops at the empty name.
    const struct {
        const char *admin;
        const char *id;
        const char *message;
    } cases[] = {
        {"2024t1", "", "输入学号的前4位应和您的相同（2024）"},
        {"2024t1", " 20240150", "输入学号的前4位应和您的相同（2024）"},
        {"2024t1", "20250150", "输入学号的前4位应和您的相同（2024）"},
        {"2024s2", "2025x", "输入学号的前4位应和您的相同（2024）"},
        {"admin", "", "请输入学号"},
        {"admin", "   ", "请输入学号"},
        {"2024t1", "2024   ", "请输入姓名"},
    };
    // Each case logs in anew, so the other boxes are empty and the last case really ends at the
    // name.
    for (const auto &c : cases) {
        logInAs(QString::fromUtf8(c.admin));
        messages.clear();
        form->TxtID->setText(QString::fromUtf8(c.id));
        form->CmdOKAdd->click();
        ASSERT_EQ(messages.calls().size(), 1u) << c.admin << " [" << c.id << "]";
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("数据不完整"));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 6);
}

TEST_P(ManageTest, RequiredBoxesInOrder)
{
    logInAs(QStringLiteral("2024t1"));
    QLineEdit *boxes[] = {form->TxtName, form->TxtPWD, form->TxtDepartment, form->TxtClass};
    const char *texts[] = {"请输入姓名", "请输入密码", "请输入系别", "请输入班级"};
    form->TxtID->setText(QStringLiteral("20240150"));
    // Each round sees the notice for box i twice, once empty and once holding blanks, then fills
    // it so that the next round stops at the box after it. The last box is filled without another
    // click, so no account is created.
    for (int i = 0; i < 4; ++i) {
        messages.clear();
        form->CmdOKAdd->click();
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(texts[i]));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("数据不完整"));
        boxes[i]->setText(QStringLiteral("  ")); // blanks only still count as empty
        form->CmdOKAdd->click();
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(texts[i]));
        boxes[i]->setText(QStringLiteral("x"));
    }
    EXPECT_EQ(userRows(QStringLiteral("20240150")), 0);
}

TEST_P(ManageTest, CreationWritesTheAccountAnd17ZeroRowsButNoScoreRow)
{
    logInAs(QStringLiteral("2024t1"));
    fillNewAccount(QStringLiteral("20240150"));
    form->CmdOKAdd->click();
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));

    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("SELECT * FROM user_info WHERE UserID = ?"), {QStringLiteral("20240150")}));
    Recordset &rs = DbRecordset();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("UserName")), QStringLiteral("赵六"));
    EXPECT_EQ(rs.text(QStringLiteral("Department")), QStringLiteral("数学系"));
    EXPECT_EQ(rs.text(QStringLiteral("Class")), QStringLiteral("2402"));
    // The level box was not touched, so the account is a student's, level 0.
    EXPECT_EQ(rs.integer(QStringLiteral("Ifadmin")), 0);
    EXPECT_EQ(rs.integer(QStringLiteral("State")), 0);
    // The password was typed as " secret ". It is stored as a hash of the trimmed text, which is
    // why secret alone has to match.
    const QString pwd = rs.text(QStringLiteral("Pwd"));
    EXPECT_TRUE(IsPasswordHash(pwd));
    EXPECT_EQ(VerifyPassword(pwd, QStringLiteral("secret")), PasswordCheck::Match);

    // Analysis tables 0 to 6 use their own number as Testid. Together with the ten experiment
    // tables below they make the 17 zero rows.
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(count(analysisTableName(c), QStringLiteral("20240150")), 1) << c;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Testid FROM %1 WHERE Userid = ?").arg(analysisTableName(c)),
                         {QStringLiteral("20240150")})
                      .toInt(),
                  c);
        EXPECT_EQ(scoreOf(analysisTableName(c), QStringLiteral("20240150")), 0);
    }
    // Experiment n is stored under Testid 10 + n, so the ten tables hold 11 to 20 and cannot
    // collide with the analysis tables' 0 to 6.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(count(experimentTableName(n), QStringLiteral("20240150")), 1) << n;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Testid FROM %1 WHERE Userid = ?").arg(experimentTableName(n)),
                         {QStringLiteral("20240150")})
                      .toInt(),
                  10 + n);
    }
    // exam_score holds attempts, and a new account has made none. A zero row here would turn up as
    // an attempt record.
    EXPECT_EQ(count(QStringLiteral("exam_score"), QStringLiteral("20240150")), 0);
    // The boxes keep the new account's data.
    EXPECT_EQ(form->TxtID->text(), QStringLiteral("20240150"));
    EXPECT_EQ(form->TxtName->text(), QStringLiteral(" 赵六 "));
}

// The account form stores ids and passwords by the login's rule: blanks around them
// dropped, no control or format character inside.
TEST_P(ManageTest, IdsAndPasswordsTheLoginWouldRefuseAreNotStored)
{
    // admin has no prefix rule. For a 2024 administrator the id with leading blanks, used further
    // down, would be stopped by that rule before the trimming could be seen.
    logInAs(QStringLiteral("admin"));
    const QChar zeroWidth(0x200B);
    // The id ending in a tab is refused and not shortened. QString::trimmed() would drop the tab
    // without a word, so the check has to see the text before any such trimming.
    struct Case {
        QString id, password, message;
    } cases[] = {
        {QStringLiteral("2024") + zeroWidth + QStringLiteral("0199"), QStringLiteral("secret"),
         QStringLiteral("学号中不能含有控制字符或不可见字符！")},
        {QStringLiteral("20240199\t"), QStringLiteral("secret"),
         QStringLiteral("学号中不能含有控制字符或不可见字符！")},
        {QStringLiteral("20240199"), QStringLiteral("sec") + QChar(0x200D) + QStringLiteral("ret"),
         QStringLiteral("密码中不能含有控制字符或不可见字符！")},
        {QStringLiteral("20240199"), QStringLiteral("secret") + QChar(0x7F),
         QStringLiteral("密码中不能含有控制字符或不可见字符！")},
    };
    for (const Case &c : cases) {
        fillNewAccount(c.id);
        form->TxtPWD->setText(c.password);
        messages.clear();
        form->CmdOKAdd->click();
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << qPrintable(c.id);
        // The pattern allows for anything between 2024 and 0199 and after them, so it also finds
        // an id stored with its hidden character, which an exact comparison would miss.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID LIKE '2024%0199%'")).toInt(), 0);
    }
    // Blanks around both are dropped as the login drops them.
    fillNewAccount(QStringLiteral("  20240199 "));
    messages.clear();
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    EXPECT_EQ(VerifyPassword(
                  scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("20240199")})
                      .toString(),
                  QStringLiteral("secret")),
              PasswordCheck::Match);

    // The password change likewise.
    messages.clear();
    // The old password is right and both new ones agree, so the hidden character is all that can
    // stop the change. The old password must still verify afterwards.
    const QString newPassword = QStringLiteral("new") + QChar(0xFEFF) + QStringLiteral("pw");
    form->TxtOldPWD->setText(QStringLiteral("rootpw"));
    form->TxtNewPWD->setText(newPassword);
    form->TxtNewPWD2->setText(newPassword);
    form->cmdOK->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("新口令中不能含有控制字符或不可见字符！")});
    EXPECT_EQ(
        VerifyPassword(
            scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("admin")}).toString(),
            QStringLiteral("rootpw")),
        PasswordCheck::Match);
}

TEST_P(ManageTest, NamesDepartmentsAndClassesFollowTheRuleOfIdsToo)
{
    logInAs(QStringLiteral("admin"));
    // Pointers to members name the boxes, not particular widgets, so the table can be written once
    // and applied to whatever form is current.
    const struct {
        QLineEdit *FrmManage::*box;
        const char *field;
    } boxes[] = {{&FrmManage::TxtName, "姓名"}, {&FrmManage::TxtDepartment, "系别"}, {&FrmManage::TxtClass, "班级"}};
    // Three boxes times seven characters give 21 refusals. U+E0041 lies outside the basic plane
    // and takes two QChars, so a rule that looks at single QChars would see two surrogates and not
    // the tag character.
    for (const auto &b : boxes) {
        // Zero-width space and joiner, byte-order mark, right-to-left override, soft
        // hyphen, a tag character, a tab.
        for (const QString &invisible :
             {QString(QChar(0x200B)), QString(QChar(0x200D)), QString(QChar(0xFEFF)), QString(QChar(0x202E)),
              QString(QChar(0x00AD)), QString::fromUcs4(U"\U000E0041"), QStringLiteral("\t")}) {
            SCOPED_TRACE(b.field);
            fillNewAccount(QStringLiteral("20240199"));
            QLineEdit *box = form->*b.box;
            // The character stands between visible ones, so trimming the ends cannot remove it and
            // the text has to be refused.
            box->setText(QStringLiteral("2402") + invisible + QStringLiteral("班"));
            messages.clear();
            form->CmdOKAdd->click();
            EXPECT_EQ(messages.texts(),
                      QStringList{QString::fromUtf8(b.field) + QStringLiteral("中不能含有控制字符或不可见字符！")});
            EXPECT_EQ(userRows(QStringLiteral("20240199")), 0);
        }
    }
    // Blanks around them are dropped.
    fillNewAccount(QStringLiteral("20240199"));
    form->TxtDepartment->setText(QStringLiteral("  数学系 "));
    messages.clear();
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {QStringLiteral("20240199")}),
              QStringLiteral("赵六"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Department FROM user_info WHERE UserID = ?"), {QStringLiteral("20240199")}),
              QStringLiteral("数学系"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Class FROM user_info WHERE UserID = ?"), {QStringLiteral("20240199")}),
              QStringLiteral("2402"));
}

// An id of ideographic spaces alone is empty, and an id with full-width characters
// ("１２" reads as 12, and nobody who types 12 finds it) is refused: typed into the window
// as an input method commits it.
TEST_P(ManageTest, BlankAndFullWidthIdsAreRefused)
{
    const QString fullWidth = QStringLiteral("学号中不能含有全角字符！");
    // The title tells the two outcomes apart: an id of blanks counts as missing data, a full-width
    // one gets a plain notice. U+3000 is dropped at the ends but counts as a full-width character
    // inside the id, as in the case with 2024 and 0199 on either side of it.
    struct Case {
        const char *admin;
        QString id, message, title;
    } cases[] = {
        {"admin", QString(QChar(0x3000)), QStringLiteral("请输入学号"), QStringLiteral("数据不完整")},
        {"admin", QStringLiteral(" \u3000\u3000 "), QStringLiteral("请输入学号"), QStringLiteral("数据不完整")},
        {"admin", QStringLiteral("１２"), fullWidth, QStringLiteral("提示")},
        {"admin", QStringLiteral("２０２４０１９９"), fullWidth, QStringLiteral("提示")},
        {"admin", QStringLiteral("ａｄｍｉｎ"), fullWidth, QStringLiteral("提示")},
        {"admin", QStringLiteral("2024\u30000199"), fullWidth, QStringLiteral("提示")},
        {"admin", QStringLiteral("\u30002024\u30000199\u3000"), fullWidth, QStringLiteral("提示")},
        {"2024t1", QStringLiteral("2024０１９９"), fullWidth, QStringLiteral("提示")}, // past the prefix rule
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        logInAs(QString::fromLatin1(c.admin));
        // The other boxes get valid texts, so the id alone can cause the notice. The id box stays
        // empty for typing.
        fillNewAccount(QString());
        form->TxtID->setFocus();
        typeText(form->TxtID, c.id);
        // Makes sure the typed text arrived unchanged. If the box had altered it, the refusal
        // below would say nothing about the rule.
        ASSERT_EQ(form->TxtID->text(), c.id);
        messages.clear();
        QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_EQ(messages.calls()[0].title, c.title);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 6);
    // The half-width id is stored.
    fillNewAccount(QString());
    typeText(form->TxtID, QStringLiteral("20240199"));
    messages.clear();
    QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    EXPECT_EQ(userRows(QStringLiteral("20240199")), 1);
}

// The ideographic blank (U+3000) around an id, name, department or class is dropped as
// U+0020 is: typed with an input method it is as invisible, and "　2401　" would be
// another class than 2401. A text of such blanks alone is empty; a password keeps it.
TEST_P(ManageTest, IdeographicBlanksAroundTheTextsAreDropped)
{
    const QString ideographic(QChar(0x3000));
    // Mixes both kinds of blank. Trimming one kind and then the other once would leave some
    // behind, so both have to be taken in the same pass.
    const QString around = ideographic + QStringLiteral(" ") + ideographic;
    // Each box holding blanks alone is refused as an empty one is.
    const struct {
        QLineEdit *FrmManage::*box;
        const char *message;
    } empties[] = {{&FrmManage::TxtID, "请输入学号"},
                   {&FrmManage::TxtName, "请输入姓名"},
                   {&FrmManage::TxtDepartment, "请输入系别"},
                   {&FrmManage::TxtClass, "请输入班级"}};
    logInAs(QStringLiteral("admin"));
    // Every box but the tested one holds a valid text, so the notice has to name that box.
    for (const auto &e : empties) {
        SCOPED_TRACE(e.message);
        fillNewAccount(QStringLiteral("20240199"));
        (form->*e.box)->setText(ideographic);
        messages.clear();
        form->CmdOKAdd->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(e.message)});
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("数据不完整"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_info")).toInt(), 6);

    // Typed around every text, they are dropped before the width and full-width rules;
    // the password keeps its own.
    fillNewAccount(QString());
    // typeText inserts at the cursor and does not replace, so the texts left by fillNewAccount
    // have to go first.
    for (QLineEdit *box : {form->TxtName, form->TxtDepartment, form->TxtClass})
        box->clear();
    typeText(form->TxtID, around + QStringLiteral("20240172") + ideographic);
    typeText(form->TxtName, ideographic + QStringLiteral("张八") + ideographic);
    typeText(form->TxtDepartment, around + QStringLiteral("数学系") + ideographic);
    typeText(form->TxtClass, ideographic + QStringLiteral("数学2班") + around);
    form->TxtPWD->setText(ideographic + QStringLiteral("pw") + ideographic);
    messages.clear();
    QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    ASSERT_TRUE(OpenRecordset(QStringLiteral("SELECT UserName, Department, Class, Pwd FROM user_info WHERE UserID = ?"),
                              {QStringLiteral("20240172")}));
    ASSERT_FALSE(DbRecordset().eof());
    EXPECT_EQ(DbRecordset().text(QStringLiteral("UserName")), QStringLiteral("张八"));
    EXPECT_EQ(DbRecordset().text(QStringLiteral("Department")), QStringLiteral("数学系"));
    EXPECT_EQ(DbRecordset().text(QStringLiteral("Class")), QStringLiteral("数学2班"));
    const QString hash = DbRecordset().text(QStringLiteral("Pwd"));
    // For a password U+3000 is part of the secret, unlike U+0020 at its ends: the text with its
    // blanks matches and pw alone does not.
    EXPECT_EQ(VerifyPassword(hash, ideographic + QStringLiteral("pw") + ideographic), PasswordCheck::Match);
    EXPECT_EQ(VerifyPassword(hash, QStringLiteral("pw")), PasswordCheck::Mismatch);

    // A score entered for the id typed with them goes to the account.
    messages.clear();
    // The score form has to clean the id the same way as the account form. Otherwise it would look
    // for an id with blanks and not find the account just created.
    enterScore(QStringLiteral("卷面成绩"), ideographic + QStringLiteral("20240172 "), QStringLiteral("88"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加卷面成绩成功！")});
    EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240172")), 88);
}

// A creation whose commit answer is lost while the catalog stays out of reach may have
// been stored (here it was): the administrator is told so, not that nothing was saved.
TEST_P(ManageTest, ACreationWhoseAnswerIsLostIsToldItMayBeStored)
{
    logInAs(QStringLiteral("2024t1"));
    fillNewAccount(QStringLiteral("20240150"));
    // settings() gives access to the live settings, so a copy is taken before the callback changes
    // them.
    const Settings kept = settings();
    // With no wait between attempts and a patience of 300 in place of the usual 30000, giving up
    // takes little time.
    setReconnectWaitForTests(0, 0);
    setLostCommitPatienceForTests(300);
    // The commit goes through and its answer is then lost. The callback changes both the file name
    // and the database name, so the window cannot reconnect to find out what happened, whichever
    // kind of catalog this run uses.
    setCommitFaultForTests(CommitFault::AnswerLostAfterCommit, [] {
        settings().sqliteFile = QStringLiteral("/nonexistent-kestrum-folder/exam_AdvancedAlgebra.sqlite");
        settings().databaseName = QStringLiteral("kestrum_absent_catalog");
    });
    form->CmdOKAdd->click();
    // The settings come back before the connection is reset, so the next query opens the real
    // catalog. The waits are put back too, because they hold for the tests that run afterwards.
    settings() = kept;
    ResetConnection();
    setLostCommitPatienceForTests(30000);
    setReconnectWaitForTests(50, 500);
    EXPECT_EQ(messages.texts(), QStringList{changeMayBeStoredMessage()});
    // The row is there, which is why the notice may not claim that nothing was saved.
    EXPECT_EQ(userRows(QStringLiteral("20240150")), 1);
}

TEST_P(ManageTest, TheLevelBoxGivesTheLevel)
{
    logInAs(QStringLiteral("admin"));
    fillNewAccount(QStringLiteral("boss2"));
    // The list index is the stored level: 0 for 学生, 1 for 管理员, 2 for 超级管理员. A reordered list would
    // give accounts the wrong rights.
    form->CmbIf->setCurrentIndex(2);
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("增加信息成功！"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {QStringLiteral("boss2")}).toInt(), 2);
    logInAs(QStringLiteral("2024s2"));
    fillNewAccount(QStringLiteral("2024a1"));
    form->CmbIf->setCurrentIndex(1);
    form->CmdOKAdd->click();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {QStringLiteral("2024a1")}).toInt(),
        1);
}

TEST_P(ManageTest, AnExistingIdIsRefusedAndGetsNoZeroRows)
{
    // Removes one zero row of an existing account. If a creation wrote zero rows before finding
    // that the id is taken, the row would come back and the count below would be 1.
    ASSERT_TRUE(
        ExecuteSql(QStringLiteral("DELETE FROM exam_experiment_05 WHERE Userid = ?"), {QStringLiteral("20240101")}));
    logInAs(QStringLiteral("2024t1"));
    fillNewAccount(QStringLiteral("20240101"));
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("用户已经存在！")});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(count(QStringLiteral("exam_experiment_05"), QStringLiteral("20240101")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {QStringLiteral("20240101")})
                  .toString(),
              QStringLiteral("张三"));
}

TEST_P(ManageTest, AZeroRowLeftBehindStaysAsItIs)
{
    // A score row without an account, under Testid 10 + 3. Creating the account has to fill in the
    // missing rows and neither duplicate this one nor set its 55 back to 0.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("INSERT INTO exam_experiment_03 (Userid, Testid, Score) VALUES (?, 13, 55)"),
                      {QStringLiteral("20240160")}));
    logInAs(QStringLiteral("2024t1"));
    fillNewAccount(QStringLiteral("20240160"));
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("增加信息成功！"));
    EXPECT_EQ(count(QStringLiteral("exam_experiment_03"), QStringLiteral("20240160")), 1);
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_03"), QStringLiteral("20240160")), 55);
}

TEST_P(ManageTest, AFailedCreationStoresNothingAndSaysSo)
{
    // One zero-row table cannot take its row: the account must not be stored
    // without it, and the administrator must not be told it was.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE exam_experiment_10")));
    logInAs(QStringLiteral("2024t1"));
    fillNewAccount(QStringLiteral("20240170"));
    form->CmdOKAdd->click();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_NE(messages.lastText(), QStringLiteral("增加信息成功！"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("增加信息失败，未保存任何数据！"));
    EXPECT_EQ(userRows(QStringLiteral("20240170")), 0);
    // The account and its zero rows are stored together or not at all, so rows written before the
    // failure have to be rolled back. The dropped table is left out because it can no longer be
    // queried.
    for (const QString &table : zeroRowTableNames()) {
        if (table != QLatin1String("exam_experiment_10")) {
            EXPECT_EQ(count(table, QStringLiteral("20240170")), 0) << qPrintable(table);
        }
    }
}

TEST_P(ManageTest, TheWebPageButtonsOpenTheirPagesOrSaySo)
{
    logInAs(QStringLiteral("2024t1"));
    settings().webLearning = QStringLiteral("https://learn.example.edu/");
    settings().webHelp = QStringLiteral("https://help.example.edu/");
    settings().webQuestions = QString();
    PageRecorder browser;
    // The handler applies to the whole process and to one URL scheme, and names its slot as text,
    // so a renamed slot would not be noticed when compiling.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    QTest::mouseClick(form->help, Qt::LeftButton);
    EXPECT_TRUE(messages.calls().empty());
    // The handler is still in place here, so an unset address has to be caught before any page is
    // opened. The recorded list below shows that this click added nothing.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    // Removed before browser goes out of scope, since the handler would otherwise keep pointing to
    // an object that no longer exists. It also makes the last click of the test fail to find a
    // taker.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://learn.example.edu/")),
                                           QUrl(QStringLiteral("https://help.example.edu/"))}));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("尚未设置该网页的地址，请与管理员联系！")});
    messages.clear();
    QTest::mouseClick(form->help, Qt::LeftButton); // no browser takes it now
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法打开浏览器，请检查本机的默认浏览器设置！")});
}

TEST_P(ManageTest, AfterACreationTheNextAccountStartsAsAStudent)
{
    logInAs(QStringLiteral("admin"));
    fillNewAccount(QStringLiteral("boss3"));
    form->CmbIf->setCurrentIndex(1);
    QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("增加信息成功！"));
    EXPECT_EQ(form->CmbIf->currentText(), QStringLiteral("学生"));
    // The administrator only changes the id for the next account: it is a student's.
    form->TxtID->setText(QStringLiteral("boss4"));
    QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {QStringLiteral("boss3")}).toInt(), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {QStringLiteral("boss4")}).toInt(), 0);
    // A creation stopped by a notice keeps the choice the administrator made.
    form->CmbIf->setCurrentIndex(1);
    form->TxtName->clear();
    QTest::mouseClick(form->CmdOKAdd, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("请输入姓名"));
    EXPECT_EQ(form->CmbIf->currentText(), QStringLiteral("管理员"));
}

TEST_P(ManageTest, TextsLongerThanTheirColumnsAreRefused)
{
    logInAs(QStringLiteral("admin"));
    // The width counts characters and not bytes: 64 times 文 takes 192 bytes in UTF-8 and still has
    // to fit.
    const QString longest = QString(UserTextColumnWidth, QChar(0x6587)); // 文 × the width
    const QString tooLong = longest + QChar(0x6587);
    const struct {
        QLineEdit *box;
        const char *message;
    } cases[] = {{form->TxtID, "学号不能超过64个字符"},
                 {form->TxtName, "姓名不能超过64个字符"},
                 {form->TxtDepartment, "系别不能超过64个字符"},
                 {form->TxtClass, "班级不能超过64个字符"}};
    for (const auto &c : cases) {
        messages.clear();
        // Refilled for each case, so the box from the case before is valid again and one text
        // alone is too long.
        fillNewAccount(QStringLiteral("long1"));
        c.box->setText(tooLong);
        form->CmdOKAdd->click();
        ASSERT_EQ(messages.calls().size(), 1u) << c.message;
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("数据不完整"));
        EXPECT_EQ(userRows(QStringLiteral("long1")), 0);
        // For the id box the too long text itself would have been the key, so that id is looked up
        // as well as long1.
        EXPECT_EQ(userRows(tooLong), 0);
    }
    // Exactly the width, with blanks around it, is stored whole.
    messages.clear();
    fillNewAccount(QStringLiteral("long1"));
    // 67 characters are typed and 64 remain after trimming, so the length has to be measured on
    // the trimmed text.
    form->TxtName->setText(QStringLiteral("  ") + longest + QStringLiteral(" "));
    form->CmdOKAdd->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加信息成功！")});
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {QStringLiteral("long1")}).toString(),
        longest);
}

TEST_P(ManageTest, EditablePartBoxesDoNotCompleteATypedText)
{
    logInAs(QStringLiteral("admin"));
    // Qt gives an editable combo box a completer of its own, which fills in the first matching
    // entry while typing. It has to be taken away, or 试验 could become 试验七 and the score would go
    // to the wrong part.
    for (QComboBox *box : {form->CmbZJ1, form->CmbZJ2, form->combo1})
        EXPECT_EQ(box->completer(), nullptr);
    // "试验" typed into the score part stays "试验": no score is stored for "试验七".
    form->s->setCurrentIndex(2);
    // Keyboard focus takes effect only in the active window, so the form is activated before the
    // box gets the focus.
    QApplication::setActiveWindow(form);
    form->combo1->setFocus();
    form->combo1->lineEdit()->clear();
    typeText(form->combo1->lineEdit(), QStringLiteral("试验"));
    QTest::keyClick(form->combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form->combo1->currentText(), QStringLiteral("试验"));
    form->num->setText(QStringLiteral("20240101"));
    form->sco->setText(QStringLiteral("77"));
    QTest::mouseClick(form->add, Qt::LeftButton);
    // A text that is none of the score parts is passed over without a notice, so the two scores
    // below are what shows that nothing was stored.
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_07"), QStringLiteral("20240101")), 0);
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_08"), QStringLiteral("20240101")), 0);
    // Appended to the text still in the box, this completes 试验七, and the same click now stores the
    // 77.
    typeText(form->combo1->lineEdit(), QStringLiteral("七"));
    QTest::mouseClick(form->add, Qt::LeftButton);
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_07"), QStringLiteral("20240101")), 77);
}

TEST_P(ManageTest, EnterInTheClassPartBoxChoosesNoScheme)
{
    logInAs(QStringLiteral("admin"));
    form->s->setCurrentIndex(2);
    form->TxtClass2->setText(QStringLiteral("2401"));
    form->CmbZJ2->setFocus();
    // The typed text equals a scheme caption, and a class is filled in, so nothing but the way it
    // was entered keeps the window from opening. Return goes to the edit field and the keypad's
    // Enter to the box, since either can have the focus.
    form->CmbZJ2->lineEdit()->clear();
    typeText(form->CmbZJ2->lineEdit(), QStringLiteral("有卷面有实验"));
    QTest::keyClick(form->CmbZJ2->lineEdit(), Qt::Key_Return);
    QTest::keyClick(form->CmbZJ2, Qt::Key_Enter);
    settle();
    EXPECT_EQ(launched(QStringLiteral("FrmZPCJ1")), nullptr);
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(platform::FormRegistry::loadedCount(), 1);
    // Choosing the scheme in the list still opens it.
    chooseClassPart(QStringLiteral("有卷面有实验"));
    EXPECT_NE(launched(QStringLiteral("FrmZPCJ1")), nullptr);
}

TEST_P(ManageTest, MovingThroughTheClassPartBoxOpensNothing)
{
    logInAs(QStringLiteral("admin"));
    form->s->setCurrentIndex(2);
    form->TxtClass2->setText(QStringLiteral("2401"));
    form->activateWindow();
    form->CmbZJ2->setFocus();
    const int count = form->CmbZJ2->count();
    const QStringList schemes{QStringLiteral("无卷面无实验"), QStringLiteral("有卷面无实验"),
                              QStringLiteral("无卷面有实验"), QStringLiteral("有卷面有实验")};
    // Runs pending events before looking, so a window opened with a delay would be found too. The
    // one loaded form is the home window itself.
    auto nothingOpened = [&] {
        settle();
        EXPECT_EQ(platform::FormRegistry::loadedCount(), 1);
        EXPECT_TRUE(messages.calls().empty());
    };
    // Down to the end and up to the start again, through all four schemes.
    QStringList passed;
    // From entry 0 twenty presses reach the last of the 21 entries. The extra one shows that the
    // box stops there and does not wrap round.
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(form->CmbZJ2, Qt::Key_Down);
        passed << form->CmbZJ2->currentText();
    }
    EXPECT_EQ(form->CmbZJ2->currentIndex(), count - 1);
    // Shows that the keys really passed the schemes. Without this the check that nothing opened
    // could pass with a box that had not moved.
    for (const QString &scheme : schemes)
        EXPECT_TRUE(passed.contains(scheme)) << qPrintable(scheme);
    nothingOpened();
    // These keys go to the edit field and not to the box, since that is where they arrive while a
    // user is typing.
    for (int i = 0; i < count; ++i)
        QTest::keyClick(form->CmbZJ2->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(form->CmbZJ2->currentIndex(), 0);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(form->CmbZJ2, Qt::Key_PageDown);
    nothingOpened();
    // The wheel moves through the list the same way.
    const QPoint centre = form->CmbZJ2->rect().center();
    // 120 is one notch of the wheel. The first ten events turn it up and the other eleven down, so
    // the selection moves through the list in both directions.
    for (int i = 0; i < count; ++i) {
        QWheelEvent wheel(centre, form->CmbZJ2->mapToGlobal(centre), QPoint(), QPoint(0, i < count / 2 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->CmbZJ2, &wheel);
    }
    nothingOpened();
    // Without a class, passing a scheme says nothing either.
    form->TxtClass2->clear();
    form->CmbZJ2->setCurrentIndex(0);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(form->CmbZJ2, Qt::Key_Down);
    nothingOpened();

    // A scheme the arrows stopped at is chosen with Enter.
    form->TxtClass2->setText(QStringLiteral("2401"));
    // The presses above end at entry 20, which is this scheme, so the loop is already satisfied.
    // It keeps the step right if the order of the list changes.
    while (form->CmbZJ2->currentText() != QStringLiteral("有卷面有实验"))
        QTest::keyClick(form->CmbZJ2, Qt::Key_Up);
    nothingOpened();
    // Enter accepts the entry the arrows stopped at, but not a text typed to look like it. The box
    // has to remember how the current text came about.
    QTest::keyClick(form->CmbZJ2, Qt::Key_Return);
    settle();
    ASSERT_NE(launched(QStringLiteral("FrmZPCJ1")), nullptr);
    // The scheme window is closed again because nothingOpened() expects the home to be the one
    // loaded form.
    platform::FormRegistry::unloadForm(launched(QStringLiteral("FrmZPCJ1")));
    settle();
    // A part caption chosen with Enter opens nothing.
    QTest::keyClick(form->CmbZJ2, Qt::Key_Up);
    // One step up from entry 20 is another scheme at 19, so the loop goes on to 实验十 at 18, the
    // first plain part.
    while (schemes.contains(form->CmbZJ2->currentText()))
        QTest::keyClick(form->CmbZJ2, Qt::Key_Up);
    QTest::keyClick(form->CmbZJ2, Qt::Key_Return);
    nothingOpened();

    // In the open list the arrows move the highlight; a click on a scheme chooses it.
    form->CmbZJ2->setCurrentIndex(0);
    form->CmbZJ2->showPopup();
    QAbstractItemView *view = form->CmbZJ2->view();
    ASSERT_TRUE(view->isVisible());
    for (int i = 0; i < count - 1; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    nothingOpened();
    const int scheme = form->CmbZJ2->findText(QStringLiteral("无卷面有实验"));
    // An entry scrolled out of sight has a rectangle outside the visible area, and a click on its
    // centre would miss it.
    view->scrollTo(view->model()->index(scheme, 0));
    // The click goes to the viewport because item views receive their mouse events there;
    // visualRect is in its coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(scheme, 0)).center());
    settle();
    EXPECT_NE(launched(QStringLiteral("FrmPSCJ1")), nullptr);
}

TEST_P(ManageTest, ResetButtonsEmptyTheirBoxes)
{
    logInAs(QStringLiteral("admin"));
    fillNewAccount(QStringLiteral("x1"));
    form->CmbIf->setCurrentIndex(2);
    form->CmdClearAdd->click();
    for (QLineEdit *box : {form->TxtID, form->TxtName, form->TxtPWD, form->TxtDepartment, form->TxtClass})
        EXPECT_TRUE(box->text().isEmpty());
    // The form starts over as a student's: the level is chosen anew for each account.
    EXPECT_EQ(form->CmbIf->currentText(), QStringLiteral("学生"));
    for (QLineEdit *box : {form->TxtOldPWD, form->TxtNewPWD, form->TxtNewPWD2})
        box->setText(QStringLiteral("x"));
    form->CmdClear->click();
    for (QLineEdit *box : {form->TxtOldPWD, form->TxtNewPWD, form->TxtNewPWD2})
        EXPECT_TRUE(box->text().isEmpty());
}

// --- Password change ---------------------------------------------------------------------

TEST_P(ManageTest, PasswordChangeChecks)
{
    logInAs(QStringLiteral("2024t1"));
    // The cases follow the order of the checks: old password, new one, confirmation, equality, and
    // last whether the old one is right. The two new texts are compared as typed, so n1 and "n1 "
    // differ, although the blank would be dropped when storing.
    const struct {
        const char *old;
        const char *fresh;
        const char *again;
        const char *message;
        const char *title;
    } cases[] = {
        {"", "", "", "旧口令不能为空！", "提示"},
        {"adminpw", "", "", "新口令不能为空！", "提示"},
        // Blanks only would be stored as an empty password that no login accepts.
        {"adminpw", "   ", "   ", "新口令不能为空！", "提示"},
        {"adminpw", "n1", "", "口令确认不能为空！", "提示"},
        {"adminpw", "n1", "n1 ", "密码输入有错误！", "提示"},
        {"wrong", "n1", "n1", "密码更新失败请重新输入！", "更新失败"},
    };
    for (const auto &c : cases) {
        messages.clear();
        form->TxtOldPWD->setText(QString::fromUtf8(c.old));
        form->TxtNewPWD->setText(QString::fromUtf8(c.fresh));
        form->TxtNewPWD2->setText(QString::fromUtf8(c.again));
        form->cmdOK->click();
        ASSERT_EQ(messages.calls().size(), 1u) << c.message;
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].title, QString::fromUtf8(c.title));
    }
    // After all the refusals the old password still has to match, so none of the cases changed
    // anything.
    const QString stored =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("2024t1")}).toString();
    EXPECT_EQ(VerifyPassword(stored, QStringLiteral("adminpw")), PasswordCheck::Match);

    messages.clear();
    // Blanks around the old password are ignored, and " n2 " is stored as n2, the form in which
    // the login looks for it.
    form->TxtOldPWD->setText(QStringLiteral(" adminpw "));
    form->TxtNewPWD->setText(QStringLiteral(" n2 "));
    form->TxtNewPWD2->setText(QStringLiteral(" n2 "));
    form->cmdOK->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("密码更新成功！")});
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("更新成功"));
    const QString changed =
        scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QStringLiteral("2024t1")}).toString();
    EXPECT_TRUE(IsPasswordHash(changed));
    EXPECT_EQ(VerifyPassword(changed, QStringLiteral("n2")), PasswordCheck::Match);
    EXPECT_EQ(form->TxtNewPWD->text(), QStringLiteral(" n2 "));
}

// --- Hand-entered scores -----------------------------------------------------------------

TEST_P(ManageTest, HandEntryChecksItsBoxesFirst)
{
    // Here an empty id is noticed before the prefix, the reverse of the account form: blanks alone
    // give 请输入学号 for 2024t1 too. The prefix is again compared with the text as typed, so a leading
    // blank fails. The untouched prompt is answered with its own words and an empty title.
    const struct {
        const char *admin;
        const char *part;
        const char *id;
        const char *score;
        const char *message;
        const char *title;
        int style;
    } cases[] = {
        {"admin", "卷面成绩", "", "80", "请输入学号", "数据不完整", platform::MsgInformation},
        {"2024t1", "卷面成绩", "  ", "80", "请输入学号", "数据不完整", platform::MsgInformation},
        {"2024t1", "卷面成绩", "20240101", " ", "请输入成绩", "数据不完整", platform::MsgInformation},
        {"2024t1", "卷面成绩", "20250101", "80", "输入学号的前4位应和您的相同（2024）", "数据不完整",
         platform::MsgInformation},
        {"2024t1", "卷面成绩", " 20240101", "80", "输入学号的前4位应和您的相同（2024）", "数据不完整",
         platform::MsgInformation},
        {"2024t1", "请选择要添加的成绩", "20240101", "80", "请选择要添加的成绩", "", platform::MsgOkOnly},
    };
    for (const auto &c : cases) {
        logInAs(QString::fromUtf8(c.admin));
        messages.clear();
        enterScore(QString::fromUtf8(c.part), QString::fromUtf8(c.id), QString::fromUtf8(c.score));
        ASSERT_EQ(messages.calls().size(), 1u) << c.message;
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(messages.calls()[0].style, c.style);
    }
    EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101")), 0);

    // A caption of another list does nothing at all.
    messages.clear();
    // 实验七 is how the report boxes spell it; this form knows 试验七. The unmatched caption ends
    // without a notice and without a stored score.
    enterScore(QStringLiteral("实验七"), QStringLiteral("20240101"), QStringLiteral("80"));
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_07"), QStringLiteral("20240101")), 0);
}

TEST_P(ManageTest, ReenteringAWrittenExaminationScoreReplacesIt)
{
    logInAs(QStringLiteral("2024t1"));
    // The first score over the account's zero row is an addition.
    enterScore(QStringLiteral("卷面成绩"), QStringLiteral("20240101"), QStringLiteral("88"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加卷面成绩成功！")});
    for (const auto &call : messages.calls()) {
        EXPECT_EQ(call.title, QStringLiteral("提示"));
        EXPECT_EQ(call.style, platform::MsgInformation);
    }
    EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101")), 88);
    messages.clear();
    enterScore(QStringLiteral("卷面成绩"), QStringLiteral("20240101"), QStringLiteral(" 91 "));
    // A score other than 0 is already stored, so two notices come in this order: that it exists
    // and that it was changed. The typed " 91 " is trimmed first.
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("该用户卷面成绩已经存在！"), QStringLiteral("该用户卷面成绩已经修改！")}));
    EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101")), 91);
    // The row is updated in place: a second row for the student would make later readings
    // ambiguous. The other student's 0 below shows that the update was limited to one id.
    EXPECT_EQ(count(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101")), 1);
    EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240102")), 0);
}

TEST_P(ManageTest, AMissingExperimentRowIsAdded)
{
    // Takes away the zero rows so that the score has to be inserted. The test after this one
    // covers the other way, an update over a stored 0.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM exam_experiment_07")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM exam_experiment_08")));
    logInAs(QStringLiteral("admin"));
    enterScore(QStringLiteral("试验七"), QStringLiteral("20250101"), QStringLiteral("73"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加实验七成绩成功！")});
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_07"), QStringLiteral("20250101")), 73);
    // An inserted row needs its Testid as well, 10 + 7 = 17, the same value account creation gives
    // it.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Testid FROM exam_experiment_07 WHERE Userid = ?"), {QStringLiteral("20250101")})
            .toInt(),
        17);
    messages.clear();
    enterScore(QStringLiteral("试验八"), QStringLiteral("20250101"), QStringLiteral("100"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加实验八成绩成功！")});
    messages.clear();
    // 100 and 0 are the ends of the allowed range and both are accepted. The stored 100 makes this
    // a change; the new 0 would then count as no score yet.
    enterScore(QStringLiteral("试验八"), QStringLiteral("20250101"), QStringLiteral("0"));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("该用户实验八成绩已经存在！"),
                                             QStringLiteral("该用户实验八成绩已经修改！")}));
    // scoreOf also gives 0 for a missing row. The Testid read below, 10 + 8 = 18, shows that the
    // row is still there.
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_08"), QStringLiteral("20250101")), 0);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Testid FROM exam_experiment_08 WHERE Userid = ?"), {QStringLiteral("20250101")})
            .toInt(),
        18);
}

TEST_P(ManageTest, TheFirstScoreOverTheZeroRowIsAnAddition)
{
    logInAs(QStringLiteral("admin"));
    // The part is chosen as 试验七 or 试验八, but the notices say 实验, so the numeral is kept apart and
    // put into the expected texts.
    for (const QString &part : {QStringLiteral("试验七"), QStringLiteral("试验八")}) {
        const QString table = part == QStringLiteral("试验七") ? QStringLiteral("exam_experiment_07")
                                                               : QStringLiteral("exam_experiment_08");
        const QString number = part == QStringLiteral("试验七") ? QStringLiteral("七") : QStringLiteral("八");
        messages.clear();
        enterScore(part, QStringLiteral("20250101"), QStringLiteral("64"));
        // A stored 0 counts as no score entered yet, so 64 over the zero row is reported as an
        // addition although the row already exists.
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加实验%1成绩成功！").arg(number)});
        EXPECT_EQ(scoreOf(table, QStringLiteral("20250101")), 64);
        EXPECT_EQ(count(table, QStringLiteral("20250101")), 1);
        messages.clear();
        enterScore(part, QStringLiteral("20250101"), QStringLiteral("70"));
        EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("该用户实验%1成绩已经存在！").arg(number),
                                                 QStringLiteral("该用户实验%1成绩已经修改！").arg(number)}));
        EXPECT_EQ(scoreOf(table, QStringLiteral("20250101")), 70);
    }
}

TEST_P(ManageTest, OnlyWholeScoresFrom0To100AreStored)
{
    logInAs(QStringLiteral("2024t1"));
    // The whole text has to be an integer: 80分 may not be read as 80, nor 1e2 as 100, which a
    // conversion to a floating-point number would allow. 101 is the first value above the range.
    for (const char *score : {"150", "101", "-5", "85.5", "八十", "80分", "1e2"}) {
        messages.clear();
        enterScore(QStringLiteral("卷面成绩"), QStringLiteral("20240101"), QString::fromUtf8(score));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("成绩应为0到100之间的整数！")}) << score;
        EXPECT_EQ(scoreOf(QStringLiteral("exam_analyse_06"), QStringLiteral("20240101")), 0) << score;
    }
}

TEST_P(ManageTest, ScoresGoOnlyToExistingAccountsInScope)
{
    logInAs(QStringLiteral("2024t1"));
    // The id has the right prefix, so it gets past that rule and the missing account itself is
    // what stops it. No row may be left behind for an id without an account.
    enterScore(QStringLiteral("卷面成绩"), QStringLiteral("20249999"), QStringLiteral("80"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该用户不存在！")});
    EXPECT_EQ(count(QStringLiteral("exam_analyse_06"), QStringLiteral("20249999")), 0);

    // An administrator of the same prefix, but of a level this administrator does
    // not see.
    messages.clear();
    // 2024s2 has level 2 and the administrator level 1. The matching prefix alone does not give
    // the right to enter a score.
    enterScore(QStringLiteral("试验七"), QStringLiteral("2024s2"), QStringLiteral("80"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您无权添加该用户的成绩！")});
    EXPECT_EQ(scoreOf(QStringLiteral("exam_experiment_07"), QStringLiteral("2024s2")), 0);
}

// --- Launchers ---------------------------------------------------------------------------

TEST_P(ManageTest, StudentListLaunchersSetTheQueryState)
{
    logInAs(QStringLiteral("admin"));
    form->TxtIDQuery->setText(QStringLiteral(" 20240101 "));
    form->CmdQueryID->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("UserID"));
    // The query takes the box as it stands, blanks included; nothing is trimmed at this point.
    EXPECT_EQ(shared().QueryUserId, QStringLiteral(" 20240101 "));
    ASSERT_NE(platform::peek<FrmInfoList>(), nullptr);
    EXPECT_TRUE(platform::peek<FrmInfoList>()->isVisible());
    // Closed after each query, so the next check cannot be met by the list still open from this
    // one.
    platform::unload<FrmInfoList>();

    form->TxtNameQuery->setText(QStringLiteral("张三"));
    form->CmdQueryName->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("UserName"));
    EXPECT_EQ(shared().QueryUserName, QStringLiteral("张三"));
    platform::unload<FrmInfoList>();

    form->TxtXBQuery->setText(QStringLiteral("数学系"));
    form->TxtClassQuery->setText(QStringLiteral("2401"));
    form->CmdQueryClass->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("Class"));
    EXPECT_EQ(shared().QueryDepartment, QStringLiteral("数学系"));
    EXPECT_EQ(shared().QueryClass, QStringLiteral("2401"));
    platform::unload<FrmInfoList>();

    // Blanks count as a class; an empty class box lists the department and keeps the
    // old class criterion.
    form->TxtClassQuery->setText(QStringLiteral("  "));
    form->CmdQueryClass->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("Class"));
    EXPECT_EQ(shared().QueryClass, QStringLiteral("  "));
    platform::unload<FrmInfoList>();
    // Set to a known value first, so the check below can tell a class left untouched from one that
    // was cleared.
    shared().QueryClass = QStringLiteral("2401");
    form->TxtXBQuery->setText(QStringLiteral("物理系"));
    form->TxtClassQuery->clear();
    form->CmdQueryClass->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("Department"));
    EXPECT_EQ(shared().QueryDepartment, QStringLiteral("物理系"));
    EXPECT_EQ(shared().QueryClass, QStringLiteral("2401"));
    EXPECT_NE(platform::peek<FrmInfoList>(), nullptr);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(ManageTest, ScoreReportTokens)
{
    logInAs(QStringLiteral("2024t1"));
    // The number in a token is the Testid: 1 to 5 for the chapters, 0 for the comprehensive test,
    // 6 for the written examination and 10 + n for the experiments. Only stands for the report on
    // one student by name, Class for the report on a class.
    const struct {
        const char *caption;
        const char *only;
        const char *klass;
    } cases[] = {
        {"第一章", "Only1", "Class1"},   {"第二章", "Only2", "Class2"},   {"第三章", "Only3", "Class3"},
        {"第四章", "Only4", "Class4"},   {"第五章", "Only5", "Class5"},   {"综合测试", "Only0", "Class0"},
        {"卷面成绩", "Only6", "Class6"}, {"实验一", "Only11", "Class11"}, {"实验二", "Only12", "Class12"},
        {"实验三", "Only13", "Class13"}, {"实验四", "Only14", "Class14"}, {"实验五", "Only15", "Class15"},
        {"实验六", "Only16", "Class16"}, {"实验七", "Only17", "Class17"}, {"实验八", "Only18", "Class18"},
        {"实验九", "Only19", "Class19"}, {"实验十", "Only20", "Class20"},
    };
    // The two reports treat their boxes differently. The student's name is trimmed to 张三, while
    // the class from TxtClass2 keeps its leading blank; the blanks here make the difference
    // visible at the end.
    form->TxtNameScore->setText(QStringLiteral(" 张三 "));
    form->TxtClassScore->setText(QStringLiteral(" 2401 "));
    form->TxtClass2->setText(QStringLiteral(" 2401"));
    for (const auto &c : cases) {
        form->CmbZJ1->setCurrentIndex(form->CmbZJ1->findText(QString::fromUtf8(c.caption)));
        form->CmdOnly->click();
        EXPECT_EQ(shared().QueryKind, QString::fromUtf8(c.only));
        EXPECT_EQ(shared().QueryTestName, QString::fromUtf8(c.caption));
        ASSERT_NE(launched(QStringLiteral("FrmScoreList")), nullptr);
        EXPECT_EQ(launched(QStringLiteral("FrmScoreList"))->windowTitle(), QStringLiteral("学生成绩报表"));
        // The report has to be closed before the next step, or the check that choosing a part
        // opens nothing would find this one.
        platform::FormRegistry::unloadForm(launched(QStringLiteral("FrmScoreList")));

        chooseClassPart(QString::fromUtf8(c.caption));
        EXPECT_EQ(launched(QStringLiteral("FrmScoreList")), nullptr); // choosing opens nothing
        form->CmdClass->click();
        EXPECT_EQ(shared().QueryKind, QString::fromUtf8(c.klass));
        EXPECT_NE(launched(QStringLiteral("FrmScoreList")), nullptr);
        platform::FormRegistry::unloadForm(launched(QStringLiteral("FrmScoreList")));
    }
    EXPECT_EQ(shared().QueryUserName, QStringLiteral("张三"));
    EXPECT_EQ(shared().QueryClass, QStringLiteral(" 2401")); // the class report takes its box as it stands
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(ManageTest, AnUnknownPartOpensNoReport)
{
    logInAs(QStringLiteral("2024t1"));
    form->CmbZJ1->setEditText(QStringLiteral(" 实验三 "));
    form->CmdOnly->click();
    EXPECT_EQ(shared().QueryKind, QStringLiteral("Only13")); // trimmed: found
    platform::FormRegistry::unloadForm(launched(QStringLiteral("FrmScoreList")));

    // These fail for different reasons: nothing entered, a chapter that does not exist, the
    // spelling of the score form, and a grade scheme, which the list of this box does not contain.
    const char *unknown[] = {"", "第六章", "试验七", "有卷面无实验"};
    for (const char *text : unknown) {
        messages.clear();
        form->CmbZJ1->setEditText(QString::fromUtf8(text));
        form->CmdOnly->click();
        ASSERT_EQ(messages.calls().size(), 1u) << text;
        EXPECT_EQ(messages.calls()[0].text, QStringLiteral("请选择查询章节！"));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgOkOnly);
        EXPECT_EQ(messages.calls()[0].title, QString());
        // A refused part leaves the query as the last valid request set it, so the state still
        // says Only13.
        EXPECT_EQ(shared().QueryKind, QStringLiteral("Only13"));
        EXPECT_EQ(launched(QStringLiteral("FrmScoreList")), nullptr);
    }
    // The class report does not trim the part.
    messages.clear();
    form->CmbZJ2->setEditText(QStringLiteral(" 实验三"));
    form->CmdClass->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择查询章节！")});
    EXPECT_EQ(shared().QueryKind, QStringLiteral("Only13"));
    EXPECT_EQ(launched(QStringLiteral("FrmScoreList")), nullptr);
}

TEST_P(ManageTest, FinalGradeSchemesNeedAClass)
{
    logInAs(QStringLiteral("2024t1"));
    const QString schemes[] = {QStringLiteral("无卷面无实验"), QStringLiteral("有卷面无实验"),
                               QStringLiteral("无卷面有实验"), QStringLiteral("有卷面有实验")};
    for (const QString &scheme : schemes) {
        messages.clear();
        chooseClassPart(scheme);
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text, QStringLiteral("请输入班级！"));
        EXPECT_EQ(messages.calls()[0].style, 112);
        EXPECT_EQ(messages.calls()[0].title, QString());
    }
    EXPECT_EQ(platform::FormRegistry::loadedCount(), 1);

    messages.clear();
    form->TxtClass2->setText(QStringLiteral("2401"));
    // Remembered to show that the grade schemes open their own windows without touching the query
    // state of the score report.
    const QString before = shared().QueryKind;
    chooseClassPart(QStringLiteral("有卷面有实验"));
    // The pairing to keep is: with written examination FrmZPCJ, without it FrmPSCJ, and in both
    // cases a final 1 when experiments count. The windows stay open side by side through the four
    // choices.
    EXPECT_NE(launched(QStringLiteral("FrmZPCJ1")), nullptr);
    EXPECT_TRUE(launched(QStringLiteral("FrmZPCJ1"))->isVisible());
    chooseClassPart(QStringLiteral("有卷面无实验"));
    EXPECT_NE(launched(QStringLiteral("FrmZPCJ")), nullptr);
    chooseClassPart(QStringLiteral("无卷面无实验"));
    EXPECT_NE(launched(QStringLiteral("FrmPSCJ")), nullptr);
    chooseClassPart(QStringLiteral("无卷面有实验"));
    EXPECT_NE(launched(QStringLiteral("FrmPSCJ1")), nullptr);
    EXPECT_EQ(launched(QStringLiteral("FrmScoreList")), nullptr);
    EXPECT_EQ(shared().QueryKind, before);
    EXPECT_TRUE(messages.calls().empty());

    // After a scheme the class report has no part to report.
    form->CmdClass->click();
    // The box still shows the scheme chosen last, which has no report token, so the class report
    // refuses it even though a class is filled in.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择查询章节！")});
    EXPECT_EQ(launched(QStringLiteral("FrmScoreList")), nullptr);
}

// Gives the suite its parameter values. Without an instantiation none of the TEST_P cases above
// would run.
KESTRUM_CATALOG_TESTS(ManageTest);

} // namespace

#include "frmmanage_test.moc"
