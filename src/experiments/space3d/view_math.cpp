/*
 * Turns view pixels into scene points and back, and finds which vertex of a solid lies under the
 * pointer. Picking runs in a chain: pointerRay unprojects the pointer at depths 0 and 1,
 * nearestHit tries that ray on each usable face through rayMeetsPolygon, and pickVertex compares
 * vertices with the point found. An empty optional from one step means failure or a miss, and the
 * step above passes it on or skips that candidate. Nothing is stored between calls; ray and solid
 * must be in the same coordinates, those the model-view starts from.
 */
#include "experiments/space3d/view_math.h"

#include <array>
#include <cmath>
#include <limits>

namespace experiments::space3d {

// The half width follows the shape of the view so that a unit is equally long both ways: 800 by
// 400 pixels with halfHeight 3 gives x from -6 to 6. An empty view gets the identity matrix, which
// also avoids dividing by a zero height.
QMatrix4x4 orthoBox(int width, int height, double halfHeight, double depth)
{
    QMatrix4x4 m;
    if (width <= 0 || height <= 0)
        return m;
    const double halfWidth = (width * halfHeight) / height;
    m.ortho(static_cast<float>(-halfWidth), static_cast<float>(halfWidth), static_cast<float>(-halfHeight),
            static_cast<float>(halfHeight), static_cast<float>(-depth), static_cast<float>(depth));
    return m;
}

QMatrix4x4 lookAt(const QVector3D &eye, const QVector3D &centre, const QVector3D &up)
{
    QMatrix4x4 m;
    m.lookAt(eye, centre, up);
    return m;
}

// Undoes the drawing steps in reverse: pixel to window row, window to the range -1 to 1, then
// through the inverse of projection times model-view. In a 200 by 100 viewport at the origin,
// pointer (100, 49) becomes window (100, 50) and so the centre (0, 0).
std::optional<QVector3D> unproject(const ViewMatrices &m, QPointF pointer, double depth)
{
    if (m.viewport.width() <= 0 || m.viewport.height() <= 0)
        return std::nullopt;
    bool invertible = false;
    const QMatrix4x4 inverse = (m.projection * m.modelView).inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // The viewport counts rows from the bottom: the pointer's row y is window row
    // height − y − 1.
    const double winX = pointer.x();
    const double winY = m.viewport.height() - pointer.y() - 1;
    const QVector4D ndc(static_cast<float>(2 * (winX - m.viewport.x()) / m.viewport.width() - 1),
                        static_cast<float>(2 * (winY - m.viewport.y()) / m.viewport.height() - 1),
                        static_cast<float>(2 * depth - 1), 1.0f);
    const QVector4D p = inverse * ndc;
    // The division by w needs a finite, non-zero w; the quotient can still overflow a float, hence
    // the second test on the point.
    if (p.w() == 0 || !std::isfinite(p.w()))
        return std::nullopt;
    const QVector3D point = p.toVector3D() / p.w();
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !std::isfinite(point.z()))
        return std::nullopt;
    return point;
}

// Inverse of unproject, with the same "height - y - 1" turn of the rows, so the two must change
// together. A w of zero leaves the clip coordinates undivided instead of producing infinities.
QVector3D project(const ViewMatrices &m, const QVector3D &point)
{
    const QVector4D clip = m.projection * m.modelView * QVector4D(point, 1.0f);
    const QVector3D ndc = clip.w() != 0 ? clip.toVector3D() / clip.w() : clip.toVector3D();
    const double winX = m.viewport.x() + (ndc.x() + 1) * m.viewport.width() / 2.0;
    const double winY = m.viewport.y() + (ndc.y() + 1) * m.viewport.height() / 2.0;
    return QVector3D(static_cast<float>(winX), static_cast<float>(m.viewport.height() - winY - 1),
                     static_cast<float>((ndc.z() + 1) / 2));
}

std::optional<Ray> pointerRay(const ViewMatrices &m, QPointF pointer)
{
    const std::optional<QVector3D> nearPoint = unproject(m, pointer, 0);
    const std::optional<QVector3D> farPoint = unproject(m, pointer, 1);
    if (!nearPoint || !farPoint)
        return std::nullopt;
    // The direction spans the whole depth of the box, which makes ray parameters 0 and 1 the near
    // and far planes. Normalising it would break the range test on t.
    return Ray{*nearPoint, *farPoint - *nearPoint};
}

namespace {

// Möller–Trumbore in double: the ray parameter where the ray meets triangle a, b, c.
std::optional<double> rayMeetsTriangle(const Ray &ray, const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    auto d3 = [](const QVector3D &v) { return std::array<double, 3>{v.x(), v.y(), v.z()}; };
    auto sub = [](const std::array<double, 3> &p, const std::array<double, 3> &q) {
        return std::array<double, 3>{p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    };
    auto cross = [](const std::array<double, 3> &p, const std::array<double, 3> &q) {
        return std::array<double, 3>{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    };
    auto dot = [](const std::array<double, 3> &p, const std::array<double, 3> &q) {
        return p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
    };
    const auto o = d3(ray.origin), d = d3(ray.direction), pa = d3(a);
    const auto e1 = sub(d3(b), pa), e2 = sub(d3(c), pa);
    const auto p = cross(d, e2);
    const double det = dot(e1, p);
    // A triangle seen edge-on, or collapsed to a line or a point, is never met.
    const double scale = std::sqrt(dot(e1, e1) * dot(e2, e2) * dot(d, d));
    if (scale == 0 || std::abs(det) <= 1e-12 * scale)
        return std::nullopt;
    const double inv = 1.0 / det;
    const auto s = sub(o, pa);
    // u and v are the weights of b and c at the meeting point. For the triangle (0,0,0), (1,0,0),
    // (0,1,0) and a ray from (0.25, 0.25, 1) along (0, 0, -2), det is 2, u and v are 0.25 and t is
    // 0.5. The sign of det is not tested, so a face is met from either side.
    const double u = dot(s, p) * inv;
    constexpr double Edge = 1e-9; // a pointer on a shared edge meets one of the faces
    if (u < -Edge || u > 1 + Edge)
        return std::nullopt;
    const auto q = cross(s, e1);
    const double v = dot(d, q) * inv;
    if (v < -Edge || u + v > 1 + Edge)
        return std::nullopt;
    const double t = dot(e2, q) * inv;
    if (t < 0 || t > 1)
        return std::nullopt;
    return t;
}

} // namespace

std::optional<double> rayMeetsPolygon(const Ray &ray, const std::vector<QVector3D> &polygon)
{
    std::optional<double> best;
    // Cuts the polygon into a fan from vertex 0: a quad gives 0, 1, 2 and 0, 2, 3. Fewer than
    // three vertices give no triangle and so no hit.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const std::optional<double> t = rayMeetsTriangle(ray, polygon[0], polygon[i], polygon[i + 1]);
        if (t && (!best || *t < *best))
            best = t;
    }
    return best;
}

std::optional<QVector3D> nearestHit(const Ray &ray, const Solid &solid)
{
    std::optional<double> best;
    for (const std::vector<int> &face : solid.faces) {
        std::vector<QVector3D> polygon;
        polygon.reserve(face.size());
        bool valid = true;
        for (int index : face) {
            // One bad index drops the whole face, since leaving out just that corner would test a
            // different polygon.
            if (index < 0 || index >= static_cast<int>(solid.vertices.size())) {
                valid = false;
                break;
            }
            polygon.push_back(solid.vertices[static_cast<std::size_t>(index)]);
        }
        if (!valid)
            continue;
        const std::optional<double> t = rayMeetsPolygon(ray, polygon);
        // Parameters of different faces compare directly because they belong to one ray; the
        // smallest is nearest the viewer.
        if (t && (!best || *t < *best))
            best = t;
    }
    if (!best)
        return std::nullopt;
    return ray.origin + static_cast<float>(*best) * ray.direction;
}

std::optional<int> pickVertex(const Ray &ray, const Solid &solid, int tested, double radius)
{
    const std::optional<QVector3D> hit = nearestHit(ray, solid);
    if (!hit)
        return std::nullopt;
    // Keeps the loop inside the vertex list when tested is larger; a zero or negative tested picks
    // nothing.
    const int count = std::min(tested, static_cast<int>(solid.vertices.size()));
    for (int j = 0; j < count; ++j) {
        const QVector3D d = solid.vertices[static_cast<std::size_t>(j)] - *hit;
        const double distance = std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y() + double(d.z()) * d.z());
        // The first vertex within reach wins, even if a later one is closer. The comparison is
        // strict, so a radius of 0 picks nothing.
        if (distance < radius)
            return j;
    }
    return std::nullopt;
}

} // namespace experiments::space3d
