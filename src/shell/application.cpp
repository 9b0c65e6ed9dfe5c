#include "shell/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

void initApplication(QApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("kestrum"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("线性代数教学测试平台"));
    // The program ends when its last window is unloaded, hidden windows included.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (saving, print preview, standard buttons) speak Chinese too.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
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
