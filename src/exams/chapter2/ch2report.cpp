/*
 * Gives the window its title and fixed size in twips.
 */
#include "exams/chapter2/ch2report.h"

namespace exams {

ch2report::ch2report()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setFixedSizeTwips(11430, 8925);
}

} // namespace exams
