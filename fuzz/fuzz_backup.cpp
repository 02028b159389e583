// A backup of a user-administration folder being restored. Input: files, each a name line and
// its bytes, separated by the separator line. The last byte picks the case: the files as a
// backup folder holds them (check files included, as they come), or a folder of the store's
// files that the store backs up itself, with one byte of the backup changed or not. A restore
// either fails and leaves the folder as it was, or brings back exactly what the backup held
// (replacing an audit day the folder has only when it was broken, which then stays beside
// under a ".broken-" name), records the users file it put back in today's audit day, and
// removes nothing; nothing is written outside the folder, the working folder included.
#include "app/cclock.h"
#include "app/cfilenamesanitizer.h"
#include "app/settings/cappconfig.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/usersfile.h"
#include "fuzz/fuzztarget.h"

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

void WriteFiles(const QString& folder, const QList<QByteArray>& parts)
{
    for (const QByteArray& part : parts) {
        const qsizetype end = part.indexOf('\n');
        const QString name = FileName(part.left(end < 0 ? part.size() : end));
        if (!name.isEmpty() && !name.startsWith(QLatin1String(".ua.lock")))
            Fuzz::WriteFile(CFileNameSanitizer::InFolder(folder, name), end < 0 ? QByteArray() : part.mid(end + 1));
    }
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

template <bool checked>
void RunOnce(const QByteArray& input)
{
    const quint8 choice = Fuzz::Choice(input);
    // The source folder is used only when the store makes the backup.
    for (const QString& folder : { g_backup, g_target, g_anchors })
        Fuzz::EmptyFolder(folder);
    if (choice & 1)
        Fuzz::EmptyFolder(g_source);
    const QList<QByteArray> parts = Fuzz::Split(input, 8);

    // One store of each folder for the run, as the program keeps one: each reads its key once.
    static CUserStore source;
    source.SetAnchorStore(g_anchors + QStringLiteral("/source"));
    source.m_dir = g_source;
    source.m_usersFile = g_source + QStringLiteral("/.ua.bin");
    if (choice & 1) {
        WriteFiles(g_source, parts);
        if (!source.Backup(g_backup))
            return;
        if (choice & 2) {
            // One byte of one backed-up file changed.
            const Files files = FilesIn(g_backup);
            if (!files.isEmpty()) {
                const QString name = files.keys().at((choice >> 2) % files.size());
                QByteArray bytes = files.value(name);
                if (!bytes.isEmpty()) {
                    bytes[(choice >> 4) % bytes.size()] = char(bytes.at((choice >> 4) % bytes.size()) ^ 1);
                    Fuzz::WriteFile(CFileNameSanitizer::InFolder(g_backup, name), bytes);
                }
            }
        }
    } else {
        WriteFiles(g_backup, parts);
    }

    const Files before = PrepareTarget();
    static CUserStore target;
    target.SetAnchorStore(g_anchors + QStringLiteral("/target"));
    target.m_dir = g_target;
    target.m_usersFile = g_target + QStringLiteral("/.ua.bin");
    if (!checked) {
        target.Restore(g_backup);
        return;
    }
    const Files backup = FilesIn(g_backup);
    const bool restored = target.Restore(g_backup);
    // A backup the store made restores, unless what it holds does not verify (a users file or
    // an audit day that was never the store's own: the source folder was written raw).
    if ((choice & 3) == 1 && !restored && !target.RestoreError().contains(QLatin1String("does not verify")))
        Fuzz::Fail("a backup the store made does not restore", target.RestoreError());
    CheckRestore(restored, before, backup);
}

template <bool checked>
void Run(const QByteArray& input)
{
    RunOnce<checked>(input);
    if (!checked)
        return;
    const QStringList stray = Fuzz::FileNames(g_working);
    if (!stray.isEmpty())
        Fuzz::Fail("a file written outside its folder", stray.join(QLatin1Char(' ')));
}

} // namespace

PEMTO_FUZZ_TARGET(backup, &Initialize, &Run<true>, &Run<false>, { ParseReach::Reader::Backup })
