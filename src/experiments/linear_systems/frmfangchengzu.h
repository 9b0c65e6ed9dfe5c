#pragma once
// Experiment 3, "线性方程组的应用": a diet problem with three foods and a traffic
// network whose nine recorded flows are drawn at random (the student may correct at
// most three of them), its augmented matrix, seven balancing flows and the general
// solution. Its third button opens the row-reduction calculator Frmfangchengqiujie.

#include "experiments/experiment_page.h"
#include "experiments/linear_systems/experiment3_model.h"
#include "platform/control_array.h"

class QLineEdit;

namespace experiments {

class Frmfangchengzu : public ExperimentPage {
    Q_OBJECT
public:
    Frmfangchengzu();

    void Text3_Change(int i);

    std::array<int, 9> GeneratedData{};
    NetworkMatrix KeyMatrix{};
    bool DataDrawn = false;
    DietMarks lastDiet;
    NetworkMarks lastNetwork;

    platform::ControlArray<QLineEdit> Text1{0, 9};
    platform::ControlArray<QLineEdit> Text2{1, 7};
    platform::ControlArray<QLineEdit> Text3{0, 8};
    platform::ControlArray<QLineEdit> Text4{0, 68};

    std::array<QString, 9> recordedFlows() const;

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;
    // A recorded flow that is no number cannot be scored: it is named and nothing is scored.
    bool acceptSubmission() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace experiments
