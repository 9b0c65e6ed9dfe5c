#include "exams/chapter2/answers/question10.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

Frm2T10::Frm2T10() : WorkedAnswer(10, 10980, 7395)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q10.html"), 240, 180, 10500, 6000);
    makeBrackets(3930, 5520, 6435, 6855);
    makeGrid(Label1, 11, 2, 3, 4110, 6435, 480, 420, 420);
}

void Frm2T10::fill(const kinds::TransformationMatrixQuestion &question)
{
    // The key itself is the matrix: row 1 for x, row 2 for y.
    for (int i = 11; i <= 16; ++i)
        Label1(i)->setText(question.LabT10Jd(i - 11));
}

} // namespace exams
