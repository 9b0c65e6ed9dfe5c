#pragma once
// The worked answer of chapter-2 question 12 (and comprehensive template 31): the
// inverse of a 3x3 matrix by its adjugate.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/computation.h"

#include <QLabel>
#include <QList>

namespace exams {

class Frm2T12 : public WorkedAnswer<kinds::Inverse3Question> {
    Q_OBJECT
public:
    Frm2T12();
    void fill(const kinds::Inverse3Question &question) override;

    platform::ControlArray<QLabel> Label1{0, 75};
    platform::ControlArray<QLabel> Label2{0, 8}; // the cofactors

private:
    QLabel *determinantNote_ = nullptr;    // "≠ 0，所以可逆。..." after |A|
    widgets::Rule *oneOverLine_ = nullptr; // the bar of 1/|A|
    // The cofactors and the inverse, hidden when A has no inverse.
    QList<QWidget *> solution_;
};

} // namespace exams
