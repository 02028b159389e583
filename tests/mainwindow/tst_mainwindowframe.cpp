/*
 * Checks the main window as a frame around the logger list: what it shows at start, how its timers
 * serve requests, and how pages, rights and actions follow the current record. Tests put records
 * made by AddRecord into the application's list, set m_currentIndex or select a tree row, then let
 * UpdateWindow() or Timer() carry that state into the widgets. Requests are flags on the window
 * that Timer() consumes, so raising one several times has the effect of one. The user
 * administration, settings and production status live in the CMainApp object the window gives
 * access to, and are altered there directly before the window is updated. Dialogs are answered by
 * a fake service, which has to exist before the step that opens them.
 */
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "calibration/productionoptions.h"
#include "calibration/widgets/cproduction.h"
#include "platform/cdriveprovider.h"
#include "server/serverlinkstate.h"
#include "dialogs/widgets/cpassask.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "mainwindow/widgets/cwindowloophost.h"
#include "mainwindow/widgets/mainwindow.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/loginexits.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/userentry.h"
#include "app/cuseradmin.h"

#include <QScreen>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// Bit values of a logger's status word: 0x01 and 0x40, both within its low byte. Tests use them to
// put a record into a chosen state.
constexpr quint32 Recording = 1u << 0;
constexpr quint32 Stopped = 1u << 6;

// A record of the builder's logger, its model object owned by the application as the program's
// own records are. A connected record's data file path is the drive's.
LoggerEntry& AddRecord(MainWindow& window, const CDataFileBuilder& builder, bool connected = false,
                       const QString& dataPath = QStringLiteral("/tmp/LOGGER.PMD"))
{
    CMainApp* app = window.App();
    // Records made by hand have no drive: the detection loop would drop them.
    app->m_timer1Sec->stop();
    const QByteArray bytes = builder.Build();
    LoggerEntry entry;
    // The template parameter lets one body decode any of the model classes. It also fills the
    // entry, so the entry is complete before SetModel receives the model.
    auto load = [&](auto* model) {
        model->Pemto.FromByteArray(bytes);
        // Set before the entry is filled, because the fill works from the model as it stands at
        // that moment.
        model->m_dataFilePath = dataPath;
        model->FillLoggerEntry(entry);
        return model;
    };
    switch (builder.GetModel()) {
    case Model::P1Lcd: entry.SetModel(load(new Cp1Lcd(app))); break;
    case Model::P1LcdRi: entry.SetModel(load(new Cp1LcdRi(app))); break;
    case Model::P1Ri: entry.SetModel(load(new Cp1Ri(app))); break;
    case Model::Tuvo: entry.SetModel(load(new CTuvo(app))); break;
    }
    // Set after the fill, so the caller's choice holds whatever the model put there.
    entry.m_connected = connected;
    app->m_loggers.append(entry);
    // A reference into the list: another append may move the records, so use it before adding the
    // next one or fetch the record again by index.
    return app->m_loggers.last();
}

// Selects the record's row in the tree as a click would.
void SelectRow(MainWindow& window, int row, int child = -1)
{
    // The tree must already show the record, which takes an UpdateWindow() or Timer() after
    // AddRecord; for a row that does not exist topLevelItem returns null.
    QTreeWidget* tree = window.Form()->m_treeWidgetLogger;
    QTreeWidgetItem* item = tree->topLevelItem(row);
    // Changing the current item also changes the selection, and the window reacts to that signal.
    // With the default child of -1 the record's own row is taken, otherwise one of its channel
    // rows.
    tree->setCurrentItem(child < 0 ? item : item->child(child));
}

// The password prompt's answer: the text typed into it.
std::function<int(QObject*)> TypePassword(const QString& typed)
{
    // The text is captured by value, so the handler can be stored and used after this function has
    // returned.
    return [typed](QObject* dialog) {
        // Other dialogs pass through untouched, since the cast gives null for them.
        if (auto* ask = qobject_cast<CPassAsk*>(dialog))
            ask->findChild<QLineEdit*>(QStringLiteral("m_lineEditPassword"))->setText(typed);
        // Zero is the rejected result of a dialog, yet the right password must still be accepted:
        // what counts is the text left in the edit, not the return value.
        return 0;
    };
}

// The widget's own enabled state, whatever its group shows while no record is open.
bool OwnEnabled(const QWidget* widget)
{
    // isEnabled() is also false when just a parent is disabled. WA_ForceDisabled is set when the
    // widget itself was disabled, so an edit in a disabled group still counts as enabled here.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

QString MarkTable(QTableWidget* table)
{
    // Replaces the contents with one known cell. If the window rebuilds the table afterwards the
    // cell is gone, which is how tests tell a rebuild from a table left alone. The table takes
    // ownership of the new item.
    table->setRowCount(1);
    table->setColumnCount(1);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("marker")));
    return QStringLiteral("marker");
}

bool TableHasMarker(QTableWidget* table)
{
    // The row count and the item are tested first, so an emptied table gives false and no null
    // item is read.
    return table->rowCount() == 1 && table->item(0, 0) && table->item(0, 0)->text() == QLatin1String("marker");
}
} // namespace

// Each slot builds its own window, so widget and record state does not pass from one test to the
// next. What does persist, the stored settings and the clock, is reset in init().
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    // Also runs before each data row, so a row starts from fresh settings and an unaltered clock.
    void init()
    {
        TestEnv::ResetSettings();
        CClock::Reset();
    }

    void constructionShowsTheConfigurePage()
    {
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        QCOMPARE(window.windowTitle(), (ProgramTitle() + QStringLiteral(" for Dorwanth Canada")));
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_configure);
        // The first size uses the screen's width (its test screen is smaller than 1920 x 1080).
        QCOMPARE(window.width(), window.screen()->availableGeometry().width());
        QCOMPARE(ui->m_actionNew_p1Lcd->text(), QStringLiteral("p1LcdKi"));
        QVERIFY(!ui->m_actionNew_Tuvo->isVisible());
        QVERIFY(!ui->m_lineEditConfPassword->isReadOnly());
        QVERIFY(window.ProgressBar());
        // Pins the number of device types offered for production; adding one to the combo box
        // means changing this figure.
        QCOMPARE(ui->m_comboBoxProdDeviceType->count(), 5);
        // A first run stores the factory settings.
        AppSettings stored;
        // A new CFile reads the settings back from storage, so the check covers what was written
        // and not what the window holds in memory.
        CFile().LoadSettings(stored);
        QCOMPARE(stored.appVersion, QString::fromLatin1(PemtoVersion));
    }

    void homePageGoesWhenUpgradesAreOff()
    {
        AppSettings settings;
        CFile file;
        file.LoadSettings(settings);
        // Has to be stored before the window exists, because the tab is expected to be gone as
        // soon as construction is over.
        settings.flagAutoUpgradeDisable = true;
        file.SaveSettings(settings);
        MainWindow window;
        // The page widget still exists and can be passed to indexOf; -1 says that the tab widget
        // no longer contains it.
        QCOMPARE(window.Form()->m_tabWidget->indexOf(window.Form()->m_tabHome), -1);
    }

    void refreshRequestedManyTimesRunsOnce()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("1S000001")));
        app->m_currentIndex = 0;
        int selections = 0;
        // A rebuild of the tree selects the current record again, so the number of selection
        // signals stands for the number of rebuilds.
        connect(window.Form()->m_treeWidgetLogger, &QTreeWidget::itemSelectionChanged, this, [&] { ++selections; });
        for (int i = 0; i < 3; ++i)
            window.m_requestRefresh = true;
        // Three requests before the tick, but one rebuild: the request is a flag, not a queue.
        window.Timer();
        QCOMPARE(window.Form()->m_treeWidgetLogger->topLevelItemCount(), 1);
        QCOMPARE(selections, 1);
        QVERIFY(!window.m_requestRefresh);
        // With the flag cleared a further tick must leave the tree alone, so the count stays at 1.
        window.Timer();
        QCOMPARE(selections, 1);
        // The refresh's selection handling made the record current and selected.
        QCOMPARE(app->m_selection, QList<int> { 0 });
    }

    void theFastTimerTicksOnlyWhileSomethingIsDue()
    {
        MainWindow window;
        window.App()->m_timer1Sec->stop();
        // What the start raised runs; then nothing is due and the timer sleeps.
        QTRY_VERIFY(!window.FastTimerRunning());
        // Runs the event loop a little longer, to show that the timer stays asleep and was not
        // just caught between two ticks.
        QTest::qWait(50);
        QVERIFY(!window.FastTimerRunning());
        // Assigning the flag is enough to wake the timer, as the next check shows without an event
        // loop in between. Code that raises a request need not start the timer itself.
        window.m_requestRefresh = true;
        QVERIFY(window.FastTimerRunning());
        QTRY_VERIFY(!window.m_requestRefresh);
        QTRY_VERIFY(!window.FastTimerRunning());
        // A view that changed makes its statistics due.
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("1S000001")).SetValues({ 20.0, 21.0, 22.0 }));
        window.App()->m_currentIndex = 0;
        window.m_requestRefresh = true;
        QTRY_VERIFY(!window.FastTimerRunning());
        // Makes sure the plot object exists before its m_statisticsDue is read further down.
        QVERIFY(window.m_plot);
        // Halves the visible time range, which stands for a user's zoom. The statistics depend on
        // the visible part, so they become due and wake the timer once more.
        window.Form()->m_widgetGraph->xAxis->scaleRange(0.5);
        QVERIFY(window.FastTimerRunning());
        QTRY_VERIFY(!window.m_plot->m_statisticsDue);
        QTRY_VERIFY(!window.FastTimerRunning());
    }

    // With no logger and nothing due the program wakes once a second: no timer of the window,
    // the application or the production runs more often (the production steps only while a run
    // is armed), and a second's tick reads the system's mount table only when it changed.
    void idleWakesOnceASecond()
    {
        MainWindow window;
        QTRY_VERIFY(!window.FastTimerRunning());
        // Lists active timers with an interval below 1000 ms, each as its parent's class name and
        // its interval. A failing comparison with the empty list then names the culprit. The
        // parent is present because the timers were found as children.
        const auto busyTimers = [&window] {
            QStringList busy;
            QList<QTimer*> timers = window.findChildren<QTimer*>();
            timers += window.App()->findChildren<QTimer*>();
            for (const QTimer* timer : std::as_const(timers))
                if (timer->isActive() && timer->interval() < 1000)
                    busy << timer->parent()->metaObject()->className() + QStringLiteral("/") + QString::number(timer->interval());
            return busy;
        };
        QCOMPARE(busyTimers(), QStringList());
        QVERIFY(window.App()->m_timer1Sec->isActive());
        // The counter is shared by the whole process, so the difference to this starting value is
        // what matters.
        const int reads = CDriveProvider::MountTableReads();
        for (int tick = 0; tick < 5; ++tick) {
            // Both one-second handlers are called, the application's and the window's, so five
            // rounds stand for five idle seconds. At most one read is tolerated among them, for a
            // mount table that did change meanwhile.
            window.App()->Timer1Sec();
            window.Timer1s();
        }
        QVERIFY2(CDriveProvider::MountTableReads() - reads <= 1, qPrintable(QString::number(CDriveProvider::MountTableReads() - reads)));
        QCOMPARE(busyTimers(), QStringList());

        // Armed, the production steps on its own timer; disarmed, it stops again.
        window.App()->m_settings.prodStatus |= ProductionOptions::Mask(ProductionOptions::StressTestEnable);
        // Changing the status bits starts nothing by itself; the window's one-second tick notices
        // them and starts the production's timer.
        window.Timer1s();
        QVERIFY(window.m_production->m_timer->isActive());
        window.App()->m_settings.prodStatus &= ~ProductionOptions::Mask(ProductionOptions::StressTestEnable);
        // No tick is called by hand this time: the event loop runs until the timer has stopped.
        QTRY_VERIFY(!window.m_production->m_timer->isActive());
    }

    // An empty answer counts as a wrong one, so closing the prompt without typing also loses the
    // logger.
    void passwordPrompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matched");
        QTest::newRow("right password") << "secret" << true;
        QTest::newRow("wrong password") << "guess" << false;
        QTest::newRow("nothing typed") << "" << false;
    }

    void passwordPrompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, matched);
        CFakeDialogService dialogs;
        dialogs.dialogHandler = TypePassword(typed);
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetPassword(QStringLiteral("secret")), true);
        // A second connected logger that sets no password: it must stay unmarked whatever is typed
        // for the first.
        AddRecord(window, CDataFileBuilder(Model::P1LcdRi), true);
        app->m_currentIndex = 0;
        window.m_requestPasswordPrompt = true;
        window.m_requestRefresh = true;
        // One tick serves both requests, the prompt and the refresh.
        window.Timer();
        QCOMPARE(dialogs.dialogs, QStringList { "CPassAsk" });
        QVERIFY(!window.m_requestPasswordPrompt);
        // The refresh ran either way: the tree shows both records.
        QVERIFY(!window.m_requestRefresh);
        QCOMPARE(window.Form()->m_treeWidgetLogger->topLevelItemCount(), 2);
        // A wrong answer marks the record to be dropped but leaves it in the list, which is why
        // the tree still shows two rows.
        QCOMPARE(app->m_loggers.at(0).m_dropMark, !matched);
        QVERIFY(!app->m_loggers.at(1).m_dropMark);
        // After a right answer the password is carried into the Configure page, so the user need
        // not type it again there.
        QCOMPARE(window.Form()->m_lineEditConfPassword->text(), matched ? QStringLiteral("secret") : QString());
        // The request was used up by the first tick, so the user is not asked twice.
        window.Timer();
        QCOMPARE(dialogs.dialogs.size(), 1);
    }

    void promptWithoutCurrentRecordIsDropped()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        // No record has been added, so there is nobody to ask about. The request must be cleared
        // all the same, or it would apply to whichever record became current later.
        window.m_requestPasswordPrompt = true;
        window.Timer();
        QVERIFY(dialogs.dialogs.isEmpty());
        QVERIFY(!window.m_requestPasswordPrompt);
    }

    void promptAnswerGoesToTheAskedRecord()
    {
        // The asked record moves in the list while the dialog is open.
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("A")), true);
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("B")).SetPassword(QStringLiteral("pw")), true);
        app->m_currentIndex = 1;
        // Removing A moves B from index 1 to 0 and leaves no current record. An index remembered
        // from before the dialog would then point past the end of a one-record list.
        dialogs.dialogHandler = [app](QObject*) {
            app->m_loggers.removeFirst();
            app->m_currentIndex = -1;
            return 0;
        };
        window.m_requestPasswordPrompt = true;
        window.Timer();
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(app->m_loggers.at(0).m_serial, QStringLiteral("B"));
        // Nothing was typed for B, so B is the one to be marked: the window has to find the asked
        // record again by something other than its position.
        QVERIFY(app->m_loggers.at(0).m_dropMark);
    }

    void passwordEditIsEmptiedForAnotherRecord()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetPassword(QStringLiteral("first")));
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetPassword(QStringLiteral("second")));
        app->m_currentIndex = 0;
        window.UpdateWindow();
        window.Form()->m_lineEditConfPassword->setText(QStringLiteral("first")); // typed by the user
        // A second update with the same record must keep what the user typed; clearing it each
        // time would make the password impossible to enter.
        window.UpdateWindow();
        QCOMPARE(window.Form()->m_lineEditConfPassword->text(), QStringLiteral("first"));
        // The typed text matches the record's password, so its settings are open to editing.
        QVERIFY(window.Form()->m_groupBoxConfAlarm->isEnabled());
        // Selecting the other row makes it current. The text typed for the first record is
        // dropped, and the second record's settings stay locked until its own password is given.
        SelectRow(window, 1);
        QCOMPARE(app->m_currentIndex, 1);
        QVERIFY(window.Form()->m_lineEditConfPassword->text().isEmpty());
        QVERIFY(!window.Form()->m_groupBoxConfAlarm->isEnabled());
    }

    // Both ways lead to the same logout; they differ in the audit trail, where just the countdown
    // leaves an "Auto Logout" entry.
    void logout_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("countdown") << true;
        QTest::newRow("Logout action") << false;
    }

    void logout()
    {
        QFETCH(bool, automatic);
        // The login after the logout is closed; the program would end there.
        CFakeDialogService dialogs;
        int exits = 0;
        // Counts the exits that a closed login asks for instead of letting them end the test
        // program.
        LoginExits ended([&exits](int) { ++exits; });
        MainWindow window;
        CMainApp* app = window.App();
        CUserAdmin* users = app->m_userAdmin;
        // Two separate switches: the setting says what the next start will do, m_enabled what
        // holds in this run. Both are on here.
        app->m_settings.modeUAEnable = 1;
        users->m_enabled = true;
        users->m_users.clear();
        UserEntry user;
        user.userName = QStringLiteral("anna");
        // Stored in protected form, as the user list expects it, and not as plain text.
        user.password = CUserStore::ProtectPassword(QStringLiteral("Pass-word-1"));
        user.flags = UserEntry::Viewer | UserEntry::Active;
        users->m_users << user;
        QVERIFY(users->SetCurrentUser(0));
        // Counts the entries in today's audit trail. The trail may hold entries from earlier rows,
        // so the test compares with the count taken before the logout.
        const auto autoLogouts = [&] { return users->ReadAuditTrail(CClock::Today()).count(QLatin1String("Auto Logout")); };
        const int before = autoLogouts();
        users->m_logoutRequested = true;
        users->m_autoLogout = automatic;
        // The logout is carried out by this tick. By the time it returns, the user is gone, both
        // flags are cleared and the login dialog has been shown again.
        window.Timer();
        QCOMPARE(users->m_currentUser, -1);
        QVERIFY(!users->m_logoutRequested && !users->m_autoLogout);
        QCOMPARE(autoLogouts() - before, automatic ? 1 : 0);
        QCOMPARE(dialogs.dialogs, QStringList({ "CUserAdminPass" }));
        // The fake service closes the login without a user, which must ask for the program's end
        // exactly once.
        QCOMPARE(exits, 1);
    }

    // The setting is off in both rows; what differs is whether the administration is running in
    // this session.
    void logoutWithUserAdministrationOff_data()
    {
        QTest::addColumn<bool>("onAtStart");
        QTest::newRow("switched off in this run") << true;
        QTest::newRow("off since the start") << false;
    }

    // Switching the user administration off takes effect at the next start: until then Logout
    // logs the user out. Where it is not on in this run, Logout is no silent no-op: it says why
    // nobody is logged out.
    void logoutWithUserAdministrationOff()
    {
        QFETCH(bool, onAtStart);
        CFakeDialogService dialogs;
        int exits = 0;
        LoginExits ended([&exits](int) { ++exits; });
        MainWindow window;
        CMainApp* app = window.App();
        CUserAdmin* users = app->m_userAdmin;
        app->m_settings.modeUAEnable = 0;
        // This run's state decides the outcome, not the setting written one line above.
        users->m_enabled = onAtStart;
        if (onAtStart) {
            users->m_users.clear();
            UserEntry user;
            user.userName = QStringLiteral("anna");
            user.password = CUserStore::ProtectPassword(QStringLiteral("Pass-word-1"));
            user.flags = UserEntry::Viewer | UserEntry::Active;
            users->m_users << user;
            QVERIFY(users->SetCurrentUser(0));
        }
        window.UpdateWindow();
        QCOMPARE(window.Form()->m_actionUserAdminLogout->isVisible(), onAtStart);
        // The action is triggered directly, hidden or not, so the second row reaches the
        // explanation even though the menu does not offer it.
        window.Form()->m_actionUserAdminLogout->trigger();
        window.Timer();
        QCOMPARE(users->m_currentUser, -1);
        QVERIFY(!users->m_logoutRequested);
        if (onAtStart) {
            QCOMPARE(dialogs.dialogs, QStringList({ "CUserAdminPass" }));
            QVERIFY(dialogs.MessageTexts().isEmpty());
            // With the administration running, logging out leads to a login, and closing that ends
            // the program. In the other branch there is no login, one message and no exit.
            QCOMPARE(exits, 1);
        } else {
            QVERIFY(dialogs.dialogs.isEmpty());
            QCOMPARE(dialogs.MessageTexts(), QStringList({ "User administration is not on in this run of the program: "
                                                           "nobody is logged in, so nobody is logged out." }));
            QCOMPARE(exits, 0);
        }
    }

    void autoSave_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("home folder there") << true;
        QTest::newRow("home folder missing") << false;
    }

    void autoSave()
    {
        QFETCH(bool, folderExists);
        // Creates a real folder for the test and deletes it on leaving, so no fixed path is
        // needed.
        QTemporaryDir home;
        CFakeDialogService dialogs;
        MainWindow window;
        // The data folder is created one level deep: a missing parent keeps it missing.
        const QString folder = folderExists ? home.path() : home.path() + QStringLiteral("/gone/deeper");
        window.App()->m_settings.HomePath = folder;
        window.m_requestAutoSave = true;
        window.Timer();
        // The request is cleared even when the folder is missing; a flag left standing would
        // repeat the message at each tick.
        QVERIFY(!window.m_requestAutoSave);
        // An existing folder gives no message at all, a missing one exactly one that names the
        // path.
        const QStringList expected = folderExists ? QStringList() : QStringList { "This home path doesn't exist: " + folder };
        QCOMPARE(dialogs.MessageTexts(), expected);
        if (!folderExists)
            QCOMPARE(dialogs.messages.at(0).title, ProgramTitle());
    }

    // The two outcomes of a fetch: a file name has arrived, or the name is still empty once the
    // request is over.
    void calibrationSteps_data()
    {
        QTest::addColumn<QString>("arrived");
        QTest::addColumn<bool>("set");
        QTest::newRow("calibration found") << "/Pemto/calCert/1S000001.ini" << true;
        QTest::newRow("nothing found") << "" << false;
    }

    void calibrationSteps()
    {
        QFETCH(QString, arrived);
        QFETCH(bool, set);
        MainWindow window;
        CMainApp* app = window.App();
        Ui_MainWindow* ui = window.Form();
        // A calibration left from an earlier request is forgotten when the fetch starts.
        app->m_settings.calibrationData.calFileName = QStringLiteral("stale.ini");
        // Starts the sequence by hand. Each tick takes at most one step: Fetch clears the old name
        // and moves to Apply, Apply waits for the reply, then ends in Idle.
        window.m_calStep = MainWindow::CalStepFetch;
        window.Timer();
        // Without this clearing, a fetch that finds nothing would apply the name left by an
        // earlier one.
        QVERIFY(app->m_settings.calibrationData.calFileName.isEmpty());
        QCOMPARE(int(window.m_calStep), int(MainWindow::CalStepApply));
        // The reply is awaited while the request is pending.
        app->m_serverFlags |= ServerCalFilePending;
        // The name is already there, but the pending flag is still up. The step must wait for the
        // flag, as a name alone does not say that the request is complete.
        app->m_settings.calibrationData.calFileName = arrived;
        window.Timer();
        QCOMPARE(int(window.m_calStep), int(MainWindow::CalStepApply));
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        // The cast makes the complement an unsigned 32-bit value, so the mask clears this one flag
        // and keeps the others.
        app->m_serverFlags &= ~quint32(ServerCalFilePending);
        window.Timer();
        // Idle is reached in both rows, so a fetch without a result does not leave the sequence
        // waiting; the button is checked just when a calibration was found.
        QCOMPARE(int(window.m_calStep), int(MainWindow::CalStepIdle));
        QCOMPARE(ui->m_pushButtonCalSet->isChecked(), set);
    }

    // Zero seconds means that the countdown keeps its earlier value, hence 3 in four rows and 5 in
    // the "done" row. The bar is green at 100, red at 50 and -1, and has no style of its own at 0
    // and 101.
    void progressBar_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("countdown");
        QTest::newRow("done") << 100 << 5 << " QProgressBar::chunk { background: rgb(0,200,0); }" << 5;
        QTest::newRow("idle") << 0 << 0 << "" << 3;
        QTest::newRow("failed") << -1 << 0 << " QProgressBar::chunk { background: red; }" << 3;
        QTest::newRow("working") << 50 << 0 << " QProgressBar::chunk { background: red; }" << 3;
        QTest::newRow("beyond") << 101 << 0 << "" << 3;
    }

    void progressBar()
    {
        QFETCH(int, value);
        QFETCH(int, seconds);
        QFETCH(QString, sheet);
        QFETCH(int, countdown);
        MainWindow window;
        // The bar repaints through the event loop, where the one-second tick could count the
        // countdown down on a slow machine; this test is about the bar, so the clocks stand still.
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        // Gives the countdown a known starting value of 3, against which "kept" and "replaced" can
        // be told apart.
        window.SetProgress(1, 3);
        window.SetProgress(value, seconds);
        QCOMPARE(window.ProgressBar()->styleSheet(), sheet);
        QCOMPARE(window.ConfigDoneCountdown(), countdown);
        // -1 and 101 are signals outside the percentage range, so the bar's number is not compared
        // for them.
        if (value >= 0 && value <= 100)
            QCOMPARE(window.ProgressBar()->value(), value);
    }

    void sidePanelCyclesAndIsSaved()
    {
        {
            // Prepared in a scope of its own and stored before the window starts, so the window
            // begins with state 2, in which the side panel is hidden.
            AppSettings settings;
            CFile file;
            file.LoadSettings(settings);
            settings.apparenceConfFrame = 2;
            file.SaveSettings(settings);
        }
        MainWindow window;
        // The checks use isVisible(), which is false for any child of a window that has not been
        // shown.
        window.show();
        Ui_MainWindow* ui = window.Form();
        QVERIFY(!ui->m_dockWidgetFile->isVisible());
        // Steps from 2 round to 0: the panel appears without its status box. The next trigger adds
        // the box.
        ui->m_actionDeviceList->trigger();
        QCOMPARE(window.App()->m_settings.apparenceConfFrame, 0);
        QVERIFY(ui->m_dockWidgetFile->isVisible());
        QVERIFY(!ui->m_groupBoxStatus->isVisible());
        AppSettings stored;
        // The new state is saved at the click and not at the program's end, so it is already in
        // storage here.
        CFile().LoadSettings(stored);
        QCOMPARE(stored.apparenceConfFrame, 0);
        ui->m_actionDeviceList->trigger();
        QVERIFY(ui->m_groupBoxStatus->isVisible());
    }

    void dataPageRebuildsOnlyAfterAChange()
    {
        MainWindow window;
        CMainApp* app = window.App();
        Ui_MainWindow* ui = window.Form();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetValues({ 20.0, 21.0 }));
        app->m_currentIndex = 0;
        app->m_selection = { 0 };
        QTableWidget* table = ui->m_tableWidgetTable;
        // Marked before the first visit to the page, so a missing marker afterwards shows that the
        // visit filled the table.
        MarkTable(table);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QVERIFY(!TableHasMarker(table));
        // Marked again, then the page is left and revisited with nothing changed: the marker must
        // survive, since rebuilding a long recording costs time.
        MarkTable(table);
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QVERIFY(TableHasMarker(table));
        // The file held two values, so a count of 3 looks like a logger that recorded further;
        // that difference has to be enough to cause a rebuild.
        app->m_loggers[0].m_recordCount = 3; // new samples
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QVERIFY(!TableHasMarker(table));
    }

    void channelRowRebuildsTheTableOffTheDataPage()
    {
        MainWindow window;
        CMainApp* app = window.App();
        QTableWidget* table = window.Form()->m_tableWidgetTable;
        AddRecord(window, CDataFileBuilder(Model::P1LcdRi, QStringLiteral("p1LcdRiH")));
        // Builds the tree rows that SelectRow needs. The table is marked afterwards, so this
        // update cannot remove the marker.
        window.UpdateWindow();
        MarkTable(table);
        SelectRow(window, 0);
        QCOMPARE(app->m_currentIndex, 0);
        // -1 stands for the record's own row, with no channel chosen. The table stays as it was,
        // because the Configure page is showing.
        QCOMPARE(app->m_childIndex, -1);
        QVERIFY(TableHasMarker(table));
        // Choosing the second channel's row rebuilds the table at once, even though its page is
        // not the one in front.
        SelectRow(window, 0, 1);
        QCOMPARE(app->m_childIndex, 1);
        QVERIFY(!TableHasMarker(table));
    }

    void recordAndChildRowSelectedEntersOnce()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd));
        window.UpdateWindow();
        QTreeWidget* tree = window.Form()->m_treeWidgetLogger;
        // In this mode selecting the channel row does not deselect the record's row, so both are
        // selected together.
        tree->setSelectionMode(QAbstractItemView::MultiSelection);
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(0)->child(0)->setSelected(true);
        // Two selected rows of one record give one index. A duplicate would make later work on the
        // selection treat the record twice.
        QCOMPARE(app->m_selection, QList<int> { 0 });
        QCOMPARE(app->m_currentIndex, 0);
        QCOMPARE(app->m_childIndex, 0);
    }

    void nothingSelectedDisablesThePages()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd));
        window.UpdateWindow();
        SelectRow(window, 0);
        QVERIFY(window.Form()->m_widgetGraph->isEnabled());
        // The record stays open and keeps its row; it is just no longer current. That must disable
        // the pages, as they would otherwise act on no record.
        window.Form()->m_treeWidgetLogger->clearSelection();
        QCOMPARE(app->m_currentIndex, -1);
        QVERIFY(app->m_selection.isEmpty());
        QVERIFY(!window.Form()->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(!window.Form()->m_widgetGraph->isEnabled());
        QVERIFY(!window.Form()->m_tableWidgetTable->isEnabled());
        QCOMPARE(window.Form()->m_treeWidgetLogger->topLevelItemCount(), 1);
    }

    // The hint is meant for language 6 with a zone other than the two Rome entries. The last row
    // shows that another language gets no hint even with the same foreign zone.
    void timeZoneHint_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<int>("shown");
        QTest::newRow("Italian, Rome") << 6 << 0x10 << 0;
        QTest::newRow("Italian, Rome in summer") << 6 << 0x18 << 0;
        QTest::newRow("Italian, elsewhere") << 6 << 0x24 << 1;
        QTest::newRow("English, elsewhere") << 1 << 0x24 << 0;
    }

    void timeZoneHint()
    {
        QFETCH(int, language);
        QFETCH(int, gmt);
        QFETCH(int, shown);
        CFakeDialogService dialogs;
        MainWindow window;
        window.App()->m_settings.language = language;
        window.App()->m_settings.GMT = gmt;
        window.Timer1s(); // not visible yet: nothing
        QVERIFY(dialogs.dialogs.isEmpty());
        window.show();
        // Waits until the window is really on screen, because the tick ignores a window that is
        // not visible.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Timer1s();
        // A second tick right after the first: the count of at most 1 shows that the hint does not
        // come back every second.
        window.Timer1s();
        QCOMPARE(dialogs.dialogs.count(QStringLiteral("CItalianTimeZone")), shown);
        // The flag records that the hint was given, so it stays down when there was no reason to
        // show it.
        QCOMPARE(window.App()->m_settings.flagItalianTimeZone, shown == 1);
        QVERIFY(!dialogs.dialogs.contains(QStringLiteral("CSettings"))); // the hint was rejected
    }

    void acceptedTimeZoneHintLeadsToThePreferences()
    {
        CFakeDialogService dialogs;
        // Accepts the hint and rejects any other dialog, so the preferences that follow are closed
        // without a change.
        dialogs.dialogHandler = [](QObject* dialog) { return dialog->inherits("CItalianTimeZone") ? 1 : 0; };
        MainWindow window;
        window.App()->m_settings.language = 6;
        window.App()->m_settings.GMT = 0x24;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Timer1s();
        // The order counts: the hint comes first and its acceptance opens the preferences, within
        // a single tick.
        QCOMPARE(dialogs.dialogs, QStringList({ "CItalianTimeZone", "CSettings" }));
        AppSettings stored;
        CFile().LoadSettings(stored);
        // Saved even though the preferences were rejected, so the hint is not repeated at the next
        // start.
        QVERIFY(stored.flagItalianTimeZone);
    }

    void aboutBoxFromTheHelpMenu()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        window.Form()->m_actionAbout->trigger();
        QCOMPARE(dialogs.dialogs, QStringList { QStringLiteral("CAbout") });
    }

    // A machine without an audio device plays nothing and goes on.
    void soundWithoutAudioDevice()
    {
        // There is no comparison here; the test passes by getting to its end. The second call
        // comes while the first sound may still be in use, and the wait lets queued audio events
        // arrive before host and window are destroyed.
        MainWindow window;
        CWindowLoopHost host(window);
        host.PlaySound(QStringLiteral("://Sound/Connected.wav"));
        host.PlaySound(QStringLiteral("://Sound/Connected.wav"));
        QTest::qWait(50);
    }

    void unitChangeReachesEveryRecord()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Lcd), true);
        AddRecord(window, CDataFileBuilder(Model::P1Ri), true);
        AddRecord(window, CDataFileBuilder(Model::Tuvo), false);
        // The file record is current, so the marks on the other two show that the change is not
        // limited to the current record.
        app->m_currentIndex = 2;
        app->m_settings.modeCelsius = false;
        // The argument is the unit in use before the change: true against a setting of false means
        // it changed, while the false passed further down equals the setting and must do nothing.
        window.ApplyUnitChange(true);
        QVERIFY(app->m_loggers.at(0).m_dropMark);
        QVERIFY(app->m_loggers.at(1).m_dropMark);
        QVERIFY(!app->m_loggers.at(2).m_dropMark); // decoded again, not dropped
        app->m_loggers[0].m_dropMark = false;
        window.ApplyUnitChange(false); // unchanged
        QVERIFY(!app->m_loggers.at(0).m_dropMark);
    }

    void statusViewOfTheCurrentRecord()
    {
        MainWindow window;
        CMainApp* app = window.App();
        Ui_MainWindow* ui = window.Form();
        CDataFileBuilder builder(Model::P1Lcd);
        // Clears the low byte of the built status and sets bit 6, so that byte becomes 0x40 while
        // the higher bits keep what the builder gave them.
        builder.SetStatus((builder.P1Lcd().Status() & ~0xFFu) | Stopped);
        AddRecord(window, builder);
        app->m_currentIndex = 0;
        window.UpdateWindow();
        // The record is not connected, so the state shown is the one stored in the file, and the
        // text says so.
        QCOMPARE(ui->m_labelStatusInfo->text(), QStringLiteral("Stopped (file)"));
        QCOMPARE(ui->m_labelStatusIcon->styleSheet(), QStringLiteral("image: url(:/Pictures/statusStop.png)"));
        QCOMPARE(ui->m_labelStatusAlarm->text(), QStringLiteral("OK"));
        QVERIFY(!ui->m_pushButtonStartStopLogger->isHidden());
        QCOMPARE(ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Restart"));
        // One channel: the humidity LEDs are off and their labels disabled.
        QVERIFY(!ui->m_labelStatusH->isEnabled());
        QVERIFY(!ui->m_labelStatusAlarmH->isEnabled());
        // The expected picture is made the way the view makes it: 150 x 750 pixels scaled to a
        // tenth, 15 x 75. Scaling changes pixels, so both sides need the same size and mode to
        // compare equal.
        const QImage off = CMainApp::LedStatusPixmapVertical(0, true).scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        QCOMPARE(ui->m_labelStatusAlarmH->pixmap().toImage(), off);

        // Changes the record itself and not the file, to show that the next update reads the alarm
        // and recording state from the record.
        app->m_loggers[0].m_alarm[0].levelFlags = 0x0100;
        app->m_loggers[0].m_optionBits = Recording;
        window.UpdateWindow();
        QCOMPARE(ui->m_labelStatusAlarm->text(), QStringLiteral("ALARM"));
        QCOMPARE(ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Stop"));

        // The list and the index are reset together, because an index left at 0 would refer to a
        // record that is gone.
        app->m_loggers.clear();
        app->m_currentIndex = -1;
        window.UpdateWindow();
        QVERIFY(ui->m_labelStatusInfo->text().isEmpty());
        QVERIFY(ui->m_pushButtonStartStopLogger->isHidden());
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
    }

    void readingsOfAConnectedLogger()
    {
        CSimLoggerDrive drive(QStringLiteral("p1LcdRi"));
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        // The drive holds the same bytes as the record made below, so the model and the simulated
        // logger agree on type and channels.
        drive.SetDataFile(builder.Build());
        CSimLoggerDrive::Behaviour behaviour;
        behaviour.temperature = 23.5;
        behaviour.hasHumidity = true;
        behaviour.humidity = 41.0;
        // Plays the logger's side of the exchange with fixed readings. An answer is written before
        // the window exists, so the refresh finds one to read.
        drive.PlayFirmware(CSimLoggerDrive::Firmware::P1, behaviour);
        drive.WriteAnswer();

        MainWindow window;
        CMainApp* app = window.App();
        // The record gets the path of the drive's own data file in place of the default, which
        // ties it to the simulated logger.
        AddRecord(window, builder, true, drive.DataFilePath());
        app->m_currentIndex = 0;
        window.RefreshLoggerStatus();
        // The temperature is shown with sign, two decimals and unit, the humidity with two
        // decimals and no sign.
        QCOMPARE(window.Form()->m_labelStatusCurrentT->text(), QStringLiteral("+23.50°C"));
        QCOMPARE(window.Form()->m_labelStatusCurrentH->text(), QStringLiteral("41.00%"));
        // A record that is no connected logger leaves the readings alone.
        app->m_loggers[0].m_connected = false;
        // A text no reading could produce, so it shows whether the label was written again.
        window.Form()->m_labelStatusCurrentT->setText(QStringLiteral("kept"));
        window.UpdateLoggerStatus();
        QCOMPARE(window.Form()->m_labelStatusCurrentT->text(), QStringLiteral("kept"));
    }

    void startStopArrowFollowsTheOptions()
    {
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        // With no record open the refresh clears the tab; a p2 record, once shown, keeps the
        // options as typed (its block takes them only when it is configured). Its model object is
        // the application's, as for every p2 record the program opens.
        LoggerEntry p2;
        p2.m_modelCode = CP2::kModelCode;
        // The marker and device code are set by hand because this record comes from no data file;
        // the builder used elsewhere in these tests has no p2 model.
        p2.m_loggerInternalStruct.SetMarker(LoggerInternalStruct::kMarkerValue);
        p2.m_loggerInternalStruct.SetDeviceCode(LoggerInternalStruct::kModelCode);
        p2.SetModel(new CP2(window.App()));
        window.App()->m_loggers.append(p2);
        window.App()->m_currentIndex = 0;
        // Shows the record once before the options are set; the first display of a record fills
        // the tab and would overwrite them.
        window.UpdateWindow();
        auto set = [ui](bool startTime, bool startDelay, bool startTemp, bool stopTime, bool stopDelay) {
            ui->m_checkBoxConfStartTime->setChecked(startTime);
            ui->m_checkBoxConfStartDelay->setChecked(startDelay);
            ui->m_checkBoxConfStartTemp->setChecked(startTemp);
            ui->m_checkBoxConfStopTime->setChecked(stopTime);
            ui->m_checkBoxConfStopDelay->setChecked(stopDelay);
        };
        set(true, false, false, false, true);
        window.UpdateWindow();
        // The picture is named by the start options, an underscore and the stop option. Start time
        // with stop delay gives H before and M after it.
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), QStringLiteral("image: url(:/Pictures/confArrow_H_M.png)"));
        // OwnEnabled is used because the surrounding group may be disabled; the question is
        // whether the option itself opens or closes its edit.
        QVERIFY(OwnEnabled(ui->m_dateTimeEditConfStartTime));
        QVERIFY(!OwnEnabled(ui->m_dateTimeEditConfStopTime));
        set(false, false, true, true, true);
        window.UpdateWindow();
        // Both stop options are set here and no picture exists for that: the names below combine
        // seven sets of start options with one stop letter each, fourteen in all. The arrow is
        // then left empty.
        QVERIFY(ui->m_labelConfStartStopArrow->styleSheet().isEmpty());
        // Every arrow the options can give is a picture of the program.
        for (const char* name : { "H_H", "H_M", "M_H", "M_M", "T_H", "T_M", "HM_H", "HM_M", "HT_H", "HT_M",
                                  "MT_H", "MT_M", "HMT_H", "HMT_M" })
            QVERIFY2(!QImage(QStringLiteral(":/Pictures/confArrow_%1.png").arg(QLatin1String(name))).isNull(), name);
    }

    // The flags are cast so that the stored type is exactly the quint16 that QFETCH asks for.
    // Configuring, opening and closing, and exporting are separate rights: adding Configure to
    // Viewer opens the first and, as the second row expects, leaves exports closed.
    void rights_data()
    {
        QTest::addColumn<quint16>("flags");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("openClose");
        QTest::addColumn<bool>("copies");
        QTest::newRow("view only") << quint16(UserEntry::Viewer) << false << true << true;
        QTest::newRow("view and configure") << quint16(UserEntry::Viewer | UserEntry::Configure) << true << true << false;
        QTest::newRow("administrator") << quint16(UserEntry::Administrator) << true << true << true;
    }

    void rights()
    {
        QFETCH(quint16, flags);
        QFETCH(bool, configure);
        QFETCH(bool, openClose);
        QFETCH(bool, copies);
        MainWindow window;
        CMainApp* app = window.App();
        Ui_MainWindow* ui = window.Form();
        CUserAdmin* users = app->m_userAdmin;
        app->m_settings.modeUAEnable = 1;
        users->m_enabled = true;
        users->m_users.clear();
        UserEntry user;
        user.userName = QStringLiteral("anna");
        user.password = CUserStore::ProtectPassword(QStringLiteral("Pass-word-1"));
        // Active is added for each row, so the rows differ in their rights alone.
        user.flags = flags | UserEntry::Active;
        users->m_users << user;
        QVERIFY(users->SetCurrentUser(0));
        window.UpdateWindow();
        // With no record open there is nothing to configure, whoever is logged in.
        QVERIFY(!ui->m_pushButtonConfigureLogger->isEnabled());
        QVERIFY(!ui->m_actionProgramLogger->isEnabled());
        // A connected logger ready to be configured: the rights decide.
        CDataFileBuilder builder(Model::P1Lcd);
        // Each value here matters for the enabled state: a stopped logger in start-delay mode with
        // a battery reading. The rights are then the one thing left that can disable the buttons.
        builder.SetStatus(Stopped | P1LcdConfigBlock::kStatusStartDelayMode);
        builder.SetU16LE(P1LcdConfigBlock::kVBatt, 300);
        AddRecord(window, builder, true);
        app->m_currentIndex = 0;
        window.UpdateWindow();
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configure);
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), configure);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), configure);
        // A button disabled for lack of rights says so in its tooltip; with the right the tooltip
        // is empty.
        QCOMPARE(ui->m_pushButtonConfigureLogger->toolTip(),
                 configure ? QString() : QStringLiteral("You are not allowed to configure loggers."));
        QCOMPARE(ui->m_actionOpen->isEnabled(), openClose);
        QCOMPARE(ui->m_actionCloseAllFiles->isEnabled(), openClose);
        QCOMPARE(ui->m_actionSaveTextFile->isEnabled(), copies);
        QCOMPARE(ui->m_actionSavePdfFile->isEnabled(), copies);
        // IsAllowed is what the slots ask, so it has to give the same answers as the enabled state
        // of the widgets.
        QCOMPARE(window.IsAllowed(UserRights::Operation::Configure), configure);
        QCOMPARE(window.IsAllowed(UserRights::Operation::Export), copies);
        QVERIFY(ui->m_actionUserAdminLogout->isVisible());

        // Nobody logged in: the slots are refused whatever the widgets show, also once the user
        // administration is switched off in this run (that takes effect at the next start).
        users->SetCurrentUser(-1);
        QVERIFY(!window.IsAllowed(UserRights::Operation::OpenClose));
        app->m_settings.modeUAEnable = 0;
        QVERIFY(!window.IsAllowed(UserRights::Operation::Configure));
        // Not on in this run: everything is allowed.
        users->m_enabled = false;
        QVERIFY(window.IsAllowed(UserRights::Operation::Configure));
    }

    // The stored name can differ from the one set: "Wd1Lcd" is turned into "p1Lcd". turnOff says
    // whether the model offers switching the logger off at the end.
    void productionDeviceType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("turnOff");
        QTest::newRow("second brand") << "Wd1Lcd" << "p1Lcd" << true;
        QTest::newRow("p2") << "p2" << "p2" << false;
    }

    void productionDeviceType()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(bool, turnOff);
        MainWindow window;
        AppSettings& settings = window.App()->m_settings;
        settings.prodDeviceName = name;
        settings.prodStatus = (1u << ProductionOptions::TurnOffLoggerBit) | (1u << 8);
        // The update works in both directions: it shows the settings on the production page and
        // also corrects the settings themselves, as the next checks prove.
        window.UpdateWindow();
        Ui_MainWindow* ui = window.Form();
        QCOMPARE(settings.prodDeviceName, stored);
        QCOMPARE(ui->m_checkBoxProdTurnOffLogger->isEnabled(), turnOff);
        QCOMPARE(ui->m_checkBoxProdTurnOffLogger->isChecked(), turnOff);
        // For p2 the bit is removed from the setting too. A bit that stayed set behind a disabled
        // check box would still take effect during production.
        QCOMPARE(bool(settings.prodStatus & (1u << ProductionOptions::TurnOffLoggerBit)), turnOff);
        QVERIFY(ui->m_checkBoxProdConfigure->isChecked());
        QVERIFY(ui->m_lineEditProdTemplate->isEnabled());
        QVERIFY(!ui->m_lineEditProdFirmwareFile->isEnabled());
    }

    void treeContextMenu()
    {
        MainWindow window;
        CMainApp* app = window.App();
        // The menu depends on the number of selected rows, so no records are needed: one row
        // offers five entries, two rows offer eight.
        app->m_selection = { 0 };
        QCOMPARE(window.TreeContextActions().size(), 5);
        app->m_selection = { 0, 1 };
        QCOMPARE(window.TreeContextActions().size(), 8);
    }

    void highTemperatureChannelsAreExclusive()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1Ri, QStringLiteral("p1HT")));
        window.UpdateWindow();
        QTreeWidgetItem* row = window.Form()->m_treeWidgetLogger->topLevelItem(0);
        // The record has two channel rows, the second being the ambient temperature. Their row
        // numbers are the indexes into m_channelPresent.
        QCOMPARE(row->childCount(), 2);
        QCOMPARE(row->child(1)->text(1), QStringLiteral("ambient T."));
        // Showing the ambient channel alone.
        app->m_loggers[0].m_channelPresent[1] = false;
        row->child(1)->setCheckState(0, Qt::Checked);
        // Setting the check state in code is no click, so the signal is emitted by hand with the
        // column of the check box. The handler then reads the state from the item.
        emit window.Form()->m_treeWidgetLogger->itemClicked(row->child(1), 0);
        QVERIFY(app->m_loggers[0].m_channelPresent[1]);
        QVERIFY(!app->m_loggers[0].m_channelPresent[0]);
        // Showing one channel hides the other, and the tree has to follow: the first row's box is
        // unchecked by the window, not by the test.
        QCOMPARE(row->child(0)->checkState(0), Qt::Unchecked);
        // Unchecking the shown channel changes nothing.
        row->child(1)->setCheckState(0, Qt::Unchecked);
        emit window.Form()->m_treeWidgetLogger->itemClicked(row->child(1), 0);
        // Unchecking the one shown channel is ignored; accepting it would leave the graph without
        // a curve.
        QVERIFY(app->m_loggers[0].m_channelPresent[1]);
        QVERIFY(!app->m_loggers[0].m_channelPresent[0]);
    }

    void channelCheckBoxesChooseTheCurves()
    {
        MainWindow window;
        CMainApp* app = window.App();
        AddRecord(window, CDataFileBuilder(Model::P1LcdRi, QStringLiteral("p1LcdRiH")));
        window.UpdateWindow();
        QTreeWidgetItem* row = window.Form()->m_treeWidgetLogger->topLevelItem(0);
        row->child(1)->setCheckState(0, Qt::Unchecked);
        // The box is already unchecked at this point, but a click on another column must not apply
        // it. The same state sent with column 0 then takes effect.
        emit window.Form()->m_treeWidgetLogger->itemClicked(row->child(1), 1); // not column 0
        QVERIFY(app->m_loggers[0].m_channelPresent[1]);
        emit window.Form()->m_treeWidgetLogger->itemClicked(row->child(1), 0);
        QVERIFY(!app->m_loggers[0].m_channelPresent[1]);
        // The other channel stays shown: on this model the channels are chosen independently,
        // unlike the exclusive pair of the high-temperature model.
        QVERIFY(app->m_loggers[0].m_channelPresent[0]);
    }

    // The file ending alone does not decide: the same .RMD name disables the firmware action for a
    // p1Lcd and leaves it enabled for a Tuvo.
    void firmwareAndReassessmentByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("firmware");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "/m/LOGGER.PMD" << true;
        QTest::newRow("second brand") << int(Model::P1Lcd) << "/m/LOGGER.RMD" << false;
        QTest::newRow("Tuvo") << int(Model::Tuvo) << "/m/LOGGER.RMD" << true;
    }

    void firmwareAndReassessmentByModel()
    {
        QFETCH(int, model);
        QFETCH(QString, path);
        QFETCH(bool, firmware);
        MainWindow window;
        // The model travels through the data table as an int and is cast back here, so the enum
        // needs no registration as a meta type.
        AddRecord(window, CDataFileBuilder(Model(model)), true, path);
        window.App()->m_currentIndex = 0;
        window.UpdateWindow();
        QCOMPARE(window.Form()->m_actionFirmware->isEnabled(), firmware);
        // Expected in all three rows, in contrast to the firmware action: neither model nor file
        // name takes reassessment or saving away.
        QVERIFY(window.Form()->m_actionReassessment->isEnabled());
        QVERIFY(window.Form()->m_actionSave->isEnabled());
    }

    void emptyListDisablesTheConfiguration()
    {
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        // Raised by hand although no record is open, so the check below shows that an update with
        // an empty list ends the text edit mode.
        window.m_textEditMode = true;
        window.UpdateWindow();
        QVERIFY(!ui->m_groupBoxConfAlarm->isEnabled());
        QVERIFY(!ui->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(!ui->m_actionSave->isEnabled());
        QVERIFY(!ui->m_actionSave_As->isEnabled());
        QVERIFY(!window.m_textEditMode);
        // Has to be down again when the update returns, also on the path with no record.
        QVERIFY(!window.m_filling);
    }

    void ledPictures()
    {
        // The centre of each LED tells which picture was drawn there.
        auto centre = [](const QImage& picture, int slot, bool vertical) {
            // Each LED occupies a square of 150 pixels, so slot 2 has its centre at 2 * 150 + 75 =
            // 375 along the strip and 75 across it.
            return vertical ? picture.pixelColor(75, slot * 150 + 75) : picture.pixelColor(slot * 150 + 75, 75);
        };
        const QColor blue = QImage(QStringLiteral(":/Pictures/LedBlue.png")).pixelColor(75, 75);
        const QColor green = QImage(QStringLiteral(":/Pictures/LedGreen.png")).pixelColor(75, 75);
        const QColor red = QImage(QStringLiteral(":/Pictures/LedRed.png")).pixelColor(75, 75);
        const QColor off = QImage(QStringLiteral(":/Pictures/LedOff.png")).pixelColor(75, 75);
        // If a picture failed to load or looked like the unlit one, the comparisons below would
        // prove nothing; this rules it out first.
        QVERIFY(blue.isValid() && blue != off && green != off && red != off);

        // LL and HH reached: from the left LL, L, OK, H, HH.
        const QImage row = CMainApp::LedStatusPixmap(0x09).toImage();
        QCOMPARE(row.size(), QSize(750, 150));
        const QList<QColor> rowColours { blue, off, off, off, red };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(centre(row, i, false), rowColours.at(i));
        // With no level reached the middle LED is green: OK is shown by the absence of alarm bits,
        // not by a bit of its own.
        QCOMPARE(centre(CMainApp::LedStatusPixmap(0).toImage(), 2, false), green);

        // Stacked from the top HH, H, OK, L, LL.
        const QImage column = CMainApp::LedStatusPixmapVertical(0x06, false).toImage();
        QCOMPARE(column.size(), QSize(150, 750));
        const QList<QColor> columnColours { off, red, off, blue, off };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(centre(column, i, true), columnColours.at(i));
        QCOMPARE(centre(CMainApp::LedStatusPixmapVertical(0, false).toImage(), 2, true), green);
        // A true second argument switches the OK LED off as well, so the whole column is dark;
        // that is how a missing channel is drawn.
        QCOMPARE(centre(CMainApp::LedStatusPixmapVertical(0, true).toImage(), 2, true), off);
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc code for the class defined above.
QTEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
