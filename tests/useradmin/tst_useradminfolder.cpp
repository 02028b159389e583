// A user-administration folder shared by several computers, each played by a store object with
// anchors of its own, a new computer among them: what an edit of the folder's files, without
// the key, can no longer forge or roll back.
#include "app/cclock.h"
#include "app/settings/cappconfig.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userentries.h"
#include "useradmin/auditdays.h"
#include "useradmin/cuserstore.h"
#include "useradmin/passwordhash.h"
#include "useradmin/usersfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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

} // namespace

class TestUserAdminFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_tmp = nullptr;
    QString m_dir;
    QString m_hash; // of "Any1xx", made once: hashing is slow on purpose

    // A computer using the shared folder: a store with anchors of its own. The same name is
    // the same computer opening the folder again.
    std::unique_ptr<CUserStore> Computer(const QString& name)
    {
        auto store = std::make_unique<CUserStore>();
        store->SetAnchorStore(m_tmp->filePath(QStringLiteral("anchors-") + name));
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
        m_hash = PasswordHash::Make(QStringLiteral("Any1xx"));
    }

    void init()
    {
        CClock::SetNow(Day1);
        m_tmp = new QTemporaryDir;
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
    // that wrote it and by one that never opened the folder: the folder proves itself sealed.
    // Only when every trace under the key has gone too does a new computer take the folder for
    // one of an older version, and even then it writes nothing until an administrator seals.
    void strippedSeal_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("newRefuses");
        QTest::newRow("seal stripped") << "" << true;
        QTest::newRow("seal stripped, seal mark removed") << "mark" << true;
        QTest::newRow("seal stripped, mark and the audit trail removed") << "mark days" << false;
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
        if (removed.contains(QLatin1String("days")))
            RemoveDay(Day1.date());

        for (const QString& computer : { QStringLiteral("a"), QStringLiteral("new") }) {
            const auto store = Computer(computer);
            const bool refuses = computer == QLatin1String("a") || newRefuses;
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
                 QStringList({ QStringLiteral("Users file written: generation 1, SHA-256 ") + Sha256(first),
                               QStringLiteral("Users file written: generation 2, SHA-256 ") + Sha256(second) }));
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
        QVERIFY(Texts(*fresh, Day1.date().addDays(1)).last().startsWith(QLatin1String("Users file restored: generation 2, SHA-256 ")));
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
                                                       QStringLiteral("Users file sealed: generation 1, SHA-256 ") + Sha256(sealed) }));
        const auto b = Computer(QStringLiteral("b"));
        QVERIFY(b->StoreError().isEmpty() && !b->SealPending());
        QCOMPARE(b->Login(QStringLiteral("carl"), QStringLiteral("Carl1x")), 1);
        // From now on a stripped seal is refused everywhere.
        WriteBytes(UsersPath(), older);
        QVERIFY(!Computer(QStringLiteral("new"))->StoreError().isEmpty());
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
