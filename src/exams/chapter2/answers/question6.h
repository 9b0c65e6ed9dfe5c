#pragma once
// The worked answer of chapter-2 question 6: the unknowns x and y that make two
// 2x3 matrices equal.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T6 : public WorkedAnswer<kinds::MatrixEqualityQuestion> {
    Q_OBJECT
public:
    Frm2T6();
    void fill(const kinds::MatrixEqualityQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 12};
    platform::ControlArray<QLabel> Label6{0, 11}; // the cells of the two matrices
};

} // namespace exams
