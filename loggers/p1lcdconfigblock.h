#pragma once

#include "loggers/loggerconfigblock.h"

// Configuration and status header of the p1Lcd family (model code 17): the first 512 bytes of
// its data file and of every saved copy. Samples follow at byte 512.
struct P1LcdConfigBlock : LoggerConfigBlock<512>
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

    // The verification after programming compares this many leading bytes with the snapshot.
    static constexpr int kVerifiedBytes = 70;
    // Battery needed for programming, hundredths of a volt.
    static constexpr quint16 kMinConfigureVBatt = 270;

    // Model bits of the state word (the common ones are in LoggerConfigBlock).
    static constexpr quint32 kStatusNewRecordBit = 1u << 13; // 9.5, set in a new record
    static constexpr quint32 kStatusCryogenic = 1u << 27;    // 11.3, range -100 to 80
    // status2 bit 0: the reassessment window applies.
    static constexpr quint32 kStatus2Reassessment = 1u << 0;

    quint32 Config68() const { return U32<kConfig68>(); }
    void SetConfig68(quint32 v) { SetU32<kConfig68>(v); }

    float CalibCoef(int i) const { return At<float, kCalibCoef, kCalibCoefCount>(i); }
    void SetCalibCoef(int i, float v) { SetAt<float, kCalibCoef, kCalibCoefCount>(i, v); }

    quint16 LcdMenu() const { return U16<kLcdMenu>(); }
    void SetLcdMenu(quint16 v) { SetU16<kLcdMenu>(v); }
    quint8 StartButtonDelay() const { return U8<kStartButtonDelay>(); }
    void SetStartButtonDelay(quint8 v) { SetU8<kStartButtonDelay>(v); }
    quint8 Language() const { return U8<kLanguage>(); }
    void SetLanguage(quint8 v) { SetU8<kLanguage>(v); }
    char DecimalChar() const { return char(U8<kDecimalChar>()); }
    void SetDecimalChar(char v) { SetU8<kDecimalChar>(quint8(v)); }
    QDate CalDate() const { return ShortDate<kCalDate>(); }
    void SetCalDate(const QDate& d) { SetShortDate<kCalDate>(d); }
    QDate CalDue() const { return ShortDate<kCalDue>(); }
    void SetCalDue(const QDate& d) { SetShortDate<kCalDue>(d); }
    char SeparatorChar() const { return char(U8<kSeparatorChar>()); }
    void SetSeparatorChar(char v) { SetU8<kSeparatorChar>(quint8(v)); }
    quint32 PdfFileSize() const { return U32<kPdfFileSize>(); }
    void SetPdfFileSize(quint32 v) { SetU32<kPdfFileSize>(v); }

    QString DeviceName() const { return Text<kDeviceName, kDeviceNameWidth>(); }
    void SetDeviceName(const QString& s) { SetText<kDeviceName, kDeviceNameWidth>(s); }
    QString Serial() const { return Text<kSerial, kSerialWidth>(); }
    void SetSerial(const QString& s) { SetText<kSerial, kSerialWidth>(s); }
    QString Description() const { return Text<kDescription, kDescriptionWidth>(); }
    void SetDescription(const QString& s) { SetText<kDescription, kDescriptionWidth>(s); }
    // Scrambled password bytes; empty when the field holds no password (first byte 0 or 0xFF).
    bool HasPassword() const { return PasswordPresent<kPassword, kPasswordWidth>(); }
    QByteArray PasswordBytes() const { return PasswordField<kPassword, kPasswordWidth>(); }
    void SetPasswordBytes(const QByteArray& b) { SetTextBytes<kPassword, kPasswordWidth>(b); }
    QString Name1() const { return Text<kName1, kName1Width>(); }
    void SetName1(const QString& s) { SetText<kName1, kName1Width>(s); }
    QDate ConfigDate() const { return ShortDate<kConfigDate>(); }
    void SetConfigDate(const QDate& d) { SetShortDate<kConfigDate>(d); }

    quint32 Status2() const { return U32<kStatus2>(); }
    void SetStatus2(quint32 v) { SetU32<kStatus2>(v); }
    quint16 ReassessmentStart() const { return U16<kReassessmentStart>(); }
    void SetReassessmentStart(quint16 v) { SetU16<kReassessmentStart>(v); }
    quint16 ReassessmentStop() const { return U16<kReassessmentStop>(); }
    void SetReassessmentStop(quint16 v) { SetU16<kReassessmentStop>(v); }
    // The window fields hold something usable: status2 was written, neither index is 0xFFFF,
    // the stop index is not 0 and the start lies before the stop.
    bool ReassessmentFieldsValid() const
    {
        return Status2() != 0xFFFFFFFFu && ReassessmentStart() != 0xFFFF
            && ReassessmentStop() != 0xFFFF && ReassessmentStop() != 0
            && ReassessmentStart() < ReassessmentStop();
    }
    // Zeroes status2 and the window (bytes 276-283), as reading a logger always does.
    void ClearReassessment() { std::memset(raw + kStatus2, 0, 8); }

    char FirmwareRevision() const { return char(U8<kFirmwareRevision>()); }
    void SetFirmwareRevision(char v) { SetU8<kFirmwareRevision>(quint8(v)); }
    quint8 GmtCode() const { return U8<kGmtCode>(); }
    void SetGmtCode(quint8 v) { SetU8<kGmtCode>(v); }
    quint16 VBatt() const { return U16<kVBatt>(); }
    void SetVBatt(quint16 v) { SetU16<kVBatt>(v); }
    quint8 Config290() const { return U8<kConfig290>(); }
    void SetConfig290(quint8 v) { SetU8<kConfig290>(v); }
    quint8 NbBookmarks() const { return U8<kNbBookmarks>(); }
    void SetNbBookmarks(quint8 v) { SetU8<kNbBookmarks>(v); }
    quint16 Bookmark(int i) const { return At<quint16, kBookmarks, kBookmarkCount>(i); }
    void SetBookmark(int i, quint16 v) { SetAt<quint16, kBookmarks, kBookmarkCount>(i, v); }
    quint8 Config308() const { return U8<kConfig308>(); }
    void SetConfig308(quint8 v) { SetU8<kConfig308>(v); }

    quint8* Pdf() { return Region<kPdf, kPdfSize>(); }
    const quint8* Pdf() const { return Region<kPdf, kPdfSize>(); }
    quint16 GraphHeight() const { return U16<kGraphHeight>(); }
    void SetGraphHeight(quint16 v) { SetU16<kGraphHeight>(v); }

    // The little-endian word at 2 (firmware x 256 + hardware) below 258: a logger whose
    // calibration polynomial the program supplies itself.
    bool NeedsDefaultPolynomial() const { return U16<kHardwareVersion>() < 258; }
    // Hardware 4 firmware 3 or later has an LCD menu.
    bool HasLcdMenu() const { return VersionWord() >= 0x0403; }
};
static_assert(sizeof(P1LcdConfigBlock) == 512, "P1LcdConfigBlock must be 512 bytes");
static_assert(std::is_trivially_copyable<P1LcdConfigBlock>::value, "kept and copied as raw bytes");
static_assert(std::is_standard_layout<P1LcdConfigBlock>::value, "raw bytes at offset 0");
