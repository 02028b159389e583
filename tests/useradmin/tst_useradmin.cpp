/*
 * Checks the user-administration store end to end: the users file and its seal, logins and rights,
 * the chained audit days, and backup with restore. A test, or one row of a data-driven test, gets
 * a fresh temporary folder with the clock set to Start; init opens a store there and cleanup
 * removes both. The tests drive the store object but also read and rewrite its files behind its
 * back, and Reopen makes a new store that knows just what reached the disk. Expected bytes come
 * from small encoders here, so a layout change must be made in both places.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "settings/cfile.h"
#include "base/cclock.h"
#include "base/passwordhash.h"
#include "useradmin/usersfile.h"
#include "platform/csecretstore.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userentries.h"
#include "app/cuseradmin.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <limits>
#include <optional>

namespace {

// The moment init sets the clock to. Expected expiry times, audit headings and day file names are
// derived from it, so moving it breaks the literal "01/01/26 10:00:00" texts and the "260101"
// names further down.
const QDateTime Start(QDate(2026, 1, 1), QTime(10, 0, 0));

// The users file's encodings, written out by hand so that the store's writer is checked
// against the layout rather than against itself.
QByteArray U32(quint32 v)
{
    // Highest byte first on any host: 4 becomes 00 00 00 04. qToBigEndian writes straight into the
    // buffer, so it must already have its four bytes.
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

QByteArray Text(const QString& s)
{
    // A null string is a length of 0xFFFFFFFF with no bytes after it, an empty one a length of 0.
    // The two must stay apart, since the golden test reads a null password and an empty previous
    // password back as what they were.
    if (s.isNull())
        return U32(0xFFFFFFFF);
    // The length counts bytes, not characters: "bob" gives 00 00 00 06 and then 00 62 00 6F 00 62.
    QByteArray b = U32(quint32(s.size() * 2));
    // Goes by UTF-16 units, high byte first, so a character beyond the first plane is written as
    // its two surrogates and counts four bytes in the length.
    for (QChar c : s) {
        b += char(c.unicode() >> 8);
        b += char(c.unicode() & 0xFF);
    }
    return b;
}

QByteArray Date(const QDate& d)
{
    // A date takes eight bytes, its Julian day as a signed number. An invalid date has no Julian
    // day of its own and is written as the smallest qint64, which no real day reaches.
    QByteArray b(8, 0);
    qToBigEndian(d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(), b.data());
    return b;
}

QByteArray LocalDateTime(const QDateTime& dt)
{
    // Thirteen bytes: eight for the date, four for the milliseconds since midnight (10:00 is
    // 36,000,000) and one zero byte that marks local time. olderFileEndingLikeASeal counts on this
    // size.
    return Date(dt.date()) + U32(quint32(dt.time().msecsSinceStartOfDay())) + QByteArray(1, 0);
}

QByteArray U16(quint16 v)
{
    // High byte first, as in U32: the flags 0xC001 become C0 01.
    return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xFF));
}

QByteArray U64(quint64 v)
{
    // The upper half goes first, which makes the eight bytes big-endian as a whole: generation 1
    // is seven zero bytes and then 01.
    return U32(quint32(v >> 32)) + U32(quint32(v & 0xFFFFFFFF));
}

UserEntry Entry(const QString& name, quint16 flags, const QString& number, const QString& password = QString())
{
    // Entries take Start as their reference time, so their dates are the same in each run. Left
    // out, the password is a null string, not an empty one, and is encoded as such.
    return UserEntries::Make(name, flags, number, password, Start);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A file that is missing or cannot be opened reads as no bytes, just like an empty file. Where
    // the difference matters, the caller has to ask QFileInfo as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // A failing check in here returns from this helper alone: the test is marked as failed, but
    // its next statements still run.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file of a folder with its bytes: "unchanged" means equal snapshots.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden is needed because the store's own files begin with a dot; without it a snapshot would
    // miss the users file and the audit days, and would compare equal whatever happened to them.
    const QFileInfoList infos = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Folders are noted by name and not entered, which is enough to see one appear or go. The map
    // is sorted by name, so the order in which the disk lists the files plays no part.
    for (const QFileInfo& info : infos)
        files.insert(info.fileName(), info.isDir() ? QByteArray("<dir>") : ReadFile(info.filePath()));
    return files;
}

// Neither the group nor others may read a local user-administration file.
bool OwnerOnly(const QString& path)
{
    // Both owner bits must be set and the six bits of group and others clear; whether the owner
    // may execute is left open, because a folder needs that bit and the users file does not.
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    return p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner)
        && (p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                 | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)) == 0;
}

QString Utf16(const QString& s)
{
    // Drops the four length bytes and gives the bare characters as hexadecimal, to be searched for
    // in a file that was turned into hexadecimal too. Without the length a text is also found
    // inside a longer one.
    return QString::fromLatin1(Text(s).mid(4).toHex());
}

// The key the stores of this test seal and chain with: none is configured, so the random one
// kept for this user.
QByteArray StoreKey()
{
    // Kept as hexadecimal text and turned back into the raw bytes that the codes are computed
    // with. With a key configured, as in auditChainConfiguredKey, this is not the key in use.
    return QByteArray::fromHex(CSecretStore::Load(QStringLiteral("userAdminAuditKey")).toLatin1());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, calling a slot named with
// "_data" first to get the rows of its test. init and cleanup run around each row, so rows share
// nothing but the two hashes and the settings.
class TestUserAdmin : public QObject
{
    Q_OBJECT

private:
    // Owns the folder on disk: deleting the object removes the folder with its contents.
    QTemporaryDir* m_tmp = nullptr;
    // Replaced by Reopen and by refusals, so references into its lists must not be kept across
    // those.
    CUserAdmin* m_ua = nullptr;
    // A folder below m_tmp that does not exist until init opens the store. Backups and other
    // stores are put beside it in m_tmp, so that they never show in a Snapshot of m_dir.
    QString m_dir;
    // Stored forms, made once: hashing is deliberately slow.
    QString m_hash;    // of "Any1xx"
    // Differs from m_hash so that a login as bob cannot succeed with the password that the other
    // users share.
    QString m_bobHash; // of "Bob1xx"

    // A store with admin, bob (viewer) and carl (configure), bob's password "Bob1xx".
    void AddStaff();
    void Reopen();
    // Makes e the only user and logs it in.
    void LogInAs(const UserEntry& e);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void usersFileGoldenBytes();
    void usersFileDamaged();
    void damagedFileIsKept();
    void firstStart();
    void daysWithoutUsersFile();
    void refusals_data();
    void refusals();
    void login_data();
    void login();
    void passwordRule_data();
    void passwordRule();
    void clearPasswordsOfOlderFiles();
    void clearValueInHashedFileRefused();
    void rights_data();
    void rights();
    void employeeNumbers();
    void employeeNumberBox();
    void loginFollowsUserAcrossChanges();
    void initials_data();
    void initials();
    void logoutCountdown();
    void auditEntries();
    void auditAcrossMidnight();
    void auditEscapes_data();
    void auditEscapes();
    void auditUnwritable();
    void auditWriteFailuresSayWhy_data();
    void auditWriteFailuresSayWhy();
    void auditChain_data();
    void auditChain();
    void auditChainConfiguredKey();
    void olderFilesRead();
    void olderFileEndingLikeASeal();
    void usersFileTampered_data();
    void usersFileTampered();
    void unusableFolder_data();
    void unusableFolder();
    void loginBackOffAcrossStores();
    void restoreVerifiesChains();
    void backupNames_data();
    void backupNames();
    void checksums();
    void backupAndRestore();
    void backupBesideAStrayCopy_data();
    void backupBesideAStrayCopy();
    void backupWritesOnlyIntoItsFolder();
    void restoreRefused_data();
    void restoreRefused();
    void restoreFailureChangesNothing();
};

void TestUserAdmin::initTestCase()
{
    // Comes before any store is opened, so that settings left on the machine do not reach the
    // first test.
    TestEnv::ResetSettings();
    m_hash = PasswordHash::Make(QStringLiteral("Any1xx"));
    m_bobHash = PasswordHash::Make(QStringLiteral("Bob1xx"));
}

void TestUserAdmin::init()
{
    // The clock is set before the store is opened, because a first start gives its administrator
    // an expiry ten years from now, which firstStart compares exactly.
    CClock::SetNow(Start);
    m_tmp = new QTemporaryDir;
    m_dir = m_tmp->path() + QStringLiteral("/ua");
    m_ua = new CUserAdmin(nullptr);
    // The folder is new, so this is a first start: one "admin" without password in memory and no
    // users file on disk. Tests that need a file write one, mostly through AddStaff.
    m_ua->OpenFolder(m_dir, false);
}

void TestUserAdmin::cleanup()
{
    // The store goes before the folder it works in. Qt Test calls cleanup after a failed test too,
    // so the clock is put back in either case.
    delete m_ua;
    m_ua = nullptr;
    delete m_tmp;
    m_tmp = nullptr;
    CClock::Reset();
    TestEnv::WriteServerConfig(QString());
}

void TestUserAdmin::AddStaff()
{
    // Positions matter to the callers: admin is 0, bob 1 and carl 2, with the employee numbers 0
    // to 2. The administrator gets a password because a store on its first start will not write
    // its users file without one, as firstStart checks.
    m_ua->m_users = { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), m_hash),
                      Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1"), m_bobHash),
                      Entry(QStringLiteral("carl"), 0x8008, QStringLiteral("2"), m_hash) };
    // The first save of the folder. It ends the first start and leaves a sealed file of generation
    // 1 for the tests to reopen or alter.
    QVERIFY(m_ua->SaveUsers(m_ua->m_usersFile));
}

void TestUserAdmin::LogInAs(const UserEntry& e)
{
    // The list is replaced in memory and not saved. The entry needs a stored password, since
    // SetCurrentUser refuses an administrator without one; callers therefore pass m_hash.
    m_ua->m_users = { e };
    QVERIFY(m_ua->SetCurrentUser(0));
}

void TestUserAdmin::Reopen()
{
    // Whatever was not saved is lost here, and so is the login: the new store begins with nobody
    // logged in. That makes it the test of what the files alone carry.
    delete m_ua;
    m_ua = new CUserAdmin(nullptr);
    m_ua->OpenFolder(m_dir, false);
}

void TestUserAdmin::usersFileGoldenBytes()
{
    // The three entries cover the odd cases of the layout: an invalid renewal date, a placeholder
    // that is counted but not written, and a removed user with a letter outside ASCII, a null
    // password and an empty previous one.
    UserEntry admin = Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"));
    admin.passwordRenewal = QDate();
    UserEntry placeholder = Entry(QStringLiteral("New User"), 0xC002, QStringLiteral("2"));
    UserEntry bob = Entry(QStringLiteral("bob"), 0xE00F, QStringLiteral("1"));
    bob.lastName = QStringLiteral("M\u00fcller");
    bob.previousPassword = QStringLiteral("");
    m_ua->m_users = { admin, placeholder };
    m_ua->m_removedUsers = { bob };
    const QString path = m_tmp->filePath(QStringLiteral("golden.bin"));
    QVERIFY(m_ua->SaveUsers(path));

    // The header is three texts and the number of users. That number is 3, with the placeholder,
    // although two entries follow.
    QByteArray expected = Text(QStringLiteral("PemtoManager")) + Text(QString::fromLatin1(PemtoVersion))
        + Text(QStringLiteral("03/12/2026")) + U16(3);
    // Users come first and removed users after them in one list, with nothing between the two; the
    // flags, last of an entry's fields, tell them apart on reading.
    for (const UserEntry& e : { admin, bob })
        expected += Text(e.userName) + Text(e.firstName) + Text(e.lastName) + Text(e.password)
            + Text(e.previousPassword) + Text(e.employeeNumber) + LocalDateTime(e.expiry)
            + Date(e.passwordRenewal) + U16(e.flags);
    // Kept before the seal is added, since the two older layouts below share these bytes and
    // differ just in what follows.
    const QByteArray entries = expected;
    // The seal: an empty login-state block (no failures), its length, the generation (the
    // first), the folder's identity, the mark and the code over everything before the code,
    // under the user-administration key.
    QCOMPARE(m_ua->FolderId().size(), 16);
    // The login-state block is four bytes, so its length field says 4. With eight bytes of
    // generation, sixteen of identity, eight of mark and the code's 32, the seal of a file without
    // failed logins is 72 bytes long.
    expected += U32(0) + U32(4) + U64(1) + m_ua->FolderId() + QByteArray("PMUAMAC3");
    // The code is computed from the bytes gathered so far and then appended, so it covers the mark
    // and the lengths but not itself. Any later addition to the layout has to go in before this
    // line.
    expected += QMessageAuthenticationCode::hash(expected, StoreKey(), QCryptographicHash::Sha256);
    QCOMPARE(ReadFile(path).toHex(), expected.toHex());
    // Decoded without a key: the generation and the folder can be read that way, but only
    // CheckSeal or Decode with the key says whether they hold.
    QCOMPARE(UsersFile::Decode(expected).generation, quint64(1));
    QCOMPARE(UsersFile::Decode(expected).folder, m_ua->FolderId());

    // A file of the layout before folder identities still reads, sealed, with none.
    QByteArray withoutFolder = entries + U32(0) + U32(4) + U64(3) + QByteArray("PMUAMAC2");
    withoutFolder += QMessageAuthenticationCode::hash(withoutFolder, StoreKey(), QCryptographicHash::Sha256);
    QCOMPARE(UsersFile::CheckSeal(withoutFolder, StoreKey()), UsersFile::Seal::Valid);
    QCOMPARE(UsersFile::Decode(withoutFolder, StoreKey()).generation, quint64(3));
    QVERIFY(UsersFile::Decode(withoutFolder, StoreKey()).folder.isEmpty());

    // A file of the layout before generations still reads, sealed, as generation 0.
    QByteArray before = entries + U32(0) + U32(4) + QByteArray("PMUAMAC1");
    before += QMessageAuthenticationCode::hash(before, StoreKey(), QCryptographicHash::Sha256);
    QCOMPARE(UsersFile::CheckSeal(before, StoreKey()), UsersFile::Seal::Valid);
    const UsersFile::Decoded older = UsersFile::Decode(before, StoreKey());
    QVERIFY(older.sealed && !older.damaged);
    QCOMPARE(older.generation, quint64(0));
    QCOMPARE(older.entries.size(), 2);

    // The count (3) is above the entries (2): the file reads without damage.
    QVERIFY(m_ua->LoadUsers(path));
    // The one list of the file is parted again on loading: admin is back among the users, bob with
    // 0xE00F among the removed, and the placeholder is gone.
    QCOMPARE(m_ua->m_users.size(), 1);
    QCOMPARE(m_ua->m_removedUsers.size(), 1);
    const UserEntry& back = m_ua->m_removedUsers[0];
    QCOMPARE(back.lastName, bob.lastName);
    QVERIFY(back.password.isNull());
    // Null and empty survive the way through the file as different values, by way of the lengths
    // 0xFFFFFFFF and 0.
    QVERIFY(!back.previousPassword.isNull() && back.previousPassword.isEmpty());
    QCOMPARE(back.expiry, bob.expiry);
    QCOMPARE(back.flags, quint16(0xE00F));
    QVERIFY(!m_ua->m_users[0].passwordRenewal.isValid());
    QVERIFY(!UsersFile::Decode(ReadFile(path)).damaged);
}

void TestUserAdmin::usersFileDamaged()
{
    m_ua->m_users = { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0")),
                      Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1")) };
    // Encode writes header and entries without a seal, so the cuts below test the reading of
    // entries and not the check of a code.
    const QByteArray good = UsersFile::Encode(m_ua->m_users, {});
    const int firstEntry = good.size() / 2 + 30; // somewhere inside an entry
    QVERIFY(UsersFile::Decode(good.left(firstEntry)).damaged);
    // Every cut: no crash, never more entries than the whole file.
    for (int n = 0; n < good.size(); ++n)
        QVERIFY(UsersFile::Decode(good.left(n)).entries.size() <= 2);
    // A text that claims far more bytes than remain is refused before anything is allocated.
    QByteArray huge = good.left(good.indexOf(Text(QStringLiteral("bob"))));
    // The name now claims almost two gigabytes while sixteen bytes follow. The reader must stop
    // there and keep the one entry that it had read.
    huge += U32(0x7FFFFFF0) + QByteArray(16, 'x');
    const UsersFile::Decoded d = UsersFile::Decode(huge);
    QVERIFY(d.damaged);
    QCOMPARE(d.entries.size(), 1);
    // The fixed seed gives the same 500 inputs in each run, so an input that fails once can be had
    // again.
    QRandomGenerator random(21);
    for (int i = 0; i < 500; ++i) {
        QByteArray noise(int(random.bounded(400)), Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        // Pure noise hardly gets past the header. Every second input therefore begins with a
        // random piece of a good file, which takes the reader into the entries before the noise
        // starts.
        if (i % 2)
            noise.prepend(good.left(int(random.bounded(good.size()))));
        // The result is not looked at, since noise has no right answer. What counts is that the
        // call returns.
        UsersFile::Decode(noise);
    }
}

void TestUserAdmin::damagedFileIsKept()
{
    AddStaff();
    const QByteArray good = ReadFile(m_ua->m_usersFile);
    // Five bytes off the end shorten the seal's code and leave the entries whole, so the refusal
    // comes from the seal and not from an entry that cannot be read.
    const QByteArray cut = good.left(good.size() - 5);
    WriteBytes(m_ua->m_usersFile, cut);
    Reopen();
    QVERIFY(!m_ua->StoreError().isEmpty());
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), -1);
    // Adding a user would save the list and so write over the damaged file. It has to fail for the
    // bytes compared next to be still there.
    QVERIFY(!m_ua->AddUser(QStringLiteral("New User")));
    QCOMPARE(ReadFile(m_ua->m_usersFile), cut);
}

void TestUserAdmin::firstStart()
{
    const QDateTime before = CClock::Now();
    QVERIFY(OwnerOnly(m_dir));
    QVERIFY(m_ua->IsFirstStart());
    QVERIFY(m_ua->StoreError().isEmpty());
    QCOMPARE(m_ua->m_users.size(), 1);
    const UserEntry& admin = m_ua->m_users[0];
    QCOMPARE(admin.userName, QStringLiteral("admin"));
    QCOMPARE(admin.employeeNumber, QStringLiteral("0"));
    QCOMPARE(admin.flags, quint16(0xC001));
    QVERIFY(admin.password.isEmpty());
    // The clock stands still between init and here, so the expiry is ten years after Start to the
    // millisecond.
    QCOMPARE(admin.expiry, before.addYears(10));
    QVERIFY(m_ua->PasswordChangeDue(0));
    // In seconds, so a store starts with three minutes until somebody resets the timer.
    QCOMPARE(m_ua->m_logoutCountdown, 180);

    // Nothing is written, and nobody becomes current, before the password is set.
    QVERIFY(!m_ua->SaveUsers(m_ua->m_usersFile));
    QVERIFY(!QFileInfo::exists(m_ua->m_usersFile));
    // Login reports the position of the user, here 0, and does not log anyone in. The empty
    // password is taken on a first start so that the administrator can get as far as choosing one;
    // SetCurrentUser still refuses.
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QString()), 0);
    QVERIFY(!m_ua->SetCurrentUser(0));
    QCOMPARE(m_ua->m_currentUser, -1);

    // The list holds the stored form, never the typed password, so it has to pass through
    // ProtectPassword first. The renewal date is set with it, and afterwards no change is due.
    m_ua->m_users[0].password = CUserStore::ProtectPassword(QStringLiteral("Admin1x"));
    m_ua->m_users[0].passwordRenewal = CClock::Today().addDays(365);
    QVERIFY(m_ua->SaveUsers(m_ua->m_usersFile));
    // The successful save ends the first start in the running store; no reopening is needed for
    // that.
    QVERIFY(!m_ua->IsFirstStart());
    QVERIFY(OwnerOnly(m_ua->m_usersFile));
    QVERIFY(!m_ua->PasswordChangeDue(0));
    QVERIFY(m_ua->SetCurrentUser(0));

    Reopen();
    QVERIFY(!m_ua->IsFirstStart());
    // The same call returned 0 above. Now that the users file exists, an empty password no longer
    // opens the administrator.
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QString()), -1);
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QStringLiteral("Admin1x")), 0);
}

// Days alone prove no seal: a folder that never had a users file is a first start whatever days
// it holds (an older one without chain, entries chained with nobody logged in), until its first
// administrator is made; from then on the loss of the users file is refused.
void TestUserAdmin::daysWithoutUsersFile()
{
    // A day file without a chain beside it, with contents that are no entry at all. It must not
    // count as a sign that a users file once existed.
    WriteBytes(m_dir + QStringLiteral("/.PemtoManagerAudit-251231.txt"), "x");
    // Written while nobody is logged in and no users file exists. The entry is chained all the
    // same, and it has to verify later, once the administrator is made.
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Refused, no right: Preferences")));
    Reopen();
    QVERIFY(m_ua->IsFirstStart());
    QVERIFY(m_ua->StoreError().isEmpty());
    m_ua->m_users[0].password = CUserStore::ProtectPassword(QStringLiteral("Admin1x"));
    m_ua->m_users[0].passwordRenewal = CClock::Today().addDays(365);
    QVERIFY(m_ua->SaveUsers(m_ua->m_usersFile));
    Reopen();
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QStringLiteral("Admin1x")), 0);
    QVERIFY(m_ua->CheckAuditTrail().IsClean());
    // From here the folder looks almost as it did at the first Reopen: days but no users file. The
    // difference is that a sealed one had been saved, and so the store reports it missing instead
    // of starting afresh.
    QVERIFY(QFile::remove(m_ua->m_usersFile));
    Reopen();
    QVERIFY(!m_ua->IsFirstStart());
    QVERIFY(m_ua->StoreError().contains(QStringLiteral("is missing")));
}

void TestUserAdmin::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("users file unreadable") << QStringLiteral("unreadable");
    QTest::newRow("shared folder not named") << QStringLiteral("no shared folder");
}

void TestUserAdmin::refusals()
{
    QFETCH(QString, kind);
    // The store from init has already opened this folder as a first start, so a new one is needed
    // that meets the obstacle when it opens.
    delete m_ua;
    m_ua = new CUserAdmin(nullptr);
    QDir().mkpath(m_dir);
    if (kind == QLatin1String("unreadable")) {
        QDir().mkpath(m_dir + QStringLiteral("/.ua.bin")); // exists, but no file to read
        m_ua->OpenFolder(m_dir, false);
    } else {
        // The settings ask for a shared folder, and its path is left as AppSettings makes it. The
        // store must not fall back to a local folder, hence the empty m_dir.
        AppSettings settings;
        settings.modeUAEnable = 1;
        settings.modeRemoteFilePathUA = 1;
        m_ua->Open(settings);
        QVERIFY(m_ua->m_dir.isEmpty());
    }
    QVERIFY(!m_ua->IsFirstStart());
    // An error without a first start is the point of both rows: taken for a first start, either
    // case would let "admin" in with an empty password.
    QVERIFY(!m_ua->StoreError().isEmpty());
    QVERIFY(m_ua->m_users.isEmpty());
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QString()), -1);
    QVERIFY(!m_ua->AddUser(QStringLiteral("admin")));
    // Asks for a file and not for existence, because in the unreadable row a folder of that name
    // is there by design.
    QVERIFY(!QFileInfo(m_dir + QStringLiteral("/.ua.bin")).isFile());
}

void TestUserAdmin::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    // The position in m_users for a login that succeeds, -1 for a refusal. A refusal gives the
    // same -1 whether name, password or state is the reason.
    QTest::addColumn<int>("expected");
    QTest::newRow("right password") << "bob" << "Bob1xx" << 1;
    QTest::newRow("names are exact") << "Bob" << "Bob1xx" << -1;
    QTest::newRow("wrong password") << "bob" << "bob1xx" << -1;
    QTest::newRow("empty password") << "bob" << "" << -1;
    QTest::newRow("Admin is not admin") << "Admin" << "" << -1;
    QTest::newRow("admin with a password set") << "admin" << "" << -1;
    QTest::newRow("expired") << "eve" << "Bob1xx" << -1;
    QTest::newRow("expires this instant") << "fay" << "Bob1xx" << -1;
    QTest::newRow("inactive") << "ina" << "Bob1xx" << -1;
    QTest::newRow("removed") << "rem" << "Bob1xx" << -1;
}

void TestUserAdmin::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, expected);
    AddStaff();
    // A copy, not a reference: the appends below can move the list's entries. The added users
    // share bob's password, so a refusal of theirs comes from their state and not from the
    // password.
    const QString bobs = m_ua->m_users[1].password;
    UserEntry eve = Entry(QStringLiteral("eve"), 0xC002, QStringLiteral("3"), bobs);
    // One second past its expiry. fay's expiry equals the present moment and is refused too, so an
    // account is good only while the time is before its expiry.
    eve.expiry = Start.addSecs(-1);
    UserEntry fay = Entry(QStringLiteral("fay"), 0xC002, QStringLiteral("4"), bobs);
    fay.expiry = Start;
    // 0x4002 is bob's 0xC002 without the bit 0x8000, which is what makes this user inactive. The
    // right to view stays set and does not help.
    m_ua->m_users << eve << fay << Entry(QStringLiteral("ina"), 0x4002, QStringLiteral("5"), bobs);
    m_ua->m_removedUsers << Entry(QStringLiteral("rem"), 0xE002, QStringLiteral("6"), bobs);
    QCOMPARE(m_ua->Login(name, password), expected);
}

void TestUserAdmin::passwordRule_data()
{
    // The rows pin the limits: five characters with digit and capital fail, six pass. Each of the
    // two kinds is left out once while the length is sufficient, so no row fails for two reasons
    // except the first.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no digit, no capital") << "abcdef" << false;
    QTest::newRow("five characters") << "Abcd1" << false;
    QTest::newRow("no capital") << "abcde1" << false;
    QTest::newRow("no digit") << "Abcdef" << false;
    QTest::newRow("six with both") << "Abcde1" << true;
    // The digit test goes by the character's Unicode class and not by '0' to '9', so an
    // Arabic-Indic digit satisfies it.
    QTest::newRow("a non-ASCII digit") << QStringLiteral("Abcde\u0661") << true;
}

void TestUserAdmin::passwordRule()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QCOMPARE(CUserStore::CheckPasswordRule(password), accepted);
}

void TestUserAdmin::clearPasswordsOfOlderFiles()
{
    // No entry of this file holds a hash, which is how a file from the time of clear passwords
    // looks. clearValueInHashedFileRefused is the opposite case, where one hash is enough to have
    // a clear value refused.
    UserEntry bob = Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1"), QStringLiteral("Bob1xx"));
    bob.previousPassword = QStringLiteral("Old1xx");
    QDir().mkpath(m_dir);
    WriteBytes(m_dir + QStringLiteral("/.ua.bin"),
               UsersFile::Encode({ Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0")), bob }, {}));
    Reopen();
    QVERIFY(m_ua->StoreError().isEmpty());
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), 1);
    // Both fields are turned into hashes in memory while the file is read; the file itself still
    // holds the clear texts until it is sealed.
    QVERIFY(PasswordHash::IsHash(m_ua->m_users[1].password));
    QVERIFY(PasswordHash::IsHash(m_ua->m_users[1].previousPassword));
    // Written when the administrator seals the file.
    QVERIFY(m_ua->SealPending());
    QVERIFY(m_ua->SealOlderUsersFile(0));
    const QString stored = QString::fromLatin1(ReadFile(m_ua->m_usersFile).toHex());
    // The search runs on hexadecimal text, in the UTF-16 form that the file uses. Looking for
    // plain "Bob1xx" would find nothing even if the password were still there.
    QVERIFY(!stored.contains(Utf16(QStringLiteral("Bob1xx"))));
    QVERIFY(!stored.contains(Utf16(QStringLiteral("Old1xx"))));
    Reopen();
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), 1);
}

void TestUserAdmin::clearValueInHashedFileRefused()
{
    QDir().mkpath(m_dir);
    // admin has a hash and bob a clear value. With a hash in the file, bob's text is not read as
    // an old password, or else anyone able to write a text there could choose his password.
    const QByteArray bytes = UsersFile::Encode(
        { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0"), m_hash),
          Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1"), QStringLiteral("Bob1xx")) }, {});
    WriteBytes(m_dir + QStringLiteral("/.ua.bin"), bytes);
    Reopen();
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), -1);
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QStringLiteral("Any1xx")), 0);
    // Not turned into a valid stored form: the older file is only sealed as it stands.
    QVERIFY(m_ua->SealOlderUsersFile(0));
    // The file still begins with the same bytes, bob's clear value included, so sealing added its
    // footer and rewrote no entry.
    QVERIFY(ReadFile(m_ua->m_usersFile).startsWith(bytes));
}

void TestUserAdmin::rights_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("flags"); // -1: nobody logged in
    // One letter for each right the user has: A, C, D and V. A letter that is missing means the
    // right must be refused, so a row checks all four answers.
    QTest::addColumn<QString>("rights"); // administrator, configure, download, view
    // With user administration switched off, everybody has the full rights, nobody logged in
    // included. Switched on, nobody has none, as the next row says.
    QTest::newRow("off, nobody") << false << -1 << "ACDV";
    QTest::newRow("on, nobody") << true << -1 << "";
    // 0xC001 has none of the bits that the viewer, download and configure rows use, so the
    // administrator's other rights follow from that role and are not stored.
    QTest::newRow("administrator without other bits") << true << 0xC001 << "ACDV";
    QTest::newRow("viewer") << true << 0xC002 << "V";
    QTest::newRow("download") << true << 0x8004 << "D";
    QTest::newRow("configure") << true << 0x8008 << "C";
}

void TestUserAdmin::rights()
{
    QFETCH(bool, enabled);
    QFETCH(int, flags);
    QFETCH(QString, rights);
    // Set directly, since OpenFolder in init takes no settings that would say whether user
    // administration is on.
    m_ua->m_enabled = enabled;
    if (flags >= 0)
        LogInAs(Entry(QStringLiteral("u"), quint16(flags), QStringLiteral("1"), m_hash));
    QCOMPARE(m_ua->IsAdministrator(), rights.contains(QLatin1Char('A')));
    QCOMPARE(m_ua->CanConfigure(), rights.contains(QLatin1Char('C')));
    QCOMPARE(m_ua->CanDownload(), rights.contains(QLatin1Char('D')));
    QCOMPARE(m_ua->CanView(), rights.contains(QLatin1Char('V')));
}

void TestUserAdmin::employeeNumbers()
{
    AddStaff(); // numbers 0, 1, 2
    // The removed user still occupies number 3, so the next one free is 4. Numbers are not handed
    // out again, and entries of the past keep pointing to one person.
    m_ua->m_removedUsers << Entry(QStringLiteral("rem"), 0xE002, QStringLiteral("3"));
    QVERIFY(m_ua->AddUser(QStringLiteral("New User")));
    const UserEntry& added = m_ua->m_users.last();
    QCOMPARE(added.employeeNumber, QStringLiteral("4"));
    QCOMPARE(added.flags, quint16(0xC002)); // a viewer until an administrator grants more
    // Four users take the positions 0 to 3, so the first removed user is at 4. Code that uses such
    // a position as an index into m_users must check it against the size first.
    QCOMPARE(m_ua->FindUserByNumber(3), 4);  // positions run on through the removed list
    QCOMPARE(m_ua->FindUserByName(QStringLiteral("rem")), 4);
    QCOMPARE(m_ua->FindUserByName(QStringLiteral("nobody")), -1);
    // Position 3 is the new user under the placeholder name, and it is not complete.
    QVERIFY(!m_ua->IsUserComplete(3));
    QVERIFY(m_ua->IsUserComplete(1));
    QVERIFY(m_ua->IsUserComplete(0));

    // The placeholder stays out of the file, but the count holds it.
    Reopen();
    QCOMPARE(m_ua->m_users.size(), 3);
    QCOMPARE(m_ua->m_removedUsers.size(), 1);
    // The number of users follows the three header texts, so its offset is the sum of their
    // encoded sizes.
    const int countAt = (Text(QStringLiteral("PemtoManager")) + Text(QString::fromLatin1(PemtoVersion))
                         + Text(QStringLiteral("03/12/2026"))).size();
    // Five is three staff, the placeholder and the removed user, although four entries are in the
    // file.
    QCOMPARE(qFromBigEndian<quint16>(ReadFile(m_ua->m_usersFile).constData() + countAt), quint16(5));

    // With admin's 0 the numbers 0 to 99 are now taken. A further user is still added, but with
    // "-1" in place of a number.
    for (int n = 1; n <= 99; ++n)
        m_ua->m_users << Entry(QStringLiteral("u%1").arg(n), 0xC002, QString::number(n));
    QVERIFY(m_ua->AddUser(QStringLiteral("late")));
    QCOMPARE(m_ua->m_users.last().employeeNumber, QStringLiteral("-1"));
}

void TestUserAdmin::employeeNumberBox()
{
    // The highest number, the "-1" of a user without number, and one from the middle. The box
    // cannot show "-1" and selects 0 for it.
    m_ua->m_users = { Entry(QStringLiteral("a"), 0xC002, QStringLiteral("99")),
                      Entry(QStringLiteral("b"), 0xC002, QStringLiteral("-1")),
                      Entry(QStringLiteral("c"), 0xC002, QStringLiteral("42")) };
    const QStringList expected = { QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("42") };
    for (int i = 0; i < 3; ++i) {
        QComboBox box;
        // Watches from before the filling. A signal during it would reach a connected page as if
        // somebody had chosen a number, so the box has to be filled silently.
        QSignalSpy changes(&box, &QComboBox::currentIndexChanged);
        m_ua->FillEmployeeNumbers(i, &box);
        QCOMPARE(box.count(), 100);
        QCOMPARE(box.itemText(99), QStringLiteral("99"));
        QCOMPARE(box.currentText(), expected[i]);
        QCOMPARE(changes.count(), 0);
    }
}

void TestUserAdmin::loginFollowsUserAcrossChanges()
{
    AddStaff();
    QVERIFY(m_ua->SetCurrentUser(2)); // carl
    QVERIFY(!m_ua->RemoveUser(2));    // the logged-in user stays
    QVERIFY(m_ua->RemoveUser(0));
    // Removing admin moves carl from position 2 to 1, and the current position has to move with
    // him; left at 2, it would point past the end of the list.
    QCOMPARE(m_ua->m_currentUser, 1);
    QCOMPARE(m_ua->GetCurrentUserName(), QStringLiteral("carl"));
    QCOMPARE(m_ua->m_removedUsers.last().flags & UserEntry::Removed, int(UserEntry::Removed));

    // The User / Admin page edits the lists itself and then saves.
    m_ua->m_removedUsers << m_ua->m_users.takeFirst();
    QVERIFY(m_ua->SaveUsers(m_ua->m_usersFile));
    QCOMPARE(m_ua->m_currentUser, 0);
    QCOMPARE(m_ua->GetCurrentUserName(), QStringLiteral("carl"));
    // Here the position stays and the name changes, the reverse of the step before. The login must
    // survive both, so neither one alone can be relied on to find the user.
    m_ua->m_users[0].userName = QStringLiteral("carl2");
    QVERIFY(m_ua->SaveUsers(m_ua->m_usersFile));
    QCOMPARE(m_ua->GetCurrentUserName(), QStringLiteral("carl2"));
}

void TestUserAdmin::initials_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("initials");
    QTest::newRow("both") << "Eve" << "Stone" << "E.Stone";
    // The dot stays even when there is no first name to shorten.
    QTest::newRow("no first name") << "" << "Last" << ".Last";
    // This letter takes two UTF-16 units. Taking just the first unit as the initial would leave
    // half a character.
    QTest::newRow("first outside the BMP") << QStringLiteral("\U0001D504lice") << "X" << QStringLiteral("\U0001D504.X");
}

void TestUserAdmin::initials()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, initials);
    UserEntry e = Entry(QStringLiteral("u"), 0xC002, QStringLiteral("7"), m_hash);
    e.firstName = first;
    e.lastName = last;
    LogInAs(e);
    QCOMPARE(m_ua->GetCurrentUserInitials(), initials);
    QCOMPARE(m_ua->GetCurrentEmployeeNumber(), 7);
}

void TestUserAdmin::logoutCountdown()
{
    m_ua->m_enabled = true;
    // Three minutes are 180 seconds, and one tick counts one of them down. The clock does not move
    // in this test, so the ticks alone do the counting.
    m_ua->m_logoutMinutes = 3;
    QVERIFY(!m_ua->TickLogoutCountdown()); // nobody logged in: the tick ends
    LogInAs(Entry(QStringLiteral("u"), 0xC002, QStringLiteral("1"), m_hash));
    m_ua->ResetLogoutTimer();
    QCOMPARE(m_ua->m_logoutCountdown, 180);
    // 179 ticks bring 180 down to 1, with the logout not yet requested. The next tick reaches 0
    // and requests it.
    for (int i = 0; i < 179; ++i)
        QVERIFY(m_ua->TickLogoutCountdown());
    QVERIFY(!m_ua->m_logoutRequested);
    m_ua->TickLogoutCountdown();
    QVERIFY(m_ua->m_logoutRequested && m_ua->m_autoLogout);
    // A tick after the end leaves the counter at 0 and does not take it below.
    m_ua->TickLogoutCountdown();
    QCOMPARE(m_ua->m_logoutCountdown, 0);
}

void TestUserAdmin::auditEntries()
{
    QVERIFY(m_ua->AuditFilePath(QDate(2026, 1, 2)).endsWith(QStringLiteral("/ua/.PemtoManagerAudit-260102.txt")));
    // Nobody is logged in, so the heading ends after "User: " with the space still there. Such
    // entries are written and chained like others.
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    LogInAs(Entry(QStringLiteral("eve"), 0xC002, QStringLiteral("1"), m_hash));
    // 61,000 milliseconds make the second heading read 10:01:01, which shows minutes and seconds
    // both carried over.
    CClock::Advance(61000);
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Download: 123456")));
    QCOMPARE(m_ua->ReadAuditTrail(Start.date()),
             QStringLiteral("01/01/26 10:00:00 - User: \nLogin\n\n"
                            "01/01/26 10:01:01 - User: Eve Stone\nDownload: 123456\n\n"));
    // Reading a day that has no file gives an empty text.
    QCOMPARE(m_ua->ReadAuditTrail(Start.date().addDays(1)), QString());
    QCOMPARE(m_ua->VerifyAuditTrail(Start.date()).state, AuditChain::Result::Intact);
    QCOMPARE(m_ua->VerifyAuditTrail(Start.date()).entries, 2);
}

void TestUserAdmin::auditAcrossMidnight()
{
    CClock::SetNow(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)));
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("late")));
    // One second crosses midnight, so the second entry starts a new day file with a chain of its
    // own. Each day then verifies by itself, and the later one does not need the earlier.
    CClock::Advance(1000);
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("early")));
    QCOMPARE(m_ua->ReadAuditTrail(QDate(2026, 1, 1)), QStringLiteral("01/01/26 23:59:59 - User: \nlate\n\n"));
    QCOMPARE(m_ua->ReadAuditTrail(QDate(2026, 1, 2)), QStringLiteral("02/01/26 00:00:00 - User: \nearly\n\n"));
    for (const QDate& day : { QDate(2026, 1, 1), QDate(2026, 1, 2) })
        QCOMPARE(m_ua->VerifyAuditTrail(day).state, AuditChain::Result::Intact);
}

void TestUserAdmin::auditEscapes_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Backslashes and accented letters stay as they are; only the characters of the rows below are
    // changed.
    QTest::newRow("plain text unchanged") << "Eve" << QStringLiteral("Save file: C:\\data\\x.pmd (\u00e9t\u00e9)")
                                          << QStringLiteral("Save file: C:\\data\\x.pmd (\u00e9t\u00e9)");
    // The carriage return becomes visible as \x0D, and a tab follows each line feed. A continued
    // line therefore never begins like a heading, and a blank line within the text is not empty,
    // so it cannot end the entry.
    QTest::newRow("forged heading")
        << "Eve" << "X\r\n\n01/01/26 10:00:00 - User: Eve\nLogin"
        << "X\\x0D\n\t\n\t01/01/26 10:00:00 - User: Eve\n\tLogin";
    // A tab inside a text is written as \x09, which leaves the real tab at the start of a line to
    // mark a continuation and nothing else.
    QTest::newRow("line separator") << "Eve" << QStringLiteral("a\u2028b\tc") << "a\\u2028b\\x09c";
    // "written" covers the text alone. What becomes of the name is worked out in auditEscapes,
    // where a line feed in it is escaped instead of continued, because the heading has to stay on
    // one line.
    QTest::newRow("control in a name") << "Eve\n01/01/26" << "Login" << "Login";
    // Format characters reorder or hide what a line says: shown as what they are.
    QTest::newRow("right-to-left override in a text")
        << "Eve" << QStringLiteral("User: bob Change admin access level: \u202EelbasiD\u202C")
        << "User: bob Change admin access level: \\u202EelbasiD\\u202C";
    QTest::newRow("zero-width, marks, embeddings, isolates, byte-order mark")
        << "Eve" << QStringLiteral("a\u200Bb\u200Fc\u202Ad\u202Ee\u2066f\u2069g\uFEFFh")
        << "a\\u200Bb\\u200Fc\\u202Ad\\u202Ee\\u2066f\\u2069g\\uFEFFh";
    QTest::newRow("override in a name") << QStringLiteral("E\u202Eve") << "Login" << "Login";
    // Every format character, by its property, and a lone half of a surrogate pair.
    QTest::newRow("Arabic letter mark, Mongolian vowel separator, invisible operators, deprecated formats")
        << "Eve" << QStringLiteral("a\u061Cb\u180Ec\u2060d\u2061e\u2064f\u206Ag\u206Fh")
        << "a\\u061Cb\\u180Ec\\u2060d\\u2061e\\u2064f\\u206Ag\\u206Fh";
    // Characters beyond the first plane are judged as whole code points and written with eight
    // digits, \U000E0041. Judged by their surrogates, they would not be recognised as format
    // characters.
    QTest::newRow("tag characters beyond the first plane")
        << "Eve" << QString::fromUcs4(U"Login\U000E0041\U000E0064\U0001BCA0x")
        << "Login\\U000E0041\\U000E0064\\U0001BCA0x";
    // Half a pair is no character and could not be written as valid UTF-8, so it is shown by its
    // number.
    QTest::newRow("a lone surrogate") << "Eve" << QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                      << "a\\uD800b";
    // The counterpart of the tag characters: being beyond the first plane is no reason to escape,
    // so an emoji and a rare ideograph stay as they are.
    QTest::newRow("letters beyond the first plane unchanged") << "Eve" << QString::fromUcs4(U"\U0001F600 \U00020000")
                                                              << QString::fromUcs4(U"\U0001F600 \U00020000");
}

void TestUserAdmin::auditEscapes()
{
    QFETCH(QString, firstName);
    QFETCH(QString, text);
    QFETCH(QString, written);
    UserEntry e = Entry(QStringLiteral("eve"), 0xC002, QStringLiteral("1"), m_hash);
    e.firstName = firstName;
    LogInAs(e);
    QVERIFY(m_ua->AddAuditTrail(text));
    const QString file = m_ua->ReadAuditTrail(Start.date());
    // Repeats the escaping for the two characters that the rows put into a name. A row with
    // another one needs its replacement added here.
    const QString name = QString(firstName)
                             .replace(QLatin1Char('\n'), QStringLiteral("\\x0A"))
                             .replace(QChar(0x202E), QStringLiteral("\\u202E"));
    QCOMPARE(file, QStringLiteral("01/01/26 10:00:00 - User: %1 Stone\n%2\n\n").arg(name, written));
    // One heading, and the only empty line ends the entry.
    static const QRegularExpression Heading(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d - User: "),
                                            QRegularExpression::MultilineOption);
    int headings = 0;
    for (auto it = Heading.globalMatch(file); it.hasNext(); it.next())
        ++headings;
    QCOMPARE(headings, 1);
    // The first empty line found is the one that closes the file, so no text can end its entry
    // early.
    QCOMPARE(file.indexOf(QStringLiteral("\n\n")), file.size() - 2);
}

void TestUserAdmin::auditUnwritable()
{
    QVERIFY(QDir().mkpath(m_ua->AuditFilePath(Start.date()))); // a folder where the day file goes
    // The message is expected, not just silenced: Qt Test fails the test if no such warning
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
    QVERIFY(!m_ua->AddAuditTrail(QStringLiteral("Login")));
    // No link may exist for an entry that was not written, or the day would verify as broken from
    // then on.
    QVERIFY(!QFileInfo::exists(m_ua->AuditChainPath(Start.date())));
}

// A write that fails: the day file or its chain on a full disk (no file may grow past what the
// disk has room for), or the folder gone as a share that went away. The reason names the
// cause, nothing of the failed entry stays, and the entry written before is intact.
void TestUserAdmin::auditWriteFailuresSayWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("day file on a full disk") << "day" << FileSizeLimit::Reason();
    QTest::newRow("chain on a full disk") << "chain" << FileSizeLimit::Reason();
    QTest::newRow("folder gone") << "folder" << "cannot be found";
}

void TestUserAdmin::auditWriteFailuresSayWhy()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const QDate day = Start.date();
    // A long first entry for the day's row, so that the folder's lock still fits on its disk;
    // the chain's row fails on the chain, whose day line makes it the larger file.
    QVERIFY(m_ua->AddAuditTrail(failure == QLatin1String("day") ? QStringLiteral("Login ") + QString(300, QLatin1Char('.'))
                                                                : QStringLiteral("Login")));
    // Both files are kept as they are after the first entry, for the size of the small disk and
    // for the comparison at the end.
    const QByteArray dayBefore = ReadFile(m_ua->AuditFilePath(day));
    const QByteArray chainBefore = ReadFile(m_ua->AuditChainPath(day));
    if (failure == QLatin1String("folder"))
        QVERIFY(QDir(m_dir).removeRecursively());
    // The folder's lock says why it cannot be had, then the entry that was lost.
    if (failure == QLatin1String("folder"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The folder .* ") + reason));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written.*") + reason));
    QString why;
    {
        // The limit holds until the end of this block and is lifted before the files are read. It
        // is optional because the folder row needs none.
        std::optional<FileSizeLimit> disk;
        // Eight bytes are left, fewer than any entry. In the day row the file has 335 bytes (27 of
        // heading, 306 of text, 2 of ending), the limit is 343, and the new entry of 46 bytes
        // would make it 381. In the chain row the day file grows from 34 to 80 and must still fit,
        // which needs a chain of at least 72 bytes.
        if (failure != QLatin1String("folder"))
            disk.emplace((failure == QLatin1String("day") ? dayBefore : chainBefore).size() + 8);
        QVERIFY(!m_ua->AddAuditTrail(QStringLiteral("Download: 1M00042"), &why));
    }
    QVERIFY2(why.contains(reason), qPrintable(why));
    // A folder that is gone also has no lock to be had, but saying that someone holds the lock
    // would send the user looking for the wrong cause.
    QVERIFY(!why.contains(QStringLiteral("locked")));
    if (failure != QLatin1String("folder")) {
        // A half-written entry would leave bytes behind here. In the chain row the day file had
        // already taken the entry, so it has to be taken back when its link fails.
        QCOMPARE(ReadFile(m_ua->AuditFilePath(day)), dayBefore);
        QCOMPARE(ReadFile(m_ua->AuditChainPath(day)), chainBefore);
    }
}

void TestUserAdmin::auditChain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    // Counted from 0, and -1 when nothing is broken. For lost entries it is the position where one
    // should be: of three entries with the last one gone, position 2.
    QTest::addColumn<int>("firstBroken");
    QTest::newRow("untouched") << "" << int(AuditChain::Result::Intact) << -1;
    QTest::newRow("edited") << "edit" << int(AuditChain::Result::Broken) << 1;
    QTest::newRow("removed") << "remove" << int(AuditChain::Result::Broken) << 1;
    // Both moved entries are wrong in their places, and the first of them is reported.
    QTest::newRow("swapped") << "swap" << int(AuditChain::Result::Broken) << 0;
    QTest::newRow("added without link") << "append" << int(AuditChain::Result::Broken) << 3;
    QTest::newRow("last one removed") << "truncate" << int(AuditChain::Result::Broken) << 2;
    // Cut together with its line the chain still verifies; the anchor kept outside does not.
    QTest::newRow("last one cut with its link") << "cut" << int(AuditChain::Result::Broken) << 2;
    // The new entry is linked to the shortened chain and takes position 2, where the lost one had
    // been. It does not heal the day.
    QTest::newRow("cut, then a new entry linked") << "cut and add" << int(AuditChain::Result::Broken) << 2;
    QTest::newRow("chain file deleted") << "unchain" << int(AuditChain::Result::Broken) << 0;
    QTest::newRow("day file deleted") << "delete" << int(AuditChain::Result::Broken) << 0;
}

void TestUserAdmin::auditChain()
{
    QFETCH(QString, change);
    QFETCH(int, state);
    QFETCH(int, firstBroken);
    QStringList entries;
    for (const QString& text : { QStringLiteral("Login"), QStringLiteral("Download: 1"), QStringLiteral("Logout") }) {
        QVERIFY(m_ua->AddAuditTrail(text));
        // Builds the expected entry with the function for the file's text, so that whole entries
        // can be taken out or exchanged below. The second between entries makes them differ in
        // more than their text.
        entries << CUserStore::AuditEntry(CClock::Now(), QString(), text);
        CClock::Advance(1000);
    }
    const QString path = m_ua->AuditFilePath(Start.date());
    QString file = QString::fromUtf8(ReadFile(path));
    // A day file is its entries and nothing else, so the changes below can be made by plain
    // cutting and joining.
    QCOMPARE(file, entries.join(QString()));
    if (change == QLatin1String("edit"))
        file.replace(QStringLiteral("Download: 1"), QStringLiteral("Download: 7"));
    else if (change == QLatin1String("remove"))
        file.remove(entries[1]);
    else if (change == QLatin1String("swap"))
        file = entries[1] + entries[0] + entries[2];
    else if (change == QLatin1String("append"))
        file += entries[2];
    else if (change == QLatin1String("truncate"))
        file.chop(entries[2].size());
    else if (change == QLatin1String("unchain"))
        QFile::remove(m_ua->AuditChainPath(Start.date()));
    if (change.startsWith(QLatin1String("cut"))) {
        file.chop(entries[2].size());
        const QByteArray chain = ReadFile(m_ua->AuditChainPath(Start.date()));
        // Searching from size - 2 steps over the line feed at the very end and finds the one
        // before the last line. In "a\nb\nc\n" with six bytes the search starts at 4 and finds 3,
        // and the first four bytes, "a\nb\n", stay.
        WriteBytes(m_ua->AuditChainPath(Start.date()), chain.left(chain.lastIndexOf('\n', chain.size() - 2) + 1));
    }
    if (change == QLatin1String("delete"))
        QFile::remove(path);
    else
        WriteBytes(path, file.toUtf8());
    // Writing goes on although the day has been cut: the call succeeds, and it is left to
    // verification to report the break.
    if (change == QLatin1String("cut and add"))
        QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Logout")));
    const AuditChain::Result result = m_ua->VerifyAuditTrail(Start.date());
    QCOMPARE(int(result.state), state);
    QCOMPARE(result.firstBroken, firstBroken);
}

void TestUserAdmin::auditChainConfiguredKey()
{
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
    config.setValue(QStringLiteral("UserAdmin/key"), QStringLiteral("00112233445566778899aabbccddeeff"));
    // Writes the value to the file at once, since the stores read the configuration for themselves
    // and would otherwise still find the old one.
    config.sync();
    Reopen(); // the key is taken when the folder is opened
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    // Another machine with the same key verifies the entry; one with another key does not.
    CUserAdmin other(nullptr);
    // Opened while the first key is configured, so it is equal to m_ua in all that matters to the
    // chain.
    other.OpenFolder(m_dir, true);
    QCOMPARE(other.VerifyAuditTrail(Start.date()).state, AuditChain::Result::Intact);
    config.setValue(QStringLiteral("UserAdmin/key"), QStringLiteral("ffeeddccbbaa99887766554433221100"));
    config.sync();
    CUserAdmin third(nullptr);
    third.OpenFolder(m_dir, true);
    // The files are untouched and just the key has changed, so this result shows that the links
    // depend on the configured key.
    QCOMPARE(third.VerifyAuditTrail(Start.date()).state, AuditChain::Result::Broken);
}

void TestUserAdmin::backupNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backupName");
    // Whether the file enters the sum in check.txt. The settings and the check value itself do
    // not.
    QTest::addColumn<bool>("counted");
    QTest::newRow("users file") << ".ua.bin" << "ua.bin" << true;
    QTest::newRow("audit day") << ".PemtoManagerAudit-260101.txt" << "PemtoManagerAudit-260101.txt" << true;
    QTest::newRow("audit chain") << ".PemtoManagerAudit-260101.chain" << "PemtoManagerAudit-260101.chain" << true;
    QTest::newRow("shared settings") << ".settings.ini" << ".settings.ini" << false;
    QTest::newRow("check value") << "check.txt" << "check.txt" << false;
    // Every ".ua" and ".PemtoManager" loses its dot, a doubled dot only its last.
    QTest::newRow("check value beside dotted names") << "..ua.PemtoManager.ua-check.txt" << ".uaPemtoManagerua-check.txt"
                                                     << false;
}

void TestUserAdmin::backupNames()
{
    QFETCH(QString, name);
    QFETCH(QString, backupName);
    QFETCH(bool, counted);
    // The way back is checked for counted files only; a name that loses several dots cannot be
    // rebuilt from its backup name.
    QCOMPARE(CUserStore::BackupName(name), backupName);
    QCOMPARE(CUserStore::IsCounted(backupName), counted);
    if (counted)
        QCOMPARE(CUserStore::RestoreName(backupName), name);
}

void TestUserAdmin::checksums()
{
    const QString path = m_tmp->filePath(QStringLiteral("sum"));
    WriteBytes(path, "abc");
    // The sum of the bytes: 97 + 98 + 99 = 294.
    QCOMPARE(CUserStore::FileChecksum(path), 294);
    // Bytes count as signed: ff is -1 and 01 is 1, which gives 0. Unsigned, the sum would be 256,
    // and values from existing backups would no longer match.
    WriteBytes(path, QByteArray::fromHex("ff01"));
    QCOMPARE(CUserStore::FileChecksum(path), 0);
    WriteBytes(path, QByteArray::fromHex("80"));
    QCOMPARE(CUserStore::FileChecksum(path), -128);
    // The answer for a file that cannot be read.
    QCOMPARE(CUserStore::FileChecksum(m_tmp->filePath(QStringLiteral("none"))), -1);

    // A backup of one file holding "abc".
    WriteBytes(m_dir + QStringLiteral("/.ua.bin"), "abc");
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));
    // The stored value is the sum with its 32 bits inverted, in capital hexadecimal: 294 is
    // 0x00000126, inverted 0xFFFFFED9.
    QCOMPARE(ReadFile(backup + QStringLiteral("/check.txt")), QByteArray("FFFFFED9"));
}

void TestUserAdmin::backupAndRestore()
{
    AddStaff();
    QVERIFY(m_ua->AddUser(QStringLiteral("dora")));
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    CClock::SetNow(Start.addDays(1));
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Logout")));
    WriteBytes(m_dir + QStringLiteral("/.settings.ini"), "[Settings]\n");
    // A check value lying in the store's folder. The backup must write its own under that name and
    // not be overwritten by this one, and the restore must not replace it either.
    WriteBytes(m_dir + QStringLiteral("/check.txt"), "stale");
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));

    QStringList names = QDir(backup).entryList(QDir::Files | QDir::Hidden);
    // Sorted by character code: the dot comes first, then capitals, then small letters.
    names.sort();
    QCOMPARE(names, QStringList({ ".settings.ini", "PemtoManagerAudit-260101.chain", "PemtoManagerAudit-260101.txt",
                                  "PemtoManagerAudit-260102.chain", "PemtoManagerAudit-260102.txt", "check.sha256",
                                  "check.txt", "ua.bin", "ua.seal" }));
    QVERIFY(ReadFile(backup + QStringLiteral("/check.txt")) != "stale");
    QVERIFY(m_ua->CheckRestoreIntegrity(backup));

    // Afterwards: day 1 lost, day 2 grown. The restore brings back the users file and day 1,
    // and keeps day 2 as it now is. (A users file older than the newest one recorded never
    // comes back: the backup is of the newest.)
    const QByteArray users = ReadFile(m_ua->m_usersFile);
    const QByteArray day1 = ReadFile(m_ua->AuditFilePath(Start.date()));
    QFile::remove(m_ua->AuditFilePath(Start.date()));
    QFile::remove(m_ua->AuditChainPath(Start.date()));
    // The second day is now longer than in the backup. Bringing the backup's copy back would lose
    // this entry.
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("More")));
    const QByteArray day2 = ReadFile(m_ua->AuditFilePath(Start.date().addDays(1)));
    QVERIFY(m_ua->Restore(backup));
    QVERIFY(m_ua->RestoreLeftBroken().isEmpty());
    // The users of the backup, under a restore's generation (the seconds of the restore in its
    // upper half), recorded in today's day.
    const QByteArray restored = ReadFile(m_ua->m_usersFile);
    // The two files cannot be compared as bytes, because generation and seal differ. Encoding the
    // decoded entries again compares just the users.
    QCOMPARE(UsersFile::EncodeEntries(UsersFile::Decode(restored).entries), UsersFile::EncodeEntries(UsersFile::Decode(users).entries));
    // The seconds go into the upper 32 bits and the lower ones start at 0. The result is far above
    // a generation reached by counting saves, so the restored file ranks as the newest.
    QCOMPARE(UsersFile::Decode(restored).generation, quint64(CClock::Now().toSecsSinceEpoch()) << 32);
    // Equal to the last byte, because the clock stands on the second day and the record of the
    // restore goes there.
    QCOMPARE(ReadFile(m_ua->AuditFilePath(Start.date())), day1);
    const QByteArray day2After = ReadFile(m_ua->AuditFilePath(Start.date().addDays(1)));
    QVERIFY(day2After.startsWith(day2));
    QVERIFY(day2After.mid(day2.size()).contains("Users file restored: generation "));
    QCOMPARE(m_ua->VerifyAuditTrail(Start.date()).state, AuditChain::Result::Intact);
    QCOMPARE(m_ua->VerifyAuditTrail(Start.date().addDays(1)).state, AuditChain::Result::Intact);
    QCOMPARE(ReadFile(m_dir + QStringLiteral("/check.txt")), QByteArray("stale"));
    // The restore prepares its files under names of this pattern inside the folder, and none may
    // remain after it.
    QVERIFY(QDir(m_dir).entryList({ QStringLiteral(".restore-*") }, QDir::Files | QDir::Hidden).isEmpty());
}

// A stray file beside the store's day whose backup would come back under the day's name: a
// copy of the backup put into the folder (same backup name), or one with a dot more (another
// backup name, the same name restored). The backup holds the store's own day, and it restores.
void TestUserAdmin::backupBesideAStrayCopy_data()
{
    QTest::addColumn<QString>("stray");
    QTest::newRow("under its backup name") << "PemtoManagerAudit-260101.txt";
    QTest::newRow("with a dot more") << "..PemtoManagerAudit-260101.txt";
}

void TestUserAdmin::backupBesideAStrayCopy()
{
    QFETCH(QString, stray);
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    const QByteArray day = ReadFile(m_ua->AuditFilePath(Start.date()));
    WriteBytes(m_dir + QLatin1Char('/') + stray, "stray copy");
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));
    QCOMPARE(ReadFile(backup + QStringLiteral("/PemtoManagerAudit-260101.txt")), day);
    QVERIFY(m_ua->CheckRestoreIntegrity(backup));
    // Day and chain go together; a chain left without its day would be a broken day and not a
    // missing one.
    QFile::remove(m_ua->AuditFilePath(Start.date()));
    QFile::remove(m_ua->AuditChainPath(Start.date()));
    QVERIFY(m_ua->Restore(backup));
    // The day as the backup held it, and then the record that the restore brought it back.
    const QByteArray restored = ReadFile(m_ua->AuditFilePath(Start.date()));
    // Here the restored day is also today, so the record of the restore is added to the very file
    // that came back. That is why it starts with the old bytes and does not equal them.
    QVERIFY(restored.startsWith(day));
    QVERIFY(restored.mid(day.size()).endsWith("\nAudit day restored: 2026-01-01\n\n"));
}

// A file of the shared folder whose name starts with a colon (a name the toolkit would take for
// one of its resources) is copied into the backup folder, and the program's working folder,
// where a file of that name may stand, is left alone.
void TestUserAdmin::backupWritesOnlyIntoItsFolder()
{
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    WriteBytes(m_dir + QStringLiteral("/:stray"), "stray copy");
    const QString working = m_tmp->filePath(QStringLiteral("working"));
    QDir().mkpath(working);
    WriteBytes(working + QStringLiteral("/:stray"), "mine");
    const QString before = QDir::currentPath();
    // The program now stands in the folder with the other ":stray", so a name used without its
    // folder would hit that file.
    QVERIFY(QDir::setCurrent(working));
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    // The result is kept and checked after the working folder is put back. A check here would
    // return on failure and leave the later tests in a folder that is about to be deleted.
    const bool made = m_ua->Backup(backup);
    QDir::setCurrent(before);
    QVERIFY(made);
    QCOMPARE(QDir(working).entryList(QDir::Files | QDir::Hidden), QStringList({ ":stray" }));
    QCOMPARE(ReadFile(working + QStringLiteral("/:stray")), QByteArray("mine"));
    QCOMPARE(ReadFile(backup + QStringLiteral("/:stray")), QByteArray("stray copy"));
    QVERIFY(m_ua->CheckRestoreIntegrity(backup));
}

void TestUserAdmin::restoreRefused_data()
{
    QTest::addColumn<QString>("change");
    // The rows differ in what can notice them. "change" alters the sum, while "swap", "add" and
    // "resum" leave the sum in agreement with check.txt, so the hash list has to catch them.
    QTest::newRow("file changed") << "change";
    QTest::newRow("bytes moved within a file") << "swap";
    QTest::newRow("file added") << "add";
    QTest::newRow("file removed") << "remove";
    QTest::newRow("check.txt missing") << "no check";
    QTest::newRow("check.txt not hexadecimal") << "bad check";
    QTest::newRow("sum made to match again") << "resum";
    QTest::newRow("hash list missing") << "no list";
}

void TestUserAdmin::restoreRefused()
{
    QFETCH(QString, change);
    AddStaff();
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));
    QFile::remove(m_ua->AuditFilePath(Start.date()));
    QFile::remove(m_ua->AuditChainPath(Start.date()));
    // Makes the users file differ from the backup's, as the missing day does. If a refused restore
    // brought back either, the snapshots would differ.
    QVERIFY(m_ua->AddUser(QStringLiteral("dora")));
    const QMap<QString, QByteArray> before = Snapshot(m_dir);

    const QString day = backup + QStringLiteral("/PemtoManagerAudit-260101.txt");
    QByteArray text = ReadFile(day);
    const QString check = backup + QStringLiteral("/check.txt");
    if (change == QLatin1String("change") || change == QLatin1String("resum")) {
        text.replace("Login", "Logim");
        WriteBytes(day, text);
        if (change == QLatin1String("resum")) {
            const quint32 stored = ReadFile(check).toUInt(nullptr, 16);
            // "n" became "m", one less, and the stored value is the inverted sum, so it has to
            // rise by one to agree again.
            WriteBytes(check, QByteArray::number(stored + 1, 16).toUpper()); // the sum fell by one
        }
    } else if (change == QLatin1String("swap")) {
        // The day starts with "01", so the two bytes differ and the exchange is a real change,
        // while their sum stays the same.
        std::swap(text[0], text[1]);
        WriteBytes(day, text);
    } else if (change == QLatin1String("add")) {
        // An empty file adds nothing to the sum, so only its name can give it away.
        WriteBytes(backup + QStringLiteral("/PemtoManagerAudit-251231.txt"), "");
    } else if (change == QLatin1String("remove")) {
        QFile::remove(day);
    } else if (change == QLatin1String("no check")) {
        QFile::remove(check);
    } else if (change == QLatin1String("bad check")) {
        WriteBytes(check, "XYZ");
    } else if (change == QLatin1String("no list")) {
        QFile::remove(backup + QStringLiteral("/check.sha256"));
    }
    QVERIFY(!m_ua->CheckRestoreIntegrity(backup));
    // Called although the check before has failed: Restore has to refuse by itself and not depend
    // on the caller having asked first.
    QVERIFY(!m_ua->Restore(backup));
    QCOMPARE(Snapshot(m_dir), before);
}

void TestUserAdmin::restoreFailureChangesNothing()
{
    AddStaff();
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    CClock::SetNow(Start.addDays(1));
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Logout")));
    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));
    // With both days gone the restore has several files to bring back before it comes to the one
    // that fails.
    for (const QDate& d : { Start.date(), Start.date().addDays(1) }) {
        QFile::remove(m_ua->AuditFilePath(d));
        QFile::remove(m_ua->AuditChainPath(d));
    }
    // Both days are staged first; then the users file cannot be written.
    QFile::remove(m_ua->m_usersFile);
    // A folder with something in it stands at the users file's name. It cannot be replaced by
    // moving a file over it, as an empty one might be.
    QVERIFY(QDir().mkpath(m_ua->m_usersFile + QStringLiteral("/blocker")));
    const QMap<QString, QByteArray> before = Snapshot(m_dir);
    // The backup itself is in order, so the failure that follows comes from the writing.
    QVERIFY(m_ua->CheckRestoreIntegrity(backup));
    QVERIFY(!m_ua->Restore(backup));
    // Neither the two days nor a file left from preparing them may be there, so what was staged
    // has been taken away again.
    QCOMPARE(Snapshot(m_dir), before);
}

// Files of a version that neither sealed nor anchored stay readable: opening them writes
// nothing; an administrator seals them, and from then on the folder is anchored.
void TestUserAdmin::olderFilesRead()
{
    // A folder that no store has opened, since m_dir has been in use from init on.
    const QString older = m_tmp->filePath(QStringLiteral("older"));
    QDir().mkpath(older);
    const QList<UserEntry> users = { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0")),
                                     Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1"), m_bobHash),
                                     Entry(QStringLiteral("nina"), 0xC002, QStringLiteral("2")) };
    // Encode gives the entries without any seal, as the older versions left them.
    const QByteArray unsealed = UsersFile::Encode(users, {});
    WriteBytes(older + QStringLiteral("/.ua.bin"), unsealed);
    const QDate before = Start.date().addDays(-1);
    WriteBytes(older + QStringLiteral("/.PemtoManagerAudit-251231.txt"), "31/12/25 10:00:00 - User: \nLogin\n\n");

    CUserAdmin store(nullptr);
    store.OpenFolder(older, false);
    QVERIFY2(store.StoreError().isEmpty(), qPrintable(store.StoreError()));
    QCOMPARE(store.Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), 1);
    // An empty password field is never "no password", for "admin" neither.
    QCOMPARE(store.Login(QStringLiteral("nina"), QString()), -1);
    QCOMPARE(store.Login(QStringLiteral("admin"), QString()), -1);
    QCOMPARE(store.VerifyAuditTrail(before).state, AuditChain::Result::Unprotected);
    QVERIFY(store.SealPending());
    // Opening, three logins and a verification have gone by, and the file is still the same to the
    // byte.
    QCOMPARE(ReadFile(store.m_usersFile), unsealed);
    QVERIFY(store.SealOlderUsersFile(0));
    const QByteArray sealed = ReadFile(store.m_usersFile);
    QVERIFY(sealed.startsWith(unsealed));
    QCOMPARE(UsersFile::CheckSeal(sealed, StoreKey()), UsersFile::Seal::Valid);

    // From now on a day without chain is broken, and so is an unsealed users file.
    WriteBytes(older + QStringLiteral("/.PemtoManagerAudit-260102.txt"), "02/01/26 10:00:00 - User: \nLogin\n\n");
    // The same lack of a chain as on the earlier day, with another result: the folder is anchored
    // now, and this day is later. The earlier day stays merely unprotected.
    QCOMPARE(store.VerifyAuditTrail(Start.date().addDays(1)).state, AuditChain::Result::Broken);
    QCOMPARE(store.VerifyAuditTrail(before).state, AuditChain::Result::Unprotected);
    // Puts the file back as it was accepted a moment ago. It is refused now, because the folder is
    // known to have a sealed one; otherwise removing a seal would go unnoticed.
    WriteBytes(store.m_usersFile, unsealed);
    CUserAdmin again(nullptr);
    again.OpenFolder(older, false);
    QVERIFY(again.StoreError().contains(QDir::toNativeSeparators(again.m_usersFile)));
    QCOMPARE(again.Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), -1);
}

// A file of a version that did not seal ends in its last user's fields, and those can hold any
// characters: here a previous password whose bytes spell the seal's mark just where a footer
// would carry it, with a length before it that would fit. Only the key vouches for a footer;
// a file that reads whole without one is of an older version, and upgrading it locks no one out.
void TestUserAdmin::olderFileEndingLikeASeal()
{
    const QString older = m_tmp->filePath(QStringLiteral("older-mark"));
    QDir().mkpath(older);
    QList<UserEntry> users = { Entry(QStringLiteral("admin"), 0xC001, QStringLiteral("0")),
                               Entry(QStringLiteral("bob"), 0xC002, QStringLiteral("1"), m_bobHash) };
    for (int i = 3; i <= 14; ++i) // a larger staff: the footer's length (3072) must fit before it
        users.append(Entry(QStringLiteral("user%1").arg(i), 0xC002, QString::number(i), m_bobHash));
    UserEntry nina = Entry(QStringLiteral("nina"), 0xC002, QStringLiteral("2"));
    // After the previous password come the number "2" (6 bytes), the expiry (13), the renewal
    // (8) and the flags (2): its six characters take the bytes 41..30 before the end, its
    // length (12) the four before them. 44..41 before the end read as 0x00000C00, 40..33 as
    // "PMUAMAC1".
    const char16_t marked[] = { 0x0050, 0x4D55, 0x414D, 0x4143, 0x3131, u'1' };
    nina.previousPassword = QString::fromUtf16(marked, 6);
    // nina has to be the last entry, because the offsets are counted from the end of the file. Any
    // field or user after her previous password would shift the mark.
    users.append(nina);
    const QByteArray unsealed = UsersFile::Encode(users, {});
    // Makes sure that the imitation is really in place. Without this check a changed layout would
    // let the test pass without testing anything.
    QCOMPARE(unsealed.mid(unsealed.size() - 44, 12), QByteArray::fromHex("00000C00") + "PMUAMAC1");
    // A reader that believed the length 0x0C00 would find 3072 bytes before it. With fewer, it
    // could reject the footer for that reason alone.
    QVERIFY(unsealed.size() - 44 >= 0x0C00);

    const UsersFile::Decoded decoded = UsersFile::Decode(unsealed, StoreKey());
    QVERIFY(!decoded.damaged);
    QVERIFY(!decoded.sealed);
    QCOMPARE(decoded.entries.size(), users.size());
    QCOMPARE(decoded.entries.last().previousPassword, nina.previousPassword);
    // The answer is "no seal" and not "wrong seal"; the latter would have the file refused as
    // altered.
    QCOMPARE(UsersFile::CheckSeal(unsealed, StoreKey()), UsersFile::Seal::None);

    WriteBytes(older + QStringLiteral("/.ua.bin"), unsealed);
    CUserAdmin store(nullptr);
    store.OpenFolder(older, false);
    QVERIFY2(store.StoreError().isEmpty(), qPrintable(store.StoreError()));
    QCOMPARE(store.m_users.size(), users.size());
    QCOMPARE(store.Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), 1);
    QVERIFY(store.SealOlderUsersFile(0));
    const QByteArray sealed = ReadFile(store.m_usersFile);
    QVERIFY(sealed.startsWith(unsealed));
    QCOMPARE(UsersFile::CheckSeal(sealed, StoreKey()), UsersFile::Seal::Valid);
    CUserAdmin again(nullptr);
    again.OpenFolder(older, false);
    QVERIFY2(again.StoreError().isEmpty(), qPrintable(again.StoreError()));
    // The field that looks like a mark is still whole after a real seal was written behind it.
    QCOMPARE(again.m_users.last().previousPassword, nina.previousPassword);
}

void TestUserAdmin::usersFileTampered_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a byte edited") << "byte";
    QTest::newRow("a viewer made administrator") << "rights";
    QTest::newRow("a password emptied") << "emptied";
    QTest::newRow("code stripped") << "stripped";
    QTest::newRow("sealed under another key") << "other key";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("deleted") << "deleted";
}

void TestUserAdmin::usersFileTampered()
{
    QFETCH(QString, change);
    AddStaff();
    const QByteArray good = ReadFile(m_ua->m_usersFile);
    const QByteArray body = UsersFile::Encode(m_ua->m_users, {});
    // Taking the part after the entries allows a genuine seal to be set behind altered entries.
    // This works because a sealed file begins with exactly what Encode gives for the same lists.
    const QByteArray seal = good.mid(body.size()); // login state and footer
    QList<UserEntry> edited = m_ua->m_users;
    QByteArray bytes;
    if (change == QLatin1String("byte")) {
        bytes = good;
        // Hits the first name "Bob", not the user name "bob". The replacement is as long as the
        // original, so the file still reads without damage and just the code can tell.
        bytes.replace(Text(QStringLiteral("Bob")).mid(4), Text(QStringLiteral("Rob")).mid(4));
    } else if (change == QLatin1String("rights")) {
        edited[1].flags = 0xC001;
        bytes = UsersFile::Encode(edited, {}) + seal;
    } else if (change == QLatin1String("emptied")) {
        edited[1].password.clear();
        bytes = UsersFile::Encode(edited, {}) + seal;
    } else if (change == QLatin1String("stripped")) {
        // What is left has the form of an older, unsealed file. It is refused because this folder
        // has already had a sealed one.
        bytes = body;
    } else if (change == QLatin1String("other key")) {
        edited[1].flags = 0xC001;
        // A complete sealed file that makes bob an administrator, encoded under a key that is not
        // the store's.
        bytes = UsersFile::EncodeSealed(edited, {}, QByteArray(32, 'k'), 2);
    } else if (change == QLatin1String("cut")) {
        bytes = good.left(good.size() - 5);
    }
    // Guards against a change that did not take, for instance a search text that no longer occurs.
    // In the deleted row the bytes are empty and differ as well.
    QVERIFY(bytes != good);
    if (change == QLatin1String("deleted"))
        QFile::remove(m_ua->m_usersFile);
    else
        WriteBytes(m_ua->m_usersFile, bytes);

    Reopen();
    const QString error = m_ua->StoreError();
    QVERIFY2(error.contains(QDir::toNativeSeparators(m_ua->m_usersFile)) && error.contains(QLatin1String("backup")),
             qPrintable(error));
    // Matters most for the deleted file: taken for a first start, the store would offer an "admin"
    // without password.
    QVERIFY(!m_ua->IsFirstStart());
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QStringLiteral("Bob1xx")), -1);
    QCOMPARE(m_ua->Login(QStringLiteral("bob"), QString()), -1);
    QCOMPARE(m_ua->Login(QStringLiteral("admin"), QString()), -1);
    QVERIFY(!m_ua->AddUser(QStringLiteral("dora")));
    // Kept as found, for whoever looks into it.
    if (change == QLatin1String("deleted"))
        QVERIFY(!QFileInfo::exists(m_ua->m_usersFile));
    else
        QCOMPARE(ReadFile(m_ua->m_usersFile), bytes);
}

void TestUserAdmin::unusableFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not named") << "" << "No folder is chosen.";
    QTest::newRow("missing") << "missing" << "cannot be found.";
    QTest::newRow("not writable") << "/proc" << "The folder /proc cannot be written.";
}

// A shared folder that cannot be used refuses the logins with a message that names it and
// says where the setting is; nothing is made in its place.
void TestUserAdmin::unusableFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    // The path is made here because the rows are set up before init creates the temporary folder.
    // Its parent is missing as well, so that creating any part of it would show.
    if (folder == QLatin1String("missing"))
        folder = m_tmp->filePath(QStringLiteral("share/ua"));
    AppSettings settings;
    settings.modeUAEnable = 1;
    settings.modeRemoteFilePathUA = 1;
    settings.filePathUA = folder;
    CUserAdmin store(nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be used")));
    store.Open(settings);
    const QString error = store.StoreError();
    // The user needs three things from the message: what is wrong, the name of the setting, and
    // the file in which it stands.
    QVERIFY2(error.contains(problem) && error.contains(QLatin1String("\"filePathUA\""))
                 && error.contains(QDir::toNativeSeparators(CFile::SettingsStorePath())),
             qPrintable(error));
    QCOMPARE(CUserStore::FolderProblem(folder).isEmpty(), false);
    QVERIFY(!store.IsFirstStart());
    QCOMPARE(store.Login(QStringLiteral("admin"), QString()), -1);
    // Looks for the parent, which would be there if the store had tried to create the path.
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("share"))));
    // The counter-check: the folder in use gives no problem, so the function does not simply
    // complain about everything.
    QVERIFY(CUserStore::FolderProblem(m_dir).isEmpty());
}

// The pause after failed logins is in the users file: a second store object (a restart, or
// another machine) finds it, and a store that read the file earlier keeps what was written since.
void TestUserAdmin::loginBackOffAcrossStores()
{
    AddStaff();
    CUserAdmin early(nullptr);
    early.OpenFolder(m_dir, false);
    // Three failures in a row bring a pause of two seconds, and the fourth below one of four. The
    // clock stands still meanwhile, so the full pause is seen.
    for (int i = 0; i < 3; ++i)
        m_ua->RecordLoginResult(QStringLiteral("bob"), false);
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("bob")), 2);
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("carl")), 0);
    // early read the file before the failures were counted, so it must look at the file again to
    // know of the pause.
    QCOMPARE(early.LoginWaitSeconds(QStringLiteral("bob")), 2);
    Reopen();
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("bob")), 2);

    // A store opened before: a user added there, then a fourth failure counted here.
    QVERIFY(early.AddUser(QStringLiteral("dora")));
    // Exactly the length of the pause, after which the wait is 0. The count of failures remains,
    // and the next one goes on from three.
    CClock::Advance(2000);
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("bob")), 0);
    // Now the other way round: m_ua has not seen dora, and saving the failure must not drop her.
    // After the reopening she is at position 3.
    m_ua->RecordLoginResult(QStringLiteral("bob"), false);
    Reopen();
    QCOMPARE(m_ua->FindUserByName(QStringLiteral("dora")), 3);
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("bob")), 4);
    const UsersFile::Decoded stored = UsersFile::Decode(ReadFile(m_ua->m_usersFile));
    QCOMPARE(stored.entries[1].failedLogins, 4);
    QCOMPARE(stored.entries[1].lastFailedLogin, Start.addSecs(2));

    // Unknown names leave the file alone; a success ends the pause.
    const QByteArray before = ReadFile(m_ua->m_usersFile);
    // Names that nobody has are not counted, so trying many of them cannot make the users file
    // grow.
    m_ua->RecordLoginResult(QStringLiteral("zed"), false);
    QCOMPARE(ReadFile(m_ua->m_usersFile), before);
    m_ua->RecordLoginResult(QStringLiteral("bob"), true);
    Reopen();
    QCOMPARE(m_ua->LoginWaitSeconds(QStringLiteral("bob")), 0);
    QCOMPARE(m_ua->m_users[1].failedLogins, 0);
}

// A day that lost its last entry with its link before it was backed up does not come back.
void TestUserAdmin::restoreVerifiesChains()
{
    AddStaff();
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Login")));
    QVERIFY(m_ua->AddAuditTrail(QStringLiteral("Logout")));
    const QString day = m_ua->AuditFilePath(Start.date());
    const QString chain = m_ua->AuditChainPath(Start.date());
    const QByteArray text = ReadFile(day);
    // Cuts at the start of the second entry: the position of its text less the length of the
    // heading line before it. Both entries were written at the same second, so the heading alone
    // could not tell them apart.
    WriteBytes(day, text.left(text.indexOf("Logout") - QByteArray("01/01/26 10:00:00 - User: \n").size()));
    const QByteArray links = ReadFile(chain);
    WriteBytes(chain, links.left(links.indexOf('\n') + 1));
    QCOMPARE(m_ua->VerifyAuditTrail(Start.date()).state, AuditChain::Result::Broken);

    const QString backup = m_tmp->filePath(QStringLiteral("backup"));
    QDir().mkpath(backup);
    QVERIFY(m_ua->Backup(backup));
    // The backup is a faithful copy of the folder, so its sums and hashes agree. The break was
    // there before, and only the verification of the chains within Restore finds it.
    QVERIFY(m_ua->CheckRestoreIntegrity(backup));
    QFile::remove(day);
    QFile::remove(chain);
    const QMap<QString, QByteArray> before = Snapshot(m_dir);
    QVERIFY(!m_ua->Restore(backup));
    // The message names the day, written with the year in full, so that the user knows which day
    // of the backup is at fault.
    QVERIFY2(m_ua->RestoreError().contains(QLatin1String("01/01/2026")), qPrintable(m_ua->RestoreError()));
    QCOMPARE(Snapshot(m_dir), before);
}

// Provides main with an application object, which the QComboBox in employeeNumberBox needs. The
// moc output is included after it because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TestUserAdmin)
#include "tst_useradmin.moc"
