#pragma once
// Experiment 6's task page "离散动力系统": attractor, repeller and saddle matrices,
// a general 2x2 matrix, spirals and the owl–rat predator–prey model; scored on
// submission (full marks 100) and stored as experiment 6.

#include "experiments/dynamical_systems/dynamics_model.h"
#include "experiments/experiment_page.h"
#include "platform/control_array.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class Frmtezhenzhi : public ExperimentPage {
    Q_OBJECT
public:
    Frmtezhenzhi();

    platform::ControlArray<QLineEdit> Text1{0, 53};
    platform::ControlArray<QLabel> Label1{0, 23};
    QPushButton *Command4 = nullptr; // "阅读"

    int KindOrderPick = 1;
    double CriticalPredation = 0;
    int PageEndCount = 0;

    DynamicsTasks shownTasks() const;
    DynamicsScore lastScore() const { return lastScore_; }

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;

private:
    double buildTasks();
    DynamicsScore lastScore_;
};

} // namespace experiments
