#pragma once
// The worked answer of chapter-2 question 4 (and comprehensive template 4): when
// |AB| = |A||B| means anything.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T4 : public WorkedAnswer<kinds::ProductDeterminantQuestion> {
    Q_OBJECT
public:
    Frm2T4();
    void fill(const kinds::ProductDeterminantQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 10};
};

} // namespace exams
