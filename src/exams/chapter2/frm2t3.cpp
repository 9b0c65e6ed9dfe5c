/*
 * Gives the base form number 3 as both question and comprehensive template.
 */
#include "exams/chapter2/frm2t3.h"

namespace exams {

Frm2T3::Frm2T3() : AnswerForm(3, 3) {}

} // namespace exams
