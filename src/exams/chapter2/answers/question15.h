#pragma once
// The worked answer of chapter-2 question 15: the determinant of the power of a
// block-diagonal matrix.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T15 : public WorkedAnswer<kinds::BlockPowerQuestion> {
    Q_OBJECT
public:
    Frm2T15();
    void fill(const kinds::BlockPowerQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 58};
    platform::ControlArray<QLabel> Label2{0, 1}; // the exponent k

private:
    QLabel *powerLine_[3] = {}; // "|A", "|＝|A|", "＝" of the last line
};

} // namespace exams
