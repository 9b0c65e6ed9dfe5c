/*
 * Completes one sentence on whether an operation on A and B is defined: the constructor lays out
 * its pieces as labels, and fill puts in the two sizes, the expression and the verdict.
 */
#include "exams/chapter2/answers/question1.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2T1::Frm2T1() : WorkedAnswer(1, 10695, 2235)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q01.html"), 240, 240, 10215, 1440);
    Label1.set(4, makeLabel(QStringLiteral("在本题中，A 是"), 720, 1800));
    Label1.set(5, makeLabel(QStringLiteral("2 * 3"), 2400, 1800));
    Label1.set(6, makeLabel(QStringLiteral("，B 是"), 3000, 1800));
    Label1.set(7, makeLabel(QStringLiteral("3 * 4"), 3840, 1800));
    Label1.set(8, makeLabel(QString(), 4560, 1800));
}

void Frm2T1::fill(const kinds::OperationDefinedQuestion &question)
{
    setCaption(Label1(5), question.LabT2102);
    setCaption(Label1(7), question.LabT2105);
    const QString expression = question.LabT2107.trimmed();
    // The key "1" means defined; any other text, an empty one too, gives the negative verdict.
    const QString verdict =
        question.LabT1Jd.trimmed() == QLatin1String("1") ? QStringLiteral("有意义.") : QStringLiteral("无意义.");
    setCaption(Label1(8), QStringLiteral("，故 ") + expression + QStringLiteral(" ") + verdict);
}

} // namespace exams
