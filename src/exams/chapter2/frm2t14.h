#pragma once
// The worked answer of chapter-2 question 14 (and comprehensive template 33): the
// inverse of A + aE from (A + aE)(A + bE) = cE.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T14 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T14();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::PolynomialInverseQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 30};
    platform::ControlArray<QLabel> Label2{0, 1}; // raised exponents
    Rule *Line1 = nullptr;                       // the bar of (A + bE)/c
    Rule *Line2 = nullptr;                       // the bar of the final fraction
protected:
    bool showChapterAnswer() override;

private:
    // Fixed words that follow a composed text.
    QLabel *one_ = nullptr, *divide_ = nullptr, *invertible_ = nullptr, *got_ = nullptr, *equalsE_ = nullptr,
           *inverseMark_ = nullptr, *equals_ = nullptr;
};

} // namespace exams
