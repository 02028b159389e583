/*
 * Runs the production of one logger as a state machine that is moved on by Tick. Process decides
 * whether a step may run at all, and RunStep either handles the state itself, skips it when its
 * option is off, or hands it to RunStepWork. A run starts at state 1, where StartRun clears the
 * previous results. It ends at 1000, where EndRun judges m_results, advances the serial, shows the
 * result and writes the log row. Options, serial and paths are read from the shared settings
 * record, which StartRun and EndRun also change.
 */
#include "calibration/productionprocedure.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "loggers/headers/loggerentry.h"
#include "calibration/productionlog.h"
#include "calibration/productionoptions.h"
#include "calibration/productionserials.h"
#include "calibration/productionsteps.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "platform/cfilekind.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
using PO = ProductionOptions;

// Where the run goes from a step whose options ask for no work.
struct StepRule
{
    int state;
    int next;
};
// Each state whose option is tested in RunStep needs a rule here; without one the run would stay
// in that state on every tick. A skipped version check goes from 720 to 760, past the upgrade, so
// no skip leads to 750. Without configuration the run goes from 800 to 860, past the calibration
// step 810 as well.
const StepRule kSkipRules[] = {
    { 10, 100 }, { 100, 200 }, { 200, 205 }, { 205, 210 }, { 210, 250 }, { 250, 300 }, { 300, 400 },
    { 400, 500 }, { 500, 550 }, { 550, 600 }, { 600, 700 }, { 700, 710 }, { 710, 720 }, { 720, 760 },
    { 750, 760 }, { 800, 860 }, { 810, 850 }, { 901, 930 }, { 930, 940 }, { 940, 1000 },
};

int SkipTarget(int state)
{
    for (const StepRule& rule : kSkipRules)
        if (rule.state == state)
            return rule.next;
    // RunStep takes -1 as "no rule" and leaves the state alone.
    return -1;
}

// One body for the header blocks of the three p1 models, which share these accessor names. The
// battery value stays in hundredths of a volt, as the log row expects it.
template <typename Block>
void FillHeaderFields(const Block& h, ProductionLog::Row& row)
{
    row.name = h.DeviceName();
    row.serial = h.Serial();
    row.description = h.Description();
    row.firmware = ValueFormat::FirmwareText(h.HardwareVersion(), h.FirmwareVersion(), h.FirmwareRevision());
    row.vBatt = h.VBatt();
}
} // namespace

// The record is used without a null test on every tick, so it must be valid for as long as the
// procedure runs.
ProductionProcedure::ProductionProcedure(AppSettings* settings) : m_settings(settings) {}

ProductionProcedure::~ProductionProcedure() = default;

bool ProductionProcedure::IsOptionSet(const AppSettings& settings, int bit)
{
    return PO::IsSet(settings.prodStatus, bit);
}

bool ProductionProcedure::IsOptionSet(int bit) const
{
    return IsOptionSet(*m_settings, bit);
}

void ProductionProcedure::Tick()
{
    // Stops at 0, which is what state 110 waits for before it goes on to 200.
    if (m_wait > 0)
        --m_wait;
    // A step may wait in a box or a nested event loop; ticks meanwhile only count down.
    if (m_stepRunning)
        return;
    Process(0);
}

// A start of 0 carries on from the present state; any other value is the state to begin from, 1
// being a full run.
void ProductionProcedure::Process(int start)
{
    if (m_stepRunning) {
        // A logger found while a step waits restarts the run once that step is over.
        if (start != 0)
            m_pendingStart = start;
        return;
    }
    // Switching production mode off drops a run at the next call, wherever it stands: EndRun is
    // not reached, so no log row is written and no serial is advanced.
    if (!IsOptionSet(PO::StressTestEnable)) {
        if (m_state != 0)
            SetProdInfo(QString());
        m_state = 0;
        return;
    }
    if (start != 0)
        m_state = start;
    if (LoggerCount() == 0) {
        if (m_state == 1010)
            UpdateTemplateTab(SelectedTemplate());
        // EndRun's result stays on the information line until the logger is unplugged, so the
        // operator has time to read it.
        if (m_infoShown) {
            m_infoShown = false;
            SetProdInfo(QString());
        }
        // From the double check on, a run ends with its result and log row also when its
        // logger has gone.
        if (m_state != 0 && (m_state < 900 || m_state > 1000)) {
            // A finished run waiting at 1010 passes here as well, and goes back to 0 once its
            // logger is gone.
            m_state = 0;
            SetProdInfo(QString());
            return;
        }
    }
    // The flag must enclose the whole step: a step that lets events run can receive another Tick,
    // which would otherwise enter the same state a second time.
    m_stepRunning = true;
    RunStep(CurrentRecord());
    m_stepRunning = false;
    if (m_pendingStart != 0) {
        // The requested start replaces whatever state the finished step chose, and takes effect on
        // the next call. If several came in meanwhile, the last one counts.
        m_state = m_pendingStart;
        m_pendingStart = 0;
    }
}

void ProductionProcedure::RunStep(LoggerEntry* record)
{
    const quint32 status = m_settings->prodStatus;
    auto on = [status](int bit) { return PO::IsSet(status, bit); };
    switch (m_state) {
    case 0:
    case 1010:
        return;
    case 1:
        StartRun();
        return;
    case 2:
        // With the barcode option the run waits here until the serial has exactly 8 characters;
        // without it the step passes at once.
        if (!on(PO::BarcodeReader) || m_settings->prodSerial.size() == 8)
            m_state = 10;
        return;
    case 110:
        if (m_wait == 0)
            m_state = 200;
        return;
    case 760:
        m_state = 800;
        return;
    case 860:
        // Five ticks in state 900 bring this to 0, the sixth moves on to 901 and the seventh runs
        // it.
        m_results.waitTicks = 5;
        m_state = 900;
        return;
    case 900:
        // The logger settles after its configuration: the double check starts at the seventh
        // tick after 860.
        if (m_results.waitTicks > 0)
            --m_results.waitTicks;
        else
            m_state = 901;
        return;
    case 999:
        // States that fail come through here, so the error is set before EndRun judges the run.
        m_results.error = true;
        m_state = 1000;
        return;
    case 1000:
        EndRun(record);
        return;
    default:
        break;
    }

    // States that are not listed below count as having work and go to RunStepWork.
    bool acts = true;
    switch (m_state) {
    // This test is the other way round: with either serial option set, state 10 does no work and
    // the run goes on to 100.
    case 10: acts = !on(PO::SerialNumber) && !on(PO::BarcodeReader); break;
    case 100: acts = on(PO::StopLogger); break;
    case 200: acts = on(PO::CheckNbRecMin); break;
    case 205: acts = on(PO::CheckBattMin); break;
    case 210: acts = on(PO::CheckNbReset); break;
    case 250: acts = on(PO::SavePmd); break;
    case 300: acts = on(PO::SaveTxt); break;
    case 400: acts = on(PO::SaveCsv); break;
    case 500: acts = on(PO::SaveLoggerPdf); break;
    case 550: acts = on(PO::SavePdf); break;
    case 600: acts = on(PO::SaveJpg); break;
    case 700: acts = on(PO::ReadSensor); break;
    case 710: acts = on(PO::CheckTime); break;
    case 720: acts = on(PO::CheckVersion); break;
    case 750: acts = on(PO::UpgradeFirmware); break;
    case 800: acts = on(PO::Configure); break;
    // The statement of accuracy option takes precedence: with it set, the run goes from 810 to 850
    // even when the calibration is asked for.
    case 810: acts = on(PO::GetCalibration) && !on(PO::StatementOfAccuracy); break;
    case 901: acts = on(PO::DoubleCheck); break;
    case 930: acts = on(PO::TurnOffLogger); break;
    case 940: acts = on(PO::CheckHistory); break;
    default: break;
    }
    if (!acts) {
        const int next = SkipTarget(m_state);
        // Only the state changes here; the next step is looked at on the next call, so each
        // skipped step costs one tick.
        if (next > 0)
            m_state = next;
        return;
    }
    // The logger went after its configuration: the checks that read it cannot pass.
    if (!record && m_state >= 900 && m_state < 999) {
        m_state = 999;
        return;
    }
    // Without a record a state below 900 stays as it is and is tried again on the next call.
    if (record)
        RunStepWork(record);
}

void ProductionProcedure::StartRun()
{
    if (IsOptionSet(PO::BarcodeReader)) {
        // Emptied before state 2, whose length test would otherwise pass at once with the serial
        // of the previous logger.
        m_settings->prodSerial.clear();
        SetProdInfo(QStringLiteral("Wait for Barcode Serial #"));
    }
    // EndRun builds success, result text and log row from these values, so one left over would
    // fail this logger or show the previous logger's serial in its row.
    m_results.error = false;
    m_results.clockError = false;
    m_results.failure.clear();
    m_results.clockRead = false;
    m_timeText.clear();
    m_results.versionError = false;
    m_results.resetCount = 0;
    m_results.serialGiven = false;
    m_results.givenSerial.clear();
    m_results.stateNotSaved.clear();
    m_results.notEnoughData = false;
    m_results.lowBattery = false;
    m_results.doubleCheckOk = false;
    m_results.historyOk = false;
    // Steps such as the file exports and the record, battery and reset checks are skipped unless
    // their bits are set again after this point. Bits outside the mask, such as Configure and
    // TurnOffLogger, carry over to the next run.
    m_settings->prodStatus &= ~PO::OneRunOptions;
    m_state = 2;
    // The operator sees the one-run options cleared at once.
    RequestRefresh();
}

void ProductionProcedure::EndRun(LoggerEntry* record)
{
    const ProductionResults& r = m_results;
    // Both states are resting states in RunStep, so the end of a run is handled once. 1010 also
    // lets Process update the template tab when the logger goes.
    m_state = SelectedTemplate() != -1 ? 1010 : 0;
    RemoveStagedTemplate();
    SetProdInfo(QStringLiteral("Done..."));

    const QString type = PO::NormaliseDeviceName(m_settings->prodDeviceName);
    const int code = record ? int(record->m_modelCode) : 0;
    // Code 0 means there is no record. A p1Lcd counts whatever device type is set; the other
    // models must match it.
    const bool modelParts = code == Cp1Lcd::kModelCode || (code != 0 && PO::DeviceTypeMatches(code, type));
    QString text;
    QString serialError;
    if (modelParts) {
        // The double check decides only when its option is on, and not for a p1Lcd, which passes
        // without it.
        const bool success = !r.error && !r.versionError && !r.clockError && !r.notEnoughData && !r.lowBattery
            && r.resetCount == 0 && (code == Cp1Lcd::kModelCode || !IsOptionSet(PO::DoubleCheck) || r.doubleCheckOk);
        // A serial the logger took is advanced when it was written; another one only for a
        // logger that passed.
        if (success) {
            const QString serial = m_settings->prodSerial;
            QString problem;
            // The serialGiven test comes first and keeps NextSerial from running, so a serial that
            // was advanced when it was written is not advanced twice.
            if (!r.serialGiven && !NextSerial(&problem))
                serialError = problem.isEmpty() ? QStringLiteral("ERROR: no serial left after ") + serial : problem;
            if (code == Cp1LcdRi::kModelCode) {
                if (IsOptionSet(PO::IncDescriptionNumber))
                    IncrementDescriptionNumber();
                if (IsOptionSet(PO::CalPos))
                    NextProdCalPosition();
            }
        }
        text = !r.error ? QStringLiteral("Done...") : r.failure.isEmpty() ? QStringLiteral("ERROR...") : r.failure;
        // A version error replaces the whole text, even a recorded failure. The sensor values come
        // next, and OFF is added only when neither of the two applies.
        if (r.versionError) {
            text = QStringLiteral("Firmware version: ERROR ");
        } else if (IsOptionSet(PO::ReadSensor)) {
            text += code == Cp1Lcd::kModelCode ? QStringLiteral(" T=%1").arg(r.temperature)
                                               : QStringLiteral(" T=%1 H=%2").arg(r.temperature).arg(r.humidity);
        } else if (IsOptionSet(PO::TurnOffLogger)) {
            text += QStringLiteral(" OFF ");
        }
        // This text also goes into the log row, where RowFields looks for the word ERROR in
        // capitals to fill the Success column. Changing the wording can change that column.
        if (IsOptionSet(PO::DoubleCheck)) {
            text += r.doubleCheckOk ? QStringLiteral(" Double Check: OK") : QStringLiteral(" Double Check: ERROR");
            if (code == Cp1Ri::kModelCode)
                ConfigurationDone(true);
        }
        if (r.clockError)
            text += QLatin1Char(' ') + m_timeText;
        if (IsOptionSet(PO::CheckHistory))
            text += r.historyOk ? QStringLiteral(" His:OK") : QStringLiteral(" His:Error");
        if (r.notEnoughData)
            text += QStringLiteral(" Not enough data");
        if (r.lowBattery)
            text += QStringLiteral(" LowBatt");
        if (r.resetCount != 0)
            text += QStringLiteral(" Reset:%1").arg(r.resetCount);
        SetProdInfo(text);
    } else if (r.error) {
        // A run that failed says so, whatever logger it ended with.
        text = r.failure.isEmpty() ? QStringLiteral("ERROR...") : r.failure;
        SetProdInfo(text);
    }

    // The folder is not created here: with an empty path or one that is no folder, the run ends
    // without a log row.
    if (!m_settings->prodPath.isEmpty() && QFileInfo(m_settings->prodPath).isDir()) {
        // A row the yearly log cannot take (a full disk) is said on the information line.
        QString reason;
        if (!AddProductionLog(record, text, &reason)) {
            text += QStringLiteral(" Log not written: ") + reason;
            SetProdInfo(text);
        }
    }
    // A problem met while advancing the serial above is shown before one kept from an earlier
    // step. The log row is already written by now, so this message appears on the information line
    // only.
    if (serialError.isEmpty())
        serialError = r.stateNotSaved;
    if (!serialError.isEmpty())
        SetProdInfo(text + QLatin1Char(' ') + serialError);
    // Cleared after the log row is written; the row takes its serial from givenSerial and the
    // header, not from this field.
    if (IsOptionSet(PO::BarcodeReader))
        m_settings->prodSerial.clear();
    RequestRefresh();
    m_infoShown = true;
}

QString ProductionProcedure::GenerateSerial(AppSettings& settings)
{
    settings.prodDeviceName = PO::NormaliseDeviceName(settings.prodDeviceName);
    const QString prefix = ProductionSerials::Prefix(settings.prodDeviceName);
    const QString* latest = prefix.isEmpty() ? nullptr : ProductionSerials::LatestSerialField(settings, prefix);
    // Without a known prefix or a latest serial stored for it, the present serial is returned
    // unchanged. FindLastSerial and NextSerial work on m_settings, so the settings passed in have
    // to be that same record for the new serial to be returned.
    if (latest && !latest->isEmpty()) {
        settings.prodSerial = FindLastSerial(prefix);
        NextSerial();
    }
    return settings.prodSerial;
}

bool ProductionProcedure::NextSerial(QString* problem)
{
    const QString next = ProductionSerials::Next(m_settings->prodSerial);
    // Here problem stays untouched, and EndRun words the message itself; a failed save below fills
    // it in. Callers can tell the two failures apart by that.
    if (next.isEmpty()) {
        SetProdInfo(QStringLiteral("ERROR: no serial left after ") + m_settings->prodSerial);
        return false;
    }
    // Moved on before saving and not taken back when the save fails, so the serial just used is
    // not handed out again in this session.
    m_settings->prodSerial = next;
    QString reason;
    if (!SaveSettings(&reason)) {
        // The logs and files still tell the serials given; the operator learns that the store
        // did not take it.
        const QString text = QStringLiteral("ERROR: production settings not saved: ") + reason;
        SetProdInfo(text);
        if (problem)
            *problem = text;
        return false;
    }
    return true;
}

QString ProductionProcedure::FindLastSerial(const QString& prefix)
{
    QStringList given;
    if (const QString* latest = ProductionSerials::LatestSerialField(*m_settings, prefix);
        latest && latest->startsWith(prefix))
        given << *latest;
    const QString root = ProductionSerials::SearchRoot(m_settings->prodPath);
    // With no folder to search, the stored latest serial decides alone, and without that the bare
    // prefix is the answer.
    if (root.isEmpty())
        return given.isEmpty() ? prefix : ProductionSerials::LastSerial(prefix, given);
    // Serials are gathered from three places: the stored field, the names of data files that begin
    // with the prefix, and the Serial columns of the yearly logs. LastSerial then picks from all
    // of them together, so one missing source does not lose a serial the others know.
    given << CFile::ListFilesRecursive(root, prefix + QStringLiteral("*.*md"), 0, ProductionSerials::MaxSearchedFiles);
    const QStringList logs = CFile::ListFilesRecursive(root, QStringLiteral("PemtoManagerAdmin_*.csv"), 0,
                                                       ProductionSerials::MaxSearchedFiles);
    for (const QString& path : logs) {
        QFile log(path);
        // A log that cannot be opened is passed over, and the search goes on with the others.
        if (!CFileKind::OpenForReading(log))
            continue;
        const QStringList serials = ProductionLog::Serials(log.read(ProductionLog::MaxLogBytes));
        for (const QString& serial : serials)
            if (serial.startsWith(prefix))
                given << serial;
    }
    return ProductionSerials::LastSerial(prefix, given);
}

void ProductionProcedure::IncrementDescriptionNumber()
{
    bool overflow = false;
    m_settings->prodDescriptionNumber =
        ProductionSerials::IncrementDescriptionNumber(m_settings->prodDescriptionNumber, &overflow);
    if (overflow)
        qDebug() << "Overflow detected, adding a digit";
}

bool ProductionProcedure::AddProductionLog(const LoggerEntry* record, const QString& results, QString* error)
{
    ProductionLog::Row row;
    if (record) {
        const QString type = PO::NormaliseDeviceName(m_settings->prodDeviceName);
        row.matched = ProductionSteps::Matches(record->m_modelCode, type);
        // A matching model code is not enough: when none of the three models can be had from the
        // record, matched goes back to false and RowFields leaves the header columns empty.
        if (row.matched) {
            if (const auto* lcd = record->ModelAs<Cp1Lcd>())
                FillHeaderFields(lcd->Pemto, row);
            else if (const auto* lcdRi = record->ModelAs<Cp1LcdRi>())
                FillHeaderFields(lcdRi->Pemto, row);
            else if (const auto* ri = record->ModelAs<Cp1Ri>())
                FillHeaderFields(ri->Pemto, row);
            else
                row.matched = false;
        }
        // Set for any connected record, so the logger time is in the row even when the device type
        // does not match.
        row.loggerTime = record->m_downloadTime;
    }
    // The serial this run wrote is the logger's, also when the run failed after it or its
    // logger has gone: the row names it.
    row.givenSerial = m_results.givenSerial;
    row.configured = IsOptionSet(PO::Configure);
    row.templatePath = m_settings->prodTemplate;
    row.turnOff = IsOptionSet(PO::TurnOffLogger);
    row.cleanCalibration = IsOptionSet(PO::CleanCalibration);
    row.statementOfAccuracy = IsOptionSet(PO::StatementOfAccuracy);
    row.doubleCheck = IsOptionSet(PO::DoubleCheck);
    row.results = results;
    row.withDescription = IsOptionSet(PO::Description);
    row.description2 = m_settings->prodDescription;
    return ProductionLog::Append(m_settings->prodPath, row, CClock::Now(), QLatin1String(PemtoVersion),
                                 m_settings->csvSepIndex, error);
}

int ProductionProcedure::RecordCountOf(const LoggerEntry& record)
{
    // The p1 models are asked for their own header's count; any other model falls back to the
    // count in the record.
    if (auto* model = record.ModelAs<Cp1Lcd>())
        return model->Pemto.NbRecords();
    if (auto* model = record.ModelAs<Cp1LcdRi>())
        return model->Pemto.NbRecords();
    if (auto* model = record.ModelAs<Cp1Ri>())
        return model->Pemto.NbRecords();
    return record.m_recordCount;
}

int ProductionProcedure::BatteryLevelOf(const LoggerEntry& record)
{
    if (auto* model = record.ModelAs<Cp1LcdRi>())
        return model->Pemto.BattLevel();
    if (auto* model = record.ModelAs<Cp1Ri>())
        return model->Pemto.BattLevel();
    // A p1Lcd ends here too, so 0 means that no level is available as well as a level of 0.
    return 0;
}

int ProductionProcedure::ResetCountOf(const LoggerEntry& record)
{
    if (auto* model = record.ModelAs<Cp1Lcd>())
        return model->Pemto.Config308();
    if (auto* model = record.ModelAs<Cp1LcdRi>())
        return model->Pemto.NbReset();
    if (auto* model = record.ModelAs<Cp1Ri>())
        return model->Pemto.NbReset();
    // For any other model 0 is returned, the same value as for a logger that was never reset.
    return 0;
}

QString ProductionProcedure::GetReportName(const QString&)
{
    return {};
}
