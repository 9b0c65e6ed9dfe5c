#pragma once
// Experiment 1, "平面图形面积的研究": areas of a generated triangle and hexagon
// inscribed in the circle of radius 20, and of the polygon under one of five curves
// through n + 2 of its points. Its work area is Frms1shiyanqu.

#include "experiments/experiment_page.h"
#include "experiments/plane_areas/experiment1_model.h"
#include "platform/control_array.h"
#include "widgets/drawing_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Picture;
}

namespace experiments {

class Frmmj : public ExperimentPage {
    Q_OBJECT
public:
    Frmmj();

    // How often the bar was driven to its end; kept while the program runs.
    static int PageCounter;

    void Command9_Click(); // "确  定": the point table and the key of task 3

    // Page state.
    Experiment1Figures figures;
    int CurveKind = 0;
    double CurveStart = 0, CurveEnd = 0;
    int TriangleScore = 0, HexagonScore = 0, CurveScore = 0;
    QString LabT3 = keyPlaceholder();

    QLabel *Label3 = nullptr; // the title
    widgets::DrawingBox *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr;
    platform::ControlArray<QLabel> Label4{0, 45};
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton *Command9 = nullptr;
    platform::ControlArray<QLabel> Labxy{0, 19};
    platform::ControlArray<platform::Picture> OLE2{0, 4};
    QLabel *Label9 = nullptr, *Label10 = nullptr;

    void DrawTriangle();
    void DrawHexagon();
    void DrawCurve();

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;
};

} // namespace experiments
