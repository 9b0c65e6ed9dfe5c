#pragma once
// The worked answer of chapter-2 question 13.

#include "exams/answer_form.h"

namespace exams {

class Frm2T13 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T13();
};

} // namespace exams
