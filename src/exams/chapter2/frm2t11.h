#pragma once
// The worked answer of chapter-2 question 11.

#include "exams/answer_form.h"

namespace exams {

class Frm2T11 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T11();
};

} // namespace exams
