/*
 * Registers the window as question 8, with 0 for no comprehensive template.
 */
#include "exams/chapter2/frm2t8.h"

namespace exams {

Frm2T8::Frm2T8() : AnswerForm(8, 0) {}

} // namespace exams
