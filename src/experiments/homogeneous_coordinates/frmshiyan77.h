#pragma once
// Experiment 7, "矩阵在计算机图形学中的应用": two texts on homogeneous coordinates to
// read and the work area Frms77shiyanqu to open; nothing to submit.

#include "experiments/reading_page.h"

namespace experiments {

class Frmshiyan77 : public ReadingPage {
    Q_OBJECT
public:
    Frmshiyan77();

protected:
    void openWorkWindow() override;
};

} // namespace experiments
