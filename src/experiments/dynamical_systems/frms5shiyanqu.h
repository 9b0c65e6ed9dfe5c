#pragma once
// Experiment 6's work area: trajectories of x(k+1) = A x(k) for a typed or generated
// 2x2 matrix, drawn as coloured dots that stay on the plane until it is erased; each
// draw takes the next of four colour schemes.

#include "experiments/dynamical_systems/dynamics_model.h"
#include "platform/control_array.h"
#include "platform/form.h"

#include <QColor>

class QLineEdit;
class QPushButton;

namespace widgets {
class DrawingBox;
}

namespace experiments {

class Frms5shiyanqu : public platform::Form {
    Q_OBJECT
public:
    Frms5shiyanqu();
    void formLoad() override;

    void Command1_Click(); // draw
    void Command2_Click(); // erase
    void Command3_Click(); // a matrix with complex eigenvalues
    void Command4_Click(); // a matrix with two different real eigenvalues
    void Command5_Click(); // the calculator

    platform::ControlArray<QLineEdit> Text1{0, 5};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    widgets::DrawingBox *Picture1 = nullptr;

    long DrawCount = 0;
    std::vector<Vector2> Trajectory;
    double Lambda1 = 0, Lambda2 = 0;

private:
    void drawAxes(const QColor &xAxis, const QColor &yAxis, int pixels);
    void writeMatrix(const SystemMatrix &m);
    QColor fill_{0, 0, 0};
};

} // namespace experiments
