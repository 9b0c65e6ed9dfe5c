#pragma once
// The elapsed clock of a paper window.

#include <QString>

namespace exams {

// hh:mm:ss of an elapsed time in seconds: the hours get a leading 0 below 10 and
// may run to three digits or more; minutes and seconds always have two digits.
QString elapsedClockText(qint64 seconds);
// Seconds from the latest paper draw (ClockOrigin, a full date and time) to now, so
// that a paper drawn before midnight keeps counting up after it. 0 when no paper
// has been drawn.
qint64 elapsedSinceDraw();

} // namespace exams
