/*
 * Lays out a reading page for experiment 8 and opens its work window. The constructor stacks
 * title, document and task lines, each position depending on what was placed before it. Formula
 * pictures are fitted to labels already stored in Label8, so a line must exist before its formula.
 * Opening the work window first reseeds the random generator and records the start time in the
 * shared state.
 */
#include "experiments/conics/frmqxxz.h"

#include "data/shared_state.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "experiments/experiment_area.h"
#include "platform/clock.h"
#include "platform/document_view.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace experiments {

namespace {
// Opening the work area starts the time an administrator reads with the score.
void stamp()
{
    platform::Randomize();
    // A single shared value: each opening overwrites the previous start.
    data::shared().TestStartStamp = platform::stampText(platform::Now());
}
} // namespace

frmqxxz::frmqxxz() : ReadingPage(readingDesign(8, QStringLiteral("二次曲线几何性质的研究"), 14000, 0))
{
    addTitle(QStringLiteral("实验八   二次曲线几何性质的研究"));
    platform::DocumentView *doc =
        addDocument(QStringLiteral(":/content/experiments/frmqxxz/doc.html"), DocumentLeft, 1680, DocumentWidth);
    // The task list follows the document.
    const double y = 1680 + platform::heightTwips(doc) + 240;
    const QFont font = widgets::songFont(12, true);
    // Tops are given relative to y, so the whole list moves down together when the document grows
    // taller.
    auto line = [&](int index, const QString &text, double left, double top) {
        QLabel *label = widgets::makeLabel(Frame1, text, font, left, y + top);
        // Letters standing for numbers are set in italics.
        if (text.contains(QLatin1String("<i>"))) {
            // Tags take up no room once the text is read as rich text, so the label is measured
            // again.
            label->setTextFormat(Qt::RichText);
            label->adjustSize();
        }
        Label8.set(index, label);
    };
    const QString folder = QStringLiteral(":/content/experiments/frmqxxz/");
    line(1, QStringLiteral("请完成下列实验任务"), 600, 0);
    line(2, QStringLiteral("1. 证明坐标变换公式（2）为正交变换。"), 600, 600);
    // A formula in a line of text stands centred on the line.
    auto inLine = [&](const QString &name, double left, int index) {
        platform::Picture *formula = formulaPicture(folder + name, Frame1, left, 0);
        const QLabel *text = Label8(index);
        // The picture is created at top 0 and only now gets its height on the page. In pixels, a
        // label at 500 that is 20 high and a formula 36 high give 500 + (20 - 36) / 2 = 492.
        formula->move(formula->x(), text->y() + (text->height() - formula->height()) / 2);
        return formula;
    };
    line(3, QStringLiteral("2. 设有两个二次方程："), 600, 1200);
    inLine(QStringLiteral("f_two.svg"), 3330, 3);
    line(4, QStringLiteral("且"), 9240, 1200);
    inLine(QStringLiteral("f_neq.svg"), 9600, 4);
    line(5, QStringLiteral("问这两个方程表示的曲线的几何性质是否一定不同？请举例说明。"), 600, 1800);
    line(6, QStringLiteral("3. 问 <i>a</i>，<i>b</i>，<i>c</i> 满足什么条件时曲线可求长？验证你的结论。"), 600, 2400);
    line(7,
         QStringLiteral("4. 若 <i>a</i> = <i>c</i>，则坐标系旋转多少度时，方程（1）即可化为标准方程，证明你的结论。"),
         600, 3000);
    line(8, QStringLiteral("5. 当方程（1）表示长轴在 <i>x</i> 轴上的椭圆时，<i>b</i> 的取值范围是多少？为什么？"), 600,
         3600);
    // Label 10 comes before label 9 because the sentence is built left to right: its opening
    // words, the formula centred on them, then the ending.
    line(10, QStringLiteral("6. 求曲线"), 600, 4260);
    platform::Picture *area = inLine(QStringLiteral("f_area.svg"), 1920, 10);
    // The ending starts 120 twips after the formula's real width: a picture 900 twips wide puts it
    // at 2940.
    line(9, QStringLiteral("所围成图形的面积。"), 1920 + platform::widthTwips(area) + 120, 4260);
    // "生成实验" stays available: each press stamps the start again.
    connect(generateButton, &QPushButton::clicked, this, [this] { generateButton->setEnabled(true); });
}

void frmqxxz::openWorkWindow()
{
    // Stamped before the window is shown, so the start time is already stored while it opens.
    stamp();
    platform::show<Frms88shiyanqu>();
}

} // namespace experiments
