#pragma once
// "计算器" of experiment 2: four integer calculators for the Hill cipher's matrix work
// (a 2×2 key times a 2×7 message, the determinant and adjugate of a 3×3 A, A times a
// 3×4 message, and residues of a 3×4 matrix modulo m). Every result follows its
// entries at once; entries are whole numbers in 64 bits, and a result that cannot be
// held is left empty.

#include "experiments/hill_cipher/hill_cipher_model.h"
#include "platform/control_array.h"
#include "platform/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace experiments {

class Frmjisuanqi : public platform::Form {
    Q_OBJECT
public:
    Frmjisuanqi();
    void formLoad() override;

    void ResetCalculator();
    void MultiplyTwoBySeven();
    void UpdateAdjugate();
    void MultiplyThreeByFour();
    void ReduceModulo();

    platform::ControlArray<QLineEdit> Text1{0, 17};
    platform::ControlArray<QLineEdit> Text2{0, 32};
    QLineEdit *Text3 = nullptr;
    platform::ControlArray<QLabel> Label1{0, 56};

private:
    void Text2_Change(int n);
    void Text3_Change();
    std::array<std::array<hill::Entry, 3>, 3> A{};
};

} // namespace experiments
