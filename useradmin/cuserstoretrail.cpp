// The audit trail as a whole: days linked to each other, the check over all of them, the
// users-file generations the trail records, and what proves a folder sealed.
#include "useradmin/cuserstore.h"

#include "base/cclock.h"
#include "base/workprogress.h"

#include "useradmin/auditdays.h"
#include "useradmin/useradminrules.h"
#include "useradmin/useradminanchors.h"
#include "useradmin/usersfile.h"
#include "platform/cfilekind.h"
#include "platform/cfolderlock.h"
#include "settings/cappconfig.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QByteArray SealMarkText = QByteArrayLiteral("PemtoManager sealed user administration folder");
const QByteArray SealFolderPrefix = QByteArrayLiteral("\nfolder ");

// Size limits of the folder's files: far above what a lab writes, far below what would strain
// the memory of any computer that shares the folder.
constexpr qint64 UsersFileLimit = 8 * 1024 * 1024;
constexpr qint64 DayFileLimit = 64 * 1024 * 1024;
constexpr qint64 SmallFileLimit = 64 * 1024;
constexpr qint64 OtherFileLimit = 16 * 1024 * 1024;

// The first line of a chain file, enough for a day line.
QByteArray FirstLine(const QString& path)
{
    QByteArray chain;
    CFileKind::ReadBounded(path, DayFileLimit, &chain);
    const qsizetype end = chain.indexOf('\n');
    return end < 0 ? chain : chain.left(end + 1);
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

// A day text that records a users file, whether its chain still vouches for it or not: no
// version without sealed users files wrote one (a text's own lines start with a tab).
bool RecordsUsersFile(const QByteArray& dayFile)
{
    static const QRegularExpression Record(QStringLiteral("\nUsers file (?:written|sealed|restored|refused): generation \\d"));
    return dayFile.contains("\nUsers file ") && Record.match(QString::fromUtf8(dayFile)).hasMatch();
}

QByteArray SealMarkBody(const QByteArray& folder)
{
    return folder.isEmpty() ? SealMarkText : SealMarkText + SealFolderPrefix + folder.toHex();
}

} // namespace

QString CUserStore::Clause(const QString& reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason.chopped(1) : reason;
}

qint64 CUserStore::SizeLimit(const QString& fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.contains(QLatin1String("PemtoManagerAudit-")))
        return DayFileLimit;
    if (name.contains(QLatin1String("ua.bin")))
        return UsersFileLimit;
    if (name.contains(QLatin1String("ua.seal")) || name.startsWith(QLatin1String("check.")))
        return name == QLatin1String("check.sha256") ? UsersFileLimit : SmallFileLimit;
    return OtherFileLimit;
}

// Only a regular file is read, never through a link, and never more than such a file holds: a
// device or a named pipe put in the folder under a day's name would never end, and a link
// would read a file of the user's own.
QByteArray CUserStore::ReadFileBytes(const QString& path, bool* ok, QString* reason, bool* missing)
{
    QByteArray bytes;
    QString why;
    const CFileKind::ReadProblem problem = CFileKind::ReadBounded(path, SizeLimit(path), &bytes, &why);
    if (ok)
        *ok = problem == CFileKind::ReadProblem::None;
    if (missing)
        *missing = problem == CFileKind::ReadProblem::Missing;
    if (reason)
        *reason = problem == CFileKind::ReadProblem::None || problem == CFileKind::ReadProblem::Missing ? QString() : why;
    return bytes;
}

CUserAdminAnchors CUserStore::Anchors() const
{
    return CUserAdminAnchors(m_dir, m_anchorStore);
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

AuditChain::Result CUserStore::CheckDay(const QDate& day, const AuditChain::Anchor& anchor,
                                        const QList<AuditChain::Anchor>& references, const QDate& chainedSince,
                                        const QByteArray& folderId, QByteArray* dayFileOut, QByteArray* chainOut) const
{
    const auto broken = [](int firstBroken) {
        AuditChain::Result result;
        result.state = AuditChain::Result::Broken;
        result.firstBroken = firstBroken;
        return result;
    };
    bool dayRead = false;
    bool dayMissing = false;
    bool chainRead = false;
    bool chainMissing = false;
    const QByteArray dayFile = ReadFileBytes(AuditFilePath(day), &dayRead, nullptr, &dayMissing);
    const QByteArray chain = ReadFileBytes(AuditChainPath(day), &chainRead, nullptr, &chainMissing);
    if (dayFileOut)
        *dayFileOut = dayFile;
    if (chainOut)
        *chainOut = chain;
    const bool named = anchor.IsSet() || !references.isEmpty();
    // What stands under a day's name and cannot be read (a link, a pipe, a huge file) is no day.
    if ((!dayRead && !dayMissing) || (!chainRead && !chainMissing))
        return broken(0);
    if (!dayRead)
        return named || AuditChain::LineCount(chain) > 0 ? broken(0) : AuditChain::Result();
    if (!chainRead) {
        // Only a day of an older version lacks its chain; one that records users files is not.
        if (named || (chainedSince.isValid() && day >= chainedSince) || RecordsUsersFile(dayFile))
            return broken(0);
        AuditChain::Result result;
        result.state = AuditChain::Result::Unprotected;
        return result;
    }
    AuditChain::Result result = AuditChain::Verify(Key(), day, dayFile, chain, anchor);
    // A day of another folder, however well chained under the same key.
    if (result.linked && !result.dayLink.folder.isEmpty() && !folderId.isEmpty() && result.dayLink.folder != folderId)
        return broken(0);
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

namespace {
CUserStore::CheckRunner& Runner()
{
    static CUserStore::CheckRunner runner;
    return runner;
}
} // namespace

void CUserStore::SetCheckRunner(CheckRunner runner)
{
    Runner() = std::move(runner);
}

void CUserStore::RunCheck(const std::function<void()>& check) const
{
    // A check inside a running one (its thread) runs where it is.
    const CheckRunner& runner = Runner();
    if (!runner || m_checkProgress) {
        check();
        return;
    }
    // The key is found (or made and kept) here, not on the check's thread.
    Key();
    runner([this, &check](WorkProgress& progress) {
        m_checkProgress = &progress;
        check();
        m_checkProgress = nullptr;
    });
}

AuditChain::Result CUserStore::VerifyAuditTrail(const QDate& day) const
{
    // The day as the check over all days sees it, in the same one pass: what later days
    // recorded of it, and whether any computer found it broken or missing (cut where only that
    // computer's anchor shows it), which makes it broken here too after the entries this
    // computer can see.
    AuditChain::Result result;
    TrailCheck check;
    RunCheck([&] { check = CheckTrail(day, &result); });
    if ((result.state == AuditChain::Result::Intact || result.state == AuditChain::Result::Missing)
        && (check.broken.contains(day) || check.missing.contains(day))) {
        result.state = AuditChain::Result::Broken;
        result.firstBroken = result.entries;
    }
    return result;
}

CUserStore::TrailCheck CUserStore::CheckAuditTrail() const
{
    TrailCheck check;
    RunCheck([&] { check = CheckTrail(QDate(), nullptr); });
    return check;
}

CUserStore::TrailCheck CUserStore::CheckTrail(const QDate& focus, AuditChain::Result* focusResult) const
{
    TrailCheck check;
    if (m_dir.isEmpty() || Key().isEmpty()) {
        if (focusResult)
            *focusResult = CheckDay(focus, Anchors().Day(focus), {}, ChainedSince(), KnownFolderId(nullptr));
        return check;
    }
    const QList<QDate> days = AuditDays::DaysIn(m_dir);
    const QDate since = ChainedSince();
    // This computer's anchors, read once: a read of the store for each day grew with the
    // square of the days.
    const QMap<QDate, AuditChain::Anchor> anchored = Anchors().AllDays();
    check.traces = TracesByName();

    // What each day line says of the day before it, of the folder and of the users file.
    QMap<QDate, QList<AuditChain::Anchor>> references;
    for (const QDate& day : AuditDays::ChainedDaysIn(m_dir)) {
        AuditChain::DayLink link;
        if (!AuditChain::ReadDayLine(Key(), day, FirstLine(AuditChainPath(day)), &link))
            continue;
        if (link.generation > 0) {
            TrailRecords::UsersRecord claim;
            claim.generation = link.generation;
            check.records.append(claim);
        }
        if (!link.folder.isEmpty())
            check.folderId = link.folder;
        if (link.previousDay.isValid())
            references[link.previousDay].append(link.previous);
    }
    const QByteArray folderId = KnownFolderId(&check);

    // What the trail records of its own days, in the order it was written: found broken or
    // missing, or brought back by a restore.
    QMap<QDate, char> recorded;
    int entryOrder = 0;
    for (const QDate& day : days) {
        if (m_checkProgress)
            m_checkProgress->Report(check.days, days.size());
        ++check.days;
        QByteArray dayFile;
        QByteArray chain;
        const AuditChain::Result result
            = CheckDay(day, anchored.value(day), references.value(day), since, folderId, &dayFile, &chain);
        if (focusResult && day == focus)
            *focusResult = result;
        if (result.state == AuditChain::Result::Broken)
            check.broken.append(day);
        else if (result.state == AuditChain::Result::Unprotected)
            check.unprotected.append(day);
        if (result.entries > 0 && !result.linked)
            check.chainedWithoutDayLine = true;
        if (!check.traces && RecordsUsersFile(dayFile))
            check.traces = true;
        if (result.linked)
            for (auto it = result.dayLink.findings.cbegin(); it != result.dayLink.findings.cend(); ++it)
                recorded.insert(it.key(), it.value());
        // Only entries whose links hold are taken at their word: a record of the users file
        // wherever its own link holds (a write after an earlier entry of the day was changed
        // is still one), what was found of the days only in the part of the day that is whole,
        // but a day found broken or missing in any entry whose link holds, so that a finding
        // written after a break is not written again on every opening. A day brought back is
        // taken only from the whole part: an entry whose link holds can be copied within a
        // broken day.
        const bool broken = result.state == AuditChain::Result::Broken && !chain.isEmpty();
        const QList<QByteArray> entries = broken ? AuditChain::AuthenticEntries(Key(), day, dayFile, chain)
                                                 : AuditChain::Entries(dayFile, chain, result.entries);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString text = EntryText(entries.at(i));
            const bool whole = !broken || i < result.entries;
            const int order = entryOrder++;
            TrailRecords::UsersRecord record;
            TrailRecords::DayState state;
            TrailRecords::Restore restore;
            QDate named;
            QString stripped;
            if (TrailRecords::ParseUsersFile(text, &record)) {
                record.order = order;
                check.records.append(record);
            } else if (TrailRecords::ParseDay(text, &state, &named)) {
                if (state == TrailRecords::DayState::Restored) {
                    if (whole)
                        recorded.remove(named);
                } else {
                    recorded.insert(named, state == TrailRecords::DayState::Broken ? AuditChain::FoundBroken
                                                                                    : AuditChain::FoundMissing);
                }
            } else if (TrailRecords::ParseRestore(text, &restore)) {
                restore.day = day;
                check.restores.append(restore);
            } else if (UserAdminRules::StrippedUser(text, &stripped)) {
                check.stripped.append({ order, stripped });
            }
        }
    }
    if (focusResult && !days.contains(focus))
        *focusResult = CheckDay(focus, anchored.value(focus), references.value(focus), since, folderId);
    const TrailRecords::Point newest = TrailRecords::Newest(check.records);
    check.newestGeneration = newest.generation;
    check.newestDigest = newest.digest;
    // Days named by later days or anchored here, with no file left.
    const QSet<QDate> present(days.cbegin(), days.cend());
    for (auto it = references.cbegin(); it != references.cend(); ++it)
        if (!present.contains(it.key()))
            AddOnce(check.missing, it.key());
    for (auto it = anchored.cbegin(); it != anchored.cend(); ++it)
        if (!present.contains(it.key()))
            AddOnce(check.missing, it.key());
    // What any computer found is shown by every computer.
    check.recorded = recorded;
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
        AddOnce(it.value() == AuditChain::FoundMissing ? check.missing : check.broken, it.key());
    for (const QDate& day : std::as_const(check.missing))
        check.broken.removeAll(day);
    std::sort(check.broken.begin(), check.broken.end());
    std::sort(check.missing.begin(), check.missing.end());
    m_checked = { m_dir, check, references, present, since, folderId, CClock::Today() };
    return check;
}

AuditChain::Result CUserStore::VerifyAfterEntry(const QDate& day) const
{
    if (m_checked.dir.isEmpty() || m_checked.dir != m_dir || Key().isEmpty())
        return VerifyAuditTrail(day);
    TrailCheck& check = m_checked.check;
    const CUserAdminAnchors anchors = Anchors();
    QByteArray chain;
    AuditChain::Result result
        = CheckDay(day, anchors.Day(day), m_checked.references.value(day), m_checked.since, m_checked.folderId, nullptr, &chain);
    if (!m_checked.days.contains(day)) {
        m_checked.days.insert(day);
        ++check.days;
        // A day named without a file has one now; only what the trail records keeps it missing.
        if (check.recorded.value(day) != AuditChain::FoundMissing)
            check.missing.removeAll(day);
    }
    if (result.state == AuditChain::Result::Broken && !check.missing.contains(day))
        AddOnce(check.broken, day);
    // The chain's end: the day before, as the day's first line names it, must still hold it.
    AuditChain::DayLink link;
    const qsizetype lineEnd = chain.indexOf('\n');
    if (AuditChain::ReadDayLine(Key(), day, lineEnd < 0 ? chain : chain.left(lineEnd + 1), &link)
        && link.previousDay.isValid() && link.previousDay < day) {
        const QDate before = link.previousDay;
        QList<AuditChain::Anchor>& references = m_checked.references[before];
        const bool known = std::any_of(references.cbegin(), references.cend(), [&link](const AuditChain::Anchor& a) {
            return a.count == link.previous.count && a.link == link.previous.link;
        });
        if (!known)
            references.append(link.previous);
        const AuditChain::Result previous
            = CheckDay(before, anchors.Day(before), references, m_checked.since, m_checked.folderId);
        if (previous.state == AuditChain::Result::Broken) {
            if (CFileKind::Of(AuditFilePath(before), CFileKind::Links::Refuse) == CFileKind::Kind::Missing) {
                AddOnce(check.missing, before);
                check.broken.removeAll(before);
            } else if (!check.missing.contains(before)) {
                AddOnce(check.broken, before);
            }
        }
    }
    std::sort(check.broken.begin(), check.broken.end());
    std::sort(check.missing.begin(), check.missing.end());
    if ((result.state == AuditChain::Result::Intact || result.state == AuditChain::Result::Missing)
        && (check.broken.contains(day) || check.missing.contains(day))) {
        result.state = AuditChain::Result::Broken;
        result.firstBroken = result.entries;
    }
    return result;
}

CUserStore::TrailCheck CUserStore::LastTrailCheck() const
{
    if (m_checked.dir.isEmpty() || m_checked.dir != m_dir)
        return CheckAuditTrail();
    return m_checked.check;
}

bool CUserStore::RecordTrailFindings(const TrailCheck& check, QString* failedText, QString* reason)
{
    QList<QPair<TrailRecords::DayState, QDate>> unrecorded;
    for (const QDate& day : check.broken)
        if (check.recorded.value(day) != AuditChain::FoundBroken)
            unrecorded.append({ TrailRecords::DayState::Broken, day });
    for (const QDate& day : check.missing)
        if (check.recorded.value(day) != AuditChain::FoundMissing)
            unrecorded.append({ TrailRecords::DayState::Missing, day });
    if (unrecorded.isEmpty())
        return true;
    const QString first = TrailRecords::DayText(unrecorded.first().first, unrecorded.first().second);
    const auto lock = LockFolder(reason);
    if (!lock) {
        if (failedText)
            *failedText = first;
        return false;
    }
    for (const auto& [state, day] : std::as_const(unrecorded)) {
        const QString text = TrailRecords::DayText(state, day);
        if (!AppendAuditEntry(text, reason)) {
            if (failedText)
                *failedText = text;
            return false;
        }
    }
    return true;
}

AuditChain::DayLink CUserStore::NewDayLink(const QDate& day) const
{
    AuditChain::DayLink link;
    link.generation = KnownGeneration();
    const CUserAdminAnchors anchors = Anchors();
    const auto anchoredBefore = anchors.LastDayBefore(day);
    // The day before is the last day with a chained entry. A day newer than every day this
    // computer knows (from its last check over all days and its anchors) can only lie after the
    // newest of those: the days from then on are looked for by their names, so a new day costs the
    // same whatever the years of trail. Without such a day every chained day of the folder is
    // looked at, from the newest back.
    QDate known = anchoredBefore ? anchoredBefore->first : QDate();
    if (m_checked.dir == m_dir && !m_dir.isEmpty())
        for (const QDate& seen : std::as_const(m_checked.days))
            if (seen < day && (!known.isValid() || seen > known))
                known = seen;
    QByteArray chain;
    if (known.isValid()) {
        for (QDate d = day.addDays(-1); d >= known && !link.previousDay.isValid(); d = d.addDays(-1)) {
            chain = ReadFileBytes(AuditChainPath(d));
            if (AuditChain::LineCount(chain) > 0)
                link.previousDay = d;
        }
    }
    if (!link.previousDay.isValid()) {
        const QList<QDate> chained = AuditDays::ChainedDaysIn(m_dir);
        for (auto it = chained.crbegin(); it != chained.crend() && !link.previousDay.isValid(); ++it) {
            if (*it >= day)
                continue;
            chain = ReadFileBytes(AuditChainPath(*it));
            if (AuditChain::LineCount(chain) > 0)
                link.previousDay = *it;
        }
    }
    if (link.previousDay.isValid())
        link.previous = { AuditChain::LineCount(chain), AuditChain::LastLink(chain, link.previousDay) };
    // A newer day anchored here, or the same day anchored longer than it now is, is named as
    // this computer knew it: its loss then shows on every computer.
    if (anchoredBefore) {
        const auto& [anchored, anchor] = *anchoredBefore;
        if (!link.previousDay.isValid() || anchored > link.previousDay
            || (anchored == link.previousDay && !AuditChain::Holds(chain, anchor))) {
            link.previousDay = anchored;
            link.previous = anchor;
        }
    }
    // The folder it belongs to, and every day known to be broken or missing, carried on: as the
    // last check over all days found them, with what every entry since found (each computer
    // checks all days at its start and its logins, and records what it finds in the trail).
    link.folder = m_folderId.isEmpty() ? KnownFolderId(nullptr) : m_folderId;
    if (!link.folder.isEmpty() || anchors.IsAnchored()) {
        TrailCheck check = LastTrailCheck();
        TakeRecordedSince(check, day);
        for (const QDate& broken : std::as_const(check.broken))
            if (broken < day)
                link.findings.insert(broken, AuditChain::FoundBroken);
        for (const QDate& missing : std::as_const(check.missing))
            if (missing < day)
                link.findings.insert(missing, AuditChain::FoundMissing);
    }
    return link;
}

// What the trail came to record after the last check over all days, each in order: a day found
// broken or missing, or brought back by a restore. Entries are only ever added to the day they
// are written on, so they stand in the days from the check's day on (a few days, whatever the
// years of trail); a check older than a year is made again instead.
void CUserStore::TakeRecordedSince(TrailCheck& check, const QDate& before) const
{
    constexpr qint64 kLongestLook = 366;
    if (m_checked.dir != m_dir || !m_checked.checkedOn.isValid()
        || m_checked.checkedOn.daysTo(before) > kLongestLook) {
        check = CheckAuditTrail();
        return;
    }
    const CUserAdminAnchors anchors = Anchors();
    for (QDate day = m_checked.checkedOn; day < before; day = day.addDays(1)) {
        QByteArray dayFile;
        QByteArray chain;
        const AuditChain::Result result = CheckDay(day, anchors.Day(day), m_checked.references.value(day),
                                                   m_checked.since, m_checked.folderId, &dayFile, &chain);
        if (result.entries == 0 && chain.isEmpty())
            continue;
        const bool broken = result.state == AuditChain::Result::Broken;
        const QList<QByteArray> entries = broken ? AuditChain::AuthenticEntries(Key(), day, dayFile, chain)
                                                 : AuditChain::Entries(dayFile, chain, result.entries);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            TrailRecords::DayState state;
            QDate named;
            if (!TrailRecords::ParseDay(EntryText(entries.at(i)), &state, &named))
                continue;
            if (state == TrailRecords::DayState::Restored) {
                if (!broken || i < result.entries) {
                    check.broken.removeAll(named);
                    check.missing.removeAll(named);
                }
            } else if (state == TrailRecords::DayState::Missing) {
                check.broken.removeAll(named);
                AddOnce(check.missing, named);
            } else if (!check.missing.contains(named)) {
                AddOnce(check.broken, named);
            }
        }
    }
}

quint64 CUserStore::KnownGeneration() const
{
    return std::max(m_generation, Anchors().UsersGeneration());
}

bool CUserStore::HasValidSealMark() const
{
    return ReadSealMark(nullptr);
}

// "PemtoManager sealed user administration folder", the folder's identity on a line "folder
// <hex>" (not in marks written before folders had one), and a line with the code of both.
bool CUserStore::ReadSealMark(QByteArray* folder) const
{
    const QByteArray mark = ReadFileBytes(m_dir + QLatin1Char('/') + SealMarkName).trimmed();
    const int gap = mark.lastIndexOf('\n');
    if (gap < 0)
        return false;
    const QByteArray body = mark.left(gap);
    QByteArray id;
    if (body != SealMarkText) {
        if (!body.startsWith(SealMarkText + SealFolderPrefix))
            return false;
        const QByteArray hex = body.mid(SealMarkText.size() + SealFolderPrefix.size());
        id = QByteArray::fromHex(hex);
        if (id.size() != UsersFile::FolderIdSize || hex.size() != 2 * id.size())
            return false;
    }
    if (!AuditChain::SameMac(QByteArray::fromHex(mark.mid(gap + 1)),
                             QMessageAuthenticationCode::hash(body, Key(), QCryptographicHash::Sha256)))
        return false;
    if (folder)
        *folder = id;
    return true;
}

void CUserStore::WriteSealMark() const
{
    QByteArray marked;
    if (ReadSealMark(&marked) && marked == m_folderId)
        return;
    const QByteArray body = SealMarkBody(m_folderId);
    const QByteArray mark = body + '\n' + QMessageAuthenticationCode::hash(body, Key(), QCryptographicHash::Sha256).toHex() + '\n';
    if (!WriteFile(m_dir + QLatin1Char('/') + SealMarkName, mark))
        qWarning().noquote() << QStringLiteral("The user administration folder %1 could not be marked sealed: %2").arg(m_dir, m_writeError);
}

bool CUserStore::TracesByName() const
{
    const QStringList names = QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name == SealMarkName || name == KeptCopyName || name.contains(QLatin1String(".broken-")))
            return true;
        bool chain = false;
        const QDate day = AuditDays::DayOf(name, &chain);
        if (!day.isValid() || !chain || !name.startsWith(QLatin1Char('.')))
            continue;
        // A chain that the key shows to be of a folder not sealed yet (a folder of an older
        // version, before its administrator sealed it) is the only one that proves nothing.
        AuditChain::DayLink link;
        const bool unsealed = AuditChain::ReadDayLine(Key(), day, FirstLine(m_dir + QLatin1Char('/') + name), &link)
            && link.generation == 0 && link.folder.isEmpty();
        if (!unsealed)
            return true;
    }
    return false;
}

// Absence is no proof: whatever of a sealed folder is left in it, keyed or not, and whatever
// this computer knows of its users file, makes it sealed. Entries alone do not: a folder that
// never had a users file may hold days written with nobody logged in (refusals of an earlier
// version), and this computer's anchor of such days knows no users file either.
bool CUserStore::FolderSealed(const TrailCheck& trail) const
{
    return Anchors().KnowsUsersFile() || trail.traces || HasValidSealMark() || trail.newestGeneration > 0
        || trail.chainedWithoutDayLine;
}

QByteArray CUserStore::KeyCheck() const
{
    static const QByteArray Text = QByteArrayLiteral("PemtoManager user administration key check");
    return QMessageAuthenticationCode::hash(Text, Key(), QCryptographicHash::Sha256).toHex().left(32);
}

QString CUserStore::ForeignKeyMessage() const
{
    // What the key verifies: a users file or its kept copy, the seal mark, a day's chain; and
    // what this computer's anchors vouch for. Whatever of these the folder holds without the key
    // verifying it is sealed under another key.
    bool sealed = false;
    for (const QString& path : { m_usersFile, KeptCopyPath() }) {
        bool read = false;
        const QByteArray bytes = ReadFileBytes(path, &read);
        if (!read)
            continue;
        switch (UsersFile::CheckSeal(bytes, Key())) {
        case UsersFile::Seal::Valid:
            return {};
        case UsersFile::Seal::Invalid:
            sealed = true;
            break;
        case UsersFile::Seal::None:
            break;
        }
    }
    if (ReadSealMark(nullptr))
        return {};
    sealed = sealed || CFileKind::Of(m_dir + QLatin1Char('/') + SealMarkName, CFileKind::Links::Refuse) != CFileKind::Kind::Missing;
    for (const QDate& day : AuditDays::ChainedDaysIn(m_dir)) {
        const QByteArray chain = ReadFileBytes(AuditChainPath(day));
        if (chain.isEmpty())
            continue;
        sealed = true;
        // A day line whose code holds, or any entry whose link holds: neither is made without the key.
        AuditChain::DayLink link;
        if (AuditChain::ReadDayLine(Key(), day, chain, &link)
            || !AuditChain::AuthenticEntries(Key(), day, ReadFileBytes(AuditFilePath(day)), chain).isEmpty())
            return {};
    }
    if (!sealed)
        return {};
    const QByteArray known = Anchors().KeyCheck();
    if (!known.isEmpty() && AuditChain::SameMac(known, KeyCheck()))
        return {};
    const QString folder = QDir::toNativeSeparators(m_dir);
    const QString config = QDir::toNativeSeparators(CAppConfig::FilePath());
    // A configuration file that is refused, not a key left unset, is why none is known.
    const QString refused = m_keyConfigured ? QString() : CAppConfig::RefusedText();
    const QString what = !refused.isEmpty() ? refused + QLatin1Char(' ') + tr("The folder %1 is sealed under a key.").arg(folder)
        : m_keyConfigured
        ? tr("The user administration key of this computer is not the key of the folder %1: it verifies none of the "
             "folder's sealed files.").arg(folder)
        : tr("No user administration key is configured on this computer, and the folder %1 is sealed under a key.")
              .arg(folder);
    return what + QLatin1Char(' ')
        + tr("The folder is opened read-only: nothing is written into it, and logins are refused. The key is set as "
             "\"[UserAdmin] key\" in %1; every computer that shares the folder needs the folder's key there.")
              .arg(config);
}
