// Experiment 10's views drawn by a real (software) OpenGL context: the cube's face
// colours after the load, the plane, line and point of singular steps, and a drag that
// turns the one camera of both views.

#include "support/window_helpers.h"

#include "experiments/space_transformations/experiment.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;
using namespace experiments::space;

namespace {

bool waitForFrames(space3d::SceneView *view, int atLeast)
{
    for (int i = 0; i < 150 && view->frameCount() < atLeast; ++i)
        QTest::qWait(20);
    return view->frameCount() >= atLeast;
}

bool near(QColor c, QColor want, int tolerance = 40)
{
    return std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance
           && std::abs(c.blue() - want.blue()) <= tolerance;
}

// The colour the view shows at a point of the scene.
QColor colourAt(SpaceView *view, QVector3D point)
{
    const QImage frame = view->grabFrame();
    const QVector3D at = space3d::project(view->cameraMatrices(view->surfaceSize()), point);
    return frame.pixelColor(int(std::lround(at.x())), int(std::lround(at.y())));
}

// Whether some pixel within two of the point's place is not the background.
bool drawnNear(SpaceView *view, QVector3D point)
{
    const QImage frame = view->grabFrame();
    const QVector3D at = space3d::project(view->cameraMatrices(view->surfaceSize()), point);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = frame.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
            if (c.red() > 100 && c.green() > 100) // yellow or cyan, or between
                return true;
        }
    return false;
}

class SpaceViewsTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(20490, 11520);
        area = platform::show<experiment>();
        QTest::qWait(50);
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::WindowTest::TearDown();
    }
    void step(std::initializer_list<const char *> cells)
    {
        int k = 0;
        for (const char *c : cells)
            area->Text2[std::size_t(k++)]->setText(QString::fromUtf8(c));
        const int before = area->picture_change->frameCount();
        QTest::mouseClick(area->change, Qt::LeftButton);
        ASSERT_TRUE(waitForFrames(area->picture_change, before + 1));
    }
    experiment *area = nullptr;
};

} // namespace

TEST_F(SpaceViewsTest, AfterLoadTheLeftViewShowsTheCubesFaceColours)
{
    ASSERT_TRUE(waitForFrames(area->picture_origin, 1));
    ASSERT_TRUE(area->picture_origin->hasContext());
    EXPECT_TRUE(near(colourAt(area->picture_origin, {0.5f, 0.2f, 1}), QColor::fromRgbF(0.2f, 0.2f, 1)));
    EXPECT_TRUE(near(colourAt(area->picture_origin, {0.5f, 1, 0.8f}), QColor::fromRgbF(1, 0.2f, 0.2f)));
    EXPECT_TRUE(near(colourAt(area->picture_origin, {1, 0.2f, 0.5f}), QColor::fromRgbF(0, 0.8f, 0)));
    // Beyond the cube the dark grey background.
    EXPECT_TRUE(near(colourAt(area->picture_origin, {-2, 2, 0}), QColor(51, 51, 51), 10));
}

TEST_F(SpaceViewsTest, SingularStepsShowAPlaneALineAndAPoint)
{
    const QColor grey(51, 51, 51);
    step({"1", "0", "0", "0", "1", "0", "0", "0", "0"}); // onto z = 0
    EXPECT_FALSE(near(colourAt(area->picture_change, {0.5f, 0.2f, 0}), grey, 10));
    QTest::mouseClick(area->initialize, Qt::LeftButton);
    step({"1", "1", "1", "0", "0", "0", "-1", "-1", "-1"}); // onto the line through (1, 0, −1)
    // The letters lie on the same line in the background's grey, so the line shows near
    // the origin, where no letter falls.
    EXPECT_TRUE(drawnNear(area->picture_change, {0.3f, 0, -0.3f}));
    QTest::mouseClick(area->initialize, Qt::LeftButton);
    step({"0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_TRUE(near(colourAt(area->picture_change, {0, 0, 0}), QColor(255, 255, 255), 30));
}

TEST_F(SpaceViewsTest, ADragOnEitherViewTurnsTheCameraAndRepaintsBoth)
{
    step({"2", "0", "0", "0", "1", "0", "0", "0", "1"});
    const double phi = shiyan10().camera.phi;
    const int left = area->picture_origin->frameCount(), right = area->picture_change->frameCount();
    QWidget *view = area->picture_change;
    const QPoint start(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(view, start + QPoint(40, 0));
    QTest::mouseMove(view, start + QPoint(60, 0));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    EXPECT_GT(shiyan10().camera.phi, phi);
    EXPECT_TRUE(waitForFrames(area->picture_origin, left + 1));
    EXPECT_TRUE(waitForFrames(area->picture_change, right + 1));
}
