#include "loggers/files/cloggerclock.h"

#include "base/cclock.h"
#include "loggers/files/ccommandfile.h"

QTimeZone CLoggerClock::ConfiguredZone(const QString& zoneId)
{
    if (zoneId.isEmpty())
        return QTimeZone();
    return QTimeZone(zoneId.toLatin1());
}

QTimeZone CLoggerClock::LoggerZone(const QString& zoneId)
{
    const QTimeZone zone = ConfiguredZone(zoneId);
    return zone.isValid() ? zone : CClock::LocalZone();
}

QDateTime CLoggerClock::WallClock(const QString& zoneId)
{
    return WallClockAt(zoneId, CClock::NowUtc(), CClock::Now());
}

QDateTime CLoggerClock::WallClockAt(const QString& zoneId, const QDateTime& utcNow, const QDateTime& localNow)
{
    const QTimeZone zone = ConfiguredZone(zoneId);
    return zone.isValid() ? utcNow.toTimeZone(zone) : localNow;
}

QString CLoggerClock::CommandLine(const QDateTime& wallClock)
{
    const QDate date = wallClock.date();
    const QTime time = wallClock.time();
    return CCommandFile::Line(kCommandCode,
                              { quint8(time.hour()), quint8(time.minute()), quint8(time.second()),
                                quint8(date.dayOfWeek()), quint8(date.day()), quint8(date.month()),
                                quint8(date.year() - 2000) });
}

bool CLoggerClock::Check(const QDateTime& loggerClock, const QString& zoneId)
{
    qint64 offset = 0;
    return OffsetSecs(loggerClock, zoneId, &offset) && qAbs(offset) <= kToleranceSecs;
}

bool CLoggerClock::OffsetSecs(const QDateTime& loggerClock, const QString& zoneId, qint64* offset)
{
    if (!loggerClock.isValid())
        return false;
    // Without a known zone the logger was set to the local time, so it is checked against it.
    const QDateTime logger = InZone(loggerClock.date(), loggerClock.time(), LoggerZone(zoneId));
    if (!logger.isValid())
        return false;
    *offset = CClock::NowUtc().secsTo(logger);
    return true;
}

QDateTime CLoggerClock::InZone(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    const QDateTime fields(date, time, Qt::UTC);
    if (!fields.isValid() || !zone.isValid())
        return QDateTime();
    // Daylight-saving changes lie months apart: a day before and after gives the two offsets
    // that can apply; an offset fits when the instant it gives has that offset itself.
    const int before = zone.offsetFromUtc(fields.addDays(-1));
    const int after = zone.offsetFromUtc(fields.addDays(1));
    const auto fits = [&](int offset) { return zone.offsetFromUtc(fields.addSecs(-offset)) == offset; };
    const int offset = !fits(before) && fits(after) ? after : before;
    return fields.addSecs(-offset).toTimeZone(zone);
}
