/*
 * Keeps in the secret store what this computer knows of one user administration folder: since when
 * its trail is chained, an anchor for each day, and the marks of its users file, identity, key and
 * restores. All names start with a prefix made from the folder's path, so several folders can
 * share a store. Single values lie in the store itself, while day anchors lie in one part per
 * month, and the methods that read or write them first run MoveEarlierDays. Values are loaded anew
 * on every call, so nothing read is held in the object.
 */
#include "useradmin/useradminanchors.h"

#include "platform/csecretstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QtDebug>

#include <algorithm>

namespace {
// These formats are part of the stored names, so changing one would leave existing anchors
// unfound. DayOfName also uses the length of this one to recognise a day, and the digits from year
// to day make names sort by date.
const QString SinceFormat = QStringLiteral("yyyyMMdd");
const QString MonthFormat = QStringLiteral("yyyyMM");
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
    // Made absolute and cleaned, so that "data/../users" and "users" give the same prefix. A
    // relative folder depends on the current directory at construction.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // 24 hex digits are 96 bits of the hash, enough to keep folders apart in a short name. Another
    // calculation here would give another prefix and lose sight of everything kept so far.
    const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    m_prefix = QStringLiteral("userAdminAnchor_") + QString::fromLatin1(id) + QLatin1Char('_');
}

bool CUserAdminAnchors::IsAnchored() const
{
    return ChainedSince().isValid();
}

// One of the four marks is enough. SetUsersFile stores the digest before the generation, so a
// digest can be present while the generation is still 0.
bool CUserAdminAnchors::KnowsUsersFile() const
{
    return UsersGeneration() > 0 || !UsersDigest().isEmpty() || !FolderId().isEmpty() || !KeyCheck().isEmpty();
}

QDate CUserAdminAnchors::ChainedSince() const
{
    // Text that is not a yyyyMMdd date gives an invalid date, which IsAnchored takes as not
    // anchored.
    return QDate::fromString(CSecretStore::Load(m_prefix + SinceName, m_store), SinceFormat);
}

// The date can move back but not forward: with 2024-03-10 known, 2024-03-01 is stored, while
// 2024-03-15 changes nothing and still returns true. An invalid date is not stored either, and the
// result then tells whether a date was known already.
bool CUserAdminAnchors::Anchor(const QDate& since)
{
    const QDate known = ChainedSince();
    if (!since.isValid() || (known.isValid() && known <= since))
        return known.isValid();
    return CSecretStore::Store(m_prefix + SinceName, since.toString(SinceFormat), nullptr, m_store);
}

// The days' anchors are kept a month to a part of the secret store, so that an audited action
// reads and rewrites its month alone, whatever the years of trail.
QString CUserAdminAnchors::DayName(const QDate& day) const
{
    // 10 March 2024 gives the prefix followed by 20240310, kept in the part whose name ends in
    // 202403.
    return m_prefix + day.toString(SinceFormat);
}

QString CUserAdminAnchors::MonthPart(const QDate& day) const
{
    return m_prefix + day.toString(MonthFormat);
}

QDate CUserAdminAnchors::DayOfName(const QString& name) const
{
    // Names of other values are turned away by their length or because they are no date: "since"
    // is too short, and "keycheck" has eight characters but does not parse.
    const QString rest = name.mid(m_prefix.size());
    return rest.size() == SinceFormat.size() ? QDate::fromString(rest, SinceFormat) : QDate();
}

// An earlier version kept every day's anchor in the store itself; they move into their months
// once, the first time this process looks at the folder's days (a month's part keeps an anchor it
// already has).
void CUserAdminAnchors::MoveEarlierDays() const
{
    // Shared by all objects of the process. The lock is held during the move itself, so a second
    // thread waits for the days to be in place instead of reading the months too early.
    static QMutex mutex;
    static QSet<QString> moved;
    // The default folder is spelled out, so an object with an empty m_store and one given that
    // same folder count as one store.
    const QString store = (m_store.isEmpty() ? CSecretStore::Folder() : m_store) + QLatin1Char('|') + m_prefix;
    const QMutexLocker lock(&mutex);
    if (moved.contains(store))
        return;
    QString error;
    // An empty part name is returned for whatever is not a day, such as "since" or "digest".
    const bool done = CSecretStore::MoveToParts(m_prefix, [this](const QString& name) {
        const QDate day = DayOfName(name);
        return day.isValid() ? MonthPart(day) : QString();
    }, &error, m_store);
    // A failed move is not remembered, so the next call tries again; the caller goes on with what
    // the months hold.
    if (done)
        moved.insert(store);
    else
        qWarning().noquote() << QStringLiteral("The audit anchors could not be moved into their months: %1").arg(error);
}

// The prefix narrows what is loaded: Day passes a full day name to get one entry, the others pass
// m_prefix for the whole month.
QMap<QDate, AuditChain::Anchor> CUserAdminAnchors::DaysOfPart(const QString& part, const QString& prefix) const
{
    QMap<QDate, AuditChain::Anchor> anchors;
    const QMap<QString, QString> secrets = CSecretStore::LoadPart(part, prefix, m_store);
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
        const QDate day = DayOfName(it.key());
        if (day.isValid())
            anchors.insert(day, AuditChain::ParseAnchor(it.value().toLatin1()));
    }
    return anchors;
}

AuditChain::Anchor CUserAdminAnchors::Day(const QDate& day) const
{
    // An invalid date formats to nothing, which would leave the bare prefix as both part and day
    // name. The caller gets a default anchor, the same as for a day that has none.
    if (!day.isValid())
        return {};
    MoveEarlierDays();
    return DaysOfPart(MonthPart(day), DayName(day)).value(day);
}

// An invalid day is passed over by SetDays, and the result is then still true.
bool CUserAdminAnchors::SetDay(const QDate& day, const AuditChain::Anchor& anchor)
{
    return SetDays({ { day, anchor } });
}

QList<QDate> CUserAdminAnchors::Days() const
{
    return AllDays().keys();
}

QMap<QDate, AuditChain::Anchor> CUserAdminAnchors::AllDays() const
{
    MoveEarlierDays();
    QMap<QDate, AuditChain::Anchor> anchors;
    for (const QString& part : CSecretStore::Parts(m_prefix, m_store))
        anchors.insert(DaysOfPart(part, m_prefix));
    return anchors;
}

std::optional<std::pair<QDate, AuditChain::Anchor>> CUserAdminAnchors::LastDayBefore(const QDate& day) const
{
    MoveEarlierDays();
    const QString month = MonthPart(day);
    // The loop below reads this list backwards and stops at the first hit, so it relies on the
    // names coming in ascending order.
    const QStringList parts = CSecretStore::Parts(m_prefix, m_store);
    // The months from the day's own back, until one holds a day before it.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        // Later months are skipped by name, without loading them.
        if (*it > month)
            continue;
        const QMap<QDate, AuditChain::Anchor> anchors = DaysOfPart(*it, m_prefix);
        // lowerBound finds the first day not before the given one, so the entry ahead of it is the
        // answer. For 1 March the March part has none, and the loop goes on to February, where
        // lowerBound is the end and the step back lands on its last day.
        auto below = anchors.lowerBound(day);
        if (below != anchors.cbegin()) {
            --below;
            return std::make_pair(below.key(), below.value());
        }
    }
    return std::nullopt;
}

bool CUserAdminAnchors::SetDays(const QMap<QDate, AuditChain::Anchor>& anchors)
{
    MoveEarlierDays();
    // Grouped by month first, so that each part is written once however many of its days change.
    QMap<QString, QMap<QString, QString>> months;
    for (auto it = anchors.cbegin(); it != anchors.cend(); ++it)
        if (it.key().isValid())
            months[MonthPart(it.key())].insert(DayName(it.key()), QString::fromLatin1(AuditChain::AnchorText(it.value())));
    // The months are stored one after another, so false can mean that earlier ones are already
    // written; repeating the call stores the same values again.
    for (auto month = months.cbegin(); month != months.cend(); ++month)
        if (!CSecretStore::StorePart(month.key(), month.value(), nullptr, m_store))
            return false;
    return true;
}

quint64 CUserAdminAnchors::UsersGeneration() const
{
    return CSecretStore::Load(m_prefix + GenerationName, m_store).toULongLong();
}

QByteArray CUserAdminAnchors::UsersDigest() const
{
    return CSecretStore::Load(m_prefix + DigestName, m_store).toLatin1();
}

// True also means there was nothing to do. With 7/a known, generation 6 or 7 without a digest
// changes nothing, 7/b replaces the digest, and 8/c replaces both. If the second store fails, the
// old generation stays, so a repeated call still counts as newer and writes both again.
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
    // Kept as hex, since the id is raw bytes and the store holds text.
    return QByteArray::fromHex(CSecretStore::Load(m_prefix + FolderName, m_store).toLatin1());
}

bool CUserAdminAnchors::SetFolderId(const QByteArray& id)
{
    // An empty id is ignored, so a known one cannot be erased this way; a different one replaces
    // it.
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
    // As with the folder id, an empty check leaves the known one in place, and an equal one saves
    // a write.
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
    // This mark only rises: an older or equal generation is ignored and reported as success.
    if (generation <= NoticedRestore())
        return true;
    return CSecretStore::Store(m_prefix + NoticedName, QString::number(generation), nullptr, m_store);
}

quint64 CUserAdminAnchors::SeenBeforeRestore() const
{
    return CSecretStore::Load(m_prefix + SeenBeforeName, m_store).toULongLong();
}

// Unlike the noticed restore, this value may also go down, and 0 clears it: it is stored as empty
// text, which reads back as 0.
bool CUserAdminAnchors::SetSeenBeforeRestore(quint64 generation)
{
    if (generation == SeenBeforeRestore())
        return true;
    return CSecretStore::Store(m_prefix + SeenBeforeName, generation == 0 ? QString() : QString::number(generation),
                               nullptr, m_store);
}
