/*
 * Lets a user type the vertices of a figure as a homogeneous matrix, draw it, transform it by a
 * 3×3 matrix and restore it. The boxes hold the typed figure, while VertexMatrix holds the current
 * one: editing a figure box refills it from the boxes, Command2 replaces it with its transform,
 * and Command1 draws it. The boxes are not changed by a transform, which is what lets Command3 go
 * back to them. Changing the vertex count starts again with empty boxes and the identity matrix.
 */
#include "experiments/homogeneous_coordinates/frms77shiyanqu.h"

#include "experiments/area_widgets.h"
#include "experiments/experiment_area.h"
#include "experiments/numbers_model.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments {

namespace {
// Boxes 0 to 35 hold the figure row by row at 12 * i + j, 36 the count and 37 to 45 the
// transformation matrix. More than twelve columns would make the rows overlap.
constexpr int CountBox = 36;
constexpr int MatrixBox = 37;
} // namespace

Frms77shiyanqu::Frms77shiyanqu()
{
    setWindowTitle(QStringLiteral("矩阵在计算机图形学中的应用实验区"));
    paintArea(this);

    captionLabel(this, QStringLiteral("请先输入字母或图形的顶点数："), 480, 240);
    captionLabel(this, QStringLiteral("，然后输入字母或图形顶点的齐次坐标矩阵："), 4920, 240);
    captionLabel(this, QStringLiteral("<i>D</i> ="), 400, 1300);
    matrixBrackets(this, 1150, 765, 10250, 1455);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < MaxVertices; ++j)
            Text1.set(12 * i + j, areaBox(this, 1320 + 840 * j, 840 + 480 * i, 735, 375));
    Text1.set(CountBox, areaBox(this, 4080, 200, 735, 375));
    captionLabel(this, QStringLiteral("变换矩阵"), 1440, 3000);
    captionLabel(this, QStringLiteral("<i>A</i> ="), 2700, 2940);
    matrixBrackets(this, 3300, 2400, 2700, 1455);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Text1.set(MatrixBox + 3 * i + j, areaBox(this, 3480 + 840 * j, 2480 + 480 * i, 735, 375));
    cellHintLabel(this, 9100, 2520);
    Command1 = areaButton(QStringLiteral("绘  图"), this, 7200, 2400, 1695, 495);
    Command2 = areaButton(QStringLiteral("变  换"), this, 7200, 2880, 1695, 495);
    Command3 = areaButton(QStringLiteral("还  原"), this, 7200, 3360, 1695, 495);
    Picture1 = new widgets::DrawingBox(this);
    Picture1->setBackColour(QColor(224, 224, 224));
    platform::setGeometryTwips(Picture1, 1320, 3960, 9500, 6000);

    // The designed text of every box; loading changes it.
    for (QLineEdit *box : Text1)
        box->setText(QStringLiteral("123"));
    // Connected after the designed text is set, so that filling does not count as a change. In
    // formLoad the count box then changes exactly twice, from "123" to empty and to "8", as
    // Text1_Change expects; setting an unchanged text would send no signal.
    for (int index = 0; index <= 45; ++index)
        connect(Text1(index), &QLineEdit::textChanged, this, [this, index] { Text1_Change(index); });
    connect(Command1, &QPushButton::clicked, this, &Frms77shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms77shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms77shiyanqu::Command3_Click);
}

void Frms77shiyanqu::formLoad()
{
    // The window is as large as its plane and controls, without an empty band.
    placeAroundContent(this);
    for (QLineEdit *box : Text1)
        box->clear();
    setN();
    Picture1->setScale(-200, 4800, 9300, -200);
}

void Frms77shiyanqu::setIdentity()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Text1(MatrixBox + 3 * i + j)->setText(i == j ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frms77shiyanqu::setN()
{
    DefaultFigure = letterN();
    VertexMatrix = DefaultFigure;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < MaxVertices; ++j)
            Text1(12 * i + j)->setText(numberText(DefaultFigure[i][j]));
    Text1(CountBox)->setText(QStringLiteral("8"));
    setIdentity();
    // The default figure is locked until the count is edited; the count and matrix boxes stay
    // open.
    for (int k = 0; k < CountBox; ++k)
        Text1(k)->setEnabled(false);
}

// The caller passes the reader in, so it can read further boxes with it and then have refuseCell
// judge them all together.
Figure Frms77shiyanqu::typedFigure(CellReader &read) const
{
    Figure d{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < MaxVertices; ++j)
            d[i][j] = read(Text1(12 * i + j)->text(), cellName(QStringLiteral("齐次坐标矩阵 D 的"), i + 1, j + 1),
                           12 * i + j);
    return d;
}

// Runs on each change of a figure box and ignores what the reader could not read, so half-typed
// input brings up no message. It also discards any transform applied before.
void Frms77shiyanqu::readFigure()
{
    CellReader read;
    VertexMatrix = typedFigure(read);
}

void Frms77shiyanqu::Text1_Change(int index)
{
    if (index == CountBox) {
        // The two changes of loading only count; every later one starts a new figure.
        if (++CountChanges <= 2)
            return;
        // A count on its way to a number ("-") opens no column yet.
        const double count = cellValue(Text1(CountBox)->text()).value_or(0.0);
        // Clearing a filled box re-enters Text1_Change and so updates VertexMatrix too. All boxes
        // are opened first, because the previous count may have closed columns that the new one
        // needs.
        for (int k = 0; k < CountBox; ++k) {
            Text1(k)->clear();
            Text1(k)->setEnabled(true);
            widgets::setBackColour(Text1(k), QColor(255, 255, 255));
        }
        Picture1->clear();
        setIdentity();
        for (int k = 0; k < MaxVertices; ++k) {
            if (columnTakesInput(count, k))
                continue;
            // Closes the whole column: for k = 3 these are boxes 3, 15 and 27.
            for (int i = 0; i < 3; ++i) {
                Text1(12 * i + k)->setEnabled(false);
                widgets::setBackColour(Text1(12 * i + k), QColor(190, 190, 190));
            }
        }
        return;
    }
    // Changes in the matrix boxes have no effect here; Command2_Click reads them when it is
    // clicked.
    if (index < CountBox)
        readFigure();
}

void Frms77shiyanqu::Command1_Click()
{
    // D follows its boxes (or a transformation of them), so a box that is no number is
    // refused before anything is drawn.
    CellReader read;
    // Read only to check the boxes; the drawing uses VertexMatrix, which differs from them after a
    // transform.
    typedFigure(read);
    const double count = read(Text1(CountBox)->text(), QStringLiteral("顶点数"), CountBox);
    if (refuseCell(read, Text1))
        return;
    const std::vector<QPointF> path = polygonPath(VertexMatrix, count);
    // Starting at 1 means a path of fewer than two points draws nothing. The picture is not
    // cleared, so a transformed figure is added to what is already there.
    for (std::size_t k = 1; k < path.size(); ++k)
        Picture1->line(path[k - 1].x(), path[k - 1].y(), path[k].x(), path[k].y());
}

void Frms77shiyanqu::Command2_Click()
{
    CellReader read;
    typedFigure(read);
    Matrix3 a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[i][j] = read(Text1(MatrixBox + 3 * i + j)->text(),
                           cellName(QStringLiteral("变换矩阵 A 的"), i + 1, j + 1), MatrixBox + 3 * i + j);
    if (refuseCell(read, Text1))
        return;
    TransformMatrix = a;
    // Works on the current figure, so a second click applies A again to the first result. Nothing
    // is drawn until Command1_Click.
    VertexMatrix = transformFigure(TransformMatrix, VertexMatrix);
}

void Frms77shiyanqu::Command3_Click()
{
    CellReader read;
    const Figure typed = typedFigure(read);
    read(Text1(CountBox)->text(), QStringLiteral("顶点数"), CountBox);
    if (refuseCell(read, Text1))
        return;
    // Comes after the refusal, so a bad box leaves both the drawing and the transformed figure as
    // they were.
    Picture1->clear();
    VertexMatrix = typed;
    // Each box is written back in the window's number format; a fraction stays a
    // fraction (reduced), since no decimal of 1/3 is the value computed with.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < MaxVertices; ++j) {
            QLineEdit *box = Text1(12 * i + j);
            const std::optional<Ratio> exact = cellFraction(box->text());
            // A text that really changes triggers readFigure, so VertexMatrix ends up read from
            // the rewritten boxes.
            box->setText(exact && box->text().contains(QLatin1Char('/')) ? fractionText(*exact)
                                                                         : numberText(typed[i][j]));
        }
    Command1_Click();
}

} // namespace experiments
