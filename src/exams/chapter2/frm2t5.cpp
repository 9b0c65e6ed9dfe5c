/*
 * Registers the window as question 5, with 0 for no comprehensive template.
 */
#include "exams/chapter2/frm2t5.h"

namespace exams {

Frm2t5::Frm2t5() : AnswerForm(5, 0) {}

} // namespace exams
