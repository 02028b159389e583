/*
 * Checks the rules behind the main window without opening it: the order and repetition of deferred
 * actions, user rights, the start and stop arrow, logger state texts, production options and the
 * rows of the logger tree. For the deferred actions, a recording subclass stands in for the
 * window; a test raises requests, calls Tick() and compares the names of the actions that ran. For
 * the tree, a builder makes the bytes of a data file, LoadedRecord parses them into a model and an
 * entry, and LoggerView turns the entry into rows. The remaining tests compare results with fixed
 * tables.
 */
#include "settings/appsettings.h"
#include "base/cdeferredactions.h"
#include "mainwindow/loggerstate.h"
#include "calibration/productionoptions.h"
#include "mainwindow/startstoparrow.h"
#include "useradmin/userrights.h"
#include "loggers/operations/loggerview.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/loggermodels.h"

#include <QtTest>

using Model = CDataFileBuilder::Model;
// Lets QTest::addColumn and QFETCH carry a UserRights value. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(UserRights)

namespace {
// Records each action the dispatcher runs; hooks may raise requests as real actions do.
class RecordingActions : public CDeferredActions
{
public:
    // Names of the actions in the order they ran, for the latest Tick() only.
    QStringList calls;
    // Both hooks run inside their action, so a request they raise arrives in the middle of a
    // dispatcher pass.
    std::function<void()> onPrompt;
    std::function<void()> onRefresh;
    // The flags from here to logoutAutomatic are plain answers to the dispatcher's questions.
    // Setting one does not call Wake(), unlike assigning to a request member.
    bool statisticsDue = false;
    bool pointerOverGraph = false;
    bool hasGraph = false;
    bool calibrationPending = false;
    bool logoutRequested = false;
    bool logoutAutomatic = false;
    int wakes = 0;

    // Counts the wake-ups instead of starting a timer, so a pass happens only when a test calls
    // Tick().
    void Wake() override { ++wakes; }

    // Runs one dispatcher pass. The list is cleared first, so the result holds the actions of this
    // pass and none from before.
    QStringList Tick()
    {
        calls.clear();
        RunDeferredActions();
        return calls;
    }

protected:
    void DeferredPasswordPrompt() override
    {
        calls << QStringLiteral("prompt");
        if (onPrompt)
            onPrompt();
    }
    void DeferredRefresh() override
    {
        calls << QStringLiteral("refresh");
        if (onRefresh)
            onRefresh();
    }
    void DeferredMaxDuration() override { calls << QStringLiteral("maxDuration"); }
    void DeferredDurationCheck() override { calls << QStringLiteral("durationCheck"); }
    void DeferredAutoSave() override { calls << QStringLiteral("autoSave"); }
    // Reads the flag and clears it in one step, so statistics that are due once are reported once.
    // The logout request below is taken the same way.
    bool DeferredTakeStatisticsDue() override { return std::exchange(statisticsDue, false); }
    void DeferredZoomStatistics() override { calls << QStringLiteral("zoomStatistics"); }
    // The questions leave no entry in calls, so the expected lists name actions only.
    bool DeferredPointerOverGraph() const override { return pointerOverGraph; }
    void DeferredTracerClear() override { calls << QStringLiteral("tracerClear"); }
    bool DeferredHasGraph() const override { return hasGraph; }
    void DeferredAnnotationCheck() override { calls << QStringLiteral("annotationCheck"); }
    void DeferredNotesCopy() override { calls << QStringLiteral("notesCopy"); }
    void DeferredFetchCalibration() override { calls << QStringLiteral("fetchCalibration"); }
    bool DeferredCalibrationPending() const override { return calibrationPending; }
    void DeferredApplyCalibration() override { calls << QStringLiteral("applyCalibration"); }
    // The automatic flag is written even when no logout was requested; it has meaning only when
    // the result is true.
    bool DeferredTakeLogoutRequest(bool* automatic) override
    {
        *automatic = logoutAutomatic;
        return std::exchange(logoutRequested, false);
    }
    void DeferredLogout(bool automatic) override
    {
        calls << (automatic ? QStringLiteral("logout(auto)") : QStringLiteral("logout"));
    }
};

// Finds a request member by the name its action records, so that one table serves both for raising
// and for the expected calls. The pointer is valid as long as the actions object. An unknown name
// gives null, and the callers dereference without asking, so each name added to their lists needs
// a branch here. The annotation check has none: it waits for a graph and raises the notes copy as
// well, so it does not fit a test that expects one call.
CDeferredActions::Due<bool>* Request(CDeferredActions& actions, const QString& name)
{
    if (name == QLatin1String("prompt"))
        return &actions.m_requestPasswordPrompt;
    if (name == QLatin1String("refresh"))
        return &actions.m_requestRefresh;
    if (name == QLatin1String("maxDuration"))
        return &actions.m_requestMaxDuration;
    if (name == QLatin1String("durationCheck"))
        return &actions.m_requestDurationCheck;
    if (name == QLatin1String("autoSave"))
        return &actions.m_requestAutoSave;
    if (name == QLatin1String("tracerClear"))
        return &actions.m_requestTracerClear;
    if (name == QLatin1String("notesCopy"))
        return &actions.m_requestNotesCopy;
    return nullptr;
}

// A record of the model read from the builder's file, with its model object attached.
struct LoadedRecord
{
    AnyModel model;
    LoggerEntry entry;

    // The model object is made from the builder's model code, and the same builder supplies the
    // bytes, so the object and the file format belong together.
    explicit LoadedRecord(CDataFileBuilder& builder)
        : model(AnyModel::Make(builder.ModelCode()))
    {
        model->m_dataFilePath = QStringLiteral("/media/LOGGER/LOGGER.PMD");
        const QByteArray bytes = builder.Build();
        // The object is held through a base type, while Pemto belongs to each concrete class. The
        // static_cast is unchecked, so every case must name the class that AnyModel::Make creates
        // for that model.
        switch (builder.GetModel()) {
        case Model::P1Lcd: static_cast<Cp1Lcd*>(model.object.get())->Pemto.FromByteArray(bytes); break;
        case Model::P1LcdRi: static_cast<Cp1LcdRi*>(model.object.get())->Pemto.FromByteArray(bytes); break;
        case Model::P1Ri: static_cast<Cp1Ri*>(model.object.get())->Pemto.FromByteArray(bytes); break;
        case Model::Tuvo: static_cast<CTuvo*>(model.object.get())->Pemto.FromByteArray(bytes); break;
        }
        // The entry is filled from the parsed bytes, so parsing has to come first. Attaching the
        // model then lets the tree code reach data that a test sets on the model later, such as
        // its trips.
        model.fillLoggerEntry(entry);
        model.attach(entry);
    }
};

// Joins both columns of each row with a bar. A channel row that uses only the second column reads
// "|intTemp.", and the row of trip 1 reads "1|".
QStringList Texts(const QList<LoggerView::Row>& rows)
{
    QStringList texts;
    for (const LoggerView::Row& row : rows)
        texts << row.text0 + QLatin1Char('|') + row.text1;
    return texts;
}
} // namespace

class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    // --- deferred actions

    void requestRaisedManyTimesRunsOnce_data()
    {
        QTest::addColumn<QString>("request");
        for (const char* name : { "prompt", "refresh", "maxDuration", "durationCheck", "autoSave", "tracerClear", "notesCopy" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // A request is a flag, not a counter: three raises before a pass still give one run, and the
    // second pass finds nothing to do.
    void requestRaisedManyTimesRunsOnce()
    {
        QFETCH(QString, request);
        RecordingActions actions;
        for (int i = 0; i < 3; ++i)
            *Request(actions, request) = true;
        QCOMPARE(actions.Tick(), QStringList { request });
        QVERIFY(!*Request(actions, request));
        QVERIFY(actions.Tick().isEmpty());
    }

    // AnyPending() tells whether the timer still has work, and Wake() is what starts it again. The
    // test follows both through raising, clearing, running and holding back.
    void theTimerWakesWhenARequestIsRaisedAndSleepsWhenNothingIsLeft()
    {
        RecordingActions actions;
        QVERIFY(!actions.AnyPending());
        // Every request raised wakes the timer; clearing one does not.
        for (const char* name : { "prompt", "refresh", "maxDuration", "durationCheck", "autoSave", "tracerClear", "notesCopy" }) {
            // Taken anew for each name, because wakes keeps counting through the whole loop.
            const int before = actions.wakes;
            *Request(actions, QString::fromLatin1(name)) = true;
            QCOMPARE(actions.wakes, before + 1);
            QVERIFY(actions.AnyPending());
            *Request(actions, QString::fromLatin1(name)) = false;
            QCOMPARE(actions.wakes, before + 1);
        }
        actions.m_requestAnnotationCheck = true;
        actions.m_requestAnnotationCheck = false;
        // Seven named requests and the annotation check make eight wake-ups; the eight assignments
        // of false added none.
        QCOMPARE(actions.wakes, 8);

        actions.m_requestRefresh = true;
        QCOMPARE(actions.Tick(), QStringList { "refresh" });
        QVERIFY(!actions.AnyPending());
        // A request held back keeps the timer going until it ran: the tracer waits for the mouse
        // to leave the graph, the calibration for its reply.
        actions.m_requestTracerClear = true;
        actions.pointerOverGraph = true;
        QVERIFY(actions.Tick().isEmpty());
        QVERIFY(actions.AnyPending());
        actions.pointerOverGraph = false;
        QCOMPARE(actions.Tick(), QStringList { "tracerClear" });
        QVERIFY(!actions.AnyPending());
        const int before = actions.wakes;
        // The calibration step wakes the timer on assignment just as the requests do.
        actions.m_calStep = CDeferredActions::CalStepFetch;
        QCOMPARE(actions.wakes, before + 1);
        // The first of the next two passes fetches although a reply is already marked as pending,
        // because only the apply step waits for it. The second pass finds the reply missing and
        // leaves the step as it is, so work stays pending.
        actions.calibrationPending = true;
        actions.Tick();
        actions.Tick();
        QVERIFY(actions.AnyPending());
        actions.calibrationPending = false;
        QCOMPARE(actions.Tick(), QStringList { "applyCalibration" });
        QVERIFY(!actions.AnyPending());
    }

    void everyRequestRunsInTheFixedOrder()
    {
        RecordingActions actions;
        // The chained assignments raise the requests in another order than the one expected below,
        // so the result shows the order of the dispatcher and not that of the raising.
        actions.m_requestNotesCopy = actions.m_requestAnnotationCheck = actions.m_requestTracerClear = true;
        actions.m_requestAutoSave = actions.m_requestDurationCheck = actions.m_requestMaxDuration = true;
        actions.m_requestRefresh = actions.m_requestPasswordPrompt = true;
        // The annotation check needs hasGraph. The tracer is cleared as well, since
        // pointerOverGraph is still false.
        actions.statisticsDue = actions.hasGraph = true;
        actions.m_calStep = CDeferredActions::CalStepFetch;
        actions.logoutRequested = true;
        // The calibration is fetched but not applied, as one pass takes one calibration step. The
        // notes copy is listed once, although the annotation check asks for it again in the same
        // pass.
        QCOMPARE(actions.Tick(), QStringList({ "prompt", "refresh", "maxDuration", "durationCheck", "autoSave",
                                               "zoomStatistics", "tracerClear", "annotationCheck", "notesCopy",
                                               "fetchCalibration", "logout" }));
    }

    void anActionRaisingItsRequestAgainRunsOnTheNextTick()
    {
        RecordingActions actions;
        // The hook raises the request while its action is running. That survives only because the
        // dispatcher clears the flag before it calls the action; clearing it afterwards would lose
        // the new request.
        actions.onRefresh = [&] { actions.m_requestRefresh = true; };
        actions.m_requestRefresh = true;
        QCOMPARE(actions.Tick(), QStringList { "refresh" });
        QVERIFY(actions.m_requestRefresh);
        // The hook raised the request again during the pass before, so it runs once more, and once
        // only within the pass.
        QCOMPARE(actions.Tick(), QStringList { "refresh" });
    }

    void answeredPromptLetsTheRefreshRunInTheSameTick()
    {
        // Whatever the answer, the prompt is asked once: a refused or unanswerable prompt is
        // not raised again on every tick, and the refresh it held back runs.
        RecordingActions actions;
        actions.m_requestPasswordPrompt = true;
        actions.m_requestRefresh = true;
        QCOMPARE(actions.Tick(), QStringList({ "prompt", "refresh" }));
        QVERIFY(!actions.m_requestPasswordPrompt);
        QVERIFY(actions.Tick().isEmpty());
    }

    void aPromptRaisedDuringThePromptHoldsTheRefreshBack()
    {
        // A second logger is found while the first one's prompt is open.
        RecordingActions actions;
        int prompts = 0;
        actions.onPrompt = [&] {
            // Only the first prompt raises another. The first pass therefore ends with a prompt
            // pending and holds the refresh back; the second prompt raises nothing, and the
            // refresh follows it.
            if (++prompts == 1)
                actions.m_requestPasswordPrompt = true;
        };
        actions.m_requestPasswordPrompt = true;
        actions.m_requestRefresh = true;
        QCOMPARE(actions.Tick(), QStringList { "prompt" });
        // Held back does not mean dropped: the request is still raised for the next pass.
        QVERIFY(actions.m_requestRefresh);
        QCOMPARE(actions.Tick(), QStringList({ "prompt", "refresh" }));
    }

    // The two requests wait for different things: the tracer until the pointer has left the graph,
    // the annotation check until there is a graph.
    void graphFollowUpsWaitForTheGraph()
    {
        RecordingActions actions;
        actions.m_requestTracerClear = true;
        actions.pointerOverGraph = true;
        actions.m_requestAnnotationCheck = true;
        QVERIFY(actions.Tick().isEmpty()); // mouse over the graph, no graph yet
        // A request that cannot run yet must stay raised, or the follow-up would be lost.
        QVERIFY(actions.m_requestTracerClear && actions.m_requestAnnotationCheck);
        actions.pointerOverGraph = false;
        actions.hasGraph = true;
        // The annotation check asks for the notes copy in the same tick.
        QCOMPARE(actions.Tick(), QStringList({ "tracerClear", "annotationCheck", "notesCopy" }));
    }

    // Each pass takes one step: the fetch moves on to the apply step, which repeats without effect
    // while the reply is pending and then returns to idle.
    void calibrationStepsFetchWaitAndApply()
    {
        RecordingActions actions;
        actions.m_calStep = CDeferredActions::CalStepFetch;
        QCOMPARE(actions.Tick(), QStringList { "fetchCalibration" });
        QCOMPARE(int(actions.m_calStep), CDeferredActions::CalStepApply);
        actions.calibrationPending = true;
        QVERIFY(actions.Tick().isEmpty());
        QCOMPARE(int(actions.m_calStep), CDeferredActions::CalStepApply);
        actions.calibrationPending = false;
        QCOMPARE(actions.Tick(), QStringList { "applyCalibration" });
        QCOMPARE(int(actions.m_calStep), CDeferredActions::CalStepIdle);
        actions.m_calStep = 15; // no such step
        QVERIFY(actions.Tick().isEmpty());
    }

    void logoutTellsWhetherTheCountdownAskedForIt()
    {
        RecordingActions actions;
        actions.logoutRequested = true;
        actions.logoutAutomatic = true;
        QCOMPARE(actions.Tick(), QStringList { "logout(auto)" });
        actions.logoutRequested = true;
        actions.logoutAutomatic = false;
        QCOMPARE(actions.Tick(), QStringList { "logout" });
        // The pass before took the request, so the logout does not happen a second time.
        QVERIFY(actions.Tick().isEmpty());
    }

    // --- rights

    void rightsRules_data()
    {
        // The braces below list administrator, configure, download and view in that order, as the
        // row names show.
        QTest::addColumn<UserRights>("rights");
        // Allowed operations in the order Configure, OpenClose, Save, Export, Preferences.
        QTest::addColumn<QString>("allowed");
        QTest::newRow("administration off") << UserRights::All() << "CLSEP";
        // Saving stays allowed with nobody logged in.
        QTest::newRow("nobody logged in") << UserRights::None() << "--S--";
        QTest::newRow("view only") << UserRights { false, false, false, true } << "-LSE-";
        // Configure takes away the export that viewing alone gives: view only reads "-LSE-", with
        // configure it becomes "CLS--".
        QTest::newRow("view and configure") << UserRights { false, true, false, true } << "CLS--";
        QTest::newRow("configure only") << UserRights { false, true, false, false } << "C----";
        // The download right brings export back next to configure, but it does not open or close
        // files.
        QTest::newRow("download and configure") << UserRights { false, true, true, false } << "C-SE-";
        QTest::newRow("administrator, view and configure") << UserRights { true, true, false, true } << "CLSEP";
        // Being administrator adds save, export and preferences but neither configuring nor
        // opening; those need their own rights.
        QTest::newRow("administrator only") << UserRights { true, false, false, false } << "--SEP";
    }

    void rightsRules()
    {
        QFETCH(UserRights, rights);
        QFETCH(QString, allowed);
        using Op = UserRights::Operation;
        // The order has to match the letters of "CLSEP" in the loop, since both are read with the
        // same index.
        const Op operations[] = { Op::Configure, Op::OpenClose, Op::Save, Op::Export, Op::Preferences };
        QString got;
        // An allowed operation adds its letter and a refused one a dash, so the position tells
        // which operation differs when a row fails.
        for (int i = 0; i < 5; ++i)
            got += rights.Allows(operations[i]) ? QString(QStringLiteral("CLSEP").at(i)) : QStringLiteral("-");
        QCOMPARE(got, allowed);
    }

    // --- start and stop arrow

    void startStopArrow_data()
    {
        QTest::addColumn<QString>("options"); // letters of the checked options: h m t | H M
        QTest::addColumn<QString>("sheet");   // "keep" when the label keeps its picture
        QTest::newRow("time to delay") << "h|M" << "image: url(:/Pictures/confArrow_H_M.png)";
        QTest::newRow("all starts to time") << "hmt|H" << "image: url(:/Pictures/confArrow_HMT_H.png)";
        QTest::newRow("temperature to delay") << "t|M" << "image: url(:/Pictures/confArrow_T_M.png)";
        QTest::newRow("temperature, both stops") << "t|HM" << "";
        QTest::newRow("no start") << "|H" << "";
        QTest::newRow("time, both stops") << "h|HM" << "keep";
        QTest::newRow("delay, no stop") << "m|" << "keep";
    }

    void startStopArrow()
    {
        QFETCH(QString, options);
        QFETCH(QString, sheet);
        // Every row needs its bar, because parts[1] is read without a check. split() keeps empty
        // parts, so "|H" and "m|" still give two.
        const QStringList parts = options.split(QLatin1Char('|'));
        // The fields are filled by position: the starts h, m and t, then the stops H and M. The
        // search is case-sensitive, which keeps h apart from H.
        const StartStopArrow::Options o { parts[0].contains(QLatin1Char('h')), parts[0].contains(QLatin1Char('m')),
                                          parts[0].contains(QLatin1Char('t')), parts[1].contains(QLatin1Char('H')),
                                          parts[1].contains(QLatin1Char('M')) };
        const std::optional<QString> got = StartStopArrow::StyleSheet(o);
        // A missing style sheet becomes "keep", which sets the case of leaving the label alone
        // apart from every sheet that is returned.
        QCOMPARE(got.value_or(QStringLiteral("keep")), sheet);
    }

    // --- logger state

    void stateOfTheStatusWord_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("button");
        // The expected argument is 1 for Start and Restart, 0 for Stop, and -1 when there is no
        // action to offer.
        QTest::addColumn<int>("argument");
        const quint32 b0 = 1, b5 = 1u << 5, b6 = 1u << 6, b7 = 1u << 7, b13 = 1u << 13;
        // Bit 5 alone means ready. Together with bit 6 (0x60) it reads as stopped and ready to
        // restart, and with bit 7 (0xA0) as in delay, so the combinations have to be told apart
        // from the single bit.
        QTest::newRow("stopped, ready") << (b5 | b6) << true << "Stopped, Ready to Restart" << "statusStopPause.png" << "Start" << 1;
        QTest::newRow("in delay") << (b5 | b7) << true << "in Delay" << "statusPause.png" << "Start" << 1;
        QTest::newRow("ready") << b5 << true << "Ready" << "statusPause.png" << "Start" << 1;
        QTest::newRow("recording") << b0 << true << "Recording" << "statusRecPlay.png" << "Stop" << 0;
        QTest::newRow("stopped file") << b6 << false << "Stopped (file)" << "statusStop.png" << "Restart" << 1;
        // Bit 13 affects the button only: it offers a restart but adds no state text and no
        // picture.
        QTest::newRow("restart offered") << b13 << true << "" << "" << "Restart" << 1;
        // The file mark is appended whatever the state is, so with no state its leading space
        // remains.
        QTest::newRow("nothing, file") << 0u << false << " (file)" << "" << "" << -1;
    }

    void stateOfTheStatusWord()
    {
        QFETCH(quint32, status);
        QFETCH(bool, connected);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        QFETCH(QString, button);
        QFETCH(int, argument);
        QCOMPARE(LoggerState::Text(status, connected), text);
        QCOMPARE(LoggerState::PictureStyleSheet(status),
                 picture.isEmpty() ? QString() : QStringLiteral("image: url(:/Pictures/%1)").arg(picture));
        // Button text and argument both come from this one action, so they cannot disagree for the
        // same status word.
        const LoggerState::StartStop action = LoggerState::StartStopOf(status);
        QCOMPARE(LoggerState::StartStopText(action), button);
        QCOMPARE(LoggerState::StartStopArgument(action), argument);
    }

    void alarmReachedOnEitherMeasuredChannel()
    {
        // The low byte holds the enabled levels and the high byte the reached ones, so 0x000F is
        // no alarm while 0x0100 is.
        QVERIFY(!LoggerState::InAlarm(0x000F, 0x0000, 2)); // levels enabled, none reached
        QVERIFY(LoggerState::InAlarm(0x0100, 0x0000, 1));
        QVERIFY(LoggerState::InAlarm(0x0000, 0x0800, 2));
        QVERIFY(!LoggerState::InAlarm(0x0000, 0x0800, 1)); // a one-channel record has no second
    }

    // --- production options

    void productionDeviceTypeRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("turnOffKept");
        // A name of the second brand is stored as its p1 counterpart: Wd1Lcd becomes p1Lcd.
        QTest::newRow("second brand LCD") << "Wd1Lcd" << "p1Lcd" << true;
        QTest::newRow("p1") << "p1" << "p1" << true;
        QTest::newRow("second brand Ri") << "Wd1Ri" << "p1Ri" << true;
        QTest::newRow("p1LcdRi") << "p1LcdRi" << "p1LcdRi" << true;
        // Names outside the p1, p1Lcd, p1Ri and p1LcdRi rows above lose the turn-off bit but keep
        // their spelling.
        QTest::newRow("p2") << "p2" << "p2" << false;
        QTest::newRow("p1RiH") << "p1RiH" << "p1RiH" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void productionDeviceTypeRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(bool, turnOffKept);
        AppSettings settings;
        settings.prodDeviceName = name;
        // With every bit set at first, a change to any bit other than the turn-off one would show
        // in the last comparison.
        settings.prodStatus = 0xFFFFFFFFu;
        // The rule changes the settings in place, both name and status, and returns whether the
        // turn-off bit was kept.
        QCOMPARE(ProductionOptions::ApplyDeviceTypeRule(settings), turnOffKept);
        QCOMPARE(settings.prodDeviceName, stored);
        const quint32 turnOff = 1u << ProductionOptions::TurnOffLoggerBit;
        QCOMPARE(settings.prodStatus, turnOffKept ? 0xFFFFFFFFu : 0xFFFFFFFFu & ~turnOff);
    }

    void productionDeviceTypeIndexIsExact()
    {
        QCOMPARE(ProductionOptions::DeviceTypeIndex(QStringLiteral("p1LcdKi")), 2);
        QCOMPARE(ProductionOptions::DeviceTypeIndex(QStringLiteral("p2")), 4);
        // The start of a listed name is no match: p1LcdKi has index 2, but p1Lcd gives -1. Case
        // counts too, so P1 is unknown while p1 is a different name.
        QCOMPARE(ProductionOptions::DeviceTypeIndex(QStringLiteral("p1Lcd")), -1);
        QCOMPARE(ProductionOptions::DeviceTypeIndex(QStringLiteral("P1")), -1);
    }

    // --- tree rows

    void channelRowsByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "" << QStringList { "|intTemp." };
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "" << QStringList { "|intTemp." };
        // The device name decides on the second channel, not the model alone: p1LcdRiH adds
        // humidity, p1LcdRiL light and p1HT the ambient temperature.
        QTest::newRow("p1LcdRi humidity") << int(Model::P1LcdRi) << "p1LcdRiH" << QStringList { "|intTemp.", "|intHum." };
        QTest::newRow("p1LcdRi light") << int(Model::P1LcdRi) << "p1LcdRiL" << QStringList { "|intTemp.", "|intLight" };
        QTest::newRow("p1Ri humidity") << int(Model::P1Ri) << "p1RiH" << QStringList { "|intTemp.", "|intHum." };
        QTest::newRow("p1Ri high temperature") << int(Model::P1Ri) << "p1HT" << QStringList { "|intTemp.", "|ambient T." };
        QTest::newRow("Tuvo") << int(Model::Tuvo) << "" << QStringList { "|intTemp.", "|extTemp." };
    }

    void channelRowsByModel()
    {
        QFETCH(int, model);
        QFETCH(QString, deviceName);
        QFETCH(QStringList, children);
        CDataFileBuilder builder(Model(model), deviceName);
        builder.SetSerial(QStringLiteral("1S000042"));
        LoadedRecord record(builder);
        const LoggerView::Item item = LoggerView::TreeItem(record.entry, false);
        QCOMPARE(item.row.text1, QStringLiteral("1S000042"));
        // Compared with the entry's own name rather than the column, as some rows leave the device
        // name to the builder.
        QCOMPARE(item.row.text0, record.entry.m_deviceName);
        QCOMPARE(Texts(item.children), children);
        for (const LoggerView::Row& row : item.children)
            QVERIFY(row.checkable && row.checked);
        // No samples, no LEDs.
        QCOMPARE(item.row.ledColumn, -1);
    }

    void ledsShowTheReachedLevelsOfEachChannel()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        // The values alternate between the channels: 20.0 and 21.0 are temperatures, 50.0 and 51.0
        // humidities. Samples are needed here because a record without them shows no LEDs.
        builder.SetValues({ 20.0, 50.0, 21.0, 51.0 });
        builder.P1LcdRi().Channel().SetAlarmStatus(0x01);  // HH on temperature
        builder.P1LcdRi().IntHum().SetAlarmStatus(0x08);   // LL on humidity
        LoadedRecord record(builder);
        const LoggerView::Item item = LoggerView::TreeItem(record.entry, false);
        QCOMPARE(item.row.ledColumn, 2);
        // The record's row gathers the levels of both channels: 0x01 from temperature and 0x08
        // from humidity give 0x09. The child rows below keep their own.
        QCOMPARE(item.row.ledState, quint8(0x09));
        QCOMPARE(item.children.at(0).ledState, quint8(0x01));
        QCOMPARE(item.children.at(1).ledState, quint8(0x08));
    }

    void highTemperatureAmbientRowFollowsItsChannelFlag()
    {
        CDataFileBuilder builder(Model::P1Ri, QStringLiteral("p1HT"));
        LoadedRecord record(builder);
        QVERIFY(LoggerView::IsHighTemperature(record.entry));
        // The two flags are set to opposite values so that each row can be matched to its own
        // flag; with equal values a mix-up would go unnoticed.
        record.entry.m_channelPresent[0] = false;
        record.entry.m_channelPresent[1] = true;
        const LoggerView::Item item = LoggerView::TreeItem(record.entry, false);
        QVERIFY(!item.children.at(0).checked);
        QVERIFY(item.children.at(1).checked);
    }

    void tripRecordingListsItsTripsInWynMode()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        // Has to be set before LoadedRecord is made, since its constructor builds and parses the
        // bytes.
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        LoadedRecord record(builder);
        auto* model = static_cast<Cp1LcdRi*>(record.model.object.get());
        TripRecord trip;
        trip.number = 1;
        trip.count = 12;
        trip.alarmState = 0x0201; // H reached
        TripRecord empty;
        empty.number = 2;
        // The trips are placed on the model after loading. The entry sees them because the model
        // is attached to it.
        model->m_trips = { trip, empty };

        const LoggerView::Item trips = LoggerView::TreeItem(record.entry, true);
        QCOMPARE(Texts(trips.children), QStringList({ "1|", "2|" }));
        // The record's own row shows no LED in this mode, although trip 1 reached a level; each
        // trip carries its own.
        QCOMPARE(trips.row.ledColumn, -1);
        QCOMPARE(trips.children.at(0).ledColumn, 1);
        // The LED state is the high byte of the alarm state: 0x0201 gives 0x02.
        QCOMPARE(trips.children.at(0).ledState, quint8(0x02));
        QCOMPARE(trips.children.at(1).ledColumn, -1); // an empty trip shows no LED
        QVERIFY(!trips.children.at(0).checkable);

        // Without the WYN mode the same record shows its channels.
        QCOMPARE(Texts(LoggerView::TreeItem(record.entry, false).children), QStringList { "|intTemp." });
    }

    void p2RecordIsOneRow()
    {
        // No model is attached here: the entry gets only its model code and the matching device
        // code in the internal structure. The tree call below also asks for the WYN mode, and the
        // record still stays a single row.
        LoggerEntry entry;
        entry.m_modelCode = LoggerInternalStruct::kModelCode;
        entry.m_loggerInternalStruct.SetDeviceCode(LoggerInternalStruct::kModelCode);
        const LoggerView::Item item = LoggerView::TreeItem(entry, true);
        QCOMPARE(item.row.text0, QStringLiteral("p2"));
        QVERIFY(item.row.text1.isEmpty());
        QCOMPARE(item.row.ledColumn, -1);
        QVERIFY(item.children.isEmpty());
    }

    void secondAlarmWordOfTheBoxLogger()
    {
        LoggerEntry entry;
        // Slots 1 and 2 get different words, so the result tells which slot was read: Tuvo uses
        // slot 1, and p1Ri slot 2.
        entry.m_alarm[1].levelFlags = 0x0100;
        entry.m_alarm[2].levelFlags = 0x0200;
        entry.m_modelCode = CTuvo::kModelCode;
        QCOMPARE(LoggerView::SecondAlarmWord(entry), quint16(0x0100));
        entry.m_modelCode = Cp1Ri::kModelCode;
        QCOMPARE(LoggerView::SecondAlarmWord(entry), quint16(0x0200));
    }
};

// Unlike the guiless variant, QTEST_MAIN creates an application object with GUI support when the
// build links those modules. The moc file follows the class because its Q_OBJECT stands in this
// source file.
QTEST_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
