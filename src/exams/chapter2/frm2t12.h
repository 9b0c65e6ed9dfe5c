#pragma once
// The worked answer of chapter-2 question 12.

#include "exams/answer_form.h"

namespace exams {

class Frm2T12 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T12();
};

} // namespace exams
