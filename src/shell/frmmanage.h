#pragma once
// The administrator home window: the administrator's own data and password, account
// creation and the account lists, hand-entered scores, the score reports and final
// grades, the attempt statistics, and the entrances to the two menus and the web
// pages.

#include "platform/form.h"
#include "platform/picture.h"
#include "platform/report_grid.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace shell {

class FrmManage : public platform::Form {
    Q_OBJECT
public:
    FrmManage();
    void formLoad() override;
    void formUnload() override;

    // Event handlers, public so that the tests can raise them as the toolkit would.
    void Timer1_Timer();
    void CmdOKAdd_Click();
    void CmdClearAdd_Click();
    void cmdOK_Click();
    void CmdClear_Click();
    void add_Click();
    void CmdQueryID_Click();
    void CmdQueryName_Click();
    void CmdQueryClass_Click();
    void CmdOnly_Click();
    void CmdClass_Click();
    void CmbZJ2_Click();
    void Command3_Click();
    void Command1_Click();

    // The ticks counted since load or the last refresh of the online count.
    int tickCount() const { return ticks_; }
    // The attempt sums S(0) .. S(5) of the last load.
    int attemptSum(int testId) const { return attempts_[testId]; }

    platform::Picture *Picture1 = nullptr;
    QTabWidget *s = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Panel1 = nullptr; // registered users
    QLabel *Panel2 = nullptr; // students online
    QTimer *Timer1 = nullptr;

    // "管理员"
    QGroupBox *Frame1 = nullptr;
    QLabel *LblID = nullptr;
    QLabel *LblName = nullptr;
    QLabel *LblDepartment = nullptr;
    QLabel *LblClass = nullptr;
    QLabel *LblIfadmin = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *TxtOldPWD = nullptr;
    QLineEdit *TxtNewPWD = nullptr;
    QLineEdit *TxtNewPWD2 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *CmdClear = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *help = nullptr;
    QPushButton *Command2 = nullptr;

    // "学生信息设置"
    QGroupBox *Frame5 = nullptr;
    QLineEdit *TxtID = nullptr;
    QLineEdit *TxtName = nullptr;
    QLineEdit *TxtPWD = nullptr;
    QLineEdit *TxtDepartment = nullptr;
    QLineEdit *TxtClass = nullptr;
    QComboBox *CmbIf = nullptr;
    QPushButton *CmdOKAdd = nullptr;
    QPushButton *CmdClearAdd = nullptr;
    QGroupBox *Frame6 = nullptr;
    QGroupBox *Frame7 = nullptr;
    QLineEdit *TxtIDQuery = nullptr;
    QPushButton *CmdQueryID = nullptr;
    QGroupBox *Frame8 = nullptr;
    QLineEdit *TxtNameQuery = nullptr;
    QPushButton *CmdQueryName = nullptr;
    QGroupBox *Frame9 = nullptr;
    QLineEdit *TxtXBQuery = nullptr;
    QLineEdit *TxtClassQuery = nullptr;
    QPushButton *CmdQueryClass = nullptr;

    // "学生成绩查询"
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame12 = nullptr;
    QComboBox *CmbZJ1 = nullptr;
    QLineEdit *TxtNameScore = nullptr;
    QLineEdit *TxtClassScore = nullptr;
    QPushButton *CmdOnly = nullptr;
    QGroupBox *Frame11 = nullptr;
    QComboBox *CmbZJ2 = nullptr;
    QLineEdit *TxtClass2 = nullptr;
    QPushButton *CmdClass = nullptr;
    QGroupBox *Frame13 = nullptr;
    QComboBox *combo1 = nullptr;
    QLineEdit *num = nullptr;
    QLineEdit *sco = nullptr;
    QPushButton *add = nullptr;

    // "统计考试次数"
    QGroupBox *Frame4 = nullptr;
    platform::ReportGrid *GrdTBLTimes = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildAdministratorTab(QWidget *page);
    void buildAccountsTab(QWidget *page);
    void buildScoresTab(QWidget *page);
    void buildStatisticsTab(QWidget *page);
    // The step through the class part box that a key asks for (-1, 1), 0 for none.
    int classPartStep(const QKeyEvent &key) const;
    // Shows the next item of the class part box without choosing it.
    void moveClassPart(int step);
    void showOnlineCount();
    void fillAttemptStatistics();

    int ticks_ = 0;
    int attempts_[6] = {};
};

} // namespace shell
