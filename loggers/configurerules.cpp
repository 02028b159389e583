/*
 * Decides the configuration tab's questions without touching a widget: when a time is past, where
 * a slider may stand, how durations are rounded and bounded, and which header bits a switch
 * changes. The functions keep no state between calls; results come back as return values or
 * through pointers that must not be null. LoggerNow gives the logger's clock as bare fields, and
 * IsLoggerTimePast turns such fields back into an instant of the zone before IsTimePast compares
 * them.
 */
#include "loggers/configurerules.h"

#include "base/cclock.h"
#include "settings/calibrationdata.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/headers/headertext.h"
#include "settings/settingsrules.h"
#include "platform/cfilekind.h"

#include <QDataStream>
#include <QFile>

namespace ConfigureRules {

bool IsTimePast(const QDateTime& time, const QDateTime& now)
{
    // With now at 12:00:00 the limit is 11:59:50: a time of 11:59:50 is past, 11:59:51 is not.
    return !(time > now.addSecs(-10));
}


QDateTime LoggerNow(const QString& zoneId)
{
    const QDateTime wall = CLoggerClock::WallClock(zoneId);
    // The UTC label only carries the zone's wall-clock fields, so the result is no true instant.
    // Compare it with other such fields, or convert it as IsLoggerTimePast does.
    return QDateTime(wall.date(), wall.time(), Qt::UTC);
}

bool IsLoggerTimePast(const QDateTime& fields, const QString& zoneId, const QDateTime& nowUtc)
{
    // As an instant of the logger's zone, so a daylight-saving change between now and the
    // time counts as it does on the logger's clock.
    const QDateTime instant = CLoggerClock::InZone(fields.date(), fields.time(), CLoggerClock::LoggerZone(zoneId));
    // Fields that form no valid instant count as past.
    return !instant.isValid() || IsTimePast(instant, nowUtc);
}

quint8 LoggerZoneCode(const QString& zoneId, const QDateTime& atUtc)
{
    return quint8(SettingsRules::Gmt(CLoggerClock::LoggerZone(zoneId), atUtc).code & 0xFF);
}

SliderOutcome OrderSlider(Level level, int x, const std::array<int, 4>& whole,
                          const std::array<bool, 4>& on)
{
    SliderOutcome out;
    out.spinValue = x;
    // Setting spinValue as well keeps spin box and slider in agreement after a correction; without
    // a correction the spin box takes x.
    auto moveTo = [&out](int value) {
        out.moveSlider = true;
        out.sliderValue = value;
        out.spinValue = value;
    };
    switch (level) {
    case HH:
        // With H at 30, a move of HH to 28 is put back to 31, which the rule then accepts
        // unchanged.
        if (whole[H] >= x)
            moveTo(whole[H] + 1);
        break;
    case LL:
        if (x >= whole[L])
            moveTo(whole[L] - 1);
        break;
    case H:
        // The upper neighbour is tested first, and one call makes at most one correction. With HH
        // on at 32, moving H to 35 gives 31.
        if (x >= whole[HH] && on[HH])
            moveTo(whole[HH] - 1);
        else if (whole[L] >= x && on[L])
            moveTo(whole[L] + 1);
        break;
    case L:
        if (x >= whole[H] && on[H])
            moveTo(whole[H] - 1);
        else if (whole[LL] >= x && on[LL])
            moveTo(whole[LL] + 1);
        break;
    }
    return out;
}

bool RoundDurationToInterval(qint64 seconds, qint64 interval, qint64* rounded)
{
    *rounded = seconds;
    if (interval <= 0 || (seconds != 0 && seconds % interval == 0))
        return false;
    // At an interval of 60, 89 s lies below 60 + 30 and gives 60, while 90 s gives 120.
    const qint64 lower = seconds - seconds % interval;
    // The half is taken in whole seconds, so a zero duration becomes one interval of 1 s.
    *rounded = seconds < lower + interval / 2 ? lower : lower + interval;
    return true;
}

QDateTime BoundInterval(const QDateTime& value)
{
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime oneDay(QDate(2001, 1, 1), QTime(0, 0));
    if (!value.isValid() || value == zero || value.date().year() < 2000)
        return zero.addSecs(5);
    if (value > oneDay)
        return oneDay;
    return value;
}

qint64 MinimumInterval(int modelCode, const QString& deviceName)
{
    if (modelCode == 17)
        return 60;
    if (modelCode == 16 && !deviceName.endsWith(QLatin1String("HT"))
        && !deviceName.endsWith(QLatin1String("KR High T")))
        return 60;
    return 0;
}

qint64 MaxDurationSeconds(qint64 interval, quint32 capacity, int channels, bool boxLogger)
{
    if (interval <= 0)
        return 0;
    // Multiplying before dividing loses less than a second: 60 s x 20216 for one channel is
    // 1212960 s, about 14 days.
    qint64 seconds = interval * qint64(capacity);
    if (!boxLogger)
        seconds = channels > 0 ? seconds / channels : 0;
    return qMin(seconds, kLongestRecording);
}

QString TripDurationFormat(int language)
{
    return language == 2 ? QStringLiteral("zzz'T' hh'S'mm'M'ss's'")
                         : QStringLiteral("zzz'd' hh'h'mm'm'ss's'");
}

QString TripDurationText(qint64 seconds, int language)
{
    const bool german = language == 2;
    // 480000 s gives 5 days, 133 % 24 = 13 hours, 8000 % 60 = 20 minutes and 0 seconds.
    return QString::asprintf(german ? "%03lldT %02lldS%02lldM%02llds" : "%03lldd %02lldh%02lldm%02llds",
                             seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

quint32 TripNumber(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    if (!ok)
        return 0;
    // The 64-bit parse lets 4294967296 be held at 4294967295; a direct cast would make it 0.
    return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : quint32(value);
}

QByteArray ProfileIdBytes(const QString& id)
{
    return HeaderText::Utf8Within(id, kProfileIdBytes);
}

qint8 ReadFileTypeByte(const QString& path)
{
    QFile file(path);
    if (!CFileKind::OpenForReading(file) || !file.seek(1))
        return 0;
    QDataStream stream(&file);
    qint8 type = 0;
    stream >> type;
    return stream.status() == QDataStream::Ok ? type : 0;
}

QString CodePairText(int modelCode, qint8 fileType)
{
    return QString::asprintf("%02X - %02X", unsigned(modelCode) & 0xFFu, unsigned(quint8(fileType)));
}

bool HasCalibrationFor(const CalibrationData& calibration, const QString& serial)
{
    return !calibration.calFileName.isEmpty() && !serial.isEmpty()
        && calibration.sensorId.trimmed() == serial.trimmed();
}

void ApplyP1RiSwitches(quint8* byte119, quint8* byte11, quint16 versionWord, bool rawData,
                       bool forceLcdOn)
{
    auto set = [](quint8* byte, int bit, bool on) {
        *byte = on ? quint8(*byte | (1u << bit)) : quint8(*byte & ~(1u << bit));
    };
    set(byte119, 6, rawData);
    // 0x0113 stands for 1.19, as 0x13 is 19. From that version on, bit 7 keeps what the header
    // held.
    if (versionWord < 0x0113)
        set(byte119, 7, !rawData);
    set(byte11, 7, forceLcdOn);
}

void ApplyTuvoSwitches(quint8* byte119, quint8* byte299, bool rawData, bool externalRaw)
{
    // With the raw-data switch off, bit 7 of both bytes stays as it was; it is not set.
    if (rawData) {
        *byte119 = quint8(*byte119 & ~0x80u);
        *byte299 = quint8(*byte299 & ~0x80u);
    }
    *byte119 = externalRaw ? quint8(*byte119 | 0x40u) : quint8(*byte119 & ~0x40u);
}

PageLock ConfigurePageLock(bool mayConfigure)
{
    return mayConfigure ? PageLock::None : PageLock::NoConfigureRight;
}

} // namespace ConfigureRules
