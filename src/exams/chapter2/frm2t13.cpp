/*
 * Works out A = E + (B - E)^-1 in three displayed lines: B - E, its inverse, and A. The
 * constructor lays out empty grids whose cells share the Label1 array, and fill writes into them
 * by index, so the first indices 21, 41 and 52 must agree in both methods. When B - E is singular,
 * a note replaces the last two lines.
 */
#include "exams/chapter2/frm2t13.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "exams/chapter2/frm2t_paper.h"

namespace exams {

namespace {
// The grid row pitch in twips. Each equals sign sits on the middle row: a grid starting at 5460
// has its text at 5460 + 360 = 5820.
constexpr double Row = 360;
} // namespace

Frm2T13::Frm2T13() : Chapter2Answer(13, 32, 11145, 7845)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q13.html"), 240, 180, 10665, 3840);
    // = E + (B - E)^-1 with the numbers of B - E.
    makeLabel(QStringLiteral("A ＝ E ＋"), 3720, 4590);
    makeBrackets(4860, 6720, 4230, 4230 + 2 * Row);
    makeGrid(Label1, 21, 3, 3, 4950, 4230, 600, Row, 540);
    makeRaised(QStringLiteral("−1"), 6840, 4350);
    // = E + the inverse.
    Note = makeLabel(QString(), 4860, 5460);
    // Made before collecting starts, so the note is not hidden along with the inverse lines.
    Note->hide();
    keepMadeIn(inverseLines_);
    makeLabel(QStringLiteral("＝ E ＋"), 3960, 5820);
    makeBrackets(4860, 7920, 5460, 5460 + 2 * Row);
    makeGrid(Label1, 41, 3, 3, 4950, 5460, 960, Row, 900);
    // = A.
    makeLabel(QStringLiteral("＝"), 2160, 7110);
    makeBrackets(2460, 5520, 6750, 6750 + 2 * Row);
    makeGrid(Label1, 52, 3, 3, 2550, 6750, 960, Row, 900);
    keepNone();
}

void Frm2T13::fill(const kinds::ShiftedInverseQuestion &question)
{
    // D = B - E, as texts (the form the minor routine reads) and as integers.
    arith::FracMatrix D = arith::FracMatrix::oneBased(3, 3);
    // Both arrays are used from index 1, so row and column 0 of d stay unused.
    long long d[4][4] = {};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            std::string entry = question.LabT21205((i - 1) * 3 + j).trimmed().toStdString();
            if (i == j)
                entry = arith::FracAddMul(entry, "1", "-1");
            D(i, j) = entry;
            // The determinant is computed from these rounded values, so it relies on whole-number
            // entries.
            d[i][j] = numberOf(QString::fromStdString(entry));
            Label1(21 + (i - 1) * 3 + j - 1)->setText(QString::fromStdString(entry));
        }
    }
    const long long det = d[1][1] * d[2][2] * d[3][3] + d[1][2] * d[2][3] * d[3][1] + d[1][3] * d[2][1] * d[3][2] -
                          d[1][3] * d[2][2] * d[3][1] - d[1][2] * d[2][1] * d[3][3] - d[1][1] * d[2][3] * d[3][2];
    if (det == 0) {
        // B - E has no inverse: say so rather than show a matrix of zeros.
        setCaption(Note, QStringLiteral("因为 |B－E|＝0，B－E 不可逆，不能用上面的公式求 A。"));
        Note->show();
        for (QWidget *widget : inverseLines_)
            widget->hide();
        return;
    }
    // The sign goes in the numerator: det = -6 gives "-1/6".
    const std::string multiplier = (det > 0 ? "1/" : "-1/") + std::to_string(det < 0 ? -det : det);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Entry (i, j) of the adjugate is the cofactor of (j, i).
            arith::IntMatrix m = arith::IntMatrix::oneBased(2, 2);
            arith::Minor3x3(D, j, i, m);
            const long long cofactor = ((i + j) % 2 == 0 ? 1 : -1) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1));
            // With cofactor 4 and det -6 this gives 4 * (-1/6) = -2/3, and a diagonal entry of A
            // then becomes 1/3.
            const std::string inverse = arith::FracReduce(arith::FracMul(std::to_string(cofactor), multiplier));
            Label1(41 + (i - 1) * 3 + j - 1)->setText(QString::fromStdString(inverse));
            const std::string a = i == j ? arith::FracAddMul(inverse, "1", "1") : inverse;
            Label1(52 + (i - 1) * 3 + j - 1)->setText(QString::fromStdString(a));
        }
    }
}

} // namespace exams
