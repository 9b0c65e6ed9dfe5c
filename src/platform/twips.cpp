/*
 * Converts between twips and pixels through the primary screen's logical DPI, read anew at each
 * call, and places or measures widgets through that conversion. The screen size comes from the
 * same conversion unless a test size has been set.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
double testWidth = 0;
double testHeight = 0;
} // namespace

double logicalDpi()
{
    // The vertical DPI serves both directions, so horizontal and vertical lengths scale alike.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips * logicalDpi() / TwipsPerInch)); }

double pixelsToTwips(int pixels) { return pixels * TwipsPerInch / logicalDpi(); }

double screenWidthTwips()
{
    if (testWidth > 0)
        return testWidth;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 1024 * 15.0;
}

double screenHeightTwips()
{
    if (testHeight > 0)
        return testHeight;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().height()) : 768 * 15.0;
}

void setScreenSizeTwipsForTest(double width, double height)
{
    testWidth = width;
    testHeight = height;
}

void setGeometryTwips(QWidget *widget, double left, double top, double width, double height)
{
    // Position and size are rounded separately: at 96 DPI (15 twips a pixel) left 100 and width
    // 100 give 7 + 7 = 14, though 200 twips alone give 13.
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void moveTwips(QWidget *widget, double left, double top) { widget->move(twipsToPixels(left), twipsToPixels(top)); }

double leftTwips(const QWidget *widget) { return pixelsToTwips(widget->x()); }
double topTwips(const QWidget *widget) { return pixelsToTwips(widget->y()); }
double widthTwips(const QWidget *widget) { return pixelsToTwips(widget->width()); }
double heightTwips(const QWidget *widget) { return pixelsToTwips(widget->height()); }

} // namespace platform
