#include "useradmin/cuserstore.h"

#include "app/settings/appsettings.h"
#include "app/cclock.h"
#include "app/settings/cfile.h"
#include "app/settings/cappconfig.h"
#include "platform/cfilewriter.h"
#include "useradmin/passwordhash.h"
#include "useradmin/useradminanchors.h"
#include "useradmin/useradminrules.h"
#include "useradmin/usersfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

const QString LockFileName = QStringLiteral(".ua.lock");
const QString AuditPattern = QStringLiteral(".PemtoManagerAudit-*");
const QString ChainPattern = QStringLiteral(".PemtoManagerAudit-*.chain");
constexpr int MaxEmployeeNumber = 99;
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 30000;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyFolder = OwnerOnlyFile | QFileDevice::ExeOwner;

int NumberOf(const QString& text)
{
    return text.toInt(); // 0 when it is no number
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
    m_users.clear();
    m_removedUsers.clear();
    m_currentUser = -1;
    m_currentUserName.clear();
    m_storeError.clear();
    m_firstStart = false;
    m_shared = shared;
    m_key.clear();
    m_logoutCountdown = m_logoutMinutes * 60;
    m_dir = dir;
    m_usersFile = m_dir.isEmpty() ? QString() : m_dir + QLatin1Char('/') + UsersFileName;
    qDebug().noquote() << "filePath:" << m_dir;
    qDebug().noquote() << "fileUA:" << m_usersFile;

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
        m_storeError = tr("The user administration key cannot be kept in %1. Logins are refused until it can.")
                           .arg(QDir::toNativeSeparators(CFile::SettingsStorePath()));
        return;
    }

    const CUserAdminAnchors anchors(m_dir);
    const QString shownFile = QDir::toNativeSeparators(m_usersFile);
    const QString restoreHint = tr("An administrator must restore it from a backup: copy \"ua.bin\" of a backup "
                                   "folder to %1.").arg(shownFile);
    if (!QFileInfo::exists(m_usersFile)) {
        if (anchors.IsAnchored() || !QDir(m_dir).entryList({ AuditPattern }, QDir::Files | QDir::Hidden).isEmpty()) {
            m_storeError = tr("The users file %1 is missing. Logins are refused.").arg(shownFile) + QLatin1Char(' ') + restoreHint;
            return;
        }
        // First start: the administrator's password is asked for before the file is written.
        m_firstStart = true;
        m_users.append(NewEntry(UserEntry::AdminName));
        return;
    }
    if (!LoadUsers(m_usersFile)) {
        m_storeError = tr("The users file %1 cannot be read. Logins are refused until it can be "
                          "read or is restored from a backup.").arg(shownFile);
        return;
    }
    if (m_loadSeal == int(UsersFile::Seal::Invalid)) {
        m_storeError = tr("The users file %1 was changed outside the program: its authentication code does not "
                          "match. Logins are refused.").arg(shownFile)
            + QLatin1Char(' ') + restoreHint + QLatin1Char(' ')
            + tr("A computer whose user administration key (\"[UserAdmin] key\" in %1) differs from the one that "
                 "wrote the file sees the same.").arg(QDir::toNativeSeparators(CAppConfig::FilePath()));
        return;
    }
    if (m_loadSeal == int(UsersFile::Seal::None) && anchors.IsAnchored()) {
        m_storeError = tr("The users file %1 carries no authentication code, although this computer has known it "
                          "sealed: it was replaced outside the program. Logins are refused.").arg(shownFile)
            + QLatin1Char(' ') + restoreHint;
        return;
    }
    if (m_loadDamaged) {
        m_storeError = tr("The users file %1 is damaged. Logins are refused until it is restored "
                          "from a backup.").arg(shownFile);
        return;
    }
    ProtectClearPasswords();
    // A file of an older version is sealed at once; from then on the folder is anchored.
    if (m_loadSeal == int(UsersFile::Seal::None) && !SaveUsers(m_usersFile))
        qWarning().noquote() << QStringLiteral("The users file %1 could not be sealed.").arg(m_usersFile);
    AnchorFolder();
}

QDate CUserStore::EarliestChainedDay() const
{
    QDate earliest;
    for (const QString& name : QDir(m_dir).entryList({ ChainPattern }, QDir::Files | QDir::Hidden)) {
        const QDate day = QDate::fromString(name.mid(name.indexOf(QLatin1Char('-')) + 1, 6), QStringLiteral("yyMMdd")).addYears(100);
        if (day.isValid() && (!earliest.isValid() || day < earliest))
            earliest = day;
    }
    return earliest;
}

void CUserStore::AnchorFolder() const
{
    CUserAdminAnchors anchors(m_dir);
    if (anchors.IsAnchored())
        return;
    const QDate earliest = EarliestChainedDay();
    const QDate today = CClock::Today();
    if (!anchors.Anchor(earliest.isValid() && earliest < today ? earliest : today))
        qWarning().noquote() << QStringLiteral("The user administration folder %1 could not be anchored.").arg(m_dir);
}

// Files of versions that kept clear passwords are converted once. A file that holds any
// stored form is not of such a version, so a clear value in it is left as it is and never
// matches (it can only have been put there by hand).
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
    if (!SaveUsers(m_usersFile))
        qWarning().noquote() << QStringLiteral("The users file %1 could not be rewritten with protected passwords.")
                                    .arg(m_usersFile);
}

bool CUserStore::LoadUsers(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const UsersFile::Decoded decoded = UsersFile::Decode(bytes, Key());
    m_loadSeal = int(UsersFile::CheckSeal(bytes, Key()));
    m_loadDamaged = decoded.damaged;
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
    return true;
}

bool CUserStore::SaveUsers(const QString& path)
{
    m_writeError.clear();
    if (path == m_usersFile) {
        // An unreadable or damaged file is kept for a restore, not overwritten with the part
        // that could be read; a first start writes nothing before a password is set.
        if (!m_storeError.isEmpty())
            return false;
        if (m_firstStart) {
            const bool anyPassword = std::any_of(m_users.cbegin(), m_users.cend(),
                                                 [](const UserEntry& e) { return !e.password.isEmpty(); });
            if (!anyPassword)
                return false;
        }
    }
    ResolveCurrentUser();
    const auto lock = LockFolder();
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
    }
    return WriteUsersFile(path);
}

bool CUserStore::ReadVerifiedUsersFile(QList<UserEntry>* entries) const
{
    QFile file(m_usersFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const UsersFile::Decoded decoded = UsersFile::Decode(bytes, Key());
    *entries = decoded.entries;
    return UsersFile::CheckSeal(bytes, Key()) == UsersFile::Seal::Valid && !decoded.damaged;
}

// Under the folder's lock.
bool CUserStore::WriteUsersFile(const QString& path)
{
    const QByteArray key = Key();
    if (key.isEmpty() || !WriteFile(path, UsersFile::EncodeSealed(m_users, m_removedUsers, key)))
        return false;
    if (path == m_usersFile) {
        m_firstStart = false;
        AnchorFolder();
    }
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
    for (const UserEntry& e : std::as_const(stored))
        if (e.userName == name && !(e.flags & UserEntry::Removed))
            return CLoginThrottle::SecondsUntil(CLoginThrottle::NextTry(e.failedLogins, e.lastFailedLogin), CClock::Now());
    return 0;
}

void CUserStore::RecordLoginResult(const QString& name, bool success)
{
    if (!m_storeError.isEmpty() || m_firstStart || m_currentUser >= 0)
        return;
    const auto lock = LockFolder();
    if (!lock)
        return;
    // Another machine may have written the file since it was read: its lists are taken, and
    // a file that no longer verifies is left alone.
    QList<UserEntry> stored;
    if (!ReadVerifiedUsersFile(&stored))
        return;
    LoadUsers(m_usersFile);
    const auto entry = std::find_if(m_users.begin(), m_users.end(), [&name](const UserEntry& e) { return e.userName == name; });
    if (entry == m_users.end() || (success && entry->failedLogins == 0))
        return;
    entry->failedLogins = success ? 0 : entry->failedLogins + 1;
    entry->lastFailedLogin = success ? QDateTime() : CClock::Now();
    if (!WriteUsersFile(m_usersFile))
        qWarning().noquote() << QStringLiteral("The users file %1 could not be written.").arg(m_usersFile);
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
    if (index >= 0 && index < m_users.size() && !m_users[index].password.isEmpty()) {
        m_currentUser = index;
        m_currentUserName = m_users[index].userName;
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

std::unique_ptr<QLockFile> CUserStore::LockFolder() const
{
    if (m_dir.isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(m_dir + QLatin1Char('/') + LockFileName);
    lock->setStaleLockTime(StaleLockMs);
    if (!lock->tryLock(LockWaitMs)) {
        qWarning().noquote() << QStringLiteral("The user administration folder %1 is locked.").arg(m_dir);
        return nullptr;
    }
    return lock;
}

// Written whole to a temporary file and renamed, so a reader on another machine never sees
// half a file and a failed write leaves the old one.
bool CUserStore::WriteFile(const QString& path, const QByteArray& bytes) const
{
    m_writeError.clear();
    return CFileWriter::Replace(path, bytes, &m_writeError, m_shared ? QFileDevice::Permissions() : OwnerOnlyFile);
}

void CUserStore::RestrictFile(const QString& path) const
{
    if (!m_shared)
        QFile::setPermissions(path, OwnerOnlyFile);
}
