#include "exams/comprehensive/frmzht46.h"

namespace exams {

void showFrmzht46(const ComprehensivePaper &) {}

} // namespace exams
