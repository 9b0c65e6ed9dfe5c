#pragma once
// Experiment 9's work area, "空间立体体积的研究实验区": the student types a 3×3 matrix D
// and draws the parallelepiped of its columns as a solid, applies column operations (D1
// from D, D2 from D1, by the dialog frmS9input) and draws D1 as a blue and D2 as a red
// wire frame over it, turns and zooms the view, and opens the determinant calculator
// frmS9Det3. It scores and stores nothing.

#include "experiments/solid_volumes/modshiyan9.h"
#include "experiments/space3d/gl_view.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments::volumes {

class frmS9shiyanqu;

// The work area's view (Picture1).
class WorkView : public space3d::SceneView {
    Q_OBJECT
public:
    explicit WorkView(frmS9shiyanqu *area, QWidget *parent);
    space3d::ViewMatrices cameraMatrices(QSize size) const override { return experiment9Camera(size); }
    void paintScene(space3d::GlCanvas &canvas) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    frmS9shiyanqu *area_;
};

class frmS9shiyanqu : public platform::Form {
    Q_OBJECT
public:
    frmS9shiyanqu();
    void formLoad() override;
    void formUnload() override;

    // The turn survives closing the window; the zoom starts at 5 with every load.
    static float RotAngleX, RotAngleY;
    ZoomScale zoom;
    int MouseLastX = 0, MouseLastY = 0;

    static QString drawCaption() { return QStringLiteral("绘 图"); }
    static QString cancelCaption() { return QStringLiteral("取 消"); }
    static QString columnOpCaption() { return QStringLiteral("列变换"); }
    static QString nextCaption() { return QStringLiteral("下一次"); }
    // Whether matrix n (0 D, 1 D1, 2 D2) is drawn: its button reads "取 消".
    bool isDrawn(int n) const;

    void cmdDraw_Click(int index);
    void Command1_Click(int index);
    void cmdFangda_Click();
    void cmdSuoxiao_Click();
    void cmdCalculate_Click();
    void txtIn_Change();
    // Shows a matrix in the cells of D1 (n = 1) or D2 (n = 2).
    void showMatrix(int n, const Matrix3 &m);

    QLabel *Label1 = nullptr;
    platform::ControlArray<QLineEdit> txtIn{0, 8};
    platform::ControlArray<QLabel> Label2{0, 8}, Label3{0, 8};
    platform::ControlArray<QPushButton> Command1{0, 1}, cmdDraw{0, 2};
    QPushButton *cmdFangda = nullptr, *cmdSuoxiao = nullptr, *cmdCalculate = nullptr;
    WorkView *Picture1 = nullptr;

private:
    bool loading_ = false;
};

} // namespace experiments::volumes
