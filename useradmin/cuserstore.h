#pragma once

#include "useradmin/auditchain.h"
#include "useradmin/trailrecords.h"
#include "useradmin/userentry.h"

#include <QByteArray>
#include <QDate>
#include <QFileDevice>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct AppSettings;
class CFolderLock;
class CUserAdminAnchors;
class WorkProgress;

// The widget-free half of the user administration: the users file, logins, the password rule,
// rights, the automatic-logout countdown, the daily audit trail and backup and restore. It
// needs no window, so tests give it a folder of their own and pin the clock (CClock).
//
// The folder holds the users file ".ua.bin", a copy of its newest generation ".ua.bin.kept",
// one audit file per day with its chain file, the seal mark ".ua.seal", and a lock file that
// every users-file write and audit append holds, since several machines may share the folder.
// The users file is sealed and the chains are linked under one key, the user-administration
// key, and the users file, the seal mark and the days carry the folder's identity under it.
// Whoever can edit the folder's files without the key can remove what carries the key, but
// not the fact that the folder was sealed: any trace of a sealed folder, keyed or not, or
// anchors kept outside the folder (CUserAdminAnchors) that know it, makes it sealed. Each
// write of the users file carries the next generation and is recorded in the audit trail with
// it and the file it follows, so that a computer takes a newer file only when the trail leads
// to it from the newest one it saw. Every file of the folder is opened without following a
// link, without waiting on a pipe, and read within a size limit.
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
    // a missing shared one is not) and loads the users. Without a users file and without a
    // trace of a sealed folder (audit days alone are none: entries written before a users file
    // existed prove no seal), this is a first start: "admin" without password lives in memory
    // until its password is set.
    void OpenFolder(const QString& dir, bool shared);
    static QString LocalFolder();
    // The secret store that keeps this computer's anchors of the folder; empty: the settings
    // store's. Tests give each store object playing a computer its own. Set before opening.
    void SetAnchorStore(const QString& folder) { m_anchorStore = folder; }
    // Why a folder cannot hold the user administration (no folder given, not found, cannot be
    // written); empty when it can.
    static QString FolderProblem(const QString& dir);

    // Empty while logins can be accepted; otherwise why every login is refused (the folder
    // cannot be used, the users file cannot be read, is damaged, was changed outside the
    // program or has gone) and what to do.
    QString StoreError() const { return m_storeError; }
    // True from a first start until the users file is first written.
    bool IsFirstStart() const { return m_firstStart; }
    // True when this computer had taken no users file of the folder before this opening (a
    // first start, or a folder in use opened here for the first time) and nobody has logged in
    // since: the user administration is still to be started here, and a login closed then
    // leaves it off rather than locking.
    bool NewToFolder() const { return m_newToFolder; }
    // True when StoreError comes from the users file (missing, unreadable, damaged, changed
    // outside the program, older than known): a restore from a backup mends it, and an
    // administrator of the backup may make it at the login.
    bool RestoreOffered() const { return m_restoreOffered; }
    // True when this computer's key verifies nothing of a shared folder that holds sealed files
    // (its key is not the folder's, or none is configured): the folder is opened read-only. Nothing
    // is written into it (no entry, no chain, no users file, no backup, no restore) and nothing
    // is anchored, and logins are refused; StoreError says where the key is set.
    bool ReadOnly() const { return m_readOnly; }

    // A users file of an older version, without authentication code, in a folder that holds
    // nothing sealed: only an administrator may log in, and sealing it is that administrator's
    // explicit act, never a side effect of opening it. Until then nothing writes the file.
    bool SealPending() const { return m_sealPending; }
    // What the login dialog says while the seal is pending.
    QString SealNotice() const;
    // Seals the pending users file (stored forms for clear passwords, the first generation, the
    // folder's seal mark), recording it in the audit trail first; byAdministrator is the index
    // of the administrator who decided it. On refusal, reason says why.
    bool SealOlderUsersFile(int byAdministrator, QString* reason = nullptr);
    // The generation of the users file as last read or written; 0 for a file without one.
    quint64 UsersGeneration() const { return m_generation; }
    // The folder's identity as this store knows it; empty before the folder is first sealed.
    QByteArray FolderId() const { return m_folderId; }

    bool LoadUsers(const QString& path);
    // The same from the bytes of a users file.
    void LoadUsersBytes(const QByteArray& bytes);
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
    // the users file (read again first, so that other machines' changes are kept). False, with
    // WriteError, when the file needed writing and could not be written or recorded.
    bool RecordLoginResult(const QString& name, bool success);
    // The audit text of a failed login: the name only when such a user exists, so that a
    // password typed into the name field is never stored.
    QString LoginFailedText(const QString& typedName) const;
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
    // reason, when given, receives why (the folder cannot be found or written, the disk is
    // full, the key cannot be kept), for the caller to refuse or announce the action.
    bool AddAuditTrail(const QString& text, QString* reason = nullptr);
    QString ReadAuditTrail(const QDate& day) const;
    // The day's file against its chain, this computer's anchor of the day and what the next
    // chained day recorded of it. A day without chain file is an older, unprotected one only
    // before the folder's chained days begin; a day file gone while its anchor or a later day
    // names it is broken, and so is a day the trail records as found broken or missing.
    AuditChain::Result VerifyAuditTrail(const QDate& day) const;

    // The check over all days of the folder.
    struct TrailCheck
    {
        QList<QDate> broken;      // a day whose file or chain fails, or that is shorter than
                                  // a later day or this computer recorded, or that the trail
                                  // records as found broken
        QList<QDate> missing;     // a day that a later day, this computer or the trail names,
                                  // without file
        QList<QDate> unprotected; // days of an older version, without chain
        int days = 0;             // day files found
        quint64 newestGeneration = 0; // the newest users-file generation the trail records
        QByteArray newestDigest;      // and the file's SHA-256 it recorded (hex), when it did
        bool chainedWithoutDayLine = false; // a day chained under the key before day lines
        QList<TrailRecords::UsersRecord> records; // the users files the trail records, in order
        QMap<QDate, char> recorded; // days the trail records as found broken or missing
        QByteArray folderId;        // the folder's identity as the newest day line gives it
        bool traces = false;        // anything of a sealed folder, keyed or not, is in it
        // Users removed, made inactive or stripped of the administrator right: the place of the
        // entry in the trail (as UsersRecord::order counts) and the name as the trail writes it.
        QList<QPair<int, QString>> stripped;
        QList<TrailRecords::Restore> restores; // every restore of the users file, in order
        bool IsClean() const { return broken.isEmpty() && missing.isEmpty(); }
    };
    TrailCheck CheckAuditTrail() const;
    // Where a check over all days runs: the window runs it off its thread and shows that it is
    // under way (check: the check, reporting the days done); without a runner it runs here.
    using CheckRunner = std::function<void(const std::function<void(WorkProgress&)>& check)>;
    static void SetCheckRunner(CheckRunner runner);
    // After an entry, the day it went into checked without reading the other days: its files
    // against the key, this computer's anchor of it and what the last check over all days knew
    // of it, and the chain's end (the day before still holds what the day's first line names
    // of it). What it finds is added to LastTrailCheck. Without an earlier check over all days
    // of this folder, it makes one.
    AuditChain::Result VerifyAfterEntry(const QDate& day) const;
    // The last check over all days, with what every check after an entry found since.
    TrailCheck LastTrailCheck() const;
    // Writes into the trail each broken or missing day of check that it does not record yet,
    // so that every computer shows it. False with the text that could not be written and why.
    bool RecordTrailFindings(const TrailCheck& check, QString* failedText = nullptr, QString* reason = nullptr);
    QString AuditFilePath(const QDate& day) const;
    QString AuditChainPath(const QDate& day) const;
    // One entry as it is written. Control characters of the user and the text, and the format
    // characters that reorder or hide text, become visible escapes; a line feed of the text
    // stays but the next line starts with a tab, so that no line of a text reads as a heading
    // or ends the entry.
    static QString AuditEntry(const QDateTime& when, const QString& user, const QString& text);

    // Backup and restore. A backup holds "check.txt" (the byte-sum check) and "check.sha256"
    // (a hash per counted file, the anchors of the days, and a keyed hash of the list); a
    // restore needs both to hold and the chains of the days it brings back to verify, stages
    // every file before anything is replaced, never replaces an audit file and puts the users
    // file in place last. It never brings back a users file older than the newest one the
    // trail or this computer's anchors record. RestoreError says why a restore was refused.
    bool Backup(const QString& folder);
    static qint32 FileChecksum(const QString& path);
    bool CheckRestoreIntegrity(const QString& folder) const;
    // A backup's users file older than the newest one recorded comes back only while the folder
    // holds no newer one that may be used (its users file and the kept copy are gone or broken),
    // and only for administrator: an active administrator of the backup whom the trail does not
    // record as removed or stripped of the right after the backup's generation (empty: the user
    // logged in). While the folder holds a newer one, the restore keeps it and brings back the
    // days alone. Every restore is recorded with the generation it brought back, the newest one
    // recorded then, and who made it.
    bool Restore(const QString& folder, const QString& administrator = QString());
    QString RestoreError() const { return m_restoreError; }
    // After a restore: true when the backup's users file was older and the folder's newer one
    // was kept (or, at a login, the copy the folder keeps was put back in its place).
    bool RestoreKeptNewerUsers() const { return m_restoreKeptNewer; }
    // The restores the trail records that this computer's administrators were not told of yet,
    // and telling that they were (up to the newest of them). A restore that went back past the
    // newest file this computer had seen counts that one as the newest known.
    QList<TrailRecords::Restore> UnnoticedRestores() const;
    void MarkRestoresNoticed(const QList<TrailRecords::Restore>& restores);
    // After a restore: the days that are still broken or missing (none restored them, or what
    // came back is shorter than the trail knew), and the days set aside as broken.
    QList<QDate> RestoreLeftBroken() const { return m_restoreLeftBroken; }
    QList<QDate> RestoreSetAside() const { return m_restoreSetAside; }
    // The restore offered at the login while the users file is refused: the name and password
    // must be those of an active administrator in the backup's users file. The store is opened
    // again afterwards.
    bool RestoreAtLogin(const QString& folder, const QString& name, const QString& password);
    // The copy of the newest users file that every write keeps in the folder, when it can be
    // restored at the login (the users file is refused, the copy verifies and is no older than
    // the newest one recorded): its generation; 0 when it cannot.
    quint64 KeptCopyGeneration() const;
    QString KeptCopyPath() const;
    // Restores the kept copy as RestoreAtLogin restores a backup.
    bool RestoreKeptAtLogin(const QString& name, const QString& password);
    // Why the last write of a file of the folder (users file, audit day, backup) failed, in
    // the system's words ("No space left on device"); empty after one that succeeded.
    QString WriteError() const { return m_writeError; }
    static QString BackupName(const QString& name);
    static QString RestoreName(const QString& backupName);
    static bool IsCounted(const QString& backupName);
    // The most bytes a file of that name may hold (also the longest input of a fuzzing run).
    static qint64 SizeLimit(const QString& fileName);

    // A backup as a restore reads it, wherever its files are: the names of its plain files as
    // its folder lists them (sorted), the path each one is named by in a message, and how its
    // bytes are read (read false when they cannot be; why then says why, unless it is missing).
    struct BackupSource
    {
        QString folder;
        QStringList names;
        std::function<QString(const QString& name)> path;
        std::function<QByteArray(const QString& name, bool* read, QString* why)> read;
    };
    // The backup in a folder, read through the one bounded reader.
    static BackupSource BackupFolder(const QString& folder);
    // Of a folder's plain files (names sorted), the ones a backup copies, each with the name it
    // has in the backup, in the order they are copied.
    static QList<QPair<QString, QString>> BackupSelection(const QStringList& folderNames);
    // The two check files of a backup of these copies (name in the backup and bytes, in the
    // order copied), with this computer's anchors of the folder: "check.txt", "check.sha256".
    QList<QPair<QString, QByteArray>> BackupCheckFiles(const QList<QPair<QString, QByteArray>>& copies) const;
    // Reads every counted file of a backup once and checks it against both check files; reason
    // receives why a file of the backup could not be read, and is empty when the files were read
    // and the check failed. counted: the counted files' bytes by name; anchors: what the backup
    // carries of its computer's anchors ("since" and each day).
    bool ReadVerifiedBackup(const BackupSource& source, QMap<QString, QByteArray>& counted,
                            QMap<QString, QByteArray>* anchors = nullptr, QString* reason = nullptr) const;
    // Each day (yyMMdd) a restore brings back must verify: its chain under the key and the
    // anchor the backup holds for it. False, with RestoreError, when one does not.
    bool VerifyRestoredDays(const QMap<QString, QByteArray>& counted, const QMap<QString, QByteArray>& anchors,
                            const QStringList& days);
    // Why a users file of a backup (or the kept copy) may not be restored: it does not verify,
    // belongs to another folder, or is older than the newest one recorded (older then set).
    // Empty when it may.
    QString RestorableUsersFile(const QByteArray& users, const TrailCheck& trail, bool* older = nullptr) const;
    // Why an older users file of a backup may not come back for administrator even now (see
    // Restore); empty when it may.
    QString OlderRestoreRefusal(const QByteArray& users, const TrailCheck& trail, const QString& administrator) const;
    // A text as an audit entry holds it (its control and format characters escaped).
    static QString EscapedText(const QString& text);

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
    static inline const QString KeptCopyName = QStringLiteral(".ua.bin.kept");
    static inline const QString SealMarkName = QStringLiteral(".ua.seal");

    // Why the users file is refused; also ends the first start and any pending seal.
    void RefuseUsersFile(const QString& error);

    UserEntry NewEntry(const QString& name) const;
    bool HasRight(quint16 right) const;
    const UserEntry* CurrentEntry() const;
    void ResolveCurrentUser();
    void ProtectClearPasswords();
    // The folder's lock, or null with the reason (not found, cannot be written, held by
    // another program, named what holds it).
    std::unique_ptr<CFolderLock> LockFolder(QString* reason = nullptr) const;
    // Files of the folder are created with these permissions: the owner's alone in a local
    // folder, group access too in a shared folder that gives its group access, never others'.
    QFileDevice::Permissions FilePermissions() const;
    bool WriteFile(const QString& path, const QByteArray& bytes) const;
    bool WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions) const;
    // Appends to a file of the folder, made with FilePermissions when it is new (an older one
    // keeps only those of its permissions).
    bool AppendToFile(const QString& path, const QByteArray& bytes) const;
    // Under the folder's lock: writes the users file as the next generation after the one in
    // the folder, which it must follow; in the users file of the store, through PutUsersFile.
    bool WriteUsersFile(const QString& path, const QString& how = QStringLiteral("written"));
    // Under the folder's lock, the one write of the folder's users file: keeps the file it
    // replaces when that is the one it follows (afterDigest), writes it, records it in the
    // audit trail (or puts the replaced file back when the record cannot be written), keeps a
    // copy of it and anchors it. current: the bytes it replaces, when there were any.
    bool PutUsersFile(const QByteArray& bytes, quint64 generation, const QString& how, const QByteArray& afterDigest,
                      const QByteArray* current);
    // The entries of the users file as it is now, when it may be used: its seal holds under
    // the key, it belongs to the folder and follows from what this computer and the trail
    // know. refusal, when given, receives why not.
    bool ReadVerifiedUsersFile(QList<UserEntry>* entries, quint64* generation = nullptr, QByteArray* bytes = nullptr,
                               QString* refusal = nullptr) const;
    // Why a sealed, undamaged users file may not be used (empty when it may): of another
    // folder, older than the newest known, not following from the newest this computer saw,
    // or not recorded in the trail. older and known tell an older copy and what is newer.
    QString JudgeUsersFile(const QByteArray& bytes, const QByteArray& folder, quint64 generation, const TrailCheck& trail,
                           bool* older = nullptr, quint64* known = nullptr) const;
    // The newest users file a restore may not go back past: the newest that follows from what
    // this computer saw, or the newest the trail records on a computer that saw none.
    TrailRecords::Point RestoreFloor(const TrailCheck& trail) const;
    // Puts the entries of a verified users file in place under a restore's generation, recorded
    // as restored after the restore itself: from the generation it was, by the administrator
    // (under the folder's lock).
    bool PutRestoredUsers(const QList<UserEntry>& entries, const TrailCheck& trail, quint64 from,
                          const QString& administrator);
    // Restore, with the password of the administrator when a login made it.
    bool RestoreFrom(const QString& folder, const QString& administrator, const QString* password);
    // True when name is an active administrator of the kept copy (with that password, when given).
    bool AdministersKept(const QByteArray& kept, const QString& name, const QString* password) const;
    // True when the folder's users file may be used as it is; the kept copy, when it verifies
    // and is no older than the newest one recorded (its bytes in kept).
    bool UsersFileUsable() const;
    bool KeptCopyUsable(const TrailCheck& trail, QByteArray* kept = nullptr) const;
    // Why this computer may not write the folder: its key verifies none of the folder's sealed
    // files (the users file, the kept copy, the seal mark, a day's chain) nor what this
    // computer's anchors know of the folder. Empty when it may, or when the folder holds
    // nothing sealed.
    QString ForeignKeyMessage() const;
    QByteArray KeyCheck() const;
    // The folder's identity: this computer's anchor of it, the seal mark's, or the trail's.
    QByteArray KnownFolderId(const TrailCheck* trail) const;
    // The identity a write gives the folder: the known one, or a new one for a folder sealed now.
    QByteArray EnsureFolderId();
    // Why the last users-file write failed, as a sentence that names the file.
    QString UsersWriteFailure() const;
    // Before a users file is taken: when a restore this computer was not told of went back past
    // the newest file it had seen, that one is kept for the notice.
    void KeepSeenBeforeRestore(const TrailCheck& trail, quint64 generation) const;
    // Takes a users file that may be used: the store's generation, anchors, seal mark.
    void AcceptUsersFile(const QByteArray& bytes, quint64 generation, const QByteArray& folder);
    // Under the folder's lock: appends one entry and its link (AddAuditTrail takes the lock);
    // reason, when given, receives why it could not.
    bool AppendAuditEntry(const QString& text, QString* reason = nullptr);
    // The newest users-file generation this computer knows: its own, its anchor's.
    quint64 KnownGeneration() const;
    // The day line a new day's chain starts with: the newest earlier day in the folder or, when
    // this computer anchored a newer one, that one as anchored.
    AuditChain::DayLink NewDayLink(const QDate& day) const;
    // Whether the folder proves itself sealed under the key: its seal mark, a chained day of
    // this version before day lines, or a users-file record of the trail (trail given).
    bool FolderSealed(const TrailCheck& trail) const;
    bool HasValidSealMark() const;
    // The seal mark, when it is valid under the key, with the folder's identity it names
    // (empty in a mark written before folders had one).
    bool ReadSealMark(QByteArray* folder) const;
    void WriteSealMark() const;
    // The names in the folder that only a sealed folder holds (seal mark, kept copy, chain
    // files that record a sealed folder, days set aside).
    bool TracesByName() const;
    QString UsersFileRestoreHint() const;
    CUserAdminAnchors Anchors() const;
    // A file of the folder or of a backup, read through the one bounded reader (no link, no
    // pipe or device, nothing larger than such a file holds); ok tells a file read, reason why
    // not and missing a file that is not there.
    static QByteArray ReadFileBytes(const QString& path, bool* ok = nullptr, QString* reason = nullptr,
                                    bool* missing = nullptr);
    // A reason as the middle of a sentence: without the full stop that some reasons end with.
    static QString Clause(const QString& reason);
    // One day as the trail check sees it: its files against the key, this computer's anchor
    // of it and what later days recorded of it (references).
    // The check over all days; with focusResult, also the result of the day focus in it.
    TrailCheck CheckTrail(const QDate& focus, AuditChain::Result* focusResult) const;
    AuditChain::Result CheckDay(const QDate& day, const AuditChain::Anchor& anchor,
                                const QList<AuditChain::Anchor>& references, const QDate& chainedSince, const QByteArray& folderId, QByteArray* dayFile = nullptr,
                                QByteArray* chain = nullptr) const;
    // What the last check over all days knew, kept for the checks after an entry.
    struct CheckedTrail
    {
        QString dir; // the folder checked; empty before a check
        TrailCheck check;
        QMap<QDate, QList<AuditChain::Anchor>> references;
        QSet<QDate> days;
        QDate since;
        QByteArray folderId;
        QDate checkedOn; // the day the check was made
    };
    mutable CheckedTrail m_checked;
    void TakeRecordedSince(TrailCheck& check, const QDate& before) const;
    // Runs a check over all days through the runner; the progress of the running one.
    void RunCheck(const std::function<void()>& check) const;
    mutable WorkProgress* m_checkProgress = nullptr;
    // The first day of the folder from which every day must be chained.
    QDate ChainedSince() const;
    // The user-administration key: "[UserAdmin] key" of the configuration file, else a
    // random key of this user kept in the secret store. Empty when neither can be had.
    QByteArray Key() const;
    // Anchors the folder once something sealed or chained is in it.
    void AnchorFolder() const;
    QString UnusableFolderMessage(const QString& problem) const;
    // True when the users file (its bytes) holds an active administrator of that name and password.
    static bool AdministratorIn(const QByteArray& users, const QByteArray& key, const QString& name,
                                const QString& password);

    QString m_currentUserName; // the login is held by name, so a removal cannot hand it on
    QString m_storeError;
    QString m_restoreError;
    QList<QDate> m_restoreLeftBroken;
    QList<QDate> m_restoreSetAside;
    QString m_anchorStore;
    mutable QString m_writeError;
    bool m_writeErrorNamesFile = false; // WriteError is a sentence that names its file
    bool m_firstStart = false;
    bool m_newToFolder = false;
    bool m_restoreOffered = false;
    bool m_readOnly = false;
    bool m_restoreKeptNewer = false;
    mutable bool m_keyConfigured = false;
    bool m_sealPending = false;
    bool m_shared = false;
    bool m_loadDamaged = false;
    int m_loadSeal = 0; // UsersFile::Seal of the last file loaded
    quint64 m_loadGeneration = 0;
    QByteArray m_loadFolder;
    quint64 m_generation = 0;
    QByteArray m_digest;   // SHA-256 (hex) of the users file as last read or written
    QByteArray m_folderId; // the folder's identity, once known
    // The users file last found usable since, so that it is not judged again.
    mutable TrailRecords::Point m_verified;
    mutable QByteArray m_key;
    mutable QString m_keyProblem; // a configured key that cannot be used, and why
    // Per user, a failure time found ahead of this clock and when it was first seen here.
    mutable QMap<QString, QPair<QDateTime, QDateTime>> m_futureFailures;
};
