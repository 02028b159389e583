#pragma once

#include <QDateTime>
#include <QtGlobal>

// A logger clock time as the headers store it: 8 bytes, held as one 64-bit value whose least
// significant byte is byte 0 (read and write it with qFromLittleEndian/qToLittleEndian).
//   byte 0 year - 2000 (BCD), 1 always 0, 2 day (BCD), 3 month (BCD), 4 hour (BCD),
//   5 day of week 1..7 (Monday = 1), 6 second (BCD), 7 minute (BCD)
typedef quint64 BcdDateTime;

// Date, clock and duration codecs of the logger headers. They keep no state; the model classes
// offer them under their own names.
class CBcdDateTime
{
public:
    // What a field that was never set holds: eight 0x00 bytes (new configuration) or eight 0xFF
    // bytes (erased memory). Both decode to an invalid date-time.
    static constexpr BcdDateTime kCleared = 0;
    static constexpr BcdDateTime kErased = ~BcdDateTime(0);

    // Local fields of the date-time as they are (no zone conversion). The logger counts years
    // from 2000 with two digits: a date-time outside 2000-2099, or an invalid one, gives kErased
    // rather than a wrapped year that would decode to another century's date.
    static BcdDateTime DateTime2Bcd(const QDateTime& dateTime);

    // Local date-time; invalid when a digit is not decimal, the date does not exist or the time
    // of day does not exist. The day-of-week byte is ignored.
    static QDateTime Bcd2DateTime(BcdDateTime bcd);

    // The local date-time of a wall-clock reading. A logger clock knows no daylight saving, so
    // it can hold a time that the spring change skips (02:30 on the night clocks go forward):
    // such a time is taken with the offset in effect before the change, which moves it past the
    // gap by the gap's length (02:30 becomes 03:30); a time that the autumn change repeats is
    // its first occurrence (summer time). Invalid only for an invalid date or time.
    static QDateTime LocalDateTime(const QDate& date, const QTime& time);

    // Durations are shown as date-times whose year minus 2000 counts whole days (up to 999; the
    // year is taken modulo 1000) and whose time of day is the rest. An invalid date-time is 0.
    static qint32 Duration2Sec(const QDateTime& duration);
    static QDateTime Sec2Duration(qint32 seconds);

    // One BCD byte: tens digit in the high nibble. n must be below 100.
    static constexpr quint8 ToBcd(int n) { return quint8(n + (n / 10) * 6); }
};
