/*
 * Decides whether A may be cancelled from AB = AC by working out the determinant of a 2x2 A. fill
 * writes the four entries into both the matrix and the determinant, then computes from the labels
 * just written. The result picks the remark on invertibility and the closing verdict.
 */
#include "exams/chapter2/answers/question2.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2T2::Frm2T2() : WorkedAnswer(2, 11085, 3195)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q02.html"), 240, 120, 10605, 1120);
    Label1.set(2, makeLabel(QStringLiteral("在本题中，A＝"), 600, 1515));
    makeBrackets(2130, 3060, 1320, 1680);
    const double cellLefts[] = {2280, 2760, 5880, 6360};
    // Cells 0 to 3 are A and 4 to 7 repeat it between the bars, row by row: i = 5 is block 1,
    // within 1, so left 6360, top 1320.
    for (int i = 0; i < 8; ++i) {
        const int block = i / 4, within = i % 4;
        Label2.set(i, makeCell(cellLefts[block * 2 + within % 2], within < 2 ? 1320 : 1680));
    }
    Label1.set(3, makeLabel(QStringLiteral("，A 的行列式 ｜A｜＝"), 3360, 1515));
    makeBars(5760, 6840, 1320, 1920);
    Label1.set(4, makeLabel(QString(), 6960, 1515));
    Label1.set(5, makeLabel(QString(), 8040, 1515));
    Label1.set(6, makeLabel(QStringLiteral("因此结论"), 9840, 1515));
    Label1.set(7, makeLabel(QString(), 120, 2040));
}

void Frm2T2::fill(const kinds::ZeroProductQuestion &question)
{
    const QString entries[] = {question.LabT2202, question.LabT2203, question.LabT2204, question.LabT2205};
    for (int i = 0; i < 4; ++i) {
        Label2(i)->setText(entries[i]);
        Label2(i + 4)->setText(entries[i]);
    }
    // The window's own determinant decides the verdict, not the question's key.
    const long long d = numberOf(Label2(0)->text()) * numberOf(Label2(3)->text())
                        - numberOf(Label2(2)->text()) * numberOf(Label2(1)->text());
    setCaption(Label1(4), QStringLiteral(" = ") + kinds::paddedText(d));
    // Entries 1, 2, 2, 4 give 4 - 4 = 0, so A has no inverse and the conclusion is called wrong.
    if (d != 0) {
        setCaption(Label1(5), QStringLiteral("，故 A 可逆."));
        setCaption(Label1(7), QStringLiteral("正确."));
    } else {
        setCaption(Label1(5), QStringLiteral("，故 A 不可逆."));
        setCaption(Label1(7), QStringLiteral("不正确."));
    }
}

} // namespace exams
