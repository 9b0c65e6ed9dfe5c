#include "platform/clock.h"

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
    QDateTime moment = QDateTime::fromString(text.trimmed(), stampFormat);
    if (!moment.isValid())
        moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return moment;
}

ClockOverride::ClockOverride(const QDateTime &moment) : now_(moment), previous_(activeOverride)
{
    activeOverride = this;
}

ClockOverride::~ClockOverride() { activeOverride = previous_; }

} // namespace platform
