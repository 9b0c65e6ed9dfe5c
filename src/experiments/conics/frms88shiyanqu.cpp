#include "experiments/conics/frms88shiyanqu.h"

#include "experiments/area_widgets.h"
#include "experiments/conics/conic_model.h"
#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/numbers_model.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRectF>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace experiments {

using platform::setGeometryTwips;

namespace {
// Each box's designed text, which it takes again when it holds no value it can use.
const QString Defaults[3] = {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0")};
// The names a refusal gives the boxes.
const QString BoxNames[3] = {QStringLiteral("参数 m"), QStringLiteral("参数 n"), QStringLiteral("角度 θ")};

// The hint that fractions are read stands in the input frame's title line, after its
// caption and just above the boxes it speaks of.
constexpr double HintLeft = 1900, HintTop = 135;

// A text without any value: nothing, or a sign still waiting for its digits.
bool blankOrSign(const QString &text)
{
    const QString t = platform::trimShownBlanks(text);
    return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+");
}

// The number a box holds, read as every work window reads a cell ("1/2" is one half);
// nothing while it holds no number ("-", "1/", "2x") or nothing at all.
std::optional<double> boxValue(const QLineEdit *box)
{
    if (cellIsEmpty(box->text()))
        return std::nullopt;
    return cellValue(box->text());
}

// m and n are never 0: a box without a value, or whose value is 0, is no side yet.
std::optional<double> sideIn(const QLineEdit *box)
{
    const std::optional<double> v = boxValue(box);
    if (!v || *v == 0)
        return std::nullopt;
    return v;
}

QLabel *equationLabel(QWidget *parent, const QString &text, double left, double top, double width,
                      Qt::Alignment alignment, const QColor &colour = Qt::black)
{
    QLabel *label = resultLabel(parent, left, top, width, 375);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setText(text);
    setTextColour(label, colour);
    return label;
}

QFrame *fractionBar(QWidget *parent, double left, double top, double width)
{
    auto *bar = new QFrame(parent);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    setGeometryTwips(bar, left, top, width, 30);
    return bar;
}
} // namespace

Frms88shiyanqu::Frms88shiyanqu()
{
    setWindowTitle(QStringLiteral("二次曲线几何性质的研究实验区"));
    paintArea(this);

    Frame3 = new QGroupBox(QStringLiteral("参数输入区"), this);
    Frame3->setFont(kaiFont(14.25));
    Frame3->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(128,128,255); }"));
    setGeometryTwips(Frame3, 240, 120, 7215, 975);
    auto letter = [this](const QString &html, double left) {
        QLabel *label = captionLabel(Frame3, html, left, 480);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(15.75);
        font.setBold(true);
        font.setItalic(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: black;"));
        label->adjustSize();
    };
    letter(QStringLiteral("m"), 240);
    letter(QStringLiteral("n"), 2640);
    letter(QStringLiteral("θ"), 4850);
    const double boxLefts[3] = {720, 3000, 5400};
    const double barLefts[3] = {2040, 4320, 6720};
    const QString designed[3] = {Defaults[0], Defaults[1], QStringLiteral("0")};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(designed[i], Frame3);
        box->setFont(songFont(12, true));
        box->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: rgb(224,224,224); }"));
        setGeometryTwips(box, boxLefts[i], 480, 1695, 375);
        Text1.set(i, box);
        auto *bar = new QScrollBar(Qt::Vertical, Frame3);
        bar->setRange(i == 2 ? 0 : -30, i == 2 ? 180 : 30);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
        setGeometryTwips(bar, barLefts[i], 480, 375, 375);
        VScroll1.set(i, bar);
    }

    Frame1 = new QWidget(this);
    setGeometryTwips(Frame1, 7680, 120, 5175, 1095);
    captionLabel(Frame1, QStringLiteral("标准方程"), 240, 450);
    Label4.set(3, equationLabel(Frame1, QString(), 1440, 420, 495, Qt::AlignHCenter));
    xSquared = captionLabel(Frame1, QStringLiteral("<i>x</i><sup>2</sup>"), 1990, 120);
    xBar = fractionBar(Frame1, 1800, 590, 735);
    Label4.set(0, equationLabel(Frame1, QStringLiteral("9"), 1800, 640, 735, Qt::AlignHCenter));
    Label4.set(1, equationLabel(Frame1, QStringLiteral("+"), 2640, 420, 495, Qt::AlignHCenter));
    ySquared = captionLabel(Frame1, QStringLiteral("<i>y</i><sup>2</sup>"), 3385, 120);
    yBar = fractionBar(Frame1, 3195, 590, 735);
    Label4.set(2, equationLabel(Frame1, QStringLiteral("4"), 3195, 640, 735, Qt::AlignHCenter));
    equalsOne = captionLabel(Frame1, QStringLiteral("= 1"), 4080, 450);

    Picture1 = new widgets::DrawingBox(this);
    Picture1->setBackColour(QColor(224, 224, 224));
    setGeometryTwips(Picture1, 240, 1200, 11000, 8100);

    Frame2 = new QWidget(this);
    setGeometryTwips(Frame2, 480, 8040, 11055, 855);
    captionLabel(Frame2, QStringLiteral("逆时针旋转"), 120, 320);
    Label7 = captionLabel(Frame2, QStringLiteral("0"), 1560, 320);
    turnedCaption = captionLabel(Frame2, QStringLiteral("度后的方程"), 1980, 320);
    const QColor blue(0, 0, 255);
    Label4.set(4, equationLabel(Frame2, QStringLiteral("0.11"), 3480, 270, 1335, Qt::AlignRight, blue));
    QLabel *x2 = captionLabel(Frame2, QStringLiteral("<i>x</i><sup>2</sup>"), 4880, 230);
    Label4.set(5, equationLabel(Frame2, QStringLiteral("+ 0"), 5325, 270, 1455, Qt::AlignRight, blue));
    QLabel *xy = captionLabel(Frame2, QStringLiteral("<i>xy</i>"), 6900, 270);
    Label4.set(6, equationLabel(Frame2, QStringLiteral("+ 0.25"), 7605, 270, 1575, Qt::AlignRight, blue));
    QLabel *y2 = captionLabel(Frame2, QStringLiteral("<i>y</i><sup>2</sup> = 1"), 9285, 230);
    turnedPieces = {{Label4(4), 3480}, {x2, 4880}, {Label4(5), 5325}, {xy, 6900}, {Label4(6), 7605}, {y2, 9285}};

    for (int i = 0; i < 3; ++i) {
        connect(Text1(i), &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(VScroll1(i), &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
    }
    // While a box is typed into, the figure keeps the last value it could use. Once the
    // student has finished, an empty box or a lone sign takes the box's default (m and n
    // also for a 0, which they never are), so that a negative m can be typed sign first;
    // a text that is no number ("2x", "1/") is refused by name and takes the default too.
    for (int i = 0; i < 3; ++i)
        defaultWhenEditingEnds(
            Text1(i), Defaults[i],
            [i](const QString &text) {
                if (i == 2)
                    return blankOrSign(text);
                const std::optional<double> v = cellValue(text);
                return blankOrSign(text) || (v && *v == 0);
            },
            BoxNames[i]);
    // m and n both negative is no conic: told when the student has finished the side,
    // never at the first digit of "-35".
    for (int i = 0; i < 2; ++i)
        whenEditingEnds(Text1(i), [this, i](const QString &) { refuseBothNegative(i); });
    cellHintLabel(Frame3, HintLeft, HintTop);
}

void Frms88shiyanqu::formLoad()
{
    const double W = platform::screenWidthTwips(), H = platform::screenHeightTwips();
    // The outer frame, title bar included, covers the screen above the task bar's strip.
    setFrameGeometryTwips(0, 0, W, H - 450);
    setGeometryTwips(Picture1, 240, 1200, W - 1600, H - 1095 - 855 - 1200);
    platform::moveTwips(Frame2, 240 + 100, 1200 + (H - 3150) + 60);
    ConicM = 3;
    ConicN = 2;
    ConicScale = conicScale(ConicM, ConicN);
    // The area opens with its figure: the axes and the default ellipse, not yet turned.
    ConicAngle = 0;
    huaquxian();
}

void Frms88shiyanqu::sideChanged(int index)
{
    const int other = 1 - index;
    // A text that is no side yet is still being typed ("-", "0.", "1/"): the conic stays
    // as it was until the box has a number or, when editing ends, its default.
    const std::optional<double> side = sideIn(Text1(index));
    if (!side)
        return;
    // Both negative: the conic stays as it was until the side is finished, which then
    // refuses it (refuseBothNegative).
    if (*side < 0 && sideValue(other) < 0)
        return;
    updateStandardEquation();
}

void Frms88shiyanqu::refuseBothNegative(int index)
{
    const std::optional<double> side = sideIn(Text1(index));
    if (!side || *side >= 0 || sideValue(1 - index) >= 0)
        return;
    platform::msgBox(QStringLiteral("输入错误！！m 和 n 不能同时为负，请重新输入！！"));
    Text1(index)->setText(Defaults[index]);
    Text1(index)->setFocus();
}

double Frms88shiyanqu::sideValue(int index) const
{
    // A box still being typed keeps the value last accepted for its side.
    return sideIn(Text1(index)).value_or(index == 0 ? ConicM : ConicN);
}

void Frms88shiyanqu::updateStandardEquation()
{
    const double m = sideValue(0), n = sideValue(1);
    const StandardEquation e = standardEquation(m, n);
    Label4(3)->setText(e.leadingSign);
    Label4(1)->setText(e.between);
    Label4(0)->setText(e.mSquared);
    Label4(2)->setText(e.nSquared);
    layOutStandardEquation();
    ConicM = m;
    ConicN = n;
    ConicScale = conicScale(m, n);
    // The figure and the turned equation follow at once: the window never shows two
    // different conics.
    huaquxian();
}

namespace {
// The width in twips a label needs for its text on one line.
double textWidthTwips(const QLabel *label)
{
    return platform::pixelsToTwips(label->fontMetrics().horizontalAdvance(label->text()) + 6);
}
} // namespace

void Frms88shiyanqu::layOutStandardEquation()
{
    // Each denominator and its bar are as wide as the designed 735 twips or, for a long
    // square such as 0.111111111111111 (m = 1/3), as its text, which is never cut; the
    // pieces after it move along and the frame grows with them.
    const double xWidth = std::max(735.0, textWidthTwips(Label4(0)));
    const double yWidth = std::max(735.0, textWidthTwips(Label4(2)));
    const double xLeft = 1800, plusLeft = xLeft + xWidth + 105, yLeft = plusLeft + 555;
    auto place = [](QWidget *piece, double left) { platform::moveTwips(piece, left, platform::topTwips(piece)); };
    setGeometryTwips(xBar, xLeft, 590, xWidth, 30);
    setGeometryTwips(Label4(0), xLeft, 640, xWidth, 375);
    place(xSquared, xLeft + 190 + (xWidth - 735) / 2);
    place(Label4(1), plusLeft);
    setGeometryTwips(yBar, yLeft, 590, yWidth, 30);
    setGeometryTwips(Label4(2), yLeft, 640, yWidth, 375);
    place(ySquared, yLeft + 190 + (yWidth - 735) / 2);
    place(equalsOne, yLeft + yWidth + 150);
    setGeometryTwips(Frame1, platform::leftTwips(Frame1), platform::topTwips(Frame1),
                     5175 + (xWidth - 735) + (yWidth - 735), 1095);
}

void Frms88shiyanqu::layOutTurnedEquation()
{
    // The angle is shown as the box holds it ("22.5", "1.95652173913043"): the caption
    // after it and the equation move right as far as it needs, the frame with them.
    Label7->adjustSize();
    const double captionLeft = std::max(1980.0, platform::leftTwips(Label7) + platform::widthTwips(Label7) + 60);
    const double shift = captionLeft - 1980;
    platform::moveTwips(turnedCaption, captionLeft, platform::topTwips(turnedCaption));
    for (const auto &[piece, left] : turnedPieces)
        platform::moveTwips(piece, left + shift, platform::topTwips(piece));
    setGeometryTwips(Frame2, platform::leftTwips(Frame2), platform::topTwips(Frame2), 11055 + shift, 855);
}

void Frms88shiyanqu::Text1_Change(int index)
{
    if (index < 2) {
        sideChanged(index);
        return;
    }
    // An angle on its way ("", "-", "45/") keeps the angle drawn until it is a number
    // or, when editing ends, the box's default.
    const std::optional<double> typed = boxValue(Text1(2));
    if (!typed)
        return;
    double theta = *typed;
    if (!(theta >= 0 && theta <= 180))
        theta = 0;
    // The bar goes to the nearest whole degree without writing it back into the box: the
    // angle typed ("22.5", "45/2") is the angle drawn and turned, and a digit still to
    // come is not overwritten.
    {
        const QSignalBlocker quiet(VScroll1(2));
        VScroll1(2)->setValue(static_cast<int>(platform::roundHalfEven(theta)));
    }
    turnTo(theta);
}

void Frms88shiyanqu::turnTo(double theta)
{
    ConicAngle = theta;
    angleSet = true;
    Label7->setText(numberText(ConicAngle));
    layOutTurnedEquation();
    huaquxian();
}

void Frms88shiyanqu::VScroll1_Change(int index)
{
    const QString value = QString::number(VScroll1(index)->value());
    // The box's change does the rest for the angle: it turns the conic to the bar's value.
    const bool retyped = Text1(index)->text() != value;
    if (retyped)
        Text1(index)->setText(value);
    // A bar's value is finished as it stands: a 0 from m's or n's bar gives way to the
    // box's default at once (the bar stays at 0).
    if (index < 2 && !sideIn(Text1(index)))
        Text1(index)->setText(Defaults[index]);
    else if (index < 2)
        refuseBothNegative(index);
    if (index == 2 && !retyped)
        turnTo(VScroll1(2)->value()); // the number the angle box shows already
}

void Frms88shiyanqu::huaquxian()
{
    Picture1->setScale(-5500, 4050, 5500, -4050);
    Picture1->clear();
    const QColor black(0, 0, 0), blue(0, 0, 255);
    // The axes cross the whole box, which shows more than the area asked for along its
    // longer side (a unit is as long across as up).
    const QRectF seen = Picture1->visibleArea();
    for (int x = static_cast<int>(std::floor(seen.left())); x <= seen.right(); ++x)
        Picture1->dot(x, 0, black, 2);
    for (int y = static_cast<int>(std::floor(seen.top())); y <= seen.bottom(); ++y)
        Picture1->dot(0, y, black, 2);
    for (const QPointF &p : conicDots(ConicM, ConicN, 0))
        Picture1->dot(p.x(), p.y(), black, 2);
    const TurnedEquation e = turnedEquation(ConicM, ConicN, ConicAngle);
    Label4(4)->setText(e.aText);
    Label4(5)->setText(e.bText);
    Label4(6)->setText(e.cText);
    const double reach = std::hypot(std::max(-seen.left(), seen.right()), std::max(-seen.top(), seen.bottom()));
    for (const QPointF &p : turnedAxisDots(ConicAngle, reach))
        Picture1->dot(p.x(), p.y(), blue, 2);
    for (const QPointF &p : conicDots(ConicM, ConicN, ConicAngle))
        Picture1->dot(p.x(), p.y(), blue, 2);
}

} // namespace experiments
