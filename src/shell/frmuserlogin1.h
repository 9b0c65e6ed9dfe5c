#pragma once
// The login window, the program's first window.

#include "platform/form.h"
#include "platform/picture.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace shell {

class FrmUserLogin1 : public platform::Form {
    Q_OBJECT
public:
    FrmUserLogin1();
    void formLoad() override;

    // Checks the typed id and password, fills the logged-in user and opens the
    // home window of the account's level.
    void UserLogin();

    platform::Picture *Picture1 = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *LblID = nullptr;
    QLineEdit *TxtID = nullptr;
    QLabel *LblPWD = nullptr;
    QLineEdit *TxtPWD = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Unloads every loaded window and ends the program.
void UnloadAllAndEnd();

} // namespace shell
