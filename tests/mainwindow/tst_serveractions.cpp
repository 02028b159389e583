#include "app/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/widgets/cmainapp.h"
#include "app/server/cserverlink.h"
#include "mainwindow/widgets/mainwindow.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"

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
};

QTEST_MAIN(TestServerActions)
#include "tst_serveractions.moc"
