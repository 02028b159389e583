/*
 * Converts header texts to bytes of limited length and back. Encode picks Latin-1 or UTF-8 from
 * the characters alone and stores no mark of the choice, so Decode has to infer it from the bytes.
 */
#include "loggers/headers/headertext.h"

#include <QStringDecoder>

#include <algorithm>

namespace HeaderText {

QByteArray Encode(const QString& text, int maxBytes)
{
    // The text ends at its first NUL character; what follows is not stored.
    const qsizetype end = text.indexOf(QChar(0));
    const QStringView kept = QStringView(text).left(end < 0 ? text.size() : end);
    const bool latin1 = std::all_of(kept.begin(), kept.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1)
        return kept.toLatin1().left(qMax(0, maxBytes));
    return Utf8Within(kept, maxBytes);
}

QByteArray Utf8Within(QStringView text, int maxBytes)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Stops at the first character that does not fit, even if a later, shorter one would:
        // "Łód" in 4 bytes keeps "Łó".
        if (bytes.size() + character.size() > maxBytes)
            break;
        bytes += character;
        i += length;
    }
    return bytes;
}

QString Decode(const QByteArray& bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        // Stateless makes a sequence cut off at the end an error instead of input to be continued,
        // so a Latin-1 text ending in 0xE9 falls through to fromLatin1.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

QString Fitted(const QString& text, int maxBytes)
{
    return Decode(Encode(text, maxBytes));
}

} // namespace HeaderText
