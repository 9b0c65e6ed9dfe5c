/*
 * Gives the base form question number 12 and comprehensive template number 31.
 */
#include "exams/chapter2/frm2t12.h"

namespace exams {

Frm2T12::Frm2T12() : AnswerForm(12, 31) {}

} // namespace exams
