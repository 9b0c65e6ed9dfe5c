#include "exams/answer_form.h"

namespace exams {

AnswerForm::AnswerForm(int questionNumber, int comprehensiveTemplate)
    : questionNumber_(questionNumber), comprehensiveTemplate_(comprehensiveTemplate)
{
    setWindowTitle(QStringLiteral("第%1题解答").arg(questionNumber));
    setFixedSizeTwips(10695, 2235);
}

void AnswerForm::formLoad() { showChapterAnswer(); }

} // namespace exams
