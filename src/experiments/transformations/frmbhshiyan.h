#pragma once
// "平面图形变换实验区": a face drawn on axes before and after a typed 2×2 matrix is
// applied; transformations chain through "下一次" and "还 原" goes back to the start.

#include "experiments/transformations/experiment4_model.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "widgets/drawing_box.h"

class QLineEdit;
class QPushButton;

namespace experiments {

class Frmbhshiyan : public platform::Form {
    Q_OBJECT
public:
    Frmbhshiyan();
    void formLoad() override;

    void SetPicture1();
    void SetPicture2();
    void P2ToP1() { P1 = P2; }
    void P0ToP1() { P1 = P0; }
    void Command4_Click(); // "变 换"
    void Command5_Click(); // "下一次"
    void Command6_Click(); // "还 原"

    Face P0, P1;
    // The transformed figure and the matrix outlive the window.
    static Face P2;
    static std::array<double, 4> A;

    platform::ControlArray<QLineEdit> Text1{0, 3};
    widgets::DrawingBox *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw(widgets::DrawingBox *box, const Face &face);
};

} // namespace experiments
