/*
 * Answers what time it is and turns moments into stored text and back. Now() takes the moment from
 * the override that is in force, or from the system clock when there is none, and TimeOfDay() goes
 * through it too.
 */
#include "platform/clock.h"

#include <QRegularExpression>

namespace platform {

namespace {
ClockOverride *activeOverride = nullptr;
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

QDateTime Now() { return activeOverride ? activeOverride->now() : QDateTime::currentDateTime(); }

QTime TimeOfDay() { return Now().time(); }

QString stampText(const QDateTime &moment) { return moment.toString(stampFormat); }

QDateTime parseStamp(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDateTime moment = QDateTime::fromString(trimmed, stampFormat);
    if (!moment.isValid())
        moment = QDateTime::fromString(trimmed, Qt::ISODate);
    if (moment.isValid())
        return moment;
    // Catalogs carried over from older installations hold stamps without zero
    // padding or with "/" between the parts of the date ("2024/3/5 9:05:03").
    static const QRegularExpression loose(
        QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    // Groups that did not take part capture as empty text, which toInt() reads as 0: "2024/3/5"
    // becomes midnight of that day, and "2024/3/5 9:05" gets 0 seconds.
    const QRegularExpressionMatch m = loose.match(trimmed);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// The override in force is remembered before this one replaces it, so overrides nest; they must
// end in reverse order of creation.
ClockOverride::ClockOverride(const QDateTime &moment) : now_(moment), previous_(activeOverride)
{
    activeOverride = this;
}

ClockOverride::~ClockOverride() { activeOverride = previous_; }

} // namespace platform
