#pragma once
// The worked answer of chapter-2 question 1: whether A + B or A B is defined.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T1 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T1();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::OperationDefinedQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 8};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
