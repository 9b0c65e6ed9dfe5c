/*
 * Works through a matrix sum and a determinant, line by line, with the student's own numbers. The
 * constructor draws the fixed signs, brackets and empty cells; fill reads the matrices A, B and C
 * and the factors a and b from the question, computes the intermediate matrices and writes them
 * into the cells. The two methods are tied together by label numbers alone, so a grid moved to
 * other numbers in one must move in the other.
 */
#include "exams/chapter2/answers/question11.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

namespace {
// Distance from one matrix row to the next. Brackets are given the span from first to last row,
// one step fewer than the rows: the four rows of B take 3 × 360 = 1080.
constexpr double Row = 360;
} // namespace

// Each grid takes consecutive label numbers, row by row, from the start number it is given. The
// 2×4 grid from 6 uses 6 to 13, which leaves 14 for the factor before it, and the 4×3 grid from 15
// uses 15 to 26.
Frm2T11::Frm2T11() : WorkedAnswer(11, 11145, 5415)
{
    // Line 1: a AB + (b C)^T = a (A)(B) + b (C)^T.
    Label1.set(0, makeLabel(QString(), 675, 720));
    makeLabel(QStringLiteral("AB＋（"), 900, 720);
    Label1.set(3, makeLabel(QString(), 1920, 720));
    makeLabel(QStringLiteral("C）"), 2160, 720);
    makeRaised(QStringLiteral("T"), 2600, 720);
    makeLabel(QStringLiteral("＝"), 2760, 720);
    Label1.set(14, makeLabel(QString(), 3120, 720));
    makeBrackets(3480, 5580, 600, 600 + Row);
    makeGrid(Label1, 6, 2, 4, 3600, 600, 480, Row, 420);
    makeBrackets(5880, 7500, 240, 240 + 3 * Row);
    makeGrid(Label1, 15, 4, 3, 6000, 240, 480, Row, 420);
    Label1.set(27, makeLabel(QString(), 7620, 720));
    makeBrackets(8400, 9540, 360, 360 + 2 * Row);
    makeGrid(Label1, 28, 3, 2, 8520, 360, 480, Row, 420);
    makeRaised(QStringLiteral("T"), 9720, 600);

    // Line 2: = a (P) + b (T) = (M).
    makeLabel(QStringLiteral("＝"), 1560, 2040);
    Label1.set(35, makeLabel(QString(), 1920, 2040));
    makeBrackets(2400, 4020, 1920, 1920 + Row);
    makeGrid(Label1, 36, 2, 3, 2520, 1920, 480, Row, 420);
    Label1.set(42, makeLabel(QString(), 4140, 2040));
    makeBrackets(4800, 6420, 1920, 1920 + Row);
    makeGrid(Label1, 43, 2, 3, 4920, 1920, 480, Row, 420);
    makeLabel(QStringLiteral("＝"), 6720, 2040);
    makeBrackets(7080, 9540, 1920, 1920 + Row);
    makeGrid(Label1, 50, 2, 3, 7200, 1920, 720, Row, 660);

    // Line 3: |2 C^T C| = | 2 (C)^T (C) |.
    makeLabel(QStringLiteral("｜2C"), 720, 3360);
    makeRaised(QStringLiteral("T"), 1280, 3360);
    makeLabel(QStringLiteral("C｜＝"), 1400, 3360);
    makeBars(2160, 5760, 2880, 3960);
    makeLabel(QStringLiteral("2"), 2340, 3360);
    makeBrackets(2760, 3900, 3000, 3000 + 2 * Row);
    makeGrid(Label1, 59, 3, 2, 2880, 3000, 480, Row, 420);
    makeRaised(QStringLiteral("T"), 4020, 3120);
    makeBrackets(4260, 5400, 3000, 3000 + 2 * Row);
    makeGrid(Label1, 65, 3, 2, 4380, 3000, 480, Row, 420);

    // Line 4: = | 2 (G) | = (2)^2 |G| = d.
    makeLabel(QStringLiteral("＝"), 1680, 4620);
    makeBars(2160, 4080, 4320, 5160);
    makeLabel(QStringLiteral("2"), 2340, 4620);
    makeBrackets(2640, 3780, 4440, 4440 + Row);
    makeGrid(Label1, 73, 2, 2, 2760, 4440, 480, Row, 420);
    makeLabel(QStringLiteral("＝（2）"), 4170, 4620);
    makeRaised(QStringLiteral("2"), 5100, 4620);
    makeBars(5280, 6360, 4320, 5160);
    makeGrid(Label1, 79, 2, 2, 5340, 4440, 480, Row, 420);
    Label1.set(83, makeLabel(QString(), 6585, 4605));
}

void Frm2T11::fill(const kinds::ProductTransposeQuestion &question)
{
    // One spare row and column in each array let the loops use the subscripts 1, 2, 3 of the
    // formulas.
    long long A[3][5] = {}, B[5][4] = {}, C[4][3] = {};
    // The question holds the three matrices in one flat list, row by row: 0 to 7 for A (2×4), 8 to
    // 19 for B (4×3), 20 to 25 for C (3×2). So B's row 3, column 2 is entry 8 + 2 × 3 + 1 = 15.
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 4; ++k)
            A[i][k] = numberOf(question.LabT21102((i - 1) * 4 + k - 1));
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 3; ++j)
            B[k][j] = numberOf(question.LabT21102(8 + (k - 1) * 3 + j - 1));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            C[i][j] = numberOf(question.LabT21102(20 + (i - 1) * 2 + j - 1));
    const long long a = numberOf(question.LabT21129);
    const long long b = numberOf(question.LabT21131);

    setCaption(Label1(0), kinds::integerText(a));
    setCaption(Label1(14), kinds::integerText(a));
    setCaption(Label1(35), kinds::integerText(a));
    setCaption(Label1(3), kinds::integerText(b));
    // A positive b is added; a negative one carries its own minus sign.
    const QString bTerm = (b > 0 ? QStringLiteral(" + ") : QString()) + kinds::integerText(b);
    setCaption(Label1(27), bTerm);
    setCaption(Label1(42), bTerm);

    // The first line shows the question's own text; the numbers parsed above feed the computed
    // lines.
    for (int i = 0; i <= 7; ++i)
        Label1(6 + i)->setText(question.LabT21102(i));
    for (int i = 8; i <= 19; ++i)
        Label1(15 + i - 8)->setText(question.LabT21102(i));
    for (int i = 20; i <= 25; ++i)
        Label1(28 + i - 20)->setText(question.LabT21102(i));

    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            long long p = 0;
            for (int k = 1; k <= 4; ++k)
                p += A[i][k] * B[k][j];
            // Swapped subscripts give the transpose, which turns the 3×2 C into the 2×3 shape of
            // AB so that the two can be added.
            const long long t = C[j][i];
            const int cell = (i - 1) * 3 + j - 1;
            Label1(36 + cell)->setText(kinds::integerText(p));
            Label1(43 + cell)->setText(kinds::integerText(t));
            Label1(50 + cell)->setText(kinds::integerText(a * p + b * t));
        }
    }
    // Both grids get C as it stands. The raised T beside the first one marks the transpose, so the
    // entries must not be swapped here.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            Label1(59 + (i - 1) * 2 + j - 1)->setText(kinds::integerText(C[i][j]));
            Label1(65 + (i - 1) * 2 + j - 1)->setText(kinds::integerText(C[i][j]));
        }
    }
    long long G[3][3] = {};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // Multiplies column i of C by column j, which is the transpose of C times C. The sum
            // relies on G starting at zero.
            for (int k = 1; k <= 3; ++k)
                G[i][j] += C[k][i] * C[k][j];
            Label1(73 + (i - 1) * 2 + j - 1)->setText(kinds::integerText(G[i][j]));
            Label1(79 + (i - 1) * 2 + j - 1)->setText(kinds::integerText(G[i][j]));
        }
    }
    // Taking the factor 2 out of both rows of the 2×2 matrix gives 2 × 2 = 4. With C's rows (1,
    // 0), (2, 1), (0, 1), G is (5, 2), (2, 2), and d = 4 × (10 − 4) = 24.
    const long long d = 4 * (G[1][1] * G[2][2] - G[1][2] * G[2][1]);
    setCaption(Label1(83), QStringLiteral(" = ") + kinds::integerText(d));
}

} // namespace exams
