#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "server/cdownloader.h"
#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "calibration/productionlog.h"
#include "calibration/productionoptions.h"
#include "calibration/widgets/cproduction.h"
#include "dialogs/widgets/cfirmware.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/models/cp1lcdri.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/testhttpsserver.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/smalltemplate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

using PO = ProductionOptions;
using Model = CDataFileBuilder::Model;
using Firmware = CSimLoggerDrive::Firmware;

namespace {
const QByteArray& kTemplate = SmallTemplate::kBytes;

QString Label(Model model)
{
    switch (model) {
    case Model::P1Lcd: return QStringLiteral("p1Lcd");
    case Model::P1LcdRi: return QStringLiteral("p1LcdRi");
    case Model::P1Ri: return QStringLiteral("p1Ri");
    default: return QStringLiteral("Tuvo");
    }
}

// The production line: a real window whose loop finds the logger plugged in and starts the
// run; the procedure's own timer is stopped so the test ticks it, with the window's timers and
// the simulated firmware running between the ticks.
struct ProductionLine
{
    // prodPath: a production folder that outlives this line (a restart of the program).
    explicit ProductionLine(const QUrl& server, const QString& prodPath = QString())
    {
        CMainApp* app = window.App();
        // Long enough for an answer on a loaded machine; the no-answer case shortens it.
        app->m_serverLink->Downloader()->SetTimeout(20000);
        window.m_production->m_timer->stop();
        AppSettings& s = Settings();
        s.HomePath = home.path();
        s.automtion = 0;
        s.prodPath = prodPath.isEmpty() ? prod.path() : prodPath;
        s.prodDeviceName = QStringLiteral("p1LcdRi");
        s.prodTempMin = QStringLiteral("0");
        s.prodTempMax = QStringLiteral("40");
        s.prodHumMin = QStringLiteral("0");
        s.prodHumMax = QStringLiteral("100");
        s.prodStatus = PO::Mask(PO::StressTestEnable);
        // The loggers keep the computer's own zone.
        s.timeZone = QStringLiteral("Europe/Zurich");
        Q_UNUSED(server);
        window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
        // The status line shows on the production page (off the tab bar in this edition).
        window.Form()->m_tabWidget->addTab(window.Form()->m_tabProduction, QStringLiteral("Production"));
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabProduction);
        window.UpdateWindow();
    }

    AppSettings& Settings() { return window.App()->m_settings; }
    CProduction& Production() { return *window.m_production; }
    LoggerEntry* Record() { return window.CurrentRecord(); }

    // A template file of a model in the home folder, as the production page names it.
    void UseTemplate(Model model)
    {
        const QString path = home.filePath(QStringLiteral("template.pmd"));
        TestEnv::WriteFile(path, CDataFileBuilder(model).SetDescription(QStringLiteral("Fridge")).Build());
        Settings().prodTemplate = path;
    }

    // Plugs the logger in and waits for the window's loop to find it, which starts the run.
    bool Plug(const CDataFileBuilder& builder, const CSimLoggerDrive::Behaviour& behaviour = {})
    {
        drive = std::make_unique<CSimLoggerDrive>(Label(builder.GetModel()));
        drive->SetDataFile(builder.Build());
        drive->SetPdf(kTemplate + QByteArray(64, ' '));
        if (builder.GetModel() == Model::Tuvo)
            QDir().mkpath(drive->FilePath(QStringLiteral("SYSTEM")));
        drive->PlayFirmware(builder.GetModel() == Model::Tuvo ? Firmware::Tuvo : Firmware::P1, behaviour);
        return QTest::qWaitFor([this] { return window.App()->m_loggers.size() == 1; }, 8000)
            && Production().m_state == 2;
    }

    // Sets the one-run options (after step 1 cleared them) and ticks until the run has ended;
    // false when it is still running after timeoutMs.
    bool Run(QList<int> oneRun, int timeoutMs = 30000, const std::function<void()>& eachTick = {})
    {
        for (int bit : oneRun)
            Settings().prodStatus |= PO::Mask(bit);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            Production().Tick();
            if (eachTick)
                eachTick();
            const int state = Production().m_state;
            if (state == 0 || state == 1010)
                return true;
            QTest::qWait(5);
        }
        return false;
    }

    // A run whose logger is pulled out once its configuration is written (at the double check);
    // false when it did not get there or did not end.
    bool RunUnpluggedAfterConfiguration()
    {
        bool unplugged = false;
        const bool ended = Run({}, 30000, [&] {
            if (!unplugged && Production().m_state == 900) {
                unplugged = true;
                drive->Unplug();
                QTest::qWaitFor([&] { return window.App()->m_loggers.isEmpty(); }, 5000);
            }
        });
        return ended && unplugged;
    }

    QString Info() const { return window.Form()->m_labelProdInfo->text(); }
    QStringList Files(const QString& filter = QStringLiteral("*")) const
    {
        return QDir(window.App()->m_settings.prodPath).entryList({ filter }, QDir::Files);
    }
    QStringList LogRows() const
    {
        QFile file(ProductionLog::FileName(window.App()->m_settings.prodPath, CClock::Now().date().year()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1);
    }

    CFakeDialogService dialogs;
    QTemporaryDir home;
    QTemporaryDir prod;
    MainWindow window;
    std::unique_ptr<CSimLoggerDrive> drive;
};

CDataFileBuilder Logger(Model model, const QString& serial)
{
    CDataFileBuilder builder(model);
    builder.SetSerial(serial).SetValues({ 21.0, 21.5, 22.0, 22.5 });
    return builder;
}
} // namespace

class TestProductionRun : public QObject
{
    Q_OBJECT

    CTestHttpsServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        m_server = new CTestHttpsServer(this);
        QVERIFY(m_server->Start());
        MainWindow::SetLoggerTemplateWriter(SmallTemplate::Write);
    }
    void cleanupTestCase() { MainWindow::SetLoggerTemplateWriter(nullptr); }

    void init()
    {
        TestEnv::ResetSettings();
        TestEnv::WriteServerConfig(m_server->BaseUrl().toString(), QStringLiteral("0123456789ABCDEF"));
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
        CClock::SetNow(QDateTime(QDate(2026, 3, 12), QTime(14, 31, 0)));
    }
    void cleanup() { CClock::Reset(); }

    // Every step on a p1LcdRi: stopped, copied, checked, templated, calibrated from the
    // server, configured, checked twice and turned off.
    void wholeRun()
    {
        ProductionLine line(m_server->BaseUrl());
        line.UseTemplate(Model::P1LcdRi);
        m_server->SetText(CalibrationServer::Path(QStringLiteral("LSE30042")), CalibrationServer::Ini(QStringLiteral("LSE30042")));
        AppSettings& s = line.Settings();
        s.prodStatus |= PO::Mask(PO::StopLogger) | PO::Mask(PO::ReadSensor) | PO::Mask(PO::Configure)
            | PO::Mask(PO::GetCalibration) | PO::Mask(PO::DoubleCheck) | PO::Mask(PO::TurnOffLogger);
        CSimLoggerDrive::Behaviour firmware;
        firmware.hasHumidity = true;
        QVERIFY(line.Plug(Logger(Model::P1LcdRi, QStringLiteral("LSE30042")), firmware));
        // The logger's version is the one produced.
        QVERIFY(QTest::qWaitFor([&] { return !line.window.Form()->m_lineEditConfFirmwareVersion->text().isEmpty(); }));
        s.prodVersion = line.window.Form()->m_lineEditConfFirmwareVersion->text();
        line.window.Form()->m_lineEditProdVersion->setText(s.prodVersion);

        QVERIFY(line.Run({ PO::SavePmd, PO::SaveTxt, PO::SaveCsv, PO::SaveLoggerPdf, PO::SavePdf, PO::SaveJpg,
                           PO::CheckTime, PO::CheckVersion }));
        QVERIFY2(line.Info().startsWith(QLatin1String("Done...")), qPrintable(line.Info()));
        QVERIFY(line.Info().contains(QLatin1String("Double Check: OK")));
        QVERIFY(line.Production().m_results.doubleCheckOk);

        const QString stem = QStringLiteral("LSE30042_20260312_143100");
        for (const QString& suffix : { QStringLiteral(".pmd"), QStringLiteral(".txt"), QStringLiteral(".csv"),
                                       QStringLiteral(".jpg") })
            QVERIFY2(line.Files().contains(stem + suffix), qPrintable(line.Files().join(QLatin1Char(' '))));
        QVERIFY(line.Files().contains(QStringLiteral("LSE30042_logger_20260312_143100.pdf")));
        QCOMPARE(line.Files(QStringLiteral("*.pdf")).size(), 2); // the logger's and the report

        const QStringList commands = line.drive->CommandHistory();
        QCOMPARE(commands.value(0), QStringLiteral(".2000"));
        QCOMPARE(commands.last(), QStringLiteral(".04"));
        QCOMPARE(line.drive->TakenConfigurations().size(), 1);
        QVERIFY(m_server->Requests().contains(QUrl(m_server->BaseUrl().toString() + CalibrationServer::Path(QStringLiteral("LSE30042")))));
        // The staged template served the double check and is gone.
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
        const QStringList rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().contains(QLatin1String("Done...")));
    }

    // The run ends at the calibration step, without a row and without a configuration, when no
    // whole calibration came for the logger: not found, no answer, or a reply that is no
    // calibration file of this logger (the calibration of the logger before must not go in).
    void calibrationMissing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("info");
        const QString missing = QStringLiteral("ERROR: Calibration file not found...");
        const QString refused = QStringLiteral("ERROR: Calibration file refused...");
        QTest::newRow("not found") << "missing" << missing;
        QTest::newRow("no answer") << "silent" << missing;
        QTest::newRow("an answer that drips") << "drip" << missing;
        QTest::newRow("another logger's file") << "other" << refused;
        QTest::newRow("cut file") << "cut" << refused;
        QTest::newRow("error page with 200") << "page" << refused;
        QTest::newRow("empty body") << "empty" << refused;
    }
    void calibrationMissing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, info);
        ProductionLine line(m_server->BaseUrl());
        line.UseTemplate(Model::P1LcdRi);
        static int run = 0;
        const QString serial = QStringLiteral("LSE3%1").arg(5000 + ++run);
        using A = CalibrationServer::Answer;
        const QString path = CalibrationServer::Path(serial);
        if (answer == QLatin1String("silent")) {
            m_server->SetSilent(path);
            line.window.App()->m_serverLink->Downloader()->SetTimeout(400);
        } else if (answer == QLatin1String("drip")) {
            // A byte every 100 ms: the whole file would take minutes.
            m_server->SetDrip(path, CalibrationServer::Ini(serial), 100);
            line.window.App()->m_serverLink->Downloader()->SetTimeout(400);
        } else if (answer == QLatin1String("missing")) {
            m_server->SetText(path, "Not Found", 404);
        } else {
            const A kind = answer == QLatin1String("other") ? A::OtherSerial
                : answer == QLatin1String("cut")            ? A::Cut
                : answer == QLatin1String("page")           ? A::ErrorPage
                                                            : A::Empty;
            m_server->SetText(path, CalibrationServer::Body(kind, serial));
        }
        // The calibration the logger before this one received.
        CalibrationData& open = line.Settings().calibrationData;
        open.calFileName = QStringLiteral("previous");
        open.sensorId = QStringLiteral("LSE34999");
        open.temperature.nbPoint = 3;
        open.temperature.coeff[0] = 9;
        line.Settings().prodStatus |= PO::Mask(PO::Configure) | PO::Mask(PO::GetCalibration);
        QVERIFY(line.Plug(Logger(Model::P1LcdRi, serial)));
        QVERIFY(line.Run({}));
        QCOMPARE(line.Info(), info);
        QCOMPARE(line.Production().m_state, 0);
        QVERIFY(line.LogRows().isEmpty());
        QCOMPARE(line.drive->ConfigWrites(), 0);
        // The earlier calibration is not this logger's: nothing a configuration would set.
        QVERIFY(open.calFileName.isEmpty());
        QCOMPARE(open.temperature.coeff[0], 9.0);
        const LoggerEntry* record = line.Record();
        QVERIFY(record && record->ModelAs<Cp1LcdRi>());
        QCOMPARE(record->ModelAs<Cp1LcdRi>()->Pemto.CalibCoef(2), 0.0f);
    }

    // A dates answer that never ends holds the run no longer than the deadline: the run goes on
    // without the dates, and the status line names the request.
    void datesThatNeverEndDoNotHoldTheRun()
    {
        ProductionLine line(m_server->BaseUrl());
        line.UseTemplate(Model::P1LcdRi);
        const QString serial = QStringLiteral("LSE36001");
        m_server->SetText(CalibrationServer::Path(serial), CalibrationServer::Ini(serial));
        m_server->SetDrip(QStringLiteral("/update.php"), QByteArray(600, 'd'), 100);
        const auto answer = qScopeGuard([this] { m_server->SetText(QStringLiteral("/update.php"), "Not Found", 404); });
        line.window.App()->m_serverLink->Downloader()->SetTimeout(400);
        line.Settings().prodStatus |= PO::Mask(PO::Configure) | PO::Mask(PO::GetCalibration);
        QVERIFY(line.Plug(Logger(Model::P1LcdRi, serial)));
        QVERIFY(line.Run({}));
        QVERIFY2(line.Info().startsWith(QLatin1String("Done...")), qPrintable(line.Info()));
        QCOMPARE(line.drive->ConfigWrites(), 1);
        QVERIFY(line.dialogs.StatusTexts().contains(
            QStringLiteral("Server request failed: The server did not answer within 0.4 seconds. (the calibration dates of %1)")
                .arg(serial)));
    }

    // A serial is given once. A run that fails after its configuration wrote the serial moves
    // the serial on all the same; after a restart the next serial follows every serial given:
    // the stored latest one, and the yearly log where the store lags behind.
    void serialGivenOnceAcrossFailuresAndRestarts()
    {
        QTemporaryDir prod;
        const auto serialTaken = [](const CSimLoggerDrive& drive) {
            const QList<QByteArray> taken = drive.TakenConfigurations();
            if (taken.isEmpty())
                return QString();
            P1LcdRiConfigBlock h;
            std::memcpy(h.raw, taken.last().constData(), size_t(qMin<qsizetype>(taken.last().size(), sizeof(h.raw))));
            return h.Serial();
        };
        const quint32 options = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::Configure) | PO::Mask(PO::SerialNumber)
            | PO::Mask(PO::DoubleCheck);
        {
            ProductionLine line(m_server->BaseUrl(), prod.path());
            line.UseTemplate(Model::P1LcdRi);
            AppSettings& s = line.Settings();
            s.prodSerial = QStringLiteral("LMG30041");
            s.latestProdSerialLM = QStringLiteral("LMG30040");
            s.prodStatus = options;
            QVERIFY(line.Plug(Logger(Model::P1LcdRi, QStringLiteral("LMG30000"))));
            QVERIFY(line.RunUnpluggedAfterConfiguration());
            QVERIFY2(line.Info().startsWith(QLatin1String("ERROR...")), qPrintable(line.Info()));
            QCOMPARE(serialTaken(*line.drive), QStringLiteral("LMG30041"));
            // The log's row of the failed run names the serial it gave, its logger gone.
            QCOMPARE(line.LogRows().size(), 1);
            QVERIFY2(line.LogRows().first().contains(QLatin1String("LMG30041")), qPrintable(line.LogRows().first()));
            QCOMPARE(s.prodSerial, QStringLiteral("LMG30042"));
            QCOMPARE(s.latestProdSerialLM, QStringLiteral("LMG30041"));
        }
        {
            // Restarted: the next serial is rebuilt, and a run that passes takes it.
            ProductionLine line(m_server->BaseUrl(), prod.path());
            line.UseTemplate(Model::P1LcdRi);
            AppSettings& s = line.Settings();
            QCOMPARE(s.latestProdSerialLM, QStringLiteral("LMG30041"));
            s.prodStatus = options;
            QCOMPARE(line.Production().GenerateSerial(s), QStringLiteral("LMG30042"));
            QVERIFY(line.Plug(Logger(Model::P1LcdRi, QStringLiteral("LMG30000"))));
            QVERIFY(line.Run({}));
            QVERIFY2(line.Info().startsWith(QLatin1String("Done...")), qPrintable(line.Info()));
            QCOMPARE(serialTaken(*line.drive), QStringLiteral("LMG30042"));
            QCOMPARE(s.prodSerial, QStringLiteral("LMG30043"));
            QVERIFY(line.LogRows().last().contains(QLatin1String("LMG30042")));
        }
        {
            // Restarted with a store that lags behind (its last save failed): the log tells.
            ProductionLine line(m_server->BaseUrl(), prod.path());
            AppSettings& s = line.Settings();
            s.latestProdSerialLM = QStringLiteral("LMG30041");
            QCOMPARE(line.Production().GenerateSerial(s), QStringLiteral("LMG30043"));
        }
    }

    // A configuration the operator refuses fails the run.
    void configurationRefused()
    {
        ProductionLine line(m_server->BaseUrl());
        line.UseTemplate(Model::P1LcdRi);
        line.window.Form()->m_checkBoxTemplateNoPrompt->setChecked(false);
        line.dialogs.answers << CDialogService::Cancel;
        line.Settings().prodStatus |= PO::Mask(PO::Configure);
        QVERIFY(line.Plug(Logger(Model::P1LcdRi, QStringLiteral("LSE30060"))));
        QVERIFY(line.Run({}));
        QVERIFY2(line.Info().startsWith(QLatin1String("ERROR...")), qPrintable(line.Info()));
        QCOMPARE(line.drive->TakenConfigurations().size(), 0);
        QCOMPARE(line.LogRows().size(), 1);
        QVERIFY(line.LogRows().first().contains(QLatin1String("ERROR...")));
    }

    // The logger pulled out after its configuration: the run ends failed, with its row.
    void unpluggedAfterConfiguration()
    {
        ProductionLine line(m_server->BaseUrl());
        line.UseTemplate(Model::P1LcdRi);
        line.Settings().prodStatus |= PO::Mask(PO::Configure) | PO::Mask(PO::DoubleCheck) | PO::Mask(PO::TurnOffLogger);
        QVERIFY(line.Plug(Logger(Model::P1LcdRi, QStringLiteral("LSE30070"))));
        QVERIFY(line.RunUnpluggedAfterConfiguration());
        QVERIFY2(line.Info().startsWith(QLatin1String("ERROR...")), qPrintable(line.Info()));
        QCOMPARE(line.LogRows().size(), 1);
    }

    // A box logger is no p1LcdRi: the stop step ends the run with a row instead of waiting.
    void boxLoggerStopped()
    {
        ProductionLine line(m_server->BaseUrl());
        line.Settings().prodStatus |= PO::Mask(PO::StopLogger);
        QVERIFY(line.Plug(Logger(Model::Tuvo, QStringLiteral("TV-1"))));
        QVERIFY(line.Run({}, 5000));
        QCOMPARE(line.Info(), QStringLiteral("ERROR: Device type p1LcdRi does not match the logger"));
        QCOMPARE(line.LogRows().size(), 1);
    }

    // Another firmware version: upgraded from the production file through the firmware dialog,
    // which closes itself; without the upgrade option the run fails.
    void versionDiffers_data()
    {
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("upgrade") << true;
        QTest::newRow("no upgrade") << false;
    }
    void versionDiffers()
    {
        QFETCH(bool, upgrade);
        ProductionLine line(m_server->BaseUrl());
        const QString image = line.home.filePath(QStringLiteral("p1LcdRi_5_06e.pmf"));
        QVERIFY(CHexBuilder::WriteFile(image, CHexBuilder::MakeImage(CHexBuilder::Layout::Large, 5, 6, 'e')));
        line.Settings().prodFirmwarePath = image;
        line.Settings().prodVersion = QStringLiteral("5.06e");
        line.Settings().prodStatus |= upgrade ? PO::Mask(PO::UpgradeFirmware) : 0;
        QStringList dialogs;
        line.dialogs.dialogHandler = [&dialogs](QObject* object) {
            auto* dialog = qobject_cast<CFirmware*>(object);
            if (!dialog)
                return int(QDialog::Rejected);
            dialogs << QString::fromLatin1(object->metaObject()->className());
            dialog->show();
            QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 30000);
            return dialog->result();
        };
        CDataFileBuilder builder = Logger(Model::P1LcdRi, QStringLiteral("LSE30080"));
        builder.SetVersion(5, 1);
        QVERIFY(line.Plug(builder));
        line.window.Form()->m_lineEditProdVersion->setText(line.Settings().prodVersion);
        QVERIFY(line.Run({ PO::CheckVersion }, 60000));
        if (upgrade) {
            QCOMPARE(dialogs, QStringList { QStringLiteral("CFirmware") });
            QCOMPARE(line.drive->Upgrades(), 1);
            QVERIFY2(!line.Production().m_results.versionError, qPrintable(line.Info()));
        } else {
            QVERIFY(dialogs.isEmpty());
            QVERIFY(line.Production().m_results.versionError);
            QVERIFY(line.Info().startsWith(QLatin1String("Firmware version: ERROR")));
        }
    }
};

QTEST_MAIN(TestProductionRun)
#include "tst_productionrun.moc"
