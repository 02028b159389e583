#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct LoggerInternalStruct;

// A p2 clock time: the byte order of BcdDateTime with binary values, held as one 64-bit value
// whose least significant byte is byte 0.
//   byte 0 year - 2000, 1 always 0, 2 day, 3 month, 4 hour, 5 day of week 1..7, 6 second,
//   7 minute
typedef quint64 RtcDateTime;

// File and clock codecs of the p2 configuration (the 760-byte LoggerInternalStruct). They keep
// no state; the p2 model class offers them under its own names.
class CP2ConfigFile
{
public:
    // Fills all 760 bytes of the block from the file; a short file gives zeros for the rest and
    // bytes past the 760th are not read. False when the file cannot be opened or read; the block
    // is then untouched.
    static bool ReadConfigFile(const QString& path, LoggerInternalStruct& block);

    // Own fields of the date-time (no zone conversion). A year outside 2000-2255, or an invalid
    // date-time, gives eight 0xFF bytes, which decode as invalid, rather than a wrapped year.
    static RtcDateTime DateTime2Rtc(const QDateTime& dateTime);
    // Local date-time; invalid when the date or the time of day does not exist. A time that a
    // daylight-saving change skips is moved past the gap (CBcdDateTime::LocalDateTime).
    static QDateTime Rtc2DateTime(RtcDateTime rtc);

    // p2 durations: (year modulo 100) whole days plus the time of day; an invalid date-time is 0.
    static qint32 Duration2Sec(const QDateTime& duration);
};
