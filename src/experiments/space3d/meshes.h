#pragma once
// Small meshes of our own for the three-dimensional views: the cone that tips an axis and
// the sphere that marks a point. Both are built once as plain vertex lists and drawn by
// the views as lines or triangles.

#include <QVector3D>

#include <vector>

namespace experiments::space3d {

struct LineMesh {
    std::vector<QVector3D> segments; // pairs of end points
};

struct TriangleMesh {
    std::vector<QVector3D> vertices; // three per triangle
    std::vector<QVector3D> normals;  // one per vertex, of unit length
};

// A wire cone standing on the plane z = 0 with its apex at (0, 0, height): `slices` lines
// from the base circle to the apex, and `stacks` circles from the base upwards (the base
// circle included), each circle drawn with `slices` segments.
LineMesh wireCone(double baseRadius, double height, int slices, int stacks);

// A solid cone over the same base: `slices` side triangles to the apex and `slices`
// triangles closing the base.
TriangleMesh solidCone(double baseRadius, double height, int slices);

// A solid sphere about the origin: `slices` around the z axis by `stacks` from pole to pole.
TriangleMesh solidSphere(double radius, int slices, int stacks);

} // namespace experiments::space3d
