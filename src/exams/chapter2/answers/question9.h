#pragma once
// The worked answer of chapter-2 question 9 (and comprehensive template 21): AX = B
// solved as X = A^-1 B, the inverse from the adjugate, in exact fractions.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>
#include <QList>

namespace exams {

class Frm2T9 : public WorkedAnswer<kinds::MatrixEquation2Question> {
    Q_OBJECT
public:
    Frm2T9();
    void fill(const kinds::MatrixEquation2Question &question) override;

    platform::ControlArray<QLabel> Label1{0, 45};

private:
    // The pieces of lines 2 and 3, hidden when A has no inverse.
    QList<QWidget *> solution_;
};

} // namespace exams
