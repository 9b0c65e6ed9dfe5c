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
