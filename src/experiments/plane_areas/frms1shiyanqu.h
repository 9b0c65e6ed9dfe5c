#pragma once
// The work area of experiment 1, "平面图形面积的研究实验区": a typed 2×2 determinant
// with its column vectors, value and area; column additions c_i + k c_j on it, each on
// the result of the one before; both parallelograms drawn on common axes (typed in
// blue, result in green) with zoom; and the 2×2 calculator hlsjs. Nothing here is
// scored or stored. Every box reads a number or a fraction as a cell (experiment_model.h):
// α and β show the entries as typed ("1/2" stays 1/2), D and S the value computed with
// them as a decimal; while a cell of D is no number, D and S show nothing and the buttons
// that compute with it refuse it by name.

#include "experiments/plane_areas/experiment1_model.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "widgets/drawing_box.h"

#include <QPointF>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class Frms1shiyanqu : public platform::Form {
    Q_OBJECT
public:
    Frms1shiyanqu();
    void formLoad() override;

    void Text1_Change(int n);
    void Command2_Click(); // "确 定": the column addition
    void Command1_Click(); // "绘图验证"
    void Command4_Click(); // "放 大"
    void Command5_Click(); // "缩 小"
    void Command3_Click(); // "计算器"

    Matrix2 TypedMatrix{};
    Matrix2 ResultMatrix{};
    // The figures as last drawn by "绘图验证" (origin, blue u1, v, u2, green u1, v, u2);
    // kept while the program runs.
    static std::array<QPointF, 7> FigurePoints;
    double ZoomFactor = 1;

    platform::ControlArray<QLineEdit> Text1{0, 10};
    platform::ControlArray<QLabel> Laby{0, 3};
    platform::ControlArray<QLabel> Label4{0, 42};
    widgets::DrawingBox *Picture1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The typed determinant (boxes 0 to 3), each cell read by `read` under its name.
    Matrix2 readTyped(CellReader &read) const;
    // The result determinant, which only the window writes.
    Matrix2 readResult() const;
    void drawAxes();
    void redrawZoomed();
};

} // namespace experiments
