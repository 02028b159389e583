#pragma once

// A user-administration folder shared by several computers, each played by a store object with
// anchors of its own, a new computer among them: what an edit of the folder's files, without
// the key, can no longer forge or roll back. What the tests of that folder share; included by one
// test source each.
#include "base/cclock.h"
#include "settings/cappconfig.h"
#include "platform/cfolderlock.h"
#include "platform/csecretstore.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userentries.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "base/passwordhash.h"
#include "useradmin/useradminrules.h"
#include "useradmin/usersfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace UserAdminFolder {

const QDateTime Day1(QDate(2026, 2, 2), QTime(9, 0));
const QString KeyHex = QStringLiteral("00112233445566778899aabbccddeeff"); // 128 bits

using TestEnv::ReadFile;

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    TestEnv::WriteFile(path, bytes);
}

// An empty key leaves none configured: the computer then keeps a random key of its own.
void SetKey(const QString& hex)
{
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
    if (hex.isEmpty())
        config.remove(QStringLiteral("UserAdmin/key"));
    else
        config.setValue(QStringLiteral("UserAdmin/key"), hex);
    config.sync();
}

UserEntry Entry(const QString& name, quint16 flags, const QString& number, const QString& password)
{
    return UserEntries::Make(name, flags, number, password, Day1);
}

// The texts of a day's entries, in order.
QStringList Texts(const CUserStore& store, const QDate& day)
{
    QStringList texts;
    for (const QString& block : store.ReadAuditTrail(day).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        texts << block.mid(block.indexOf(QLatin1Char('\n')) + 1);
    return texts;
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The permission bits of a file as the system holds them.
int Mode(const QString& path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// What an operation left: whether it ended in time, whether it did what was asked, what it
// said, and how long it took.
struct Outcome
{
    bool ended = false;
    bool done = false;
    QString said;
    qint64 ms = 0;
};

// Runs work in a child process, so that an operation that hangs on a pipe or reads a huge file
// fails the test at the deadline instead of ending the run; what it said comes back through a
// pipe. The child shares the folder, so what it wrote is there to look at afterwards.
Outcome Within(int deadlineMs, const std::function<QPair<bool, QString>()>& work)
{
    Outcome outcome;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return outcome;
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const QPair<bool, QString> result = work();
        const QByteArray out = QByteArray(result.first ? "1" : "0") + result.second.toUtf8();
        qint64 done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray got;
    bool open = true;
    while (open) {
        const qint64 left = deadlineMs - timer.elapsed();
        if (left <= 0)
            break;
        pollfd p { fds[0], POLLIN, 0 };
        if (::poll(&p, 1, int(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            open = false;
        else
            got.append(buffer, n);
    }
    ::close(fds[0]);
    if (open)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.ms = timer.elapsed();
    outcome.ended = !open && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !got.isEmpty();
    outcome.done = got.startsWith('1');
    outcome.said = QString::fromUtf8(got.mid(1));
    return outcome;
}

// What is put in the place of a file: a link to a file outside the folder, a named pipe, a
// device (one that never ends when read) or a file of 64 GiB that takes no room on the disk.
enum class Special { Link, Pipe, Device, Huge };

const QMap<Special, QString>& SpecialNames()
{
    static const QMap<Special, QString> names { { Special::Link, QStringLiteral("a link to a file outside") },
                                                { Special::Pipe, QStringLiteral("a named pipe") },
                                                { Special::Device, QStringLiteral("a device") },
                                                { Special::Huge, QStringLiteral("a huge file") } };
    return names;
}

// False when this machine does not let it be made (a device needs the right to make one).
bool Place(const QString& path, Special special, const QString& outside)
{
    const QByteArray native = QFile::encodeName(path);
    ::unlink(native.constData());
    switch (special) {
    case Special::Link:
        return ::symlink(QFile::encodeName(outside).constData(), native.constData()) == 0;
    case Special::Pipe:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Special::Device:
        return ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    case Special::Huge: {
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool made = fd >= 0 && ::ftruncate(fd, off_t(64) << 30) == 0;
        if (fd >= 0)
            ::close(fd);
        return made;
    }
    }
    return false;
}

// What stands at path: its kind, and where it points for a link.
QString Standing(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device");
    return QStringLiteral("file of %1 bytes").arg(qint64(st.st_size));
}

// A lock file of another computer, as its program wrote it, changed msecsAgo ago.
void ForeignLock(const QString& path, qint64 msecsAgo)
{
    TestEnv::WriteFile(path, "4242\nPemtoManager\nlab-pc-7\n\n\n");
    const QDateTime when = QDateTime::currentDateTime().addMSecs(-msecsAgo);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}


// Two accounts of one group, made for the test and removed after it; root alone can make them.
struct Accounts
{
    QString first;
    QString second;
    QString groupName;
    gid_t group = 0;
    bool made = false;
    QString why;

    Accounts()
    {
        const QString tag = QString::number(::getpid());
        groupName = QStringLiteral("pmlkg") + tag;
        first = QStringLiteral("pmlka") + tag;
        second = QStringLiteral("pmlkb") + tag;
        if (!Run({ QStringLiteral("groupadd"), groupName }))
            return;
        for (const QString& name : { first, second })
            if (!Run({ QStringLiteral("useradd"), QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-g"), groupName,
                       QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), name }))
                return;
        const struct group* g = ::getgrnam(groupName.toLocal8Bit().constData());
        if (!g) {
            why = QStringLiteral("the group cannot be found");
            return;
        }
        this->group = g->gr_gid;
        made = true;
    }
    ~Accounts()
    {
        for (const QString& name : { first, second })
            Run({ QStringLiteral("userdel"), name });
        Run({ QStringLiteral("groupdel"), groupName });
    }
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    bool Run(const QStringList& command)
    {
        QProcess process;
        process.start(command.first(), command.mid(1));
        if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        if (why.isEmpty())
            why = command.join(QLatin1Char(' ')) + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed()
                + process.errorString();
        return false;
    }
    // In a child process: becomes the account, with the group alone.
    bool Become(const QString& name) const
    {
        const passwd* pw = ::getpwnam(name.toLocal8Bit().constData());
        return pw && ::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 && ::setuid(pw->pw_uid) == 0;
    }
};

// The test's own folder, the shared folder in it and the computers that open it, with the
// helpers that do a day's work or break a part of the folder.
class UserAdminFolderCase
{
protected:
    QTemporaryDir* m_tmp = nullptr;
    QString m_root; // where the computers keep their anchors: the test's own folder
    // For the table of special files: one folder for every row, with the day's work done once
    // and copied back before each row (anchors name the folder by its path).
    std::unique_ptr<QTemporaryDir> m_stable;
    QString m_dir;
    QString m_hash; // of "Any1xx"
    std::unique_ptr<Accounts> m_accounts; // made by the first test that needs them

    // A computer using the shared folder: a store with anchors of its own. The same name is
    // the same computer opening the folder again.
    std::unique_ptr<CUserStore> Computer(const QString& name)
    {
        auto store = std::make_unique<CUserStore>();
        store->SetAnchorStore(m_root + QStringLiteral("/anchors-") + name);
        store->OpenFolder(m_dir, true);
        return store;
    }
    // admin, bob (administrator) and carl (viewer), all with the password "Any1xx".
    void Staff(CUserStore& store)
    {
        store.m_users = { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), m_hash),
                          Entry(QStringLiteral("bob"), 0xC001, QStringLiteral("1"), m_hash),
                          Entry(QStringLiteral("carl"), 0xC002, QStringLiteral("2"), m_hash) };
        QVERIFY(store.SaveUsers(store.m_usersFile));
    }
    QString UsersPath() const { return m_dir + QStringLiteral("/.ua.bin"); }
    QString Path(const QString& name) const { return m_dir + QLatin1Char('/') + name; }
    QString BackupPath() const { return m_root + QStringLiteral("/backup"); }
    // A backup of the folder as it is now.
    void MakeBackup(CUserStore& store, const QString& folder)
    {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY2(store.Backup(folder), qPrintable(store.WriteError()));
    }
    // Every file of the folder but the users file removed, as one who can edit the folder but
    // holds no key could leave it; keep names those that stay.
    void RemoveAllBut(const QStringList& keep)
    {
        for (const QString& name : QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name != QLatin1String(".ua.bin") && !keep.contains(name))
                QVERIFY(QFile::remove(Path(name)));
    }
    // Copies the files of a folder (hidden ones too, and those of its sub-folders) into another.
    static bool CopyFolder(const QString& from, const QString& to)
    {
        if (!QDir().mkpath(to))
            return false;
        const QDir source(from);
        for (const QFileInfo& info : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + info.fileName();
            if (info.isDir() ? !CopyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
                return false;
        }
        return true;
    }
    // The folder, its backup and the anchors of computer "a" after Workday, in the same place
    // for every row of the table: made for the first row and copied back for each one after.
    void WorkdayOnce()
    {
        const QStringList places { QStringLiteral("share"), QStringLiteral("backup"), QStringLiteral("anchors-a") };
        const bool made = m_stable != nullptr;
        if (!made)
            m_stable = std::make_unique<QTemporaryDir>();
        m_root = m_stable->filePath(QStringLiteral("row"));
        m_dir = m_root + QStringLiteral("/share");
        QVERIFY(QDir(m_root).removeRecursively() && QDir().mkpath(m_dir));
        if (!made) {
            QVERIFY(Workday());
            for (const QString& place : places)
                QVERIFY(CopyFolder(m_root + QLatin1Char('/') + place, m_stable->filePath(QStringLiteral("made/")) + place));
            QVERIFY(QDir(m_root).removeRecursively());
        }
        for (const QString& place : places)
            QVERIFY(CopyFolder(m_stable->filePath(QStringLiteral("made/")) + place, m_root + QLatin1Char('/') + place));
        CClock::SetNow(Day1.addDays(1));
    }
    // A day's work on a computer: the staff in the users file, yesterday's entry and a backup
    // of the folder then, today's entry.
    std::unique_ptr<CUserStore> Workday()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        if (!a->AddAuditTrail(QStringLiteral("Login")))
            return nullptr;
        MakeBackup(*a, BackupPath());
        CClock::SetNow(Day1.addDays(1));
        if (!a->AddAuditTrail(QStringLiteral("Download: 1")))
            return nullptr;
        TestEnv::WriteFile(Path(QStringLiteral(".settings.ini")), "[Settings]\nappVersion=1.26.02\n");
        return a;
    }
    void RemoveDay(const QDate& day)
    {
        QFile::remove(m_dir + QLatin1Char('/') + AuditDays::DayFileName(day));
        QFile::remove(m_dir + QLatin1Char('/') + AuditDays::ChainFileName(day));
    }
    // The plain files of the folder, by name, with their bytes.
    QMap<QString, QByteArray> FolderFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, ReadFile(Path(name)));
        return files;
    }
    // How many entries of the trail, over all its days, read text.
    int Count(const CUserStore& store, const QString& text) const
    {
        int count = 0;
        for (const QDate& day : AuditDays::DaysIn(m_dir))
            count += int(Texts(store, day).count(text));
        return count;
    }
    // The entries of the trail, over all its days, that start with prefix.
    QStringList Starting(const CUserStore& store, const QString& prefix) const
    {
        QStringList found;
        for (const QDate& day : AuditDays::DaysIn(m_dir))
            for (const QString& text : Texts(store, day))
                if (text.startsWith(prefix))
                    found << text;
        return found;
    }
    // A week of a lab: on Day1 the staff, a login and a backup of the folder then, a computer
    // that goes away ("w"); the next day bob (an administrator) is removed and dora added, and
    // computer "b" opens the folder; on the third day a download. The administrator stays
    // logged in on computer "a", which is returned.
    std::unique_ptr<CUserStore> LabWeek()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        if (!a->SetCurrentUser(0) || !a->AddAuditTrail(QStringLiteral("Login")))
            return nullptr;
        Computer(QStringLiteral("w"));
        MakeBackup(*a, BackupPath());
        CClock::SetNow(Day1.addDays(1));
        if (!a->AddAuditTrail(UserAdminRules::RemoveText(a->m_users[1], false)) || !a->RemoveUser(1)
            || !a->AddUser(QStringLiteral("dora")))
            return nullptr;
        Computer(QStringLiteral("b"));
        CClock::SetNow(Day1.addDays(2));
        if (!a->AddAuditTrail(QStringLiteral("Download: 7")))
            return nullptr;
        return a;
    }
    // The way back an administrator takes on a computer: at the login while the users file is
    // refused (the copy the folder keeps first, as the login dialog offers it), else from the
    // page once logged in.
    bool WayBack(CUserStore& store, const QString& name)
    {
        if (store.RestoreOffered()) {
            if (store.KeptCopyGeneration() > 0)
                return store.RestoreKeptAtLogin(name, QStringLiteral("Any1xx"));
            return store.RestoreAtLogin(BackupPath(), name, QStringLiteral("Any1xx"));
        }
        if (store.m_currentUser < 0 && !store.SetCurrentUser(store.Login(name, QStringLiteral("Any1xx"))))
            return false;
        return store.Restore(BackupPath());
    }

    // Entries on three days: two, two and one.
    void ThreeDays(CUserStore& store)
    {
        for (int day = 0; day < 3; ++day) {
            CClock::SetNow(Day1.addDays(day));
            for (int i = 0; i < (day < 2 ? 2 : 1); ++i)
                QVERIFY(store.AddAuditTrail(QStringLiteral("Download: %1").arg(day * 10 + i)));
        }
    }

    void InitCase()
    {
        TestEnv::ResetSettings();
        m_hash = UserEntries::FastHash(QStringLiteral("Any1xx"));
    }

    void CleanupCase()
    {
        m_accounts.reset();
    }

    void Init()
    {
        CClock::SetNow(Day1);
        m_tmp = new QTemporaryDir;
        m_root = m_tmp->path();
        m_dir = m_tmp->filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(m_dir));
        SetKey(KeyHex);
    }

    void Cleanup()
    {
        delete m_tmp;
        m_tmp = nullptr;
        CClock::Reset();
        TestEnv::WriteServerConfig(QString());
    }
};

} // namespace UserAdminFolder

using namespace UserAdminFolder;
