#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

Picture::Picture(const QString &path, QWidget *parent) : QWidget(parent) { setSource(path); }

void Picture::setSource(const QString &path)
{
    source_ = path;
    delete svg_;
    svg_ = nullptr;
    pixmap_ = QPixmap();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        svg_ = new QSvgRenderer(path, this);
        if (!svg_->isValid()) {
            delete svg_;
            svg_ = nullptr;
        }
    } else if (!path.isEmpty()) {
        pixmap_.load(path);
    }
    update();
}

bool Picture::isValid() const { return svg_ != nullptr || !pixmap_.isNull(); }

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_)
        svg_->render(&painter, rect());
    else if (!pixmap_.isNull())
        painter.drawPixmap(rect(), pixmap_);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

} // namespace platform
