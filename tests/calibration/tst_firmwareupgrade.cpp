/*
 * Drives a firmware upgrade, state by state, against simulated logger drives and checks which
 * states it passes, what the drive receives and what the user is told. A test of a whole run plugs
 * a drive into a Bench, lets the bench build an image file and calls Run. It then reads the
 * upgrade's trace, the texts and audit lines the bench kept, and the drive's command history.
 * Smaller tests call the restart rule, the safety copy name and the record lookup without a bench.
 * Clock, settings and simulated drives are reached through static calls and outlive a test, so
 * init resets them first.
 */
#include "base/cclock.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/firmwarebench.h"

#include <QFile>
#include <QtTest>

using namespace FirmwareBench;

namespace {
// Tests bit 6 of byte 11 of a configuration header. Index 11 needs at least 12 bytes, so a shorter
// header counts as a clear bit instead of being read past its end.
bool RequestBit(const QByteArray& header)
{
    return header.size() > 11 && (quint8(header[11]) & 0x40);
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows to the slot of
// the same name without the ending, which then runs once per row, with init and cleanup around
// each run.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A drive or a moved clock left over from the row before would change what the next
        // upgrade finds. The system's own drives are switched off, so a disk on the machine
        // running the tests takes no part.
        TestEnv::ResetSettings();
        CClock::Reset();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }
    // Runs also after a failed check has left the test early, so a clock that was set or advanced
    // does not reach the next row.
    void cleanup() { CClock::Reset(); }

    // An older p1Lcd goes through its upgrade mode first: the request bit goes out with a
    // clock command, the logger restarts, the image follows, and the configuration that comes
    // back ends the upgrade mode.
    void olderLoggerRestartsIntoUpgradeMode()
    {
        // Declared before the bench and therefore destroyed after it, so the fake dialogs are
        // there for the bench's whole life.
        CFakeDialogService dialogs;
        Bench bench;
        CSimLoggerDrive& drive = bench.Plug(Model::P1Lcd, QStringLiteral("L-7"), 4, 1);
        // Read before the run, because the upgrade changes the version in the header and the audit
        // line below needs the old one.
        const QString before = bench.HeaderVersion(QStringLiteral("L-7"));
        // Major 4, minor 3 and revision 'b' come back as "4.03b" in the header check and in the
        // audit line.
        const QString file = bench.Image(QStringLiteral("p1Lcd-image.pmf"), Layout::Small, 4, 3, 'b');

        bench.Run(QStringLiteral("L-7"), file, 4);

        QVERIFY2(!bench.upgrade.Failed(), qPrintable(bench.upgrade.ErrorText()));
        // States 5, 6 and 7 are the way through the restart. The newer loggers further down go
        // from 1 straight to 10.
        QCOMPARE(bench.upgrade.Trace(), (QList<int> { 1, 5, 6, 7, 10, 15, 20, 30, 40, 50 }));
        QCOMPARE(bench.progress, (QList<int> { 0, 10, 20, 30, 50 }));
        // The wait for a reboot is shown twice: once for the requested restart before the upload,
        // and once after the image has been uploaded.
        QCOMPARE(bench.texts, (QStringList { QStringLiteral("Reboot Logger"), QStringLiteral("Wait for Logger to reboot..."),
                                             QStringLiteral("Prepare Firmware Upgrade"), QStringLiteral("Upload Firmware..."),
                                             QStringLiteral("Wait for Logger to reboot..."),
                                             QStringLiteral("Reconfigure the logger..."), QStringLiteral("Upgrade done...") }));
        QCOMPARE(drive.Reboots(), 1);
        QCOMPARE(drive.Upgrades(), 1);
        const QStringList history = drive.CommandHistory();
        // The clock command has to be the first thing sent. Its beginning alone is compared, which
        // leaves the time it carries open.
        QVERIFY(history.first().startsWith(QLatin1String(".31")));
        QVERIFY(history.contains(QStringLiteral(".FD")));
        // At least two configurations are needed, since a single one would be both first and last
        // and could not have the bit set and clear at once. The last one must have it clear.
        const QList<QByteArray> configs = drive.TakenConfigurations();
        QVERIFY(configs.size() >= 2);
        QVERIFY(RequestBit(configs.first()));
        QVERIFY(!RequestBit(configs.last()));
        QCOMPARE(bench.HeaderVersion(QStringLiteral("L-7")), QStringLiteral("4.03b"));
        // The path must have been recorded during the run. Without this check, a copy that was
        // never made would pass as one removed after success.
        QVERIFY(!bench.safetyCopy.isEmpty());
        QVERIFY(!QFile::exists(bench.safetyCopy));
        QVERIFY(!QFile::exists(CFirmwareUpgrade::TemplatePath()));
        QCOMPARE(bench.host.audit, QStringList { QStringLiteral("Firmware upgrade: L-7 %1 --> 4.03b").arg(before) });
    }

    void newerLoggerUploadsAtOnce_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("file");
        QTest::newRow("p1Lcd 5") << 17 << QStringLiteral("p1Lcd.pmf");
        QTest::newRow("p1LcdRi 5") << 18 << QStringLiteral("p1LcdRi.pmf");
        QTest::newRow("HEX that converts") << 17 << QStringLiteral("p1Lcd.hex");
    }

    // From major 5 on the image goes straight out; a HEX file goes out as the ".pmf" beside it.
    void newerLoggerUploadsAtOnce()
    {
        QFETCH(int, model);
        QFETCH(QString, file);
        CFakeDialogService dialogs;
        Bench bench;
        CSimLoggerDrive& drive = bench.Plug(Model(model), QStringLiteral("N-5"), 5, 1);
        const QString path = bench.Image(file, Layout::Large, 5, 3, 'a');
        QVERIFY(!path.isEmpty());

        // One step by hand shows state, progress and text together, right after the start. Reset
        // then puts the upgrade back, so that the full run below begins from the first state.
        bench.upgrade.SetLogger(QStringLiteral("N-5"), quint16(model));
        QVERIFY(bench.upgrade.Start(path, 5));
        bench.upgrade.Step();
        QCOMPARE(bench.upgrade.State(), 10);
        QCOMPARE(bench.upgrade.Progress(), 10);
        QCOMPARE(bench.upgrade.StatusText(), QStringLiteral("Upload Firmware"));
        bench.upgrade.Reset();

        bench.Run(QStringLiteral("N-5"), path, 5);
        QVERIFY2(!bench.upgrade.Failed(), qPrintable(bench.upgrade.ErrorText()));
        // The two first states are enough here: 1 followed by 10 shows that the restart states
        // were left out, and the reboot count of 0 confirms it from the drive's side.
        QCOMPARE(bench.upgrade.Trace().mid(0, 2), (QList<int> { 1, 10 }));
        QCOMPARE(drive.Reboots(), 0);
        QCOMPARE(drive.Upgrades(), 1);
        QCOMPARE(bench.upgrade.FirmwareFile(), CFirmwareImage::PmfPath(path));
        QCOMPARE(bench.upgrade.StatusText(), QStringLiteral("Upgrade done..."));
    }

    void rebootRequestRule_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("currentMajor");
        QTest::addColumn<int>("imageMajor");
        QTest::addColumn<bool>("bitSet");
        QTest::addColumn<bool>("skips");
        // A result of true means that no restart is requested. For models 17 and 18 the logger's
        // own major decides, for model 16 that of the image: with a logger at 4 and an image at 5,
        // model 18 gives false and model 16 gives true. A bit that is already set is not requested
        // again.
        QTest::newRow("p1Lcd 4") << 17 << 4 << 4 << false << false;
        QTest::newRow("p1Lcd 4, bit already set") << 17 << 4 << 4 << true << true;
        QTest::newRow("p1Lcd 5") << 17 << 5 << 5 << false << true;
        QTest::newRow("p1LcdRi 4 to 5: the logger's major counts") << 18 << 4 << 5 << false << false;
        QTest::newRow("p1LcdRi 5") << 18 << 5 << 5 << false << true;
        QTest::newRow("p1Ri 4 given 5: the header's new major counts") << 16 << 4 << 5 << false << true;
        QTest::newRow("p1Ri 4") << 16 << 4 << 4 << false << false;
    }

    void rebootRequestRule()
    {
        QFETCH(int, model);
        QFETCH(int, currentMajor);
        QFETCH(int, imageMajor);
        QFETCH(bool, bitSet);
        QFETCH(bool, skips);
        QCOMPARE(CFirmwareUpgrade::SkipsRebootRequest(quint16(model), currentMajor, imageMajor, bitSet), skips);
    }

    // The box logger: no clock command before its image, which goes in through its own
    // command file, and its upgrade mode ends after the configuration.
    void tuvo()
    {
        CFakeDialogService dialogs;
        Bench bench;
        CSimLoggerDrive& drive = bench.Plug(Model::Tuvo, QStringLiteral("T-1"), 2, 1);
        const QString file = bench.Image(QStringLiteral("Tuvo-box.pmf"), Layout::Tuvo, 2, 5, 'd');

        bench.upgrade.SetLogger(QStringLiteral("T-1"), 33);
        QVERIFY(bench.upgrade.Start(file, 2));
        bench.upgrade.Step();
        QCOMPARE(bench.upgrade.State(), 10);
        // In the same state 10 the newer p1Lcd loggers show progress 10 and "Upload Firmware";
        // this model still reports 0 and the preparation text.
        QCOMPARE(bench.upgrade.Progress(), 0);
        QCOMPARE(bench.upgrade.StatusText(), QStringLiteral("Prepare Firmware Upgrade"));
        bench.upgrade.Reset();

        bench.Run(QStringLiteral("T-1"), file, 2);
        QVERIFY2(!bench.upgrade.Failed(), qPrintable(bench.upgrade.ErrorText()));
        QCOMPARE(bench.upgrade.Trace().mid(0, 2), (QList<int> { 1, 10 }));
        QCOMPARE(drive.Upgrades(), 1);
        const QStringList history = drive.CommandHistory();
        // indexOf gives -1 when the command is missing, so the check comes before the position is
        // used. Clock commands are ruled out just for the part of the history before this point.
        const int announce = int(history.indexOf(QStringLiteral(".0B01")));
        QVERIFY(announce >= 0);
        QCOMPARE(history.mid(0, announce).filter(QStringLiteral(".31")), QStringList());
        // The three commands must follow each other directly; another command between them would
        // fail the comparison.
        QCOMPARE(history.mid(announce, 3), (QStringList { QStringLiteral(".0B01"), QStringLiteral(".08"), QStringLiteral(".26") }));
        QVERIFY(drive.ImageWrites().size() == 1);
        // Nothing may be sent after the command that ends the upgrade mode, the configuration
        // included.
        QCOMPARE(history.last(), QStringLiteral(".0B00"));
        QVERIFY(drive.ConfigWrites() >= 1);
        QCOMPARE(bench.HeaderVersion(QStringLiteral("T-1")), QStringLiteral("2.05d"));
    }

    void unusableImageWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("bad checksum") << QStringLiteral("checksum");
        QTest::newRow("wrong size class") << QStringLiteral("size");
        QTest::newRow("no version") << QStringLiteral("minor0");
        QTest::newRow("missing") << QStringLiteral("missing");
    }

    // The image is checked again before anything is written: a bad one stops at once.
    void unusableImageWritesNothing()
    {
        QFETCH(QString, kind);
        CFakeDialogService dialogs;
        Bench bench;
        CSimLoggerDrive& drive = bench.Plug(Model::P1Lcd, QStringLiteral("B-1"), 4, 1);
        QString file;
        if (kind == QLatin1String("checksum")) {
            file = bench.home.filePath(QStringLiteral("p1Lcd-bad.hex"));
            // The write itself is verified, because a file that could not be created would fail as
            // a missing image and hide that the checksum was not tested.
            QVERIFY(CHexBuilder(Layout::Small).Record(0, 0, QByteArray(16, 'x'), true).End().WriteTo(file));
        } else if (kind == QLatin1String("size")) {
            // The version 5.03a is a good one, but the layout is the large one, while the logger
            // plugged in here has major 4 and takes the small layout.
            file = bench.Image(QStringLiteral("p1Lcd-large.pmf"), Layout::Large, 5, 3, 'a');
        } else if (kind == QLatin1String("minor0")) {
            // Minor 0 counts as no version, although the layout and the major fit the logger.
            file = bench.Image(QStringLiteral("p1Lcd-zero.pmf"), Layout::Small, 4, 0, 'a');
        } else {
            file = bench.home.filePath(QStringLiteral("p1Lcd-none.pmf"));
        }
        // Taken before the run, so that the comparison afterwards shows the drive's data file
        // unchanged byte for byte.
        const QByteArray data = drive.DataFile();

        bench.Run(QStringLiteral("B-1"), file, 4);
        QVERIFY(bench.upgrade.Failed());
        // The trace ends in the first state, so the upgrade stopped before any state that sends or
        // writes.
        QCOMPARE(bench.upgrade.Trace(), QList<int> { 1 });
        QVERIFY(bench.upgrade.StatusText().startsWith(QLatin1String("ERROR: ")));
        QVERIFY(!bench.upgrade.ErrorText().isEmpty());
        QCOMPARE(drive.CommandHistory(), QStringList());
        QCOMPARE(drive.ConfigWrites(), 0);
        QCOMPARE(drive.DataFile(), data);
        // A refused upgrade still leaves exactly one audit line, marked as an error at its end.
        QCOMPARE(bench.host.audit.size(), 1);
        QVERIFY(bench.host.audit.first().endsWith(QLatin1String(" ERROR")));
    }

    void failureKeepsTheSafetyCopy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("never restarts") << QStringLiteral("never");
        QTest::newRow("another logger comes back") << QStringLiteral("other");
        QTest::newRow("unplugged in the upload") << QStringLiteral("gone");
        QTest::newRow("image refused by the logger") << QStringLiteral("refused");
    }

    // Whatever goes wrong after the safety copy stops the procedure with an error, keeps the
    // copy and names it, and configures no logger.
    void failureKeepsTheSafetyCopy()
    {
        QFETCH(QString, kind);
        CFakeDialogService dialogs;
        Bench bench;
        CSimLoggerDrive::Behaviour b = Bench::Slow();
        // Only the row that never restarts needs major 4, because a logger from major 5 on is not
        // asked to restart. The others use 5 and come to the upload directly.
        const bool older = kind == QLatin1String("never");
        if (older)
            b.ignoreRebootRequest = true;
        // A restart of 20 seconds keeps the logger away long enough for the other one to be
        // plugged in during the Reconfigure state.
        if (kind == QLatin1String("other"))
            b.rebootMsecs = 20000;
        if (kind == QLatin1String("gone"))
            b.goneDuringWriteOf = QStringLiteral("LOGGER.PMD");
        if (kind == QLatin1String("refused"))
            b.refuseUpgrade = true;
        bench.Plug(Model::P1Lcd, QStringLiteral("F-1"), older ? 4 : 5, 1, b);
        const QString file = older ? bench.Image(QStringLiteral("p1Lcd-small.pmf"), Layout::Small, 4, 3, 'b')
                                   : bench.Image(QStringLiteral("p1Lcd-large.pmf"), Layout::Large, 5, 3, 'b');
        CSimLoggerDrive* other = nullptr;
        // The run starts from a set time and the callback below moves it on, so the time limit is
        // reached without real waiting.
        CClock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));

        bench.Run(QStringLiteral("F-1"), file, older ? 4 : 5, [&] {
            const int state = bench.upgrade.State();
            // 121 * 1000 ms is 121 seconds, enough to pass the limit of the wait for the logger to
            // go.
            if (kind == QLatin1String("never") && state == CFirmwareUpgrade::WaitGone)
                CClock::Advance(121 * 1000);
            // The test on other plugs the second logger in once, even if the callback sees this
            // state again. The pointer is read after the run, so the bench has to keep the drive
            // until then.
            if (kind == QLatin1String("other") && state == CFirmwareUpgrade::Reconfigure && !other)
                other = &bench.Plug(Model::P1Lcd, QStringLiteral("OTHER"), 5, 1);
        });

        QVERIFY(bench.upgrade.Failed());
        QVERIFY(bench.upgrade.StatusText().startsWith(QLatin1String("ERROR: ")));
        QVERIFY(!bench.safetyCopy.isEmpty());
        QVERIFY(QFile::exists(bench.safetyCopy));
        QVERIFY2(bench.upgrade.ErrorText().contains(bench.safetyCopy), qPrintable(bench.upgrade.ErrorText()));
        // The host prepared no configuration and the trace has no write state, so neither the
        // logger nor a stranger in its place was configured.
        QCOMPARE(bench.host.prepared, 0);
        QVERIFY(!bench.upgrade.Trace().contains(CFirmwareUpgrade::WriteConfig));
        if (other) {
            QCOMPARE(other->ConfigWrites(), 0);
            QCOMPARE(other->CommandHistory(), QStringList());
        }
        // Ending in WaitGone shows that the time limit stopped the run and not a later step.
        if (kind == QLatin1String("never"))
            QCOMPARE(bench.upgrade.Trace().last(), int(CFirmwareUpgrade::WaitGone));
    }

    void safetyCopyName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("SN-42") << QStringLiteral("SN-42.pmd");
        // Used as it stands, this serial would lead from /data/folder to /etc/x. The empty name
        // tells the test to check the folder and the first character without asking for a certain
        // file name.
        QTest::newRow("path in the serial") << QStringLiteral("../../etc/x") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    // The copy is named after the serial, but never outside the data folder.
    void safetyCopyName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        const QString path = CFirmwareUpgrade::SafetyCopyPath(QStringLiteral("/data/folder"), serial);
        // No serial gives no path at all, so loggers without one cannot share a file.
        if (serial.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(QFileInfo(path).absolutePath(), QStringLiteral("/data/folder"));
        QVERIFY(!QFileInfo(path).fileName().startsWith(QLatin1Char('.')));
        if (!name.isEmpty())
            QCOMPARE(QFileInfo(path).fileName(), name);
    }

    void whichRecord_data()
    {
        QTest::addColumn<QStringList>("connected"); // serials of connected p1Lcd records
        QTest::addColumn<int>("found");              // index, -1 none
        QTest::newRow("same serial") << QStringList { QStringLiteral("X"), QStringLiteral("S") } << 1;
        // A record without a serial is accepted when it is the sole one connected. With a second
        // logger beside it the match would be a guess, so the next row expects none.
        QTest::newRow("wiped serial, alone") << QStringList { QString() } << 0;
        QTest::newRow("wiped serial beside another") << QStringList { QString(), QStringLiteral("X") } << -1;
        QTest::newRow("another logger") << QStringList { QStringLiteral("X") } << -1;
    }

    // The procedure finds its logger by serial, never by position or the current record.
    void whichRecord()
    {
        QFETCH(QStringList, connected);
        QFETCH(int, found);
        QList<LoggerEntry> loggers;
        for (const QString& serial : connected) {
            LoggerEntry record;
            record.m_connected = true;
            record.m_modelCode = 17;
            record.m_serial = serial;
            loggers << record;
        }
        // The current record is the first one in each row, yet the first row expects index 1: a
        // lookup that followed the current record would fail there.
        int current = 0;
        AppSettings settings;
        Host host;
        CFirmwareUpgrade upgrade(loggers, current, settings, &host);
        upgrade.SetLogger(QStringLiteral("S"), 17);
        LoggerEntry* record = upgrade.Record();
        // The result points into loggers, whose elements lie side by side, so the difference to
        // data() is the index. The list must not change between the lookup and this line.
        QCOMPARE(record ? int(record - loggers.data()) : -1, found);
        // Another logger is reported even when the right one is found too, as in the first row. A
        // lone record with a wiped serial does not count as another.
        QCOMPARE(upgrade.OtherLoggerConnected(), connected.contains(QStringLiteral("X")));
    }
};

// The moc include below has to stay, because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
