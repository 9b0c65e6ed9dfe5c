/*
 * Builds and runs the volumes page: five texts, four turnable solids with their vertex labels, and
 * five answer boxes. The constructor creates the widgets, loadPage places them and resets the
 * page, and generateTasks draws new solids into tasks, from which the views, the labels and later
 * the scoring all read. A view and its labels share vertex numbers, which is how a vertex reported
 * by pointedAt finds the label that Timer1 blinks. View k belongs to task k + 2.
 */
#include "experiments/solid_volumes/frmtj.h"

#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/help_box.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace experiments::volumes {

using platform::setGeometryTwips;
using platform::twipsToPixels;

namespace {

constexpr double BannerTwips = ExperimentPage::TallBannerHeight;
constexpr double ScrollBarTwips = 495;
constexpr int ScrollMaxPixels = 2750;
constexpr double ViewWidth = 7455, ViewHeight = 4935;

ExperimentPageDesign frmtjDesign()
{
    ExperimentPageDesign d;
    d.experiment = 9;
    d.caption = QStringLiteral("空间立体体积的研究");
    d.thirdCaption = QStringLiteral("实验区");
    d.bannerLeft = 0;
    d.bannerWidthLess = 0;
    // A taller banner, and the cover right under it: the pictures are drawn at these
    // sizes while the page builds.
    d.bannerHeight = BannerTwips;
    d.coverTop = BannerTwips;
    d.frameTopAtLoad = 0;
    d.frameLeft = 0;
    d.frameWidthLess = 0;
    d.frameHeight = 60000; // placed by the page's load from the screen
    d.scrollOrigin = 0;
    d.scrollMax = static_cast<int>(platform::pixelsToTwips(ScrollMaxPixels));
    d.scrollValueAtLoad = 0;
    return d;
}

const QString Folder = QStringLiteral(":/content/experiments/frmtj/");

// Indexed by view number. The vertex counts 8, 4, 6 and 8 match the sizes of lblT2 to lblT5, so a
// picked vertex has a label.
const QuestionViewDesign ViewDesigns[4] = {
    {SolidKind::Parallelepiped, 8, 2.5f, 0.5f},
    {SolidKind::Tetrahedron, 4, 2.5f, 0.5f},
    {SolidKind::Prism, 6, 4.0f, 0.3f},
    {SolidKind::Hexahedron, 8, 4.0f, 0.3f},
};

// An answer box of this page: 宋体 12 bold on white, one line high.
QLineEdit *whiteAnswerBox(QWidget *parent, double left, double top, double width)
{
    auto *box = new QLineEdit(parent);
    box->setFont(songFont(12, true));
    widgets::setBackColour(box, QColor(255, 255, 255));
    setGeometryTwips(box, left, top, width, 495);
    return box;
}

QLabel *vertexLabel(QWidget *parent)
{
    // The label stays hidden and empty until layOutLabels gives it a caption and a place.
    auto *label = new QLabel(parent);
    label->setFont(songFont(12));
    label->setAutoFillBackground(false);
    label->hide();
    return label;
}

// Returns a flat list in which each two points form one segment, from a bottom vertex to the apex.
// lastBottom is inclusive: 2 gives vertices 0 to 2, hence three segments and six points.
std::vector<QVector3D> linesToApex(const VertexSet &working, int lastBottom, int apex)
{
    std::vector<QVector3D> segments;
    const Point3 &a = working.vertex(apex);
    for (int k = 0; k <= lastBottom; ++k) {
        const Point3 &p = working.vertex(k);
        segments.emplace_back(float(p[0]), float(p[1]), float(p[2]));
        segments.emplace_back(float(a[0]), float(a[1]), float(a[2]));
    }
    return segments;
}

} // namespace

QString Frmtj::helpText()
{
    const QStringList lines = {
        QStringLiteral("★鼠标左键单击并拖动可以旋转立体"),
        QStringLiteral("★鼠标移动到立体上的点，对应点的坐标会闪烁显示"),
        QStringLiteral("★坐标点输入格式:(a,b,c)"),
        QStringLiteral("★在英文输入法下输入"),
        QStringLiteral("★结果保留小数位后四位"),
        QStringLiteral("★X轴为红色，Y轴为绿色，Z轴为蓝色"),
    };
    return lines.join(QStringLiteral("\r\n\r\n"));
}

// Creates the widgets once, with no solids yet. The page's vertical places are fixed twips within
// Frame1, so a longer text needs the places of everything below it moved too.
Frmtj::Frmtj() : ExperimentPage(frmtjDesign())
{
    // The formulas of the tasks' texts are decoded on other threads while the page
    // builds; each text finds its own ready when it is laid out.
    for (const char *task : {"task1.html", "task2.html", "task3.html", "task4.html", "task5.html"})
        platform::DocumentView::prepareImages(Folder + QLatin1String(task));

    widgets::setBackColour(Frame1, QColor(192, 192, 255));

    Title = new QLabel(QStringLiteral("实验九　空间立体体积的研究"), Frame1);
    Title->setFont(kaiFont(22, true));
    Title->adjustSize();

    addDocument(Folder + QStringLiteral("task1.html"), 720, 1900, 13900);

    // One view per task, beside its text.
    const double viewTops[4] = {8700, 16700, 23200, 35400};
    const double viewLefts[4] = {7320, 7320, 7320, 3600};
    for (int k = 0; k <= 3; ++k) {
        auto *view = new QuestionView(k, ViewDesigns[k], Frame1);
        setGeometryTwips(view, viewLefts[k], viewTops[k], ViewWidth, ViewHeight);
        connect(view, &QuestionView::pointed, this, &Frmtj::pointedAt);
        space3d::closeWhenNoContext(this, view);
        Pictimu.set(k, view);
    }

    addDocument(Folder + QStringLiteral("task2.html"), 720, 8700, 6400);
    for (int j = 0; j <= 7; ++j)
        lblT2.set(j, vertexLabel(Frame1));
    // Label 0 alone gets a fixed place, here and in the later tasks. layOutLabels sets the others
    // relative to it, so moving this one moves the whole block.
    platform::moveTwips(lblT2(0), 720, 13900);
    addLabel(QStringLiteral("体积 V ="), 1320, 15780, 12, true);
    txtAnswer2 = whiteAnswerBox(Frame1, 2760, 15720, 1455);

    addDocument(Folder + QStringLiteral("task3.html"), 720, 16700, 6400);
    for (int j = 0; j <= 3; ++j)
        lblT3.set(j, vertexLabel(Frame1));
    platform::moveTwips(lblT3(0), 720, 21800);
    addLabel(QStringLiteral("体积 V ="), 1440, 22460, 12, true);
    txtAnswer3 = whiteAnswerBox(Frame1, 2880, 22400, 1455);

    addDocument(Folder + QStringLiteral("task4.html"), 720, 23200, 6400);
    for (int j = 0; j <= 5; ++j)
        lblT4.set(j, vertexLabel(Frame1));
    platform::moveTwips(lblT4(0), 720, 29000);
    addLabel(QStringLiteral("P ="), 720, 30660, 12, true);
    txtT4 = whiteAnswerBox(Frame1, 1320, 30600, 2175);
    addLabel(QStringLiteral("体积 V ="), 5520, 30660, 12, true);
    txtAnswer4 = whiteAnswerBox(Frame1, 6960, 30600, 1455);

    addDocument(Folder + QStringLiteral("task5.html"), 720, 31560, 13900);
    for (int j = 0; j <= 7; ++j)
        lblT5.set(j, vertexLabel(Frame1));
    platform::moveTwips(lblT5(0), 720, 40800);
    addLabel(QStringLiteral("棱锥的顶点 P ="), 720, 42300, 12);
    lblT5Vtx = new QLabel(Frame1);
    lblT5Vtx->setFont(songFont(12));
    platform::moveTwips(lblT5Vtx, 2640, 42300);
    addLabel(QStringLiteral("四棱台的体积 V ="), 7200, 44580, 12, true);
    txtAnswer5 = whiteAnswerBox(Frame1, 9600, 44520, 1455);

    setAnswerBoxes({txtAnswer2, txtAnswer3, txtT4, txtAnswer4, txtAnswer5});
    setTabOrder(txtAnswer2, txtAnswer3);
    setTabOrder(txtAnswer3, txtT4);
    setTabOrder(txtT4, txtAnswer4);
    setTabOrder(txtAnswer4, txtAnswer5);

    HelpBox1 = new widgets::HelpBox(this);
    // The panel's place is worked out from its own width and height, so it has to be placed again
    // when the panel reports a change.
    connect(HelpBox1, &widgets::HelpBox::Change, this, &Frmtj::placeHelpBox);

    Timer1 = new QTimer(this);
    // A tick swaps the label's colour, so a full red and blue cycle takes one second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Frmtj::Timer1_Timer);
}

// Maps a view number to its labels: 0 to 2 give tasks 2 to 4, and any other value gives task 5.
const platform::ControlArray<QLabel> &Frmtj::labelsOf(int view) const
{
    switch (view) {
    case 0:
        return lblT2;
    case 1:
        return lblT3;
    case 2:
        return lblT4;
    default:
        return lblT5;
    }
}

// Places the page's parts and clears answers and turns. Frame1 gets its width before Title is
// centred in it, and HelpBox1 its size before placeEdges puts it in the corner.
void Frmtj::loadPage()
{
    // The page keeps its inner places in pixels: the banner 1095 twips high, the tall
    // frame from the window's top (its top strip under the banner), the bar on the right.
    const double w = platform::widthTwips(this);
    const double screenHeight = platform::screenHeightTwips();
    setGeometryTwips(classCaption, 720, 275, 735, 375);
    setGeometryTwips(LblClass, 1440, 270, 1935, 375);
    setGeometryTwips(nameCaption, 3840, 270, 735, 375);
    setGeometryTwips(LblName, 4560, 270, 1935, 375);
    setGeometryTwips(generateButton, 7440, 200, 1575, 615);
    setGeometryTwips(submitButton, 9000, 200, 1575, 615);
    setGeometryTwips(thirdButton, 10560, 200, 1575, 615);
    setGeometryTwips(scoreCaption, 12360, 320, 1455, 375);
    setGeometryTwips(scoreLabel, 13920, 320, 735, 375);
    setGeometryTwips(Frame1, 0, 0, w, 4 * screenHeight + 7000);
    VScroll1->setSingleStep(static_cast<int>(platform::pixelsToTwips(35)));
    VScroll1->setPageStep(static_cast<int>(platform::pixelsToTwips(40)));
    Title->move((Frame1->width() - Title->width()) / 2, twipsToPixels(1250));

    for (QLineEdit *box : {txtAnswer2, txtAnswer3, txtAnswer4, txtAnswer5, txtT4})
        box->clear();
    for (int k = 0; k <= 3; ++k)
        Pictimu(k)->rotX = Pictimu(k)->rotY = 0;
    HelpBox1->setText(helpText());
    setGeometryTwips(HelpBox1, 0, 0, 4695, 3495);
    // From here on resizeEvent may place the edges. Earlier resize events are left out, and the
    // direct call below makes up for them.
    loaded_ = true;
    placeEdges();
    Timer1->stop();

    // Front to back: the cover, the help panel, the banner, the bar, the page.
    VScroll1->raise();
    // Each raise puts a widget above its siblings, so the calls run from back to front, the
    // reverse of the list above. A widget raised later would cover the cover.
    Picture1->raise();
    HelpBox1->raise();
    Picture2->raise();
}

void Frmtj::resizeEvent(QResizeEvent *event)
{
    ExperimentPage::resizeEvent(event);
    if (loaded_)
        placeEdges();
}

// Runs at load and after each later resize. The help panel comes last because its place depends on
// the scroll bar's width set just before.
void Frmtj::placeEdges()
{
    // The banner follows the client's width: drawn at once on another thread while the
    // window goes on to show, it is ready for the first paint.
    Picture1->setGeometry(0, 0, width(), twipsToPixels(BannerTwips));
    Picture1->prepare();
    Frame1->resize(width(), Frame1->height());
    VScroll1->setGeometry(width() - twipsToPixels(ScrollBarTwips), twipsToPixels(BannerTwips),
                          twipsToPixels(ScrollBarTwips), height() - twipsToPixels(BannerTwips) - 4);
    placeHelpBox();
}

void Frmtj::placeHelpBox()
{
    // The 8 pixels let the panel overlap the bar. With a window 1000 wide, a panel of 313 and a
    // bar of 33, the panel starts at 662 and ends at 975, while the bar starts at 967.
    HelpBox1->move(width() - HelpBox1->width() - VScroll1->width() + 8, height() - HelpBox1->height());
}

// Starts a new round: score, answers, mark colours, turns and blinking are cleared before the new
// solids are drawn. The four setters take their numbers from one generator, so changing their
// order changes the tasks a given seed yields.
void Frmtj::generateTasks()
{
    ExperimentScore = 0;
    for (QLineEdit *box : {txtAnswer2, txtAnswer3, txtT4, txtAnswer4, txtAnswer5}) {
        box->clear();
        widgets::setBackColour(box, QColor(255, 255, 255));
    }
    for (int k = 0; k <= 3; ++k)
        Pictimu(k)->rotX = Pictimu(k)->rotY = 0;
    // A label left blinking by the previous solids goes back to normal.
    Timer1->stop();
    // All labels are reset, not just the last picked one. With the timer stopped, pointedAt takes
    // it that no label is blinking.
    for (int k = 0; k <= 3; ++k)
        for (int j = labelsOf(k).lowerBound(); j <= labelsOf(k).upperBound(); ++j)
            resetLabel(k, j);

    // The page has seeded the generator; the tasks draw in the order 3, 2, 4, 5.
    SetT3();
    SetT2();
    SetT4();
    SetT5();
}

void Frmtj::SetT3()
{
    const RandomSource rnd = [] { return platform::Rnd(); };
    // The qualifier is needed: inside the class, plain SetT3 finds this member, which takes no
    // arguments.
    volumes::SetT3(tasks, rnd);
    Pictimu(1)->setSolid(tasks.T3VtxShown);
    // With four labels and a first row of four, this task has no second row. The labels and the
    // view take the same shown vertices, so the coordinates read match the solid drawn.
    layOutLabels(lblT3, 4, tasks.T3VtxShown);
}

void Frmtj::SetT2()
{
    const RandomSource rnd = [] { return platform::Rnd(); };
    volumes::SetT2(tasks, rnd);
    Pictimu(0)->setSolid(tasks.T2VtxShown);
    layOutLabels(lblT2, 4, tasks.T2VtxShown);
}

// Six labels stand in two rows of three, one for each triangle of the frustum.
void Frmtj::SetT4()
{
    const RandomSource rnd = [] { return platform::Rnd(); };
    volumes::SetT4(tasks, rnd);
    layOutLabels(lblT4, 3, tasks.T4VtxShown);
    // The apex is vertex 6 of the working set, past the six that carry labels. The lines from
    // vertices 0 to 2 show the pyramid the frustum was cut from; its apex is what the student
    // enters in txtT4.
    Pictimu(2)->setSolid(tasks.T4VtxShown, linesToApex(tasks.T4Vtx, 2, 6));
}

void Frmtj::SetT5()
{
    const RandomSource rnd = [] { return platform::Rnd(); };
    volumes::SetT5(tasks, rnd);
    // Here the apex, vertex 8, is given to the student as text, unlike in task 4. It is written
    // anew for each round, and the label is resized to fit.
    lblT5Vtx->setText(apexCaption(tasks.T5Vtx.vertex(8)));
    lblT5Vtx->adjustSize();
    layOutLabels(lblT5, 4, tasks.T5VtxShown);
    Pictimu(3)->setSolid(tasks.T5VtxShown, linesToApex(tasks.T5Vtx, 3, 8));
}

// Lays the labels out in one or two rows starting from label 0. With firstRowCount 4, labels 1 to
// 3 follow label 0, label 4 goes under label 0, and labels 5 to 7 follow label 4. If label 0 is at
// x = 48 and 60 pixels wide, label 1 starts at 108. The widths have to be final before any label
// is placed, hence the separate first loop.
void Frmtj::layOutLabels(const platform::ControlArray<QLabel> &labels, int firstRowCount, const VertexSet &shown)
{
    // Captions first, then places: each label after the one before it, the second row
    // under label 0 with 200 twips between.
    for (int j = labels.lowerBound(); j <= labels.upperBound(); ++j) {
        labels(j)->setText(vertexCaption(shown.vertex(j)));
        labels(j)->adjustSize();
    }
    QLabel *first = labels(0);
    first->show();
    for (int j = 1; j <= labels.upperBound(); ++j) {
        QLabel *label = labels(j);
        if (j < firstRowCount) {
            label->move(labels(j - 1)->x() + labels(j - 1)->width(), first->y());
        } else if (j == firstRowCount) {
            label->move(first->x(), first->y() + first->height() + twipsToPixels(200));
        } else {
            label->move(labels(j - 1)->x() + labels(j - 1)->width(), labels(firstRowCount)->y());
        }
        label->show();
    }
}

void Frmtj::resetLabel(int view, int vertex)
{
    QLabel *label = labelsOf(view)(vertex);
    // Turning the fill off hides the blink colour without having to know the page colour behind
    // the label.
    label->setAutoFillBackground(false);
    widgets::setTextColour(label, QColor(0, 0, 0));
}

// The running timer is the sign that a label is blinking; PickedView and PickedVertex name that
// label while it runs. A pick of another vertex restores the old label and lets the timer run on,
// so the new label takes its colour at the next tick.
void Frmtj::pointedAt(int view, int vertex)
{
    // The label that blinked goes back to normal when the pick moves or ends.
    const bool had = Timer1->isActive();
    if (had && (vertex < 0 || view != PickedView || vertex != PickedVertex))
        resetLabel(PickedView, PickedVertex);
    if (vertex < 0) {
        Timer1->stop();
        return;
    }
    PickedView = view;
    PickedVertex = vertex;
    // Starting a running QTimer begins its interval again, so repeated picks of one vertex, if
    // closer together than 500 ms, would keep the label from ever blinking.
    if (!Timer1->isActive())
        Timer1->start();
}

void Frmtj::Timer1_Timer()
{
    // BlinkOn is not reset between picks, so a label may begin with either red or blue.
    BlinkOn = !BlinkOn;
    QLabel *label = labelsOf(PickedView)(PickedVertex);
    label->setAutoFillBackground(true);
    widgets::setBackColour(label, BlinkOn ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

// Checks the apex alone, since its brackets and commas are what an input method may enter in full
// width. Spaces are removed from a copy and the box keeps its text. Returning false refuses the
// submission after the message.
bool Frmtj::acceptSubmission()
{
    QString point = txtT4->text();
    point.remove(QLatin1Char(' '));
    if (hasFullWidthPunctuation(point)) {
        platform::msgBox(fullWidthMessage(), platform::MsgOkOnly, QStringLiteral("提示"));
        return false;
    }
    return true;
}

// Scores the answers against the stored tasks and colours each box: green for right, yellow-green
// for near, red for the rest. The colours stay until generateTasks turns the boxes white again.
// The total is both kept in ExperimentScore and returned.
int Frmtj::scoreTasks()
{
    const VolumesScore s = scoreVolumes(tasks, txtAnswer2->text(), txtAnswer3->text(), txtT4->text(),
                                        txtAnswer4->text(), txtAnswer5->text());
    auto mark = [](QLineEdit *box, const BoxMark &m) {
        const QColor colour = m.mark == VolumeMark::Right  ? QColor(0, 255, 0)
                              : m.mark == VolumeMark::Near ? QColor(204, 255, 0)
                                                           : QColor(255, 0, 0);
        widgets::setBackColour(box, colour);
    };
    mark(txtAnswer2, s.answer2);
    mark(txtAnswer3, s.answer3);
    mark(txtT4, s.point);
    mark(txtAnswer4, s.answer4);
    mark(txtAnswer5, s.answer5);
    ExperimentScore = float(s.total);
    return s.total;
}

void Frmtj::openWorkWindow() { platform::show<frmS9shiyanqu>(); }

} // namespace experiments::volumes
