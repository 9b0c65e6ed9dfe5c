/*
 * Builds the column-operation dialog and carries its result back to the work area. The constructor
 * lays out the two column numbers and the factor as a formula and leads the tab order through it
 * to the OK button. The boxes are read when OK is pressed: the target in shiyan9() picks the
 * source matrix, applyColumnOperation does the arithmetic, and the result goes into the shared
 * matrix and the work area's cells before the dialog unloads itself.
 */
#include "experiments/solid_volumes/frms9input.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "experiments/solid_volumes/modshiyan9.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments::volumes {

using platform::setGeometryTwips;

void placeDialog(platform::Form *dialog, double left, double top, double width, double height)
{
    // CustomizeWindowHint drops the default title-bar controls, so the title and the close button
    // have to be named here. The flags come before the geometry because changing them can recreate
    // the native window.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    paintArea(dialog);
    dialog->setFixedSizeTwips(static_cast<int>(width), static_cast<int>(height));
    dialog->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

namespace {

QLineEdit *entry(QWidget *parent, double left, double top, double width, double height)
{
    QLineEdit *box = areaBox(parent, left, top, width, height);
    widgets::setBackColour(box, QColor(255, 255, 255));
    return box;
}

QLabel *columnC(QWidget *parent, double left, double width)
{
    auto *label = new QLabel(QStringLiteral("C"), parent);
    label->setFont(songFont(36, true));
    setGeometryTwips(label, left, 1200, width, 735);
    return label;
}

} // namespace

frmS9input::frmS9input()
{
    setWindowTitle(QStringLiteral("列变换"));
    placeDialog(this, 7200, 6270, 7095, 3555);
    Label1 = new QLabel(QStringLiteral("对D作列变换，请在输入框中输入"), this);
    Label1->setFont(songFont(12, true));
    setGeometryTwips(Label1, 1560, 360, 4095, 375);
    cellHintLabel(this, 1560, 760);
    Label2.set(0, columnC(this, 1200, 615));
    Text1.set(0, entry(this, 1800, 1560, 495, 615));
    Label3 = new QLabel(QStringLiteral("+"), this);
    Label3->setFont(songFont(18, false));
    setGeometryTwips(Label3, 2400, 1560, 375, 375);
    Text2 = entry(this, 2880, 1560, 1455, 495);
    Label2.set(1, columnC(this, 4440, 495));
    Text1.set(1, entry(this, 5040, 1560, 495, 615));
    cmdOK = areaButton(QStringLiteral("确 定"), this, 3000, 2520, 1095, 495);
    cmdOK->setFont(kaiFont(12, true));
    connect(cmdOK, &QPushButton::clicked, this, &frmS9input::cmdOK_Click);
    setTabOrder(Text1(0), Text2);
    setTabOrder(Text2, Text1(1));
    setTabOrder(Text1(1), cmdOK);
}

void frmS9input::cmdOK_Click()
{
    Shiyan9Shared &s = shiyan9();
    const int target = s.ColOpTarget;
    // Target 1 works on D and target 2 on D1, so an operation starts from the matrix before the
    // one it fills.
    const Matrix3 &source = target == 2 ? s.MatD1 : s.MatD0;
    Matrix3 result{};
    CellReader read;
    switch (applyColumnOperation(source, Text1(0)->text(), Text2->text(), Text1(1)->text(), result, read)) {
    case ColumnOpOutcome::Refused:
        // The reader's tag names the refused box: 0 is the first column number, 1 the factor, and
        // anything else the second column number.
        refuseCell(read, read.tag() == 1 ? Text2 : Text1(read.tag() == 0 ? 0 : 1));
        return;
    case ColumnOpOutcome::Ignored:
        return;
    case ColumnOpOutcome::EqualColumns:
        platform::msgBox(equalColumnsMessage());
        return;
    case ColumnOpOutcome::Applied:
        break;
    }
    if (target == 1 || target == 2) {
        (target == 1 ? s.MatD1 : s.MatD2) = result;
        // The result is already stored above; the open work area, if there is one, needs telling
        // so that its cells follow.
        if (frmS9shiyanqu *area = platform::peek<frmS9shiyanqu>())
            area->showMatrix(target, result);
    }
    platform::unload<frmS9input>();
}

} // namespace experiments::volumes
