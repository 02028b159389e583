/*
 * Tests CStringCipher against fixed encodings and against its own output. As the tests lay it out,
 * a cipher text is a version byte 3, a flags byte, an enciphered random byte, the checksum or hash
 * if there is one, and the payload, with each enciphered byte depending on the one before it.
 * Vectors() supplies the known cipher texts. EncryptWithRandomByte and WithFlags make texts that a
 * plain call yields only by chance or not at all, and the rejection and tampering tests damage
 * valid ones.
 */
#include "base/cstringcipher.h"

#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

namespace {
constexpr quint64 Key = Q_UINT64_C(0x0123456789ABCDEF);
// These have to match the cipher's own messages: ignoreMessage fails a test when the announced
// message does not come.
const char NoKeyWarning[] = "No key set.";
const char VersionWarning[] = "Invalid version or not a cyphertext.";

// Independent encodings of the format, made once with the key above and the random byte A5.
struct Vector
{
    const char* name;
    CStringCipher::CompressionMode compression;
    CStringCipher::ProtectionMode protection;
    QByteArray plain;
    // hex and base64 spell the same bytes, one for the byte-array functions and one for the string
    // functions.
    const char* hex;
    const char* base64;
};

const QList<Vector>& Vectors()
{
    // Other tests pick entries by position (0 checksum, 1 hash, 3 compressed), so a new vector
    // belongs at the end.
    static const QList<Vector> vectors = {
        {"checksum", CStringCipher::CompressWhenShorter, CStringCipher::ProtectChecksum,
         QByteArrayLiteral("serial=12345&cal=2024-01-31"),
         "03024A1F619B99AEE48407F76DD682F3E5C24EE22591C4B1A09557AA3094C0B4",
         "AwJKH2Gbma7khAf3bdaC8+XCTuIlkcSxoJVXqjCUwLQ="},
        {"hash", CStringCipher::CompressWhenShorter, CStringCipher::ProtectHash,
         QStringLiteral("Gr\u00fc\u00dfe").toUtf8(),
         "03044A71936F153E06B333725F7EF98CAD9BB7471CE5F6F4A567343A0EE2",
         "AwRKcZNvFT4GszNyX375jK2bt0cc5fb0pWc0Og7i"},
        {"no protection", CStringCipher::CompressNever, CStringCipher::ProtectNone,
         QByteArrayLiteral("abc"), "03004AE62FC5", "AwBK5i/F"},
        {"compressed", CStringCipher::CompressWhenShorter, CStringCipher::ProtectChecksum,
         QByteArrayLiteral("abc").repeated(100), "03034AB01E97F0B4BBC2F77196557C2543864885A66277EB",
         "AwNKsB6X8LS7wvdxllV8JUOGSIWmYnfr"},
    };
    return vectors;
}
} // namespace

class TestCipher : public QObject
{
    Q_OBJECT

private:
    // Enciphers until the random byte is the wanted one (256 tries on average).
    static QByteArray EncryptWithRandomByte(CStringCipher& cipher, const QByteArray& plain, quint8 wanted)
    {
        // The chain starts with the lowest byte of the key, 0xEF here.
        const quint8 firstKeyByte = quint8(Key & 0xFF);
        // Each try has a chance of 1 in 256, so 20000 misses practically do not happen; the limit
        // keeps a faulty cipher from looping for ever. An empty result means the byte never came.
        for (int i = 0; i < 20000; ++i) {
            const QByteArray out = cipher.EncryptToByteArray(plain);
            // XOR with the key byte gives the random byte back: the vectors have 4A in this place,
            // and 4A ^ EF = A5.
            if (out.size() > 2 && quint8(quint8(out.at(2)) ^ firstKeyByte) == wanted)
                return out;
        }
        return QByteArray();
    }

    // A cipher text whose deciphered block after the random byte is exactly raw, with the
    // given flags (the flags byte is not enciphered).
    static QByteArray WithFlags(const QByteArray& raw, quint8 flags)
    {
        CStringCipher cipher(Key);
        // Compression and protection are both off, so nothing is put between the random byte and
        // raw, and raw itself is not changed.
        cipher.SetCompression(CStringCipher::CompressNever);
        cipher.SetProtection(CStringCipher::ProtectNone);
        QByteArray out = cipher.EncryptToByteArray(raw);
        // The flags now describe raw falsely or truly as the caller likes. With 0x01 it is taken
        // for a compressed stream, and no checksum is tested before it is unpacked.
        out[1] = char(flags);
        return out;
    }

private slots:
    void matchesIndependentEncoding_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Vectors().size(); ++i)
            QTest::newRow(Vectors().at(i).name) << i;
    }

    void matchesIndependentEncoding()
    {
        QFETCH(int, index);
        const Vector& v = Vectors().at(index);
        CStringCipher cipher(Key);
        cipher.SetCompression(v.compression);
        cipher.SetProtection(v.protection);

        const QByteArray expected = QByteArray::fromHex(v.hex);
        // The known text is deciphered before anything is enciphered, so an error made alike in
        // both directions cannot hide.
        QCOMPARE(cipher.DecryptToByteArray(expected), v.plain);
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
        // With the random byte fixed the output is fully determined and has to match byte for
        // byte. For the compressed vector that includes the exact bytes the compressor produces.
        QCOMPARE(EncryptWithRandomByte(cipher, v.plain, 0xA5), expected);
        QCOMPARE(cipher.DecryptToString(QString::fromLatin1(v.base64)), QString::fromUtf8(v.plain));
    }

    void format_data()
    {
        // The modes are given as enum numbers: compression 0 when shorter, 1 always, 2 never;
        // protection 0 none, 1 checksum, 2 hash. In the flags 0x01 means compressed, 0x02 checksum
        // and 0x04 hash.
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("size"); // -1: not checked

        const QByteArray shortText("T=21.5");
        const QByteArray repetitive = QByteArray("0123456789").repeated(50);
        // Default modes: a short text is not compressed: 2 + random byte + CRC + text.
        QTest::newRow("short text") << 0 << 1 << shortText << 0x02 << 2 + 1 + 2 + int(shortText.size());
        // The size of compressed data depends on the compressor, so it is left unchecked here.
        QTest::newRow("long repetitive text") << 0 << 1 << repetitive << 0x03 << -1;
        // Header 2, random byte 1, checksum 2 and no text: 5 bytes.
        QTest::newRow("empty text") << 0 << 1 << QByteArray() << 0x02 << 5;
        QTest::newRow("always compressed") << 1 << 1 << shortText << 0x03 << -1;
        // qCompress turns empty data into its four-byte length alone, which makes 2 + 1 + 2 + 4 =
        // 9 bytes.
        QTest::newRow("always compressed, empty") << 1 << 1 << QByteArray() << 0x03 << 2 + 1 + 2 + 4;
        QTest::newRow("never compressed") << 2 << 1 << repetitive << 0x02 << 5 + int(repetitive.size());
        // A SHA-1 hash takes 20 bytes where the checksum takes 2, so the six characters give 29
        // bytes.
        QTest::newRow("SHA-1") << 0 << 2 << shortText << 0x04 << 2 + 1 + 20 + int(shortText.size());
        QTest::newRow("SHA-1 compressed") << 0 << 2 << repetitive << 0x05 << -1;
        QTest::newRow("no protection") << 2 << 0 << shortText << 0x00 << 3 + int(shortText.size());
        QTest::newRow("no protection, empty") << 2 << 0 << QByteArray() << 0x00 << 3;
    }

    void format()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QByteArray, plain);
        QFETCH(int, flags);
        QFETCH(int, size);

        CStringCipher cipher(Key);
        cipher.SetCompression(CStringCipher::CompressionMode(compression));
        cipher.SetProtection(CStringCipher::ProtectionMode(protection));
        const QByteArray first = cipher.EncryptToByteArray(plain);
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
        QCOMPARE(quint8(first.at(0)), quint8(3));
        QCOMPARE(int(quint8(first.at(1))), flags);
        if (size >= 0)
            QCOMPARE(int(first.size()), size);
        // Unless compression is forced, it may only be flagged when it pays: the whole cipher
        // text, header and checksum included, has to be shorter than the plain text.
        if (flags & CStringCipher::FlagCompressed)
            QVERIFY(compression == CStringCipher::CompressAlways || first.size() < plain.size());

        // The random first byte changes the whole chain, yet both decipher.
        QByteArray second;
        // Two runs draw the same random byte once in 256 times and then give equal texts, so
        // equality alone is no failure; up to 50 tries make a chance match all but impossible.
        for (int i = 0; i < 50 && (second.isEmpty() || second == first); ++i)
            second = cipher.EncryptToByteArray(plain);
        QVERIFY(second != first);
        QCOMPARE(cipher.DecryptToByteArray(first), plain);
        QCOMPARE(cipher.DecryptToByteArray(second), plain);
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
    }

    void largeCompressibleDataRoundTrips()
    {
        CStringCipher cipher(Key);
        const QByteArray zeros(4 * 1024 * 1024, '\0');
        const QByteArray enciphered = cipher.EncryptToByteArray(zeros);
        // Deflate shrinks data by about 1000 to 1 at best, so 4 MiB of zeros come to some 4 KB.
        // The limit proves that they were compressed, and deciphering then has to grow the output
        // far beyond its input.
        QVERIFY(enciphered.size() < 10000);
        QCOMPARE(cipher.DecryptToByteArray(enciphered), zeros);
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ASCII") << QStringLiteral("serial=A1234567&due=2025-06-30");
        QTest::newRow("UTF-8") << QStringLiteral("Gr\u00fc\u00dfe \u6e29\u5ea6 \u00b0C");
        QTest::newRow("long") << QStringLiteral("Freezer 12 ").repeated(40);
    }

    void text()
    {
        QFETCH(QString, text);
        CStringCipher cipher(Key);
        const QString enciphered = cipher.EncryptToString(text);
        static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
        // Holds for the empty text as well: its 5 bytes make 8 characters, the last one a "=".
        QVERIFY(base64.match(enciphered).hasMatch());
        QCOMPARE(enciphered.size() % 4, 0);
        QCOMPARE(cipher.DecryptToString(enciphered), text);
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
    }

    void keyZeroIsAKey()
    {
        CStringCipher cipher(0);
        // Having a key does not depend on its value; only a cipher built without one, as in
        // withoutKey, reports none.
        QVERIFY(cipher.HasKey());
        // Random byte 00, CRC of "abc", "abc": the chain depends on the previous byte only.
        QCOMPARE(cipher.DecryptToByteArray(QByteArray::fromHex("0302009EBBDAB8DB")), QByteArray("abc"));
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
        QCOMPARE(cipher.DecryptToString(cipher.EncryptToString(QStringLiteral("x"))), QStringLiteral("x"));
    }

    void withoutKey()
    {
        CStringCipher cipher;
        QVERIFY(!cipher.HasKey());
        // An announced message is used up by one warning, so it is repeated before each of the
        // four calls.
        QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
        QVERIFY(cipher.EncryptToByteArray("abc").isEmpty());
        QCOMPARE(cipher.LastError(), CStringCipher::NoKeyError);
        QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
        QVERIFY(cipher.DecryptToByteArray(QByteArray::fromHex(Vectors().at(0).hex)).isEmpty());
        QCOMPARE(cipher.LastError(), CStringCipher::NoKeyError);
        QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
        QVERIFY(cipher.EncryptToString(QStringLiteral("abc")).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
        QVERIFY(cipher.DecryptToString(QString::fromLatin1(Vectors().at(0).base64)).isEmpty());
        // Splitting must not turn a missing key into a present one.
        cipher.SplitKey();
        QVERIFY(!cipher.HasKey());
    }

    void rejected_data()
    {
        // error is the number LastError() has to give: 2 when the input is not recognised as a
        // cipher text, 3 when its content does not hold together.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("warning"); // expected warning, empty for none

        const QByteArray valid = QByteArray::fromHex(Vectors().at(0).hex);
        QByteArray version2 = valid;
        // Everything but the version byte stays valid, so the refusal can only come from that
        // byte.
        version2[0] = 2;
        QTest::newRow("wrong version") << version2 << 2 << QString::fromLatin1(VersionWarning);
        QTest::newRow("plain text") << QByteArray("hello") << 2 << QString::fromLatin1(VersionWarning);
        // This and the next two rows are shorter than the smallest cipher text, 3 bytes; they give
        // error 2 as well, but without the warning.
        QTest::newRow("empty") << QByteArray() << 2 << QString();
        QTest::newRow("one byte") << QByteArray("\x03", 1) << 2 << QString();
        QTest::newRow("header only") << QByteArray("\x03\x02", 2) << 2 << QString();
        // Header, random byte and only one of the two checksum bytes.
        QTest::newRow("cut inside the checksum") << valid.left(4) << 3 << QString();
        QTest::newRow("cut payload") << valid.left(valid.size() - 1) << 3 << QString();
        // 15 bytes leave 12 of the 20 hash bytes after the header and the random byte.
        QTest::newRow("cut inside the hash") << QByteArray::fromHex(Vectors().at(1).hex).left(15) << 3 << QString();

        // The compressed flag on data that is no compressed stream.
        QTest::newRow("not a compressed stream") << WithFlags("abcdefgh", 0x01) << 3 << QString();
        // Two bytes cannot hold the four-byte length that qCompress puts before its stream.
        QTest::newRow("compressed stream too short") << WithFlags(QByteArray("\0\0", 2), 0x01) << 3 << QString();
        QByteArray claimsMore = qCompress(QByteArray("hello"), 9);
        // The leading length, most significant byte first, now says 4 while the stream unpacks to
        // the 5 bytes of "hello".
        qToBigEndian<quint32>(4, claimsMore.data());
        QTest::newRow("wrong uncompressed length") << WithFlags(claimsMore, 0x01) << 3 << QString();
        QByteArray damaged = qCompress(QByteArray("hello hello hello"), 9);
        // Bytes 0 to 3 are the length and 4 and 5 the zlib header, so byte 6 is the first of the
        // packed data. Here qUncompress itself complains, hence the expected warning.
        damaged[6] = char(damaged.at(6) ^ 0x5A);
        QTest::newRow("damaged compressed stream") << WithFlags(damaged, 0x01) << 3
                                                   << QStringLiteral("qUncompress");
        QByteArray claimsHuge = qCompress(QByteArray("hello"), 9);
        // Announces 2147483632 bytes for a stream of a few. The row expects error 3 with no
        // warning.
        qToBigEndian<quint32>(0x7FFFFFF0u, claimsHuge.data());
        QTest::newRow("impossible uncompressed length") << WithFlags(claimsHuge, 0x01) << 3 << QString();
    }

    void rejected()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, error);
        QFETCH(QString, warning);

        CStringCipher cipher(Key);
        // A valid text is deciphered first, so the last error is known to be NoError and the one
        // checked below must come from the input.
        QVERIFY(!cipher.DecryptToByteArray(QByteArray::fromHex(Vectors().at(0).hex)).isEmpty());
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
        // The pattern matches any warning, so rows without an expected one fail if the cipher or
        // Qt prints something.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QVERIFY(cipher.DecryptToByteArray(input).isEmpty());
        QCOMPARE(int(cipher.LastError()), error);
    }

    void compressedFlagOnAValidStream()
    {
        // The same construction with a sound stream deciphers, so the rejections above are
        // about the stream, not the construction.
        CStringCipher cipher(Key);
        QCOMPARE(cipher.DecryptToByteArray(WithFlags(qCompress(QByteArray("hello"), 9), 0x01)),
                 QByteArray("hello"));
        QCOMPARE(cipher.LastError(), CStringCipher::NoError);
    }

    void tamperingIsDetected_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mask");
        // Vector 2 is left out because it has no protection: a changed byte there just gives
        // another text.
        for (int index : {0, 1, 3}) { // checksum, hash, compressed with checksum
            // Flips the lowest bit, the highest bit or all bits of a byte.
            for (int mask : {0x01, 0x80, 0xFF}) {
                QTest::addRow("%s, mask %02x", Vectors().at(index).name, mask) << index << mask;
            }
        }
    }

    void tamperingIsDetected()
    {
        QFETCH(int, index);
        QFETCH(int, mask);
        const QByteArray valid = QByteArray::fromHex(Vectors().at(index).hex);
        CStringCipher cipher(Key);
        // Starts behind the header, at the random byte. Since every byte is deciphered with the
        // enciphered one before it, a change spoils its own byte and the next, so even a changed
        // random byte reaches the checksum or hash.
        for (int position = CStringCipher::HeaderSize; position < valid.size(); ++position) {
            QByteArray tampered = valid;
            tampered[position] = char(tampered.at(position) ^ mask);
            const QByteArray plain = cipher.DecryptToByteArray(tampered);
            QVERIFY2(plain.isEmpty(), qPrintable(QStringLiteral("byte %1").arg(position)));
            QCOMPARE(cipher.LastError(), CStringCipher::IntegrityError);
        }
    }

    void wrongKeyIsDetected()
    {
        // Flips one bit of the second-lowest key byte, CD to CC. The random byte still deciphers,
        // so the wrong key shows only through the checksum.
        CStringCipher other(Key ^ 0x0100);
        QVERIFY(other.DecryptToByteArray(QByteArray::fromHex(Vectors().at(0).hex)).isEmpty());
        QCOMPARE(other.LastError(), CStringCipher::IntegrityError);
    }

    void keyBytesLeastSignificantFirst()
    {
        // With the random byte known, the first enciphered byte is it XOR the key's low byte.
        CStringCipher cipher(Key);
        const QByteArray out = EncryptWithRandomByte(cipher, "x", 0x00);
        // 00 ^ EF = EF. The next byte takes the next key byte and the enciphered byte before it:
        // in the "no protection" vector E6 ^ 4A ^ CD = 61, the letter a.
        QCOMPARE(quint8(out.at(2)), quint8(0xEF));
    }
};

// The cipher needs no window system, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
