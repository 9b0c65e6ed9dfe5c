/*
 * Builds, fills and scores the task page on discrete dynamical systems. The constructor has
 * buildTasks create the controls from top to bottom, after which an index in Text1 or Label1 is
 * all that ties a control to its task. generateTasks writes a drawn set of problems into the
 * labels and keeps two further values in members; scoreTasks puts the set together again from both
 * through shownTasks, compares it with the typed answers and colours the boxes.
 */
#include "experiments/dynamical_systems/frmtezhenzhi.h"

#include "experiments/area_widgets.h"
#include "experiments/dynamical_systems/frms5shiyanqu.h"
#include "experiments/dynamical_systems/frms5yuedu.h"
#include "experiments/page_widgets.h"
#include "platform/document_view.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace experiments {

namespace {
const QString Folder = QStringLiteral(":/content/experiments/frmtezhenzhi/");
constexpr double TextLeft = 720, TextWidth = 16000;
const QString Lambda1 = QStringLiteral("<i>λ</i><sub>1</sub> =");
const QString Lambda2 = QStringLiteral("<i>λ</i><sub>2</sub> =");

// Only stores the pointer and must not read through it: the constructor calls this before the int
// it points to has been initialised.
ExperimentPageDesign dynamicsDesign(int *pageEndCount)
{
    ExperimentPageDesign d;
    d.experiment = 6;
    d.caption = QStringLiteral("离散动力系统");
    d.thirdCaption = QStringLiteral("实验区");
    d.frameTopAtLoad = ExperimentPage::BannerHeight - 40;
    d.frameHeight = 40000;
    d.scrollOrigin = 800;
    d.scrollMax = 32767;
    d.scrollValueAtLoad = 0;
    d.pageCounter = pageEndCount;
    return d;
}
} // namespace

// The address of PageEndCount is taken before the base class is built. The member gets its 0 only
// after the base constructor has returned, so a value written there during that constructor would
// be lost.
Frmtezhenzhi::Frmtezhenzhi() : ExperimentPage(dynamicsDesign(&PageEndCount))
{
    // Must come first, since the calls below use the boxes it puts into Text1.
    buildTasks();
    setAnswerBoxes(std::vector<QLineEdit *>(Text1.begin(), Text1.end()));
    // Stops at 52 because each handler moves on to index + 1 and 53 is the last box; Enter in that
    // one has no handler here.
    for (int index = 0; index <= 52; ++index)
        connect(Text1(index), &QLineEdit::returnPressed, this, [this, index] { Text1(index + 1)->setFocus(); });
}

// Places everything in twips with y as a running top edge: each block is set at y and then moves
// it on by its own height and a gap. The order of the blocks is therefore their order on the page,
// and a changed step shifts all that follows. Returns the y below the last row.
double Frmtezhenzhi::buildTasks()
{
    double y = 240;
    // Captures y by reference, so each call also moves the edge down by the view's height and 120
    // twips.
    auto document = [&](const QString &name) {
        platform::DocumentView *view = addDocument(Folder + name, TextLeft, y, TextWidth);
        y += platform::heightTwips(view) + 120;
        return view;
    };
    auto caption = [&](const QString &html, double left, double top) { return captionLabel(Frame1, html, left, top); };

    // Kept because document() moves y past the text, while the button belongs beside its top, 300
    // twips to the right of the text column.
    const double introTop = y;
    document(QStringLiteral("intro.html"));
    Command4 = widgets::makeButton(Frame1, QStringLiteral("阅读"), kaiFont(14.25), TextLeft + TextWidth + 300,
                                   introTop + 600, 1200, 495);
    widgets::setBackColour(Command4, QColor(107, 171, 209));
    connect(Command4, &QPushButton::clicked, this, [] { platform::show<Frms5yuedu>(); });

    document(QStringLiteral("tasks14.html"));
    for (int task = 1; task <= 4; ++task) {
        // Each of the first four tasks owns 11 answer boxes and 4 matrix labels. Task 3 starts at
        // box 22 and label 8; task 4 ends at box 43 and label 15.
        const int b = 11 * (task - 1);
        const int m = 4 * (task - 1);
        caption(QStringLiteral("任务 %1　<i>A</i> =").arg(task), TextLeft, y + 240);
        bracketCells(Frame1, 2700, y, 2, 2);
        // Fills the matrix row by row: k = 2 gives column 0 and row 1, the lower left cell.
        for (int k = 0; k < 4; ++k)
            Label1.set(m + k, numberLabel(Frame1, 2700 + CellColumn * (k % 2), y + CellRow * (k / 2)));
        caption(Lambda1, 5600, y + 30);
        Text1.set(b, pageAnswerBox(Frame1, 6300, y));
        caption(Lambda2, 5600, y + CellRow + 30);
        Text1.set(b + 1, pageAnswerBox(Frame1, 6300, y + CellRow));
        caption(QStringLiteral("<i>v</i><sub>1</sub> ="), 7900, y + 240);
        bracketCells(Frame1, 8700, y, 2, 1);
        Text1.set(b + 2, pageAnswerBox(Frame1, 8700, y));
        Text1.set(b + 3, pageAnswerBox(Frame1, 8700, y + CellRow));
        caption(QStringLiteral("<i>v</i><sub>2</sub> ="), 10300, y + 240);
        bracketCells(Frame1, 11100, y, 2, 1);
        Text1.set(b + 4, pageAnswerBox(Frame1, 11100, y));
        Text1.set(b + 5, pageAnswerBox(Frame1, 11100, y + CellRow));
        y += cellsHeight(2) + 200;
        caption(QStringLiteral("通解中的 ") + Lambda1, TextLeft, y + 30);
        Text1.set(b + 6, pageAnswerBox(Frame1, 2700, y));
        caption(Lambda2, 4000, y + 30);
        Text1.set(b + 7, pageAnswerBox(Frame1, 4700, y));
        caption(QStringLiteral("原点的类型："), 6100, y + 30);
        Text1.set(b + 8, pageAnswerBox(Frame1, 7700, y, 700));
        y += 520;
        // Task 4 asks for slopes instead of lines. Its captions are longer, so its two boxes stand
        // 1200 twips further right; the box indexes stay the same.
        const bool slopes = task == 4;
        caption(slopes ? QStringLiteral("最大吸引方向的斜率 <i>k</i> =") : QStringLiteral("最大吸引直线："), TextLeft,
                y + 30);
        Text1.set(b + 9, pageAnswerBox(Frame1, slopes ? 4400 : 3200, y, 1400));
        caption(slopes ? QStringLiteral("最大排斥方向的斜率 <i>k</i> =") : QStringLiteral("最大排斥直线："), 6400,
                y + 30);
        Text1.set(b + 10, pageAnswerBox(Frame1, slopes ? 10100 : 8900, y, 1400));
        y += 720;
    }

    document(QStringLiteral("tasks56.html"));
    const QString orbits[3] = {QStringLiteral("椭圆轨道：|<i>λ</i>|"), QStringLiteral("向外螺旋：|<i>λ</i>|"),
                               QStringLiteral("向内螺旋：|<i>λ</i>|")};
    caption(QStringLiteral("任务 5"), TextLeft, y + 30);
    for (int k = 0; k < 3; ++k) {
        caption(orbits[k], 2000 + 4200 * k, y + 30);
        // Carries on from the 44 boxes of tasks 1 to 4, giving 44 to 46. The step of 4200 twips
        // puts the boxes at 4200, 8400 and 12600.
        Text1.set(44 + k, pageAnswerBox(Frame1, 4200 + 4200 * k, y, 900));
    }
    y += 720;
    caption(QStringLiteral("任务 6　<i>x</i> ="), TextLeft, y + 30);
    Label1.set(16, numberLabel(Frame1, 2500, y, 900));
    caption(QStringLiteral("<i>y</i> ="), 3700, y + 30);
    Label1.set(17, numberLabel(Frame1, 4300, y, 900));
    caption(QStringLiteral("<i>z</i> ="), 5500, y + 30);
    Label1.set(18, numberLabel(Frame1, 6100, y, 900));
    caption(QStringLiteral("<i>p</i> ="), 7300, y + 30);
    // The labels of task 6 are not numbered in reading order: 23 stands in the first row, and 21
    // comes before 20 in the next. generateTasks fills them by index, so a label moved on the page
    // must keep its number.
    Label1.set(23, numberLabel(Frame1, 7900, y, 900));
    y += 520;
    caption(QStringLiteral("即没有老鼠时猫头鹰每月存活"), TextLeft, y + 30);
    Label1.set(19, numberLabel(Frame1, 4400, y, 800));
    caption(QStringLiteral("；没有猫头鹰时老鼠每月增长"), 5200, y + 30);
    Label1.set(21, numberLabel(Frame1, 8900, y, 700));
    caption(QStringLiteral("%（<i>z</i> ="), 9600, y + 30);
    Label1.set(20, numberLabel(Frame1, 10700, y, 800));
    caption(QStringLiteral("）；老鼠对猫头鹰的贡献为"), 11500, y + 30);
    Label1.set(22, numberLabel(Frame1, 14700, y, 800));
    y += 600;
    caption(QStringLiteral("（1）特征值 ") + Lambda1, TextLeft, y + 30);
    Text1.set(47, pageAnswerBox(Frame1, 3500, y));
    caption(Lambda2, 4800, y + 30);
    Text1.set(48, pageAnswerBox(Frame1, 5500, y));
    caption(QStringLiteral("猫头鹰（增长 1，减少 0）："), 6900, y + 30);
    Text1.set(49, pageAnswerBox(Frame1, 10400, y, 600));
    caption(QStringLiteral("老鼠："), 11200, y + 30);
    Text1.set(50, pageAnswerBox(Frame1, 12100, y, 600));
    y += 520;
    caption(QStringLiteral("（2）两种动物都保持稳定时 <i>p</i>"), TextLeft, y + 30);
    Text1.set(51, pageAnswerBox(Frame1, 5200, y, 1400));
    caption(QStringLiteral("（先输入“=”），老鼠与猫头鹰的数量之比为"), 6700, y + 30);
    Text1.set(52, pageAnswerBox(Frame1, 12500, y));
    y += 520;
    caption(QStringLiteral("（3）两种动物都将灭绝时 <i>p</i>"), TextLeft, y + 30);
    Text1.set(53, pageAnswerBox(Frame1, 5200, y, 1400));
    // The caption is rich text, so the greater-than sign is written as an entity.
    caption(QStringLiteral("（先输入“&gt;”）"), 6700, y + 30);
    y += 720;
    return y;
}

// Empties the boxes but leaves their background alone; generateTasks is what takes off the colours
// of an earlier scoring.
void Frmtezhenzhi::loadPage()
{
    for (int k = 0; k <= 16; ++k)
        Label1(k)->clear();
    for (QLineEdit *box : Text1)
        box->clear();
}

void Frmtezhenzhi::generateTasks()
{
    for (QLineEdit *box : Text1) {
        widgets::setBackColour(box, resetBoxColour());
        box->clear();
    }
    const DynamicsTasks t = drawDynamicsTasks();
    for (int k = 0; k <= 23; ++k)
        Label1(k)->setText(t.Label1(k));
    // The labels do not carry these two values, so they are kept for shownTasks to hand to the
    // scoring.
    KindOrderPick = t.KindOrderPick;
    CriticalPredation = t.CriticalPredation;
}

// Reads the problems back from the label texts, so the scoring works with the numbers as the
// student sees them, not with more exact ones from the draw.
DynamicsTasks Frmtezhenzhi::shownTasks() const
{
    DynamicsTasks t;
    for (int k = 0; k <= 23; ++k)
        t.Label1(k) = Label1(k)->text();
    t.KindOrderPick = KindOrderPick;
    t.CriticalPredation = CriticalPredation;
    return t;
}

// Colours each box as right or wrong and returns the total. The full result stays in lastScore_,
// where lastScore() can fetch it until the next scoring replaces it.
int Frmtezhenzhi::scoreTasks()
{
    DynamicsAnswers typed;
    for (int k = 0; k < DynamicsBoxCount; ++k)
        typed[k] = Text1(k)->text();
    lastScore_ = scoreDynamicsTasks(shownTasks(), typed);
    for (int k = 0; k < DynamicsBoxCount; ++k)
        widgets::setBackColour(Text1(k), lastScore_.right[k] ? widgets::rightColour() : widgets::wrongColour());
    return lastScore_.total;
}

void Frmtezhenzhi::openWorkWindow() { platform::show<Frms5shiyanqu>(); }

} // namespace experiments
