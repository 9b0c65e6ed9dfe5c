#pragma once
// The worked answer of chapter-2 question 10: the matrix of a linear
// transformation.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T10 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T10();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::TransformationMatrixQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 16};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
