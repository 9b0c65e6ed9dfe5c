#pragma once
// The worked answer of chapter-2 question 3.

#include "exams/answer_form.h"

namespace exams {

class Frm2T3 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T3();
};

} // namespace exams
