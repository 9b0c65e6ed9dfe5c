#pragma once
// Experiment 10's work area "三维图形变换实验区": the data matrix D and the step matrix A,
// the figure before the step on the left and after it on the right, both seen from one
// orbit camera that a drag on either view turns. The state and every button's enabled
// state come from the model (space_model.h); this window shows them.

#include "experiments/space3d/gl_view.h"
#include "experiments/space_transformations/space_model.h"
#include "platform/form.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments::space {

class experiment;

// One of the two views: the left draws VtxBefore, the right VtxAfter by the rank class
// of the step.
class SpaceView : public space3d::SceneView {
    Q_OBJECT
public:
    enum class Side { Origin, Change };
    SpaceView(Side side, experiment *area, QWidget *parent);

    space3d::ViewMatrices cameraMatrices(QSize size) const override;
    QColor clearColour() const override { return QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.0f); }
    void paintScene(space3d::GlCanvas &canvas) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Side side_;
    experiment *area_;
};

// What the work area says before it closes for want of a drawing context.
inline const QString NoPixelFormat = QStringLiteral("there has no PixelFormat");

class experiment : public platform::Form {
    Q_OBJECT
public:
    experiment();
    void formLoad() override;
    void formUnload() override;

    std::array<QLineEdit *, 9> Text1{}, Text2{};
    QPushButton *generate = nullptr, *change = nullptr, *rotate = nullptr, *nextstep = nullptr, *initialize = nullptr,
                *exchange = nullptr, *enlarge = nullptr, *reduce = nullptr, *calculator = nullptr, *help = nullptr;
    QLabel *label_origin = nullptr, *label_change = nullptr, *label_help = nullptr, *label_oria = nullptr,
           *label_chaa = nullptr, *D = nullptr, *A = nullptr;
    // Says that the cells read fractions; it stands under label_help.
    QLabel *label_cells = nullptr;
    QWidget *shapel = nullptr, *shaper = nullptr;
    SpaceView *picture_origin = nullptr, *picture_change = nullptr;
    int DragStartX = 0, DragStartY = 0; // twips

    // After an operation of the model: buttons, cells and both views.
    void showState();
    void repaintViews();
    // A rotation from the dialog: applied as the step (false while 旋转 is off).
    bool applyRotation(const Matrix3 &rotation);
    // One camera step of a drag (twips from the press point), both views repainted.
    void dragCamera(double dxTwips, double dyTwips);

private:
    void layOut();
    bool syncing_ = false;
    bool noContextShown_ = false;
};

} // namespace experiments::space
