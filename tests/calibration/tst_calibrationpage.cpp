/*
 * Drives the calibration functions of the main window as a user would, by clicking buttons and
 * triggering menu actions, and then looks at what they left behind. The results are read from the
 * calibration in the settings, the logger's configuration block, the commands written to the
 * simulated drive, the status texts and message boxes, and the requests that reached a local HTTPS
 * server. Before each test the settings are reset and the server's address is written, and only
 * then does the test build its window. Most tests use a bench with one plugged-in logger; the
 * others need just a window. Server replies arrive through the event loop, so tests that expect
 * one wait for it, and tests that expect none wait a short while before counting.
 */
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "server/cdownloader.h"
#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "calibration/widgets/ccalreport.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "platform/curlopener.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/pluggedlogger.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"
#include "tests/fixtures/calibrationserver.h"

#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;

namespace {
// A window whose current record is a logger plugged in on a simulated drive. The window's and
// the application's timers are stopped, so only what the test does happens.
struct Bench
{
    // The drive is labelled with the model code that the builder gives for this model and device
    // name, so the drive and the data file put on it later agree.
    explicit Bench(Model model, const QString& serial, const QString& deviceName = QString())
        : drive(std::make_unique<CSimLoggerDrive>(PluggedLogger::Label(CDataFileBuilder(model, deviceName).ModelCode())))
    {
        // The search is recursive, so timers owned by nested children stop too. A timer created
        // after this point is not covered.
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        CDataFileBuilder builder(model, deviceName);
        builder.SetSerial(serial).SetValues({ 21.0 });
        // These two values come back in getFromCloudOnABoxTypeLogger, as the identifier
        // 0000ABCD00000000 and a count of 2 points.
        if (model == Model::Tuvo) {
            builder.Tuvo().SetSensorSerialLow(0xABCD);
            builder.Tuvo().SetCalNbPoint(2);
        }
        // The file has to be on the drive before the model is loaded below, because the load reads
        // it from the drive's path.
        drive->SetDataFile(builder.Build());
        // The firmware records the commands written and carries none out.
        CSimLoggerDrive::Behaviour silent;
        silent.silent = true;
        drive->PlayFirmware(model == Model::Tuvo ? CSimLoggerDrive::Firmware::Tuvo : CSimLoggerDrive::Firmware::P1, silent);
        CMainApp* app = window.App();
        LoggerEntry entry;
        // Generic, so that each model keeps its own static type when it is handed to SetModel. The
        // file is read before the entry is filled, since the entry takes its serial from what was
        // read. The result of the read goes into the bench's own flag, which tests check where
        // they depend on it.
        auto load = [&](auto* m) {
            m->m_dataFilePath = drive->DataFilePath();
            read = m->ReadLoggerFile(m->m_dataFilePath);
            m->FillLoggerEntry(entry);
            return m;
        };
        switch (model) {
        case Model::P1Lcd: entry.SetModel(load(new Cp1Lcd(app))); break;
        case Model::P1LcdRi: entry.SetModel(load(new Cp1LcdRi(app))); break;
        case Model::P1Ri: entry.SetModel(load(new Cp1Ri(app))); break;
        case Model::Tuvo: entry.SetModel(load(new CTuvo(app))); break;
        }
        entry.m_connected = true;
        // The entry is complete, model included, before it joins the list. The index and the
        // selection then both point at it, and UpdateWindow comes last so that the page shows this
        // logger.
        app->m_loggers.append(entry);
        app->m_currentIndex = 0;
        app->m_selection = { 0 };
        window.UpdateWindow();
        ui = window.Form();
        // Long enough for an answer on a loaded machine; the no-answer cases shorten it.
        app->m_serverLink->Downloader()->SetTimeout(20000);
    }

    CMainApp* App() { return window.App(); }
    // Refers to the application's own settings, so what a test stores here is what the buttons
    // work on.
    CalibrationData& Cal() { return window.App()->m_settings.calibrationData; }
    // Meant for a bench built with Model::P1Lcd; rightsAreAsked fetches its block with its own
    // type. It looks up record 0 on each call, so it still means the bench's logger after
    // getFromCloud has appended a second record and made that one current.
    P1LcdConfigBlock& P1Lcd() { return window.App()->m_loggers[0].ModelAs<Cp1Lcd>()->Pemto; }
    // Waits until the calibration request has ended one way or the other.
    bool WaitForCalibration()
    {
        // A request that has already ended would not signal again, so the flag is tested first and
        // the wait is skipped. The 30 s are longer than the bench's 20 s server timeout, so a
        // request without an answer ends by its own timeout and not by this one.
        QSignalSpy finished(App()->m_serverLink, &CServerLink::RequestFinished);
        return (App()->m_serverFlags & ServerCalFilePending) == 0 || finished.wait(30000);
    }

    // Members are built in this order and destroyed in reverse: the fake dialogs are in place
    // before the window exists and outlive it. The drive is made after the window and goes before
    // it.
    CFakeDialogService dialogs;
    MainWindow window;
    std::unique_ptr<CSimLoggerDrive> drive;
    Ui_MainWindow* ui = nullptr;
    bool read = false;
};
} // namespace

class TestCalibrationPage : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;
    // The addresses the program wanted to open; the handler set in initTestCase collects them
    // here, so no browser starts.
    QList<QUrl> m_opened;

    // The server is shared by all the tests and its list keeps growing, so a test notes the size
    // first and looks at the difference. With 4 noted and 5 now, the result is 1.
    int RequestsSince(int before) const { return int(m_server->Requests().size()) - before; }

private slots:
    void initTestCase()
    {
        // Owned by the test object through its parent, so it is deleted along with it.
        m_server = new CTestHttpsServer(this);
        QVERIFY(m_server->Start());
        // The handler captures this, so cleanupTestCase takes it away again before the test object
        // goes.
        CUrlOpener::SetHandler([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    void cleanupTestCase() { CUrlOpener::SetHandler(nullptr); }

    void init()
    {
        TestEnv::ResetSettings();
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QStringLiteral("0123456789ABCDEF"));
        // Without this, a drive that is really plugged into the machine could appear among the
        // loggers.
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
        m_opened.clear();
    }
    // Runs after a failed test as well, so the time fixed by saveWithATimeStamp cannot reach a
    // later one.
    void cleanup() { CClock::Reset(); }

    void clearGetAndSetOnAP1Lcd()
    {
        Bench bench(Model::P1Lcd, QStringLiteral("A1"));
        QVERIFY(bench.read);
        m_server->SetText(CalibrationServer::Path(QStringLiteral("A1")), CalibrationServer::Ini(QStringLiteral("A1")));
        bench.Cal().temperature.nbPoint = 3;
        bench.Cal().temperature.coeff[0] = 0.5;

        bench.ui->m_pushButtonCalSet->click();
        QVERIFY(bench.ui->m_pushButtonCalSet->isChecked());
        // The tests read the top bit of byte 119 as the mark of a calibration set in the logger:
        // Set raises it and Clear takes it away.
        QVERIFY(bench.P1Lcd().U8<119>() & 0x80);
        // The block holds the coefficients in reverse order: with three points, coeff[0] = 0.5
        // arrives as CalibCoef(2). The found row of getFromCloud sees the other end, where
        // CalibCoef(0) is 3.0 while coeff[0] is 1.0.
        QCOMPARE(bench.P1Lcd().CalibCoef(2), 0.5f);

        bench.ui->m_pushButtonCalClear->click();
        QVERIFY(!bench.ui->m_pushButtonCalSet->isChecked());
        QVERIFY(!(bench.P1Lcd().U8<119>() & 0x80));
        QCOMPARE(bench.P1Lcd().CalibCoef(2), 0.0f);
        // Clear empties the open calibration too, not just the logger's block. The 3 points seen
        // further down can therefore only come from the server's file.
        QCOMPARE(bench.Cal().temperature.nbPoint, 0);

        const int before = int(m_server->Requests().size());
        bench.ui->m_pushButtonCalMatch->click();
        QVERIFY(bench.WaitForCalibration());
        QCOMPARE(RequestsSince(before), 1);
        QCOMPARE(m_server->Requests().last().path(), CalibrationServer::Path(QStringLiteral("A1")));
        QCOMPARE(bench.ui->m_lineEditCalId->text(), QStringLiteral("A1"));
        QCOMPARE(bench.Cal().temperature.nbPoint, 3); // read, not set: the Get button only fetches
        QVERIFY(!(bench.P1Lcd().U8<119>() & 0x80));

        // The whole list is compared, in the order of the clicks, so an extra or missing status
        // fails the test as well.
        const QList<QPair<QString, int>> expected {
            { QStringLiteral("Set Calibration to the logger: A1"), 10 },
            { QStringLiteral("Clear Calibration from the logger: A1"), 10 },
            { QStringLiteral("Get Calibration file from the server: A1.ini"), 10 },
        };
        QCOMPARE(bench.dialogs.statuses, expected);
    }

    void unsafeSerialMakesNoCall_data()
    {
        QTest::addColumn<QString>("serial");
        // The serial becomes part of a path on the server, where a blank or a "../" would ask for
        // something other than this logger's file.
        QTest::newRow("blank") << "AB 1";
        QTest::newRow("path") << "../x";
    }

    void unsafeSerialMakesNoCall()
    {
        QFETCH(QString, serial);
        Bench bench(Model::P1Lcd, serial);
        // The serial is still kept as it was read, so the refusal has to happen when a request is
        // about to be made and not when the logger is loaded.
        QCOMPARE(bench.App()->m_loggers.first().m_serial, serial);
        const int before = int(m_server->Requests().size());
        bench.ui->m_actionGetCalibrationFromCloud->trigger();
        bench.ui->m_actionGetCalibrationDates->trigger();
        bench.ui->m_actionCalibrationReport->trigger();
        // Gives a request sent by mistake the time to reach the server; without the wait the count
        // of 0 would prove nothing.
        QTest::qWait(100);
        QCOMPARE(RequestsSince(before), 0);
        QVERIFY(m_opened.isEmpty());
        // A flag left up here would stand for a reply that cannot come.
        QCOMPARE(bench.App()->m_serverFlags & (ServerWriteCalibration | ServerCalFilePending | ServerCalInfoPending), 0u);
    }

    void calibrationReportOpensTheCertificate()
    {
        Bench bench(Model::P1Lcd, QStringLiteral("A1"));
        bench.ui->m_actionCalibrationReport->trigger();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().path(), QStringLiteral("/Pemto/calCert/CalCert_A1_Latest.pdf"));
        // The address is built on the server address that init wrote, which is the local test
        // server.
        QCOMPARE(m_opened.first().host(), QStringLiteral("127.0.0.1"));
    }

    void datesReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QDate>("calDate");
        QTest::addColumn<QDate>("calDue");
        QTest::addColumn<bool>("status");
        // The same date that datesReply puts into both fields beforehand, so a rejected reply can
        // be told from an accepted one.
        const QDate unchanged(2020, 1, 1);
        QTest::newRow("dates") << QByteArray("Desc=Room %&% CalDate=15-03-2025 %&% CalDue=15-03-2026")
                               << QDate(2025, 3, 15) << QDate(2026, 3, 15) << true;
        // Both dates are good in this row, yet neither is taken: a reply without Desc is refused
        // as a whole.
        QTest::newRow("without Desc") << QByteArray("CalDate=15-03-2025 %&% CalDue=15-03-2026") << unchanged
                                      << unchanged << false;
        // 31 February makes an invalid QDate, and the field then keeps its date.
        QTest::newRow("no such day") << QByteArray("Desc=Room %&% CalDate=31-02-2025") << unchanged << unchanged
                                     << false;
    }

    void datesReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QDate, calDate);
        QFETCH(QDate, calDue);
        QFETCH(bool, status);
        Bench bench(Model::P1Lcd, QStringLiteral("A1"));
        bench.ui->m_dateEditConfCalDate->setDate(QDate(2020, 1, 1));
        bench.ui->m_dateEditConfCalDue->setDate(QDate(2020, 1, 1));
        // Cleared after the two setDate calls, so the action starts with no dates pending from the
        // preparation.
        bench.window.m_calDatesPending = false;
        m_server->SetText(QStringLiteral("/update.php"), reply);
        const int before = int(m_server->Requests().size());
        // The spy has to exist before the action is triggered, since it records only the signals
        // sent after it was made.
        QSignalSpy finished(bench.App()->m_serverLink, &CServerLink::RequestFinished);
        bench.ui->m_actionGetCalibrationDates->trigger();
        QVERIFY(finished.wait(30000));
        QCOMPARE(RequestsSince(before), 1);
        const QUrl asked = m_server->Requests().last();
        QCOMPARE(asked.path(), QStringLiteral("/update.php"));
        // Compared in decoded form, so the test does not depend on how blanks and slashes are
        // escaped in the address.
        QCOMPARE(QUrlQuery(asked).queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded),
                 QStringLiteral("PATH=/var/www/html/Pemto/calCert/ SERIAL=A1 GET"));
        QCOMPARE(bench.ui->m_dateEditConfCalDate->date(), calDate);
        QCOMPARE(bench.ui->m_dateEditConfCalDue->date(), calDue);
        // The expected status is put together from the field's own text, so the date format of the
        // machine does not matter. For the refused rows it says that no status announces the old
        // date.
        QCOMPARE(bench.dialogs.StatusTexts().contains(QStringLiteral("Get Calibration Dates: ")
                                                      + bench.ui->m_dateEditConfCalDue->text()),
                 status);
    }

    void getFromCloud_data()
    {
        QTest::addColumn<QString>("answer"); // found, missing, error, silent, other record
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("found") << "found" << true << "Set Calibration to the logger: A1";
        QTest::newRow("Not Found") << "missing" << false << "Calibration file not found on the server.";
        QTest::newRow("HTTP 500") << "error" << false << "Server request failed: The server answered 500";
        QTest::newRow("silent") << "silent" << false << "did not answer";
        // A good file arrives, but for a logger that is no longer the current one. The status text
        // is empty because this row checks none.
        QTest::newRow("reply after the record changed") << "other record" << false << "";
        const QString refused = QStringLiteral("The calibration file from the server for A1 is refused: ");
        QTest::newRow("another logger's file") << "other serial" << false << refused + "it is the calibration of";
        QTest::newRow("cut after its point count") << "cut" << false << refused + "calRef0 is missing";
        // Only the beginning of the message is checked for this row; the rows around it also name
        // the reason.
        QTest::newRow("error page with 200") << "page" << false << refused;
        QTest::newRow("empty body") << "empty" << false << refused + "it holds no calibration";
    }

    void getFromCloud()
    {
        QFETCH(QString, answer);
        QFETCH(bool, set);
        QFETCH(QString, statusText);
        Bench bench(Model::P1Lcd, QStringLiteral("A1"));
        const QString path = CalibrationServer::Path(QStringLiteral("A1"));
        // The changed record gets a good file as well, so nothing but the change can keep the
        // calibration out.
        if (answer == QLatin1String("found") || answer == QLatin1String("other record"))
            m_server->SetText(path, CalibrationServer::Ini(QStringLiteral("A1")));
        else if (answer == QLatin1String("missing"))
            m_server->SetText(path, "<html>Not Found</html>", 404);
        else if (answer == QLatin1String("error"))
            m_server->SetText(path, CalibrationServer::Ini(QStringLiteral("A1")), 500);
        else if (answer == QLatin1String("other serial"))
            m_server->SetText(path, CalibrationServer::Body(CalibrationServer::Answer::OtherSerial, QStringLiteral("A1")));
        else if (answer == QLatin1String("cut"))
            m_server->SetText(path, CalibrationServer::Body(CalibrationServer::Answer::Cut, QStringLiteral("A1")));
        else if (answer == QLatin1String("page"))
            m_server->SetText(path, CalibrationServer::Body(CalibrationServer::Answer::ErrorPage, QStringLiteral("A1")));
        else if (answer == QLatin1String("empty"))
            m_server->SetText(path, CalibrationServer::Body(CalibrationServer::Answer::Empty, QStringLiteral("A1")));
        else {
            // The bench's 20 s would make this row slow, so the wait for the missing answer is cut
            // to 400 ms.
            m_server->SetSilent(path);
            bench.App()->m_serverLink->Downloader()->SetTimeout(400);
        }
        // A copy of the whole block, so that a failed request can be shown to have changed no byte
        // of it, not just the mark and the coefficients.
        const QByteArray headerBefore(reinterpret_cast<const char*>(bench.P1Lcd().raw), sizeof(P1LcdConfigBlock));
        bench.Cal().calFileName.clear();
        // The calibration a logger before this one left open.
        bench.Cal().temperature.nbPoint = 5;
        // 5 points and a coefficient of 9 differ from the 3 points and 1.0 of the server's file,
        // so the checks at the end can tell which calibration is open.
        bench.Cal().temperature.coeff[0] = 9;

        // Checked by hand first, so that the action's unchecking can be seen.
        bench.ui->m_pushButtonCalSet->setChecked(true);
        bench.ui->m_actionGetCalibrationFromCloud->trigger();
        QVERIFY(!bench.ui->m_pushButtonCalSet->isChecked());
        // This flag sets the action apart from the Get button: the reply is to be written into the
        // logger and not merely read.
        QVERIFY(bench.App()->m_serverFlags & ServerWriteCalibration);
        // The request is still open here, because the reply is handled only when the wait below
        // runs the event loop. The reply for A1 then finds B2 as the current record.
        if (answer == QLatin1String("other record")) {
            LoggerEntry other;
            other.m_serial = QStringLiteral("B2");
            bench.App()->m_loggers.append(other);
            bench.App()->m_currentIndex = 1;
        }
        QVERIFY(bench.WaitForCalibration());

        const quint32 flags = bench.App()->m_serverFlags;
        QCOMPARE(flags & (ServerWriteCalibration | ServerCalFilePending), 0u);
        // The missing flag is raised for each kind of failure, including refused files and a
        // silent server. The changed record does not raise it, as the reply no longer concerns the
        // current logger.
        QCOMPARE(bool(flags & ServerCalFileMissing), !set && answer != QLatin1String("other record"));
        QCOMPARE(bool(bench.P1Lcd().U8<119>() & 0x80), set);
        if (set)
            QCOMPARE(bench.P1Lcd().CalibCoef(0), 3.0f);
        else
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(bench.P1Lcd().raw), sizeof(P1LcdConfigBlock)), headerBefore);
        QCOMPARE(bench.Cal().calFileName.isEmpty(), !set); // nothing a configuration would take
        // A reply that is not taken leaves the earlier calibration open, here with its 5 points
        // and its 9.
        QCOMPARE(bench.Cal().temperature.nbPoint, set ? 3 : 5);
        QCOMPARE(bench.Cal().temperature.coeff[0], set ? 1.0 : 9.0);
        QCOMPARE(bench.App()->m_serverLink->LastCalibrationResult().Found(QStringLiteral("A1")), set);
        if (!statusText.isEmpty()) {
            // One matching status is enough, as others may come before or after it. When none
            // matches, the failure prints all the texts.
            const QStringList texts = bench.dialogs.StatusTexts();
            QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(statusText); }),
                     qPrintable(texts.join(QLatin1Char('|'))));
        }
    }

    // For this model the calibration comes from the logger's own data, so the action finishes at
    // once: the identifier, the points and the source name are checked before the event loop has
    // run.
    void getFromCloudOnABoxTypeLogger()
    {
        Bench bench(Model::Tuvo, QStringLiteral("T1"));
        QVERIFY(bench.read);
        const int before = int(m_server->Requests().size());
        bench.ui->m_actionGetCalibrationFromCloud->trigger();
        QCOMPARE(bench.App()->m_serverFlags & ServerWriteCalibration, 0u); // no reply will come
        QCOMPARE(bench.ui->m_lineEditCalId->text(), QStringLiteral("0000ABCD00000000"));
        QCOMPARE(bench.Cal().temperature.nbPoint, 2);
        QCOMPARE(bench.Cal().calFileName, QStringLiteral("Data Logger"));
        // Leaves time for an unwanted request to arrive before the count is taken.
        QTest::qWait(50);
        QCOMPARE(RequestsSince(before), 0);
    }

    void rightsAreAsked()
    {
        Bench bench(Model::P1LcdRi, QStringLiteral("A1"));
        // Turns the rights check on, so that with no user logged in each of the clicks below has
        // to be refused.
        bench.App()->m_settings.modeUAEnable = 1; // nobody is logged in
        // Gives Set something to write, so that an unchanged block shows a refusal and not an
        // empty calibration.
        bench.Cal().temperature.nbPoint = 3;
        const QByteArray before(reinterpret_cast<const char*>(bench.App()->m_loggers[0].ModelAs<Cp1LcdRi>()->Pemto.raw),
                                sizeof(P1LcdRiConfigBlock));
        const int requests = int(m_server->Requests().size());
        bench.ui->m_pushButtonCalSet->click();
        bench.ui->m_pushButtonCalMatch->click();
        bench.ui->m_pushButtonCalGetSetConf->click();
        bench.ui->m_actionGetCalibrationFromCloud->trigger();
        bench.ui->m_pushButtonCalRtdCurCalc->click();
        QTest::qWait(50);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bench.App()->m_loggers[0].ModelAs<Cp1LcdRi>()->Pemto.raw),
                            sizeof(P1LcdRiConfigBlock)),
                 before);
        // The button is checkable, so the click alone would have checked it; the refusal has to
        // bring it back.
        QVERIFY(!bench.ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(int(bench.window.m_calStep), 0);
        QCOMPARE(RequestsSince(requests), 0);
        // With the right granted, the RTD button writes a command to this model, as
        // rtdAndModeButtons shows. An empty history therefore means that the refusal came before
        // the drive was touched.
        QVERIFY(bench.drive->CommandHistory().isEmpty());
    }

    // The report page's settings (paths and figures) are the calibration's: without the right to
    // configure, an edit or a chosen path is refused, said, and the field shows the stored value.
    void reportSettingsAskTheRight()
    {
        Bench bench(Model::P1LcdRi, QStringLiteral("A1"));
        // Made after the bench and its own fake service, so this one receives the messages and
        // file requests of the test.
        CFakeDialogService dialogs;
        AppSettings& settings = bench.App()->m_settings;
        settings.modeUAEnable = 1; // nobody is logged in
        settings.calRepPdfPath = QStringLiteral("/stored/pdf");
        settings.calRepLoggerPath = QStringLiteral("/stored/loggers");
        settings.calRepStability = 1.5;
        bench.window.UpdateWindow();
        bench.ui->m_lineEditCalReportPdfPath->setText(QStringLiteral("/elsewhere"));
        // setText does not emit editingFinished, so the signal that ends a user's edit is sent by
        // hand.
        emit bench.ui->m_lineEditCalReportPdfPath->editingFinished();
        bench.ui->m_lineEditCalReportStability->setText(QStringLiteral("9"));
        emit bench.ui->m_lineEditCalReportStability->editingFinished();
        // An answer is ready, but it must not be used: the refusal has to come before the file
        // dialog is opened, which the empty request list below confirms.
        dialogs.fileAnswers << QStringLiteral("/chosen");
        bench.ui->m_pushButtonCalReportLoggerPath->click();
        QCOMPARE(settings.calRepPdfPath, QStringLiteral("/stored/pdf"));
        QCOMPARE(settings.calRepLoggerPath, QStringLiteral("/stored/loggers"));
        QCOMPARE(settings.calRepStability, 1.5);
        QCOMPARE(bench.ui->m_lineEditCalReportPdfPath->text(), QStringLiteral("/stored/pdf"));
        // The stored 1.5 is shown with three decimals, so the refused 9 gives way to "1.500".
        QCOMPARE(bench.ui->m_lineEditCalReportStability->text(), QStringLiteral("1.500"));
        QVERIFY(dialogs.fileRequests.isEmpty());
        // One message for each attempt: the path edit, the figure edit and the folder button.
        QCOMPARE(dialogs.MessageTexts(), QStringList(3, QStringLiteral("You are not allowed to configure loggers.")));
    }

    void pointCountAndTableEdits()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        CalibrationData& cal = window.App()->m_settings.calibrationData;
        for (int i = 0; i < 8; ++i)
            cal.temperature.ref[i] = 10 + i;
        ui->m_radioButtonCalTemp->setChecked(true);
        // The list steps up one by one, goes back to no points, where there is no last entry, and
        // then jumps from 3 to 6.
        for (int value : { 1, 2, 0, 3, 6 })
            ui->m_spinBoxCalNbPoints->setValue(value);
        QCOMPARE(cal.temperature.nbPoint, 6);
        // Entries 2 and 5, the last ones for the counts 3 and 6, are zero afterwards. Entry 3 was
        // jumped over and keeps its 10 + 3 = 13.
        QCOMPARE(cal.temperature.ref[2], 0.0);
        QCOMPARE(cal.temperature.ref[3], 13.0);
        QCOMPARE(cal.temperature.ref[5], 0.0);

        // The radio button decides which quantity a table edit goes to; the temperature check
        // below shows that the other one is left alone.
        ui->m_radioButtonCalHum->setChecked(true);
        ui->m_tableWidgetCal->setRowCount(3);
        ui->m_tableWidgetCal->setColumnCount(2);
        auto* item = new QTableWidgetItem;
        // The item is put into the table, which then owns it, before its text is set, so that the
        // text arrives as a change of a table cell.
        ui->m_tableWidgetCal->setItem(2, 1, item);
        item->setText(QStringLiteral("48.5"));
        // Row 2 is the index and column 1 the logger's value. Column 0, the reference, is not
        // touched by the edit.
        QCOMPARE(cal.humidity.logg[2], 48.5);
        QCOMPARE(cal.humidity.ref[2], 0.0);
        QCOMPARE(cal.temperature.logg[2], 0.0);
        item->setText(QStringLiteral("not a number"));
        // Text that is not a number stores 0 and does not keep the earlier 48.5.
        QCOMPARE(cal.humidity.logg[2], 0.0);
    }

    void openFromTheMenu_data()
    {
        QTest::addColumn<bool>("logger");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("into the current logger") << true << false;
        QTest::newRow("cancelled") << true << true;
        QTest::newRow("no logger: no promise") << false << false;
    }

    void openFromTheMenu()
    {
        QFETCH(bool, logger);
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString file = TestEnv::WriteFile(dir.filePath(QStringLiteral("ABC123.ini")), CalibrationServer::Ini(QStringLiteral("ABC123")));
        // Created only for rows with a logger; without one the test makes a plain window further
        // down, which has an empty logger list.
        std::unique_ptr<Bench> bench;
        if (logger)
            bench = std::make_unique<Bench>(Model::P1Lcd, QStringLiteral("A1"));
        CFakeDialogService dialogs; // installed last: it answers this test's dialog
        MainWindow* window = bench ? &bench->window : nullptr;
        std::unique_ptr<MainWindow> own;
        if (!window) {
            own = std::make_unique<MainWindow>();
            window = own.get();
        }
        CalibrationData& cal = window->App()->m_settings.calibrationData;
        cal.calFileName = QStringLiteral("before");
        // An empty file name is how a cancelled dialog answers.
        dialogs.fileAnswers << (cancel ? QString() : file);

        window->Form()->m_actionOpenCalibrationFile->trigger();

        QCOMPARE(dialogs.fileRequests.size(), 1);
        QCOMPARE(dialogs.fileRequests.first().caption, QStringLiteral("PemtoManager Calibration Files Open"));
        QCOMPARE(dialogs.fileRequests.first().directory, window->App()->m_settings.HomePath);
        // The calibration takes its name from the file, without folder and extension. The logger
        // is A1 and the file is for ABC123: a file opened by hand is accepted, whereas
        // getFromCloud refuses another logger's file.
        QCOMPARE(cal.calFileName, cancel ? QStringLiteral("before") : QStringLiteral("ABC123"));
        QCOMPARE(cal.temperature.nbPoint, cancel ? 0 : 3);
        // The logger's block changes, and the message promises a transfer, only when there is a
        // logger and a file was chosen. Without a logger the file is still opened, but nothing is
        // announced.
        const bool set = logger && !cancel;
        if (bench)
            QCOMPARE(bool(bench->P1Lcd().U8<119>() & 0x80), set);
        QCOMPARE(dialogs.MessageTexts(),
                 set ? QStringList { QStringLiteral("New calibration coeficient will be transfered into the logger during the next configuration.") }
                     : QStringList());
        if (set)
            QCOMPARE(dialogs.messages.first().title, ProgramTitle());
    }

    // A file that is refused, from the Logger menu or the page's Open button, leaves the open
    // calibration and the logger as they were, promises nothing, and says why.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QByteArray good = CalibrationServer::Ini(QStringLiteral("ABC123"));
        // Each row changes a copy, because replace works in place. A single altered value is
        // enough to refuse the whole file.
        QTest::newRow("decimal comma") << QByteArray(good).replace("calCoeff1=2\n", "calCoeff1=0,02\n")
                                       << QStringLiteral("calCoeff1 = \"0,02\" is not a number");
        QTest::newRow("letter O") << QByteArray(good).replace("calCoeff0=1\n", "calCoeff0=1.0O1\n")
                                  << QStringLiteral("calCoeff0 = \"1.0O1\" is not a number");
        QTest::newRow("garbage") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01", 7) << QStringLiteral("it holds no calibration");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("it holds no calibration");
        // The file is well formed apart from its size: the note adds 1100 * 1024 = 1126400 bytes.
        // The reason is left empty, so the test checks only the beginning of the message.
        QTest::newRow("too large") << good + "note=" + QByteArray(1100 * 1024, 'x') + '\n' << QString();
    }

    void refusedFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString file = TestEnv::WriteFile(dir.filePath(QStringLiteral("ABC123.ini")), content);
        // Each way of opening gets a new bench, so what the first pass did cannot hide a change
        // made by the second.
        for (const bool menu : { true, false }) {
            Bench bench(Model::P1Lcd, QStringLiteral("A1"));
            CFakeDialogService dialogs;
            const QByteArray headerBefore(reinterpret_cast<const char*>(bench.P1Lcd().raw), sizeof(P1LcdConfigBlock));
            CalibrationData& cal = bench.Cal();
            cal.calFileName = QStringLiteral("before");
            cal.sensorId = QStringLiteral("A1");
            cal.temperature.nbPoint = 5;
            cal.temperature.coeff[0] = 9;
            dialogs.fileAnswers << file;
            // Has to come before the file is opened. It also makes the test fail if the warning is
            // not logged at all.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The calibration file .* is refused: ")));
            if (menu)
                bench.ui->m_actionOpenCalibrationFile->trigger();
            else
                bench.ui->m_pushButtonCalOpen->click();
            QCOMPARE(cal.calFileName, QStringLiteral("before"));
            QCOMPARE(cal.sensorId, QStringLiteral("A1"));
            QCOMPARE(cal.temperature.nbPoint, 5);
            QCOMPARE(cal.temperature.coeff[0], 9.0);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(bench.P1Lcd().raw), sizeof(P1LcdConfigBlock)), headerBefore);
            // Exactly one message: the refusal. A promise of a transfer would be a second one.
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages.first().icon, CDialogService::Warning);
            const QString text = dialogs.messages.first().text;
            QVERIFY2(text.startsWith(QStringLiteral("The calibration file %1 is refused: ").arg(file)), qPrintable(text));
            if (!why.isEmpty())
                QVERIFY2(text.endsWith(why), qPrintable(text));
        }
    }

    void saveWithATimeStamp()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        QTemporaryDir dir;
        // The fixed time makes the file name predictable: 15 March 2025, 14:25:30 becomes
        // 20250315_142530.
        CClock::SetNow(QDateTime(QDate(2025, 3, 15), QTime(14, 25, 30)));
        ui->m_lineEditCalId->setText(QStringLiteral("ABC123"));
        // setText alone does not end an edit, so the signal is sent by hand. The update after it
        // matters too, because a click on a disabled button does nothing.
        emit ui->m_lineEditCalId->editingFinished();
        window.UpdateWindow(); // Save is offered once there is an identifier
        // No editingFinished is sent for this field, so Save has to take the folder from the text
        // that is in it at the time of the click.
        ui->m_lineEditCalReportPdfPath->setText(dir.path());
        ui->m_pushButtonCalSave->click();
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ABC123_20250315_142530.ini"))));
        // The folder that was saved to is remembered in the settings.
        QCOMPARE(window.App()->m_settings.CalHomePath, dir.path());
        QVERIFY(dialogs.messages.isEmpty());

        // A folder that is not there: the failed write is reported.
        ui->m_lineEditCalReportPdfPath->setText(dir.filePath(QStringLiteral("gone")));
        ui->m_pushButtonCalSave->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(QLatin1String("could not be written")));
    }

    void rtdAndModeButtons_data()
    {
        // The model travels as an int, which a test data column can hold without the enumeration
        // being registered as a meta type; the test converts it back.
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("commands");
        // One command for each button, in the order in which the test clicks them, from ".5200"
        // for the first to ".3700" for the last.
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi)
                                 << QStringList { ".5200", ".5201", ".5300", ".5301", ".39", ".3701", ".3700" };
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << QStringList();
    }

    void rtdAndModeButtons()
    {
        QFETCH(int, model);
        QFETCH(QStringList, commands);
        Bench bench(Model(model), QStringLiteral("A1"));
        for (QPushButton* button : { bench.ui->m_pushButtonCalRtdCurCalc, bench.ui->m_pushButtonCalRtdRefCalc,
                                     bench.ui->m_pushButtonCalRtdCurClear, bench.ui->m_pushButtonCalRtdRefClear,
                                     bench.ui->m_pushButtonRefresh, bench.ui->m_pushButtonSetAdminMode,
                                     bench.ui->m_pushButtonResetAdminMode })
            button->click();
        // The silent firmware carries nothing out but records what was written, so the history
        // shows exactly what the buttons sent. For the p1Lcd row it has to stay empty.
        QCOMPARE(bench.drive->CommandHistory(), commands);
    }

    void autoPressedTwiceSaysOnce()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        window.Form()->m_pushButtonCalRepAuto->click();
        // The first press switches the automatic report on without a word; only the second, which
        // switches it off, gives a status.
        QCOMPARE(window.m_calReport->m_autoReport, 1);
        QVERIFY(dialogs.statuses.isEmpty());
        window.Form()->m_pushButtonCalRepAuto->click();
        QCOMPARE(window.m_calReport->m_autoReport, 0);
        const QList<QPair<QString, int>> expected { { QStringLiteral("CalReport Auto: Stoped !"), 30 } };
        QCOMPARE(dialogs.statuses, expected);
    }

    void mergeButtonPairsByPosition()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        QTemporaryDir dir;
        for (const char* folder : { "temp", "hum", "final" })
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
        // The four data files share this content, because the test looks only at the names of the
        // files that come out.
        QByteArray run(1028, '\0');
        run[64] = 1;
        for (const char* name : { "temp/12345678_T.pmd", "temp/11111111_T.pmd", "hum/12345678_H.pmd", "hum/87654321_H.pmd" })
            TestEnv::WriteFile(dir.filePath(QLatin1String(name)), run);
        TestEnv::WriteFile(dir.filePath(QStringLiteral("temp/run_T.txt")), "a\tb\tc\td\n");
        TestEnv::WriteFile(dir.filePath(QStringLiteral("hum/run_H.txt")), "e\tf\tg\th\n");
        AppSettings& settings = window.App()->m_settings;
        settings.calMergePathTemp = dir.filePath(QStringLiteral("temp"));
        settings.calMergePathHum = dir.filePath(QStringLiteral("hum"));
        settings.calMergePathFinal = dir.filePath(QStringLiteral("final"));
        // The lists are paired by position. The first pair shares 12345678 and gives a merged
        // file; the second, 11111111 with 87654321, does not belong together and gives none. The
        // text files are named separately below and merged by the same click.
        window.m_calMergeTempFiles = QStringList { QStringLiteral("12345678_T.pmd"), QStringLiteral("11111111_T.pmd") };
        window.m_calMergeHumFiles = QStringList { QStringLiteral("12345678_H.pmd"), QStringLiteral("87654321_H.pmd") };
        window.m_calMergeTempText = QStringLiteral("run_T.txt");
        window.m_calMergeHumText = QStringLiteral("run_H.txt");

        window.Form()->m_pushButtonCalMerge->click();

        // The full listing is compared, so a file written for the second pair would fail the test.
        // QDir sorts by name, which puts the digits before "run".
        QCOMPARE(QDir(settings.calMergePathFinal).entryList(QDir::Files),
                 (QStringList { QStringLiteral("12345678_merge.pmd"), QStringLiteral("run_T_merge.txt") }));
    }
};

// Real windows and widgets are used, so the tests need the full application object and not just an
// event loop.
QTEST_MAIN(TestCalibrationPage)
#include "tst_calibrationpage.moc"
