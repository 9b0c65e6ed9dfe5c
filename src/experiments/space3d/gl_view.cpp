#include "experiments/space3d/gl_view.h"

#include "platform/form.h"
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>
#include <QOpenGLWidget>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

namespace experiments::space3d {

void GlCanvas::drawSegments(const std::vector<QVector3D> &segments)
{
    begin(Primitive::Lines);
    for (const QVector3D &p : segments)
        vertex(p);
    end();
}

void GlCanvas::drawTriangleMesh(const TriangleMesh &mesh)
{
    begin(Primitive::Triangles);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (i < mesh.normals.size())
            normal(mesh.normals[i].x(), mesh.normals[i].y(), mesh.normals[i].z());
        vertex(mesh.vertices[i]);
    }
    end();
}

// The OpenGL surface inside a SceneView: it makes the context, loads the view's matrices
// and lets the view draw. It takes no mouse events; the view gets them.
class GlSurface : public QOpenGLWidget, public GlCanvas, protected QOpenGLFunctions_2_0 {
public:
    explicit GlSurface(SceneView *view) : QOpenGLWidget(view), view_(view)
    {
        setFormat(SceneView::compatibilityFormat());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    bool ready = false;
    int frames = 0;

    void loadModelView(const QMatrix4x4 &modelView) override
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(modelView.constData());
    }
    void setColour(float r, float g, float b) override { glColor3f(r, g, b); }
    void setLineWidth(float width) override { glLineWidth(width); }
    void setDepthTest(bool on) override { on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST); }
    void begin(Primitive primitive) override
    {
        static const GLenum modes[] = {GL_LINES, GL_LINE_LOOP, GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_QUADS};
        glBegin(modes[static_cast<int>(primitive)]);
    }
    void vertex(double x, double y, double z) override
    {
        glVertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    void end() override { glEnd(); }
    void normal(double x, double y, double z) override
    {
        glNormal3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    void setSmoothShading(bool on) override { glShadeModel(on ? GL_SMOOTH : GL_FLAT); }
    void setLighting(bool on) override
    {
        if (!on) {
            glDisable(GL_LIGHTING);
            glDisable(GL_COLOR_MATERIAL);
            return;
        }
        // The light stands with the viewer: its position is given in eye coordinates.
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 0.0f};
        const GLfloat diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
        const GLfloat ambient[4] = {0.3f, 0.3f, 0.3f, 1.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glPopMatrix();
        glEnable(GL_LIGHT0);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_NORMALIZE);
        glEnable(GL_LIGHTING);
    }

protected:
    void initializeGL() override
    {
        QOpenGLContext *ctx = context();
        // Without the fixed-function pipeline the views cannot draw what they show.
        if (!ctx || !ctx->isValid() || ctx->isOpenGLES() || !initializeOpenGLFunctions()) {
            view_->reportFailure();
            return;
        }
        ready = true;
    }
    void paintGL() override
    {
        if (!ready)
            return;
        const QSize size = view_->surfaceSize();
        if (size.isEmpty())
            return;
        const ViewMatrices m = view_->cameraMatrices(size);
        const QColor clear = view_->clearColour();
        glClearColor(float(clear.redF()), float(clear.greenF()), float(clear.blueF()), float(clear.alphaF()));
        glShadeModel(GL_FLAT);
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glClearDepth(1.0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glLineWidth(1.0f);
        glViewport(m.viewport.x(), m.viewport.y(), m.viewport.width(), m.viewport.height());
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(m.projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(m.modelView.constData());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view_->paintScene(*this);
        ++frames;
    }

private:
    SceneView *view_;
};

namespace {

// Whether a context of the views' format, with the fixed-function pipeline, can be made
// at all. Asked once per run: a surface whose context cannot be made never reaches
// initializeGL and would otherwise fail without a word.
bool compatibilityContextAvailable()
{
    static const bool available = [] {
        QOpenGLContext context;
        context.setFormat(SceneView::compatibilityFormat());
        if (!context.create() || context.isOpenGLES())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        QOpenGLFunctions_2_0 functions;
        const bool fixedFunction = functions.initializeOpenGLFunctions();
        context.doneCurrent();
        return fixedFunction;
    }();
    return available;
}

} // namespace

SceneView::SceneView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    if (!platformDrawsOpenGl())
        return;
    if (compatibilityContextAvailable())
        surface_ = new GlSurface(this);
    else
        reportFailure();
}

QSurfaceFormat SceneView::compatibilityFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

bool SceneView::platformDrawsOpenGl()
{
    // The offscreen platform cannot show an OpenGL widget at all; there the views keep
    // their state and events but draw nothing.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

bool SceneView::hasContext() const { return surface_ && surface_->ready; }

int SceneView::frameCount() const { return surface_ ? surface_->frames : 0; }

QImage SceneView::grabFrame() { return hasContext() ? surface_->grabFramebuffer() : QImage(); }

void SceneView::repaintScene()
{
    ++repaintRequests_;
    if (surface_)
        surface_->update();
}

QSize SceneView::surfaceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void SceneView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (surface_)
        surface_->setGeometry(rect());
}

void SceneView::reportFailure()
{
    if (surface_)
        surface_->ready = false;
    failed_ = true;
    if (reported_)
        return;
    reported_ = true;
    QTimer::singleShot(0, this, [this] { emit contextUnavailable(); });
}

QString noContextMessage() { return QStringLiteral("无法建立三维绘图环境，本窗口将关闭。"); }

void closeWhenNoContext(platform::Form *window, SceneView *view)
{
    QObject::connect(view, &SceneView::contextUnavailable, window, [window] {
        // Several views of one window may fail together: one message, one close.
        if (window->property("kestrumNoContextTold").toBool())
            return;
        window->setProperty("kestrumNoContextTold", true);
        platform::msgBox(noContextMessage(), platform::MsgInformation, QStringLiteral("提示"));
        window->close();
    });
}

} // namespace experiments::space3d
