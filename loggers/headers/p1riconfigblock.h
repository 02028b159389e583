#pragma once

#include "loggers/headers/loggerconfigblock.h"
#include "loggers/headers/p1dualchannelfields.h"

// Configuration and status header of the p1Ri family (model code 16): the first 784 bytes of
// its data file. Bytes 784-1023 are 0xFF; samples follow at 1024. Each channel occupies 80
// bytes: a sensor byte, three unused bytes, the 48-byte channel block and seven coefficients.
struct P1RiConfigBlock : LoggerConfigBlock<784>, P1DualChannelFields<P1RiConfigBlock>
{
    static constexpr quint8 kModelCode = 16;

    static constexpr int kSensorType = 68;         // bits, first channel sensors
    static constexpr int kCalibCoef = 120;         // float32[7], first channel
    static constexpr int kCalibCoefCount = 7;
    static constexpr int kIntHumSensorType = 148;  // bits, second channel sensors
    static constexpr int kIntHumChannel = 152;     // second channel block
    static constexpr int kIntHumCalibCoef = 200;   // float32[7]
    static constexpr int kIntHumCalibCoefCount = 7;
    static constexpr int kNbReset = 228;           // uint8
    static constexpr int kStartButtonDelay = 230;  // uint8
    static constexpr int kLanguage = 231;          // uint8
    static constexpr int kDecimalChar = 232;       // char
    static constexpr int kCalDate = 233;           // short date
    static constexpr int kCalDue = 236;            // short date
    static constexpr int kSeparatorChar = 239;     // char
    static constexpr int kPdfFileSize = 240;       // uint32
    static constexpr int kDeviceName = 244;        // char[17]
    static constexpr int kDeviceNameWidth = 17;
    static constexpr int kSerial = 261;            // char[17]
    static constexpr int kSerialWidth = 17;
    static constexpr int kDescription = 278;       // char[33]
    static constexpr int kDescriptionWidth = 33;
    static constexpr int kPassword = 311;          // char[17], scrambled
    static constexpr int kPasswordWidth = 17;
    static constexpr int kFirmwareRevision = 328;  // char
    static constexpr int kGmtCode = 329;           // bits
    static constexpr int kVBatt = 330;             // uint16, hundredths of a volt
    static constexpr int kConfig332 = 332;         // uint8
    static constexpr int kNbBookmarks = 333;       // uint8
    static constexpr int kBookmarks = 334;         // uint16[8]
    static constexpr int kBookmarkCount = 8;
    static constexpr int kBattConsumption = 350;   // uint16
    static constexpr int kPdf = 352;               // PdfFieldRecord, first page
    static constexpr int kPdfSize = 202;
    static constexpr int kGraphHeight = 360;      // uint16, line-graph height of the report
    static constexpr int kHistogramWidth = 486;   // uint16, length of the longest histogram bar
    static constexpr int kPdf2 = 554;              // PdfFieldRecord, second page
    static constexpr int kPdf2Size = 202;
    static constexpr int kStatus2 = 756;           // uint32
    static constexpr int kReassessmentStart = 760; // uint16
    static constexpr int kReassessmentStop = 762;  // uint16
    static constexpr int kName1 = 764;             // char[12], user initials
    static constexpr int kName1Width = 12;
    static constexpr int kConfigDate = 776;        // short date
    static constexpr int kBattLevel = 782;         // uint16

    static constexpr quint16 kMinConfigureVBatt = 270;
    static constexpr quint16 kBatterySteps[4] = { 290, 280, 270, 260 };
    static constexpr quint16 kBattUsedUp = 7006;
    static constexpr qint16 kAwaitsCalibration = 8100;

    // Model bits of the state word.
    static constexpr quint32 kStatusPdfFullRange = 1u << 9;    // 9.1
    static constexpr quint32 kStatusManualRestart = 1u << 13;  // 9.5
    static constexpr quint32 kStatusManualAlarmReset = 1u << 15; // 9.7
    static constexpr quint32 kStatusSingleValue = 1u << 27;    // 11.3
    static constexpr quint32 kStatusLedOnDemand = 1u << 28;    // 11.4
    static constexpr quint32 kStatus2Reassessment = 1u << 0;
    // Bits of the sensor bytes.
    static constexpr quint8 kSensorNew = 0x01;
    static constexpr quint8 kSensorSts40 = 0x04;
    static constexpr quint8 kSensorSht40 = 0x08;

    // Default first-channel polynomial for firmware before 0x0113, as IEEE bit patterns.
    static constexpr quint32 kDefaultPolynomialBits[7] = {
        0x43029947, 0xBCE6A8FC, 0x363D6381, 0xACECC1D1, 0xA9054566, 0x223961C9, 0x9AA1497E,
    };

    // The fields of every two-channel p1 header come from P1DualChannelFields, by the offsets
    // above.
    quint8 SensorType() const { return U8<kSensorType>(); }
    void SetSensorType(quint8 v) { SetU8<kSensorType>(v); }

    quint8 Config332() const { return U8<kConfig332>(); }
    void SetConfig332(quint8 v) { SetU8<kConfig332>(v); }

    // Zeroes status2 and the window (bytes 756-763), as reading a logger file does.
    void ClearReassessment() { std::memset(raw + kStatus2, 0, 8); }

    quint16 BattLevel() const { return U16<kBattLevel>(); }
    void SetBattLevel(quint16 v) { SetU16<kBattLevel>(v); }

    // Variants, told apart by the device name (case-sensitive) and the hardware version. The
    // high-temperature kind keeps the external probe in the first channel block and the ambient
    // temperature in the second; the others keep humidity in the second.
    static bool IsHighTemperatureName(const QString& name)
    {
        return name.endsWith(QLatin1String("HT")) || name.endsWith(QLatin1String("KR High T"));
    }
    bool IsHighTemperature() const { return IsHighTemperatureName(DeviceName()); }
    bool IsHardware6() const { return HardwareVersion() >= 6 && !IsHighTemperature(); }
    // A high-temperature logger whose second (ambient) sensor is switched on: its second channel
    // holds the ambient temperature.
    bool SecondSensorOn() const { return IsHighTemperature() && (IntHumSensorType() & kSensorSts40); }
    // A second channel is recorded, and the logger's PDF has a second page for it: the humidity
    // sensor, or the ambient-temperature sensor of a high-temperature logger.
    bool HasSecondChannel() const { return StatusBit(kStatusIntHum) || SecondSensorOn(); }

    // Firmware and version rules.
    bool NeedsDefaultPolynomial() const { return VersionWord() < 0x0113; }
    bool HasManualAlarmResetOption() const { return VersionWord() >= 0x0302; }
    bool HasLargeMemory() const { return HardwareVersion() >= 5; }
    // A configuration write: the header, then 0xFF up to this size.
    static constexpr int kWrittenSize = 65520;
    static constexpr int kLargeWrittenSize = 135168;
    int WrittenSize() const { return HasLargeMemory() ? kLargeWrittenSize : kWrittenSize; }

    // The verification after programming compares every byte with the snapshot; the first byte
    // that differs, -1 when none does.
    bool SameConfigurationAs(const P1RiConfigBlock& other) const { return FirstDifferenceFrom(other) < 0; }
    int FirstDifferenceFrom(const P1RiConfigBlock& other) const
    {
        for (int i = 0; i < kSize; ++i)
            if (raw[i] != other.raw[i])
                return i;
        return -1;
    }

    quint16 GraphHeight() const { return U16<kGraphHeight>(); }
    void SetGraphHeight(quint16 v) { SetU16<kGraphHeight>(v); }
    quint16 HistogramWidth() const { return U16<kHistogramWidth>(); }
    void SetHistogramWidth(quint16 v) { SetU16<kHistogramWidth>(v); }
};
static_assert(sizeof(P1RiConfigBlock) == 784, "P1RiConfigBlock must be 784 bytes");
static_assert(std::is_trivially_copyable<P1RiConfigBlock>::value, "kept and copied as raw bytes");
static_assert(std::is_standard_layout<P1RiConfigBlock>::value, "raw bytes at offset 0");
