// A backup of a user-administration folder being restored. Input: files, each a name line and
// its bytes, separated by the separator line. The last byte picks the case: the files as a
// backup folder holds them (check files included, as they come), or a folder of the store's
// files that the store backs up itself, with one byte of the backup changed or not. Every input
// is read as a restore reads a backup, from the files kept in memory: its check files, the
// chains of its days and its users file; a backup the store made passes, unless what it holds
// does not verify. A share of the inputs goes through folders: a restore either fails and
// leaves the folder as it was, or brings back exactly what the backup held (replacing an audit
// day the folder has only when it was broken, which then stays beside under a ".broken-"
// name), records the users file it put back in today's audit day, and removes nothing; nothing
// is written outside the folder, the working folder included.
#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"
#include "settings/cappconfig.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/usersfile.h"
#include "fuzz/fuzztarget.h"

#include <utility>

#include <QDir>
#include <QMap>
#include <QSettings>

namespace {

QString g_root;
QString g_source;
QString g_backup;
QString g_target;
QString g_working;
QString g_anchors;
QString g_reader;

void Initialize()
{
    g_root = Fuzz::Folder(QStringLiteral("backup"));
    g_source = Fuzz::Folder(QStringLiteral("backup/source"));
    g_backup = Fuzz::Folder(QStringLiteral("backup/backup"));
    g_target = Fuzz::Folder(QStringLiteral("backup/target"));
    // The run's working folder stays empty: a file that lands there was written outside the
    // folder it was meant for.
    g_working = Fuzz::Folder(QStringLiteral("backup-working"));
    // What each store's computer knows of its folder, kept apart from the settings store's and
    // begun anew with every input: a restore never goes back past what its computer saw.
    g_anchors = Fuzz::Folder(QStringLiteral("backup-anchors"));
    // The folder of the store that reads backups kept in memory: never written, and without
    // anchors, so that every input is read alike.
    g_reader = Fuzz::Folder(QStringLiteral("backup-reader"));
    QDir::setCurrent(g_working);
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
    config.setValue(QStringLiteral("UserAdmin/key"), QStringLiteral("00112233445566778899aabbccddeeff"));
}

using Files = QMap<QString, QByteArray>;

Files FilesIn(const QString& folder)
{
    Files files;
    for (const QString& name : Fuzz::FileNames(folder))
        files.insert(name, Fuzz::ReadFile(CFileNameSanitizer::InFolder(folder, name)));
    return files;
}

// A name a folder can hold: one plain name, not too long.
QString FileName(const QByteArray& line)
{
    QString name = QString::fromUtf8(line).left(64);
    name.remove(QLatin1Char('/'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

// The files a folder holds once the parts are written into it, by name.
Files FilesOf(const QList<QByteArray>& parts)
{
    Files files;
    for (const QByteArray& part : parts) {
        const qsizetype end = part.indexOf('\n');
        const QString name = FileName(part.left(end < 0 ? part.size() : end));
        if (!name.isEmpty() && !name.startsWith(QLatin1String(".ua.lock")))
            files.insert(name, end < 0 ? QByteArray() : part.mid(end + 1));
    }
    return files;
}

void WriteFiles(const QString& folder, const Files& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        Fuzz::WriteFile(CFileNameSanitizer::InFolder(folder, it.key()), it.value());
}

// One byte of one file changed, as the choice picks them; the name of the file changed.
QString ChangeOneByte(Files& files, quint8 choice)
{
    if (files.isEmpty())
        return {};
    const QString name = files.keys().at((choice >> 2) % files.size());
    QByteArray& bytes = files[name];
    if (bytes.isEmpty())
        return {};
    bytes[(choice >> 4) % bytes.size()] = char(bytes.at((choice >> 4) % bytes.size()) ^ 1);
    return name;
}

// The backup the store makes of a folder's files, as its folder would hold it.
Files BackupOf(const CUserStore& store, const Files& folder)
{
    QList<QPair<QString, QByteArray>> copies;
    for (const auto& [fileName, name] : CUserStore::BackupSelection(folder.keys()))
        copies.append({ name, folder.value(fileName) });
    Files backup;
    for (const auto& [name, bytes] : copies)
        backup.insert(name, bytes);
    for (const auto& [name, bytes] : store.BackupCheckFiles(copies))
        backup.insert(name, bytes);
    return backup;
}

CUserStore::BackupSource InMemory(const Files& files)
{
    CUserStore::BackupSource source;
    source.folder = QStringLiteral("backup");
    source.names = files.keys();
    source.path = [](const QString& name) { return name; };
    source.read = [&files](const QString& name, bool* read, QString* why) {
        if (read)
            *read = files.contains(name);
        if (why)
            why->clear();
        return files.value(name);
    };
    return source;
}

// What a restore reads of a backup before it looks at the folder it restores into, as into a
// folder that has none of its days and has seen no users file: the check files over the
// counted files, the chain of every day it holds, its users file. Empty when it would restore;
// otherwise why not.
QString ReadBackup(CUserStore& reader, const Files& backup)
{
    QMap<QString, QByteArray> counted;
    QMap<QString, QByteArray> anchors;
    QString unreadable;
    if (!reader.ReadVerifiedBackup(InMemory(backup), counted, &anchors, &unreadable))
        return QStringLiteral("The backup does not pass its integrity check.");
    // As the restore goes through the files: the last one restored as the users file is the one.
    QStringList days;
    const QByteArray* users = nullptr;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        const QString name = CUserStore::RestoreName(it.key());
        if (name == QLatin1String(".ua.bin"))
            users = &it.value();
        const QDate day = AuditDays::DayOf(name);
        if (day.isValid() && !days.contains(day.toString(QStringLiteral("yyMMdd"))))
            days.append(day.toString(QStringLiteral("yyMMdd")));
    }
    if (!reader.VerifyRestoredDays(counted, anchors, days))
        return reader.RestoreError();
    return users ? reader.RestorableUsersFile(*users, CUserStore::TrailCheck()) : QString();
}

// The folder restored into already holds a users file and one audit day: what it holds before
// the restore.
Files PrepareTarget()
{
    const Files files { { QStringLiteral(".ua.bin"), QByteArrayLiteral("users before") },
                        { QStringLiteral(".PemtoManagerAudit-240312.txt"), QByteArrayLiteral("day before\n\n") } };
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!Fuzz::WriteFile(CFileNameSanitizer::InFolder(g_target, it.key()), it.value()))
            Fuzz::Fail("the folder restored into cannot be written");
    }
    return files;
}

// A users file's entries, whatever seal it carries.
QByteArray Entries(const QByteArray& usersFile)
{
    return UsersFile::EncodeEntries(UsersFile::Decode(usersFile).entries);
}

void CheckRestore(bool restored, const Files& before, const Files& backup)
{
    const QStringList folders = QDir(g_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (folders != QStringList { QStringLiteral("backup"), QStringLiteral("source"), QStringLiteral("target") })
        Fuzz::Fail("a restore wrote beside the folder", folders.join(QLatin1Char(' ')));
    const Files after = FilesIn(g_target);
    if (!restored) {
        if (after != before)
            Fuzz::Fail("a restore that failed changed the folder");
        return;
    }
    // A day set aside keeps what the folder held, under its name and ".broken-".
    const auto setAside = [&after, &before](const QString& name) {
        for (auto a = after.cbegin(); a != after.cend(); ++a)
            if (a.key().startsWith(name + QStringLiteral(".broken-")) && a.value() == before.value(name))
                return true;
        return false;
    };
    const QDate today = CClock::Today();
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString& name = it.key();
        if (before.contains(name) && before.value(name) == it.value())
            continue;
        if (name.contains(QLatin1String(".broken-"))) {
            if (!setAside(name.left(name.indexOf(QLatin1String(".broken-")))))
                Fuzz::Fail("a file set aside does not hold what the folder held", name);
            continue;
        }
        // What changed came from the backup, from a file whose restore name it has (a crafted
        // backup may hold two). A users file comes back with the same entries, sealed as the
        // next generation, with its copy beside it and the folder's seal mark; today's audit
        // day grows by the record of it.
        if (name == QLatin1String(".ua.bin.kept")) {
            if (it.value() != after.value(QStringLiteral(".ua.bin")))
                Fuzz::Fail("the kept copy is not the users file restored");
            continue;
        }
        if (name == QLatin1String(".ua.seal"))
            continue;
        const bool usersFile = name == QLatin1String(".ua.bin");
        const bool isToday = AuditDays::DayOf(name) == today;
        bool fromBackup = false;
        for (auto b = backup.cbegin(); b != backup.cend() && !fromBackup; ++b)
            fromBackup = CUserStore::RestoreName(b.key()) == name
                && (b.value() == it.value() || (usersFile && Entries(b.value()) == Entries(it.value()))
                    || (isToday && it.value().startsWith(b.value())));
        if (isToday && !fromBackup)
            fromBackup = it.value().startsWith(before.value(name));
        if (!fromBackup)
            Fuzz::Fail("a restore wrote a file the backup does not hold", name);
        if (name.startsWith(QLatin1String(".PemtoManagerAudit")) && before.contains(name) && !isToday && !setAside(name))
            Fuzz::Fail("a restore replaced an audit day without keeping it beside", name);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) && !setAside(it.key()))
            Fuzz::Fail("a restore removed a file", it.key());
    }
}

// Through folders: the store backs the source folder up, or the backup folder holds the files,
// and the store of the target folder restores it.
void RestoreFolders(const Files& files, quint8 choice)
{
    // The source folder is used only when the store makes the backup.
    for (const QString& folder : { g_backup, g_target, g_anchors })
        Fuzz::EmptyFolder(folder);
    if (choice & 1)
        Fuzz::EmptyFolder(g_source);

    // One store of each folder for the run, as the program keeps one: each reads its key once.
    static CUserStore source;
    source.SetAnchorStore(g_anchors + QStringLiteral("/source"));
    source.m_dir = g_source;
    source.m_usersFile = g_source + QStringLiteral("/.ua.bin");
    if (choice & 1) {
        WriteFiles(g_source, files);
        if (!source.Backup(g_backup))
            return;
        if (choice & 2) {
            Files backup = FilesIn(g_backup);
            const QString changed = ChangeOneByte(backup, choice);
            if (!changed.isEmpty())
                Fuzz::WriteFile(CFileNameSanitizer::InFolder(g_backup, changed), backup.value(changed));
        }
    } else {
        WriteFiles(g_backup, files);
    }

    const Files before = PrepareTarget();
    static CUserStore target;
    target.SetAnchorStore(g_anchors + QStringLiteral("/target"));
    target.m_dir = g_target;
    target.m_usersFile = g_target + QStringLiteral("/.ua.bin");
    const Files backup = FilesIn(g_backup);
    const bool restored = target.Restore(g_backup);
    // A backup the store made restores, unless what it holds does not verify (a users file or
    // an audit day that was never the store's own: the source folder was written raw).
    if ((choice & 3) == 1 && !restored && !target.RestoreError().contains(QLatin1String("does not verify")))
        Fuzz::Fail("a backup the store made does not restore", target.RestoreError());
    CheckRestore(restored, before, backup);
    const QStringList stray = Fuzz::FileNames(g_working);
    if (!stray.isEmpty())
        Fuzz::Fail("a file written outside its folder", stray.join(QLatin1Char(' ')));
}

template <bool checked>
void Run(const QByteArray& input)
{
    const quint8 choice = Fuzz::Choice(input);
    const Files files = FilesOf(Fuzz::Split(input, 8));
    static CUserStore reader;
    reader.SetAnchorStore(g_reader + QStringLiteral("-anchors"));
    reader.m_dir = g_reader;
    reader.m_usersFile = g_reader + QStringLiteral("/.ua.bin");
    Files backup = files;
    if (choice & 1) {
        backup = BackupOf(reader, files);
        if (choice & 2)
            ChangeOneByte(backup, choice);
    }
    const QString refusal = ReadBackup(reader, backup);
    if (!checked)
        return;
    if ((choice & 3) == 1 && !refusal.isEmpty() && !refusal.contains(QLatin1String("does not verify")))
        Fuzz::Fail("a backup the store made does not read back", refusal);
    // A restore through folders costs some fifty readings of the backup in memory: one input in
    // 256 goes through them, so that it adds no more than a fifth to the reading.
    if (Fuzz::Sampled(input, 256))
        RestoreFolders(files, choice);
}

} // namespace

PEMTO_FUZZ_TARGET(backup, &Initialize, &Run<true>, &Run<false>, { ParseReach::Reader::Backup },
                  // A named file of each kind the folder holds, the largest an audit day.
                  Fuzz::InputFor(CUserStore::SizeLimit(QStringLiteral("PemtoManagerAudit-")), 8)
                      + 8 * (CFileNameSanitizer::kMaxLength + 1))
