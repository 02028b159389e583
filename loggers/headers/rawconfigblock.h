#pragma once

#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/headertext.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>

// Whether the three bytes of a short date (day, month, year - 2000) hold the date: a real date
// of the years 2000 to 2255. Any other is stored as zeros, which reads back as no date.
inline bool ShortDateHolds(const QDate& date)
{
    return date.isValid() && date.year() >= 2000 && date.year() <= 2255;
}

// A fixed-size header block kept as the raw bytes that lie on the logger or in the file, with
// typed access by byte offset. Multi-byte fields are little-endian, as every logger header is.
// Offsets and widths are template arguments, so a field that would run past the block does not
// compile; array indexes are checked at run time and never leave their array.
template <int N>
struct RawConfigBlock
{
    static constexpr int kSize = N;

    // Zeroed when made: a block built field by field holds nothing but what was set.
    quint8 raw[N] {};

    void Clear() { std::memset(raw, 0, N); }

    QByteArray ToByteArray() const { return QByteArray(reinterpret_cast<const char*>(raw), N); }

    // Copies up to N bytes; returns false (block untouched) when fewer than N are given.
    bool FromByteArray(const QByteArray& bytes)
    {
        if (bytes.size() < N)
            return false;
        std::memcpy(raw, bytes.constData(), N);
        return true;
    }

    template <int Off>
    quint8 U8() const
    {
        static_assert(Off >= 0 && Off + 1 <= N, "field outside the block");
        return raw[Off];
    }
    template <int Off>
    void SetU8(quint8 value)
    {
        static_assert(Off >= 0 && Off + 1 <= N, "field outside the block");
        raw[Off] = value;
    }

    template <int Off>
    quint16 U16() const { return Load<quint16, Off>(); }
    template <int Off>
    void SetU16(quint16 value) { Store<quint16, Off>(value); }
    template <int Off>
    qint16 I16() const { return Load<qint16, Off>(); }
    template <int Off>
    void SetI16(qint16 value) { Store<qint16, Off>(value); }
    template <int Off>
    quint32 U32() const { return Load<quint32, Off>(); }
    template <int Off>
    void SetU32(quint32 value) { Store<quint32, Off>(value); }
    template <int Off>
    qint32 I32() const { return Load<qint32, Off>(); }
    template <int Off>
    void SetI32(qint32 value) { Store<qint32, Off>(value); }
    template <int Off>
    quint64 U64() const { return Load<quint64, Off>(); }
    template <int Off>
    void SetU64(quint64 value) { Store<quint64, Off>(value); }
    template <int Off>
    float F32() const { return Load<float, Off>(); }
    template <int Off>
    void SetF32(float value) { Store<float, Off>(value); }
    template <int Off>
    double F64() const { return Load<double, Off>(); }
    template <int Off>
    void SetF64(double value) { Store<double, Off>(value); }

    // Element i of an array of Count values of type T starting at Off. An index outside the array
    // reads 0 and writes nothing.
    template <typename T, int Off, int Count>
    T At(int i) const
    {
        static_assert(Off >= 0 && Off + Count * int(sizeof(T)) <= N, "array outside the block");
        if (i < 0 || i >= Count)
            return T(0);
        return qFromLittleEndian<T>(raw + Off + i * int(sizeof(T)));
    }
    template <typename T, int Off, int Count>
    void SetAt(int i, T value)
    {
        static_assert(Off >= 0 && Off + Count * int(sizeof(T)) <= N, "array outside the block");
        if (i < 0 || i >= Count)
            return;
        qToLittleEndian<T>(value, raw + Off + i * int(sizeof(T)));
    }

    // Bit b (0-7) of the byte at Off.
    template <int Off>
    bool Bit(int b) const { return (U8<Off>() >> (b & 7)) & 1; }
    template <int Off>
    void SetBit(int b, bool on)
    {
        const quint8 mask = quint8(1u << (b & 7));
        SetU8<Off>(on ? quint8(U8<Off>() | mask) : quint8(U8<Off>() & ~mask));
    }

    // Text field of Width bytes: the bytes before the first NUL, never past the field. A field
    // that erased memory left (first byte 0xFF) holds no text, so that it is shown empty and,
    // left so, is never written back as a text of its own.
    template <int Off, int Width>
    QByteArray TextBytes() const
    {
        static_assert(Off >= 0 && Width > 0 && Off + Width <= N, "text outside the block");
        if (raw[Off] == 0xFF)
            return QByteArray();
        const char* p = reinterpret_cast<const char*>(raw + Off);
        return QByteArray(p, int(qstrnlen(p, Width)));
    }
    // Stores at most Width - 1 bytes and fills the rest of the field with NUL bytes.
    template <int Off, int Width>
    void SetTextBytes(const QByteArray& bytes)
    {
        static_assert(Off >= 0 && Width > 0 && Off + Width <= N, "text outside the block");
        const int length = qMin(int(qstrnlen(bytes.constData(), bytes.size())), Width - 1);
        std::memset(raw + Off, 0, Width);
        std::memcpy(raw + Off, bytes.constData(), size_t(length));
    }
    // The headers hold Latin-1 text, or UTF-8 where Latin-1 has no form for a letter (HeaderText).
    template <int Off, int Width>
    QString Text() const { return HeaderText::Decode(TextBytes<Off, Width>()); }
    template <int Off, int Width>
    void SetText(const QString& text) { SetTextBytes<Off, Width>(HeaderText::Encode(text, Width - 1)); }

    // A password field (scrambled bytes) holds a password only when its first byte is neither
    // 0 nor 0xFF; an erased logger has 0xFF there.
    template <int Off, int Width>
    bool PasswordPresent() const
    {
        static_assert(Width > 1, "password field too small");
        return U8<Off>() != 0x00 && U8<Off>() != 0xFF;
    }
    template <int Off, int Width>
    QByteArray PasswordField() const
    {
        return PasswordPresent<Off, Width>() ? TextBytes<Off, Width>() : QByteArray();
    }

    // Short date: day, month, year - 2000. A date that the three bytes cannot hold (invalid, or
    // a year outside 2000-2255) is stored as zeros, which reads back as no date.
    template <int Off>
    QDate ShortDate() const
    {
        static_assert(Off >= 0 && Off + 3 <= N, "date outside the block");
        return QDate(2000 + raw[Off + 2], raw[Off + 1], raw[Off]);
    }
    template <int Off>
    void SetShortDate(const QDate& date)
    {
        static_assert(Off >= 0 && Off + 3 <= N, "date outside the block");
        if (!ShortDateHolds(date)) {
            std::memset(raw + Off, 0, 3);
            return;
        }
        raw[Off] = quint8(date.day());
        raw[Off + 1] = quint8(date.month());
        raw[Off + 2] = quint8(date.year() - 2000);
    }

    // Logger clock time (BcdDateTime) at Off, raw and decoded.
    template <int Off>
    BcdDateTime Bcd() const { return U64<Off>(); }
    template <int Off>
    void SetBcd(BcdDateTime value) { SetU64<Off>(value); }
    template <int Off>
    QDateTime BcdTime() const { return CBcdDateTime::Bcd2DateTime(Bcd<Off>()); }
    template <int Off>
    void SetBcdTime(const QDateTime& dateTime) { SetBcd<Off>(CBcdDateTime::DateTime2Bcd(dateTime)); }

    // Pointer to a sub-record of Width bytes (PDF field tables, channel blocks).
    template <int Off, int Width>
    quint8* Region()
    {
        static_assert(Off >= 0 && Width > 0 && Off + Width <= N, "region outside the block");
        return raw + Off;
    }
    template <int Off, int Width>
    const quint8* Region() const
    {
        static_assert(Off >= 0 && Width > 0 && Off + Width <= N, "region outside the block");
        return raw + Off;
    }

private:
    template <typename T, int Off>
    T Load() const
    {
        static_assert(Off >= 0 && Off + int(sizeof(T)) <= N, "field outside the block");
        return qFromLittleEndian<T>(raw + Off);
    }
    template <typename T, int Off>
    void Store(T value)
    {
        static_assert(Off >= 0 && Off + int(sizeof(T)) <= N, "field outside the block");
        qToLittleEndian<T>(value, raw + Off);
    }
};
