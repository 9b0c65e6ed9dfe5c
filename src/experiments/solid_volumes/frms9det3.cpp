/*
 * Calculates a typed 3×3 determinant in a dialog. cmdCal_Click passes the nine texts to
 * calculateDeterminant and acts on its outcome: showResult fits a value into the space beside the
 * determinant, while a bad cell or a range failure clears the label and brings up a message.
 */
#include "experiments/solid_volumes/frms9det3.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/solid_volumes/frms9input.h"
#include "experiments/solid_volumes/volumes_model.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace experiments::volumes {

using platform::setGeometryTwips;

frmS9Det3::frmS9Det3()
{
    setWindowTitle(QStringLiteral("三阶行列式的计算"));
    placeDialog(this, 8100, 6270, 6855, 3420);
    for (int k = 0; k <= 8; ++k) {
        // Integer division gives the row and the remainder the column: k = 5 is row 1, column 2
        // counted from 0, so the box stands at 3600, 1200.
        QLineEdit *box = areaBox(this, 1200 + 1200.0 * (k % 3), 720 + 480.0 * (k / 3), 1095, 375);
        widgets::setBackColour(box, QColor(255, 255, 255));
        Text1.set(k, box);
        // Chains the tab order from box to box, row by row.
        if (k > 0)
            setTabOrder(Text1(k - 1), box);
    }
    barLine(this, 1080, 720, 2040);
    barLine(this, 4800, 720, 2040);
    cellHintLabel(this, 1200, 2130);
    Label1 = new QLabel(this);
    Label1->setFont(songFont(12, true));
    setGeometryTwips(Label1, 4920, 1320, 1695, 255);
    cmdCal = areaButton(QStringLiteral("计 算"), this, 2280, 2520, 975, 495);
    cmdExit = areaButton(QStringLiteral("退 出"), this, 3240, 2520, 975, 495);
    for (QPushButton *b : {cmdCal, cmdExit})
        b->setFont(kaiFont(12, true));
    connect(cmdCal, &QPushButton::clicked, this, &frmS9Det3::cmdCal_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmS9Det3::cmdExit_Click);
}

void frmS9Det3::formLoad()
{
    for (int k = 0; k <= 8; ++k)
        Text1(k)->setText(QStringLiteral("0"));
    Label1->clear();
    // showResult may have left a smaller font behind.
    Label1->setFont(songFont(12, true));
}

void frmS9Det3::cmdCal_Click()
{
    std::array<QString, 9> cells;
    for (int k = 0; k <= 8; ++k)
        cells[std::size_t(k)] = Text1(k)->text();
    const CalculatorResult result = calculateDeterminant(cells);
    // The outcomes are tested in this order: a text means success, otherwise a badCell of 0 or
    // more names the cell at fault, and a negative one means the range message.
    if (result.text) {
        showResult(*result.text);
        return;
    }
    // Removes the earlier value, which no longer belongs to the cells.
    Label1->clear();
    if (result.badCell >= 0) {
        refuseCell(calculatorCellMessage(result.badCell), Text1(result.badCell));
    } else {
        platform::msgBox(calculatorRangeMessage(), platform::MsgExclamation, QStringLiteral("提示"));
    }
}

void frmS9Det3::showResult(const QString &text)
{
    // The result stands whole: it may run to the window's right margin, and a longer one
    // is set in smaller type rather than cut at the edge, where what remained would look
    // like a complete number.
    const int available = width() - Label1->x() - platform::twipsToPixels(60);
    QFont font = songFont(12, true);
    // Tries 12 points down to 5.5 in half-point steps and stops at the first that fits. If none
    // does, 5.5 stays and the tooltip still gives the full text.
    for (qreal size = 12; size > 5; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= available)
            break;
    }
    Label1->setFont(font);
    Label1->setText(text);
    Label1->setToolTip(text);
    const QFontMetrics metrics(font);
    // The label is never narrower or lower than its initial size, nor wider than the available
    // space as long as that exceeds 1695 twips. The 2 extra pixels give the text a little room.
    Label1->resize(std::max(platform::twipsToPixels(1695), std::min(available, metrics.horizontalAdvance(text) + 2)),
                   std::max(platform::twipsToPixels(255), metrics.height()));
}

void frmS9Det3::cmdExit_Click() { platform::unload<frmS9Det3>(); }

} // namespace experiments::volumes
