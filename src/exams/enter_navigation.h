#pragma once
// Enter moves the focus from one answer box to the next, as the paper's table says.

#include <QHash>
#include <QObject>

#include <vector>

class QWidget;

namespace exams {

class EnterNavigation : public QObject {
    Q_OBJECT
public:
    explicit EnterNavigation(QObject *parent = nullptr);
    // Enter in `from` moves the focus to `to` (passing over disabled boxes along the
    // links); with `to` null Enter leaves the focus where it is.
    void link(QWidget *from, QWidget *to);
    // Links the boxes in sequence; Enter in the last goes to `after` (null: nowhere).
    void chain(const std::vector<QWidget *> &boxes, QWidget *after = nullptr);
    QWidget *next(QWidget *from) const { return links_.value(from); }
    bool handles(QWidget *from) const { return links_.contains(from); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QWidget *, QWidget *> links_;
};

} // namespace exams
