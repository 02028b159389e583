#include "platform/csecretstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

#include <memory>

namespace {
constexpr int KeySize = 32;
constexpr int NonceSize = 16;
constexpr int MacSize = 32;
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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

// A missing file is made empty and owner-only before anything is written: the writers replace
// it through a temporary file that takes the permissions of the file it replaces, so no byte
// is ever readable by others, whatever the process's file-creation mask.
bool EnsureOwnerOnly(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly) || QFileInfo::exists(path);
}

QByteArray Key(const QString& folder, bool create)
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
    if (!EnsureOwnerOnly(KeyPath(folder)))
        return {};
    QSaveFile out(KeyPath(folder));
    if (!out.open(QIODevice::WriteOnly) || out.write(key) != KeySize || !out.commit())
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

std::unique_ptr<QSettings> OpenSecrets(const QString& folder)
{
    QDir().mkpath(folder);
    EnsureOwnerOnly(SecretsPath(folder));
    return std::make_unique<QSettings>(SecretsPath(folder), QSettings::IniFormat);
}
} // namespace

QString CSecretStore::Folder()
{
    // The settings class fixes its folders for the process when first used.
    static const QString folder = [] {
        const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        return QFileInfo(store.fileName()).absolutePath();
    }();
    return folder;
}

bool CSecretStore::Store(const QString& name, const QString& secret, const QString& folder)
{
    const QString in = FolderOr(folder);
    const QByteArray key = Key(in, true);
    if (key.isEmpty())
        return false;
    const QByteArray nonce = RandomBytes(NonceSize);
    const QByteArray body = nonce + Crypt(key, nonce, secret.toUtf8());
    const QByteArray sealed = body + Mac(key, name.toUtf8() + body);
    const std::unique_ptr<QSettings> s = OpenSecrets(in);
    s->setValue(name, QString::fromLatin1(sealed.toBase64()));
    s->sync();
    return s->status() == QSettings::NoError;
}

QString CSecretStore::Load(const QString& name, const QString& folder)
{
    const QString in = FolderOr(folder);
    if (!QFileInfo::exists(SecretsPath(in)))
        return {};
    const std::unique_ptr<QSettings> s = OpenSecrets(in);
    const QByteArray sealed = QByteArray::fromBase64(s->value(name).toString().toLatin1());
    if (sealed.size() < NonceSize + MacSize)
        return {};
    const QByteArray key = Key(in, false);
    if (key.isEmpty())
        return {};
    const QByteArray body = sealed.left(sealed.size() - MacSize);
    const QByteArray mac = sealed.right(MacSize);
    const QByteArray expected = Mac(key, name.toUtf8() + body);
    char diff = 0; // constant-time comparison
    for (int i = 0; i < MacSize; ++i)
        diff |= char(expected[i] ^ mac[i]);
    if (diff != 0)
        return {};
    return QString::fromUtf8(Crypt(key, body.left(NonceSize), body.mid(NonceSize)));
}

bool CSecretStore::Contains(const QString& name, const QString& folder)
{
    const QString in = FolderOr(folder);
    return QFileInfo::exists(SecretsPath(in)) && OpenSecrets(in)->contains(name);
}

void CSecretStore::Remove(const QString& name, const QString& folder)
{
    const QString in = FolderOr(folder);
    if (QFileInfo::exists(SecretsPath(in)))
        OpenSecrets(in)->remove(name);
}

QStringList CSecretStore::Names(const QString& prefix, const QString& folder)
{
    const QString in = FolderOr(folder);
    if (!QFileInfo::exists(SecretsPath(in)))
        return {};
    QStringList names;
    for (const QString& name : OpenSecrets(in)->childKeys())
        if (name.startsWith(prefix))
            names.append(name);
    return names;
}
