/*
 * Triggers the main window's menu actions and drives its Home page, then compares the records,
 * opened addresses, dialogs and stored settings that result. Helpers stand in for the outside
 * world: addresses land in a list, a fake service answers dialogs, and records are decoded from
 * generated data files. What a window should find at its start (settings, server configuration,
 * override page) is written before the window is constructed. The timers are stopped right after
 * construction, so a request raised by an action stays pending until a test has checked it or
 * calls Timer() itself.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/cappconfig.h"
#include "settings/cfile.h"
#include "settings/language.h"
#include "app/cmainapp.h"
#include "loggers/configurerules.h"
#include "mainwindow/homepage.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "mainwindow/widgets/cwebpage.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "platform/curlopener.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QPointer>
#include <QStatusBar>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// Loopback address, so a request made to it stays on this machine. The trailing slash matters:
// document addresses are formed by appending "doc/" and a file name directly to it.
const QString Server = QStringLiteral("https://127.0.0.1:9/");

// Records every address handed to the browser instead of opening it.
struct OpenedUrls
{
    // The handler captures this, so the object must stay where it was built and remain alive while
    // anything can open an address. Tests declare it before the window, which is therefore
    // destroyed first.
    OpenedUrls()
    {
        CUrlOpener::SetHandler([this](const QUrl& url) {
            urls << url;
            return true;
        });
    }
    // Puts an empty handler in place; the one set above would otherwise point to a destroyed
    // object in the next test.
    ~OpenedUrls() { CUrlOpener::SetHandler({}); }
    // Kept in order of arrival. Tests compare the whole list, so an extra, missing or reordered
    // address fails them.
    QList<QUrl> urls;
};

// findChildren searches the window's children at any depth, but the application's one-second timer
// is reached separately through App(). A timer started later runs again, which does no harm while
// a test stays out of the event loop.
void StopTimers(MainWindow& window)
{
    for (QTimer* timer : window.findChildren<QTimer*>())
        timer->stop();
    window.App()->m_timer1Sec->stop();
}

// Loads the stored settings, lets the caller alter them and writes them back, so settings the
// caller does not touch keep their values. Call it before constructing the window that is to start
// with the change.
void SaveSettings(const std::function<void(AppSettings&)>& change)
{
    AppSettings settings;
    CFile file;
    file.LoadSettings(settings);
    change(settings);
    file.SaveSettings(settings);
}

// Builds a record from the builder's bytes and appends it without touching m_currentIndex, so the
// caller chooses the current record. The returned reference points into m_loggers and may dangle
// once another record is appended.
LoggerEntry& AddRecord(MainWindow& window, const CDataFileBuilder& builder, bool connected)
{
    CMainApp* app = window.App();
    const QByteArray bytes = builder.Build();
    LoggerEntry entry;
    // Generic so that one body serves the four model classes. It decodes the bytes first and then
    // fills the entry from the decoded block; the model it returns is handed to SetModel only
    // after the entry is filled.
    auto load = [&](auto* model) {
        model->Pemto.FromByteArray(bytes);
        model->m_raw = bytes;
        model->FillLoggerEntry(entry);
        return model;
    };
    // There is no default case: a builder model without a case here would be appended as an entry
    // with no model object.
    switch (builder.GetModel()) {
    case Model::P1Lcd: entry.SetModel(load(new Cp1Lcd(app))); break;
    case Model::P1LcdRi: entry.SetModel(load(new Cp1LcdRi(app))); break;
    case Model::P1Ri: entry.SetModel(load(new Cp1Ri(app))); break;
    case Model::Tuvo: entry.SetModel(load(new CTuvo(app))); break;
    }
    // Assigned after the fill so that these values win over whatever the decoded file put into the
    // entry.
    entry.m_modelCode = builder.ModelCode();
    entry.m_connected = connected;
    app->m_loggers.append(entry);
    return app->m_loggers.last();
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for its
// namesake, which reads them with QFETCH by column name and type, so both sides have to agree.
class TestMainMenus : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row. Settings and simulated drives outlive
    // a window, so one row could otherwise influence the next.
    void init()
    {
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    // The action column holds object names, looked up with findChild. The code is the expected
    // model code and does not tell variants apart: five actions give 18 and five give 16. "filled"
    // says whether the new record gets a serial number and asks for its longest recording
    // duration.
    void newRecords_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("filled");
        QTest::newRow("p1Lcd") << "m_actionNew_p1Lcd" << 17 << true;
        QTest::newRow("p1LcdRi") << "m_actionNew_p1LcdRi" << 18 << true;
        QTest::newRow("p1LcdRiH") << "m_actionNew_p1LcdRiH" << 18 << true;
        QTest::newRow("p1LcdRiE") << "m_actionNew_p1LcdRiE" << 18 << true;
        QTest::newRow("p1LcdRiEL") << "m_actionNew_p1LcdRiEL" << 18 << true;
        QTest::newRow("p1LcdRiC") << "m_actionNew_p1LcdRiC" << 18 << true;
        QTest::newRow("p1") << "m_actionNew_p1" << 16 << true;
        QTest::newRow("p1Ri") << "m_actionNew_p1Ri" << 16 << true;
        QTest::newRow("p1RiH") << "m_actionNew_p1RiH" << 16 << true;
        QTest::newRow("p1RiV5") << "m_actionNew_p1RiV5" << 16 << true;
        QTest::newRow("p1RiHV5") << "m_actionNew_p1RiHV5" << 16 << true;
        QTest::newRow("Rilo") << "m_actionNew_Tuvo" << 33 << false;
    }
    void newRecords()
    {
        QFETCH(QString, action);
        QFETCH(int, code);
        QFETCH(bool, filled);
        MainWindow window;
        StopTimers(window);
        CMainApp* app = window.App();
        // One record exists beforehand, so the test sees a new record being added behind it: round
        // 1 expects two records with index 1 current, round 2 three records with index 2.
        AddRecord(window, CDataFileBuilder(Model::P1Ri), false);
        app->m_currentIndex = 0;
        auto* trigger = window.findChild<QAction*>(action);
        // Ends the test here if the object name is unknown, before the null pointer would be used.
        QVERIFY(trigger);
        for (int round = 1; round <= 2; ++round) {
            // Raised by hand so that the check below proves the action withdraws a pending
            // password prompt, which would otherwise be asked for the new record.
            window.m_requestPasswordPrompt = true;
            trigger->trigger();
            QCOMPARE(app->m_loggers.size(), round + 1);
            QCOMPARE(app->m_currentIndex, round);
            const LoggerEntry& record = app->m_loggers.at(round);
            QCOMPARE(int(record.m_modelCode), code);
            QVERIFY(!record.m_connected);
            QVERIFY(record.m_filePath.isEmpty());
            QCOMPARE(record.m_serial.isEmpty(), !filled);
            QVERIFY(!window.m_requestPasswordPrompt);
            // The action only raises requests; serving them is left to Timer(). No event loop runs
            // between the trigger and these checks, so the flags are still as the action left
            // them.
            QVERIFY(window.m_requestRefresh);
            QCOMPARE(bool(window.m_requestMaxDuration), filled);
        }
    }

    void newP1RiHV5IsReadyToConfigure()
    {
        MainWindow window;
        StopTimers(window);
        window.Form()->m_actionNew_p1RiHV5->trigger();
        // The tab is filled by this tick, not by the action, so the form fields can be checked
        // only after it.
        window.Timer(); // refresh, then the longest recording
        const LoggerEntry& record = window.App()->m_loggers.last();
        QVERIFY(record.ModelAs<Cp1Ri>());
        QCOMPARE(record.m_serial, QStringLiteral("00000000"));
        QCOMPARE(record.m_interval, 60u);
        QCOMPARE(record.m_deviceName, record.ModelAs<Cp1Ri>()->Pemto.DeviceName());
        QCOMPARE(window.Form()->m_lineEditConfDeviceSerial->text(), QStringLiteral("00000000"));
        // The expected duration comes from the same rule the program uses, fed with the 60 s
        // interval, the model's record capacity and its channel count. The check that it is above
        // zero keeps an empty field from matching a zero result.
        const qint64 longest = ConfigureRules::MaxDurationSeconds(60, record.ModelAs<Cp1Ri>()->Pemto.NbRecordsMax(),
                                                                  int(record.m_channelCount), false);
        QVERIFY(longest > 0);
        QCOMPARE(ConfigForm::ReadTripDuration(window.Form()->m_dateTimeEditConfStopDelay), longest);
    }

    void newTuvoFillsOnlyTheTab()
    {
        MainWindow window;
        StopTimers(window);
        window.Form()->m_actionNew_Tuvo->trigger();
        const LoggerEntry& record = window.App()->m_loggers.last();
        QVERIFY(record.ModelAs<CTuvo>());
        QCOMPARE(record.m_interval, 0u); // the record keeps its defaults
        // Checked before the tick, because the tick serves and clears pending requests.
        QVERIFY(!window.m_requestMaxDuration);
        window.Timer();
        QVERIFY(record.m_description.isEmpty());
        QCOMPARE(window.Form()->m_lineEditConfDeviceDescription->text(), QStringLiteral("New Tuvo file..."));
        // The proposed 60 s interval stands in the form while the record itself still holds 0,
        // just as the description appears in the edit and not in the record.
        QCOMPARE(ConfigForm::ReadDuration(window.Form()->m_dateTimeEditConfInterval), 60);
    }

    // The file column is the last part of the expected address, after the server address and
    // "doc/".
    void serverDocuments_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("user guide") << "m_actionUserGuide" << "PemtoManagerUserGuideEn.pdf";
        QTest::newRow("production") << "m_actionHelpProductionTab" << "PemtoManagerProductionEn.pdf";
        QTest::newRow("RTD probe") << "m_actionHelp_p1LcdRiC_RTD" << "p1LcdRiC_V5_RTD.pdf";
    }
    void serverDocuments()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        OpenedUrls opened;
        CFakeDialogService dialogs;
        MainWindow window;
        StopTimers(window);
        window.findChild<QAction*>(action)->trigger();
        QVERIFY(opened.urls.isEmpty());
        // Without a configured server the action explains itself in one message and opens nothing.
        QCOMPARE(dialogs.MessageTexts(), QStringList { QStringLiteral("No server is configured.") });

        // The configuration is written while the window is already open, and the same action is
        // triggered again: the server address has to be looked up at the trigger, not remembered
        // from construction.
        TestEnv::WriteServerConfig(Server);
        window.findChild<QAction*>(action)->trigger();
        QCOMPARE(opened.urls, QList<QUrl> { QUrl(Server + QStringLiteral("doc/") + file) });
    }

    // The program's page keeps its place: links and new windows go to the browser, and only
    // web addresses leave the program.
    void homePageLinks()
    {
        OpenedUrls opened;
        TestEnv::WriteServerConfig(Server);
        MainWindow window;
        StopTimers(window);
        QWebEngineView* view = window.Form()->m_widgetWebHome;
        auto* page = qobject_cast<CWebPage*>(view->page());
        QVERIFY(page);
        const QUrl link(QStringLiteral("https://example.org/news"));
        // A false return tells the web engine not to navigate, so the page stays put while the
        // address goes to the browser. The last argument marks a navigation of the main frame.
        QVERIFY(!page->acceptNavigationRequest(link, QWebEnginePage::NavigationTypeLinkClicked, true));
        QCOMPARE(opened.urls, QList<QUrl> { link });
        QCOMPARE(view->page(), page);
        // Refused as well, but the list must not grow: a file address is neither followed nor
        // handed on.
        QVERIFY(!page->acceptNavigationRequest(QUrl(QStringLiteral("file:///etc/passwd")),
                                               QWebEnginePage::NavigationTypeLinkClicked, true));
        QCOMPARE(opened.urls.size(), 1);
        // Typed or script navigation stays with the web engine's own decision.
        QVERIFY(page->acceptNavigationRequest(QUrl(Server), QWebEnginePage::NavigationTypeTyped, true));
        QCOMPARE(opened.urls.size(), 1);

        const QUrl target(QStringLiteral("https://example.org/popup"));
        for (const QUrl& url : { target, QUrl(QStringLiteral("file:///tmp/x.html")) }) {
            // A new window is given a temporary page that exists just to learn the address. The
            // QPointer turns null when that page is deleted, which makes the clean-up visible.
            QPointer<QWebEnginePage> extra = page->createWindow(QWebEnginePage::WebBrowserTab);
            QVERIFY(extra);
            // Emitted by hand in place of a real load, so the test needs no network.
            emit extra->urlChanged(url);
            // Deferred deletions wait for the event loop, which does not run here; they are
            // delivered explicitly so that the page is gone before the next check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(extra.isNull());
        }
        // The first popup address was added and the file address was dropped, although both
        // temporary pages were deleted. The extra parentheses keep the comma inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(opened.urls, (QList<QUrl> { link, target }));
        // The default page is loaded shortly after the window comes up.
        QTRY_COMPARE_WITH_TIMEOUT(page->requestedUrl(), HomePage::DefaultAddress(), 5000);
    }

    // programPage says whether the Home view holds a CWebPage. It does not when upgrades are
    // disabled or an https override is used; an override with another scheme is ignored, and the
    // program's page stays.
    void homePageSetUp_data()
    {
        QTest::addColumn<bool>("upgradeDisabled");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("override");
        QTest::addColumn<bool>("programPage");
        QTest::newRow("upgrade disabled") << true << true << "" << false;
        QTest::newRow("no server") << false << false << "" << true;
        QTest::newRow("own address") << false << true << "https://127.0.0.1:9/intranet" << false;
        QTest::newRow("own address not https") << false << true << "file:///etc/passwd" << true;
    }
    void homePageSetUp()
    {
        QFETCH(bool, upgradeDisabled);
        QFETCH(bool, server);
        QFETCH(QString, override);
        QFETCH(bool, programPage);
        if (server)
            TestEnv::WriteServerConfig(Server);
        if (!override.isEmpty())
            TestEnv::WriteFile(HomePage::OverrideFilePath(), override.toUtf8());
        // Settings, server configuration and override file are all in place before the window is
        // built, since the choice of page is checked straight after construction.
        SaveSettings([&](AppSettings& s) { s.flagAutoUpgradeDisable = upgradeDisabled; });
        MainWindow window;
        StopTimers(window);
        Ui_MainWindow* ui = window.Form();
        // indexOf gives -1 for a page taken out of the tab widget, so the tab is there exactly
        // when upgrades are not disabled.
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabHome) >= 0, !upgradeDisabled);
        QCOMPARE(qobject_cast<CWebPage*>(ui->m_widgetWebHome->page()) != nullptr, programPage);
        if (!override.isEmpty() && !programPage)
            QTRY_COMPARE_WITH_TIMEOUT(ui->m_widgetWebHome->page()->requestedUrl(), QUrl(override), 5000);
        if (upgradeDisabled || !server) {
            // Nothing is asked of the network.
            QTest::qWait(2300);
            // The wait above runs the event loop, giving a load postponed until after construction
            // the time to start. An address with a web scheme here would mean it did.
            const QString scheme = ui->m_widgetWebHome->page()->requestedUrl().scheme();
            QVERIFY2(scheme != QLatin1String("https") && scheme != QLatin1String("http"), qPrintable(scheme));
        }
        // Removed so that the next row's window does not pick up this row's page.
        QFile::remove(HomePage::OverrideFilePath());
    }

    // Without a server the Home page is a page of the program's own, in its language: it says
    // that no server is configured and in which file its address is set. The window starts as
    // the program starts it.
    void offlineHomePage_data()
    {
        // Language 3 is the one without a translation to install, so InstallTranslation must
        // return false for it and true for 2.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 3;
        QTest::newRow("German") << 2;
    }
    void offlineHomePage()
    {
        QFETCH(int, language);
        QTranslator translator;
        QCOMPARE(Language::InstallTranslation(translator, language), language != 3);
        // Looks the text up in the "MainWindow" context. A text translated under another context
        // would come back in English and fail the German row.
        const auto text = [](const char* source) { return QCoreApplication::translate("MainWindow", source); };
        // The heading is the server link's own words for it, as every server feature says it.
        const QString heading = QCoreApplication::translate("CServerLink", "No server is configured.");
        // Proves that the translation really took effect; without this, the German row could pass
        // by comparing English with English.
        QCOMPARE(heading == QLatin1String("No server is configured."), language == 3);
        // Declared before the window: a text request still pending when its page goes is
        // answered then.
        QString shown;
        MainWindow window;
        window.ShowAtStart(QString());
        StopTimers(window);
        QWebEnginePage* page = window.Form()->m_widgetWebHome->page();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // toPlainText answers asynchronously, so the return below judges the answer of an
                // earlier request. The macro repeats the lambda with the event loop running in
                // between, until the heading has arrived or ten seconds are over.
                page->toPlainText([&shown](const QString& t) { shown = t; });
                return shown.startsWith(heading);
            }(),
            10000);
        // The complete text is compared line by line, with empty lines skipped, so an added or
        // missing paragraph fails too.
        QCOMPARE(shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList { heading,
                                text("Loggers, data files, graphs, reports and configuration all work without it. The maker's "
                                     "page, the update check, calibration exchange and firmware downloads need its address."),
                                text("The address is set in this file, under [Server]; the program reads it at start:"),
                                CAppConfig::FilePath(), QStringLiteral("[Server]"), QStringLiteral("baseUrl=https://\u2026") }));
        // The translator is installed application-wide; later tests expect English texts.
        QCoreApplication::removeTranslator(&translator);
    }

    // Working offline is normal: the start reports no failed request (the update check is not
    // made without a server), while a check the user asks for says why it cannot be made.
    void offlineStartReportsNothing()
    {
        CFakeDialogService dialogs;
        SaveSettings([](AppSettings& s) { s.flagAutoUpgradeDisable = false; });
        MainWindow window;
        StopTimers(window);
        CMainApp* app = window.App();
        QCOMPARE(app->m_updateCountdown, 5);
        // Six ticks for a countdown of 5 carry it past its end, so the moment of the automatic
        // update check is certainly covered.
        for (int tick = 0; tick < 6; ++tick)
            app->Timer1Sec();
        QVERIFY(dialogs.StatusTexts().isEmpty());
        QVERIFY(dialogs.MessageTexts().isEmpty());
        // The window's own status bar is checked besides the fake service, so a message that
        // bypasses the service is noticed too.
        QVERIFY(window.statusBar()->currentMessage().isEmpty());

        window.Form()->m_actionCheckForUpdates->trigger();
        QCOMPARE(dialogs.MessageTexts(),
                 QStringList { QStringLiteral("Upgrade information not found on the server:\n No server is configured.") });
    }

    void preferencesUnitChange()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        StopTimers(window);
        CMainApp* app = window.App();
        app->m_settings.modeCelsius = true;
        // One record from a file and one connected logger, because a unit change treats them
        // differently: the first is decoded again, the second is marked to be dropped.
        AddRecord(window, CDataFileBuilder(Model::P1Lcd).SetValues({ 20.0, 25.0 }), false);
        AddRecord(window, CDataFileBuilder(Model::P1Ri), true);
        app->m_currentIndex = 1;
        // The dialog edits the settings in place; here it switches to Fahrenheit and is cancelled.
        dialogs.dialogHandler = [app](QObject*) {
            app->m_settings.modeCelsius = false;
            return int(QDialog::Rejected);
        };
        window.Form()->m_actionPreferences->trigger();
        QCOMPARE(dialogs.dialogs, QStringList { QStringLiteral("CSettings") });
        AppSettings stored;
        // Read from the file by a fresh object, so the test sees what was saved and not the
        // settings in memory.
        CFile().LoadSettings(stored);
        QVERIFY(!stored.modeCelsius); // saved whatever the way out
        QVERIFY(app->m_loggers.at(1).m_dropMark);
        QVERIFY(!app->m_loggers.at(0).m_dropMark);
        // 20.0 °C becomes 20 * 9 / 5 + 32 = 68.0 °F. value() gives 0 for a missing entry, so an
        // empty record fails the comparison instead of crashing.
        QCOMPARE(app->m_loggers.at(0).m_values.value(0).value(0), 68.0);

        // Unchanged unit: nothing dropped.
        app->m_loggers[1].m_dropMark = false;
        // With no handler the fake dialog leaves the settings alone, so the unit is the same
        // before and after and the cleared mark has to stay cleared.
        dialogs.dialogHandler = {};
        window.Form()->m_actionPreferences->trigger();
        QVERIFY(!app->m_loggers.at(1).m_dropMark);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestMainMenus)
#include "tst_mainmenus.moc"
