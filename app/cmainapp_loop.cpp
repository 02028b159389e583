// The application's one-second loop: the update and logout countdowns, detection of newly
// plugged-in loggers, removal of unplugged ones and the periodic reload of the current logger.
#include "app/cmainapp.h"

#include "base/cdeferredactions.h"
#include "base/cdelay.h"
#include "base/cloophost.h"
#include "server/cserverlink.h"
#include "loggers/durationrounding.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/files/savedfilecheck.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/loggermodelfactory.h"
#include "loggers/models/recordmodel.h"
#include "platform/cdriveprovider.h"
#include "app/cuseradmin.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {
// The families in the order a tick tries them.
constexpr int DetectionOrder[] = { Cp1Lcd::kModelCode, Cp1LcdRi::kModelCode, Cp1Ri::kModelCode,
                                   CTuvo::kModelCode };

constexpr quint16 AutomationTabSwitch = 0x0001;
constexpr quint16 AutomationSingleCheck = 0x4000; // "Double Check" box cleared
constexpr quint16 AutomationAutoReload = 0x8000;
constexpr quint32 ProductionArmed = 0x0001;
constexpr quint32 OptionReloadAllowed = 0x0001;

constexpr int StatusRefreshSeconds = 10;
constexpr int ReloadMinSeconds = 10;
constexpr int ReloadMaxSeconds = 60;
constexpr int ReloadMessageSeconds = 4;
constexpr int UnreadableMessageSeconds = 10;

const QString ConnectedSound = QStringLiteral("://Sound/Connected.wav");
const QString DisconnectedSound = QStringLiteral("://Sound/Diconnect.wav");

// The model object of a record read from a logger drive, or null.
CLoggerModel* LoggerModelOf(const LoggerEntry& record)
{
    return qobject_cast<CLoggerModel*>(RecordModel::ObjectOf(record));
}

// Fills the record from what the model has just read and decodes the samples. The p1 loggers
// note in their own PDF when they were read out.
void FillAndDecode(CLoggerModel* model, LoggerEntry& entry)
{
    model->FillLoggerEntry(entry);
    model->DecodeSamples(entry, false);
    QDateTime readOut;
    if (model->ReadOutTime(&readOut))
        entry.m_downloadTime = readOut;
}

// What the bytes read from a logger's drive are, checked as every data file is (its model byte
// against its marker, the device names and its header's size); anything else would be decoded
// as nonsense under the wrong layout.
bool HasMarker(const CLoggerModel& model)
{
    return !model.m_raw.isEmpty() && quint8(model.m_raw[0]) == 0xAA;
}

SavedFile::Kind DriveFileKind(const CLoggerModel& model)
{
    // The firmware always writes its marker: a drive file without it is no logger's.
    if (!HasMarker(model))
        return SavedFile::Kind();
    SavedFile::Kind kind = SavedFile::Identify(model.m_raw, SavedFile::Origin::Drive);
    if (kind.modelCode != model.ModelCode() && kind.refusal == SavedFile::Refusal::None)
        kind.refusal = SavedFile::Refusal::NotALoggerFile;
    return kind;
}

bool IsModelsFile(const CLoggerModel& model)
{
    return DriveFileKind(model).modelCode == model.ModelCode();
}

// Whether a connected record's logger has gone: its data file is no longer there or no longer
// lies on a mounted drive (a drive that was unmounted may leave its folder behind, on the
// root file system, which is no logger's drive).
bool LoggerGone(const LoggerEntry& record)
{
    return !QFileInfo::exists(record.m_filePath) || CDriveProvider::DriveOf(record.m_filePath).rootPath.isEmpty();
}
} // namespace

void CMainApp::Timer1Sec()
{
    // Without a server, working offline is the normal case: the check is not made, and no
    // failed request is reported at every start.
    if (m_updateCountdown != 0 && --m_updateCountdown == 0 && !m_settings.flagAutoUpgradeDisable
        && m_serverLink && m_serverLink->IsConfigured())
        CheckForUpdate();

    // While the user administration waits for a login, nothing is read from any logger.
    if (UserAdminInForce() && m_userAdmin && !m_userAdmin->TickLogoutCountdown())
        return;
    // The countdown ran out: the window's logout is due.
    if (m_userAdmin && m_userAdmin->m_logoutRequested && m_loopHost)
        m_loopHost->Requests().Wake();

    for (const int code : DetectionOrder) {
        if (IsModelOpen(code))
            continue;
        if (CLoggerModel* model = DetectLogger(code)) {
            TakeFoundLogger(model);
            return;
        }
    }
    // Every logger plugged in before the start has been read.
    m_startupScanDone = true;
    DropRemovedLoggers();

    const quint16 automation = m_settings.automtion;
    if (automation & AutomationAutoReload) {
        StatusRefreshCountdown();
        ReloadCountdown();
    }
    if (!(automation & AutomationSingleCheck))
        ReloadCountdown();
}

bool CMainApp::IsModelOpen(int modelCode) const
{
    return std::any_of(m_loggers.begin(), m_loggers.end(), [modelCode](const LoggerEntry& record) {
        return record.m_connected && record.m_modelCode == modelCode;
    });
}

CLoggerModel* CMainApp::DetectLogger(int modelCode)
{
    CLoggerModel* model = LoggerModelFactory::Create(modelCode, this);
    if (!model)
        return nullptr;
    if (!model->FindLogger()) {
        // Its drive has gone: plugged again, the file is read again.
        m_refusedFiles.remove(modelCode);
        delete model;
        return nullptr;
    }
    const QFileInfo info(model->m_dataFilePath);
    const RefusedFile seen { model->m_dataFilePath, info.size(), info.lastModified() };
    const auto refused = m_refusedFiles.constFind(modelCode);
    if (refused != m_refusedFiles.cend() && *refused == seen) {
        delete model;
        return nullptr;
    }
    const bool read = model->ReadLoggerFile(model->m_dataFilePath);
    const SavedFile::Kind kind = DriveFileKind(*model);
    if (read && kind.modelCode == model->ModelCode()) {
        m_refusedFiles.remove(modelCode);
        return model;
    }
    // Said once, and not read again every second: it may be damaged for good, and a large one
    // would be read in full each time.
    m_refusedFiles.insert(modelCode, seen);
    QString reason = !read             ? model->m_readError
        : !HasMarker(*model) ? tr("It does not begin as this logger's data files do.")
                             : RefusalText(kind.refusal);
    if (reason.isEmpty())
        reason = tr("Its contents are damaged or incomplete.");
    if (m_loopHost)
        m_loopHost->ShowStatusMessage(tr("The logger's data file %1 is not read: %2").arg(model->m_dataFilePath, reason),
                                      UnreadableMessageSeconds);
    delete model;
    return nullptr;
}

void CMainApp::TakeFoundLogger(CLoggerModel* model)
{
    PlaySound(ConnectedSound);

    LoggerEntry entry;
    RecordModel::Attach(entry, model);
    FillAndDecode(model, entry);
    const int code = model->ModelCode();
    const QString serial = entry.m_serial;
    const bool hasPassword = !entry.m_password.isEmpty();

    if (m_userAdmin && m_userAdmin->m_currentUser >= 0 && m_loopHost)
        m_loopHost->AuditTrailAdd(QStringLiteral("Download: ") + serial);
    // A logger plugged in again may have its description sent once more.
    if (m_serverLink)
        m_serverLink->LoggerDetected(serial);

    m_loggers.append(entry);
    m_currentIndex = int(m_loggers.size()) - 1;
    if (!m_loopHost) {
        m_refreshAfterDetection = 1;
        return;
    }
    CLoopHost& host = *m_loopHost;

    if ((m_settings.automtion & AutomationTabSwitch) && !host.IsCalReportEnabled()
        && m_templateIndex == -1 && !(m_settings.prodStatus & ProductionArmed))
        host.ShowPage(m_settings.autoSetTab);

    CDeferredActions& requests = host.Requests();
    switch (code) {
    case Cp1Lcd::kModelCode:
        requests.m_requestPasswordPrompt = hasPassword;
        host.RefreshLoggerStatus();
        break;
    case Cp1LcdRi::kModelCode:
    case Cp1Ri::kModelCode:
        host.RefreshLoggerStatus();
        CalibrationStep(entry, model);
        requests.m_requestPasswordPrompt = hasPassword;
        break;
    default:
        requests.m_requestPasswordPrompt = false;
        break;
    }
    requests.m_requestRefresh = true;
    requests.m_requestDurationCheck = true;
    requests.m_requestAutoSave = true;

    if (m_settings.prodStatus & ProductionArmed)
        host.ProductionStep(1);
    m_refreshAfterDetection = 1;
}

void CMainApp::CalibrationStep(const LoggerEntry& record, const CLoggerModel* model)
{
    // Asked of the server by itself, so not asked at all without one.
    const bool serverChecks = !m_settings.flagAutoUpgradeDisable && m_serverLink && m_serverLink->IsConfigured();
    const QString& serial = record.m_serial;
    if (record.m_modelCode == Cp1Ri::kModelCode) {
        const auto* p1Ri = static_cast<const Cp1Ri*>(model);
        const bool statement = p1Ri->Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement;
        if (serverChecks && m_settings.modeCalUpdateEnable != 0 && !statement)
            RequestCalibrationInfo(serial);
        return;
    }
    if (record.m_modelCode != Cp1LcdRi::kModelCode)
        return;
    const bool statementChecked = m_loopHost->IsStatementOfAccuracyChecked();
    if (serverChecks && m_settings.modeCalUpdateEnable != 0) {
        RequestCalibrationInfo(serial);
        return;
    }
    if (serverChecks && !statementChecked) {
        m_serverFlags |= ServerWriteCalibration;
        m_loopHost->GetCalibrationFromServer();
        return;
    }
    const auto* p1LcdRi = static_cast<const Cp1LcdRi*>(model);
    const bool calibrated = p1LcdRi->Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusCalibrated;
    // The logger's calibration is cleared only to be replaced by one the server sent for this
    // very logger; without it the logger keeps what it has.
    const bool received = !serial.isEmpty() && m_serverLink
        && m_serverLink->ReceivedCalibrationSerial() == serial;
    if (statementChecked && calibrated && received) {
        m_loopHost->ClearCalibration();
        m_loopHost->SetCalibration();
    }
}

void CMainApp::DropRemovedLoggers()
{
    if (!std::any_of(m_loggers.begin(), m_loggers.end(),
                     [](const LoggerEntry& record) { return record.m_connected; }))
        return;
    QList<QObject*> removed;
    // The window's refresh after each removal may let other work run; the list is searched
    // afresh each time.
    for (;;) {
        int index = -1;
        for (int i = 0; i < m_loggers.size() && index < 0; ++i) {
            const LoggerEntry& record = m_loggers.at(i);
            const CLoggerModel* model = LoggerModelOf(record);
            // A configuration and its verification keep their record until they end.
            if (record.m_connected && !(model && model->m_busy)
                && (record.m_dropMark || LoggerGone(record)))
                index = i;
        }
        if (index < 0)
            break;
        if (CLoggerModel* model = LoggerModelOf(m_loggers.at(index)))
            removed.append(model);
        m_loggers.removeAt(index);
        m_currentIndex = m_loggers.isEmpty() ? -1 : 0;
        if (m_loopHost)
            m_loopHost->RefreshAfterRemoval(m_currentIndex);
        PlaySound(DisconnectedSound);
    }
    // The model objects go with their records, once no record refers to them.
    ReleaseModels(removed);
}

void CMainApp::StatusRefreshCountdown()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size() || !m_loggers.at(m_currentIndex).m_connected)
        return;
    if (m_refreshAfterDetection != 0 && --m_refreshAfterDetection == 0 && m_loopHost)
        m_loopHost->RefreshLoggerStatus();
    if (m_refreshInterval == 0 || m_refreshInterval > StatusRefreshSeconds)
        m_refreshInterval = StatusRefreshSeconds;
    const int countdown = std::min(m_refreshCountdown, m_refreshInterval);
    if (countdown == 0) {
        m_refreshCountdown = StatusRefreshSeconds - 1;
        return;
    }
    m_refreshCountdown = countdown - 1;
    if (m_refreshCountdown == 0) {
        if (m_loopHost)
            m_loopHost->RefreshLoggerStatus();
        m_refreshCountdown = StatusRefreshSeconds;
    }
}

void CMainApp::ReloadCountdown()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size())
        return;
    if (m_reloadOnce != 0 && --m_reloadOnce == 0)
        ReloadLogger();
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size())
        return;
    const LoggerEntry& record = m_loggers.at(m_currentIndex);
    if (!(record.m_optionBits & OptionReloadAllowed))
        return;
    const quint32 interval = std::min(quint32(m_reloadInterval), record.m_interval);
    m_reloadInterval = int(std::clamp<quint32>(interval, ReloadMinSeconds, ReloadMaxSeconds));
    if (m_reloadCountdown > m_reloadInterval)
        m_reloadCountdown = m_reloadInterval;
    if (m_reloadCountdown != 0) {
        if (--m_reloadCountdown == 0)
            ReloadLogger();
        return;
    }
    if (m_settings.automtion & AutomationAutoReload)
        m_reloadCountdown = m_reloadInterval;
}

void CMainApp::ReloadLogger()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size())
        return;
    // The periodic reload serves the p1 families; the box logger is read once.
    switch (m_loggers.at(m_currentIndex).m_modelCode) {
    case Cp1LcdRi::kModelCode:
    case Cp1Lcd::kModelCode:
    case Cp1Ri::kModelCode: break;
    default: return;
    }
    if (!ReadRecordAgain(m_currentIndex) || !m_loopHost)
        return;
    CDeferredActions& requests = m_loopHost->Requests();
    requests.m_requestRefresh = true;
    requests.m_requestDurationCheck = true;
    m_loopHost->ShowStatusMessage(tr("Reload Logger: ") + m_loggers.at(m_currentIndex).m_messageName,
                                  ReloadMessageSeconds);
}

bool CMainApp::ReadRecordAgain(int index)
{
    if (index < 0 || index >= m_loggers.size())
        return false;
    LoggerEntry& record = m_loggers[index];
    CLoggerModel* model = LoggerModelOf(record);
    // A reload in the middle of a configuration's verification would make its snapshot equal
    // to what it reads back, so a refused configuration would pass.
    if (!model || model->m_busy)
        return false;
    if (!model->ReadLoggerFile(model->m_dataFilePath) || !IsModelsFile(*model))
        return false;
    // A removal asked for stays asked for.
    const bool dropMark = record.m_dropMark;
    FillAndDecode(model, record);
    record.m_dropMark = dropMark;
    // What was typed on the Configure page for this logger goes over the header just read.
    if (m_loopHost)
        m_loopHost->LoggerReadAgain(model);
    return true;
}

// The texts were first written for the window and keep its translations.
QString CMainApp::RefusalText(SavedFile::Refusal refusal)
{
    switch (refusal) {
    case SavedFile::Refusal::None:
    case SavedFile::Refusal::DoesNotEnd:
        break;
    case SavedFile::Refusal::NotALoggerFile:
        return QCoreApplication::translate("MainWindow", "It is not the data file of a logger model that this program reads.");
    case SavedFile::Refusal::OtherModelsName:
        return QCoreApplication::translate("MainWindow", "Its header names a logger of another model than its model byte: it is not read as either.");
    case SavedFile::Refusal::OtherFamilysMarker:
        return QCoreApplication::translate("MainWindow", "Its marker belongs to another logger family than its model byte: it is not read as either.");
    case SavedFile::Refusal::NoTimeAxis:
        return QCoreApplication::translate("MainWindow", "Its header gives its readings no valid time: the start is no date, or the interval is 0.");
    case SavedFile::Refusal::ShortBlock:
        return QCoreApplication::translate("MainWindow", "It is shorter than a p2 configuration (%1 bytes).").arg(LoggerInternalStruct::kSize);
    case SavedFile::Refusal::TooLarge:
        return CLoggerModel::TooLargeText();
    }
    return QCoreApplication::translate("MainWindow", "Its contents are damaged or incomplete.");
}

void CMainApp::Delay(int msecs)
{
    CDelay::Wait(msecs);
}

int CMainApp::DurationToSeconds(const QDateTime& duration)
{
    return DurationRounding::DurationToSeconds(duration);
}

bool CMainApp::RoundDurationToInterval(QDateTime& duration, int interval)
{
    return DurationRounding::RoundDurationToInterval(duration, interval);
}

void CMainApp::PlaySound(const QString& resourcePath)
{
    if (m_settings.flagSoundEnable && m_loopHost)
        m_loopHost->PlaySound(resourcePath);
}
