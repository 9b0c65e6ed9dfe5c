#include "experiments/experiment_area.h"

#include "experiments/experiment_model.h"
#include "experiments/experiment_page.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace experiments {

QColor areaColour() { return {192, 192, 255}; }
QColor boxColour() { return {224, 224, 224}; }

QLineEdit *areaBox(QWidget *parent, double left, double top, double width, double height, double points)
{
    auto *box = new QLineEdit(parent);
    box->setFont(songFont(points, true));
    box->setAlignment(Qt::AlignCenter);
    widgets::setBackColour(box, boxColour());
    platform::setGeometryTwips(box, left, top, width, height);
    return box;
}

QPushButton *areaButton(const QString &caption, QWidget *parent, double left, double top, double width, double height)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(kaiFont(14.25));
    button->setAutoDefault(false);
    widgets::setBackColour(button, areaColour());
    platform::setGeometryTwips(button, left, top, width, height);
    return button;
}

namespace {
// Watches a box for the end of its editing: Enter, or the focus leaving it for another
// control. The focus a message box or another window takes, or that the window closing
// takes, ends nothing: the student has not left the box and may go on typing.
class EditingEnds : public QObject {
public:
    EditingEnds(QLineEdit *box, std::function<void(const QString &)> finished)
        : QObject(box), box_(box), finished_(std::move(finished))
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { typed_ = true; });
        // Qt says the editing is finished at the end of its own focus handling, so that
        // `finished` may put the focus back into the box.
        connect(box, &QLineEdit::editingFinished, this, [this] {
            if (!windowLeft_)
                end();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            windowLeft_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        } else if (watched == box_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)) {
            windowLeft_ = false;
        } else if (event->type() == QEvent::MouseButtonRelease && watched != box_) {
            // The click that took the focus from the box has gone through: now report.
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, text = clickedAway_] {
                if (box_->isVisible())
                    finished_(text);
            });
        }
        return false;
    }

private:
    void end()
    {
        // Once for each text typed: Enter and then the focus moving on, or a box left
        // again unchanged, report nothing more.
        if (!typed_)
            return;
        typed_ = false;
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            finished_(box_->text());
            return;
        }
        // Left by pressing another control: a message box shown now would take that
        // click ("变 换" pressed would do nothing), so the box reports once it is released.
        clickedAway_ = box_->text();
        qApp->installEventFilter(this);
    }
    QLineEdit *box_;
    std::function<void(const QString &)> finished_;
    QString clickedAway_;
    bool typed_ = false;
    bool windowLeft_ = false;
};
} // namespace

void whenEditingEnds(QLineEdit *box, std::function<void(const QString &)> finished)
{
    new EditingEnds(box, std::move(finished));
}

void defaultWhenEditingEnds(QLineEdit *box, const QString &fallback,
                            const std::function<bool(const QString &)> &unfinished, const QString &name)
{
    whenEditingEnds(box, [box, fallback, unfinished, name](const QString &text) {
        if (unfinished(text)) {
            box->setText(fallback);
        } else if (!name.isEmpty() && !cellValue(text)) {
            refuseCell(cellRefusal(name), box);
            box->setText(fallback);
            box->selectAll();
        }
    });
}

bool refuseCell(const CellReader &read, QLineEdit *box) { return refuseCell(read.message(), box); }

bool refuseCell(const CellReader &read, const platform::ControlArray<QLineEdit> &boxes)
{
    return refuseCell(read.message(), boxes.contains(read.tag()) ? boxes(read.tag()) : nullptr);
}

bool refuseCell(const QString &message, QLineEdit *box)
{
    if (message.isEmpty())
        return false;
    platform::msgBox(message, platform::MsgExclamation, QStringLiteral("提示"));
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    return true;
}

QLabel *cellHintLabel(QWidget *parent, double left, double top, double points)
{
    auto *hint = new QLabel(cellHint(), parent);
    hint->setFont(songFont(points));
    hint->adjustSize();
    platform::moveTwips(hint, left, top);
    return hint;
}

QWidget *barLine(QWidget *parent, double x, double top, double bottom)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    platform::setGeometryTwips(line, x - 15, top, 30, bottom - top);
    return line;
}

void paintArea(QWidget *window)
{
    window->setAutoFillBackground(true);
    widgets::setBackColour(window, areaColour());
}

} // namespace experiments

#include "platform/picture.h"

#include <QSvgRenderer>

namespace experiments {

platform::Picture *formulaPicture(const QString &path, QWidget *parent, double left, double top, double scale)
{
    auto *picture = new platform::Picture(path, parent);
    QSvgRenderer renderer(path);
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize(40, 20);
    picture->resize(qRound(size.width() * scale), qRound(size.height() * scale));
    platform::moveTwips(picture, left, top);
    return picture;
}

} // namespace experiments
