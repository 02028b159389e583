#pragma once

#include <QtEndian>
#include <QtGlobal>

#include <type_traits>

// View of one measuring channel inside a logger header: 48 bytes with the same layout in every
// p1 and Tuvo header (temperature, humidity, external probe). It points into the header's raw
// bytes; take it from the header block (Channel(), IntHum()) and do not keep it past the block.
// ChannelConfigBlock edits the header in place; ConstChannelConfigBlock only reads.
template <typename Byte>
class ChannelConfigBlockT
{
public:
    static constexpr int kSize = 48;

    // Offsets inside the channel block.
    static constexpr int kLastValue = 0;   // int16, hundredths
    static constexpr int kRangeMin = 2;    // int16, whole units
    static constexpr int kRangeMax = 4;    // int16, whole units
    static constexpr int kMinValue = 6;    // int16, hundredths
    static constexpr int kAvgValue = 8;    // int16, hundredths
    static constexpr int kMaxValue = 10;   // int16, hundredths
    static constexpr int kMktValue = 12;   // int16, hundredths
    static constexpr int kAlarms = 14;     // int16[4] HH, H, L, LL, hundredths
    static constexpr int kDelays = 22;     // uint16[4], sampling intervals
    static constexpr int kTotalDelays = 30;// uint16[4], sampling intervals
    static constexpr int kNbOut = 38;      // int16[4]
    static constexpr int kAlarmConfig = 46;
    static constexpr int kAlarmStatus = 47;

    // Index of the four alarm levels in the arrays.
    enum Level { HH = 0, H = 1, L = 2, LL = 3 };

    // alarmConfig bits 0-3 (enabled) and alarmStatus bits 0-3 (triggered) follow the levels.
    static constexpr quint8 kStatusTriggeredBits = 0x0F;
    static constexpr quint8 kConfigUserOffset = 0x10;     // user offset in coefficient 0
    static constexpr quint8 kConfigAccuracyStatement = 0x20;
    static constexpr quint8 kConfigCalSizeBit2 = 0x40;    // bit 2 of the calibration size code
    static constexpr quint8 kConfigAlways = 0x80;         // always set by the configuration
    static constexpr quint8 kStatusCalSizeBits01 = 0x30;  // bits 0 and 1 of the size code
    static constexpr quint8 kStatusRawData = 0x40;        // logger stores unconverted readings
    static constexpr quint8 kStatusCalibrated = 0x80;     // calibration coefficients in use

    explicit ChannelConfigBlockT(Byte* bytes) : m_p(bytes) {}
    // An editing view also serves where a read-only one is asked for.
    template <typename Other, typename = std::enable_if_t<std::is_const<Byte>::value
                                                          && std::is_same<Other, quint8>::value>>
    ChannelConfigBlockT(const ChannelConfigBlockT<Other>& other) : m_p(other.Bytes())
    {
    }

    const quint8* Bytes() const { return m_p; }

    qint16 LastValue() const { return I16(kLastValue); }
    void SetLastValue(qint16 v) const { SetI16(kLastValue, v); }
    qint16 RangeMin() const { return I16(kRangeMin); }
    void SetRangeMin(qint16 v) const { SetI16(kRangeMin, v); }
    qint16 RangeMax() const { return I16(kRangeMax); }
    void SetRangeMax(qint16 v) const { SetI16(kRangeMax, v); }
    qint16 MinValue() const { return I16(kMinValue); }
    void SetMinValue(qint16 v) const { SetI16(kMinValue, v); }
    qint16 AvgValue() const { return I16(kAvgValue); }
    void SetAvgValue(qint16 v) const { SetI16(kAvgValue, v); }
    qint16 MaxValue() const { return I16(kMaxValue); }
    void SetMaxValue(qint16 v) const { SetI16(kMaxValue, v); }
    qint16 MktValue() const { return I16(kMktValue); }
    void SetMktValue(qint16 v) const { SetI16(kMktValue, v); }

    // Per level (HH, H, L, LL). A level outside 0-3 reads 0 and writes nothing.
    qint16 Alarm(int level) const { return Valid(level) ? I16(kAlarms + 2 * level) : 0; }
    void SetAlarm(int level, qint16 v) const { if (Valid(level)) SetI16(kAlarms + 2 * level, v); }
    quint16 Delay(int level) const { return Valid(level) ? U16(kDelays + 2 * level) : 0; }
    void SetDelay(int level, quint16 v) const { if (Valid(level)) SetU16(kDelays + 2 * level, v); }
    quint16 TotalDelay(int level) const { return Valid(level) ? U16(kTotalDelays + 2 * level) : 0; }
    void SetTotalDelay(int level, quint16 v) const
    {
        if (Valid(level))
            SetU16(kTotalDelays + 2 * level, v);
    }
    qint16 NbOut(int level) const { return Valid(level) ? I16(kNbOut + 2 * level) : 0; }
    void SetNbOut(int level, qint16 v) const { if (Valid(level)) SetI16(kNbOut + 2 * level, v); }

    quint8 AlarmConfig() const { return m_p[kAlarmConfig]; }
    void SetAlarmConfig(quint8 v) const { Writable()[kAlarmConfig] = v; }
    quint8 AlarmStatus() const { return m_p[kAlarmStatus]; }
    void SetAlarmStatus(quint8 v) const { Writable()[kAlarmStatus] = v; }

    // Sets or clears the bits of mask in alarmConfig or alarmStatus.
    void SetConfigFlags(quint8 mask, bool on) const
    {
        SetAlarmConfig(on ? quint8(AlarmConfig() | mask) : quint8(AlarmConfig() & ~mask));
    }
    void SetStatusFlags(quint8 mask, bool on) const
    {
        SetAlarmStatus(on ? quint8(AlarmStatus() | mask) : quint8(AlarmStatus() & ~mask));
    }

    bool AlarmEnabled(int level) const { return Valid(level) && (AlarmConfig() >> level) & 1; }
    void SetAlarmEnabled(int level, bool on) const
    {
        if (Valid(level))
            SetAlarmConfig(on ? quint8(AlarmConfig() | (1u << level)) : quint8(AlarmConfig() & ~(1u << level)));
    }
    bool AlarmTriggered(int level) const { return Valid(level) && (AlarmStatus() >> level) & 1; }
    void SetAlarmTriggered(int level, bool on) const
    {
        if (Valid(level))
            SetAlarmStatus(on ? quint8(AlarmStatus() | (1u << level)) : quint8(AlarmStatus() & ~(1u << level)));
    }

    // Number of calibration coefficients minus 3 (0-4): alarmStatus bits 4 and 5 give bits 0
    // and 1, alarmConfig bit 6 gives bit 2.
    int CalibrationSizeCode() const
    {
        return ((AlarmStatus() >> 4) & 3) | (((AlarmConfig() >> 6) & 1) << 2);
    }
    void SetCalibrationSizeCode(int code) const
    {
        SetAlarmStatus(quint8((AlarmStatus() & ~kStatusCalSizeBits01) | ((code & 3) << 4)));
        SetAlarmConfig(quint8((AlarmConfig() & ~kConfigCalSizeBit2) | (((code >> 2) & 1) << 6)));
    }

private:
    static bool Valid(int level) { return level >= 0 && level < 4; }

    quint8* Writable() const
    {
        static_assert(!std::is_const<Byte>::value, "read-only channel view");
        return m_p;
    }
    qint16 I16(int off) const { return qFromLittleEndian<qint16>(m_p + off); }
    quint16 U16(int off) const { return qFromLittleEndian<quint16>(m_p + off); }
    void SetI16(int off, qint16 v) const { qToLittleEndian<qint16>(v, Writable() + off); }
    void SetU16(int off, quint16 v) const { qToLittleEndian<quint16>(v, Writable() + off); }

    Byte* m_p;
};

using ChannelConfigBlock = ChannelConfigBlockT<quint8>;
using ConstChannelConfigBlock = ChannelConfigBlockT<const quint8>;
