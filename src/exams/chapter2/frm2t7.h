#pragma once
// The worked answer of chapter-2 question 7 (and comprehensive template 20): the
// determinant of kA^-1 or kA* from n, |A| and k.

#include "exams/answer_form.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T7 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T7();
    // Works the answer out on the question's data (the chapter paper's or, later,
    // the comprehensive paper's copy of the same question).
    void fill(const kinds::ScaledDeterminantQuestion &question);

    platform::ControlArray<QLabel> Label1{0, 23};
    platform::ControlArray<QLabel> Label2{0, 6}; // raised exponents
    Rule *Line2 = nullptr;                           // the fraction bar
protected:
    bool showChapterAnswer() override;

private:
    // Lays the worked line out from left to right, each piece after the one before.
    void layOutLine();
    QLabel *barOpen_ = nullptr, *letterA_ = nullptr, *barClose_ = nullptr, *parenClose_ = nullptr;
};

} // namespace exams
