#pragma once
// "二阶行列式的计算": the value of a typed 2×2 determinant.

#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class hlsjs : public platform::Form {
    Q_OBJECT
public:
    hlsjs();
    void formLoad() override;
    void Command1_Click(); // "计  算"

    platform::ControlArray<QLineEdit> Text1{0, 3};
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace experiments
