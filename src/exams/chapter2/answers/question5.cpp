/*
 * Shows a fixed explanation of skew-symmetric determinants, then the order of A and a verdict that
 * depends on whether that order is odd.
 */
#include "exams/chapter2/answers/question5.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2t5::Frm2t5() : WorkedAnswer(5, 10905, 4995)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q05.html"), 240, 180, 10425, 4260);
    makeLabel(QStringLiteral("在本题中，A 的阶数是"), 720, 4560);
    Label1.set(21, makeLabel(QStringLiteral(" 43"), 3120, 4560));
    Label1.set(22, makeLabel(QStringLiteral("，是偶数，故结论"), 3480, 4560));
    Label1.set(23, makeLabel(QStringLiteral("不正确."), 5280, 4560));
}

void Frm2t5::fill(const kinds::SkewDeterminantQuestion &question)
{
    setCaption(Label1(21), question.LabT2502);
    // The designed texts tell the even, false case, so a key other than "1" changes nothing but
    // the order.
    if (question.LabT5Jd == QLatin1String("1")) {
        setCaption(Label1(22), QStringLiteral("，是奇数，故结论"));
        setCaption(Label1(23), QStringLiteral("正确."));
    }
}

} // namespace exams
