// A user-administration folder shared by several computers, each played by a store object with
// anchors of its own, a new computer among them: what an edit of the folder's files, without
// the key, can no longer forge or roll back.
#include "app/cclock.h"
#include "app/settings/cappconfig.h"
#include "platform/cfolderlock.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userentries.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/passwordhash.h"
#include "useradmin/usersfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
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

void SetKey(const QString& hex)
{
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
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
        // The users file came back as the next generation: a new computer takes it.
        const auto fresh = Computer(QStringLiteral("new"));
        QVERIFY2(fresh->StoreError().isEmpty(), qPrintable(fresh->StoreError()));
        QCOMPARE(fresh->UsersGeneration(), quint64(2));
        const QStringList texts = Texts(*fresh, Day1.date().addDays(1));
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Users file restored: generation 2, SHA-256 [0-9a-f]{64}, "
                                                                 "after SHA-256 [0-9a-f]{64}$"))).size(), 1);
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
        QCOMPARE(store->UsersGeneration(), quint64(3));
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
        ::umask(mask);
        for (const QString& path : { UsersPath(), store.AuditFilePath(Day1.date()), store.AuditChainPath(Day1.date()) })
            QCOMPARE(Mode(path), fileMode);
        for (const QString& name : QDir(backup).entryList(QDir::Files | QDir::Hidden))
            QCOMPARE(Mode(backup + QLatin1Char('/') + name), 0600);
    }
};

QTEST_MAIN(TestUserAdminFolder)
#include "tst_useradminfolder.moc"
