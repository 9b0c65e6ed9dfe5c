/*
 * Lays out a page with a diet task and a traffic task, draws the traffic data and scores the
 * answers. Text1 holds the diet answers, Text2 x1 to x7, Text3 the recorded flows and Text4 the
 * matrix followed by three solution columns. generateTasks fills Text3; from then on each edit
 * there goes through Text3_Change, which limits the corrections against GeneratedData. DataDrawn
 * mutes that handler while the code itself writes the flows. scoreTasks gathers the texts, leaves
 * the judging to the experiment 3 model and colours the boxes by its marks.
 */
#include "experiments/linear_systems/frmfangchengzu.h"

#include "experiments/experiment_area.h"
#include "experiments/linear_systems/frmfangchengqiujie.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace experiments {

using platform::setGeometryTwips;

namespace {

ExperimentPageDesign design3()
{
    ExperimentPageDesign d;
    d.experiment = 3;
    d.caption = QStringLiteral("线性方程组的应用");
    d.thirdCaption = QStringLiteral("计算器");
    d.bannerLeft = 20;
    d.bannerWidthLess = 120;
    d.frameTopAtLoad = 975;
    d.frameLeft = 20;
    d.frameHeight = 40000;
    d.scrollOrigin = 800;
    d.scrollMax = 26000;
    d.scrollValueAtLoad = 200;
    return d;
}

const QString Folder = QStringLiteral(":/content/experiments/frmfangchengzu/");
// Grey, Pink and Green are resting colours, Green that of the boxes for x1 to x7; Right marks a
// correct answer and Red a wrong one.
const QColor Grey(224, 224, 224), Pink(255, 192, 255), Green(0, 255, 0), Red(250, 0, 0), Right(0, 250, 0);

QLineEdit *pageBox(QWidget *parent, double left, double top, double width, const QColor &colour)
{
    auto *box = new QLineEdit(parent);
    box->setFont(songFont(12, true));
    widgets::setBackColour(box, colour);
    setGeometryTwips(box, left, top, width, 400);
    return box;
}

// Gives the next block its top, so w must already be placed and sized.
double bottomOf(QWidget *w) { return platform::topTwips(w) + platform::heightTwips(w); }

} // namespace

Frmfangchengzu::Frmfangchengzu() : ExperimentPage(design3())
{
    auto *title = new QLabel(QStringLiteral("实验三　线性方程组的应用"), Frame1);
    title->setFont(kaiFont(22, true));
    title->adjustSize();
    title->move(platform::twipsToPixels(6000), platform::twipsToPixels(240));

    // y runs down the page in twips; each block starts from it and moves it on, so a change of
    // height here shifts everything below.
    double y = 960;
    y = bottomOf(addDocument(Folder + QStringLiteral("diet.html"), 720, y, 17400)) + 120;

    addLabel(QStringLiteral("(1) 能否找到满足每日营养需求的组合？（能填 1，不能填 0）"), 720, y + 40);
    Text1.set(0, pageBox(Frame1, 9600, y, 900, Grey));
    y += 600;
    addLabel(QStringLiteral("每天需要：脱脂牛奶"), 1080, y + 40);
    Text1.set(1, pageBox(Frame1, 3600, y, 1200, Grey));
    addLabel(QStringLiteral("大豆粉"), 5000, y + 40);
    Text1.set(2, pageBox(Frame1, 6000, y, 1200, Grey));
    addLabel(QStringLiteral("乳清"), 7400, y + 40);
    Text1.set(3, pageBox(Frame1, 8100, y, 1200, Grey));
    addLabel(QStringLiteral("（单位：100 g，保留三位小数）"), 9500, y + 40);
    y += 720;
    addLabel(QStringLiteral("(2) 每天的脂肪供给量改为 5 g，能否找到满足需求的组合？（能填 1，不能填 0）"), 720, y + 40);
    Text1.set(4, pageBox(Frame1, 12200, y, 900, Grey));
    y += 600;
    addLabel(QStringLiteral("若能，每天需要：脱脂牛奶"), 1080, y + 40);
    // scoreTasks gives this box and the next two no points; they turn white when the answer to
    // task (2) is 0.
    Text1.set(5, pageBox(Frame1, 4400, y, 1200, Grey));
    addLabel(QStringLiteral("大豆粉"), 5800, y + 40);
    Text1.set(6, pageBox(Frame1, 6800, y, 1200, Grey));
    addLabel(QStringLiteral("乳清"), 8200, y + 40);
    Text1.set(7, pageBox(Frame1, 8900, y, 1200, Grey));
    y += 600;
    addLabel(QStringLiteral("若不能，原因是"), 1080, y + 40);
    Text1.set(8, pageBox(Frame1, 3000, y, 9000, Grey));
    addLabel(reasonHint(), 12120, y + 60, 10.5);
    y += 600;
    addLabel(QStringLiteral("解决的办法是"), 1080, y + 40);
    Text1.set(9, pageBox(Frame1, 3000, y, 9000, Grey));
    addLabel(solutionHint(), 12120, y + 60, 10.5);
    y += 840;

    y = bottomOf(addDocument(Folder + QStringLiteral("traffic.html"), 720, y, 17400)) + 120;
    addLabel(QStringLiteral("记录的流量（红框，可修改其中至多 3 个）："), 720, y + 40, 12, true);
    y += 560;
    for (int i = 0; i <= 8; ++i) {
        auto *name = new QLabel(QStringLiteral("<i>r</i><sub>%1</sub> =").arg(i), Frame1);
        name->setFont(songFont(12));
        name->adjustSize();
        // Five flows to a row: r7 falls in the third column of the second row, at left 1080 + 3800
        // = 4880 and 560 below the first row.
        const double left = 1080 + 1900 * (i % 5);
        const double top = y + 560 * (i / 5);
        platform::moveTwips(name, left, top + 40);
        Text3.set(i, pageBox(Frame1, left + 600, top, 1000, Pink));
        // textChanged fires for setText as well as for typing, so generateTasks and Text3_Change
        // mute the handler through DataDrawn while they write.
        connect(Text3(i), &QLineEdit::textChanged, this, [this, i] { Text3_Change(i); });
    }
    y += 1320;
    addLabel(QStringLiteral("(1) 网络的线性方程组的增广矩阵（按路口 1～6 的顺序逐行填写）："), 720, y + 40, 12, true);
    y += 560;
    std::vector<QWidget *> cells;
    for (int k = 0; k <= 47; ++k) {
        auto *box = new QLineEdit(Frame1);
        box->setFont(songFont(11, true));
        box->setAlignment(Qt::AlignCenter);
        widgets::setBackColour(box, Grey);
        Text4.set(k, box);
        cells.push_back(box);
    }
    auto *matrix = new widgets::BracketGrid(6, 8, cells, Frame1, 900, 360, 90, 60);
    platform::moveTwips(matrix, 1080, y);
    y = bottomOf(matrix) + 240;
    addLabel(QStringLiteral("(2) 使每个路口都平衡的一组流量："), 720, y + 40, 12, true);
    y += 560;
    for (int j = 1; j <= 7; ++j) {
        auto *name = new QLabel(QStringLiteral("<i>x</i><sub>%1</sub> =").arg(j), Frame1);
        name->setFont(songFont(12));
        name->adjustSize();
        platform::moveTwips(name, 1080 + 2200 * (j - 1), y + 40);
        Text2.set(j, pageBox(Frame1, 1080 + 2200 * (j - 1) + 600, y, 1200, Green));
    }
    y += 720;
    addLabel(QStringLiteral("(3) 方程组的通解（基础解系的两个向量依次对应 x₆、x₇ 取 1，特解取 x₆ = x₇ = 0）："), 720,
             y + 40, 12, true);
    y += 560;
    QWidget *general = formulaPicture(Folder + QStringLiteral("f_general.svg"), Frame1, 1080, y + 900);
    // x runs along the line as y runs down the page, since the widths of the formulas are known
    // only once their pictures exist.
    double x = 1080 + platform::pixelsToTwips(general->width()) + 120;
    const char *between[3] = {"f_k1.svg", "f_k2.svg", "f_plus.svg"};
    for (int c = 0; c < 3; ++c) {
        QWidget *word = formulaPicture(Folder + QString::fromLatin1(between[c]), Frame1, x, y + 900);
        x += platform::pixelsToTwips(word->width()) + 60;
        std::vector<QWidget *> column;
        // Column c takes Text4 from 48 + 7c: the basis vectors are 48 to 54 and 55 to 61, the
        // particular solution 62 to 68. scoreTasks reads and colours by the same numbers.
        for (int i = 0; i < 7; ++i) {
            auto *box = new QLineEdit(Frame1);
            box->setFont(songFont(11, true));
            box->setAlignment(Qt::AlignCenter);
            widgets::setBackColour(box, Grey);
            Text4.set(48 + 7 * c + i, box);
            column.push_back(box);
        }
        auto *vector = new widgets::BracketGrid(7, 1, column, Frame1, 800, 330, 0, 45);
        platform::moveTwips(vector, x, y);
        x += platform::pixelsToTwips(vector->width()) + 240;
    }
    y += 2900;
    addDocument(Folder + QStringLiteral("questions.html"), 720, y, 17400);

    // The recorded flows in Text3 are given data, not answers, and stay out of this list.
    std::vector<QLineEdit *> answers;
    for (int i = 0; i <= 9; ++i)
        answers.push_back(Text1(i));
    for (int j = 1; j <= 7; ++j)
        answers.push_back(Text2(j));
    for (int k = 0; k <= 68; ++k)
        answers.push_back(Text4(k));
    setAnswerBoxes(answers);
}

void Frmfangchengzu::loadPage()
{
    for (int j = 1; j <= 7; ++j)
        Text2(j)->clear();
    for (int k = 0; k <= 68; ++k)
        Text4(k)->clear();
    for (int i = 0; i <= 9; ++i)
        Text1(i)->clear();
    // Until generateTasks has drawn a set there is nothing to compare the flows with, so edits to
    // them are ignored.
    DataDrawn = false;
}

std::array<QString, 9> Frmfangchengzu::recordedFlows() const
{
    std::array<QString, 9> flows;
    for (int i = 0; i < 9; ++i)
        flows[i] = Text3(i)->text();
    return flows;
}

void Frmfangchengzu::generateTasks()
{
    // Lowered before the flows are written: with old and new flows mixed, Text3_Change could count
    // more than three corrections and put up its message.
    DataDrawn = false;
    for (int i = 0; i <= 9; ++i) {
        widgets::setBackColour(Text1(i), Grey);
        Text1(i)->clear();
    }
    for (int j = 1; j <= 7; ++j) {
        widgets::setBackColour(Text2(j), Green);
        Text2(j)->clear();
    }
    for (int k = 0; k <= 68; ++k) {
        widgets::setBackColour(Text4(k), Grey);
        Text4(k)->clear();
    }
    GeneratedData = drawFlows([] { return platform::Rnd(); });
    for (int i = 0; i < 9; ++i)
        Text3(i)->setText(QString::number(GeneratedData[i]));
    // Read back from the boxes, so the flows must all be written first.
    KeyMatrix = networkMatrix(recordedFlows());
    DataDrawn = true;
}

// Counts over all nine flows at each change, whichever box it came from. With r0, r1 and r2
// corrected, a change to r5 makes four: the message appears and all nine return to the generated
// values, the three earlier corrections included. Half-typed values count too: 250 shortened to 25
// already differs.
void Frmfangchengzu::Text3_Change(int)
{
    if (!DataDrawn)
        return;
    if (correctionCount(recordedFlows(), GeneratedData) > 3) {
        platform::msgBox(correctionMessage());
        DataDrawn = false; // putting the flows back is no correction
        for (int i = 0; i < 9; ++i)
            Text3(i)->setText(QString::number(GeneratedData[i]));
        DataDrawn = true;
    }
    // Only the right-hand sides depend on the flows, at index 8i + 7 of row i, so the coefficients
    // are left alone.
    const NetworkMatrix fresh = networkMatrix(recordedFlows());
    for (int i = 0; i < 6; ++i)
        KeyMatrix[8 * i + 7] = fresh[8 * i + 7];
}

int Frmfangchengzu::scoreTasks()
{
    // Everything starts red; boxes are recoloured below once their answer proves right or is not
    // needed.
    for (int i = 0; i <= 9; ++i)
        widgets::setBackColour(Text1(i), Red);
    for (int j = 1; j <= 7; ++j)
        widgets::setBackColour(Text2(j), Red);
    for (int k = 0; k <= 68; ++k)
        widgets::setBackColour(Text4(k), Red);

    // Filled by position: boxes 8 and 9 give the reason and the solution, and 5 to 7 are left out.
    const DietAnswers diet{Text1(0)->text(), Text1(1)->text(), Text1(2)->text(), Text1(3)->text(),
                           Text1(4)->text(), Text1(8)->text(), Text1(9)->text()};
    lastDiet = scoreDiet(diet);
    const std::pair<int, bool> dietBoxes[] = {{0, lastDiet.exists1}, {1, lastDiet.milk},    {2, lastDiet.soy},
                                              {3, lastDiet.whey},    {4, lastDiet.exists2}, {8, lastDiet.reason},
                                              {9, lastDiet.solution}};
    for (auto [i, right] : dietBoxes)
        if (right)
            widgets::setBackColour(Text1(i), Right);
    if (lastDiet.secondTaskImpossible)
        for (int i = 5; i <= 7; ++i)
            widgets::setBackColour(Text1(i), QColor(255, 255, 255));

    NetworkAnswers network;
    network.flows = recordedFlows();
    for (int j = 1; j <= 7; ++j)
        network.x[j - 1] = Text2(j)->text();
    for (int k = 0; k < 48; ++k)
        network.matrix[k] = Text4(k)->text();
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 7; ++i)
            network.solution[c][i] = Text4(48 + 7 * c + i)->text();
    lastNetwork = scoreNetwork(network);
    // Taken from the flows as they stand now, corrections included, and reduced like the key that
    // scoreNetwork used.
    KeyMatrix = reduced(networkMatrix(network.flows));
    // The network parts are marked whole: one wrong entry leaves its part red throughout.
    if (lastNetwork.crossings)
        for (int j = 1; j <= 7; ++j)
            widgets::setBackColour(Text2(j), Right);
    auto green = [this](int from, int to) {
        for (int k = from; k <= to; ++k)
            widgets::setBackColour(Text4(k), Right);
    };
    if (lastNetwork.matrix)
        green(0, 47);
    if (lastNetwork.basis)
        green(48, 61);
    if (lastNetwork.particular)
        green(62, 68);
    return lastDiet.points + lastNetwork.points;
}

void Frmfangchengzu::openWorkWindow() { platform::show<Frmfangchengqiujie>(); }

bool Frmfangchengzu::acceptSubmission()
{
    // A negative index means that each flow can be read; otherwise the first unreadable one is
    // named, its box is handed over and the submission is turned down.
    const int i = unreadableCell(recordedFlows());
    return !refuseCell(i < 0 ? QString() : flowRefusal(i), i < 0 ? nullptr : Text3(i));
}

bool Frmfangchengzu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter runs from the matrix, boxes 0 to 47, straight on into the solution columns.
            // Box 68 is left out because no box follows it.
            for (int k = 0; k < 68; ++k)
                if (watched == Text4(k)) {
                    Text4(k + 1)->setFocus(Qt::TabFocusReason);
                    break;
                }
        }
    }
    return ExperimentPage::eventFilter(watched, event);
}

} // namespace experiments
