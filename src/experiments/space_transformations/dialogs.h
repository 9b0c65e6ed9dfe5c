#pragma once
// The small windows of experiment 10's work area: the rotation dialog `xuanzhuan`, the
// matrix-product calculator `calculatorform` and the help window `helpform`.

#include "platform/form.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace experiments::space {

// "任意轴旋转": an axis and an angle in degrees; 旋转 applies the rotation as the work
// area's step and closes. An empty box or a zero axis is refused with a message.
class xuanzhuan : public platform::Form {
    Q_OBJECT
public:
    xuanzhuan();
    void formLoad() override;
    void Command1_Click();

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QPushButton *Command1 = nullptr;
};

// "计算器": left × middle into the right grid; 下一次 chains, 重置 empties.
class calculatorform : public platform::Form {
    Q_OBJECT
public:
    calculatorform();
    void formLoad() override;
    void compute_Click();
    void next_Click();
    void clean_Click();

    std::array<QLineEdit *, 9> Text1{}, Text2{}, Text3{};
    QPushButton *compute = nullptr, *next = nullptr, *clean = nullptr;
};

// "帮助": the work area's instructions.
class helpform : public platform::Form {
    Q_OBJECT
public:
    helpform();
    void formLoad() override;
};

} // namespace experiments::space
