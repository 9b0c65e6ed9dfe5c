#pragma once
// The worked answer of chapter-2 question 9 (and comprehensive template 21): AX = B
// solved as X = A^-1 B, the inverse from the adjugate, in exact fractions.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>
#include <QList>

namespace exams {

class Frm2T9 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T9();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::MatrixEquation2Question &question);

    platform::ControlArray<QLabel> Label1{0, 45};
protected:
    bool showChapterAnswer() override;

private:
    // The pieces of lines 2 and 3, hidden when A has no inverse.
    QList<QWidget *> solution_;
};

} // namespace exams
