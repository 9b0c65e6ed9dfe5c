/*
 * Builds the Hill cipher experiment page and runs its exercises. The practice parts, an inverse
 * modulo 26 found by trial and a single letter enciphered or deciphered, go step by step: a button
 * enables the next control, and editing an earlier entry disables it again. generateTasks draws
 * four matrix tasks and keeps their answers in LabT3 to LabT6, with which scoreTasks compares the
 * answer boxes. Controls are reached by index in Text1 and Label4, so the numbers in the
 * constructor, the handlers and the tables must agree. LetterSteps windows read the page's boxes
 * when they load.
 */
#include "experiments/hill_cipher/frmxier.h"

#include "experiments/experiment_area.h"
#include "experiments/hill_cipher/frmjisuanqi.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace experiments {

using platform::setGeometryTwips;

namespace {

ExperimentPageDesign frmxierDesign()
{
    ExperimentPageDesign d;
    d.experiment = 2;
    d.caption = QStringLiteral("希尔密码");
    d.thirdCaption = QStringLiteral("计算器");
    d.bannerLeft = 0;
    d.bannerWidthLess = 60;
    d.frameTopAtLoad = 40;
    d.frameLeft = 0;
    d.frameWidthLess = 200;
    d.frameHeight = 42300;
    // The frame's top is this origin less the bar's value: 120 − 200 = −80 at the value set on
    // loading, and 120 − 30800 = −30680 at scrollMax.
    d.scrollOrigin = 120;
    d.scrollMax = 30800;
    d.scrollValueAtLoad = 200;
    d.switchButtonsAfterScoring = true;
    return d;
}

const QString Folder = QStringLiteral(":/content/experiments/frmxier/");

// The range ends at 26 although 25 is the largest value offered: 26 is a turning point that the
// valueChanged handlers send back to 1. The bar is laid over the right end of its box (4680 + 1335
// = 5640 + 375 = 6015), so it must be created after the box to lie on top.
QScrollBar *spinner(QWidget *parent, double left, double top)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(1, 26);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(1);
    setGeometryTwips(bar, left, top, 375, 455);
    return bar;
}

} // namespace

// Text stands 60 twips below the given top, so a label and a box given the same top look level.
// The index n is how the other methods find the label again.
QLabel *Frmxier::label(int n, const QString &text, double left, double top)
{
    QLabel *l = addLabel(text, left, top + 60);
    Label4.set(n, l);
    return l;
}

// Each box reports its changes with its index, and Text1_Change uses that to withdraw steps that
// rested on the old text.
QLineEdit *Frmxier::box(int n, double left, double top, double width)
{
    auto *b = new QLineEdit(Frame1);
    b->setFont(songFont(12, true));
    widgets::setBackColour(b, boxColour());
    setGeometryTwips(b, left, top, width, 495);
    Text1.set(n, b);
    connect(b, &QLineEdit::textChanged, this, [this, n] { Text1_Change(n); });
    return b;
}

Frmxier::Frmxier() : ExperimentPage(frmxierDesign())
{
    auto *title = new QLabel(QStringLiteral("实验二　希尔密码"), Frame1);
    title->setFont(kaiFont(22, true));
    title->adjustSize();
    title->move(platform::twipsToPixels(6000), platform::twipsToPixels(1150));

    addLabel(QStringLiteral("一、实验目的"), 720, 1920, 14, true);
    addLabel(QStringLiteral("了解希尔密码的基本原理，训练用矩阵方法解决实际问题的能力。"), 1080, 2640);
    QLabel *principleHeading = addLabel(QStringLiteral("二、实验原理"), 720, 3240, 14, true);
    // The two documents are placed by measured heights, because their text decides how tall they
    // are. What follows from 19320 down has fixed tops, so a longer document would run into the
    // tasks.
    const double principleTop = 3240 + platform::pixelsToTwips(principleHeading->height()) + 360;
    platform::DocumentView *principle =
        addDocument(Folder + QStringLiteral("principle.html"), 1080, principleTop, 15600);
    const double extensionTop = principleTop + platform::pixelsToTwips(principle->height()) - 100;
    addDocument(Folder + QStringLiteral("extension.html"), 1080, extensionTop, 15600);

    addLabel(QStringLiteral("三、实验任务"), 720, 19320, 14, true);
    label(0, QStringLiteral("1. 逆元素的计算。"), 1080, 19920);
    label(1, QStringLiteral("对整数 a，若有整数 x 使 ax 除以 26 的余数为 1，即有整数 k 使"), 1680, 20520);
    label(2, QStringLiteral("ax = 26k + 1，"), 1680, 21120);
    label(3,
          QStringLiteral("则称 x 为 a 的模 26 逆元素。求 x 时取 k = 1, 2, 3, … 逐个试探，直到 (26k + 1) ÷ a 为整数。"),
          1680, 21720);
    label(4, QStringLiteral("第一步  输入 a ="), 2520, 22440);
    box(0, 4680, 22440, 1335);
    VScroll2 = spinner(Frame1, 5640, 22460);
    Command2 = areaButton(QStringLiteral("确 定"), Frame1, 6120, 22440, 1095, 495);
    label(5, QString(), 7320, 22440);
    label(65, QStringLiteral("第二步  求根试探，输入 k ="), 2520, 23280);
    box(6, 6000, 23280, 1335);
    VScroll3 = spinner(Frame1, 6960, 23300);
    Command3 = areaButton(QStringLiteral("确 定"), Frame1, 7440, 23280, 1095, 495);
    label(64, QString(), 8640, 23280);
    label(66, QStringLiteral("第三步  验证，任意输入0~25之间的整数 p ="), 2520, 24120);
    box(7, 7800, 24120, 1335);
    Command8 = areaButton(QStringLiteral("确 定"), Frame1, 9240, 24120, 1095, 495);
    label(67, QStringLiteral("，则"), 10560, 24120);
    // The items are added from left to right, the order in which layOut pushes them along; a
    // braced list also evaluates its elements in that order.
    for (QWidget *item : std::initializer_list<QWidget *>{
             label(68, QStringLiteral("a × x × p mod 26 = "), 2640, 24960), box(8, 4560, 24960, 1335),
             label(69, QStringLiteral("mod 26 = (26 × "), 6000, 24960), box(9, 7920, 24960),
             label(70, QStringLiteral("+ "), 8880, 24960), box(10, 9120, 24960),
             label(71, QStringLiteral(")mod 26 = "), 10080, 24960), box(11, 11400, 24960)})
        stepThreeLine.add(item);
    stepThreeLine.layOut();

    label(10, QStringLiteral("2. 单个字母的加密和解密。"), 1080, 25725);
    label(72, QStringLiteral("在下面的输入框中分别输入密钥和明文（或密文）字母（大写），系统会自动完成加密或解密。"),
          1680, 26280);
    label(9, QStringLiteral("加密密钥 a = "), 1680, 26880);
    box(1, 3360, 26880);
    label(6, QStringLiteral("，明文字母"), 4320, 26880);
    box(12, 5640, 26880);
    Command4 = areaButton(QStringLiteral("确 定"), Frame1, 6600, 26880, 1095, 495);
    label(7, QStringLiteral("，则密文字母为"), 7800, 26880);
    box(13, 9720, 26880);
    Command5 = areaButton(QStringLiteral("加密过程"), Frame1, 10680, 26880, 1455, 495);
    label(74, QStringLiteral("解密密钥 x = "), 1680, 27720);
    box(16, 3360, 27720);
    label(75, QStringLiteral("，密文字母"), 4320, 27720);
    box(15, 5640, 27720);
    Command7 = areaButton(QStringLiteral("确 定"), Frame1, 6600, 27720, 1095, 495);
    label(76, QStringLiteral("，则明文字母为"), 7800, 27720);
    box(14, 9720, 27720);
    Command6 = areaButton(QStringLiteral("解密过程"), Frame1, 10680, 27720, 1455, 495);
    label(78, QStringLiteral("若明文字母为"), 1680, 28560);
    label(77, QString(), 3480, 28560);
    label(81, QStringLiteral("，密文字母为"), 3840, 28560);
    label(80, QString(), 5520, 28560);
    label(79, QStringLiteral("，则加密密钥 x = "), 5880, 28560);
    box(17, 8040, 28560);

    // The four tasks: caption, key in brackets, message and answer box.
    struct TaskPlace {
        // The numbers are indices into Label4 and Text1. firstKey starts a run of n × n labels, 12
        // to 15 for the first task and 32 to 40 for the third, and these runs must not meet
        // another index.
        int caption, keyCaption, firstKey, n, textCaption, message, thenCaption, answerBox;
        double top, textLeft, messageLeft, thenLeft, boxLeft, boxTop, boxWidth;
        const char *captionText, *textWord, *thenWord;
    };
    const TaskPlace places[] = {
        {17, 16, 12, 2, 20, 19, 18, 2, 29205, 4680, 5640, 7680, 9120, 29925, 3615,
         "3. 取 n = 2，用希尔密码体系给字符串加密。", "明文：", "，则密文："},
        {24, 25, 26, 2, 21, 22, 23, 3, 30885, 4680, 5640, 7680, 9000, 31605, 3615,
         "4. 取 n = 2，把下列密文还原成明文。", "密文：", "，则明文："},
        {30, 31, 32, 3, 41, 42, 43, 4, 32685, 5280, 6120, 7920, 9240, 33600, 2895,
         "5. 取 n = 3，用希尔密码体系给字符串加密。", "明文：", "，则密文："},
        {57, 56, 47, 3, 46, 45, 44, 5, 34845, 5280, 6120, 7800, 9120, 35760, 2895,
         "6. 取 n = 3，把下列密文还原成明文。", "密文：", "，则明文："},
    };
    for (const TaskPlace &p : places) {
        // The position in the table is found from the address of p, so the loop must take p by
        // reference; a copy would have an unrelated address.
        Line &line = taskLines[std::size_t(&p - places)];
        label(p.caption, QString::fromUtf8(p.captionText), 1080, p.top);
        const double keyTop = p.top + 555;
        // Rows of the key step by 375 + 105 = 480 twips. Half a step puts the text between the two
        // rows of a 2×2 key, and a whole step puts it beside the middle row of a 3×3 one.
        label(p.keyCaption, QStringLiteral("密钥矩阵"), 1080, keyTop + (p.n == 2 ? 240 : 480));
        std::vector<QWidget *> cells;
        for (int k = 0; k < p.n * p.n; ++k) {
            auto *cell = new QLabel(QStringLiteral("0"), Frame1);
            cell->setFont(songFont(12, true));
            cell->setAlignment(Qt::AlignCenter);
            Label4.set(p.firstKey + k, cell);
            cells.push_back(cell);
        }
        auto *grid = new widgets::BracketGrid(p.n, p.n, cells, Frame1, 480, 375, 120, 105);
        platform::moveTwips(grid, 3240 - 150, keyTop - 45);
        const double lineTop = keyTop + (p.n == 2 ? 240 : 480);
        line.add(label(p.textCaption, QString::fromUtf8(p.textWord), p.textLeft, lineTop));
        line.add(label(p.message, QString(), p.messageLeft, lineTop));
        line.add(label(p.thenCaption, QString::fromUtf8(p.thenWord), p.thenLeft, lineTop));
        line.add(box(p.answerBox, p.boxLeft, lineTop - 60, p.boxWidth));
        // Boxes 3 and 5 take plaintext, the same two tasks that scoreTasks marks as plaintext. The
        // hint joins the line last, so it moves when the box is pushed right.
        if (p.answerBox == 3 || p.answerBox == 5)
            line.add(addLabel(QStringLiteral("（明文字母不区分大小写）"), p.boxLeft + p.boxWidth + 120, lineTop, 10.5));
    }

    addLabel(QStringLiteral("四、思考题"), 720, 37200, 14, true);
    addDocument(Folder + QStringLiteral("questions.html"), 1080, 37800, 15600);

    for (QPushButton *button : {Command2, Command3, Command4, Command5, Command6, Command7, Command8})
        button->setFont(kaiFont(12));
    connect(Command2, &QPushButton::clicked, this, &Frmxier::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmxier::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &Frmxier::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &Frmxier::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &Frmxier::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, [] { platform::show<Frmjiami>(); });
    connect(Command6, &QPushButton::clicked, this, [] { platform::show<Frmjiemi>(); });
    // At 26 the bar is set back to 1, which emits the signal again and writes "1"; the return
    // keeps "26" out of the box. Writing to box 0 also runs Text1_Change, so each new value of a
    // starts the trial afresh. The link is one way: typing in the box does not move the bar.
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        if (v == 26) {
            VScroll2->setValue(1);
            return;
        }
        Text1(0)->setText(QString::number(v));
    });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this](int v) {
        if (v == 26) {
            VScroll3->setValue(1);
            return;
        }
        Text1(6)->setText(QString::number(v));
    });
    // Only the boxes of the four scored tasks are handed over, so the practice boxes stay editable
    // after a submission.
    setAnswerBoxes({Text1(2), Text1(3), Text1(4), Text1(5)});
}

// Sets the starting point of the step chains: Command2 must accept a before Command3 opens,
// Command3 must find x before Command8 does, and Command8 opens boxes 8 to 11. The two process
// buttons wait for a successful calculation.
void Frmxier::loadPage()
{
    Command3->setEnabled(false);
    Command8->setEnabled(false);
    Label4(5)->clear();
    Label4(64)->clear();
    for (int n = 8; n <= 11; ++n)
        Text1(n)->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
}

void Frmxier::generateTasks()
{
    // White removes the green or red that scoreTasks left on the answer boxes.
    for (int n = 2; n <= 5; ++n)
        widgets::setBackColour(Text1(n), QColor(255, 255, 255));
    // Clearing a box that held text runs Text1_Change, which also takes back the trial's labels
    // and the buttons enabled by earlier entries.
    for (int n = 0; n <= 17; ++n)
        Text1(n)->clear();

    const RandomSource rnd = [] { return platform::Rnd(); };
    // The page shows the letter pair and leaves the key for the student to work out in box 17,
    // which is not among the scored boxes.
    example = hill::drawOneLetter(rnd);
    LabT2 = QString::number(example.key);
    Label4(77)->setText(example.plain);
    Label4(80)->setText(example.cipher);

    task3 = hill::drawEncryptTask(rnd, 2);
    task4 = hill::drawDecryptTask(rnd, 2);
    task5 = hill::drawEncryptTask(rnd, 3);
    task6 = hill::drawDecryptTask(rnd, 3);
    LabT3 = task3.answer;
    LabT4 = task4.answer;
    LabT5 = task5.answer;
    LabT6 = task6.answer;
    struct Shown {
        const hill::Task *task;
        int firstKey, message, then, answer;
    };
    // The order must match the table of places in the constructor, since both index taskLines by
    // position. The first label, message and box numbers repeat those given there.
    const Shown shown[] = {Shown{&task3, 12, 19, 18, 2}, Shown{&task4, 26, 22, 23, 3}, Shown{&task5, 32, 42, 43, 4},
                           Shown{&task6, 47, 45, 44, 5}};
    for (std::size_t k = 0; k < 4; ++k) {
        const Shown &s = shown[k];
        const int n = s.task->n;
        // Key element (i, j) goes to label firstKey + n·i + j: for the third task, element (1, 2)
        // is label 32 + 3 + 2 = 37.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Label4(s.firstKey + n * i + j)->setText(QString::number(s.task->key[i][j]));
        Label4(s.message)->setText(s.task->message);
        // The label must take its new width before layOut runs, which reads the geometry to place
        // what follows.
        Label4(s.message)->adjustSize();
        // A long message pushes the rest of its line, the hint after the box included.
        taskLines[k].layOut();
    }
}

// A task earns its full points or none, and the points add up to 100: with tasks 3 and 6 right the
// total is 20 + 30 = 50. The boxes are coloured but their text is left alone.
int Frmxier::scoreTasks()
{
    const std::pair<int, const QString *> rows[] = {{2, &LabT3}, {3, &LabT4}, {4, &LabT5}, {5, &LabT6}};
    const int points[] = {20, 20, 30, 30};
    int total = 0;
    for (int r = 0; r < 4; ++r) {
        QLineEdit *answer = Text1(rows[r].first);
        const bool plaintext = r == 1 || r == 3; // tasks 4 and 6 decipher
        // The flag tells the comparison that the answer is plaintext, for which the page promises
        // that letter case does not matter.
        const bool right = hill::answerIsRight(answer->text(), *rows[r].second, plaintext);
        widgets::setBackColour(answer, right ? QColor(0, 255, 0) : QColor(255, 0, 0));
        if (right)
            total += points[r];
    }
    return total;
}

void Frmxier::openWorkWindow() { platform::show<Frmjisuanqi>(); }

// Withdraws what an edit has made out of date. A new a voids its equation, the trial and the x
// found; a new key or letter disables the process button, because its window reads the boxes
// afresh and would otherwise show working for values not yet calculated. Clearing box 6 calls this
// method again with n = 6, which matches no branch, so it ends there.
void Frmxier::Text1_Change(int n)
{
    if (n == 0) {
        Command3->setEnabled(false);
        Command8->setEnabled(false);
        Label4(5)->clear();
        Label4(64)->clear();
        Text1(6)->clear();
    } else if (n == 1 || n == 12) {
        Command5->setEnabled(false);
    } else if (n == 15 || n == 16) {
        Command6->setEnabled(false);
    }
}

bool Frmxier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Text1(12) || watched == Text1(15))) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys without text, such as the arrows, pass through. Backspace and Enter are counted as
        // characters whether or not they carry text, so they fail the A to Z test below and are
        // refused like a digit or a small letter.
        const bool characterKey = !key->text().isEmpty() || key->key() == Qt::Key_Backspace
                                  || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QChar c = key->text().isEmpty() ? QChar() : key->text().at(0);
        if (characterKey && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            platform::msgBox(hill::capitalLetterMessage());
            static_cast<QLineEdit *>(watched)->clear();
            // Returning true keeps the refused key from the box. Text can also arrive without a
            // key press, by pasting from the menu for instance, so cipherLetter tests the letter
            // again.
            return true;
        }
    }
    // Other events must go on to the base class, whose filter serves the page as a whole.
    return ExperimentPage::eventFilter(watched, event);
}

void Frmxier::Command2_Click()
{
    // a, k and p are read as cells: "6/2" is 3, while "3abc" is no number and is refused
    // as a wrong value.
    const double a = cellValue(Text1(0)->text()).value_or(0.0);
    if (hill::isTrialNumber(a)) {
        Command3->setEnabled(true);
        // The label repeats a as typed: 7 gives "7x = 26k + 1".
        Label4(5)->setText(QStringLiteral("方程为   ") + Text1(0)->text() + QStringLiteral("x = 26k + 1"));
    } else {
        platform::msgBox(QStringLiteral("请输入正确的 a 值！！"));
        Command3->setEnabled(false);
    }
    Label4(5)->adjustSize();
}

// Tries one k for the accepted a. With a = 3 and k = 1 the equation 3x = 27 gives x = 9; the value
// is kept in InverseFound for step three, and the trial button gives way to Command8. A failed k
// leaves the button on for another try, while a bad a turns it off until Command2 accepts one. The
// cases that return early set no new text, so they need no resizing.
void Frmxier::Command3_Click()
{
    const hill::InverseTrial trial =
        hill::inverseTrial(cellValue(Text1(0)->text()).value_or(0.0), cellValue(Text1(6)->text()).value_or(0.0));
    switch (trial.outcome) {
    case hill::InverseTrial::BadA:
        platform::msgBox(QStringLiteral("请输入正确的 a 值！！"));
        Command3->setEnabled(false);
        return;
    case hill::InverseTrial::BadK:
        platform::msgBox(QStringLiteral("请输入正确的 k 值！！"));
        return;
    case hill::InverseTrial::OutOfRange:
        Label4(64)->clear();
        return;
    case hill::InverseTrial::Found:
        Label4(64)->setText(QStringLiteral("a 的逆元素 x = ") + QString::number(trial.x));
        InverseFound = trial.x;
        Command3->setEnabled(false);
        Command8->setEnabled(true);
        break;
    case hill::InverseTrial::NotFound:
        Label4(64)->setText(QStringLiteral("a 没有逆元素或还没有找到逆元素，请继续！！"));
        break;
    }
    Label4(64)->adjustSize();
}

void Frmxier::Command8_Click()
{
    // An empty box is 0 and accepted; p must be a whole number from 0 to 25.
    const std::optional<double> p = cellValue(Text1(7)->text());
    // The optional is tested first, since the comparisons dereference it. The trunc test refuses
    // fractions: 2.5 fails, while an entry such as "6/2" reads as 3 and passes.
    if (!p || *p < 0 || *p > 25 || *p != std::trunc(*p)) {
        platform::msgBox(QStringLiteral("输入错误！！您必须输入 0 ~ 25 之间的整数。"));
        return;
    }
    for (int n = 8; n <= 11; ++n)
        Text1(n)->setEnabled(true);
    // The general formula gives way to the student's own numbers, for example "3 × 9 × 5 = ". The
    // label is resized before layOut so that a longer product pushes the rest of the line.
    Label4(68)->setText(Text1(0)->text() + QStringLiteral(" × ") + QString::number(InverseFound) + QStringLiteral(" × ")
                        + Text1(7)->text() + QStringLiteral(" = "));
    Label4(68)->adjustSize();
    stepThreeLine.layOut();
}

// Starts from the designed places on each call, so a line stretched by a long text returns when
// the text gets shorter. If an item designed at 100 is 141 pixels wide, its last pixel is 240 and
// a neighbour designed at 200 moves to 246; at 51 wide the neighbour stays at 200.
void Frmxier::Line::layOut() const
{
    constexpr int Gap = 6; // pixels between an item and a longer one before it
    // A start far to the left lets the first item keep its designed place, and halving the minimum
    // leaves ample room for adding Gap.
    int end = std::numeric_limits<int>::min() / 2;
    for (const auto &[item, designedLeft] : items) {
        item->move(std::max(designedLeft, end + Gap), item->y());
        end = item->geometry().right();
    }
}

// Serves both directions, since deciphering is the same multiplication with the inverse key; just
// the boxes and messages differ. The checks run in order: both boxes filled, key usable, letter a
// capital. It returns true only after the output is written, which is the callers' condition for
// enabling the process button.
bool Frmxier::cipherLetter(bool encrypt)
{
    QLineEdit *keyBox = Text1(encrypt ? 1 : 16);
    QLineEdit *letterBox = Text1(encrypt ? 12 : 15);
    QLineEdit *output = Text1(encrypt ? 13 : 14);
    if (keyBox->text().isEmpty() || letterBox->text().isEmpty()) {
        platform::msgBox(encrypt ? QStringLiteral("加密密钥和明文字母均不能为空，请输入！！")
                                 : QStringLiteral("解密密钥和密文字母均不能为空，请输入！！"));
        return false;
    }
    const std::optional<std::int64_t> key = hill::keyValue(keyBox->text());
    if (!key) {
        platform::msgBox(encrypt ? QStringLiteral("输入错误！！ a = ") + keyBox->text()
                                       + QStringLiteral("没有逆元素，不能做为加密密钥，请重新输入！！")
                                 : QStringLiteral("输入错误！！ x = ") + keyBox->text()
                                       + QStringLiteral("没有逆元素，不能做为解密密钥，请重新输入！！"));
        // The key is cleared after the message has quoted it. Clearing also runs Text1_Change,
        // which turns off the process button of an earlier result.
        keyBox->clear();
        keyBox->setFocus();
        return false;
    }
    // Only the first character is used, and the check for empty boxes above makes at(0) valid.
    const QChar letter = letterBox->text().at(0);
    if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) {
        platform::msgBox(encrypt ? QStringLiteral("输入错误！！明文字母输入框中必须输入大写英文字母，请重新输入！！")
                                 : QStringLiteral("输入错误！！密文字母输入框中必须输入大写英文字母，请重新输入！！"));
        letterBox->clear();
        letterBox->setFocus();
        return false;
    }
    output->setText(hill::multiplyLetter(*key, letter));
    return true;
}

void Frmxier::Command4_Click()
{
    // Enabling comes after the calculation; writing the output box runs Text1_Change with 13,
    // which leaves the button alone.
    if (cipherLetter(true))
        Command5->setEnabled(true);
}

void Frmxier::Command7_Click()
{
    if (cipherLetter(false))
        Command6->setEnabled(true);
}

// --- The step windows.

LetterSteps::LetterSteps(bool encrypt) : encrypt_(encrypt)
{
    setWindowTitle(encrypt ? QStringLiteral("加密过程") : QStringLiteral("解密过程"));
    paintArea(this);
    if (encrypt)
        setFixedSizeTwips(5220, 2310);
    else
        setFixedSizeTwips(5280, 2250);
    // The empty entries are places for values that formLoad fills in; the others are fixed wording
    // for the chosen direction.
    const QString fixed[11] = {encrypt ? QStringLiteral("加密密钥 a = ") : QStringLiteral("解密密钥 x = "),
                               QString(),
                               encrypt ? QStringLiteral("明文字母为") : QStringLiteral("密文字母为"),
                               QString(),
                               QStringLiteral("它对应的数字为"),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("对应的字母为"),
                               QString(),
                               encrypt ? QStringLiteral(",它即为密文字母。") : QStringLiteral(",它即为明文字母。")};
    for (int n = 0; n <= 10; ++n) {
        auto *l = new QLabel(fixed[n], this);
        l->setFont(songFont(12, true));
        Label1.set(n, l);
    }
}

// Reads the page's boxes at the moment of loading, so the window shows the values of the last
// calculation as long as its button is off after an edit. If no page exists, the texts stay empty
// and the number and residue come out as 0.
void LetterSteps::formLoad()
{
    const Frmxier *page = platform::peek<Frmxier>();
    const QString key = page ? page->Text1(encrypt_ ? 1 : 16)->text() : QString();
    const QString letters = page ? page->Text1(encrypt_ ? 12 : 15)->text() : QString();
    const QString output = page ? page->Text1(encrypt_ ? 13 : 14)->text() : QString();
    const int p = letters.isEmpty() ? 0 : hill::letterNumber(letters.at(0));
    const std::int64_t k = hill::keyValue(key).value_or(0);
    // The key is reduced before multiplying, which keeps the product small however long the key
    // is. For key 29 and number 4 this is 3 × 4 = 12, while the line shown keeps the key as typed:
    // "29 ×4 mod 26 =12,".
    const std::int64_t r = ((k % 26) * p) % 26;
    Label1(1)->setText(key + QStringLiteral(","));
    Label1(3)->setText(letters + QStringLiteral(","));
    Label1(5)->setText(QString::number(p) + QStringLiteral(","));
    Label1(6)->setText(key + QStringLiteral(" ×") + QString::number(p) + QStringLiteral(" mod 26 =")
                       + QString::number(r) + QStringLiteral(","));
    Label1(7)->setText(QString::number(r));
    Label1(9)->setText(output);
    // Lay the four rows out from the left, each label after the one before.
    const int rows[4][4] = {{0, 1, -1, -1}, {2, 3, 4, 5}, {6, -1, -1, -1}, {7, 8, 9, 10}};
    for (int row = 0; row < 4; ++row) {
        int x = platform::twipsToPixels(240);
        for (int n : rows[row]) {
            if (n < 0)
                continue;
            // The width is measured after the texts are set, and the next label starts 4 pixels
            // past it. Rows stand 480 twips apart, at 240, 720, 1200 and 1680.
            Label1(n)->adjustSize();
            Label1(n)->move(x, platform::twipsToPixels(240 + 480 * row));
            x += Label1(n)->width() + 4;
        }
    }
}

} // namespace experiments
