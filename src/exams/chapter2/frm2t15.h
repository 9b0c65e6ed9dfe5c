#pragma once
// The worked answer of chapter-2 question 15.

#include "exams/answer_form.h"

namespace exams {

class Frm2T15 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T15();
};

} // namespace exams
