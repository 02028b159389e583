#pragma once

#include "base/codecs.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/channelconfigblock.h"

#include <QString>

// Steps of FillLoggerEntry that the four logger models share. The header blocks of the models
// offer the same accessors at their own offsets, so one template serves them all.
namespace LoggerEntryFill {

// Alarm slots of the record: the first temperature channel, the box logger's second
// temperature channel, the humidity (or second) channel of the p1LcdRi and p1Ri families, and
// the light channel of the p1LcdRi family.
enum AlarmSlot { FirstChannel = 0, SecondTemperature = 1, SecondChannel = 2, LightChannel = 3 };

// Alarm flags (alarmConfig low, alarmStatus high), levels in units and sign-extended counters.
inline void FillAlarms(const ConstChannelConfigBlock& channel, AlarmChannel& alarm)
{
    alarm.levelFlags = quint16(channel.AlarmConfig() | channel.AlarmStatus() << 8);
    for (int level = 0; level < 4; ++level) {
        alarm.limits[level] = channel.Alarm(level) / 100.0;
        alarm.counters[level] = qint32(channel.NbOut(level));
    }
}

// Measuring range of a channel, whole units; the alarm slot keeps a 16-bit copy.
inline void FillRange(const ConstChannelConfigBlock& channel, qint32& low, qint32& high,
                      AlarmChannel& alarm)
{
    alarm.rangeLow = channel.RangeMin();
    alarm.rangeHigh = channel.RangeMax();
    low = channel.RangeMin();
    high = channel.RangeMax();
}

// The scrambled password is unscrambled only when the field holds one (first byte neither 0x00
// nor 0xFF); the clear text goes into the record and nowhere else.
template <typename Block>
QString Password(const Block& header)
{
    return header.HasPassword() ? Codecs::UnscramblePassword(header.PasswordBytes()) : QString();
}

// Identity, interval, count, first channel, bookmarks and the state flags of a filled record.
template <typename Block>
void FillCommon(Block& header, quint8 modelCode, const QString& dataFilePath, LoggerEntry& entry)
{
    header.SetMarker(0xAA);
    header.SetDeviceCode(modelCode);

    entry.m_filePath = dataFilePath;
    entry.m_modelMarker = 170;
    entry.m_modelCode = modelCode;
    entry.m_deviceName = header.DeviceName();
    entry.m_serial = header.Serial();
    entry.m_description = header.Description();
    entry.m_password = Password(header);
    entry.m_interval = header.Interval();
    entry.m_recordCount = header.NbRecords();

    const ConstChannelConfigBlock channel = static_cast<const Block&>(header).Channel();
    FillRange(channel, entry.m_rangeLow, entry.m_rangeHigh, entry.m_alarm[FirstChannel]);
    FillAlarms(channel, entry.m_alarm[FirstChannel]);

    entry.m_markerCount = header.NbBookmarks();
    for (int i = 0; i < 8; ++i)
        entry.m_markers[i] = header.Bookmark(i);

    entry.m_connected = true; // the periodic reload may read this record again
    entry.m_dropMark = false; // no refused password pending
    entry.m_channelPresent[0] = true;
}

// The p1 families also carry the state word and the version, and start without extremes.
template <typename Block>
void FillP1(const Block& header, LoggerEntry& entry)
{
    entry.m_optionBits = header.Status();
    entry.m_firmwareVersion = header.VersionWord();
    for (ExtremeIndex& index : entry.m_extremeIndex)
        index = ExtremeIndex();
}

} // namespace LoggerEntryFill
