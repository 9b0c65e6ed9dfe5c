/*
 * Lets a matrix be typed into 48 boxes and shows its reduced form in 48 labels, box k and label k
 * sharing the row-major position k. A click collects the texts, has calculatorMatrix read them
 * and, unless a cell is refused, writes what reduced returns into the lower grid, which stays
 * hidden until then. Enter moves the focus from box to box through an event filter.
 */
#include "experiments/linear_systems/frmfangchengqiujie.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/linear_systems/experiment3_model.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace experiments {

Frmfangchengqiujie::Frmfangchengqiujie()
{
    setWindowTitle(QStringLiteral("计算器"));
    paintArea(this);
    setFixedSizeTwips(14400, 7800);
    Label2 = new QLabel(QStringLiteral("请输入方程组的增广矩阵，必须输入在B的左上角"), this);
    Label2->setFont(songFont(12, true));
    Label2->adjustSize();
    platform::moveTwips(Label2, 360, 240);
    cellHintLabel(this, 360 + platform::pixelsToTwips(Label2->width()) + 120, 270);

    std::vector<QWidget *> entries, results;
    for (int k = 0; k <= 47; ++k) {
        auto *box = new QLineEdit(this);
        box->setFont(songFont(11, true));
        box->setAlignment(Qt::AlignCenter);
        widgets::setBackColour(box, boxColour());
        // Needed for Enter to walk the grid in eventFilter.
        box->installEventFilter(this);
        Text1.set(k, box);
        entries.push_back(box);
        auto *cell = new QLabel(this);
        cell->setFont(songFont(11, true));
        cell->setAlignment(Qt::AlignCenter);
        Label1.set(k, cell);
        results.push_back(cell);
    }
    auto *name = new QLabel(QStringLiteral("B ="), this);
    name->setFont(songFont(14, true));
    name->adjustSize();
    auto *arrow = new QLabel(QStringLiteral("最简形："), this);
    arrow->setFont(songFont(12, true));
    arrow->adjustSize();
    // Both grids stand after the wider caption, so that neither bracket runs through it.
    const double gridLeft =
        std::max(840.0, 240 + platform::pixelsToTwips(std::max(name->width(), arrow->width())) + 60);
    // Captions end 60 twips before the grid. A widest caption of 900 twips puts the grid at 240 +
    // 900 + 60 = 1200; up to 540 twips it stays at 840.
    platform::moveTwips(name, gridLeft - 60 - platform::widthTwips(name), 1900);
    platform::moveTwips(arrow, gridLeft - 60 - platform::widthTwips(arrow), 4500);
    auto *grid = new widgets::BracketGrid(6, 8, entries, this, 720, 330, 60, 60);
    platform::moveTwips(grid, gridLeft, 720);
    Cmdzuijianxi =
        areaButton(QStringLiteral("求最简形"), this, gridLeft + platform::pixelsToTwips(grid->width()) + 360, 1800);
    resultGrid = new widgets::BracketGrid(6, 8, results, this, 720, 330, 60, 60);
    platform::moveTwips(resultGrid, gridLeft, 4200);
    connect(Cmdzuijianxi, &QPushButton::clicked, this, &Frmfangchengqiujie::Cmdzuijianxi_Click);
}

void Frmfangchengqiujie::formLoad()
{
    for (int k = 0; k <= 47; ++k) {
        Text1(k)->clear();
        Label1(k)->clear();
    }
    // Hidden as well as emptied, so that no bare brackets show before the first result.
    resultGrid->hide();
}

void Frmfangchengqiujie::Cmdzuijianxi_Click()
{
    std::array<QString, 48> cells;
    for (int k = 0; k <= 47; ++k)
        cells[std::size_t(k)] = Text1(k)->text();
    CellReader read;
    const NetworkMatrix m = calculatorMatrix(cells, read);
    // Checked before any label changes, so a refusal leaves an earlier result standing.
    if (refuseCell(read, Text1))
        return;
    const NetworkMatrix r = reduced(m);
    for (int k = 0; k <= 47; ++k)
        Label1(k)->setText(r[k]);
    resultGrid->show();
}

bool Frmfangchengqiujie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The last box, 47, leads back to box 0. The key press is not swallowed here; the base
            // class still gets it and decides the return value.
            for (int k = 0; k <= 47; ++k)
                if (watched == Text1(k)) {
                    Text1(k < 47 ? k + 1 : 0)->setFocus(Qt::TabFocusReason);
                    break;
                }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace experiments
