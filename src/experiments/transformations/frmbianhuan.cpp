/*
 * Runs a task page on 38 boxes in Text2 and eight labels in Label3. Boxes 0 to 19 are five
 * matrices, 20 is a slope, 21 a count and 22 to 37 the entries of four factors; labels 0 to 3 and
 * 4 to 7 show the two drawn matrices. generateTasks() fills the labels, and scoreTasks() sends
 * their texts back to the model as the key. applyCount() keeps the factor boxes in step with box
 * 21.
 */
#include "experiments/transformations/frmbianhuan.h"

#include "experiments/experiment_area.h"
#include "experiments/transformations/frmbhshiyan.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace experiments {

namespace {

ExperimentPageDesign design4()
{
    ExperimentPageDesign d;
    d.experiment = 4;
    d.caption = QStringLiteral("平面图形变换");
    d.thirdCaption = QStringLiteral("实验区");
    d.bannerLeft = 20;
    d.bannerWidthLess = 120;
    d.frameTopAtLoad = 975;
    d.frameLeft = 20;
    d.frameHeight = 40000;
    d.scrollOrigin = 800;
    d.scrollMax = 16767;
    d.scrollValueAtLoad = 0;
    return d;
}

const QString Folder = QStringLiteral(":/content/experiments/frmbianhuan/");
const QColor White(255, 255, 255), Grey(150, 150, 150);

// Lower edge within the parent, in twips. The constructor stacks the page with it, so a widget
// needs its final size before it is asked.
double bottomOf(QWidget *w) { return platform::topTwips(w) + platform::heightTwips(w); }

} // namespace

Frmbianhuan::Frmbianhuan() : ExperimentPage(design4())
{
    auto *title = new QLabel(QStringLiteral("实验四　平面图形变换"), Frame1);
    title->setFont(kaiFont(22, true));
    title->adjustSize();
    title->move(platform::twipsToPixels(6000), platform::twipsToPixels(300));

    // Boxes and labels are created here without a place; matrix() and the setGeometryTwips() calls
    // further down position them.
    for (int n = 0; n <= 37; ++n) {
        auto *box = new QLineEdit(Frame1);
        box->setFont(songFont(12, true));
        box->setAlignment(Qt::AlignCenter);
        widgets::setBackColour(box, White);
        Text2.set(n, box);
        // n is captured by value, because the loop variable is gone when the signal arrives.
        connect(box, &QLineEdit::textChanged, this, [this, n] { Text2_Change(n); });
    }
    for (int n = 0; n <= 7; ++n) {
        auto *label = new QLabel(Frame1);
        label->setFont(songFont(12, true));
        label->setAlignment(Qt::AlignCenter);
        Label3.set(n, label);
    }
    // Works for Text2 and Label3 alike and takes four consecutive cells in row order: first = 12
    // uses boxes 12 to 15.
    auto matrix = [this](auto &array, int first, double left, double top) {
        std::vector<QWidget *> cells;
        for (int i = 0; i < 4; ++i)
            cells.push_back(array(first + i));
        auto *grid = new widgets::BracketGrid(2, 2, cells, Frame1, 975, 375, 105, 105);
        platform::moveTwips(grid, left, top);
        return grid;
    };

    double y = 1080;
    // Moves y to 60 below the real lower edge of the text, so a longer document pushes everything
    // after it down.
    auto document = [&](const char *name, double width = 17400) {
        y = bottomOf(addDocument(Folder + QString::fromLatin1(name), 720, y, width)) + 60;
    };
    // A task whose text and answer boxes stand left of its figure.
    auto figureTask = [&](const char *name, const char *figure) {
        // Saved before document() moves y, so that figure and text start at the same height. The
        // call leaves y below the text and returns the height below the figure.
        const double top = y;
        QWidget *picture = formulaPicture(Folder + QString::fromLatin1(figure), Frame1, 12600, top);
        document(name, 11400);
        return bottomOf(picture) + 120;
    };
    document("intro.html");
    {
        const double top = y;
        QWidget *scale = formulaPicture(Folder + QStringLiteral("scale.svg"), Frame1, 12600, top);
        formulaPicture(Folder + QStringLiteral("rotate.svg"), Frame1,
                       12600 + platform::pixelsToTwips(scale->width()) + 120, top);
        document("tasks12.html", 11400);
        y = std::max(y, bottomOf(scale) + 120);
    }
    double next = figureTask("task3.html", "reflect_x.svg");
    matrix(Text2, 0, 1440, y);
    // The answer row takes 1200; the next task starts below whichever reaches further down, the
    // row or the figure.
    y = std::max(y + 1200, next);
    next = figureTask("task4.html", "reflect_yx.svg");
    addLabel(QStringLiteral("关于直线 y = −x 的反射："), 1080, y + 320);
    matrix(Text2, 4, 4200, y);
    addLabel(QStringLiteral("关于原点的反射："), 6900, y + 320);
    matrix(Text2, 8, 9000, y);
    y = std::max(y + 1200, next);
    next = figureTask("task5.html", "stretch_x.svg");
    matrix(Text2, 12, 1440, y);
    y = std::max(y + 1200, next);
    next = figureTask("task6.html", "shear_x.svg");
    matrix(Text2, 16, 1440, y);
    y = std::max(y + 1200, next);
    document("task7.html");
    addLabel(QStringLiteral("矩阵"), 1080, y + 320);
    matrix(Label3, 0, 1920, y);
    addLabel(QStringLiteral("把平面映射为直线 y = kx，其中 k ="), 4560, y + 320);
    platform::setGeometryTwips(Text2(20), 9000, y + 255, 975, 375);
    y += 1200;
    document("task8.html");
    addLabel(QStringLiteral("矩阵"), 1080, y + 320);
    matrix(Label3, 4, 1920, y);
    addLabel(QStringLiteral("可以分解为"), 4560, y + 320);
    platform::setGeometryTwips(Text2(21), 6120, y + 255, 615, 375);
    addLabel(QStringLiteral("个初等变换的乘积，按作用的先后顺序依次为："), 6840, y + 320);
    y += 1080;
    // Each factor is 4200 further right: M1 starts at 1080 with boxes 22 to 25, M4 at 13680 with
    // boxes 34 to 37.
    for (int m = 0; m < 4; ++m) {
        const double left = 1080 + 4200 * m;
        auto *name = new QLabel(QStringLiteral("<i>M</i><sub>%1</sub> =").arg(m + 1), Frame1);
        name->setFont(songFont(12));
        name->adjustSize();
        platform::moveTwips(name, left, y + 320);
        matrix(Text2, 22 + 4 * m, left + 720, y);
    }
    y += 1200;
    addDocument(Folder + QStringLiteral("questions.html"), 720, y, 17400);

    std::vector<QLineEdit *> answers;
    for (int n = 0; n <= 37; ++n)
        answers.push_back(Text2(n));
    setAnswerBoxes(answers);
}

void Frmbianhuan::loadPage()
{
    for (int n = 0; n <= 37; ++n)
        Text2(n)->clear();
    for (int n = 0; n <= 7; ++n)
        Label3(n)->clear();
    // Called directly, because clearing an already empty box 21 emits no textChanged and the
    // factor boxes would stay enabled on the first load.
    applyCount();
}

// With a count of 2 the model answers 8, so boxes 22 to 29 become enabled and white, and 30 to 37
// disabled and grey. Their texts are not touched.
void Frmbianhuan::applyCount()
{
    const int enabled = enabledFactorBoxes(Text2(21)->text());
    for (int n = 22; n <= 37; ++n) {
        const bool on = n - 22 < enabled;
        Text2(n)->setEnabled(on);
        widgets::setBackColour(Text2(n), on ? White : Grey);
    }
}

// The other boxes have no effect on the page while they are typed in.
void Frmbianhuan::Text2_Change(int n)
{
    if (n == 21)
        applyCount();
}

void Frmbianhuan::setT7()
{
    task7 = drawSingularTask([] { return platform::Rnd(); });
    for (int n = 0; n <= 3; ++n)
        Label3(n)->setText(task7.labels[n]);
}

// Uses the second half of Label3, labels 4 to 7, which scoreTransformations() reads as the product
// to be matched.
void Frmbianhuan::setT8()
{
    task8 = drawCompositeTask([] { return platform::Rnd(); });
    for (int n = 0; n <= 3; ++n)
        Label3(4 + n)->setText(QString::number(task8[n]));
}

void Frmbianhuan::generateTasks()
{
    for (int n = 0; n <= 37; ++n) {
        widgets::setBackColour(Text2(n), White);
        Text2(n)->clear();
    }
    // Has to follow the loop: it painted all boxes white, the disabled ones too, and did so after
    // any change signal from box 21.
    applyCount();
    // Both tasks draw from the same random sequence, so swapping these calls would change the
    // matrices a given seed produces.
    setT7();
    setT8();
}

int Frmbianhuan::scoreTasks()
{
    // Enabled boxes start out red, and the groups that pass are painted green below. Disabled
    // factor boxes stay grey.
    for (int n = 0; n <= 37; ++n)
        if (Text2(n)->isEnabled())
            widgets::setBackColour(Text2(n), QColor(255, 0, 0));
    std::array<QString, 38> boxes;
    for (int n = 0; n <= 37; ++n)
        boxes[n] = Text2(n)->text();
    std::array<QString, 8> labels;
    for (int n = 0; n <= 7; ++n)
        labels[n] = Label3(n)->text();
    lastMarks = scoreTransformations(boxes, labels);
    // First and last box of each group, in the order of passed[0] to passed[5]; a change of order
    // in the model must be repeated here.
    const int groups[6][2] = {{0, 3}, {4, 7}, {8, 11}, {12, 15}, {16, 19}, {20, 20}};
    for (int g = 0; g < 6; ++g)
        if (lastMarks.passed[g])
            for (int n = groups[g][0]; n <= groups[g][1]; ++n)
                widgets::setBackColour(Text2(n), QColor(0, 255, 0));
    // The count and its factors pass or fail together: with a count of 2, boxes 21 to 29 turn
    // green.
    if (lastMarks.passed[6])
        for (int n = 21; n <= 37; ++n)
            if (Text2(n)->isEnabled())
                widgets::setBackColour(Text2(n), QColor(0, 255, 0));
    return lastMarks.points;
}

void Frmbianhuan::openWorkWindow() { platform::show<Frmbhshiyan>(); }

bool Frmbianhuan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Stops before box 37, which has no next box. If the next box is disabled the focus stays:
        // with a count of 2, Enter in box 29 does not move on to 30.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int n = 0; n < 37; ++n)
                if (watched == Text2(n)) {
                    if (Text2(n + 1)->isEnabled())
                        Text2(n + 1)->setFocus(Qt::TabFocusReason);
                    break;
                }
    }
    return ExperimentPage::eventFilter(watched, event);
}

} // namespace experiments
