#include "experiments/experiment_area.h"

#include "experiments/experiment_model.h"
#include "experiments/experiment_page.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

void defaultWhenEditingEnds(QLineEdit *box, const QString &fallback,
                            const std::function<bool(const QString &)> &unfinished)
{
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, fallback, unfinished] {
        if (unfinished(box->text()))
            box->setText(fallback);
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
