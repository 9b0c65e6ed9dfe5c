#pragma once
// One of experiment 9's four question views (`Pictimu`): a task's solid drawn in its face
// colours over the axes, turned by dragging with the left button (one pixel, one degree)
// and picked by pointing: the pointer's ray against the solid's faces, the nearest hit,
// then the first tested vertex less than 2 units from it.

#include "experiments/solid_volumes/modshiyan9.h"
#include "experiments/space3d/gl_view.h"

#include <optional>

namespace experiments::volumes {

struct QuestionViewDesign {
    SolidKind kind = SolidKind::Parallelepiped;
    int tested = 8; // vertices 0 … tested − 1 can be picked
    float lowering = 2.5f;
    float scale = 0.5f;
};

class QuestionView : public space3d::SceneView {
    Q_OBJECT
public:
    QuestionView(int index, const QuestionViewDesign &design, QWidget *parent = nullptr);

    int index() const { return index_; }
    const QuestionViewDesign &design() const { return design_; }

    // The solid shown (the task's shown copy) and the grey lateral edges up to the apex
    // (pairs of points from the working array).
    void setSolid(const VertexSet &shown, const std::vector<QVector3D> &apexLines = {});
    const VertexSet &shown() const { return shown_; }

    // The view's turns in degrees; they grow without bound.
    float rotX = 0;
    float rotY = 0;

    // The matrices a frame is drawn with, down to the solid's own coordinates.
    space3d::ViewMatrices solidMatrices() const;
    // The vertex under a pointer position (view pixels), if any.
    std::optional<int> pickAt(QPointF position) const;

    space3d::ViewMatrices cameraMatrices(QSize size) const override { return experiment9Camera(size); }
    void paintScene(space3d::GlCanvas &canvas) override;

signals:
    // A picking pass on this view: the vertex found, or −1.
    void pointed(int view, int vertex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int index_;
    QuestionViewDesign design_;
    VertexSet shown_;
    std::vector<QVector3D> apexLines_;
    int dragLastX_ = 0, dragLastY_ = 0;
    bool dragging_ = false;
};

} // namespace experiments::volumes
