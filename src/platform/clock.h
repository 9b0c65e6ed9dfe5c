#pragma once
// The clock: the current date and time, replaceable in tests.

#include <QDateTime>
#include <QString>

namespace platform {

QDateTime Now();
QTime TimeOfDay();

// The text form of the stored paper stamps ("2026-12-17 09:05:03"), which reads back
// as a date and time.
QString stampText(const QDateTime &moment);
QDateTime parseStamp(const QString &text);

// While alive, Now() returns the set moment; advance() moves it.
class ClockOverride {
public:
    explicit ClockOverride(const QDateTime &moment);
    ~ClockOverride();
    ClockOverride(const ClockOverride &) = delete;
    ClockOverride &operator=(const ClockOverride &) = delete;
    void set(const QDateTime &moment) { now_ = moment; }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }
    QDateTime now() const { return now_; }

private:
    QDateTime now_;
    ClockOverride *previous_;
};

} // namespace platform
