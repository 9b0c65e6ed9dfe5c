#include "platform/picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using platform::Picture;

namespace {

// What a picture of the source draws at a size, as an SVG drawn straight on a
// transparent pixmap.
QImage drawnDirectly(const QString &source, QSize size)
{
    QSvgRenderer svg(source);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage shown(Picture &picture) { return picture.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// A picture drawn on another thread before its first paint shows the same pixels as
// one drawn at its paint.
TEST(Picture, APreparedPictureShowsWhatItDrawsAtItsPaint)
{
    const QString source = QStringLiteral(":/content/exams/chapter2/form20/cover.svg");
    Picture prepared(source);
    prepared.resize(613, 307);
    prepared.prepare();
    prepared.prepare(); // a second call waits for the same drawing
    EXPECT_EQ(shown(prepared), drawnDirectly(source, QSize(613, 307)));

    Picture unprepared(source);
    unprepared.resize(611, 305);
    EXPECT_EQ(shown(unprepared), drawnDirectly(source, QSize(611, 305)));
}

// A picture drawn ahead by its source and size, before any widget shows it, is the
// one a picture of that size shows; a source that is no picture draws nothing.
TEST(Picture, APictureDrawnAheadBySizeShowsTheSamePixels)
{
    const QString source = QStringLiteral(":/content/exams/chapter2/form20/cover.svg");
    Picture::prepare(source, QSize(509, 203), 1.0);
    Picture::prepare(source, QSize(509, 203), 1.0); // once per size
    Picture::prepare(QStringLiteral(":/content/nothing/here.svg"), QSize(50, 20), 1.0);
    Picture::prepare(source, QSize(), 1.0);
    Picture later(source);
    later.resize(509, 203);
    EXPECT_EQ(shown(later), drawnDirectly(source, QSize(509, 203)));
}

TEST(Picture, OnlyAValidPictureIsOpaque)
{
    Picture cover(QStringLiteral(":/content/exams/chapter1/form0/cover.svg"));
    cover.setOpaque(true);
    EXPECT_TRUE(cover.testAttribute(Qt::WA_OpaquePaintEvent));
    cover.setOpaque(false);
    EXPECT_FALSE(cover.testAttribute(Qt::WA_OpaquePaintEvent));
    Picture missing(QStringLiteral(":/content/nothing/here.svg"));
    missing.setOpaque(true);
    EXPECT_FALSE(missing.testAttribute(Qt::WA_OpaquePaintEvent));
    missing.prepare(); // nothing to draw
    missing.resize(40, 30);
    missing.prepare();
    EXPECT_FALSE(shown(missing).isNull());
}

} // namespace
