#pragma once
// The worked answer of chapter-2 question 3 (and comprehensive template 3): the
// transpose and the inverse of a product.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T3 : public WorkedAnswer<kinds::ProductRuleQuestion> {
    Q_OBJECT
public:
    Frm2T3();
    void fill(const kinds::ProductRuleQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 10};
};

} // namespace exams
