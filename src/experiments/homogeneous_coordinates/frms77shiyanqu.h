#pragma once
// Experiment 7's work area: a figure of up to twelve vertices typed as a 3x12 matrix of
// homogeneous coordinates, drawn as a closed polygon and transformed by 3x3 matrices;
// every drawing stays under the later ones until the area is cleared.

#include "experiments/homogeneous_coordinates/homogeneous_model.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QLineEdit;
class QPushButton;

namespace widgets {
class DrawingBox;
}

namespace experiments {

class Frms77shiyanqu : public platform::Form {
    Q_OBJECT
public:
    Frms77shiyanqu();
    void formLoad() override;

    void setN();
    void Text1_Change(int index);
    void Command1_Click(); // draw
    void Command2_Click(); // transform
    void Command3_Click(); // restore

    platform::ControlArray<QLineEdit> Text1{0, 45};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    widgets::DrawingBox *Picture1 = nullptr;

    Figure VertexMatrix{};
    Figure DefaultFigure{};
    Matrix3 TransformMatrix{};
    int CountChanges = 0;

private:
    // The figure as its 36 boxes spell it, each cell read by `read`.
    Figure typedFigure(CellReader &read) const;
    // D := the typed figure (a cell that is no number reads 0 until the buttons refuse it).
    void readFigure();
    void setIdentity();
};

} // namespace experiments
