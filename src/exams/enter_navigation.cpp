#include "exams/enter_navigation.h"

#include <QKeyEvent>
#include <QWidget>

namespace exams {

EnterNavigation::EnterNavigation(QObject *parent) : QObject(parent) {}

void EnterNavigation::link(QWidget *from, QWidget *to)
{
    if (!links_.contains(from))
        from->installEventFilter(this);
    links_.insert(from, to);
}

void EnterNavigation::chain(const std::vector<QWidget *> &boxes, QWidget *after)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        link(boxes[i], i + 1 < boxes.size() ? boxes[i + 1] : after);
}

bool EnterNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *widget = qobject_cast<QWidget *>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && widget && links_.contains(widget)) {
            // A box that is disabled (not needed by what the student typed) is passed
            // over; the chain's end keeps the focus where it is.
            QWidget *to = links_.value(widget);
            for (int guard = 0; to && !to->isEnabled() && guard < links_.size(); ++guard)
                to = links_.value(to);
            if (to && to->isEnabled())
                to->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace exams
