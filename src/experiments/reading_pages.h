#pragma once
// The pages of experiments 7 and 8: texts to read and a work area to open, with no
// generated data and nothing to submit (an administrator enters their scores).

#include "experiments/experiment_page.h"
#include "platform/control_array.h"

class QLabel;

namespace experiments {

// The common part: the banner keeps "生成实验" and "实验区" only, and closing asks
// nothing, since there is nothing to lose.
class ReadingPage : public ExperimentPage {
    Q_OBJECT
public:
    explicit ReadingPage(const ExperimentPageDesign &design);
    QLabel *Label19 = nullptr; // the title over the first document

protected:
    void generateTasks() override {}
    int scoreTasks() override { return 0; }
    void closeEvent(QCloseEvent *event) override;
};

class Frmshiyan77 : public ReadingPage {
    Q_OBJECT
public:
    Frmshiyan77();

protected:
    void openWorkWindow() override;
};

class frmqxxz : public ReadingPage {
    Q_OBJECT
public:
    frmqxxz();
    platform::ControlArray<QLabel> Label8{1, 10};

protected:
    void openWorkWindow() override;
};

} // namespace experiments
