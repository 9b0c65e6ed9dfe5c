#pragma once
// The worked answer of chapter-2 question 4 (and comprehensive template 4): when
// |AB| = |A||B| means anything.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T4 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T4();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::ProductDeterminantQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 10};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
