#include "platform/csecretstore.h"

#include "platform/cfilewriter.h"
#include "platform/settingsformat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace {
constexpr int KeySize = 32;
constexpr int NonceSize = 16;
constexpr int MacSize = 32;
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// What the reader and the writer of a secrets file or part take: more than an ordinary settings
// file (an earlier version kept an audit anchor of about 210 bytes a day for each
// user-administration folder in the store itself, until they move into their months' parts the
// first time the folder's days are looked at), and still a bound that keeps a runaway file from
// taking the memory.
constexpr qint64 MaxSecretsFileSize = 64 * 1024 * 1024;

QByteArray RandomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data()) + n / 4);
    return bytes;
}

QString FolderOr(const QString& folder)
{
    return folder.isEmpty() ? CSecretStore::Folder() : folder;
}

QString KeyPath(const QString& folder)
{
    return folder + QStringLiteral("/.pemto-secret.key");
}

QString SecretsPath(const QString& folder)
{
    return folder + QStringLiteral("/PemtoSecrets.ini");
}

QString PartsFolder(const QString& folder)
{
    return folder + QStringLiteral("/PemtoSecrets.parts");
}

bool IsPartName(const QString& part)
{
    if (part.isEmpty() || part.size() > 128)
        return false;
    return std::all_of(part.cbegin(), part.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    });
}

QString PartPath(const QString& folder, const QString& part)
{
    return PartsFolder(folder) + QLatin1Char('/') + part + QStringLiteral(".ini");
}

QByteArray Key(const QString& folder, bool create, QString* error = nullptr)
{
    QFile file(KeyPath(folder));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.read(KeySize + 1);
        if (key.size() == KeySize)
            return key;
    }
    if (!create)
        return {};
    QDir().mkpath(folder);
    const QByteArray key = RandomBytes(KeySize);
    if (!CFileWriter::Replace(KeyPath(folder), key, error, OwnerOnly))
        return {};
    return key;
}

// Keystream from SHA-256 over key, nonce and a block counter.
QByteArray Crypt(const QByteArray& key, const QByteArray& nonce, const QByteArray& in)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    QByteArray block;
    for (int i = 0; i < in.size(); ++i) {
        if (i % 32 == 0) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            h.addData(key);
            h.addData(nonce);
            const quint32 counter = quint32(i / 32);
            h.addData(QByteArrayView(reinterpret_cast<const char*>(&counter), sizeof counter));
            block = h.result();
        }
        out[i] = char(in[i] ^ block[i % 32]);
    }
    return out;
}

QByteArray Mac(const QByteArray& key, const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

// A secret sealed under the key for its name: a fresh nonce, the secret enciphered, and a code
// over the name and both, so that a value moved to another name does not hold.
QString Seal(const QByteArray& key, const QString& name, const QString& secret)
{
    const QByteArray nonce = RandomBytes(NonceSize);
    const QByteArray body = nonce + Crypt(key, nonce, secret.toUtf8());
    return QString::fromLatin1((body + Mac(key, name.toUtf8() + body)).toBase64());
}

// A stored value as it was kept, when its code holds for that name under the key.
bool Unseal(const QByteArray& key, const QString& name, const QString& stored, QString* secret)
{
    const QByteArray sealed = QByteArray::fromBase64(stored.toLatin1());
    if (key.isEmpty() || sealed.size() < NonceSize + MacSize)
        return false;
    const QByteArray body = sealed.left(sealed.size() - MacSize);
    const QByteArray mac = sealed.right(MacSize);
    const QByteArray expected = Mac(key, name.toUtf8() + body);
    char diff = 0; // constant-time comparison
    for (int i = 0; i < MacSize; ++i)
        diff |= char(expected[i] ^ mac[i]);
    if (diff != 0)
        return false;
    *secret = QString::fromUtf8(Crypt(key, body.left(NonceSize), body.mid(NonceSize)));
    return true;
}

// The kept secrets of a secrets file by name. Read only: a store that does not exist yet is not
// made by looking into it; a file the reader refuses holds none.
SettingsFormat::Values SecretsAt(const QString& path)
{
    SettingsFormat::Values values;
    if (QFileInfo::exists(path))
        SettingsFormat::ReadFile(path, &values, nullptr, nullptr, CFileKind::Links::Follow, MaxSecretsFileSize);
    return values;
}

SettingsFormat::Values Secrets(const QString& folder)
{
    return SecretsAt(SecretsPath(folder));
}

// Changes a secrets file through the one writer: the file is replaced only once the new one is
// whole, so a full disk never costs the secrets already kept.
bool ChangeSecretsAt(const QString& path, const std::function<void(QSettings&)>& change, QString* error = nullptr)
{
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        if (const QString problem = SettingsFormat::ReadBytes(path, &bytes, CFileKind::Links::Follow, MaxSecretsFileSize);
            !problem.isEmpty()) {
            if (error)
                *error = problem;
            return false;
        }
    }
    return CFileWriter::WriteSettings(path, bytes, change, error, OwnerOnly, CFileKind::Links::Follow, MaxSecretsFileSize);
}

bool ChangeSecrets(const QString& folder, const std::function<void(QSettings&)>& change, QString* error = nullptr)
{
    QDir().mkpath(folder);
    return ChangeSecretsAt(SecretsPath(folder), change, error);
}

// The parts' folder, readable by its owner alone like the files in it.
bool MakePartsFolder(const QString& folder, QString* error)
{
    const QString parts = PartsFolder(folder);
    if (!QFileInfo(parts).isDir() && !QDir().mkpath(parts)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.").arg(parts);
        return false;
    }
    QFile::setPermissions(parts, OwnerOnly | QFileDevice::ExeOwner);
    return true;
}

// Unsealed secrets of values whose names start with prefix.
QMap<QString, QString> Unsealed(const SettingsFormat::Values& stored, const QString& prefix, const QByteArray& key)
{
    QMap<QString, QString> secrets;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        QString secret;
        if (it.key().startsWith(prefix) && !it.key().contains(u'/')
            && Unseal(key, it.key(), it.value().toString(), &secret))
            secrets.insert(it.key(), secret);
    }
    return secrets;
}
} // namespace

QString CSecretStore::FilePath(const QString& folder)
{
    return SecretsPath(FolderOr(folder));
}

QString CSecretStore::FileProblem(const QString& folder)
{
    const QString path = SecretsPath(FolderOr(folder));
    if (!QFileInfo::exists(path))
        return {};
    SettingsFormat::Values values;
    return SettingsFormat::ReadFile(path, &values, nullptr, nullptr, CFileKind::Links::Follow, MaxSecretsFileSize);
}

QString CSecretStore::RefusedText(const QString& folder)
{
    const QString problem = FileProblem(folder);
    if (problem.isEmpty())
        return {};
    return tr("The protected store %1 is not used: %2 The credentials and keys kept there are not known, and none "
              "can be kept until it is put right.")
        .arg(QDir::toNativeSeparators(FilePath(folder)), problem);
}

QString CSecretStore::Folder()
{
    // The folder of the platform settings store, found without opening the store (opening it
    // parses it); the settings class fixes its folders for the process when first used.
    static const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Pemto");
    return folder;
}

bool CSecretStore::Store(const QString& name, const QString& secret, QString* error, const QString& folder)
{
    const QString in = FolderOr(folder);
    const QByteArray key = Key(in, true, error);
    if (key.isEmpty())
        return false;
    const QString sealed = Seal(key, name, secret);
    return ChangeSecrets(in, [&](QSettings& s) { s.setValue(name, sealed); }, error);
}

QString CSecretStore::Load(const QString& name, const QString& folder)
{
    const QString in = FolderOr(folder);
    const QString stored = Secrets(in).value(name).toString();
    QString secret;
    if (stored.isEmpty() || !Unseal(Key(in, false), name, stored, &secret))
        return {};
    return secret;
}

bool CSecretStore::Contains(const QString& name, const QString& folder)
{
    return Secrets(FolderOr(folder)).contains(name);
}

void CSecretStore::Remove(const QString& name, const QString& folder)
{
    if (Contains(name, folder))
        ChangeSecrets(FolderOr(folder), [&](QSettings& s) { s.remove(name); });
}

QStringList CSecretStore::Names(const QString& prefix, const QString& folder)
{
    QStringList names;
    const SettingsFormat::Values secrets = Secrets(FolderOr(folder));
    for (auto it = secrets.keyBegin(); it != secrets.keyEnd(); ++it) {
        if (it->startsWith(prefix) && !it->contains(u'/'))
            names.append(*it);
    }
    names.sort();
    return names;
}

QMap<QString, QString> CSecretStore::LoadAll(const QString& prefix, const QString& folder)
{
    const QString in = FolderOr(folder);
    const SettingsFormat::Values stored = Secrets(in);
    if (stored.isEmpty())
        return {};
    return Unsealed(stored, prefix, Key(in, false));
}

bool CSecretStore::StoreAll(const QMap<QString, QString>& secrets, QString* error, const QString& folder)
{
    const QString in = FolderOr(folder);
    const QByteArray key = Key(in, true, error);
    if (key.isEmpty())
        return false;
    return ChangeSecrets(in, [&](QSettings& s) {
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            s.setValue(it.key(), Seal(key, it.key(), it.value()));
    }, error);
}

bool CSecretStore::StorePart(const QString& part, const QMap<QString, QString>& secrets, QString* error,
                             const QString& folder)
{
    if (!IsPartName(part)) {
        if (error)
            *error = QStringLiteral("No part of the secrets is named %1.").arg(part);
        return false;
    }
    const QString in = FolderOr(folder);
    const QByteArray key = Key(in, true, error);
    if (key.isEmpty() || !MakePartsFolder(in, error))
        return false;
    return ChangeSecretsAt(PartPath(in, part), [&](QSettings& s) {
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            s.setValue(it.key(), Seal(key, it.key(), it.value()));
    }, error);
}

QMap<QString, QString> CSecretStore::LoadPart(const QString& part, const QString& prefix, const QString& folder)
{
    if (!IsPartName(part))
        return {};
    const QString in = FolderOr(folder);
    const SettingsFormat::Values stored = SecretsAt(PartPath(in, part));
    if (stored.isEmpty())
        return {};
    return Unsealed(stored, prefix, Key(in, false));
}

QStringList CSecretStore::Parts(const QString& prefix, const QString& folder)
{
    QStringList parts;
    const QDir dir(PartsFolder(FolderOr(folder)));
    for (const QString& name : dir.entryList({ QStringLiteral("*.ini") }, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString part = name.chopped(4);
        if (part.startsWith(prefix) && IsPartName(part))
            parts.append(part);
    }
    return parts;
}

bool CSecretStore::MoveToParts(const QString& prefix, const std::function<QString(const QString& name)>& partOf,
                               QString* error, const QString& folder)
{
    const QString in = FolderOr(folder);
    const SettingsFormat::Values stored = Secrets(in);
    // Kept as they are: a sealed value holds under its own name wherever it is kept.
    QMap<QString, QMap<QString, QVariant>> byPart;
    QStringList moved;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!it.key().startsWith(prefix) || it.key().contains(u'/'))
            continue;
        const QString part = partOf(it.key());
        if (!IsPartName(part))
            continue;
        byPart[part].insert(it.key(), it.value());
        moved.append(it.key());
    }
    if (moved.isEmpty())
        return true;
    if (!MakePartsFolder(in, error))
        return false;
    for (auto part = byPart.cbegin(); part != byPart.cend(); ++part) {
        const bool kept = ChangeSecretsAt(PartPath(in, part.key()), [&](QSettings& s) {
            for (auto it = part->cbegin(); it != part->cend(); ++it)
                if (!s.contains(it.key()))
                    s.setValue(it.key(), it.value());
        }, error);
        if (!kept)
            return false;
    }
    return ChangeSecrets(in, [&](QSettings& s) {
        for (const QString& name : std::as_const(moved))
            s.remove(name);
    }, error);
}
