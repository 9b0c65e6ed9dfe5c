#include "widgets/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace widgets {

QFont songFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC"), QApplication::font().family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont plainFont(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QColor rightColour() { return QColor(0, 255, 0); }
QColor wrongColour() { return QColor(255, 0, 0); }
QColor blankColour() { return QColor(255, 255, 255); }
QColor buttonColour() { return QColor(215, 226, 244); }
QColor valueColour() { return QColor(0, 0, 255); }
QColor clockColour() { return QColor(255, 192, 192); }
QColor totalColour() { return QColor(255, 0, 0); }

namespace {
QPalette::ColorRole backRole(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::Button;
    return QPalette::Window;
}
} // namespace

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(backRole(widget), colour);
    widget->setPalette(palette);
    if (backRole(widget) == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget) { return widget->palette().color(backRole(widget)); }

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace widgets
