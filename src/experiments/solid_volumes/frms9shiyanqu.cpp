/*
 * Runs the matrix work area and its 3D view. Typed cells become D when its draw button is pressed;
 * column operations fill D1 and D2 in the state shared through shiyan9(), and the draw buttons
 * turn those matrices into vertex sets that WorkView paints. A draw button's caption doubles as
 * the flag for whether its solid is shown, so setting a caption also changes what the next paint
 * draws. An edit in D discards what was derived from it.
 */
#include "experiments/solid_volumes/frms9shiyanqu.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/solid_volumes/frms9det3.h"
#include "experiments/solid_volumes/frms9input.h"
#include "experiments/space3d/cursors.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace experiments::volumes {

using platform::setGeometryTwips;

float frmS9shiyanqu::RotAngleX = 0;
float frmS9shiyanqu::RotAngleY = 0;

namespace {

// Draws a line centred on y: the frame is 30 twips high and starts 15 above, so y = 1440 spans
// 1425 to 1455.
QWidget *horizontalLine(QWidget *parent, double left, double right, double y)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    setGeometryTwips(line, left, y - 15, right - left, 30);
    return line;
}

QLabel *matrixCell(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setFont(songFont(12, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

WorkView::WorkView(frmS9shiyanqu *area, QWidget *parent) : SceneView(parent), area_(area) {}

void WorkView::paintScene(space3d::GlCanvas &canvas)
{
    const QMatrix4x4 camera = cameraMatrices(surfaceSize()).modelView;
    const float rx = frmS9shiyanqu::RotAngleX, ry = frmS9shiyanqu::RotAngleY;
    // The axes take the turn but not the zoom, so they keep their size while the solids grow and
    // shrink.
    DrawAxes(canvas, camera * axesPlacing(rx, ry, 2.5f));
    canvas.loadModelView(camera * solidPlacing(rx, ry, 2.5f, area_->zoom.value));
    const Shiyan9Shared &s = shiyan9();
    if (area_->isDrawn(0))
        DrawParallelepiped(canvas, s.VtxD0);
    if (area_->isDrawn(1))
        DrawParallelepipedWire(canvas, s.VtxD1, 0, 0, 1);
    if (area_->isDrawn(2))
        DrawParallelepipedWire(canvas, s.VtxD2, 1, 0, 0);
}

void WorkView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        area_->MouseLastX = static_cast<int>(platform::roundHalfEven(event->position().x()));
        area_->MouseLastY = static_cast<int>(platform::roundHalfEven(event->position().y()));
        setCursor(space3d::rotateCursor());
    }
}

void WorkView::mouseMoveEvent(QMouseEvent *event)
{
    // The comparison is exact: a move with a second button held as well does not turn the view.
    if (event->buttons() != Qt::LeftButton)
        return;
    const int x = static_cast<int>(platform::roundHalfEven(event->position().x()));
    const int y = static_cast<int>(platform::roundHalfEven(event->position().y()));
    // Each move adds the distance since the last one. Going from (100, 80) to (110, 75) adds 10 to
    // RotAngleY and -5 to RotAngleX: sideways movement turns about Y, vertical movement about X.
    frmS9shiyanqu::RotAngleY += float(x - area_->MouseLastX);
    frmS9shiyanqu::RotAngleX += float(y - area_->MouseLastY);
    area_->MouseLastX = x;
    area_->MouseLastY = y;
    repaintScene();
}

void WorkView::mouseReleaseEvent(QMouseEvent *) { unsetCursor(); }

frmS9shiyanqu::frmS9shiyanqu()
{
    setWindowTitle(QStringLiteral("空间立体体积的研究实验区"));
    paintArea(this);
    setFixedSizeTwips(15240, 10560);

    cellHintLabel(this, 480, 300);
    Label1 = new QLabel(QStringLiteral("D="), this);
    Label1->setFont(songFont(12, true));
    setGeometryTwips(Label1, 480, 1440, 495, 255);
    for (int k = 0; k <= 8; ++k) {
        // Cells are numbered down the columns: k / 3 is the column and k % 3 the row. For k = 5
        // that is column 1, row 2, giving left = 1080 and top = 1800. The same offsets place the
        // cells of D1 and D2, and showMatrix relies on this numbering.
        const double left = 1080.0 * (k / 3), top = 840 + 480.0 * (k % 3);
        auto *box = areaBox(this, 1200 + left, top, 975, 430);
        widgets::setBackColour(box, QColor(255, 255, 255));
        connect(box, &QLineEdit::textChanged, this, &frmS9shiyanqu::txtIn_Change);
        txtIn.set(k, box);
        Label2.set(k, matrixCell(this));
        setGeometryTwips(Label2(k), 6240 + left, top, 975, 435);
        Label3.set(k, matrixCell(this));
        setGeometryTwips(Label3(k), 11280 + left, top, 975, 435);
    }
    for (double x : {1080.0, 4440.0, 6120.0, 9480.0, 11160.0, 14520.0})
        barLine(this, x, 840, 2280);
    for (double y : {1440.0, 1680.0}) {
        horizontalLine(this, 4560, 6000, y);
        horizontalLine(this, 9600, 11040, y);
    }
    auto button = [this](const QString &caption, double left, double top) {
        QPushButton *b = areaButton(caption, this, left, top, 1095, 495);
        b->setFont(kaiFont(12, true));
        return b;
    };
    Command1.set(0, button(columnOpCaption(), 4740, 720));
    Command1.set(1, button(columnOpCaption(), 9780, 720));
    for (int n = 0; n <= 2; ++n) {
        cmdDraw.set(n, button(drawCaption(), 2280 + 5040.0 * n, 2400));
        // n is captured by value because the handler runs long after the loop has ended.
        connect(cmdDraw(n), &QPushButton::clicked, this, [this, n] { cmdDraw_Click(n); });
    }
    for (int n = 0; n <= 1; ++n)
        connect(Command1(n), &QPushButton::clicked, this, [this, n] { Command1_Click(n); });
    cmdFangda = button(QStringLiteral("放 大"), 6240, 120);
    cmdSuoxiao = button(QStringLiteral("缩 小"), 7320, 120);
    cmdCalculate = button(QStringLiteral("计算器"), 8400, 120);
    connect(cmdFangda, &QPushButton::clicked, this, &frmS9shiyanqu::cmdFangda_Click);
    connect(cmdSuoxiao, &QPushButton::clicked, this, &frmS9shiyanqu::cmdSuoxiao_Click);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmS9shiyanqu::cmdCalculate_Click);

    Picture1 = new WorkView(this, this);
    setGeometryTwips(Picture1, 2520, 3000, 10500, 7500);
    space3d::closeWhenNoContext(this, Picture1);
}

void frmS9shiyanqu::formLoad()
{
    // While the flag is set, txtIn_Change returns at once, so nine edits do not cause nine resets.
    // The explicit call afterwards is needed in any case, because setText emits no textChanged for
    // a cell that already reads "0".
    loading_ = true;
    for (int k = 0; k <= 8; ++k)
        txtIn(k)->setText(QStringLiteral("0"));
    loading_ = false;
    txtIn_Change();
    for (int k = 0; k <= 8; ++k) {
        Label2(k)->setText(QStringLiteral("0"));
        Label3(k)->setText(QStringLiteral("0"));
    }
    shiyan9().clearMatrices();
    // With target 0 the dialog's OK writes no matrix; Command1_Click sets 1 or 2.
    shiyan9().ColOpTarget = 0;
    zoom = ZoomScale();
    centreOnScreen();
}

void frmS9shiyanqu::formUnload()
{
    // The dialogs work on this window's matrices: they close with it.
    platform::unload<frmS9input>();
    platform::unload<frmS9Det3>();
    zoom = ZoomScale();
}

bool frmS9shiyanqu::isDrawn(int n) const { return cmdDraw(n)->text() == cancelCaption(); }

// Switches one solid on or off. The vertices are worked out afresh from the matrix on each press,
// so what is drawn is the matrix as it stood at the last press, not a live view of it.
void frmS9shiyanqu::cmdDraw_Click(int index)
{
    Shiyan9Shared &s = shiyan9();
    if (index == 0) {
        std::array<QString, 9> cells;
        for (int k = 0; k <= 8; ++k)
            cells[std::size_t(k)] = txtIn(k)->text();
        CellReader read;
        const Matrix3 d = readCells(cells, read);
        // Leaving here keeps the previous D, its vertices and the button's caption as they were.
        if (refuseCell(read, txtIn))
            return;
        s.MatD0 = d;
        s.VtxD0 = MtoV(s.MatD0);
    } else if (index == 1) {
        s.VtxD1 = MtoV(s.MatD1);
    } else {
        s.VtxD2 = MtoV(s.MatD2);
    }
    cmdDraw(index)->setText(isDrawn(index) ? drawCaption() : cancelCaption());
    Picture1->repaintScene();
}

// Button 0 makes D1 from D and then stays disabled until D is edited. Button 1 alternates: one
// press opens the dialog for D2, the next moves D2 into D1 so that a further operation can build
// on it.
void frmS9shiyanqu::Command1_Click(int index)
{
    Shiyan9Shared &s = shiyan9();
    if (index == 0) {
        platform::show<frmS9input>();
        s.ColOpTarget = 1;
        // D1 is about to be replaced, and its vertices are renewed by the draw button alone, so
        // its drawing is switched off.
        if (isDrawn(1))
            cmdDraw(1)->setText(drawCaption());
        Command1(0)->setEnabled(false);
        return;
    }
    if (Command1(1)->text() == columnOpCaption()) {
        platform::show<frmS9input>();
        s.ColOpTarget = 2;
        if (isDrawn(2))
            cmdDraw(2)->setText(drawCaption());
        Command1(1)->setText(nextCaption());
    } else {
        // D2 keeps its own cells and drawing; it is copied, not moved out.
        s.MatD1 = s.MatD2;
        showMatrix(1, s.MatD1);
        if (isDrawn(1))
            cmdDraw(1)->setText(drawCaption());
        Command1(1)->setText(columnOpCaption());
    }
}

// The matrix is indexed row first while the cells run down the columns, so k = 5 shows m[2][1].
// Any n other than 1 goes to the cells of D2.
void frmS9shiyanqu::showMatrix(int n, const Matrix3 &m)
{
    const platform::ControlArray<QLabel> &cells = n == 1 ? Label2 : Label3;
    for (int k = 0; k <= 8; ++k)
        cells(k)->setText(cellText(m[k % 3][k / 3]));
}

void frmS9shiyanqu::cmdFangda_Click()
{
    if (zoom.zoomIn())
        Picture1->repaintScene();
}

void frmS9shiyanqu::cmdSuoxiao_Click()
{
    if (zoom.zoomOut())
        Picture1->repaintScene();
}

void frmS9shiyanqu::cmdCalculate_Click() { platform::show<frmS9Det3>(); }

// D1 and D2 mean nothing once D differs, so the derived cells, the shared matrices and the three
// drawings are all reset. This is also where the first column-operation button is enabled again.
void frmS9shiyanqu::txtIn_Change()
{
    if (loading_)
        return; // the load sets the nine cells as one edit
    for (int k = 0; k <= 8; ++k) {
        Label2(k)->setText(QStringLiteral("0"));
        Label3(k)->setText(QStringLiteral("0"));
    }
    shiyan9().clearMatrices();
    for (int n = 0; n <= 2; ++n)
        cmdDraw(n)->setText(drawCaption());
    Command1(0)->setEnabled(true);
    Command1(1)->setText(columnOpCaption());
    Picture1->repaintScene();
}

} // namespace experiments::volumes
