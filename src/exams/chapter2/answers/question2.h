#pragma once
// The worked answer of chapter-2 question 2: cancellation in AB = AC for a 2x2 A.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2T2 : public WorkedAnswer<kinds::ZeroProductQuestion> {
    Q_OBJECT
public:
    Frm2T2();
    void fill(const kinds::ZeroProductQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 7};
    platform::ControlArray<QLabel> Label2{0, 7}; // the cells of A and of |A|
};

} // namespace exams
