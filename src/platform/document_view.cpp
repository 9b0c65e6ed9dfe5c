#include "platform/document_view.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QThreadPool>
#include <QUrl>

#include <future>
#include <memory>

namespace platform {

DocumentView::DocumentView(QWidget *parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

bool DocumentView::setDocumentPath(const QString &path)
{
    path_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        return false;
    }
    setDocumentBase(path);
    setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

void DocumentView::setSeeThrough()
{
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette seeThrough = palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        seeThrough.setBrush(role, Qt::transparent);
    setPalette(seeThrough);
}

void DocumentView::setDocumentBase(const QString &path)
{
    path_ = path;
    const QString dir = QFileInfo(path).path();
    document()->setBaseUrl(QUrl(QStringLiteral("qrc") + dir + QStringLiteral("/")));
    setSearchPaths({dir});
}

namespace {

// The pictures read for the documents, by resolved name and search path.
QHash<QString, QImage> &pictures()
{
    static QHash<QString, QImage> read;
    return read;
}

// Pictures being decoded on the thread pool (the application waits for the pool
// before it ends).
QHash<QString, std::shared_future<QImage>> &pendingPictures()
{
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

} // namespace

void DocumentView::prepareImages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString html = QString::fromUtf8(file.readAll());
    const QString dir = QFileInfo(path).path();
    const QUrl base(QStringLiteral("qrc") + dir + QStringLiteral("/"));
    static const QRegularExpression source(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    for (auto it = source.globalMatch(html); it.hasNext();) {
        const QUrl url = base.resolved(QUrl(it.next().captured(1)));
        // The key loadResource() looks the picture up by.
        const QString key = url.toString() + QLatin1Char('|') + dir;
        if (url.scheme() != QLatin1String("qrc") || pictures().contains(key) || pendingPictures().contains(key))
            continue;
        auto decoded = std::make_shared<std::promise<QImage>>();
        pendingPictures().insert(key, decoded->get_future().share());
        QThreadPool::globalInstance()->start([decoded, file = QLatin1Char(':') + url.path()] {
            QFile picture(file);
            decoded->set_value(picture.open(QIODevice::ReadOnly) ? QImage::fromData(picture.readAll()) : QImage());
        });
    }
}

QVariant DocumentView::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    // The same name stands for different pictures in different folders.
    const QString key =
        document()->baseUrl().resolved(name).toString() + QLatin1Char('|') + searchPaths().join(QLatin1Char(';'));
    const auto found = pictures().constFind(key);
    if (found != pictures().constEnd())
        return found.value();
    if (const auto started = pendingPictures().constFind(key); started != pendingPictures().constEnd()) {
        const QImage image = started.value().get();
        pendingPictures().erase(started);
        if (!image.isNull()) {
            pictures().insert(key, image);
            return image;
        }
    }
    const QVariant data = QTextBrowser::loadResource(type, name);
    QImage image;
    if (data.metaType().id() == QMetaType::QImage)
        image = data.value<QImage>();
    else if (const QByteArray bytes = data.toByteArray(); !bytes.isEmpty())
        image = QImage::fromData(bytes);
    if (image.isNull())
        return data; // nothing to keep; the document shows what it can
    pictures().insert(key, image);
    return image;
}

void DocumentView::resizeEvent(QResizeEvent *event)
{
    const int width = viewport()->width();
    if (lineWrapMode() == QTextEdit::WidgetWidth && event->oldSize().width() != event->size().width()
        && document()->pageSize() == QSizeF(width, -1)) {
        // The view lays its document out only when its width changes.
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QTextBrowser::resizeEvent(&sameWidth);
        return;
    }
    QTextBrowser::resizeEvent(event);
}

QStringList DocumentView::imageSources() const
{
    QStringList sources;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                sources << format.toImageFormat().name();
        }
    }
    return sources;
}

QImage DocumentView::loadImage(const QString &source)
{
    const QVariant data = loadResource(QTextDocument::ImageResource, QUrl(source));
    if (data.canConvert<QImage>() && data.metaType().id() == QMetaType::QImage)
        return data.value<QImage>();
    const QByteArray bytes = data.toByteArray();
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

} // namespace platform
