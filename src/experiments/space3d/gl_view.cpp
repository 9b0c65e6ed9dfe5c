#include "experiments/space3d/gl_view.h"

#include "platform/form.h"
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_2_0>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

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

// The program's one drawing context: every view of every window draws its frames with
// it, one after the other, into one off-screen framebuffer, and shows the frame it read
// back as a picture. So opening a window with four views makes no context at all after
// the first, and the window itself stays an ordinary one (no view turns the whole window
// into a surface that must be composed by OpenGL on every paint).
class SharedRenderer : public GlCanvas, protected QOpenGLFunctions_2_0 {
public:
    // The renderer, made on first use; nothing when no context of the views' format with
    // the fixed-function pipeline can be made (asked once per run).
    static SharedRenderer *get()
    {
        static SharedRenderer *renderer = [] {
            auto *r = new SharedRenderer;
            if (r->start())
                return r;
            delete r;
            return static_cast<SharedRenderer *>(nullptr);
        }();
        // Kept for the whole run: it is destroyed with the process, never before the
        // windows that draw with it.
        return renderer;
    }

    // Draws one frame of `view` at `size` device pixels and returns it.
    QImage render(SceneView *view, QSize size)
    {
        return render(view->cameraMatrices(size), view->clearColour(), size,
                      [view](GlCanvas &canvas) { view->paintScene(canvas); });
    }

    // A small frame of every kind of drawing the views do (lines of each width, flat
    // quads over the depth test, lit and smooth triangles, smooth lines), so that the
    // driver is loaded and its pipelines built before the first window needs them.
    void warm()
    {
        ViewMatrices m;
        m.projection.ortho(-2, 2, -2, 2, 1, 10);
        m.modelView.lookAt({3, 3, 3}, {0, 0, 0}, {0, 1, 0});
        m.viewport = QRect(0, 0, 64, 64);
        // The target is made as large as a work area's view at once: growing it later
        // costs as much as a frame.
        if (context_.makeCurrent(&surface_)) {
            ensureTarget(warmTarget());
            context_.doneCurrent();
        }
        render(m, QColor(230, 230, 230), QSize(64, 64), [](GlCanvas &canvas) {
            for (float width : {1.0f, 2.0f, 3.0f}) {
                canvas.setLineWidth(width);
                canvas.setColour(1, 0, 0);
                canvas.drawSegments({{0, 0, 0}, {1, 0, 0}});
            }
            canvas.setLineWidth(1);
            canvas.begin(Primitive::Quads);
            canvas.setColour(0, 0, 1);
            canvas.vertex(0, 0, 0);
            canvas.vertex(0, 1, 0);
            canvas.vertex(0, 1, 1);
            canvas.vertex(0, 0, 1);
            canvas.end();
            canvas.begin(Primitive::LineLoop);
            canvas.vertex(0, 0, 0);
            canvas.vertex(1, 1, 0);
            canvas.vertex(1, 0, 1);
            canvas.end();
            canvas.setSmoothShading(true);
            canvas.begin(Primitive::Quads);
            canvas.setColour(1, 0, 0);
            canvas.vertex(0, 0, 0);
            canvas.setColour(0, 1, 0);
            canvas.vertex(1, 0, 0);
            canvas.setColour(0, 0, 1);
            canvas.vertex(1, 1, 0);
            canvas.vertex(0, 1, 0);
            canvas.end();
            canvas.begin(Primitive::Lines);
            canvas.setColour(1, 1, 0);
            canvas.vertex(0, 0, 0);
            canvas.setColour(0, 1, 1);
            canvas.vertex(1, 1, 1);
            canvas.end();
            canvas.setLighting(true);
            static const TriangleMesh ball = solidSphere(0.5, 8, 6);
            canvas.drawTriangleMesh(ball);
            canvas.setLighting(false);
            canvas.setSmoothShading(false);
        });
    }

private:
    QImage render(const ViewMatrices &m, const QColor &clear, QSize size, const std::function<void(GlCanvas &)> &paint)
    {
        if (!context_.makeCurrent(&surface_))
            return {};
        if (!ensureTarget(size)) {
            context_.doneCurrent();
            return {};
        }
        fbo()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        // Opaque: the frame is painted as a picture, and nothing drawn is translucent.
        glClearColor(float(clear.redF()), float(clear.greenF()), float(clear.blueF()), 1.0f);
        glShadeModel(GL_FLAT);
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glClearDepth(1.0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glLineWidth(1.0f);
        glViewport(m.viewport.x(), m.viewport.y(), m.viewport.width(), m.viewport.height());
        // Drawn upside down, so that OpenGL's first row (the bottom) is the picture's top
        // row and the frame needs no turning over after it is read.
        QMatrix4x4 projection;
        projection.scale(1, -1, 1);
        projection *= m.projection;
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(m.modelView.constData());
        // Only the frame's own corner of the (possibly larger) target is cleared and read.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, size.width(), size.height());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        paint(*this);
        glDisable(GL_SCISSOR_TEST);
        QImage frame(size, QImage::Format_RGB32);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, int(frame.bytesPerLine() / 4));
        glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, frame.bits());
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        fbo()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return frame;
    }

public:
    // GlCanvas.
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

private:
    bool start()
    {
        context_.setFormat(SceneView::compatibilityFormat());
        if (!context_.create() || context_.isOpenGLES())
            return false;
        surface_.setFormat(context_.format());
        surface_.create();
        if (!surface_.isValid() || !context_.makeCurrent(&surface_))
            return false;
        // Without the fixed-function pipeline the views cannot draw what they show.
        const bool ready = initializeOpenGLFunctions();
        context_.doneCurrent();
        return ready;
    }

    // The size of the largest view the windows place on this screen (the work areas'
    // squares are about half the screen's height across), at most 1024 pixels square.
    static QSize warmTarget()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return QSize(768, 768);
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        const int side = std::clamp(pixels.height() * 2 / 3, 512, 1024);
        return QSize(std::min(side, pixels.width()), side);
    }

    // A framebuffer at least `size` large with 24 depth bits; it only grows.
    bool ensureTarget(QSize size)
    {
        if (framebuffer_ && size.width() <= targetSize_.width() && size.height() <= targetSize_.height())
            return true;
        const QSize want = targetSize_.expandedTo(size);
        if (framebuffer_) {
            fbo()->glDeleteFramebuffers(1, &framebuffer_);
            fbo()->glDeleteRenderbuffers(2, renderbuffers_);
            framebuffer_ = 0;
        }
        fbo()->glGenFramebuffers(1, &framebuffer_);
        fbo()->glGenRenderbuffers(2, renderbuffers_);
        fbo()->glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        fbo()->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, want.width(), want.height());
        fbo()->glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        fbo()->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, want.width(), want.height());
        fbo()->glBindRenderbuffer(GL_RENDERBUFFER, 0);
        fbo()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        fbo()->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
        fbo()->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
        const bool complete = fbo()->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        fbo()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete)
            return false;
        targetSize_ = want;
        return true;
    }

    // Framebuffer objects belong to OpenGL 3.0 and to the extension every 2.x driver has;
    // the context's own function table resolves them.
    QOpenGLFunctions *fbo() { return context_.functions(); }

    QOpenGLContext context_;
    QOffscreenSurface surface_;
    GLuint framebuffer_ = 0;
    GLuint renderbuffers_[2] = {0, 0};
    QSize targetSize_;
};

SceneView::SceneView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Every pixel comes from the frame: no background is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!platformDrawsOpenGl())
        return;
    if (!SharedRenderer::get())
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

namespace {
bool viewsDraw = true;
} // namespace

void setViewsDraw(bool on) { viewsDraw = on; }

bool SceneView::platformDrawsOpenGl()
{
    if (!viewsDraw)
        return false;
    // The offscreen platform has no OpenGL; there the views keep their state and events
    // but draw nothing.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

bool SceneView::hasContext() const { return platformDrawsOpenGl() && !failed_ && SharedRenderer::get(); }

QImage SceneView::grabFrame() { return hasContext() ? frame_ : QImage(); }

void SceneView::repaintScene()
{
    ++repaintRequests_;
    stale_ = true;
    update();
}

QSize SceneView::surfaceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void SceneView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    stale_ = true;
}

void SceneView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!platformDrawsOpenGl() || failed_) {
        painter.fillRect(rect(), clearColour().rgb());
        return;
    }
    // A frame is drawn when the scene or the size changed since the last one, and only
    // when the view is painted at all: views scrolled out of sight cost nothing.
    const QSize size = surfaceSize();
    if ((stale_ || frame_.size() != size) && !size.isEmpty()) {
        SharedRenderer *renderer = SharedRenderer::get();
        QImage next = renderer ? renderer->render(this, size) : QImage();
        if (next.isNull()) {
            reportFailure();
            painter.fillRect(rect(), clearColour().rgb());
            return;
        }
        next.setDevicePixelRatio(devicePixelRatioF());
        frame_ = std::move(next);
        stale_ = false;
        ++frames_;
    }
    painter.drawImage(QPoint(0, 0), frame_);
}

void SceneView::reportFailure()
{
    failed_ = true;
    if (reported_)
        return;
    reported_ = true;
    QTimer::singleShot(0, this, [this] { emit contextUnavailable(); });
}

void warmRenderer()
{
    if (!SceneView::platformDrawsOpenGl())
        return;
    if (SharedRenderer *renderer = SharedRenderer::get())
        renderer->warm();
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
