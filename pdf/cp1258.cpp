#include "pdf/cp1258.h"

#include <QtAlgorithms>

namespace Cp1258 {

namespace {

// Unicode code points of the bytes 0x80 to 0xFF; 0 where the code page has no character.
constexpr char16_t HighHalf[128] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0, 0x2039, 0x0152, 0, 0, 0,                 // 88
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0, 0x203A, 0x0153, 0, 0, 0x0178,            // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF,
    0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF,
    0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,
};

// The byte of one character, or 0 when the code page has none.
char ByteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == 0 ? 0 : char(u);
    for (int i = 0; i < 128; ++i) {
        if (HighHalf[i] == u)
            return char(0x80 + i);
    }
    return 0;
}

// Bytes for a character that has no byte of its own: its base letter composed with those of its
// marks that the code page holds precomposed (circumflex, breve, horn...), followed by the other
// marks, each of which must have a byte of its own (the tone marks). Empty when that fails.
QByteArray Decomposed(QChar c)
{
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = parts.at(0);
    const QString marks = parts.mid(1);
    if (marks.isEmpty() || marks.size() > 4)
        return {};
    // Larger sets of composed marks first, so "ệ" becomes "ê" + dot below rather than failing.
    const int subsets = 1 << marks.size();
    for (int size = int(marks.size()); size >= 0; --size) {
        for (int mask = 0; mask < subsets; ++mask) {
            if (int(qPopulationCount(quint32(mask))) != size)
                continue;
            QString composed(base);
            QString rest;
            for (int i = 0; i < marks.size(); ++i)
                (mask & (1 << i) ? composed : rest).append(marks.at(i));
            composed = composed.normalized(QString::NormalizationForm_C);
            if (composed.size() != 1 || ByteOf(composed.at(0)) == 0)
                continue;
            QByteArray bytes(1, ByteOf(composed.at(0)));
            for (const QChar mark : rest) {
                const char byte = ByteOf(mark);
                if (byte == 0)
                    break;
                bytes.append(byte);
            }
            if (bytes.size() == rest.size() + 1)
                return bytes;
        }
    }
    return {};
}

} // namespace

QByteArray Encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Composed input first, so that a letter typed as base + marks is encoded like a typed one.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()) {
            ++i;
            out.append('?');
            continue;
        }
        const char byte = ByteOf(c);
        if (byte != 0) {
            out.append(byte);
            continue;
        }
        const QByteArray bytes = Decomposed(c);
        out.append(bytes.isEmpty() ? QByteArray("?") : bytes);
    }
    return out;
}

} // namespace Cp1258
