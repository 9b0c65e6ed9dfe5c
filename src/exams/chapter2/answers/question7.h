#pragma once
// The worked answer of chapter-2 question 7 (and comprehensive template 20): the
// determinant of kA^-1 or kA* from n, |A| and k.

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/chapter2/fill_in.h"

#include <QLabel>

namespace exams {

class Frm2T7 : public WorkedAnswer<kinds::ScaledDeterminantQuestion> {
    Q_OBJECT
public:
    Frm2T7();
    void fill(const kinds::ScaledDeterminantQuestion &question) override;

    platform::ControlArray<QLabel> Label1{0, 23};
    platform::ControlArray<QLabel> Label2{0, 6}; // raised exponents
    widgets::Rule *Line2 = nullptr;              // the fraction bar

private:
    // Lays the worked line out from left to right, each piece after the one before.
    void layOutLine(bool noCoefficient);
    QLabel *barOpen_ = nullptr, *letterA_ = nullptr, *barClose_ = nullptr, *parenClose_ = nullptr;
};

} // namespace exams
