#pragma once

#include "loggers/headers/cp2configfile.h"
#include "loggers/headers/headertextfields.h"
#include "loggers/headers/rawconfigblock.h"

// The 760-byte configuration record of a p2 configuration file, kept at the start of every
// open-logger record (only p2 records use it). Stored in the file byte for byte; multi-byte
// fields are little-endian. Bytes without an accessor are kept as read.
struct LoggerInternalStruct : RawConfigBlock<760>, HeaderTextFields<LoggerInternalStruct>
{
    static constexpr quint16 kMarkerValue = 0xA5A5;
    static constexpr quint16 kModelCode = 32;

    static constexpr int kMarker = 0;                // uint16, 0xA5A5
    static constexpr int kDeviceCode = 2;            // uint16, 32
    static constexpr int kStatus = 12;               // 32-bit mode and channel bits
    static constexpr int kInterval = 16;             // int32, seconds
    static constexpr int kStartDelay = 20;           // int32, seconds
    static constexpr int kStopDelay = 24;            // int32, seconds
    static constexpr int kStartTime = 28;            // RtcDateTime
    static constexpr int kStopTime = 36;             // RtcDateTime
    static constexpr int kRangeMin = 70;             // int16, whole degrees
    static constexpr int kRangeMax = 72;             // int16, whole degrees
    static constexpr int kAlarms = 88;               // float64[4] HH, H, L, LL, hundredths
    static constexpr int kDelays = 120;              // int32[4], seconds
    static constexpr int kTotalDelays = 136;         // int32[4], seconds
    static constexpr int kAlarmConfig = 168;         // bits 0-3 HH, H, L, LL enabled; bit 7 set
    static constexpr int kAlarmStatus = 169;         // uint8
    static constexpr int kExtTempAlarmConfig = 304;  // bits 0-3
    static constexpr int kIntHumAlarmConfig = 440;   // bits 0-3
    static constexpr int kDeviceName = 608;          // char[16]
    static constexpr int kDeviceNameWidth = 16;
    static constexpr int kSerial = 624;              // char[16]
    static constexpr int kSerialWidth = 16;
    static constexpr int kDescription = 640;         // char[120], to the end of the block
    static constexpr int kDescriptionWidth = 120;
    // DeviceName, Serial and Description come from HeaderTextFields: Latin-1 texts of at most
    // width - 1 bytes with a NUL inside the field.

    // Bits of the status word (byte 12 is bits 0-7, byte 15 bits 24-31).
    static constexpr quint32 kStatusStartDelayMode = 1u << 1; // 12.1
    static constexpr quint32 kStatusStopDelayMode = 1u << 2;  // 12.2
    static constexpr quint32 kStatusStartTimeMode = 1u << 3;  // 12.3
    static constexpr quint32 kStatusStopTimeMode = 1u << 4;   // 12.4
    static constexpr quint32 kStatusIntTemp = 1u << 24;       // 15.0
    static constexpr quint32 kStatusExtTemp = 1u << 25;       // 15.1
    static constexpr quint32 kStatusIntHum = 3u << 26;        // 15.2 or 15.3
    static constexpr quint32 kStatusBit15_4 = 1u << 28;       // 15.4

    quint16 Marker() const { return U16<kMarker>(); }
    void SetMarker(quint16 v) { SetU16<kMarker>(v); }
    quint16 DeviceCode() const { return U16<kDeviceCode>(); }
    void SetDeviceCode(quint16 v) { SetU16<kDeviceCode>(v); }

    quint32 Status() const { return U32<kStatus>(); }
    void SetStatus(quint32 v) { SetU32<kStatus>(v); }
    // True when any bit of the mask is set (the humidity channel has two bits).
    bool StatusAny(quint32 mask) const { return (Status() & mask) != 0; }
    void SetStatusBit(quint32 mask, bool on) { SetStatus(on ? (Status() | mask) : (Status() & ~mask)); }

    qint32 Interval() const { return I32<kInterval>(); }
    void SetInterval(qint32 v) { SetI32<kInterval>(v); }
    qint32 StartDelay() const { return I32<kStartDelay>(); }
    void SetStartDelay(qint32 v) { SetI32<kStartDelay>(v); }
    qint32 StopDelay() const { return I32<kStopDelay>(); }
    void SetStopDelay(qint32 v) { SetI32<kStopDelay>(v); }

    RtcDateTime StartTime() const { return U64<kStartTime>(); }
    void SetStartTime(RtcDateTime v) { SetU64<kStartTime>(v); }
    RtcDateTime StopTime() const { return U64<kStopTime>(); }
    void SetStopTime(RtcDateTime v) { SetU64<kStopTime>(v); }
    QDateTime StartDateTime() const { return CP2ConfigFile::Rtc2DateTime(StartTime()); }
    void SetStartDateTime(const QDateTime& t) { SetStartTime(CP2ConfigFile::DateTime2Rtc(t)); }
    QDateTime StopDateTime() const { return CP2ConfigFile::Rtc2DateTime(StopTime()); }
    void SetStopDateTime(const QDateTime& t) { SetStopTime(CP2ConfigFile::DateTime2Rtc(t)); }

    qint16 RangeMin() const { return I16<kRangeMin>(); }
    void SetRangeMin(qint16 v) { SetI16<kRangeMin>(v); }
    qint16 RangeMax() const { return I16<kRangeMax>(); }
    void SetRangeMax(qint16 v) { SetI16<kRangeMax>(v); }

    // Per level 0-3 (HH, H, L, LL); an index outside reads 0 and writes nothing.
    double Alarm(int level) const { return At<double, kAlarms, 4>(level); }
    void SetAlarm(int level, double v) { SetAt<double, kAlarms, 4>(level, v); }
    qint32 Delay(int level) const { return At<qint32, kDelays, 4>(level); }
    void SetDelay(int level, qint32 v) { SetAt<qint32, kDelays, 4>(level, v); }
    qint32 TotalDelay(int level) const { return At<qint32, kTotalDelays, 4>(level); }
    void SetTotalDelay(int level, qint32 v) { SetAt<qint32, kTotalDelays, 4>(level, v); }

    quint8 AlarmConfig() const { return U8<kAlarmConfig>(); }
    void SetAlarmConfig(quint8 v) { SetU8<kAlarmConfig>(v); }
    quint8 AlarmStatus() const { return U8<kAlarmStatus>(); }
    void SetAlarmStatus(quint8 v) { SetU8<kAlarmStatus>(v); }
    quint8 ExtTempAlarmConfig() const { return U8<kExtTempAlarmConfig>(); }
    void SetExtTempAlarmConfig(quint8 v) { SetU8<kExtTempAlarmConfig>(v); }
    quint8 IntHumAlarmConfig() const { return U8<kIntHumAlarmConfig>(); }
    void SetIntHumAlarmConfig(quint8 v) { SetU8<kIntHumAlarmConfig>(v); }
};
static_assert(sizeof(LoggerInternalStruct) == 760, "LoggerInternalStruct must be 760 bytes");
static_assert(std::is_trivially_copyable<LoggerInternalStruct>::value, "copied byte for byte with its record");
static_assert(std::is_standard_layout<LoggerInternalStruct>::value, "raw bytes at offset 0");
