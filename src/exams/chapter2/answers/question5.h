#pragma once
// The worked answer of chapter-2 question 5: the determinant of a skew-symmetric
// matrix of order n.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/true_false.h"

#include <QLabel>

namespace exams {

class Frm2t5 : public WorkedAnswer<kinds::SkewDeterminantQuestion> {
    Q_OBJECT
public:
    Frm2t5();
    void fill(const kinds::SkewDeterminantQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 23};
};

} // namespace exams
