/*
 * Lays out seven Markov-chain tasks as labels and answer boxes, fills them with drawn figures and
 * marks what is typed. The constructor builds the page first, because the other methods use the
 * labels and boxes without checking that they exist. Generation copies a drawn MarkovTasks into
 * the labels; scoring reads the same labels back and passes them, with the typed text, to
 * scoreMarkovTasks. Label and box numbers are therefore shared with the model, which writes and
 * scores by the same indices, so renumbering on one side alone would mismatch tasks and answers.
 */
#include "experiments/markov_chains/frmmaerkefu.h"

#include "experiments/area_widgets.h"
#include "experiments/markov_chains/frms7shiyanqu.h"
#include "experiments/page_widgets.h"
#include "platform/document_view.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace experiments {

namespace {
// The trailing slash is needed: document names are appended to this directly.
const QString Folder = QStringLiteral(":/content/experiments/frmmaerkefu/");
constexpr double TextLeft = 720, TextWidth = 17000, MatrixLeft = 2100;

ExperimentPageDesign markovDesign()
{
    ExperimentPageDesign d;
    d.experiment = 5;
    d.caption = QStringLiteral("马尔可夫链");
    d.thirdCaption = QStringLiteral("实验区");
    d.frameTopAtLoad = ExperimentPage::BannerHeight + 40;
    d.frameHeight = 40000;
    d.scrollOrigin = 800;
    d.scrollMax = 32767;
    d.scrollValueAtLoad = 200;
    return d;
}
} // namespace

Frmmaerkefu::Frmmaerkefu() : ExperimentPage(markovDesign())
{
    // The page's bar ends with its content (the experiment page fits it).
    buildTasks();
    // The boxes exist only once buildTasks has run, so they are collected and connected after it.
    std::vector<QLineEdit *> boxes(Text1.begin(), Text1.end());
    setAnswerBoxes(boxes);
    // Enter follows the index order. The loop stops at 41 because box 42 is the last and has no
    // successor to receive the focus.
    for (int index = 0; index <= 41; ++index)
        connect(Text1(index), &QLineEdit::returnPressed, this, [this, index] { Text1(index + 1)->setFocus(); });
}

// Lays the tasks out one below the other; returns the bottom of the last.
double Frmmaerkefu::buildTasks()
{
    // Running top edge of the next element; each block must advance it past its own height or the
    // next one would overlap it.
    double y = 240;
    // Advances y by the document's measured height plus a gap of 120, so the controls that follow
    // stay below the text however long it is.
    auto document = [&](const QString &name) {
        platform::DocumentView *view = addDocument(Folder + name, TextLeft, y, TextWidth);
        y += platform::heightTwips(view) + 120;
    };
    auto caption = [&](const QString &html, double left, double top) { return captionLabel(Frame1, html, left, top); };
    // A 3x3 matrix of labels from `base`, row by row.
    auto labelMatrix = [&](int base, double left, double top) {
        bracketCells(Frame1, left, top, 3, 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Labdata.set(base + 3 * i + j, numberLabel(Frame1, left + CellColumn * j, top + CellRow * i));
    };
    // Numbers boxes row by row with cols as the stride: base 2 with 3 rows and 1 column gives
    // boxes 2, 3 and 4, while base 5 with 3 by 3 gives 5 to 13.
    auto boxMatrix = [&](int base, int rows, int cols, double left, double top) {
        bracketCells(Frame1, left, top, rows, cols);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                Text1.set(base + cols * i + j, pageAnswerBox(Frame1, left + CellColumn * j, top + CellRow * i));
    };
    auto formHint = [&](double left, double top, const QString &text) {
        QLabel *hint = caption(text, left, top);
        // The smaller font is set after the label was made, so the label has to be resized to fit
        // it.
        hint->setFont(widgets::songFont(10.5, false));
        hint->adjustSize();
    };

    document(QStringLiteral("intro.html"));

    // Task 1 and 2: is it stochastic / regular?
    for (int task = 0; task < 2; ++task) {
        document(task == 0 ? QStringLiteral("task1.html") : QStringLiteral("task2.html"));
        caption(QStringLiteral("<i>P</i> ="), TextLeft + 600, y + CellRow);
        // Task 1 takes labels 0 to 8 and task 2 labels 9 to 17, the bases the model writes these
        // matrices to.
        labelMatrix(9 * task, MatrixLeft, y);
        caption(task == 0 ? QStringLiteral("是否是随机矩阵：") : QStringLiteral("是否是正则随机矩阵："), 7000,
                y + CellRow);
        // The scorer compares the typed number with a hidden key of 1 for yes or 0 for no, so
        // words are not accepted here.
        Text1.set(task, pageAnswerBox(Frame1, 10000, y + CellRow));
        y += cellsHeight(3) + 360;
    }

    // Task 3: steady state, a power and the conclusion.
    document(QStringLiteral("task3.html"));
    caption(QStringLiteral("<i>P</i> ="), TextLeft + 600, y + CellRow);
    labelMatrix(18, MatrixLeft, y);
    caption(QStringLiteral("<i>n</i> ="), 6200, y + CellRow);
    Label1_12 = numberLabel(Frame1, 6900, y + CellRow, 800);
    caption(QStringLiteral("稳态向量 <i>q</i> ="), 8400, y + CellRow);
    boxMatrix(2, 3, 1, 10700, y);
    caption(QStringLiteral("<i>P</i><sup><i>n</i></sup> ="), 12300, y + CellRow);
    boxMatrix(5, 3, 3, 13300, y);
    y += cellsHeight(3) + 240;
    caption(QStringLiteral("比较稳态向量与 <i>P</i> 的幂，你得出的结论："), TextLeft, y + 30);
    // The one box scored as text: its trimmed content must equal one of the phrasings in
    // markovConclusions.
    Text1.set(14, pageAnswerBox(Frame1, 6200, y, 10000));
    y += 720;

    // Task 4: the state after k steps.
    document(QStringLiteral("task4.html"));
    caption(QStringLiteral("<i>P</i> ="), TextLeft + 600, y + CellRow);
    labelMatrix(27, MatrixLeft, y);
    caption(QStringLiteral("<i>x</i><sub>0</sub> ="), 6200, y + CellRow);
    bracketCells(Frame1, 7100, y, 3, 1);
    for (int i = 0; i < 3; ++i)
        Labdata.set(36 + i, numberLabel(Frame1, 7100, y + CellRow * i));
    caption(QStringLiteral("<i>k</i> ="), 8800, y + CellRow);
    Label1_19 = numberLabel(Frame1, 9400, y + CellRow, 800);
    caption(QStringLiteral("<i>x</i><sub><i>k</i></sub> ="), 10800, y + CellRow);
    boxMatrix(15, 3, 1, 11800, y);
    y += cellsHeight(3) + 360;

    // Task 5: a two-state chain in percent.
    document(QStringLiteral("task5.html"));
    caption(QStringLiteral("百分比（%）："), TextLeft, y + CellRow / 2);
    bracketCells(Frame1, MatrixLeft + 600, y, 2, 2);
    // These labels run down the columns, unlike labelMatrix: 39 and 40 are the first column, 41
    // and 42 the second. The answer boxes below run along the rows, so box 19 is checked against
    // label 41 divided by 100.
    Labdata.set(39, numberLabel(Frame1, MatrixLeft + 600, y));
    Labdata.set(40, numberLabel(Frame1, MatrixLeft + 600, y + CellRow));
    Labdata.set(41, numberLabel(Frame1, MatrixLeft + 600 + CellColumn, y));
    Labdata.set(42, numberLabel(Frame1, MatrixLeft + 600 + CellColumn, y + CellRow));
    caption(QStringLiteral("（1）<i>P</i> ="), 6000, y + CellRow / 2);
    boxMatrix(18, 2, 2, 7400, y);
    caption(QStringLiteral("（2）<i>x</i><sub>0</sub> ="), 10200, y + CellRow / 2);
    // The expected start vector is fixed at 1 and 0, whatever percentages were drawn.
    boxMatrix(22, 2, 1, 11800, y);
    y += cellsHeight(2) + 240;
    caption(QStringLiteral("（3）后天下雨的概率为"), TextLeft, y + 30);
    Text1.set(24, pageAnswerBox(Frame1, 4000, y));
    caption(QStringLiteral("%"), 5200, y + 30);
    formHint(5600, y + 60, QStringLiteral("（用百分数表示，只填百分号前的整数）"));
    y += 720;

    // Task 6: two supermarkets.
    document(QStringLiteral("task6.html"));
    const QString names[3] = {QStringLiteral("<i>a</i> ="), QStringLiteral("<i>b</i> ="), QStringLiteral("<i>c</i> =")};
    for (int k = 0; k < 3; ++k) {
        caption(names[k], TextLeft + 2600 * k, y + 30);
        Labdata.set(43 + k, numberLabel(Frame1, TextLeft + 2600 * k + 600, y, 900));
        caption(QStringLiteral("%"), TextLeft + 2600 * k + 1550, y + 30);
    }
    caption(QStringLiteral("（1）<i>P</i> ="), 9000, y + 30);
    // The columns of P sum to 1, with a and b on the diagonal: a = 95 and b = 60 make boxes 25 to
    // 28 expect 0.95, 0.4, 0.05 and 0.6.
    boxMatrix(25, 2, 2, 10400, y);
    y += cellsHeight(2) + 240;
    caption(QStringLiteral("（2）一个月后在乙超市购物的顾客占"), TextLeft, y + 30);
    Text1.set(29, pageAnswerBox(Frame1, 5400, y));
    caption(QStringLiteral("%，两个月后占"), 6600, y + 30);
    Text1.set(30, pageAnswerBox(Frame1, 8300, y));
    caption(QStringLiteral("%"), 9500, y + 30);
    formHint(9900, y + 60, QStringLiteral("（用百分数表示，只填百分号前的整数）"));
    y += 600;
    caption(QStringLiteral("（3）四个月后这位顾客仍在甲超市购物的概率为"), TextLeft, y + 30);
    Text1.set(31, pageAnswerBox(Frame1, 6600, y));
    formHint(7800, y + 60, QStringLiteral("（用小数表示，保留两位小数）"));
    y += 720;

    // Task 7: three regions, the third row to be completed.
    document(QStringLiteral("task7.html"));
    caption(QStringLiteral("百分比（%）："), TextLeft, y + CellRow);
    bracketCells(Frame1, MatrixLeft + 600, y, 3, 3);
    // Label indices by cell, again numbered down the columns. A -1 leaves the cell empty for the
    // student, who finds it from the column sum: 20 and 30 in labels 49 and 50 make box 39 expect
    // 0.5.
    const int shown[3][3] = {{46, 49, 51}, {47, 50, 52}, {48, -1, -1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (shown[i][j] >= 0)
                Labdata.set(shown[i][j], numberLabel(Frame1, MatrixLeft + 600 + CellColumn * j, y + CellRow * i));
    caption(QStringLiteral("（1）<i>P</i> ="), 7000, y + CellRow);
    boxMatrix(32, 3, 3, 8400, y);
    y += cellsHeight(3) + 240;
    caption(QStringLiteral("第一组："), TextLeft, y + 30);
    // The first group gives the first two components of its vector and leaves the third as the
    // remainder; the second group gives the last two and leaves the first.
    Labdata.set(53, numberLabel(Frame1, 1900, y, 800));
    caption(QStringLiteral("%，"), 2700, y + 30);
    Labdata.set(54, numberLabel(Frame1, 3100, y, 800));
    caption(QStringLiteral("%，其余"), 3900, y + 30);
    caption(QStringLiteral("第二组：其余，"), 5500, y + 30);
    Labdata.set(55, numberLabel(Frame1, 7700, y, 800));
    caption(QStringLiteral("%，"), 8500, y + 30);
    Labdata.set(56, numberLabel(Frame1, 8900, y, 800));
    caption(QStringLiteral("%"), 9700, y + 30);
    y += 600;
    caption(QStringLiteral("（2）明年住在乡村的人口比例为"), TextLeft, y + 30);
    // Box 41 is the third component of the first group's vector after one step, box 42 the first
    // component of the second group's after three.
    Text1.set(41, pageAnswerBox(Frame1, 5000, y));
    caption(QStringLiteral("（3）三年后住在市区的人口比例为"), 6600, y + 30);
    Text1.set(42, pageAnswerBox(Frame1, 11000, y));
    formHint(12200, y + 60, QStringLiteral("（用小数表示，保留两位小数）"));
    y += 720;

    document(QStringLiteral("report.html"));
    return y;
}

void Frmmaerkefu::generateTasks()
{
    // Answers and colours of the previous round are removed before new figures appear, so no old
    // mark stands beside a new task.
    for (QLineEdit *box : Text1) {
        widgets::setBackColour(box, resetBoxColour());
        box->clear();
    }
    const MarkovTasks t = drawMarkovTasks();
    // Covers every label index, so buildTasks must have set all 57 of them.
    for (int k = 0; k <= 56; ++k)
        Labdata(k)->setText(t.Labdata(k));
    Label1_12->setText(t.Label1_12);
    Label1_19->setText(t.Label1_19);
    // The yes/no keys have no label on the page and are kept here for shownTasks to return.
    LabJD(0) = t.LabJD(0);
    LabJD(1) = t.LabJD(1);
}

// Rebuilds the tasks from the page instead of keeping the drawn set, so the score always refers to
// the figures on display.
MarkovTasks Frmmaerkefu::shownTasks() const
{
    MarkovTasks t;
    for (int k = 0; k <= 56; ++k)
        t.Labdata(k) = Labdata(k)->text();
    t.LabJD(0) = LabJD(0);
    t.LabJD(1) = LabJD(1);
    t.Label1_12 = Label1_12->text();
    t.Label1_19 = Label1_19->text();
    return t;
}

int Frmmaerkefu::scoreTasks()
{
    MarkovAnswers typed;
    for (int k = 0; k < MarkovBoxCount; ++k)
        typed[k] = Text1(k)->text();
    lastScore_ = scoreMarkovTasks(shownTasks(), typed);
    // The flags are set per item, not per cell: one wrong entry in a matrix leaves all of its
    // boxes in the wrong colour.
    for (int k = 0; k < MarkovBoxCount; ++k)
        widgets::setBackColour(Text1(k), lastScore_.right[k] ? widgets::rightColour() : widgets::wrongColour());
    return lastScore_.total;
}

void Frmmaerkefu::openWorkWindow() { platform::show<Frms7shiyanqu>(); }

} // namespace experiments
