/*
 * Runs the page on plane areas: a triangle, a hexagon and a region under a curve, each with an
 * answer box. The constructor creates every widget on Frame1, and loadPage and generateTasks then
 * rely on them. generateTasks draws new figures through the model functions, shows them and sets
 * the curve's key to a placeholder. Command9_Click replaces that key once a valid point count is
 * typed, and scoreTasks compares the three boxes with the keys held at that moment.
 */
#include "experiments/plane_areas/frmmj.h"

#include "experiments/experiment_area.h"
#include "experiments/plane_areas/frms1shiyanqu.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace experiments {

using platform::setGeometryTwips;

// Static, so all instances of the page share one count; the page design hands its address to the
// base class.
int Frmmj::PageCounter = 0;

namespace {

ExperimentPageDesign frmmjDesign()
{
    ExperimentPageDesign d;
    d.experiment = 1;
    d.caption = QStringLiteral("平面图形面积的研究");
    d.thirdCaption = QStringLiteral("实验区");
    d.bannerLeft = 40;
    d.bannerWidthLess = 200;
    d.frameTopAtLoad = 0;
    d.frameLeft = 20;
    d.frameWidthLess = 0;
    d.frameHeight = 36000;
    d.scrollOrigin = 120;
    d.scrollMax = 22000;
    d.scrollValueAtLoad = 200;
    d.pageCounter = &Frmmj::PageCounter;
    return d;
}

const QString Folder = QStringLiteral(":/content/experiments/frmmj/");

// Left edges of the cells in twips on the frame. columnLeft moves each border 60 to the left and
// ends column 9 at GridRight, which makes that column 14700 - 13380 = 1320 wide.
constexpr int CellLefts[10] = {2040, 3000, 4200, 5520, 6840, 8160, 9480, 10800, 12120, 13440};
constexpr int GridLeft = 600;
constexpr int GridRight = 14700;
// Column c (0 to 9) of the point table spans from its left to the next column's.
int columnLeft(int c) { return c < 10 ? CellLefts[c] - 60 : GridRight; }

// The grid of the point table, drawn behind its cells.
class PointGrid : public QWidget {
public:
    // The grid covers the table area, so mouse events must pass through it to the widgets beneath.
    explicit PointGrid(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        const int w = width() - 1;
        const int h = height() - 1;
        // Multiplying before dividing puts the last line exactly on h; with h = 100, adding up
        // steps of h / 3 would stop at 99.
        for (int r = 0; r <= 3; ++r)
            painter.drawLine(0, r * h / 3, w, r * h / 3);
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(w, 0, w, h);
        for (int c = 0; c < 10; ++c) {
            // columnLeft counts from the frame, the painter from the grid's own edge, so GridLeft
            // is subtracted. The first border falls at 1380 twips, leaving room for the row
            // captions.
            const int x = platform::twipsToPixels(columnLeft(c) - GridLeft);
            painter.drawLine(x, 0, x, h);
        }
    }
};

// An answer box of this page: 宋体 12 bold on grey, placed by its caller.
QLineEdit *greyAnswerBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setFont(songFont(12, true));
    widgets::setBackColour(box, QColor(224, 224, 224));
    return box;
}

widgets::DrawingBox *figureBox(QWidget *parent, double left, double top, double width, double height)
{
    auto *box = new widgets::DrawingBox(parent);
    setGeometryTwips(box, left, top, width, height);
    box->setBackColour(QColor(224, 224, 224));
    return box;
}

} // namespace

Frmmj::Frmmj() : ExperimentPage(frmmjDesign())
{
    Label3 = new QLabel(QStringLiteral("实验一　平面图形面积的研究"), Frame1);
    Label3->setFont(kaiFont(22, true));
    Label3->adjustSize();

    addDocument(Folder + QStringLiteral("intro.html"), 720, 1900, 18000);
    addDocument(Folder + QStringLiteral("task2.html"), 720, 7500, 18000);

    Picture3 = figureBox(Frame1, 3360, 8400, 6600, 4000);
    addLabel(QStringLiteral("三角形的三个顶点依次为："), 720, 12600);
    // The numbers 24, 26 and 28 are the keys under which loadPage and generateTasks look these
    // labels up again.
    Label4.set(24, addLabel(QString(), 5040, 12600));
    addLabel(QStringLiteral("则其面积 S ="), 720, 13110);
    Text2 = greyAnswerBox(Frame1);
    setGeometryTwips(Text2, 2280, 13050, 1575, 405);

    Picture4 = figureBox(Frame1, 3360, 13680, 6600, 4000);
    addLabel(QStringLiteral("六边形的六个顶点依次为："), 720, 18000);
    Label4.set(28, addLabel(QString(), 5400, 18000));
    Label4.set(26, addLabel(QString(), 720, 18480));
    Text3 = greyAnswerBox(Frame1);
    setGeometryTwips(Text3, 6000, 18420, 1575, 405);

    addDocument(Folder + QStringLiteral("task3.html"), 720, 19200, 18000);
    Picture5 = figureBox(Frame1, 1320, 21480, 7600, 4000);
    Label9 = addLabel(QString(), 9120, 22200, 12, true);
    // The order must match CurveRow::formula, which DrawCurve uses as the index: 0 is the root and
    // 4 the sine.
    const char *formulas[] = {"curve_sqrt.svg", "curve_inverse.svg", "curve_square.svg", "curve_exp.svg",
                              "curve_sin.svg"};
    for (int i = 0; i <= 4; ++i) {
        OLE2.set(i, formulaPicture(Folder + QString::fromLatin1(formulas[i]), Frame1, 9120, 22800, 1.3));
    }
    Label10 = addLabel(QString(), 9120, 23640, 12, true);
    // The fixed height survives the later adjustSize in DrawCurve, which then changes only the
    // width.
    Label10->setFixedHeight(platform::twipsToPixels(615));

    addDocument(Folder + QStringLiteral("task3_steps.html"), 720, 25700, 18000);
    addLabel(QStringLiteral("点数 n ="), 4000, 26660, 12, true);
    Text4 = greyAnswerBox(Frame1);
    setGeometryTwips(Text4, 5160, 26600, 1575, 405);
    Command9 = new QPushButton(QStringLiteral("确  定"), Frame1);
    Command9->setFont(kaiFont(14.25));
    // Keeps Enter in a text box from pressing this button when the page is inside a dialog.
    Command9->setAutoDefault(false);
    widgets::setBackColour(Command9, QColor(192, 192, 255));
    setGeometryTwips(Command9, 6840, 26520, 1695, 495);
    connect(Command9, &QPushButton::clicked, this, &Frmmj::Command9_Click);

    auto *grid = new PointGrid(Frame1);
    // Three rows of 720 twips start at 27420, so the coordinate rows begin at 28140 and 28860, and
    // their cells sit 60 below those lines.
    setGeometryTwips(grid, GridLeft, 27420, GridRight - GridLeft, 2160);
    for (int c = 0; c < 10; ++c) {
        auto *head = new QLabel(QString::number(c + 1), Frame1);
        head->setAlignment(Qt::AlignCenter);
        head->setFont(songFont(11, true));
        setGeometryTwips(head, columnLeft(c), 27540, columnLeft(c + 1) - columnLeft(c), 300);
    }
    addLabel(QStringLiteral("横坐标"), 760, 28200, 11, true);
    addLabel(QStringLiteral("纵坐标"), 760, 28920, 11, true);
    for (int i = 0; i < 20; ++i) {
        auto *cell = new QLabel(Frame1);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFont(songFont(11));
        // Cells come in pairs, x at even and y at odd indexes, the same layout as
        // PointTable::cells: cell 7 is the y of the fourth point.
        const int c = i / 2;
        setGeometryTwips(cell, columnLeft(c), i % 2 == 0 ? 28200 : 28920, columnLeft(c + 1) - columnLeft(c), 300);
        Labxy.set(i, cell);
    }
    // Puts the grid at the bottom of the stacking order so that its lines do not cover labels.
    grid->lower();

    addLabel(QStringLiteral("则所求多边形的面积 S ="), 1200, 30510);
    Text5 = greyAnswerBox(Frame1);
    setGeometryTwips(Text5, 4320, 30450, 1575, 405);

    addDocument(Folder + QStringLiteral("questions.html"), 720, 31300, 18000);
    // Text4 is left out because it holds the point count, an input to the task and not an answer.
    setAnswerBoxes({Text2, Text3, Text5});
}

void Frmmj::loadPage()
{
    // QLabel::move works in pixels, so the centred left edge needs no conversion, but the top,
    // given in twips, does.
    Label3->move((Frame1->width() - Label3->width()) / 2, platform::twipsToPixels(1150));
    for (int i = 0; i <= 4; ++i) {
        OLE2(i)->hide();
        platform::moveTwips(OLE2(i), 9120, 22800);
    }
    platform::moveTwips(OLE2(0), 9120, 22800);
    // The picture of 1/x sits 100 twips higher than the others.
    platform::moveTwips(OLE2(1), 9120, 22700);
    TriangleScore = HexagonScore = CurveScore = 0;
    Label4(24)->setText(QStringLiteral("(x1,y1),(x2,y2),(x3,y3),"));
    Label4(24)->adjustSize();
}

void Frmmj::generateTasks()
{
    // All three tasks draw from this one source in a fixed order: three numbers for the triangle,
    // six for the hexagon, one for the curve. Reordering the calls would change which tasks a
    // given random sequence produces.
    const RandomSource rnd = [] { return platform::Rnd(); };
    Picture3->clear();
    makeTriangle(figures, drawTriangleAngles(rnd));
    Label4(24)->setText(figures.triangleList);
    Label4(24)->adjustSize();
    DrawTriangle();

    Picture4->clear();
    makeHexagon(figures, drawHexagonAngles(rnd));
    Label4(28)->setText(figures.hexagonFirst);
    Label4(28)->adjustSize();
    Label4(26)->setText(figures.hexagonLast);
    Label4(26)->adjustSize();
    // The label's width depends on the digits of the vertices, so the answer box is placed 40
    // twips behind it, and only after adjustSize.
    platform::moveTwips(Text3, platform::leftTwips(Label4(26)) + platform::widthTwips(Label4(26)) + 40,
                        platform::topTwips(Text3));
    DrawHexagon();

    // Must be set before DrawCurve, which reads the kind for the interval, the scale and the
    // formula picture.
    CurveKind = drawCurveKind(rnd);
    // The table belongs to the previous curve and would mislead beside the new one.
    for (int i = 0; i < 20; ++i)
        Labxy(i)->clear();
    for (int i = 0; i <= 4; ++i)
        OLE2(i)->hide();
    Label9->clear();
    Label10->clear();
    DrawCurve();
    // The key of the new curve is computed by "确  定"; until then no answer matches.
    LabT3 = keyPlaceholder();
    TriangleScore = HexagonScore = CurveScore = 0;
}

void Frmmj::DrawTriangle()
{
    Picture3->setScale(-2000, 2000, 2000, -2000);
    const auto &v = figures.TriangleVertices;
    // Vertices lie about 20 from the centre, so a factor of 100 takes them to the edge of the
    // 2000-unit scale.
    auto at = [&](int i) { return QPointF(v[i].x() * 100, v[i].y() * 100); };
    Picture3->line(at(0).x(), at(0).y(), at(1).x(), at(1).y());
    Picture3->line(at(0).x(), at(0).y(), at(2).x(), at(2).y());
    Picture3->line(at(2).x(), at(2).y(), at(1).x(), at(1).y());
}

void Frmmj::DrawHexagon()
{
    Picture4->setScale(-2000, 2000, 2000, -2000);
    const auto &v = figures.HexagonVertices;
    for (int i = 0; i < 6; ++i) {
        const QPointF a = v[i] * 100;
        // The remainder joins vertex 5 back to vertex 0 and closes the outline.
        const QPointF b = v[(i + 1) % 6] * 100;
        Picture4->line(a.x(), a.y(), b.x(), b.y());
    }
}

void Frmmj::DrawCurve()
{
    Picture5->clear();
    // The spans of 7600 and 4000 equal the box's size in twips, so both axes have the same scale.
    Picture5->setScale(-1900, 3500, 5700, -500);
    for (int v = -400; v <= 3400; ++v)
        Picture5->point(0, v);
    for (int v = -400; v <= 5600; ++v)
        Picture5->point(v, 0);
    const CurveRow row = curveRow(CurveKind);
    CurveStart = row.a;
    CurveEnd = row.b;
    // The curve is plotted point by point; at the largest scale, 2000, one step moves 2 units
    // across.
    for (double x = row.a; x <= row.b; x += 0.001)
        Picture5->point(row.k * x, row.k * curveValue(CurveKind, x));
    Picture5->line(row.k * row.b, 0, row.k * row.b, row.k * curveValue(CurveKind, row.b));
    // Only 1/x needs a left edge of its own, at 1 * 2000 with height 2000. The other curves start
    // at x = 0, where the vertical axis already bounds the region.
    if (CurveKind == 3)
        Picture5->line(2000, 0, 2000, 2000);
    Label9->setText(QStringLiteral("曲边方程为："));
    Label9->adjustSize();
    for (int i = 0; i <= 4; ++i)
        OLE2(i)->hide();
    OLE2(row.formula)->show();
    Label10->setText(row.interval);
    Label10->adjustSize();
}

void Frmmj::Command9_Click()
{
    const std::optional<PointTable> table = pointTable(CurveKind, Text4->text());
    // An invalid count leaves the earlier table and key as they were.
    if (!table) {
        platform::msgBox(pointCountMessage());
        return;
    }
    // All 20 cells are written, so a smaller count also blanks what a larger one left: n = 3 fills
    // ten cells and empties ten.
    for (int i = 0; i < 20; ++i)
        Labxy(i)->setText(table->cells[i]);
    LabT3 = table->LabT3;
}

int Frmmj::scoreTasks()
{
    TriangleScore = triangleScore(Text2->text(), figures.LabT21);
    HexagonScore = hexagonScore(Text3->text(), figures.LabT22);
    // The key belongs to the last count confirmed with the button; editing Text4 alone does not
    // change it. Full marks are 20 + 30 + 50 = 100.
    CurveScore = curveScore(Text5->text(), LabT3);
    return TriangleScore + HexagonScore + CurveScore;
}

void Frmmj::openWorkWindow() { platform::show<Frms1shiyanqu>(); }

} // namespace experiments
