/*
 * Both directions run the same byte transform and differ only in whether the Latin-1 conversion
 * comes before or after it.
 */
#include "app/codecs.h"

namespace Codecs {

namespace {
quint8 ScrambleByte(quint8 b)
{
    // 0x01 swaps to 0x80 and inverts to 0x7F; a second pass gives 0xFE, then 0x01 again.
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
} // namespace

QByteArray ScramblePassword(const QString& password)
{
    return ScrambleBytes(password.toLatin1());
}

QString UnscramblePassword(const QByteArray& scrambled)
{
    return QString::fromLatin1(ScrambleBytes(scrambled));
}

} // namespace Codecs
