#pragma once
// The column-operation dialog "列变换": column i plus k times column j, written into D1
// (from D) or D2 (from D1) as the work area's column-operation button chose.

#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments::volumes {

class frmS9input : public platform::Form {
    Q_OBJECT
public:
    frmS9input();
    void cmdOK_Click();

    QLabel *Label1 = nullptr, *Label3 = nullptr;
    platform::ControlArray<QLabel> Label2{0, 1};
    platform::ControlArray<QLineEdit> Text1{0, 1};
    QLineEdit *Text2 = nullptr;
    QPushButton *cmdOK = nullptr;
};

// Both dialogs: fixed single border, no minimise or maximise button, placed on the
// screen at (left, top) twips with the client area width × height twips.
void placeDialog(platform::Form *dialog, double left, double top, double width, double height);

} // namespace experiments::volumes
