#pragma once

#include "app/cdeferredactions.h"
#include "app/cfirmwareupgrade.h"
#include "app/cloophost.h"
#include "app/cmainapp.h"
#include "loggers/recordmodel.h"
#include "tests/smalltemplate.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/simloggerdrive.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// The firmware procedure's surroundings for the tests: the application object with its loop
// ticked by hand, loggers on simulated drives, image files, and a host that plays the window.
namespace FirmwareBench {
using Model = CDataFileBuilder::Model;
using Firmware = CSimLoggerDrive::Firmware;
using Layout = CFirmwareImage::Layout;

inline const QByteArray& kTemplate = SmallTemplate::kBytes;

class Requests : public CDeferredActions
{
protected:
    void DeferredPasswordPrompt() override {}
    void DeferredRefresh() override {}
    void DeferredMaxDuration() override {}
    void DeferredDurationCheck() override {}
    void DeferredAutoSave() override {}
};

// The window around the one-second loop, doing nothing.
class LoopHost : public CLoopHost
{
public:
    CDeferredActions& Requests() override { return requests; }
    void RefreshLoggerStatus() override {}
    void ShowStatusMessage(const QString&, int) override {}
    void AuditTrailAdd(const QString&) override {}
    void RefreshAfterRemoval(int) override {}
    void ShowPage(int) override {}
    bool IsCalReportEnabled() const override { return false; }
    bool IsStatementOfAccuracyChecked() const override { return false; }
    void GetCalibrationFromServer() override {}
    void ClearCalibration() override {}
    void SetCalibration() override {}
    void ProductionStep(int) override {}
    void PlaySound(const QString&) override {}

    FirmwareBench::Requests requests;
};

// What the window does for the procedure: a small logger template, the model's preparation,
// the refresh request (served by the test between steps) and the audit trail.
class Host : public CFirmwareUpgrade::Host
{
public:
    void RequestRefresh() override
    {
        refreshPending = true;
        ++refreshRequests;
    }
    bool RefreshPending() const override { return refreshPending; }
    bool PrepareConfiguration(const std::function<LoggerEntry*()>& record, const QString& templatePath,
                              QString* error) override
    {
        ++prepared;
        QFile file(templatePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(kTemplate) != kTemplate.size())
            return false;
        file.close();
        LoggerEntry* entry = record();
        bool ok = false;
        if (entry)
            RecordModel::With(*entry, [&](auto& m) {
                m.SetPdfTemplateFile(templatePath);
                ok = m.CreatePdfTemplate(templatePath, error);
                m.PrepareConfig(*entry);
            });
        return ok;
    }
    void AuditTrailAdd(const QString& text) override { audit << text; }
    bool UserLoggedIn() const override { return loggedIn; }

    bool refreshPending = false;
    int refreshRequests = 0;
    int prepared = 0;
    QStringList audit;
    bool loggedIn = true;
};

inline const char* LabelOf(Model model)
{
    switch (model) {
    case Model::P1Lcd: return "p1Lcd";
    case Model::P1LcdRi: return "p1LcdRi";
    case Model::P1Ri: return "p1Ri";
    case Model::Tuvo: return "Tuvo";
    }
    return "";
}

// The application's loop without a window, a logger folder for the images and the safety
// copies, and the procedure under test.
struct Bench
{
    Bench()
        : app(new CMainApp(nullptr))
        , upgrade(app->m_loggers, app->m_currentIndex, app->m_settings, &host)
    {
        app->m_timer->stop();
        app->m_timer1Sec->stop();
        app->SetLoopHost(&loopHost);
        app->m_updateCountdown = 0;
        app->m_settings.flagAutoUpgradeDisable = true;
        app->m_settings.automtion = 0;
        app->m_settings.modeUAEnable = 0;
        app->m_settings.HomePath = home.path();
    }

    // A logger of the model plugged in and taken by the loop.
    CSimLoggerDrive& Plug(Model model, const QString& serial, quint8 major, quint8 minor,
                          const CSimLoggerDrive::Behaviour& behaviour = Slow())
    {
        auto drive = std::make_unique<CSimLoggerDrive>(QLatin1String(LabelOf(model)));
        CDataFileBuilder builder(model);
        builder.SetSerial(serial).SetVersion(major, minor).SetValues({ 21.0, 21.5, 22.0, 22.5 });
        drive->SetDataFile(builder.Build());
        drive->SetPdf(kTemplate + QByteArray(64, ' '));
        drive->PlayFirmware(model == Model::Tuvo ? Firmware::Tuvo : Firmware::P1, behaviour);
        drives.push_back(std::move(drive));
        for (int i = 0; i < 5 && !Find(serial); ++i)
            app->Timer1Sec();
        return *drives.back();
    }
    static CSimLoggerDrive::Behaviour Slow()
    {
        CSimLoggerDrive::Behaviour b;
        b.rebootMsecs = 300; // long enough for the loop to see the logger away
        return b;
    }
    LoggerEntry* Find(const QString& serial)
    {
        for (LoggerEntry& record : app->m_loggers)
            if (record.m_serial == serial)
                return &record;
        return nullptr;
    }
    QString Image(const QString& name, Layout layout, quint8 major, quint8 minor, char letter)
    {
        const QString path = home.filePath(name);
        const QByteArray image = CHexBuilder::MakeImage(layout, major, minor, letter);
        const bool written = name.endsWith(QLatin1String(".hex"))
            ? CHexBuilder(layout).WholeImage(image).End().WriteTo(path)
            : CHexBuilder::WriteFile(path, image);
        return written ? path : QString();
    }
    QString HeaderVersion(const QString& serial)
    {
        FirmwareInfo version;
        LoggerEntry* record = Find(serial);
        return record && CFirmwareUpgrade::HeaderVersion(*record, &version) ? version.VersionText() : QString();
    }

    // Starts as the Upgrade button does and steps on, the loop ticking and the window serving
    // its refresh between the steps, until the procedure is back in state 0.
    void Run(const QString& serial, const QString& file, int currentMajor,
             const std::function<void()>& eachRound = {})
    {
        upgrade.SetLogger(serial, Find(serial) ? Find(serial)->m_modelCode : 0);
        QVERIFY(upgrade.Start(file, currentMajor));
        Observe();
        for (int round = 0; round < 400; ++round) {
            upgrade.Step();
            Observe();
            if (upgrade.State() == 0)
                return;
            QTest::qWait(20);
            app->Timer1Sec();
            host.refreshPending = false;
            if (eachRound)
                eachRound();
        }
        QFAIL("the procedure did not end");
    }
    void Observe()
    {
        if (!upgrade.SafetyCopy().isEmpty())
            safetyCopy = upgrade.SafetyCopy();
        if (progress.isEmpty() || progress.last() != upgrade.Progress())
            progress << upgrade.Progress();
        const QString text = upgrade.StatusText();
        if (!text.isEmpty() && (texts.isEmpty() || texts.last() != text))
            texts << text;
    }

    // The loop ticking on its own (and the window serving its refresh), for tests that let a
    // dialog step the procedure.
    void StartTicking(int msecs = 40)
    {
        ticker = std::make_unique<QTimer>();
        QObject::connect(ticker.get(), &QTimer::timeout, [this] {
            app->Timer1Sec();
            host.refreshPending = false;
        });
        ticker->start(msecs);
    }

    QTemporaryDir home;
    LoopHost loopHost;
    Host host;
    std::unique_ptr<CMainApp> app;
    CFirmwareUpgrade upgrade;
    std::vector<std::unique_ptr<CSimLoggerDrive>> drives;
    QList<int> progress;
    QStringList texts;
    QString safetyCopy;
    std::unique_ptr<QTimer> ticker;
};

} // namespace FirmwareBench
