/*
 * Formats seconds as clock text and, separately, measures the seconds since the shared
 * ClockOrigin.
 */
#include "exams/paper_clock.h"

#include "data/shared_state.h"
#include "platform/clock.h"

namespace exams {

QString elapsedClockText(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    // For 3661 seconds, h is 1 and 61 seconds remain, so m is 1, s is 1 and the text is
    // "01:01:01".
    const qint64 m = (seconds - 3600 * h) / 60;
    const qint64 s = seconds % 60;
    QString hours = QString::number(h);
    if (h < 10)
        hours.prepend(QLatin1Char('0'));
    QString minutes = QString::number(m);
    if (minutes.size() == 1)
        minutes.prepend(QLatin1Char('0'));
    QString secs = QString::number(s);
    if (secs.size() == 1)
        secs.prepend(QLatin1Char('0'));
    return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + secs;
}

qint64 elapsedSinceDraw()
{
    const QDateTime origin = platform::parseStamp(data::shared().ClockOrigin);
    if (!origin.isValid())
        return 0;
    return origin.secsTo(platform::Now());
}

} // namespace exams
