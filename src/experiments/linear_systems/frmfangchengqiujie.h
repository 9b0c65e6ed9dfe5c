#pragma once
// "计算器" of experiment 3: the reduced row echelon form of a typed augmented matrix of
// up to 6 rows and 8 columns, in exact fractions.

#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class Frmfangchengqiujie : public platform::Form {
    Q_OBJECT
public:
    Frmfangchengqiujie();
    void formLoad() override;
    void Cmdzuijianxi_Click();

    platform::ControlArray<QLineEdit> Text1{0, 47};
    platform::ControlArray<QLabel> Label1{0, 47};
    QLabel *Label2 = nullptr;
    QPushButton *Cmdzuijianxi = nullptr;
    QWidget *resultGrid = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace experiments
