#include "useradmin/cuserstore.h"

#include "app/settings/cappconfig.h"
#include "app/cclock.h"
#include "app/settings/cfile.h"
#include "useradmin/useradminanchors.h"
#include "platform/csecretstore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

namespace {

const QString AuditPrefix = QStringLiteral("/.PemtoManagerAudit-");
const QString AuditKeyName = QStringLiteral("userAdminAuditKey");
constexpr int AuditKeySize = 32;

bool NeedsEscape(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:      // a text view breaks lines at these as well
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Control characters become "\xHH" (or "\uHHHH"); with keepLineFeeds a line feed stays and
// the line after it starts with a tab.
QString Escape(const QString& text, bool keepLineFeeds)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') && keepLineFeeds)
            out += QLatin1String("\n\t");
        else if (NeedsEscape(c))
            out += (c.unicode() < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(c.unicode(), 16).toUpper().rightJustified(c.unicode() < 0x100 ? 2 : 4, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QByteArray ReadAll(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

} // namespace

QString CUserStore::AuditFilePath(const QDate& day) const
{
    return m_dir + AuditPrefix + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
}

QString CUserStore::AuditChainPath(const QDate& day) const
{
    return m_dir + AuditPrefix + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".chain");
}

QString CUserStore::AuditEntry(const QDateTime& when, const QString& user, const QString& text)
{
    return when.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QStringLiteral(" - User: ")
        + Escape(user, false) + QLatin1Char('\n') + Escape(text, true) + QStringLiteral("\n\n");
}

// The configured key, so that machines sharing a folder verify each other's entries; else a
// random key of this user, kept protected. A key that could not be kept would seal files that
// no later run could open, so there is none then.
QByteArray CUserStore::Key() const
{
    if (!m_key.isEmpty())
        return m_key;
    m_key = CAppConfig::UserAdminKey();
    if (!m_key.isEmpty())
        return m_key;
    m_key = QByteArray::fromHex(CSecretStore::Load(AuditKeyName).toLatin1());
    if (m_key.size() == AuditKeySize)
        return m_key;
    QByteArray key(AuditKeySize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(key.data()),
                                         reinterpret_cast<quint32*>(key.data()) + AuditKeySize / 4);
    if (!CSecretStore::Store(AuditKeyName, QString::fromLatin1(key.toHex()))
        || QByteArray::fromHex(CSecretStore::Load(AuditKeyName).toLatin1()) != key) {
        qWarning() << "The user administration key could not be stored.";
        m_key.clear();
        return m_key;
    }
    m_key = key;
    return m_key;
}

bool CUserStore::AddAuditTrail(const QString& text)
{
    const QDateTime now = CClock::Now();
    const QDate day = now.date();
    const UserEntry* user = CurrentEntry();
    const QString entry = AuditEntry(now, user ? user->firstName + QLatin1Char(' ') + user->lastName : QString(), text);
    const QString path = AuditFilePath(day);
    const QString chainPath = AuditChainPath(day);

    const auto fail = [&path]() {
        qWarning().noquote() << QStringLiteral("An audit entry could not be written to %1.").arg(path);
        return false;
    };
    m_writeError.clear();
    const QByteArray key = Key();
    const auto lock = LockFolder();
    if (!lock || key.isEmpty())
        return fail();
    const bool existed = QFileInfo(path).isFile();
    const qint64 offset = existed ? QFileInfo(path).size() : 0;
    if (!CFile::AppendTextToFile(path, entry, &m_writeError))
        return fail();
    const QByteArray bytes = entry.toUtf8();
    const QByteArray chain = ReadAll(chainPath);
    const QByteArray link = AuditChain::Link(key, AuditChain::LastLink(chain, day), bytes);
    if (!CFile::AppendTextToFile(chainPath, QString::fromLatin1(AuditChain::Line(offset, bytes.size(), link)), &m_writeError)) {
        // An entry without its link would read as tampered with; take it back.
        if (existed)
            QFile::resize(path, offset);
        else
            QFile::remove(path);
        return fail();
    }
    RestrictFile(path);
    RestrictFile(chainPath);
    AnchorFolder();
    // The anchor moves on only over a chain that still holds it: entries cut before this one
    // stay evident, however well the new one is linked.
    CUserAdminAnchors anchors(m_dir);
    if (AuditChain::Holds(chain, anchors.Day(day))
        && !anchors.SetDay(day, { AuditChain::LineCount(chain) + 1, link }))
        qWarning().noquote() << QStringLiteral("The audit trail of %1 could not be anchored.").arg(path);
    return true;
}

QString CUserStore::ReadAuditTrail(const QDate& day) const
{
    return QString::fromUtf8(ReadAll(AuditFilePath(day)));
}

AuditChain::Result CUserStore::VerifyAuditTrail(const QDate& day) const
{
    const CUserAdminAnchors anchors(m_dir);
    const AuditChain::Anchor anchor = anchors.Day(day);
    const auto broken = [] {
        AuditChain::Result result;
        result.state = AuditChain::Result::Broken;
        result.firstBroken = 0;
        return result;
    };
    bool dayRead = false;
    bool chainRead = false;
    const QByteArray dayFile = ReadAll(AuditFilePath(day), &dayRead);
    const QByteArray chain = ReadAll(AuditChainPath(day), &chainRead);
    if (!dayRead)
        return anchor.IsSet() ? broken() : AuditChain::Result();
    if (!chainRead) {
        const QDate since = anchors.ChainedSince();
        if (anchor.IsSet() || (since.isValid() && day >= since))
            return broken();
        AuditChain::Result result;
        result.state = AuditChain::Result::Unprotected;
        return result;
    }
    return AuditChain::Verify(Key(), day, dayFile, chain, anchor);
}
