#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/machineloggerdrives.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;

// The tests never reach a logger of the user's: on a machine with a logger of each model
// plugged in, its drive mounted and labelled as a desktop has it, the tests that write onto
// loggers' drives, a window test that looks for loggers and the test that starts the program
// itself run and pass, and every drive of the machine holds what it held, neither written nor
// listed nor read.
class TestMachineDrives : public QObject
{
    Q_OBJECT

    std::unique_ptr<MachineLoggerDrives> m_machine;
    QStringList m_roots;

    // What every drive holds, and when each of its files was changed and read.
    QMap<QString, MachineLoggerDrives::Snapshot> Drives() const
    {
        QMap<QString, MachineLoggerDrives::Snapshot> drives;
        for (const QString& root : m_roots)
            drives.insert(root, MachineLoggerDrives::Take(root));
        return drives;
    }

private slots:
    void initTestCase()
    {
#ifdef PEMTO_UNDER_ASAN
        QSKIP("the programs it runs are the sanitizer build's own tests, which run there already; the machine is tried "
              "in the normal build");
#endif
        m_machine = std::make_unique<MachineLoggerDrives>();
        if (!m_machine->Why().isEmpty())
            QSKIP(qPrintable(m_machine->Why()));
        const struct
        {
            Model model;
            const char* label;
        } loggers[] = { { Model::P1Lcd, "p1Lcd" }, { Model::P1LcdRi, "p1LcdRi" }, { Model::P1Ri, "p1Ri" }, { Model::Tuvo, "Tuvo" } };
        for (const auto& logger : loggers) {
            const QString label = QString::fromLatin1(logger.label);
            QMap<QString, QByteArray> files;
            // The user's own recording, and a note beside it.
            files.insert(QStringLiteral("LOGGER.PMD"), CDataFileBuilder(logger.model)
                                                          .SetSerial(QStringLiteral("MINE-7"))
                                                          .SetValues({ 4.5, 5.0, 5.5, 6.0, 5.5 })
                                                          .Build());
            files.insert(QStringLiteral("NOTE.TXT"), "Truck 12, second shelf: keep until the audit.\r\n");
            if (logger.model == Model::Tuvo)
                files.insert(QStringLiteral("SYSTEM/NOTE.TXT"), "The box's own folder.\r\n");
            const QString root = m_machine->Plug(label, files);
            QVERIFY2(!root.isEmpty(), qPrintable(m_machine->Why()));
            // The machine lists it with its label, as it lists a plugged logger.
            QCOMPARE(QStorageInfo(root).name(), label);
            m_roots << root;
        }
    }
    void cleanupTestCase() { m_machine.reset(); }

    // Each program in a home of its own, started as CTest starts it, on this machine.
    void drivesStayAsTheyWere_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("functions"); // empty: all of them
        // The tests that write onto loggers' drives on a machine's mount table.
        QTest::newRow("command files") << "tst_commandfile" << QStringList();
        QTest::newRow("configuration writes") << "tst_configwriter" << QStringList();
        QTest::newRow("firmware files") << "tst_firmware" << QStringList();
        QTest::newRow("every write path") << "tst_loggerwrites" << QStringList();
        QTest::newRow("Configure page") << "tst_configurelogger"
                                        << QStringList { QStringLiteral("typedFieldsReachTheLogger:p1Lcd, language") };
        // A window test that looks for loggers on the machine's drives.
        QTest::newRow("pages on a laptop's screen") << "tst_screenfit" << QStringList { QStringLiteral("everyPageAndDialogFits:English") };
        // The program itself, started by the test, beside a window that plays the running one.
        QTest::newRow("the program") << "tst_startup" << QStringList { QStringLiteral("laterStartHandsItsFileToTheRunningOne") };
    }
    void drivesStayAsTheyWere()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, functions);
        const QString home = QDir::home().filePath(program);
        QDir(home).removeRecursively();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        const QMap<QString, MachineLoggerDrives::Snapshot> before = Drives();
        QProcess test;
        test.setProcessEnvironment(environment);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.setWorkingDirectory(QStringLiteral(PEMTO_TEST_PROGRAMS));
        test.start(QStringLiteral(PEMTO_TEST_PROGRAMS "/") + program, functions);
        QVERIFY(test.waitForStarted());
        const bool ended = test.waitForFinished(480000);
        if (!ended) {
            test.kill();
            test.waitForFinished();
        }
        const QByteArray said = test.readAll();

        const QMap<QString, MachineLoggerDrives::Snapshot> after = Drives();
        QStringList changes;
        for (const QString& root : m_roots) {
            const QStringList differences = MachineLoggerDrives::Differences(before.value(root), after.value(root));
            if (!differences.isEmpty())
                changes << root + QStringLiteral(": ") + differences.join(QStringLiteral("; "));
        }
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QLatin1Char('\n'))));
        QVERIFY2(ended && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0, said.right(6000).constData());
    }
};

QTEST_GUILESS_MAIN(TestMachineDrives)
#include "tst_machinedrives.moc"
