/*
 * Builds a calculator window with three separate computations: a power of P, the state after k
 * steps and a nonzero solution of a homogeneous system. Each button reads its boxes through a
 * CellReader, stops with a message if a cell is refused, and otherwise passes the numbers to
 * markov_area and writes the result into labels. Boxes 0 to 8 hold P, 9 to 11 the start vector, 12
 * and 13 the two counts and 14 to 22 the coefficients; the handlers rely on this numbering.
 */
#include "experiments/markov_chains/frms7shiyanqu.h"

#include "experiments/area_widgets.h"
#include "experiments/experiment_area.h"
#include "experiments/numbers_model.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments {

namespace {
// Column and Row are distances between box origins. Each exceeds the box size by 105, which is the
// gap left between neighbours.
constexpr double BoxWidth = 1095, BoxHeight = 375, Column = 1200, Row = 480;
const QString FaultyMatrix = QStringLiteral("系数矩阵有误，请重新输入！！");
} // namespace

Frms7shiyanqu::Frms7shiyanqu()
{
    setWindowTitle(QStringLiteral("马尔可夫链实验区"));
    paintArea(this);
    setFixedSizeTwips(11400, 6240);

    captionLabel(this, QStringLiteral("转移矩阵 <i>P</i> ="), 240, 660);
    // The bracket starts 180 left of the first box and spans 3840, ending at 5460, just beyond the
    // last box's right edge at 5295.
    matrixBrackets(this, 1620, 180, 3 * Column + 240, 3 * Row + 60);
    captionLabel(this, QStringLiteral("初始状态向量 <i>x</i><sub>0</sub> ="), 6000, 660);
    matrixBrackets(this, 8640, 180, BoxWidth + 360, 3 * Row + 60);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            Text1.set(3 * i + j, areaBox(this, 1800 + Column * j, 240 + Row * i, BoxWidth, BoxHeight));
        Text1.set(9 + i, areaBox(this, 8820, 240 + Row * i, BoxWidth, BoxHeight));
    }

    captionLabel(this, QStringLiteral("<i>P</i><sup><i>n</i></sup>：<i>n</i> ="), 240, 1860);
    Text1.set(12, areaBox(this, 1800, 1800, BoxWidth, BoxHeight));
    Command1 = areaButton(QStringLiteral("计 算"), this, 3000, 1770, 1300, 440);
    captionLabel(this, QStringLiteral("<i>P</i><sup><i>k</i></sup><i>x</i><sub>0</sub>：<i>k</i> ="), 6000, 1860);
    Text1.set(13, areaBox(this, 7560, 1800, BoxWidth, BoxHeight));
    Command2 = areaButton(QStringLiteral("计 算"), this, 8760, 1770, 1300, 440);
    matrixBrackets(this, 1620, 2340, 3 * Column + 240, 3 * 420 + 60);
    matrixBrackets(this, 8640, 2340, BoxWidth + 360, 3 * 420 + 60);
    // Result labels mirror the input numbering: 0 to 8 for the power by rows, 9 to 11 for the
    // state vector.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            Label1.set(3 * i + j, resultLabel(this, 1800 + Column * j, 2400 + 420 * i, BoxWidth, 360));
        Label1.set(9 + i, resultLabel(this, 8820, 2400 + 420 * i, BoxWidth, 360));
    }

    captionLabel(this, QStringLiteral("系数矩阵"), 240, 4500);
    matrixBrackets(this, 1620, 3900, 3 * Column + 240, 3 * Row + 60);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Text1.set(14 + 3 * i + j, areaBox(this, 1800 + Column * j, 3960 + Row * i, BoxWidth, BoxHeight));
    captionLabel(this, QStringLiteral("（当系数矩阵为2阶矩阵时，请输入在左上角）"), 240, 5520, 10.5);
    cellHintLabel(this, 240, 5820);
    Command3 = areaButton(QStringLiteral("求非零解"), this, 5700, 4380, 1700, 500);
    captionLabel(this, QStringLiteral("<i>x</i> ="), 7900, 4500);
    matrixBrackets(this, 8640, 3900, BoxWidth + 360, 3 * Row + 60);
    for (int i = 0; i < 3; ++i)
        Label1.set(12 + i, resultLabel(this, 8820, 3960 + Row * i, BoxWidth, 360));

    // Connected only after all 23 boxes have been created, since the loop dereferences each of
    // them.
    for (int index = 0; index <= 22; ++index) {
        QLineEdit *box = Text1(index);
        connect(box, &QLineEdit::textChanged, this, [this, index] { Text1_Change(index); });
        // Enter moves on to the next box, as far as the last coefficient.
        if (index < 22)
            connect(box, &QLineEdit::returnPressed, this, [this, index] { Text1(index + 1)->setFocus(); });
    }
    connect(Command1, &QPushButton::clicked, this, &Frms7shiyanqu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frms7shiyanqu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms7shiyanqu::Command3_Click);
}

void Frms7shiyanqu::formLoad()
{
    platform::moveTwips(this, 400, 400);
    // Each setText that alters a box triggers Text1_Change while later boxes still hold their
    // former text. The last alteration leaves BaseMatrix and StartVector in step with the zeros.
    for (QLineEdit *box : Text1)
        box->setText(QStringLiteral("0"));
    for (QLabel *label : Label1)
        label->setText(QStringLiteral("0"));
}

// Rereads P and x0 in full whichever box changed. The reader is dropped without refuseCell, so a
// half-typed number brings up no message.
void Frms7shiyanqu::Text1_Change(int)
{
    CellReader read;
    readBase(read, true);
}

void Frms7shiyanqu::readBase(CellReader &read, bool withStart)
{
    // Takes the refusals of x0 when the caller does not need the vector. StartVector is still
    // filled, but a bad cell in it then cannot block the caller.
    CellReader unused;
    CellReader &start = withStart ? read : unused;
    // Cell names count from 1 for the messages, while box indices count from 0.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            BaseMatrix[i][j] =
                read(Text1(3 * i + j)->text(), cellName(QStringLiteral("转移矩阵 P 的"), i + 1, j + 1), 3 * i + j);
        StartVector[i] = start(Text1(9 + i)->text(), QStringLiteral("初始状态向量的第%1个分量").arg(i + 1), 9 + i);
    }
}

// A count typed into a box, or a message when it is no count the window can run. P (and
// for P^k x0 the vector x0) must read too.
std::optional<long> Frms7shiyanqu::countIn(int box)
{
    CellReader read;
    // Only the count in box 13 goes with x0, so a faulty start vector does not stop the
    // computation of P^n.
    readBase(read, box == 13);
    const double count = read(Text1(box)->text(), box == 12 ? QStringLiteral("幂次 n") : QStringLiteral("步数 k"), box);
    if (refuseCell(read, Text1))
        return std::nullopt;
    // Conversion comes after the refusal check, so this message concerns only numbers outside the
    // range, such as 40000.
    const auto n = platform::toInt16(count);
    if (!n) {
        platform::msgBox(QStringLiteral("次数超出范围，请输入 -32768 到 32767 之间的整数！！"));
        return std::nullopt;
    }
    return *n;
}

void Frms7shiyanqu::Command1_Click()
{
    // An empty result means the message has already been shown; the previous figures stay in the
    // labels.
    const auto n = countIn(12);
    if (!n)
        return;
    // BaseMatrix is current because countIn has just reread it. With n at 0 or below, matrixPower
    // takes no step and the identity matrix appears.
    const Matrix3 r = markov_area::power(BaseMatrix, *n);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Label1(3 * i + j)->setText(numberText(r[i][j]));
}

void Frms7shiyanqu::Command2_Click()
{
    const auto k = countIn(13);
    if (!k)
        return;
    // P multiplies x0 from the left, so column j of P holds the shares leaving state j. With k at
    // 0 or below the start vector itself is shown.
    const Vector3 y = markov_area::stateAfter(BaseMatrix, StartVector, *k);
    for (int g = 0; g < 3; ++g)
        Label1(9 + g)->setText(numberText(y[g]));
}

void Frms7shiyanqu::Command3_Click()
{
    // A local matrix keeps the coefficients apart from P, which the other two buttons use.
    Matrix3 a{};
    CellReader read;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[i][j] = read(Text1(14 + 3 * i + j)->text(), cellName(QStringLiteral("系数矩阵的"), i + 1, j + 1),
                           14 + 3 * i + j);
    if (refuseCell(read, Text1))
        return;
    // The last unknown is set to 1 and the vector divided by its sum. A first row of -1 and 4 with
    // an empty third row of zeros gives 4 and 1, hence 4/5 and 1/5.
    const markov_area::Solution s = markov_area::nonzeroSolution(a);
    switch (s.result) {
    case markov_area::SolveResult::NoMatrix:
        platform::msgBox(QStringLiteral("请输入系数矩阵！！"));
        return;
    // Reported when the needed divisor is zero or the components cannot be scaled to sum 1. The
    // labels keep their earlier result.
    case markov_area::SolveResult::Faulty:
        platform::msgBox(FaultyMatrix);
        return;
    case markov_area::SolveResult::Solved:
        break;
    }
    Label1(12)->setText(numberText(s.x[0]));
    // With two variables the second value is stored in x[2], so the middle label is blanked and
    // the answer stands in labels 12 and 14.
    Label1(13)->setText(s.twoVariables ? QString() : numberText(s.x[1]));
    Label1(14)->setText(numberText(s.x[2]));
}

} // namespace experiments
