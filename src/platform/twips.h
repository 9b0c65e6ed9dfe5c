#pragma once
// Geometry in twips (1440 per inch), as the window designs give it.
//
// Pixels follow from the screen's logical DPI, so a layout keeps its proportions on
// any screen. Windows that size themselves from the screen read its size in twips
// here; tests replace that size to reproduce a given screen.

#include <QRect>

class QWidget;

namespace platform {

constexpr int TwipsPerInch = 1440;

// Logical DPI of the primary screen (96 when there is none).
double logicalDpi();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// Screen size in twips, or the size set for tests.
double screenWidthTwips();
double screenHeightTwips();
void setScreenSizeTwipsForTest(double width, double height); // 0, 0 restores the real one

// Places a child (or a window's client area) at a rectangle given in twips.
void setGeometryTwips(QWidget *widget, double left, double top, double width, double height);
void moveTwips(QWidget *widget, double left, double top);
// The widget's rectangle read back in twips.
double leftTwips(const QWidget *widget);
double topTwips(const QWidget *widget);
double widthTwips(const QWidget *widget);
double heightTwips(const QWidget *widget);

} // namespace platform
