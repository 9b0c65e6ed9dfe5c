/*
 * Runs the work area window, which shows a figure before and after a 3 by 3 matrix step and lets
 * the user edit the matrices. The figure, cell texts, button states and camera live in the shared
 * model shiyan10(); the widgets only mirror them. Edits and clicks change the model, showState
 * then copies it to the controls, and repaintViews redraws the two views, which read the model as
 * they paint. That order matters, because showState decides whether the right view is visible and
 * repaintViews skips it when hidden. syncing_ keeps programmatic text changes from coming back as
 * edits.
 */
#include "experiments/space_transformations/experiment.h"

#include "experiments/area_widgets.h"
#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/space3d/cursors.h"
#include "experiments/space_transformations/dialogs.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <vector>

namespace experiments::space {

using platform::setGeometryTwips;

namespace {

void placeTwips(QWidget *w, const QRectF &r) { setGeometryTwips(w, r.left(), r.top(), r.width(), r.height()); }

// A matrix letter set into the gap that its caption ("数据矩阵  =") leaves for it. The
// gap was designed as two half-width blanks, one em together; in a face whose blank is
// narrower the letter would stand on the "=", so the blanks are shown as en spaces
// (half an em each, in every face) and the letter is centred between them, at the top
// its layout gives it.
void setLetterIntoGap(QLabel *caption, QLabel *letter)
{
    // On a later call no plain blank is left, so the text stays as it is and the gap is found
    // again by its en spaces.
    const QString text = caption->text().replace(QLatin1Char(' '), QChar(0x2002));
    caption->setText(text);
    const QFontMetricsF metrics(caption->font());
    // The caption must hold a blank followed by "=", because the gap is measured from the first to
    // the second.
    const qsizetype gapAt = text.indexOf(QChar(0x2002));
    const qsizetype gapEnd = text.indexOf(QLatin1Char('='), gapAt);
    const qreal gapLeft = metrics.horizontalAdvance(text.left(gapAt));
    const qreal gapWidth = metrics.horizontalAdvance(text.mid(gapAt, gapEnd - gapAt));
    const qreal letterWidth = QFontMetricsF(letter->font()).horizontalAdvance(letter->text());
    // Works from the caption's and letter's present positions, so both must be placed beforehand.
    // With 64 pixels of text before a 16 pixel gap and a letter 12 wide, the letter goes 66 pixels
    // right of the caption's left edge.
    letter->move(caption->x() + qRound(gapLeft + (gapWidth - letterWidth) / 2), letter->y());
}

// A VertexSet is indexed by coordinate first and vertex second, so one vertex is gathered from
// three rows.
QVector3D vertexOf(const VertexSet &v, int j) { return {float(v[0][j]), float(v[1][j]), float(v[2][j])}; }

// Draws three coloured axes of length 3 from the origin, then a small cone at each tip. The cones
// change the model-view matrix, so the camera is loaded again at the end; the figure drawn
// afterwards relies on that.
void drawAxis(space3d::GlCanvas &canvas, const QMatrix4x4 &camera)
{
    canvas.loadModelView(camera);
    const float colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        canvas.setColour(colours[a][0], colours[a][1], colours[a][2]);
        QVector3D tip;
        tip[a] = 3;
        canvas.drawSegments({QVector3D(0, 0, 0), tip});
    }
    // Static, so the cone is built on first use and shared by both views. It stands on z = 0 and
    // points along +z, reaching from 3 to 3.09 once moved to the tip.
    static const space3d::LineMesh cone = space3d::wireCone(0.027, 0.09, 10, 10);
    for (int a = 0; a < 3; ++a) {
        QMatrix4x4 place = camera;
        QVector3D tip;
        tip[a] = 3;
        // The move comes before the turn so that the cone turns about the centre of its own base.
        // A quarter turn about y takes +z to +x, a turn of -90 about x takes +z to +y, and the z
        // axis needs none.
        place.translate(tip);
        if (a == 0)
            place.rotate(90, 0, 1, 0);
        else if (a == 1)
            place.rotate(-90, 1, 0, 0);
        canvas.loadModelView(place);
        canvas.setColour(colours[a][0], colours[a][1], colours[a][2]);
        canvas.drawLineMesh(cone);
    }
    canvas.loadModelView(camera);
}

void drawSolid(space3d::GlCanvas &canvas, const VertexSet &v)
{
    canvas.begin(space3d::Primitive::Quads);
    for (const FaceInfo &f : cubeFaces()) {
        // One colour for all corners of a face, so the face is uniform whatever the shading mode.
        canvas.setColour(f.colour[0], f.colour[1], f.colour[2]);
        for (int j : f.vertices)
            canvas.vertex(vertexOf(v, j));
    }
    canvas.end();
}

void drawPlane(space3d::GlCanvas &canvas, const VertexSet &v)
{
    // Colours go by a corner's place in its face, not by vertex number, so one vertex may have a
    // different colour in each face it belongs to. Smooth shading blends the four across the quad.
    static const float corner[4][3] = {{0.2f, 0.2f, 1}, {0, 0.8f, 0}, {1, 0.2f, 0.2f}, {0, 0, 0}};
    canvas.setSmoothShading(true);
    canvas.begin(space3d::Primitive::Quads);
    for (const FaceInfo &f : cubeFaces())
        for (int c = 0; c < 4; ++c) {
            canvas.setColour(corner[c][0], corner[c][1], corner[c][2]);
            canvas.vertex(vertexOf(v, f.vertices[std::size_t(c)]));
        }
    canvas.end();
}

void drawLine(space3d::GlCanvas &canvas, const VertexSet &v)
{
    canvas.setSmoothShading(true);
    // The strip through the face walk, odd vertices yellow and even ones cyan; drawn as
    // consecutive segments.
    const std::array<int, 24> walk = faceWalk();
    canvas.begin(space3d::Primitive::Lines);
    // The 24 entries of the walk give 23 segments, and each inner entry is sent twice, as the end
    // of one segment and the start of the next.
    for (std::size_t k = 0; k + 1 < walk.size(); ++k)
        for (std::size_t e : {k, k + 1}) {
            // The colour depends on the position in the walk, counted from 0: entries 0, 2, 4 are
            // yellow and 1, 3, 5 cyan. Both copies of a shared end get the same colour, so the
            // strip blends without breaks.
            if (e % 2 == 0)
                canvas.setColour(1, 1, 0);
            else
                canvas.setColour(0, 1, 1);
            canvas.vertex(vertexOf(v, walk[e]));
        }
    canvas.end();
}

// The curves are asked for afresh on each paint from the data matrix, the given step matrix and
// the zoom count, so no letter geometry can go stale when the model changes. The caller chooses
// the step: MatBefore for the left view, MatAfter for the right.
void drawLetters(space3d::GlCanvas &canvas, const Shiyan10 &s, const Matrix3 &step)
{
    canvas.setColour(0.2f, 0.2f, 0.2f);
    canvas.setLineWidth(3);
    for (Face face : LetterOrder) {
        const LetterCurves l = drawnLetters(face, s.MatData, step, s.ZoomCount);
        canvas.begin(space3d::Primitive::Lines);
        for (const auto &strip : l.strips)
            for (std::size_t k = 0; k + 1 < strip.size(); ++k) {
                canvas.vertex(strip[k][0], strip[k][1], strip[k][2]);
                canvas.vertex(strip[k + 1][0], strip[k + 1][1], strip[k + 1][2]);
            }
        canvas.vertex(l.stem[0][0], l.stem[0][1], l.stem[0][2]);
        canvas.vertex(l.stem[1][0], l.stem[1][1], l.stem[1][2]);
        canvas.end();
    }
}

// Marks three white segments from vertex 4 to vertices 7, 5 and 0. It takes the positions of the
// solid just drawn, so the marks follow the figure through every step.
void drawBasis(space3d::GlCanvas &canvas, const VertexSet &v)
{
    canvas.setLineWidth(3);
    canvas.setColour(1, 1, 1);
    for (int j : {7, 5, 0})
        canvas.drawSegments({vertexOf(v, 4), vertexOf(v, j)});
}

} // namespace

// The view keeps a plain pointer to the window, where the start of a drag is stored. The window
// passes itself as both area and parent.
SpaceView::SpaceView(Side side, experiment *area, QWidget *parent) : SceneView(parent), side_(side), area_(area) {}

space3d::ViewMatrices SpaceView::cameraMatrices(QSize size) const
{
    const Camera &c = shiyan10().camera;
    space3d::ViewMatrices m;
    // The view is 6 units high at any size and its width follows: 400 by 300 pixels shows x from
    // -4 to 4. The projection is orthographic, so the eye's distance does not change how large
    // things look.
    m.projection = space3d::orthoBox(size.width(), size.height(), 3, 100);
    m.modelView =
        space3d::lookAt(QVector3D(float(c.x), float(c.y), float(c.z)), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    m.viewport = QRect(QPoint(0, 0), size);
    return m;
}

// Axes come first, then the figure. The left view draws the solid whatever the rank, while the
// right view chooses its drawing by the model's rank.
void SpaceView::paintScene(space3d::GlCanvas &canvas)
{
    const Shiyan10 &s = shiyan10();
    const QMatrix4x4 camera = cameraMatrices(surfaceSize()).modelView;
    drawAxis(canvas, camera);
    if (side_ == Side::Origin) {
        drawSolid(canvas, s.VtxBefore);
        drawLetters(canvas, s, s.MatBefore);
        drawBasis(canvas, s.VtxBefore);
        return;
    }
    // A solid for 3, blended faces for 2, a coloured strip for 1. The white segments are left out
    // below 3.
    switch (s.viewRank()) {
    case 3:
        drawSolid(canvas, s.VtxAfter);
        drawLetters(canvas, s, s.MatAfter);
        drawBasis(canvas, s.VtxAfter);
        break;
    case 2:
        drawPlane(canvas, s.VtxAfter);
        drawLetters(canvas, s, s.MatAfter);
        break;
    case 1:
        drawLine(canvas, s.VtxAfter);
        drawLetters(canvas, s, s.MatAfter);
        break;
    default: {
        // No vertices are read here: a matrix of rank 0 sends every point to the origin, where
        // this ball stands. In a view 300 pixels high a unit is 50 pixels, so the ball has a
        // radius of 5.
        static const space3d::TriangleMesh sphere = space3d::solidSphere(0.1, 30, 30);
        canvas.setColour(1, 1, 1);
        canvas.drawTriangleMesh(sphere);
        break;
    }
    }
}

// Notes where the drag begins, in twips, on the window and not on the view. The position is first
// rounded to whole pixels, as in mouseMoveEvent, so both ends of the distance are measured alike.
void SpaceView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    area_->DragStartX = int(std::lround(platform::pixelsToTwips(int(std::lround(event->position().x())))));
    area_->DragStartY = int(std::lround(platform::pixelsToTwips(int(std::lround(event->position().y())))));
    setCursor(space3d::rotateCursor());
}

void SpaceView::mouseMoveEvent(QMouseEvent *event)
{
    // An exact comparison: a move with a second button held down is ignored as well.
    if (event->buttons() != Qt::LeftButton)
        return;
    const double x = platform::pixelsToTwips(int(std::lround(event->position().x())));
    const double y = platform::pixelsToTwips(int(std::lround(event->position().y())));
    // The start is not moved along, so each call passes the whole distance since the press. From
    // 1000, moves to 1500 and 2000 give 500 and then 1000.
    area_->dragCamera(x - area_->DragStartX, y - area_->DragStartY);
}

void SpaceView::mouseReleaseEvent(QMouseEvent *) { unsetCursor(); }

// ---------------------------------------------------------------------------------
experiment::experiment()
{
    setWindowTitle(QStringLiteral("三维图形变换实验区"));
    paintArea(this);
    const QFont font = songFont(12, true);
    // The boxes get only their size here; layOut places them. Each handler captures its own k, the
    // cell number the model uses for the text.
    for (int k = 0; k < 9; ++k) {
        Text1[std::size_t(k)] = widgets::makeTextBox(this, font, 0, 0, 975, 495);
        Text2[std::size_t(k)] = widgets::makeTextBox(this, font, 0, 0, 975, 495);
        Text1[std::size_t(k)]->setAlignment(Qt::AlignCenter);
        Text2[std::size_t(k)]->setAlignment(Qt::AlignCenter);
        connect(Text1[std::size_t(k)], &QLineEdit::textChanged, this, [this, k](const QString &text) {
            // showState sets texts too, and that also emits textChanged. Without this test a
            // half-copied state would be written back to the model and showState would call itself
            // again.
            if (syncing_)
                return;
            shiyan10().setDataText(k, text);
            showState();
        });
        connect(Text2[std::size_t(k)], &QLineEdit::textChanged, this, [this, k](const QString &text) {
            if (syncing_)
                return;
            shiyan10().setTransformText(k, text);
            showState();
        });
    }
    auto label = [this, &font](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setFont(font);
        return l;
    };
    label_oria = label(QStringLiteral("数据矩阵  ="));
    label_chaa = label(QStringLiteral("变换矩阵  ="));
    QFont letter(QStringLiteral("Times New Roman"), 12, QFont::Bold, true);
    D = label(QStringLiteral("D"));
    D->setFont(letter);
    A = label(QStringLiteral("A"));
    A->setFont(letter);
    label_origin = label(QStringLiteral("变换前的图形"));
    label_change = label(QStringLiteral("变换后的图形"));
    widgets::setTextColour(label_origin, QColor(0, 0, 255));
    widgets::setTextColour(label_change, QColor(0, 0, 255));
    label_help = label(QStringLiteral("其中X轴为红色，Y轴为绿色，Z轴为蓝色"));
    label_cells = new QLabel(cellHint(), this);
    label_cells->setFont(songFont(10.5));
    for (QLabel *l : {label_origin, label_change, label_help, label_cells})
        l->setAlignment(Qt::AlignCenter);

    auto button = [this, &font](const QString &caption) {
        QPushButton *b = areaButton(caption, this, 0, 0);
        b->setFont(font);
        return b;
    };
    generate = button(QStringLiteral("绘图"));
    change = button(QStringLiteral("变换"));
    rotate = button(QStringLiteral("旋转"));
    nextstep = button(QStringLiteral("下一次"));
    initialize = button(QStringLiteral("还原"));
    exchange = button(QStringLiteral("显示初始图"));
    enlarge = button(QStringLiteral("放大"));
    reduce = button(QStringLiteral("缩小"));
    calculator = button(QStringLiteral("计算器"));
    help = button(QStringLiteral("帮助"));

    // Wires a button to a model operation that cannot be refused here: run it, copy the state to
    // the controls, then redraw.
    auto op = [this](QPushButton *b, void (Shiyan10::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            (shiyan10().*f)();
            showState();
            repaintViews();
        });
    };
    // A cell that is no number is refused with a message rather than drawn as 0.
    auto refusing = [this](QPushButton *b, QString (Shiyan10::*refusal)() const, void (Shiyan10::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, refusal, f] {
            // The model is asked first and an empty message means go ahead; otherwise the click
            // ends with the message and the model operation is not run.
            if (const QString message = (shiyan10().*refusal)(); !message.isEmpty()) {
                platform::msgBox(message, platform::MsgOkOnly, QStringLiteral("提示"));
                return;
            }
            (shiyan10().*f)();
            showState();
            repaintViews();
        });
    };
    refusing(generate, &Shiyan10::generateRefusal, &Shiyan10::generate);
    refusing(change, &Shiyan10::changeRefusal, &Shiyan10::change);
    op(nextstep, &Shiyan10::nextStep);
    op(initialize, &Shiyan10::initialize);
    op(exchange, &Shiyan10::exchange);
    op(enlarge, &Shiyan10::enlarge);
    op(reduce, &Shiyan10::reduce);
    // A second handler on the same button. Qt calls handlers in the order they were connected, so
    // the model has already been reset and shown. Under syncing_ the clearing is not taken for
    // edits by the user.
    connect(initialize, &QPushButton::clicked, this, [this] {
        // The step's cells empty with 还原.
        syncing_ = true;
        for (QLineEdit *box : Text2)
            box->clear();
        syncing_ = false;
    });
    connect(rotate, &QPushButton::clicked, this, [] { platform::show<xuanzhuan>(); });
    connect(calculator, &QPushButton::clicked, this, [] { platform::show<calculatorform>(); });
    connect(help, &QPushButton::clicked, this, [] { platform::show<helpform>(); });

    shapel = new QFrame(this);
    shaper = new QFrame(this);
    for (QWidget *shape : {shapel, shaper})
        static_cast<QFrame *>(shape)->setFrameShape(QFrame::Box);
    picture_origin = new SpaceView(SpaceView::Side::Origin, this, this);
    picture_change = new SpaceView(SpaceView::Side::Change, this, this);
    // Tab walks the nine cells of D, the buttons beside the right view, then the nine
    // cells of A and the remaining buttons; the views take no focus.
    std::vector<QWidget *> order(Text1.begin(), Text1.end());
    order.insert(order.end(), {generate, change, nextstep, initialize, enlarge, reduce});
    order.insert(order.end(), Text2.begin(), Text2.end());
    order.insert(order.end(), {calculator, exchange, rotate, help});
    // Links neighbours pair by pair from the front, 28 widgets in 27 pairs; each call builds on
    // the one before, so the order of the list is the order of the tabs.
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
    // Without a drawing context the work area says so once and closes; the program,
    // and the student's session, go on.
    for (SpaceView *view : {picture_origin, picture_change})
        connect(view, &space3d::SceneView::contextUnavailable, this, [this] {
            if (noContextShown_)
                return;
            // Set before the message is shown, so that the other view's signal finds it set even
            // if it arrives while the message is still open.
            noContextShown_ = true;
            platform::msgBox(NoPixelFormat, platform::MsgOkOnly, QStringLiteral("提示"));
            close();
        });
}

// Places every control from one layout computed for the present screen size. Positions come first,
// then the fitting of the letters, which reads them, and last the stacking order.
void experiment::layOut()
{
    const WorkAreaLayout l = workAreaLayout(platform::screenWidthTwips(), platform::screenHeightTwips());
    setFrameGeometryTwips(0, 0, l.window.width(), l.window.height());
    placeTwips(picture_origin, l.pictureOrigin);
    placeTwips(picture_change, l.pictureChange);
    placeTwips(shapel, l.shapel);
    placeTwips(shaper, l.shaper);
    for (std::size_t k = 0; k < 9; ++k) {
        placeTwips(Text1[k], l.text1[k]);
        placeTwips(Text2[k], l.text2[k]);
    }
    // One call covers both brackets, from the left edge of the left one to the right edge of the
    // right one: 100 and 3100 give a width of 3000. Lowering puts them behind the other controls.
    matrixBrackets(this, l.bracketL1.left(), l.bracketL1.top(), l.bracketR1.right() - l.bracketL1.left(),
                   l.bracketL1.height())
        ->lower();
    matrixBrackets(this, l.bracketL2.left(), l.bracketL2.top(), l.bracketR2.right() - l.bracketL2.left(),
                   l.bracketL2.height())
        ->lower();
    placeTwips(label_oria, l.labelOria);
    placeTwips(label_chaa, l.labelChaa);
    placeTwips(D, l.letterD);
    placeTwips(A, l.letterA);
    setLetterIntoGap(label_oria, D);
    setLetterIntoGap(label_chaa, A);
    placeTwips(label_origin, l.labelOrigin);
    placeTwips(label_change, l.labelChange);
    placeTwips(label_help, l.labelHelp);
    // Takes the rectangle of the help line and shifts it down by its own height, directly beneath.
    placeTwips(label_cells, l.labelHelp.translated(0, l.labelHelp.height()));
    // The order must match the layout's button rectangles, which are taken by index; swapping two
    // entries swaps the buttons on screen.
    const std::array<QPushButton *, 9> column{generate, change,  rotate, nextstep,  initialize,
                                              exchange, enlarge, reduce, calculator};
    for (std::size_t k = 0; k < 9; ++k)
        placeTwips(column[k], l.buttons[k]);
    placeTwips(help, l.help);
    // The captions of the letters D and A stand over their labels' gap.
    D->raise();
    A->raise();
    for (QLineEdit *box : Text1)
        box->raise();
    for (QLineEdit *box : Text2)
        box->raise();
}

void experiment::formLoad()
{
    // Lets a window that is loaded again report a missing drawing context once more.
    noContextShown_ = false;
    layOut();
    // The model must be loaded before showState reads it.
    shiyan10().load();
    showState();
    repaintViews();
}

void experiment::formUnload()
{
    // The rotation dialog works on this window's figure: it closes with it.
    platform::unload<xuanzhuan>();
}

// Copies the model to the controls and never the other way. It can be called at any time, also
// from within a cell's own edit handler.
void experiment::showState()
{
    const Shiyan10 &s = shiyan10();
    syncing_ = true;
    for (std::size_t k = 0; k < 9; ++k) {
        // Only differing texts are set, because setText moves the cursor to the end; someone
        // typing in the middle of a cell would otherwise lose their place.
        if (Text1[k]->text() != s.dataTexts[k])
            Text1[k]->setText(s.dataTexts[k]);
        if (Text2[k]->text() != s.transformTexts[k])
            Text2[k]->setText(s.transformTexts[k]);
        // Only the data cells are locked; the cells of the transformation stay editable. The
        // darker text shows the lock.
        Text1[k]->setEnabled(!s.cellsLocked);
        widgets::setTextColour(Text1[k], s.cellsLocked ? palette().color(QPalette::Dark) : QColor(0, 0, 0));
    }
    syncing_ = false;
    // Six buttons follow the model's flags. Enlarge, reduce, calculator and help are not switched
    // here.
    generate->setEnabled(s.buttons[Button::Generate]);
    change->setEnabled(s.buttons[Button::Change]);
    rotate->setEnabled(s.buttons[Button::Rotate]);
    nextstep->setEnabled(s.buttons[Button::NextStep]);
    initialize->setEnabled(s.buttons[Button::Initialize]);
    exchange->setEnabled(s.buttons[Button::Exchange]);
    exchange->setText(s.exchangeCaption());
    picture_change->setVisible(s.changeVisible);
}

void experiment::repaintViews()
{
    picture_origin->repaintScene();
    if (picture_change->isVisible())
        picture_change->repaintScene();
}

// Entry for the rotation dialog. When the model refuses the step, false goes back with controls
// and views left untouched, and the dialog then tells the user.
bool experiment::applyRotation(const Matrix3 &rotation)
{
    if (!shiyan10().applyRotation(rotation))
        return false;
    showState();
    repaintViews();
    return true;
}

void experiment::dragCamera(double dxTwips, double dyTwips)
{
    // 500 twips of drag count as one unit, so 1000 twips give 2. Both views share the camera and
    // are redrawn together, but only when seteyepoint returns true.
    double dy = dyTwips / 500;
    if (seteyepoint(shiyan10().camera, dxTwips / 500, dy))
        repaintViews();
}

} // namespace experiments::space
