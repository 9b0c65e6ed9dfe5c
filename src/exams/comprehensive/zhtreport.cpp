/*
 * Defines the score analysis entry point, which returns at once.
 */
#include "exams/comprehensive/zhtreport.h"

namespace exams {

void showComprehensiveAnalysis() {}

} // namespace exams
