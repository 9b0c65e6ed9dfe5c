#pragma once
// The worked answer of chapter-2 question 15: the determinant of the power of a
// block-diagonal matrix.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>

namespace exams {

class Frm2T15 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T15();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::BlockPowerQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 58};
    platform::ControlArray<QLabel> Label2{0, 1}; // the exponent k
protected:
    bool showChapterAnswer() override;

private:
    QLabel *powerLine_[3] = {}; // "|A", "|＝|A|", "＝" of the last line
};

} // namespace exams
