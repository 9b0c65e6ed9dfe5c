/*
 * Builds and fills the worked solution for |A^k|, where A is the 4x4 block-diagonal matrix (C O; O
 * D). The constructor places the labels, brackets and bars and writes the fixed zeros. fill then
 * copies the entries of C and D to each place where they appear, multiplies the two 2x2
 * determinants and raises the product to k. The last line is laid out at the end of fill, once its
 * texts are known.
 */
#include "exams/chapter2/answers/question15.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

namespace {
constexpr double Row = 360;
} // namespace

Frm2T15::Frm2T15() : WorkedAnswer(15, 11130, 6240)
{
    // A = (C O; O D), its blocks marked by two lines.
    makeLabel(QStringLiteral("在本题中，A＝"), 1560, 1380);
    makeBrackets(3000, 5580, 840, 840 + 3 * Row);
    const double columns[] = {3240, 3840, 4440, 5040};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Cells run row by row from label 2, so i = 2, j = 2 gives 2 + 8 + 2 = 12, the first
            // entry of D.
            const int index = 2 + i * 4 + j;
            Label1.set(index, makeCell(columns[j], 840 + i * Row, 465));
            // True for the upper-right and lower-left blocks; these zeros are written once here
            // and fill leaves them alone.
            if ((i < 2) != (j < 2))
                Label1(index)->setText(QStringLiteral("0"));
        }
    makeLine(3120, 1485, 5640, 1485);
    makeLine(4380, 720, 4380, 2280);
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q15.html"), 6000, 360, 4920, 3000);

    // C and D.
    makeLabel(QStringLiteral("其中 C＝"), 120, 2880);
    makeBrackets(1260, 2580, 2640, 3120);
    makeGrid(Label1, 25, 2, 2, 1380, 2640, 600, 480, 540);
    makeLabel(QStringLiteral("，D＝"), 2880, 2880);
    makeBrackets(3660, 4980, 2640, 3120);
    makeGrid(Label1, 31, 2, 2, 3780, 2640, 600, 480, 540);
    makeLabel(QStringLiteral("。"), 5100, 2880);

    // |A| = |C||D|.
    makeLabel(QStringLiteral("由分块对角矩阵的行列式，得"), 600, 3600);
    makeLabel(QStringLiteral("|A|＝|C||D|＝"), 3000, 4320);
    makeBars(4980, 6240, 4020, 5100);
    makeGrid(Label1, 43, 2, 2, 5040, 4080, 600, 480, 540);
    makeBars(6420, 7680, 4020, 5100);
    makeGrid(Label1, 47, 2, 2, 6480, 4080, 600, 480, 540);
    makeLabel(QStringLiteral("＝"), 7800, 4320);
    Label1.set(52, makeLabel(QString(), 8040, 4320));

    // |A^k| = |A|^k.
    powerLine_[0] = makeLabel(QStringLiteral("|A"), 2760, 5760);
    Label2.set(0, makeRaised(QString(), 3000, 5760));
    powerLine_[1] = makeLabel(QStringLiteral("|＝|A|"), 3180, 5760);
    Label2.set(1, makeRaised(QString(), 3840, 5760));
    powerLine_[2] = makeLabel(QStringLiteral("＝"), 4020, 5760);
    Label1.set(58, makeLabel(QString(), 4320, 5760));
}

void Frm2T15::fill(const kinds::BlockPowerQuestion &question)
{
    // The question numbers the 4x4 entries row by row from 0, so these pick the upper-left and the
    // lower-right block. The label numbers in cCells and dCells are the same positions shifted by
    // 2.
    const int cItems[] = {0, 1, 4, 5}, dItems[] = {10, 11, 14, 15};
    long long c[4], d[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = numberOf(question.LabT21502(cItems[i]));
        d[i] = numberOf(question.LabT21502(dItems[i]));
    }
    const int cCells[] = {2, 3, 6, 7}, dCells[] = {12, 13, 16, 17};
    for (int i = 0; i < 4; ++i) {
        Label1(cCells[i])->setText(kinds::integerText(c[i]));
        Label1(dCells[i])->setText(kinds::integerText(d[i]));
        Label1(25 + i)->setText(kinds::integerText(c[i]));
        Label1(43 + i)->setText(kinds::integerText(c[i]));
        Label1(31 + i)->setText(kinds::integerText(d[i]));
        Label1(47 + i)->setText(kinds::integerText(d[i]));
    }
    setCaption(Label2(0), question.LabT21504);
    setCaption(Label2(1), question.LabT21504);
    // With C = (1 2; 3 4) and D = (2 0; 0 3) this is (4 - 6) · (6 - 0) = -12, and k = 2 then gives
    // 144.
    const long long detA = (c[0] * c[3] - c[2] * c[1]) * (d[0] * d[3] - d[2] * d[1]);
    setCaption(Label1(52), kinds::integerText(detA));
    // |A| is at most 5184 in size and k at most 4, so the power stays exact in 64 bits.
    const long long k = numberOf(question.LabT21504);
    long long power = 1;
    for (long long i = 0; i < k; ++i)
        power *= detA;
    setCaption(Label1(58), kinds::integerText(power));

    // The exponents follow what they raise.
    placeAfter(Label2(0), powerLine_[0], 10);
    // The order runs from left to right: each piece is placed from the one before, which must
    // already have its final text and position.
    placeAfter(powerLine_[1], Label2(0), 10);
    placeAfter(Label2(1), powerLine_[1], 10);
    placeAfter(powerLine_[2], Label2(1), 40);
    placeAfter(Label1(58), powerLine_[2], 40);
}

} // namespace exams
