#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The logger's real-time clock: the command that sets it and the check of the clock a logger
// answers. The p1 loggers run in the zone of the timeZone setting, which need not be the
// computer's; "now" and the computer's zone come from CClock.
class CLoggerClock
{
public:
    static constexpr quint8 kCommandCode = 0x31;
    // A logger clock this many whole seconds away from now still passes.
    static constexpr int kToleranceSecs = 2;

    // The zone a timeZone setting names; invalid when the platform does not know it.
    static QTimeZone ConfiguredZone(const QString& zoneId);
    // The zone a logger's clock runs in: the configured zone, or the computer's local zone when
    // the setting names no known zone.
    static QTimeZone LoggerZone(const QString& zoneId);

    // The wall clock of a p1 logger: now in the configured zone, or the computer's local time
    // when the setting names no known zone. WallClockAt takes now as two readings of one instant.
    static QDateTime WallClock(const QString& zoneId);
    static QDateTime WallClockAt(const QString& zoneId, const QDateTime& utcNow, const QDateTime& localNow);

    // ".31" with hour, minute, second, weekday (Monday 1 to Sunday 7), day, month and year -
    // 2000 as binary bytes, then CR LF.
    static QString CommandLine(const QDateTime& wallClock);

    // Whether a logger clock reading (its wall-clock fields) lies within kToleranceSecs of now,
    // both taken in the configured zone (in the local zone when the setting names none). An
    // invalid reading never passes.
    static bool Check(const QDateTime& loggerClock, const QString& zoneId);
    // How many seconds the reading is ahead of now (negative: behind), taken as Check takes it;
    // false for an invalid reading.
    static bool OffsetSecs(const QDateTime& loggerClock, const QString& zoneId, qint64* offset);

    // What a check of the clock found, for the message that names a failed check.
    struct Reading
    {
        bool answered = false; // the logger wrote a clock into its answer
        bool valid = false;    // ... and it could be read
        qint64 offsetSecs = 0; // ahead of now (negative: behind)
    };

    // The instant at which a zone's wall clock shows date and time. A time that the zone skips
    // or shows twice at a daylight-saving change is taken with the offset in force before it.
    static QDateTime InZone(const QDate& date, const QTime& time, const QTimeZone& zone);
};
