#include "platform/picture.h"

#include "platform/images_ahead.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <future>

namespace platform {

namespace {

QString renderKey(const QString &source, QSize pixels, qreal ratio)
{
    return QStringLiteral("%1|%2x%3|%4").arg(source).arg(pixels.width()).arg(pixels.height()).arg(ratio);
}

bool hasTransparentPixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

QImage drawSvg(QSvgRenderer &svg, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter target(&image);
    target.setRenderHint(QPainter::Antialiasing);
    target.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&target, QRectF(QPointF(0, 0), QSizeF(pixels)));
    target.end();
    // A drawing that covers every pixel is kept without its alpha channel, as the window's
    // pixmaps keep it: made into a pixmap later it is neither searched for transparent
    // pixels nor copied.
    if (!hasTransparentPixels(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// Every picture drawn at a size, kept for the life of the program: a window opened
// again (a paper's cover, a menu's background) draws what was rendered before.
QHash<QString, QPixmap> &renderedPictures()
{
    static QHash<QString, QPixmap> rendered;
    return rendered;
}

// Drawings started on the thread pool and not yet taken.
ImagesAhead &pendingPictures()
{
    static ImagesAhead pending;
    return pending;
}

QPixmap renderedOnce(const QString &source, QSvgRenderer &svg, QSize pixels, qreal ratio)
{
    QHash<QString, QPixmap> &rendered = renderedPictures();
    const QString key = renderKey(source, pixels, ratio);
    if (const auto found = rendered.constFind(key); found != rendered.constEnd())
        return found.value();
    QPixmap pixmap = QPixmap::fromImage(pendingPictures().take(key, [&] { return drawSvg(svg, pixels); }));
    pixmap.setDevicePixelRatio(ratio);
    if (rendered.size() >= 64) // a window dragged through many sizes starts afresh
        rendered.clear();
    rendered.insert(key, pixmap);
    return pixmap;
}

int startedDrawings = 0;

// Starts drawing `source` at `pixels` on the thread pool, unless it is drawn or being
// drawn at that size already (then the future returned is empty).
std::shared_future<QImage> startDrawing(const QString &source, QSize pixels, qreal ratio)
{
    const QString key = renderKey(source, pixels, ratio);
    if (renderedPictures().contains(key) || pendingPictures().contains(key))
        return {};
    ++startedDrawings;
    return pendingPictures().start(key, [source, pixels] {
        QSvgRenderer svg(source);
        return drawSvg(svg, pixels);
    });
}

} // namespace

Picture::Picture(const QString &path, QWidget *parent) : QWidget(parent) { setSource(path); }

void Picture::setSource(const QString &path)
{
    source_ = path;
    delete svg_;
    svg_ = nullptr;
    pixmap_ = QPixmap();
    rendered_ = QPixmap();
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

int Picture::drawingsStarted() { return startedDrawings; }

bool Picture::isValid() const { return svg_ != nullptr || !pixmap_.isNull(); }

void Picture::setOpaque(bool opaque) { setAttribute(Qt::WA_OpaquePaintEvent, opaque && isValid()); }

void Picture::prepare()
{
    if (!svg_ || size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const std::shared_future<QImage> drawing = startDrawing(source_, size() * ratio, ratio);
    // A picture gone before its first paint waits for its drawing, so that no drawing
    // outlives the windows (and the fonts) of a program that ends.
    if (drawing.valid())
        connect(this, &QObject::destroyed, [drawing] { drawing.wait(); });
}

void Picture::prepare(const QString &path, QSize pixels, qreal ratio)
{
    if (!pixels.isEmpty())
        startDrawing(path, pixels, ratio);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_) {
        // The drawing is rendered once per size and then reused: repainting a cover or
        // a full-screen background otherwise renders the whole SVG again each time.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        if (rendered_.size() != pixels)
            rendered_ = renderedOnce(source_, *svg_, pixels, ratio);
        painter.drawPixmap(0, 0, rendered_);
    } else if (!pixmap_.isNull())
        painter.drawPixmap(rect(), pixmap_);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

} // namespace platform
