#pragma once
// The worked answer of chapter-2 question 12 (and comprehensive template 31): the
// inverse of a 3x3 matrix by its adjugate.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>
#include <QList>

namespace exams {

class Frm2T12 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T12();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::Inverse3Question &question);

    platform::ControlArray<QLabel> Label1{0, 75};
    platform::ControlArray<QLabel> Label2{0, 8}; // the cofactors
protected:
    bool showChapterAnswer() override;

private:
    QLabel *determinantNote_ = nullptr; // "≠ 0，所以可逆。..." after |A|
    Rule *oneOverLine_ = nullptr;       // the bar of 1/|A|
    // The cofactors and the inverse, hidden when A has no inverse.
    QList<QWidget *> solution_;
};

} // namespace exams
