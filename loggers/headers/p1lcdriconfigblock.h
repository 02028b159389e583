#pragma once

#include "loggers/headers/loggerconfigblock.h"
#include "loggers/headers/p1dualchannelfields.h"

// Configuration and status header of the p1LcdRi family (model code 18): the first 928 bytes of
// its data file and of every saved copy. Bytes 928-1023 are 0xFF; samples follow at 1024 (512
// for old firmware, see SampleOffset()).
struct P1LcdRiConfigBlock : LoggerConfigBlock<928>, P1DualChannelFields<P1LcdRiConfigBlock>
{
    static constexpr quint8 kModelCode = 18;

    static constexpr int kSensorType = 68;        // bits, sensors fitted
    static constexpr int kCalibCoef = 120;        // float32[7]; element 0 also the user offset
    static constexpr int kCalibCoefCount = 7;
    static constexpr int kLcdMenu = 148;          // uint16
    static constexpr int kStartButtonDelay = 150; // uint8
    static constexpr int kLanguage = 151;         // uint8
    static constexpr int kDecimalChar = 152;      // char
    static constexpr int kCalDate = 153;          // short date
    static constexpr int kCalDue = 156;           // short date
    static constexpr int kSeparatorChar = 159;    // char
    static constexpr int kPdfFileSize = 160;      // uint32
    static constexpr int kDeviceName = 164;       // char[17]
    static constexpr int kDeviceNameWidth = 17;
    static constexpr int kSerial = 181;           // char[17]
    static constexpr int kSerialWidth = 17;
    static constexpr int kDescription = 198;      // char[33]
    static constexpr int kDescriptionWidth = 33;
    static constexpr int kPassword = 231;         // char[17], scrambled
    static constexpr int kPasswordWidth = 17;
    static constexpr int kStatus2 = 248;          // uint32
    static constexpr int kName1 = 252;            // char[11], user initials
    static constexpr int kName1Width = 11;
    static constexpr int kConfigDate = 263;       // short date
    static constexpr int kText267 = 267;          // char[15], not used; first byte 0 when new
    static constexpr int kText267Width = 15;
    static constexpr int kReassessmentStart = 282;// uint16, sampling intervals
    static constexpr int kReassessmentStop = 284; // uint16
    static constexpr int kFirmwareRevision = 286; // char
    static constexpr int kGmtCode = 287;          // bits
    static constexpr int kVBatt = 288;            // uint16, hundredths of a volt
    static constexpr int kConfig290 = 290;        // uint8
    static constexpr int kNbBookmarks = 291;      // uint8
    static constexpr int kBookmarks = 292;        // uint16[8]
    static constexpr int kBookmarkCount = 8;
    static constexpr int kConfig308 = 308;        // uint16
    static constexpr int kPdf = 310;              // PdfFieldRecord, first channel
    static constexpr int kPdfSize = 202;
    static constexpr int kGraphHeight = 318;      // uint16, line-graph height of the report
    static constexpr int kHistogramWidth = 444;   // uint16, length of the longest histogram bar
    static constexpr int kIntHumSensorType = 512; // bits, same layout as sensorType
    static constexpr int kIntHumChannel = 516;    // second channel block (humidity)
    static constexpr int kIntHumCalibCoef = 564;  // float32[2]
    static constexpr int kIntHumCalibCoefCount = 2;
    // Light channel block: its range (598, 600) is the light range in lux, which the firmware
    // keeps; its alarm block (from 602) holds the light levels, delays and counters.
    static constexpr int kIntLightChannel = 596;
    static constexpr int kPdf2 = 672;             // PdfFieldRecord, second channel, or the RTD table
    static constexpr int kPdf2Size = 202;
    static constexpr int kRtdCount = 672;         // uint16
    static constexpr int kRtdRefs = 674;          // int16[32], hundredths of a degree
    static constexpr int kRtdRaws = 738;          // int16[32]
    static constexpr int kRtdPoints = 32;
    static constexpr int kNbReset = 874;          // uint8
    static constexpr int kRtdRef = 876;           // uint32
    static constexpr int kRtdCur = 880;           // uint32
    static constexpr int kRecNbLoop = 884;        // uint16
    static constexpr int kBattConsumption = 886;  // uint16; 7006 or more is used up
    static constexpr int kBattLevel = 888;        // uint8, percent
    static constexpr int kNbLoop = 890;           // uint16
    static constexpr int kPdfRangeMax = 898;      // int16, whole degrees Celsius
    static constexpr int kPdfRangeMin = 900;      // int16
    static constexpr int kProfileId = 920;        // char[8]
    static constexpr int kProfileIdWidth = 8;

    // The verification after programming compares bytes 0-511 except the sensor byte, which the
    // logger rewrites with its own sensors.
    static constexpr int kVerifiedBytes = 512;
    // A configuration write: the header, then 0xFF up to this size.
    static constexpr int kWrittenSize = 65520;
    static constexpr quint16 kMinConfigureVBatt = 250;
    // Battery voltages from which the status panel shows 4, 3, 2 and 1 bars.
    static constexpr quint16 kBatterySteps[4] = { 290, 270, 250, 230 };
    static constexpr auto& kDefaultPolynomialBits = kLcdDefaultPolynomialBits;
    static constexpr quint16 kBattUsedUp = 7006;
    // A temperature minimum of 8100 marks a logger that awaits its calibration.
    static constexpr qint16 kAwaitsCalibration = 8100;

    // Model bits of the state word.
    static constexpr quint32 kStatusPdfFullRange = 1u << 9;  // 9.1
    static constexpr quint32 kStatusExternalProbe = 1u << 13;// 9.5
    static constexpr quint32 kStatusIntLight = 1u << 27;     // 11.3, light channel
    static constexpr quint32 kStatusManualRestart = 1u << 28;// 11.4
    // Bits of status2.
    static constexpr quint32 kStatus2Reassessment = 1u << 0;
    static constexpr quint32 kStatus2LoopMode = 1u << 1;
    static constexpr quint32 kStatus2LoopWrapped = 1u << 2;
    static constexpr quint32 kStatus2Bit3 = 1u << 3;
    static constexpr quint32 kStatus2AlarmBeep = 1u << 4;
    static constexpr quint32 kStatus2TripMode = 1u << 5;
    static constexpr quint32 kStatus2PdfSetRange = 1u << 7;
    // lcdMenu bit 11: the display switches itself off ("LCD always on" unchecked).
    static constexpr quint16 kLcdMenuDisplayOff = 1u << 11;
    // Bits of sensorType.
    static constexpr quint8 kSensorIntNtc = 0x01;
    static constexpr quint8 kSensorExtNtc = 0x02;
    static constexpr quint8 kSensorIntSts40 = 0x04;
    static constexpr quint8 kSensorIntSht40 = 0x08;
    static constexpr quint8 kSensorExtRtd = 0x10;
    static constexpr quint8 kSensorExtSts40 = 0x40;

    // The fields of every two-channel p1 header come from P1DualChannelFields, by the offsets
    // above.
    quint8 SensorType() const { return U8<kSensorType>(); }
    void SetSensorType(quint8 v) { SetU8<kSensorType>(v); }

    quint16 LcdMenu() const { return U16<kLcdMenu>(); }
    void SetLcdMenu(quint16 v) { SetU16<kLcdMenu>(v); }

    bool Status2Bit(quint32 mask) const { return (Status2() & mask) == mask; }
    void SetStatus2Bit(quint32 mask, bool on) { SetStatus2(on ? (Status2() | mask) : (Status2() & ~mask)); }

    QString Text267() const { return Text<kText267, kText267Width>(); }
    void SetText267(const QString& s) { SetText<kText267, kText267Width>(s); }

    quint8 Config290() const { return U8<kConfig290>(); }
    void SetConfig290(quint8 v) { SetU8<kConfig290>(v); }
    quint16 Config308() const { return U16<kConfig308>(); }
    void SetConfig308(quint16 v) { SetU16<kConfig308>(v); }

    ChannelConfigBlock IntLight() { return ChannelConfigBlock(Region<kIntLightChannel, 48>()); }
    ConstChannelConfigBlock IntLight() const
    {
        return ConstChannelConfigBlock(Region<kIntLightChannel, 48>());
    }

    // RTD correction table (external RTD probe variants), in place of the second PDF record.
    bool HasRtdTable() const { return DeviceName().endsWith(QLatin1String("EL")); }
    quint16 RtdCount() const { return U16<kRtdCount>(); }
    void SetRtdCount(quint16 v) { SetU16<kRtdCount>(v); }
    qint16 RtdReference(int i) const { return At<qint16, kRtdRefs, kRtdPoints>(i); }
    void SetRtdReference(int i, qint16 v) { SetAt<qint16, kRtdRefs, kRtdPoints>(i, v); }
    qint16 RtdRaw(int i) const { return At<qint16, kRtdRaws, kRtdPoints>(i); }
    void SetRtdRaw(int i, qint16 v) { SetAt<qint16, kRtdRaws, kRtdPoints>(i, v); }

    quint32 RtdRef() const { return U32<kRtdRef>(); }
    void SetRtdRef(quint32 v) { SetU32<kRtdRef>(v); }
    quint32 RtdCur() const { return U32<kRtdCur>(); }
    void SetRtdCur(quint32 v) { SetU32<kRtdCur>(v); }
    quint16 RecNbLoop() const { return U16<kRecNbLoop>(); }
    void SetRecNbLoop(quint16 v) { SetU16<kRecNbLoop>(v); }
    quint8 BattLevel() const { return U8<kBattLevel>(); }
    void SetBattLevel(quint8 v) { SetU8<kBattLevel>(v); }
    quint16 NbLoop() const { return U16<kNbLoop>(); }
    void SetNbLoop(quint16 v) { SetU16<kNbLoop>(v); }
    qint16 PdfRangeMax() const { return I16<kPdfRangeMax>(); }
    void SetPdfRangeMax(qint16 v) { SetI16<kPdfRangeMax>(v); }
    qint16 PdfRangeMin() const { return I16<kPdfRangeMin>(); }
    void SetPdfRangeMin(qint16 v) { SetI16<kPdfRangeMin>(v); }
    QString ProfileId() const { return Text<kProfileId, kProfileIdWidth>(); }
    void SetProfileId(const QString& s) { SetText<kProfileId, kProfileIdWidth>(s); }

    // Values stored per record: 1 for a temperature-only logger (bit 11.0 or 11.1), else 2 with
    // the humidity sensor (11.2), else 0; one more with the light channel (11.3).
    int ValuesPerRecord() const
    {
        int count = StatusBit(kStatusIntTemp) || StatusBit(kStatusExtTemp) ? 1
            : StatusBit(kStatusIntHum)                                     ? 2
                                                                           : 0;
        if (StatusBit(kStatusIntLight))
            ++count;
        return count;
    }

    // The calibration is unusable when it is marked in use but coefficient 0 is 100.0 or more;
    // reading the logger then clears it.
    bool CalibrationInvalid() const
    {
        return (Channel().AlarmStatus() & ChannelConfigBlock::kStatusCalibrated) && CalibCoef(0) >= 100.0f;
    }

    // Firmware and version rules.
    int SampleOffset() const { return VersionWord() < 0x0114 ? 512 : 1024; }
    // A 512-byte header ends before the loop counters: samples lie where they would stand.
    bool HasLoopCounters() const { return SampleOffset() >= kNbLoop + 2; }
    // Hardware 1 before firmware 23 (firmware 15 aside) gets the default temperature polynomial.
    bool NeedsDefaultPolynomial() const
    {
        return HardwareVersion() == 1 && FirmwareVersion() < 23 && FirmwareVersion() != 15;
    }
    bool HasLcdMenuButton() const { return VersionWord() >= 0x0118 || VersionWord() == 0x0101; }
    bool HasLoopOption() const { return VersionWord() >= 0x0508; }
    bool HasLcdAlwaysOnOption() const { return VersionWord() >= 0x0507; }

    // Whether the configuration part of this header matches the snapshot taken before writing,
    // and the first byte where it does not (-1 when it does).
    bool SameConfigurationAs(const P1LcdRiConfigBlock& other) const { return FirstDifferenceFrom(other) < 0; }
    int FirstDifferenceFrom(const P1LcdRiConfigBlock& other) const
    {
        for (int i = 0; i < kVerifiedBytes; ++i)
            if (i != kSensorType && raw[i] != other.raw[i])
                return i;
        return -1;
    }

    quint16 GraphHeight() const { return U16<kGraphHeight>(); }
    void SetGraphHeight(quint16 v) { SetU16<kGraphHeight>(v); }
    quint16 HistogramWidth() const { return U16<kHistogramWidth>(); }
    void SetHistogramWidth(quint16 v) { SetU16<kHistogramWidth>(v); }
};
static_assert(sizeof(P1LcdRiConfigBlock) == 928, "P1LcdRiConfigBlock must be 928 bytes");
static_assert(std::is_trivially_copyable<P1LcdRiConfigBlock>::value, "kept and copied as raw bytes");
static_assert(std::is_standard_layout<P1LcdRiConfigBlock>::value, "raw bytes at offset 0");
