#pragma once

#include "loggers/headers/loggerconfigblock.h"
#include "loggers/headers/p1headerfields.h"

// Configuration and status header of the p1Lcd family (model code 17): the first 512 bytes of
// its data file and of every saved copy. Samples follow at byte 512.
struct P1LcdConfigBlock : LoggerConfigBlock<512>, P1HeaderFields<P1LcdConfigBlock>
{
    static constexpr quint8 kModelCode = 17;

    static constexpr int kConfig68 = 68;          // uint32, written as 1
    static constexpr int kCalibCoef = 120;        // float32[7], lowest order first
    static constexpr int kCalibCoefCount = 7;
    static constexpr int kLcdMenu = 148;          // uint16
    static constexpr int kStartButtonDelay = 150; // uint8, seconds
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
    static constexpr int kName1 = 248;            // char[11], user initials
    static constexpr int kName1Width = 11;
    static constexpr int kConfigDate = 259;       // short date
    static constexpr int kStatus2 = 276;          // uint32, 0xFFFFFFFF = never written
    static constexpr int kReassessmentStart = 280;// uint16
    static constexpr int kReassessmentStop = 282; // uint16
    static constexpr int kFirmwareRevision = 286; // char
    static constexpr int kGmtCode = 287;          // bits
    static constexpr int kVBatt = 288;            // uint16, hundredths of a volt
    static constexpr int kConfig290 = 290;        // uint8
    static constexpr int kNbBookmarks = 291;      // uint8
    static constexpr int kBookmarks = 292;        // uint16[8]
    static constexpr int kBookmarkCount = 8;
    static constexpr int kConfig308 = 308;        // uint8
    static constexpr int kPdf = 310;              // PDF field table: offsets 310-473, lengths 474-510
    static constexpr int kPdfSize = 201;
    static constexpr int kGraphHeight = 318;      // uint16 inside the PDF field table
    static constexpr int kHistogramWidth = 444;   // uint16, length of the longest histogram bar

    // The verification after programming compares this many leading bytes with the snapshot.
    static constexpr int kVerifiedBytes = 70;
    // A configuration write: the header, then 0xFF up to this size (16 bytes short of 64 KiB).
    static constexpr int kWrittenSize = 65520;
    // Battery needed for programming, hundredths of a volt.
    static constexpr quint16 kMinConfigureVBatt = 270;
    // Battery voltages from which the status panel shows 4, 3, 2 and 1 bars.
    static constexpr quint16 kBatterySteps[4] = { 290, 280, 270, 260 };
    // A minimum of 8100 marks a logger that awaits its calibration.
    static constexpr qint16 kAwaitsCalibration = 8100;
    static constexpr auto& kDefaultPolynomialBits = kLcdDefaultPolynomialBits;
    // Measuring range in whole degrees Celsius; the cryogenic variants reach lower.
    static constexpr qint16 kRangeMax = 80;
    static constexpr qint16 kRangeMin = -40;
    static constexpr qint16 kCryogenicRangeMin = -100;

    // Model bits of the state word (the common ones are in LoggerConfigBlock).
    static constexpr quint32 kStatusNewRecordBit = 1u << 13; // 9.5, set in a new record
    static constexpr quint32 kStatusCryogenic = 1u << 27;    // 11.3, range -100 to 80
    // Byte 11 bits 1-4, which the configuration tab clears (internal temperature only).
    static constexpr quint32 kStatusChannelBits = 0x1Eu << 24;
    // status2 bit 0: the reassessment window applies.
    static constexpr quint32 kStatus2Reassessment = 1u << 0;

    // The fields every p1 header has come from P1HeaderFields, by the offsets above.
    quint32 Config68() const { return U32<kConfig68>(); }
    void SetConfig68(quint32 v) { SetU32<kConfig68>(v); }

    quint16 LcdMenu() const { return U16<kLcdMenu>(); }
    void SetLcdMenu(quint16 v) { SetU16<kLcdMenu>(v); }

    // Zeroes status2 and the window (bytes 276-283), as reading a logger always does.
    void ClearReassessment() { std::memset(raw + kStatus2, 0, 8); }

    quint8 Config290() const { return U8<kConfig290>(); }
    void SetConfig290(quint8 v) { SetU8<kConfig290>(v); }
    quint8 Config308() const { return U8<kConfig308>(); }
    void SetConfig308(quint8 v) { SetU8<kConfig308>(v); }

    quint16 GraphHeight() const { return U16<kGraphHeight>(); }
    void SetGraphHeight(quint16 v) { SetU16<kGraphHeight>(v); }

    // The little-endian word at 2 (firmware x 256 + hardware) below 258: a logger whose
    // calibration polynomial the program supplies itself.
    bool NeedsDefaultPolynomial() const { return U16<kHardwareVersion>() < 258; }
    // Hardware 4 firmware 3 or later has an LCD menu.
    bool HasLcdMenu() const { return VersionWord() >= 0x0403; }
    bool BatteryAllowsConfigure() const { return VBatt() >= kMinConfigureVBatt; }
    bool AwaitsCalibration() const { return Channel().MinValue() == kAwaitsCalibration; }
    // Cryogenic variants are told by their name, anywhere in it (case-sensitive).
    static bool IsCryogenicName(const QString& name)
    {
        return name.contains(QLatin1String("LcdC")) || name.contains(QLatin1String("VintorC"));
    }
    bool IsCryogenic() const { return IsCryogenicName(DeviceName()); }

    quint16 HistogramWidth() const { return U16<kHistogramWidth>(); }
    void SetHistogramWidth(quint16 v) { SetU16<kHistogramWidth>(v); }
};
static_assert(sizeof(P1LcdConfigBlock) == 512, "P1LcdConfigBlock must be 512 bytes");
static_assert(std::is_trivially_copyable<P1LcdConfigBlock>::value, "kept and copied as raw bytes");
static_assert(std::is_standard_layout<P1LcdConfigBlock>::value, "raw bytes at offset 0");
