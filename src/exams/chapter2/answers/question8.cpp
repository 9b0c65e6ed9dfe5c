/*
 * Works out a combination pA + qB of two 2x2 matrices in three lines: the factors beside the
 * matrices, the scaled matrices, and their sum. The constructor reserves a block of four labels
 * for each matrix through makeGrid2. fill splits the expression into its two coefficients and
 * writes all five blocks in one loop.
 */
#include "exams/chapter2/answers/question8.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

namespace {
// Neighbouring columns stand 480 apart, so this width leaves a gap of 30 between cells.
constexpr double CellWidth = 450;
} // namespace

Frm2T8::Frm2T8() : WorkedAnswer(8, 10980, 3030)
{
    // Line 1: the expression and the two given matrices with their factors.
    Label1.set(0, makeLabel(QString(), 2520, 600));
    Label1.set(1, makeLabel(QString(), 3720, 600));
    makeBrackets(4170, 5160, 405, 795);
    makeGrid2(2, 4320, 4800, 405, 795);
    Label1.set(6, makeLabel(QString(), 5520, 600));
    makeBrackets(5970, 6960, 435, 795);
    makeGrid2(7, 6120, 6600, 435, 795);
    // Line 2: the two scaled matrices.
    makeLabel(QStringLiteral("＝"), 3240, 1440);
    makeBrackets(3600, 4590, 1275, 1665);
    makeGrid2(12, 3750, 4230, 1275, 1665);
    Label1.set(16, makeLabel(QString(), 4950, 1440));
    makeBrackets(5400, 6390, 1275, 1665);
    makeGrid2(17, 5550, 6030, 1275, 1665);
    // Line 3: the result.
    makeLabel(QStringLiteral("＝"), 3240, 2310);
    makeBrackets(3570, 4560, 2145, 2505);
    makeGrid2(22, 3720, 4200, 2145, 2505);
}

// Takes labels first to first + 3, row by row; fill relies on this order when it adds c to the
// block's first number.
void Frm2T8::makeGrid2(int first, double firstLeft, double secondLeft, double topRow, double bottomRow)
{
    // Cells centred where the designed labels of one or two digits would stand.
    const double lefts[] = {firstLeft, secondLeft};
    for (int c = 0; c < 4; ++c)
        Label1.set(first + c, makeCell(lefts[c % 2] - 75, c < 2 ? topRow : bottomRow, CellWidth));
}

void Frm2T8::fill(const kinds::LinearCombinationQuestion &question)
{
    const QString s = question.LabT2812;
    setCaption(Label1(0), s + QStringLiteral(" ＝ "));
    // The text must hold A first and end in B: "2A - 3B" splits into "2" and "- 3".
    const int at = s.indexOf(QLatin1Char('A'));
    const QString cA = s.left(at).trimmed();
    QString rest = s.mid(at + 1);
    rest.chop(1); // the "B"
    const QString cB = rest.trimmed();

    long long p = numberOf(cA);
    // A missing number stands for 1, so "-A + B" gives p = -1 and q = 1.
    if (cA.isEmpty())
        p = 1;
    else if (cA == QLatin1String("-"))
        p = -1;
    long long q = numberOf(cB); // a blank between the sign and the digits is skipped
    if (cB == QLatin1String("-"))
        q = -1;
    else if (cB == QLatin1String("+"))
        q = 1;

    setCaption(Label1(1), cA);
    setCaption(Label1(6), cB);
    for (int c = 0; c < 4; ++c) {
        Label1(2 + c)->setText(question.LabT2802(c));
        Label1(7 + c)->setText(question.LabT2802(4 + c));
        const long long a = numberOf(question.LabT2802(c));
        const long long b = numberOf(question.LabT2802(4 + c));
        Label1(12 + c)->setText(kinds::integerText(p * a));
        Label1(17 + c)->setText(kinds::integerText(q * b));
        // With p = 2, a = 3, q = -3, b = 1 the scaled cells show 6 and -3, and the result 3.
        Label1(22 + c)->setText(kinds::integerText(p * a + q * b));
    }
    // The sign is plus even for a negative q, because the cells of the second scaled matrix
    // already carry it.
    setCaption(Label1(16), QStringLiteral(" + "));
}

} // namespace exams
