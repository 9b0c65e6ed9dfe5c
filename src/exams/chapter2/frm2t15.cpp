/*
 * Registers the window as question 15, with 0 for no comprehensive template.
 */
#include "exams/chapter2/frm2t15.h"

namespace exams {

Frm2T15::Frm2T15() : AnswerForm(15, 0) {}

} // namespace exams
