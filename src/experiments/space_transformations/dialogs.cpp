/*
 * Builds three small fixed-size windows, laid out in twips, and handles their buttons. The
 * rotation dialog turns its four texts into a matrix and hands it to the work area window, closing
 * only when that window accepts it. The calculator touches nothing outside itself: its three grids
 * of nine boxes hold all its state, and its buttons move text between them. The help window just
 * shows a document. Each constructor creates the controls, and formLoad then centres the window
 * and, where there are boxes, empties them.
 */
#include "experiments/space_transformations/dialogs.h"

#include "experiments/area_widgets.h"
#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "experiments/space_transformations/experiment.h"
#include "experiments/space_transformations/space_model.h"
#include "platform/document_view.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments::space {

using platform::setGeometryTwips;

xuanzhuan::xuanzhuan()
{
    setWindowTitle(QStringLiteral("任意轴旋转"));
    paintArea(this);
    setFixedSizeTwips(5190, 2940);
    const QFont font = songFont(12, true);
    auto *angle = new QLabel(QStringLiteral("旋转角 ="), this);
    angle->setFont(font);
    setGeometryTwips(angle, 1560, 360, 1095, 255);
    Text4 = widgets::makeTextBox(this, font, 2760, 315, 615, 375);
    auto *degrees = new QLabel(QStringLiteral("度"), this);
    degrees->setFont(font);
    setGeometryTwips(degrees, 3450, 360, 400, 255);
    auto *axis = new QLabel(QStringLiteral("旋转轴方向 ="), this);
    axis->setFont(font);
    setGeometryTwips(axis, 480, 1110, 1600, 255);
    // Text1 to Text3 hold the axis components, 720 twips apart inside one pair of brackets, while
    // Text4 above holds the angle. The click handler passes them on in that order.
    Text1 = widgets::makeTextBox(this, font, 2280, 1050, 495, 375);
    Text2 = widgets::makeTextBox(this, font, 3000, 1050, 495, 375);
    Text3 = widgets::makeTextBox(this, font, 3720, 1050, 495, 375);
    matrixBrackets(this, 2160, 990, 2160, 495);
    Command1 = areaButton(QStringLiteral("旋转"), this, 1920, 1920, 1215, 375);
    Command1->setFont(font);
    // The boxes read fractions as the work area's cells do; the hint says so, centred
    // under the button.
    QLabel *hint = cellHintLabel(this, 0, 2430);
    // The width is known only once the label exists, so it is created at the left edge and then
    // moved. A hint 3000 twips wide would start at (5190 - 3000) / 2 = 1095.
    platform::moveTwips(hint, (5190 - platform::widthTwips(hint)) / 2, 2430);
    connect(Command1, &QPushButton::clicked, this, &xuanzhuan::Command1_Click);
}

void xuanzhuan::formLoad()
{
    centreOnScreen();
    for (QLineEdit *box : {Text1, Text2, Text3, Text4})
        box->clear();
}

// The texts are checked before the work area is touched. Both refusals return early, so the dialog
// stays open with its texts for another try, and the unload is reached only after the rotation has
// been applied.
void xuanzhuan::Command1_Click()
{
    const RotationReading r = readRotation(Text1->text(), Text2->text(), Text3->text(), Text4->text());
    if (!r.matrix) {
        platform::msgBox(r.message, platform::MsgOkOnly, QStringLiteral("提示"));
        return;
    }
    // A rotation always lands on an open work area; one closed meanwhile opens afresh.
    experiment *area = platform::show<experiment>();
    if (!area->applyRotation(*r.matrix)) {
        platform::msgBox(QStringLiteral("当前不能旋转：请先按“下一次”，或显示当前图。"), platform::MsgOkOnly,
                         QStringLiteral("提示"));
        return;
    }
    platform::unload<xuanzhuan>();
}

calculatorform::calculatorform()
{
    setWindowTitle(QStringLiteral("计算器"));
    paintArea(this);
    setFixedSizeTwips(9555, 4725);
    const QFont font = songFont(12, true);
    const double lefts[3] = {960, 3480, 6480};
    for (int g = 0; g < 3; ++g) {
        // A reference, so that the boxes land in the member array itself and not in a copy.
        auto &grid = g == 0 ? Text1 : g == 1 ? Text2 : Text3;
        for (int k = 0; k < 9; ++k) {
            QLineEdit *box =
                widgets::makeTextBox(this, font, lefts[g] + 720.0 * (k % 3), 600 + 480.0 * (k / 3), 615, 375);
            box->setAlignment(Qt::AlignCenter);
            grid[std::size_t(k)] = box;
        }
        matrixBrackets(this, lefts[g] - 200, 480, 2375, 1560);
    }
    auto *equals = new QLabel(QStringLiteral("="), this);
    equals->setFont(songFont(18, true));
    setGeometryTwips(equals, 5760, 1000, 500, 500);
    cellHintLabel(this, 960, 2400);
    compute = areaButton(QStringLiteral("计算"), this, 2280, 3000, 1575, 615);
    next = areaButton(QStringLiteral("下一次"), this, 3960, 3000, 1575, 615);
    clean = areaButton(QStringLiteral("重置"), this, 5640, 3000, 1575, 615);
    for (QPushButton *b : {compute, next, clean})
        b->setFont(font);
    connect(compute, &QPushButton::clicked, this, &calculatorform::compute_Click);
    connect(next, &QPushButton::clicked, this, &calculatorform::next_Click);
    connect(clean, &QPushButton::clicked, this, &calculatorform::clean_Click);
}

void calculatorform::formLoad()
{
    centreOnScreen();
    clean_Click();
}

// Copies the texts of both factors, lets calculatorProduct do the reading and multiplying, and
// writes either nine results or none, so an old product never stays beside a refused input.
void calculatorform::compute_Click()
{
    std::array<QString, 9> left, right;
    for (std::size_t k = 0; k < 9; ++k) {
        left[k] = Text1[k]->text();
        right[k] = Text2[k]->text();
    }
    const CalculatorProduct product = calculatorProduct(left, right);
    if (!product.refusal.isEmpty()) {
        // A cell that is no number gives no product: the right grid shows none.
        for (QLineEdit *box : Text3)
            box->clear();
        // badCell numbers both factors in one row: 0 to 8 are the left grid, 9 onwards the middle
        // one. Cell 11 is therefore Text2[2].
        const auto k = std::size_t(product.badCell);
        refuseCell(product.refusal, k < 9 ? Text1[k] : Text2[k - 9]);
        return;
    }
    for (std::size_t k = 0; k < 9; ++k)
        Text3[k]->setText(product.cells[k]);
}

// Makes the product the new left factor, so the next matrix entered multiplies it from the right.
// The result must be copied before its box is cleared, and an empty result grid leaves the left
// grid empty too.
void calculatorform::next_Click()
{
    for (std::size_t k = 0; k < 9; ++k) {
        Text1[k]->setText(Text3[k]->text());
        Text2[k]->clear();
        Text3[k]->clear();
    }
}

void calculatorform::clean_Click()
{
    for (const auto *grid : {&Text1, &Text2, &Text3})
        for (QLineEdit *box : *grid)
            box->clear();
}

helpform::helpform()
{
    setWindowTitle(QStringLiteral("帮助"));
    setFixedSizeTwips(8400, 6600);
    // The view fills the window exactly; its size and the fixed size above have to change
    // together.
    auto *doc = new platform::DocumentView(this);
    doc->setDocumentPath(QStringLiteral(":/content/experiments/helpform/help.html"));
    setGeometryTwips(doc, 0, 0, 8400, 6600);
}

void helpform::formLoad() { centreOnScreen(); }

} // namespace experiments::space
