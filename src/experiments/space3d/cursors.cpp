#include "experiments/space3d/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace experiments::space3d {

namespace {

QPixmap blank()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// An arrow head at `tip` pointing along the angle `degrees` (0 to the right, y down).
void arrowHead(QPainter &p, QPointF tip, double degrees)
{
    p.save();
    p.translate(tip);
    p.rotate(degrees);
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-7, -4.5);
    head.lineTo(-7, 4.5);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

} // namespace

QCursor rotateCursor()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(6, 6, 20, 20);
    for (const auto &[pen, width] : {std::pair{QColor(Qt::white), 4.5}, std::pair{QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(circle, 30 * 16, 120 * 16);
        p.drawArc(circle, 210 * 16, 120 * 16);
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    arrowHead(p, QPointF(7.3, 11.0), 110);  // the upper arc ends on the left, pointing down
    arrowHead(p, QPointF(24.7, 21.0), -70); // the lower arc ends on the right, pointing up
    p.end();
    return QCursor(pixmap, 16, 16);
}

QCursor pointCursor()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow, its tip at the hot spot.
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10.5, 19);
    arrow.lineTo(7.5, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    // The circled cross beside it.
    const QPointF centre(22, 22);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.6));
    p.drawEllipse(centre, 7, 7);
    p.drawLine(centre + QPointF(-4.5, 0), centre + QPointF(4.5, 0));
    p.drawLine(centre + QPointF(0, -4.5), centre + QPointF(0, 4.5));
    p.end();
    return QCursor(pixmap, 1, 1);
}

} // namespace experiments::space3d
