#pragma once
// The worked answer of chapter-2 question 11: a AB + (b C)^T and |2 C^T C|.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T11 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T11();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::ProductTransposeQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 83};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
