/*
 * Registers the window as question 10, with 0 for no comprehensive template.
 */
#include "exams/chapter2/frm2t10.h"

namespace exams {

Frm2T10::Frm2T10() : AnswerForm(10, 0) {}

} // namespace exams
