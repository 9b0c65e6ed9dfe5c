/*
 * Builds the student's home window and keeps it current from the database. The constructor only
 * lays out widgets and connects signals; formLoad then fills in the counts, the data of the
 * logged-in user and the score list, and starts the timer last. The score list is read again
 * whenever the window becomes active, the online count every 600 timer ticks. Since loadScores
 * closes the shared connection after reading its rows, code that queries later opens it first. The
 * exit button and the window's close box both ask about unsubmitted work and then end in logout,
 * which ends the program.
 */
#include "shell/frmstudent.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/password.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/report_grid.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "shell/frmxdsy.h"
#include "shell/mainform.h"
#include "shell/password_change.h"
#include "shell/web_pages.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using platform::setGeometryTwips;
using platform::trimSpaces;

namespace shell {

namespace {

const QString notice = QStringLiteral("提示");

QLabel *caption(const QString &text, QWidget *parent, double left, double top, double width = 1300)
{
    auto *label = new QLabel(text, parent);
    setGeometryTwips(label, left, top, width, 300);
    return label;
}

QLineEdit *passwordBox(QWidget *parent, double left, double top)
{
    auto *box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    setGeometryTwips(box, left, top, 3000, 345);
    return box;
}

QPushButton *button(const QString &text, QWidget *parent, double left, double top, double width, double height)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    setGeometryTwips(b, left, top, width, height);
    return b;
}

} // namespace

// Ids 6 to 10, negative ids and ids above 20 fall through every case and give an empty caption, so
// such a row still appears in the score list with a blank part.
QString scorePartCaption(int testId)
{
    if (testId == 0)
        return QStringLiteral("综合测试");
    if (testId >= 1 && testId <= 5)
        return QStringLiteral("第%1章").arg(testId);
    // Experiments are stored from 11 upwards but numbered from 1: id 13 becomes 试验3 and id 20
    // becomes 试验10.
    if (testId >= 11 && testId <= 20)
        return QStringLiteral("试验%1").arg(testId - 10);
    return QString();
}

QString scoreDuration(const QString &startStamp, const QString &endStamp)
{
    const QDateTime start = platform::parseStamp(startStamp);
    const QDateTime end = platform::parseStamp(endStamp);
    if (!start.isValid() || !end.isValid())
        return QString();
    // The sign is taken off before the divisions, because the C++ remainder of a negative number
    // is negative and would put a minus into every part. An end one minute before the start gives
    // -0:01:00.
    qint64 seconds = start.secsTo(end);
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    seconds = seconds < 0 ? -seconds : seconds;
    // For 93784 seconds this gives 1 day and leaves 7384 seconds: 2 hours, 7384 / 60 % 60 = 3
    // minutes and 7384 % 60 = 4 seconds, written 1天 2:03:04. Minutes and seconds are padded to two
    // digits, hours are not.
    const qint64 days = seconds / 86400;
    seconds %= 86400;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600)
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return days > 0 ? QStringLiteral("%1%2天 %3").arg(sign).arg(days).arg(time) : sign + time;
}

FrmStudent::FrmStudent()
{
    // CustomizeWindowHint drops the default title bar buttons, so just the hints listed here
    // apply; the maximize button is left out to suit the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("线性代数Kestrum教学平台"));
    setFixedSizeTwips(8175, 6225);

    Picture1 = new platform::Picture(QStringLiteral(":/content/shell/frmstudent/banner.svg"), this);
    setGeometryTwips(Picture1, 0, 0, 8175, 1215);

    SSTab1 = new QTabWidget(this);
    setGeometryTwips(SSTab1, 0, 1215, 8175, 4455);

    // Tab 0: the student's own data.
    auto *tab0 = new QWidget;
    Frame1 = new QGroupBox(tab0);
    setGeometryTwips(Frame1, 240, 120, 7580, 3600);
    const char *const captions[5] = {"学号：", "姓名：", "系别：", "班级：", "用户级别："};
    // Runs parallel to captions: entry i receives the value label beside caption i, so both arrays
    // must keep the same order and length. Rows are 480 twips apart, from 360 for the first to
    // 2280 for the fifth.
    QLabel **values[5] = {&LblID, &LblName, &LblDepartment, &LblClass, &LblIfadmin};
    for (int i = 0; i < 5; ++i) {
        caption(QString::fromUtf8(captions[i]), Frame1, 1560, 360 + i * 480);
        *values[i] = caption(QString(), Frame1, 2880, 360 + i * 480, 3600);
    }
    auto *dataNote = caption(QStringLiteral("* 如果您的资料有误，请与管理员联系！"), Frame1, 1560, 2880, 5400);
    dataNote->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The page was created without a parent; addTab hands it to the tab widget, which then owns it
    // and its contents.
    SSTab1->addTab(tab0, QStringLiteral("用户资料"));

    // Tab 1: the password change.
    auto *tab1 = new QWidget;
    Frame2 = new QGroupBox(QStringLiteral("修改密码"), tab1);
    setGeometryTwips(Frame2, 240, 120, 7580, 3600);
    caption(QStringLiteral("旧口令："), Frame2, 1320, 600);
    TxtOldPWD = passwordBox(Frame2, 2640, 555);
    caption(QStringLiteral("新口令："), Frame2, 1320, 1200);
    TxtNewPWD = passwordBox(Frame2, 2640, 1155);
    caption(QStringLiteral("口令确认："), Frame2, 1320, 1800);
    TxtNewPWD2 = passwordBox(Frame2, 2640, 1755);
    cmdOK = button(QStringLiteral("确认"), Frame2, 2280, 2640, 1215, 435);
    CmdClear = button(QStringLiteral("重置"), Frame2, 4080, 2640, 1215, 435);
    SSTab1->addTab(tab1, QStringLiteral("密码设置"));

    // Tab 2: the best score of every part taken.
    auto *tab2 = new QWidget;
    Frame3 = new QGroupBox(QStringLiteral("测验成绩列表"), tab2);
    setGeometryTwips(Frame3, 240, 120, 7580, 3600);
    GrdTBL = new platform::ReportGrid(Frame3);
    setGeometryTwips(GrdTBL, 240, 360, 7100, 2760);
    auto *scoreNote = caption(QStringLiteral("* 每一章节的成绩均为多次测验中的最高成绩！"), Frame3, 240, 3180, 6000);
    scoreNote->setStyleSheet(QStringLiteral("color: #b00000;"));
    SSTab1->addTab(tab2, QStringLiteral("成绩查询"));

    // Tab 3: the ways in.
    auto *tab3 = new QWidget;
    Frame4 = new QGroupBox(QStringLiteral("学习入口"), tab3);
    setGeometryTwips(Frame4, 240, 120, 7580, 3600);
    Command3 = button(QStringLiteral("→点击进入Kestrum测试系统←"), Frame4, 1790, 480, 4000, 555);
    Command2 = button(QStringLiteral("→点击进入Kestrum实验系统←"), Frame4, 1790, 1260, 4000, 555);
    Command5 = button(QStringLiteral("→在线学习←"), Frame4, 600, 2400, 1900, 495);
    Command4 = button(QStringLiteral("→在线答疑←"), Frame4, 2840, 2400, 1900, 495);
    help = button(QStringLiteral("→在线帮助←"), Frame4, 5080, 2400, 1900, 495);
    SSTab1->addTab(tab3, QStringLiteral("学习入口"));
    SSTab1->setCurrentIndex(1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    setGeometryTwips(StatusBar1, 0, 5670, 8175, 555);
    Panel1 = new QLabel(StatusBar1);
    Panel2 = new QLabel(StatusBar1);
    StatusBar1->addWidget(Panel1);
    StatusBar1->addWidget(Panel2);
    Command1 = new QPushButton(QStringLiteral("退 出"), StatusBar1);
    Command1->setAutoDefault(false);
    // The status bar lays out its own widgets, so the button gets a size but no position, and
    // setFixedSize expects pixels.
    Command1->setFixedSize(platform::twipsToPixels(1095), platform::twipsToPixels(435));
    StatusBar1->addPermanentWidget(Command1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    connect(Timer1, &QTimer::timeout, this, &FrmStudent::Timer1_Timer);
    connect(cmdOK, &QPushButton::clicked, this, &FrmStudent::cmdOK_Click);
    connect(CmdClear, &QPushButton::clicked, this, &FrmStudent::CmdClear_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmStudent::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [] { platform::show<mainForm>(); });
    connect(Command2, &QPushButton::clicked, this, [] { platform::show<Frmxdsy>(); });
    // The address is read from the settings at the click, not when the window is built.
    connect(Command5, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webLearning); });
    connect(Command4, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webQuestions); });
    connect(help, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webHelp); });
}

void FrmStudent::formLoad()
{
    // Centres the window; 8175 and 6225 must stay equal to the fixed size set in the constructor.
    platform::moveTwips(this, (platform::screenWidthTwips() - 8175) / 2, (platform::screenHeightTwips() - 6225) / 2);

    data::OpenConnection();
    Panel1->setText(QStringLiteral("注册用户数为: %1")
                        .arg(data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM user_info")) + 40000));
    // The login marks this student online after this load, so the student can first be counted at
    // a later refresh.
    showOnlineCount();
    Panel1->setFixedWidth(platform::twipsToPixels(3000));
    Panel2->setFixedWidth(platform::twipsToPixels(3300));

    const data::SharedState &s = data::shared();
    LblID->setText(s.CurrentUserId);
    LblName->setText(s.CurrentUserName);
    LblDepartment->setText(s.CurrentUserDepartment);
    LblClass->setText(s.CurrentUserClass);
    // A constant suffices, since the login opens this window for level 0 alone.
    LblIfadmin->setText(QStringLiteral("学生"));

    loadScores();
    tickCount_ = 0;
    Timer1->start();
}

void FrmStudent::showOnlineCount()
{
    Panel2->setText(QStringLiteral("当前在线学生人数: %1")
                        .arg(data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE State = 1"))));
}

// Replaces the whole list on each call, so repeated calls do not duplicate rows.
void FrmStudent::loadScores()
{
    data::OpenConnection();
    if (!data::OpenRecordset(
            QStringLiteral("SELECT Userid, Testid, Score, Starttime, Endtime FROM exam_score WHERE Userid = ?"),
            {trimSpaces(data::shared().CurrentUserId)})) {
        // Other query failures end the load without a message.
        if (data::DatabaseUnreachable())
            data::ReportDatabaseUnreachable();
        return;
    }

    // Cleared only after the query succeeded, so a failed reload leaves the previous list on
    // screen.
    GrdTBL->resetGrid(4);
    const char *const captions[4] = {"学号", "测试章节", "分数", "所用时间"};
    // The widths add up to 6400 twips, within the grid's 7100.
    const int widths[4] = {1400, 1400, 1400, 2200};
    for (int c = 0; c < 4; ++c) {
        GrdTBL->setCaption(c, QString::fromUtf8(captions[c]));
        GrdTBL->setCellAlignment(0, c, Qt::AlignCenter);
        GrdTBL->setColWidthTwips(c, widths[c]);
    }

    data::Recordset &rs = data::DbRecordset();
    rs.moveFirst();
    if (rs.eof())
        return;
    for (; !rs.eof(); rs.moveNext()) {
        const int row = GrdTBL->appendRow(
            {trimSpaces(rs.text(QStringLiteral("Userid"))), scorePartCaption(rs.integer(QStringLiteral("Testid"))),
             rs.text(QStringLiteral("Score")),
             scoreDuration(rs.text(QStringLiteral("Starttime")), rs.text(QStringLiteral("Endtime")))});
        for (int c = 0; c < 4; ++c)
            GrdTBL->setCellAlignment(row, c, Qt::AlignCenter);
    }
    // Closed after the last row has been read, since the loop takes its values from the open
    // recordset.
    data::CloseConnection();
}

void FrmStudent::Timer1_Timer()
{
    ++tickCount_;
    // At 1000 ms a tick, 600 ticks make ten minutes; the counter restarts at 0 and so stays
    // between 0 and 599 from one call to the next.
    if (tickCount_ >= 600) {
        tickCount_ = 0;
        data::OpenConnection();
        showOnlineCount();
    }
}

void FrmStudent::cmdOK_Click() { ChangeOwnPassword(TxtOldPWD->text(), TxtNewPWD->text(), TxtNewPWD2->text()); }

void FrmStudent::CmdClear_Click()
{
    TxtOldPWD->clear();
    TxtNewPWD->clear();
    TxtNewPWD2->clear();
}

void FrmStudent::Command1_Click()
{
    if (platform::confirmLeavingUnsubmittedWork())
        logout();
}

// Does not ask about unsubmitted work itself; both callers must do so first.
void FrmStudent::logout()
{
    // A connection lost while the student worked (the server restarted) is opened
    // again, so that the mark does not stay.
    data::OpenConnection();
    data::MarkOnline(trimSpaces(data::shared().CurrentUserId), false);
    // The program ends here; no other window's unload handling runs.
    platform::endProgram();
}

void FrmStudent::closeEvent(QCloseEvent *event)
{
    // Closing the home is a logout; the window goes with the program, unless the
    // student keeps a paper that is not submitted yet.
    if (!platform::confirmLeavingUnsubmittedWork()) {
        // An ignored close event keeps the window open, with the student still logged in.
        event->ignore();
        return;
    }
    // Stopped only once the close is certain, because a refused close must leave the count
    // refreshing.
    Timer1->stop();
    logout();
    event->accept();
}

bool FrmStudent::event(QEvent *event)
{
    // Back from a test or an experiment: the list shows what was stored meanwhile.
    if (event->type() == QEvent::WindowActivate && isVisible())
        loadScores();
    // The base class gets every event, including the activation handled above, so normal window
    // processing goes on.
    return platform::Form::event(event);
}

} // namespace shell
