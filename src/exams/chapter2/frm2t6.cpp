/*
 * Registers question 6 with the base form; 0 means no comprehensive template.
 */
#include "exams/chapter2/frm2t6.h"

namespace exams {

Frm2T6::Frm2T6() : AnswerForm(6, 0) {}

} // namespace exams
