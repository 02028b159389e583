#include "base/cclock.h"
#include "app/cmainapp.h"
#include "calibration/cfirmwareupgrade.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/files/cfirmwareupload.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/firmwarebench.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/machinemounts.h"
#include "tests/fixtures/pluggedlogger.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

using Model = CDataFileBuilder::Model;
using Layout = CFirmwareImage::Layout;

// What happens to the logger's volume on a write path.
enum class Trouble { Full, ReadOnly, GoneBefore, GoneBetween, GoneAtStart };
Q_DECLARE_METATYPE(Trouble)

namespace {
// A path of the program that writes onto a logger, and what it says when that fails.
enum class Path {
    Configure,        // Configure Logger: clock command, logger PDF, data file
    ConfigureBox,     // the same on a box logger: its command folder
    FirmwareUpload,   // announcement, then the image
    FirmwareBox,      // the box logger's announcement, then its image
    FirmwareClock,    // the upgrade's clock command, then the image
    RebootRequest,    // the upgrade request: clock command, then the data file
    StartStop,        // the Start/Stop button: one command
    CalibrationCommand, // the calibration page's RTD commands: one command
};

// Brings the trouble onto the logger's volume: at the first write (full, read-only, pulled),
// or, pulled between two writes, once the first has landed; a path of one write is pulled
// before it begins.
struct Troubles : CDriveWriter::Observer
{
    Troubles(TmpfsVolume& volume, Trouble trouble)
        : volume(volume)
        , trouble(trouble)
    {
        CDriveWriter::AddObserver(this);
    }
    ~Troubles() override { CDriveWriter::RemoveObserver(this); }
    void BeforeWrite(const QString& path, const QByteArray&) override
    {
        ++writes;
        if (done || !path.startsWith(volume.Root() + QLatin1Char('/')) || trouble == Trouble::GoneBetween)
            return;
        done = true;
        switch (trouble) {
        case Trouble::Full: volume.Fill(); break;
        case Trouble::ReadOnly: volume.MakeReadOnly(); break;
        default: volume.Unmount(); break;
        }
    }
    void AfterWrite(const QString& path, const QByteArray&) override
    {
        if (done || trouble != Trouble::GoneBetween || !path.startsWith(volume.Root() + QLatin1Char('/')))
            return;
        done = true;
        volume.Unmount();
    }

    TmpfsVolume& volume;
    Trouble trouble;
    bool done = false;
    int writes = 0;
};

CDataFileBuilder Logger(Model model, quint8 major)
{
    CDataFileBuilder builder(model);
    builder.SetSerial(QStringLiteral("SN-42")).SetVersion(major, 30).SetValues({ 20.0, 21.0, 22.0 });
    // A stopped logger: Start/Stop restarts it.
    builder.SetStatus(1u << 6);
    return builder;
}
} // namespace

class TestLoggerWrites : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<MachineMounts> m_mounts;

private slots:
    void init()
    {
        TestEnv::ResetSettings();
        m_mounts = std::make_unique<MachineMounts>();
        CDriveProvider::ClearSimulatedDrives();
        CClock::Reset();
        MainWindow::SetLoggerTemplateWriter(SmallTemplate::Write);
    }
    void cleanup()
    {
        MainWindow::SetLoggerTemplateWriter(nullptr);
        m_mounts.reset();
    }

    // Every path that writes onto a logger, on a logger's volume mounted below another
    // writable volume (as a logger's drive may be mounted in a folder of a data volume): a full
    // drive, a read-only one, one pulled before the write, and one pulled between two writes
    // of the path. Each says why, in the words the configuration uses, and nothing is ever
    // written but onto the logger's own volume: no file appears in the folder a pulled drive
    // leaves behind, on the volume that holds it.
    void everyWritePathSaysWhyAndStaysOnItsVolume_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<QString>("what"); // the failed step, as the user reads it before the reason

        const struct
        {
            const char* name;
            Path path;
            const char* what;
        } paths[] = {
            { "configuration", Path::Configure, "Configuration Failed, Logger: SN-42 (the clock command could not be written" },
            { "box logger's configuration", Path::ConfigureBox,
              "Configuration Failed, Logger: SN-42 (the clock command could not be written" },
            { "firmware announcement and image", Path::FirmwareUpload, "The firmware upload could not be announced to the logger" },
            { "box logger's firmware", Path::FirmwareBox, "The firmware upload could not be announced to the logger" },
            { "firmware clock", Path::FirmwareClock, "The clock command could not be written to the logger" },
            { "reboot request", Path::RebootRequest, "The upgrade request could not be written to the logger" },
            { "Start/Stop", Path::StartStop, "The command could not be written to the logger SN-42" },
            { "calibration-page command", Path::CalibrationCommand, "The command could not be written to the logger SN-42" },
        };
        const struct
        {
            const char* name;
            Trouble trouble;
        } troubles[] = {
            { "full", Trouble::Full },
            { "read-only", Trouble::ReadOnly },
            { "gone before", Trouble::GoneBefore },
            { "gone between two writes", Trouble::GoneBetween },
        };
        for (const auto& p : paths) {
            for (const auto& t : troubles)
                QTest::addRow("%s, %s", p.name, t.name) << p.path << t.trouble << QString::fromLatin1(p.what);
        }
        // A firmware upload begins by reading the logger's data file: a drive gone by then is
        // said as gone, not as a file that is not the logger's.
        QTest::newRow("firmware announcement and image, gone at the start")
            << Path::FirmwareUpload << Trouble::GoneAtStart << QString();
        QTest::newRow("box logger's firmware, gone at the start") << Path::FirmwareBox << Trouble::GoneAtStart << QString();
    }

    void everyWritePathSaysWhyAndStaysOnItsVolume()
    {
        QFETCH(Path, path);
        QFETCH(Trouble, trouble);
        QFETCH(QString, what);
        CFakeDialogService dialogs;

        // A data volume with a folder on it where the logger's volume is mounted.
        QTemporaryDir base;
        const QString media = base.filePath(QStringLiteral("media"));
        TmpfsVolume outer(media, 4 * 1024 * 1024);
        if (!outer.IsMounted())
            QSKIP("no small file system can be mounted here (this needs root)");
        const QString root = media + QStringLiteral("/LOGGER");
        QVERIFY(QDir().mkpath(root));
        MachineMounts::Label(media, QStringLiteral("DATA"));
        // The data volume as it is without the logger: its folder for the logger, empty.
        const QMap<QString, QByteArray> outerBefore = FolderSnapshot(media);
        TmpfsVolume volume(root, 1024 * 1024);
        QVERIFY(volume.IsMounted());

        const bool box = path == Path::ConfigureBox || path == Path::FirmwareBox;
        const Model model = box ? Model::Tuvo
            : path == Path::StartStop || path == Path::CalibrationCommand ? Model::P1LcdRi
                                                                          : Model::P1Lcd;
        const quint8 major = path == Path::FirmwareClock || box ? 5 : 4;
        const QString label = PluggedLogger::Label(int(Logger(model, major).ModelCode()));
        MachineMounts::Label(root, label);
        PluggedLogger logger(Logger(model, major), std::make_unique<CSimLoggerDrive>(label, root, false));
        QVERIFY(logger.found);
        logger.drive->SetPdf("%PDF-1.4 the logger's report");
        QVERIFY(TestEnv::WriteFile(m_home.filePath(QStringLiteral("temp.pdf")), SmallTemplate::kBytes) != QString());

        // What the user is shown: the result's text, the status line or a message box.
        QString shown;
        {
            std::unique_ptr<Troubles> troubles;
            // A path of one write is pulled before it begins.
            const bool oneWrite = path == Path::StartStop || path == Path::CalibrationCommand;
            if (trouble == Trouble::GoneAtStart)
                volume.Unmount();
            else if (trouble != Trouble::GoneBetween || !oneWrite)
                troubles = std::make_unique<Troubles>(volume, trouble);
            shown = Run(path, logger, trouble == Trouble::GoneBetween && oneWrite ? &volume : nullptr);
            if (troubles)
                QVERIFY2(troubles->done, qPrintable(shown));
        }
        if (shown.isEmpty())
            shown = dialogs.MessageTexts().join(QLatin1Char('\n')) + dialogs.StatusTexts().join(QLatin1Char('\n'));

        const bool gone = trouble == Trouble::GoneBefore || trouble == Trouble::GoneBetween || trouble == Trouble::GoneAtStart;
        if (!gone) {
            const QString reason = qt_error_string(trouble == Trouble::Full ? ENOSPC : EROFS);
            QVERIFY2(shown.startsWith(what + QStringLiteral(": ") + reason), qPrintable(shown));
        } else if (path == Path::Configure || path == Path::ConfigureBox) {
            QCOMPARE(shown, QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) went away during "
                                           "the configuration)").arg(label, root));
        } else if ((path == Path::StartStop || path == Path::CalibrationCommand) && trouble == Trouble::GoneBetween) {
            // Found gone before anything is written: the check of the logger before writing says it.
            QVERIFY2(shown.contains(QStringLiteral("the logger's drive is not there")) || shown.contains(QLatin1String("went away")),
                     qPrintable(shown));
        } else if (trouble == Trouble::GoneAtStart) {
            // Gone before anything was read of it: its label is not known any more.
            QCOMPARE(shown, QStringLiteral("Writing the firmware to the logger failed: its drive (%1) went away").arg(root));
        } else {
            // The step that found it gone names it; the upgrade names the write it was in.
            const QString went = QStringLiteral(": its drive \"%1\" (%2) went away").arg(label, root);
            QVERIFY2(shown.contains(went), qPrintable(shown));
        }
        // Nothing anywhere but on the logger's volume: the data volume holds what it held,
        // the folder a pulled drive left is empty.
        if (gone) {
            QCOMPARE(FolderSnapshot(media), outerBefore);
            QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        }
    }

    // Straight through the drive writer: with a logger's volume gone from its folder, which lies
    // on another writable volume, or on another logger's drive, no write creates or changes a
    // file there, whatever the mode; the logger's files are written on its own volume only.
    void writerStaysOnTheLoggersVolume_data()
    {
        QTest::addColumn<QString>("outerLabel"); // the volume the mount folder lies on
        QTest::addColumn<QString>("file");
        QTest::newRow("data volume, command file") << "DATA" << "CMD.TXT";
        QTest::newRow("data volume, data file") << "DATA" << "LOGGER.PMD";
        QTest::newRow("another logger's drive, command file") << "p1Lcd" << "CMD.TXT";
        QTest::newRow("another logger's drive, box logger's command folder") << "Tuvo" << "SYSTEM/CMD.TXT";
        QTest::newRow("unlabelled volume, data file") << "" << "LOGGER.PMD";
    }

    void writerStaysOnTheLoggersVolume()
    {
        QFETCH(QString, outerLabel);
        QFETCH(QString, file);
        QTemporaryDir base;
        const QString media = base.filePath(QStringLiteral("media"));
        TmpfsVolume outer(media, 1024 * 1024);
        if (!outer.IsMounted())
            QSKIP("no small file system can be mounted here (this needs root)");
        MachineMounts::Label(media, outerLabel);
        const QString root = media + QStringLiteral("/LOGGER");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/SYSTEM")));
        const QMap<QString, QByteArray> before = FolderSnapshot(media);
        for (const quint16 code : { quint16(16), quint16(17), quint16(18), quint16(33) }) {
            const CDriveWriter::Volume volume = CLoggerDrive::VolumeOf(code);
            const QString target = root + QLatin1Char('/') + file;
            QString error;
            QVERIFY(!CDriveWriter::Write(volume, target, ".04\r\n", &error));
            QVERIFY(!CDriveWriter::Overwrite(volume, target, ".04\r\n", &error));
            QVERIFY(!CDriveWriter::Publish(volume, target, ".04\r\n", &error));
            QVERIFY(!CDriveWriter::Append(volume, target, ".04\r\n", &error));
            QCOMPARE(CDriveWriter::LastFailure().reason, qt_error_string(ENODEV));
        }
        QCOMPARE(FolderSnapshot(media), before);

        // Mounted again with its label, the logger's volume takes its files.
        TmpfsVolume volume(root, 1024 * 1024);
        QVERIFY(volume.IsMounted());
        MachineMounts::Label(root, QStringLiteral("p1Lcd"));
        QVERIFY(CDriveWriter::Publish(CLoggerDrive::VolumeOf(17), root + QStringLiteral("/CMD.TXT"), ".04\r\n"));
        // Not its own folder, nor a file below one.
        QVERIFY(!CDriveWriter::Publish(CLoggerDrive::VolumeOf(17), root + QStringLiteral("/SYSTEM/CMD.TXT"), ".04\r\n"));
        QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("CMD.TXT") });
    }

private:
    // Runs the path on the logger; what it says when it ends in a text of its own (empty
    // otherwise: the status line or a box says it). pullFirst: pulled before it begins.
    QString Run(Path path, PluggedLogger& logger, TmpfsVolume* pullFirst)
    {
        // The procedure takes a p1Lcd image by its name too.
        const QString image = m_home.filePath(QStringLiteral("p1Lcd-image.pmf"));
        switch (path) {
        case Path::Configure:
        case Path::ConfigureBox: {
            CConfigWriter::Options options;
            options.referencePdf = m_home.filePath(QStringLiteral("temp.pdf"));
            QString last;
            CConfigWriter::Callbacks callbacks;
            callbacks.status = [&last](const QString& text) { last = text; };
            callbacks.wait = [](int msecs) { QTest::qWait(msecs); };
            CConfigWriter::Run(logger.entry, options, callbacks);
            return last;
        }
        case Path::FirmwareUpload: {
            CHexBuilder::WriteFile(image, CHexBuilder::MakeImage(Layout::Small, 4, 31, 'a'));
            QString error;
            CFirmwareUpload::UploadP1(logger.DataPath(), 17, image, 4, &error);
            return error;
        }
        case Path::FirmwareBox: {
            CHexBuilder::WriteFile(image, CHexBuilder::MakeImage(Layout::Tuvo, 5, 31, 'a'));
            QString error;
            CFirmwareUpload::UploadTuvo(logger.DataPath(), image, &error);
            return error;
        }
        case Path::FirmwareClock:
        case Path::RebootRequest: {
            const quint8 major = path == Path::FirmwareClock ? 5 : 4;
            CHexBuilder::WriteFile(image, CHexBuilder::MakeImage(major == 5 ? Layout::Large : Layout::Small, major, 31, 'a'));
            QList<LoggerEntry> loggers { logger.entry };
            int current = 0;
            AppSettings settings;
            settings.HomePath = m_home.path();
            FirmwareBench::Host host;
            CFirmwareUpgrade upgrade(loggers, current, settings, &host);
            upgrade.SetLogger(QStringLiteral("SN-42"), 17);
            if (!upgrade.Start(image, major))
                return QStringLiteral("not started");
            for (int i = 0; i < 2 && !upgrade.Failed(); ++i)
                upgrade.Step();
            return upgrade.ErrorText();
        }
        case Path::StartStop:
        case Path::CalibrationCommand: {
            MainWindow window;
            for (QTimer* timer : window.findChildren<QTimer*>())
                timer->stop();
            CMainApp* app = window.App();
            app->m_loggers.append(logger.entry);
            app->m_currentIndex = 0;
            app->m_selection = { 0 };
            window.UpdateWindow();
            window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
            if (pullFirst)
                pullFirst->Unmount();
            window.statusBar()->clearMessage();
            QMetaObject::invokeMethod(&window, path == Path::StartStop ? "on_m_pushButtonStartStopLogger_clicked"
                                                                       : "on_m_pushButtonSetAdminMode_clicked");
            const QString status = window.statusBar()->currentMessage();
            app->m_loggers.clear();
            return status;
        }
        }
        return QString();
    }
};

QTEST_MAIN(TestLoggerWrites)
#include "tst_loggerwrites.moc"
