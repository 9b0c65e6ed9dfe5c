#pragma once
// The pointers of the three-dimensional views, drawn by the program itself: a pair of
// curved arrows while a view is turned, an arrow with a circled cross while the pointer
// rests on a vertex that can be picked.

#include <QCursor>

namespace experiments::space3d {

QCursor rotateCursor(); // cursor 101
QCursor pointCursor();  // cursor 102

} // namespace experiments::space3d
