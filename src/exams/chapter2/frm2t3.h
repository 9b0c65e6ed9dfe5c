#pragma once
// The worked answer of chapter-2 question 3 (and comprehensive template 3): the
// transpose and the inverse of a product.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T3 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T3();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::ProductRuleQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 10};
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
