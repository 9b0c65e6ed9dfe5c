/*
 * Shows embedded HTML documents and keeps their decoded pictures for the life of the program. When
 * a document needs a picture, loadResource() resolves its source against the document's base;
 * sources in the resources go to contentPicture(), the rest to the search paths, and each route
 * has its own cache. The prepare functions start decoding early under the same keys
 * contentPicture() looks up, so a view shown later finds the work begun or done.
 */
#include "platform/document_view.h"

#include "platform/images_ahead.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace platform {

DocumentView::DocumentView(QWidget *parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    // A click on a link only emits anchorClicked; the view does not leave its document by itself.
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

bool DocumentView::setDocumentPath(const QString &path)
{
    // The path is taken even when the file cannot be opened; the view is then emptied, so no
    // earlier document stays on show under the new path.
    path_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        return false;
    }
    // The base has to be set before the HTML, since the pictures' relative sources are resolved
    // against it.
    setDocumentBase(path);
    setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

void DocumentView::setSeeThrough()
{
    setAutoFillBackground(false);
    // The viewport is a widget of its own and would otherwise still fill its background over what
    // lies beneath.
    viewport()->setAutoFillBackground(false);
    const QPalette::ColorRole roles[] = {QPalette::Base, QPalette::Window, QPalette::Button};
    QPalette seeThrough = palette();
    for (const QPalette::ColorRole role : roles)
        seeThrough.setBrush(role, Qt::transparent);
    setPalette(seeThrough);
    // The scroll bars keep the program's colours, set explicitly so that the see-through
    // ones are not handed down to them: a transparent groove and handle reach the screen
    // as a black strip.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        const QPalette program = QApplication::palette(bar);
        QPalette own = bar->palette();
        for (const QPalette::ColorRole role : roles)
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                own.setBrush(group, role, program.brush(group, role));
        bar->setPalette(own);
    }
}

void DocumentView::setDocumentBase(const QString &path)
{
    path_ = path;
    const QString dir = QFileInfo(path).path();
    // For ":/content/a/q01.html" the base is "qrc:/content/a/". The closing slash matters: without
    // it, resolving "f1.svg" would replace the folder "a" instead of looking inside it.
    document()->setBaseUrl(QUrl(QStringLiteral("qrc") + dir + QStringLiteral("/")));
    setSearchPaths({dir});
}

namespace {

// The content's pictures, by source.
QHash<QString, QImage> &contentPictures()
{
    static QHash<QString, QImage> read;
    return read;
}

// Pictures being decoded on the thread pool.
ImagesAhead &pendingPictures()
{
    static ImagesAhead pending;
    return pending;
}

// May run on a pool thread, so it works on local data only and leaves the picture caches to the
// callers.
QImage decodedPicture(const QString &source)
{
    QFile file(source);
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
}

// Pictures that documents found by their search paths rather than in the content, by
// name and search path (the same name stands for different pictures in different folders).
QHash<QString, QImage> &searchedPictures()
{
    static QHash<QString, QImage> read;
    return read;
}

} // namespace

QImage contentPicture(const QString &source)
{
    if (const auto found = contentPictures().constFind(source); found != contentPictures().constEnd())
        return found.value();
    const QImage image = pendingPictures().take(source, [&] { return decodedPicture(source); });
    // A null picture is stored as well, so a source that could not be read is not tried again.
    contentPictures().insert(source, image);
    return image;
}

void prepareContentPicture(const QString &source)
{
    if (contentPictures().contains(source) || pendingPictures().contains(source))
        return;
    pendingPictures().start(source, [source] { return decodedPicture(source); });
}

void prepareContentPictures(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        prepareContentPicture(dir.filePath(name));
}

void DocumentView::prepareImages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString html = QString::fromUtf8(file.readAll());
    const QUrl base(QStringLiteral("qrc") + QFileInfo(path).path() + QStringLiteral("/"));
    static const QRegularExpression source(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    for (auto it = source.globalMatch(html); it.hasNext();) {
        // Beside ":/content/a/q01.html", "f1.svg" resolves to "qrc:/content/a/f1.svg" and is
        // prepared as ":/content/a/f1.svg". loadResource() builds the same text, and the two must
        // agree for the prepared picture to be found.
        const QUrl url = base.resolved(QUrl(it.next().captured(1)));
        if (url.scheme() == QLatin1String("qrc"))
            prepareContentPicture(QLatin1Char(':') + url.path());
    }
}

QVariant DocumentView::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    const QUrl resolved = document()->baseUrl().resolved(name);
    if (resolved.scheme() == QLatin1String("qrc")) {
        if (const QImage image = contentPicture(QLatin1Char(':') + resolved.path()); !image.isNull())
            return image;
    }
    // A resource picture that came back null also gets here, so the search paths are its second
    // chance. They are part of the key because the same name can lead to another file under other
    // paths.
    const QString key = resolved.toString() + QLatin1Char('|') + searchPaths().join(QLatin1Char(';'));
    if (const auto found = searchedPictures().constFind(key); found != searchedPictures().constEnd())
        return found.value();
    const QVariant data = QTextBrowser::loadResource(type, name);
    QImage image;
    // The base class may hand over a finished image or the file's raw bytes; both end up as a
    // QImage, so that later requests need no decoding.
    if (data.metaType().id() == QMetaType::QImage)
        image = data.value<QImage>();
    else if (const QByteArray bytes = data.toByteArray(); !bytes.isEmpty())
        image = QImage::fromData(bytes);
    if (image.isNull())
        return data; // nothing to keep; the document shows what it can
    searchedPictures().insert(key, image);
    return image;
}

void DocumentView::resizeEvent(QResizeEvent *event)
{
    const int width = viewport()->width();
    // If the document was measured at 600 pixels and the view now becomes 600 wide, the base class
    // is given an old width of 600 too. It sees only a change of height and skips the layout, but
    // still handles the rest of the resize.
    if (lineWrapMode() == QTextEdit::WidgetWidth && event->oldSize().width() != event->size().width()
        && document()->textWidth() == width) {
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
            // A picture sits in the text as a fragment with an image format, whose name is the
            // source as the document holds it, not resolved; loadImage() accepts it in that form.
            if (format.isImageFormat())
                sources << format.toImageFormat().name();
        }
    }
    return sources;
}

QImage DocumentView::loadImage(const QString &source)
{
    // Going through loadResource() gives the same resolution and caches as drawing does. What
    // comes back may still be raw data that did not decode there, hence the second attempt from
    // the bytes below.
    const QVariant data = loadResource(QTextDocument::ImageResource, QUrl(source));
    if (data.canConvert<QImage>() && data.metaType().id() == QMetaType::QImage)
        return data.value<QImage>();
    const QByteArray bytes = data.toByteArray();
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

} // namespace platform
