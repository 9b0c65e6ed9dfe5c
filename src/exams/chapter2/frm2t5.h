#pragma once
// The worked answer of chapter-2 question 5.

#include "exams/answer_form.h"

namespace exams {

class Frm2t5 : public AnswerForm {
    Q_OBJECT
public:
    Frm2t5();
};

} // namespace exams
