#pragma once
// The worked answer of chapter-2 question 10.

#include "exams/answer_form.h"

namespace exams {

class Frm2T10 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T10();
};

} // namespace exams
