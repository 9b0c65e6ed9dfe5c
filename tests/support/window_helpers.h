#pragma once
// Helpers for driving windows in tests.

#include <QString>

class QWidget;
class QLineEdit;

namespace testsupport {

// How often the program would have ended since the counter was last reset.
int &programEnds();

// Runs pending events, deferred deletions included, so unloaded windows are gone.
void settle();

// Types text into a box key by key (as a user would; change handlers run).
void typeInto(QLineEdit *box, const QString &text);
void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace testsupport
