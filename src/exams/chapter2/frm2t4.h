#pragma once
// The worked answer of chapter-2 question 4.

#include "exams/answer_form.h"

namespace exams {

class Frm2T4 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T4();
};

} // namespace exams
