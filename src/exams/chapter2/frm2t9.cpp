/*
 * Gives the base form question number 9 and comprehensive template number 21.
 */
#include "exams/chapter2/frm2t9.h"

namespace exams {

Frm2T9::Frm2T9() : AnswerForm(9, 21) {}

} // namespace exams
