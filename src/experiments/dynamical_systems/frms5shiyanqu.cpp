/*
 * Draws the orbit of a starting vector under repeated multiplication by a 2x2 matrix, as coloured
 * dots on a plane. The constructor lays out the cells, buttons and plane, and formLoad sets the
 * scale that the drawing coordinates rely on. A draw reads all six cells through one reader, lets
 * the model compute the states and adds their dots to what is already there, while the two
 * generator buttons only fill the matrix cells. The running count of draws picks the colours and
 * outlasts an erase.
 */
#include "experiments/dynamical_systems/frms5shiyanqu.h"

#include "data/shared_state.h"
#include "experiments/area_widgets.h"
#include "experiments/dynamical_systems/frms5jisuanqi.h"
#include "experiments/experiment_area.h"
#include "experiments/numbers_model.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QScreen>

namespace experiments {

Frms5shiyanqu::Frms5shiyanqu()
{
    setWindowTitle(QStringLiteral("离散动力系统实验区"));
    paintArea(this);

    captionLabel(
        this,
        QStringLiteral("请输入动力系统 <i>x</i><sub><i>k</i>+1</sub> = <i>A</i><i>x</i><sub><i>k</i></sub> 的矩阵"),
        720, 840);
    captionLabel(this, QStringLiteral("<i>A</i> ="), 4500, 870);
    matrixBrackets(this, 5220, 380, 2760, 1160);
    // The matrix cells run row by row: 0 and 1 are the top row, 2 and 3 the bottom one.
    // Command1_Click and writeMatrix both rely on this order; cells 4 and 5 hold the vector.
    Text1.set(0, areaBox(this, 5400, 480, 1095, 375));
    Text1.set(1, areaBox(this, 6720, 480, 1095, 375));
    Text1.set(2, areaBox(this, 5400, 1080, 1095, 375));
    Text1.set(3, areaBox(this, 6720, 1080, 1095, 375));
    captionLabel(this, QStringLiteral("，和初始向量"), 8100, 840);
    captionLabel(this, QStringLiteral("<i>x</i><sub>0</sub> ="), 9800, 870);
    matrixBrackets(this, 10500, 380, 1440, 1160);
    Text1.set(4, areaBox(this, 10680, 480, 1095, 375));
    Text1.set(5, areaBox(this, 10680, 1080, 1095, 375));

    cellHintLabel(this, 720, 1230);
    Command4 = areaButton(QStringLiteral("生成实特征值矩阵"), this, 720, 1680, 2775, 495);
    Command3 = areaButton(QStringLiteral("生成复特征值矩阵"), this, 3480, 1680, 2775, 495);
    Command1 = areaButton(QStringLiteral("绘  图"), this, 6240, 1680, 2055, 495);
    Command2 = areaButton(QStringLiteral("擦  除"), this, 8280, 1680, 2055, 495);
    Command5 = areaButton(QStringLiteral("计算器"), this, 10320, 1680, 2055, 495);

    Picture1 = new widgets::DrawingBox(this);
    Picture1->setBackColour(QColor(224, 224, 224));
    platform::setGeometryTwips(Picture1, 480, 2400, 12000, 8000);

    // Enter walks through the cells in index order; from cell 5 it only moves the focus to the
    // draw button and does not press it.
    for (int index = 0; index <= 5; ++index)
        connect(Text1(index), &QLineEdit::returnPressed, this, [this, index] {
            if (index < 5)
                Text1(index + 1)->setFocus();
            else
                Command1->setFocus();
        });
    connect(Command1, &QPushButton::clicked, this, &Frms5shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms5shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms5shiyanqu::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frms5shiyanqu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frms5shiyanqu::Command5_Click);
}

void Frms5shiyanqu::formLoad()
{
    // The window is as large as its plane and controls, without an empty band.
    placeAroundContent(this);
    // Coordinates reach 4000 either way from the origin, so the axes, which end at 3000, stop
    // short of the edge.
    Picture1->setScale(-4000, 4000, 4000, -4000);
    for (QLineEdit *box : Text1)
        box->clear();
    platform::Randomize();
    data::shared().TestStartStamp = platform::stampText(platform::Now());
}

// Lays each axis as 6001 single dots. The vertical axis comes second, so the origin ends in its
// colour.
void Frms5shiyanqu::drawAxes(const QColor &xAxis, const QColor &yAxis, int pixels)
{
    for (int t = -3000; t <= 3000; ++t)
        Picture1->dot(t, 0, xAxis, pixels);
    for (int t = -3000; t <= 3000; ++t)
        Picture1->dot(0, t, yAxis, pixels);
}

void Frms5shiyanqu::Command1_Click()
{
    // A cell that is no number draws nothing: no count, no axes, no dots.
    CellReader read;
    const SystemMatrix a =
        readSystemMatrix(read, {Text1(0)->text(), Text1(1)->text(), Text1(2)->text(), Text1(3)->text()});
    // The tags 4 and 5 are the cells' indexes in Text1; refuseCell uses the tag to find the box
    // that gets the focus.
    const Vector2 x0{read(Text1(4)->text(), QStringLiteral("初始向量的第1个分量"), 4),
                     read(Text1(5)->text(), QStringLiteral("初始向量的第2个分量"), 5)};
    if (refuseCell(read, Text1))
        return;
    // Counted before the eigenvalues are known, so a matrix turned down below for equal
    // eigenvalues also uses up a number, and the axes are drawn for it too.
    ++DrawCount;
    fill_ = QColor(0, 0, 0);
    // Earlier trajectories stay: the plane is not cleared.
    drawAxes(QColor(255, 0, 0), QColor(0, 0, 255), 2);
    // The type needs its namespace here because the member Trajectory hides it inside the class.
    const experiments::Trajectory t = trajectory(a, x0);
    if (t.equalEigenvalues) {
        platform::msgBox(QStringLiteral("两个特征值相等，矩阵不能对角化，请重新输入！！"));
        return;
    }
    // Complex eigenvalues leave Lambda1 and Lambda2 at their earlier values.
    if (!t.complex) {
        Lambda1 = t.lambda1;
        Lambda2 = t.lambda2;
    }
    // The member keeps the states unscaled; t.scale enters only through plotPoint.
    Trajectory = t.states;
    for (std::size_t k = 0; k < t.states.size(); ++k) {
        const Vector2 p = plotPoint(t.states[k], t.scale);
        Picture1->disc(p[0], p[1], 30, Picture1->foreColour(), fill_);
        // This colour is for the next dot: the one at k = 0 is filled black, and
        // dotColour(DrawCount, 1) then fills the one at k = 1.
        const auto rgb = dotColour(DrawCount, static_cast<int>(k) + 1);
        fill_ = QColor(rgb[0], rgb[1], rgb[2]);
    }
}

void Frms5shiyanqu::Command2_Click()
{
    // Only the picture and the fill colour start afresh. DrawCount, the last trajectory and the
    // eigenvalues stay, so the next draw carries on with the colour count.
    Picture1->clear();
    drawAxes(Picture1->foreColour(), Picture1->foreColour(), 1);
    fill_ = QColor(0, 0, 0);
}

void Frms5shiyanqu::writeMatrix(const SystemMatrix &m)
{
    Text1(0)->setText(numberText(m.a));
    Text1(1)->setText(numberText(m.b));
    Text1(2)->setText(numberText(m.c));
    Text1(3)->setText(numberText(m.d));
}

void Frms5shiyanqu::Command3_Click() { writeMatrix(generateComplexMatrix().matrix); }

// Unlike the complex case, this also stores the two eigenvalues. Neither generator draws anything
// or touches the vector cells.
void Frms5shiyanqu::Command4_Click()
{
    const GeneratedMatrix g = generateRealMatrix();
    Lambda1 = g.lambda1;
    Lambda2 = g.lambda2;
    writeMatrix(g.matrix);
}

void Frms5shiyanqu::Command5_Click()
{
    // Has to be worked out before show, after which the window would count as visible. A
    // calculator that is already open stays where the user put it.
    const bool opening = !platform::peek<Frms5jisuanqi>() || !platform::peek<Frms5jisuanqi>()->isVisible();
    Frms5jisuanqi *calculator = platform::show<Frms5jisuanqi>();
    // A calculator just opened stands beside the plane where the screen has room, so
    // that it covers no trajectory.
    const QPoint beside(frameGeometry().right() + platform::twipsToPixels(120), mapToGlobal(Picture1->pos()).y());
    if (opening && beside.x() + calculator->frameGeometry().width() <= screen()->availableGeometry().right())
        calculator->move(beside);
}

} // namespace experiments
