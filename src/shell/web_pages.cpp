#include "shell/web_pages.h"

#include "platform/message_box.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

namespace {

// The address as a web address, or an empty URL when it is none.
QUrl webAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QUrl();
    return url;
}

} // namespace

bool openWebPage(const QString &address)
{
    // The address comes from the settings file: it is handed to the desktop as a web
    // address only, never run as a command.
    const QUrl url = webAddress(address);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

void openWebPageOrTell(const QString &address)
{
    const QString notice = QStringLiteral("提示");
    if (webAddress(address).isEmpty()) {
        // An address that is not a web address is treated as none: it is never run.
        msgBox(QStringLiteral("尚未设置该网页的地址，请与管理员联系！"), platform::MsgInformation, notice);
        return;
    }
    if (!openWebPage(address))
        msgBox(QStringLiteral("无法打开浏览器，请检查本机的默认浏览器设置！"), platform::MsgInformation, notice);
}

} // namespace shell
