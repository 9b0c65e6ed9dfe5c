#pragma once
// Experiment 8, "二次曲线几何性质的研究": a text on turning conics, six tasks to
// answer on paper, and the work area Frms88shiyanqu; nothing to submit.

#include "experiments/reading_page.h"
#include "platform/control_array.h"

class QLabel;

namespace experiments {

class frmqxxz : public ReadingPage {
    Q_OBJECT
public:
    frmqxxz();
    platform::ControlArray<QLabel> Label8{1, 10};

protected:
    void openWorkWindow() override;
};

} // namespace experiments
