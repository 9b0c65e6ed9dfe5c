#pragma once
// The arithmetic of the program's three-dimensional views, without a rendering context:
// the orthographic box and the camera, unprojection of a pointer into the scene, and
// picking by casting the pointer's ray against a solid's faces.
//
// Everything here works on QMatrix4x4 and QVector3D so that what a view draws and what
// it picks come from the very same matrices, and so that tests can check both without
// OpenGL. Window points are in the view's own pixels with y running down, as the mouse
// reports them; the conversion to the bottom-up window coordinates of a viewport is done
// here, once.

#include <QMatrix4x4>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QVector3D>

#include <optional>
#include <vector>

namespace experiments::space3d {

// The orthographic box of a view `width` × `height` pixels: x from −h·width/height to
// +h·width/height, y from −h to +h, depth from −depth to +depth.
QMatrix4x4 orthoBox(int width, int height, double halfHeight, double depth);

// A camera at `eye` looking at `centre`, `up` pointing up on the screen.
QMatrix4x4 lookAt(const QVector3D &eye, const QVector3D &centre, const QVector3D &up);

// The matrices one frame of a view is drawn with: the projection, the model-view
// (camera times the view's own turns, translations and scale) and the viewport.
struct ViewMatrices {
    QMatrix4x4 projection;
    QMatrix4x4 modelView;
    QRect viewport;
};

// The point of the scene (in the coordinates the model-view starts from) that shows at
// `pointer` (view pixels, y down, pixel centres at whole numbers as the mouse reports
// them) at window depth `depth` (0 near, 1 far). Nothing when the matrices cannot be
// inverted or the viewport is empty.
std::optional<QVector3D> unproject(const ViewMatrices &m, QPointF pointer, double depth);

// Where a scene point shows: view pixels (y down) and window depth (0 near, 1 far).
QVector3D project(const ViewMatrices &m, const QVector3D &point);

struct Ray {
    QVector3D origin;    // on the near plane
    QVector3D direction; // towards the far plane, not normalised: origin + direction is on it
};

// The pointer's ray: its points on the near and far planes. Nothing when either
// unprojection fails.
std::optional<Ray> pointerRay(const ViewMatrices &m, QPointF pointer);

// A solid as picking sees it: its vertices and its faces, each face a convex polygon
// given by vertex numbers in order around it.
struct Solid {
    std::vector<QVector3D> vertices;
    std::vector<std::vector<int>> faces;
};

// Where the ray meets a convex polygon: the ray parameter (0 at the near point, 1 at the
// far point) or nothing. Degenerate (collapsed) polygons are never met.
std::optional<double> rayMeetsPolygon(const Ray &ray, const std::vector<QVector3D> &polygon);

// The nearest point where the ray meets one of the solid's faces, or nothing.
std::optional<QVector3D> nearestHit(const Ray &ray, const Solid &solid);

// The vertex that picking chooses: the first of vertices 0 … tested − 1 (in increasing
// order) that lies less than `radius` from the nearest point where the ray meets the
// solid; nothing when the ray misses the solid or no tested vertex is that close.
std::optional<int> pickVertex(const Ray &ray, const Solid &solid, int tested, double radius);

} // namespace experiments::space3d
