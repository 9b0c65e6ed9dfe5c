#pragma once
// A picture box that keeps what is drawn on it.
//
// Drawing goes onto a kept image in a user coordinate system set by its top-left and
// bottom-right corners (y may run upwards), and stays until the box is cleared, also
// when it is drawn while the box is hidden or its window not yet shown. Figures larger
// than the box are cut at its edges. The lines drawn since the last clear are kept in
// user coordinates as well, so that they can be read back.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <vector>

namespace widgets {

class DrawingBox : public QWidget {
    Q_OBJECT
public:
    explicit DrawingBox(QWidget *parent = nullptr);

    struct Line {
        QLineF line; // user coordinates
        QColor colour;
    };

    // The coordinate system: (left, top) and (right, bottom) are the corners of the
    // area that must show. A unit is as many pixels across as up, so a circle stays
    // round and a right angle right: the area is centred in the box and the box shows
    // more of the plane along its longer side.
    void setScale(double left, double top, double right, double bottom);
    // The whole of the plane the box shows, in user coordinates (left <= right,
    // top <= bottom as numbers, whichever way the axes run).
    QRectF visibleArea() const;
    // Pixels per unit along x and along y (equal once scaled).
    QSizeF pixelsPerUnit() const;
    void setBackColour(const QColor &colour);
    QColor backColour() const { return back_; }
    void setForeColour(const QColor &colour) { fore_ = colour; }
    QColor foreColour() const { return fore_; }

    void clear();
    void point(double x, double y);
    void point(double x, double y, const QColor &colour);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor &colour);
    void circle(double x, double y, double radius, const QColor &colour);
    // A filled circle: outlined one pixel wide, filled solid (radius along the x axis).
    void disc(double x, double y, double radius, const QColor &outline, const QColor &fill);
    // A dot `pixels` wide centred on the point.
    void dot(double x, double y, const QColor &colour, int pixels);

    const std::vector<Line> &lines() const { return lines_; }
    int pointCount() const { return points_; }
    // Whether anything is drawn since the last clear.
    bool isBlank() const { return lines_.empty() && points_ == 0 && circles_ == 0; }
    // The pixel of the kept image at a point in user coordinates.
    QColor colourAt(double x, double y) const;
    QPointF toPixels(double x, double y) const;
    const QImage &image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensureImage();

    QImage image_;
    QColor back_{255, 255, 255};
    QColor fore_{0, 0, 0};
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    bool scaled_ = false;
    std::vector<Line> lines_;
    int points_ = 0;
    int circles_ = 0;
};

} // namespace widgets
