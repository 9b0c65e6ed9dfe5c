#pragma once
// The worked answer of chapter-2 question 14 (and comprehensive template 33): the
// inverse of A + aE from (A + aE)(A + bE) = cE.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T14 : public WorkedAnswer<kinds::PolynomialInverseQuestion> {
    Q_OBJECT
public:
    Frm2T14();
    void fill(const kinds::PolynomialInverseQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 30};
    platform::ControlArray<QLabel> Label2{0, 1}; // raised exponents
    widgets::Rule *Line1 = nullptr;              // the bar of (A + bE)/c
    widgets::Rule *Line2 = nullptr;              // the bar of the final fraction

private:
    // Fixed words that follow a composed text.
    QLabel *one_ = nullptr, *divide_ = nullptr, *invertible_ = nullptr, *got_ = nullptr, *equalsE_ = nullptr,
           *inverseMark_ = nullptr, *equals_ = nullptr;
    // "由此可得", which introduces the inverse.
    QLabel *hereby_ = nullptr;
    // The words that introduce a formula, and A² of the given equation.
    QLabel *rewritten_ = nullptr, *whereas_ = nullptr, *hence_ = nullptr, *so_ = nullptr, *that_ = nullptr,
           *square_ = nullptr, *squareMark_ = nullptr;
};

} // namespace exams
