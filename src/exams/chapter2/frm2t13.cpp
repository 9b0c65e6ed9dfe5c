#include "exams/chapter2/frm2t13.h"

namespace exams {

Frm2T13::Frm2T13() : AnswerForm(13, 32) {}

} // namespace exams
