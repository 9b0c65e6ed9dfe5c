/*
 * Gives the base form question number 7 and comprehensive template number 20.
 */
#include "exams/chapter2/frm2t7.h"

namespace exams {

Frm2T7::Frm2T7() : AnswerForm(7, 20) {}

} // namespace exams
