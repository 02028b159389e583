#include "useradmin/useradminanchors.h"

#include "platform/csecretstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString SinceFormat = QStringLiteral("yyyyMMdd");
const QString SinceName = QStringLiteral("since");
const QString GenerationName = QStringLiteral("generation");
const QString DigestName = QStringLiteral("digest");
const QString FolderName = QStringLiteral("folder");
const QString KeyCheckName = QStringLiteral("keycheck");
const QString NoticedName = QStringLiteral("noticedRestore");
const QString SeenBeforeName = QStringLiteral("seenBeforeRestore");
} // namespace

// One name per folder, from its absolute path: a folder reached under two paths (a share
// mounted at two places) has two sets of anchors.
CUserAdminAnchors::CUserAdminAnchors(const QString& folder, const QString& storeFolder)
    : m_store(storeFolder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    m_prefix = QStringLiteral("userAdminAnchor_") + QString::fromLatin1(id) + QLatin1Char('_');
}

bool CUserAdminAnchors::IsAnchored() const
{
    return ChainedSince().isValid();
}

bool CUserAdminAnchors::KnowsUsersFile() const
{
    return UsersGeneration() > 0 || !UsersDigest().isEmpty() || !FolderId().isEmpty() || !KeyCheck().isEmpty();
}

QDate CUserAdminAnchors::ChainedSince() const
{
    return QDate::fromString(CSecretStore::Load(m_prefix + SinceName, m_store), SinceFormat);
}

bool CUserAdminAnchors::Anchor(const QDate& since)
{
    const QDate known = ChainedSince();
    if (!since.isValid() || (known.isValid() && known <= since))
        return known.isValid();
    return CSecretStore::Store(m_prefix + SinceName, since.toString(SinceFormat), nullptr, m_store);
}

AuditChain::Anchor CUserAdminAnchors::Day(const QDate& day) const
{
    return AuditChain::ParseAnchor(CSecretStore::Load(m_prefix + day.toString(SinceFormat), m_store).toLatin1());
}

bool CUserAdminAnchors::SetDay(const QDate& day, const AuditChain::Anchor& anchor)
{
    return CSecretStore::Store(m_prefix + day.toString(SinceFormat), QString::fromLatin1(AuditChain::AnchorText(anchor)),
                               nullptr, m_store);
}

QList<QDate> CUserAdminAnchors::Days() const
{
    QList<QDate> days;
    for (const QString& name : CSecretStore::Names(m_prefix, m_store)) {
        const QDate day = QDate::fromString(name.mid(m_prefix.size()), SinceFormat);
        if (day.isValid())
            days.append(day);
    }
    std::sort(days.begin(), days.end());
    return days;
}

QMap<QDate, AuditChain::Anchor> CUserAdminAnchors::AllDays() const
{
    QMap<QDate, AuditChain::Anchor> anchors;
    const QMap<QString, QString> secrets = CSecretStore::LoadAll(m_prefix, m_store);
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
        const QDate day = QDate::fromString(it.key().mid(m_prefix.size()), SinceFormat);
        if (day.isValid())
            anchors.insert(day, AuditChain::ParseAnchor(it.value().toLatin1()));
    }
    return anchors;
}

bool CUserAdminAnchors::SetDays(const QMap<QDate, AuditChain::Anchor>& anchors)
{
    QMap<QString, QString> secrets;
    for (auto it = anchors.cbegin(); it != anchors.cend(); ++it)
        secrets.insert(m_prefix + it.key().toString(SinceFormat), QString::fromLatin1(AuditChain::AnchorText(it.value())));
    return CSecretStore::StoreAll(secrets, nullptr, m_store);
}

quint64 CUserAdminAnchors::UsersGeneration() const
{
    return CSecretStore::Load(m_prefix + GenerationName, m_store).toULongLong();
}

QByteArray CUserAdminAnchors::UsersDigest() const
{
    return CSecretStore::Load(m_prefix + DigestName, m_store).toLatin1();
}

bool CUserAdminAnchors::SetUsersFile(quint64 generation, const QByteArray& digest)
{
    const quint64 known = UsersGeneration();
    if (generation < known || (generation == known && (digest.isEmpty() || UsersDigest() == digest)))
        return true;
    // The digest first: a generation kept without its digest would take another file's.
    return CSecretStore::Store(m_prefix + DigestName, QString::fromLatin1(digest), nullptr, m_store)
        && CSecretStore::Store(m_prefix + GenerationName, QString::number(generation), nullptr, m_store);
}

QByteArray CUserAdminAnchors::FolderId() const
{
    return QByteArray::fromHex(CSecretStore::Load(m_prefix + FolderName, m_store).toLatin1());
}

bool CUserAdminAnchors::SetFolderId(const QByteArray& id)
{
    if (id.isEmpty() || FolderId() == id)
        return true;
    return CSecretStore::Store(m_prefix + FolderName, QString::fromLatin1(id.toHex()), nullptr, m_store);
}

QByteArray CUserAdminAnchors::KeyCheck() const
{
    return CSecretStore::Load(m_prefix + KeyCheckName, m_store).toLatin1();
}

bool CUserAdminAnchors::SetKeyCheck(const QByteArray& check)
{
    if (check.isEmpty() || KeyCheck() == check)
        return true;
    return CSecretStore::Store(m_prefix + KeyCheckName, QString::fromLatin1(check), nullptr, m_store);
}

quint64 CUserAdminAnchors::NoticedRestore() const
{
    return CSecretStore::Load(m_prefix + NoticedName, m_store).toULongLong();
}

bool CUserAdminAnchors::SetNoticedRestore(quint64 generation)
{
    if (generation <= NoticedRestore())
        return true;
    return CSecretStore::Store(m_prefix + NoticedName, QString::number(generation), nullptr, m_store);
}

quint64 CUserAdminAnchors::SeenBeforeRestore() const
{
    return CSecretStore::Load(m_prefix + SeenBeforeName, m_store).toULongLong();
}

bool CUserAdminAnchors::SetSeenBeforeRestore(quint64 generation)
{
    if (generation == SeenBeforeRestore())
        return true;
    return CSecretStore::Store(m_prefix + SeenBeforeName, generation == 0 ? QString() : QString::number(generation),
                               nullptr, m_store);
}
