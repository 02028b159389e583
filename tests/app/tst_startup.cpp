/*
 * Exercises how the program starts, loads its settings, finds an instance already running and
 * saves at exit. Settings tests write the Pemto/PemtoManager store, build a MainWindow in this
 * process, look at its CMainApp, and often let the window go out of scope before reading back what
 * it saved. Instance-lock, root and run-script tests start real child processes and judge them by
 * exit code, output and files left behind. The store is shared with those children and reset by
 * init(), while the clock and zone set through CClock are static and are put back by the tests
 * that change them.
 */
#include "base/cclock.h"
#include "settings/cinstancelock.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "settings/language.h"
#include "settings/timezones.h"
#include "dialogs/widgets/csettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/ctuvo.h"
#include "useradmin/usersfile.h"
#include "base/programtitle.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "platform/csecretstore.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/cuserstore.h"

#include <QComboBox>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <unistd.h>

// Lets a list of these records travel through a test data table, whose cells are held by meta
// type. It has to stand outside the class, at namespace scope, and before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(CMainApp::NetworkInterfaceInfo)

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Zone ids a computer or an older settings store may use, the program's id of each zone and
    // its offset code in January (no daylight saving).
    static void ZoneIds(const char* idColumn)
    {
        // The caller names the first column because QFETCH finds a column by the name of the
        // variable it fills: one test reads it as "system", the other as "stored". Renaming either
        // variable means changing the string passed here.
        QTest::addColumn<QString>(idColumn);
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("gmt");
        QTest::newRow("Etc/UTC") << "Etc/UTC" << "UTC" << 0x00;
        QTest::newRow("UTC") << "UTC" << "UTC" << 0x00;
        // The code holds whole hours in the high four bits and quarter hours in the lowest two;
        // west of UTC adds 4. New York in January is 5 h west: 5 << 4 | 4 = 0x54. Kolkata, 5:30
        // east, is 5 << 4 | 2 = 0x52.
        QTest::newRow("US/Eastern") << "US/Eastern" << "America/New_York" << 0x54;
        QTest::newRow("Europe/Kiev") << "Europe/Kiev" << "Europe/Kyiv" << 0x20;
        QTest::newRow("Asia/Calcutta") << "Asia/Calcutta" << "Asia/Kolkata" << 0x52;
        QTest::newRow("GB") << "GB" << "Europe/London" << 0x00;
        // Three hours east of UTC, an id the list has no name for.
        QTest::newRow("not listed") << "Etc/GMT-3" << "Etc/GMT-3" << 0x30;
        // The control case: an id the program's list already holds must come through unchanged.
        QTest::newRow("listed") << "Asia/Tokyo" << "Asia/Tokyo" << 0x90;
    }

    // Prepares the two settings that decide the language. An invalid QVariant leaves its key out
    // altogether, which is not the same as storing 0 or an empty string. The local QSettings
    // writes its values out when it is destroyed, so they are in place once this returns.
    static void Store(const QVariant& version, const QVariant& language)
    {
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.beginGroup(QStringLiteral("Settings"));
        if (version.isValid())
            store.setValue(QStringLiteral("appVersion"), version);
        if (language.isValid())
            store.setValue(QStringLiteral("language"), language);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // settings left by the one before. The "nothing stored" and first-run cases depend on that.
    void init() { TestEnv::ResetSettings(); }

    void languageSetting_data()
    {
        // QVariant columns, so that a row can say "key absent" with an invalid value.
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 3;
        // Without a stored version the start counts as a first run, and the stored language 2 is
        // passed over for 3, English.
        QTest::newRow("first run with a language") << QVariant() << QVariant(2) << 3;
        QTest::newRow("current version") << QVariant(QString::fromLatin1(PemtoVersion)) << QVariant(4) << 4;
        // With a version stored, a missing language reads as 0, which is Chinese, and not as the
        // first-run default 3.
        QTest::newRow("current version, no language") << QVariant(QString::fromLatin1(PemtoVersion)) << QVariant() << 0;
        // Settings written by 1.04.79 number the languages differently, so their codes are
        // translated on reading: 0 becomes 3, 9 becomes 0, 4 becomes 1, while 11 means the same in
        // both numberings.
        QTest::newRow("1.04.79 code 0 is English") << QVariant(QStringLiteral("1.04.79")) << QVariant(0) << 3;
        QTest::newRow("1.04.79 code 9 is Chinese") << QVariant(QStringLiteral("1.04.79")) << QVariant(9) << 0;
        QTest::newRow("1.04.79 code 4 is Danish") << QVariant(QStringLiteral("1.04.79")) << QVariant(4) << 1;
        QTest::newRow("1.04.79 code 11 stays") << QVariant(QStringLiteral("1.04.79")) << QVariant(11) << 11;
        // The trailing space makes this a different version string, so no translation of codes
        // takes place and the stored 0 stays 0 instead of becoming 3.
        QTest::newRow("version compare is exact") << QVariant(QStringLiteral("1.04.79 ")) << QVariant(0) << 0;
    }

    void languageSetting()
    {
        QFETCH(QVariant, version);
        QFETCH(QVariant, language);
        QFETCH(int, expected);
        Store(version, language);
        QCOMPARE(Language::ReadLanguageSetting(), expected);
    }

    void translationResources()
    {
        // English (3) has no translation to load, and codes outside 0 to 11 have none either. Both
        // must be reported as not loaded, with an empty resource name.
        for (int code : { 3, 12, -1, 99 }) {
            QTranslator translator;
            QVERIFY2(!Language::LoadTranslation(translator, code), qPrintable(QString::number(code)));
            QVERIFY(Language::ResourceFor(code).isEmpty());
        }
        // The current numbering: 0 is Chinese and 9 is Japanese, whereas 9 stood for Chinese in
        // the 1.04.79 settings tested above.
        QCOMPARE(Language::ResourceFor(0), QStringLiteral(":/Lang/PemtoManager_cn.qm"));
        QCOMPARE(Language::ResourceFor(9), QStringLiteral(":/Lang/PemtoManager_jp.qm"));
        // Loads the eleven translations for real, so a .qm file missing from the resources linked
        // into this test fails here under its own name. A new language code needs the upper bound
        // raised.
        for (int code = 0; code <= 11; ++code) {
            if (code == 3)
                continue;
            QTranslator translator;
            QVERIFY2(Language::LoadTranslation(translator, code), qPrintable(Language::ResourceFor(code)));
        }
    }

    void choosingALanguageInstallsItsTranslation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("resource"); // empty: no translator is installed
        QTest::newRow("English") << 3 << QString();
        QTest::newRow("German") << 2 << QStringLiteral(":/Lang/PemtoManager_de.qm");
        QTest::newRow("Chinese") << 0 << QStringLiteral(":/Lang/PemtoManager_cn.qm");
        QTest::newRow("Vietnamese") << 11 << QStringLiteral(":/Lang/PemtoManager_vn.qm");
        QTest::newRow("unknown code") << 42 << QString();
    }

    void choosingALanguageInstallsItsTranslation()
    {
        QFETCH(int, code);
        QFETCH(QString, resource);
        QTranslator translator;
        // The result must tell whether a translator was really installed: true for German (2),
        // false for English (3) and for the unknown code 42.
        const bool installed = Language::InstallTranslation(translator, code);
        QCOMPARE(installed, !resource.isEmpty());
        // QTranslator reports the path of the file it loaded and an empty string if it loaded
        // none, so one comparison serves both kinds of row.
        QCOMPARE(translator.filePath(), resource);
        // Removing succeeds only for a translator the application holds.
        QCOMPARE(QCoreApplication::removeTranslator(&translator), installed);
    }

    // Runs on the emptied store, so the values checked are the ones a first start works with.
    void constructorDefaults()
    {
        MainWindow window;
        CMainApp* app = window.App();
        QVERIFY(app);
        QCOMPARE(app->m_currentIndex, -1);
        QCOMPARE(app->m_templateIndex, -1);
        QCOMPARE(app->m_settings.templateButtons.size(), 30);
        // With no home path stored, the user's home directory is taken.
        QCOMPARE(app->m_settings.HomePath, QDir::homePath());
        QCOMPARE(app->m_settings.UserAdminLogoutTime, 3);
        QCOMPARE(app->m_updateCountdown, 5);
        QVERIFY(app->m_settings.modeCelsius);
        QCOMPARE(app->m_settings.startButtonDelay, 12);
        QCOMPARE(app->m_settings.plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        // The one-second timer has to run as soon as the window is constructed; the test neither
        // shows the window nor enters the event loop first.
        QVERIFY(app->m_timer1Sec->isActive());
        QCOMPARE(app->m_timer1Sec->interval(), 1000);
    }

    // A first run takes the computer's own time zone (and its packed offset) for the loggers'
    // clocks; a zone the settings store already holds stays.
    void firstRunTimeZone_data()
    {
        // An empty id stands for a first run with nothing stored.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("gmt");
        // Tokyo: 9 h east of UTC, no daylight saving: 9 << 4.
        QTest::newRow("first run") << QString() << QStringLiteral("Asia/Tokyo") << 0x90;
        // Kolkata: 5:30 east: 5 << 4 | two quarters.
        QTest::newRow("first run, half-hour zone") << QString() << QStringLiteral("Asia/Kolkata") << 0x52;
        // The test sets the computer's zone to Tokyo for this row, so New York and 0x54 can only
        // have come from the store.
        QTest::newRow("zone stored") << QStringLiteral("America/New_York") << QStringLiteral("America/New_York") << 0x54;
    }

    // The computer may name its zone by an id the program's list does not hold: the first run
    // stores the list's id of the same zone, with that zone's offset (in January: no daylight
    // saving), or the computer's own id where the list names that zone by no id at all.
    void firstRunTimeZoneByAlias_data() { ZoneIds("system"); }
    void firstRunTimeZoneByAlias()
    {
        QFETCH(QString, system);
        QFETCH(QString, zone);
        QFETCH(int, gmt);
        // Checks the table itself: a row is useful only if the computer's id is missing from the
        // program's list or is already the expected one. Should "US/Eastern" ever be added to the
        // list, its row would no longer test an alias, and this line says so.
        QVERIFY(!TimeZones::Listed().contains(system) || system == zone);
        // Fixes the date in January, because the expected offsets leave out daylight saving. In
        // July New York would be 4 h west, not the 5 h of 0x54. Clock and zone must both be set
        // before the window is built, since its construction picks the zone.
        CClock::SetNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        CClock::SetLocalZone(QTimeZone(system.toUtf8()));
        {
            MainWindow window;
            QCOMPARE(window.App()->m_settings.timeZone, zone);
            QCOMPARE(window.App()->m_settings.GMT, gmt);
        }
        // Read only after the window is gone, so this shows what reached the store and not just
        // what the running program held.
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QCOMPARE(store.value(QStringLiteral("Settings/timeZone")).toString(), zone);
        QCOMPARE(store.value(QStringLiteral("Settings/GMT")).toInt(), gmt);
        // The overrides are static and would carry over into later tests, so zone and time are
        // both put back here.
        CClock::SetLocalZone(QTimeZone());
        CClock::Reset();
    }

    // A zone stored under any of its ids stays stored as it is when the preferences are opened
    // and closed; the dialog shows it chosen, by the list's id of the same zone or by its own.
    void preferencesKeepTheStoredZone_data() { ZoneIds("stored"); }
    void preferencesKeepTheStoredZone()
    {
        QFETCH(QString, stored);
        QFETCH(QString, zone);
        QFETCH(int, gmt);
        const QString shown = zone;
        CClock::SetNow(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        {
            // The block closes this QSettings before the window is built, so its values are
            // written out. The current version is stored as well, so that the start does not count
            // as a first run, which would choose a zone of its own.
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("appVersion"), QStringLiteral(PEMTO_VERSION));
            store.setValue(QStringLiteral("timeZone"), stored);
            store.setValue(QStringLiteral("GMT"), gmt);
        }
        // Declared ahead of the window, so it is in place before a dialog can open and outlives
        // the window that uses it.
        CFakeDialogService dialogs;
        QString chosen;
        // Stands in for the user: it notes the zone shown in the preferences and closes them
        // without accepting. The combo box is found by its object name, so renaming it in the form
        // breaks this lookup.
        dialogs.dialogHandler = [&chosen](QObject* dialog) {
            if (auto* settings = qobject_cast<CSettings*>(dialog))
                chosen = settings->findChild<QComboBox*>(QStringLiteral("m_comboBoxTimeZone"))->currentText();
            return int(QDialog::Rejected);
        };
        {
            MainWindow window;
            // The trigger runs straight through the dialog handler, so the noted zone can be
            // compared on the next line. For "US/Eastern" the dialog shows America/New_York while
            // the setting remains "US/Eastern".
            window.Form()->m_actionPreferences->trigger();
            QCOMPARE(chosen, shown);
            QCOMPARE(window.App()->m_settings.timeZone, stored);
            QCOMPARE(window.App()->m_settings.GMT, gmt);
        }
        // A second look after the window has closed, as saving at exit could also replace the
        // stored id by the listed one.
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QCOMPARE(store.value(QStringLiteral("Settings/timeZone")).toString(), stored);
        QCOMPARE(store.value(QStringLiteral("Settings/GMT")).toInt(), gmt);
        CClock::Reset();
    }
    void firstRunTimeZone()
    {
        // The date is not fixed here: Tokyo and Kolkata have no daylight saving, and New York's
        // offset is expected back just as it was stored.
        QFETCH(QString, stored);
        QFETCH(QString, zone);
        QFETCH(int, gmt);
        // First-run rows leave the store untouched; a stored version alone would already end the
        // first-run case.
        if (!stored.isEmpty()) {
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion));
            store.setValue(QStringLiteral("timeZone"), stored);
            store.setValue(QStringLiteral("GMT"), gmt);
        }
        // The computer's zone; with a zone stored it is another one.
        CClock::SetLocalZone(QTimeZone(stored.isEmpty() ? zone.toUtf8() : QByteArray("Asia/Tokyo")));
        {
            // The computer's zone has to be set before this line, because the constructor reads
            // it.
            MainWindow window;
            QCOMPARE(window.App()->m_settings.timeZone, zone);
            QCOMPARE(window.App()->m_settings.GMT, gmt);
        }
        CClock::SetLocalZone(QTimeZone());
    }

    void logoutTimeBelowOneBecomesThree_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Zero and negative times both fall back to 3, the same value a first run uses; 7 is kept.
        QTest::newRow("zero") << 0 << 3;
        QTest::newRow("negative") << -5 << 3;
        QTest::newRow("kept") << 7 << 7;
    }

    void logoutTimeBelowOneBecomesThree()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        Store(QString::fromLatin1(PemtoVersion), 3);
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.setValue(QStringLiteral("Settings/HomePath"), QStringLiteral("/data"));
        store.setValue(QStringLiteral("Settings/UserAdminLogoutTime"), stored);
        // This QSettings stays open while the window is built, so its values are written out
        // explicitly instead of by its destructor.
        store.sync();
        MainWindow window;
        QCOMPARE(window.App()->m_settings.UserAdminLogoutTime, expected);
        // Shows that the stored settings were really read: if defaults had been used, the time of
        // 3 would look right in two of the rows, but the home path would not be /data.
        QCOMPARE(window.App()->m_settings.HomePath, QStringLiteral("/data"));
    }

    void firstRunStoresDefaults()
    {
        {
            // Building and destroying the window is the whole first run; the store is opened only
            // afterwards.
            MainWindow window;
        }
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QVERIFY(!store.value(QStringLiteral("Settings/appVersion")).toString().isEmpty());
        QVERIFY(store.contains(QStringLiteral("Settings/curveColor")));
    }

    void legendSavedAtExitOnlyWhenMoved()
    {
        {
            MainWindow window; // the first run stores the defaults
        }
        const QString path = QSettings(QStringLiteral("Pemto"), QStringLiteral("PemtoManager")).fileName();
        // Returns an empty array if the file cannot be opened. That is why the first content is
        // checked for not being empty: two failed reads would otherwise compare equal and the test
        // would pass without having compared anything.
        auto content = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = content();
        QVERIFY(!before.isEmpty());
        {
            // A run in which the legend is not moved. The file must stay the same byte for byte,
            // so even rewriting equal values in another form would show.
            MainWindow window;
        }
        QCOMPARE(content(), before); // nothing saved at exit

        {
            MainWindow window;
            // Changes only the live position, as moving the legend does. Closing the window has to
            // notice the difference and store it under plotLegendPosition.
            window.App()->m_settings.plotLegendPositionLive = QRectF(0.1, 0.2, 1.0, 0.5);
        }
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QCOMPARE(store.value(QStringLiteral("Settings/plotLegendPosition")).toRectF(), QRectF(0.1, 0.2, 1.0, 0.5));
    }

    void commandLineArgumentIsHandedToTheWindow()
    {
        MainWindow window;
        QVERIFY(window.PendingOpenPath().isEmpty());
        // The path is only remembered here. No event loop runs between the two lines, so it is
        // still pending when compared, and the file does not need to exist. The umlaut checks that
        // a name outside ASCII survives.
        window.ShowAtStart(QStringLiteral("/data/Ä.pmd"));
        QCOMPARE(window.PendingOpenPath(), QStringLiteral("/data/Ä.pmd"));
    }

    // One program per home folder. A first program is killed, so that its lock and socket stay
    // behind as after a crash; the test then plays the running program with the same lock and
    // listener main takes, its window wired as main wires it, and the program started again
    // with a data file hands the file over, says so and ends. The window opens the file.
    void laterStartHandsItsFileToTheRunningOne()
    {
        QTemporaryDir work;
        // The program started below and the lock taken in this process must agree on this folder,
        // or the test would wait for a file that never appears.
        const QString lockPath = CFile::SettingsFolder() + QStringLiteral("/PemtoManager.lock");
        {
            QProcess crashed;
            crashed.start(QStringLiteral(PEMTO_PROGRAM), {});
            QVERIFY(crashed.waitForStarted());
            // Killed once its lock names it, as a program that crashed while it ran.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(lockPath).size() > 0, 30000);
            // A kill gives the program no chance to clean up, which is what leaves the lock file
            // behind for the check that follows.
            crashed.kill();
            QVERIFY(crashed.waitForFinished());
        }
        QVERIFY(QFileInfo::exists(lockPath));

        CFakeDialogService dialogs;
        CInstanceLock running;
        // The killed program's helper processes end a moment after it: its lock is taken over
        // once it is wholly gone.
        QTRY_VERIFY_WITH_TIMEOUT(running.Acquire(), 15000);
        MainWindow window;
        // Connected before the later program starts, so its message cannot arrive without a
        // receiver.
        QObject::connect(&running, &CInstanceLock::Activated, &window, &MainWindow::TakeLaterStart);
        window.App()->m_startupScanDone = true;
        const QString path = TestEnv::WriteFile(work.filePath(QStringLiteral("TRUCK.PMD")),
                                                CDataFileBuilder(CDataFileBuilder::Model::P1Lcd, QStringLiteral("p1Lcd"))
                                                    .SetValues({ 20.0, 21.0 })
                                                    .Build());

        QProcess later;
        // The file is passed by its bare name while the full path is expected back, so the later
        // program has to resolve the name against its own working directory before handing it
        // over. The running program may be in another one.
        later.setWorkingDirectory(work.path());
        QSignalSpy finished(&later, &QProcess::finished);
        later.start(QStringLiteral(PEMTO_PROGRAM), { QStringLiteral("TRUCK.PMD") });
        // Waiting through the spy keeps this process's event loop turning, and the listener needs
        // that to answer the later program. QProcess::waitForFinished would block the loop,
        // leaving the later program without an answer.
        QVERIFY(finished.wait(30000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(later.readAllStandardError());
        // The message may follow other output on standard error, so it is accepted at the very
        // start or directly after a line break, but not in the middle of a line.
        QVERIFY2(said.contains(QStringLiteral("\nPemtoManager is already running.\nIt opens %1.\n").arg(path))
                     || said.startsWith(QStringLiteral("PemtoManager is already running.\nIt opens %1.\n").arg(path)),
                 qPrintable(said));
        // The window opens the file in its own time after the hand-over, hence the retrying
        // comparison.
        QTRY_COMPARE(window.App()->m_loggers.size(), 1);
        QCOMPARE(window.App()->m_loggers.at(0).m_filePath, path);

        // Without a running program to ask, a start gets no answer.
        QVERIFY(CInstanceLock(work.path()).Acquire());
        // Nobody listens in this folder, so the hand-over must give up and return false.
        QVERIFY(!CInstanceLock(work.path() + QStringLiteral("/none")).HandOver(path, 200));
    }

    // A lock left behind is taken over whatever moment the program ended at, a lock of a program
    // that runs or is starting this moment never: an empty lock (ended before it named itself),
    // old and just made; a lock naming an ended process; a lock held by a running one.
    void lockLeftBehindIsTakenOver_data()
    {
        QTest::addColumn<QString>("lock");
        // The age is set as the modification time of files the test writes itself; the row with a
        // held lock does not use it.
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty, a minute old") << "empty" << 60 << true;
        QTest::newRow("empty, just made") << "empty" << 0 << false;
        QTest::newRow("naming an ended process, without the machine line") << "ended" << 60 << true;
        QTest::newRow("held by a running program") << "held" << 60 << false;
    }
    void lockLeftBehindIsTakenOver()
    {
        QFETCH(QString, lock);
        QFETCH(int, ageSeconds);
        QFETCH(bool, taken);
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("PemtoManager.lock"));
        // Only the "held" row locks this. The holder is then the test process itself, which is
        // certainly running, and the lock lasts until the function ends. In the other rows the
        // object stays idle and leaves the file alone.
        QLockFile holder(path);
        if (lock == QLatin1String("held")) {
            QVERIFY(holder.tryLock(0));
        } else {
            // Stays empty for the two rows that test an empty lock.
            QByteArray content;
            if (lock == QLatin1String("ended")) {
                QProcess ended;
                ended.start(QStringLiteral("true"), {});
                QVERIFY(ended.waitForFinished());
                content = QByteArray::number(ended.processId()) + "\nPemtoManager\n" + QSysInfo::machineHostName().toUtf8() + "\n";
            }
            // WriteFile returns the path, so this checks the length of the path and not of the
            // content; it holds for an empty lock file too.
            QVERIFY(TestEnv::WriteFile(path, content).size() > 0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The time is set after the content is written, since writing would make the file look
            // new again. QFile can only change it on an open file, and ReadWrite opens without
            // clearing what is there.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        }
        CInstanceLock starting(work.path());
        QCOMPARE(starting.Acquire(), taken);
        // The file exists either way: taken over, it is the new owner's lock; refused, it is the
        // other program's and must not have been removed.
        QCOMPARE(QFileInfo::exists(path), true);
    }

    // Two programs started at the same moment on a fresh home with the user administration on:
    // one runs, the other says so and ends, and the user-administration key the running one
    // makes is stored and reads back.
    void twoStartsAtOnceLeaveOneProgramAndItsKey()
    {
        QDir(CUserStore::LocalFolder()).removeRecursively();
        {
            // The block closes the store before the programs start, so both child processes find
            // the same values on disk.
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("appVersion"), QStringLiteral("1.26.02"));
            store.setValue(QStringLiteral("HomePath"), QDir::homePath());
            store.setValue(QStringLiteral("modeUAEnable"), 1);
            store.setValue(QStringLiteral("language"), 3);
        }
        QProcess first;
        QProcess second;
        QSignalSpy firstEnded(&first, &QProcess::finished);
        QSignalSpy secondEnded(&second, &QProcess::finished);
        // Neither start is waited for, so the two really compete and either may win. The checks
        // below must not assume which.
        first.start(QStringLiteral(PEMTO_PROGRAM), {});
        second.start(QStringLiteral(PEMTO_PROGRAM), {});
        // Waits for exactly one to have ended. If both ended, the sum would be 2 and the wait
        // would run out and fail, as it would if both kept running.
        QTRY_VERIFY_WITH_TIMEOUT(firstEnded.size() + secondEnded.size() == 1, 30000);
        // The references sort the two by outcome, so the rest reads the same whichever won.
        QProcess& ended = firstEnded.isEmpty() ? second : first;
        QProcess& runs = firstEnded.isEmpty() ? first : second;
        QCOMPARE(ended.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(ended.readAllStandardError());
        // Compares whole lines, so other output around the message does no harm, but a longer line
        // containing it would not count.
        QVERIFY2(said.split(QLatin1Char('\n')).contains(QStringLiteral("PemtoManager is already running.")), qPrintable(said));
        // Read from this third process through the secret store, so the key must have been stored
        // and not merely be held by the running program. The wait allows for the time a start
        // takes.
        QTRY_COMPARE_WITH_TIMEOUT(CSecretStore::Load(QStringLiteral("userAdminAuditKey")).size(), 64, 30000);
        // Gives the remaining program another half second, to catch one that stores the key and
        // then ends.
        QTest::qWait(500);
        QCOMPARE(runs.state(), QProcess::Running);
        runs.kill();
        QVERIFY(runs.waitForFinished());
        // Once more with both programs gone: the key must not depend on the one that made it.
        QCOMPARE(CSecretStore::Load(QStringLiteral("userAdminAuditKey")).size(), 64);
    }

    void loggerEntryCopiesShareListsAndPointers()
    {
        LoggerEntry a;
        // A new record has nothing selected and no extremes, both marked by -1, because 0 is a
        // valid index. Without a model, a request for any of the types tried here gives null.
        QCOMPARE(a.m_extremeIndex[0].maximum, -1);
        QCOMPARE(a.m_selectedChild, -1);
        QVERIFY(!a.ModelAs<Cp1Lcd>() && !a.ModelAs<CTuvo>());
        a.m_values = { { 1.0, 2.0, 3.0 } };
        a.m_times = { { 10.0, 20.0, 30.0 } };
        a.m_serial = QStringLiteral("1S123");
        a.SetModel(reinterpret_cast<Cp1Lcd*>(&a)); // any address: the record never dereferences it
        a.m_loggerInternalStruct.raw[100] = 0x5A;

        LoggerEntry b = a;
        // Copying a record must not copy its measured values: QList shares them until one side
        // writes. Records with long series stay cheap to copy because of this.
        QVERIFY(b.m_values.isSharedWith(a.m_values));
        QCOMPARE(b.m_model, a.m_model);
        QCOMPARE(b.m_loggerInternalStruct.raw[100], quint8(0x5A));
        // The write goes through two nested lists, and both have to detach; otherwise the 99.0
        // would turn up in the original record too.
        b.m_values[0][0] = 99.0; // detaches
        QCOMPARE(a.m_values[0][0], 1.0);
        QVERIFY(!b.m_values.isSharedWith(a.m_values));

        LoggerEntry c = std::move(b);
        // Reading the record after the move is intended: the values must have been moved out, not
        // copied.
        QVERIFY(b.m_values.isEmpty());
        QCOMPARE(c.m_values[0][0], 99.0);
        QCOMPARE(c.m_model, a.m_model);

        // Removing the first entry makes the second take its place, which shows that a record with
        // its lists and pointer survives being moved inside a QList.
        QList<LoggerEntry> list { a, c };
        list.removeFirst();
        QCOMPARE(list.first().m_values[0][0], 99.0);
        QCOMPARE(a.m_serial, QStringLiteral("1S123"));
    }

    void networkIdentity_data()
    {
        using Iface = CMainApp::NetworkInterfaceInfo;
        // The first three interfaces each fail for one reason only. The loopback is up and has an
        // IPv4 address, eth0 has an address but is down, and eth1 is up but has only IPv6.
        const Iface loopback { QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00"), true,
                               { QStringLiteral("127.0.0.1") } };
        const Iface down { QStringLiteral("eth0"), QStringLiteral("52:54:00:12:34:56"), false,
                           { QStringLiteral("192.168.1.5") } };
        const Iface ipv6Only { QStringLiteral("eth1"), QStringLiteral("52:54:00:AA:BB:01"), true,
                               { QStringLiteral("fe80::1") } };
        // The IPv6 address comes first on purpose: taking the first entry would give fe80::2
        // instead of 10.0.0.7.
        const Iface wired { QStringLiteral("eth2"), QStringLiteral("52:54:00:AA:BB:02"), true,
                            { QStringLiteral("fe80::2"), QStringLiteral("10.0.0.7") } };
        const Iface wifi { QStringLiteral("wlan0"), QStringLiteral("52:54:00:AA:BB:03"), true,
                           { QStringLiteral("10.0.0.8") } };
        QTest::addColumn<QList<Iface>>("interfaces");
        QTest::addColumn<QString>("name"); // empty: nothing qualifies
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << QList<Iface>() << QString() << QString();
        QTest::newRow("only unusable") << QList<Iface> { loopback, down, ipv6Only } << QString() << QString();
        QTest::newRow("first qualifying, its IPv4 entry")
            << QList<Iface> { loopback, down, ipv6Only, wired, wifi } << QStringLiteral("eth2")
            << QStringLiteral("10.0.0.7");
        // Both interfaces qualify, so the earlier one wins, whatever its kind or name.
        QTest::newRow("order decides") << QList<Iface> { wifi, wired } << QStringLiteral("wlan0")
                                       << QStringLiteral("10.0.0.8");
    }

    void networkIdentity()
    {
        QFETCH(QList<CMainApp::NetworkInterfaceInfo>, interfaces);
        QFETCH(QString, name);
        QFETCH(QString, address);
        MainWindow window;
        CMainApp* app = window.App();
        // Marker values, so that an identity left untouched can be told from one that was cleared.
        // If nothing qualifies, the call returns false and the earlier identity must stay.
        app->m_networkName = QStringLiteral("before");
        app->m_networkAddress = QStringLiteral("before");
        app->m_networkMac = QStringLiteral("before");
        QCOMPARE(app->GetNetworkIdentity(interfaces), !name.isEmpty());
        if (name.isEmpty()) {
            QCOMPARE(app->m_networkName, QStringLiteral("before"));
            QCOMPARE(app->m_networkAddress, QStringLiteral("before"));
            QCOMPARE(app->m_networkMac, QStringLiteral("before"));
            return;
        }
        QCOMPARE(app->m_networkName, name);
        QCOMPARE(app->m_networkAddress, address);
        // The table has no column for the hardware address; it is looked up by interface name. The
        // name comes from the same row's list, so the search finds an entry.
        const auto chosen = std::find_if(interfaces.begin(), interfaces.end(),
                                         [&](const auto& i) { return i.name == name; });
        QCOMPARE(app->m_networkMac, chosen->hardwareAddress);
    }

    // The version is written in one place, the project's CMakeLists.txt; the code reads it from
    // there (base/version.h), so no source file spells it.
    void versionIsWrittenOnce()
    {
        const QByteArray version(PemtoVersion);
        QCOMPARE(version, (QByteArray("") + PemtoVersion));
        QStringList spelled;
        const QDir root(QStringLiteral(PEMTO_SOURCE_DIR));
        // Only these folders are searched; base, which holds the version header, is not among
        // them. A folder that does not exist simply yields no files, so a renamed or new one has
        // to be changed here as well or it goes unchecked.
        for (const char* folder : { "app", "calibration", "dialogs", "loggers", "mainwindow", "pdf", "platform",
                                    "presentation", "useradmin" }) {
            QDirIterator it(root.filePath(QLatin1String(folder)), { QStringLiteral("*.h"), QStringLiteral("*.cpp") },
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                // The quotes are part of the search: only a string literal consisting of exactly
                // the version counts, not a mention in a comment or inside a longer text.
                if (file.readAll().contains('"' + version + '"'))
                    spelled << root.relativeFilePath(file.fileName());
            }
        }
        QCOMPARE(spelled, QStringList());
        QCOMPARE(UsersFile::ProgramVersion, QString::fromLatin1(version));
    }

    void windowTitleCarriesTheVersion()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), (ProgramTitle() + QStringLiteral(" for Dorwanth Canada")));
    }

    // Started as root without the variable the web view needs there, the program says so in one
    // line and stops before any window exists.
    void rootWithoutSandboxVariableExplainsItself()
    {
        if (::geteuid() != 0)
            QSKIP("only meaningful when the tests run as root");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables are taken out, because an environment in which the tests run as root may
        // well set them, and the program would then start normally.
        env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(PEMTO_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        // Trimming removes the final line break, which would otherwise count as a second, empty
        // line.
        const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("QTWEBENGINE_DISABLE_SANDBOX=1"));
        QVERIFY(lines.first().contains("root"));
    }

    // The run command builds the program and nothing else, says so in one line and, without a
    // display, names the virtual screen the window is on. The scripts run as they are; setup,
    // cmake, xvfb-run and the program are stand-ins that note how they were called.
    void runScriptBuildsOnlyTheProgram()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString scripts = root.filePath(QStringLiteral("scripts"));
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString log = root.filePath(QStringLiteral("calls.log"));
        QVERIFY(QDir().mkpath(scripts) && QDir().mkpath(bin));
        const auto script = [](const QString& path, const QByteArray& content) {
            TestEnv::WriteFile(path, content);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // The real scripts are copied into a temporary tree, so they take that tree as the
        // project: the configure call below is expected to name it as the source folder, and the
        // real build folder is not touched.
        for (const char* name : { "run.sh", "build.sh" }) {
            QFile source(QStringLiteral(PEMTO_SCRIPTS "/") + QLatin1String(name));
            QVERIFY(source.open(QIODevice::ReadOnly));
            script(QDir(scripts).filePath(QLatin1String(name)), source.readAll());
        }
        script(QDir(scripts).filePath(QStringLiteral("setup.sh")), "#!/bin/sh\nexit 0\n");
        // cmake makes the program when it builds, as the real build would.
        script(QDir(bin).filePath(QStringLiteral("cmake")),
               "#!/bin/sh\necho \"cmake $*\" >> \"$CALLS\"\n"
               "if [ \"$1\" = --build ]; then mkdir -p \"$2\"; printf '#!/bin/sh\\n' > \"$2/PemtoManager\"; "
               "chmod +x \"$2/PemtoManager\"; fi\n");
        // Only notes its arguments and never starts the program, so no display is needed.
        script(QDir(bin).filePath(QStringLiteral("xvfb-run")), "#!/bin/sh\necho \"xvfb-run $*\" >> \"$CALLS\"\n");

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("CALLS"), log);
        // A number the test can recognise: it must appear as -j3 in the build calls and as "3
        // jobs" in the message.
        env.insert(QStringLiteral("PEMTO_JOBS"), QStringLiteral("3"));
        // Both variables have to go, or the script could find the desktop the tests run on and not
        // use a virtual screen.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), { QDir(scripts).filePath(QStringLiteral("run.sh")), QStringLiteral("/data/A.PMD") });
        QVERIFY(run.waitForFinished(30000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

        QFile calls(log);
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(calls.readAll()).trimmed().split(QLatin1Char('\n'));
        const QString build = root.filePath(QStringLiteral("build"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("cmake -S %1 -B %2 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo").arg(root.path(), build));
        // One target, the program, built in the two passes a changed form needs.
        QCOMPARE(lines.at(1), QStringLiteral("cmake --build %1 -j3 --target PemtoManager").arg(build));
        QCOMPARE(lines.at(2), lines.at(1));
        // The screen number is free to vary, so it is captured instead of fixed. The build path is
        // escaped because a temporary folder's name may hold characters with a meaning in a
        // pattern, such as a dot.
        const QRegularExpression screenCall(QStringLiteral("^xvfb-run -n (\\d+) -f %1/.xvfb-auth -s -screen 0 1600x1000x24 %1/PemtoManager /data/A.PMD$")
                                                .arg(QRegularExpression::escape(build)));
        const QRegularExpressionMatch screen = screenCall.match(lines.at(3));
        QVERIFY2(screen.hasMatch(), qPrintable(lines.at(3)));

        const QStringList said = QString::fromUtf8(run.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.at(0), QStringLiteral("Building PemtoManager into build/ with 3 jobs; a first build takes about 3 minutes on 4 cores (PEMTO_JOBS sets the jobs)."));
        // Uses the number captured from the xvfb-run call, so the screen the user is told about
        // has to be the one the window was really sent to.
        QCOMPARE(said.at(1), QStringLiteral("No display: the window is on the virtual screen :%1. To see it, start this from a desktop session (or over ssh -X); "
                                            "to look at this screen, run XAUTHORITY=%2/.xvfb-auth x11vnc -display :%1 (package x11vnc) and connect a VNC viewer.")
                                 .arg(screen.captured(1), build));
    }
};

// Supplies main() with the application object that the windows need before any test runs. The moc
// include after it is required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
