#pragma once

#include "loggers/headers/headertextfields.h"

#include <QByteArray>
#include <QDate>

// The fields that every p1 and Tuvo header holds at offsets of its own: display characters,
// calibration dates, PDF size, password, status2 and the reassessment window, firmware
// revision, time zone, battery, bookmarks and the PDF field table. Block names them by its k...
// constants (kDecimalChar, kCalDate, kPassword/kPasswordWidth, kBookmarks/kBookmarkCount,
// kPdf/kPdfSize, ...).
template <class Block>
struct LoggerHeaderFields : HeaderTextFields<Block>
{
    char DecimalChar() const { return char(this->Self().template U8<Block::kDecimalChar>()); }
    void SetDecimalChar(char v) { this->Self().template SetU8<Block::kDecimalChar>(quint8(v)); }
    char SeparatorChar() const { return char(this->Self().template U8<Block::kSeparatorChar>()); }
    void SetSeparatorChar(char v) { this->Self().template SetU8<Block::kSeparatorChar>(quint8(v)); }
    QDate CalDate() const { return this->Self().template ShortDate<Block::kCalDate>(); }
    void SetCalDate(const QDate& d) { this->Self().template SetShortDate<Block::kCalDate>(d); }
    QDate CalDue() const { return this->Self().template ShortDate<Block::kCalDue>(); }
    void SetCalDue(const QDate& d) { this->Self().template SetShortDate<Block::kCalDue>(d); }
    quint32 PdfFileSize() const { return this->Self().template U32<Block::kPdfFileSize>(); }
    void SetPdfFileSize(quint32 v) { this->Self().template SetU32<Block::kPdfFileSize>(v); }

    // Scrambled password bytes; empty when the field holds no password (first byte 0 or 0xFF).
    bool HasPassword() const
    {
        return this->Self().template PasswordPresent<Block::kPassword, Block::kPasswordWidth>();
    }
    QByteArray PasswordBytes() const
    {
        return this->Self().template PasswordField<Block::kPassword, Block::kPasswordWidth>();
    }
    void SetPasswordBytes(const QByteArray& b)
    {
        this->Self().template SetTextBytes<Block::kPassword, Block::kPasswordWidth>(b);
    }

    quint32 Status2() const { return this->Self().template U32<Block::kStatus2>(); }
    void SetStatus2(quint32 v) { this->Self().template SetU32<Block::kStatus2>(v); }
    quint16 ReassessmentStart() const { return this->Self().template U16<Block::kReassessmentStart>(); }
    void SetReassessmentStart(quint16 v) { this->Self().template SetU16<Block::kReassessmentStart>(v); }
    quint16 ReassessmentStop() const { return this->Self().template U16<Block::kReassessmentStop>(); }
    void SetReassessmentStop(quint16 v) { this->Self().template SetU16<Block::kReassessmentStop>(v); }
    // The window fields hold something usable: status2 was written, neither index is 0xFFFF,
    // the stop index is not 0 and the start lies before the stop.
    bool ReassessmentFieldsValid() const
    {
        return Status2() != 0xFFFFFFFFu && ReassessmentStart() != 0xFFFF
            && ReassessmentStop() != 0xFFFF && ReassessmentStop() != 0
            && ReassessmentStart() < ReassessmentStop();
    }

    char FirmwareRevision() const { return char(this->Self().template U8<Block::kFirmwareRevision>()); }
    void SetFirmwareRevision(char v) { this->Self().template SetU8<Block::kFirmwareRevision>(quint8(v)); }
    quint8 GmtCode() const { return this->Self().template U8<Block::kGmtCode>(); }
    void SetGmtCode(quint8 v) { this->Self().template SetU8<Block::kGmtCode>(v); }
    quint16 VBatt() const { return this->Self().template U16<Block::kVBatt>(); }
    void SetVBatt(quint16 v) { this->Self().template SetU16<Block::kVBatt>(v); }
    quint8 NbBookmarks() const { return this->Self().template U8<Block::kNbBookmarks>(); }
    void SetNbBookmarks(quint8 v) { this->Self().template SetU8<Block::kNbBookmarks>(v); }
    quint16 Bookmark(int i) const
    {
        return this->Self().template At<quint16, Block::kBookmarks, Block::kBookmarkCount>(i);
    }
    void SetBookmark(int i, quint16 v)
    {
        this->Self().template SetAt<quint16, Block::kBookmarks, Block::kBookmarkCount>(i, v);
    }

    quint8* Pdf() { return this->Self().template Region<Block::kPdf, Block::kPdfSize>(); }
    const quint8* Pdf() const { return this->Self().template Region<Block::kPdf, Block::kPdfSize>(); }
};
