/*
 * Builds the camera and placing matrices of experiment 9 and draws its axes, solids and wire
 * frame. DrawSolid chooses a drawer by kind, and the drawer sends numbered vertices of a VertexSet
 * to the canvas in batches. The face tables repeat those vertex numbers for solidFaces, so a
 * change to a drawer's order needs the same change in its table. The solid drawers use whatever
 * model-view matrix is loaded, so the caller loads it first; DrawAxes loads its own.
 */
#include "experiments/solid_volumes/modshiyan9.h"

namespace experiments::volumes {

using space3d::GlCanvas;
using space3d::Primitive;

// The object is built on the first call and later calls return the same one, so a change made
// through one reference is seen through the others.
Shiyan9Shared &shiyan9()
{
    static Shiyan9Shared shared;
    return shared;
}

QColor colourA() { return QColor(152, 1, 223); }
QColor colourB() { return QColor(3, 124, 219); }
QColor colourC() { return QColor(151, 218, 18); }

space3d::ViewMatrices experiment9Camera(QSize size)
{
    space3d::ViewMatrices m;
    m.projection = space3d::orthoBox(size.width(), size.height(), 10, 900);
    m.modelView = space3d::lookAt({90, 90, 90}, {0, 0, 0}, {0, 1, 0});
    m.viewport = QRect(QPoint(0, 0), size);
    return m;
}

namespace {

// From corner 0, vertex 4 is edges 1 + 2, 5 is 1 + 3, 6 is 2 + 3 and 7 is all three. A list must
// go round its face: 3, 5, 7, 6 adds edge 1, adds edge 2, then takes edge 1 away, while 3, 5, 6, 7
// would cross itself.
const std::vector<std::vector<int>> ParallelepipedFaces = {{3, 5, 7, 6}, {0, 2, 4, 1}, {0, 3, 6, 2},
                                                           {1, 4, 7, 5}, {2, 6, 7, 4}, {0, 1, 5, 3}};
const std::vector<std::vector<int>> TetrahedronFaces = {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}};
const std::vector<std::vector<int>> PrismFaces = {{0, 3, 4, 1}, {0, 2, 5, 3}, {1, 4, 5, 2}, {0, 1, 2}, {3, 5, 4}};
const std::vector<std::vector<int>> HexahedronFaces = {{0, 4, 7, 3}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                                       {0, 4, 5, 1}, {4, 5, 6, 7}, {0, 1, 2, 3}};

QVector3D point(const VertexSet &v, int j) { return QVector3D(float(v(0, j)), float(v(1, j)), float(v(2, j))); }

void send(GlCanvas &canvas, const VertexSet &v, std::initializer_list<int> vertices)
{
    for (int j : vertices)
        canvas.vertex(v(0, j), v(1, j), v(2, j));
}

} // namespace

space3d::Solid solidFaces(SolidKind kind, const VertexSet &v)
{
    space3d::Solid s;
    for (int j = 0; j < v.count(); ++j)
        s.vertices.push_back(point(v, j));
    switch (kind) {
    case SolidKind::Parallelepiped:
        s.faces = ParallelepipedFaces;
        break;
    case SolidKind::Tetrahedron:
        s.faces = TetrahedronFaces;
        break;
    case SolidKind::Prism:
        s.faces = PrismFaces;
        break;
    case SolidKind::Hexahedron:
        s.faces = HexahedronFaces;
        break;
    }
    return s;
}

QMatrix4x4 axesPlacing(float rotX, float rotY, float lowering)
{
    QMatrix4x4 m;
    m.rotate(rotX, 1, 0, 0);
    m.rotate(rotY, 0, 1, 0);
    // Each call multiplies on the right, so the last one acts first on a vertex: the lowering
    // comes before the turns, and the turning centre lies `lowering` above the origin of the axes.
    m.translate(0, -lowering, 0);
    return m;
}

QMatrix4x4 solidPlacing(float rotX, float rotY, float lowering, float scale)
{
    QMatrix4x4 m = axesPlacing(rotX, rotY, lowering);
    // Scaling acts before the lowering, which stays unscaled and keeps the solid's origin on that
    // of the axes: with scale 0.5 and lowering 2.5, y = 4 goes to 2 and then to −0.5.
    m.scale(scale);
    return m;
}

void DrawAxes(GlCanvas &canvas, const QMatrix4x4 &modelView)
{
    canvas.loadModelView(modelView);
    canvas.setLineWidth(2);
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    const QVector3D tips[3] = {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    for (int a = 0; a < 3; ++a) {
        canvas.setColour(colours[a]);
        canvas.drawSegments({QVector3D(0, 0, 0), tips[a]});
    }
    canvas.setLineWidth(1);
    static const space3d::LineMesh cone = space3d::wireCone(0.1, 1.0, 20, 9);
    for (int a = 0; a < 3; ++a) {
        // Starting again from the caller's matrix keeps one tip's turn out of the next. The cone
        // lies along z as built: 90 degrees about y takes z to x, −90 about x takes z to y. The
        // move is written before the turn so that the cone turns about its own origin.
        QMatrix4x4 tip = modelView;
        tip.translate(tips[a]);
        if (a == 0)
            tip.rotate(90, 0, 1, 0);
        else if (a == 1)
            tip.rotate(-90, 1, 0, 0);
        canvas.loadModelView(tip);
        canvas.setColour(colours[a]);
        canvas.drawLineMesh(cone);
    }
    canvas.loadModelView(modelView);
}

void DrawSolid(GlCanvas &canvas, SolidKind kind, const VertexSet &v)
{
    // A set holding a number too large to draw is not drawn at all.
    if (!v.isFinite())
        return;
    switch (kind) {
    case SolidKind::Parallelepiped:
        DrawParallelepiped(canvas, v);
        break;
    case SolidKind::Tetrahedron:
        DrawTetrahedron(canvas, v);
        break;
    case SolidKind::Prism:
        DrawPrism(canvas, v);
        break;
    case SolidKind::Hexahedron:
        DrawHexahedron(canvas, v);
        break;
    }
}

void DrawParallelepiped(GlCanvas &canvas, const VertexSet &v)
{
    if (!v.isFinite())
        return;
    canvas.begin(Primitive::Quads);
    canvas.setColour(colourA());
    // Eight vertices after one colour make two quads, so opposite faces share a colour.
    send(canvas, v, {3, 5, 7, 6, 0, 2, 4, 1});
    canvas.setColour(colourB());
    send(canvas, v, {0, 3, 6, 2, 1, 4, 7, 5});
    canvas.setColour(colourC());
    send(canvas, v, {2, 6, 7, 4, 0, 1, 5, 3});
    canvas.end();
}

void DrawParallelepipedWire(GlCanvas &canvas, const VertexSet &v, float red, float green, float blue)
{
    if (!v.isFinite())
        return;
    canvas.setColour(red, green, blue);
    // Without the depth test the frame shows through faces already drawn. The test and the line
    // width are set back at the end for whatever is drawn next.
    canvas.setDepthTest(false);
    canvas.setLineWidth(1.5f);
    canvas.begin(Primitive::LineLoop);
    send(canvas, v, {0, 1, 4, 2});
    canvas.end();
    canvas.begin(Primitive::LineLoop);
    send(canvas, v, {3, 5, 7, 6});
    canvas.end();
    // The two loops give eight edges; these four pairs, each differing by edge 3, complete the
    // twelve.
    canvas.begin(Primitive::Lines);
    send(canvas, v, {0, 3, 1, 5, 4, 7, 2, 6});
    canvas.end();
    canvas.setLineWidth(1);
    canvas.setDepthTest(true);
}

void DrawTetrahedron(GlCanvas &canvas, const VertexSet &v)
{
    if (!v.isFinite())
        return;
    // Under flat shading each triangle of the strip takes its last vertex's colour: the
    // faces (0, 1, 2), (1, 2, 3), (2, 3, 0) and (3, 0, 1) show A, blue, B and C.
    canvas.begin(Primitive::TriangleStrip);
    canvas.setColour(colourA());
    send(canvas, v, {0, 1, 2});
    canvas.setColour(0, 0, 1);
    send(canvas, v, {3});
    canvas.setColour(colourB());
    send(canvas, v, {0});
    canvas.setColour(colourC());
    send(canvas, v, {1});
    canvas.end();
}

void DrawPrism(GlCanvas &canvas, const VertexSet &v)
{
    if (!v.isFinite())
        return;
    canvas.begin(Primitive::Quads);
    canvas.setColour(colourA());
    send(canvas, v, {0, 3, 4, 1});
    canvas.setColour(colourB());
    send(canvas, v, {0, 2, 5, 3});
    canvas.setColour(colourC());
    send(canvas, v, {1, 4, 5, 2});
    canvas.end();
    canvas.begin(Primitive::Triangles);
    canvas.setColour(1, 0, 1);
    send(canvas, v, {0, 1, 2, 3, 5, 4});
    canvas.end();
}

void DrawHexahedron(GlCanvas &canvas, const VertexSet &v)
{
    if (!v.isFinite())
        return;
    canvas.begin(Primitive::Quads);
    canvas.setColour(0, 0, 1);
    send(canvas, v, {0, 4, 7, 3, 1, 2, 6, 5});
    canvas.setColour(0, 1, 0);
    send(canvas, v, {2, 3, 7, 6, 0, 4, 5, 1});
    canvas.setColour(1, 0, 0);
    send(canvas, v, {4, 5, 6, 7, 0, 1, 2, 3});
    canvas.end();
}

} // namespace experiments::volumes
