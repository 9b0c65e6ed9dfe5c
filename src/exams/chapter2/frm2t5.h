#pragma once
// The worked answer of chapter-2 question 5: the determinant of a skew-symmetric
// matrix of order n.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2t5 : public AnswerForm {
    Q_OBJECT
public:
    Frm2t5();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::SkewDeterminantQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 23};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
