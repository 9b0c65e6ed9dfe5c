#pragma once
// The worked answer of chapter-2 question 14.

#include "exams/answer_form.h"

namespace exams {

class Frm2T14 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T14();
};

} // namespace exams
