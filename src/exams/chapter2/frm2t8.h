#pragma once
// The worked answer of chapter-2 question 8: the linear combination pA + qB of two
// 2x2 matrices.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T8 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T8();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::LinearCombinationQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 25};
protected:
    bool showChapterAnswer() override;

private:
    void makeGrid2(int first, double firstLeft, double secondLeft, double topRow, double bottomRow);
};

} // namespace exams
