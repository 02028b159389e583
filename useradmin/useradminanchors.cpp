#include "useradmin/useradminanchors.h"

#include "platform/csecretstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {
const QString SinceFormat = QStringLiteral("yyyyMMdd");
}

// One name per folder, from its absolute path: a folder reached under two paths (a share
// mounted at two places) has two sets of anchors.
CUserAdminAnchors::CUserAdminAnchors(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    m_prefix = QStringLiteral("userAdminAnchor_") + QString::fromLatin1(id) + QLatin1Char('_');
}

bool CUserAdminAnchors::IsAnchored() const
{
    return ChainedSince().isValid();
}

QDate CUserAdminAnchors::ChainedSince() const
{
    return QDate::fromString(CSecretStore::Load(m_prefix + QStringLiteral("since")), SinceFormat);
}

bool CUserAdminAnchors::Anchor(const QDate& since)
{
    const QDate known = ChainedSince();
    if (!since.isValid() || (known.isValid() && known <= since))
        return known.isValid();
    return CSecretStore::Store(m_prefix + QStringLiteral("since"), since.toString(SinceFormat));
}

AuditChain::Anchor CUserAdminAnchors::Day(const QDate& day) const
{
    return AuditChain::ParseAnchor(CSecretStore::Load(m_prefix + day.toString(SinceFormat)).toLatin1());
}

bool CUserAdminAnchors::SetDay(const QDate& day, const AuditChain::Anchor& anchor)
{
    return CSecretStore::Store(m_prefix + day.toString(SinceFormat), QString::fromLatin1(AuditChain::AnchorText(anchor)));
}
