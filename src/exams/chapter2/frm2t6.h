#pragma once
// The worked answer of chapter-2 question 6.

#include "exams/answer_form.h"

namespace exams {

class Frm2T6 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T6();
};

} // namespace exams
