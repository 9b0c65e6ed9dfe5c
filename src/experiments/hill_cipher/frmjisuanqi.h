#pragma once
// "计算器" of experiment 2: four integer calculators for the Hill cipher's matrix work
// (a 2×2 key times a 2×7 message, the determinant and adjugate of a 3×3 A, A times a
// 3×4 message, and residues of a 3×4 matrix modulo m). Every result follows its
// entries at once; entries are read as cells and rounded to whole numbers in 64 bits
// (hill_cipher_model.h), and a result that cannot be held is left empty. A result that
// depends on a cell that is no number is left empty too, and the line under the areas
// names the cell. An empty or zero modulus becomes 26 when its editing ends.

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
    // Names the first cell of the four areas that is no number; empty while every cell reads.
    QLabel *refusalLabel = nullptr;

private:
    void Text2_Change(int n);
    void Text3_Change();
    // Each area's refusal, shown in refusalLabel (the first of them).
    void setRefusal(int area, const QString &message);
    std::array<std::array<hill::Entry, 3>, 3> A{};
    std::array<QString, 4> refusals_;
};

} // namespace experiments
