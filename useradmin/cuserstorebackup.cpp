#include "useradmin/cuserstore.h"

#include "base/cfilenamesanitizer.h"
#include "base/parsereach.h"

#include "base/cclock.h"
#include "useradmin/auditchain.h"
#include "useradmin/auditdays.h"
#include "useradmin/useradminanchors.h"
#include "useradmin/usersfile.h"
#include "useradmin/useradminrules.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"
#include "platform/cfolderlock.h"
#include "platform/csetaside.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString CheckFile = QStringLiteral("check.txt");
const QString HashFile = QStringLiteral("check.sha256");
const QByteArray MacPrefix = QByteArrayLiteral("hmac-sha256 ");
// Lines of "check.sha256" that carry this computer's anchors of the folder into the backup.
const QByteArray SincePrefix = QByteArrayLiteral("since ");
const QByteArray AnchorPrefix = QByteArrayLiteral("anchor ");
const QString DayFormat = QStringLiteral("yyMMdd");

// Backups leave the folder: whatever the folder grants, their files are their owner's alone.
constexpr QFileDevice::Permissions BackupFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileInfoList FilesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Never part of a backup: the locks only guard writes while they happen, and the kept copy
// of the users file is the users file again.
bool LeftOutOfBackups(const QString& name)
{
    return name.startsWith(QLatin1String(".ua.lock")) || name.startsWith(QLatin1String(".settings.ini.lock"))
        || name == QLatin1String(".ua.bin.kept");
}

qint32 Checksum(const QByteArray& bytes)
{
    quint32 sum = 0; // wraps like the signed sum it stands for
    for (const char b : bytes)
        sum += quint32(qint32(qint8(b)));
    return qint32(sum);
}

QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Any entry counts, a link that leads nowhere too.
bool Present(const QString& path)
{
    return CFileKind::Of(path, CFileKind::Links::Refuse) != CFileKind::Kind::Missing;
}

// An administrator who may restore: active, not removed, not expired.
bool ActiveAdministrator(const UserEntry& e, const QString& name, const QDateTime& now)
{
    return !name.isEmpty() && e.userName == name && (e.flags & UserEntry::Administrator) && (e.flags & UserEntry::Active)
        && !(e.flags & UserEntry::Removed) && now < e.expiry;
}

bool AnyActiveAdministrator(const QList<UserEntry>& entries, const QString& name)
{
    const QDateTime now = CClock::Now();
    return std::any_of(entries.cbegin(), entries.cend(), [&](const UserEntry& e) { return ActiveAdministrator(e, name, now); });
}

// "check.txt": one line, the complement of the total in upper-case hexadecimal.
bool ParseCheckValue(const QByteArray& line, quint32& value)
{
    static const QRegularExpression Hex(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    const QString text = QString::fromLatin1(line.trimmed());
    if (!Hex.match(text).hasMatch())
        return false;
    value = text.toUInt(nullptr, 16);
    return true;
}

} // namespace

QString CUserStore::BackupName(const QString& name)
{
    // ".PemtoManager" and ".ua" lose their dot wherever they stand. Neither can overlap itself or
    // the other, and a dot taken away never makes another, so one pass over the dots does both.
    QString result;
    qsizetype from = 0;
    for (qsizetype dot = name.indexOf(u'.'); dot >= 0; dot = name.indexOf(u'.', dot + 1)) {
        const QStringView rest = QStringView(name).mid(dot + 1);
        if (rest.startsWith(u"PemtoManager") || rest.startsWith(u"ua")) {
            result += QStringView(name).mid(from, dot - from);
            from = dot + 1;
        }
    }
    if (from == 0)
        return name;
    result += QStringView(name).mid(from);
    return result;
}

QString CUserStore::RestoreName(const QString& backupName)
{
    return QLatin1Char('.') + BackupName(backupName);
}

bool CUserStore::IsCounted(const QString& backupName)
{
    const QString name = RestoreName(backupName);
    return !name.contains(CheckFile)
        && (name.contains(QLatin1String("Manager")) || name.contains(QLatin1String("ua")));
}

qint32 CUserStore::FileChecksum(const QString& path)
{
    bool read = false;
    const QByteArray bytes = ReadFileBytes(path, &read);
    return read ? Checksum(bytes) : -1;
}

bool CUserStore::Backup(const QString& folder)
{
    m_writeError.clear();
    const auto lock = LockFolder(&m_writeError); // a consistent picture while other machines write
    if (!lock)
        return false;
    const QDir target(folder);
    // Every copy is staged beside its place; only when all of them and both check files are
    // whole on the disk do they replace the backup there, so a backup that fails (a full disk)
    // leaves the earlier one as it was.
    std::vector<std::unique_ptr<CFileWriter::Staged>> staged;
    const auto stage = [&](const QString& path, const QByteArray& bytes) {
        staged.push_back(std::make_unique<CFileWriter::Staged>(path, BackupFile, CFileWriter::Links::Refuse));
        CFileWriter::Staged& copy = *staged.back();
        if (copy.Write(bytes) && copy.Finish())
            return true;
        m_writeError = copy.ErrorString();
        return false;
    };

    const QFileInfoList files = FilesOf(m_dir); // listed once: the folder is locked
    QStringList names;
    QMap<QString, QString> paths;
    for (const QFileInfo& info : files) {
        names.append(info.fileName());
        paths.insert(info.fileName(), info.filePath());
    }
    QList<QPair<QString, QByteArray>> copies;
    for (const auto& [fileName, name] : BackupSelection(names)) {
        const QString path = paths.value(fileName);
        qDebug().noquote() << QStringLiteral("Backup: %1").arg(fileName);
        // The copy and its check values come from one read of the file; a link, a pipe or a
        // file larger than such a file holds is no file of the folder to copy.
        QString why;
        bool read = false;
        const QByteArray bytes = ReadFileBytes(path, &read, &why);
        if (!read) {
            m_writeError = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), Clause(why.isEmpty() ? CFileWriter::ErrorText(ENOENT) : why));
            return false;
        }
        if (!stage(CFileNameSanitizer::InFolder(target.path(), name), bytes))
            return false;
        copies.append({ name, bytes });
    }
    for (const auto& [name, bytes] : BackupCheckFiles(copies))
        if (!stage(target.filePath(name), bytes))
            return false;
    // Check files of the earlier backup go first and the new ones come last, so a backup cut
    // short while its files are put in place never passes a check.
    QFile::remove(target.filePath(CheckFile));
    QFile::remove(target.filePath(HashFile));
    for (const auto& copy : staged) {
        if (!copy->Commit()) {
            m_writeError = copy->ErrorString();
            return false;
        }
    }
    return true;
}

QList<QPair<QString, QString>> CUserStore::BackupSelection(const QStringList& folderNames)
{
    // Two files can come back under one name: a stray copy of a backup put into the folder
    // beside the file it copies takes the same backup name (the second would overwrite the
    // first's copy and be counted twice), one with a dot more another backup name restored to
    // the same file (the second would not be put back). Either backup never restores: of the
    // files that come back under one name, the one that has that name is kept.
    QMap<QString, QString> chosen; // by the name restored
    QStringList backupNames;
    QStringList restoredNames;
    for (const QString& fileName : folderNames) {
        backupNames.append(BackupName(fileName));
        const QString& restored = restoredNames.emplace_back(RestoreName(backupNames.back()));
        if (!chosen.contains(restored) || restored == fileName)
            chosen.insert(restored, fileName);
    }
    QList<QPair<QString, QString>> selection;
    for (qsizetype i = 0; i < folderNames.size(); ++i) {
        const QString& fileName = folderNames.at(i);
        if (LeftOutOfBackups(fileName) || chosen.value(restoredNames.at(i)) != fileName)
            continue;
        const QString& name = backupNames.at(i);
        // The check files are made anew.
        if (name.contains(CheckFile) || name == HashFile)
            continue;
        selection.append({ fileName, name });
    }
    return selection;
}

QList<QPair<QString, QByteArray>> CUserStore::BackupCheckFiles(const QList<QPair<QString, QByteArray>>& copies) const
{
    quint32 total = 0;
    QByteArray list;
    const CUserAdminAnchors anchors = Anchors();
    for (const auto& [name, bytes] : copies) {
        if (IsCounted(name)) {
            total += quint32(Checksum(bytes));
            list += Sha256Hex(bytes) + "  " + name.toUtf8() + '\n';
        }
        bool chain = false;
        const QDate day = AuditDays::DayOf(name, &chain);
        if (day.isValid() && chain) {
            const AuditChain::Anchor anchor = anchors.Day(day);
            if (anchor.IsSet())
                list += AnchorPrefix + day.toString(DayFormat).toLatin1() + ' ' + AuditChain::AnchorText(anchor) + '\n';
        }
    }
    const QDate since = anchors.ChainedSince();
    if (since.isValid())
        list += SincePrefix + since.toString(DayFormat).toLatin1() + '\n';
    const QByteArray mac = QMessageAuthenticationCode::hash(list, Key(), QCryptographicHash::Sha256);
    return { { CheckFile, QByteArray::number(~total, 16).toUpper() }, { HashFile, list + MacPrefix + mac.toHex() + '\n' } };
}

CUserStore::BackupSource CUserStore::BackupFolder(const QString& folder)
{
    BackupSource source;
    source.folder = folder;
    QMap<QString, QString> paths;
    for (const QFileInfo& info : FilesOf(folder)) {
        source.names.append(info.fileName());
        paths.insert(info.fileName(), info.filePath());
    }
    // A listed file by the path the listing gave, any other by its name in the folder.
    source.path = [paths, dir = QDir(folder)](const QString& name) { return paths.value(name, dir.filePath(name)); };
    source.read = [path = source.path](const QString& name, bool* read, QString* why) {
        return ReadFileBytes(path(name), read, why);
    };
    return source;
}

// Reads every counted file of a backup once and checks it against both check files: the sum
// of "check.txt" and the keyed list of hashes of "check.sha256", which must name exactly the
// counted files.
bool CUserStore::ReadVerifiedBackup(const BackupSource& source, QMap<QString, QByteArray>& counted,
                                    QMap<QString, QByteArray>* anchors, QString* reason) const
{
    counted.clear();
    quint32 total = 0;
    bool allRead = true;
    const auto unreadable = [reason](const QString& path, const QString& why) {
        if (reason && reason->isEmpty())
            *reason = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), Clause(why));
        return false;
    };
    for (const QString& name : source.names) {
        if (!IsCounted(name))
            continue;
        bool read = false;
        QString why;
        const QByteArray bytes = source.read(name, &read, &why);
        if (read) {
            counted.insert(name, bytes);
            total += quint32(Checksum(bytes));
        } else {
            // A link, a pipe or a huge file among the backup's files is no file of a backup.
            if (!why.isEmpty())
                return unreadable(source.path(name), why);
            allRead = false;
            total += quint32(-1);
        }
        qDebug().noquote() << QStringLiteral("CheckRestoreIntegrity: %1 - %2").arg(RestoreName(name)).arg(qint32(total));
    }

    bool checkRead = false;
    QString why;
    const QByteArray checkText = source.read(CheckFile, &checkRead, &why);
    if (!why.isEmpty())
        return unreadable(source.path(CheckFile), why);
    quint32 stored = 0;
    if (!checkRead || !ParseCheckValue(checkText.split('\n').value(0), stored))
        return false;
    ParseReach::Enter(ParseReach::Reader::Backup);
    qDebug().noquote() << QStringLiteral("checksum: %1 - %2").arg(qint32(~stored)).arg(qint32(total));
    if (!allRead || total != ~stored)
        return false;

    bool hashesRead = false;
    const QByteArray text = source.read(HashFile, &hashesRead, &why);
    if (!why.isEmpty())
        return unreadable(source.path(HashFile), why);
    if (!hashesRead)
        return false;
    const int macLine = text.lastIndexOf('\n' + MacPrefix) + 1;
    const QByteArray list = macLine > 0 ? text.left(macLine) : QByteArray();
    const QByteArray macText = text.mid(macLine + MacPrefix.size()).trimmed();
    if (macLine == 0 && !text.startsWith(MacPrefix))
        return false;
    const QByteArray expected = QMessageAuthenticationCode::hash(list, Key(), QCryptographicHash::Sha256);
    if (!AuditChain::SameMac(QByteArray::fromHex(macText), expected))
        return false;
    QMap<QString, QByteArray> listed;
    for (const QByteArray& line : list.split('\n')) {
        if (line.isEmpty())
            continue;
        // Anchors: "since yyMMdd" and "anchor yyMMdd count link", keyed by "since" and the day.
        for (const QByteArray& prefix : { SincePrefix, AnchorPrefix })
            if (line.startsWith(prefix) && anchors) {
                const QByteArray rest = line.mid(prefix.size());
                if (prefix == SincePrefix)
                    anchors->insert(QStringLiteral("since"), rest);
                else
                    anchors->insert(QString::fromLatin1(rest.left(rest.indexOf(' '))), rest.mid(rest.indexOf(' ') + 1));
            }
        if (line.startsWith(SincePrefix) || line.startsWith(AnchorPrefix))
            continue;
        const int gap = line.indexOf("  ");
        if (gap != 64)
            return false;
        listed.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
    }
    if (listed.keys() != counted.keys())
        return false;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it)
        if (!AuditChain::SameMac(Sha256Hex(it.value()), listed.value(it.key())))
            return false;
    return true;
}

bool CUserStore::CheckRestoreIntegrity(const QString& folder) const
{
    QMap<QString, QByteArray> counted;
    return ReadVerifiedBackup(BackupFolder(folder), counted);
}

// Each audit day that a restore brings back must verify: its chain under the key and the
// anchor the backup holds for it; a day without chain only when it is older than the days
// the backup's folder chained.
bool CUserStore::VerifyRestoredDays(const QMap<QString, QByteArray>& counted, const QMap<QString, QByteArray>& anchors,
                                    const QStringList& days)
{
    const QDate since = AuditDays::DayOfText(QString::fromLatin1(anchors.value(QStringLiteral("since"))));
    for (const QString& dayText : days) {
        const QDate day = AuditDays::DayOfText(dayText);
        const QString base = QStringLiteral("PemtoManagerAudit-") + dayText;
        const QString chainName = base + QStringLiteral(".chain");
        const QByteArray dayFile = counted.value(base + QStringLiteral(".txt"));
        const AuditChain::Anchor anchor = AuditChain::ParseAnchor(anchors.value(dayText));
        bool intact = false;
        if (counted.contains(chainName))
            intact = AuditChain::Verify(Key(), day, dayFile, counted.value(chainName), anchor).state
                == AuditChain::Result::Intact;
        else
            intact = !anchor.IsSet() && (!since.isValid() || day < since);
        if (!intact) {
            m_restoreError = tr("The audit trail of %1 in the backup does not verify. Nothing was restored.")
                                 .arg(day.toString(QStringLiteral("dd/MM/yyyy")));
            return false;
        }
    }
    return true;
}

TrailRecords::Point CUserStore::RestoreFloor(const TrailCheck& trail) const
{
    const CUserAdminAnchors anchors = Anchors();
    const TrailRecords::Point seen { anchors.UsersGeneration(), anchors.UsersDigest() };
    // A computer that saw a file goes by what follows from it, not by a branch of the trail
    // that another folder's or a forged start left; one that saw none by the trail.
    if (seen.generation > 0 || !seen.digest.isEmpty())
        return TrailRecords::ConnectedNewest(trail.records, seen);
    return { trail.newestGeneration, trail.newestDigest };
}

QString CUserStore::RestorableUsersFile(const QByteArray& users, const TrailCheck& trail, bool* older) const
{
    if (older)
        *older = false;
    const UsersFile::Decoded decoded = UsersFile::Decode(users, Key());
    if (UsersFile::CheckSeal(users, Key()) == UsersFile::Seal::Invalid || decoded.damaged)
        return tr("The users file in the backup does not verify. Nothing was restored.");
    const QByteArray folderId = KnownFolderId(&trail);
    if (!decoded.folder.isEmpty() && !folderId.isEmpty() && decoded.folder != folderId)
        return tr("The backup could not be restored: %1. Nothing was restored.")
            .arg(tr("its users file belongs to another user administration folder"));
    // A restore brings back no users file older than the newest one recorded: an administrator
    // removed since would otherwise be one again.
    const TrailRecords::Point floor = RestoreFloor(trail);
    const QByteArray digest = QCryptographicHash::hash(users, QCryptographicHash::Sha256).toHex();
    if (decoded.generation < floor.generation
        || (decoded.generation == floor.generation && floor.generation > 0 && !floor.digest.isEmpty() && digest != floor.digest)) {
        if (older)
            *older = true;
        return tr("The backup could not be restored: %1. Nothing was restored.")
            .arg(tr("its users file (generation %1) is not the newest one recorded (generation %2) or newer, and a restore "
                    "cannot go back past that one")
                     .arg(QString::number(decoded.generation), QString::number(floor.generation)));
    }
    return {};
}

bool CUserStore::UsersFileUsable() const
{
    QList<UserEntry> entries;
    return ReadVerifiedUsersFile(&entries);
}

bool CUserStore::KeptCopyUsable(const TrailCheck& trail, QByteArray* keptOut) const
{
    bool read = false;
    const QByteArray kept = ReadFileBytes(KeptCopyPath(), &read);
    if (!read || UsersFile::CheckSeal(kept, Key()) != UsersFile::Seal::Valid || !RestorableUsersFile(kept, trail).isEmpty())
        return false;
    if (keptOut)
        *keptOut = kept;
    return true;
}

QString CUserStore::OlderRestoreRefusal(const QByteArray& users, const TrailCheck& trail, const QString& administrator) const
{
    const UsersFile::Decoded decoded = UsersFile::Decode(users, Key());
    const QString cannot = tr("The backup could not be restored: %1. Nothing was restored.");
    const QString older = tr("its users file (generation %1) is older than the newest one recorded (generation %2)")
                              .arg(QString::number(decoded.generation), QString::number(RestoreFloor(trail).generation));
    // Only a loss is mended by going back: while the folder holds a newer file, that one counts.
    if (UsersFileUsable() || KeptCopyUsable(trail))
        return cannot.arg(older + QStringLiteral(", ") + tr("and the folder still holds a newer one"));
    if (!AnyActiveAdministrator(decoded.entries, administrator))
        return cannot.arg(older + QStringLiteral(", ") + tr("and %1 is no active administrator in it").arg(administrator));
    // Where the trail puts the backup's generation: its record, or the newest record before it.
    int position = -1;
    for (const TrailRecords::UsersRecord& r : trail.records)
        if (!r.IsClaim() && r.order >= 0 && r.generation <= decoded.generation)
            position = std::max(position, r.order);
    const QString named = EscapedText(administrator);
    for (const auto& [order, name] : trail.stripped)
        if (order > position && name == named)
            return cannot.arg(older + QStringLiteral(", ") + tr("and the audit trail records that %1 was removed or "
                                                                "lost the administrator right after it").arg(administrator));
    return {};
}

// Under the folder's lock.
bool CUserStore::PutRestoredUsers(const QList<UserEntry>& entries, const TrailCheck& trail, quint64 from,
                                  const QString& administrator)
{
    // A restore's generation, above every one known, so that every computer takes it; it
    // follows the newest file that a restore may not go back past.
    const TrailRecords::Point floor = RestoreFloor(trail);
    QByteArray after = floor.digest;
    if (after.isEmpty() && floor.generation > 0)
        for (const TrailRecords::UsersRecord& r : trail.records)
            if (r.generation == floor.generation && !r.IsClaim())
                after = r.digest;
    quint64 inFolder = 0;
    bool missing = false;
    const QByteArray currentBytes = ReadFileBytes(m_usersFile, nullptr, nullptr, &missing);
    if (!missing && UsersFile::CheckSeal(currentBytes, Key()) == UsersFile::Seal::Valid)
        inFolder = UsersFile::Decode(currentBytes, Key()).generation;
    const quint64 generation = TrailRecords::RestoreGeneration(
        CClock::Now(), std::max({ KnownGeneration(), trail.newestGeneration, floor.generation, inFolder }) + 1);
    // Who brought back which generation, and what was the newest then: every computer tells its
    // administrators, and a file brought back from before a removal is said as such.
    TrailRecords::Restore restore;
    restore.generation = generation;
    restore.from = from;
    restore.newest = std::max(floor.generation, trail.newestGeneration);
    restore.administrator = administrator.isEmpty() ? QStringLiteral("nobody logged in") : administrator;
    QString why;
    if (!AppendAuditEntry(TrailRecords::RestoreText(restore), &why)) {
        m_writeError = UserAdminRules::RefusedUnauditedMessage(TrailRecords::RestoreText(restore), why);
        m_writeErrorNamesFile = true;
        return false;
    }
    const QByteArray users = UsersFile::EncodeEntries(entries, Key(), generation, EnsureFolderId());
    if (!PutUsersFile(users, generation, QStringLiteral("restored"), after, missing ? nullptr : &currentBytes))
        return false;
    // This computer's administrators know of it: they made it.
    CUserAdminAnchors anchors = Anchors();
    anchors.SetNoticedRestore(generation);
    anchors.SetSeenBeforeRestore(0);
    return true;
}

bool CUserStore::Restore(const QString& folder, const QString& administrator)
{
    return RestoreFrom(folder, administrator, nullptr);
}

bool CUserStore::AdministersKept(const QByteArray& kept, const QString& name, const QString* password) const
{
    if (password)
        return AdministratorIn(kept, Key(), name, *password);
    return AnyActiveAdministrator(UsersFile::Decode(kept, Key()).entries, name);
}

bool CUserStore::RestoreFrom(const QString& folder, const QString& administrator, const QString* password)
{
    m_restoreError.clear();
    m_restoreLeftBroken.clear();
    m_restoreSetAside.clear();
    m_restoreKeptNewer = false;
    const auto lock = LockFolder(&m_restoreError);
    if (!lock)
        return false;
    // The bytes restored are the bytes verified: nothing is read twice.
    QMap<QString, QByteArray> counted;
    QMap<QString, QByteArray> backupAnchors;
    QString unreadable;
    if (!ReadVerifiedBackup(BackupFolder(folder), counted, &backupAnchors, &unreadable)) {
        m_restoreError = unreadable.isEmpty()
            ? tr("The backup does not pass its integrity check. Nothing was restored.")
            : tr("The backup could not be restored: %1. Nothing was restored.").arg(unreadable);
        return false;
    }
    const TrailCheck before = CheckAuditTrail();

    // A day comes back where the folder has none, or has it broken or missing; an intact day of
    // the folder is kept, since it may have grown after the backup.
    QStringList days;
    QMap<QString, QString> targets; // backup name -> restore path
    QList<QDate> setAside;
    QByteArray users;
    bool hasUsers = false;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        const QString name = RestoreName(it.key());
        const QString target = m_dir + QLatin1Char('/') + name;
        qDebug().noquote() << QStringLiteral("copy: %1 - %2").arg(QDir(folder).filePath(it.key()), target);
        if (name == UsersFileName) {
            users = it.value();
            hasUsers = true;
            continue;
        }
        const QDate day = AuditDays::DayOf(name);
        if (!day.isValid())
            continue;
        const bool present = Present(AuditFilePath(day)) || Present(AuditChainPath(day));
        if (present && !before.broken.contains(day) && !before.missing.contains(day))
            continue;
        if (present && !setAside.contains(day))
            setAside.append(day);
        const QString dayText = day.toString(DayFormat);
        if (!days.contains(dayText))
            days.append(dayText);
        targets.insert(it.key(), target);
    }
    if (!VerifyRestoredDays(counted, backupAnchors, days))
        return false;

    // The users file comes back under a restore's generation, so that every computer takes it
    // again, and sealed: the backup's keyed list vouches for one of an older version too. An
    // older one than the newest recorded comes back only to mend a loss; while the folder holds
    // a newer one (its users file, or the copy it keeps), that one stays or comes back instead,
    // and the days alone come from the backup.
    const QString restorer = administrator.isEmpty() ? GetCurrentUserName() : administrator;
    QList<UserEntry> restoredEntries;
    bool putUsers = false;
    quint64 from = 0;
    if (hasUsers) {
        bool older = false;
        QString refusal = RestorableUsersFile(users, before, &older);
        QByteArray kept;
        if (older && UsersFileUsable()) {
            refusal.clear();
            m_restoreKeptNewer = true;
        } else if (older && KeptCopyUsable(before, &kept)) {
            // The copy comes back for one of its own administrators only.
            if (AdministersKept(kept, restorer, password)) {
                refusal.clear();
                m_restoreKeptNewer = true;
                users = kept;
                putUsers = true;
            }
        } else if (older) {
            refusal = OlderRestoreRefusal(users, before, restorer);
            putUsers = refusal.isEmpty();
        } else {
            putUsers = refusal.isEmpty();
        }
        if (!refusal.isEmpty()) {
            m_restoreError = refusal;
            return false;
        }
        restoredEntries = UsersFile::Decode(users, Key()).entries;
        from = UsersFile::Decode(users, Key()).generation;
    }

    struct Move
    {
        QString from;
        QString to;
    };
    QList<Move> staged;  // temporary file -> target
    QList<Move> asides;  // broken file -> its name aside
    QStringList placed;
    const auto undo = [&staged, &placed, &asides]() {
        for (const Move& m : staged)
            QFile::remove(m.from);
        for (const QString& path : placed)
            QFile::remove(path);
        for (const Move& m : asides)
            QFile::rename(m.to, m.from);
        return false;
    };
    // A write that fails says why; what was placed is taken back.
    const auto writeFailed = [&](const QString& reason) {
        m_restoreError = tr("The backup could not be restored: %1. Nothing was restored.").arg(Clause(reason));
        return undo();
    };
    const auto move = [&](const QString& from, const QString& to) {
        // Only a regular file is moved: a link in a day's place is not the folder's.
        const CFileKind::Kind kind = CFileKind::Of(from, CFileKind::Links::Refuse);
        if (kind != CFileKind::Kind::Regular) {
            writeFailed(tr("%1 could not be renamed to %2: %3")
                            .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), Clause(CFileKind::ReasonFor(kind))));
            return false;
        }
        QFile file(from);
        if (file.rename(to))
            return true;
        writeFailed(tr("%1 could not be renamed to %2: %3")
                        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), file.errorString()));
        return false;
    };
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QString temp = m_dir + QStringLiteral("/.restore-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('-') + QFileInfo(it.value()).fileName().mid(1);
        staged.append({ temp, it.value() });
        if (!WriteFile(temp, counted[it.key()]))
            return writeFailed(m_writeError);
    }

    // A broken day is kept beside, under a name that says so, that no day reads and that no
    // earlier restore took.
    const QDateTime stamp = CClock::Now();
    const QString brokenTag = QStringLiteral(".broken-");
    for (const QDate& day : std::as_const(setAside))
        for (const QString& path : { AuditFilePath(day), AuditChainPath(day) }) {
            if (!Present(path))
                continue;
            // Only a regular file is moved: a link in a day's place is not the folder's.
            const CFileKind::Kind kind = CFileKind::Of(path, CFileKind::Links::Refuse);
            QString why = kind == CFileKind::Kind::Regular ? QString() : CFileKind::ReasonFor(kind);
            const QString aside = why.isEmpty() ? CSetAside::Move(path, brokenTag, stamp, &why) : QString();
            if (aside.isEmpty())
                return writeFailed(tr("%1 could not be renamed to %2: %3")
                                       .arg(QDir::toNativeSeparators(path),
                                            QDir::toNativeSeparators(CSetAside::FreeName(path, brokenTag, stamp)), Clause(why)));
            asides.append({ path, aside });
        }
    while (!staged.isEmpty()) {
        const Move m = staged.first();
        if (!move(m.from, m.to)) // refuses to replace an existing file
            return false;
        staged.removeFirst();
        placed.append(m.to);
    }
    // The users file goes in last, recorded; without its record nothing stays restored.
    if (putUsers && !PutRestoredUsers(restoredEntries, before, from, restorer))
        return writeFailed(UsersWriteFailure());
    m_restoreSetAside = setAside;

    // The days brought back are anchored here as they verified.
    CUserAdminAnchors anchors = Anchors();
    for (const QString& dayText : std::as_const(days)) {
        const QString chainName = QStringLiteral("PemtoManagerAudit-") + dayText + QStringLiteral(".chain");
        if (!counted.contains(chainName))
            continue;
        const QDate day = AuditDays::DayOfText(dayText);
        const QByteArray& chain = counted[chainName];
        anchors.Anchor(day);
        anchors.SetDay(day, { AuditChain::LineCount(chain), AuditChain::LastLink(chain, day) });
    }
    // The days brought back are said in the trail, so that no computer shows them broken.
    for (const QString& dayText : std::as_const(days)) {
        const QDate day = AuditDays::DayOfText(dayText);
        QString why;
        if (!AppendAuditEntry(TrailRecords::DayText(TrailRecords::DayState::Restored, day), &why))
            qWarning().noquote() << QStringLiteral("The restored day %1 could not be recorded: %2").arg(dayText, why);
    }
    AnchorFolder();

    // What the restore did not mend is said, never passed over.
    const TrailCheck after = CheckAuditTrail();
    m_restoreLeftBroken = after.broken + after.missing;
    std::sort(m_restoreLeftBroken.begin(), m_restoreLeftBroken.end());
    return true;
}

bool CUserStore::AdministratorIn(const QByteArray& users, const QByteArray& key, const QString& name,
                                 const QString& password)
{
    const UsersFile::Decoded decoded = UsersFile::Decode(users, key);
    const QDateTime now = CClock::Now();
    return !password.isEmpty() && !decoded.damaged && UsersFile::CheckSeal(users, key) != UsersFile::Seal::Invalid
        && std::any_of(decoded.entries.cbegin(), decoded.entries.cend(), [&](const UserEntry& e) {
               return ActiveAdministrator(e, name, now) && CheckPassword(password, e.password);
           });
}

bool CUserStore::RestoreAtLogin(const QString& folder, const QString& name, const QString& password)
{
    m_restoreError.clear();
    if (!m_restoreOffered)
        return false;
    QMap<QString, QByteArray> counted;
    QString unreadable;
    if (!ReadVerifiedBackup(BackupFolder(folder), counted, nullptr, &unreadable)) {
        m_restoreError = unreadable.isEmpty()
            ? tr("The backup does not pass its integrity check. Nothing was restored.")
            : tr("The backup could not be restored: %1. Nothing was restored.").arg(unreadable);
        return false;
    }
    if (!AdministratorIn(counted.value(BackupName(UsersFileName)), Key(), name, password)) {
        m_restoreError = tr("The name and password are not those of an administrator in the backup. Nothing was "
                            "restored.");
        return false;
    }
    if (!RestoreFrom(folder, name, &password))
        return false;
    const QString error = m_restoreError;
    const QList<QDate> leftBroken = m_restoreLeftBroken;
    const QList<QDate> setAside = m_restoreSetAside;
    const bool keptNewer = m_restoreKeptNewer;
    OpenFolder(m_dir, m_shared);
    m_restoreError = error;
    m_restoreLeftBroken = leftBroken;
    m_restoreSetAside = setAside;
    m_restoreKeptNewer = keptNewer;
    return true;
}

QString CUserStore::KeptCopyPath() const
{
    return m_dir + QLatin1Char('/') + KeptCopyName;
}

quint64 CUserStore::KeptCopyGeneration() const
{
    if (!m_restoreOffered || m_dir.isEmpty())
        return 0;
    QByteArray kept;
    if (!KeptCopyUsable(CheckAuditTrail(), &kept))
        return 0;
    return std::max<quint64>(UsersFile::Decode(kept, Key()).generation, 1);
}

bool CUserStore::RestoreKeptAtLogin(const QString& name, const QString& password)
{
    m_restoreError.clear();
    m_restoreLeftBroken.clear();
    m_restoreSetAside.clear();
    if (!m_restoreOffered)
        return false;
    const auto lock = LockFolder(&m_restoreError);
    if (!lock)
        return false;
    bool read = false;
    QString why;
    const QByteArray kept = ReadFileBytes(KeptCopyPath(), &read, &why);
    if (!read) {
        m_restoreError = tr("The backup could not be restored: %1. Nothing was restored.")
                             .arg(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(KeptCopyPath()),
                                                                   Clause(why.isEmpty() ? CFileWriter::ErrorText(ENOENT) : why)));
        return false;
    }
    const TrailCheck trail = CheckAuditTrail();
    QString refusal = UsersFile::CheckSeal(kept, Key()) == UsersFile::Seal::Valid
        ? RestorableUsersFile(kept, trail)
        : tr("The users file in the backup does not verify. Nothing was restored.");
    if (refusal.isEmpty() && !AdministratorIn(kept, Key(), name, password))
        refusal = tr("The name and password are not those of an administrator in the backup. Nothing was restored.");
    if (!refusal.isEmpty()) {
        m_restoreError = refusal;
        return false;
    }
    const UsersFile::Decoded decoded = UsersFile::Decode(kept, Key());
    if (!PutRestoredUsers(decoded.entries, trail, decoded.generation, name)) {
        m_restoreError = tr("The backup could not be restored: %1. Nothing was restored.").arg(Clause(UsersWriteFailure()));
        return false;
    }
    const TrailCheck after = CheckAuditTrail();
    QList<QDate> leftBroken = after.broken + after.missing;
    std::sort(leftBroken.begin(), leftBroken.end());
    OpenFolder(m_dir, m_shared);
    m_restoreLeftBroken = leftBroken;
    return true;
}

namespace {
// A restore made after seen, from a file older than it: it undid what this computer had seen.
bool WentBackPast(const TrailRecords::Restore& restore, quint64 seen)
{
    return restore.generation > seen && restore.from < seen;
}
} // namespace

// The computer that restored may have known less than this one (it was away while newer files
// were written, and the days that record them are gone): only this computer can then tell
// what the restore undid, and once it has taken the restored file its anchor no longer says.
void CUserStore::KeepSeenBeforeRestore(const TrailCheck& trail, quint64 generation) const
{
    CUserAdminAnchors anchors = Anchors();
    const quint64 seen = anchors.UsersGeneration();
    if (m_readOnly || seen == 0 || generation <= seen || anchors.SeenBeforeRestore() >= seen)
        return;
    const quint64 noticed = anchors.NoticedRestore();
    if (std::any_of(trail.restores.cbegin(), trail.restores.cend(), [&](const TrailRecords::Restore& restore) {
            return restore.generation > noticed && WentBackPast(restore, seen);
        }))
        anchors.SetSeenBeforeRestore(seen);
}

QList<TrailRecords::Restore> CUserStore::UnnoticedRestores() const
{
    if (m_readOnly || m_dir.isEmpty())
        return {};
    const CUserAdminAnchors anchors = Anchors();
    const quint64 noticed = anchors.NoticedRestore();
    const quint64 seen = anchors.SeenBeforeRestore();
    const TrailCheck trail = CheckAuditTrail();
    QList<TrailRecords::Restore> restores;
    // A restore counts once the file it put in place is recorded.
    for (TrailRecords::Restore restore : trail.restores)
        if (restore.generation > noticed
            && std::any_of(trail.records.cbegin(), trail.records.cend(), [&restore](const TrailRecords::UsersRecord& r) {
                   return r.restored && r.generation == restore.generation;
               })) {
            if (WentBackPast(restore, seen))
                restore.newest = std::max(restore.newest, seen);
            restores.append(restore);
        }
    return restores;
}

void CUserStore::MarkRestoresNoticed(const QList<TrailRecords::Restore>& restores)
{
    quint64 newest = 0;
    for (const TrailRecords::Restore& restore : restores)
        newest = std::max(newest, restore.generation);
    if (newest > 0 && !m_readOnly) {
        CUserAdminAnchors anchors = Anchors();
        anchors.SetNoticedRestore(newest);
        anchors.SetSeenBeforeRestore(0);
    }
}
