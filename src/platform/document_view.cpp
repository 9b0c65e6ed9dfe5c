#include "platform/document_view.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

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
    const QString dir = QFileInfo(path).path();
    document()->setBaseUrl(QUrl(QStringLiteral("qrc") + dir + QStringLiteral("/")));
    setSearchPaths({dir});
    setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

QVariant DocumentView::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    // The same name stands for different pictures in different folders.
    const QString key =
        document()->baseUrl().resolved(name).toString() + QLatin1Char('|') + searchPaths().join(QLatin1Char(';'));
    static QHash<QString, QImage> pictures;
    const auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return found.value();
    const QVariant data = QTextBrowser::loadResource(type, name);
    QImage image;
    if (data.metaType().id() == QMetaType::QImage)
        image = data.value<QImage>();
    else if (const QByteArray bytes = data.toByteArray(); !bytes.isEmpty())
        image = QImage::fromData(bytes);
    if (image.isNull())
        return data; // nothing to keep; the document shows what it can
    pictures.insert(key, image);
    return image;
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
