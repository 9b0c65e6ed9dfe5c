// Experiment 9's views drawn by a real (software) OpenGL context: the grey background
// and the three axes where the camera puts them, picking and blinking by real pointer
// moves, turning by real drags, and the work area's solid.

#include "support/window_helpers.h"

#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "experiments/solid_volumes/frmtj.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments;
using namespace experiments::volumes;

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

QVector3D toVector(const Point3 &p) { return QVector3D(float(p[0]), float(p[1]), float(p[2])); }

class VolumesViewsTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(20490, 11520);
        page = platform::show<Frmtj>();
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::WindowTest::TearDown();
    }
    // Generates from a fixed seed and scrolls view k into sight.
    QuestionView *generateAndShow(int k)
    {
        // The same solids every run: the page's own seeding leaves a script alone.
        platform::RandomScript script;
        script.setFallback(true);
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        QuestionView *view = page->Pictimu(k);
        const int top = view->mapTo(page->Frame1, QPoint(0, 0)).y();
        page->VScroll1->setValue(static_cast<int>(platform::pixelsToTwips(top - 120)));
        page->VScroll1->triggerAction(QAbstractSlider::SliderMove);
        QTest::qWait(50);
        return view;
    }
    Frmtj *page = nullptr;
};

// The page opens under its cover: no view draws a frame until the first generate
// uncovers them, and then only the views in sight draw.
TEST_F(VolumesViewsTest, TheViewsDrawNothingUnderTheCover)
{
    QTest::qWait(200);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(page->Pictimu(k)->frameCount(), 0) << k;
    platform::RandomScript script;
    script.setFallback(true);
    QTest::mouseClick(page->generateButton, Qt::LeftButton);
    ASSERT_TRUE(waitForFrames(page->Pictimu(0), 1));
    EXPECT_EQ(page->Pictimu(3)->frameCount(), 0); // far down the page, out of sight
}

TEST_F(VolumesViewsTest, AfterGeneratingAViewShowsTheGreyBackgroundAndTheThreeAxes)
{
    QuestionView *view = generateAndShow(0);
    ASSERT_TRUE(waitForFrames(view, 1));
    ASSERT_TRUE(view->hasContext());
    const QImage frame = view->grabFrame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(near(frame.pixelColor(2, 2), QColor(230, 230, 230), 1));
    // A visible point near the end of each axis (one the solid does not hide) has its colour.
    const space3d::ViewMatrices axes = [&] {
        space3d::ViewMatrices m = view->cameraMatrices(view->surfaceSize());
        m.modelView = m.modelView * axesPlacing(0, 0, 2.5f);
        return m;
    }();
    const space3d::Solid solid = solidFaces(SolidKind::Parallelepiped, page->tasks.T2VtxShown);
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int a = 0; a < 3; ++a) {
        int seen = 0, tried = 0;
        for (double along = 9.5; along >= 3; along -= 0.5) {
            QVector3D q(0, 0, 0);
            q[a] = float(along);
            const QVector3D w = space3d::project(axes, q);
            const QPoint pixel(qRound(w.x()), qRound(w.y()));
            const std::optional<space3d::Ray> ray = space3d::pointerRay(view->solidMatrices(), QPointF(pixel));
            ASSERT_TRUE(ray);
            const std::optional<QVector3D> hit = space3d::nearestHit(*ray, solid);
            if (hit && space3d::project(view->solidMatrices(), *hit).z() < w.z())
                continue; // hidden behind the solid
            ++tried;
            // The line is two pixels wide: one of the pixels next to the point carries it.
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    found = near(frame.pixelColor(pixel + QPoint(dx, dy)), colours[a]);
            if (found)
                ++seen;
        }
        EXPECT_GT(tried, 0) << "axis " << a;
        EXPECT_GE(seen * 2, tried) << "axis " << a;
    }
}

TEST_F(VolumesViewsTest, PointingBesideAVertexBlinksItsLabelRedThenBlueAndTheBackgroundPicksNothing)
{
    QuestionView *view = generateAndShow(0);
    ASSERT_TRUE(waitForFrames(view, 1));
    const space3d::ViewMatrices m = view->solidMatrices();
    const VertexSet &v = page->tasks.T2VtxShown;
    // The corner nearest the eye and the middle of the solid.
    int nearest = 0;
    for (int j = 1; j <= 7; ++j)
        if (space3d::project(m, toVector(v.vertex(j))).z() < space3d::project(m, toVector(v.vertex(nearest))).z())
            nearest = j;
    QVector3D centre;
    for (int j = 0; j <= 7; ++j)
        centre += toVector(v.vertex(j)) / 8;
    const QVector3D corner = space3d::project(m, toVector(v.vertex(nearest)));
    const QVector3D middle = space3d::project(m, centre);
    QPointF towards(middle.x() - corner.x(), middle.y() - corner.y());
    towards /= std::hypot(towards.x(), towards.y());
    const QPoint inside = (QPointF(corner.x(), corner.y()) + 3 * towards).toPoint();

    QTest::mouseMove(view, inside);
    QTest::qWait(20);
    EXPECT_TRUE(page->Timer1->isActive());
    EXPECT_EQ(page->PickedView, 0);
    EXPECT_EQ(page->PickedVertex, nearest);
    QLabel *label = page->lblT2(nearest);
    // The first tick (500 ms) shows red, the next blue.
    (void)QTest::qWaitFor([&] { return label->autoFillBackground(); }, 3000);
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(widgets::backColour(label), QColor(255, 0, 0));
    (void)QTest::qWaitFor([&] { return widgets::backColour(label) != QColor(255, 0, 0); }, 3000);
    EXPECT_EQ(widgets::backColour(label), QColor(0, 0, 255));

    QTest::mouseMove(view, QPoint(3, 3));
    QTest::qWait(20);
    EXPECT_FALSE(page->Timer1->isActive());
    EXPECT_FALSE(label->autoFillBackground());
}

TEST_F(VolumesViewsTest, ALeftDragOf30PixelsTurnsTheView30DegreesAndRepaintsARightDragNothing)
{
    QuestionView *view = generateAndShow(1);
    ASSERT_TRUE(waitForFrames(view, 1));
    const QImage before = view->grabFrame();
    const int frames = view->frameCount();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    for (int x = 105; x <= 130; x += 5) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), view->mapToGlobal(QPointF(x, 100)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    EXPECT_EQ(page->ViewRotY(1), 30);
    EXPECT_EQ(page->ViewRotX(1), 0);
    ASSERT_TRUE(waitForFrames(view, frames + 1));
    EXPECT_NE(view->grabFrame(), before);

    const float turned = page->ViewRotY(1);
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100), view->mapToGlobal(QPointF(140, 100)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, QPoint(140, 100));
    EXPECT_EQ(page->ViewRotY(1), turned);
    EXPECT_EQ(page->ViewRotX(1), 0);
}

TEST_F(VolumesViewsTest, TheWorkAreaDrawsTheUnitCubeOfDInItsFaceColours)
{
    generateAndShow(0);
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    frmS9shiyanqu *area = platform::peek<frmS9shiyanqu>();
    ASSERT_NE(area, nullptr);
    for (int k : {0, 4, 8})
        area->txtIn(k)->setText(QStringLiteral("1"));
    QTest::mouseClick(area->cmdDraw(0), Qt::LeftButton);
    const int frames = area->Picture1->frameCount();
    ASSERT_TRUE(waitForFrames(area->Picture1, frames + 1));
    const QImage frame = area->Picture1->grabFrame();
    // The cube of edge 5 from the origin (lowered by 2.5): the face towards z (A, parallel
    // to the first two columns), towards x (B) and the top (C), in the middle of each.
    space3d::ViewMatrices m = area->Picture1->cameraMatrices(area->Picture1->surfaceSize());
    m.modelView = m.modelView * solidPlacing(0, 0, 2.5f, 5.0f);
    auto at = [&](QVector3D p) {
        const QVector3D w = space3d::project(m, p);
        return frame.pixelColor(qRound(w.x()), qRound(w.y()));
    };
    EXPECT_TRUE(near(at({0.5f, 0.5f, 1}), colourA(), 2));
    EXPECT_TRUE(near(at({1, 0.5f, 0.5f}), colourB(), 2));
    EXPECT_TRUE(near(at({0.5f, 1, 0.5f}), colourC(), 2));
    EXPECT_TRUE(near(frame.pixelColor(2, 2), QColor(230, 230, 230), 1));
}

} // namespace
