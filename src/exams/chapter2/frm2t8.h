#pragma once
// The worked answer of chapter-2 question 8.

#include "exams/answer_form.h"

namespace exams {

class Frm2T8 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T8();
};

} // namespace exams
