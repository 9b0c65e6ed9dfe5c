/*
 * Builds the point lists of a wire cone, a filled cone and a filled sphere by stepping angles
 * round the z axis. The functions keep no state and return their mesh by value, so a caller can
 * build one once and draw it again and again. Points are computed in double and narrowed to float
 * when at() stores them. The filled shapes wind their triangles counterclockwise as seen from
 * outside, in agreement with their normals.
 */
#include "experiments/space3d/meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace experiments::space3d {

namespace {
QVector3D at(double x, double y, double z) { return QVector3D(float(x), float(y), float(z)); }
} // namespace

// The lines to the apex come first, then the circles, whose radius shrinks linearly with z. The
// apex gets no circle, as s stops at stacks - 1. With 10 slices and 10 stacks that makes 10 + 100
// segments, or 220 points.
LineMesh wireCone(double baseRadius, double height, int slices, int stacks)
{
    LineMesh mesh;
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 1);
    const double step = 2 * std::numbers::pi / slices;
    for (int i = 0; i < slices; ++i) {
        const double a = i * step;
        mesh.segments.push_back(at(baseRadius * std::cos(a), baseRadius * std::sin(a), 0));
        mesh.segments.push_back(at(0, 0, height));
    }
    for (int s = 0; s < stacks; ++s) {
        const double z = height * s / stacks;
        const double r = baseRadius * (1 - double(s) / stacks);
        for (int i = 0; i < slices; ++i) {
            const double a = i * step, b = (i + 1) * step;
            mesh.segments.push_back(at(r * std::cos(a), r * std::sin(a), z));
            mesh.segments.push_back(at(r * std::cos(b), r * std::sin(b), z));
        }
    }
    return mesh;
}

TriangleMesh solidCone(double baseRadius, double height, int slices)
{
    TriangleMesh mesh;
    slices = std::max(slices, 3);
    const double step = 2 * std::numbers::pi / slices;
    // Divides the normals below, so baseRadius and height must not both be zero. Radius 3 and
    // height 4 give slant 5 and a normal of (0.8 cos, 0.8 sin, 0.6), which has unit length.
    const double slant = std::hypot(baseRadius, height);
    for (int i = 0; i < slices; ++i) {
        const double a = i * step, b = (i + 1) * step, m = (i + 0.5) * step;
        // Side: the normal leans out by the cone's opening.
        auto sideNormal = [&](double angle) {
            return at(height * std::cos(angle) / slant, height * std::sin(angle) / slant, baseRadius / slant);
        };
        mesh.vertices.push_back(at(baseRadius * std::cos(a), baseRadius * std::sin(a), 0));
        mesh.normals.push_back(sideNormal(a));
        mesh.vertices.push_back(at(baseRadius * std::cos(b), baseRadius * std::sin(b), 0));
        mesh.normals.push_back(sideNormal(b));
        mesh.vertices.push_back(at(0, 0, height));
        // The apex has no single normal; each slice gives it the one at its own middle angle.
        mesh.normals.push_back(sideNormal(m));
        // Base, facing down.
        mesh.vertices.push_back(at(0, 0, 0));
        mesh.vertices.push_back(at(baseRadius * std::cos(b), baseRadius * std::sin(b), 0));
        mesh.vertices.push_back(at(baseRadius * std::cos(a), baseRadius * std::sin(a), 0));
        for (int k = 0; k < 3; ++k)
            mesh.normals.push_back(at(0, 0, -1));
    }
    return mesh;
}

TriangleMesh solidSphere(double radius, int slices, int stacks)
{
    TriangleMesh mesh;
    slices = std::max(slices, 3);
    // With one stack both tests in the loop would drop their triangle and the mesh would stay
    // empty.
    stacks = std::max(stacks, 2);
    auto unit = [&](int stack, int slice) {
        const double polar = std::numbers::pi * stack / stacks; // 0 at +z
        const double azimuth = 2 * std::numbers::pi * slice / slices;
        return at(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
    };
    auto add = [&](const QVector3D &n) {
        mesh.normals.push_back(n);
        mesh.vertices.push_back(n * float(radius));
    };
    for (int st = 0; st < stacks; ++st) {
        for (int sl = 0; sl < slices; ++sl) {
            const QVector3D a = unit(st, sl), b = unit(st + 1, sl), c = unit(st + 1, sl + 1), d = unit(st, sl + 1);
            if (st != 0) { // the cap's first triangle would collapse at the pole
                add(a);
                add(b);
                add(d);
            }
            // In the last stack b and c meet at the lower pole, so only the triangle a, b, d is
            // kept there.
            if (st != stacks - 1) {
                add(b);
                add(c);
                add(d);
            }
        }
    }
    return mesh;
}

} // namespace experiments::space3d
