#pragma once

#include "loggers/headers/loggerconfigblock.h"
#include "loggers/headers/loggerheaderfields.h"

// Configuration and status header of the Tuvo and Rilo loggers (model code 33): the first 796
// bytes of the data file, written followed by 228 bytes of 0xFF; records follow at 1024. The
// first 120 bytes follow the p1Lcd layout (first temperature channel); a second channel block
// for the external probe lies at 252.
struct TuvoConfigBlock : LoggerConfigBlock<796>, LoggerHeaderFields<TuvoConfigBlock>
{
    static constexpr quint8 kModelCode = 33;
    static constexpr int kWrittenSize = 1024; // header plus 0xFF padding as written to the logger

    static constexpr int kConfig68 = 68;           // uint32, written as 20
    static constexpr int kCalNbPoint = 120;        // uint8, calibration points
    static constexpr int kCalDate = 121;           // short date
    static constexpr int kCalDue = 124;            // short date
    static constexpr int kSensorSerial = 128;      // uint32 low word, then uint32 high word
    static constexpr int kCalCoeff = 136;          // float32[7]
    static constexpr int kCalRef = 164;            // float32[7]
    static constexpr int kCalLogg = 192;           // float32[7]
    static constexpr int kCalNewErr = 220;         // float32[7]
    static constexpr int kCalTableCount = 7;
    static constexpr int kConfig248 = 248;         // uint32, written as 20
    static constexpr int kChannel2 = 252;          // external temperature channel block
    static constexpr int kDecimalChar = 438;       // char
    static constexpr int kSeparatorChar = 439;     // char
    static constexpr int kPdfFileSize = 440;       // uint32
    static constexpr int kDeviceName = 444;        // char[17]
    static constexpr int kDeviceNameWidth = 17;
    static constexpr int kSerial = 461;            // char[17]
    static constexpr int kSerialWidth = 17;
    static constexpr int kDescription = 478;       // char[33]
    static constexpr int kDescriptionWidth = 33;
    static constexpr int kPassword = 511;          // char[17], scrambled
    static constexpr int kPasswordWidth = 17;
    static constexpr int kStatus2 = 528;           // uint32, 0xFFFFFFFF = never written
    static constexpr int kText532 = 532;           // char[15], not used; first byte 0 when new
    static constexpr int kText547 = 547;           // char[15], likewise
    static constexpr int kTextUnusedWidth = 15;
    static constexpr int kReassessmentStart = 562; // uint16
    static constexpr int kReassessmentStop = 564;  // uint16
    static constexpr int kFirmwareRevision = 566;  // char
    static constexpr int kGmtCode = 567;           // bits
    static constexpr int kVBatt = 568;             // uint16, hundredths of a volt
    static constexpr int kNbBookmarks = 571;       // uint8
    static constexpr int kBookmarks = 572;         // uint16[8]
    static constexpr int kBookmarkCount = 8;
    static constexpr int kOdometer = 592;          // uint32, minutes
    static constexpr int kPdf = 596;               // PDF field table: offsets 596-757, lengths 758-793
    static constexpr int kPdfSize = 198;
    static constexpr int kGraphHeight = 604;      // uint16, line-graph height of the report
    static constexpr int kHistogramWidth = 730;   // uint16, length of the longest histogram bar

    // alarmStatus bits of the first channel block.
    static constexpr quint8 kAlarmStatusExtRaw = 0x40;     // external channel stores raw values
    static constexpr quint8 kAlarmStatusCalibrated = 0x80; // calibration tables in use
    static constexpr quint32 kStatus2Reassessment = 1u << 0;
    // Channel bits of byte 11 beyond the internal temperature: 11.1 to 11.4 (external, two
    // humidity bits, single value), and the humidity page's two bits.
    static constexpr quint32 kStatusOtherChannels = 0x1Eu << 24;
    static constexpr quint32 kStatusHumidityBits = 0x0Cu << 24;

    // The fields every logger header has come from LoggerHeaderFields, by the offsets above.
    quint32 Config68() const { return U32<kConfig68>(); }
    void SetConfig68(quint32 v) { SetU32<kConfig68>(v); }

    // The configured start and stop times are stored without seconds.
    void SetStartTime(BcdDateTime v) { SetBcd<kStartTime>(v & ~(quint64(0xFF) << 48)); }
    void SetStopTime(BcdDateTime v) { SetBcd<kStopTime>(v & ~(quint64(0xFF) << 48)); }

    quint8 CalNbPoint() const { return U8<kCalNbPoint>(); }
    void SetCalNbPoint(quint8 v) { SetU8<kCalNbPoint>(v); }

    quint32 SensorSerialLow() const { return U32<kSensorSerial>(); }
    void SetSensorSerialLow(quint32 v) { SetU32<kSensorSerial>(v); }
    quint32 SensorSerialHigh() const { return U32<kSensorSerial + 4>(); }
    void SetSensorSerialHigh(quint32 v) { SetU32<kSensorSerial + 4>(v); }
    // "%08X%08X" of the high word, then the low word.
    QString SensorSerialText() const
    {
        return QStringLiteral("%1%2")
            .arg(SensorSerialHigh(), 8, 16, QLatin1Char('0'))
            .arg(SensorSerialLow(), 8, 16, QLatin1Char('0'))
            .toUpper();
    }

    float CalCoeff(int i) const { return At<float, kCalCoeff, kCalTableCount>(i); }
    void SetCalCoeff(int i, float v) { SetAt<float, kCalCoeff, kCalTableCount>(i, v); }
    float CalRef(int i) const { return At<float, kCalRef, kCalTableCount>(i); }
    void SetCalRef(int i, float v) { SetAt<float, kCalRef, kCalTableCount>(i, v); }
    float CalLogg(int i) const { return At<float, kCalLogg, kCalTableCount>(i); }
    void SetCalLogg(int i, float v) { SetAt<float, kCalLogg, kCalTableCount>(i, v); }
    float CalNewErr(int i) const { return At<float, kCalNewErr, kCalTableCount>(i); }
    void SetCalNewErr(int i, float v) { SetAt<float, kCalNewErr, kCalTableCount>(i, v); }

    quint32 Config248() const { return U32<kConfig248>(); }
    void SetConfig248(quint32 v) { SetU32<kConfig248>(v); }

    ChannelConfigBlock Channel2() { return ChannelConfigBlock(Region<kChannel2, 48>()); }
    ConstChannelConfigBlock Channel2() const
    {
        return ConstChannelConfigBlock(Region<kChannel2, 48>());
    }

    // status2 and the two window indices to 0 (they are not adjacent in this header).
    void ClearReassessment()
    {
        SetStatus2(0);
        SetReassessmentStart(0);
        SetReassessmentStop(0);
    }

    quint32 Odometer() const { return U32<kOdometer>(); }
    void SetOdometer(quint32 v) { SetU32<kOdometer>(v); }

    quint16 GraphHeight() const { return U16<kGraphHeight>(); }
    void SetGraphHeight(quint16 v) { SetU16<kGraphHeight>(v); }
    quint16 HistogramWidth() const { return U16<kHistogramWidth>(); }
    void SetHistogramWidth(quint16 v) { SetU16<kHistogramWidth>(v); }
};
static_assert(sizeof(TuvoConfigBlock) == 796, "TuvoConfigBlock must be 796 bytes");
static_assert(std::is_trivially_copyable<TuvoConfigBlock>::value, "kept and copied as raw bytes");
static_assert(std::is_standard_layout<TuvoConfigBlock>::value, "raw bytes at offset 0");
