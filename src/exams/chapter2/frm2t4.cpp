/*
 * Uses number 4 for both the chapter question and comprehensive template.
 */
#include "exams/chapter2/frm2t4.h"

namespace exams {

Frm2T4::Frm2T4() : AnswerForm(4, 4) {}

} // namespace exams
