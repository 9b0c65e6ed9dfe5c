#include "shell/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace shell {

namespace {
// The desktop's style with one change: password boxes show each character as "*".
class PasswordStarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void initApplication(QApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("kestrum"));
    // No display name: the desktop would add it to every window title, and each
    // window's title is exactly its own caption.
    // The program ends when its last window is unloaded, hidden windows included.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (saving, print preview, standard buttons) speak Chinese too.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    QApplication::setStyle(new PasswordStarStyle(QStyleFactory::create(QApplication::style()->name())));
    const QStringList families = QFontDatabase::families();
    for (const char *name : {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei", "Noto Sans SC"}) {
        if (families.contains(QLatin1String(name))) {
            QFont font{QString::fromLatin1(name)};
            font.setPointSize(10);
            app.setFont(font);
            break;
        }
    }
}

} // namespace shell
