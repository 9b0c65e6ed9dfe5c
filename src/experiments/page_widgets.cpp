/*
 * Builds the number labels, grey answer boxes and matrix brackets of the task pages, with cell
 * sizes in twips from the header so that all three line up.
 */
#include "experiments/page_widgets.h"

#include "experiments/area_widgets.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>

namespace experiments {

QColor resetBoxColour() { return {224, 224, 224}; }

QLabel *numberLabel(QWidget *frame, double left, double top, double width)
{
    return resultLabel(frame, left, top, width, CellHeight);
}

QLineEdit *pageAnswerBox(QWidget *frame, double left, double top, double width)
{
    QLineEdit *box = widgets::makeTextBox(frame, widgets::songFont(12, true), left, top, width, CellHeight);
    box->setAlignment(Qt::AlignCenter);
    widgets::setBackColour(box, resetBoxColour());
    return box;
}

void bracketCells(QWidget *frame, double left, double top, int rows, int cols)
{
    // The brackets overhang the cells by 200 twips on each side: three columns give 2 * 1200 +
    // 1095 + 400 = 3895.
    matrixBrackets(frame, left - 200, top - 60, (cols - 1) * CellColumn + CellWidth + 400, cellsHeight(rows) + 30);
}

} // namespace experiments
