/*
 * Computes a typed 2×2 determinant in a small window of its own. Command1_Click reads the four
 * boxes through one CellReader and shows either the value or the refusal of a cell; formLoad
 * empties the boxes and the result.
 */
#include "experiments/plane_areas/hlsjs.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_model.h"
#include "experiments/experiment_page.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments {

using platform::setGeometryTwips;

hlsjs::hlsjs()
{
    setWindowTitle(QStringLiteral("二阶行列式的计算"));
    paintArea(this);
    setFixedSizeTwips(7875, 3075);
    // Positions in reading order: boxes 0 and 1 form the upper row, 2 and 3 the lower.
    const int lefts[] = {960, 2280, 960, 2280};
    const int tops[] = {480, 480, 1080, 1080};
    for (int n = 0; n <= 3; ++n)
        Text1.set(n, areaBox(this, lefts[n], tops[n], 1215, 495, 14.25));
    barLine(this, 840, 360, 1680);
    barLine(this, 3600, 360, 1680);
    Label1 = new QLabel(this);
    Label1->setFont(songFont(14.25, true));
    setGeometryTwips(Label1, 3840, 920, 3300, 340);
    cellHintLabel(this, 960, 1800);
    Command1 = areaButton(QStringLiteral("计  算"), this, 2520, 2400);
    Command2 = areaButton(QStringLiteral("退  出"), this, 4200, 2400);
    connect(Command1, &QPushButton::clicked, this, &hlsjs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { platform::FormRegistry::unloadForm(this); });
}

void hlsjs::formLoad()
{
    for (int n = 0; n <= 3; ++n)
        Text1(n)->clear();
    Label1->clear();
}

void hlsjs::Command1_Click()
{
    CellReader read;
    auto cell = [&](int box) {
        // Row and column for the message follow from the box number: box 2 gives 2 / 2 + 1 = 2 and
        // 2 % 2 + 1 = 1, the second row's first cell.
        return read(Text1(box)->text(), cellName(QStringLiteral("行列式的"), box / 2 + 1, box % 2 + 1), box);
    };
    const double a = cell(0), b = cell(1), c = cell(2), d = cell(3);
    if (read.refused()) {
        Label1->clear(); // no value stands beside a cell that is no number
        refuseCell(read, Text1);
        return;
    }
    // For rows (1, 2) and (3, 4) this is 1·4 − 3·2 = −2.
    Label1->setText(QStringLiteral(" =") + numberText(a * d - c * b));
}

} // namespace experiments
