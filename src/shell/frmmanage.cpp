/*
 * Builds and drives the administrator's four-tab window: own data and password, account entry and
 * account queries, score queries and hand-entered scores, and attempt counts. The constructor
 * creates the widgets and connects their signals; formLoad then fills them from the shared state
 * and the database. Query handlers pass their criteria through data::shared(), which must be
 * written before the list form is opened or refreshed. Handlers that store something check the
 * typed texts first, then ask the data layer, and tell the outcome in a message box. A one-second
 * timer keeps the online count in the status bar current.
 */
#include "shell/frmmanage.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "shell/frminfolist.h"
#include "shell/frmxdsy.h"
#include "shell/launchers.h"
#include "shell/mainform.h"
#include "shell/password_change.h"
#include "shell/web_pages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

using platform::msgBox;
using platform::setGeometryTwips;
using platform::trimSpaces;

namespace shell {

namespace {

const QString notice = QStringLiteral("提示");
const QString incomplete = QStringLiteral("数据不完整");
// Serves both as the text combo1 shows before a choice and as the value add_Click compares with to
// see that none was made, so both places must keep using this one constant.
const QString chooseScorePart = QStringLiteral("请选择要添加的成绩");

// The prefix rule's notice names the prefix the typed id must begin with.
void tellPrefixRule()
{
    // Only the prefix is filled in, from the value formLoad derives from the logged-in id. The
    // count of 4 is fixed text and has to be changed by hand if data::IdPrefixOf ever cuts a
    // different length.
    msgBox(QStringLiteral("输入学号的前4位应和您的相同（%1）").arg(data::shared().AdminIdPrefix),
           platform::MsgInformation, incomplete);
}

// Shows the account list for the query just written into the shared state: a list
// already open is filled anew rather than only brought forward.
void showAccountList()
{
    // refresh() is for a list that is already open; a newly opened one is filled by its own
    // formLoad, so the query runs once either way.
    if (FrmInfoList *list = platform::peek<FrmInfoList>())
        list->refresh();
    platform::show<FrmInfoList>();
}

// Positions and sizes passed to this helper and the ones below are twips relative to the parent.
// The parent widget owns what is created, so nothing made here is deleted by hand.
QLabel *captionLabel(QWidget *parent, const QString &text, double left, double top, double width = 900)
{
    auto *label = new QLabel(text, parent);
    setGeometryTwips(label, left, top, width, 300);
    return label;
}

QLineEdit *textBox(QWidget *parent, double left, double top, double width)
{
    auto *box = new QLineEdit(parent);
    setGeometryTwips(box, left, top, width, 345);
    return box;
}

QPushButton *button(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *b = new QPushButton(caption, parent);
    // In a dialog, Qt lets Enter press an auto-default button. With this off, Enter in a text box
    // does not set off a neighbouring button.
    b->setAutoDefault(false);
    setGeometryTwips(b, left, top, width, height);
    return b;
}

QGroupBox *frame(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *box = new QGroupBox(caption, parent);
    setGeometryTwips(box, left, top, width, height);
    return box;
}

QComboBox *comboBox(QWidget *parent, bool editable, double left, double top, double width)
{
    auto *box = new QComboBox(parent);
    box->setEditable(editable);
    // A typed text stays a typed text: Enter must not add it to the items, and the box
    // must not complete it into an item ("试验" is no "试验七").
    box->setInsertPolicy(QComboBox::NoInsert);
    // Only an editable combo box has a line edit, and with it the completer that is removed here.
    if (editable)
        box->setCompleter(nullptr);
    setGeometryTwips(box, left, top, width, 345);
    return box;
}

} // namespace

FrmManage::FrmManage()
{
    setWindowTitle(QStringLiteral("线性代数Kestrum教学平台"));
    setFixedSizeTwips(8415, 6525);

    Picture1 = new platform::Picture(QStringLiteral(":/content/shell/frmmanage/banner.svg"), this);
    setGeometryTwips(Picture1, 0, 0, 8415, 1215);

    s = new QTabWidget(this);
    setGeometryTwips(s, 120, 1200, 8175, 4695);
    // Style sheets take pixels, hence the conversion. Four tabs of at least 1900 twips need 7600
    // of the 8175 available, which leaves 575 for their padding and borders.
    s->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; min-width: %2px; }")
                         .arg(platform::twipsToPixels(520) - 6)
                         .arg(platform::twipsToPixels(1900)));
    const QStringList tabs{QStringLiteral("管理员"), QStringLiteral("学生信息设置"), QStringLiteral("学生成绩查询"),
                           QStringLiteral("统计考试次数")};
    QWidget *pages[4];
    for (int i = 0; i < 4; ++i) {
        // Created without a parent: addTab hands the page to the tab widget, which owns it from
        // then on. The build calls below pick pages by index, so they must stay in the order of
        // the tab captions.
        pages[i] = new QWidget;
        s->addTab(pages[i], tabs[i]);
    }
    buildAdministratorTab(pages[0]);
    buildAccountsTab(pages[1]);
    buildScoresTab(pages[2]);
    buildStatisticsTab(pages[3]);
    // Tabs count from 0, so the form opens on the accounts tab, not on the administrator's own
    // data.
    s->setCurrentIndex(1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    // Placed by hand at the bottom edge: 6525 - 495 = 6030 twips from the top, just below the tab
    // control, which ends at 1200 + 4695 = 5895.
    setGeometryTwips(StatusBar1, 0, 6525 - 495, 8415, 495);
    Panel1 = new QLabel(StatusBar1);
    Panel2 = new QLabel(StatusBar1);
    for (QLabel *panel : {Panel1, Panel2}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(panel);
    }

    // Runs from construction on. Timer1_Timer counts these one-second ticks and queries the
    // database only when enough of them have passed.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FrmManage::Timer1_Timer);
    Timer1->start();
}

void FrmManage::buildAdministratorTab(QWidget *page)
{
    Frame1 = frame(page, QStringLiteral("基本资料"), 120, 60, 3900, 2580);
    const QString captions[] = {QStringLiteral("学号："), QStringLiteral("姓名："), QStringLiteral("系别："),
                                QStringLiteral("班级："), QStringLiteral("用户级别：")};
    // Addresses of the member pointers, so that the loop can create a label and store it in its
    // member in one go. The order must match the captions: entry 2 pairs 系别 with LblDepartment.
    QLabel **values[] = {&LblID, &LblName, &LblDepartment, &LblClass, &LblIfadmin};
    for (int i = 0; i < 5; ++i) {
        // Rows are 420 twips apart. The last one, i = 4, starts at 420 + 4 * 420 = 2100 and ends
        // at 2400, still inside the 2580 of the frame.
        const double top = 420 + i * 420;
        captionLabel(Frame1, captions[i], 360, top, 1100);
        *values[i] = new QLabel(Frame1);
        setGeometryTwips(*values[i], 1500, top, 2280, 300);
    }

    Frame2 = frame(page, QStringLiteral("修改密码"), 4140, 60, 3900, 2580);
    const QString boxCaptions[] = {QStringLiteral("旧口令："), QStringLiteral("新口令："),
                                   QStringLiteral("口令确认：")};
    // Same technique as for the labels above: the order of the boxes decides which caption stands
    // beside which box, and cmdOK_Click relies on old, new and repeated password being told apart
    // correctly.
    QLineEdit **boxes[] = {&TxtOldPWD, &TxtNewPWD, &TxtNewPWD2};
    for (int i = 0; i < 3; ++i) {
        const double top = 420 + i * 480;
        // The caption is 300 twips high and its box 345, so starting it 30 twips lower brings the
        // two texts close to one line.
        captionLabel(Frame2, boxCaptions[i], 240, top + 30, 1100);
        *boxes[i] = textBox(Frame2, 1380, top, 2280);
        (*boxes[i])->setEchoMode(QLineEdit::Password);
    }
    cmdOK = button(Frame2, QStringLiteral("确认"), 900, 1920, 1095, 400);
    CmdClear = button(Frame2, QStringLiteral("重置"), 2280, 1920, 1095, 400);

    Command3 = button(page, QStringLiteral("→点击进入Kestrum测试系统←"), 360, 2820, 3540, 480);
    Command1 = button(page, QStringLiteral("→点击进入Kestrum实验系统←"), 4260, 2820, 3540, 480);
    Command4 = button(page, QStringLiteral("→在线学习←"), 360, 3420, 2280, 480);
    help = button(page, QStringLiteral("→在线帮助←"), 2940, 3420, 2280, 480);
    Command2 = button(page, QStringLiteral("→在线答疑←"), 5520, 3420, 2280, 480);

    connect(cmdOK, &QPushButton::clicked, this, &FrmManage::cmdOK_Click);
    connect(CmdClear, &QPushButton::clicked, this, &FrmManage::CmdClear_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmManage::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmManage::Command1_Click);
    // These three lambdas read the address from the settings at the click, not when the button is
    // connected, so a setting loaded later is still honoured.
    connect(Command4, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webLearning); });
    connect(help, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webHelp); });
    connect(Command2, &QPushButton::clicked, this, [] { openWebPageOrTell(data::settings().webQuestions); });
}

void FrmManage::buildAccountsTab(QWidget *page)
{
    Frame5 = frame(page, QStringLiteral("增加学生信息"), 120, 60, 3780, 3960);
    const QString captions[] = {QStringLiteral("学号："), QStringLiteral("姓名："), QStringLiteral("密码："),
                                QStringLiteral("系别："), QStringLiteral("班级：")};
    // Must stay in the order of the captions above; a swap would store one field's text in another
    // column without any error.
    QLineEdit **boxes[] = {&TxtID, &TxtName, &TxtPWD, &TxtDepartment, &TxtClass};
    for (int i = 0; i < 5; ++i) {
        const double top = 360 + i * 480;
        captionLabel(Frame5, captions[i], 240, top + 30, 1200);
        *boxes[i] = textBox(Frame5, 1440, top, 2100);
    }
    TxtPWD->setEchoMode(QLineEdit::Password);
    captionLabel(Frame5, QStringLiteral("是否管理员："), 240, 360 + 5 * 480 + 30, 1200);
    // Sixth row of the same grid: 360 + 5 * 480 = 2760, ending at 3105, above the buttons at 3300.
    // The box is not editable, so its text can only be one of the captions formLoad puts in.
    CmbIf = comboBox(Frame5, false, 1440, 360 + 5 * 480, 2100);
    CmdOKAdd = button(Frame5, QStringLiteral("确认"), 600, 3300, 1095, 400);
    CmdClearAdd = button(Frame5, QStringLiteral("重置"), 2040, 3300, 1095, 400);

    Frame6 = frame(page, QStringLiteral("查询和修改学生信息"), 4020, 60, 4020, 3960);
    Frame7 = frame(Frame6, QStringLiteral("按学号查询"), 120, 300, 3780, 840);
    captionLabel(Frame7, QStringLiteral("学号："), 180, 390, 720);
    TxtIDQuery = textBox(Frame7, 900, 360, 1680);
    CmdQueryID = button(Frame7, QStringLiteral("查询"), 2760, 330, 855, 400);
    Frame8 = frame(Frame6, QStringLiteral("按姓名查询"), 120, 1200, 3780, 840);
    captionLabel(Frame8, QStringLiteral("姓名："), 180, 390, 720);
    TxtNameQuery = textBox(Frame8, 900, 360, 1680);
    CmdQueryName = button(Frame8, QStringLiteral("查询"), 2760, 330, 855, 400);
    Frame9 = frame(Frame6, QStringLiteral("按系别和班级查询"), 120, 2100, 3780, 1740);
    captionLabel(Frame9, QStringLiteral("系别："), 180, 390, 720);
    TxtXBQuery = textBox(Frame9, 900, 360, 1680);
    captionLabel(Frame9, QStringLiteral("班级："), 180, 870, 720);
    TxtClassQuery = textBox(Frame9, 900, 840, 1680);
    CmdQueryClass = button(Frame9, QStringLiteral("查询"), 2760, 1230, 855, 400);

    connect(CmdOKAdd, &QPushButton::clicked, this, &FrmManage::CmdOKAdd_Click);
    connect(CmdClearAdd, &QPushButton::clicked, this, &FrmManage::CmdClearAdd_Click);
    connect(CmdQueryID, &QPushButton::clicked, this, &FrmManage::CmdQueryID_Click);
    connect(CmdQueryName, &QPushButton::clicked, this, &FrmManage::CmdQueryName_Click);
    connect(CmdQueryClass, &QPushButton::clicked, this, &FrmManage::CmdQueryClass_Click);
}

void FrmManage::buildScoresTab(QWidget *page)
{
    Frame3 = frame(page, QString(), 120, 0, 7920, 4020);
    Frame12 = frame(Frame3, QStringLiteral("查询个人成绩"), 120, 120, 2520, 3000);
    captionLabel(Frame12, QStringLiteral("章节："), 150, 450, 700);
    // Editable, so the text may be something other than a listed part. CmdOnly_Click turns away a
    // text for which data::PartTestId gives no id.
    CmbZJ1 = comboBox(Frame12, true, 840, 420, 1560);
    captionLabel(Frame12, QStringLiteral("姓名："), 150, 1050, 700);
    TxtNameScore = textBox(Frame12, 840, 1020, 1560);
    captionLabel(Frame12, QStringLiteral("班级："), 150, 1650, 700);
    TxtClassScore = textBox(Frame12, 840, 1620, 1560);
    CmdOnly = button(Frame12, QStringLiteral("查询"), 780, 2340, 975, 420);

    Frame11 = frame(Frame3, QStringLiteral("查询班级成绩"), 2700, 120, 2520, 3000);
    captionLabel(Frame11, QStringLiteral("章节："), 150, 450, 700);
    CmbZJ2 = comboBox(Frame11, true, 840, 420, 1560);
    captionLabel(Frame11, QStringLiteral("班级："), 150, 1050, 700);
    TxtClass2 = textBox(Frame11, 840, 1020, 1560);
    // Copies every change of the class box into the shared state at once, so GradeClass is current
    // when CmbZJ2_Click launches a weight dialog. formUnload takes the value back.
    connect(TxtClass2, &QLineEdit::textChanged, this, [](const QString &text) { data::shared().GradeClass = text; });
    CmdClass = button(Frame11, QStringLiteral("查询"), 780, 2340, 975, 420);

    Frame13 = frame(Frame3, QStringLiteral("添加修改卷面、试验成绩"), 5280, 120, 2520, 3000);
    combo1 = comboBox(Frame13, true, 150, 420, 2250);
    combo1->addItems(data::HandEntryCaptions());
    // Adding items to an empty combo box selects the first one, so the selection is taken back.
    // This also clears the edit text and therefore has to come before the prompt is set.
    combo1->setCurrentIndex(-1);
    combo1->setEditText(chooseScorePart);
    captionLabel(Frame13, QStringLiteral("学号："), 150, 1050, 700);
    num = textBox(Frame13, 840, 1020, 1560);
    captionLabel(Frame13, QStringLiteral("成绩："), 150, 1650, 700);
    sco = textBox(Frame13, 840, 1620, 1560);
    add = button(Frame13, QStringLiteral("添加"), 780, 2340, 975, 420);

    auto *line = new QFrame(Frame3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    setGeometryTwips(line, 120, 3300, 7680, 30);
    auto *note = new QLabel(QStringLiteral("* 每一章节的成绩均为多次测验中的最高成绩！"), Frame3);
    setGeometryTwips(note, 240, 3450, 7440, 300);

    connect(CmdOnly, &QPushButton::clicked, this, &FrmManage::CmdOnly_Click);
    connect(CmdClass, &QPushButton::clicked, this, &FrmManage::CmdClass_Click);
    // activated is emitted for a choice by the user, not for setCurrentIndex. That is why formLoad
    // calls CmbZJ2_Click itself and why moveClassPart can change the item without opening a
    // dialog.
    connect(CmbZJ2, &QComboBox::activated, this, &FrmManage::CmbZJ2_Click);
    // The arrow keys and the wheel only move through the list, Enter chooses what the
    // list gave, a typed text chooses nothing (eventFilter).
    CmbZJ2->installEventFilter(this);
    // A key or wheel event can arrive at the box or at the line edit inside it, so both are
    // watched. The line edit exists because the box was created editable.
    CmbZJ2->lineEdit()->installEventFilter(this);
    connect(add, &QPushButton::clicked, this, &FrmManage::add_Click);
}

void FrmManage::buildStatisticsTab(QWidget *page)
{
    Frame4 = frame(page, QString(), 120, 60, 7920, 3960);
    GrdTBLTimes = new platform::ReportGrid(Frame4);
    setGeometryTwips(GrdTBLTimes, 112, 360, 7695, 1815);
    // The narrow first column is narrower than the header's default minimum.
    GrdTBLTimes->horizontalHeader()->setMinimumSectionSize(1);
}

// The shared state is not part of this form, so the class typed here has to be removed from it
// when the form closes.
void FrmManage::formUnload() { data::shared().GradeClass.clear(); }

void FrmManage::formLoad()
{
    data::SharedState &state = data::shared();
    // Set before anything else here because the notice of the prefix rule shows this value.
    state.AdminIdPrefix = data::IdPrefixOf(state.CurrentUserId);

    setWindowState(Qt::WindowNoState);
    CmbZJ2->setEditText(QString());
    ticks_ = 0;

    // The connection opened here also serves the online count and the attempt statistics further
    // down.
    data::OpenConnection();
    const int registered = data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM user_info"));
    // The number shown is the row count plus a fixed 40000: with 25 stored accounts the panel
    // reads 40025.
    Panel1->setText(QStringLiteral("注册用户数为: %1").arg(registered + 40000));
    showOnlineCount();
    Panel1->setFixedWidth(platform::twipsToPixels(3000));
    Panel2->setFixedWidth(platform::twipsToPixels(3300));

    LblID->setText(state.CurrentUserId);
    LblName->setText(state.CurrentUserName);
    LblDepartment->setText(state.CurrentUserDepartment);
    LblClass->setText(state.CurrentUserClass);
    LblIfadmin->setText(data::LevelCaption(state.CurrentUserLevel, state.CurrentUserId));

    CmbIf->clear();
    // The captions depend on who is logged in. When there are none, index -1 leaves the box
    // without a choice instead of pointing at an item that does not exist.
    CmbIf->addItems(data::GrantableLevelCaptions());
    CmbIf->setCurrentIndex(CmbIf->count() > 0 ? 0 : -1);

    CmbZJ1->clear();
    CmbZJ1->addItems(data::PartCaptions());
    CmbZJ1->setCurrentIndex(0);

    CmbZJ2->clear();
    CmbZJ2->addItems(data::ClassPartItems());
    CmbZJ2->setCurrentIndex(0);
    CmbZJ2_Click(); // choosing an item by code raises the click, as a user's choice does

    fillAttemptStatistics();
}

// Keeps Enter, the arrow and page keys and the wheel on CmbZJ2 from reaching Qt's own handling.
// Returning true ends the event here; whatever is not taken goes on to the base class.
bool FrmManage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CmbZJ2 || watched == CmbZJ2->lineEdit()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
            // Qt offers a key as ShortcutOverride first; accepting it keeps the key from firing a
            // shortcut and lets it come back as KeyPress. Both are consumed, but only KeyPress
            // acts, so one keystroke counts once.
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter chooses the item the box shows when it was picked from the list
                // (by the arrow keys); a typed text chooses nothing.
                event->accept();
                // The index alone is not enough: typing into an editable box leaves currentIndex
                // where it was. If item 2 was picked and a character added, the index is still 2
                // but the texts differ, and nothing is chosen.
                if (type == QEvent::KeyPress && CmbZJ2->currentIndex() >= 0
                    && CmbZJ2->currentText() == CmbZJ2->itemText(CmbZJ2->currentIndex()))
                    CmbZJ2_Click();
                // Consumed even when nothing was chosen, because the box's own Enter handling
                // would look up the typed text among the items and emit activated on a match.
                return true;
            }
            // Moving through the list is no choice: the box's own handling would take
            // every item passed as chosen and open a scheme's dialog on the way.
            const int step = classPartStep(*key);
            if (step != 0) {
                event->accept();
                if (type == QEvent::KeyPress)
                    moveClassPart(step);
                return true;
            }
        } else if (type == QEvent::Wheel && !CmbZJ2->view()->isVisible()) {
            // Reached only while the list is closed; an open list scrolls as usual. Only the sign
            // counts: a delta of 120 or 240 moves one item towards the start. A purely sideways
            // turn moves nothing but is consumed too.
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            if (delta != 0)
                moveClassPart(delta > 0 ? -1 : 1);
            event->accept();
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

// Gives -1 for a step towards the start of the list, 1 towards its end, and 0 for a key the filter
// leaves to the box.
int FrmManage::classPartStep(const QKeyEvent &key) const
{
    // Arrow keys on the numeric pad carry KeypadModifier. It is masked out so that they count as
    // plain arrows and are not rejected as a key combination.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return 0; // Alt+↓ opens the list; Ctrl+arrows belong to the text
    switch (key.key()) {
    case Qt::Key_Up:
    // The page keys move a single item, just like the arrows.
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

// Moves the selection by one item without wrapping round: a step down from the last item changes
// nothing. The change is made by code, so it emits no activated signal and opens no dialog.
void FrmManage::moveClassPart(int step)
{
    const int count = CmbZJ2->count();
    int index = CmbZJ2->currentIndex();
    // Without a current item the start is set just outside the list, so the step lands on an end.
    // With 10 items, down goes from -1 to 0 and up from 10 to 9.
    if (index < 0)
        index = step > 0 ? -1 : count;
    const int next = std::clamp(index + step, 0, count - 1);
    if (count > 0 && next != CmbZJ2->currentIndex())
        CmbZJ2->setCurrentIndex(next);
}

// Needs an open connection; both callers, formLoad and Timer1_Timer, open it beforehand.
void FrmManage::showOnlineCount()
{
    const int online = data::QueryCount(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE State = 1"));
    Panel2->setText(QStringLiteral("当前在线学生人数: %1").arg(online));
}

void FrmManage::fillAttemptStatistics()
{
    for (int i = 0; i <= 5; ++i) {
        // Zeroed before the query, so a part whose query fails is shown as 0 and not with an
        // earlier figure.
        attempts_[i] = 0;
        if (data::OpenRecordset(QStringLiteral("SELECT SUM(Times) FROM exam_score WHERE Testid = ?"), {i})) {
            // An aggregate without GROUP BY gives one row even when nothing matches; SUM is then
            // NULL, which toInt turns into 0.
            attempts_[i] = data::DbRecordset().field(0).toInt();
            data::DbRecordset().close();
        }
    }
    GrdTBLTimes->resetGrid(8);
    const QString captions[] = {QString(),
                                QStringLiteral("第一章"),
                                QStringLiteral("第二章"),
                                QStringLiteral("第三章"),
                                QStringLiteral("第四章"),
                                QStringLiteral("第五章"),
                                QStringLiteral("综合测试"),
                                QStringLiteral("合计")};
    for (int c = 0; c < 8; ++c) {
        GrdTBLTimes->setCaption(c, captions[c]);
        GrdTBLTimes->setColWidthTwips(c, c == 0 ? 500 : 1000);
    }
    int total = 0;
    for (int i = 0; i <= 5; ++i)
        total += attempts_[i];
    // Test id 0 is the comprehensive test and is shown after the five chapters, not first.
    // Attempts of 3, 1, 0, 2, 0, 4 for ids 0 to 5 give the row 1, 0, 2, 0, 4, 3 and the total 10.
    const int row =
        GrdTBLTimes->appendRow({QString(), QString::number(attempts_[1]), QString::number(attempts_[2]),
                                QString::number(attempts_[3]), QString::number(attempts_[4]),
                                QString::number(attempts_[5]), QString::number(attempts_[0]), QString::number(total)});
    for (int c = 1; c < 8; ++c) {
        GrdTBLTimes->item(0, c)->setTextAlignment(Qt::AlignCenter);
        GrdTBLTimes->item(row, c)->setTextAlignment(Qt::AlignCenter);
    }
}

void FrmManage::Timer1_Timer()
{
    ++ticks_;
    // 300 ticks of 1000 ms make five minutes between two queries. formLoad resets the counter, so
    // the first interval is counted from the load.
    if (ticks_ < 300)
        return;
    ticks_ = 0;
    // Other handlers, CmdOKAdd_Click among them, close the connection when they finish, so it
    // cannot be expected to be open still.
    data::OpenConnection();
    showOnlineCount();
}

void FrmManage::CmdOKAdd_Click()
{
    // Read here but judged only after the texts, so the administrator hears about a wrong id or an
    // empty box first.
    const std::optional<int> level = data::LevelOfCaption(trimSpaces(CmbIf->currentText()));
    if (!data::PrefixRuleHolds(TxtID->text())) {
        tellPrefixRule();
        return;
    }
    // Every text of an account follows the rules of every account creation: none
    // empty, none longer than its column, an id or password the login would refuse,
    // or a name, department or class with a character nobody sees, is never stored.
    using data::AccountField;
    const std::optional<data::AccountTextRefusal> refusal =
        data::NewAccountTextRefusal({{AccountField::Id, TxtID->text()},
                                     {AccountField::Name, TxtName->text()},
                                     {AccountField::Password, TxtPWD->text()},
                                     {AccountField::Department, TxtDepartment->text()},
                                     {AccountField::Class, TxtClass->text()}});
    if (refusal) {
        // Selects only the title of the message: an empty or too long text is announced as
        // incomplete data, any other fault under the general notice.
        const bool missing =
            refusal->fault == data::AccountTextFault::Empty || refusal->fault == data::AccountTextFault::TooLong;
        msgBox(data::accountTextRefusalMessage(*refusal), platform::MsgInformation, missing ? incomplete : notice);
        return;
    }
    // The level box offers only the levels this administrator may give; a level
    // outside them is never stored.
    if (!level || *level > data::MaxGrantableLevel())
        return;

    data::NewAccount account;
    // The optionals are dereferenced without a test, which relies on NewAccountTextRefusal having
    // let these same texts through. The check above must therefore stay ahead of these lines.
    account.id = *data::AccountText(TxtID->text());
    account.name = *data::AccountText(TxtName->text());
    account.password = *data::PasswordText(TxtPWD->text());
    account.department = *data::AccountText(TxtDepartment->text());
    account.className = *data::AccountText(TxtClass->text());
    account.level = *level;
    // The account and its zero rows are stored together, so the notice of success
    // comes only when all of them are.
    switch (data::CreateAccount(account)) {
    case data::CreateAccountResult::Created:
        // All four outcomes close the connection before their message, because the box waits for
        // the administrator and the connection would stay open meanwhile.
        data::CloseConnection();
        // The next account starts as a student again: an administrator is made only
        // by a choice made for that account.
        CmbIf->setCurrentIndex(CmbIf->count() > 0 ? 0 : -1);
        msgBox(QStringLiteral("增加信息成功！"), platform::MsgInformation, notice);
        break;
    case data::CreateAccountResult::Exists:
        data::CloseConnection();
        msgBox(QStringLiteral("用户已经存在！"), platform::MsgInformation, notice);
        break;
    case data::CreateAccountResult::Failed:
        data::CloseConnection();
        msgBox(QStringLiteral("增加信息失败，未保存任何数据！"), platform::MsgInformation, notice);
        break;
    case data::CreateAccountResult::MayBeCreated:
        // Not told that nothing was saved: the account may be there.
        data::CloseConnection();
        msgBox(data::changeMayBeStoredMessage(), platform::MsgInformation, notice);
        break;
    }
}

// Also the way to empty the text boxes after an account was added: CmdOKAdd_Click then resets only
// the level and leaves the texts standing.
void FrmManage::CmdClearAdd_Click()
{
    for (QLineEdit *box : {TxtID, TxtName, TxtPWD, TxtDepartment, TxtClass})
        box->clear();
    CmbIf->setCurrentIndex(CmbIf->count() > 0 ? 0 : -1);
}

// Hands over the three texts as typed, with no check here. The boxes keep their contents
// afterwards until CmdClear_Click empties them.
void FrmManage::cmdOK_Click() { ChangeOwnPassword(TxtOldPWD->text(), TxtNewPWD->text(), TxtNewPWD2->text()); }

void FrmManage::CmdClear_Click()
{
    for (QLineEdit *box : {TxtOldPWD, TxtNewPWD, TxtNewPWD2})
        box->clear();
}

void FrmManage::add_Click()
{
    const QString typedId = num->text();
    const QString typedScore = sco->text();
    // An id made up only of blanks, U+3000 included, counts as missing.
    if (data::TrimAccountText(typedId).isEmpty()) {
        msgBox(QStringLiteral("请输入学号"), platform::MsgInformation, incomplete);
        return;
    }
    if (trimSpaces(typedScore).isEmpty()) {
        msgBox(QStringLiteral("请输入成绩"), platform::MsgInformation, incomplete);
        return;
    }
    if (!data::PrefixRuleHolds(typedId)) {
        tellPrefixRule();
        return;
    }
    const QString choice = combo1->currentText();
    if (choice == chooseScorePart) {
        msgBox(chooseScorePart);
        return;
    }
    // combo1 is editable, so its text may name no part; the lookup then gives null and nothing is
    // stored.
    const data::HandEntryPart *part = data::HandEntryPartFor(choice);
    if (!part)
        return;

    // A score is stored only as a whole number from 0 to 100, for an account that
    // exists and that this administrator may work on.
    const std::optional<int> score = data::ParseHandScore(typedScore);
    if (!score) {
        msgBox(QStringLiteral("成绩应为0到100之间的整数！"), platform::MsgInformation, notice);
        return;
    }
    // From here on the trimmed id is used for the lookup, the scope check and the write, so all
    // three concern the same account.
    const QString id = data::TrimAccountText(typedId);
    const QString saveFailed = QStringLiteral("成绩保存失败！");
    // Two different failures: no value means the lookup itself failed, while a value with found
    // unset means the query worked and there is no such account.
    const std::optional<data::AccountLookup> account = data::LookUpAccount(id);
    if (!account) {
        msgBox(saveFailed, platform::MsgInformation, notice);
        return;
    }
    if (!account->found) {
        msgBox(QStringLiteral("该用户不存在！"), platform::MsgInformation, notice);
        return;
    }
    // The same test that filters the rows of FrmInfoList, so scores can be entered only for
    // accounts this administrator could also see listed.
    if (!data::InViewerScope(id, account->level)) {
        msgBox(QStringLiteral("您无权添加该用户的成绩！"), platform::MsgInformation, notice);
        return;
    }

    // Decides between insert, first score and change. No value means the row could not be read,
    // and then nothing is written.
    const std::optional<data::HandScoreRow> row = data::HandScoreRowOf(*part, id);
    if (!row) {
        msgBox(saveFailed, platform::MsgInformation, notice);
        return;
    }
    // The zero row an account is created with holds no score yet: the first score
    // entered over it is an addition, not a change.
    // A write whose answer was lost, and whose score could not be read back, may be
    // stored: the administrator is not told that it failed.
    const auto told = [&](data::WorkOutcome outcome, const QString &done) {
        return outcome == data::WorkOutcome::Stored    ? done
               : outcome == data::WorkOutcome::Unknown ? data::changeMayBeStoredMessage()
                                                       : saveFailed;
    };
    if (*row != data::HandScoreRow::Scored) {
        // Missing needs an insert, the zero row an update, yet both are reported as an addition:
        // 85 entered over a new account's zero row goes through UpdateHandScore and is told with
        // part->added.
        const data::WorkOutcome stored = *row == data::HandScoreRow::Missing ? data::InsertHandScore(*part, id, *score)
                                                                             : data::UpdateHandScore(*part, id, *score);
        data::CloseConnection();
        msgBox(told(stored, part->added), platform::MsgInformation, notice);
        return;
    }
    data::CloseConnection();
    // This notice informs and offers no choice: once it is closed, the update goes ahead. With 70
    // stored and 85 typed, 85 replaces 70. The connection is closed while the box waits and
    // reopened for the write.
    msgBox(part->exists, platform::MsgInformation, notice);
    data::OpenConnection();
    msgBox(told(data::UpdateHandScore(*part, id, *score), part->modified), platform::MsgInformation, notice);
}

void FrmManage::CmdQueryID_Click()
{
    data::SharedState &state = data::shared();
    state.QueryKind = QStringLiteral("UserID");
    // Passed on as typed; FrmInfoList trims the id itself when it builds its query.
    state.QueryUserId = TxtIDQuery->text();
    showAccountList();
}

void FrmManage::CmdQueryName_Click()
{
    data::SharedState &state = data::shared();
    state.QueryKind = QStringLiteral("UserName");
    state.QueryUserName = TxtNameQuery->text();
    showAccountList();
}

void FrmManage::CmdQueryClass_Click()
{
    data::SharedState &state = data::shared();
    // With a class typed, FrmInfoList matches both the class and the department. Without one it
    // matches the department alone.
    if (!TxtClassQuery->text().isEmpty()) {
        state.QueryKind = QStringLiteral("Class");
        state.QueryDepartment = TxtXBQuery->text();
        state.QueryClass = TxtClassQuery->text();
    } else {
        // QueryClass keeps whatever an earlier query left in it; the account list does not read it
        // for this kind.
        state.QueryKind = QStringLiteral("Department");
        state.QueryDepartment = TxtXBQuery->text();
    }
    showAccountList();
}

void FrmManage::CmdOnly_Click()
{
    data::SharedState &state = data::shared();
    state.QueryUserName = data::TrimAccountText(TxtNameScore->text());
    state.QueryClass = data::TrimAccountText(TxtClassScore->text());
    state.QueryTestName = trimSpaces(CmbZJ1->currentText());
    const std::optional<int> testId = data::PartTestId(state.QueryTestName);
    if (!testId) {
        msgBox(QStringLiteral("请选择查询章节！"));
        return;
    }
    // The test id becomes part of the kind: id 3 gives Only3, and CmdClass_Click gives Class3 for
    // the same part.
    state.QueryKind = QStringLiteral("Only%1").arg(*testId);
    launch(QStringLiteral("FrmScoreList"));
}

void FrmManage::CmdClass_Click()
{
    data::SharedState &state = data::shared();
    state.QueryClass = TxtClass2->text();
    state.QueryTestName = CmbZJ2->currentText();
    const std::optional<int> testId = data::PartTestId(state.QueryTestName);
    if (!testId) {
        msgBox(QStringLiteral("请选择查询章节！"));
        return;
    }
    // The appended id keeps this kind apart from the plain Class of the account query, which
    // FrmInfoList compares as a whole string.
    state.QueryKind = QStringLiteral("Class%1").arg(*testId);
    launch(QStringLiteral("FrmScoreList"));
}

// Reached from the activated signal, from Enter in eventFilter and from formLoad. Only a
// final-grade scheme does something here; other items wait for the query button.
void FrmManage::CmbZJ2_Click()
{
    const QString choice = CmbZJ2->currentText();
    const QStringList schemes = data::FinalGradeSchemes();
    const int scheme = static_cast<int>(schemes.indexOf(choice));
    // An index of -1 means the text is no scheme. The upper limit matches the four entries of the
    // dialogs table, so a fifth scheme would need an entry there and a new limit here.
    if (scheme < 0 || scheme > 3)
        return;
    if (TxtClass2->text().isEmpty()) {
        msgBox(QStringLiteral("请输入班级！"), platform::MsgInformation | platform::MsgExclamation, QString());
        return;
    }
    // The weight dialogs of the four schemes, in the order of the schemes.
    static const char *const dialogs[4] = {"FrmPSCJ", "FrmZPCJ", "FrmPSCJ1", "FrmZPCJ1"};
    // The position of the scheme picks the dialog: index 2 launches FrmPSCJ1. Reordering the
    // schemes in the data layer means reordering the table too.
    launch(QString::fromLatin1(dialogs[scheme]));
}

// Opened by type, which needs the form's header here; the score list and the weight dialogs are
// opened by name through launch.
void FrmManage::Command3_Click() { platform::show<mainForm>(); }

void FrmManage::Command1_Click() { platform::show<Frmxdsy>(); }

} // namespace shell
