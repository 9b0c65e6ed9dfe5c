/*
 * Turns a typed 2×2 determinant into its column vectors, value and area, applies column additions
 * to it and draws both parallelograms. A change in boxes 0 to 3 enters Text1_Change, which reads
 * TypedMatrix, copies it to ResultMatrix and empties the command and result boxes. Command2_Click
 * computes from ResultMatrix, writes the result boxes and reads them back, so that additions
 * chain. Command1_Click draws both matrices at one scale and leaves the corners in FigurePoints.
 * The zoom buttons redraw from those corners and not from the matrices, so a drawing has to come
 * first.
 */
#include "experiments/plane_areas/frms1shiyanqu.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/plane_areas/hlsjs.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace experiments {

using platform::setGeometryTwips;

// All seven points lie at the origin until the first drawing, so zooming before it gives lines of
// no length.
std::array<QPointF, 7> Frms1shiyanqu::FigurePoints{};

namespace {
const QString Folder = QStringLiteral(":/content/experiments/frms1shiyanqu/");

QLabel *fixedLabel(QWidget *parent, const QString &text, double left, double top, double width, double height,
                   double points = 12)
{
    auto *label = new QLabel(text, parent);
    label->setFont(songFont(points, true));
    setGeometryTwips(label, left, top, width, height);
    return label;
}
} // namespace

Frms1shiyanqu::Frms1shiyanqu()
{
    setWindowTitle(QStringLiteral("平面图形面积的研究实验区"));
    paintArea(this);

    // The boxes are made at a provisional place and positioned below. Their signals are live from
    // here on, and Text1_Change uses labels and the Picture1 that are created later, so no box may
    // be given text inside this constructor.
    for (int n = 0; n <= 10; ++n) {
        // The condition picks the three command boxes, 4, 5 and 7, for the larger type; the
        // entries and results get 12 points.
        Text1.set(n, areaBox(this, 0, 0, 855, 375, n >= 4 && n != 6 && n != 8 && n != 9 && n != 10 ? 15.75 : 12));
        Text1(n)->installEventFilter(this);
        connect(Text1(n), &QLineEdit::textChanged, this, [this, n] { Text1_Change(n); });
    }
    // Boxes 0 to 3 hold the entries row by row, so 0 and 2 form the first column, 1 and 3 the
    // second.
    setGeometryTwips(Text1(0), 7200, 120, 855, 375);
    setGeometryTwips(Text1(1), 8160, 120, 855, 375);
    setGeometryTwips(Text1(2), 7200, 600, 855, 375);
    setGeometryTwips(Text1(3), 8160, 600, 855, 375);
    barLine(this, 7080, 120, 960);
    barLine(this, 9120, 120, 960);

    Label4.set(9, fixedLabel(this, QStringLiteral("第一步  请在下列输入框中任意输入一个行列式"), 600, 400, 5490, 300));
    cellHintLabel(this, 1080, 760);
    Label4.set(10, fixedLabel(this, QStringLiteral("D ="), 6240, 360, 660, 315));
    Label4.set(11, fixedLabel(this, QStringLiteral("则行列式 D 的两个列向量分别为"), 120, 1605, 3840, 300));

    // The fixed text around the column vectors: α = ( … ), β = ( … ).
    // α = ( entries ), β = ( entries ): formula pictures with the entries between.
    for (int n = 0; n <= 3; ++n) {
        auto *label = new QLabel(this);
        label->setFont(songFont(12, true));
        label->setAlignment(Qt::AlignCenter);
        Laby.set(n, label);
    }
    // Left edge, in twips, of the next piece of the formula. Both lambdas advance it, so the calls
    // below must stay in reading order.
    double x = 3840;
    auto place = [&](const QString &file) {
        QWidget *picture = formulaPicture(Folder + file, this, x, 1140, 1.2);
        x += platform::pixelsToTwips(picture->width());
    };
    auto column = [&](int top, int bottom) {
        setGeometryTwips(Laby(top), x, 1320, 855, 375);
        setGeometryTwips(Laby(bottom), x, 1920, 855, 375);
        x += 855;
    };
    place(QStringLiteral("alpha.svg"));
    column(0, 2);
    place(QStringLiteral("beta.svg"));
    column(1, 3);
    place(QStringLiteral("close.svg"));

    // The value and the area follow the vectors.
    const double shift = std::max(0.0, x + 200 - 7920);
    Label4.set(12, fixedLabel(this, QStringLiteral("D ="), 7920 + shift, 1560, 660, 315));
    Label4.set(13, fixedLabel(this, QString(), 8520 + shift, 1560, 1100, 315));
    Label4.set(14, fixedLabel(this, QStringLiteral("S ="), 9600 + shift, 1560, 540, 315));
    Label4.set(15, fixedLabel(this, QString(), 10320 + shift, 1560, 1800, 315));
    Label4.set(16, fixedLabel(this, QStringLiteral("第二步  对行列式 D 的列作倍加运算，"), 600, 2400, 4900, 300));
    Label4.set(42, fixedLabel(this, QStringLiteral("请在下列输入框中输入命令"), 5520, 2400, 3420, 300));
    // Each "c" ends where its subscript box begins, so that the box covers no part of it.
    Label4.set(17, fixedLabel(this, QStringLiteral("c"), 2160, 2640, 480, 840, 32));
    Label4.set(19, fixedLabel(this, QStringLiteral("+"), 3030, 3000, 330, 315, 15.75));
    Label4.set(18, fixedLabel(this, QStringLiteral("c"), 5160, 2640, 480, 840, 32));
    for (int n : {17, 18}) {
        Label4(n)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont italic = Label4(n)->font();
        italic.setItalic(true);
        italic.setBold(false);
        Label4(n)->setFont(italic);
    }
    // In the command c_i + k c_j, box 5 is i, box 4 is k and box 7 is j.
    setGeometryTwips(Text1(5), 2640, 3240, 375, 495);
    setGeometryTwips(Text1(4), 3360, 2970, 1695, 495);
    setGeometryTwips(Text1(7), 5640, 3240, 375, 525);

    Command2 = areaButton(QStringLiteral("确 定"), this, 6240, 2960);
    Label4.set(20, fixedLabel(this, QStringLiteral("D ="), 8280, 3000, 900, 315));
    // The result boxes are not numbered in reading order: 10 and 9 are the upper row, 8 and 6 the
    // lower. readResult and Command2_Click rely on the same layout.
    setGeometryTwips(Text1(10), 9120, 2760, 1095, 375);
    setGeometryTwips(Text1(9), 9960 + 120, 2760, 1095, 375);
    setGeometryTwips(Text1(8), 9120, 3240, 1095, 375);
    setGeometryTwips(Text1(6), 9960 + 120, 3240, 1095, 375);
    barLine(this, 9000, 2760, 3600);
    barLine(this, 11160 + 120, 2760, 3600);

    Picture1 = new widgets::DrawingBox(this);
    setGeometryTwips(Picture1, 2040, 4080, 9600, 6400);
    Picture1->setBackColour(boxColour());

    Command1 = areaButton(QStringLiteral("绘图验证"), this, 11640 + 300, 840 + 4000);
    Command4 = areaButton(QStringLiteral("放 大"), this, 11640 + 300, 1320 + 4400);
    Command5 = areaButton(QStringLiteral("缩 小"), this, 11640 + 300, 1800 + 4800);
    Command3 = areaButton(QStringLiteral("计算器"), this, 11640 + 300, 2280 + 5200);
    connect(Command2, &QPushButton::clicked, this, &Frms1shiyanqu::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Frms1shiyanqu::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Frms1shiyanqu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frms1shiyanqu::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &Frms1shiyanqu::Command3_Click);
}

// Brings the window to its empty state. QLineEdit reports no change when an already empty box is
// cleared, hence the direct call of Text1_Change, which sets the labels and matrices even on a
// first load.
void Frms1shiyanqu::formLoad()
{
    // The outer frame, title bar included, from the screen's corner.
    setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - 600);
    for (int n = 0; n <= 10; ++n)
        Text1(n)->clear();
    for (int n = 0; n <= 3; ++n)
        Laby(n)->clear();
    // Emptying the determinant shows D and S as 0 and zeroes both matrices.
    Text1_Change(0);
    // The user can't type in the result boxes, while setText still works on them.
    for (int n : {8, 9, 10, 6})
        Text1(n)->setEnabled(false);
    ZoomFactor = 1;
}

// The braced list is evaluated left to right, so the cells go through the reader in the order 0,
// 1, 2, 3.
Matrix2 Frms1shiyanqu::readTyped(CellReader &read) const
{
    auto cell = [&](int box, int row, int column) {
        return read(Text1(box)->text(), cellName(QStringLiteral("行列式 D 的"), row, column), box);
    };
    return {{{cell(0, 1, 1), cell(1, 1, 2)}, {cell(2, 2, 1), cell(3, 2, 2)}}};
}

Matrix2 Frms1shiyanqu::readResult() const
{
    // A box without a readable value counts as 0.
    auto cell = [&](int box) { return cellValue(Text1(box)->text()).value_or(0.0); };
    return {{{cell(10), cell(9)}, {cell(8), cell(6)}}};
}

void Frms1shiyanqu::Text1_Change(int n)
{
    // Only the entries of D matter here. This return also ends the nested calls set off when the
    // loop below clears boxes 4 to 10, and those set off when Command2_Click fills the result
    // boxes.
    if (n < 0 || n > 3)
        return;
    Laby(n)->setText(Text1(n)->text());
    CellReader read;
    TypedMatrix = readTyped(read);
    if (read.refused()) {
        // Nothing is computed from a cell that is no number, so nothing is shown.
        Label4(13)->clear();
        Label4(15)->clear();
    } else {
        const double d = determinant2(TypedMatrix);
        Label4(13)->setText(numberText(d) + QStringLiteral(","));
        Label4(15)->setText(numberText(std::abs(d)) + QStringLiteral("。"));
    }
    // A new D makes the old command, result and drawing stale. ResultMatrix starts again from the
    // typed entries, so the next addition is the first of a new chain.
    for (int m = 4; m <= 10; ++m)
        Text1(m)->clear();
    ResultMatrix = TypedMatrix;
    Picture1->clear();
    ZoomFactor = 1;
}

// Performs c_i + k c_j in three checked stages: D, then i and j, then k. Each refusal returns
// before a result box is written, so the earlier result stays. With rows (1, 2) and (3, 4), i = 1,
// j = 2 and k = 2, the first column becomes 1 + 2·2 = 5 and 3 + 2·4 = 11, and the value stays 5·4
// − 2·11 = −2.
void Frms1shiyanqu::Command2_Click()
{
    // The additions act on the typed determinant, which must read first.
    CellReader typed;
    // Only the refusal is of interest; the entries used below come from ResultMatrix.
    readTyped(typed);
    if (refuseCell(typed, Text1))
        return;
    CellReader read;
    const double i = read(Text1(5)->text(), QStringLiteral("列标 i"), 5);
    const double j = read(Text1(7)->text(), QStringLiteral("列标 j"), 7);
    if (refuseCell(read, Text1))
        return;
    // Adding k times a column to itself would multiply the determinant by 1 + k instead of keeping
    // it, so this is turned away before k is even read.
    if (i == j) {
        platform::msgBox(equalColumnsMessage());
        return;
    }
    const double k = read(Text1(4)->text(), QStringLiteral("倍数 k"), 4);
    if (refuseCell(read, Text1))
        return;
    // k reaches the sum as a double and, where exactCellValue yields one, as a Ratio too; a double
    // holds a fraction such as 1/3 only approximately.
    const std::optional<Ratio> exactK = exactCellValue(Text1(4)->text());
    auto sum = [&](double a, double c) { return numberText(roundedColumnSum(a, c, k, exactK)); };
    // The state after the previous addition, or the typed entries if there was none.
    const Matrix2 b = ResultMatrix;
    // The target column gets the sums and the other is written unchanged, so that all four boxes
    // are filled for readResult.
    if (i == 1) {
        Text1(10)->setText(sum(b[0][0], b[0][1]));
        Text1(8)->setText(sum(b[1][0], b[1][1]));
        Text1(9)->setText(numberText(b[0][1]));
        Text1(6)->setText(numberText(b[1][1]));
    } else if (i == 2) {
        Text1(9)->setText(sum(b[0][1], b[0][0]));
        Text1(6)->setText(sum(b[1][1], b[1][0]));
        Text1(10)->setText(numberText(b[0][0]));
        Text1(8)->setText(numberText(b[1][0]));
    }
    // Taken back from the boxes, so the next addition continues from the numbers as displayed,
    // rounding included.
    ResultMatrix = readResult();
}

// Draws each axis as a row of points one unit apart. Both loops count upwards, so they need
// visibleArea to give the smaller coordinate as left and top.
void Frms1shiyanqu::drawAxes()
{
    // Across the whole box, which shows more than the area asked for along its longer
    // side (a unit is as long across as up).
    const QRectF seen = Picture1->visibleArea();
    for (int t = static_cast<int>(std::floor(seen.left())); t <= seen.right(); ++t)
        Picture1->point(t, 0);
    for (int t = static_cast<int>(std::floor(seen.top())); t <= seen.bottom(); ++t)
        Picture1->point(0, t);
}

namespace {
// The far vertex of the parallelogram on u1 and u2, reached from u2 along u1.
QPointF farVertex(const QPointF &u1, const QPointF &u2)
{
    // A vertical u1 has no slope to divide by, so its y is added directly.
    if (u1.x() == 0)
        return {u2.x(), u1.y() + u2.y()};
    // The arctangent covers only directions to the right, so sigma turns the step round when u1
    // points left. For u1 = (−3, 4) the length is 5, the cosine 0.6 and the sine −0.8; with sigma
    // = −1 the step is (−3, 4), which makes the vertex u1 + u2.
    const double theta = std::atan(u1.y() / u1.x());
    const double sigma = u1.x() < 0 ? -1 : 1;
    const double length = std::hypot(u1.x(), u1.y());
    return {u2.x() + sigma * length * std::cos(theta), u2.y() + sigma * length * std::sin(theta)};
}
} // namespace

void Frms1shiyanqu::Command1_Click()
{
    CellReader read;
    const Matrix2 typed = readTyped(read);
    if (refuseCell(read, Text1))
        return;
    Picture1->clear();
    TypedMatrix = typed;
    // The largest absolute entry of both matrices sets one common scale; a scale for each would
    // make equal areas look different.
    double m = 0;
    for (const Matrix2 *matrix : {&ResultMatrix, &TypedMatrix})
        for (const auto &row : *matrix)
            for (double v : row)
                m = std::max(m, std::abs(v));
    // The vertical range runs from 3000 down to −3000, so that positive y points up. redrawZoomed
    // sets no scale of its own.
    Picture1->setScale(-3000, 3000, 3000, -3000);
    drawAxes();
    const double s = drawingScale(m);
    // The columns are the sides: rows (1, 2) and (3, 4) give u1 = s·(1, 3), u2 = s·(2, 4) and v =
    // s·(3, 7). The corners are stored as u1, v, u2 from index first, the order redrawZoomed
    // expects.
    auto figure = [&](const Matrix2 &a, const QColor &colour, int first) {
        const QPointF u1(s * a[0][0], s * a[1][0]);
        const QPointF u2(s * a[0][1], s * a[1][1]);
        const QPointF v = farVertex(u1, u2);
        Picture1->line(0, 0, u1.x(), u1.y(), colour);
        Picture1->line(0, 0, u2.x(), u2.y(), colour);
        Picture1->line(u2.x(), u2.y(), v.x(), v.y(), colour);
        Picture1->line(u1.x(), u1.y(), v.x(), v.y(), colour);
        FigurePoints[first] = u1;
        FigurePoints[first + 1] = v;
        FigurePoints[first + 2] = u2;
    };
    // Green goes first, so blue lies over it where sides coincide, as with the column an addition
    // leaves alone.
    figure(ResultMatrix, QColor(0, 255, 0), 4);
    figure(TypedMatrix, QColor(0, 0, 255), 1);
    FigurePoints[0] = QPointF(0, 0);
}

// Multiplies the stored corners, which stay as drawn, so successive zooms don't build on each
// other's rounding. The origin is the fixed point.
void Frms1shiyanqu::redrawZoomed()
{
    Picture1->clear();
    drawAxes();
    std::array<QPointF, 7> p;
    for (int i = 0; i < 7; ++i)
        p[i] = FigurePoints[i] * ZoomFactor;
    auto line = [&](int a, int b, const QColor &colour) {
        Picture1->line(p[a].x(), p[a].y(), p[b].x(), p[b].y(), colour);
    };
    const QColor green(0, 255, 0), blue(0, 0, 255);
    line(0, 4, green);
    line(0, 6, green);
    line(4, 5, green);
    line(6, 5, green);
    line(0, 3, blue);
    line(1, 2, blue);
    line(2, 3, blue);
    line(0, 1, blue);
}

void Frms1shiyanqu::Command4_Click()
{
    // Steps are a fifth of the size first drawn, not of the current one: a corner at 1000 goes to
    // 1200, then 1400.
    ZoomFactor += 0.2;
    redrawZoomed();
}

void Frms1shiyanqu::Command5_Click()
{
    ZoomFactor -= 0.2;
    redrawZoomed();
}

void Frms1shiyanqu::Command3_Click() { platform::show<hlsjs>(); }

bool Frms1shiyanqu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int n = 0; n <= 10; ++n) {
                if (watched != Text1(n))
                    continue;
                // Enter leads through 0, 1, 2, 3, 4 and on to 7, and from 5 to 4; elsewhere the
                // focus stays. The key press is not consumed but handed on to the base class.
                const int next = n <= 3 ? n + 1 : n == 5 ? 4 : n == 4 ? 7 : -1;
                if (next >= 0)
                    Text1(next)->setFocus(Qt::TabFocusReason);
            }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace experiments
