#pragma once
// A check of what the student types into a box, character by character.
//
// Only what types a character counts: a key press whose text is printable (Delete,
// Tab, the arrows and Ctrl or Alt combinations type nothing) and the text an input
// method commits (a full-width "１" or "，" is checked like any other character).
// A refused character shows the message once; it still goes in, and the student
// removes it.

#include <QString>

#include <functional>

class QLineEdit;

namespace exams {

void checkTypedCharacters(QLineEdit *box, std::function<bool(QChar)> allowed, const QString &message);

} // namespace exams
