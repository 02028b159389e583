#include "useradmin/cuserstore.h"

#include "platform/csecretstore.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "settings/cappconfig.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"
#include "platform/cfolderlock.h"
#include "base/passwordhash.h"
#include "useradmin/useradminanchors.h"
#include "useradmin/useradminrules.h"
#include "useradmin/usersfile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <algorithm>

namespace {

const QString LockFileName = QStringLiteral(".ua.lock");
constexpr int MaxEmployeeNumber = 99;
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 30000;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyFolder = OwnerOnlyFile | QFileDevice::ExeOwner;

int NumberOf(const QString& text)
{
    return text.toInt(); // 0 when it is no number
}

// The days that keep the trail from vouching for a file, when there are any.
QString TrailProblems(const CUserStore::TrailCheck& trail)
{
    if (trail.IsClean())
        return {};
    return QLatin1Char(' ') + UserAdminRules::TrailCheckText(trail.days, trail.broken, trail.missing);
}

} // namespace

CUserStore::CUserStore(QObject* parent)
    : QObject(parent)
{
}

CUserStore::~CUserStore() = default;

QString CUserStore::LocalFolder()
{
    return QDir::homePath() + QStringLiteral("/.PemtoManagerUA");
}

void CUserStore::Open(const AppSettings& settings)
{
    if (settings.modeRemoteFilePathUA != 0)
        OpenFolder(settings.filePathUA, true);
    else
        OpenFolder(LocalFolder(), false);
}

QString CUserStore::FolderProblem(const QString& dir)
{
    if (dir.trimmed().isEmpty())
        return tr("No folder is chosen.");
    const QString shown = QDir::toNativeSeparators(dir);
    if (!QFileInfo(dir).isDir())
        return tr("The folder %1 cannot be found.").arg(shown);
    // Writing is tried, not read from the permissions: shares and root do not tell.
    QTemporaryFile probe(dir + QLatin1Char('/') + LockFileName + QStringLiteral(".probe-XXXXXX"));
    if (!probe.open())
        return tr("The folder %1 cannot be written.").arg(shown);
    return {};
}

QString CUserStore::UnusableFolderMessage(const QString& problem) const
{
    return tr("The user administration folder cannot be used: %1 Logins are refused until it can.").arg(problem)
        + QLatin1Char(' ')
        + tr("To use another folder, change \"filePathUA\" in the group [Settings] of %1, or set "
             "\"modeRemoteFilePathUA\" to 0 there to use this computer's own folder.")
              .arg(QDir::toNativeSeparators(CFile::SettingsStorePath()));
}

void CUserStore::OpenFolder(const QString& dir, bool shared)
{
    m_checked = {};
    m_users.clear();
    m_removedUsers.clear();
    m_currentUser = -1;
    m_currentUserName.clear();
    m_storeError.clear();
    m_firstStart = false;
    m_newToFolder = false;
    m_restoreOffered = false;
    m_readOnly = false;
    m_sealPending = false;
    m_shared = shared;
    m_key.clear();
    m_keyProblem.clear();
    m_generation = 0;
    m_digest.clear();
    m_folderId.clear();
    m_verified = {};
    m_logoutCountdown = m_logoutMinutes * 60;
    m_dir = dir;
    m_usersFile = m_dir.isEmpty() ? QString() : m_dir + QLatin1Char('/') + UsersFileName;
    qDebug().noquote() << "filePath:" << m_dir;
    qDebug().noquote() << "fileUA:" << m_usersFile;
    m_newToFolder = m_dir.isEmpty() || !Anchors().KnowsUsersFile();

    // The dot in the name hides the folder; a local one is for its owner only. A shared one
    // that is missing is a share not reached: made here, it would start an empty store.
    if (!m_shared && !m_dir.isEmpty() && !QFileInfo::exists(m_dir) && !QDir().mkdir(m_dir, OwnerOnlyFolder)) {
        m_storeError = UnusableFolderMessage(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(m_dir)));
        return;
    }
    const QString problem = FolderProblem(m_dir);
    if (!problem.isEmpty()) {
        m_storeError = UnusableFolderMessage(problem);
        qWarning().noquote() << m_storeError;
        return;
    }
    if (Key().isEmpty()) {
        // A protected store that is refused is why no key can be kept there.
        const QString refused = CSecretStore::RefusedText();
        m_storeError = !m_keyProblem.isEmpty() ? m_keyProblem
            : !refused.isEmpty()
            ? refused + QLatin1Char(' ') + tr("Logins are refused until then.")
            : tr("The user administration key cannot be kept in %1. Logins are refused until it can.")
                  .arg(QDir::toNativeSeparators(CFile::SettingsStorePath()));
        return;
    }
    // A computer whose key verifies nothing of a shared sealed folder must not write into it:
    // its entries and chains would break the days of every computer, and what it found wrong is
    // only its own key.
    if (const QString foreign = m_shared ? ForeignKeyMessage() : QString(); !foreign.isEmpty()) {
        m_readOnly = true;
        m_storeError = foreign;
        qWarning().noquote() << m_storeError;
        return;
    }

    // Whether the folder is sealed is read from the folder itself, so that a computer that has
    // never opened it knows as well as one that has.
    const TrailCheck trail = CheckAuditTrail();
    const bool sealedFolder = FolderSealed(trail);
    m_folderId = KnownFolderId(&trail);
    const QString shownFile = QDir::toNativeSeparators(m_usersFile);
    // What this computer finds wrong with the trail goes into it for every computer, once the
    // folder is known to be sealed (a folder of an older version is not written on opening).
    const auto recordFindings = [this, &trail]() {
        QString failed;
        QString why;
        if (!RecordTrailFindings(trail, &failed, &why))
            qWarning().noquote() << QStringLiteral("The audit trail could not record \"%1\": %2").arg(failed, why);
    };
    bool missing = false;
    QString unreadable;
    const QByteArray bytes = ReadFileBytes(m_usersFile, nullptr, &unreadable, &missing);
    if (missing) {
        // Days alone prove nothing: a folder that never had a users file starts here.
        if (sealedFolder) {
            RefuseUsersFile(tr("The users file %1 is missing. Logins are refused.").arg(shownFile));
            if (sealedFolder)
                recordFindings();
            return;
        }
        // First start: the administrator's password is asked for before the file is written.
        m_firstStart = true;
        m_users.append(NewEntry(UserEntry::AdminName));
        return;
    }
    if (!unreadable.isEmpty()) {
        RefuseUsersFile(tr("The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored "
                           "from a backup.").arg(shownFile, Clause(unreadable)));
        recordFindings();
        return;
    }
    LoadUsersBytes(bytes);
    if (m_loadSeal == int(UsersFile::Seal::Invalid)) {
        RefuseUsersFile(tr("The users file %1 was changed outside the program: its authentication code does not "
                           "match. Logins are refused.").arg(shownFile)
                        + QLatin1Char(' ')
                        + tr("A computer whose user administration key (\"[UserAdmin] key\" in %1) differs from the one that "
                             "wrote the file sees the same.").arg(QDir::toNativeSeparators(CAppConfig::FilePath())));
        recordFindings();
        return;
    }
    if (m_loadSeal == int(UsersFile::Seal::None) && sealedFolder) {
        RefuseUsersFile(tr("The users file %1 carries no authentication code, although its folder is sealed: it was "
                           "replaced outside the program. Logins are refused.").arg(shownFile));
        recordFindings();
        return;
    }
    if (m_loadDamaged) {
        RefuseUsersFile(tr("The users file %1 is damaged. Logins are refused until it is restored "
                           "from a backup.").arg(shownFile));
        recordFindings();
        return;
    }
    if (m_loadSeal == int(UsersFile::Seal::None)) {
        // A file of an older version in a folder that holds no trace of a sealed one: nothing
        // is written until an administrator seals it. Its clear passwords are protected in
        // memory, so that they log in.
        m_sealPending = true;
        ProtectClearPasswords();
        return;
    }
    bool older = false;
    quint64 known = 0;
    const QString refusal = JudgeUsersFile(bytes, m_loadFolder, m_loadGeneration, trail, &older, &known);
    if (!refusal.isEmpty()) {
        RefuseUsersFile(refusal);
        // Recorded once, so that every computer learns of the newer generation from the trail.
        const bool recorded = std::any_of(trail.records.cbegin(), trail.records.cend(), [&](const TrailRecords::UsersRecord& r) {
            return r.IsClaim() && r.generation == known && r.refused == m_loadGeneration;
        });
        if (older && !recorded)
            if (const auto lock = LockFolder())
                AppendAuditEntry(TrailRecords::UsersFileRefusedText(m_loadGeneration, known));
        recordFindings();
        return;
    }
    KeepSeenBeforeRestore(trail, m_loadGeneration);
    AcceptUsersFile(bytes, m_loadGeneration, m_loadFolder);
    ProtectClearPasswords();
    AnchorFolder();
    recordFindings();
}

void CUserStore::AcceptUsersFile(const QByteArray& bytes, quint64 generation, const QByteArray& folder)
{
    m_generation = generation;
    m_digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    m_verified = { m_generation, m_digest };
    if (m_folderId.isEmpty())
        m_folderId = folder;
    CUserAdminAnchors anchors = Anchors();
    anchors.SetUsersFile(m_generation, m_digest);
    anchors.SetFolderId(m_folderId);
    anchors.SetKeyCheck(KeyCheck());
    WriteSealMark();
}

QByteArray CUserStore::KnownFolderId(const TrailCheck* trail) const
{
    QByteArray id = Anchors().FolderId();
    if (id.isEmpty())
        ReadSealMark(&id);
    if (id.isEmpty() && trail)
        id = trail->folderId;
    return id;
}

QByteArray CUserStore::EnsureFolderId()
{
    if (m_folderId.isEmpty())
        m_folderId = KnownFolderId(nullptr);
    if (m_folderId.isEmpty()) {
        QByteArray id(UsersFile::FolderIdSize, Qt::Uninitialized);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(id.data()),
                                             reinterpret_cast<quint32*>(id.data()) + UsersFile::FolderIdSize / 4);
        m_folderId = id;
    }
    return m_folderId;
}

QString CUserStore::JudgeUsersFile(const QByteArray& bytes, const QByteArray& folder, quint64 generation,
                                   const TrailCheck& trail, bool* older, quint64* knownOut) const
{
    const QString shownFile = QDir::toNativeSeparators(m_usersFile);
    // A sealed file of another folder under the same key.
    const QByteArray folderId = KnownFolderId(&trail);
    if (!folderId.isEmpty() && folder != folderId)
        return tr("The users file %1 belongs to another user administration folder. Logins are refused.").arg(shownFile);
    const TrailRecords::Point file { generation, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() };
    const CUserAdminAnchors anchors = Anchors();
    const TrailRecords::Point seen { anchors.UsersGeneration(), anchors.UsersDigest() };
    // An older copy put back: this computer saw a newer file, or the trail records one.
    const quint64 known = std::max(seen.generation, trail.newestGeneration);
    if (file.generation < known) {
        if (older)
            *older = true;
        if (knownOut)
            *knownOut = known;
        return tr("The users file %1 is an older copy (generation %2) than the newest one known (generation "
                  "%3): it was put back outside the program. Logins are refused.")
            .arg(shownFile, QString::number(file.generation), QString::number(known));
    }
    if (seen.generation > 0 || !seen.digest.isEmpty()) {
        // The trail must lead from the file this computer saw to this one, generation by generation.
        if (!TrailRecords::Connects(trail.records, seen, file))
            return tr("The users file %1 (generation %2) does not follow from the newest one this computer saw "
                      "(generation %3): the audit trail does not record each generation in between. Logins are "
                      "refused.")
                       .arg(shownFile, QString::number(file.generation), QString::number(seen.generation))
                + TrailProblems(trail);
        // The file this computer saw, or one the trail leads to from it.
        if (!seen.digest.isEmpty() || file.generation > seen.generation)
            return {};
    }
    // A computer that saw no file (or kept only its generation) takes the file the trail records.
    if (file.generation == 0 && trail.newestGeneration == 0)
        return {}; // sealed by the version before generations, which recorded none
    if (TrailRecords::Recorded(trail.records, file))
        return {};
    const bool otherRecorded = std::any_of(trail.records.cbegin(), trail.records.cend(), [&file](const TrailRecords::UsersRecord& r) {
        return r.generation == file.generation && !r.IsClaim();
    });
    if (otherRecorded)
        return tr("The users file %1 is not the one the audit trail recorded for its generation %2. Logins "
                  "are refused.").arg(shownFile, QString::number(file.generation));
    if (seen.generation > 0)
        return {}; // kept by the version that anchored generations without their file
    return tr("The users file %1 (generation %2) is not recorded in the audit trail. Logins are refused.")
               .arg(shownFile, QString::number(file.generation))
        + TrailProblems(trail);
}

void CUserStore::RefuseUsersFile(const QString& error)
{
    m_storeError = error + QLatin1Char(' ') + UsersFileRestoreHint();
    m_restoreOffered = true;
    m_users.clear();
    m_removedUsers.clear();
    m_firstStart = false;
    m_sealPending = false;
}

QString CUserStore::UsersFileRestoreHint() const
{
    return tr("An administrator can restore the user administration from a backup: press \"Restore from "
              "backup...\" and log in with an administrator's name and password of that backup.");
}

QString CUserStore::SealNotice() const
{
    return tr("The users file %1 was written by an older version and carries no authentication code. Only an "
              "administrator can log in; the file is then sealed, and from then on every computer refuses a users "
              "file of this folder without its code.")
        .arg(QDir::toNativeSeparators(m_usersFile));
}

QString CUserStore::UsersWriteFailure() const
{
    if (m_writeErrorNamesFile)
        return m_writeError;
    return tr("The file %1 cannot be written: %2.").arg(QDir::toNativeSeparators(m_usersFile), Clause(m_writeError));
}

// The seal is the administrator's recorded act: without its audit entry the file stays as it is.
bool CUserStore::SealOlderUsersFile(int byAdministrator, QString* reason)
{
    if (!m_sealPending || byAdministrator < 0 || byAdministrator >= m_users.size()
        || !(m_users[byAdministrator].flags & UserEntry::Administrator))
        return false;
    const auto lock = LockFolder(reason);
    if (!lock
        || !AppendAuditEntry(QStringLiteral("User: %1 Seal users file").arg(m_users[byAdministrator].userName), reason))
        return false;
    const QList<UserEntry> users = m_users;
    const QList<UserEntry> removed = m_removedUsers;
    ProtectClearPasswords();
    if (!WriteUsersFile(m_usersFile, QStringLiteral("sealed"))) {
        if (reason)
            *reason = UsersWriteFailure();
        m_users = users;
        m_removedUsers = removed;
        return false;
    }
    m_sealPending = false;
    AnchorFolder();
    return true;
}

void CUserStore::AnchorFolder() const
{
    CUserAdminAnchors anchors = Anchors();
    if (anchors.IsAnchored() || m_sealPending)
        return;
    const QDate earliest = ChainedSince();
    const QDate today = CClock::Today();
    // A computer new to the folder is told of every restore the trail records, those made
    // before it knew the folder too.
    if (!anchors.Anchor(earliest.isValid() && earliest < today ? earliest : today))
        qWarning().noquote() << QStringLiteral("The user administration folder %1 could not be anchored.").arg(m_dir);
}

// Files of versions that kept clear passwords are converted once, when they are sealed. A file
// that holds any stored form is not of such a version, so a clear value in it is left as it
// is and never matches (it can only have been put there by hand).
void CUserStore::ProtectClearPasswords()
{
    bool anyStored = false;
    bool anyClear = false;
    for (const QList<UserEntry>* list : { &m_users, &m_removedUsers })
        for (const UserEntry& e : *list)
            for (const QString* value : { &e.password, &e.previousPassword }) {
                anyStored = anyStored || PasswordHash::IsHash(*value);
                anyClear = anyClear || !value->isEmpty();
            }
    if (anyStored || !anyClear)
        return;
    for (QList<UserEntry>* list : { &m_users, &m_removedUsers })
        for (UserEntry& e : *list) {
            e.password = ProtectPassword(e.password);
            e.previousPassword = ProtectPassword(e.previousPassword);
        }
    // A sealed file is written again at once; a pending one with its seal.
    if (!m_sealPending && !SaveUsers(m_usersFile))
        qWarning().noquote() << QStringLiteral("The users file %1 could not be rewritten with protected passwords.")
                                    .arg(m_usersFile);
}

bool CUserStore::LoadUsers(const QString& path)
{
    bool read = false;
    const QByteArray bytes = ReadFileBytes(path, &read);
    if (!read)
        return false;
    LoadUsersBytes(bytes);
    return true;
}

void CUserStore::LoadUsersBytes(const QByteArray& bytes)
{
    const UsersFile::Decoded decoded = UsersFile::Decode(bytes, Key());
    m_loadSeal = int(UsersFile::CheckSeal(bytes, Key()));
    m_loadDamaged = decoded.damaged;
    m_loadGeneration = decoded.generation;
    m_loadFolder = decoded.folder;
    m_users.clear();
    m_removedUsers.clear();
    for (UserEntry e : decoded.entries) {
        if (e.userName == UserEntry::AdminName)
            e.flags |= UserEntry::Administrator;
        if (e.flags & UserEntry::Removed)
            m_removedUsers.append(e);
        else
            m_users.append(e);
    }
    ResolveCurrentUser();
}

bool CUserStore::SaveUsers(const QString& path)
{
    m_writeError.clear();
    if (path == m_usersFile) {
        // An unreadable or damaged file is kept for a restore, not overwritten with the part
        // that could be read; a first start writes nothing before a password is set, and a
        // file of an older version nothing before an administrator seals it.
        if (!m_storeError.isEmpty() || m_sealPending)
            return false;
        if (m_firstStart) {
            const bool anyPassword = std::any_of(m_users.cbegin(), m_users.cend(),
                                                 [](const UserEntry& e) { return !e.password.isEmpty(); });
            if (!anyPassword)
                return false;
        }
    }
    ResolveCurrentUser();
    const auto lock = LockFolder(&m_writeError);
    if (!lock)
        return false;
    // The failed logins belong to the file, where other machines count them too: they are
    // taken from it, not from what this store read at its start.
    QList<UserEntry> stored;
    if (path == m_usersFile && ReadVerifiedUsersFile(&stored)) {
        for (QList<UserEntry>* list : { &m_users, &m_removedUsers })
            for (UserEntry& e : *list) {
                const auto it = std::find_if(stored.cbegin(), stored.cend(),
                                             [&e](const UserEntry& s) { return s.userName == e.userName; });
                e.failedLogins = it != stored.cend() ? it->failedLogins : 0;
                e.lastFailedLogin = it != stored.cend() ? it->lastFailedLogin : QDateTime();
            }
        // A save that changes nothing makes no new generation: there is nothing to record.
        if (UsersFile::Encode(m_users, m_removedUsers) == UsersFile::EncodeEntries(stored))
            return true;
    }
    return WriteUsersFile(path);
}

bool CUserStore::ReadVerifiedUsersFile(QList<UserEntry>* entries, quint64* generation, QByteArray* bytesOut,
                                       QString* refusal) const
{
    QString why;
    const QByteArray bytes = ReadFileBytes(m_usersFile, nullptr, &why);
    const UsersFile::Decoded decoded = UsersFile::Decode(bytes, Key());
    *entries = decoded.entries;
    if (generation)
        *generation = decoded.generation;
    if (bytesOut)
        *bytesOut = bytes;
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = tr("The users file %1 cannot be read: %2. Logins are refused until it can be read or is restored "
                          "from a backup.").arg(QDir::toNativeSeparators(m_usersFile), Clause(why));
        return false;
    }
    if (UsersFile::CheckSeal(bytes, Key()) != UsersFile::Seal::Valid || decoded.damaged) {
        if (refusal)
            *refusal = tr("The users file %1 is damaged. Logins are refused until it is restored from a backup.")
                           .arg(QDir::toNativeSeparators(m_usersFile));
        return false;
    }
    // The file this store last found usable needs no second look.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (decoded.generation == m_verified.generation && digest == m_verified.digest && !digest.isEmpty())
        return true;
    const QString judged = JudgeUsersFile(bytes, decoded.folder, decoded.generation, CheckAuditTrail());
    if (refusal)
        *refusal = judged;
    if (!judged.isEmpty())
        return false;
    m_verified = { decoded.generation, digest };
    return true;
}

// Under the folder's lock.
bool CUserStore::WriteUsersFile(const QString& path, const QString& how)
{
    m_writeError.clear();
    m_writeErrorNamesFile = false;
    const QByteArray key = Key();
    if (key.isEmpty())
        return false;
    if (path != m_usersFile) // a copy elsewhere, not the folder's file: nothing to follow or record
        return WriteFile(path, UsersFile::EncodeSealed(m_users, m_removedUsers, key, KnownGeneration() + 1, EnsureFolderId()));
    // The next generation after every one known here and the one in the folder now, which
    // another computer may have written since this one read it; the file written follows it.
    quint64 generation = KnownGeneration();
    QByteArray after;
    QByteArray current;
    bool missing = false;
    QString why;
    current = ReadFileBytes(m_usersFile, nullptr, &why, &missing);
    if (!missing && !why.isEmpty()) {
        m_writeError = why;
        return false;
    }
    if (missing) {
        current.clear();
        // A first start follows none; a file gone since this store read it, the one it read.
        after = m_digest;
    } else if (m_sealPending && how == QLatin1String("sealed")) {
        after.clear(); // the file of an older version that is sealed follows none
    } else {
        QList<UserEntry> inFolder;
        quint64 folderGeneration = 0;
        QString refusal;
        if (!ReadVerifiedUsersFile(&inFolder, &folderGeneration, &current, &refusal)) {
            // A file this one cannot follow is not written over: it is for a restore to mend.
            m_writeError = refusal;
            m_writeErrorNamesFile = true;
            return false;
        }
        generation = std::max(generation, folderGeneration);
        after = QCryptographicHash::hash(current, QCryptographicHash::Sha256).toHex();
    }
    ++generation;
    const QByteArray bytes = UsersFile::EncodeSealed(m_users, m_removedUsers, key, generation, EnsureFolderId());
    return PutUsersFile(bytes, generation, how, after, missing ? nullptr : &current);
}

bool CUserStore::PutUsersFile(const QByteArray& bytes, quint64 generation, const QString& how,
                              const QByteArray& afterDigest, const QByteArray* current)
{
    m_writeError.clear();
    m_writeErrorNamesFile = false;
    const QString kept = KeptCopyPath();
    // The generation replaced is kept first, when it is the one this write follows (and so
    // verified), so that the newest good file can always be brought back.
    if (current && !afterDigest.isEmpty()
        && QCryptographicHash::hash(*current, QCryptographicHash::Sha256).toHex() == afterDigest
        && ReadFileBytes(kept) != *current && !WriteFile(kept, *current)) {
        m_writeError = tr("A copy of the users file it replaces cannot be kept as %1: %2.")
                           .arg(QDir::toNativeSeparators(kept), Clause(m_writeError));
        m_writeErrorNamesFile = true;
        return false;
    }
    if (!WriteFile(m_usersFile, bytes))
        return false;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    const QString record = TrailRecords::UsersFileText(how, generation, digest, afterDigest);
    QString why;
    if (!AppendAuditEntry(record, &why)) {
        // A generation the trail does not record would be refused everywhere: the file it
        // replaced goes back, and the caller learns why.
        if (current)
            WriteFile(m_usersFile, *current);
        else
            QFile::remove(m_usersFile);
        m_writeError = UserAdminRules::RefusedUnauditedMessage(record, why);
        m_writeErrorNamesFile = true;
        return false;
    }
    if (!WriteFile(kept, bytes))
        qWarning().noquote() << QStringLiteral("The copy %1 of the users file could not be written: %2").arg(kept, m_writeError);
    m_writeError.clear();
    m_firstStart = false;
    KeepSeenBeforeRestore(LastTrailCheck(), generation);
    AcceptUsersFile(bytes, generation, m_folderId);
    AnchorFolder();
    return true;
}

UserEntry CUserStore::NewEntry(const QString& name) const
{
    UserEntry e;
    e.userName = name;
    e.expiry = CClock::Now().addYears(10);
    // A new user may only view until an administrator grants more; only "admin" is created
    // as an administrator.
    e.flags = UserEntry::Active | UserEntry::UnblockedByAdministrator
        | (name == UserEntry::AdminName ? UserEntry::Administrator : UserEntry::Viewer);
    if (name == UserEntry::AdminName) {
        e.employeeNumber = QStringLiteral("0");
    } else {
        e.employeeNumber = QStringLiteral("-1");
        for (int n = 1; n <= MaxEmployeeNumber; ++n)
            if (FindUserByNumber(n) == -1) {
                e.employeeNumber = QString::number(n);
                break;
            }
    }
    return e;
}

bool CUserStore::AddUser(const QString& name)
{
    m_users.append(NewEntry(name));
    return SaveUsers(m_usersFile);
}

bool CUserStore::RemoveUser(int index)
{
    if (index < 0 || index >= m_users.size() || index == m_currentUser)
        return false;
    UserEntry e = m_users.takeAt(index);
    e.flags |= UserEntry::Removed;
    m_removedUsers.append(e);
    return SaveUsers(m_usersFile);
}

// The login is kept by name: after a change of the list the index follows the user. A user
// renamed in place keeps the login; one that was removed loses it.
void CUserStore::ResolveCurrentUser()
{
    if (m_currentUser < 0)
        return;
    if (m_currentUser < m_users.size() && m_users[m_currentUser].userName == m_currentUserName)
        return;
    for (int i = 0; i < m_users.size(); ++i)
        if (m_users[i].userName == m_currentUserName) {
            m_currentUser = i;
            return;
        }
    const bool removed = std::any_of(m_removedUsers.cbegin(), m_removedUsers.cend(),
                                     [this](const UserEntry& e) { return e.userName == m_currentUserName; });
    if (!removed && m_currentUser < m_users.size()) {
        m_currentUserName = m_users[m_currentUser].userName;
        return;
    }
    m_currentUser = -1;
    m_currentUserName.clear();
}

int CUserStore::Login(const QString& name, const QString& password) const
{
    if (!m_storeError.isEmpty())
        return -1;
    // An emptied password field of an existing user never stands for "no password".
    if (password.isEmpty())
        return m_firstStart ? UserAdminRules::PasswordlessEntry(m_users, name, password, CClock::Now()) : -1;
    const QDateTime now = CClock::Now();
    for (int i = 0; i < m_users.size(); ++i) {
        const UserEntry& e = m_users[i];
        if (e.userName == name && (e.flags & UserEntry::Active) && now < e.expiry
            && CheckPassword(password, e.password))
            return i;
    }
    return -1;
}

int CUserStore::LoginWaitSeconds(const QString& name) const
{
    // The file, where other machines count their failures too; this store's lists without it.
    QList<UserEntry> stored;
    if (!ReadVerifiedUsersFile(&stored))
        stored = m_users;
    const QDateTime now = CClock::Now();
    for (const UserEntry& e : std::as_const(stored)) {
        if (e.userName != name || (e.flags & UserEntry::Removed))
            continue;
        // A failure time ahead of this computer's clock (another computer's clock is ahead)
        // counts from when it was first seen here: the pause then ends as the rule says,
        // rather than when this clock reaches that time.
        QDateTime last = e.lastFailedLogin;
        if (last.isValid() && last > now) {
            const auto seen = m_futureFailures.constFind(name);
            if (seen == m_futureFailures.cend() || seen->first != last)
                m_futureFailures.insert(name, { last, now });
            last = m_futureFailures.value(name).second;
        }
        return CLoginThrottle::WaitSeconds(e.failedLogins, last, now);
    }
    return 0;
}

bool CUserStore::RecordLoginResult(const QString& name, bool success)
{
    m_writeError.clear();
    if (!m_storeError.isEmpty() || m_firstStart || m_sealPending || m_currentUser >= 0)
        return true;
    const auto lock = LockFolder(&m_writeError);
    if (!lock)
        return false;
    // Another machine may have written the file since it was read: its lists are taken, and
    // a file that no longer verifies is left alone.
    QList<UserEntry> stored;
    QByteArray bytes;
    if (!ReadVerifiedUsersFile(&stored, nullptr, &bytes))
        return true;
    LoadUsersBytes(bytes);
    const auto entry = std::find_if(m_users.begin(), m_users.end(), [&name](const UserEntry& e) { return e.userName == name; });
    if (entry == m_users.end() || (success && entry->failedLogins == 0))
        return true;
    entry->failedLogins = success ? 0 : entry->failedLogins + 1;
    entry->lastFailedLogin = success ? QDateTime() : CClock::Now();
    if (WriteUsersFile(m_usersFile))
        return true;
    qWarning().noquote() << QStringLiteral("The users file %1 could not be written: %2").arg(m_usersFile, m_writeError);
    return false;
}

QString CUserStore::LoginFailedText(const QString& typedName) const
{
    return UserAdminRules::LoginFailedText(typedName, FindUserByName(typedName) != -1);
}

bool CUserStore::PasswordChangeDue(int index) const
{
    if (index < 0 || index >= m_users.size())
        return false;
    const UserEntry& e = m_users[index];
    return e.password.isEmpty() || !e.passwordRenewal.isValid() || e.passwordRenewal <= CClock::Today();
}

bool CUserStore::CheckPasswordRule(const QString& password)
{
    if (password.size() < 6)
        return false;
    const bool digit = std::any_of(password.cbegin(), password.cend(), [](QChar c) { return c.isNumber(); });
    const bool capital = std::any_of(password.cbegin(), password.cend(), [](QChar c) { return c.isUpper(); });
    return digit && capital;
}

QString CUserStore::ProtectPassword(const QString& clear)
{
    return PasswordHash::Make(clear);
}

bool CUserStore::CheckPassword(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    return !typed.isEmpty() && PasswordHash::Check(typed, stored);
}

bool CUserStore::IsUserComplete(int index) const
{
    if (index < 0 || index >= m_users.size())
        return false;
    const UserEntry& e = m_users[index];
    if (e.userName == UserEntry::AdminName)
        return true;
    if (e.userName == UserEntry::PlaceholderName)
        return false;
    return !e.firstName.isEmpty() && !e.lastName.isEmpty() && !e.employeeNumber.isEmpty()
        && !e.password.isEmpty();
}

int CUserStore::FindUserByNumber(int number) const
{
    int position = 0;
    for (const QList<UserEntry>* list : { &m_users, &m_removedUsers })
        for (const UserEntry& e : *list) {
            if (NumberOf(e.employeeNumber) == number)
                return position;
            ++position;
        }
    return -1;
}

int CUserStore::FindUserByName(const QString& name) const
{
    int position = 0;
    for (const QList<UserEntry>* list : { &m_users, &m_removedUsers })
        for (const UserEntry& e : *list) {
            if (e.userName == name)
                return position;
            ++position;
        }
    return -1;
}

QStringList CUserStore::EmployeeNumberItems()
{
    QStringList items;
    for (int n = 0; n <= MaxEmployeeNumber; ++n)
        items.append(QString::number(n));
    return items;
}

int CUserStore::EmployeeNumberItem(int index) const
{
    if (index < 0 || index >= m_users.size())
        return 0;
    const int n = NumberOf(m_users[index].employeeNumber);
    return n >= 0 && n <= MaxEmployeeNumber ? n : 0;
}

const UserEntry* CUserStore::CurrentEntry() const
{
    return m_currentUser >= 0 && m_currentUser < m_users.size() ? &m_users[m_currentUser] : nullptr;
}

bool CUserStore::HasRight(quint16 right) const
{
    if (!m_enabled)
        return true;
    const UserEntry* e = CurrentEntry();
    return e && (e->flags & (UserEntry::Administrator | right));
}

bool CUserStore::IsAdministrator() const
{
    return HasRight(UserEntry::Administrator);
}

bool CUserStore::CanConfigure() const
{
    return HasRight(UserEntry::Configure);
}

bool CUserStore::CanDownload() const
{
    return HasRight(UserEntry::Download);
}

bool CUserStore::CanView() const
{
    return HasRight(UserEntry::Viewer);
}

QString CUserStore::GetCurrentUserName() const
{
    const UserEntry* e = CurrentEntry();
    return e ? e->userName : QString();
}

int CUserStore::GetCurrentEmployeeNumber() const
{
    const UserEntry* e = CurrentEntry();
    return e ? NumberOf(e->employeeNumber) : 0;
}

QString CUserStore::GetCurrentUserInitials() const
{
    const UserEntry* e = CurrentEntry();
    if (!e)
        return {};
    // The first character, whole even when it takes two UTF-16 units.
    const int first = e->firstName.isEmpty() ? 0 : (e->firstName.at(0).isHighSurrogate() ? 2 : 1);
    return e->firstName.left(first) + QLatin1Char('.') + e->lastName;
}

bool CUserStore::SetCurrentUser(int index)
{
    // While a users file of an older version awaits its seal, only an administrator works.
    if (index >= 0 && index < m_users.size() && !m_users[index].password.isEmpty()
        && (!m_sealPending || (m_users[index].flags & UserEntry::Administrator))) {
        m_currentUser = index;
        m_currentUserName = m_users[index].userName;
        m_newToFolder = false;
        return true;
    }
    m_currentUser = -1;
    m_currentUserName.clear();
    return index < 0;
}

void CUserStore::ResetLogoutTimer()
{
    m_logoutCountdown = m_logoutMinutes * 60;
}

bool CUserStore::TickLogoutCountdown()
{
    if (m_enabled && m_logoutCountdown != 0 && m_currentUser != -1) {
        if (--m_logoutCountdown == 0) {
            m_logoutRequested = true;
            m_autoLogout = true;
        }
    }
    return m_currentUser >= 0;
}

std::unique_ptr<CFolderLock> CUserStore::LockFolder(QString* reason) const
{
    // Every write of the folder takes its lock first: a computer that may not write it never
    // gets it.
    if (m_readOnly) {
        if (reason)
            *reason = m_storeError;
        return nullptr;
    }
    auto lock = std::make_unique<CFolderLock>(m_dir + QLatin1Char('/') + LockFileName);
    if (!m_dir.isEmpty() && lock->TryLock(LockWaitMs, StaleLockMs))
        return lock;
    // A folder that cannot be found or written (a share gone or read-only) says so; otherwise
    // the lock says who holds it, or why its file cannot be (a full disk, a folder in its place).
    QString problem = FolderProblem(m_dir);
    if (problem.isEmpty())
        problem = lock->ErrorString();
    if (problem.isEmpty())
        problem = tr("The folder %1 cannot be locked.").arg(QDir::toNativeSeparators(m_dir));
    qWarning().noquote() << problem;
    if (reason)
        *reason = problem;
    return nullptr;
}

QFileDevice::Permissions CUserStore::FilePermissions() const
{
    if (!m_shared)
        return OwnerOnlyFile;
    // In a shared folder the other computers' accounts may reach the files through the
    // folder's group; nobody else ever does.
    const QFileDevice::Permissions folder = QFileInfo(m_dir).permissions();
    return folder.testFlag(QFileDevice::WriteGroup)
        ? OwnerOnlyFile | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        : OwnerOnlyFile;
}

bool CUserStore::WriteFile(const QString& path, const QByteArray& bytes) const
{
    return WriteFile(path, bytes, FilePermissions());
}

// Written whole to a stage file and renamed, so a reader on another machine never sees half a
// file and a failed write leaves the old one; the stage takes its permissions before the first
// byte. A link or anything but a regular file in the file's place is refused.
bool CUserStore::WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions) const
{
    m_writeError.clear();
    return CFileWriter::Replace(path, bytes, &m_writeError, permissions, CFileWriter::Links::Refuse);
}

bool CUserStore::AppendToFile(const QString& path, const QByteArray& bytes) const
{
    m_writeError.clear();
    return CFileWriter::Append(path, bytes, &m_writeError, CFileWriter::Links::Refuse, FilePermissions());
}
