#pragma once

#include "loggers/headers/channelconfigblock.h"
#include "loggers/headers/rawconfigblock.h"

// The part that every p1 and Tuvo header shares: bytes 0 to 67 (identity, version, trips,
// state word, timing, clock times, counts) and the first channel block at 72. Each model's
// header derives from it and adds the fields at its own offsets.
template <int N>
struct LoggerConfigBlock : RawConfigBlock<N>
{
    static constexpr quint8 kMarkerValue = 0xAA;
    static constexpr quint16 kUnlimitedTrips = 0xFFFF;

    static constexpr int kMarker = 0;               // uint8, 0xAA
    static constexpr int kDeviceCode = 1;           // uint8, model code
    static constexpr int kHardwareVersion = 2;      // uint8
    static constexpr int kFirmwareVersion = 3;      // uint8
    static constexpr int kCurrentTrip = 4;          // uint16
    static constexpr int kMaxTrip = 6;              // uint16, 0xFFFF = unlimited
    static constexpr int kStatus = 8;               // 32-bit state and option word
    static constexpr int kInterval = 12;            // uint32, seconds
    static constexpr int kStartDelay = 16;          // uint32, seconds
    static constexpr int kStopDelay = 20;           // uint32, intervals or values (per model)
    static constexpr int kStartTime = 24;           // BcdDateTime
    static constexpr int kStartTimeHour = 28;       // its hour byte
    static constexpr int kStopTime = 32;            // BcdDateTime
    static constexpr int kMktActivationEnergy = 40; // float32, kJ/mol
    static constexpr int kStartTempDelay = 44;      // 16-bit, minutes (0-1439)
    static constexpr int kStartTemp = 46;           // int16, hundredths of a degree Celsius
    static constexpr int kRecStartTime = 48;        // BcdDateTime
    static constexpr int kRecStopTime = 56;         // BcdDateTime
    static constexpr int kNbRecords = 64;           // uint16
    static constexpr int kNbRecordsMax = 66;        // uint16
    static constexpr int kChannel = 72;             // first channel block, 48 bytes

    // Bits of the state word: byte 8 is bits 0-7, byte 9 bits 8-15, byte 10 bits 16-23,
    // byte 11 bits 24-31. These are common to every model; the models add their own.
    enum StatusBit : quint32 {
        kStatusRecording = 1u << 0,      // 8.0
        kStatusStartDelayMode = 1u << 1, // 8.1
        kStatusStopDelayMode = 1u << 2,  // 8.2
        kStatusStartTimeMode = 1u << 3,  // 8.3
        kStatusStopTimeMode = 1u << 4,   // 8.4
        kStatusReady = 1u << 5,          // 8.5
        kStatusStopped = 1u << 6,        // 8.6
        kStatusInStartDelay = 1u << 7,   // 8.7
        kStatusFahrenheit = 1u << 8,     // 9.0
        kStatusGraphFullRange = 1u << 9, // 9.1: the report graph spans the sensor range
        kStatusStartTempMode = 1u << 10, // 9.2
        kStatusStartTempAbove = 1u << 11,// 9.3: start at or above startTemp (else at or below)
        kStatusCauseMask = 0xFFu << 16,  // byte 10: how the recording started and stopped
        kStatusIntTemp = 1u << 24,       // 11.0
        kStatusExtTemp = 1u << 25,       // 11.1
        kStatusIntHum = 1u << 26,        // 11.2
        kStatusStopButton = 1u << 29,    // 11.5
        kStatusRebootRequest = 1u << 30, // 11.6
        kStatusForceLcdOn = 1u << 31,    // 11.7
    };

    // How a recording started and stopped (byte 10), as the reports read it.
    enum class StartCause { Unknown, Manual, Timer, Temperature };
    enum class StopCause { Unknown, LowBattery, Manual, MemoryFull, RecordsReached, Reset, Timer };
    // The state shown from byte 8.
    enum class State { Unknown, Ready, InStartDelay, Recording, Stopped };

    quint8 Marker() const { return this->template U8<kMarker>(); }
    void SetMarker(quint8 v) { this->template SetU8<kMarker>(v); }
    quint8 DeviceCode() const { return this->template U8<kDeviceCode>(); }
    void SetDeviceCode(quint8 v) { this->template SetU8<kDeviceCode>(v); }
    quint8 HardwareVersion() const { return this->template U8<kHardwareVersion>(); }
    void SetHardwareVersion(quint8 v) { this->template SetU8<kHardwareVersion>(v); }
    quint8 FirmwareVersion() const { return this->template U8<kFirmwareVersion>(); }
    void SetFirmwareVersion(quint8 v) { this->template SetU8<kFirmwareVersion>(v); }
    // Hardware version x 256 + firmware version (byte 2 is the high byte).
    quint16 VersionWord() const { return quint16(HardwareVersion() << 8 | FirmwareVersion()); }

    quint16 CurrentTrip() const { return this->template U16<kCurrentTrip>(); }
    void SetCurrentTrip(quint16 v) { this->template SetU16<kCurrentTrip>(v); }
    quint16 MaxTrip() const { return this->template U16<kMaxTrip>(); }
    void SetMaxTrip(quint16 v) { this->template SetU16<kMaxTrip>(v); }
    // A further trip may be recorded: maxTrip 0xFFFF is unlimited however large currentTrip is,
    // otherwise currentTrip must be below maxTrip (so maxTrip 0 never allows one).
    bool TripsLeft() const { return MaxTrip() == kUnlimitedTrips || CurrentTrip() < MaxTrip(); }

    quint32 Status() const { return this->template U32<kStatus>(); }
    void SetStatus(quint32 v) { this->template SetU32<kStatus>(v); }
    bool StatusBit(quint32 mask) const { return (Status() & mask) == mask; }
    void SetStatusBit(quint32 mask, bool on) { SetStatus(on ? (Status() | mask) : (Status() & ~mask)); }
    // Byte i (0-3) of the state word: header byte 8 + i.
    quint8 StatusByte(int i) const { return quint8(Status() >> (8 * (i & 3))); }

    StartCause StartedBy() const
    {
        const quint8 b = StatusByte(2);
        if (b & 0x20)
            return StartCause::Manual;
        if (b & 0x40)
            return StartCause::Timer;
        if (b & 0x80)
            return StartCause::Temperature;
        return StartCause::Unknown;
    }
    StopCause StoppedBy() const
    {
        const quint8 b = StatusByte(2);
        if ((b & 0x03) == 0x03)
            return StopCause::LowBattery;
        if (b & 0x01)
            return StopCause::Manual;
        if (b & 0x08)
            return StopCause::MemoryFull;
        if (b & 0x02)
            return StopCause::RecordsReached;
        if (b & 0x10)
            return StopCause::Reset;
        if (b & 0x04)
            return StopCause::Timer;
        return StopCause::Unknown;
    }
    State ShownState() const
    {
        const quint8 b = StatusByte(0);
        if (b & 0x20)
            return State::Ready;
        if (b & 0x80)
            return State::InStartDelay;
        if (b & 0x01)
            return State::Recording;
        if (b & 0x40)
            return State::Stopped;
        return State::Unknown;
    }

    quint32 Interval() const { return this->template U32<kInterval>(); }
    void SetInterval(quint32 v) { this->template SetU32<kInterval>(v); }
    quint32 StartDelay() const { return this->template U32<kStartDelay>(); }
    void SetStartDelay(quint32 v) { this->template SetU32<kStartDelay>(v); }
    quint32 StopDelay() const { return this->template U32<kStopDelay>(); }
    void SetStopDelay(quint32 v) { this->template SetU32<kStopDelay>(v); }

    BcdDateTime StartTime() const { return this->template Bcd<kStartTime>(); }
    void SetStartTime(BcdDateTime v) { this->template SetBcd<kStartTime>(v); }
    BcdDateTime StopTime() const { return this->template Bcd<kStopTime>(); }
    void SetStopTime(BcdDateTime v) { this->template SetBcd<kStopTime>(v); }
    BcdDateTime RecStartTime() const { return this->template Bcd<kRecStartTime>(); }
    void SetRecStartTime(BcdDateTime v) { this->template SetBcd<kRecStartTime>(v); }
    BcdDateTime RecStopTime() const { return this->template Bcd<kRecStopTime>(); }
    void SetRecStopTime(BcdDateTime v) { this->template SetBcd<kRecStopTime>(v); }

    float MktActivationEnergy() const { return this->template F32<kMktActivationEnergy>(); }
    void SetMktActivationEnergy(float v) { this->template SetF32<kMktActivationEnergy>(v); }
    quint16 StartTempDelay() const { return this->template U16<kStartTempDelay>(); }
    void SetStartTempDelay(quint16 v) { this->template SetU16<kStartTempDelay>(v); }
    qint16 StartTemp() const { return this->template I16<kStartTemp>(); }
    void SetStartTemp(qint16 v) { this->template SetI16<kStartTemp>(v); }

    quint16 NbRecords() const { return this->template U16<kNbRecords>(); }
    void SetNbRecords(quint16 v) { this->template SetU16<kNbRecords>(v); }
    quint16 NbRecordsMax() const { return this->template U16<kNbRecordsMax>(); }
    void SetNbRecordsMax(quint16 v) { this->template SetU16<kNbRecordsMax>(v); }

    ChannelConfigBlock Channel() { return ChannelConfigBlock(this->template Region<kChannel, 48>()); }
    ConstChannelConfigBlock Channel() const
    {
        return ConstChannelConfigBlock(this->template Region<kChannel, 48>());
    }

    // A start delay of 100 days or more (its duration date-time would reach the year 2100) and
    // an interval above one day are not offered by the configuration display.
    static constexpr quint32 kStartDelayLimit = 100u * 86400u;
    static constexpr quint32 kIntervalLimit = 86400u;
};
