#include "experiments/space3d/meshes.h"
#include "experiments/space3d/view_math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace experiments::space3d;

namespace {

// The experiments' standard view: the box ±10 high, the eye at (90, 90, 90).
ViewMatrices standardView(int width, int height, const QMatrix4x4 &model = QMatrix4x4())
{
    ViewMatrices m;
    m.projection = orthoBox(width, height, 10, 900);
    m.modelView = lookAt({90, 90, 90}, {0, 0, 0}, {0, 1, 0}) * model;
    m.viewport = QRect(0, 0, width, height);
    return m;
}

// A cube of edge 10 from the origin, its faces as the parallelepiped's.
Solid cube()
{
    Solid s;
    s.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, {10, 10, 0}, {10, 0, 10}, {0, 10, 10}, {10, 10, 10}};
    s.faces = {{3, 5, 7, 6}, {0, 2, 4, 1}, {0, 3, 6, 2}, {1, 4, 7, 5}, {2, 6, 7, 4}, {0, 1, 5, 3}};
    return s;
}

} // namespace

TEST(ViewMath, TheBoxOfA700By500ViewShowsXFromMinus14To14)
{
    ViewMatrices m;
    m.projection = orthoBox(700, 500, 10, 900);
    m.viewport = QRect(0, 0, 700, 500);
    const QVector3D left = project(m, {-14, 10, 0});
    const QVector3D right = project(m, {14, -10, 0});
    EXPECT_NEAR(left.x(), 0, 1e-3);
    EXPECT_NEAR(left.y(), -1, 1e-3); // the top edge of the top row
    EXPECT_NEAR(right.x(), 700, 1e-3);
    EXPECT_NEAR(right.y(), 499, 1e-3);
}

TEST(ViewMath, TheCameraLooksAtTheOriginAlongTheDiagonal)
{
    const ViewMatrices m = standardView(700, 500);
    const QVector3D origin = project(m, {0, 0, 0});
    EXPECT_NEAR(origin.x(), 350, 1e-3);
    EXPECT_NEAR(origin.y(), 249, 1e-3);
    // The y axis points up on the screen; the x axis to the lower right, z to the lower left.
    EXPECT_LT(project(m, {0, 10, 0}).y(), origin.y());
    EXPECT_GT(project(m, {10, 0, 0}).x(), origin.x());
    EXPECT_LT(project(m, {0, 0, 10}).x(), origin.x());
    // Nearer points have smaller depth.
    EXPECT_LT(project(m, {10, 10, 10}).z(), origin.z());
}

TEST(ViewMath, UnprojectionReversesProjection)
{
    QMatrix4x4 model;
    model.rotate(30, 1, 0, 0);
    model.rotate(-45, 0, 1, 0);
    model.translate(0, -2.5f, 0);
    model.scale(0.5f);
    const ViewMatrices m = standardView(497, 329, model);
    for (const QVector3D p : {QVector3D(1, 2, 3), QVector3D(-7.9f, 12.3f, 0), QVector3D(20, -5, 14)}) {
        const QVector3D w = project(m, p);
        const std::optional<QVector3D> back = unproject(m, QPointF(w.x(), w.y()), w.z());
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x(), p.x(), 1e-2);
        EXPECT_NEAR(back->y(), p.y(), 1e-2);
        EXPECT_NEAR(back->z(), p.z(), 1e-2);
    }
}

TEST(ViewMath, AFailedUnprojectionGivesNothing)
{
    ViewMatrices singular = standardView(100, 100);
    singular.modelView = QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(unproject(singular, {50, 50}, 0.5));
    EXPECT_FALSE(pointerRay(singular, {50, 50}));
    ViewMatrices empty = standardView(100, 100);
    empty.viewport = QRect();
    EXPECT_FALSE(unproject(empty, {0, 0}, 0.5));
}

TEST(ViewMath, ThePointerRayPicksTheVertexBesideTheFaceItMeets)
{
    const ViewMatrices m = standardView(700, 500);
    const Solid solid = cube();
    // Each vertex seen from the eye, and a point 3 pixels inside a face beside it.
    for (int j : {3, 5, 6, 7}) {
        const QVector3D w = project(m, solid.vertices[std::size_t(j)]);
        // Towards the middle of the picture (for the near corner 7, towards a face's middle).
        const QVector3D centre = project(m, j == 7 ? QVector3D(10, 5, 5) : QVector3D(5, 5, 5));
        const QPointF towardsCentre = QPointF(centre.x() - w.x(), centre.y() - w.y());
        const double length = std::hypot(towardsCentre.x(), towardsCentre.y());
        const QPointF inside = QPointF(w.x(), w.y()) + towardsCentre * (3 / length);
        const std::optional<Ray> ray = pointerRay(m, inside);
        ASSERT_TRUE(ray);
        EXPECT_EQ(pickVertex(*ray, solid, 8, 2), j) << "vertex " << j;
    }
    // The middle of a face is more than 2 units from every vertex.
    const QVector3D mid = project(m, {10, 5, 5});
    EXPECT_FALSE(pickVertex(*pointerRay(m, {mid.x(), mid.y()}), solid, 8, 2));
    // The background is met by no face.
    EXPECT_FALSE(pickVertex(*pointerRay(m, {5, 5}), solid, 8, 2));
    EXPECT_FALSE(nearestHit(*pointerRay(m, {5, 5}), solid));
}

TEST(ViewMath, OnlyTheNearestFaceCountsAndOnlyTestedVerticesArePicked)
{
    const ViewMatrices m = standardView(700, 500);
    const Solid solid = cube();
    // Vertex 0 hides behind the cube: the pointer over it meets the near corner 7.
    const QVector3D hidden = project(m, {0, 0, 0});
    const std::optional<QVector3D> hit = nearestHit(*pointerRay(m, {hidden.x(), hidden.y()}), solid);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x(), 10, 1e-2);
    EXPECT_NEAR(hit->y(), 10, 1e-2);
    EXPECT_NEAR(hit->z(), 10, 1e-2);
    EXPECT_EQ(pickVertex(*pointerRay(m, {hidden.x(), hidden.y()}), solid, 8, 2), 7);
    EXPECT_FALSE(pickVertex(*pointerRay(m, {hidden.x(), hidden.y()}), solid, 7, 2));
    // Of two vertices within reach, the lower number wins.
    Solid close = solid;
    close.vertices[1] = {10, 10, 9};
    EXPECT_EQ(pickVertex(*pointerRay(m, {hidden.x(), hidden.y()}), close, 8, 2), 1);
}

TEST(ViewMath, ACollapsedSolidIsNeverMet)
{
    const ViewMatrices m = standardView(700, 500);
    Solid zero = cube();
    for (QVector3D &v : zero.vertices)
        v = QVector3D();
    const QVector3D origin = project(m, {0, 0, 0});
    EXPECT_FALSE(nearestHit(*pointerRay(m, {origin.x(), origin.y()}), zero));
}

TEST(Meshes, TheWireConeHasItsSlicesAndStacks)
{
    const LineMesh cone = wireCone(0.1, 1.0, 20, 9);
    EXPECT_EQ(cone.segments.size(), std::size_t(2 * (20 + 9 * 20)));
    EXPECT_EQ(cone.segments[1], QVector3D(0, 0, 1));
    for (const QVector3D &p : cone.segments) {
        EXPECT_GE(p.z(), 0);
        EXPECT_LE(p.z(), 1.0f);
        EXPECT_LE(std::hypot(p.x(), p.y()), 0.1 * (1 - p.z()) + 1e-6);
    }
}

TEST(Meshes, TheSphereLiesOnItsRadiusWithOutwardNormals)
{
    const TriangleMesh sphere = solidSphere(0.5, 16, 8);
    ASSERT_EQ(sphere.vertices.size(), sphere.normals.size());
    EXPECT_EQ(sphere.vertices.size() % 3, 0u);
    EXPECT_EQ(sphere.vertices.size(), std::size_t(3 * 16 * (2 * 8 - 2)));
    for (std::size_t i = 0; i < sphere.vertices.size(); ++i) {
        EXPECT_NEAR(sphere.vertices[i].length(), 0.5, 1e-5);
        EXPECT_NEAR(QVector3D::dotProduct(sphere.vertices[i].normalized(), sphere.normals[i]), 1, 1e-5);
    }
    const TriangleMesh cone = solidCone(1, 2, 12);
    EXPECT_EQ(cone.vertices.size(), std::size_t(6 * 12));
}
