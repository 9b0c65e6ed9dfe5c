#pragma once
// Experiment 9, "空间立体体积的研究": volumes of solids in space by third-order
// determinants. Four tasks draw a parallelepiped, a tetrahedron and two frustums; each
// solid stands in a view the student turns by dragging and whose vertices make their
// coordinate labels blink when pointed at. The student types four volumes and the apex
// of task 4's pyramid; the page scores them within tolerances (nearly right answers get
// part of the points) and stores the result. Its work area is frmS9shiyanqu.

#include "experiments/experiment_page.h"
#include "experiments/solid_volumes/question_view.h"
#include "experiments/solid_volumes/volumes_model.h"
#include "platform/control_array.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace widgets {
class HelpBox;
}

namespace experiments::volumes {

class Frmtj : public ExperimentPage {
    Q_OBJECT
public:
    Frmtj();

    // Page state.
    VolumesTasks tasks;
    float ExperimentScore = 0;
    int PickedView = 0;
    int PickedVertex = 0;
    bool BlinkOn = false;
    float ViewRotX(int k) const { return Pictimu(k)->rotX; }
    float ViewRotY(int k) const { return Pictimu(k)->rotY; }

    platform::ControlArray<QuestionView> Pictimu{0, 3};
    platform::ControlArray<QLabel> lblT2{0, 7}, lblT3{0, 3}, lblT4{0, 5}, lblT5{0, 7};
    QLabel *lblT5Vtx = nullptr;
    QLineEdit *txtAnswer2 = nullptr, *txtAnswer3 = nullptr, *txtT4 = nullptr, *txtAnswer4 = nullptr,
              *txtAnswer5 = nullptr;
    widgets::HelpBox *HelpBox1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Title = nullptr;

    // The label set of view k.
    const platform::ControlArray<QLabel> &labelsOf(int view) const;
    // The help text, its lines separated by one empty line.
    static QString helpText();

    void SetT2();
    void SetT3();
    void SetT4();
    void SetT5();
    void Timer1_Timer();
    // A picking pass of view k found `vertex` (−1: nothing).
    void pointedAt(int view, int vertex);
    // Places the help panel at the window's bottom right, over the scroll bar's edge.
    void placeHelpBox();

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;
    bool acceptSubmission() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The parts that follow the client's edges: the banner's and the page's width, the
    // bar along the right edge from the banner down, and the help panel in the corner.
    void placeEdges();
    void layOutLabels(const platform::ControlArray<QLabel> &labels, int firstRowCount, const VertexSet &shown);
    void resetLabel(int view, int vertex);

    bool loaded_ = false;
};

} // namespace experiments::volumes
