#pragma once
// The worked answer of chapter-2 question 8: the linear combination pA + qB of two
// 2x2 matrices.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T8 : public WorkedAnswer<kinds::LinearCombinationQuestion> {
    Q_OBJECT
public:
    Frm2T8();
    void fill(const kinds::LinearCombinationQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 25};

private:
    void makeGrid2(int first, double firstLeft, double secondLeft, double topRow, double bottomRow);
};

} // namespace exams
