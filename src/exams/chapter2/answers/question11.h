#pragma once
// The worked answer of chapter-2 question 11: a AB + (b C)^T and |2 C^T C|.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T11 : public WorkedAnswer<kinds::ProductTransposeQuestion> {
    Q_OBJECT
public:
    Frm2T11();
    void fill(const kinds::ProductTransposeQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 83};
};

} // namespace exams
