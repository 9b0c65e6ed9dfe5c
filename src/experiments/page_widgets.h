#pragma once
// Building blocks of the task pages of experiments 5 and 6: number labels and answer
// boxes laid out in bracketed matrices on the page frame.

#include <QColor>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace experiments {

constexpr double CellWidth = 1095, CellHeight = 375, CellColumn = 1200, CellRow = 450;

QColor resetBoxColour(); // RGB(224,224,224): an answer box of a fresh task

// A number label of a task (宋体 12 bold, centred in its cell).
QLabel *numberLabel(QWidget *frame, double left, double top, double width = CellWidth);
// An answer box of a task.
QLineEdit *pageAnswerBox(QWidget *frame, double left, double top, double width = CellWidth);
// Brackets around a rows × cols block of cells whose first cell is at (left, top).
void bracketCells(QWidget *frame, double left, double top, int rows, int cols);
// The height in twips of a rows-high block of cells.
constexpr double cellsHeight(int rows) { return rows * CellRow; }

} // namespace experiments
