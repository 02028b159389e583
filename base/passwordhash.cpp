/*
 * Makes and checks password hashes kept as one text of four parts joined by "$". Make and Check
 * share Derive, but Check takes the salt and the iteration count from the stored text, so hashes
 * made with another count still match while Parse accepts that count. Parse alone decides what is
 * well formed, for Check and IsHash alike.
 */
#include "base/passwordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QLatin1String Scheme("pbkdf2-sha256");
constexpr int Iterations = 100000;
constexpr int SaltSize = 16;
constexpr int HashSize = 32;
// Bounds accepted from a stored hash, so that a doctored value cannot stall the program.
constexpr int MinIterations = 1000;
constexpr int MaxIterations = 10000000;

QByteArray Derive(const QString& plain, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt,
                                              iterations, HashSize);
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// On false, out may be partly filled and must not be used.
bool Parse(const QString& text, Parsed& out)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < MinIterations || out.iterations > MaxIterations)
        return false;
    const auto decode = [](const QString& s, QByteArray& bytes) {
        const auto result = QByteArray::fromBase64Encoding(s.toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        bytes = result.decoded;
        return bool(result);
    };
    // Decoding has to succeed before the sizes mean anything. The hash must have exactly the 32
    // bytes that Derive produces.
    return decode(parts[2], out.salt) && decode(parts[3], out.hash) && out.salt.size() >= 8
        && out.hash.size() == HashSize;
}
} // namespace

namespace PasswordHash {

QString Make(const QString& plain)
{
    if (plain.isEmpty())
        return {};
    // Four 32-bit words make the 16 salt bytes.
    quint32 words[SaltSize / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char*>(words), SaltSize);
    // Base64 has no "$", so Parse finds exactly four parts again.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(Derive(plain, salt, Iterations).toBase64()));
}

bool Check(const QString& plain, const QString& stored)
{
    Parsed parsed;
    if (!Parse(stored, parsed))
        return false;
    const QByteArray actual = Derive(plain, parsed.salt, parsed.iterations);
    if (actual.size() != parsed.hash.size())
        return false;
    // Differences are collected over the whole length, so the time taken does not tell where the
    // first one lies.
    unsigned char diff = 0;
    for (int i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(actual[i] ^ parsed.hash[i]);
    return diff == 0;
}

bool IsHash(const QString& text)
{
    Parsed parsed;
    return Parse(text, parsed);
}

} // namespace PasswordHash
