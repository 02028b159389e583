/*
 * Loads the p2 configuration block from a file and converts its clock and duration values. The
 * clock bytes lie in the same order as in BcdDateTime but are plain binary, so the two codecs
 * cannot be exchanged: 0x10 is 16 here and 10 there.
 */
#include "loggers/headers/cp2configfile.h"

#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "platform/cfilekind.h"

#include <QFile>

#include <cstring>

bool CP2ConfigFile::ReadConfigFile(const QString& path, LoggerInternalStruct& block)
{
    QFile file(path);
    if (!CFileKind::OpenForReading(file))
        return false;

    // Read into a buffer first so that a read error leaves the record as it was.
    quint8 bytes[LoggerInternalStruct::kSize] = {};
    qint64 total = 0;
    // A read may return fewer bytes than asked for, so it repeats until the block is full. A
    // result of 0 is the end of the file, and the rest of the buffer keeps its zeros.
    while (total < LoggerInternalStruct::kSize) {
        const qint64 got = file.read(reinterpret_cast<char*>(bytes) + total,
                                     LoggerInternalStruct::kSize - total);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        total += got;
    }
    std::memcpy(block.raw, bytes, sizeof bytes);
    return true;
}

RtcDateTime CP2ConfigFile::DateTime2Rtc(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return ~RtcDateTime(0);
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // 2255 is the last year whose offset from 2000 fits in one byte.
    if (date.year() < 2000 || date.year() > 2255)
        return ~RtcDateTime(0);

    const quint8 bytes[8] = {
        quint8(date.year() - 2000), 0, quint8(date.day()), quint8(date.month()),
        quint8(time.hour()), quint8(date.dayOfWeek()), quint8(time.second()), quint8(time.minute()),
    };
    RtcDateTime rtc = 0;
    // Runs from byte 7 down so that byte 0 ends up in the lowest eight bits.
    for (int i = 7; i >= 0; --i)
        rtc = (rtc << 8) | bytes[i];
    return rtc;
}

QDateTime CP2ConfigFile::Rtc2DateTime(RtcDateTime rtc)
{
    const auto byte = [rtc](int i) { return int(quint8(rtc >> (8 * i))); };
    return CBcdDateTime::LocalDateTime(QDate(2000 + byte(0), byte(3), byte(2)),
                                       QTime(byte(4), byte(7), byte(6), 0));
}

qint32 CP2ConfigFile::Duration2Sec(const QDateTime& duration)
{
    if (!duration.isValid())
        return 0;
    const QTime time = duration.time();
    // 2003 with 01:00:10 gives 3 * 86400 + 3610 = 262810 seconds.
    return (duration.date().year() % 100) * 86400 + time.hour() * 3600 + time.minute() * 60
        + time.second();
}
