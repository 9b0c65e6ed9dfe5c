#pragma once
// Experiment 5's work area: powers of a 3x3 transition matrix, the state after k
// steps, and the nonzero solution of a homogeneous system normalised to sum 1 (the
// steady-state vector when the coefficient matrix is P − E).

#include "experiments/markov_chains/markov_model.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class Frms7shiyanqu : public platform::Form {
    Q_OBJECT
public:
    Frms7shiyanqu();
    void formLoad() override;

    void Text1_Change(int index);
    void Command1_Click(); // P^n
    void Command2_Click(); // P^k x0
    void Command3_Click(); // nonzero solution

    platform::ControlArray<QLineEdit> Text1{0, 22};
    platform::ControlArray<QLabel> Label1{0, 14};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

    Matrix3 BaseMatrix{};
    Vector3 StartVector{};

private:
    std::optional<long> countIn(int box);
    // BaseMatrix and StartVector from their boxes; `read` refuses a cell of P, and of x0
    // when withStart.
    void readBase(CellReader &read, bool withStart);
};

} // namespace experiments
