#pragma once

#include "loggers/files/firmwareinfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

struct AppSettings;
struct LoggerEntry;

// The firmware upgrade of one connected logger, step by step: a safety copy of its data, the
// reboot into upgrade mode where the model needs it, the image upload, the wait for the logger
// to come back and the configuration put back onto it. Each Step does the work of one state and
// returns; the caller ticks it (the firmware dialog every 100 ms). The procedure holds the
// logger's serial and model code and finds the connected record again on every use, so another
// logger is never written with this logger's configuration. It uses no widget: what the window
// does for it (the configuration tab into the header, the template, the refresh) is the host's.
class CFirmwareUpgrade
{
    Q_DECLARE_TR_FUNCTIONS(CFirmware)
public:
    // How long a wait for the logger (to leave, to come back, for the window) may last.
    static constexpr int kTimeoutSecs = 120;

    enum State {
        Idle = 0,
        SaveCopy = 1,
        RequestReboot = 5,
        WaitGone = 6,
        WaitBack = 7,
        Upload = 10,
        WaitUploadGone = 15,
        WaitReboot = 20,
        Reconfigure = 30,
        WriteConfig = 40,
        Done = 50,
    };

    class Host
    {
    public:
        virtual ~Host() = default;
        // The window's refresh request (raised after the safety copy went back into the record).
        virtual void RequestRefresh() = 0;
        virtual bool RefreshPending() const = 0;
        // Makes the header ready to be written, as "Configure Logger" does: the configuration tab
        // into the header, the logger PDF template at templatePath and its field table, the
        // model's preparation. False, with the reason, stops before anything is written.
        virtual bool PrepareConfiguration(const std::function<LoggerEntry*()>& record,
                                          const QString& templatePath, QString* error) = 0;
        // Audit entry; called only while a user is logged in.
        virtual void AuditTrailAdd(const QString& text) = 0;
        virtual bool UserLoggedIn() const = 0;
    };

    // The open-logger list, the current index and the settings are the application's (the
    // one-second loop changes the list while the procedure waits); none is owned.
    CFirmwareUpgrade(QList<LoggerEntry>& loggers, const int& currentIndex, const AppSettings& settings,
                     Host* host);

    // The logger the procedure is for, by its serial and model code.
    void SetLogger(const QString& serial, quint16 modelCode);
    // Starts the procedure with the image file; the logger's major version when the dialog
    // opened is currentMajor. False (state stays 0) while the logger is not connected.
    bool Start(const QString& firmwareFile, int currentMajor);
    // One step of the state machine; nothing while a step runs (they wait with events running).
    void Step();
    // Back to state 0 wherever the procedure stands (the dialog's Restart).
    void Reset();

    int State() const { return m_state; }
    int Progress() const { return m_progress; }
    QString StatusText() const { return m_status; }
    bool Failed() const { return m_failed; }
    // Why it failed, naming the safety copy when one was kept.
    QString ErrorText() const { return m_error; }
    QString SafetyCopy() const { return m_savedFile; }
    QString FirmwareFile() const { return m_firmwareFile; }
    QString Serial() const { return m_serial; }
    const FirmwareInfo& Image() const { return m_image; }
    // The states the run went through, in order (the tests follow a run by them).
    QList<int> Trace() const { return m_trace; }

    // The connected record this procedure works on, or null: the one with its serial, or one
    // with an empty serial (a header the upgrade wiped) of its model.
    LoggerEntry* Record() const;
    // A connected record of its model that is another logger.
    bool OtherLoggerConnected() const;
    // Whether state 1 skips the reboot request: the tested major (the logger's for p1Lcd and
    // p1LcdRi, the header's after the image's version went in for p1Ri) is 5 or more, or the
    // request bit is already set.
    static bool SkipsRebootRequest(quint16 modelCode, int currentMajor, int imageMajor, bool requestBitSet);
    // The safety copy's path in folder for a serial; empty when the serial gives no safe name.
    static QString SafetyCopyPath(const QString& folder, const QString& serial);
    static QString TemplatePath();
    // The version in the record's header (major, minor, letter); false for a model that takes
    // no image of ours.
    static bool HeaderVersion(LoggerEntry& record, FirmwareInfo* version);
    // Reads and checks an image file for the record's logger (its header's major picks the
    // image size for the p1 loggers); false, with the reason, when it cannot be used.
    static bool ReadImageVersion(LoggerEntry& record, const QString& path, FirmwareInfo* info, QString* error);

private:
    void Go(int state);
    void SetStatus(const QString& text) { m_status = text; }
    bool TimedOut() const;
    void Fail(const QString& reason);
    void Finish();

    bool DoSaveCopy();
    bool DoRequestReboot();
    bool DoUpload();
    bool DoReconfigure(LoggerEntry& record);
    bool DoWriteConfig();

    QList<LoggerEntry>& m_loggers;
    const int& m_currentIndex;
    const AppSettings& m_settings;
    Host* m_host;
    int m_state = Idle;
    int m_progress = 0;
    QString m_status;
    QString m_error;
    bool m_failed = false;
    bool m_running = false;
    QDateTime m_stateSince;
    QList<int> m_trace;

    QString m_serial;
    quint16 m_modelCode = 0;
    int m_currentMajor = 0;
    QString m_oldVersion;
    QString m_firmwareFile;
    FirmwareInfo m_image;
    QString m_savedFile;
};
