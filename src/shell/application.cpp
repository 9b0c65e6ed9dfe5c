#include "shell/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTranslator>

namespace shell {

namespace {
// The desktop's style with two changes: password boxes show each character as "*", and
// a scroll bar's handle stands out from its groove. Fusion, the style on a desktop
// without a theme, draws the handle a shade lighter than the groove, a white handle on
// a light grey groove that the eye does not find at a glance; the handle is drawn
// darker than the groove instead, darker still under the pointer and while dragged.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (handle.isEmpty() || !(bar->state & State_Enabled))
            return;
        const bool active = bar->activeSubControls & SC_ScrollBarSlider;
        const QColor face = bar->palette.color(QPalette::Button);
        const int shade = active && (bar->state & State_Sunken)      ? 170
                          : active && (bar->state & State_MouseOver) ? 155
                                                                     : 140;
        painter->save();
        painter->setPen(face.darker(shade + 60));
        painter->setBrush(face.darker(shade));
        painter->drawRect(handle.adjusted(0, 0, -1, -1));
        painter->restore();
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
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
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
