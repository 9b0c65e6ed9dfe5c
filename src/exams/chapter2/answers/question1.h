#pragma once
// The worked answer of chapter-2 question 1: whether A + B or A B is defined.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T1 : public WorkedAnswer<kinds::OperationDefinedQuestion> {
    Q_OBJECT
public:
    Frm2T1();
    void fill(const kinds::OperationDefinedQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 8};
};

} // namespace exams
