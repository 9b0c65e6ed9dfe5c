#pragma once
// The worked answer of chapter-2 question 10: the matrix of a linear
// transformation.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T10 : public WorkedAnswer<kinds::TransformationMatrixQuestion> {
    Q_OBJECT
public:
    Frm2T10();
    void fill(const kinds::TransformationMatrixQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 16};
};

} // namespace exams
