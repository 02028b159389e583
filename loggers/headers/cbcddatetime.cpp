#include "loggers/headers/cbcddatetime.h"

namespace {

inline quint8 ByteAt(BcdDateTime bcd, int index)
{
    return quint8(bcd >> (8 * index));
}

// Two decimal digits of a BCD byte, or -1 when a nibble is not a decimal digit.
inline int FromBcd(quint8 b)
{
    const int high = b >> 4;
    const int low = b & 0x0F;
    if (high > 9 || low > 9)
        return -1;
    return high * 10 + low;
}

} // namespace

BcdDateTime CBcdDateTime::DateTime2Bcd(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return kErased;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    if (date.year() < 2000 || date.year() > 2099)
        return kErased;

    const quint8 bytes[8] = {
        ToBcd(date.year() - 2000), 0, ToBcd(date.day()), ToBcd(date.month()),
        ToBcd(time.hour()), quint8(date.dayOfWeek()), ToBcd(time.second()), ToBcd(time.minute()),
    };
    BcdDateTime bcd = 0;
    for (int i = 7; i >= 0; --i)
        bcd = (bcd << 8) | bytes[i];
    return bcd;
}

QDateTime CBcdDateTime::Bcd2DateTime(BcdDateTime bcd)
{
    const int hour = FromBcd(ByteAt(bcd, 4));
    const int minute = FromBcd(ByteAt(bcd, 7));
    const int second = FromBcd(ByteAt(bcd, 6));
    const int day = FromBcd(ByteAt(bcd, 2));
    const int month = FromBcd(ByteAt(bcd, 3));
    const int year = FromBcd(ByteAt(bcd, 0));
    if (hour < 0 || minute < 0 || second < 0 || day < 0 || month < 0 || year < 0)
        return QDateTime();

    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second, 0);
    // A header time that cannot exist (hour 24, minute 60) is as unusable as a bad date.
    return LocalDateTime(date, time);
}

QDateTime CBcdDateTime::LocalDateTime(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime local(date, time);
    // The offset of the day before is the one in effect before a daylight-saving change.
    const QDateTime dayBefore(date.addDays(-1), time);
    if (local.isValid()) {
        // A time that the autumn change repeats (02:30 on the night clocks go back) is its first
        // occurrence: the system's conversion gives whichever of the two it gave last, so the
        // same header would read an hour apart from one reading to the next.
        if (dayBefore.isValid() && dayBefore.offsetFromUtc() != local.offsetFromUtc()) {
            const QDateTime first = QDateTime::fromSecsSinceEpoch(
                QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - dayBefore.offsetFromUtc(), Qt::LocalTime);
            if (first.date() == date && first.time() == time)
                return first;
        }
        return local;
    }
    // Skipped by a daylight-saving change: taken with the offset before the gap.
    if (!dayBefore.isValid())
        return QDateTime();
    const qint64 utc = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - dayBefore.offsetFromUtc();
    return QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime);
}

qint32 CBcdDateTime::Duration2Sec(const QDateTime& duration)
{
    if (!duration.isValid())
        return 0;
    const QTime time = duration.time();
    return (duration.date().year() % 1000) * 86400 + time.hour() * 3600 + time.minute() * 60
        + time.second();
}

QDateTime CBcdDateTime::Sec2Duration(qint32 seconds)
{
    const qint32 days = seconds / 86400;
    const qint32 rest = seconds % 86400;
    return QDateTime(QDate(2000 + days, 1, 1), QTime(0, 0).addSecs(rest));
}
