#pragma once
// The worked answer of chapter-2 question 2.

#include "exams/answer_form.h"

namespace exams {

class Frm2T2 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T2();
};

} // namespace exams
