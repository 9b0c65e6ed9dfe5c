#include "platform/document_view.h"

#include <QFile>
#include <QFileInfo>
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

} // namespace platform
