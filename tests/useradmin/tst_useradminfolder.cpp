// A user-administration folder shared by several computers, each played by a store object with
// anchors of its own, a new computer among them: what an edit of the folder's files, without
// the key, can no longer forge or roll back.
#include "app/cclock.h"
#include "app/settings/cappconfig.h"
#include "platform/cfolderlock.h"
#include "platform/csecretstore.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userentries.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/passwordhash.h"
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

namespace {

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

} // namespace

class TestUserAdminFolder : public QObject
{
    Q_OBJECT

private:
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

private slots:
    void initTestCase()
    {
        TestEnv::ResetSettings();
        m_hash = UserEntries::FastHash(QStringLiteral("Any1xx"));
    }

    void cleanupTestCase()
    {
        m_accounts.reset();
    }

    void init()
    {
        CClock::SetNow(Day1);
        m_tmp = new QTemporaryDir;
        m_root = m_tmp->path();
        m_dir = m_tmp->filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(m_dir));
        SetKey(KeyHex);
    }

    void cleanup()
    {
        delete m_tmp;
        m_tmp = nullptr;
        CClock::Reset();
        TestEnv::WriteServerConfig(QString());
    }

    // A users file whose seal was stripped (bob made administrator) is refused by the computer
    // that wrote it and by one that never opened the folder: the folder proves itself sealed by
    // whatever of a sealed folder is left, keyed or not. Only when every trace has gone too does
    // a new computer take the folder for one of an older version, and even then it writes
    // nothing until an administrator seals.
    void strippedSeal_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("newRefuses");
        QTest::newRow("seal stripped") << "" << true;
        QTest::newRow("seal stripped, seal mark removed") << "mark" << true;
        QTest::newRow("seal stripped, mark, kept copy and chains removed, day texts kept") << "mark kept chains" << true;
        QTest::newRow("seal stripped, mark, kept copy and the audit trail removed") << "mark kept days" << false;
    }

    void strippedSeal()
    {
        QFETCH(QString, removed);
        QFETCH(bool, newRefuses);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        QList<UserEntry> forged = a->m_users;
        forged[2].flags = 0xC001; // carl, a viewer, made administrator
        const QByteArray bytes = UsersFile::Encode(forged, {});
        WriteBytes(UsersPath(), bytes);
        if (removed.contains(QLatin1String("mark")))
            QVERIFY(QFile::remove(m_dir + QStringLiteral("/.ua.seal")));
        if (removed.contains(QLatin1String("kept")))
            QVERIFY(QFile::remove(a->KeptCopyPath()));
        if (removed.contains(QLatin1String("chains")))
            QVERIFY(QFile::remove(a->AuditChainPath(Day1.date())));
        if (removed.contains(QLatin1String("days")))
            RemoveDay(Day1.date());

        // The new computer first: once the one that wrote the folder has opened it, what it
        // found missing is in the folder, and a second new computer refuses too.
        for (const QString& computer : { QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("new2") }) {
            const auto store = Computer(computer);
            const bool refuses = computer != QLatin1String("new") || newRefuses;
            if (refuses) {
                QVERIFY2(store->StoreError().contains(QLatin1String("no authentication code"))
                             && store->StoreError().contains(QLatin1String("Restore from backup")),
                         qPrintable(store->StoreError()));
                QVERIFY(store->RestoreOffered());
                QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
            } else {
                QVERIFY(store->StoreError().isEmpty());
                QVERIFY(store->SealPending());
                QVERIFY(!store->SaveUsers(store->m_usersFile));
            }
            // Never sealed as a side effect of being opened.
            QCOMPARE(ReadFile(UsersPath()), bytes);
        }
    }

    // An older sealed copy put back (carl's administrator right back, his failed logins gone) is
    // refused by the computer that saw the newer one and, through the audit trail, by a new one;
    // the refusal is recorded, and the message says what to do.
    void olderUsersFile_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::newRow("the computer that wrote it") << "a";
        QTest::newRow("a new computer") << "new";
    }

    void olderUsersFile()
    {
        QFETCH(QString, computer);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        a->m_users[2].flags = 0xC001;
        QVERIFY(a->SaveUsers(a->m_usersFile)); // generation 2: carl administrator
        const QByteArray older = ReadFile(UsersPath());
        a->m_users[2].flags = 0xC002;
        QVERIFY(a->SaveUsers(a->m_usersFile)); // 3: carl a viewer again
        for (int i = 0; i < 3; ++i)
            a->RecordLoginResult(QStringLiteral("carl"), false); // 4 to 6
        QCOMPARE(a->UsersGeneration(), quint64(6));
        QCOMPARE(UsersFile::Decode(older).generation, quint64(2));
        WriteBytes(UsersPath(), older);

        const auto store = Computer(computer);
        const QString error = store->StoreError();
        QVERIFY2(error.contains(QLatin1String("older copy (generation 2)")) && error.contains(QLatin1String("(generation 6)"))
                     && error.contains(QLatin1String("Restore from backup")),
                 qPrintable(error));
        QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
        QCOMPARE(Texts(*store, Day1.date()).last(), QStringLiteral("Users file refused: generation 2 is older than generation 6"));
        QCOMPARE(ReadFile(UsersPath()), older);
    }

    // Every write of the users file is the next generation under its seal and is recorded in the
    // audit trail with that generation and the SHA-256 of the bytes written.
    void usersFileRecorded()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray first = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        const QByteArray second = ReadFile(UsersPath());
        QCOMPARE(UsersFile::Decode(second).generation, quint64(2));
        QCOMPARE(Texts(*a, Day1.date()),
                 QStringList({ QStringLiteral("Users file written: generation 1, SHA-256 %1, after none").arg(Sha256(first)),
                               QStringLiteral("Users file written: generation 2, SHA-256 %1, after SHA-256 %2")
                                   .arg(Sha256(second), Sha256(first)) }));
        // Another computer writes the next generation after the newest in the folder.
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->AddUser(QStringLiteral("eve")));
        QCOMPARE(b->UsersGeneration(), quint64(3));
        QCOMPARE(a->LoginWaitSeconds(QStringLiteral("bob")), 0);
        QVERIFY(a->AddUser(QStringLiteral("fay")));
        QCOMPARE(a->UsersGeneration(), quint64(4));
    }

    // Days chained to each other: a removed day, a day cut short or a folder replaced by an
    // older copy shows on every computer, a new one too, once a later day exists.
    void daysChained_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("broken"); // days after Day1
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("untouched") << "" << QList<int>() << QList<int>();
        QTest::newRow("a middle day removed") << "remove 1" << QList<int>() << QList<int>({ 1 });
        QTest::newRow("the first day removed") << "remove 0" << QList<int>() << QList<int>({ 0 });
        QTest::newRow("a day cut short with its links") << "cut 0" << QList<int>({ 0 }) << QList<int>();
        QTest::newRow("folder replaced by an older copy") << "older copy" << QList<int>() << QList<int>({ 1 });
    }

    void daysChained()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, broken);
        QFETCH(QList<int>, missing);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QDate first = Day1.date();
        if (change == QLatin1String("older copy")) {
            QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
            QTemporaryDir copy;
            for (const QString& name : QDir(m_dir).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::copy(m_dir + QLatin1Char('/') + name, copy.filePath(name)));
            CClock::SetNow(Day1.addDays(1));
            QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
            QVERIFY(QDir(m_dir).removeRecursively() && QDir().mkpath(m_dir));
            for (const QString& name : QDir(copy.path()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::copy(copy.filePath(name), m_dir + QLatin1Char('/') + name));
            // The copy is whole in itself: a computer that never saw the newer day cannot tell.
            QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());
            CClock::SetNow(Day1.addDays(2));
            QVERIFY(a->AddAuditTrail(QStringLiteral("Logout")));
        } else {
            ThreeDays(*a);
            const int day = change.isEmpty() ? 0 : change.right(1).toInt();
            if (change.startsWith(QLatin1String("remove"))) {
                RemoveDay(first.addDays(day));
            } else if (change.startsWith(QLatin1String("cut"))) {
                // The last entry and its line go together: the day's own chain still holds.
                const QString dayPath = a->AuditFilePath(first.addDays(day));
                const QString chainPath = a->AuditChainPath(first.addDays(day));
                const QByteArray text = ReadFile(dayPath);
                WriteBytes(dayPath, text.left(text.lastIndexOf("\n\n", text.size() - 3) + 2));
                const QByteArray chain = ReadFile(chainPath);
                WriteBytes(chainPath, chain.left(chain.lastIndexOf('\n', chain.size() - 2) + 1));
            }
        }
        QList<QDate> brokenDays;
        QList<QDate> missingDays;
        for (const int d : broken)
            brokenDays << first.addDays(d);
        for (const int d : missing)
            missingDays << first.addDays(d);
        for (const QString& computer : { QStringLiteral("a"), QStringLiteral("new") }) {
            const CUserStore::TrailCheck check = Computer(computer)->CheckAuditTrail();
            QCOMPARE(check.broken, brokenDays);
            QCOMPARE(check.missing, missingDays);
            for (const QDate& day : brokenDays + missingDays)
                QCOMPARE(Computer(computer)->VerifyAuditTrail(day).state, AuditChain::Result::Broken);
        }
    }

    // A failed login written by a computer whose clock is a day ahead counts as now: nobody
    // waits longer than the rule says, and never more than its longest pause.
    void clockAhead_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("wait");
        QTest::newRow("three") << 3 << 2;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("twelve") << 12 << 60;
    }

    void clockAhead()
    {
        QFETCH(int, failures);
        QFETCH(int, wait);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        CClock::SetNow(Day1.addDays(1));
        for (int i = 0; i < failures; ++i)
            a->RecordLoginResult(QStringLiteral("carl"), false);
        CClock::SetNow(Day1);
        const auto b = Computer(QStringLiteral("b"));
        QCOMPARE(b->LoginWaitSeconds(QStringLiteral("carl")), wait);
        CClock::Advance(wait * 1000);
        QCOMPARE(b->LoginWaitSeconds(QStringLiteral("carl")), 0);
    }

    // A restore from a verified backup replaces a broken day and keeps the broken one beside; a
    // day it cannot mend is listed, never passed over; a broken day that cannot be set aside
    // stops the restore with the reason, and nothing is restored.
    void restoreOverBrokenDay_data()
    {
        QTest::addColumn<int>("brokenDay"); // after Day1
        QTest::addColumn<bool>("mended");
        QTest::addColumn<bool>("asideTaken");
        QTest::newRow("a broken day the backup holds") << 0 << true << false;
        QTest::newRow("a broken day newer than the backup") << 1 << false << false;
        QTest::newRow("its name aside is taken") << 0 << false << true;
    }

    void restoreOverBrokenDay()
    {
        QFETCH(int, brokenDay);
        QFETCH(bool, mended);
        QFETCH(bool, asideTaken);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(a->Backup(backup));
        const QByteArray backedUp = ReadFile(a->AuditFilePath(Day1.date()));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 2")));
        const QDate day = Day1.date().addDays(brokenDay);
        QByteArray edited = ReadFile(a->AuditFilePath(day));
        edited.replace("Download: ", "Download: 9");
        WriteBytes(a->AuditFilePath(day), edited);
        QCOMPARE(a->CheckAuditTrail().broken, QList<QDate>({ day }));

        if (asideTaken) {
            const QString dayFile = a->AuditFilePath(day);
            const QString aside = dayFile + QStringLiteral(".broken-") + CClock::Now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
            QVERIFY(QDir().mkpath(aside));
            const QStringList before = QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const QByteArray users = ReadFile(UsersPath());
            QVERIFY(!a->Restore(backup));
            QCOMPARE(a->RestoreError(), QStringLiteral("The backup could not be restored: %1 could not be renamed to %2: "
                                                       "Destination file exists. Nothing was restored.")
                                            .arg(dayFile, aside));
            QCOMPARE(ReadFile(dayFile), edited);
            QCOMPARE(ReadFile(UsersPath()), users);
            QCOMPARE(QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
            return;
        }
        QVERIFY2(a->Restore(backup), qPrintable(a->RestoreError()));
        QCOMPARE(a->RestoreSetAside(), mended ? QList<QDate>({ day }) : QList<QDate>());
        QCOMPARE(a->RestoreLeftBroken(), mended ? QList<QDate>() : QList<QDate>({ day }));
        if (mended) {
            QCOMPARE(ReadFile(a->AuditFilePath(day)), backedUp);
            const QStringList aside = QDir(m_dir).entryList({ AuditDays::DayFileName(day) + QStringLiteral(".broken-*") },
                                                            QDir::Files | QDir::Hidden);
            QCOMPARE(aside.size(), 1);
            QCOMPARE(ReadFile(m_dir + QLatin1Char('/') + aside.first()), edited);
            QCOMPARE(a->VerifyAuditTrail(day).state, AuditChain::Result::Intact);
        } else {
            QVERIFY(ReadFile(a->AuditFilePath(day)).startsWith(edited));
        }
        // The users file came back under a restore's generation (the seconds of the restore in
        // its upper half): a new computer takes it.
        const auto fresh = Computer(QStringLiteral("new"));
        QVERIFY2(fresh->StoreError().isEmpty(), qPrintable(fresh->StoreError()));
        const quint64 restored = quint64(Day1.addDays(1).toSecsSinceEpoch()) << 32;
        QCOMPARE(fresh->UsersGeneration(), restored);
        const QStringList texts = Texts(*fresh, Day1.date().addDays(1));
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Users file restored: generation %1, SHA-256 [0-9a-f]{64}, "
                                                                 "after SHA-256 [0-9a-f]{64}$").arg(restored))).size(), 1);
        // A day brought back is said so, and no longer shows broken anywhere.
        QCOMPARE(texts.contains(QStringLiteral("Audit day restored: 2026-02-02")), mended);
    }

    // While the users file is refused, an administrator of a backup restores it at the login;
    // a name and password that are not such an administrator's restore nothing.
    void restoreAtLogin()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(a->Backup(backup));
        QByteArray cut = ReadFile(UsersPath());
        cut.chop(3);
        WriteBytes(UsersPath(), cut);
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->RestoreOffered());
        QVERIFY(!b->RestoreAtLogin(backup, QStringLiteral("carl"), QStringLiteral("Any1xx"))); // a viewer
        QVERIFY(b->RestoreError().contains(QLatin1String("administrator")));
        QCOMPARE(ReadFile(UsersPath()), cut);
        QVERIFY(b->RestoreAtLogin(backup, QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QVERIFY2(b->StoreError().isEmpty(), qPrintable(b->StoreError()));
        QCOMPARE(b->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), 2);
        QVERIFY(Computer(QStringLiteral("a"))->StoreError().isEmpty());
    }

    // A users file of an older version, in a folder that never held a sealed one: opening it
    // writes nothing; only an administrator logs in, and sealing is that one's recorded act.
    void olderVersionSealedByAdministrator()
    {
        UserEntry carl = Entry(QStringLiteral("carl"), 0xC002, QStringLiteral("2"), QStringLiteral("Carl1x"));
        const QByteArray older = UsersFile::Encode({ Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), QStringLiteral("Admin1x")), carl }, {});
        WriteBytes(UsersPath(), older);
        WriteBytes(m_dir + QStringLiteral("/.PemtoManagerAudit-260101.txt"), "01/01/26 10:00:00 - User: \nLogin\n\n");

        auto a = Computer(QStringLiteral("a"));
        QVERIFY(a->StoreError().isEmpty());
        QVERIFY(a->SealPending());
        QVERIFY(a->SealNotice().contains(QDir::toNativeSeparators(UsersPath())));
        QCOMPARE(a->Login(QStringLiteral("carl"), QStringLiteral("Carl1x")), 1);
        QVERIFY(!a->SetCurrentUser(1));
        a->RecordLoginResult(QStringLiteral("carl"), false);
        QVERIFY(!a->SaveUsers(a->m_usersFile));
        QVERIFY(!a->SealOlderUsersFile(1));
        QCOMPARE(ReadFile(UsersPath()), older);

        QVERIFY(a->SealOlderUsersFile(0));
        const QByteArray sealed = ReadFile(UsersPath());
        QCOMPARE(UsersFile::Decode(sealed).generation, quint64(1));
        QVERIFY(PasswordHash::IsHash(UsersFile::Decode(sealed).entries[1].password));
        QCOMPARE(Texts(*a, Day1.date()), QStringList({ QStringLiteral("User: admin Seal users file"),
                                                       QStringLiteral("Users file sealed: generation 1, SHA-256 %1, after none")
                                                           .arg(Sha256(sealed)) }));
        const auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->StoreError().isEmpty() && !b->SealPending());
        QCOMPARE(b->Login(QStringLiteral("carl"), QStringLiteral("Carl1x")), 1);
        // From now on a stripped seal is refused everywhere.
        WriteBytes(UsersPath(), older);
        QVERIFY(!Computer(QStringLiteral("new"))->StoreError().isEmpty());
    }

    // What one who can edit, delete, copy and link the folder's files, but holds no key, does
    // to take over the users file; each on a computer that never opened the folder and on one
    // that did (anchored). Only a folder emptied of every file fools a new computer, as the
    // README says; the anchored one refuses that too.
    void attacksWithoutTheKey_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("refusal"); // empty: the forged file is taken
        const QString noCode = QStringLiteral("carries no authentication code");
        const QString otherFolder = QStringLiteral("belongs to another user administration folder");
        for (const QString& computer : { QStringLiteral("new"), QStringLiteral("anchored") }) {
            const QByteArray on = " on a " + computer.toLatin1() + " computer";
            QTest::newRow(QByteArray("seal stripped, mark, copy and chains removed" + on).constData()) << "strip" << computer << noCode;
            QTest::newRow(QByteArray("a sealed file of another folder" + on).constData()) << "other folder" << computer << otherFolder;
            QTest::newRow(QByteArray("another folder's file, the keyed files removed" + on).constData())
                << "other folder, keyed files removed" << computer
                << (computer == QLatin1String("new") ? QStringLiteral("is not recorded in the audit trail") : otherFolder);
            QTest::newRow(QByteArray("a newer file, the chains removed" + on).constData()) << "newer, chains removed" << computer
                << (computer == QLatin1String("new") ? QStringLiteral("is not recorded in the audit trail")
                                                     : QStringLiteral("does not follow from the newest one this computer saw"));
            QTest::newRow(QByteArray("emptied, forged, sealed and raised on a new computer" + on).constData()) << "forged start" << computer
                << (computer == QLatin1String("new") ? QString() : otherFolder);
        }
    }

    void attacksWithoutTheKey()
    {
        QFETCH(QString, attack);
        QFETCH(QString, computer);
        QFETCH(QString, refusal);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        QVERIFY(a->AddUser(QStringLiteral("dora"))); // generation 2
        QList<UserEntry> forged = a->m_users;
        forged[2].flags = 0xC001; // carl, a viewer, made administrator
        if (attack == QLatin1String("strip")) {
            WriteBytes(UsersPath(), UsersFile::Encode(forged, {}));
            RemoveAllBut({ AuditDays::DayFileName(Day1.date()) });
        } else if (attack.startsWith(QLatin1String("other folder"))) {
            // The same staff in another folder, carl an administrator there, a higher generation.
            const QString other = m_tmp->filePath(QStringLiteral("other"));
            QVERIFY(QDir().mkpath(other));
            CUserStore b;
            b.SetAnchorStore(m_tmp->filePath(QStringLiteral("anchors-other")));
            b.OpenFolder(other, true);
            b.m_users = forged;
            for (int i = 0; i < 4; ++i) {
                b.m_users[1].lastName = QStringLiteral("Stone %1").arg(i);
                QVERIFY(b.SaveUsers(b.m_usersFile));
            }
            QVERIFY(QFile::remove(UsersPath()) && QFile::copy(other + QStringLiteral("/.ua.bin"), UsersPath()));
            if (attack.contains(QLatin1String("removed")))
                RemoveAllBut({ AuditDays::DayFileName(Day1.date()) });
        } else if (attack == QLatin1String("newer, chains removed")) {
            // Another computer writes generations 3 and 4; their records go with the chains.
            auto c = Computer(QStringLiteral("c"));
            QVERIFY(c->AddUser(QStringLiteral("eve")) && c->AddUser(QStringLiteral("fay")));
            QFile::remove(Path(AuditDays::ChainFileName(Day1.date())));
        } else if (attack == QLatin1String("forged start")) {
            // Every file removed; a new computer takes the forged file for one of an older
            // version, carl seals it and raises its generation past every anchor.
            WriteBytes(UsersPath(), UsersFile::Encode(forged, {}));
            RemoveAllBut({});
            auto n = Computer(QStringLiteral("forger"));
            QVERIFY(n->SealPending());
            QVERIFY(n->SealOlderUsersFile(2));
            for (int i = 0; i < 4; ++i) {
                n->m_users[1].lastName = QStringLiteral("Stone %1").arg(i);
                QVERIFY(n->SaveUsers(n->m_usersFile));
            }
            QCOMPARE(n->UsersGeneration(), quint64(5));
        }
        const QByteArray attacked = ReadFile(UsersPath());
        const auto store = Computer(computer == QLatin1String("new") ? QStringLiteral("new") : QStringLiteral("a"));
        if (refusal.isEmpty()) {
            QCOMPARE(store->StoreError(), QString());
            QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), 2);
            return;
        }
        QVERIFY2(store->StoreError().contains(refusal) && store->StoreError().contains(QLatin1String("Restore from backup")),
                 qPrintable(store->StoreError()));
        QVERIFY(store->RestoreOffered() && !store->SealPending());
        QCOMPARE(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")), -1);
        QVERIFY(!store->SaveUsers(store->m_usersFile));
        QCOMPARE(ReadFile(UsersPath()), attacked);
    }

    // A removed administrator breaks one byte of the users file and restores an old backup in
    // which he is one, from the login dialog: refused on every computer, since a restore cannot
    // go back past the newest users file recorded. The copy of that file the folder keeps
    // restores, and he stays removed.
    void restoreCannotGoBack_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::newRow("a new computer") << "new";
        QTest::newRow("the anchored computer") << "a";
    }

    void restoreCannotGoBack()
    {
        QFETCH(QString, computer);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString old = m_tmp->filePath(QStringLiteral("old"));
        MakeBackup(*a, old); // bob an administrator, generation 1
        a->m_currentUser = 0;
        QVERIFY(a->SetCurrentUser(0));
        QVERIFY(a->RemoveUser(1)); // generation 2
        const QByteArray newest = ReadFile(UsersPath());
        QCOMPARE(ReadFile(a->KeptCopyPath()), newest);
        QByteArray broken = newest;
        broken[40] = char(broken.at(40) ^ 1);
        WriteBytes(UsersPath(), broken);

        auto store = Computer(computer);
        QVERIFY(store->RestoreOffered());
        QVERIFY(!store->RestoreAtLogin(old, QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QCOMPARE(store->RestoreError(), QStringLiteral("The backup could not be restored: its users file (generation 1) is not the "
                                                       "newest one recorded (generation 2) or newer, and a restore cannot go "
                                                       "back past that one. Nothing was restored."));
        QCOMPARE(ReadFile(UsersPath()), broken);
        // The page's restore holds to the same, and the kept copy is offered instead.
        QVERIFY(!store->Restore(old));
        QCOMPARE(store->KeptCopyGeneration(), quint64(2));
        QVERIFY(!store->RestoreKeptAtLogin(QStringLiteral("bob"), QStringLiteral("Any1xx")));
        QVERIFY2(store->RestoreKeptAtLogin(QStringLiteral("admin"), QStringLiteral("Any1xx")), qPrintable(store->RestoreError()));
        QCOMPARE(store->StoreError(), QString());
        QCOMPARE(store->UsersGeneration(), quint64(Day1.toSecsSinceEpoch()) << 32);
        QCOMPARE(store->FindUserByName(QStringLiteral("bob")), 2); // in the removed list
        QCOMPARE(store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx")), -1);
        QCOMPARE(Computer(computer == QLatin1String("a") ? QStringLiteral("new") : QStringLiteral("a"))->StoreError(), QString());
    }

    // Every write of the users file is recorded with the file it follows; one whose record
    // cannot be written is taken back and its caller learns why, as of every other unaudited
    // action. The copy the folder keeps is the newest file, and before a write the one it
    // replaces.
    void unrecordedWriteIsTakenBack()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray first = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        const QByteArray second = ReadFile(UsersPath());
        QCOMPARE(Texts(*a, Day1.date()),
                 QStringList({ QStringLiteral("Users file written: generation 1, SHA-256 %1, after none").arg(Sha256(first)),
                               QStringLiteral("Users file written: generation 2, SHA-256 %1, after SHA-256 %2")
                                   .arg(Sha256(second), Sha256(first)) }));
        QCOMPARE(ReadFile(a->KeptCopyPath()), second);
        // Today's chain cannot take a line: a folder stands in its place.
        const QString chain = a->AuditChainPath(Day1.date());
        QVERIFY(QFile::remove(chain) && QDir().mkdir(chain));
        QVERIFY(!a->AddUser(QStringLiteral("eve")));
        QVERIFY2(a->WriteError().startsWith(QLatin1String("The audit trail could not be written, so this was not done:\nUsers "
                                                          "file written: generation 3, SHA-256 "))
                     && a->WriteError().contains(QDir::toNativeSeparators(chain)),
                 qPrintable(a->WriteError()));
        QCOMPARE(ReadFile(UsersPath()), second);
        QCOMPARE(ReadFile(a->KeptCopyPath()), second);
        QCOMPARE(a->UsersGeneration(), quint64(2));
    }

    // A day that one computer found missing (its anchor names it) is written into the trail:
    // every other computer shows it, although the day line another computer wrote first names
    // the day before it.
    void findingsReachEveryComputer()
    {
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        auto b = Computer(QStringLiteral("b"));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 2")));
        RemoveDay(Day1.date().addDays(1));
        CClock::SetNow(Day1.addDays(2));
        QVERIFY(b->AddAuditTrail(QStringLiteral("Login"))); // its day line names the first day
        QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());
        // The computer that wrote the day opens the folder: what it finds goes into the trail.
        QCOMPARE(Computer(QStringLiteral("a"))->CheckAuditTrail().missing, QList<QDate>({ Day1.date().addDays(1) }));
        QCOMPARE(Texts(*a, Day1.date().addDays(2)).last(), QStringLiteral("Audit day missing: 2026-02-03"));
        for (const QString& computer : { QStringLiteral("b"), QStringLiteral("new") }) {
            QCOMPARE(Computer(computer)->CheckAuditTrail().missing, QList<QDate>({ Day1.date().addDays(1) }));
            QCOMPARE(Computer(computer)->VerifyAuditTrail(Day1.date().addDays(1)).state, AuditChain::Result::Broken);
        }
        // Carried on by the next day's line, should the day that records it go too.
        CClock::SetNow(Day1.addDays(3));
        QVERIFY(b->AddAuditTrail(QStringLiteral("Login")));
        RemoveDay(Day1.date().addDays(2));
        QVERIFY(Computer(QStringLiteral("new2"))->CheckAuditTrail().missing.contains(Day1.date().addDays(1)));
    }

    // Every file of the folder, and of a backup, with something else in its place, through
    // every operation: refused or done, within the deadline, never through the link, and what
    // stood there stays. A refusal names the file.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inBackup");
        QTest::addColumn<int>("special");
        QTest::addColumn<QString>("operation");
        const QString day1 = AuditDays::DayFileName(Day1.date());
        const QString day2 = AuditDays::DayFileName(Day1.date().addDays(1));
        const QStringList folderFiles { QStringLiteral(".ua.bin"), QStringLiteral(".ua.bin.kept"), QStringLiteral(".ua.seal"),
                                        QStringLiteral(".ua.lock"), day1, AuditDays::ChainFileName(Day1.date()), day2,
                                        AuditDays::ChainFileName(Day1.date().addDays(1)), QStringLiteral(".settings.ini"),
                                        QStringLiteral(".settings.ini.lock") };
        const QStringList backupFiles { QStringLiteral("ua.bin"), QStringLiteral("check.txt"), QStringLiteral("check.sha256"),
                                        day1.mid(1) };
        const QStringList operations { QStringLiteral("open"), QStringLiteral("open on a new computer"), QStringLiteral("login"),
                                       QStringLiteral("save"), QStringLiteral("audit"), QStringLiteral("backup"),
                                       QStringLiteral("restore") };
        for (auto it = SpecialNames().cbegin(); it != SpecialNames().cend(); ++it) {
            for (const QString& name : folderFiles)
                for (const QString& operation : operations)
                    QTest::addRow("%s as %s: %s", qPrintable(name), qPrintable(it.value()), qPrintable(operation))
                        << name << false << int(it.key()) << operation;
            for (const QString& name : backupFiles)
                QTest::addRow("backup's %s as %s: restore", qPrintable(name), qPrintable(it.value()))
                    << name << true << int(it.key()) << QStringLiteral("restore");
        }
    }

    void specialFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, inBackup);
        QFETCH(int, special);
        QFETCH(QString, operation);
        WorkdayOnce();
        const QString outside = m_root + QStringLiteral("/private.txt");
        TestEnv::WriteFile(outside, "a file of the user's own\n");
        QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QString path = inBackup ? BackupPath() + QLatin1Char('/') + name : Path(name);
        if (!Place(path, Special(special), outside))
            QSKIP("this machine does not let such a file be made");
        const QString standing = Standing(path);
        const QString copies = m_root + QStringLiteral("/new-backup");
        QVERIFY(QDir().mkpath(copies));

        const Outcome outcome = Within(5000, [&]() -> QPair<bool, QString> {
            auto store = Computer(operation.endsWith(QLatin1String("new computer")) ? QStringLiteral("new") : QStringLiteral("a"));
            const QString opened = store->StoreError();
            if (operation.startsWith(QLatin1String("open")))
                return { opened.isEmpty(), opened };
            if (operation == QLatin1String("login")) {
                const int index = store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx"));
                const bool recorded = store->RecordLoginResult(QStringLiteral("bob"), index >= 0);
                return { index >= 0 && recorded && store->LoginWaitSeconds(QStringLiteral("bob")) == 0,
                         opened + QLatin1Char(' ') + store->WriteError() };
            }
            if (operation == QLatin1String("save")) {
                store->SetCurrentUser(0);
                return { store->AddUser(QStringLiteral("dora")), opened + QLatin1Char(' ') + store->WriteError() };
            }
            if (operation == QLatin1String("audit")) {
                QString reason;
                return { store->AddAuditTrail(QStringLiteral("Download: 2"), &reason), reason };
            }
            if (operation == QLatin1String("backup"))
                return { store->Backup(copies), store->WriteError() };
            return { store->Restore(BackupPath()), store->RestoreError() };
        });
        QVERIFY2(outcome.ended, qPrintable(QStringLiteral("not ended after %1 ms").arg(outcome.ms)));
        QCOMPARE(ReadFile(outside), QByteArray("a file of the user's own\n"));
        QCOMPARE(Mode(outside), 0640);
        // Nothing else of the user's was written beside the folders.
        QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList({ QStringLiteral("private.txt") }));
        if (Special(special) != Special::Huge) // a huge regular file may be written over or set aside
            QCOMPARE(Standing(path), standing);
        if (!outcome.done) {
            const QDate day = AuditDays::DayOf(name);
            QVERIFY2(outcome.said.contains(name) || (day.isValid() && outcome.said.contains(day.toString(QStringLiteral("dd/MM/yyyy")))),
                     qPrintable(outcome.said));
        }
    }

    // The folder's lock: one another computer holds is waited for, then refused with who holds
    // it; a stale one is taken over; one that cannot be written says why, not "locked".
    void folderLock_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("held by another computer") << "recent" << false << "is held by PemtoManager on the computer lab-pc-7 (process 4242) since";
        QTest::newRow("left by another computer a minute ago") << "stale" << true << "";
        QTest::newRow("a folder in its place") << "folder" << false << "cannot be used: It is a folder, not a file.";
        QTest::newRow("no room for it") << "full" << false << FileSizeLimit::Reason();
    }

    void folderLock()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        QFETCH(QString, said);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QString lockPath = Path(QStringLiteral(".ua.lock"));
        if (lock == QLatin1String("recent"))
            ForeignLock(lockPath, 1000);
        else if (lock == QLatin1String("stale"))
            ForeignLock(lockPath, 60000);
        else if (lock == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lockPath));
        const QByteArray day = ReadFile(a->AuditFilePath(Day1.date()));
        QString reason;
        QElapsedTimer timer;
        timer.start();
        bool added = false;
        if (lock == QLatin1String("full")) {
            const FileSizeLimit disk(8); // the lock's few lines do not fit
            added = a->AddAuditTrail(QStringLiteral("Download: 1"), &reason);
        } else {
            added = a->AddAuditTrail(QStringLiteral("Download: 1"), &reason);
        }
        QCOMPARE(added, written);
        QVERIFY2(reason.contains(said) && !reason.contains(QLatin1String("cannot be locked")), qPrintable(reason));
        if (!written) {
            QVERIFY2(reason.contains(QDir::toNativeSeparators(lockPath)), qPrintable(reason));
            QCOMPARE(ReadFile(a->AuditFilePath(Day1.date())), day);
            // Waited for a while when another holds it, at once otherwise.
            QVERIFY(lock == QLatin1String("recent") ? timer.elapsed() >= CFolderLock::WaitMs - 100 : timer.elapsed() < 1000);
        }
    }

    // The same lock on a real disk that is full, where this machine lets a small one be mounted.
    void folderLockOnAFullDisk()
    {
        QTemporaryDir mount;
        const SmallDisk disk(mount.path());
        if (!disk.Mounted())
            QSKIP("no small file system can be mounted here");
        m_dir = mount.path();
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(disk.Fill());
        QString reason;
        QVERIFY(!a->AddAuditTrail(QStringLiteral("Download: 1"), &reason));
        QVERIFY2(reason.contains(QStringLiteral("No space left on device")) && !reason.contains(QLatin1String("cannot be locked")),
                 qPrintable(reason));
    }

    void keyLength_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("120 bits") << "00112233445566778899aabbccddee" << false;
        QTest::newRow("no hexadecimal number") << "0011223344556677889900112233445z" << false;
        QTest::newRow("128 bits") << "00112233445566778899aabbccddeeff" << true;
    }

    void keyLength()
    {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        SetKey(key);
        const auto store = Computer(QStringLiteral("a"));
        QCOMPARE(store->StoreError().isEmpty(), accepted);
        if (!accepted) {
            QVERIFY2(store->StoreError().contains(QLatin1String("\"[UserAdmin] key\""))
                         && store->StoreError().contains(QLatin1String("128 bits")),
                     qPrintable(store->StoreError()));
            QVERIFY(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    // Files of a shared folder never grant others access, and its group only where the folder
    // does; backups are their owner's alone. All are made so, whatever the creation mask.
    void permissions_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("shared folder of a group") << true << 0770 << 0660;
        QTest::newRow("shared folder of its owner") << true << 0755 << 0600;
        QTest::newRow("local folder") << false << 0700 << 0600;
    }

    void permissions()
    {
        QFETCH(bool, shared);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        const mode_t mask = ::umask(0);
        QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), mode_t(folderMode)) == 0);
        CUserStore store;
        store.SetAnchorStore(m_tmp->filePath(QStringLiteral("anchors")));
        store.OpenFolder(m_dir, shared);
        Staff(store);
        QVERIFY(store.AddAuditTrail(QStringLiteral("Login")));
        const QString backup = m_tmp->filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(store.Backup(backup));
        // The lock files too, the folder's and its shared settings file's.
        QMap<QString, int> lockModes;
        for (const QString& name : { QStringLiteral(".ua.lock"), QStringLiteral(".settings.ini.lock") }) {
            CFolderLock lock(Path(name));
            QVERIFY(lock.TryLock(1000));
            lockModes.insert(name, Mode(Path(name)));
        }
        ::umask(mask);
        for (const QString& path : { UsersPath(), store.AuditFilePath(Day1.date()), store.AuditChainPath(Day1.date()) })
            QCOMPARE(Mode(path), fileMode);
        for (auto it = lockModes.cbegin(); it != lockModes.cend(); ++it)
            QCOMPARE(it.value(), fileMode);
        for (const QString& name : QDir(backup).entryList(QDir::Files | QDir::Hidden))
            QCOMPARE(Mode(backup + QLatin1Char('/') + name), 0600);
    }

    // Every loss has a way back that an administrator can take, on the computer that wrote the
    // folder (at the login, or from the page once logged in) and on one that was away; every
    // computer, one new to the folder too, then takes what came back, the restore is recorded
    // with both generations and who made it, every other computer tells its administrators
    // once, and an older users file put back without such a restore is still refused.
    void lossesHaveAWayBack_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("way");
        for (const char* loss : { "users file", "kept copy", "both", "a day", "whole folder" })
            for (const char* way : { "login", "page", "away" }) {
                // Neither loss refuses the users file: there is nothing to mend at the login.
                if ((qstrcmp(loss, "kept copy") == 0 || qstrcmp(loss, "a day") == 0) && qstrcmp(way, "login") == 0)
                    continue;
                QTest::addRow("%s lost, %s", loss, way) << QString::fromLatin1(loss) << QString::fromLatin1(way);
            }
    }

    void lossesHaveAWayBack()
    {
        QFETCH(QString, loss);
        QFETCH(QString, way);
        auto a = LabWeek();
        QVERIFY(a);
        const QByteArray backedUpUsers = ReadFile(BackupPath() + QStringLiteral("/ua.bin"));
        const QByteArray backedUpDay = ReadFile(BackupPath() + QLatin1Char('/') + AuditDays::DayFileName(Day1.date()).mid(1));
        QCOMPARE(UsersFile::Decode(backedUpUsers).generation, quint64(1));
        QCOMPARE(a->UsersGeneration(), quint64(3));
        if (loss == QLatin1String("users file") || loss == QLatin1String("both"))
            QVERIFY(QFile::remove(UsersPath()));
        if (loss == QLatin1String("kept copy") || loss == QLatin1String("both"))
            QVERIFY(QFile::remove(a->KeptCopyPath()));
        if (loss == QLatin1String("a day"))
            RemoveDay(Day1.date());
        if (loss == QLatin1String("whole folder")) {
            RemoveAllBut({});
            QVERIFY(QFile::remove(UsersPath()));
        }

        std::unique_ptr<CUserStore> restorer;
        if (way == QLatin1String("page")) {
            QCOMPARE(a->GetCurrentUserName(), QStringLiteral("admin"));
            QVERIFY2(a->Restore(BackupPath()), qPrintable(a->RestoreError()));
        } else {
            restorer = Computer(way == QLatin1String("away") ? QStringLiteral("w") : QStringLiteral("a"));
            QVERIFY2(WayBack(*restorer, QStringLiteral("admin")), qPrintable(restorer->RestoreError()));
        }
        const bool usersBack = loss == QLatin1String("users file") || loss == QLatin1String("both")
            || loss == QLatin1String("whole folder");
        // A backup older than the newest file recorded comes back only to mend the loss of both.
        const bool wentBack = loss == QLatin1String("both") || loss == QLatin1String("whole folder");
        const auto restores = Starting(*Computer(QStringLiteral("a")), QStringLiteral("Users file restore: "));
        QCOMPARE(restores.size(), usersBack ? 1 : 0);
        if (wentBack) {
            // The computer that was away knew no newer file than the backup's when the whole
            // folder was gone.
            const quint64 newest = way == QLatin1String("away") && loss == QLatin1String("whole folder") ? 1 : 3;
            QVERIFY2(QRegularExpression(QStringLiteral("^Users file restore: generation \\d+ from generation 1 of a backup, "
                                                       "the newest recorded being generation %1, by admin$").arg(newest))
                         .match(restores.value(0)).hasMatch(),
                     qPrintable(restores.value(0)));
        }
        if (loss == QLatin1String("a day")) {
            QCOMPARE(ReadFile(a->AuditFilePath(Day1.date())), backedUpDay);
            QCOMPARE(Computer(QStringLiteral("new"))->UsersGeneration(), quint64(3)); // the newer file was kept
        }

        // Every computer takes the folder as it came back; the administrators of the others are
        // told of the restore once.
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w"), QStringLiteral("new") }) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(name + QStringLiteral(": ") + store->StoreError()));
            QVERIFY(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")) >= 0);
            // Only the backup brings bob back, an administrator then; dora came after it.
            QCOMPARE(store->Login(QStringLiteral("bob"), QStringLiteral("Any1xx")) >= 0, wentBack);
            QCOMPARE(store->FindUserByName(QStringLiteral("dora")) >= 0, !wentBack);
            const bool restoredHere = (way == QLatin1String("away") ? QStringLiteral("w") : QStringLiteral("a")) == name;
            const QList<TrailRecords::Restore> notices = store->UnnoticedRestores();
            QCOMPARE(notices.size(), usersBack && !restoredHere && name != QLatin1String("new") ? 1 : 0);
            if (!notices.isEmpty())
                QCOMPARE(notices.first().administrator, QStringLiteral("admin"));
            store->MarkRestoresNoticed(notices);
            QVERIFY(Computer(name)->UnnoticedRestores().isEmpty());
        }
        if (loss != QLatin1String("whole folder")) // the days after the backup are gone for good
            QVERIFY(Computer(QStringLiteral("new"))->CheckAuditTrail().IsClean());

        // The kept copy comes back with the next write.
        auto after = Computer(QStringLiteral("a"));
        after->m_users[0].lastName = QStringLiteral("Rock");
        QVERIFY2(after->SaveUsers(after->m_usersFile), qPrintable(after->WriteError()));
        QCOMPARE(ReadFile(after->KeptCopyPath()), ReadFile(UsersPath()));

        // Going back without a restore stays refused, on every computer.
        WriteBytes(UsersPath(), backedUpUsers);
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w"), QStringLiteral("new2") })
            QVERIFY2(!Computer(name)->StoreError().isEmpty(), qPrintable(name));
    }

    // A workstation whose key verifies nothing of the folder, or that has no key configured,
    // opens it read-only as often as it is started: nothing is written into the folder or its
    // anchors, its message names the key's place and offers no restore. Every honest computer
    // then verifies every day and finds nothing.
    void foreignKeyWritesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("another key") << "ffeeddccbbaa99887766554433221100";
        QTest::newRow("no key configured") << "";
    }

    void foreignKeyWritesNothing()
    {
        QFETCH(QString, key);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        QVERIFY(a->AddAuditTrail(QStringLiteral("Login")));
        CClock::SetNow(Day1.addDays(1));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        const QMap<QString, QByteArray> before = FolderFiles();
        const QString backup = m_tmp->filePath(QStringLiteral("backup-x"));
        QVERIFY(QDir().mkpath(backup));

        SetKey(key);
        for (int start = 0; start < 3; ++start) {
            CClock::SetNow(Day1.addDays(1 + start));
            const auto x = Computer(QStringLiteral("x"));
            const QString error = x->StoreError();
            QVERIFY2(x->ReadOnly() && error.contains(QLatin1String("read-only"))
                         && error.contains(QLatin1String("\"[UserAdmin] key\""))
                         && error.contains(QDir::toNativeSeparators(CAppConfig::FilePath()))
                         && error.contains(key.isEmpty() ? QLatin1String("No user administration key is configured")
                                                         : QLatin1String("is not the key of the folder"))
                         && !error.contains(QLatin1String("outside the program")),
                     qPrintable(error));
            QVERIFY(!x->RestoreOffered());
            QCOMPARE(x->Login(QStringLiteral("admin"), QStringLiteral("Any1xx")), -1);
            QVERIFY(!x->AddAuditTrail(QStringLiteral("Login failed: admin")));
            QVERIFY(!x->RecordTrailFindings(x->CheckAuditTrail()));
            QVERIFY(!x->Backup(backup));
            QVERIFY(!x->Restore(BackupPath()));
        }
        QCOMPARE(FolderFiles(), before);
        QVERIFY(QDir(backup).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(CSecretStore::Names(QString(), m_root + QStringLiteral("/anchors-x")).isEmpty());

        SetKey(KeyHex);
        for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("new") }) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(store->StoreError()));
            QVERIFY(store->CheckAuditTrail().IsClean());
            for (const QDate& day : AuditDays::DaysIn(m_dir))
                QCOMPARE(store->VerifyAuditTrail(day).state, AuditChain::Result::Intact);
            QVERIFY(Starting(*store, QStringLiteral("Audit day")).isEmpty());
        }
    }

    // A finding already in the trail is not written again, however often computers open the
    // folder: an older users file put back is refused once, and a day found broken once even
    // when the finding lies after the break in a day that is broken itself.
    void findingWrittenOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("an older users file put back") << "older";
        QTest::newRow("today's day broken before the finding") << "today";
    }

    void findingWrittenOnce()
    {
        QFETCH(QString, change);
        auto a = Computer(QStringLiteral("a"));
        Staff(*a);
        const QByteArray older = ReadFile(UsersPath());
        QVERIFY(a->AddUser(QStringLiteral("dora")));
        QVERIFY(a->AddAuditTrail(QStringLiteral("Download: 1")));
        QString finding;
        if (change == QLatin1String("older")) {
            WriteBytes(UsersPath(), older);
            finding = QStringLiteral("Users file refused: generation 1 is older than generation 2");
        } else {
            QByteArray edited = ReadFile(a->AuditFilePath(Day1.date()));
            edited.replace("Download: 1", "Download: 9");
            WriteBytes(a->AuditFilePath(Day1.date()), edited);
            finding = QStringLiteral("Audit day broken: 2026-02-02");
        }
        for (const QString& name : { QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("new"),
                                     QStringLiteral("c") })
            Computer(name);
        QCOMPARE(Count(*a, finding), 1);
    }

    // The honest work of a lab goes on as it did: each row is one flow, checked on every
    // computer that shares the folder.
    void honestFlows_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::newRow("a brand-new folder and its first administrator") << "new folder";
        QTest::newRow("an older-version folder upgraded") << "older version";
        QTest::newRow("two workstations writing at the same moment") << "two at once";
        QTest::newRow("a backup and a restore of the newest state") << "newest restore";
        QTest::newRow("a removed administrator refused at a restore") << "removed administrator";
        QTest::newRow("a workstation offline for a week") << "offline week";
        QTest::newRow("a daylight-saving change") << "daylight saving";
    }

    void honestFlows()
    {
        QFETCH(QString, flow);
        QStringList computers { QStringLiteral("a"), QStringLiteral("new") };
        if (flow == QLatin1String("new folder")) {
            auto a = Computer(QStringLiteral("a"));
            QVERIFY(a->IsFirstStart() && a->StoreError().isEmpty());
            QCOMPARE(a->Login(QStringLiteral("admin"), QString()), 0);
            a->m_users[0].password = m_hash;
            a->m_users[0].passwordRenewal = Day1.date().addYears(1);
            QVERIFY(a->SaveUsers(a->m_usersFile));
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            QVERIFY(a->AddUser(QStringLiteral("carl")));
            a->m_users[1].password = m_hash;
            QVERIFY(a->SaveUsers(a->m_usersFile));
        } else if (flow == QLatin1String("older version")) {
            const QByteArray olderFile = UsersFile::Encode({ Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), QStringLiteral("Any1xx")),
                                                             Entry(QStringLiteral("carl"), 0xC002, QStringLiteral("2"), QStringLiteral("Any1xx")) },
                                                           {});
            WriteBytes(UsersPath(), olderFile);
            WriteBytes(Path(QStringLiteral(".PemtoManagerAudit-260101.txt")), "01/01/26 10:00:00 - User: \nLogin\n\n");
            auto a = Computer(QStringLiteral("a"));
            QVERIFY(a->SealPending() && a->SealOlderUsersFile(0));
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
        } else if (flow == QLatin1String("two at once")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            // Two processes, each a computer of its own, write entries and users files at once.
            constexpr int Writes = 12;
            QList<pid_t> children;
            for (const QString& name : { QStringLiteral("x"), QStringLiteral("y") }) {
                const pid_t child = ::fork();
                if (child == 0) {
                    auto store = Computer(name);
                    bool ok = store->StoreError().isEmpty();
                    for (int i = 0; i < Writes && ok; ++i) {
                        ok = store->AddAuditTrail(QStringLiteral("Download: %1 %2").arg(name).arg(i));
                        store->m_users[2].lastName = QStringLiteral("%1 %2").arg(name).arg(i);
                        ok = ok && store->SaveUsers(store->m_usersFile);
                    }
                    ::_exit(ok ? 0 : 1);
                }
                children << child;
            }
            for (const pid_t child : children) {
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const auto check = Computer(QStringLiteral("new"));
            for (const QString& name : { QStringLiteral("x"), QStringLiteral("y") })
                for (int i = 0; i < Writes; ++i)
                    QCOMPARE(Count(*check, QStringLiteral("Download: %1 %2").arg(name).arg(i)), 1);
            QCOMPARE(check->UsersGeneration(), quint64(1 + 2 * Writes));
            QCOMPARE(Starting(*check, QStringLiteral("Users file written: ")).size(), 1 + 2 * Writes);
            computers << QStringLiteral("x") << QStringLiteral("y");
        } else if (flow == QLatin1String("newest restore")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            Computer(QStringLiteral("b"));
            MakeBackup(*a, BackupPath());
            QVERIFY2(a->Restore(BackupPath()), qPrintable(a->RestoreError()));
            QVERIFY(!a->RestoreKeptNewerUsers() && a->RestoreLeftBroken().isEmpty());
            const QList<TrailRecords::Restore> notices = Computer(QStringLiteral("b"))->UnnoticedRestores();
            QCOMPARE(notices.size(), 1);
            QVERIFY(!notices.first().Older());
            computers << QStringLiteral("b");
        } else if (flow == QLatin1String("removed administrator")) {
            auto a = LabWeek();
            QVERIFY(a);
            QVERIFY(QFile::remove(UsersPath()) && QFile::remove(a->KeptCopyPath()));
            const QMap<QString, QByteArray> before = FolderFiles();
            auto bob = Computer(QStringLiteral("bob's"));
            QVERIFY(bob->RestoreOffered());
            QVERIFY(!bob->RestoreAtLogin(BackupPath(), QStringLiteral("bob"), QStringLiteral("Any1xx")));
            QCOMPARE(bob->RestoreError(), QStringLiteral("The backup could not be restored: its users file (generation 1) is older "
                                                         "than the newest one recorded (generation 3), and the audit trail "
                                                         "records that bob was removed or lost the administrator right after "
                                                         "it. Nothing was restored."));
            QCOMPARE(FolderFiles(), before);
            QVERIFY(WayBack(*Computer(QStringLiteral("a")), QStringLiteral("admin")));
            computers << QStringLiteral("b") << QStringLiteral("w");
        } else if (flow == QLatin1String("offline week")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0) && a->AddAuditTrail(QStringLiteral("Login")));
            Computer(QStringLiteral("w"));
            for (int day = 1; day <= 7; ++day) {
                CClock::SetNow(Day1.addDays(day));
                QVERIFY(a->AddAuditTrail(QStringLiteral("Download: %1").arg(day)));
                a->m_users[2].lastName = QStringLiteral("Stone %1").arg(day);
                QVERIFY(a->SaveUsers(a->m_usersFile));
            }
            computers << QStringLiteral("w");
        } else if (flow == QLatin1String("daylight saving")) {
            auto a = Computer(QStringLiteral("a"));
            Staff(*a);
            QVERIFY(a->SetCurrentUser(0));
            // Spring forward at 02:00 and fall back at 03:00, local time of the tests' zone.
            const QDateTime springForward(QDate(2026, 3, 29), QTime(1, 59, 30));
            const QDateTime fallBack(QDate(2026, 10, 25), QTime(2, 59, 30));
            for (const QDateTime& moment : { springForward, fallBack })
                for (int step = 0; step < 3; ++step) {
                    CClock::SetNow(QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch() + step * 30 * 60));
                    QVERIFY(a->AddAuditTrail(QStringLiteral("Download: %1").arg(step)));
                }
            QCOMPARE(Texts(*a, QDate(2026, 3, 29)).size(), 3);
            QCOMPARE(Texts(*a, QDate(2026, 10, 25)).size(), 3);
        }
        for (const QString& name : computers) {
            const auto store = Computer(name);
            QVERIFY2(store->StoreError().isEmpty(), qPrintable(name + QStringLiteral(": ") + store->StoreError()));
            QVERIFY(!store->SealPending());
            QVERIFY(store->Login(QStringLiteral("carl"), QStringLiteral("Any1xx")) >= 0);
            const CUserStore::TrailCheck check = store->CheckAuditTrail();
            QVERIFY2(check.IsClean(), qPrintable(name));
        }
    }

    // A lock left by a program of another account of the folder's group that ended (a crash)
    // is taken over at once, whoever left it; one whose program still runs is waited for, and
    // one of an older version that this account cannot read goes by its age. Every account runs
    // as a process of its own. Needs two accounts, which only root can make.
    void staleLockOfAnotherAccount_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("taken");
        for (const char* lock : { ".ua.lock", ".settings.ini.lock" }) {
            QTest::addRow("%s of a program that ended", lock) << lock << "ended" << true;
            QTest::addRow("%s of a program that runs", lock) << lock << "running" << false;
            QTest::addRow("%s unreadable, a minute old", lock) << lock << "unreadable old" << true;
            QTest::addRow("%s unreadable, just written", lock) << lock << "unreadable new" << false;
        }
    }

    void staleLockOfAnotherAccount()
    {
        QFETCH(QString, lock);
        QFETCH(QString, left);
        QFETCH(bool, taken);
        if (::geteuid() != 0)
            QSKIP("two accounts of one group are needed, and only root can make them here");
        if (!m_accounts)
            m_accounts = std::make_unique<Accounts>();
        const Accounts& accounts = *m_accounts;
        if (!accounts.made)
            QSKIP(qPrintable(QStringLiteral("the accounts could not be made: ") + accounts.why));
        // A folder of the group, as a share gives it: group-writable, new files in its group.
        QVERIFY(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(m_dir).constData(), 0, accounts.group) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), 02770) == 0);
        const QString path = Path(lock);

        // The first account takes the lock and ends without giving it back, or keeps running.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(ready[0]);
            bool ok = accounts.Become(accounts.first);
            ::umask(022);
            CFolderLock held(path);
            ok = ok && held.TryLock(1000);
            if (left.startsWith(QLatin1String("unreadable")))
                ok = ok && ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
            const char said = ok ? '1' : '0';
            (void)!::write(ready[1], &said, 1);
            if (left == QLatin1String("running"))
                ::pause();
            ::_exit(0); // no unlock: the program is gone
        }
        ::close(ready[1]);
        char said = '0';
        QCOMPARE(::read(ready[0], &said, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(said, '1');
        const auto endFirst = qScopeGuard([first] {
            ::kill(first, SIGKILL);
            ::waitpid(first, nullptr, 0);
        });
        if (left != QLatin1String("running"))
            ::waitpid(first, nullptr, 0);
        if (!left.startsWith(QLatin1String("unreadable")))
            QCOMPARE(Mode(path), 0660); // the folder's file mode, whatever the umask
        if (left == QLatin1String("unreadable old")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }

        // The second account wants the lock.
        // (A shorter wait than the program's keeps the rows that must wait short.)
        constexpr int WaitMs = 2000;
        const Outcome second = Within(WaitMs + 5000, [&] {
            if (!accounts.Become(accounts.second))
                return qMakePair(false, QStringLiteral("could not become the second account"));
            ::umask(022);
            CFolderLock wanted(path);
            const bool got = wanted.TryLock(WaitMs);
            return qMakePair(got, wanted.ErrorString());
        });
        QVERIFY(second.ended);
        QVERIFY2(second.done == taken, qPrintable(second.said));
        if (taken)
            QVERIFY2(second.ms < WaitMs, qPrintable(QString::number(second.ms)));
        else
            QVERIFY2(second.said.contains(QLatin1String("is held by")), qPrintable(second.said));
    }
};

QTEST_MAIN(TestUserAdminFolder)
#include "tst_useradminfolder.moc"
