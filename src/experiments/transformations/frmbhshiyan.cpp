/*
 * Applies a typed 2×2 matrix to a face and draws the figure before and after. P0 is the starting
 * face, P1 the one on the left and P2 the result on the right. Command4_Click() maps P1 to P2,
 * Command5_Click() makes P2 the next P1, and Command6_Click() brings P0 back. formLoad() has to
 * run before anything is drawn, because P0 and P1 have empty curves until then.
 */
#include "experiments/transformations/frmbhshiyan.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace experiments {

using platform::setGeometryTwips;

namespace {
// Sends all points to the origin but keeps the 361 samples of each curve. P2 can therefore be
// copied to P1 and drawn before any matrix has been applied; draw() would index past the end of a
// default Face.
Face zeroFace()
{
    Face f = initialFace();
    return transformed(f, 0, 0, 0, 0);
}
} // namespace

Face Frmbhshiyan::P2 = zeroFace();
std::array<double, 4> Frmbhshiyan::A{};

Frmbhshiyan::Frmbhshiyan()
{
    setWindowTitle(QStringLiteral("平面图形变换实验区"));
    paintArea(this);
    setFixedSizeTwips(14300, 10000);
    formulaPicture(QStringLiteral(":/content/experiments/frmbhshiyan/open.svg"), this, 4680, 360, 1.2);
    formulaPicture(QStringLiteral(":/content/experiments/frmbhshiyan/close.svg"), this, 8040, 360, 1.2);
    const int lefts[4] = {5880, 6960, 5880, 6960};
    const int tops[4] = {480, 480, 1200, 1200};
    // Row order: cells 0 and 1 are the upper row, 2 and 3 the lower one, matching a, b, c, d of
    // transformed().
    for (int n = 0; n <= 3; ++n) {
        Text1.set(n, areaBox(this, lefts[n], tops[n], 975, 495));
        Text1(n)->installEventFilter(this);
        // The warning waits until the cell is finished, so that "3/2" is not taken for
        // its "3" on the way, and a message box never takes the focus while the student types.
        whenEditingEnds(Text1(n), [](const QString &text) {
            if (entryBeyondTwo(text))
                platform::msgBox(matrixEntryWarning());
        });
    }
    cellHintLabel(this, 8700, 1080);
    Command4 = areaButton(QStringLiteral("变 换"), this, 4200, 1920);
    Command5 = areaButton(QStringLiteral("下一次"), this, 5880, 1920);
    Command6 = areaButton(QStringLiteral("还 原"), this, 7560, 1920);
    Picture1 = new widgets::DrawingBox(this);
    setGeometryTwips(Picture1, 240, 2640, 6500, 6000);
    Picture1->setBackColour(QColor(192, 255, 255));
    Picture2 = new widgets::DrawingBox(this);
    setGeometryTwips(Picture2, 7080, 2640, 6800, 6000);
    Picture2->setBackColour(QColor(255, 255, 255));
    const char *captions[2] = {"变换前的图形", "变换后的图形"};
    const int captionLefts[2] = {2640, 9720};
    for (int i = 0; i < 2; ++i) {
        auto *caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setFont(songFont(12, true));
        setTextColour(caption, QColor(0, 0, 255));
        caption->adjustSize();
        platform::moveTwips(caption, captionLefts[i], 8760);
    }
    connect(Command4, &QPushButton::clicked, this, &Frmbhshiyan::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frmbhshiyan::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Frmbhshiyan::Command6_Click);
}

void Frmbhshiyan::formLoad()
{
    for (int n = 0; n <= 3; ++n) {
        // Silences the box while it is cleared, so no slot reacts to the loading; the blocker ends
        // with each pass of the loop.
        const QSignalBlocker quiet(Text1(n));
        Text1(n)->clear();
    }
    // Sets just the starting and the left figure. P2 and A are static and keep what an earlier
    // window left in them.
    P0 = initialFace();
    P0ToP1();
    SetPicture1();
    centreOnScreen();
}

void Frmbhshiyan::draw(widgets::DrawingBox *box, const Face &f)
{
    box->clear();
    box->setScale(-2000, 2000, 2000, -2000);
    // The axes cross the whole box (a unit is as long across as up, so a box wider
    // than high shows more than ±2000 across).
    const QRectF seen = box->visibleArea();
    for (int i = static_cast<int>(std::floor(seen.left())); i <= seen.right(); ++i)
        box->point(i, 0);
    // Counts upward from top() to bottom(), so it relies on visibleArea() giving the smaller y as
    // top.
    for (int i = static_cast<int>(std::floor(seen.top())); i <= seen.bottom(); ++i)
        box->point(0, i);
    // The left eye and left eyebrow have their own colour, which lets a reflected face be told
    // from a turned one.
    const QColor light(50, 150, 255), fore = box->foreColour();
    // One index runs through all four curves, so they must have 361 points each.
    for (int k = 0; k <= 360; ++k) {
        box->point(f.leftEye[k].x(), f.leftEye[k].y(), light);
        box->point(f.rightEye[k].x(), f.rightEye[k].y(), fore);
        box->point(f.mouth[k].x(), f.mouth[k].y(), fore);
        box->point(f.outline[k].x(), f.outline[k].y(), fore);
    }
    for (const QPointF &p : f.pupils)
        box->point(p.x(), p.y(), QColor(0, 0, 255));
    // Straight parts are stored as end points alone: a linear map takes a line to a line, so
    // joining the mapped ends is enough.
    box->line(f.nose[0].x(), f.nose[0].y(), f.nose[1].x(), f.nose[1].y());
    box->line(f.nose[0].x(), f.nose[0].y(), f.nose[2].x(), f.nose[2].y());
    box->line(f.nose[1].x(), f.nose[1].y(), f.nose[2].x(), f.nose[2].y());
    box->line(f.eyebrows[0].x(), f.eyebrows[0].y(), f.eyebrows[1].x(), f.eyebrows[1].y(), light);
    box->line(f.eyebrows[2].x(), f.eyebrows[2].y(), f.eyebrows[3].x(), f.eyebrows[3].y(), fore);
}

void Frmbhshiyan::SetPicture1() { draw(Picture1, P1); }

// Starts from P1 each time, so pressing "变 换" twice with the same matrix gives the same picture
// and does not apply it twice.
void Frmbhshiyan::SetPicture2()
{
    P2 = transformed(P1, A[0], A[1], A[2], A[3]);
    draw(Picture2, P2);
}

void Frmbhshiyan::Command4_Click()
{
    CellReader read;
    std::array<double, 4> typed{};
    // Reads into a local array first. The name given for n = 2 is row 2, column 1, from n / 2 + 1
    // and n % 2 + 1.
    for (int n = 0; n <= 3; ++n)
        typed[n] = read(Text1(n)->text(), cellName(QStringLiteral("矩阵 A 的"), n / 2 + 1, n % 2 + 1), n);
    // Leaving here keeps A, P2 and the right picture as they were, so a refused cell cannot leave
    // a half-read matrix behind.
    if (refuseCell(read, Text1))
        return;
    Picture2->clear();
    A = typed;
    SetPicture2();
}

// Chains transformations: after a matrix B, this button and then a matrix C, the right picture
// shows C·B applied to the earlier figure.
void Frmbhshiyan::Command5_Click()
{
    P2ToP1();
    SetPicture1();
}

// Clears the right drawing but not P2 or A.
void Frmbhshiyan::Command6_Click()
{
    P0ToP1();
    SetPicture1();
    Picture2->clear();
}

bool Frmbhshiyan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter walks through the cells 0, 1, 2, 3 and back to 0. The event still goes on to the
        // base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int n = 0; n <= 3; ++n)
                if (watched == Text1(n))
                    Text1((n + 1) % 4)->setFocus(Qt::TabFocusReason);
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace experiments
