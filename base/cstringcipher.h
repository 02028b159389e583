#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Keyed text cipher for server queries and the template-tab password. The byte format is
// shared with the server, which deciphers the query values with the same key:
//   byte 0   version, always 3
//   byte 1   flags: 0x01 compressed payload, 0x02 CRC-16 present, 0x04 SHA-1 present
//   byte 2.. enciphered block: random byte, integrity value (2 or 20 bytes, or none), payload
// The block is a XOR chain over the key bytes (least significant first) and the previous
// enciphered byte. The text form is standard Base64 with padding.
class CStringCipher
{
public:
    enum CompressionMode { CompressWhenShorter = 0, CompressAlways = 1, CompressNever = 2 };
    enum ProtectionMode { ProtectNone = 0, ProtectChecksum = 1, ProtectHash = 2 };
    enum Error { NoError = 0, NoKeyError = 1, NotCipherTextError = 2, IntegrityError = 3 };

    static constexpr quint8 Version = 3;
    static constexpr quint8 FlagCompressed = 0x01;
    static constexpr quint8 FlagChecksum = 0x02;
    static constexpr quint8 FlagHash = 0x04;
    static constexpr int HeaderSize = 2;   // version and flags
    static constexpr int ChecksumSize = 2; // CRC-16, big-endian
    static constexpr int HashSize = 20;    // SHA-1

    // Without a key every operation fails with NoKeyError.
    CStringCipher();
    explicit CStringCipher(quint64 key);

    QByteArray EncryptToByteArray(const QByteArray& plain);
    QByteArray DecryptToByteArray(const QByteArray& cipher);
    // UTF-8 text to Base64 cipher text and back; an empty text on failure.
    QString EncryptToString(const QString& plain);
    QString DecryptToString(const QString& cipher);

    // Recomputes the key bytes from the key.
    void SplitKey();

    bool HasKey() const { return m_hasKey; }
    CompressionMode Compression() const { return CompressionMode(m_compressionMode); }
    void SetCompression(CompressionMode mode) { m_compressionMode = mode; }
    ProtectionMode Protection() const { return ProtectionMode(m_protectionMode); }
    void SetProtection(ProtectionMode mode) { m_protectionMode = mode; }
    // Result of the last operation.
    Error LastError() const { return Error(m_lastError); }

private:
    void Chain(QByteArray& block, bool encipher) const;

    quint64 m_key = 0;
    QByteArray m_keyBytes;
    int m_compressionMode = CompressWhenShorter;
    int m_protectionMode = ProtectChecksum;
    int m_lastError = NoError;
    bool m_hasKey = false;
};
