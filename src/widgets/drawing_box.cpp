/*
 * Draws figures straight onto a kept image, converting user coordinates through toPixels;
 * paintEvent then copies that image to the screen. Each drawing call first has ensureImage match
 * the image to the widget's size, then draws, records the figure in lines_ or a counter, and asks
 * for a repaint. setScale affects later calls only, so it must come before the figures that rely
 * on it.
 */
#include "widgets/drawing_box.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace widgets {

// Tells Qt not to erase the background before painting, so paintEvent must cover the whole widget
// itself.
DrawingBox::DrawingBox(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void DrawingBox::setScale(double left, double top, double right, double bottom)
{
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    scaled_ = true;
}

// Also wipes the drawing, because the old background is already part of the image's pixels.
void DrawingBox::setBackColour(const QColor &colour)
{
    back_ = colour;
    clear();
}

void DrawingBox::ensureImage()
{
    // At least one pixel each way, so that a painter can always open on the image, even for an
    // empty widget.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted)
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(back_);
    // Old pixels keep their place from the top-left corner and are not rescaled; what falls
    // outside a smaller image is lost.
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void DrawingBox::resizeEvent(QResizeEvent *event)
{
    ensureImage();
    QWidget::resizeEvent(event);
}

namespace {
struct Mapping {
    double scale; // pixels per unit, the same on both axes
    double xSign, ySign;
    double centreX, centreY; // user coordinates of the box's centre
};

Mapping mappingOf(double left, double top, double right, double bottom, int width, int height)
{
    // The smaller ratio fits the whole requested area on both axes. With corners (-10, 10) and
    // (10, -10) in a 400 by 200 box, sx = 20 and sy = 10, so the scale is 10 and ySign is -1.
    const double sx = width / std::abs(right - left), sy = height / std::abs(bottom - top);
    return {std::min(sx, sy), right > left ? 1.0 : -1.0, bottom > top ? 1.0 : -1.0, (left + right) / 2,
            (top + bottom) / 2};
}
} // namespace

QPointF DrawingBox::toPixels(double x, double y) const
{
    // Without a coordinate system the box counts in pixels from its top-left corner.
    if (!scaled_ || right_ == left_ || bottom_ == top_)
        return {x, y};
    const Mapping m = mappingOf(left_, top_, right_, bottom_, width(), height());
    // Measured from the box's centre: in that 400 by 200 box, (5, 5) lands at 200 + 50 = 250
    // across and 100 - 50 = 50 down.
    return {width() / 2.0 + (x - m.centreX) * m.scale * m.xSign, height() / 2.0 + (y - m.centreY) * m.scale * m.ySign};
}

QRectF DrawingBox::visibleArea() const
{
    if (!scaled_ || right_ == left_ || bottom_ == top_)
        return QRectF(0, 0, width(), height());
    const Mapping m = mappingOf(left_, top_, right_, bottom_, width(), height());
    // The same box shows 20 units either side of the centre in x, though only 10 were asked for,
    // and 10 in y.
    const double halfWidth = width() / 2.0 / m.scale, halfHeight = height() / 2.0 / m.scale;
    return QRectF(m.centreX - halfWidth, m.centreY - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

QSizeF DrawingBox::pixelsPerUnit() const
{
    const QPointF origin = toPixels(0, 0);
    return QSizeF(std::abs(toPixels(1, 0).x() - origin.x()), std::abs(toPixels(0, 1).y() - origin.y()));
}

void DrawingBox::clear()
{
    ensureImage();
    image_.fill(back_);
    lines_.clear();
    points_ = 0;
    circles_ = 0;
    update();
}

void DrawingBox::point(double x, double y) { point(x, y, fore_); }

void DrawingBox::point(double x, double y, const QColor &colour)
{
    ensureImage();
    const QPointF p = toPixels(x, y);
    // floor, not a plain cast: -0.5 must become -1 and be rejected, where a cast would give 0 and
    // colour the edge column.
    const int px = static_cast<int>(std::floor(p.x()));
    const int py = static_cast<int>(std::floor(p.y()));
    if (image_.rect().contains(px, py))
        image_.setPixelColor(px, py, colour);
    // Counted even when it falls outside the image, so isBlank() tells whether anything was drawn,
    // not whether it is visible.
    ++points_;
    update();
}

void DrawingBox::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void DrawingBox::line(double x1, double y1, double x2, double y2, const QColor &colour)
{
    ensureImage();
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    // Coordinates far outside the box are cut by the painter; keep them finite.
    if (std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(b.x()) && std::isfinite(b.y())
        && std::abs(a.x()) + std::abs(a.y()) + std::abs(b.x()) + std::abs(b.y()) < 1e7) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.5));
        painter.drawLine(a, b);
    }
    // Recorded even when the check above skipped the drawing, so lines() returns each line with
    // the coordinates it was given.
    lines_.push_back({QLineF(x1, y1, x2, y2), colour});
    update();
}

void DrawingBox::circle(double x, double y, double radius, const QColor &colour)
{
    ensureImage();
    const QPointF c = toPixels(x, y);
    // The pixel radius is the distance to a point one radius along x; as both axes share one scale
    // it also holds vertically. At 10 pixels per unit, radius 3 gives 30.
    const QPointF edge = toPixels(x + radius, y);
    const double r = std::abs(edge.x() - c.x());
    if (std::isfinite(r) && r < 1e7) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.5));
        painter.drawEllipse(c, r, r);
    }
    ++circles_;
    update();
}

// Gives an invalid colour outside the image. Lines and circles are antialiased, so a pixel at
// their edge can hold a blend of pen and background.
QColor DrawingBox::colourAt(double x, double y) const
{
    const QPointF p = toPixels(x, y);
    const QPoint px(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    return image_.rect().contains(px) ? image_.pixelColor(px) : QColor();
}

void DrawingBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.drawImage(0, 0, image_);
}

void DrawingBox::disc(double x, double y, double radius, const QColor &outline, const QColor &fill)
{
    ensureImage();
    const QPointF c = toPixels(x, y);
    const double r = std::abs(toPixels(x + radius, y).x() - c.x());
    // The centre is checked as well as the radius, so the painter never receives infinite or huge
    // coordinates.
    if (std::isfinite(c.x()) && std::isfinite(c.y()) && std::isfinite(r) && r < 1e7 && std::abs(c.x()) < 1e7
        && std::abs(c.y()) < 1e7) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(fill);
        painter.drawEllipse(c, r, r);
    }
    ++circles_;
    update();
}

void DrawingBox::dot(double x, double y, const QColor &colour, int pixels)
{
    ensureImage();
    const QPointF p = toPixels(x, y);
    if (std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e7 && std::abs(p.y()) < 1e7) {
        // Centres the square on the point: 3 pixels at p.x() = 50.5 give floor(50.5 - 1.5 + 0.5) =
        // 49, so columns 49 to 51 are coloured.
        const int left = static_cast<int>(std::floor(p.x() - pixels / 2.0 + 0.5));
        const int top = static_cast<int>(std::floor(p.y() - pixels / 2.0 + 0.5));
        // Clipping first keeps setPixelColor within the image; a dot wholly outside leaves an
        // empty square and the loops do not run.
        const QRect square = QRect(left, top, pixels, pixels).intersected(image_.rect());
        for (int py = square.top(); py <= square.bottom(); ++py)
            for (int px = square.left(); px <= square.right(); ++px)
                image_.setPixelColor(px, py, colour);
    }
    ++points_;
    update();
}

} // namespace widgets
