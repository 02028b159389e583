/*
 * Turns bytes into keyed cipher text and back. Encryption compresses the payload where the mode
 * calls for it, puts an integrity value and then one random byte in front, runs the XOR chain over
 * that block and sets the version and flags before it in clear. Decryption undoes the steps in
 * reverse order, steered by the flags in the data, so the object's two modes matter to encryption
 * only. Both need the key bytes from SplitKey and leave their outcome in m_lastError. The string
 * forms wrap the byte forms in UTF-8 and Base64.
 */
#include "base/cstringcipher.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

constexpr int KeySize = 8;
constexpr int CompressionLevel = 9;
// The compressed form starts with the big-endian length of the data it holds.
constexpr int CompressedLengthSize = 4;
// Deflate never expands more than this; a larger claimed length is corrupt data, refused
// before anything is allocated for it.
constexpr qint64 MaxDeflateRatio = 1032;

quint16 Checksum(const QByteArray& payload)
{
    return qChecksum(QByteArrayView(payload), Qt::ChecksumIso3309);
}

QByteArray Sha1(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
}

// Uncompresses the toolkit's compressed form; false when it does not hold what it claims.
bool Uncompress(const QByteArray& compressed, QByteArray* plain)
{
    if (compressed.size() < CompressedLengthSize)
        return false;
    const quint32 claimed = qFromBigEndian<quint32>(compressed.constData());
    // qCompress turns empty input into the four length bytes alone, so a zero length followed by
    // more bytes is refused. This case must come first: qUncompress returns an empty array on
    // failure too.
    if (claimed == 0) {
        plain->clear();
        return compressed.size() == CompressedLengthSize;
    }
    // A form of 10 bytes has 6 bytes of stream and may claim at most 6 * 1032 = 6192. The 64-bit
    // product cannot wrap round.
    if (qint64(claimed) > qint64(compressed.size() - CompressedLengthSize) * MaxDeflateRatio)
        return false;
    *plain = qUncompress(compressed);
    return plain->size() == qsizetype(claimed);
}

} // namespace

CStringCipher::CStringCipher() = default;

CStringCipher::CStringCipher(quint64 key)
    : m_key(key)
    , m_hasKey(true)
{
    SplitKey();
}

void CStringCipher::SplitKey()
{
    // Without a key the array stays empty, which is what both operations test for.
    m_keyBytes.clear();
    if (!m_hasKey)
        return;
    m_keyBytes.resize(KeySize);
    // Shifting makes the order independent of the machine: key 0x0102030405060708 gives 08 07 06
    // 05 04 03 02 01.
    for (int i = 0; i < KeySize; ++i)
        m_keyBytes[i] = char((m_key >> (8 * i)) & 0xFF);
}

void CStringCipher::Chain(QByteArray& block, bool encipher) const
{
    char* data = block.data();
    const char* key = m_keyBytes.constData();
    char previous = 0;
    for (qsizetype i = 0; i < block.size(); ++i) {
        const char in = data[i];
        const char out = char(in ^ key[i % KeySize] ^ previous);
        data[i] = out;
        // The enciphered byte is fed on in both directions: the output when enciphering, the input
        // when deciphering. With key bytes 10 20, plain 41 42 becomes 51 and 42^20^51 = 33
        // (hexadecimal), and 33^20^51 gives 42 again.
        previous = encipher ? out : in;
    }
}

QByteArray CStringCipher::EncryptToByteArray(const QByteArray& plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = NoKeyError;
        return QByteArray();
    }

    quint8 flags = 0;
    QByteArray payload = plain;
    if (m_compressionMode == CompressAlways) {
        payload = qCompress(plain, CompressionLevel);
        flags |= FlagCompressed;
    } else if (m_compressionMode == CompressWhenShorter) {
        const QByteArray compressed = qCompress(plain, CompressionLevel);
        // On a tie the plain form is kept. The length bytes count as well, so very short texts
        // stay as they are.
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= FlagCompressed;
        }
    }

    QByteArray integrity;
    // The value covers the payload as it is sent, after compression, so decryption can check it
    // before it uncompresses anything.
    if (m_protectionMode == ProtectChecksum) {
        integrity.resize(ChecksumSize);
        qToBigEndian<quint16>(Checksum(payload), integrity.data());
        flags |= FlagChecksum;
    } else if (m_protectionMode == ProtectHash) {
        integrity = Sha1(payload);
        flags |= FlagHash;
    }

    QByteArray block;
    block.reserve(1 + integrity.size() + payload.size());
    // The chain carries this byte into every later one, so equal plain texts usually give
    // different cipher texts.
    block.append(char(QRandomGenerator::global()->generate64() & 0xFF));
    block.append(integrity);
    block.append(payload);
    Chain(block, true);

    QByteArray result;
    result.reserve(HeaderSize + block.size());
    result.append(char(Version));
    result.append(char(flags));
    result.append(block);
    m_lastError = NoError;
    return result;
}

QByteArray CStringCipher::DecryptToByteArray(const QByteArray& cipher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = NoKeyError;
        return QByteArray();
    }
    // Too short to hold even the random byte: not a cipher text. Told by the error code, so a
    // failure is never read as the success of an earlier call.
    if (cipher.size() < HeaderSize + 1) {
        m_lastError = NotCipherTextError;
        return QByteArray();
    }
    if (quint8(cipher.at(0)) != Version) {
        m_lastError = NotCipherTextError;
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }

    const quint8 flags = quint8(cipher.at(1));
    QByteArray data = cipher.mid(HeaderSize);
    // The random byte must still be in place here: its enciphered form feeds the next byte, and
    // key positions are counted from it.
    Chain(data, false);
    data.remove(0, 1); // the random byte

    if (flags & FlagChecksum) {
        if (data.size() < ChecksumSize) {
            m_lastError = IntegrityError;
            return QByteArray();
        }
        const quint16 stored = qFromBigEndian<quint16>(data.constData());
        data.remove(0, ChecksumSize);
        if (stored != Checksum(data)) {
            m_lastError = IntegrityError;
            return QByteArray();
        }
    } else if (flags & FlagHash) {
        if (data.size() < HashSize) {
            m_lastError = IntegrityError;
            return QByteArray();
        }
        const QByteArray stored = data.left(HashSize);
        data.remove(0, HashSize);
        if (stored != Sha1(data)) {
            m_lastError = IntegrityError;
            return QByteArray();
        }
    }

    if (flags & FlagCompressed) {
        QByteArray plain;
        // A damaged stream fails here even without an integrity value.
        if (!Uncompress(data, &plain)) {
            m_lastError = IntegrityError;
            return QByteArray();
        }
        data = plain;
    }

    m_lastError = NoError;
    return data;
}

QString CStringCipher::EncryptToString(const QString& plain)
{
    // Even an empty text gives a result: with the default modes 2 + 1 + 2 = 5 bytes, or 8 Base64
    // characters. An empty return therefore means failure.
    return QString::fromLatin1(EncryptToByteArray(plain.toUtf8()).toBase64());
}

QString CStringCipher::DecryptToString(const QString& cipher)
{
    // An empty return may be a failure or an empty plain text; LastError tells them apart.
    return QString::fromUtf8(DecryptToByteArray(QByteArray::fromBase64(cipher.toLatin1())));
}
