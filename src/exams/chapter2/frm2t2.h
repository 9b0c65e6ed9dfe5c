#pragma once
// The worked answer of chapter-2 question 2: cancellation in AB = AC for a 2x2 A.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T2 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T2();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::ZeroProductQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 7};
    platform::ControlArray<QLabel> Label2{0, 7}; // the cells of A and of |A|
protected:
    bool showChapterAnswer() override;
};

} // namespace exams
