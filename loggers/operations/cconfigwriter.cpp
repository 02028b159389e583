#include "loggers/operations/cconfigwriter.h"

#include "settings/appsettings.h"
#include "base/cdelay.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/files/ccommandfile.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/recordmodel.h"
#include "platform/cdriveprovider.h"
#include "platform/cdrivewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {
using Result = CConfigWriter::Result;

// Marks the model busy for the one-second loop for as long as the sequence runs.
class BusyMark
{
public:
    explicit BusyMark(CLoggerModel* model)
        : m_model(model)
    {
        m_model->m_busy = true;
    }
    ~BusyMark() { m_model->m_busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    CLoggerModel* m_model;
};

// The sequence's reports, each optional.
class Reporter
{
public:
    Reporter(const CConfigWriter::Callbacks& callbacks, const QString& name)
        : m_callbacks(callbacks)
        , m_name(name)
    {
    }
    void Progress(int percent) const
    {
        if (m_callbacks.progress)
            m_callbacks.progress(percent);
    }
    void Status(const QString& text) const
    {
        if (m_callbacks.status)
            m_callbacks.status(text + m_name);
    }
    void Colour(const char* colour) const
    {
        if (m_callbacks.colour)
            m_callbacks.colour(QString::fromLatin1(colour));
    }
    void Wait(int msecs) const
    {
        if (m_callbacks.wait)
            m_callbacks.wait(msecs);
        else
            CDelay::Wait(msecs);
    }
    // The drive the logger's data file is on, once it is known to be there.
    void SetDrive(const CLoggerDrive& drive) { m_drive = drive; }
    // Progress 100 in red: nothing the user might take for a configured logger. What failed
    // follows the logger's name. A write or a read-back that failed because the drive went away
    // says so, rather than what could not be read on a drive that is not there.
    Result Fail(Result result, const QStringList& why) const
    {
        Progress(100);
        QString head = result == Result::VerificationFailed ? CConfigWriter::tr("Verification Failed, Logger: ")
                                                             : CConfigWriter::tr("Configuration Failed, Logger: ");
        QStringList reasons = why;
        if (m_drive.Gone()) {
            result = Result::Interrupted;
            head = CConfigWriter::tr("Configuration not verified, Logger: ");
            reasons = QStringList { CConfigWriter::tr("its drive \"%1\" (%2) went away during the configuration")
                                        .arg(m_drive.Drive().label, QDir::toNativeSeparators(m_drive.Drive().rootPath)) };
        }
        const QString text = head + m_name
            + (reasons.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reasons.join(QStringLiteral("; "))));
        if (m_callbacks.status)
            m_callbacks.status(text);
        Colour(CConfigWriter::kFailedColour);
        if (result == Result::Interrupted && m_callbacks.interrupted)
            m_callbacks.interrupted(text);
        return result;
    }

private:
    const CConfigWriter::Callbacks& m_callbacks;
    QString m_name;
    CLoggerDrive m_drive;
};

QString ClockFailure(const CLoggerClock::Reading& reading)
{
    if (!reading.answered)
        return CConfigWriter::tr("the logger did not answer the clock command in time");
    if (!reading.valid)
        return CConfigWriter::tr("the logger answered a clock that cannot be read");
    return reading.offsetSecs > 0 ? CConfigWriter::tr("the logger clock is %1 s ahead").arg(reading.offsetSecs)
                                  : CConfigWriter::tr("the logger clock is %1 s behind").arg(-reading.offsetSecs);
}

// The read-back of a p1 logger; what did not match, in words, empty when all did.
template <typename Model>
QStringList VerifyModel(Model& model, const QString& referencePdf)
{
    QStringList failed;
    model.Copy_Pemto2PemtoMem();
    // A header that could not be read back proves nothing, whatever the comparison says.
    const bool reread = model.ReadLoggerFile(model.m_dataFilePath);
    const int differing = reread ? model.FirstDifferenceFromPemtoMem() : -1;
    const bool header = reread && differing < 0;
    qDebug() << "Compare_Pemto2PemtoMem:" << header;
    if (!reread)
        failed << CConfigWriter::tr("the data file could not be read back");
    else if (differing >= 0)
        failed << CConfigWriter::tr("header byte %1 differs from what was written").arg(differing);
    bool pdf = false;
    bool pdfRead = false;
    // Every p1 logger's PDF is compared alike.
    pdf = Cp1Lcd::ComparePdfFiles(model.m_dataFilePath, referencePdf, &pdfRead);
    qDebug() << "ComparePdfFiles:" << pdf;
    if (!pdfRead)
        failed << CConfigWriter::tr("the logger PDF could not be read back");
    else if (!pdf)
        failed << CConfigWriter::tr("the logger PDF differs from the one written");
    CLoggerClock::Reading reading;
    const bool clock = model.CheckLoggerRTC(&reading);
    qDebug() << "CheckLoggerRTC:" << clock;
    if (!clock)
        failed << ClockFailure(reading);
    return failed;
}

// The steps that write onto the drive, in order; the first that fails ends them, and what it
// failed of is noted in words.
class WriteSteps
{
public:
    bool Step(bool done, const QString& what)
    {
        if (m_failed.isEmpty() && !done)
            m_failed << CLoggerDrive::DriveWriteFailure(what, &m_differs);
        return m_failed.isEmpty();
    }
    bool Ok() const { return m_failed.isEmpty(); }
    const QStringList& Failed() const { return m_failed; }
    // A file that reads back otherwise was written: the logger does not hold what was written.
    Result FailedAs() const { return m_differs ? Result::VerificationFailed : Result::WriteFailed; }

private:
    QStringList m_failed;
    bool m_differs = false;
};

template <typename Model>
Result RunP1(Model& model, const LoggerEntry& target, const std::function<LoggerEntry*()>& record,
             const CConfigWriter::Options& options, const Reporter& report)
{
    const QString dataPath = model.m_dataFilePath;
    WriteSteps steps;
    CDriveWriter::ClearLastFailure();
    steps.Step(model.SyncLoggerRTC(target), CConfigWriter::tr("the clock command could not be written"));
    report.Progress(50);
    if (steps.Ok())
        steps.Step(Cp1Lcd::CopyLoggerPdf(options.referencePdf, dataPath, Model::kModelCode),
                   CConfigWriter::tr("the logger PDF could not be written"));
    if (steps.Ok())
        steps.Step(model.WriteConfig2Logger(dataPath), CConfigWriter::tr("the data file could not be written"));
    QStringList failed = steps.Failed();
    report.Progress(75);

    Result result = Result::Configured;
    if (!failed.isEmpty()) {
        result = report.Fail(steps.FailedAs(), failed);
    } else if (!(model.Settings().automtion & CConfigWriter::kSkipVerification)) {
        report.Status(CConfigWriter::tr("Verifying Logger: "));
        report.Colour(CConfigWriter::kVerifyingColour);
        report.Wait(options.verifyDelayMsecs);
        failed = VerifyModel(model, options.referencePdf);
        if (failed.isEmpty()) {
            if (LoggerEntry* entry = record())
                model.FillLoggerEntry(*entry);
            report.Progress(99);
        } else {
            result = report.Fail(Result::VerificationFailed, failed);
        }
    }
    if (options.deleteReference)
        QFile::remove(options.referencePdf);
    // Turning off a logger that does not hold what was written would hide the failure until
    // its next mission.
    if (options.turnOff && result == Result::Configured)
        model.SendCmd04(target);
    return result;
}

Result RunTuvo(CTuvo& model, const LoggerEntry& target, const CConfigWriter::Options& options,
               const Reporter& report)
{
    const QString dataPath = model.m_dataFilePath;
    // The data file goes last: writing it empties the logger's memory, so it must not be
    // written when the clock or the PDF did not reach the drive.
    WriteSteps steps;
    CDriveWriter::ClearLastFailure();
    steps.Step(model.SyncLoggerRTC(target), CConfigWriter::tr("the clock command could not be written"));
    if (steps.Ok())
        steps.Step(CTuvo::CopyLoggerPdf(options.referencePdf, dataPath), CConfigWriter::tr("the logger PDF could not be written"));
    if (steps.Ok())
        steps.Step(model.WriteConfig2Logger(dataPath), CConfigWriter::tr("the data file could not be written"));
    report.Progress(50);
    QFile::remove(options.referencePdf);
    if (!steps.Ok())
        return report.Fail(steps.FailedAs(), steps.Failed());
    // The logger takes the configuration on ".0C": what lies on the drive is read back first,
    // and a configuration that did not arrive as written is never taken.
    if (!(model.Settings().automtion & CConfigWriter::kSkipVerification)) {
        report.Status(CConfigWriter::tr("Verifying Logger: "));
        report.Colour(CConfigWriter::kVerifyingColour);
        int differing = -1;
        const bool verified = model.ConfigWritten(dataPath, &differing);
        qDebug() << "ConfigWritten:" << verified;
        if (!verified)
            return report.Fail(Result::VerificationFailed,
                               { differing < 0 ? CConfigWriter::tr("the data file could not be read back")
                                               : CConfigWriter::tr("header byte %1 differs from what was written").arg(differing) });
    }
    // The logger takes the configuration on these two commands.
    const QString commands = CConfigWriter::tr("the commands that start the configuration could not be written");
    if (steps.Step(model.SendCmd(target, CCommandFile::Line(0x0C)), commands))
        steps.Step(model.SendCmd(target, CCommandFile::Line(0x0B, { 0x00 })), commands);
    report.Progress(75);
    return steps.Ok() ? Result::Configured : report.Fail(steps.FailedAs(), steps.Failed());
}
} // namespace


CLoggerModel* CConfigWriter::ModelOf(const LoggerEntry& record)
{
    return RecordModel::ModelOf(record);
}

CConfigWriter::Result CConfigWriter::Run(LoggerEntry& record, const Options& options,
                                         const Callbacks& callbacks)
{
    return Run([&record] { return &record; }, options, callbacks);
}

CConfigWriter::Result CConfigWriter::Run(const std::function<LoggerEntry*()>& record,
                                         const Options& options, const Callbacks& callbacks)
{
    LoggerEntry* entry = record();
    CLoggerModel* model = entry ? ModelOf(*entry) : nullptr;
    if (!model)
        return Result::NothingWritten;
    const QString name = entry->m_messageName.isEmpty() ? entry->m_serial : entry->m_messageName;
    Reporter report(callbacks, name);
    const BusyMark busy(model);

    report.Progress(25);
    if (callbacks.prepare && !callbacks.prepare())
        return Result::NothingWritten;
    // The preparation may have run dialogs: the record is looked up again, and the sequence
    // works on a copy of it from here on.
    entry = record();
    if (!entry || ModelOf(*entry) != model)
        return Result::NothingWritten;
    const LoggerEntry target = *entry;
    const QString notWritable = WhyNotWritable(model->m_dataFilePath, model->ModelCode());
    if (!notWritable.isEmpty()) {
        qDebug() << "ConfigureLogger: not this logger's data file:" << model->m_dataFilePath;
        if (options.deleteReference || target.m_modelCode == CTuvo::kModelCode)
            QFile::remove(options.referencePdf);
        return report.Fail(Result::WriteFailed, { notWritable });
    }
    // From here on the drive is there: a failure while it has gone is told as such.
    report.SetDrive(CLoggerDrive(model->m_dataFilePath, model->ModelCode()));

    switch (target.m_modelCode) {
    case Cp1Lcd::kModelCode: return RunP1(*target.ModelAs<Cp1Lcd>(), target, record, options, report);
    case Cp1LcdRi::kModelCode: return RunP1(*target.ModelAs<Cp1LcdRi>(), target, record, options, report);
    case Cp1Ri::kModelCode: return RunP1(*target.ModelAs<Cp1Ri>(), target, record, options, report);
    default: return RunTuvo(*target.ModelAs<CTuvo>(), target, options, report);
    }
}

bool CConfigWriter::VerifyP1(LoggerEntry& record, const QString& referencePdf, QStringList* failures)
{
    QStringList failed { tr("not a logger that is read back") };
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode:
        if (auto* model = record.ModelAs<Cp1Lcd>())
            failed = VerifyModel(*model, referencePdf);
        break;
    case Cp1LcdRi::kModelCode:
        if (auto* model = record.ModelAs<Cp1LcdRi>())
            failed = VerifyModel(*model, referencePdf);
        break;
    case Cp1Ri::kModelCode:
        if (auto* model = record.ModelAs<Cp1Ri>())
            failed = VerifyModel(*model, referencePdf);
        break;
    default:
        break;
    }
    if (failures)
        *failures = failed;
    return failed.isEmpty();
}

QString CConfigWriter::WhyNotWritable(const QString& dataFilePath, quint16 modelCode)
{
    const QString shown = QDir::toNativeSeparators(dataFilePath);
    // Only the logger's own volume is written: a folder a pulled drive left behind on another
    // volume is no logger.
    if (!CDriveWriter::IsOnVolume(CLoggerDrive::VolumeOf(modelCode), dataFilePath))
        return tr("the logger's drive is not there (%1)").arg(shown);
    if (!QFileInfo::exists(dataFilePath))
        return tr("its data file is not on the drive any more: %1").arg(shown);
    if (!CLoggerModel::IsExpectedDataFile(dataFilePath, modelCode))
        return tr("the data file on the drive is not this logger's: %1").arg(shown);
    return QString();
}
