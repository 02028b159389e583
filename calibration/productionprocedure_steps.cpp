// The work of the production steps between the start of a run and its end: stopping the
// logger, the counter checks, the copies in the production folder, the sensor, clock and
// firmware checks, the template, the calibration from the server, the configuration, the
// double check and turning the logger off.
#include "calibration/productionprocedure.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "loggers/headers/loggerentry.h"
#include "calibration/productionoptions.h"
#include "calibration/productionserials.h"
#include "calibration/productionsteps.h"
#include "base/programtitle.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/recordmodel.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <type_traits>

namespace {
using PO = ProductionOptions;
namespace Steps = ProductionSteps;

// Calls f with the record's model object of the p1 series; false (f not called) for any other
// record.
template <class F>
bool WithP1(LoggerEntry& record, F&& f)
{
    // Calls to f depend on the model code alone. A generic lambda passed here is compiled for all
    // three model types, so code that only some of them support must sit behind if constexpr in
    // the lambda.
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: return RecordModel::WithAs<Cp1Lcd>(record, f);
    case Cp1LcdRi::kModelCode: return RecordModel::WithAs<Cp1LcdRi>(record, f);
    case Cp1Ri::kModelCode: return RecordModel::WithAs<Cp1Ri>(record, f);
    default: return false;
    }
}

// These three compile-time tests let the step lambdas drop a branch for a model type that could
// not compile it.
template <class Model>
constexpr bool IsP1Ri = std::is_same_v<Model, Cp1Ri>;
template <class Model>
constexpr bool IsP1LcdRi = std::is_same_v<Model, Cp1LcdRi>;
template <class Model>
constexpr bool IsP1Lcd = std::is_same_v<Model, Cp1Lcd>;

// Header byte 11: the humidity sensor is fitted; header byte 118: the statement-of-accuracy mark.
constexpr int kOptionsByte = 11;
// A mask, not a value: the byte is tested with &, so other bits in it do not matter. 0x0C & 0x04
// gives 4, which counts as fitted.
constexpr quint8 kHumiditySensor = 0x04;
constexpr int kMarksByte = 118;
constexpr quint8 kStatementMark = 0x20;
} // namespace

// Not a plain getter: each call writes the normalised name back into the settings record, so later
// readers of prodDeviceName see the normalised form. Nothing is saved to disk here.
QString ProductionProcedure::DeviceType()
{
    // The second brand's names are produced as the first brand's; the record keeps the result.
    m_settings->prodDeviceName = PO::NormaliseDeviceName(m_settings->prodDeviceName);
    return m_settings->prodDeviceName;
}

// Runs the one step that belongs to m_state. A step that leaves m_state alone is run again on a
// later tick, which is how the waiting steps poll. A state without a case here changes nothing.
void ProductionProcedure::RunStepWork(LoggerEntry* record)
{
    // Without a record the state stays as it is, so the step is not lost.
    if (!record)
        return;
    switch (m_state) {
    case 10: StepSerial(*record); break;
    case 100: StepStop(*record); break;
    // Grouped states share one method that reads m_state again to tell them apart, so the state
    // must not be changed before the call.
    case 200:
    case 205:
    case 210: StepCounters(*record); break;
    case 250:
    case 300:
    case 400:
    case 500:
    case 550:
    case 600: StepFiles(*record); break;
    case 700: StepSensor(*record); break;
    case 710: StepClock(*record); break;
    case 720: StepVersion(*record); break;
    case 750:
        SetProdInfo(QStringLiteral("Upgrade Firmware"));
        // The dialog closes itself once the upgrade has ended, with the logger reconfigured.
        UpgradeFirmware(*record, m_settings->prodFirmwarePath);
        // The upgrade runs an event loop, so the record may no longer be valid here; only the
        // state is touched after it.
        m_state = 760;
        break;
    case 800: StepTemplate(*record); break;
    case 810:
    case 812:
    case 814: StepCalibration(*record); break;
    case 850: StepConfigure(*record); break;
    case 901: StepDoubleCheck(*record); break;
    case 930: StepTurnOff(*record); break;
    case 940:
        SetProdInfo(QStringLiteral("Check History"));
        // No history of the serial is available to the procedure.
        m_results.historyOk = false;
        m_state = 999;
        break;
    default: break;
    }
}

// Takes the serial from the logger's header into prodSerial, which the file steps use for their
// names and StepTemplate for the new configuration. A logger of another type leaves prodSerial
// unchanged and the run still goes on to 100.
void ProductionProcedure::StepSerial(LoggerEntry& record)
{
    m_state = 100;
    if (!Steps::Matches(record.m_modelCode, DeviceType()))
        return;
    WithP1(record, [this](auto& m) { m_settings->prodSerial = m.Pemto.Serial(); });
}

void ProductionProcedure::StepStop(LoggerEntry& record)
{
    // The order matters: with a wrong device type the || ends the test at once and no stop command
    // is sent. A record that WithP1 cannot open fails in the same way.
    if (!Steps::Matches(record.m_modelCode, DeviceType())
        || !WithP1(record, [&](auto& m) {
               SetProdInfo(QStringLiteral("Stop %1...").arg(Steps::ModelName(record.m_modelCode)));
               m.SendCmd2000(record);
           })) {
        FailDeviceType();
        return;
    }
    // The wait is counted in ticks of 100 ms, so 40 holds the next step back for about 4 seconds
    // after the stop command.
    m_wait = 40;
    m_state = 110;
}

// Puts the same text in the debug output, the results and the status line. It only sets the state,
// so the calling step must return right after it.
void ProductionProcedure::FailDeviceType()
{
    const QString text = QStringLiteral("ERROR: Device type ") + DeviceType() + QStringLiteral(" does not match the logger");
    qDebug().noquote() << text;
    m_results.failure = text;
    SetProdInfo(text);
    m_state = 999;
}

// Makes one check per call and moves on to the next: 200 record count, 205 battery, 210 resets,
// then 250 for the files. The first check that fails jumps to 999 and the remaining ones are not
// made.
void ProductionProcedure::StepCounters(LoggerEntry& record)
{
    switch (m_state) {
    case 200:
        // The minimum itself passes: with a limit of 100, 99 records fail and 100 are enough.
        if (RecordCountOf(record) < Steps::IntegerLimit(m_settings->prodNbRecMin)) {
            m_results.notEnoughData = true;
            m_state = 999;
        } else {
            m_state = 205;
        }
        break;
    case 205: {
        // Only a model that reports its battery level can be refused for it.
        const bool hasLevel = record.ModelAs<Cp1LcdRi>() || record.ModelAs<Cp1Ri>();
        // BatteryLevelOf gives 0 for a model without a level, which would fall below any positive
        // minimum; hasLevel keeps such a logger from failing.
        if (hasLevel && BatteryLevelOf(record) < Steps::IntegerLimit(m_settings->prodBattMin)) {
            m_results.lowBattery = true;
            m_state = 999;
        } else {
            m_state = 210;
        }
        break;
    }
    case 210: {
        const int resets = ResetCountOf(record);
        // The limit itself passes: with 5 allowed, 5 resets go on to 250 and 6 fail. The count is
        // stored in the results only when it is over the limit.
        if (resets > Steps::IntegerLimit(m_settings->prodNbReset)) {
            m_results.resetCount = resets;
            m_state = 999;
        } else {
            m_state = 250;
        }
        break;
    }
    default: break;
    }
}

void ProductionProcedure::FileNotWritten(const QString& path, const QString& reason)
{
    qDebug().noquote() << "ERROR FILE NOT WRITTEN:" << (path.isEmpty() ? QStringLiteral("(no safe name)") : path)
                       << reason;
    // The state is left alone, so the later file steps still run; this flag is what makes the run
    // fail at its end.
    m_results.error = true;
}

void ProductionProcedure::StepFiles(LoggerEntry& record)
{
    // The order of the file steps. The state is advanced before any early return below, so a step
    // that has nothing to write cannot hold up the run; the local step remembers which one is
    // being done.
    static const QMap<int, int> next = { { 250, 300 }, { 300, 400 }, { 400, 500 },
                                         { 500, 550 }, { 550, 600 }, { 600, 700 } };
    const int step = m_state;
    m_state = next.value(step);
    const QString folder = m_settings->prodPath;
    // Without an existing folder the step writes nothing and sets no error. The empty name is
    // tested separately, before asking the file system.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    switch (step) {
    case 250: SetProdInfo(QStringLiteral("Save PMD")); break;
    case 300: SetProdInfo(QStringLiteral("Save TXT")); break;
    case 550: SetProdInfo(QStringLiteral("Save PDF")); break;
    case 600: SetProdInfo(QStringLiteral("Save JPG")); break;
    default: break;
    }
    const QString type = DeviceType();
    const int code = record.m_modelCode;
    // The empty lambda does no work; the call only asks whether the record can be opened as a p1
    // model.
    if (!Steps::Matches(code, type) || !WithP1(record, [](auto&) {})) {
        // Logged at the first file step only, so the five after it do not repeat the line.
        if (step == 250)
            qDebug().noquote() << "ERROR FILE NOT SAVED: " << code << " Name: " << type;
        return;
    }
    const QString serial = m_settings->prodSerial;
    const QDateTime now = CClock::Now();
    QString path;
    QString reason;
    // Starts as true so that a copy skipped on purpose is not reported as a failed write.
    bool written = true;
    switch (step) {
    case 250: {
        Ui2Config(record);
        bool skip = false;
        WithP1(record, [&](auto& m) {
            using Model = std::decay_t<decltype(m)>;
            // Clearing the time first means that a valid one afterwards can only come from this
            // read. It goes into the record before SetStartTimeFromNow gets that record, and the
            // result of that call then replaces it. StepSensor leaves this time in place for a
            // stress-test logger.
            if (Steps::IsStressTest(record.m_description, record.m_serial, IsP1Ri<Model>)) {
                // The copy of a stress-test logger ends now and carries the production serial.
                m.m_loggerDateTime = QDateTime();
                m.ReadCmdFile(m.m_dataFilePath);
                if (m.m_loggerDateTime.isValid())
                    record.m_downloadTime = m.m_loggerDateTime;
                record.m_downloadTime = m.SetStartTimeFromNow(record);
                m_results.clockRead = record.m_downloadTime.isValid();
                // The header gets at most 16 characters of the serial, the same cut as in
                // StepTemplate.
                m.Pemto.SetSerial(serial.left(16));
            }
            QString insert;
            if constexpr (IsP1LcdRi<Model>) {
                if (IsOptionSet(PO::CalPos)) {
                    int row = 0, column = 0, level = 0;
                    GetCalPosition(row, column, level);
                    // Mind the argument order: GetCalPosition fills row first, while
                    // CalPositionInsert takes the column first.
                    insert = Steps::CalPositionInsert(column, row, level);
                }
                // An empty recording gives no copy.
                skip = m.Pemto.NbRecords() == 0;
            }
            path = Steps::FileName(folder, serial, now, QStringLiteral(".pmd"), insert);
            // An empty path means no usable file name could be built; it counts as not written and
            // sets the error. A skipped copy never gets this far.
            if (!skip)
                written = !path.isEmpty() && m.SaveLoggerFile(path);
        });
        break;
    }
    case 300:
    case 400:
        // The two exports differ only in the extension of the path handed to ExportTable.
        path = Steps::FileName(folder, serial, now, step == 300 ? QStringLiteral(".txt") : QStringLiteral(".csv"));
        written = !path.isEmpty() && ExportTable(path);
        break;
    case 500: {
        // The logger's own PDF is copied, not only named.
        QString dataFile;
        WithP1(record, [&dataFile](auto& m) { dataFile = m.m_dataFilePath; });
        path = Steps::LoggerPdfCopyName(folder, serial, now);
        // The only file step that fills in a reason for the debug line when it fails.
        written = !path.isEmpty() && Steps::CopyLoggerPdf(dataFile, path, &reason);
        break;
    }
    case 550:
        // The report gets the folder and not a file name, so a failure message names the folder.
        path = folder;
        written = SavePdfReport(folder);
        break;
    case 600:
        path = Steps::FileName(folder, serial, now, QStringLiteral(".jpg"));
        written = !path.isEmpty() && SaveGraphJpg(path);
        break;
    default: break;
    }
    if (!written)
        FileNotWritten(path, reason);
}

// Reads the logger once and uses that reading for three things: the temperature limits, the
// humidity limits and the clock that StepClock checks next. The state is set to 710 first and each
// failure replaces it with 999.
void ProductionProcedure::StepSensor(LoggerEntry& record)
{
    m_state = 710;
    SetProdInfo(QStringLiteral("Read Sensor"));
    if (!Steps::Matches(record.m_modelCode, DeviceType()))
        return;
    bool read = false;
    bool humiditySensor = false;
    QDateTime clock;
    const bool stress = Steps::IsStressTest(record.m_description, record.m_serial);
    WithP1(record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        // Cleared so that an old time cannot pass for one read now.
        m.m_loggerDateTime = QDateTime();
        read = m.ReadCmdFile(m.m_dataFilePath);
        m_results.temperature = m.m_currentT;
        // For Cp1Lcd this branch is not compiled: humiditySensor stays false and the humidity
        // check below is passed over.
        if constexpr (!IsP1Lcd<Model>) {
            m_results.humidity = m.m_currentH;
            humiditySensor = m.Pemto.template U8<kOptionsByte>() & kHumiditySensor;
        }
        clock = m.m_loggerDateTime;
    });
    if (!read) {
        // No reading is no pass.
        m_results.failure = QStringLiteral("ERROR: Read Sensor");
        SetProdInfo(m_results.failure);
        m_state = 999;
        return;
    }
    // Sets the time and the flag together: clockRead tells StepClock that m_downloadTime was
    // filled in this run. For a stress-test logger the time set at step 250 is kept.
    if (clock.isValid() && !stress) {
        record.m_downloadTime = clock;
        m_results.clockRead = true;
    }
    const int code = record.m_modelCode;
    const QString notConfigured = code == Cp1Ri::kModelCode ? QStringLiteral("\nThis logger is not configured !!!") : QString();
    const double t = m_results.temperature;
    // Both limits are inclusive: with 20 to 26, readings of 20 and 26 pass and 26.1 fails.
    if (t < Steps::DecimalLimit(m_settings->prodTempMin) || t > Steps::DecimalLimit(m_settings->prodTempMax)) {
        // The state is set before the box opens because the box runs an event loop; the record
        // must not be used after it. The other warnings in this file keep the same order.
        m_state = 999;
        Warning(QStringLiteral("Temperature ERROR = %1°C").arg(t) + notConfigured);
        return;
    }
    const double h = m_results.humidity;
    // Without a fitted sensor the humidity is not judged, whatever value was read.
    if (code != Cp1Lcd::kModelCode && humiditySensor
        && (h < Steps::DecimalLimit(m_settings->prodHumMin) || h > Steps::DecimalLimit(m_settings->prodHumMax))) {
        m_state = 999;
        Warning(QStringLiteral("Humidity ERROR = %1%").arg(h) + notConfigured);
    }
}

// Uses the clock already read by an earlier step if there is one and otherwise reads it here. A
// clock that cannot be read fails the run just as a wrong one does.
void ProductionProcedure::StepClock(LoggerEntry& record)
{
    m_results.clockError = false;
    if (!m_results.clockRead) {
        // Only a clock read in this run says anything about the logger's clock.
        WithP1(record, [&](auto& m) {
            m.m_loggerDateTime = QDateTime();
            if (m.ReadCmdFile(m.m_dataFilePath) && m.m_loggerDateTime.isValid()) {
                record.m_downloadTime = m.m_loggerDateTime;
                m_results.clockRead = true;
            }
        });
    }
    if (!m_results.clockRead) {
        m_results.clockError = true;
        m_timeText = QStringLiteral("Logger's Date and Time not read");
        SetCheckTimeText(m_timeText);
        m_state = 999;
        Warning(m_timeText);
        return;
    }
    const QDateTime loggerTime = record.m_downloadTime;
    // The logger's time is compared with the wall clock of the time zone in the settings, so a
    // wrong zone there shows up as a clock difference.
    const QDateTime now = CLoggerClock::WallClock(m_settings->timeZone);
    const qint64 difference = Steps::ClockDifference(loggerTime, now);
    const QString text = QStringLiteral("%1, %2s").arg(Steps::LoggerTimeText(loggerTime)).arg(difference);
    // The check text is shown for a good clock too; m_timeText is set only when the check fails.
    SetCheckTimeText(text);
    if (Steps::IsClockWrong(difference)) {
        m_results.clockError = true;
        m_timeText = text;
        m_state = 999;
        Warning(QStringLiteral("Logger's Date and Time=%1\nis wrong: %2sec.")
                    .arg(Steps::LoggerTimeText(loggerTime))
                    .arg(difference));
        return;
    }
    m_state = 720;
}

void ProductionProcedure::StepVersion(LoggerEntry& record)
{
    m_state = 760;
    SetProdInfo(QStringLiteral("Check Version"));
    // A logger of another type skips the comparison and passes on to 760; the || then never calls
    // FirmwareVersionMatches.
    if (!Steps::Matches(record.m_modelCode, DeviceType()) || FirmwareVersionMatches())
        return;
    SetProdInfo(QStringLiteral("Check Version: ERROR"));
    // With the upgrade option a mismatch is not yet an error: state 750 upgrades the logger.
    // Without it the run ends with versionError.
    if (IsOptionSet(PO::UpgradeFirmware)) {
        m_state = 750;
    } else {
        m_results.versionError = true;
        m_state = 999;
    }
}

// Loads the template into the logger's model object, copies it to the record and puts the
// production serial over the template's own. Nothing is written to the logger yet; StepConfigure
// does that.
void ProductionProcedure::StepTemplate(LoggerEntry& record)
{
    const QString templatePath = m_settings->prodTemplate;
    const int templateCode = CFile::GetFileModelCode(templatePath);
    if (templateCode != record.m_modelCode) {
        // Goes to 0 and not to 999, and sets no result flag; the box is the only message.
        m_state = 0;
        Warning(QStringLiteral("Logger Type Error. Template=%1").arg(Steps::ModelName(templateCode)));
        return;
    }
    SetProdInfo(QStringLiteral("Load Template: ") + templatePath);
    if (!Steps::Matches(record.m_modelCode, DeviceType())) {
        FailDeviceType();
        return;
    }
    bool loaded = false;
    bool p1Lcd = false;
    QString why;
    WithP1(record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        loaded = m.ReloadPmdFile(templatePath, &why);
        if (!loaded)
            return;
        // This comes before the assignments below, so the description, model code, name and
        // connected mark set there are the ones that stand.
        m.FillLoggerEntry(record);
        if constexpr (IsP1LcdRi<Model>) {
            if (IsOptionSet(PO::IncDescriptionNumber))
                m.AppendDescription(record, m_settings->prodDescriptionNumber);
        }
        record.m_modelCode = m.Pemto.DeviceCode();
        record.m_deviceName = m.Pemto.DeviceName();
        record.m_connected = true;
        if (IsOptionSet(PO::SerialNumber) || IsOptionSet(PO::BarcodeReader))
            m.Pemto.SetSerial(m_settings->prodSerial.left(16));
        // The type is known only inside the lambda, so it is kept as a plain bool for the graph
        // call further down.
        p1Lcd = IsP1Lcd<Model>;
    });
    // Also reached when WithP1 did not call the lambda, because loaded starts as false.
    if (!loaded) {
        // A template of another variant of the model says which.
        m_results.failure = QStringLiteral("ERROR: Template not loaded: ") + (why.isEmpty() ? templatePath : why);
        SetProdInfo(m_results.failure);
        m_state = 999;
        return;
    }
    // Copied here so that nothing below reads the record once the calls into the window begin.
    const QString password = record.m_password;
    const bool serialShown = IsOptionSet(PO::SerialNumber) || IsOptionSet(PO::BarcodeReader);
    m_state = 810;
    SetConfPassword(password);
    if (serialShown) {
        SetConfSerial(m_settings->prodSerial.left(16));
        if (p1Lcd)
            RebuildGraph();
    }
    // StepConfigure waits until this refresh is no longer pending.
    RequestRefresh();
}

// Works over several ticks: 810 asks for the calibration, 812 polls for the answer, sets it and
// asks for the dates, 814 waits for the dates and then lets StepConfigure run.
void ProductionProcedure::StepCalibration(LoggerEntry& record)
{
    switch (m_state) {
    case 810:
        SetProdInfo(QStringLiteral("Get Calibration adjustent settings from Server"));
        // Remembered because another logger may be plugged in by the time the answer comes; 812
        // compares it with the record of that moment.
        m_calibrationSerial = record.m_serial;
        m_state = 812;
        RequestCalibration();
        break;
    case 812: {
        const CalibrationState state = Calibration(m_calibrationSerial);
        // The state stays at 812, so the next tick asks again. The end of a long wait has to come
        // from Calibration, as Missing.
        if (state == CalibrationState::Pending)
            return;
        // Only a calibration that came for this very logger goes into it.
        if (state != CalibrationState::Found || record.m_serial != m_calibrationSerial) {
            // Only Refused gets its own text; a calibration found for a logger that has since been
            // changed is also shown as not found.
            SetProdInfo(state == CalibrationState::Refused ? QStringLiteral("ERROR: Calibration file refused...")
                                                           : QStringLiteral("ERROR: Calibration file not found..."));
            m_state = 0;
            return;
        }
        SetProdInfo(QStringLiteral("Get Calibration Dates"));
        if (!SetCalibration()) {
            m_results.failure = QStringLiteral("ERROR: Calibration not set");
            SetProdInfo(m_results.failure);
            m_state = 999;
            return;
        }
        m_state = 814;
        RequestCalibrationDates(m_calibrationSerial);
        break;
    }
    case 814:
        // Only the end of the request is waited for; whether dates came is not looked at here.
        if (!CalibrationDatesPending())
            m_state = 850;
        break;
    default: break;
    }
}

// Makes the last changes to the header, programs the logger and marks the serial as used. The
// header changes must come before ConfigureLogger, and the record is not used after it.
void ProductionProcedure::StepConfigure(LoggerEntry& record)
{
    // The configuration tab must show the template before it is written onto the logger.
    if (RefreshPending())
        return;
    SetProdInfo(QStringLiteral("Configure Logger"));
    m_state = 860;
    if (!Steps::Matches(record.m_modelCode, DeviceType()))
        return;
    WithP1(record, [this](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        if constexpr (!IsP1Lcd<Model>) {
            if (IsOptionSet(PO::CleanCalibration))
                m.ClearCalibration();
        }
        // The | sets the mark and keeps the other bits of the byte: 0x41 becomes 0x61.
        if (IsOptionSet(PO::StatementOfAccuracy))
            m.Pemto.template SetU8<kMarksByte>(quint8(m.Pemto.template U8<kMarksByte>() | kStatementMark));
    });
    // Refused at the question or failed: the logger is not what the run produces.
    const bool configured = ConfigureLogger(IsOptionSet(PO::DoubleCheck));
    // The serial may be on the logger now, also after a write that failed half-way: it is
    // taken as given, kept as the latest of its series and never given again.
    if (IsOptionSet(PO::SerialNumber) || IsOptionSet(PO::BarcodeReader))
        SerialGiven();
    if (!configured) {
        SetProdInfo(QStringLiteral("Configure Logger: ERROR"));
        m_results.error = true;
        m_state = 999;
    }
}

void ProductionProcedure::SerialGiven()
{
    // A copy, because NextSerial advances prodSerial below while the results and the message need
    // the serial that was given.
    const QString serial = m_settings->prodSerial;
    // Does its work at most once per run, so one logger cannot use up two serials.
    if (serial.isEmpty() || m_results.serialGiven)
        return;
    m_results.serialGiven = true;
    m_results.givenSerial = serial;
    // The first two characters choose the series: for "AB000123" it is "AB". The latest serial is
    // set before NextSerial because that call saves the settings, so both changes go into the same
    // save.
    if (QString* latest = ProductionSerials::LatestSerialField(*m_settings, serial.left(2)))
        *latest = serial;
    QString problem;
    // An empty problem means that NextSerial gave no reason, so the message is built from the
    // serial just used.
    if (!NextSerial(&problem))
        m_results.stateNotSaved = problem.isEmpty() ? QStringLiteral("ERROR: no serial left after ") + serial : problem;
}

// Checks the configured logger in three ways: its data against the copy kept in memory, its PDF
// against the staged template, and its clock. doubleCheckOk stays false on the early return.
void ProductionProcedure::StepDoubleCheck(LoggerEntry& record)
{
    const QString reference = StagedTemplatePath();
    qDebug().noquote() << record.m_filePath << " - " << reference;
    m_state = 930;
    const int code = record.m_modelCode;
    if (code != Cp1Lcd::kModelCode && code != Cp1LcdRi::kModelCode && code != Cp1Ri::kModelCode)
        return;
    SetProdInfo(QStringLiteral("Double Check..."));
    bool mem = false, pdf = false, rtc = false;
    WithP1(record, [&](auto& m) {
        // The copy must be made before the file is read again; otherwise the comparison would not
        // set the old data against the new.
        m.Copy_Pemto2PemtoMem();
        const bool read = m.ReadLoggerFile(m.m_dataFilePath);
        mem = read && m.Compare_Pemto2PemtoMem();
        // Without a staged template this is false, so Cp1Lcd and Cp1LcdRi cannot pass the double
        // check.
        pdf = !reference.isEmpty() && Cp1Lcd::ComparePdfFiles(m.m_dataFilePath, reference);
        rtc = m.CheckLoggerRTC();
    });
    qDebug() << "Compare_Pemto2PemtoMem:" << mem;
    qDebug() << "ComparePdfFiles:" << pdf;
    qDebug() << "CheckLoggerRTC:" << rtc;
    // The p1Ri's PDF comparison is logged only.
    m_results.doubleCheckOk = code == Cp1Ri::kModelCode ? mem && rtc : mem && pdf && rtc;
    // Only now may the file go, since the PDF comparison above needs it.
    RemoveStagedTemplate();
}

void ProductionProcedure::StepTurnOff(LoggerEntry& record)
{
    // Set first, so the run goes on to 940 whether or not the command is sent.
    m_state = 940;
    SetProdInfo(QStringLiteral("Turn OFF Logger"));
    if (!Steps::Matches(record.m_modelCode, DeviceType()))
        return;
    WithP1(record, [&record](auto& m) { m.SendCmd04(record); });
}

void ProductionProcedure::RemoveStagedTemplate()
{
    const QString path = StagedTemplatePath();
    if (!path.isEmpty())
        QFile::remove(path);
}

// --- a run without a window -----------------------------------------------------------------

void ProductionProcedure::Ui2Config(LoggerEntry&) {}
// The false of these three writers reaches FileNotWritten through StepFiles, which sets the error
// flag.
bool ProductionProcedure::ExportTable(const QString&) { return false; }
bool ProductionProcedure::SavePdfReport(const QString&) { return false; }
bool ProductionProcedure::SaveGraphJpg(const QString&) { return false; }
// With false, StepVersion either fails the run or, with the upgrade option, goes to 750.
bool ProductionProcedure::FirmwareVersionMatches() { return false; }
void ProductionProcedure::GetCalPosition(int& row, int& column, int& level) { row = column = level = 0; }
void ProductionProcedure::UpgradeFirmware(LoggerEntry&, const QString&) {}
void ProductionProcedure::SetConfPassword(const QString&) {}
void ProductionProcedure::SetConfSerial(const QString&) {}
void ProductionProcedure::SetCheckTimeText(const QString&) {}
void ProductionProcedure::RebuildGraph() {}
// Must be false here: with true, StepConfigure would wait for a refresh that never ends.
bool ProductionProcedure::RefreshPending() { return false; }
void ProductionProcedure::RequestCalibration() {}
// Missing and not Pending, so StepCalibration stops at 812 instead of polling for ever.
ProductionProcedure::CalibrationState ProductionProcedure::Calibration(const QString&) { return CalibrationState::Missing; }
bool ProductionProcedure::SetCalibration() { return false; }
void ProductionProcedure::RequestCalibrationDates(const QString&) {}
bool ProductionProcedure::CalibrationDatesPending() { return false; }
// With false, StepConfigure sets the error and ends the run at 999.
bool ProductionProcedure::ConfigureLogger(bool) { return false; }
QString ProductionProcedure::StagedTemplatePath() { return QString(); }

void ProductionProcedure::Warning(const QString& text)
{
    CDialogService::WarningBox(ProgramTitle(), text);
}
