/*
 * Lays out the worked solution of AX = B once in the constructor and puts a question's numbers
 * into it in fill. The two halves meet in the indices of Label1: the constructor creates labels at
 * fixed positions and fill writes to those same positions, so an index changed in one must change
 * in the other. The entries of A and B go into labels first, are read back as integers, and lead
 * through determinant and adjugate to X in exact fractions. A zero determinant ends fill early,
 * with the widgets gathered in solution_ hidden.
 */
#include "exams/chapter2/answers/question9.h"

#include "arith/fraction.h"
#include "exams/chapter2/answers/answers_common.h"

namespace exams {

namespace {
std::string text(const QString &s) { return s.toStdString(); }
QString qtext(const std::string &s) { return QString::fromStdString(s); }
} // namespace

Frm2T9::Frm2T9() : WorkedAnswer(9, 11010, 4485)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q09.html"), 240, 180, 10530, 1200);
    makeLabel(QStringLiteral("在本题中，"), 600, 1440);
    // Line 1: A, B and |A|.
    makeLabel(QStringLiteral("A＝"), 1560, 1965);
    makeBrackets(2010, 3000, 1800, 2160);
    // The grid takes four consecutive indices from 6, row by row, so fill can reach entry c as
    // Label1(6 + c).
    makeGrid(Label1, 6, 2, 2, 2100, 1800, 480, 360, 420);
    makeLabel(QStringLiteral("B＝"), 3480, 1965);
    makeBrackets(3930, 4920, 1800, 2160);
    makeGrid(Label1, 11, 2, 2, 4020, 1800, 480, 360, 420);
    makeLabel(QStringLiteral("且　|A|＝"), 5400, 1965);
    makeBars(6480, 7560, 1740, 2460);
    makeGrid(Label1, 16, 2, 2, 6540, 1800, 480, 360, 420);
    Label1.set(20, makeLabel(QString(), 7680, 1965));
    Label1.set(21, makeLabel(QStringLiteral("≠0，可逆，所以"), 8640, 1965));
    // Everything made after the first line belongs to the solution of lines 2 and 3.
    keepMadeIn(solution_);
    // Line 2: X = A^-1 B with the numbers, then the inverse and B.
    // The exponents stand at the top right of A and of A's closing bracket.
    makeExponent(QStringLiteral("−1"), makeLabel(QStringLiteral("X＝A"), 1560, 2955));
    makeLabel(QStringLiteral("B＝"), 2640, 2955);
    widgets::Bracket *closingA = makeBrackets(3000, 3960, 2760, 3120);
    makeGrid(Label1, 24, 2, 2, 3090, 2760, 480, 360, 420);
    makeExponent(QStringLiteral("−1"), closingA);
    makeBrackets(4440, 5400, 2760, 3120);
    makeGrid(Label1, 28, 2, 2, 4530, 2760, 480, 360, 420);
    makeLabel(QStringLiteral("＝"), 5640, 2955);
    makeBrackets(6000, 7920, 2760, 3120);
    makeGrid(Label1, 33, 2, 2, 6120, 2760, 960, 360, 780);
    makeBrackets(8160, 9120, 2760, 3120);
    makeGrid(Label1, 37, 2, 2, 8250, 2760, 480, 360, 420);
    // Line 3: X.
    makeLabel(QStringLiteral("＝"), 1560, 3795);
    makeBrackets(1920, 3840, 3600, 3960);
    makeGrid(Label1, 42, 2, 2, 2040, 3600, 960, 360, 780);
    keepNone();
}

void Frm2T9::fill(const kinds::MatrixEquation2Question &question)
{
    for (int c = 0; c < 4; ++c) {
        Label1(6 + c)->setText(question.LabT2902(c));
        Label1(11 + c)->setText(question.LabT2902(4 + c));
    }
    // Row-major order: c = 2 gives row 1, column 0.
    long long A[2][2], B[2][2];
    for (int c = 0; c < 4; ++c) {
        A[c / 2][c % 2] = numberOf(Label1(6 + c)->text());
        B[c / 2][c % 2] = numberOf(Label1(11 + c)->text());
    }
    // For A = (2 1; 5 3), d is 6 - 5 = 1 and the adjugate is (3 -1; -5 2).
    const long long d = A[0][0] * A[1][1] - A[0][1] * A[1][0];
    const long long adj[2][2] = {{A[1][1], -A[0][1]}, {-A[1][0], A[0][0]}};

    // A appears three times: labels 6 to 9 are copied into the bars at 16 to 19 and into the
    // inverse's brackets at 24 to 27.
    for (int i = 16; i <= 19; ++i) {
        Label1(i)->setText(Label1(i - 10)->text());
        Label1(i + 8)->setText(Label1(i - 10)->text());
    }
    setCaption(Label1(20), QStringLiteral(" = ") + kinds::integerText(d));
    // Placed after the caption is set, because the width of the determinant varies with its
    // digits.
    placeAfter(Label1(21), Label1(20), 40);

    if (d == 0) {
        // A singular A has no inverse: say so rather than show a matrix of zeros.
        setCaption(Label1(21), QStringLiteral("，A 不可逆，不能用 X＝A<sup>−1</sup>B 求解."));
        for (QWidget *widget : solution_)
            widget->hide();
        return;
    }

    // The sign stays in the numerator: d = -2 gives "-1/2". Zero has already returned above.
    const std::string m = d > 0 ? "1/" + std::to_string(d) : "-1/" + std::to_string(-d);
    std::string inv[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            inv[i][j] = arith::FracMul(text(kinds::paddedText(adj[i][j])), m);
    // B is repeated likewise: 11 to 14 go to 28 to 31 and to 37 to 40.
    for (int i = 28; i <= 31; ++i) {
        Label1(i)->setText(Label1(i - 17)->text());
        Label1(i + 9)->setText(Label1(i - 17)->text());
    }
    for (int c = 0; c < 4; ++c)
        Label1(33 + c)->setText(qtext(inv[c / 2][c % 2]));
    // Row i of the inverse times column j of B: with row (3, -1) and column (2, 4), the entry is 6
    // - 4 = 2. Entry (1, 0) lands in label 44.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const std::string p1 = arith::FracMul(inv[i][0], text(kinds::paddedText(B[0][j])));
            const std::string p2 = arith::FracMul(inv[i][1], text(kinds::paddedText(B[1][j])));
            Label1(42 + i * 2 + j)->setText(qtext(arith::FracReduce(arith::FracAddMul(p1, p2, "1"))));
        }
    }
}

} // namespace exams
