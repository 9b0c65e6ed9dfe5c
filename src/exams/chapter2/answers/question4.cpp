/*
 * Shows a fixed explanation, the sizes of A and B, and a verdict on |AB| = |A||B| that follows the
 * question's key.
 */
#include "exams/chapter2/answers/question4.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2T4::Frm2T4() : WorkedAnswer(4, 10980, 3120)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q04.html"), 240, 180, 10500, 1920);
    makeLabel(QStringLiteral("在本题中，A 是"), 600, 2160);
    Label1.set(5, makeLabel(QStringLiteral("2*3 矩阵，"), 2280, 2160));
    makeLabel(QStringLiteral("B 是"), 3480, 2160);
    Label1.set(7, makeLabel(QStringLiteral("3*2 矩阵，"), 4080, 2160));
    makeLabel(QStringLiteral("|AB| 有意义，"), 5280, 2160);
    Label1.set(9, makeLabel(QStringLiteral("且 |A|、|B| 也都有意义，故结论"), 6840, 2160));
    Label1.set(10, makeLabel(QStringLiteral("正确."), 120, 2640));
}

void Frm2T4::fill(const kinds::ProductDeterminantQuestion &question)
{
    // The question supplies the bare size, such as "2*3"; the rest of the phrase is joined on
    // again because the caption is replaced as a whole.
    setCaption(Label1(5), question.LabT2402 + QStringLiteral(" 矩阵，"));
    setCaption(Label1(7), question.LabT2405 + QStringLiteral(" 矩阵，"));
    // The designed texts tell the true case; only the false one rewrites them.
    if (question.LabT4Jd != QLatin1String("1")) {
        // Both texts change together, since the reason and the verdict form one sentence.
        setCaption(Label1(9), QStringLiteral("但 |A|、|B| 都没意义，故结论"));
        setCaption(Label1(10), QStringLiteral("不正确."));
    }
}

} // namespace exams
