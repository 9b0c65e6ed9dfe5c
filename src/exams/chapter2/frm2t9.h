#pragma once
// The worked answer of chapter-2 question 9.

#include "exams/answer_form.h"

namespace exams {

class Frm2T9 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T9();
};

} // namespace exams
