#pragma once
// Experiment 6's eigenvalue calculator: the eigenvalues of a 2x2 matrix, with an
// eigenvector of each when they are real and distinct, else as (real, imaginary) pairs.

#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class Frms5jisuanqi : public platform::Form {
    Q_OBJECT
public:
    Frms5jisuanqi();
    void formLoad() override;

    void Text1_Change(int index);
    void Command3_Click();

    platform::ControlArray<QLineEdit> Text1{0, 3};
    platform::ControlArray<QLabel> Label1{0, 7};
    QPushButton *Command3 = nullptr;
    QWidget *OLE1 = nullptr; // names of the two eigenvalues
    QWidget *OLE3 = nullptr; // names of the two eigenvectors and their brackets

private:
    void clearResult();
};

} // namespace experiments
