/*
 * Converts passwords and texts to and from scrambled bytes and hexadecimal, and copies bytes into
 * fixed fields. Scrambling and hex encoding go through Latin-1, one byte a character, whereas
 * SpacedHexToBytes returns its bytes read as UTF-8.
 */
#include "base/codecs.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <cstring>

namespace Codecs {

namespace {
// Swaps the lowest and highest bit, then inverts all eight. The step is its own inverse, so one
// function serves both directions: 0x41 becomes 0x3F, and 0x3F becomes 0x41 again.
quint8 ScrambleByte(quint8 b)
{
    const quint8 swapped = quint8((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
    return quint8(~swapped);
}

QByteArray ScrambleBytes(const QByteArray& in)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    for (int i = 0; i < in.size(); ++i)
        out[i] = char(ScrambleByte(quint8(in[i])));
    return out;
}

const char HexDigits[] = "0123456789ABCDEF";

// One hexadecimal number; 0 when the text does not read as one.
quint8 HexByte(QStringView part)
{
    bool ok = false;
    const uint value = part.toUInt(&ok, 16);
    return ok ? quint8(value & 0xFF) : 0;
}
} // namespace

QByteArray ScramblePassword(const QString& password)
{
    return ScrambleBytes(password.toLatin1());
}

QString UnscramblePassword(const QByteArray& scrambled)
{
    return QString::fromLatin1(ScrambleBytes(scrambled));
}

bool IsStorablePassword(const QString& password)
{
    for (QChar c : password) {
        // 0xFF would scramble to 00, the byte that ends a zero-terminated field, and codes above
        // it have no Latin-1 byte.
        if (c.unicode() == 0 || c.unicode() >= 0xFF)
            return false;
    }
    return true;
}

QString TextToHex(const QString& text)
{
    const QByteArray codes = text.toLatin1();
    QString hex;
    hex.reserve(codes.size() * 2);
    for (char c : codes) {
        hex.append(QLatin1Char(HexDigits[(quint8(c) >> 4) & 0x0F]));
        hex.append(QLatin1Char(HexDigits[quint8(c) & 0x0F]));
    }
    return hex;
}

QString TextToSpacedHex(const QString& text, QByteArray* buffer)
{
    const QByteArray codes = text.toLatin1();
    QString hex;
    hex.reserve(codes.size() * 3);
    for (char c : codes) {
        hex.append(QLatin1Char(HexDigits[(quint8(c) >> 4) & 0x0F]));
        hex.append(QLatin1Char(HexDigits[quint8(c) & 0x0F]));
        hex.append(QLatin1Char(' '));
    }
    // Called only to fill the buffer; its returned text is dropped.
    SpacedHexToBytes(hex, buffer);
    return hex;
}

QString SpacedHexToBytes(const QString& text, QByteArray* buffer)
{
    // Empty parts are kept and read as zero, so the closing blank of "41 42 " adds a 00.
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QByteArray bytes;
    bytes.reserve(parts.size());
    for (QStringView part : parts)
        bytes.append(char(HexByte(part)));
    CopyZeroTerminated(bytes, buffer);
    // The buffer receives bytes behind a zero too, but the text stops there: "41 00 42" returns
    // "A".
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QString HexToText(const QString& hex)
{
    QString text;
    text.reserve(hex.size() / 2 + 1);
    // An odd last digit is read alone: "414" gives "A" and U+0004.
    for (qsizetype i = 0; i < hex.size(); i += 2)
        text.append(QChar(HexByte(QStringView(hex).mid(i, 2))));
    return text;
}

int CopyZeroTerminated(const QByteArray& bytes, QByteArray* field)
{
    if (!field || field->isEmpty())
        return 0;
    // One byte is held back for the zero, so a field of 4 takes at most 3.
    const int count = int(std::min<qsizetype>(bytes.size(), field->size() - 1));
    char* out = field->data();
    if (count > 0)
        std::memcpy(out, bytes.constData(), size_t(count));
    out[count] = '\0';
    return count;
}

int ZeroTerminatedLength(const QByteArray& bytes, int maxLength)
{
    // A negative maximum counts as 0.
    const qsizetype limit = std::min<qsizetype>(bytes.size(), std::max(maxLength, 0));
    const void* zero = std::memchr(bytes.constData(), 0, size_t(limit));
    return zero ? int(static_cast<const char*>(zero) - bytes.constData()) : int(limit);
}

} // namespace Codecs
