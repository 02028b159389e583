/*
 * Upgrades the firmware of one connected logger as a state machine that moves on by calls of Step.
 * The path is a safety copy, a reboot request where the model and version need one, the upload, a
 * wait for the logger to leave and return, then the old configuration written back from the copy.
 * The logger drops out of the shared list on the way, so the steps find it again by model and
 * serial instead of holding on to its record. Errors end in Fail, which returns to Idle and keeps
 * a verified safety copy; Finish deletes that copy once the configuration is written.
 */
#include "calibration/cfirmwareupgrade.h"

#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/files/datafilenames.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/files/cfirmwareimage.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/recordmodel.h"
#include "platform/cdrivewriter.h"
#include "platform/cprivatefolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <type_traits>

namespace {
using RecordModel::With;

// Bit 0x40 of header byte 11: the logger restarts into its upgrade mode.
constexpr quint32 kRebootRequest = P1LcdConfigBlock::kStatusRebootRequest;

// Used in "if constexpr" inside the generic lambdas: the branch not taken is not instantiated, so
// a call there needs to exist only in the models that reach it.
template <class Model>
constexpr bool IsTuvo = std::is_same_v<Model, CTuvo>;

// Keeps the model busy for the one-second loop while the procedure writes to its logger.
class BusyMark
{
public:
    // The former flag is saved before it is set, and the destructor puts that value back instead
    // of false, so a model that was already busy stays busy. The model must outlive the mark.
    explicit BusyMark(CLoggerModel& model)
        : m_model(model)
        , m_was(model.m_busy)
    {
        model.m_busy = true;
    }
    ~BusyMark() { m_model.m_busy = m_was; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    CLoggerModel& m_model;
    bool m_was;
};
} // namespace

// The list, the index and the settings are held by reference and must outlive this object. The
// host may be null: audit entries and refreshes are then left out, and the prepare step of
// DoWriteConfig refuses.
CFirmwareUpgrade::CFirmwareUpgrade(QList<LoggerEntry>& loggers, const int& currentIndex,
                                   const AppSettings& settings, Host* host)
    : m_loggers(loggers)
    , m_currentIndex(currentIndex)
    , m_settings(settings)
    , m_host(host)
{
}

// Gives an empty string when the folder is empty or nothing of the serial is left after
// sanitizing; DoSaveCopy then fails before it writes.
QString CFirmwareUpgrade::SafetyCopyPath(const QString& folder, const QString& serial)
{
    const QString name = CFileNameSanitizer::Sanitize(serial.trimmed());
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name + QStringLiteral(".pmd");
}

// The name is fixed, so Reset, Fail and DoWriteConfig can remove a leftover template without
// remembering where it was put.
QString CFirmwareUpgrade::TemplatePath()
{
    return CPrivateFolder::Ensure(QStringLiteral("firmware")) + QStringLiteral("/temp.pdf");
}

// True means that the upload may start without a reboot request. A Cp1Lcd at major 4 with the bit
// clear gives false and must reboot first; at major 5, or with the bit set, it gives true. Cp1Ri
// is judged by the image's major instead of the current one.
bool CFirmwareUpgrade::SkipsRebootRequest(quint16 modelCode, int currentMajor, int imageMajor, bool requestBitSet)
{
    switch (modelCode) {
    case Cp1Lcd::kModelCode:
    case Cp1LcdRi::kModelCode:
        return currentMajor >= 5 || requestBitSet;
    case Cp1Ri::kModelCode:
        // The header already carries the image's version when it is tested.
        return imageMajor >= 5 || requestBitSet;
    default:
        return true;
    }
}

// Sets the identity that Record looks for, so it has to come before Start, which refuses when no
// such logger is found.
void CFirmwareUpgrade::SetLogger(const QString& serial, quint16 modelCode)
{
    m_serial = serial;
    m_modelCode = modelCode;
}

bool CFirmwareUpgrade::HeaderVersion(LoggerEntry& record, FirmwareInfo* version)
{
    const CLoggerModel* model = RecordModel::ModelOf(record);
    return model && model->HeaderFirmware(version);
}

// A given error string is overwritten in either case and is empty after a successful load, so a
// text from an earlier call does not survive.
bool CFirmwareUpgrade::ReadImageVersion(LoggerEntry& record, const QString& path, FirmwareInfo* info,
                                        QString* error)
{
    QString why;
    CLoggerModel* model = RecordModel::ModelOf(record);
    const bool loaded = model && model->LoadLoggerFirmware(path, info, &why);
    if (!model)
        why = tr("This logger takes no firmware file.");
    else if (!loaded && why.isEmpty())
        why = tr("The firmware file cannot be used for this logger.");
    if (error)
        *error = why;
    return loaded;
}

// Prepares a run and enters SaveCopy; the work itself begins with the next Step. It refuses when
// called from inside a running step, or when the logger or its header version cannot be found.
bool CFirmwareUpgrade::Start(const QString& firmwareFile, int currentMajor)
{
    if (m_running)
        return false;
    LoggerEntry* record = Record();
    FirmwareInfo version;
    if (!record || !HeaderVersion(*record, &version))
        return false;
    m_currentMajor = currentMajor;
    // Taken now because DoSaveCopy overwrites the version in the header with the image's, and the
    // audit entry needs the old one.
    m_oldVersion = version.VersionText();
    m_firmwareFile = firmwareFile;
    m_image = FirmwareInfo();
    m_savedFile.clear();
    m_error.clear();
    m_status.clear();
    m_failed = false;
    m_progress = 0;
    Go(SaveCopy);
    return true;
}

void CFirmwareUpgrade::Reset()
{
    if (m_running)
        return;
    QFile::remove(TemplatePath());
    Go(Idle);
}

// Each change of state restarts the clock that TimedOut reads, so the waiting states get the full
// limit one by one. The trace is cleared on SaveCopy and does not record Idle, so the path of a
// finished run stays readable afterwards.
void CFirmwareUpgrade::Go(int state)
{
    if (state == SaveCopy)
        m_trace.clear();
    if (state != Idle)
        m_trace << state;
    m_state = state;
    m_stateSince = CClock::NowUtc();
}

bool CFirmwareUpgrade::TimedOut() const
{
    return m_stateSince.secsTo(CClock::NowUtc()) >= kTimeoutSecs;
}

// Finds the logger among the connected records of its model; an exact serial wins over a blank
// one. For serial 123, a list with one blank record gives that record, while a blank one beside
// 456 gives null, since the blank could be either logger. The pointer leads into m_loggers, so
// fetch it again after anything that may change the list.
LoggerEntry* CFirmwareUpgrade::Record() const
{
    LoggerEntry* blank = nullptr;
    int ofModel = 0;
    for (LoggerEntry& record : m_loggers) {
        if (!record.m_connected || record.m_modelCode != m_modelCode)
            continue;
        ++ofModel;
        if (record.m_serial == m_serial)
            return &record;
        if (record.m_serial.isEmpty())
            blank = &record;
    }
    // A header the upgrade wiped is this logger only while no other of its model is there.
    return ofModel == 1 ? blank : nullptr;
}

// Asked when Record found nothing, to tell a foreign logger from one still rebooting. Blank
// serials are not counted, as such a record may be the upgraded logger itself.
bool CFirmwareUpgrade::OtherLoggerConnected() const
{
    for (const LoggerEntry& record : m_loggers)
        if (record.m_connected && record.m_modelCode == m_modelCode && !record.m_serial.isEmpty()
            && record.m_serial != m_serial)
            return true;
    return false;
}

// Ends the run from whichever state it is in. A caller that gets false from a Do method must not
// call Go afterwards, or it would revive the failed run.
void CFirmwareUpgrade::Fail(const QString& reason)
{
    m_failed = true;
    QString text = reason;
    if (!m_savedFile.isEmpty() && QFile::exists(m_savedFile))
        text += QLatin1Char('\n') + tr("The logger's data are kept in %1").arg(QDir::toNativeSeparators(m_savedFile));
    m_error = text;
    // The label of the failed step is kept, as in "ERROR: Upload Firmware...". It is empty when
    // the first step fails, because Start clears it.
    m_status = QStringLiteral("ERROR: ") + (m_status.isEmpty() ? tr("Prepare Firmware Upgrade") : m_status);
    qWarning().noquote() << "Firmware upgrade failed:" << m_serial << text;
    QFile::remove(TemplatePath());
    if (m_host && m_host->UserLoggedIn())
        m_host->AuditTrailAdd(QStringLiteral("Firmware upgrade: ") + m_serial + QLatin1Char(' ') + m_oldVersion
                              + QStringLiteral(" --> ") + m_image.VersionText() + QStringLiteral(" ERROR"));
    Go(Idle);
}

void CFirmwareUpgrade::Finish()
{
    if (!m_savedFile.isEmpty())
        QFile::remove(m_savedFile);
    m_progress = 50;
    m_status = tr("Upgrade done...");
    if (m_host && m_host->UserLoggedIn())
        m_host->AuditTrailAdd(QStringLiteral("Firmware upgrade: ") + m_serial + QLatin1Char(' ') + m_oldVersion
                              + QStringLiteral(" --> ") + m_image.VersionText());
    Go(Idle);
}

void CFirmwareUpgrade::Step()
{
    // The writes wait with the event loop running, in which the caller's timer ticks again.
    if (m_running)
        return;
    m_running = true;
    // Resets the flag on every way out of Step; a flag left set would block all later steps, Start
    // and Reset.
    struct Clear
    {
        bool& flag;
        ~Clear() { flag = false; }
    } clear { m_running };

    const QString timeout = tr("The logger did not answer within %1 s.").arg(kTimeoutSecs);
    switch (m_state) {
    case SaveCopy:
        m_progress = 0;
        DoSaveCopy();
        break;
    case RequestReboot:
        if (DoRequestReboot())
            Go(WaitGone);
        break;
    case WaitGone:
        // The logger has to be seen leaving first. Without this state WaitBack would take the
        // record that has not yet rebooted for the one that came back.
        if (!Record()) {
            SetStatus(tr("Wait for Logger to reboot..."));
            Go(WaitBack);
        } else if (TimedOut()) {
            Fail(timeout);
        }
        break;
    case WaitBack:
        if (Record()) {
            SetStatus(tr("Prepare Firmware Upgrade"));
            Go(Upload);
        } else if (OtherLoggerConnected()) {
            Fail(tr("Another logger was connected in its place: nothing was written to it."));
        } else if (TimedOut()) {
            Fail(timeout);
        }
        break;
    case Upload:
        // Progress and status are set before the upload because it blocks this step, and Fail
        // builds its text from the status.
        m_progress = 10;
        SetStatus(tr("Upload Firmware..."));
        if (DoUpload())
            Go(WaitUploadGone);
        break;
    case WaitUploadGone:
        if (m_currentIndex < 0) {
            // No logger left at all: the next state has nothing to wait for.
            Go(WaitReboot);
            // The flag is released so that the nested call gets past the guard at the top. It goes
            // one level deep only, since WaitReboot makes no such call.
            m_running = false;
            Step();
            return;
        }
        if (!Record())
            Go(WaitReboot);
        else if (TimedOut())
            Fail(timeout);
        break;
    case WaitReboot:
        if (!Record()) {
            m_progress = 20;
            SetStatus(tr("Wait for Logger to reboot..."));
            Go(Reconfigure);
        } else if (TimedOut()) {
            Fail(timeout);
        }
        break;
    case Reconfigure:
        if (LoggerEntry* record = Record()) {
            m_progress = 30;
            SetStatus(tr("Reconfigure the logger..."));
            if (DoReconfigure(*record))
                Go(WriteConfig);
        } else if (OtherLoggerConnected()) {
            Fail(tr("Another logger was connected in its place: nothing was configured."));
        } else if (TimedOut()) {
            Fail(timeout);
        }
        break;
    case WriteConfig:
        // DoReconfigure asked the host for a refresh, and writing waits until it is over. The
        // limit counts from the entry into WriteConfig.
        if (m_host && m_host->RefreshPending()) {
            if (TimedOut())
                Fail(timeout);
            break;
        }
        if (DoWriteConfig())
            Go(Done);
        break;
    case Done:
        Finish();
        break;
    default:
        break;
    }
}

// Checks the image, saves and verifies the safety copy, then picks the next state. Nothing is
// written to the logger here, so a failure leaves it as it was.
bool CFirmwareUpgrade::DoSaveCopy()
{
    LoggerEntry* record = Record();
    if (!record) {
        Fail(tr("The logger is not connected."));
        return false;
    }
    // The image is checked again for this logger before anything is written.
    QString error;
    const bool loaded = ReadImageVersion(*record, m_firmwareFile, &m_image, &error);
    bool requestBit = false;
    QString serial;
    With(*record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        if constexpr (!IsTuvo<Model>)
            requestBit = m.Pemto.StatusBit(kRebootRequest);
        serial = m.Pemto.Serial();
    });
    if (!loaded) {
        Fail(error);
        return false;
    }
    if (m_image.firmwareVersion == 0) {
        Fail(tr("The firmware file carries no version."));
        return false;
    }

    const QString folder = CDataFileNames::DataFolder(m_settings, record, CClock::Today());
    QDir().mkpath(folder);
    const QString path = SafetyCopyPath(folder, serial.isEmpty() ? m_serial : serial);
    if (path.isEmpty()) {
        Fail(tr("The logger's serial gives no file name for the safety copy."));
        return false;
    }

    bool saved = false;
    With(*record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        // The image's version goes into the header before the save because DoReconfigure loads
        // this copy back: with the old version in it, the configuration would be prepared from a
        // header that contradicts the new firmware.
        m.Pemto.SetHardwareVersion(quint8(m_image.hardwareVersion));
        m.Pemto.SetFirmwareVersion(quint8(m_image.firmwareVersion));
        m.Pemto.SetFirmwareRevision(m_image.revisionLetter);
        if (!m.SaveLoggerFile(path))
            return;
        // Read back: the copy must give this logger's header again before the logger is touched.
        Model check(nullptr);
        saved = check.LoadPmdFile(path, true) && check.Pemto.Serial() == m.Pemto.Serial()
            && check.Pemto.DeviceCode() == m.Pemto.DeviceCode()
            && check.Pemto.HardwareVersion() == m.Pemto.HardwareVersion()
            && check.Pemto.FirmwareVersion() == m.Pemto.FirmwareVersion();
    });
    if (!saved) {
        m_savedFile.clear();
        Fail(tr("The logger's data could not be saved to %1: nothing was written to the logger.")
                 .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Set only after the copy was verified, so Fail does not point the user to a file that could
    // not be read back.
    m_savedFile = path;

    if (m_modelCode == CTuvo::kModelCode) {
        SetStatus(tr("Prepare Firmware Upgrade"));
        Go(Upload);
    } else if (SkipsRebootRequest(m_modelCode, m_currentMajor, m_image.hardwareVersion, false)) {
        // The bit is passed as false so that this branch depends on model and version alone. A
        // Cp1Lcd at major 4 falls through: with the bit set it goes to Upload, with the bit clear
        // to RequestReboot.
        m_progress = 10;
        SetStatus(tr("Upload Firmware"));
        Go(Upload);
    } else if (requestBit) {
        Go(Upload);
    } else {
        SetStatus(tr("Reboot Logger"));
        Go(RequestReboot);
    }
    return true;
}

bool CFirmwareUpgrade::DoRequestReboot()
{
    LoggerEntry* record = Record();
    if (!record) {
        Fail(tr("The logger is not connected."));
        return false;
    }
    // Starts as true because the Tuvo branch writes nothing and must not count as a failure.
    bool written = true;
    QString why;
    With(*record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        if constexpr (!IsTuvo<Model>) {
            BusyMark busy(m);
            m.PrepareConfig(*record);
            m.Pemto.SetStatusBit(kRebootRequest, true);
            const CLoggerDrive drive(m.m_dataFilePath, m_modelCode);
            CDriveWriter::ClearLastFailure();
            // The order matters: if the clock command fails, the configuration with the reboot bit
            // is not written.
            written = m.SyncLoggerRTC(*record) && m.WriteConfig2Logger(m.m_dataFilePath);
            if (!written)
                why = drive.WriteFailure(tr("The upgrade request could not be written to the logger"));
        }
    });
    if (!written)
        Fail(why);
    return written;
}

// Converts a hex file first if needed, then uploads the result. Step moves on only when this
// returns true; otherwise Fail has already ended the run.
bool CFirmwareUpgrade::DoUpload()
{
    LoggerEntry* record = Record();
    if (!record) {
        Fail(tr("The logger is not connected."));
        return false;
    }
    QString error;
    bool uploaded = false;
    // A drive that goes away in the middle is said as such, whichever write found it gone.
    const CLoggerDrive drive(record->m_filePath, m_modelCode);
    With(*record, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        BusyMark busy(m);
        if (CFirmwareImage::IsHexPath(m_firmwareFile)) {
            bool converted = false;
            if constexpr (IsTuvo<Model>) {
                converted = m.ReadHexFile(m_firmwareFile, &error);
            } else {
                // Chooses the converter by major version. A Cp1Lcd at 4 takes ReadHexFileV4 and at
                // 5 ReadHexFileV5; for Cp1LcdRi the limit is 2, so 1 takes V4 and 2 takes V5.
                // Cp1Ri is tested by its header instead of m_currentMajor.
                int tested = m_currentMajor;
                int smallBelow = 5;
                if constexpr (std::is_same_v<Model, Cp1LcdRi>)
                    smallBelow = 2;
                if constexpr (std::is_same_v<Model, Cp1Ri>)
                    tested = m.Pemto.HardwareVersion();
                converted = tested < smallBelow ? m.ReadHexFileV4(m_firmwareFile, &error)
                                                : m.ReadHexFileV5(m_firmwareFile, &error);
            }
            // An image that did not convert is never uploaded.
            if (!converted)
                return;
            // From here on the member names the converted file, which is what both upload calls
            // below read.
            m_firmwareFile = CFirmwareImage::PmfPath(m_firmwareFile);
        }
        if constexpr (IsTuvo<Model>) {
            uploaded = m.UpgradeFirmware(m_firmwareFile, &error);
        } else {
            CDriveWriter::ClearLastFailure();
            if (!m.SyncLoggerRTC(*record)) {
                error = drive.WriteFailure(tr("The clock command could not be written to the logger"));
                return;
            }
            uploaded = m.UpgradeFirmware(m_firmwareFile, quint8(m_image.hardwareVersion), &error);
        }
    });
    // A vanished drive replaces whatever error the write gave, unless that text already says so.
    if (!uploaded && drive.Gone() && !error.contains(drive.GoneText()))
        error = drive.WriteFailure(tr("The firmware could not be written to the logger"));
    if (!uploaded)
        Fail(error.isEmpty() ? tr("The firmware could not be written to the logger.") : error);
    return uploaded;
}

// Confirms the new firmware, then loads the safety copy into the model so that WriteConfig can
// send the old settings back. The version is tested before the load because the copy carries the
// image's version too and would make the test pass regardless.
bool CFirmwareUpgrade::DoReconfigure(LoggerEntry& record)
{
    bool taken = false;
    bool loaded = false;
    With(record, [&](auto& m) {
        // The logger is back: it must run the image it was given.
        taken = m.Pemto.HardwareVersion() == quint8(m_image.hardwareVersion)
            && m.Pemto.FirmwareVersion() == quint8(m_image.firmwareVersion);
        if (!taken)
            return;
        loaded = m.LoadPmdFile(m_savedFile, false);
        if (!loaded)
            return;
        // The copy still holds the record count from before the upgrade; the restored
        // configuration starts from zero.
        m.Pemto.SetNbRecords(0);
        record.m_modelCode = m.Pemto.DeviceCode();
    });
    if (!taken) {
        Fail(tr("The logger came back without the new firmware: nothing was configured."));
        return false;
    }
    if (!loaded) {
        Fail(tr("The safety copy could not be read: nothing was configured."));
        return false;
    }
    // Record skips entries that are not connected, so the next state finds this one only with the
    // flag set.
    record.m_connected = true;
    if (m_host)
        m_host->RequestRefresh();
    return true;
}

// Writes the restored configuration and reports whether the logger holds it. The callbacks refer
// to local variables, so they are valid only during the Run call below.
bool CFirmwareUpgrade::DoWriteConfig()
{
    const QString templatePath = TemplatePath();
    // A template left by an earlier run must not pass for the one that the host is about to make.
    QFile::remove(templatePath);
    auto find = [this]() { return Record(); };
    QString error;

    CConfigWriter::Options options;
    options.referencePdf = templatePath;
    options.deleteReference = true;
    CConfigWriter::Callbacks callbacks;
    callbacks.status = [](const QString& text) { qDebug().noquote() << "Firmware upgrade:" << text; };
    // A drive that went away is named as such.
    callbacks.interrupted = [&error](const QString& text) { error = text; };
    callbacks.prepare = [&]() -> bool {
        if (!m_host || !m_host->PrepareConfiguration(find, templatePath, &error))
            return false;
        // Looked up again because the list may have changed while the host prepared the
        // configuration.
        LoggerEntry* record = Record();
        if (!record)
            return false;
        // The configuration that goes back onto the logger ends its upgrade mode.
        With(*record, [](auto& m) {
            using Model = std::decay_t<decltype(m)>;
            if constexpr (!IsTuvo<Model>)
                m.Pemto.SetStatusBit(kRebootRequest, false);
        });
        return true;
    };
    const CConfigWriter::Result result = CConfigWriter::Run(find, options, callbacks);
    QFile::remove(templatePath);
    if (result == CConfigWriter::Result::Configured)
        return true;
    // A reason given by the host or by an interruption is more exact and is kept; the general
    // texts fill in only when there is none.
    if (error.isEmpty())
        error = result == CConfigWriter::Result::VerificationFailed
            ? tr("The logger does not hold the configuration that was written.")
            : tr("The configuration could not be written to the logger.");
    Fail(error);
    return false;
}
