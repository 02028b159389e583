/*
 * Drives the production procedure, with its real steps, against one simulated logger and checks
 * the results, messages, files and log rows it leaves. Line stands in for the window: it overrides
 * the procedure's hooks, answers from plain fields a test sets beforehand and notes requests in
 * calls and info. A typical test builds a Line with MakeLine(), fills its settings, calls Run()
 * and then reads m_state and m_results. Others set m_state by hand and call Tick() to look at one
 * step. A fixed clock underlies the expected file names and clock differences, so it has to be set
 * before a run starts.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "calibration/productionlog.h"
#include "calibration/productionoptions.h"
#include "calibration/productionprocedure.h"
#include "calibration/productionsteps.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/pluggedlogger.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using PO = ProductionOptions;
using Model = CDataFileBuilder::Model;
namespace Steps = ProductionSteps;

namespace {
// Expected names are written out from this moment: it gives the stamp 20260312_143100 and the year
// 2026 in the log's name. Changing it means changing those literals too.
const QDateTime kNow(QDate(2026, 3, 12), QTime(14, 31, 0));

// The procedure with its real steps on one plugged-in logger; the window's part answers as
// the test says and records what it was asked.
class Line : public ProductionProcedure
{
public:
    // The base is constructed before the settings member, so at that point the pointer is only an
    // address; the values are filled in by the body below.
    explicit Line(std::unique_ptr<PluggedLogger> logger) : ProductionProcedure(&settings), plugged(std::move(logger))
    {
        settings.csvSepIndex = 1;
        settings.prodPath = folder.path();
        settings.prodSerial = QStringLiteral("LSG30042");
        // The device type is taken from the logger's own model, so a test that does not care about
        // the type gets a matching one. Tests of a mismatch overwrite it after construction.
        settings.prodDeviceName = PluggedLogger::Label(plugged->entry.m_modelCode);
        // Code 17 goes with more than one device type name, as the deviceTypeMatch rows show, so
        // one of them is fixed here.
        if (plugged->entry.m_modelCode == 17)
            settings.prodDeviceName = QStringLiteral("p1LcdKi");
        plugged->model->SetSettings(&settings);
        plugged->entry.m_connected = true;
    }

    // Declared before plugged and therefore destroyed after it: the logger's model was handed this
    // object's address and must not outlive it.
    AppSettings settings;
    QTemporaryDir folder;
    std::unique_ptr<PluggedLogger> plugged;
    bool present = true;
    QStringList info;
    QStringList calls;
    QString checkTime;
    bool versionMatches = true;
    CalibrationState calibration = CalibrationState::Found;
    bool refreshPending = false;
    bool configures = true;
    bool keptTemplate = false;
    QString staged;
    // The position insert in a file name puts the column first, so these values appear as (3,7,2),
    // not (7,3,2).
    int row = 7, column = 3, level = 2;

    LoggerEntry& Record() { return plugged->entry; }
    CSimLoggerDrive& Drive() { return *plugged->drive; }
    // ORs the bit in, so options set earlier stay on. Tests that assign prodStatus directly
    // replace the whole set instead.
    void On(int bit) { settings.prodStatus |= PO::Mask(bit); }
    // One run from its start, with the options given set after step 1 (it clears the one-run
    // options); ticks until it ends or waits for longer than the test allows.
    void Run(QList<int> options, int maxTicks = 300)
    {
        // Added to whatever the test has already put in prodStatus. Options assigned before Run()
        // are therefore on during step 1, while those passed as arguments are not.
        settings.prodStatus |= PO::Mask(PO::StressTestEnable);
        Process(1);
        for (int bit : options)
            On(bit);
        // State 0 is where a finished run rests, whether it passed or failed. The tick limit keeps
        // a run that waits for an answer from hanging the test: templateAndConfiguration() uses it
        // to stop in state 850 after at most 60 ticks.
        for (int i = 0; i < maxTicks && m_state != 0 && m_state != 1010; ++i)
            Tick();
    }
    QString LastInfo() const { return info.isEmpty() ? QString() : info.last(); }
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    // Gives the log's rows without its first line. A missing log and a log holding just that first
    // line both give an empty list, so an empty result means that no run was recorded.
    QStringList LogRows() const
    {
        QFile file(ProductionLog::FileName(folder.path(), 2026));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1);
    }

protected:
    // This and CurrentRecord() follow the same flag, so the procedure never sees a count of one
    // together with a null record.
    int LoggerCount() const override { return present ? 1 : 0; }
    LoggerEntry* CurrentRecord() override { return present ? &plugged->entry : nullptr; }
    int SelectedTemplate() const override { return -1; }
    void SetProdInfo(const QString& text) override { info << text; }
    void UpdateTemplateTab(int) override {}
    void NextProdCalPosition() override {}
    void ConfigurationDone(bool) override {}
    void RequestRefresh() override { calls << QStringLiteral("refresh"); }
    // Reports success without storing anything; tests read the changed values straight from
    // settings.
    bool SaveSettings(QString*) override { return true; }

    bool ExportTable(const QString& path) override { return Touch(path); }
    // The name is fixed, without serial or time, which is why copies() expects a plain report.pdf
    // among the stamped files.
    bool SavePdfReport(const QString& folderPath) override { return Touch(folderPath + QStringLiteral("/report.pdf")); }
    bool SaveGraphJpg(const QString& path) override { return Touch(path); }
    bool FirmwareVersionMatches() override { return versionMatches; }
    void GetCalPosition(int& r, int& c, int& l) override
    {
        r = row;
        c = column;
        l = level;
    }
    // Notes the request and leaves the logger as it was, so version() can tell from calls whether
    // an upgrade was asked for.
    void UpgradeFirmware(LoggerEntry&, const QString& file) override { calls << QStringLiteral("upgrade ") + file; }
    void SetConfSerial(const QString& serial) override { calls << QStringLiteral("serial ") + serial; }
    void SetCheckTimeText(const QString& text) override { checkTime = text; }
    bool RefreshPending() override { return refreshPending; }
    void RequestCalibration() override { calls << QStringLiteral("get calibration"); }
    // Ignores the serial and returns the state the test chose. Setting it to Pending holds the run
    // in its waiting step until the test changes it.
    CalibrationState Calibration(const QString&) override { return calibration; }
    bool SetCalibration() override
    {
        calls << QStringLiteral("set calibration");
        return true;
    }
    void RequestCalibrationDates(const QString& serial) override { calls << QStringLiteral("dates ") + serial; }
    // The request is noted even when configures is false, so calls shows that configuring was
    // tried and not that it succeeded.
    bool ConfigureLogger(bool keepTemplate) override
    {
        calls << QStringLiteral("configure");
        keptTemplate = keepTemplate;
        return configures;
    }
    QString StagedTemplatePath() override { return staged; }

private:
    // Creates a one-byte file in place of a real export. It returns false when the file cannot be
    // opened, for instance in a folder that does not exist, so the procedure sees a genuine write
    // failure.
    static bool Touch(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }
};

// The firmware has to suit the model in the builder: Tuvo gets its own, and the other models share
// the P1 one. The behaviour argument sets what the simulated logger reports, such as its
// temperature or clock error.
std::unique_ptr<Line> MakeLine(CDataFileBuilder builder, const CSimLoggerDrive::Behaviour& firmware = {})
{
    auto line = std::make_unique<Line>(std::make_unique<PluggedLogger>(builder));
    const bool box = builder.GetModel() == Model::Tuvo;
    line->Drive().PlayFirmware(box ? CSimLoggerDrive::Firmware::Tuvo : CSimLoggerDrive::Firmware::P1, firmware);
    return line;
}

// Short form for tests that need some recorded values but no special firmware behaviour. The three
// readings keep the recording from being empty, a case emptyRecordingGivesNoCopy() covers
// separately.
std::unique_ptr<Line> MakeLine(Model model, const QString& serial = QStringLiteral("SN-42"))
{
    return MakeLine(CDataFileBuilder(model).SetSerial(serial).SetValues({ 20.0, 21.0, 22.0 }));
}

// Returns an empty string when no dialog was shown, so a data row can expect "no warning" by
// giving an empty text.
QString WarningText(const CFakeDialogService& dialogs)
{
    return dialogs.messages.isEmpty() ? QString() : dialogs.messages.last().text;
}
} // namespace

class TestProductionSteps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row inherits
    // the clock or the simulated drives of the one before. Real drives are switched off so that
    // hardware on the machine cannot affect a result.
    void init()
    {
        CClock::SetNow(kNow);
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }
    // Takes the fixed time away again, also after a failed check, because Qt Test calls it in
    // either case.
    void cleanup() { CClock::Reset(); }

    // ---- the rules, without a run

    void deviceTypeMatch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("matches");
        QTest::newRow("p1Lcd as a template arms it") << 17 << "p1Lcd" << true;
        QTest::newRow("p1Lcd as p1LcdKi") << 17 << "p1LcdKi" << true;
        QTest::newRow("p1Lcd as Vintor") << 17 << "Vintor" << true;
        // p1LcdRi begins with p1Lcd, so a bare prefix comparison would accept it here. This row
        // and the p1LcdRi one below keep the two models apart.
        QTest::newRow("p1Lcd not as p1LcdRi") << 17 << "p1LcdRi" << false;
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << true;
        QTest::newRow("p1LcdRi not as p1Ri") << 18 << "p1Ri" << false;
        QTest::newRow("p1Ri as any p1 name") << 16 << "p1RiH" << true;
        QTest::newRow("p1Ri as VintorRi") << 16 << "VintorRi" << true;
        QTest::newRow("case counts") << 16 << "P1Ri" << false;
        // Code 33 is refused even under its own name, which is why a Tuvo in deviceTypeMismatch()
        // ends the run with an error.
        QTest::newRow("Tuvo never") << 33 << "Tuvo" << false;
    }
    void deviceTypeMatch()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        QFETCH(bool, matches);
        QCOMPARE(Steps::Matches(code, type), matches);
    }

    void fileNames()
    {
        const QString folder = QStringLiteral("/data/prod");
        QCOMPARE(Steps::FileName(folder, QStringLiteral("LSE30042"), kNow, QStringLiteral(".txt")),
                 QStringLiteral("/data/prod/LSE30042_20260312_143100.txt"));
        // The position insert goes between the time stamp and the extension, and its arguments are
        // written in the order given: 3, 7, 2 becomes _10x24_(3,7,2).
        QCOMPARE(Steps::FileName(folder, QStringLiteral("LSE30042"), kNow, QStringLiteral(".pmd"),
                                 Steps::CalPositionInsert(3, 7, 2)),
                 QStringLiteral("/data/prod/LSE30042_20260312_143100_10x24_(3,7,2).pmd"));
        QCOMPARE(Steps::LoggerPdfCopyName(folder, QStringLiteral("LSE30042"), kNow),
                 QStringLiteral("/data/prod/LSE30042_logger_20260312_143100.pdf"));
        // A scanned serial never leads out of the production folder.
        const QString escaped = Steps::FileName(folder, QStringLiteral("../../etc/x"), kNow, QStringLiteral(".pmd"));
        // The name must start in the folder, and what follows the folder and its slash must hold
        // no further slash. Together these rule out both climbing up and landing in a subfolder.
        QVERIFY(escaped.startsWith(folder + QLatin1Char('/')));
        QVERIFY(!escaped.mid(folder.size() + 1).contains(QLatin1Char('/')));
        // Without a serial there is no name at all, so callers have to treat an empty result as
        // "do not write".
        QVERIFY(Steps::FileName(folder, QString(), kNow, QStringLiteral(".pmd")).isEmpty());
    }

    void limits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("decimal");
        QTest::newRow("number") << "25" << 25 << 25.0;
        // The integer form does not cut the text down to -2: text that is not a whole number
        // counts as unreadable and gives 0.
        QTest::newRow("negative decimal") << "-2.5" << 0 << -2.5;
        QTest::newRow("blanks around") << " 7 " << 7 << 7.0;
        // Unreadable text gives 0 and no error. As a minimum, 0 lets any count pass; as a maximum,
        // it rejects a count of 1. The "x" limits in counters_data() rely on both effects.
        QTest::newRow("not a number") << "abc" << 0 << 0.0;
        QTest::newRow("empty") << "" << 0 << 0.0;
    }
    void limits()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(double, decimal);
        QCOMPARE(Steps::IntegerLimit(text), integer);
        QCOMPARE(Steps::DecimalLimit(text), decimal);
    }

    void stressTest_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("serialOnly");
        QTest::addColumn<bool>("stress");
        // Description and serial must both fit. With serialOnly set the serial decides alone, so
        // "Lab" with LSE30000 passes there and fails without it.
        QTest::newRow("both") << "Stress run" << "LSE30000" << false << true;
        QTest::newRow("description only") << "Stress run" << "LSE30001" << false << false;
        QTest::newRow("serial only") << "Lab" << "LSE30000" << false << false;
        QTest::newRow("serial only for p1Ri") << "Lab" << "LSE30000" << true << true;
        QTest::newRow("case counts") << "stress" << "LSE30000" << false << false;
    }
    void stressTest()
    {
        QFETCH(QString, description);
        QFETCH(QString, serial);
        QFETCH(bool, serialOnly);
        QFETCH(bool, stress);
        QCOMPARE(Steps::IsStressTest(description, serial, serialOnly), stress);
    }

    // The run checks the logger's clock against the wall clock every logger runs on.
    void zoneNow()
    {
        // Derived from kNow instead of being written out, so the test holds whatever time zone the
        // machine is in.
        const QDateTime utc = kNow.toUTC();
        // Tokyo is UTC+9 all year.
        const QDateTime tokyo = CLoggerClock::WallClockAt(QStringLiteral("Asia/Tokyo"), utc, kNow);
        // Only the time of day is compared, since QTime wraps at midnight: 16:00 UTC plus nine
        // hours is 01:00, on a date this check leaves out.
        QCOMPARE(tokyo.time(), utc.time().addSecs(9 * 3600));
        // An unknown zone, like the empty one below, falls back to the local time passed as the
        // last argument, so a logger without a usable zone is checked against that.
        QCOMPARE(CLoggerClock::WallClockAt(QStringLiteral("Nowhere/City"), utc, kNow), kNow);
        QCOMPARE(CLoggerClock::WallClockAt(QString(), utc, kNow), kNow);
    }

    // ---- the steps in a run

    void counters_data()
    {
        // Model and option travel as int, a type Qt Test columns accept without registration, and
        // are cast back in the test.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("passes");
        // Equality passes in all three checks: 10 records meet a minimum of 10, and 3 resets meet
        // a maximum of 3. The neighbouring rows move one step past the limit.
        QTest::newRow("200 count = limit") << int(Model::P1LcdRi) << int(PO::CheckNbRecMin) << 10 << "10" << true;
        QTest::newRow("200 count below") << int(Model::P1LcdRi) << int(PO::CheckNbRecMin) << 9 << "10" << false;
        // Passes although 5 is asked for: the test stores no battery level on a p1Lcd, and the run
        // must not report a low battery for it.
        QTest::newRow("205 p1Lcd, limit 5") << int(Model::P1Lcd) << int(PO::CheckBattMin) << 0 << "5" << true;
        QTest::newRow("205 p1LcdRi below") << int(Model::P1LcdRi) << int(PO::CheckBattMin) << 4 << "5" << false;
        QTest::newRow("205 p1Ri at limit") << int(Model::P1Ri) << int(PO::CheckBattMin) << 5 << "5" << true;
        QTest::newRow("205 limit not a number") << int(Model::P1LcdRi) << int(PO::CheckBattMin) << 0 << "x" << true;
        QTest::newRow("210 resets = limit") << int(Model::P1LcdRi) << int(PO::CheckNbReset) << 3 << "3" << true;
        QTest::newRow("210 resets above") << int(Model::P1Ri) << int(PO::CheckNbReset) << 4 << "3" << false;
        QTest::newRow("210 p1Lcd above") << int(Model::P1Lcd) << int(PO::CheckNbReset) << 1 << "x" << false;
    }
    void counters()
    {
        QFETCH(int, model);
        QFETCH(int, option);
        QFETCH(int, value);
        QFETCH(QString, limit);
        QFETCH(bool, passes);
        auto line = MakeLine(Model(model));
        LoggerEntry& r = line->Record();
        // Puts the value where the model under test keeps it. ModelAs() gives null for other
        // models, so at most one branch per option takes effect.
        switch (option) {
        // Used without a null check because both CheckNbRecMin rows are p1LcdRi; a row with
        // another model would need one.
        case PO::CheckNbRecMin: r.ModelAs<Cp1LcdRi>()->Pemto.SetNbRecords(quint16(value)); break;
        case PO::CheckBattMin:
            if (r.ModelAs<Cp1LcdRi>())
                r.ModelAs<Cp1LcdRi>()->Pemto.SetBattLevel(quint8(value));
            if (r.ModelAs<Cp1Ri>())
                r.ModelAs<Cp1Ri>()->Pemto.SetBattLevel(quint16(value));
            break;
        case PO::CheckNbReset:
            if (r.ModelAs<Cp1LcdRi>())
                r.ModelAs<Cp1LcdRi>()->Pemto.SetU8<P1LcdRiConfigBlock::kNbReset>(quint8(value));
            if (r.ModelAs<Cp1Ri>())
                r.ModelAs<Cp1Ri>()->Pemto.SetU8<P1RiConfigBlock::kNbReset>(quint8(value));
            if (r.ModelAs<Cp1Lcd>())
                r.ModelAs<Cp1Lcd>()->Pemto.SetConfig308(quint8(value));
            break;
        default: break;
        }
        // One text serves as all three limits, which does no harm because each row switches on a
        // single check.
        line->settings.prodNbRecMin = line->settings.prodBattMin = line->settings.prodNbReset = limit;
        line->Run({ option });
        // A failed check still lets the run reach its end. Failure shows in m_results and the last
        // info line, not in the state.
        QCOMPARE(line->m_state, 0);
        QCOMPARE(line->m_results.error, !passes);
        QCOMPARE(line->LastInfo().startsWith(QLatin1String("Done...")), passes);
        if (option == PO::CheckNbRecMin)
            QCOMPARE(line->m_results.notEnoughData, !passes);
        if (option == PO::CheckBattMin)
            QCOMPARE(line->m_results.lowBattery, !passes);
        // The count is kept only when it breaks the limit: 4 resets against 3 gives 4, while 3
        // against 3 leaves 0.
        if (option == PO::CheckNbReset)
            QCOMPARE(line->m_results.resetCount, passes ? 0 : value);
    }

    // The second brand's device type is produced as the first brand's, and stored so.
    void stopWithSecondBrandName()
    {
        auto line = MakeLine(Model::P1Lcd);
        line->settings.prodDeviceName = QStringLiteral("Wd1LcdKi");
        line->settings.prodStatus = PO::Mask(PO::StopLogger);
        line->Run({});
        // The settings themselves are rewritten, so the first brand's name is what later runs and
        // the info line below use.
        QCOMPARE(line->settings.prodDeviceName, QStringLiteral("p1LcdKi"));
        QVERIFY(line->info.contains(QStringLiteral("Stop p1LcdKi...")));
        // The stop command has to be the first thing sent. value(0) gives an empty string if
        // nothing was sent, so the comparison fails instead of reading past the list.
        QCOMPARE(line->Drive().CommandHistory().value(0), QStringLiteral(".2000"));
        QVERIFY(line->LastInfo().startsWith(QLatin1String("Done...")));
        // Step 10 took the serial from the logger.
        QCOMPARE(line->LogRows().size(), 1);
    }

    // A logger the device type does not produce ends the run with a row, instead of waiting.
    void deviceTypeMismatch_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("option");
        QTest::newRow("Tuvo, stop") << int(Model::Tuvo) << "p1LcdRi" << int(PO::StopLogger);
        QTest::newRow("p1LcdRi as p1Ri, stop") << int(Model::P1LcdRi) << "p1Ri" << int(PO::StopLogger);
        QTest::newRow("p1LcdRi as p1Ri, template") << int(Model::P1LcdRi) << "p1Ri" << int(PO::Configure);
    }
    void deviceTypeMismatch()
    {
        QFETCH(int, model);
        QFETCH(QString, type);
        QFETCH(int, option);
        auto line = MakeLine(Model(model));
        // A template of the logger's own model.
        const QString templatePath = line->folder.filePath(QStringLiteral("template.tpl"));
        // With a template of the right model, the device type is the one thing that can fail the
        // template row; a foreign template ends the run differently, see templateOfAnotherModel().
        TestEnv::WriteFile(templatePath, CDataFileBuilder(Model(model)).Build());
        line->settings.prodTemplate = templatePath;
        line->settings.prodDeviceName = type;
        line->settings.prodStatus = PO::Mask(option);
        line->Run({});
        QCOMPARE(line->m_state, 0);
        QVERIFY(line->m_results.error);
        const QString text = QStringLiteral("ERROR: Device type ") + type + QStringLiteral(" does not match the logger");
        // Compares just the beginning, leaving the rest of the message free, and prints the actual
        // text when it fails, which startsWith() would not.
        QCOMPARE(line->LastInfo().left(text.size()), text);
        QCOMPARE(line->LogRows().size(), 1);
        QVERIFY(line->LogRows().first().contains(text));
    }

    void sensorOutOfLimits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<QString>("warning");
        // The p1Ri warning carries a second line that the p1Lcd and p1LcdRi warnings do not have,
        // so the texts cannot be shared between models.
        QTest::newRow("p1Ri temperature") << int(Model::P1Ri) << 41.5 << 40.0
                                          << QStringLiteral("Temperature ERROR = 41.5°C\nThis logger is not configured !!!");
        QTest::newRow("p1Lcd temperature") << int(Model::P1Lcd) << -1.0 << 40.0 << QStringLiteral("Temperature ERROR = -1°C");
        QTest::newRow("p1LcdRi humidity") << int(Model::P1LcdRi) << 21.0 << 91.0 << QStringLiteral("Humidity ERROR = 91%");
        QTest::newRow("p1LcdRi in limits") << int(Model::P1LcdRi) << 21.0 << 40.0 << QString();
    }
    void sensorOutOfLimits()
    {
        QFETCH(int, model);
        QFETCH(double, temperature);
        QFETCH(double, humidity);
        QFETCH(QString, warning);
        CFakeDialogService dialogs;
        CSimLoggerDrive::Behaviour firmware;
        firmware.temperature = temperature;
        // A p1Lcd reports no humidity, so the 40.0 in its row plays no part.
        firmware.hasHumidity = model != int(Model::P1Lcd);
        firmware.humidity = humidity;
        auto line = MakeLine(CDataFileBuilder(Model(model)).SetSerial(QStringLiteral("S-1")).SetValues({ 20.0 }), firmware);
        // ORs the bit into the present value, so the other bits set by the builder survive.
        if (line->Record().ModelAs<Cp1LcdRi>())
            line->Record().ModelAs<Cp1LcdRi>()->Pemto.SetU8<11>(line->Record().ModelAs<Cp1LcdRi>()->Pemto.U8<11>() | 0x04);
        // The limits are 0 to 40 and 10 to 90. Each failing row breaks exactly one of them, for
        // example 41.5 against 40, so the warning names a single cause.
        line->settings.prodTempMin = QStringLiteral("0");
        line->settings.prodTempMax = QStringLiteral("40");
        line->settings.prodHumMin = QStringLiteral("10");
        line->settings.prodHumMax = QStringLiteral("90");
        line->settings.prodStatus = PO::Mask(PO::ReadSensor);
        // Gives the run a logger answer to read. clockNotReadable() leaves this call out, and its
        // clock check fails.
        line->Drive().WriteAnswer();
        line->Run({});
        QCOMPARE(WarningText(dialogs), warning);
        QCOMPARE(line->m_results.error, !warning.isEmpty());
        // The reading is stored even when it is out of limits, so the result shows the value that
        // failed.
        QCOMPARE(line->m_results.temperature, temperature);
        if (!warning.isEmpty())
            QCOMPARE(dialogs.messages.last().title, ProgramTitle());
        // The reading's clock became the record's download time.
        const QString clock = QStringLiteral("dd/MM/yy hh:mm:ss");
        // Compared as text down to the second, so a difference in milliseconds does not matter.
        QCOMPARE(line->Record().m_downloadTime.toString(clock), line->Drive().LoggerClock().toString(clock));
    }

    void clockCheck_data()
    {
        QTest::addColumn<qint64>("loggerAhead");
        QTest::addColumn<bool>("passes");
        // The tolerance is exclusive and the same both ways: a difference of 599 s passes and 600
        // s fails.
        QTest::newRow("599 s behind") << qint64(-599) << true;
        QTest::newRow("599 s ahead") << qint64(599) << true;
        QTest::newRow("600 s behind") << qint64(-600) << false;
        QTest::newRow("600 s ahead") << qint64(600) << false;
    }
    void clockCheck()
    {
        QFETCH(qint64, loggerAhead);
        QFETCH(bool, passes);
        CFakeDialogService dialogs;
        CSimLoggerDrive::Behaviour firmware;
        firmware.clockErrorSecs = loggerAhead;
        auto line = MakeLine(CDataFileBuilder(Model::P1LcdRi).SetSerial(QStringLiteral("S-2")).SetValues({ 20.0 }), firmware);
        line->Drive().WriteAnswer();
        // A clock read before the run does not count: the step reads its own.
        line->Record().m_downloadTime = kNow;
        line->Run({ PO::CheckTime });
        const QString loggerTime = kNow.addSecs(loggerAhead).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        // The difference is shown as wall clock minus logger clock, hence the minus sign. A logger
        // 600 s behind reads 14:21:00 and is reported as 600s; one ahead is reported as -600s.
        const QString text = QStringLiteral("%1, %2s").arg(loggerTime).arg(-loggerAhead);
        // The text is shown whether the check passes or not, unlike the dialog, which appears only
        // on failure.
        QCOMPARE(line->checkTime, text);
        QCOMPARE(line->m_results.clockError, !passes);
        QCOMPARE(line->m_results.error, !passes);
        if (passes) {
            QVERIFY(dialogs.messages.isEmpty());
        } else {
            QCOMPARE(WarningText(dialogs),
                     QStringLiteral("Logger's Date and Time=%1\nis wrong: %2sec.").arg(loggerTime).arg(-loggerAhead));
            QVERIFY(line->LastInfo().endsWith(text));
        }
    }

    void clockNotReadable()
    {
        CFakeDialogService dialogs;
        auto line = MakeLine(Model::P1Ri);
        line->Record().m_downloadTime = kNow; // from the detection, not from this run
        line->Run({ PO::CheckTime });
        // The old time equals kNow, a difference of 0 s, and would pass if it were used. An
        // unreadable clock must count as an error instead.
        QVERIFY(line->m_results.clockError);
        QVERIFY(line->LastInfo().startsWith(QLatin1String("ERROR...")));
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void version_data()
    {
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("versionError");
        QTest::newRow("equal") << true << true << false << false;
        // A difference that leads to an upgrade is not recorded as a version error; it becomes one
        // when the upgrade option is off.
        QTest::newRow("differ, upgrade") << false << true << true << false;
        QTest::newRow("differ, no upgrade") << false << false << false << true;
    }
    void version()
    {
        QFETCH(bool, matches);
        QFETCH(bool, upgrade);
        QFETCH(bool, upgraded);
        QFETCH(bool, versionError);
        auto line = MakeLine(Model::P1LcdRi);
        line->versionMatches = matches;
        line->settings.prodFirmwarePath = QStringLiteral("/fw/image.pmf");
        line->settings.prodStatus = upgrade ? PO::Mask(PO::UpgradeFirmware) : 0;
        line->Run({ PO::CheckVersion });
        QCOMPARE(line->calls.contains(QStringLiteral("upgrade /fw/image.pmf")), upgraded);
        QCOMPARE(line->m_results.versionError, versionError);
        // The info line reports any difference, even in the row where the upgrade follows and
        // versionError stays false.
        QCOMPARE(line->info.contains(QStringLiteral("Check Version: ERROR")), !matches);
    }

    // A stress-test logger's copy carries the production serial and ends now.
    void stressTestCopy()
    {
        CSimLoggerDrive::Behaviour firmware;
        // With the logger an hour behind, a copy stamped by its clock would end in 133100. The
        // expected 143100 and the download time checked below prove that the present time was
        // used.
        firmware.clockErrorSecs = -3600;
        auto line = MakeLine(CDataFileBuilder(Model::P1Lcd)
                                 .SetSerial(QStringLiteral("LSE30000"))
                                 .SetDescription(QStringLiteral("Stress 1"))
                                 .SetValues({ 20.0, 20.5, 21.0 }),
                             firmware);
        line->Drive().WriteAnswer();
        line->settings.prodStatus = PO::Mask(PO::SerialNumber);
        // Differs from the logger's own LSE30000, so the name and contents of the copy show which
        // serial was taken.
        line->settings.prodSerial = QStringLiteral("LSG31234");
        line->Run({ PO::SavePmd });
        QVERIFY2(!line->m_results.error, qPrintable(line->LastInfo()));
        QCOMPARE(line->Files().filter(QStringLiteral(".pmd")),
                 QStringList { QStringLiteral("LSG31234_20260312_143100.pmd") });
        P1LcdConfigBlock copy;
        // Reads the written copy back, because the file name alone would not prove that the serial
        // inside was replaced as well.
        copy.FromByteArray(TestEnv::ReadFile(line->folder.filePath(QStringLiteral("LSG31234_20260312_143100.pmd"))));
        QCOMPARE(copy.Serial(), QStringLiteral("LSG31234"));
        QCOMPARE(line->Record().m_downloadTime, kNow);
    }

    void copies()
    {
        auto line = MakeLine(Model::P1LcdRi, QStringLiteral("LSE30042"));
        line->Drive().SetPdf("%PDF-1.4 the logger's own report");
        // The calibration position goes into the .pmd name alone; the other copies keep the plain
        // stem. Without the SerialNumber option, the names use the logger's own serial.
        line->settings.prodStatus = PO::Mask(PO::CalPos);
        line->Run({ PO::SavePmd, PO::SaveTxt, PO::SaveCsv, PO::SaveLoggerPdf, PO::SavePdf, PO::SaveJpg });
        QVERIFY2(!line->m_results.error, qPrintable(line->LastInfo()));
        const QString stem = QStringLiteral("LSE30042_20260312_143100");
        QStringList files = line->Files();
        // The list must be complete: besides the six copies asked for, it holds the run's log,
        // PemtoManagerAdmin_2026.csv.
        QStringList expected { stem + QStringLiteral("_10x24_(3,7,2).pmd"), stem + QStringLiteral(".csv"),
                               stem + QStringLiteral(".jpg"), stem + QStringLiteral(".txt"),
                               QStringLiteral("LSE30042_logger_20260312_143100.pdf"),
                               QStringLiteral("PemtoManagerAdmin_2026.csv"), QStringLiteral("report.pdf") };
        // Both lists are sorted the same way, since the directory's name order need not match
        // QStringList's.
        files.sort();
        expected.sort();
        QCOMPARE(files, expected);
        // The logger's PDF is copied byte for byte, unlike report.pdf, which comes from the
        // window.
        QCOMPARE(TestEnv::ReadFile(line->folder.filePath(QStringLiteral("LSE30042_logger_20260312_143100.pdf"))),
                 QByteArray("%PDF-1.4 the logger's own report"));
    }

    void emptyRecordingGivesNoCopy()
    {
        auto line = MakeLine(CDataFileBuilder(Model::P1LcdRi).SetSerial(QStringLiteral("LSE30043")));
        line->Record().ModelAs<Cp1LcdRi>()->Pemto.SetNbRecords(0);
        line->Run({ PO::SavePmd });
        QVERIFY(line->Files().filter(QStringLiteral(".pmd")).isEmpty());
        // Nothing to copy is not a failure, so the run stays without error.
        QVERIFY(!line->m_results.error);
    }

    // A copy that cannot be written fails the run, which still makes the other copies.
    void copyNotWritten()
    {
        auto line = MakeLine(Model::P1Ri);
        line->settings.prodStatus = PO::Mask(PO::SerialNumber);
        // A folder where the copy should go.
        QVERIFY(QDir(line->folder.path()).mkdir(QStringLiteral("LSG30042_20260312_143100.pmd")));
        line->Run({ PO::SavePmd, PO::SaveTxt });
        QVERIFY(line->m_results.error);
        // The text copy has to exist although the .pmd copy failed in the same run.
        QVERIFY(line->Files().contains(QStringLiteral("LSG30042_20260312_143100.txt")));
        QVERIFY(line->LastInfo().startsWith(QLatin1String("ERROR...")));
        QCOMPARE(line->LogRows().size(), 1);
    }

    void missingFolderSkipsCopies()
    {
        auto line = MakeLine(Model::P1Ri);
        line->settings.prodPath = line->folder.filePath(QStringLiteral("gone"));
        line->Run({ PO::SavePmd, PO::SaveTxt, PO::SaveJpg });
        QVERIFY(!line->m_results.error);
        // Files() lists the parent folder, so a copy or a log written beside the missing folder
        // would show up here.
        QVERIFY(line->Files().isEmpty());
    }

    void templateOfAnotherModel()
    {
        CFakeDialogService dialogs;
        auto line = MakeLine(Model::P1Lcd);
        const QString templatePath = line->folder.filePath(QStringLiteral("ri.tpl"));
        TestEnv::WriteFile(templatePath, CDataFileBuilder(Model::P1Ri).Build());
        line->settings.prodTemplate = templatePath;
        line->settings.prodStatus = PO::Mask(PO::Configure);
        line->Run({});
        // The dialog names the model found in the template, not the logger's.
        QCOMPARE(WarningText(dialogs), QStringLiteral("Logger Type Error. Template=p1Ri"));
        QCOMPARE(line->m_state, 0);
        // This ending leaves no log row, unlike a device type mismatch, which writes one.
        QVERIFY(line->LogRows().isEmpty());
        QVERIFY(!line->calls.contains(QStringLiteral("configure")));
    }

    // The template goes into the header with the production serial and the description number;
    // the configuration waits for the window to show it.
    void templateAndConfiguration()
    {
        auto line = MakeLine(Model::P1LcdRi, QStringLiteral("OLD-1"));
        const QString templatePath = line->folder.filePath(QStringLiteral("lcdri.tpl"));
        TestEnv::WriteFile(templatePath,
                           CDataFileBuilder(Model::P1LcdRi).SetDescription(QStringLiteral("Fridge|7")).Build());
        line->settings.prodTemplate = templatePath;
        line->settings.prodDescriptionNumber = QStringLiteral("0042");
        line->settings.prodStatus = PO::Mask(PO::Configure) | PO::Mask(PO::SerialNumber) | PO::Mask(PO::IncDescriptionNumber)
            | PO::Mask(PO::StatementOfAccuracy) | PO::Mask(PO::DoubleCheck);
        // Keeps the run in state 850. Configuring before the window has taken over the template
        // would send the logger the earlier settings.
        line->refreshPending = true;
        line->Run({}, 60);
        QCOMPARE(line->m_state, 850);
        // The reference is used again after the next Tick(), so this test relies on that step
        // keeping the same model object.
        Cp1LcdRi& model = *line->Record().ModelAs<Cp1LcdRi>();
        QCOMPARE(model.Pemto.Serial(), QStringLiteral("LSG30042"));
        // The template's number after the bar is replaced, so "Fridge|7" ends in |0042. The next
        // check makes sure that record and header agree.
        QVERIFY(line->Record().m_description.endsWith(QLatin1String("|0042")));
        QCOMPARE(model.Pemto.Description(), line->Record().m_description);
        QVERIFY(line->calls.contains(QStringLiteral("serial LSG30042")));
        QVERIFY(line->calls.contains(QStringLiteral("refresh")));
        QVERIFY(!line->calls.contains(QStringLiteral("configure")));

        line->refreshPending = false;
        // A single tick is enough once the refresh is over: state 850 checks again each time and
        // goes straight on to configuring.
        line->Tick();
        QVERIFY(line->calls.contains(QStringLiteral("configure")));
        QVERIFY(line->keptTemplate);
        QVERIFY(model.Pemto.U8<118>() & 0x20);
    }

    void configurationNotWritten()
    {
        auto line = MakeLine(Model::P1Ri);
        const QString templatePath = line->folder.filePath(QStringLiteral("ri.tpl"));
        TestEnv::WriteFile(templatePath, CDataFileBuilder(Model::P1Ri).Build());
        line->settings.prodTemplate = templatePath;
        line->settings.prodStatus = PO::Mask(PO::Configure);
        // The window refuses the configuration. The run must end with an error rather than stay in
        // the configuring step.
        line->configures = false;
        line->Run({});
        QVERIFY(line->m_results.error);
        QVERIFY(line->LastInfo().startsWith(QLatin1String("ERROR...")));
        QVERIFY(line->info.contains(QStringLiteral("Configure Logger: ERROR")));
    }

    void calibration_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("found") << int(ProductionProcedure::CalibrationState::Found) << true;
        QTest::newRow("not found, failed or timed out") << int(ProductionProcedure::CalibrationState::Missing) << false;
    }
    void calibration()
    {
        QFETCH(int, state);
        QFETCH(bool, goesOn);
        auto line = MakeLine(Model::P1LcdRi, QStringLiteral("CAL-1"));
        line->calibration = ProductionProcedure::CalibrationState::Pending;
        // Run() is not used here because it would tick past the states under test. The options are
        // set in full, step 1 prepares the run, and the test then ticks by hand.
        line->settings.prodStatus = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::GetCalibration);
        line->Process(1);
        // Drops what the start requested, so the entries counted below begin with step 810.
        line->calls.clear();
        line->m_state = 810;
        line->Tick();
        QCOMPARE(line->m_state, 812);
        QVERIFY(line->calls.contains(QStringLiteral("get calibration")));
        line->Tick();
        QCOMPARE(line->m_state, 812); // waits while the request is pending
        line->calibration = ProductionProcedure::CalibrationState(state);
        line->Tick();
        if (goesOn) {
            // mid(1) skips the request itself. The order matters here: the calibration is set
            // first, and then the dates are asked for, using the logger's serial.
            QCOMPARE(line->calls.mid(1), (QStringList { QStringLiteral("set calibration"), QStringLiteral("dates CAL-1") }));
            QCOMPARE(line->m_state, 814);
            line->Tick();
            QCOMPARE(line->m_state, 850);
        } else {
            QCOMPARE(line->LastInfo(), QStringLiteral("ERROR: Calibration file not found..."));
            QCOMPARE(line->m_state, 0);
            // A missing calibration ends the run at once, without a log row.
            QVERIFY(line->LogRows().isEmpty());
        }
    }

    void doubleCheck_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("samePdf");
        QTest::addColumn<bool>("ok");
        // The PDF counts for a p1LcdRi but not for a p1Ri, so the same difference passes on one
        // and fails on the other.
        QTest::newRow("p1Ri, only the PDF differs") << int(Model::P1Ri) << false << true;
        QTest::newRow("p1LcdRi, only the PDF differs") << int(Model::P1LcdRi) << false << false;
        QTest::newRow("p1LcdRi, all equal") << int(Model::P1LcdRi) << true << true;
    }
    void doubleCheck()
    {
        QFETCH(int, model);
        QFETCH(bool, samePdf);
        QFETCH(bool, ok);
        auto line = MakeLine(Model(model));
        const QByteArray pdf("%PDF-1.4 template");
        line->Drive().SetPdf(samePdf ? pdf : QByteArray("%PDF-1.4 another"));
        line->staged = line->folder.filePath(QStringLiteral("temp.pdf"));
        TestEnv::WriteFile(line->staged, pdf);
        line->Drive().WriteAnswer();
        line->settings.prodStatus = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::DoubleCheck);
        line->Process(1);
        // Starts directly at the comparison, skipping the configuration and the settling time that
        // settlesBeforeDoubleCheck() covers.
        line->m_state = 901;
        line->Tick();
        // State 930 follows whether or not the contents agree; the outcome is found in
        // doubleCheckOk alone.
        QCOMPARE(line->m_state, 930);
        QCOMPARE(line->m_results.doubleCheckOk, ok);
        // The staged template served its check.
        QVERIFY(!QFile::exists(line->staged));
    }

    // After the configuration the logger settles: the double check runs at the seventh tick
    // after step 860.
    void settlesBeforeDoubleCheck()
    {
        auto line = MakeLine(Model::P1Ri);
        line->settings.prodStatus = PO::Mask(PO::StressTestEnable) | PO::Mask(PO::DoubleCheck);
        line->Process(1);
        line->m_state = 860;
        // This tick carries out step 860 itself and is not counted; the count starts with the next
        // one.
        line->Tick();
        int ticks = 0;
        // The bound of 20 turns a run that never reaches 930 into a failed comparison instead of
        // an endless loop.
        while (line->m_state != 930 && ticks < 20) {
            line->Tick();
            ++ticks;
        }
        QCOMPARE(ticks, 7);
    }

    void history()
    {
        auto line = MakeLine(Model::P1Lcd);
        line->settings.prodStatus = PO::Mask(PO::TurnOffLogger);
        line->Run({ PO::CheckHistory });
        QVERIFY(line->m_results.error);
        QVERIFY(line->LastInfo().contains(QLatin1String("His:Error")));
        // The failed history check does not cut the run short: the .04 command is still sent, with
        // the turn-off option on.
        QVERIFY(line->Drive().CommandHistory().contains(QStringLiteral(".04")));
    }
};

// Runs with a QCoreApplication and needs no display, which is possible because Line and the fake
// dialogs replace the window. The moc file is included below because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(TestProductionSteps)
#include "tst_productionsteps.moc"
