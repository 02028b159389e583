#include "loggers/cconfigwriter.h"

#include "app/appsettings.h"
#include "app/cdelay.h"
#include "app/loggerentry.h"
#include "loggers/ccommandfile.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"

#include <QDebug>
#include <QFile>

#include <type_traits>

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
    // Progress 100 in red: nothing the user might take for a configured logger.
    Result Fail(Result result) const
    {
        Progress(100);
        Status(result == Result::VerificationFailed
                   ? CConfigWriter::tr("Verification Failed, Logger: ")
                   : CConfigWriter::tr("Configuration Failed, Logger: "));
        Colour(CConfigWriter::kFailedColour);
        return result;
    }

private:
    const CConfigWriter::Callbacks& m_callbacks;
    QString m_name;
};

template <typename Model>
bool VerifyModel(Model& model, const QString& referencePdf)
{
    model.Copy_Pemto2PemtoMem();
    // A header that could not be read back proves nothing, whatever the comparison says.
    const bool reread = model.ReadLoggerFile(model.m_dataFilePath);
    const bool header = reread && model.Compare_Pemto2PemtoMem();
    qDebug() << "Compare_Pemto2PemtoMem:" << header;
    bool pdf = false;
    if constexpr (std::is_same_v<Model, Cp1LcdRi>)
        pdf = Cp1LcdRi::ComparePdfFiles(model.m_dataFilePath, referencePdf);
    else
        pdf = Cp1Lcd::ComparePdfFiles(model.m_dataFilePath, referencePdf);
    qDebug() << "ComparePdfFiles:" << pdf;
    const bool clock = model.CheckLoggerRTC();
    qDebug() << "CheckLoggerRTC:" << clock;
    return header && pdf && clock;
}

template <typename Model>
Result RunP1(Model& model, const LoggerEntry& target, const std::function<LoggerEntry*()>& record,
             const CConfigWriter::Options& options, const Reporter& report)
{
    const QString dataPath = model.m_dataFilePath;
    bool written = model.SyncLoggerRTC(target);
    report.Progress(50);
    written = written && Cp1Lcd::CopyLoggerPdf(options.referencePdf, dataPath);
    written = written && model.WriteConfig2Logger(dataPath);
    report.Progress(75);

    Result result = Result::Configured;
    if (!written) {
        result = report.Fail(Result::WriteFailed);
    } else if (!(model.Settings().automtion & CConfigWriter::kSkipVerification)) {
        report.Status(CConfigWriter::tr("Verifying Logger: "));
        report.Colour(CConfigWriter::kVerifyingColour);
        report.Wait(options.verifyDelayMsecs);
        if (VerifyModel(model, options.referencePdf)) {
            if (LoggerEntry* entry = record())
                model.FillLoggerEntry(*entry);
            report.Progress(99);
        } else {
            result = report.Fail(Result::VerificationFailed);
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
    bool written = model.SyncLoggerRTC(target);
    written = written && CTuvo::CopyLoggerPdf(options.referencePdf, dataPath);
    written = written && model.WriteConfig2Logger(dataPath);
    report.Progress(50);
    QFile::remove(options.referencePdf);
    if (!written)
        return report.Fail(Result::WriteFailed);
    // The logger takes the configuration on ".0C": what lies on the drive is read back first,
    // and a configuration that did not arrive as written is never taken.
    if (!(model.Settings().automtion & CConfigWriter::kSkipVerification)) {
        report.Status(CConfigWriter::tr("Verifying Logger: "));
        report.Colour(CConfigWriter::kVerifyingColour);
        const bool verified = model.ConfigWritten(dataPath);
        qDebug() << "ConfigWritten:" << verified;
        if (!verified)
            return report.Fail(Result::VerificationFailed);
    }
    // The logger takes the configuration on these two commands: never after a failed write.
    written = written && model.SendCmd(target, CCommandFile::Line(0x0C));
    written = written && model.SendCmd(target, CCommandFile::Line(0x0B, { 0x00 }));
    report.Progress(75);
    return written ? Result::Configured : report.Fail(Result::WriteFailed);
}
} // namespace

CLoggerModel* CConfigWriter::ModelOf(const LoggerEntry& record)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: return record.m_p1Lcd;
    case Cp1LcdRi::kModelCode: return record.m_p1LcdRi;
    case Cp1Ri::kModelCode: return record.m_p1Ri;
    case CTuvo::kModelCode: return record.m_Tuvo;
    default: return nullptr;
    }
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
    const Reporter report(callbacks, name);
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
    if (!model->IsExpectedDataFile()) {
        qDebug() << "ConfigureLogger: not this logger's data file:" << model->m_dataFilePath;
        if (options.deleteReference || target.m_modelCode == CTuvo::kModelCode)
            QFile::remove(options.referencePdf);
        return report.Fail(Result::WriteFailed);
    }

    switch (target.m_modelCode) {
    case Cp1Lcd::kModelCode: return RunP1(*target.m_p1Lcd, target, record, options, report);
    case Cp1LcdRi::kModelCode: return RunP1(*target.m_p1LcdRi, target, record, options, report);
    case Cp1Ri::kModelCode: return RunP1(*target.m_p1Ri, target, record, options, report);
    default: return RunTuvo(*target.m_Tuvo, target, options, report);
    }
}

bool CConfigWriter::VerifyP1(LoggerEntry& record, const QString& referencePdf)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: return record.m_p1Lcd && VerifyModel(*record.m_p1Lcd, referencePdf);
    case Cp1LcdRi::kModelCode:
        return record.m_p1LcdRi && VerifyModel(*record.m_p1LcdRi, referencePdf);
    case Cp1Ri::kModelCode: return record.m_p1Ri && VerifyModel(*record.m_p1Ri, referencePdf);
    default: return false;
    }
}
