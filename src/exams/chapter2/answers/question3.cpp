/*
 * Shows a fixed explanation of the transpose and inverse of a product, then closes with a verdict
 * that fill takes from the question's own key, where "1" means correct.
 */
#include "exams/chapter2/answers/question3.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2T3::Frm2T3() : WorkedAnswer(3, 10920, 2160)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q03.html"), 240, 180, 10440, 1440);
    makeLabel(QStringLiteral("故本题的结论"), 600, 1680);
    Label1.set(10, makeLabel(QString(), 1935, 1680));
}

void Frm2T3::fill(const kinds::ProductRuleQuestion &question)
{
    setCaption(Label1(10),
               question.LabT3Jd == QLatin1String("1") ? QStringLiteral("正确.") : QStringLiteral("不正确."));
}

} // namespace exams
