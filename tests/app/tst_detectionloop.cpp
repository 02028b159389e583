/*
 * Runs the once-a-second detection loop by hand and checks how it takes in, reloads and removes
 * simulated loggers, reports unreadable files and handles login, pages, passwords and calibration.
 * A test builds a Loop, which joins the application object with a FakeHost in place of the window,
 * puts a data file on a CSimLoggerDrive and calls Tick. Results are read from the application's
 * record list and from the calls the host wrote down. Settings are changed after Loop is built and
 * before the tick that depends on them. The closing tests of sound paths, durations and LED
 * pictures need no tick.
 */
#include "base/cdeferredactions.h"
#include "base/cloophost.h"
#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "loggers/models/cp1lcd.h"
#include "mainwindow/widgets/soundplayer.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testhttpsserver.h"
#include "tests/fixtures/testenv.h"
#include "app/cuseradmin.h"

#include <QSignalSpy>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using Model = CDataFileBuilder::Model;

namespace {
const QString Connected = QStringLiteral("://Sound/Connected.wav");
const QString Disconnected = QStringLiteral("://Sound/Diconnect.wav");
constexpr quint16 AutoReload = 0x8000;  // "Auto Reload" box
// This bit works the other way round from AutoReload: set, it means no double check. An automation
// value of 0 therefore has the double check on and auto reload off.
constexpr quint16 SingleCheck = 0x4000; // "Double Check" box cleared

// The window's requests, without a window.
class Requests : public CDeferredActions
{
public:
    // Called before a step whose requests are checked, since a flag left from an earlier one would
    // pass for a new request.
    void Clear()
    {
        for (Due<bool>* request : { &m_requestPasswordPrompt, &m_requestRefresh, &m_requestDurationCheck,
                                    &m_requestAutoSave, &m_requestMaxDuration, &m_requestTracerClear,
                                    &m_requestAnnotationCheck, &m_requestNotesCopy })
            *request = false;
        m_calStep = CalStepIdle;
    }

protected:
    void DeferredPasswordPrompt() override {}
    void DeferredRefresh() override {}
    void DeferredMaxDuration() override {}
    void DeferredDurationCheck() override {}
    void DeferredAutoSave() override {}
};

// Records what the loop asks of the window around it.
class FakeHost : public CLoopHost
{
public:
    // Inside FakeHost this method hides the class of the same name, so the member further down has
    // to be declared with ::Requests.
    CDeferredActions& Requests() override { return requests; }
    void RefreshLoggerStatus() override { ++statusRefreshes; }
    void ShowStatusMessage(const QString& text, int) override { messages << text; }
    void AuditTrailAdd(const QString& text) override { audit << text; }
    void RefreshAfterRemoval(int currentIndex) override { removals << currentIndex; }
    void ShowPage(int page) override { pages << page; }
    bool IsCalReportEnabled() const override { return calReportEnabled; }
    bool IsStatementOfAccuracyChecked() const override { return statementChecked; }
    void GetCalibrationFromServer() override { calibration << QStringLiteral("get"); }
    void ClearCalibration() override { calibration << QStringLiteral("clear"); }
    void SetCalibration() override { calibration << QStringLiteral("set"); }
    void ProductionStep(int step) override { productionSteps << step; }
    void PlaySound(const QString& path) override { sounds << path; }

    // Counts by prefix, because refused data files are reported through the same list of messages.
    int ReloadMessages() const
    {
        return int(std::count_if(messages.begin(), messages.end(),
                                 [](const QString& m) { return m.startsWith(QLatin1String("Reload Logger: ")); }));
    }

    ::Requests requests;
    int statusRefreshes = 0;
    QStringList messages;
    QStringList audit;
    QList<int> removals;
    QList<int> pages;
    QStringList calibration;
    QList<int> productionSteps;
    QStringList sounds;
    bool calReportEnabled = false;
    bool statementChecked = false;
};

// The application object with its timers held still: the test ticks by hand.
struct Loop
{
    // Starts from quiet settings: no login, no automation and no update check, but sounds switched
    // on. Tests turn on what they need afterwards.
    Loop()
        : app(new CMainApp(nullptr))
    {
        // A running timer would tick by itself as soon as a test waits in the event loop, as
        // QTRY_COMPARE does, and the ticks counted by the test would no longer match.
        app->m_timer->stop();
        app->m_timer1Sec->stop();
        app->SetLoopHost(&host);
        app->m_updateCountdown = 0;
        app->m_settings.flagAutoUpgradeDisable = true;
        app->m_settings.flagSoundEnable = true;
        app->m_settings.automtion = 0;
        app->m_settings.modeUAEnable = 0;
    }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            app->Timer1Sec();
    }
    // Model objects are found as children of the application, at whatever depth. Compared with the
    // number of records, this count reveals a model left behind after its record has gone.
    int ModelObjects() const { return int(app->findChildren<CLoggerModel*>().size()); }
    QList<int> Codes() const
    {
        QList<int> codes;
        for (const LoggerEntry& record : app->m_loggers)
            codes << record.m_modelCode;
        return codes;
    }

    // Declared before the application so that it is built first and destroyed last, because the
    // application has been given its address.
    FakeHost host;
    std::unique_ptr<CMainApp> app;
};

// These labels go onto the simulated drives. unreadableDataFile shows that label and file have to
// agree: a p1Ri file on a drive labelled p1Lcd is refused.
const char* LabelOf(Model model)
{
    switch (model) {
    case Model::P1Lcd: return "p1Lcd";
    case Model::P1LcdRi: return "p1LcdRi";
    case Model::P1Ri: return "p1Ri";
    case Model::Tuvo: return "Tuvo";
    }
    // Reached only with a number that is no Model, which a cast from int would allow.
    return "";
}

// Three records of readings (the Tuvo records two values each).
QList<double> Readings(Model model)
{
    // The values alternate between the two channels: 4.0, 4.5, 5.0 belong to the first and 21.5,
    // 22.0, 22.5 to the second.
    if (model == Model::Tuvo)
        return { 4.0, 21.5, 4.5, 22.0, 5.0, 22.5 };
    return { 21.5, 22.0, 22.5 };
}

// The decoded values of a record in file order (the values of one record together).
QList<double> Decoded(const LoggerEntry& record)
{
    QList<double> values;
    const int channels = int(record.m_values.size());
    // The channel count is tested first, because at(0) must not be called on an empty list. A
    // record without channels gives an empty result.
    for (int k = 0; channels > 0 && k < record.m_values.at(0).size(); ++k)
        for (int c = 0; c < channels; ++c)
            values.append(record.m_values.at(c).value(k));
    return values;
}

// A drive with a logger of the model on it, with three records.
std::unique_ptr<CSimLoggerDrive> Logger(Model model, const QString& serial, quint32 status = 0)
{
    auto drive = std::make_unique<CSimLoggerDrive>(QLatin1String(LabelOf(model)));
    CDataFileBuilder builder(model);
    builder.SetSerial(serial).SetValues(Readings(model));
    if (status)
        builder.SetStatus(status);
    drive->SetDataFile(builder.Build());
    return drive;
}
} // namespace

class TestDetectionLoop : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls this before each test and each data row, so settings and drives of one row do not
    // reach the next. The computer's own drives are switched off, because a real logger plugged in
    // there could be taken as well.
    void init()
    {
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    void familiesAreTakenOnePerTickInOrder()
    {
        Loop loop;
        // Plugged in the reverse of the order they are taken in.
        auto tuvo = Logger(Model::Tuvo, QStringLiteral("T1"));
        auto p1Ri = Logger(Model::P1Ri, QStringLiteral("R1"));
        auto p1LcdRi = Logger(Model::P1LcdRi, QStringLiteral("LR1"));
        auto p1Lcd = Logger(Model::P1Lcd, QStringLiteral("L1"));

        // Model codes in the order they are taken: 17 is p1Lcd, 18 p1LcdRi, 16 p1Ri and 33 Tuvo.
        const QList<int> order { 17, 18, 16, 33 };
        for (int i = 0; i < order.size(); ++i) {
            loop.host.requests.Clear();
            loop.Tick();
            // The list grows by one code per tick: 17, then 17 and 18, and so on. The newest
            // record also becomes the current one.
            QCOMPARE(loop.Codes(), order.mid(0, i + 1));
            QCOMPARE(loop.app->m_currentIndex, i);
            QCOMPARE(loop.host.sounds.size(), i + 1);
            // The window is asked to show what was read.
            QVERIFY(loop.host.requests.m_requestRefresh);
            QVERIFY(loop.host.requests.m_requestDurationCheck);
            QVERIFY(loop.host.requests.m_requestAutoSave);
        }
        // The drives are still plugged in, and further ticks must not take them a second time.
        loop.Tick(2);
        QCOMPARE(loop.app->m_loggers.size(), 4);
        QCOMPARE(loop.host.sounds, QStringList(4, Connected));
        QCOMPARE(loop.ModelObjects(), 4);
        // Status read now for the p1 families, never for the Tuvo.
        QCOMPARE(loop.host.statusRefreshes, 3);

        // Each record is read and decoded, and keeps its model object.
        for (const LoggerEntry& record : loop.app->m_loggers) {
            QVERIFY(record.m_connected);
            // The model code converts straight to Model, whose values are these codes.
            QCOMPARE(Decoded(record), Readings(Model(record.m_modelCode)));
        }
        const LoggerEntry& first = loop.app->m_loggers.at(0);
        QVERIFY(first.ModelAs<Cp1Lcd>());
        QCOMPARE(first.m_serial, QStringLiteral("L1"));
        QCOMPARE(first.m_filePath, p1Lcd->DataFilePath());
        QVERIFY(loop.app->m_loggers.at(1).ModelAs<Cp1LcdRi>());
        QVERIFY(loop.app->m_loggers.at(2).ModelAs<Cp1Ri>());
        QVERIFY(loop.app->m_loggers.at(3).ModelAs<CTuvo>());
    }

    // The loop holds one plugged-in logger per family: B's drive is passed over for as long as A's
    // record is in the list. B is not lost, it is picked up once the family is free.
    void secondLoggerOfAnOpenFamilyWaits()
    {
        Loop loop;
        auto first = Logger(Model::P1Lcd, QStringLiteral("A"));
        loop.Tick();
        auto second = Logger(Model::P1Lcd, QStringLiteral("B"));
        loop.Tick(3);
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.app->m_loggers.at(0).m_serial, QStringLiteral("A"));
        QCOMPARE(loop.ModelObjects(), 1);

        // The first one goes in this tick, the second one comes in the next.
        first->Unplug();
        loop.Tick();
        QVERIFY(loop.app->m_loggers.isEmpty());
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.app->m_loggers.at(0).m_serial, QStringLiteral("B"));
        QCOMPARE(loop.ModelObjects(), 1);
    }

    // Takes away the first and the last of three records in the same tick and keeps the one
    // between them. Stepping through a list while deleting from it could skip a record or drop the
    // wrong one here.
    void twoUnpluggedInOneTick()
    {
        Loop loop;
        auto p1Lcd = Logger(Model::P1Lcd, QStringLiteral("L"));
        auto p1LcdRi = Logger(Model::P1LcdRi, QStringLiteral("LR"));
        auto p1Ri = Logger(Model::P1Ri, QStringLiteral("R"));
        loop.Tick(3);
        QCOMPARE(loop.Codes(), (QList<int> { 17, 18, 16 }));
        QCOMPARE(loop.app->m_currentIndex, 2);
        loop.host.sounds.clear();

        p1Lcd->Unplug();
        p1Ri->Unplug();
        loop.Tick();
        QCOMPARE(loop.Codes(), QList<int> { 18 });
        QCOMPARE(loop.app->m_currentIndex, 0);
        // Each removal makes the first remaining record the current one and reports its index, so
        // both entries are 0 although index 2 was current before.
        QCOMPARE(loop.host.removals, (QList<int> { 0, 0 }));
        QCOMPARE(loop.host.sounds, QStringList(2, Disconnected));
        // The removed records' model objects are gone with them.
        QCOMPARE(loop.ModelObjects(), 1);
        // The count alone would not show which model was deleted. The one left over has to be the
        // model of the remaining record.
        QCOMPARE(loop.app->findChild<Cp1LcdRi*>(), loop.app->m_loggers.at(0).ModelAs<Cp1LcdRi>());

        p1LcdRi->Unplug();
        loop.Tick();
        QVERIFY(loop.app->m_loggers.isEmpty());
        // With no record left the current index is -1, and the window is told the same number.
        QCOMPARE(loop.app->m_currentIndex, -1);
        QCOMPARE(loop.host.removals.last(), -1);
        QCOMPARE(loop.ModelObjects(), 0);
    }

    void recordsThatStayOrGo_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("unplug");
        QTest::addColumn<bool>("deleteFile");
        QTest::addColumn<bool>("dropMark");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("removed");

        QTest::newRow("plugged") << true << false << false << false << false << false;
        QTest::newRow("unplugged") << true << true << false << false << false << true;
        QTest::newRow("data file gone") << true << false << true << false << false << true;
        QTest::newRow("drop mark") << true << false << false << true << false << true;
        // Removal also deletes the model object, so a busy model delays it, whether the reason is
        // a missing drive or the drop mark.
        QTest::newRow("unplugged while being configured") << true << true << false << false << true << false;
        QTest::newRow("drop mark while being configured") << true << false << false << true << true << false;
        // With connected false the record stands for an opened file, and neither the missing
        // drive, the deleted file nor the mark removes it.
        QTest::newRow("file record, file deleted") << false << true << true << true << false << false;
    }

    // Detects a logger in the normal way, sets the state of its record by hand and runs one tick.
    // Busy rows go on to a second tick after the mark is cleared, and then the postponed removal
    // has to happen.
    void recordsThatStayOrGo()
    {
        QFETCH(bool, connected);
        QFETCH(bool, unplug);
        QFETCH(bool, deleteFile);
        QFETCH(bool, dropMark);
        QFETCH(bool, busy);
        QFETCH(bool, removed);

        Loop loop;
        auto drive = Logger(Model::P1LcdRi, QStringLiteral("S"));
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        // This reference and the model pointer below are valid only until a tick removes the
        // record. The model is used again at the end only in busy rows, where the first tick must
        // have left it in place.
        LoggerEntry& record = loop.app->m_loggers[0];
        Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
        record.m_connected = connected;
        record.m_dropMark = dropMark;
        model->m_busy = busy;
        // Keeps a logger of the same family from being taken once the record is a file record.
        drive->Unplug();
        if (!unplug)
            drive->Plug();
        if (deleteFile)
            QVERIFY(drive->RemoveFile(drive->DataFileName()));
        // Drops the connect sound of the first tick, so what is found later comes from the tick
        // under test.
        loop.host.sounds.clear();

        loop.Tick();
        QCOMPARE(loop.app->m_loggers.isEmpty(), removed);
        QCOMPARE(loop.host.sounds, removed ? QStringList { Disconnected } : QStringList());
        QCOMPARE(loop.ModelObjects(), removed ? 0 : 1);
        if (!busy)
            return;
        // Once the configuration has ended, the record goes.
        model->m_busy = false;
        loop.Tick();
        QVERIFY(loop.app->m_loggers.isEmpty());
    }

    void reloadAndStatusCountdowns_data()
    {
        QTest::addColumn<quint16>("automation");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QList<int>>("reloadTicks");
        QTest::addColumn<QList<int>>("statusTicks");

        constexpr quint32 recording = 0x1; // state bit 0: periodic reload allowed
        // A one-shot reload is due 5 countdown steps after the start; the periodic one every
        // 10 steps; "Auto Reload" and a cleared "Double Check" each run the countdown once.
        QTest::newRow("auto reload, double check off") << quint16(AutoReload | SingleCheck) << recording
                                                       << QList<int> { 5, 11, 22 } << QList<int> { 1, 10, 20 };
        // Both boxes run the countdown, so it makes two steps per tick. Step 5 falls in tick 3,
        // step 11 in tick 6, step 22 in tick 11, step 33 in tick 17 and step 44 in tick 22. The
        // status is read at the same ticks as in the row above, so the second box does not speed
        // it up.
        QTest::newRow("auto reload, double check on") << quint16(AutoReload) << recording
                                                      << QList<int> { 3, 6, 11, 17, 22 } << QList<int> { 1, 10, 20 };
        // Without the recording bit only the one-shot reload is left, while the status is still
        // read.
        QTest::newRow("auto reload, no periodic reload") << quint16(AutoReload) << quint32(0)
                                                         << QList<int> { 3 } << QList<int> { 1, 10, 20 };
        // The double check alone makes one step per tick, which is enough for the one-shot reload.
        // The periodic reload and the status reads need Auto Reload.
        QTest::newRow("double check only") << quint16(0) << recording << QList<int> { 5 } << QList<int> {};
        // Nothing runs the countdown here, so even the one-shot reload set by the test does not
        // happen.
        QTest::newRow("neither") << quint16(SingleCheck) << recording << QList<int> {} << QList<int> {};
    }

    void reloadAndStatusCountdowns()
    {
        QFETCH(quint16, automation);
        QFETCH(quint32, status);
        QFETCH(QList<int>, reloadTicks);
        QFETCH(QList<int>, statusTicks);

        Loop loop;
        loop.app->m_settings.automtion = automation;
        auto drive = Logger(Model::P1LcdRi, QStringLiteral("S"), status);
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        // The tick that took the logger has already read its status, so counting starts again
        // here.
        loop.host.statusRefreshes = 0;
        loop.app->m_reloadOnce = 5; // as after configuring a logger

        QList<int> reloads;
        QList<int> refreshes;
        for (int tick = 1; tick <= 22; ++tick) {
            // A tick is listed when a count has changed during it, so two reloads within one tick
            // would be listed once.
            const int reloadsBefore = loop.host.ReloadMessages();
            const int refreshesBefore = loop.host.statusRefreshes;
            loop.Tick();
            if (loop.host.ReloadMessages() != reloadsBefore)
                reloads << tick;
            if (loop.host.statusRefreshes != refreshesBefore)
                refreshes << tick;
        }
        QCOMPARE(reloads, reloadTicks);
        QCOMPARE(refreshes, statusTicks);
        // A reload renews the record that is there and does not add another.
        QCOMPARE(loop.app->m_loggers.size(), 1);
    }

    // Calls ReloadLogger directly, without a tick, on a good file, an unreadable one and a busy
    // logger. Only the first may change the readings, set the requests and produce a message.
    void reloadReadsTheLoggerAgain()
    {
        Loop loop;
        auto drive = Logger(Model::P1Lcd, QStringLiteral("S"));
        loop.Tick();
        LoggerEntry& before = loop.app->m_loggers[0];
        // The reload message names the logger by this field, which the test fills in itself.
        before.m_messageName = QStringLiteral("S");

        drive->SetDataFile(CDataFileBuilder(Model::P1Lcd).SetSerial(QStringLiteral("S")).SetValues({ 30.0, 31.0 }).Build());
        loop.host.requests.Clear();
        loop.app->ReloadLogger();
        // Fetched again after the call, so the checks do not rely on the entry staying at the same
        // address.
        const LoggerEntry& record = loop.app->m_loggers.at(0);
        QCOMPARE(record.m_values.value(0), (QList<double> { 30.0, 31.0 }));
        QVERIFY(loop.host.requests.m_requestRefresh);
        QVERIFY(loop.host.requests.m_requestDurationCheck);
        QCOMPARE(loop.host.messages, QStringList { QStringLiteral("Reload Logger: S") });

        // A failed read changes nothing and says nothing.
        drive->SetDataFile("short");
        loop.host.requests.Clear();
        loop.app->ReloadLogger();
        QCOMPARE(loop.app->m_loggers.at(0).m_values.value(0), (QList<double> { 30.0, 31.0 }));
        QVERIFY(!loop.host.requests.m_requestRefresh);
        QCOMPARE(loop.host.messages.size(), 1);

        // Nor is a logger read again while its configuration is verified.
        drive->SetDataFile(CDataFileBuilder(Model::P1Lcd).SetValues({ 10.0 }).Build());
        // The file is valid this time, so only the busy mark can hold the reload back.
        loop.app->m_loggers[0].ModelAs<Cp1Lcd>()->m_busy = true;
        loop.app->ReloadLogger();
        QCOMPARE(loop.app->m_loggers.at(0).m_values.value(0), (QList<double> { 30.0, 31.0 }));
    }

    void unreadableDataFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The rows fail in different ways: too few bytes, a well-formed file of another family on
        // a p1Lcd drive, and 4096 bytes that form no header.
        QTest::newRow("cut short") << CDataFileBuilder(Model::P1Lcd).Build().left(100);
        QTest::newRow("another family's file") << CDataFileBuilder(Model::P1Ri).SetValues({ 1.0 }).Build();
        QTest::newRow("not a data file") << QByteArray(4096, 'x');
    }

    void unreadableDataFile()
    {
        QFETCH(QByteArray, content);
        Loop loop;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(content);
        // Five ticks may give only one message, or the window would repeat it every second for as
        // long as the drive stays plugged in.
        loop.Tick(5);
        QVERIFY(loop.app->m_loggers.isEmpty());
        QCOMPARE(loop.ModelObjects(), 0);
        QVERIFY(loop.host.sounds.isEmpty());
        QCOMPARE(loop.host.messages.size(), 1);
        QVERIFY(loop.host.messages.at(0).contains(drive.DataFilePath()));

        // Mended, it is taken in the next tick.
        drive.SetDataFile(CDataFileBuilder(Model::P1Lcd).SetValues({ 20.0 }).Build());
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.host.messages.size(), 1);
        // Damaged again, it is reported again.
        drive.Unplug();
        // The removal gets a tick of its own before the damaged file is plugged in, so the file is
        // met as a new logger and not as part of the open record.
        loop.Tick();
        drive.SetDataFile(content);
        drive.Plug();
        loop.Tick(3);
        QCOMPARE(loop.host.messages.size(), 2);
    }

    // A refused data file is said once, with why (too large is not damaged), and not read again
    // every second: a valid file put in its place at the same size and time is not taken, until
    // its time changes. A named pipe in its place is refused without opening it.
    void refusedFileIsNotReadAgain_data()
    {
        // A plain string literal in a row is stored as a QString, so the literals below fit these
        // columns.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("marker broken") << "marker" << "It does not begin as this logger's data files do.";
        QTest::newRow("too large") << "large" << "It is too large to be a logger's data file (more than 8 MB).";
        QTest::newRow("cut short") << "short" << "It is shorter than a logger's header.";
        QTest::newRow("named pipe") << "pipe" << "It is a named pipe, not a file.";
        // Checked as every data file is: a p1LcdRi file whose model byte says p1Lcd.
        QTest::newRow("another model's file")
            << "other" << "Its header names a logger of another model than its model byte: it is not read as either.";
    }

    void refusedFileIsNotReadAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Loop loop;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        const QByteArray valid = CDataFileBuilder(Model::P1Lcd).SetValues({ 20.0, 21.0 }).Build();
        if (kind == QLatin1String("pipe")) {
            // Opening a named pipe for reading normally waits until somebody writes to it, and
            // nobody does here. A loop that opened it would hang in the next tick.
            QVERIFY(::mkfifo(QFile::encodeName(drive.DataFilePath()).constData(), 0600) == 0);
        } else {
            // Each kind spoils a valid file in one way: marker changes the first byte, other
            // writes 17, the code of p1Lcd, into byte 1 of a p1LcdRi file, large adds 9 MB to pass
            // the 8 MB limit, and short keeps 100 bytes.
            QByteArray refused = valid;
            if (kind == QLatin1String("marker"))
                refused[0] = 0x55;
            else if (kind == QLatin1String("other"))
                (refused = CDataFileBuilder(Model::P1LcdRi).SetValues({ 20.0, 21.0 }).Build())[1] = 17;
            else if (kind == QLatin1String("large"))
                refused.append(QByteArray(9 * 1024 * 1024, '\xFF'));
            else
                refused.truncate(100);
            drive.SetDataFile(refused);
        }
        loop.Tick(3);
        QVERIFY(loop.app->m_loggers.isEmpty());
        // The whole list is compared, so this demands a single message in three ticks, with the
        // right path and the right reason.
        QCOMPARE(loop.host.messages,
                 QStringList({ QStringLiteral("The logger's data file %1 is not read: %2").arg(drive.DataFilePath(), reason) }));

        if (kind == QLatin1String("marker")) {
            // The refused and the valid file differ in one byte and have the same size. Once the
            // old time is written back too, only the content tells them apart, and the loop must
            // not have looked at it.
            const QDateTime time = QFileInfo(drive.DataFilePath()).lastModified();
            drive.SetDataFile(valid);
            QFile file(drive.DataFilePath());
            // setFileTime works only on an open file, so the file is opened again although nothing
            // is written to it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
            file.close();
            loop.Tick(3);
            QVERIFY(loop.app->m_loggers.isEmpty());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time.addSecs(2), QFileDevice::FileModificationTime));
            file.close();
        } else {
            // The old entry has to go first: data written to the pipe's path would go into the
            // pipe and not into a new file.
            QFile::remove(drive.DataFilePath());
            drive.SetDataFile(valid);
        }
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.host.messages.size(), 1);
    }

    // With user administration on and nobody logged in, a tick ends before it looks for loggers,
    // but the countdown to the update check still runs. The second half logs a user in and expects
    // detection, the audit entry and the logout countdown to set in.
    void loginPendingEndsTheTick()
    {
        CFakeDialogService dialogs;
        // The update check is made only with a server; this one answers nothing (loopback).
        TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:9"), QStringLiteral("0123456789ABCDEF"));
        Loop loop;
        loop.app->m_settings.modeUAEnable = 1;
        loop.app->m_settings.flagAutoUpgradeDisable = false;
        // Four ticks must send nothing and the fifth sends the check. Three more ticks later show
        // that it is not sent again.
        loop.app->m_updateCountdown = 5;
        CUserAdmin* users = loop.app->m_userAdmin;
        users->m_enabled = true;
        // An index of -1 means that nobody is logged in; the 0 set further down is a user.
        users->m_currentUser = -1;
        QSignalSpy requests(loop.app->m_serverLink, &CServerLink::RequestFinished);
        auto drive = Logger(Model::P1Lcd, QStringLiteral("S1"));

        loop.Tick(4);
        QVERIFY(requests.isEmpty());
        loop.Tick();
        // The update check still runs in the fifth tick, once.
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), int(CServerLink::KindUpdateCheck));
        loop.Tick(3);
        QCOMPARE(requests.size(), 1);
        QVERIFY(loop.app->m_loggers.isEmpty());
        QVERIFY(loop.host.sounds.isEmpty());

        // Logged in, the logger is read and its download goes into the audit trail; the logout
        // countdown runs from then on.
        users->m_currentUser = 0;
        // Goes from 2 to 1 in the tick that reads the logger and to 0 in the next one, which asks
        // for the logout and marks it as automatic.
        users->m_logoutCountdown = 2;
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.host.audit, QStringList { QStringLiteral("Download: S1") });
        QCOMPARE(users->m_logoutCountdown, 1);
        QVERIFY(!users->m_logoutRequested);
        loop.Tick();
        QCOMPARE(users->m_logoutCountdown, 0);
        QVERIFY(users->m_logoutRequested);
        QVERIFY(users->m_autoLogout);
    }

    // Loop starts without user administration, so the logger is read but its download is not
    // entered in the audit trail.
    void noAuditWithoutUser()
    {
        Loop loop;
        auto drive = Logger(Model::P1Lcd, QStringLiteral("S1"));
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QVERIFY(loop.host.audit.isEmpty());
    }

    void pageAfterDetection_data()
    {
        QTest::addColumn<quint16>("automation");
        QTest::addColumn<int>("autoSetTab");
        QTest::addColumn<bool>("calReport");
        QTest::addColumn<int>("templateIndex");
        QTest::addColumn<quint32>("prodStatus");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<int>>("productionSteps");

        // Bit 0 of the automation value switches the page change on, and autoSetTab 1 leads to
        // page 1. The next row clears only that bit and no page is shown.
        QTest::newRow("graph page") << quint16(1) << 1 << false << -1 << 0u << QList<int> { 1 } << QList<int> {};
        QTest::newRow("switch off") << quint16(0) << 1 << false << -1 << 0u << QList<int> {} << QList<int> {};
        // A calibration report that is switched on keeps the page as it is, and so does a chosen
        // template in the next row, where index 3 replaces the -1 for none.
        QTest::newRow("calibration report on") << quint16(1) << 2 << true << -1 << 0u << QList<int> {} << QList<int> {};
        QTest::newRow("template chosen") << quint16(1) << 2 << false << 3 << 0u << QList<int> {} << QList<int> {};
        // A prodStatus of 1 leads to production step 1, and no page is shown along with it.
        QTest::newRow("production armed") << quint16(1) << 0 << false << -1 << 1u << QList<int> {} << QList<int> { 1 };
    }

    void pageAfterDetection()
    {
        QFETCH(quint16, automation);
        QFETCH(int, autoSetTab);
        QFETCH(bool, calReport);
        QFETCH(int, templateIndex);
        QFETCH(quint32, prodStatus);
        QFETCH(QList<int>, pages);
        QFETCH(QList<int>, productionSteps);

        Loop loop;
        loop.app->m_settings.automtion = automation;
        loop.app->m_settings.autoSetTab = autoSetTab;
        loop.app->m_settings.prodStatus = prodStatus;
        loop.app->m_templateIndex = templateIndex;
        loop.host.calReportEnabled = calReport;
        auto drive = Logger(Model::Tuvo, QStringLiteral("T"));
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.host.pages, pages);
        QCOMPARE(loop.host.productionSteps, productionSteps);
    }

    void passwordPromptRequest_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("prompt");

        QTest::newRow("p1Lcd with password") << int(Model::P1Lcd) << "abc" << true;
        QTest::newRow("p1Lcd without") << int(Model::P1Lcd) << "" << false;
        QTest::newRow("p1LcdRi with password") << int(Model::P1LcdRi) << "abc" << true;
        QTest::newRow("p1Ri with password") << int(Model::P1Ri) << "abc" << true;
        // The file holds a password here too, so it is the family that decides.
        QTest::newRow("Tuvo never asks") << int(Model::Tuvo) << "abc" << false;
    }

    void passwordPromptRequest()
    {
        QFETCH(int, model);
        QFETCH(QString, password);
        QFETCH(bool, prompt);

        Loop loop;
        // Starts at the opposite of the expected value, so the loop has to write the flag for
        // either answer. For the Tuvo this means that detection clears a request left from before.
        loop.host.requests.m_requestPasswordPrompt = !prompt;
        CSimLoggerDrive drive { QLatin1String(LabelOf(Model(model))) };
        // The extra parentheses keep the compiler from reading this line as the declaration of a
        // function.
        CDataFileBuilder builder((Model(model)));
        if (!password.isEmpty())
            builder.SetPassword(password);
        drive.SetDataFile(builder.SetValues({ 1.0 }).Build());
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(bool(loop.host.requests.m_requestPasswordPrompt), prompt);
    }

    void calibrationStep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("serverOff");
        QTest::addColumn<int>("calUpdate");
        QTest::addColumn<bool>("statementChecked");
        QTest::addColumn<bool>("headerBit");
        // calls lists what the loop asks of the window, while infoRequest says whether the loop
        // sends a request to the server itself.
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("infoRequest");
        QTest::addColumn<bool>("server");

        const QStringList none;
        const QStringList get { QStringLiteral("get") };
        // With the calibration update on, the loop asks the server itself. With it off and the
        // statement unchecked, as in the next row, it leaves the fetching to the window.
        QTest::newRow("p1LcdRi, calibration update on") << 18 << false << 1 << false << false << none << true << true;
        QTest::newRow("p1LcdRi, statement unchecked") << 18 << false << 0 << false << false << get << false << true;
        // Nothing was received from the server for this logger: its calibration stays.
        QTest::newRow("p1LcdRi, statement checked, calibrated") << 18 << false << 0 << true << true << none << false << true;
        QTest::newRow("p1LcdRi, server off, calibrated") << 18 << true << 1 << true << true << none << false << true;
        QTest::newRow("p1Ri, calibration update on") << 16 << false << 1 << false << false << none << true << true;
        // A statement already in the header is enough for a p1Ri, so the request of the row above
        // is not sent.
        QTest::newRow("p1Ri, statement in header") << 16 << false << 1 << false << true << none << false << true;
        QTest::newRow("p1Ri, server off") << 16 << true << 1 << false << false << none << false << true;
        QTest::newRow("p1Lcd has none") << 17 << false << 1 << false << false << none << false << true;
        // Working offline: nothing is asked of a server that is not configured.
        QTest::newRow("p1LcdRi, no server configured") << 18 << false << 1 << false << false << none << false << false;
        QTest::newRow("p1Ri, no server configured") << 16 << false << 1 << false << false << none << false << false;
    }

    void calibrationStep()
    {
        QFETCH(int, model);
        QFETCH(bool, serverOff);
        QFETCH(int, calUpdate);
        QFETCH(bool, statementChecked);
        QFETCH(bool, headerBit);
        QFETCH(QStringList, calls);
        QFETCH(bool, infoRequest);
        QFETCH(bool, server);

        CFakeDialogService dialogs;
        // A server on loopback that answers nothing: a request fails soon after it is sent.
        if (server)
            TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:9"), QStringLiteral("0123456789ABCDEF"));
        Loop loop;
        // The switch that turns off the update check holds back the calibration requests as well,
        // which the rows with the server off rely on.
        loop.app->m_settings.flagAutoUpgradeDisable = serverOff;
        loop.app->m_settings.modeCalUpdateEnable = calUpdate;
        loop.host.statementChecked = statementChecked;
        QSignalSpy requests(loop.app->m_serverLink, &CServerLink::RequestFinished);

        CSimLoggerDrive drive { QLatin1String(LabelOf(Model(model))) };
        CDataFileBuilder builder((Model(model)));
        builder.SetSerial(QStringLiteral("CAL1")).SetValues({ 1.0 });
        // headerBit means another field for each family: the calibrated bit in the alarm status of
        // a p1LcdRi, and the accuracy statement bit in the alarm configuration of a p1Ri.
        if (headerBit && model == 18)
            builder.P1LcdRi().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusCalibrated);
        if (headerBit && model == 16)
            builder.P1Ri().Channel().SetAlarmConfig(ChannelConfigBlock::kConfigAccuracyStatement);
        drive.SetDataFile(builder.Build());
        loop.Tick();
        QCOMPARE(loop.app->m_loggers.size(), 1);
        QCOMPARE(loop.host.calibration, calls);
        // The request ends failed, with its kind.
        QTRY_COMPARE(requests.size(), infoRequest ? 1 : 0);
        if (infoRequest)
            QCOMPARE(requests.at(0).at(0).toInt(), int(CServerLink::KindCalibrationInfo));
        // The flag for writing the calibration goes with a fetch by the window. The request for
        // calibration information, sent by the loop itself, does not set it.
        QCOMPARE((loop.app->m_serverFlags & ServerWriteCalibration) != 0, calls == QStringList { QStringLiteral("get") });
        if (!server)
            QVERIFY(dialogs.StatusTexts().isEmpty());
    }

    // The received calibration replaces the logger's own only when it came for that logger.
    void calibrationFromTheServerIsWrittenOnlyForItsLogger_data()
    {
        QTest::addColumn<QString>("receivedFor");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("received for this logger") << "1S000777" << QStringList { "clear", "set" };
        QTest::newRow("received for another logger") << "1S000888" << QStringList {};
        // The server answered this logger's request with another logger's file: nothing came.
        QTest::newRow("another logger's file for this logger") << "1S000777+other" << QStringList {};
    }

    // Takes two loggers one after the other. The first carries the serial the calibration is asked
    // for and is current while the file arrives. The second, 1S000777, is detected afterwards and
    // may get the calibration only if the serial kept by the server link is its own.
    void calibrationFromTheServerIsWrittenOnlyForItsLogger()
    {
        QFETCH(QString, receivedFor);
        QFETCH(QStringList, calls);

        CTestHttpsServer server;
        QVERIFY(server.Start());
        TestEnv::WriteServerConfig(server.BaseUrl().toString(), QStringLiteral("0123456789abcdef"));
        // "serial+other": asked for serial, answered with the file of another logger.
        const bool otherFile = receivedFor.endsWith(QLatin1String("+other"));
        receivedFor.remove(QStringLiteral("+other"));
        server.SetText(QStringLiteral("/Pemto/calCert/%1.ini").arg(receivedFor),
                       CalibrationServer::Body(otherFile ? CalibrationServer::Answer::OtherSerial
                                                         : CalibrationServer::Answer::Good,
                                               receivedFor));
        CFakeDialogService dialogs;
        Loop loop;
        // With the statement unchecked the loop could ask the window to fetch a calibration, and
        // get would turn up in the compared list.
        loop.host.statementChecked = true;
        QSignalSpy finished(loop.app->m_serverLink, &CServerLink::RequestFinished);

        // The calibration file of a logger arrives while that logger is the current one.
        auto sender = Logger(Model::P1Lcd, receivedFor);
        // The sender is a p1Lcd, which has no calibration step of its own, so the list stays
        // empty. It also leaves the p1LcdRi family free for the second logger.
        loop.Tick();
        loop.app->ServerRequest(CServerLink::KindCalibrationFile, CServerLink::CalibrationFileUrl(receivedFor));
        // The download ends in the event loop. The second logger must not be detected before that,
        // or there would be no received serial to compare it with.
        QTRY_COMPARE(finished.size(), 1);
        // A file that names another serial leaves the received serial empty, so no later logger
        // can match it.
        QCOMPARE(loop.app->m_serverLink->ReceivedCalibrationSerial(), otherFile ? QString() : receivedFor);

        CSimLoggerDrive drive { QStringLiteral("p1LcdRi") };
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetSerial(QStringLiteral("1S000777")).SetValues({ 1.0 });
        builder.P1LcdRi().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusCalibrated);
        drive.SetDataFile(builder.Build());
        loop.Tick();
        QCOMPARE(loop.Codes(), (QList<int> { 17, 18 }));
        // The logger's own calibration is cleared before the received one is set, and the
        // comparison fails if the order changes.
        QCOMPARE(loop.host.calibration, calls);
    }

    void soundsOnlyWhenSwitchedOn()
    {
        Loop loop;
        // The switch covers the connect and the disconnect sound alike, while the record still
        // comes and goes as usual.
        loop.app->m_settings.flagSoundEnable = false;
        auto drive = Logger(Model::P1Lcd, QStringLiteral("S"));
        loop.Tick();
        drive->Unplug();
        loop.Tick();
        QVERIFY(loop.app->m_loggers.isEmpty());
        QVERIFY(loop.host.sounds.isEmpty());
    }

    // The window plays the loop's sounds from the program's resources.
    void soundsAreResources()
    {
        for (const QString& path : { Connected, Disconnected }) {
            const QUrl url = CSoundPlayer::SoundUrl(path);
            QCOMPARE(url.scheme(), QStringLiteral("qrc"));
            // QFile wants resource paths with a leading colon, while the URL uses the qrc scheme,
            // so the colon is put before the URL's path.
            QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
        }
    }

    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("interval");
        // The value returned by the rounding. It is true for 0 s with 60 s although the result is
        // still 0, so it does not prove that the duration changed.
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("result");

        QTest::newRow("89 s to 60 s") << 89 << 60 << true << 60;
        // Half an interval rounds up: 90 lies midway between 60 and 120 and goes to 120, while 89
        // goes down to 60.
        QTest::newRow("90 s, a tie, to 120 s") << 90 << 60 << true << 120;
        QTest::newRow("0 s with 60 s") << 0 << 60 << true << 0;
        QTest::newRow("0 s with 1 s") << 0 << 1 << true << 1;
        QTest::newRow("120 s is a multiple") << 120 << 60 << false << 120;
        QTest::newRow("interval 0") << 89 << 0 << false << 89;
        // The rounded 86400 s are one full day, so the carry has to move the date from the year
        // 2000 to 2001.
        QTest::newRow("up across a day") << 86399 << 60 << true << 86400;
        // 172870 s are two days and 70 s. Ten seconds come off, and the days stay as they are.
        QTest::newRow("down keeps the days") << 2 * 86400 + 70 << 60 << true << 2 * 86400 + 60;
    }

    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(int, interval);
        QFETCH(bool, written);
        QFETCH(int, result);

        // A duration is kept as a date: full days are counted as years after 2000, and the rest is
        // the time of day. 86470 s would be 1 January 2001 at 00:01:10.
        QDateTime duration(QDate(2000 + seconds / 86400, 1, 1), QTime(0, 0).addSecs(seconds % 86400));
        QCOMPARE(CMainApp::RoundDurationToInterval(duration, interval), written);
        QCOMPARE(CMainApp::DurationToSeconds(duration), result);
        QCOMPARE(duration, QDateTime(QDate(2000 + result / 86400, 1, 1), QTime(0, 0).addSecs(result % 86400)));
    }

    void durationToSeconds()
    {
        // One day, one hour and five seconds: 86400 + 3600 + 5 = 90005.
        QCOMPARE(CMainApp::DurationToSeconds(QDateTime(QDate(2001, 1, 1), QTime(1, 0, 5))), 90005);
        QCOMPARE(CMainApp::DurationToSeconds(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 0);
    }

    void ledPictures_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("neutral");
        // Slots left to right (LL, L, OK, H, HH); stacked, the same from the bottom.
        QTest::addColumn<QStringList>("leds");

        QTest::newRow("no alarm") << 0 << false << QStringList { "Off", "Off", "Green", "Off", "Off" };
        QTest::newRow("no state") << 0 << true << QStringList { "Off", "Off", "Off", "Off", "Off" };
        // 0x09 sets bits 0 and 3, which light the two outer slots. The lower half of 0xF6 is 0110,
        // bits 1 and 2, which light the inner ones. The OK slot is green in the row where none of
        // these bits is set, unless neutral turns it off.
        QTest::newRow("HH and LL") << 0x09 << false << QStringList { "Blue", "Off", "Off", "Off", "Red" };
        QTest::newRow("H and L, upper bits ignored") << 0xF6 << false << QStringList { "Off", "Blue", "Off", "Red", "Off" };
    }

    void ledPictures()
    {
        QFETCH(int, state);
        QFETCH(bool, neutral);
        QFETCH(QStringList, leds);

        // The pictures and the single LEDs are brought to the same pixel format, because images in
        // different formats may compare unequal although they look alike.
        const QImage strip = CMainApp::LedStatusPixmap(state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage column = CMainApp::LedStatusPixmapVertical(state, neutral).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(strip.size(), QSize(750, 150));
        QCOMPARE(column.size(), QSize(150, 750));
        for (int i = 0; i < 5; ++i) {
            const QImage led = QImage(QStringLiteral(":/Pictures/Led%1.png").arg(leds.at(i))).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const int w = led.width();
            const int h = led.height();
            // Slot 0 is LL and lies at the bottom, so the index is turned round: with a height of
            // 150 its upper edge is at (4 - 0) * 150 = 600.
            QCOMPARE(column.copy(0, (4 - i) * h, w, h), led);
            // The horizontal picture takes no neutral argument, so it is compared only in the rows
            // without it.
            if (!neutral)
                QCOMPARE(strip.copy(i * w, 0, w, h), led);
        }
    }
};

// The LED pictures are QPixmaps, which need a GUI application object, so the main with only a core
// application would not do here.
QTEST_MAIN(TestDetectionLoop)
#include "tst_detectionloop.moc"
