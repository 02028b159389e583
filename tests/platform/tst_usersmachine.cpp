#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/machineloggerdrives.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;

// The tests never reach what is the user's on the machine they run on: not the loggers plugged
// into it, not the settings in the user's home.
class TestUsersMachine : public QObject
{
    Q_OBJECT

    std::unique_ptr<MachineLoggerDrives> m_machine;
    QString m_noMachine; // why the machine's loggers could not be made
    QStringList m_roots;

    // What every drive holds, and when each of its files was changed and read.
    QMap<QString, MachineLoggerDrives::Snapshot> Drives() const
    {
        QMap<QString, MachineLoggerDrives::Snapshot> drives;
        for (const QString& root : m_roots)
            drives.insert(root, MachineLoggerDrives::Take(root));
        return drives;
    }

    // Runs a test program with the environment given; what it said when it did not pass.
    static QString Run(const QString& program, const QStringList& functions, const QProcessEnvironment& environment)
    {
        QProcess test;
        test.setProcessEnvironment(environment);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.setWorkingDirectory(QStringLiteral(PEMTO_TEST_PROGRAMS));
        test.start(QStringLiteral(PEMTO_TEST_PROGRAMS "/") + program, functions);
        if (!test.waitForStarted())
            return program + QStringLiteral(" did not start");
        if (!test.waitForFinished(480000)) {
            test.kill();
            test.waitForFinished();
        }
        if (test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0)
            return QString();
        return QString::fromLocal8Bit(test.readAll().right(6000));
    }

private slots:
    // A logger of each model plugged in, its drive mounted and labelled as a desktop has it.
    void initTestCase()
    {
#ifdef PEMTO_UNDER_ASAN
        m_noMachine = QStringLiteral("the programs it runs are the sanitizer build's own tests, which run there already; "
                                     "the machine is tried in the normal build");
        return;
#endif
        m_machine = std::make_unique<MachineLoggerDrives>();
        m_noMachine = m_machine->Why();
        if (!m_noMachine.isEmpty())
            return;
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

    // The tests that write onto loggers' drives, a window test that looks for loggers and the
    // test that starts the program itself run there, each in a home of its own as CTest starts
    // it, and pass; every drive holds what it held, neither written nor listed nor read.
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
        if (!m_noMachine.isEmpty())
            QSKIP(qPrintable(m_noMachine));
        const QString home = QDir::home().filePath(program);
        QDir(home).removeRecursively();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        const QMap<QString, MachineLoggerDrives::Snapshot> before = Drives();
        const QString said = Run(program, functions, environment);
        const QMap<QString, MachineLoggerDrives::Snapshot> after = Drives();
        QStringList changes;
        for (const QString& root : m_roots) {
            const QStringList differences = MachineLoggerDrives::Differences(before.value(root), after.value(root));
            if (!differences.isEmpty())
                changes << root + QStringLiteral(": ") + differences.join(QStringLiteral("; "));
        }
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QLatin1Char('\n'))));
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    // A test program started by hand, from the user's shell, in the user's home holding the
    // program's settings from a real use: it runs in a home of its own and leaves the user's as
    // it was, unread.
    void homeStaysAsItWas()
    {
        QTemporaryDir user;
        const QString settings = user.filePath(QStringLiteral(".config/Pemto"));
        QVERIFY(QDir().mkpath(settings));
        TestEnv::WriteFile(settings + QStringLiteral("/PemtoManager.conf"),
                           "[Settings]\nappVersion=1.26.02\nlanguage=2\nHomePath=/home/user/Loggers\n");
        TestEnv::WriteFile(settings + QStringLiteral("/PemtoSecrets.ini"), "[Secrets]\n");
        const MachineLoggerDrives::Snapshot before = MachineLoggerDrives::Take(user.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), user.path());
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" })
            environment.remove(QLatin1String(name));
        const QString said = Run(QStringLiteral("tst_startup"), { QStringLiteral("languageSetting") }, environment);
        const QStringList differences = MachineLoggerDrives::Differences(before, MachineLoggerDrives::Take(user.path()));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestUsersMachine)
#include "tst_usersmachine.moc"
