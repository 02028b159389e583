#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "mainwindow/widgets/cguidialogservice.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/curlopener.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The window's server actions reach the server link through the application object.
class TestServerActions : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        m_server = new CTestHttpsServer(this);
        QVERIFY(m_server->Start());
    }

    void init()
    {
        TestEnv::ResetSettings();
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QStringLiteral("0123456789ABCDEF"));
    }

    void checkForUpdatesFromTheMenuReportsUpToDate()
    {
        CFakeDialogService dialogs;
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), QByteArray("Ver=") + PemtoVersion + "\nnotes");
        MainWindow window;
        window.Form()->m_actionCheckForUpdates->trigger();
        QTRY_COMPARE(dialogs.MessageTexts(), QStringList { (QStringLiteral("This application is up to date: ") + QString::fromLatin1(PemtoVersion)) });
        QVERIFY(!window.App()->m_manualUpdateCheck);

        // The debug page's check is not a manual one: an equal version says nothing.
        const int before = m_server->Requests().size();
        window.Form()->m_pushButtonDebugCheckUpgrade->click();
        QTRY_COMPARE(m_server->Requests().size(), before + 1);
        QTest::qWait(100);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void getCalibrationDatesAsksForTheCurrentLogger()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        QCOMPARE(app->m_serverFlags, 0u);
        const int before = m_server->Requests().size();
        window.Form()->m_actionGetCalibrationDates->trigger(); // no current logger: nothing
        QTest::qWait(50);
        QCOMPARE(m_server->Requests().size(), before);

        LoggerEntry record;
        record.m_serial = QStringLiteral("1S000123");
        app->m_loggers.append(record);
        app->m_currentIndex = 0;
        window.Form()->m_actionGetCalibrationDates->trigger();
        QCOMPARE(app->m_serverFlags, quint32(ServerCalInfoPending));
        QTRY_COMPARE(m_server->Requests().size(), before + 1);
        QCOMPARE(QUrlQuery(m_server->Requests().last()).queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded),
                 QStringLiteral("PATH=/var/www/html/Pemto/calCert/ SERIAL=1S000123 GET"));
        QTRY_COMPARE(app->m_serverFlags, 0u); // the 404 answer is reported, nobody waits
    }

    void receivedCoefficientsAreReadIntoTheSettings()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        LoggerEntry record;
        record.m_serial = QStringLiteral("1S000123");
        app->m_loggers.append(record);
        app->m_currentIndex = 0;
        // Coefficients are a calibration file: one that names no sensor is refused, one of the
        // current logger is read.
        app->m_serverFlags = ServerCoefficientsPending;
        app->ReadFromServer(QStringLiteral("[Settings]\ncalDate=03/12/2025\ncalDue=03/12/2026\n"));
        QCOMPARE(app->m_serverFlags, 0u);
        QVERIFY(!app->m_settings.calibrationData.calDate.isValid());
        QVERIFY(dialogs.messages.isEmpty());

        app->m_serverFlags = ServerCoefficientsPending;
        app->ReadFromServer(QString::fromUtf8(CalibrationServer::Ini(QStringLiteral("1S000123"))));
        QCOMPARE(app->m_serverFlags, 0u);
        QCOMPARE(app->m_settings.calibrationData.sensorId, QStringLiteral("1S000123"));
        QCOMPARE(app->m_settings.calibrationData.temperature.nbPoint, 3);
        QCOMPARE(app->m_settings.calibrationData.temperature.coeff[2], 3.0);
        // The dates shown are the ones the set took from the calibration page.
        const QString due = app->m_settings.calibrationData.calDue.toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.endsWith(QStringLiteral("The due calibration date is: ") + due));
    }

    // What the server sends as its update text reaches the user without markup, in a few short
    // lines, in a box that fits the screen; an answer larger than an update text may be is not
    // read, and says so.
    void updateTextFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("begins"); // how the box's text begins
        QByteArray page = "<html><head><title>Maintenance</title></head><body>\n";
        for (int i = 0; i < 300; ++i)
            page += "<p>Line " + QByteArray::number(i) + " of a page the web server sends while the update "
                    "text is away for maintenance, with <b>markup</b> in it.</p>\n";
        page += "</body></html>\n";
        QTest::newRow("a page of some 30 kB")
            << page << QStringLiteral("Upgrade information not found on the server:\n Maintenance\nLine 0 of a page");
        QTest::newRow("a version with a page after it")
            << ("Ver=1.27.00 " + page.left(8000).replace('\n', ' ') + "\nnotes")
            << QStringLiteral("This new version is available: 1.27.00 Maintenance Line 0");
        QTest::newRow("a page of 1 MB") << QByteArray(1024 * 1024, 'x')
                                        << QStringLiteral("Upgrade information not found on the server:\n The answer is "
                                                          "larger than the 64 kB such an answer may hold.");
        QTest::newRow("an empty answer") << QByteArray()
                                         << QStringLiteral("Upgrade information not found on the server:\n its answer is empty.");
    }

    void updateTextFitsTheScreen()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, begins);
        CUrlOpener::SetHandler([](const QUrl&) { return true; });
        const auto handler = qScopeGuard([] { CUrlOpener::SetHandler({}); });
        m_server->SetText(QLatin1String(CServerLink::UpdateTextPath), reply);
        MainWindow window;
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        window.show();
        CGuiDialogService gui;
        gui.SetWindow(&window);
        CDialogService* const previous = CDialogService::Install(&gui);
        const auto restore = qScopeGuard([previous] { CDialogService::Install(previous); });
        QString text;
        QRect box;
        QRect screen;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            text = shown->text();
            box = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            QAbstractButton* cancel = shown->button(QMessageBox::Cancel);
            (cancel ? cancel : shown->button(QMessageBox::Ok))->click();
        });
        watch.start(20);
        window.Form()->m_actionCheckForUpdates->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
        QVERIFY2(text.startsWith(begins), qPrintable(text.left(300)));
        QVERIFY2(!text.contains(QLatin1Char('<')), qPrintable(text));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() <= CServerLink::kUpdateTextLines + 3, qPrintable(text));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= CServerLink::kUpdateLineChars + 40, qPrintable(line));
        // Where it stands follows the window; its size is the text's: it fits the screen.
        QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                      .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                                      .arg(screen.width()).arg(screen.height())));
    }
};

QTEST_MAIN(TestServerActions)
#include "tst_serveractions.moc"
