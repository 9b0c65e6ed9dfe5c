#pragma once
// The worked answer of chapter-2 question 6: the unknowns x and y that make two
// 2x3 matrices equal.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T6 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T6();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::MatrixEqualityQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 12};
    platform::ControlArray<QLabel> Label6{0, 11}; // the cells of the two matrices
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
