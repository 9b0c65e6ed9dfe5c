/*
 * Draws one solid over its axes, turns it by dragging and reports the vertex under the pointer. A
 * drag changes rotX and rotY and asks for a repaint; paintScene and solidMatrices build the same
 * matrix product from them, so picking follows the picture. A move with no button held goes
 * through pickAt and ends in the pointed signal.
 */
#include "experiments/solid_volumes/question_view.h"

#include "experiments/space3d/cursors.h"

#include <QMouseEvent>

#include <cmath>

namespace experiments::volumes {

// The set starts with as many vertices as the faces of its kind refer to, so a frame painted
// before setSolid stays within it.
QuestionView::QuestionView(int index, const QuestionViewDesign &design, QWidget *parent)
    : SceneView(parent), index_(index), design_(design), shown_(design.kind == SolidKind::Tetrahedron ? 4
                                                                : design.kind == SolidKind::Prism     ? 6
                                                                                                      : 8)
{}

void QuestionView::setSolid(const VertexSet &shown, const std::vector<QVector3D> &apexLines)
{
    shown_ = shown;
    apexLines_ = apexLines;
    repaintScene();
}

space3d::ViewMatrices QuestionView::solidMatrices() const
{
    space3d::ViewMatrices m = cameraMatrices(surfaceSize());
    m.modelView = m.modelView * solidPlacing(rotX, rotY, design_.lowering, design_.scale);
    return m;
}

std::optional<int> QuestionView::pickAt(QPointF position) const
{
    // Pointer positions are in logical pixels, the viewport in surface pixels: at a ratio of 1.5,
    // (100, 40) becomes (150, 60).
    const qreal ratio = devicePixelRatioF();
    const std::optional<space3d::Ray> ray = space3d::pointerRay(solidMatrices(), position * ratio);
    if (!ray || !shown_.isFinite())
        return std::nullopt;
    return space3d::pickVertex(*ray, solidFaces(design_.kind, shown_), design_.tested, 2);
}

void QuestionView::paintScene(space3d::GlCanvas &canvas)
{
    const QMatrix4x4 camera = cameraMatrices(surfaceSize()).modelView;
    DrawAxes(canvas, camera * axesPlacing(rotX, rotY, design_.lowering));
    // Loaded after DrawAxes, which leaves its own unscaled matrix behind. The apex lines below use
    // this one too, so they are in the solid's coordinates.
    canvas.loadModelView(camera * solidPlacing(rotX, rotY, design_.lowering, design_.scale));
    DrawSolid(canvas, design_.kind, shown_);
    if (!apexLines_.empty()) {
        canvas.setLineWidth(2);
        canvas.setColour(0.6f, 0.6f, 0.6f);
        canvas.drawSegments(apexLines_);
        canvas.setLineWidth(1);
    }
}

void QuestionView::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        dragLastX_ = qRound(event->position().x());
        dragLastY_ = qRound(event->position().y());
        dragging_ = true;
        setCursor(space3d::rotateCursor());
    }
}

void QuestionView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        // Releasing any button ends the drag, so the left button can still be down here without
        // one; turning then waits for a new press.
        if (!dragging_)
            return;
        const int x = qRound(event->position().x());
        const int y = qRound(event->position().y());
        // Sideways motion turns about y, vertical motion about x. The rounded position becomes the
        // next start, so rounding errors do not add up over a drag.
        rotY += float(x - dragLastX_);
        rotX += float(y - dragLastY_);
        dragLastX_ = x;
        dragLastY_ = y;
        repaintScene();
        return;
    }
    const std::optional<int> vertex = pickAt(event->position());
    setCursor(vertex ? space3d::pointCursor() : QCursor());
    emit pointed(index_, vertex.value_or(-1));
}

void QuestionView::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
    unsetCursor();
}

void QuestionView::leaveEvent(QEvent *event)
{
    SceneView::leaveEvent(event);
    // A pointer that left the view points at nothing: the blinking label stops. A drag
    // keeps its grab and picks nothing, so it is left alone.
    if (dragging_)
        return;
    unsetCursor();
    emit pointed(index_, -1);
}

} // namespace experiments::volumes
