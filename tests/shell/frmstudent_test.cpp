/*
 * Drives the student home as a user would, through the real login window, buttons and timer, and
 * checks both what the widgets show and what lands in user_info. A case seeds rows through the
 * fixture, calls login() to get the home, clicks, then compares widget text, recorded message
 * boxes, the State or Pwd column and the count of program ends. Rows that the home counts or lists
 * while loading have to be in place before login(). The plain TEST cases at the end call the
 * caption, duration and web address functions directly, without a window or a login.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/password.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/report_grid.h"
#include "platform/twips.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"
#include "shell/frmxdsy.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <set>
#include <tuple>

using namespace data;
using namespace shell;
using testsupport::settle;

// Stands in for the desktop's browser: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The slot is looked up by the text "open" that is passed to setUrlHandler, so renaming it
    // still compiles and fails only at run time. The lookup also needs Q_OBJECT and the moc
    // include at the end of the file.
    void open(const QUrl &url) { opened << url; }
};

namespace {

// A window standing for a test paper that is drawn and not submitted yet.
class UnsubmittedPaper : public platform::Form {
public:
    // The home's decision to ask before leaving depends on this answer. Returning a flag lets one
    // window play both the pending and the submitted paper.
    bool holdsUnsubmittedWork() const override { return drawn; }
    // Starts true, so showing the window is enough to provoke the question; a case that needs a
    // submitted paper sets it to false first.
    bool drawn = true;
};

// Schemes routed to the recorder: the two that may be opened and four that must not be. The
// unwanted ones are included so that an address opened wrongly shows up in the recorder's list
// instead of reaching the desktop.
const char *const schemes[] = {"http", "https", "file", "ftp", "javascript", "mailto"};

// Two students and one administrator, none of them online at the start, in a catalog supplied by
// CatalogTest. Cases log in themselves, because several must change rows or settings before the
// home loads.
class StudentHomeTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to look for it before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The fourth argument is the level, 0 for a student and 1 for an administrator. Department
        // and class are optional, and this is the one account that has them, for the labels on the
        // home.
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("s3cret"), 0,
                   QStringLiteral("数学系"), QStringLiteral("数学2401"));
        addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw2"), 0);
        addAccount(QStringLiteral("t001"), QStringLiteral("王老师"), QStringLiteral("adminpw"), 1);
    }
    void TearDown() override
    {
        // Windows go before the base fixture is torn down, since a home that closes writes State
        // and still needs the catalog for it.
        platform::FormRegistry::unloadAll();
        settle();
        testsupport::CatalogTest::TearDown();
    }

    void addScore(const QString &id, int testId, const QString &start, const QString &end, int score)
    {
        // On failure ASSERT_TRUE leaves this helper, not the calling test, which then goes on to
        // its own row checks. The times are passed as text, so a case can also store "0", for
        // which the list shows a blank duration.
        ASSERT_TRUE(
            OpenRecordset(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, Endtime, "
                                         "Score, Times) VALUES (?, 1, ?, ?, ?, ?, 1)"),
                          {id, testId, start, end, score}));
    }

    // Logs the student in through the login window, which opens the home.
    FrmStudent *login(const QString &id = QStringLiteral("20240101"),
                      const QString &password = QStringLiteral("s3cret"))
    {
        // The boxes are filled before the click because the button is disabled until text is
        // entered, and a click on a disabled button does nothing.
        auto *window = platform::show<FrmUserLogin1>();
        window->TxtID->setText(id);
        window->TxtPWD->setText(password);
        QTest::mouseClick(window->cmdOK, Qt::LeftButton);
        settle();
        // A refused login leaves no home, so the result is null then; callers assert on it before
        // they use it.
        return platform::peek<FrmStudent>();
    }

    int state(const QString &id)
    {
        // Reads the row itself rather than a widget, so it shows what was really written: 1 after
        // a student's login, 0 after leaving.
        return scalar(QStringLiteral("SELECT State FROM user_info WHERE UserID = ?"), {id}).toInt();
    }
    QString storedPassword(const QString &id)
    {
        // Gives the column as stored, which is normally a hash. Callers compare it with an earlier
        // reading or hand it to VerifyPassword, not with typed text.
        return scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {id}).toString();
    }

    // Takes the place of the real message boxes. Answers queued with answer() are meant one per
    // box, and calls pile up until clear(), so a count covers everything since then. A successful
    // login adds no call, which is why cases can count from there.
    platform::MsgBoxScript messages;
};

TEST_P(StudentHomeTest, LoginOpensTheHomeWithTheStudentsDataAndTheCounts)
{
    // Another student goes online first, so the count shown by the home has someone to find
    // besides the one logging in.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240102")}));
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(home->windowTitle(), QStringLiteral("线性代数Kestrum教学平台"));
    EXPECT_FALSE(home->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(home->width(), platform::twipsToPixels(8175));
    EXPECT_EQ(home->height(), platform::twipsToPixels(6225));

    // Three accounts; the student who just logged in is not yet counted online.
    EXPECT_EQ(home->Panel1->text(), QStringLiteral("注册用户数为: 40003"));
    EXPECT_EQ(home->Panel2->text(), QStringLiteral("当前在线学生人数: 1"));
    // State is already 1 for this student although the panel counted just the other one, so the
    // count is taken before the login is written. Counting afterwards would show 2.
    EXPECT_EQ(state(QStringLiteral("20240101")), 1);
    EXPECT_EQ(home->Panel1->width(), platform::twipsToPixels(3000));
    EXPECT_EQ(home->Panel2->width(), platform::twipsToPixels(3300));

    EXPECT_EQ(home->LblID->text(), QStringLiteral("20240101"));
    EXPECT_EQ(home->LblName->text(), QStringLiteral("张三"));
    EXPECT_EQ(home->LblDepartment->text(), QStringLiteral("数学系"));
    EXPECT_EQ(home->LblClass->text(), QStringLiteral("数学2401"));
    EXPECT_EQ(home->LblIfadmin->text(), QStringLiteral("学生"));

    ASSERT_EQ(home->SSTab1->count(), 4);
    const char *const tabs[4] = {"用户资料", "密码设置", "成绩查询", "学习入口"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(home->SSTab1->tabText(i), QString::fromUtf8(tabs[i]));
    // Tabs are numbered from 0, so the window opens on the password tab and not on the first one.
    EXPECT_EQ(home->SSTab1->currentIndex(), 1);
    EXPECT_EQ(home->Command1->text(), QStringLiteral("退 出"));
    EXPECT_TRUE(home->Picture1->isValid());
    EXPECT_TRUE(home->Timer1->isActive());
    EXPECT_EQ(home->Timer1->interval(), 1000);
    // The echo mode alone does not fix the mask character, which Qt takes from the style;
    // displayText() shows that it really is an asterisk, one per typed character.
    for (QLineEdit *box : {home->TxtOldPWD, home->TxtNewPWD, home->TxtNewPWD2}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        box->setText(QStringLiteral("ab"));
        EXPECT_EQ(box->displayText(), QStringLiteral("**"));
        box->clear();
    }
}

TEST_P(StudentHomeTest, TheScoreListShowsEachPartWithItsCaptionScoreAndTime)
{
    // Ids 2, 13 and 0 cover the three kinds of caption: a chapter, an experiment numbered 13 - 10
    // = 3, and the combined test. The fourth row belongs to the other student and must stay out of
    // the list.
    addScore(QStringLiteral("20240101"), 2, QStringLiteral("2026-03-02 10:00:00"),
             QStringLiteral("2026-03-02 10:25:13"), 86);
    addScore(QStringLiteral("20240101"), 13, QStringLiteral("0"), QStringLiteral("0"), 92);
    addScore(QStringLiteral("20240101"), 0, QStringLiteral("2026-03-05 09:00:00"),
             QStringLiteral("2026-03-05 10:31:02"), 74);
    addScore(QStringLiteral("20240102"), 1, QStringLiteral("2026-03-02 10:00:00"),
             QStringLiteral("2026-03-02 10:05:00"), 50);
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    platform::ReportGrid *grid = home->GrdTBL;

    ASSERT_EQ(grid->gridCols(), 4);
    const char *const captions[4] = {"学号", "测试章节", "分数", "所用时间"};
    const int widths[4] = {1400, 1400, 1400, 2200};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid->caption(c), QString::fromUtf8(captions[c]));
        EXPECT_EQ(grid->cellAlignment(0, c), Qt::AlignCenter);
        EXPECT_EQ(grid->columnWidth(c), platform::twipsToPixels(widths[c]));
    }
    // The row under the captions stays empty; the data follow in the database's order.
    ASSERT_EQ(grid->gridRows(), 5);
    // Five rows are the captions in row 0, the blank row 1 and three results, so the data loop
    // below starts at 2.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid->cellText(1, c), QString());
    // A set makes the comparison independent of the row order, which the database decides. It
    // would also swallow a repeated row, but the row count checked above leaves no room for one.
    std::set<std::tuple<QString, QString, QString, QString>> rows;
    for (int r = 2; r < grid->gridRows(); ++r) {
        rows.insert({grid->cellText(r, 0), grid->cellText(r, 1), grid->cellText(r, 2), grid->cellText(r, 3)});
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid->cellAlignment(r, c), Qt::AlignCenter);
    }
    // From 10:00:00 to 10:25:13 gives 0:25:13, and from 09:00:00 to 10:31:02 gives 1:31:02. The
    // experiment was stored with "0" for both times and so has no duration, though its score is
    // still listed.
    const std::set<std::tuple<QString, QString, QString, QString>> expected{
        {QStringLiteral("20240101"), QStringLiteral("第2章"), QStringLiteral("86"), QStringLiteral("0:25:13")},
        {QStringLiteral("20240101"), QStringLiteral("试验3"), QStringLiteral("92"), QString()},
        {QStringLiteral("20240101"), QStringLiteral("综合测试"), QStringLiteral("74"), QStringLiteral("1:31:02")},
    };
    EXPECT_EQ(rows, expected);
}

TEST_P(StudentHomeTest, ANewAccountSeesOnlyTheCaptionsAndTheEmptyRow)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // With no results the grid keeps its base of two rows, captions and blank row, to which each
    // result adds one.
    EXPECT_EQ(home->GrdTBL->gridRows(), 2);
    EXPECT_EQ(home->GrdTBL->gridCols(), 4);
    EXPECT_EQ(home->GrdTBL->caption(3), QStringLiteral("所用时间"));
    EXPECT_EQ(home->GrdTBL->cellText(1, 0), QString());
}

TEST_P(StudentHomeTest, TheTimerRefreshesOnlyTheOnlineCountEvery600thTick)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Panel2->text(), QStringLiteral("当前在线学生人数: 0"));
    // Added after the home has loaded, so the registered count would turn to 40004 if a refresh
    // recomputed it too.
    addAccount(QStringLiteral("20240103"), QStringLiteral("赵五"), QStringLiteral("pw3"));
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240103")}));
    // The test ticks by hand; on a slow machine the real timer may have ticked once.
    home->Timer1->stop();
    // From a counter of 0 this makes 599 calls; if one real tick came first, it starts at 2 and
    // makes 598. Either way the counter ends at 599, one short of the refresh.
    for (int i = home->tickCount() + 1; i <= 599; ++i)
        home->Timer1_Timer();
    EXPECT_EQ(home->tickCount(), 599);
    EXPECT_EQ(home->Panel2->text(), QStringLiteral("当前在线学生人数: 0"));
    // The 600th tick reads the count again and sets the counter back to 0. At the timer's interval
    // of 1000 ms that is once in ten minutes.
    home->Timer1_Timer();
    EXPECT_EQ(home->tickCount(), 0);
    // Both this student and the other one are online now.
    EXPECT_EQ(home->Panel2->text(), QStringLiteral("当前在线学生人数: 2"));
    // The registered count is set once at load.
    EXPECT_EQ(home->Panel1->text(), QStringLiteral("注册用户数为: 40003"));

    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 0 WHERE UserID = ?"), {QStringLiteral("20240103")}));
    // The counter is at 0 again, so it takes a whole round of 600 before the drop from 2 to 1
    // shows.
    for (int i = 1; i <= 600; ++i)
        home->Timer1_Timer();
    EXPECT_EQ(home->Panel2->text(), QStringLiteral("当前在线学生人数: 1"));
}

TEST_P(StudentHomeTest, PasswordChangeChecksItsBoxesInOrder)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    const QString before = storedPassword(QStringLiteral("20240101"));
    // The cases walk down the checks: old box, new box, confirmation, equality of the two, and
    // last the old password against the stored one. The first case breaks several rules at once
    // and still gets one message, so checking stops at the first failure.
    const struct {
        const char *oldPassword;
        const char *newPassword;
        const char *confirmation;
        const char *message;
        const char *title;
    } cases[] = {
        {"", "", "", "旧口令不能为空！", "提示"},
        {"", "new1", "new1", "旧口令不能为空！", "提示"},
        {"s3cret", "", "new1", "新口令不能为空！", "提示"},
        // Blanks only are no password: refused rather than stored empty.
        {"s3cret", "   ", "   ", "新口令不能为空！", "提示"},
        {"s3cret", "new1", "", "口令确认不能为空！", "提示"},
        {"s3cret", "new1", "new2", "密码输入有错误！", "提示"},
        {"s3cret", "new1", "new1 ", "密码输入有错误！", "提示"},
        {"wrong", "new1", "new1", "密码更新失败请重新输入！", "更新失败"},
        {"' OR '1'='1", "new1", "new1", "密码更新失败请重新输入！", "更新失败"},
    };
    // "new1" and "new1 " are refused as different, so the two boxes are compared as typed,
    // although the password is trimmed before it is stored. The SQL text in the last case is just
    // another wrong password.
    for (const auto &c : cases) {
        // Without this the count of one box per case would include those of earlier cases.
        messages.clear();
        home->TxtOldPWD->setText(QString::fromUtf8(c.oldPassword));
        home->TxtNewPWD->setText(QString::fromUtf8(c.newPassword));
        home->TxtNewPWD2->setText(QString::fromUtf8(c.confirmation));
        QTest::mouseClick(home->cmdOK, Qt::LeftButton);
        ASSERT_EQ(messages.calls().size(), 1u) << c.message;
        EXPECT_EQ(messages.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.calls()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
        // Read again after each case, because a refusal has to leave the stored value alone and
        // not merely show a message.
        EXPECT_EQ(storedPassword(QStringLiteral("20240101")), before);
    }
}

TEST_P(StudentHomeTest, ASuccessfulPasswordChangeStoresAHashOfTheTrimmedPassword)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // Blanks are typed around all three on purpose: the old password must still match s3cret, and
    // the new one is stored as "n3w pass", keeping the blank inside.
    home->TxtOldPWD->setText(QStringLiteral(" s3cret "));
    home->TxtNewPWD->setText(QStringLiteral(" n3w pass "));
    home->TxtNewPWD2->setText(QStringLiteral(" n3w pass "));
    QTest::mouseClick(home->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(IsConnectionOpen()); // kept for the next piece of work
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("密码更新成功！"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("更新成功"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
    // The boxes keep their text.
    EXPECT_EQ(home->TxtNewPWD->text(), QStringLiteral(" n3w pass "));

    const QString stored = storedPassword(QStringLiteral("20240101"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("n3w")));
    EXPECT_EQ(VerifyPassword(stored, QStringLiteral("n3w pass")), PasswordCheck::Match);
    EXPECT_EQ(VerifyPassword(stored, QStringLiteral("s3cret")), PasswordCheck::Mismatch);
    // The other accounts keep theirs.
    EXPECT_EQ(VerifyPassword(storedPassword(QStringLiteral("20240102")), QStringLiteral("pw2")), PasswordCheck::Match);

    // The old password no longer changes it; the new one does.
    messages.clear();
    // The boxes still hold the text of the first change, so this click offers s3cret as the old
    // password again, and that no longer matches.
    QTest::mouseClick(home->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("密码更新失败请重新输入！"));
    home->TxtOldPWD->setText(QStringLiteral("n3w pass"));
    home->TxtNewPWD->setText(QStringLiteral("third"));
    home->TxtNewPWD2->setText(QStringLiteral("third"));
    QTest::mouseClick(home->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("密码更新成功！"));
    EXPECT_EQ(VerifyPassword(storedPassword(QStringLiteral("20240101")), QStringLiteral("third")),
              PasswordCheck::Match);

    // The login takes the new password.
    platform::FormRegistry::unloadAll();
    settle();
    // Going through a new login window shows that the stored value also satisfies the login's own
    // check, not just VerifyPassword as called here.
    EXPECT_NE(login(QStringLiteral("20240101"), QStringLiteral("third")), nullptr);
}

TEST_P(StudentHomeTest, APlainPasswordOfAnOlderCatalogIsChangedToAHash)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // Written after login(), because logging in with a plain password already replaces it with a
    // hash; this way the home itself meets the plain text.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = ?"),
                              {QStringLiteral("oldplain"), QStringLiteral("20240101")}));
    home->TxtOldPWD->setText(QStringLiteral("oldplain"));
    home->TxtNewPWD->setText(QStringLiteral("fresh"));
    home->TxtNewPWD2->setText(QStringLiteral("fresh"));
    QTest::mouseClick(home->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), QStringLiteral("密码更新成功！"));
    EXPECT_TRUE(IsPasswordHash(storedPassword(QStringLiteral("20240101"))));
}

TEST_P(StudentHomeTest, ResetEmptiesThePasswordBoxes)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    home->TxtOldPWD->setText(QStringLiteral("a"));
    home->TxtNewPWD->setText(QStringLiteral("b"));
    home->TxtNewPWD2->setText(QStringLiteral("c"));
    QTest::mouseClick(home->CmdClear, Qt::LeftButton);
    EXPECT_TRUE(home->TxtOldPWD->text().isEmpty());
    EXPECT_TRUE(home->TxtNewPWD->text().isEmpty());
    EXPECT_TRUE(home->TxtNewPWD2->text().isEmpty());
    // The password checks report empty boxes, so an empty call list also shows that this button
    // does not run them.
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(StudentHomeTest, LogoutMarksTheStudentOfflineAndEndsTheProgram)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // A second window is open, so the end has to come from the logout and not from the home
    // closing as the last window.
    platform::show<mainForm>();
    ASSERT_EQ(state(QStringLiteral("20240101")), 1);
    // Set after the login, so that the check below can show that logging out changes the row of
    // the current user and no other.
    ASSERT_TRUE(
        OpenRecordset(QStringLiteral("UPDATE user_info SET State = 1 WHERE UserID = ?"), {QStringLiteral("20240102")}));
    QTest::mouseClick(home->Command1, Qt::LeftButton);
    EXPECT_EQ(state(QStringLiteral("20240101")), 0);
    EXPECT_EQ(state(QStringLiteral("20240102")), 1);
    EXPECT_EQ(testsupport::programEnds(), 1);
}

TEST_P(StudentHomeTest, ClosingTheHomeLogsOutLikeTheButton)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(state(QStringLiteral("20240101")), 1);
    // Takes the window's own closing route instead of the button. One end is expected, so closing
    // must not count a second one on top of the logout.
    home->close();
    settle();
    EXPECT_EQ(state(QStringLiteral("20240101")), 0);
    EXPECT_EQ(testsupport::programEnds(), 1);
    EXPECT_EQ(platform::peek<FrmStudent>(), nullptr);
}

TEST_P(StudentHomeTest, LeavingWithAnUnsubmittedPaperAsksFirstAndNoKeepsEverything)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    platform::show<UnsubmittedPaper>();
    const QString ask = QStringLiteral("试卷尚未提交，确定退出吗？");

    // "否" on the logout button and on closing the window: nothing changes.
    messages.answer(platform::MsgNo);
    // The answer is queued before the click because the box opens and is answered during it. The
    // second try needs an answer of its own.
    QTest::mouseClick(home->Command1, Qt::LeftButton);
    messages.answer(platform::MsgNo);
    home->close();
    settle();
    // The calls were not cleared in between: two tries, two questions.
    ASSERT_EQ(messages.calls().size(), 2u);
    for (const auto &call : messages.calls()) {
        EXPECT_EQ(call.text, ask);
        EXPECT_EQ(call.style, platform::MsgYesNo);
        EXPECT_EQ(call.title, QStringLiteral("提示"));
    }
    // Comparing with the earlier pointer shows that the refused close left this very window in
    // place rather than a new one.
    EXPECT_EQ(platform::peek<FrmStudent>(), home);
    EXPECT_NE(platform::peek<UnsubmittedPaper>(), nullptr);
    EXPECT_EQ(state(QStringLiteral("20240101")), 1);
    EXPECT_EQ(testsupport::programEnds(), 0);

    // "是" leaves as before.
    messages.answer(platform::MsgYes);
    QTest::mouseClick(home->Command1, Qt::LeftButton);
    EXPECT_EQ(state(QStringLiteral("20240101")), 0);
    EXPECT_EQ(testsupport::programEnds(), 1);
}

TEST_P(StudentHomeTest, ASubmittedPaperLeavesWithoutAsking)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // The paper window stays open here, so the outcome depends on what it reports and not on
    // whether such a window exists.
    platform::show<UnsubmittedPaper>()->drawn = false;
    home->close();
    settle();
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(testsupport::programEnds(), 1);
}

TEST_P(StudentHomeTest, TheScoreListShowsAResultStoredWhileTheStudentWasAway)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->GrdTBL->gridRows(), 2);
    auto *paper = platform::show<UnsubmittedPaper>();
    settle();
    // Inserted directly into the table after the list was filled, so the new row can appear only
    // if the home reads its results again.
    addScore(QStringLiteral("20240101"), 2, QStringLiteral("2026-03-02 10:00:00"),
             QStringLiteral("2026-03-02 10:25:13"), 86);
    paper->drawn = false;
    platform::unload<UnsubmittedPaper>();
    platform::show<FrmStudent>();
    // Activation is requested explicitly, since a test run cannot count on a window manager to
    // hand the focus back to the home.
    QApplication::setActiveWindow(home);
    settle();
    ASSERT_EQ(home->GrdTBL->gridRows(), 3);
    EXPECT_EQ(home->GrdTBL->cellText(2, 1), QStringLiteral("第2章"));
    EXPECT_EQ(home->GrdTBL->cellText(2, 2), QStringLiteral("86"));
}

TEST_P(StudentHomeTest, AnUnreachableDatabaseStillEndsTheProgram)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    // The driver is replaced along with the file, so the case works the same whichever backend the
    // parameter chose. The folder does not exist, so the file cannot be created either.
    settings().sqliteFile = QStringLiteral("/nonexistent-dir/none.sqlite");
    settings().driver = QStringLiteral("QSQLITE");
    // The connection made at login is kept between pieces of work; unless it is dropped, the
    // logout would still reach the old database and the new settings would not matter.
    ResetConnection();
    QTest::mouseClick(home->Command1, Qt::LeftButton);
    // State cannot be written now, yet leaving goes on and shows no message: a lost database must
    // not keep the student from getting out.
    EXPECT_EQ(testsupport::programEnds(), 1);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_P(StudentHomeTest, TheLearningButtonsOpenTheMenus)
{
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home->Command3, Qt::LeftButton);
    ASSERT_NE(platform::peek<mainForm>(), nullptr);
    EXPECT_TRUE(platform::peek<mainForm>()->isVisible());
    // The home stays open behind the menus, so its buttons can be clicked again without another
    // login.
    QTest::mouseClick(home->Command2, Qt::LeftButton);
    ASSERT_NE(platform::peek<Frmxdsy>(), nullptr);
    EXPECT_TRUE(platform::peek<Frmxdsy>()->isVisible());
    // Opening again shows the same menu.
    mainForm *menu = platform::peek<mainForm>();
    QTest::mouseClick(home->Command3, Qt::LeftButton);
    EXPECT_EQ(platform::peek<mainForm>(), menu);
}

TEST_P(StudentHomeTest, TheWebPagesOpenOnlyWebAddressesFromTheSettings)
{
    UrlRecorder browser;
    // While a handler is set, Qt passes addresses of that scheme to the recorder instead of the
    // desktop, so nothing really opens.
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    settings().webLearning = QStringLiteral("https://learn.example.edu/algebra");
    settings().webQuestions = QStringLiteral(" http://qa.example.edu/ ");
    settings().webHelp = QStringLiteral("file:///etc/passwd");
    FrmStudent *home = login();
    ASSERT_NE(home, nullptr);
    messages.clear();
    // Command5 opens webLearning and Command4 webQuestions; the recorder keeps this order for the
    // comparison below. The blanks around the second address are dropped before it is opened.
    QTest::mouseClick(home->Command5, Qt::LeftButton);
    QTest::mouseClick(home->Command4, Qt::LeftButton);
    EXPECT_TRUE(messages.calls().empty());
    // An address that is no web address is never run: the button says none is set.
    const QString noAddress = QStringLiteral("尚未设置该网页的地址，请与管理员联系！");
    QTest::mouseClick(home->help, Qt::LeftButton);
    // Changed while the home is open, and the next click already goes by it, so the address is
    // read at the click and not at load. The three clicks try a file address, a command line and
    // an empty setting.
    settings().webHelp = QStringLiteral("calc.exe & del *");
    QTest::mouseClick(home->help, Qt::LeftButton);
    settings().webHelp.clear();
    QTest::mouseClick(home->help, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{noAddress, noAddress, noAddress}));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(messages.calls()[0].style, platform::MsgInformation);
    // The handlers go before the local recorder does. The last click below also relies on this, as
    // its address has to reach the platform and fail there instead of being recorded.
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://learn.example.edu/algebra")));
    EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("http://qa.example.edu/")));

    // Without a browser to open it, the button says so.
    messages.clear();
    QTest::mouseClick(home->Command5, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法打开浏览器，请检查本机的默认浏览器设置！")});
}

// The TEST_P bodies above are patterns that run only once the suite is instantiated for its
// backends.
KESTRUM_CATALOG_TESTS(StudentHomeTest);

// Ids 1 to 5 are chapters and 11 to 20 experiments numbered id - 10, so 20 gives 10; 0 is the
// combined test. The neighbours of those ranges, 6, 10, 21 and -1, get an empty caption.
TEST(ScoreListText, PartCaptions)
{
    const struct {
        int id;
        const char *caption;
    } cases[] = {{0, "综合测试"}, {1, "第1章"}, {5, "第5章"}, {11, "试验1"}, {13, "试验3"},
                 {20, "试验10"},  {6, ""},      {10, ""},     {21, ""},      {-1, ""}};
    for (auto c : cases)
        EXPECT_EQ(scorePartCaption(c.id), QString::fromUtf8(c.caption)) << c.id;
}

// Hours are not padded, minutes and seconds are. From 23:50:00 to 01:05:09 the next day is 10
// minutes plus 1:05:09, so 1:15:09; 26:03:04 is split into one day and 2:03:04. An end before the
// start gets a minus sign, and a time that cannot be read on either side leaves the text empty.
TEST(ScoreListText, Durations)
{
    const struct {
        const char *start;
        const char *end;
        const char *duration;
    } cases[] = {
        {"2026-03-02 10:00:00", "2026-03-02 10:25:13", "0:25:13"},
        {"2026-03-02 10:00:00", "2026-03-02 10:00:00", "0:00:00"},
        {"2026-03-02 23:50:00", "2026-03-03 01:05:09", "1:15:09"},
        {"2026-03-02 10:00:00", "2026-03-03 12:03:04", "1天 2:03:04"},
        {"2026-03-02 10:00:05", "2026-03-02 10:00:00", "-0:00:05"},
        {"0", "0", ""},
        {"2026-03-02 10:00:00", "0", ""},
        {"", "2026-03-02 10:00:00", ""},
    };
    // Several cases expect the same empty text, so both times are printed to tell which one
    // failed.
    for (auto c : cases)
        EXPECT_EQ(scoreDuration(QString::fromUtf8(c.start), QString::fromUtf8(c.end)), QString::fromUtf8(c.duration))
            << c.start << " " << c.end;
}

// An upper-case scheme and blanks around the address are accepted; a bare host name, a scheme
// without a host and a local path are refused, as are the other schemes.
TEST(WebPages, OnlyHttpAndHttpsAddressesAreHandedToTheBrowser)
{
    UrlRecorder browser;
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    const struct {
        const char *address;
        bool opened;
    } cases[] = {
        {"https://example.edu/a?b=1", true},
        {"HTTP://example.edu", true},
        {"  https://example.edu  ", true},
        {"", false},
        {"example.edu", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.edu", false},
        {"mailto:a@example.edu", false},
        {"C:\\Windows\\calc.exe", false},
    };
    for (auto c : cases) {
        // Emptied for each case, so the size below is either 0 or 1 for this address alone.
        browser.opened.clear();
        EXPECT_EQ(openWebPage(QString::fromUtf8(c.address)), c.opened) << c.address;
        // The return value and the recorder have to agree: reporting success without opening
        // anything, or opening and reporting failure, would both show here.
        EXPECT_EQ(browser.opened.size(), c.opened ? 1 : 0) << c.address;
    }
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace

#include "frmstudent_test.moc"
