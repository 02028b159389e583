#pragma once

#include "useradmin/auditchain.h"
#include "useradmin/userentry.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct AppSettings;
class QLockFile;

// The widget-free half of the user administration: the users file, logins, the password rule,
// rights, the automatic-logout countdown, the daily audit trail and backup and restore. It
// needs no window, so tests give it a folder of their own and pin the clock (CClock).
//
// The folder holds the users file ".ua.bin", one audit file per day with its chain file, and
// a lock file that every users-file write and audit append holds, since several machines may
// share the folder. The users file is sealed and the chains are linked under one key, the
// user-administration key; anchors kept outside the folder (CUserAdminAnchors) tell an
// edited or shortened folder from one of an older version.
class CUserStore : public QObject
{
    Q_OBJECT
public:
    explicit CUserStore(QObject* parent = nullptr);
    ~CUserStore() override;

    // Chooses the folder from the settings ("filePathUA" in shared mode, else
    // home/".PemtoManagerUA") and opens it as OpenFolder does.
    void Open(const AppSettings& settings);
    // Prepares the folder (a missing local one is created one level deep, for its owner only;
    // a missing shared one is not) and loads the users. Without a users file and without
    // traces of earlier use, this is a first start: "admin" without password lives in memory
    // until its password is set.
    void OpenFolder(const QString& dir, bool shared);
    static QString LocalFolder();
    // Why a folder cannot hold the user administration (no folder given, not found, cannot be
    // written); empty when it can.
    static QString FolderProblem(const QString& dir);

    // Empty while logins can be accepted; otherwise why every login is refused (the folder
    // cannot be used, the users file cannot be read, is damaged, was changed outside the
    // program or has gone) and what to do.
    QString StoreError() const { return m_storeError; }
    // True from a first start until the users file is first written.
    bool IsFirstStart() const { return m_firstStart; }

    bool LoadUsers(const QString& path);
    bool SaveUsers(const QString& path);
    bool AddUser(const QString& name);
    // Moves the entry to the removed users and saves. The logged-in user is never removed.
    bool RemoveUser(int index);

    // An empty password logs nobody in, except the administrator of a first start, who then
    // sets one.
    int Login(const QString& name, const QString& password) const;
    // Seconds before a login of that user may be checked again after failed ones, as the users
    // file now counts them; 0 when now.
    int LoginWaitSeconds(const QString& name) const;
    // Counts a failed login of an existing user, or ends the count after a successful one, in
    // the users file (read again first, so that other machines' changes are kept).
    void RecordLoginResult(const QString& name, bool success);
    // True when the user must set a new password before the login completes: none is set,
    // or its renewal date has come.
    bool PasswordChangeDue(int index) const;
    static bool CheckPasswordRule(const QString& password);
    static QString ProtectPassword(const QString& clear);
    static bool CheckPassword(const QString& typed, const QString& stored);

    bool IsUserComplete(int index) const;
    int FindUserByNumber(int number) const;
    int FindUserByName(const QString& name) const;
    // The employee numbers offered on the User / Admin page ("0" to "99") and the item that
    // shows the number of the entry at index.
    static QStringList EmployeeNumberItems();
    int EmployeeNumberItem(int index) const;

    bool IsAdministrator() const;
    bool CanConfigure() const;
    bool CanDownload() const;
    bool CanView() const;

    QString GetCurrentUserName() const;
    int GetCurrentEmployeeNumber() const;
    QString GetCurrentUserInitials() const;
    // -1 logs out. An entry without password is never made current: it must set one first.
    bool SetCurrentUser(int index);

    void ResetLogoutTimer();
    // One second of the automatic logout, while user administration is on in the settings.
    // False when nobody is logged in: the caller's tick then ends.
    bool TickLogoutCountdown();

    // Audit trail. AddAuditTrail appends one entry to today's file and its link to the chain;
    // false (with a warning) when it could not be written, and then neither file changed.
    bool AddAuditTrail(const QString& text);
    QString ReadAuditTrail(const QDate& day) const;
    // The day's file against its chain and this computer's anchor of the day. A day without
    // chain file is an older, unprotected one only before the folder's chained days begin;
    // a day file gone while its anchor remains is broken.
    AuditChain::Result VerifyAuditTrail(const QDate& day) const;
    QString AuditFilePath(const QDate& day) const;
    QString AuditChainPath(const QDate& day) const;
    // One entry as it is written. Control characters of the user and the text become visible
    // escapes; a line feed of the text stays but the next line starts with a tab, so that no
    // line of a text reads as a heading or ends the entry.
    static QString AuditEntry(const QDateTime& when, const QString& user, const QString& text);

    // Backup and restore. A backup holds "check.txt" (the byte-sum check) and "check.sha256"
    // (a hash per counted file, the anchors of the days, and a keyed hash of the list); a
    // restore needs both to hold and the chains of the days it brings back to verify, stages
    // every file before anything is replaced, never replaces an audit file and puts the users
    // file in place last. RestoreError says why a restore was refused.
    bool Backup(const QString& folder);
    static qint32 FileChecksum(const QString& path);
    bool CheckRestoreIntegrity(const QString& folder) const;
    bool Restore(const QString& folder);
    QString RestoreError() const { return m_restoreError; }
    // Why the last write of a file of the folder (users file, audit day, backup) failed, in
    // the system's words ("No space left on device"); empty after one that succeeded.
    QString WriteError() const { return m_writeError; }
    static QString BackupName(const QString& name);
    static QString RestoreName(const QString& backupName);
    static bool IsCounted(const QString& backupName);

    QList<UserEntry> m_users;        // active users, in file order
    QList<UserEntry> m_removedUsers; // removed users, kept for the record
    QString m_dir;
    QString m_usersFile;
    bool m_enabled = false;          // "modeUAEnable"
    bool m_logoutRequested = false;
    bool m_autoLogout = false;       // the due logout comes from the countdown
    int m_currentUser = -1;          // index in m_users, -1 = nobody
    int m_logoutMinutes = 3;
    int m_logoutCountdown = 180;     // seconds

private:
    // The users file's name in the folder, which a backup carries under the same name.
    static inline const QString UsersFileName = QStringLiteral(".ua.bin");

    UserEntry NewEntry(const QString& name) const;
    bool HasRight(quint16 right) const;
    const UserEntry* CurrentEntry() const;
    void ResolveCurrentUser();
    void ProtectClearPasswords();
    std::unique_ptr<QLockFile> LockFolder() const;
    bool WriteFile(const QString& path, const QByteArray& bytes) const;
    bool WriteUsersFile(const QString& path);
    // The entries of the users file as it is now, when its seal holds under the key.
    bool ReadVerifiedUsersFile(QList<UserEntry>* entries) const;
    void RestrictFile(const QString& path) const;
    // The user-administration key: "[UserAdmin] key" of the configuration file, else a
    // random key of this user kept in the secret store. Empty when neither can be had.
    QByteArray Key() const;
    // Anchors the folder once something sealed or chained is in it.
    void AnchorFolder() const;
    QDate EarliestChainedDay() const;
    QString UnusableFolderMessage(const QString& problem) const;
    bool ReadVerifiedBackup(const QString& folder, QMap<QString, QByteArray>& counted,
                            QMap<QString, QByteArray>* anchors = nullptr) const;
    bool VerifyRestoredDays(const QMap<QString, QByteArray>& counted, const QMap<QString, QByteArray>& anchors,
                            const QStringList& days);

    QString m_currentUserName; // the login is held by name, so a removal cannot hand it on
    QString m_storeError;
    QString m_restoreError;
    mutable QString m_writeError;
    bool m_firstStart = false;
    bool m_shared = false;
    bool m_loadDamaged = false;
    int m_loadSeal = 0; // UsersFile::Seal of the last file loaded
    mutable QByteArray m_key;
};
