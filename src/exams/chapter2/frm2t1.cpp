/*
 * Passes question number 1 and 0, having no comprehensive template number.
 */
#include "exams/chapter2/frm2t1.h"

namespace exams {

Frm2T1::Frm2T1() : AnswerForm(1, 0) {}

} // namespace exams
