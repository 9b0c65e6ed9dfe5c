#pragma once
// Small pieces shared by the windows of experiments 5 to 8.

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace experiments {

// A caption that may carry italic letters, subscripts and superscripts (rich text),
// at (left, top) in twips, sized to its text.
QLabel *captionLabel(QWidget *parent, const QString &html, double left, double top, double points = 12);
// A label that shows a result number, centred, at a place in twips.
QLabel *resultLabel(QWidget *parent, double left, double top, double width, double height, double points = 12);
// Round brackets drawn around a block of boxes (left, top, width, height in twips).
QWidget *matrixBrackets(QWidget *parent, double left, double top, double width, double height);
// Places a work window's frame at (40, 40) twips, the window as large as its controls
// and a margin of `margin` twips to the right and below them, never larger than the
// screen.
void placeAroundContent(QWidget *window, double margin = 480);

} // namespace experiments
