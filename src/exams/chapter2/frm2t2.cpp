/*
 * Registers question 2 with the base form; 0 means no comprehensive template.
 */
#include "exams/chapter2/frm2t2.h"

namespace exams {

Frm2T2::Frm2T2() : AnswerForm(2, 0) {}

} // namespace exams
