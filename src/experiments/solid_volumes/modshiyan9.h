#pragma once
// Experiment 9's drawing: the camera every view of the experiment shares, the axes with
// their cone tips, the four solids in their face colours and the wire frame, and the
// faces picking casts the pointer's ray against. The matrices are built here in the
// order the drawing applies them, so that what is drawn and what is picked agree.

#include "experiments/solid_volumes/volumes_model.h"
#include "experiments/space3d/gl_view.h"

namespace experiments::volumes {

enum class SolidKind { Parallelepiped, Tetrahedron, Prism, Hexahedron };

// The camera of every view: the eye at (90, 90, 90) looking at the origin, y up; the box
// ±10·width/height across, ±10 high, ±900 deep; the viewport the whole surface.
space3d::ViewMatrices experiment9Camera(QSize size);

// The faces of a solid as its drawer draws them (vertex numbers in order around each).
space3d::Solid solidFaces(SolidKind kind, const VertexSet &v);

// The model-view placing of a view: turned by rotX about x, then rotY about y, lowered,
// and (for the solid, not the axes) scaled.
QMatrix4x4 axesPlacing(float rotX, float rotY, float lowering);
QMatrix4x4 solidPlacing(float rotX, float rotY, float lowering, float scale);

// Drawing, inside a view's paintScene; `modelView` is the full model-view of the call.
void DrawAxes(space3d::GlCanvas &canvas, const QMatrix4x4 &modelView);
void DrawSolid(space3d::GlCanvas &canvas, SolidKind kind, const VertexSet &v);
void DrawParallelepiped(space3d::GlCanvas &canvas, const VertexSet &v);
void DrawParallelepipedWire(space3d::GlCanvas &canvas, const VertexSet &v, float red, float green, float blue);
void DrawTetrahedron(space3d::GlCanvas &canvas, const VertexSet &v);
void DrawPrism(space3d::GlCanvas &canvas, const VertexSet &v);
void DrawHexahedron(space3d::GlCanvas &canvas, const VertexSet &v);

// The data the work area and its column-operation dialog share: D, D1, D2, the
// parallelepipeds of their columns, and which matrix the dialog writes (1: D1 from D,
// 2: D2 from D1, 0: none). It lives as long as the program.
struct Shiyan9Shared {
    Matrix3 MatD0{}, MatD1{}, MatD2{};
    VertexSet VtxD0{8}, VtxD1{8}, VtxD2{8};
    int ColOpTarget = 0;
    void clearMatrices()
    {
        MatD0 = MatD1 = MatD2 = Matrix3{};
        VtxD0 = VtxD1 = VtxD2 = VertexSet(8);
    }
};
Shiyan9Shared &shiyan9();

// The face colours A (purple), B (blue) and C (yellow-green).
QColor colourA();
QColor colourB();
QColor colourC();

} // namespace experiments::volumes
