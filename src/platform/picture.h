#pragma once
// A fixed picture (banner, cover, button face): an SVG or bitmap from the program's
// content, drawn stretched to the widget's size.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace platform {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString &path = QString(), QWidget *parent = nullptr);
    void setSource(const QString &path);
    QString source() const { return source_; }
    // True when the source was found and can be drawn.
    bool isValid() const;
    // Says that the drawing covers the whole picture (a background filling it): what
    // lies under the picture in its window is then not painted at all. Only a valid
    // picture is taken as opaque.
    void setOpaque(bool opaque);
    // Starts drawing an SVG picture at its present size on another thread, so that a
    // window that places its pictures before it shows finds them drawn at its first
    // paint. The paint draws it itself when the size or the screen changed meanwhile.
    void prepare();
    // Starts drawing the SVG picture at `path` at `pixels` device pixels on another
    // thread, for a picture that is shown at that size later.
    static void prepare(const QString &path, QSize pixels, qreal ratio);
    // How many drawings have been started on other threads so far: a window whose
    // pictures were drawn ahead starts none.
    static int drawingsStarted();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString source_;
    QSvgRenderer *svg_ = nullptr;
    QPixmap pixmap_;
    QPixmap rendered_; // the SVG at the widget's size in device pixels
};

} // namespace platform
