/*
 * Shows how a 3×3 matrix is inverted through its determinant, cofactors and adjugate. The
 * constructor lays out the complete solution and collects the widgets that belong to the inverse
 * in solution_. fill gets its numbers from workInverse3 and then either writes them into the cells
 * or, for a zero determinant, hides the collected widgets and changes the note.
 */
#include "exams/chapter2/answers/question12.h"

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/number_text.h"

namespace exams {

namespace {
constexpr double Row = 360;
} // namespace

Frm2T12::Frm2T12() : WorkedAnswer(12, 11130, 8880)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q12.html"), 240, 180, 10650, 3240);
    // |A| with the given matrix.
    makeLabel(QStringLiteral("在本题中，|A|＝"), 600, 3960);
    makeBars(2520, 4080, 3540, 4620);
    makeGrid(Label1, 7, 3, 3, 2580, 3600, 480, Row, 480);
    Label1.set(16, makeLabel(QString(), 4320, 3960));
    determinantNote_ = makeLabel(QStringLiteral("≠ 0，所以可逆。下面计算代数余子式："), 5400, 3960);
    // Everything below the determinant line belongs to the inverse.
    keepMadeIn(solution_);

    // The nine cofactors, three to a row, each from its minor.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Numbers the cofactors 0 to 8 row by row. Each minor takes four labels from 18 + 4n,
            // so row 2, column 3 has n = 5 and uses 38 to 41; the last one ends at 53, short of
            // the determinant at 56.
            const int n = (i - 1) * 3 + j - 1;
            const double left = 1920 + 3480 * (j - 1);
            const double top = 4920 + 840 * (i - 1);
            auto *name = makeLabel(QString(), left - 960, top + 180);
            name->setTextFormat(Qt::RichText);
            setCaption(name, QStringLiteral("A<sub>%1%2</sub>＝").arg(i).arg(j));
            makeBars(left - 90, left + 930, top - 60, top + Row + 315);
            makeGrid(Label1, 18 + 4 * n, 2, 2, left - 30, top, 480, Row, 420);
            Label2.set(n, makeLabel(QString(), left + 1080, top + 180));
        }
    }

    // A^-1 = 1/|A| times the adjugate.
    auto *so = makeLabel(QStringLiteral("所以 A"), 1560, 7920);
    auto *mark = makeRaised(QStringLiteral("−1"), 1440, 7920);
    placeAfter(mark, so, -30); // the exponent sits on its letter
    auto *equals = makeLabel(QStringLiteral("＝"), 1800, 7920);
    placeAfter(equals, mark, 40);
    makeLabel(QStringLiteral("1"), 3060, 7620);
    oneOverLine_ = makeLine(2880, 7920, 3420, 7920);
    Label1.set(56, makeLabel(QString(), 3015, 8040));
    makeBrackets(3720, 5760, 7560, 7560 + 2 * Row);
    makeGrid(Label1, 57, 3, 3, 3840, 7560, 600, Row, 480);
    makeLabel(QStringLiteral("＝"), 6000, 7920);
    makeBrackets(6480, 9720, 7590, 7590 + 2 * Row);
    makeGrid(Label1, 67, 3, 3, 6600, 7590, 1020, Row, 960);
    // Ends the collecting begun above, so widgets made later would not be hidden along with the
    // inverse.
    keepNone();
}

void Frm2T12::fill(const kinds::Inverse3Question &question)
{
    const kinds::Inverse3Working working = kinds::workInverse3(question);
    for (int k = 0; k < 9; ++k)
        Label1(7 + k)->setText(question.LabT21202(k));
    setCaption(Label1(16), QStringLiteral(" = ") + kinds::integerText(working.determinant));
    // Has to follow the caption of Label1(16): the note is placed against that label, whose width
    // depends on the determinant's digits.
    placeAfter(determinantNote_, Label1(16), 60);
    if (working.determinant == 0) {
        // A singular matrix has no inverse: no cofactors, no matrix of zeros.
        setCaption(determinantNote_, QStringLiteral("，所以 A 不可逆，没有逆矩阵。"));
        for (QWidget *widget : solution_)
            widget->hide();
        return;
    }
    for (int n = 0; n < 9; ++n) {
        for (int k = 0; k < 4; ++k)
            Label1(18 + 4 * n + k)->setText(kinds::integerText(working.minors[n][k]));
        setCaption(Label2(n), QStringLiteral(" = ") + kinds::integerText(working.cofactors[n]));
    }
    // The text goes in before the centring below, which uses the label's width. With a bar 36 wide
    // and a label 10 wide, the label starts (36 − 10) / 2 = 13 from the bar's left end.
    setCaption(Label1(56), kinds::integerText(working.determinant));
    // Centre |A| under the "1" of the fraction.
    Label1(56)->move(oneOverLine_->x() + (oneOverLine_->width() - Label1(56)->width()) / 2, Label1(56)->y());
    for (int k = 0; k < 9; ++k) {
        // The adjugate holds integers that still need formatting, while the inverse entries are
        // already text.
        Label1(57 + k)->setText(kinds::integerText(working.adjugate[k]));
        Label1(67 + k)->setText(working.inverse[k]);
    }
}

} // namespace exams
