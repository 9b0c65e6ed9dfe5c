#pragma once
// The worked answer of chapter-2 question 7.

#include "exams/answer_form.h"

namespace exams {

class Frm2T7 : public AnswerForm {
    Q_OBJECT
public:
    Frm2T7();
};

} // namespace exams
