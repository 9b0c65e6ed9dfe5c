#pragma once
// Experiment 5's task page "马尔可夫链": seven generated tasks on stochastic
// matrices, scored on submission (full marks 90) and stored as experiment 5.

#include "experiments/experiment_page.h"
#include "experiments/markov_chains/markov_model.h"
#include "platform/control_array.h"

class QLabel;
class QLineEdit;

namespace experiments {

class Frmmaerkefu : public ExperimentPage {
    Q_OBJECT
public:
    Frmmaerkefu();

    platform::ControlArray<QLineEdit> Text1{0, 42};
    platform::ControlArray<QLabel> Labdata{0, 56};
    QLabel *Label1_12 = nullptr;               // the exponent n of task 3
    QLabel *Label1_19 = nullptr;               // the step count k of task 4
    platform::FixedArray<QString, 0, 1> LabJD; // hidden keys of tasks 1 and 2

    // The tasks as the labels show them (what the scorers read).
    MarkovTasks shownTasks() const;
    MarkovScore lastScore() const { return lastScore_; }

protected:
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;

private:
    double buildTasks();
    MarkovScore lastScore_;
};

} // namespace experiments
