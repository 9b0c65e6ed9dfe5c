#pragma once
// Experiment 4, "平面图形变换": plane transformations by 2×2 matrices. Tasks 3 to 6 ask
// for the matrices of reflections, a compression or stretch and a shear; task 7 for the
// line onto which a generated singular matrix maps the plane; task 8 for a generated
// invertible matrix as a product of elementary transformations. Its third button opens
// the transformation area Frmbhshiyan.

#include "experiments/experiment_page.h"
#include "experiments/transformations/experiment4_model.h"
#include "platform/control_array.h"

class QLabel;
class QLineEdit;

namespace experiments {

class Frmbianhuan : public ExperimentPage {
    Q_OBJECT
public:
    Frmbianhuan();

    void setT7();
    void setT8();
    void Text2_Change(int n);

    SingularTask task7;
    std::array<int, 4> task8{};
    TransformMarks lastMarks;

    platform::ControlArray<QLineEdit> Text2{0, 37};
    platform::ControlArray<QLabel> Label3{0, 7};

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyCount();
};

} // namespace experiments
