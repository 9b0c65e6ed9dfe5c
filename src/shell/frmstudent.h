#pragma once
// The student home window: the student's data, best scores and password, the counts
// of registered and online users, the way into the test and experiment menus and the
// web pages. Logging out, or closing it, marks the student offline and ends the program.

#include "platform/form.h"
#include "shell/web_pages.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace platform {
class Picture;
class ReportGrid;
} // namespace platform

namespace shell {

// The caption of a test part in the score list: 综合测试, 第2章, 试验3; empty for an
// id that names no test part.
QString scorePartCaption(int testId);
// The time between two stamps as hours:minutes:seconds (0:25:13); a day or more is
// written with the days in front (1天 2:03:04). Empty when either stamp is no date
// and time (experiments store "0").
QString scoreDuration(const QString &startStamp, const QString &endStamp);

class FrmStudent : public platform::Form {
    Q_OBJECT
public:
    FrmStudent();
    void formLoad() override;

    void Timer1_Timer();
    void cmdOK_Click();
    void CmdClear_Click();
    // Marks the student offline and ends the program.
    void Command1_Click();

    int tickCount() const { return tickCount_; }

    platform::Picture *Picture1 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Panel1 = nullptr;
    QLabel *Panel2 = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;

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

    QGroupBox *Frame3 = nullptr;
    platform::ReportGrid *GrdTBL = nullptr;

    QGroupBox *Frame4 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *help = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void showOnlineCount();
    void loadScores();
    // Marks the student offline and ends the program.
    void logout();

    int tickCount_ = 0;
};

} // namespace shell
