#pragma once
// Look of the experiments' work windows: the lilac window and buttons, the grey
// boxes, and bracket or bar lines drawn around boxes.

#include "platform/control_array.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace experiments {

class CellReader;

QColor areaColour(); // RGB(192,192,255)
QColor boxColour();  // RGB(224,224,224)

// A box in the work window's style (宋体, bold, centred) at a place in twips.
QLineEdit *areaBox(QWidget *parent, double left, double top, double width, double height, double points = 12);
// A button in the work window's style (楷体_GB2312 14.25 bold, lilac).
QPushButton *areaButton(const QString &caption, QWidget *parent, double left, double top, double width = 1700,
                        double height = 500);
// Runs `finished` with the box's text when its editing ends, by Enter or by the focus
// leaving it for another control of the window, and never while a sign or a digit is
// being typed: so a check of the value meets "3/2" whole, not its "3". It runs once for
// each text typed: leaving the box again unchanged runs nothing. The focus that a message
// box, another window or the window's closing takes ends no editing. When the student
// leaves the box by pressing another control, it runs once that click has gone through,
// so that a message of `finished` never swallows the click.
void whenEditingEnds(QLineEdit *box, std::function<void(const QString &)> finished);
// A box that cannot work with an empty or unfinished text (`unfinished` tells one) takes
// `fallback` when editing ends, so "-" stays for the "3" that follows. When the box has a
// `name`, a text that is neither unfinished nor a number ("2x", "1/") is first refused
// with the message that names it (refuseCell), and then takes the fallback too, selected
// for the student to type over. The new text runs the box's change handling like any
// other change.
void defaultWhenEditingEnds(QLineEdit *box, const QString &fallback,
                            const std::function<bool(const QString &)> &unfinished, const QString &name = {});
// A vertical bar line from (x, top) to (x, bottom), twips.
QWidget *barLine(QWidget *parent, double x, double top, double bottom);
// The window's own background.
void paintArea(QWidget *window);

// When the reader refused a cell: shows its message ("提示", exclamation) and puts the
// focus in `box` (the refused cell, when the window knows it) with its text selected,
// and says true; the window then computes nothing. False while every cell reads.
bool refuseCell(const CellReader &read, QLineEdit *box);
// The same for a window whose cells are read tagged with their index in `boxes`.
bool refuseCell(const CellReader &read, const platform::ControlArray<QLineEdit> &boxes);
// The same for a refusal a model has worded (empty when every cell reads).
bool refuseCell(const QString &message, QLineEdit *box);
// The hint that the boxes read fractions (cellHint()), at (left, top) twips, sized to its
// text.
QLabel *cellHintLabel(QWidget *parent, double left, double top, double points = 10.5);

} // namespace experiments

namespace platform {
class Picture;
}

namespace experiments {
// A typeset formula picture at (left, top) twips, at its own size times the scale.
platform::Picture *formulaPicture(const QString &path, QWidget *parent, double left, double top, double scale = 1);
} // namespace experiments
