/*
 * Watches a line edit through an event filter and shows a message when typed text fails a
 * caller-supplied test. Each key press or input-method commit is reduced to the text it would
 * insert, tested character by character, then passed on.
 */
#include "exams/typed_characters.h"

#include "platform/message_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace exams {

namespace {

class TypedCharacterCheck : public QObject {
public:
    TypedCharacterCheck(QLineEdit *box, std::function<bool(QChar)> allowed, const QString &message)
        : QObject(box), allowed_(std::move(allowed)), message_(message)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                typed = key->text();
            // Backspace and Enter carry control characters as their text, so one such character
            // empties the whole string and no test runs.
            if (std::any_of(typed.begin(), typed.end(), [](QChar c) { return !c.isPrint(); }))
                typed.clear();
        } else if (event->type() == QEvent::InputMethod) {
            typed = static_cast<QInputMethodEvent *>(event)->commitString();
        }
        // One event gives at most one message: a commit of "1a,b" tested for digits shows it once,
        // not three times.
        if (!typed.isEmpty() && !std::all_of(typed.begin(), typed.end(), allowed_))
            platform::msgBox(message_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QChar)> allowed_;
    QString message_;
};

} // namespace

void checkTypedCharacters(QLineEdit *box, std::function<bool(QChar)> allowed, const QString &message)
{
    // The box is the check's parent and deletes it, so no pointer is kept. The box must not be
    // null.
    new TypedCharacterCheck(box, std::move(allowed), message);
}

} // namespace exams
