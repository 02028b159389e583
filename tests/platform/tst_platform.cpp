/*
 * Runs the platform layer against real files: the list of drives, writes to a logger's drive,
 * uncached reads, sealed secrets, whole-file writes, the URL opener and the HTTPS fixture.
 * Simulated drives are folders registered with CDriveProvider, and CDriveWriter consults that same
 * list when it has to make a new file, so a test registers its folder first. The drive list, the
 * volume source, the URL handler and the write observers are shared by the whole process. For that
 * reason init() resets the drives before each test, and a test that installs one of the others
 * takes it out again.
 */
#include "base/programtitle.h"
#include "platform/cdriveprovider.h"
#include "platform/cdrivewriter.h"
#include "platform/cfilewriter.h"
#include "platform/csecretstore.h"
#include "platform/cuncachedfile.h"
#include "platform/curlopener.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The volume of a logger whose drive is labelled "LOGGER", with its files in the root and in
// "SYSTEM".
const CDriveWriter::Volume kLoggerVolume { { QStringLiteral("LOGGER") }, { QStringLiteral("SYSTEM") } };
} // namespace

// QtTest calls the private slots in the order they are declared, and a slot's "_data" partner
// first, to fill its table of rows. A failed QVERIFY or QCOMPARE returns from the slot at once, so
// the lines after it do not run. Anything that must be undone even then needs a guard, a scope or
// init().
class TestPlatform : public QObject
{
    Q_OBJECT

private:
    // Gives bytes that depend on their position: 3, 10, 17 and so on, with 255 at index 36
    // wrapping to 6 at index 37. As 7 is odd, 256 bytes in a row hold each value once, so dropped
    // or shifted bytes show up in a comparison.
    static QByteArray Pattern(int size)
    {
        // The loop writes each byte, so the uninitialized contents are never seen; a size of 0
        // gives an empty array.
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            data[i] = char((i * 7 + 3) & 0xFF);
        return data;
    }

private slots:
    // QtTest runs this before each test function and again before each data row. With the system's
    // drives off, the volumes mounted on the test machine cannot upset the exact counts the tests
    // expect.
    void init()
    {
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    void drivesAreSortedAndCarryLabels()
    {
        // Both drives are listed as soon as they are constructed. The fixture picks their root
        // paths, so either may come first in the list; the labels are therefore sorted before they
        // are compared.
        CSimLoggerDrive b(QStringLiteral("P1LCD"));
        CSimLoggerDrive a(QStringLiteral("OTHER"));
        const QList<DriveInfo> drives = CDriveProvider::Drives();
        QCOMPARE(drives.size(), 2);
        QVERIFY(drives[0].rootPath < drives[1].rootPath);
        QStringList labels { drives[0].label, drives[1].label };
        labels.sort();
        QCOMPARE(labels, (QStringList { QStringLiteral("OTHER"), QStringLiteral("P1LCD") }));

        // Unplugging takes the drive off the list while its object lives on, so the same object
        // can be plugged in again.
        a.Unplug();
        QCOMPARE(CDriveProvider::Drives().size(), 1);
        QCOMPARE(CDriveProvider::Drives().first().label, QStringLiteral("P1LCD"));
        a.Plug();
        QCOMPARE(CDriveProvider::Drives().size(), 2);
    }

    // The system's volumes join the simulated drives in root-path order; a volume that is not
    // ready is no drive, and switching the system drives off hides them all.
    void systemVolumesJoinTheSimulatedDrives()
    {
        CSimLoggerDrive simulated(QStringLiteral("p1Lcd"));
        // The volumes are given out of path order, one of them without a label and one with its
        // ready flag false. The unlabelled "/" still counts as a drive.
        CDriveProvider::SetSystemVolumeSource([] {
            return QList<CDriveProvider::SystemVolume> {
                { QStringLiteral("/zz/usb1"), QStringLiteral("Tuvo"), true },
                { QStringLiteral("/"), QString(), true },
                { QStringLiteral("/zz/busy"), QStringLiteral("p1Ri"), false },
            };
        });
        // Both lists are taken, and the switch and the source put back, before the first check. A
        // failing comparison therefore cannot leave the made-up volumes behind for later tests.
        CDriveProvider::SetSystemDrivesEnabled(true);
        const QList<DriveInfo> drives = CDriveProvider::Drives();
        CDriveProvider::SetSystemDrivesEnabled(false);
        const QList<DriveInfo> withoutSystem = CDriveProvider::Drives();
        CDriveProvider::SetSystemVolumeSource({});

        QStringList roots;
        QStringList labels;
        for (const DriveInfo& d : drives) {
            roots.append(d.rootPath);
            labels.append(d.label);
        }
        // Where the simulated drive's root sorts depends on the path the fixture got, so the
        // expected order is worked out here by sorting. "/zz/busy" is left out because it is not
        // ready.
        QStringList expectedRoots { QStringLiteral("/"), QStringLiteral("/zz/usb1"), simulated.RootPath() };
        std::sort(expectedRoots.begin(), expectedRoots.end());
        QCOMPARE(roots, expectedRoots);
        QCOMPARE(labels.at(roots.indexOf(QStringLiteral("/zz/usb1"))), QStringLiteral("Tuvo"));
        QCOMPARE(labels.at(roots.indexOf(simulated.RootPath())), QStringLiteral("p1Lcd"));
        QCOMPARE(withoutSystem.size(), 1);
        QCOMPARE(withoutSystem.first().rootPath, simulated.RootPath());
    }

    // The sizes lie on and around block borders, because direct reads work in whole blocks. 512 *
    // 3 + 77 is 1613 bytes, which ends 77 bytes into the fourth block; 70000 is 136 blocks and 368
    // bytes.
    void uncachedRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("one block") << 512;
        QTest::newRow("not a multiple of 512") << 512 * 3 + 77;
        QTest::newRow("larger than one chunk") << 70000;
    }

    void uncachedRead()
    {
        QFETCH(int, size);
        // The folder is made under the working directory, since the system's temporary folder may
        // be a tmpfs, where direct reads depend on the kernel.
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/readXXXXXX"));
        const QString path = dir.filePath(QStringLiteral("DATA.PMD"));
        const QByteArray data = Pattern(size);
        {
            // The inner scope closes the file before it is read. Until then a small row's bytes
            // could still sit in QFile's own buffer, and the read would find a shorter file.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        // Both ways of reading must give the same bytes, and a limit of -1 reads the whole file.
        for (auto mode : { CUncachedFile::Mode::Auto, CUncachedFile::Mode::ForceFallback }) {
            QByteArray back;
            QString error;
            QVERIFY2(CUncachedFile::Read(path, &back, &error, -1, mode), qPrintable(error));
            QCOMPARE(back, data);
        }
        QByteArray head;
        // A limit longer than the file is no error: the rows of 0 and 1 bytes give all they have,
        // as data.left(100) does, while the longer rows stop at 100 bytes. The error pointer may
        // be null.
        QVERIFY(CUncachedFile::Read(path, &head, nullptr, 100));
        QCOMPARE(head, data.left(100));
    }

    void uncachedReadOnTmpfs()
    {
        if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            QSKIP("no tmpfs at /dev/shm");
        QTemporaryDir dir(QStringLiteral("/dev/shm/pemtoXXXXXX"));
        const QString path = dir.filePath(QStringLiteral("DATA.PMD"));
        const QByteArray data = Pattern(1000);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        QByteArray back;
        // Kernels differ on O_DIRECT for tmpfs; either way the read must give the file.
        QVERIFY(CUncachedFile::Read(path, &back));
        QCOMPARE(back, data);
        QVERIFY(CUncachedFile::Read(path, &back, nullptr, -1, CUncachedFile::Mode::ForceFallback));
        QCOMPARE(back, data);
        // This has to follow the forced fallback directly, as it asks about the last read. After
        // the Auto read above, the answer would depend on the kernel.
        QVERIFY(!CUncachedFile::LastReadWasDirect());
    }

    void uncachedReadOfMissingFileFails()
    {
        // The buffer starts out filled, so finding it empty afterwards shows that a failed read
        // clears it and leaves no old data for the caller to take as the file's.
        QByteArray back("stale");
        QString error;
        QVERIFY(!CUncachedFile::Read(QStringLiteral("/nonexistent/DATA.PMD"), &back, &error));
        QVERIFY(back.isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void stagedWriteLeavesNoStageFile()
    {
        QTemporaryDir dir;
        // CMD.TXT does not exist yet, and the writer makes a missing file only on a listed drive,
        // so the folder has to be registered before the first write.
        CDriveProvider::AddSimulatedDrive(dir.path(), QStringLiteral("LOGGER"));
        const QString path = dir.filePath(QStringLiteral("CMD.TXT"));
        const QByteArray data = Pattern(1500);
        // The stage folder may already hold files, so the count is compared with this one and not
        // with zero. Hidden files are counted too.
        const int before = QDir(CDriveWriter::StageFolder()).entryList(QDir::Files | QDir::Hidden).size();
        QString error;
        QVERIFY2(CDriveWriter::Write(kLoggerVolume, path, data, &error), qPrintable(error));
        QCOMPARE(QDir(CDriveWriter::StageFolder()).entryList(QDir::Files | QDir::Hidden).size(), before);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), data);
        f.close();

        // A shorter write replaces the whole file, and an append adds to it.
        QVERIFY(CDriveWriter::Write(kLoggerVolume, path, "abc"));
        // The three bytes "abc" have replaced all 1500 of the first write, and the append brings
        // the file to the eight bytes "abcdef\r\n". Had the write only overwritten the start, the
        // rest of the pattern would still follow.
        QVERIFY(CDriveWriter::Append(kLoggerVolume, path, "def\r\n"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("abcdef\r\n"));
        f.close();

        // A target that cannot be written fails and still leaves no stage file.
        QVERIFY(!CDriveWriter::Write(kLoggerVolume, dir.filePath(QStringLiteral("missing/CMD.TXT")), data, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(CDriveWriter::StageFolder()).entryList(QDir::Files | QDir::Hidden).size(), before);
    }

    // A file that was there when a write began and is gone when it is opened went away with
    // its drive: the write fails and nothing is created in the folder left behind.
    void vanishedFileIsNeverCreatedAnew()
    {
        // Plays a drive pulled out in the middle of a write. The writer calls BeforeWrite after it
        // has begun and before it opens the file, so the file is there at the first look and gone
        // at the second.
        struct PullDrive : CDriveWriter::Observer
        {
            QString mountPoint;
            void BeforeWrite(const QString&, const QByteArray&) override
            {
                // The drive leaves the list first, then its files go, and the bare folder comes
                // back as an unmounted mount point would look. A writer that simply opened the
                // path for writing would succeed in that folder.
                CDriveProvider::RemoveSimulatedDrive(mountPoint);
                QDir(mountPoint).removeRecursively();
                QDir().mkpath(mountPoint); // the empty folder the drive was mounted on
            }
            void AfterWrite(const QString&, const QByteArray&) override {}
        } pull;
        QTemporaryDir dir;
        pull.mountPoint = dir.filePath(QStringLiteral("LOGGER"));
        const QString path = pull.mountPoint + QStringLiteral("/LOGGER.PMD");
        CDriveWriter::AddObserver(&pull);
        // The observer lives on this function's stack, and a failed check returns early, so the
        // guard keeps the writer from holding a dangling pointer. When the test passes, the
        // removal runs twice: once below and once here.
        const auto removeObserver = qScopeGuard([&] { CDriveWriter::RemoveObserver(&pull); });
        // The rounds try Write, Overwrite and Append in turn. Each round has to mount the drive
        // and make the file anew, because the observer pulled them in the round before.
        for (int way = 0; way < 3; ++way) {
            QVERIFY(QDir().mkpath(pull.mountPoint));
            CDriveProvider::AddSimulatedDrive(pull.mountPoint, QStringLiteral("LOGGER"));
            QFile data(path);
            QVERIFY(data.open(QIODevice::WriteOnly) && data.write("old") == 3);
            data.close();
            QString error;
            const bool written = way == 0 ? CDriveWriter::Write(kLoggerVolume, path, "new", &error)
                : way == 1                 ? CDriveWriter::Overwrite(kLoggerVolume, path, "new", &error)
                                           : CDriveWriter::Append(kLoggerVolume, path, "new", &error);
            QVERIFY2(!written, qPrintable(QString::number(way)));
            QVERIFY(!error.isEmpty());
            // An empty folder shows that neither the target nor any temporary file was left where
            // the drive had been.
            QVERIFY(QDir(pull.mountPoint).isEmpty());
        }
        // From here on no write pulls the drive. The same call is then made twice on the same
        // empty folder, first unlisted and then listed, so the listing alone decides between
        // failure and success.
        CDriveWriter::RemoveObserver(&pull);
        CDriveProvider::ClearSimulatedDrives();
        // A file that was not there is made, as the first command on a fresh drive is, but only
        // on a drive that is mounted.
        QVERIFY(!CDriveWriter::Write(kLoggerVolume, pull.mountPoint + QStringLiteral("/CMD.TXT"), ".04\r\n"));
        QVERIFY(QDir(pull.mountPoint).isEmpty());
        CDriveProvider::AddSimulatedDrive(pull.mountPoint, QStringLiteral("LOGGER"));
        QVERIFY(CDriveWriter::Write(kLoggerVolume, pull.mountPoint + QStringLiteral("/CMD.TXT"), ".04\r\n"));
    }

    // A file missing when a write begins is made only where a drive is mounted now: its
    // folder, or the folder above it, is the root of a listed drive (never the file system's
    // root). Where a drive was, its mount point stays empty.
    void newFileOnlyOnAMountedDrive_data()
    {
        QTest::addColumn<QString>("driveRoot"); // relative to the test folder; empty: none listed
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("created");
        QTest::newRow("command file at the root") << "LOGGER" << "LOGGER/CMD.TXT" << true;
        QTest::newRow("box logger's command folder") << "LOGGER" << "LOGGER/SYSTEM/CMD.TXT" << true;
        QTest::newRow("drive gone") << "" << "LOGGER/CMD.TXT" << false;
        QTest::newRow("another drive") << "OTHER" << "LOGGER/CMD.TXT" << false;
        // The file's folder is LOGGER/a/b and the folder above it LOGGER/a. Neither is the drive's
        // root, so the file is refused although it lies on a mounted drive.
        QTest::newRow("deeper than the command folder") << "LOGGER" << "LOGGER/a/b/CMD.TXT" << false;
    }
    void newFileOnlyOnAMountedDrive()
    {
        QFETCH(QString, driveRoot);
        QFETCH(QString, file);
        QFETCH(bool, created);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The target's folder exists in each row, so a refusal comes from the check for a mounted
        // drive and not from a missing folder.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("OTHER"))));
        // The label is "LOGGER" even when the drive is mounted at OTHER, so in that row the label
        // fits and only the place of the file is wrong.
        if (!driveRoot.isEmpty())
            CDriveProvider::AddSimulatedDrive(dir.filePath(driveRoot), QStringLiteral("LOGGER"));
        for (int way = 0; way < 3; ++way) {
            QString error;
            const bool written = way == 0 ? CDriveWriter::Write(kLoggerVolume, path, ".04\r\n", &error)
                : way == 1                 ? CDriveWriter::Overwrite(kLoggerVolume, path, ".04\r\n", &error)
                                           : CDriveWriter::Append(kLoggerVolume, path, ".04\r\n", &error);
            QCOMPARE(written, created);
            QCOMPARE(QFileInfo::exists(path), created);
            QCOMPARE(error.isEmpty(), created);
            // The next way of writing must again find no file. In the rows where nothing was made,
            // this call fails and changes nothing.
            QFile::remove(path);
        }
        CDriveProvider::ClearSimulatedDrives();
    }

    // Only a dot in the last part of the path starts a suffix, and only the last such dot counts:
    // the one in the folder "a.b" stays, "x.pmd.PMD" loses just its ".PMD", and a name without a
    // suffix gains one.
    void siblingPathChangesSuffixOnly()
    {
        QCOMPARE(CDriveWriter::SiblingPath(QStringLiteral("/m/a.b/DATA.PMD"), QStringLiteral("PDF")),
                 QStringLiteral("/m/a.b/DATA.PDF"));
        QCOMPARE(CDriveWriter::SiblingPath(QStringLiteral("/m/x.pmd.PMD"), QStringLiteral("TXT")),
                 QStringLiteral("/m/x.pmd.TXT"));
        QCOMPARE(CDriveWriter::SiblingPath(QStringLiteral("/m/DATA"), QStringLiteral("PDF")),
                 QStringLiteral("/m/DATA.PDF"));
    }

    void urlOpenerGoesThroughTheHandler()
    {
        QList<QUrl> opened;
        // The handler takes the place of the desktop, so nothing is really opened, and its result
        // becomes that of Open. The script URL and the empty one are refused before they reach it,
        // which is why the list ends with two entries.
        CUrlOpener::SetHandler([&](const QUrl& url) { opened.append(url); return true; });
        QVERIFY(CUrlOpener::Open(QUrl(QStringLiteral("https://127.0.0.1/doc.pdf"))));
        QVERIFY(CUrlOpener::Open(QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))));
        QVERIFY(!CUrlOpener::Open(QUrl(QStringLiteral("javascript:alert(1)"))));
        QVERIFY(!CUrlOpener::Open(QUrl()));
        QCOMPARE(opened.size(), 2);
        // The handler refers to the local list, so it has to be taken out before the function
        // returns.
        CUrlOpener::SetHandler({});
    }

    void secretsAreNotStoredInClear()
    {
        TestEnv::ResetSettings();
        const QString secret = QStringLiteral("s3cret-Pässword");
        QVERIFY(CSecretStore::Store(QStringLiteral("calCertFtpPass"), secret));
        QCOMPARE(CSecretStore::Load(QStringLiteral("calCertFtpPass")), secret);
        QVERIFY(CSecretStore::Contains(QStringLiteral("calCertFtpPass")));

        // Nothing in the folder holds the secret in clear.
        const QDir folder(CSecretStore::Folder());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            QVERIFY(!content.contains(secret.toUtf8()));
            // The "ä" may be written differently depending on the encoding or on the escapes of an
            // INI file. The plain ASCII start of the secret would look the same in all of them, so
            // it is searched for on its own.
            QVERIFY(!content.contains("s3cret"));
        }
        const QFileInfo key(folder.filePath(QStringLiteral(".pemto-secret.key")));
        QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

        // A secret stored under one name does not load under another, and altered data loads empty.
        QSettings raw(folder.filePath(QStringLiteral("PemtoSecrets.ini")), QSettings::IniFormat);
        // The sealed value is copied unchanged under another name. It fails to load because the
        // name is bound into the seal, so entries cannot be swapped within the file.
        raw.setValue(QStringLiteral("other"), raw.value(QStringLiteral("calCertFtpPass")));
        // QSettings holds changes in memory; sync() puts them in the file before the store is
        // asked to load from it.
        raw.sync();
        QVERIFY(CSecretStore::Load(QStringLiteral("other")).isEmpty());
        QByteArray sealed = QByteArray::fromBase64(raw.value(QStringLiteral("calCertFtpPass")).toString().toLatin1());
        // One bit is flipped in the decoded bytes, not in the text, so the value is still valid
        // base64 and it is the seal that must notice the change. The sealed data has to be longer
        // than 20 bytes for this index.
        sealed[20] = char(sealed[20] ^ 1);
        raw.setValue(QStringLiteral("calCertFtpPass"), QString::fromLatin1(sealed.toBase64()));
        raw.sync();
        QVERIFY(CSecretStore::Load(QStringLiteral("calCertFtpPass")).isEmpty());

        CSecretStore::Remove(QStringLiteral("other"));
        QVERIFY(!CSecretStore::Contains(QStringLiteral("other")));
    }

    // The key and secrets files are readable by their owner alone from the moment they exist:
    // made so, whatever the file-creation mask, never changed afterwards.
    void secretFilesOwnerOnlyFromTheStart()
    {
        TestEnv::ResetSettings();
        const QString folder = CSecretStore::Folder();
        // A watch can be set only on a folder that exists, and it must be in place before the
        // first secret is stored, or changes made while the files are created would be missed.
        QVERIFY(QDir().mkpath(folder));
        // Without IN_NONBLOCK the read loop below would wait for ever once the queue is empty;
        // with it, read() returns -1 and the loop ends.
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_ATTRIB) >= 0);
        // With no mask, a file keeps exactly the mode it was created with. Under a mask of 077 a
        // file created as 0666 would come out as 0600 by the mask alone; here it would stay 0666
        // and fail the check. The old mask is put back before any check can return.
        const mode_t mask = ::umask(0);
        const bool stored = CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("s3cret"))
            && CSecretStore::Store(QStringLiteral("other"), QStringLiteral("more"));
        ::umask(mask);
        QVERIFY(stored);
        QStringList changed;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n = 0; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
            // Events vary in length: a fixed header, then len bytes of name padded with zeros. For
            // ".pemto-secret.key", 17 characters and the closing zero are padded to 32, so the
            // step is 16 + 32 = 48 bytes.
            for (const char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // An event about the watched folder itself carries no name.
                if (event->len > 0)
                    changed << QString::fromUtf8(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        ::close(watch);
        const QStringList files { QStringLiteral(".pemto-secret.key"), QStringLiteral("PemtoSecrets.ini") };
        for (const QString& name : files) {
            QVERIFY2(!changed.contains(name), qPrintable(changed.join(QLatin1Char(' '))));
            struct stat st = {};
            QCOMPARE(::stat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0600);
        }
        QCOMPARE(CSecretStore::Load(QStringLiteral("other")), QStringLiteral("more"));
    }

    // Secrets kept in parts (a month of anchors each) are kept as the store keeps its own: sealed
    // under the store's key, readable by their owner alone from the start, bound to their names;
    // a part named outside its folder keeps nothing. The store's secrets move into parts as they
    // were sealed, and a part keeps what it already holds.
    void secretPartsKeptAsTheStore()
    {
        TestEnv::ResetSettings();
        const mode_t mask = ::umask(0);
        const bool stored = CSecretStore::StorePart(QStringLiteral("anchors_202401"),
                                                    { { QStringLiteral("a_20240105"), QStringLiteral("s3cret") } });
        ::umask(mask);
        QVERIFY(stored);
        const QString folder = CSecretStore::Folder() + QStringLiteral("/PemtoSecrets.parts");
        const QString file = folder + QStringLiteral("/anchors_202401.ini");
        QCOMPARE(CSecretStore::LoadPart(QStringLiteral("anchors_202401")).value(QStringLiteral("a_20240105")),
                 QStringLiteral("s3cret"));
        QVERIFY(!TestEnv::ReadFile(file).contains("s3cret"));
        // The folder needs the execute bit for its owner to enter it, hence 0700 against 0600 for
        // the file. Both were made under an empty mask, so these are the modes the store asked
        // for.
        for (const auto& [path, mode] : { std::pair(folder, 0700), std::pair(file, 0600) }) {
            struct stat st = {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), mode);
        }
        // A sealed value copied to another name inside the part does not open there, and LoadPart
        // leaves the name out altogether instead of giving it an empty value.
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue(QStringLiteral("b_20240106"), raw.value(QStringLiteral("a_20240105")));
        raw.sync();
        QVERIFY(!CSecretStore::LoadPart(QStringLiteral("anchors_202401")).contains(QStringLiteral("b_20240106")));

        // Taken as a path, "../anchors" would lead out of the parts folder to anchors.ini beside
        // the store's own files; the check after the loop makes sure that no such file appeared.
        for (const QString& bad : { QStringLiteral("../anchors"), QStringLiteral("a/b"), QString() }) {
            QString error;
            QVERIFY(!CSecretStore::StorePart(bad, { { QStringLiteral("x"), QStringLiteral("y") } }, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(CSecretStore::LoadPart(bad).isEmpty());
        }
        QVERIFY(!QFileInfo::exists(CSecretStore::Folder() + QStringLiteral("/anchors.ini")));
        QCOMPARE(CSecretStore::Parts(QStringLiteral("anchors_")), QStringList { QStringLiteral("anchors_202401") });

        // One secret for each case of the move: a name its part already holds, a name whose part
        // does not exist yet, and a name that belongs to no month.
        QVERIFY(CSecretStore::StoreAll({ { QStringLiteral("a_20240105"), QStringLiteral("older") },
                                         { QStringLiteral("a_20240210"), QStringLiteral("february") },
                                         { QStringLiteral("a_since"), QStringLiteral("kept") } }));
        // Turns a name into that of its part: "a_20240210" gives "202402" from mid(2, 6), hence
        // "anchors_202402". An empty result leaves the secret in the store.
        const auto month = [](const QString& name) {
            return name.endsWith(QLatin1String("since")) ? QString() : QStringLiteral("anchors_") + name.mid(2, 6);
        };
        QVERIFY(CSecretStore::MoveToParts(QStringLiteral("a_"), month));
        QCOMPARE(CSecretStore::Names(QStringLiteral("a_")), QStringList { QStringLiteral("a_since") });
        // The part's own "s3cret" wins over the store's "older", which has left the store all the
        // same, as the list of names above shows.
        QCOMPARE(CSecretStore::LoadPart(QStringLiteral("anchors_202401")).value(QStringLiteral("a_20240105")),
                 QStringLiteral("s3cret"));
        QCOMPARE(CSecretStore::LoadPart(QStringLiteral("anchors_202402")).value(QStringLiteral("a_20240210")),
                 QStringLiteral("february"));
    }

    // Each way of writing a file of our own on a disk with room for only part of the new bytes:
    // it fails with the system's reason, and the folder holds what it held, byte for byte.
    void fileWriterKeepsTheOldFileWhenTheDiskIsFull_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("replace") << "replace" << true;
        QTest::newRow("replace, new file") << "replace" << false;
        QTest::newRow("in parts") << "parts" << true;
        QTest::newRow("append") << "append" << true;
        QTest::newRow("append, new file") << "append" << false;
        QTest::newRow("settings file") << "settings" << true;
        QTest::newRow("settings file, new") << "settings" << false;
    }

    void fileWriterKeepsTheOldFileWhenTheDiskIsFull()
    {
        QFETCH(QString, mode);
        QFETCH(bool, oldFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.dat"));
        const QByteArray old = "[Group]\nold=1\n";
        if (oldFile)
            TestEnv::WriteFile(path, old);
        // The snapshot covers the whole folder, so a leftover temporary file would fail the
        // comparison just as a changed target would.
        const QMap<QString, QByteArray> before = FolderSnapshot(dir.path());
        const QByteArray data = Pattern(3000);
        QString error;
        bool written = true;
        {
            // No file may grow past 2000 bytes while this object lives. The 3000 bytes of data
            // cannot fit, and the block ends before the checks, so they run without the limit.
            const FileSizeLimit disk(2000);
            if (mode == QLatin1String("replace")) {
                written = CFileWriter::Replace(path, data, &error);
            } else if (mode == QLatin1String("parts")) {
                CFileWriter::Staged file(path);
                // The first 1500 bytes fit and the second 1500 do not. Buffering may hide that
                // until later, so the chain includes Commit and counts a failure at any step.
                written = file.Write(data.left(1500)) && file.Write(data.mid(1500)) && file.Commit();
                error = file.ErrorString();
            } else if (mode == QLatin1String("append")) {
                written = CFileWriter::Append(path, data, &error);
            } else {
                // Each of the 100 lines takes at least 26 bytes ("key0=", 20 characters and a line
                // end), so the settings come to over 2600 bytes and pass the limit.
                written = CFileWriter::WriteSettings(path, oldFile ? old : QByteArray(), [&](QSettings& store) {
                    for (int i = 0; i < 100; ++i)
                        store.setValue(QStringLiteral("Group/key%1").arg(i), QString(20, QLatin1Char('v')));
                }, &error);
            }
        }
        QVERIFY(!written);
        QCOMPARE(error, FileSizeLimit::Reason());
        QCOMPARE(FolderSnapshot(dir.path()), before);
    }

    void fileWriterWritesWholeFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.dat"));
        TestEnv::WriteFile(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QString error;

        // A replaced file keeps its permissions unless others are asked for; a link is followed.
        QVERIFY2(CFileWriter::Replace(path, "new", &error), qPrintable(error));
        QCOMPARE(TestEnv::ReadFile(path), QByteArray("new"));
        // QFile::permissions() reports the current user's rights beside the owner's, so both sets
        // are expected though only the owner's were set.
        QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        const QString link = dir.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(path, link));
        QVERIFY2(CFileWriter::Replace(link, "linked", &error), qPrintable(error));
        // Renaming a new file over the link's own path would have turned the link into a plain
        // file and left the target with its old bytes.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(TestEnv::ReadFile(path), QByteArray("linked"));

        // Appends add to the file; a file marked read-only is neither replaced nor appended to.
        QVERIFY2(CFileWriter::Append(path, " and more", &error), qPrintable(error));
        QCOMPARE(TestEnv::ReadFile(path), QByteArray("linked and more"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        // Renaming a new file over this one would need write permission only on the folder, so the
        // refusal depends on the writer respecting the permissions of the file itself.
        QVERIFY(!CFileWriter::Replace(path, "new", &error));
        QCOMPARE(error, qt_error_string(EACCES));
        QVERIFY(!CFileWriter::Append(path, "new", &error));
        QCOMPARE(error, qt_error_string(EACCES));
        QCOMPARE(TestEnv::ReadFile(path), QByteArray("linked and more"));

        // A file in parts may be patched where it was written; the patch must lie inside it.
        const QString parts = dir.filePath(QStringLiteral("parts.dat"));
        {
            CFileWriter::Staged file(parts, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
            // The patch replaces bytes 2 and 3 of "abcdef", giving "abXYef". Nothing exists under
            // the final name until Commit.
            QVERIFY(file.Write("abc") && file.Write("def") && file.WriteAt(2, "XY"));
            QVERIFY(!QFileInfo::exists(parts));
            QVERIFY(file.Commit());
        }
        QCOMPARE(TestEnv::ReadFile(parts), QByteArray("abXYef"));
        QCOMPARE(QFile::permissions(parts) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        {
            CFileWriter::Staged file(parts);
            QVERIFY(file.Write("abc"));
            // Two bytes at offset 2 would end at 4, past the 3 bytes written. The refused patch
            // also makes Commit fail, so the file from the block above stays as it was.
            QVERIFY(!file.WriteAt(2, "XY"));
            QVERIFY(!file.Commit());
        }
        QCOMPARE(TestEnv::ReadFile(parts), QByteArray("abXYef"));

        // A settings file keeps the keys the write leaves alone, and takes every kind of value.
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        // The settings start from the text passed in, as the file does not exist yet; "kept"
        // reaches the new file from that text alone.
        QVERIFY2(CFileWriter::WriteSettings(ini, "[Settings]\nkept=old text\nchanged=1\n", [](QSettings& store) {
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("changed"), 2);
            store.setValue(QStringLiteral("flag"), true);
            store.setValue(QStringLiteral("real"), 83.1447);
            // As a number this is 4279246896, beyond the range of a signed int, so it has to be
            // read back as unsigned.
            store.setValue(QStringLiteral("colour"), quint32(0xFF102030));
            store.setValue(QStringLiteral("rect"), QRectF(0.8, 0, 1.2, 0.4));
            // Outer spaces, a comma and quotes all have a meaning in an INI file, and the value
            // comes back whole only if they are quoted or escaped.
            store.setValue(QStringLiteral("text"), QStringLiteral(" Zürich, \"quoted\" "));
            store.endGroup();
        }, &error), qPrintable(error));
        const QSettings back(ini, QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("Settings/kept")).toString(), QStringLiteral("old text"));
        QCOMPARE(back.value(QStringLiteral("Settings/changed")).toInt(), 2);
        QCOMPARE(back.value(QStringLiteral("Settings/flag")).toBool(), true);
        QCOMPARE(back.value(QStringLiteral("Settings/real")).toDouble(), 83.1447);
        QCOMPARE(back.value(QStringLiteral("Settings/colour")).toUInt(), 0xFF102030u);
        QCOMPARE(back.value(QStringLiteral("Settings/rect")).toRectF(), QRectF(0.8, 0, 1.2, 0.4));
        QCOMPARE(back.value(QStringLiteral("Settings/text")).toString(), QStringLiteral(" Zürich, \"quoted\" "));
        // The four are file.dat, link.dat, parts.dat and settings.ini; a fifth would be a
        // temporary file left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    void httpsServerFixtureAnswersOnLoopback()
    {
        CTestHttpsServer server;
        QVERIFY(server.Start());
        server.SetText(QStringLiteral("/update.txt"), QByteArray(PemtoVersion) + "\r\n");
        QNetworkAccessManager nam;
        auto get = [&](const QString& path) {
            QNetworkRequest request(server.BaseUrl().resolved(QUrl(path)));
            request.setSslConfiguration(CTestHttpsServer::ClientConfiguration());
            QNetworkReply* reply = nam.get(request);
            // The reply finishes only while events are processed, so a spy set up after get()
            // still catches the signal. The wait ends after five seconds at the latest.
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(5000);
            // The deletion waits until events are processed again, so the returned reply can still
            // be read, but only until the next get(). That is why everything needed from the first
            // reply is checked before the second request.
            reply->deleteLater();
            return reply;
        };
        QNetworkReply* ok = get(QStringLiteral("/update.txt"));
        QCOMPARE(ok->error(), QNetworkReply::NoError);
        QCOMPARE(ok->readAll(), QByteArray(PemtoVersion) + "\r\n");
        QNetworkReply* missing = get(QStringLiteral("/nothing"));
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        // The request answered with 404 is recorded as well.
        QCOMPARE(server.Requests().size(), 2);
    }
};

// Makes a QCoreApplication, so the tests run without a display but cannot use widgets. The moc
// output is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
