#pragma once
// The worked answer of chapter-2 question 1.

#include "exams/answer_form.h"

namespace exams {

class Frm2T1 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T1();
};

} // namespace exams
