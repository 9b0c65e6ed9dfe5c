#pragma once
// The base of the program's three-dimensional views.
//
// A SceneView is a plain widget that owns the view's state and takes its mouse events.
// Its frames are drawn through a GlCanvas by the program's one compatibility-profile
// context (fixed-function drawing: quads, strips, line widths, flat shading, the depth
// test; 24 depth bits) into an off-screen framebuffer, read back and painted as a
// picture. One context serves every view of every window, made once per run, so a
// window with four views opens as fast as one with none, and only the views in sight
// draw. A view supplies its matrices (`cameraMatrices`, built with view_math.h) and its
// scene (`paintScene`). The depth buffer is never read back: picking is decided by the
// view's model (view_math.h), so all of a view's behaviour but its pixels works, and is
// tested, without OpenGL.
//
// When no context can be made (or it lacks the fixed-function pipeline) the view draws
// nothing and emits `contextUnavailable` once; its window says so and closes. On the
// offscreen platform, which has no OpenGL and serves only the window tests, the view
// runs without a surface and reports nothing.

#include "experiments/space3d/meshes.h"
#include "experiments/space3d/view_math.h"

#include <QColor>
#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>

#include <vector>

namespace experiments::space3d {

// Primitives of the fixed-function pipeline the views use.
enum class Primitive { Lines, LineLoop, Triangles, TriangleStrip, Quads };

// The drawing calls a view's scene makes, valid inside paintScene only.
class GlCanvas {
public:
    virtual ~GlCanvas() = default;
    // The full model-view of what follows.
    virtual void loadModelView(const QMatrix4x4 &modelView) = 0;
    virtual void setColour(float r, float g, float b) = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setDepthTest(bool on) = 0;
    virtual void begin(Primitive primitive) = 0;
    virtual void vertex(double x, double y, double z) = 0;
    virtual void end() = 0;
    // The normal of the vertices that follow (for lit scenes).
    virtual void normal(double x, double y, double z) = 0;
    // Smooth (true) or flat (false, the frame's start) shading.
    virtual void setSmoothShading(bool on) = 0;
    // One white light from the viewer's side, colours taken as the material; off at the
    // frame's start.
    virtual void setLighting(bool on) = 0;

    void setColour(const QColor &c) { setColour(float(c.redF()), float(c.greenF()), float(c.blueF())); }
    void vertex(const QVector3D &p) { vertex(p.x(), p.y(), p.z()); }
    // Pairs of points as separate segments.
    void drawSegments(const std::vector<QVector3D> &segments);
    void drawLineMesh(const LineMesh &mesh) { drawSegments(mesh.segments); }
    // The triangles of a mesh with their normals.
    void drawTriangleMesh(const TriangleMesh &mesh);
};

class SceneView : public QWidget {
    Q_OBJECT
public:
    explicit SceneView(QWidget *parent = nullptr);

    // A compatibility-profile, double-buffered format with 24 depth bits.
    static QSurfaceFormat compatibilityFormat();
    // Whether this platform draws with OpenGL at all (false on the offscreen platform).
    static bool platformDrawsOpenGl();

    // Whether the view has a working context (false before its first frame and after a
    // failure), whether making one failed, and how many frames it drew.
    bool hasContext() const;
    bool contextFailed() const { return failed_; }
    int frameCount() const { return frames_; }
    // The last frame as the surface holds it (empty without a context).
    QImage grabFrame();

    // Draws the scene again soon (and counts the request, for views without a surface).
    void repaintScene();
    int repaintRequests() const { return repaintRequests_; }

    // What a frame of `size` device pixels shows: projection, the camera's model-view
    // before the scene's own placing, and the viewport.
    virtual ViewMatrices cameraMatrices(QSize size) const = 0;
    // The size of the drawing surface in device pixels.
    QSize surfaceSize() const;
    // The clear colour of the view.
    virtual QColor clearColour() const { return QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.0f); }
    // Draws one frame; the buffers are cleared and the camera's matrices loaded.
    virtual void paintScene(GlCanvas &canvas) = 0;

signals:
    void contextUnavailable();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reportFailure();

    QImage frame_;      // the last frame drawn
    bool stale_ = true; // the scene or the size changed since
    int frames_ = 0;
    bool failed_ = false;
    bool reported_ = false;
    int repaintRequests_ = 0;
};

} // namespace experiments::space3d

namespace platform {
class Form;
}

namespace experiments::space3d {

// Makes the views' drawing context and draws one small frame of every kind of drawing,
// so that the driver is loaded and its pipelines built before the first window with a
// view opens (on a software renderer that is most of the cost of the first frame). The
// program calls it once when the experiment menu has shown; without it the first view does
// the same.
void warmRenderer();

// Whether the views made from now on draw at all (on unless turned off). Off, a view
// behaves as on the offscreen platform: it keeps its state and events and shows its clear
// colour. The opening benchmark turns it off to time a page without its drawing.
void setViewsDraw(bool on);

// The message a window shows before it closes for want of a drawing context.
QString noContextMessage();
// When `view` cannot get a context, `window` says so (noContextMessage, "提示") and
// closes; the program goes on.
void closeWhenNoContext(platform::Form *window, SceneView *view);

} // namespace experiments::space3d
