// The audit trail as a whole: days linked to each other, the check over all of them, the
// users-file generations the trail records, and what proves a folder sealed.
#include "useradmin/cuserstore.h"

#include "useradmin/auditdays.h"
#include "useradmin/useradminanchors.h"
#include "platform/cfilekind.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QByteArray SealMarkText = QByteArrayLiteral("PemtoManager sealed user administration folder");
constexpr qint64 FirstLineLimit = 512;

// The first line of a file, enough for a day line.
QByteArray FirstLine(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine(FirstLineLimit) : QByteArray();
}

// The caller's text of an entry as the day file holds it: after the heading, without the
// entry's two closing line feeds.
QString EntryText(const QByteArray& entry)
{
    const QString text = QString::fromUtf8(entry);
    const int heading = text.indexOf(QLatin1Char('\n'));
    return heading < 0 ? QString() : text.mid(heading + 1).chopped(std::min<int>(2, text.size() - heading - 1));
}

void AddOnce(QList<QDate>& days, const QDate& day)
{
    if (!days.contains(day))
        days.append(day);
}

} // namespace

// Only a regular file is read: a device or a named pipe put in the folder under a day's name
// would never end.
QByteArray CUserStore::ReadFileBytes(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = CFileKind::OpenForReading(file);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

CUserAdminAnchors CUserStore::Anchors() const
{
    return CUserAdminAnchors(m_dir, m_anchorStore);
}

QString CUserStore::UsersFileRecord(const QString& how, quint64 generation, const QByteArray& bytes)
{
    return QStringLiteral("Users file %1: generation %2, SHA-256 %3")
        .arg(how, QString::number(generation),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

QString CUserStore::UsersFileRefusedRecord(quint64 generation, quint64 known)
{
    return QStringLiteral("Users file refused: generation %1 is older than generation %2")
        .arg(QString::number(generation), QString::number(known));
}

QDate CUserStore::ChainedSince() const
{
    const QDate anchored = Anchors().ChainedSince();
    const QList<QDate> chained = AuditDays::ChainedDaysIn(m_dir);
    const QDate earliest = chained.isEmpty() ? QDate() : chained.first();
    if (!anchored.isValid())
        return earliest;
    return earliest.isValid() ? std::min(anchored, earliest) : anchored;
}

AuditChain::Result CUserStore::CheckDay(const QDate& day, const QList<AuditChain::Anchor>& references,
                                        const QDate& chainedSince, QByteArray* dayFileOut, QByteArray* chainOut) const
{
    const AuditChain::Anchor anchor = Anchors().Day(day);
    const auto broken = [](int firstBroken) {
        AuditChain::Result result;
        result.state = AuditChain::Result::Broken;
        result.firstBroken = firstBroken;
        return result;
    };
    bool dayRead = false;
    bool chainRead = false;
    const QByteArray dayFile = ReadFileBytes(AuditFilePath(day), &dayRead);
    const QByteArray chain = ReadFileBytes(AuditChainPath(day), &chainRead);
    if (dayFileOut)
        *dayFileOut = dayFile;
    if (chainOut)
        *chainOut = chain;
    const bool named = anchor.IsSet() || !references.isEmpty();
    if (!dayRead)
        return named || AuditChain::LineCount(chain) > 0 ? broken(0) : AuditChain::Result();
    if (!chainRead) {
        if (named || (chainedSince.isValid() && day >= chainedSince))
            return broken(0);
        AuditChain::Result result;
        result.state = AuditChain::Result::Unprotected;
        return result;
    }
    AuditChain::Result result = AuditChain::Verify(Key(), day, dayFile, chain, anchor);
    // What a later day recorded must still be there: shorter, the day was cut; another link,
    // it was replaced.
    for (const AuditChain::Anchor& reference : references) {
        if (result.state != AuditChain::Result::Intact || AuditChain::Holds(chain, reference))
            continue;
        const int firstBroken = AuditChain::LineCount(chain) < reference.count ? result.entries : reference.count - 1;
        const AuditChain::DayLink dayLink = result.dayLink;
        const bool linked = result.linked;
        result = broken(std::min(firstBroken, result.entries));
        result.linked = linked;
        result.dayLink = dayLink;
    }
    return result;
}

AuditChain::Result CUserStore::VerifyAuditTrail(const QDate& day) const
{
    // Only the first chained day after this one can have named it: every writer names the
    // newest earlier day it knows.
    QList<AuditChain::Anchor> references;
    for (const QDate& later : AuditDays::ChainedDaysIn(m_dir)) {
        if (later <= day)
            continue;
        AuditChain::DayLink link;
        if (!AuditChain::ReadDayLine(Key(), later, FirstLine(AuditChainPath(later)), &link))
            continue;
        if (link.previousDay == day)
            references.append(link.previous);
        break;
    }
    return CheckDay(day, references, ChainedSince(), nullptr, nullptr);
}

CUserStore::TrailCheck CUserStore::CheckAuditTrail() const
{
    TrailCheck check;
    if (m_dir.isEmpty() || Key().isEmpty())
        return check;
    const QList<QDate> days = AuditDays::DaysIn(m_dir);
    const QDate since = ChainedSince();

    // What each day line says of the day before it.
    QMap<QDate, QList<AuditChain::Anchor>> references;
    for (const QDate& day : AuditDays::ChainedDaysIn(m_dir)) {
        AuditChain::DayLink link;
        if (!AuditChain::ReadDayLine(Key(), day, FirstLine(AuditChainPath(day)), &link))
            continue;
        check.newestGeneration = std::max(check.newestGeneration, link.generation);
        if (link.previousDay.isValid())
            references[link.previousDay].append(link.previous);
    }

    static const QRegularExpression Written(
        QStringLiteral("^Users file (?:written|sealed|restored): generation (\\d+), SHA-256 ([0-9a-f]{64})$"));
    static const QRegularExpression Refused(QStringLiteral("^Users file refused: generation \\d+ is older than generation (\\d+)$"));
    for (const QDate& day : days) {
        ++check.days;
        QByteArray dayFile;
        QByteArray chain;
        const AuditChain::Result result = CheckDay(day, references.value(day), since, &dayFile, &chain);
        if (result.state == AuditChain::Result::Broken)
            check.broken.append(day);
        else if (result.state == AuditChain::Result::Unprotected)
            check.unprotected.append(day);
        if (result.entries > 0 && !result.linked)
            check.chainedWithoutDayLine = true;
        // Only entries whose links hold are taken at their word.
        for (const QByteArray& entry : AuditChain::Entries(dayFile, chain, result.entries)) {
            const QString text = EntryText(entry);
            if (const QRegularExpressionMatch m = Written.match(text); m.hasMatch()) {
                const quint64 generation = m.captured(1).toULongLong();
                if (generation >= check.newestGeneration) {
                    check.newestGeneration = generation;
                    check.newestDigest = m.captured(2).toLatin1();
                }
            } else if (const QRegularExpressionMatch r = Refused.match(text); r.hasMatch()) {
                const quint64 generation = r.captured(1).toULongLong();
                if (generation > check.newestGeneration) {
                    check.newestGeneration = generation;
                    check.newestDigest.clear();
                }
            }
        }
    }
    // Days named by later days or anchored here, with no file left.
    for (auto it = references.cbegin(); it != references.cend(); ++it)
        if (!days.contains(it.key()))
            AddOnce(check.missing, it.key());
    for (const QDate& day : Anchors().Days())
        if (!days.contains(day))
            AddOnce(check.missing, day);
    std::sort(check.missing.begin(), check.missing.end());
    return check;
}

AuditChain::DayLink CUserStore::NewDayLink(const QDate& day) const
{
    AuditChain::DayLink link;
    link.generation = KnownGeneration();
    QByteArray chain;
    const QList<QDate> chained = AuditDays::ChainedDaysIn(m_dir);
    for (auto it = chained.crbegin(); it != chained.crend() && !link.previousDay.isValid(); ++it) {
        if (*it >= day)
            continue;
        chain = ReadFileBytes(AuditChainPath(*it));
        if (AuditChain::LineCount(chain) > 0)
            link.previousDay = *it;
    }
    if (link.previousDay.isValid())
        link.previous = { AuditChain::LineCount(chain), AuditChain::LastLink(chain, link.previousDay) };
    // A newer day anchored here, or the same day anchored longer than it now is, is named as
    // this computer knew it: its loss then shows on every computer.
    const CUserAdminAnchors anchors = Anchors();
    QDate anchored;
    for (const QDate& known : anchors.Days())
        if (known < day)
            anchored = known;
    if (anchored.isValid()
        && (!link.previousDay.isValid() || anchored > link.previousDay
            || (anchored == link.previousDay && !AuditChain::Holds(chain, anchors.Day(anchored))))) {
        link.previousDay = anchored;
        link.previous = anchors.Day(anchored);
    }
    return link;
}

quint64 CUserStore::KnownGeneration() const
{
    return std::max(m_generation, Anchors().UsersGeneration());
}

bool CUserStore::HasValidSealMark() const
{
    const QByteArray mark = ReadFileBytes(m_dir + QLatin1Char('/') + SealMarkName).trimmed();
    const int gap = mark.lastIndexOf('\n');
    if (gap < 0 || mark.left(gap) != SealMarkText)
        return false;
    return AuditChain::SameMac(QByteArray::fromHex(mark.mid(gap + 1)),
                               QMessageAuthenticationCode::hash(SealMarkText, Key(), QCryptographicHash::Sha256));
}

void CUserStore::WriteSealMark() const
{
    if (HasValidSealMark())
        return;
    const QByteArray mark = SealMarkText + '\n'
        + QMessageAuthenticationCode::hash(SealMarkText, Key(), QCryptographicHash::Sha256).toHex() + '\n';
    if (!WriteFile(m_dir + QLatin1Char('/') + SealMarkName, mark))
        qWarning().noquote() << QStringLiteral("The user administration folder %1 could not be marked sealed.").arg(m_dir);
}

bool CUserStore::FolderSealed(const TrailCheck& trail) const
{
    return Anchors().IsAnchored() || HasValidSealMark() || trail.newestGeneration > 0 || trail.chainedWithoutDayLine;
}
