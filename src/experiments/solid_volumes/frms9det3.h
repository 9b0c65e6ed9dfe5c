#pragma once
// The determinant calculator "三阶行列式的计算": nine decimal cells along the rows and
// their determinant by the rule of Sarrus.

#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments::volumes {

class frmS9Det3 : public platform::Form {
    Q_OBJECT
public:
    frmS9Det3();
    void formLoad() override;
    void cmdCal_Click();
    void cmdExit_Click();
    // Shows "=" and the value in Label1, whole.
    void showResult(const QString &text);

    platform::ControlArray<QLineEdit> Text1{0, 8};
    QLabel *Label1 = nullptr;
    QPushButton *cmdCal = nullptr, *cmdExit = nullptr;
};

} // namespace experiments::volumes
