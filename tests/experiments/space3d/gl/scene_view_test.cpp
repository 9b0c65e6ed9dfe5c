// The foundation's drawing under a real (software) OpenGL context: what the matrices of
// view_math.h place is where the pixels appear.

#include "support/window_helpers.h"

#include "experiments/space3d/gl_view.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace experiments::space3d;

namespace {

class TestView : public SceneView {
public:
    ViewMatrices cameraMatrices(QSize size) const override
    {
        ViewMatrices m;
        m.projection = orthoBox(size.width(), size.height(), 10, 900);
        m.modelView = lookAt({90, 90, 90}, {0, 0, 0}, {0, 1, 0});
        m.viewport = QRect(QPoint(0, 0), size);
        return m;
    }
    void paintScene(GlCanvas &canvas) override
    {
        canvas.setLineWidth(3);
        canvas.setColour(1, 0, 0);
        canvas.drawSegments({{0, 0, 0}, {10, 0, 0}});
        canvas.setLineWidth(1);
        canvas.setColour(0, 0, 1);
        canvas.begin(Primitive::Quads); // the square 0 ≤ y, z ≤ 5 in the plane x = 0
        canvas.vertex(0, 0, 0);
        canvas.vertex(0, 5, 0);
        canvas.vertex(0, 5, 5);
        canvas.vertex(0, 0, 5);
        canvas.end();
    }
};

// A lit red sphere of radius 4 at the origin, smoothly shaded.
class SphereView : public TestView {
public:
    void paintScene(GlCanvas &canvas) override
    {
        canvas.setSmoothShading(true);
        canvas.setLighting(true);
        canvas.setColour(1, 0, 0);
        canvas.drawTriangleMesh(solidSphere(4, 24, 12));
        canvas.setLighting(false);
    }
};

bool waitForFrame(SceneView &view)
{
    for (int i = 0; i < 100 && view.frameCount() == 0; ++i)
        QTest::qWait(20);
    return view.frameCount() > 0;
}

} // namespace

TEST(SceneView, DrawsOnACompatibilityContextWhereTheMatricesPlaceIt)
{
    TestView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(waitForFrame(view));
    ASSERT_TRUE(view.hasContext());
    EXPECT_FALSE(view.contextFailed());
    const QImage frame = view.grabFrame();
    ASSERT_EQ(frame.size(), QSize(300, 200));
    const ViewMatrices m = view.cameraMatrices(QSize(300, 200));
    // The grey background.
    EXPECT_NEAR(QColor(frame.pixel(3, 3)).red(), 230, 1);
    EXPECT_EQ(QColor(frame.pixel(3, 3)).red(), QColor(frame.pixel(3, 3)).blue());
    // The red line's middle and the blue square's middle.
    const QVector3D onLine = project(m, {5, 0, 0});
    EXPECT_EQ(QColor(frame.pixel(qRound(onLine.x()), qRound(onLine.y()))), QColor(255, 0, 0));
    const QVector3D onSquare = project(m, {0, 2.5f, 2.5f});
    EXPECT_EQ(QColor(frame.pixel(qRound(onSquare.x()), qRound(onSquare.y()))), QColor(0, 0, 255));
}

TEST(SceneView, RepaintingDrawsAnotherFrame)
{
    TestView view;
    view.resize(120, 80);
    view.show();
    ASSERT_TRUE(waitForFrame(view));
    const int frames = view.frameCount();
    view.repaintScene();
    for (int i = 0; i < 100 && view.frameCount() == frames; ++i)
        QTest::qWait(20);
    EXPECT_GT(view.frameCount(), frames);
    EXPECT_EQ(view.repaintRequests(), 1);
}

TEST(SceneView, ALitSphereIsShadedFromItsMiddleToItsRim)
{
    SphereView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(waitForFrame(view));
    const QImage frame = view.grabFrame();
    const ViewMatrices m = view.cameraMatrices(QSize(200, 200));
    const QVector3D centre = project(m, {0, 0, 0});
    const QColor middle = frame.pixelColor(qRound(centre.x()), qRound(centre.y()));
    // Red only, brightest where the sphere faces the light, darker towards the rim.
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 30);
    EXPECT_LT(middle.blue(), 30);
    const QVector3D rim = project(m, QVector3D(1, 0, -1).normalized() * 3.9f);
    const QColor edge = frame.pixelColor(qRound(rim.x()), qRound(rim.y()));
    EXPECT_GT(edge.red(), 40);
    EXPECT_LT(edge.red(), middle.red());
    EXPECT_TRUE(QColor(frame.pixel(2, 2)).red() == 230 || QColor(frame.pixel(2, 2)).red() == 229);
}

// Every view draws with the program's one context into an ordinary window: the window
// stays a raster surface (no view turns it into one OpenGL must compose on every paint),
// and a view out of sight draws nothing until it is shown.
TEST(SceneView, ViewsShareOneContextAndTheWindowStaysOrdinary)
{
    warmRenderer();
    QWidget window;
    window.resize(420, 200);
    auto *left = new TestView;
    auto *right = new TestView;
    auto *hidden = new TestView;
    for (TestView *view : {left, right, hidden})
        view->setParent(&window);
    left->setGeometry(0, 0, 200, 200);
    right->setGeometry(210, 0, 200, 200);
    hidden->setGeometry(0, 0, 100, 100);
    hidden->hide();
    window.show();
    ASSERT_TRUE(waitForFrame(*left));
    ASSERT_TRUE(waitForFrame(*right));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    EXPECT_EQ(left->grabFrame(), right->grabFrame());
    EXPECT_EQ(hidden->frameCount(), 0);
    // What the window shows is the frame.
    const QImage shown = window.grab().toImage();
    const QVector3D onSquare = project(left->cameraMatrices(QSize(200, 200)), {0, 2.5f, 2.5f});
    EXPECT_EQ(QColor(shown.pixel(210 + qRound(onSquare.x()), qRound(onSquare.y()))), QColor(0, 0, 255));
    // A repaint without a change of the scene draws no new frame.
    const int frames = left->frameCount();
    left->update();
    QTest::qWait(50);
    EXPECT_EQ(left->frameCount(), frames);
    hidden->show();
    EXPECT_TRUE(waitForFrame(*hidden));
}
