#include "exams/comprehensive/comprehensive_answers.h"

namespace exams {

bool comprehensiveWorkedAnswerBuilt(int)
{
    return false;
}

void showComprehensiveWorkedAnswer(const ComprehensivePaper &, int) {}

} // namespace exams
