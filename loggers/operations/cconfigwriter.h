#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class CLoggerModel;
struct LoggerEntry;

// Programs a plugged-in logger for its next mission and proves that it took the configuration.
// In order: the clock command, the logger's PDF template and last the configuration header with
// an empty data area (which empties the logger's memory) go onto the drive; for the p1 loggers the header is then read back and
// compared with a snapshot, the PDF compared with its reference and the clock checked. The
// sequence uses no widget: it reports status text, progress and the progress-bar colour
// through callbacks, and a failed write or verification is always reported as such.
class CConfigWriter
{
    Q_DECLARE_TR_FUNCTIONS(CConfigWriter)
public:
    static constexpr int kVerifyDelayMsecs = 200;
    // The automation setting bit that skips the read-back of a p1 logger.
    static constexpr quint16 kSkipVerification = 0x4000;
    static constexpr const char* kVerifyingColour = "rgb(200,165,0)";
    static constexpr const char* kFailedColour = "rgb(200,0,0)";

    enum class Result {
        Configured,         // written (and, where the logger is read back, verified)
        NothingWritten,     // no logger to write to, or the preparation stopped
        WriteFailed,        // a write onto the drive failed; the logger is not configured
        VerificationFailed, // written, but the logger does not hold what was written
        Interrupted,        // the logger's drive went away in the middle: nothing is verified
    };

    struct Options
    {
        QString referencePdf;        // the prepared logger PDF template, copied and compared
        bool deleteReference = true; // false keeps it for a later check of its own
        bool turnOff = false;        // turn a p1 logger off at the end, once configured
        int verifyDelayMsecs = kVerifyDelayMsecs;
    };

    struct Callbacks
    {
        std::function<void(const QString&)> status;
        std::function<void(int)> progress;
        std::function<void(const QString&)> colour; // progress-bar chunk colour, style-sheet form
        // Runs after progress 25: builds the reference PDF, its field table in the header and
        // prepares the header. Returning false stops before anything is written.
        std::function<bool()> prepare;
        // Waits with the event loop running; CDelay::Wait when not set.
        std::function<void(int)> wait;
        // The drive went away in the middle: the text the user must read (it is also the last
        // status), given once at the end.
        std::function<void(const QString&)> interrupted;
    };

    // record is asked for the open-logger record each time it is needed, since the list of
    // open loggers may change while the sequence waits; null when the record is gone.
    static Result Run(const std::function<LoggerEntry*()>& record, const Options& options,
                      const Callbacks& callbacks);
    static Result Run(LoggerEntry& record, const Options& options, const Callbacks& callbacks);

    // The read-back of a p1 logger: snapshot, header re-read and compared, PDF compared with
    // reference, clock checked; each result goes to the debug output, and what failed, in words,
    // to failures. False for other models.
    static bool VerifyP1(LoggerEntry& record, const QString& referencePdf, QStringList* failures = nullptr);

    // Why a logger's data file cannot be written: its drive is not mounted, the file is gone
    // from it, or the file there is not this model's; empty when it can be.
    static QString WhyNotWritable(const QString& dataFilePath, quint16 modelCode);

    // The model object of a record by its model code, null when it has none.
    static CLoggerModel* ModelOf(const LoggerEntry& record);
};
