/*
 * Gives the base form question number 14 and comprehensive template number 33.
 */
#include "exams/chapter2/frm2t14.h"

namespace exams {

Frm2T14::Frm2T14() : AnswerForm(14, 33) {}

} // namespace exams
