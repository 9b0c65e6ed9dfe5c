#include "shell/web_pages.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

bool openWebPage(const QString &address)
{
    // The address comes from the settings file: it is handed to the desktop as a web
    // address only, never run as a command.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace shell
