/*
 * Registers question 11 with the base form; 0 means no comprehensive template.
 */
#include "exams/chapter2/frm2t11.h"

namespace exams {

Frm2T11::Frm2T11() : AnswerForm(11, 0) {}

} // namespace exams
