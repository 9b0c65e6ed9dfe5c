#pragma once
// Factories for the common controls, placed in twips.
//
// Every factory takes its arguments in one order: the parent, what the control says,
// its font, then left, top (and width, height where the control has a designed size).
// A label without a size sizes itself to its text.

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace widgets {

// A plain-text label that sizes itself to its text and grows to the right from left.
QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font, double left = 0, double top = 0);
// A label of designed size.
QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font, double left, double top, double width,
                  double height);
// A rich-text label (mathematics in HTML) sized to its text. The pictures it shows
// from the program's content (<img src=":/…">) are read and rendered once for the life
// of the program and shared by every label that shows them.
QLabel *makeRichLabel(QWidget *parent, const QString &html, const QFont &font, double left = 0, double top = 0);
// A push button that is never the window's default button, in the test windows' colour.
QPushButton *makeButton(QWidget *parent, const QString &text, const QFont &font, double left, double top, double width,
                        double height);
// A white text box.
QLineEdit *makeTextBox(QWidget *parent, const QFont &font, double left, double top, double width, double height);

// Sets the label's text and lets it size itself to it.
void setCaption(QLabel *label, const QString &text);

} // namespace widgets
