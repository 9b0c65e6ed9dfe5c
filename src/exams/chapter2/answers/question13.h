#pragma once
// The worked answer of chapter-2 question 13 (and comprehensive template 32): AB - B
// = A solved as A = E + (B - E)^-1, or, when A is given and B asked for (template 32),
// as B = E + (A - E)^-1.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>
#include <QList>

namespace exams {

class Frm2T13 : public WorkedAnswer<kinds::ShiftedInverseQuestion> {
    Q_OBJECT
public:
    Frm2T13();
    void fill(const kinds::ShiftedInverseQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 60};
    // "A ＝ E ＋" in front of the inverse ("B ＝ E ＋" when B is asked for).
    QLabel *Result = nullptr;
    // Shown instead of the inverse when B - E has none.
    QLabel *Note = nullptr;

private:
    // The inverse and the result, hidden when B - E has no inverse.
    QList<QWidget *> inverseLines_;
};

} // namespace exams
