#pragma once

#include <QString>

struct AppSettings;
struct LoggerEntry;

// What one production run found out, kept between ticks and read at its end.
struct ProductionResults
{
    bool error = false;
    bool clockError = false;
    bool versionError = false;
    bool notEnoughData = false;
    bool lowBattery = false;
    int resetCount = 0;
    bool doubleCheckOk = false;
    bool historyOk = false;
    double temperature = 0;
    double humidity = 0;
    int waitTicks = 0;
    // Why the run failed, when a step says more than "ERROR..." (the status line and log show it).
    QString failure;
    // A logger clock was read in this run (the clock check compares only such a reading).
    bool clockRead = false;
    // The production serial went to the logger with its configuration and has been advanced:
    // it is never given again, whatever the rest of the run finds.
    bool serialGiven = false;
    QString givenSerial; // the serial the run wrote into its logger
    // Why the production state could not be stored ("ERROR: ..."), said at the run's end.
    QString stateNotSaved;
};

// The production procedure without its timer and window: every logger plugged in while
// production mode is on runs from step 1 to step 1000, one step per tick; the options word
// "prodStatus" decides which steps act. The application and the window are reached through the
// virtual operations, so the procedure runs in tests without either.
class ProductionProcedure
{
public:
    // Where the calibration request of the run stands: still asked, a whole file for the logger
    // found, none (not found, failed, timed out), or a reply that was no whole file for it.
    enum class CalibrationState { Pending, Found, Missing, Refused };

    explicit ProductionProcedure(AppSettings* settings);
    virtual ~ProductionProcedure();

    // The 100 ms tick: counts the wait down, then runs the step of the current state.
    void Tick();
    // One tick; a non-zero start sets the state first (1 starts a run).
    void Process(int start);
    bool IsStepRunning() const { return m_stepRunning; }

    // Serials (the production serial of the settings record) and the log.
    QString GenerateSerial(AppSettings& settings);
    // Advances the production serial and saves the settings; false (the serial unchanged, the
    // reason on the status line) when its running number is used up. A save that fails is said
    // on the status line and in *problem.
    bool NextSerial(QString* problem = nullptr);
    // The highest serial of the prefix given so far: the production files' names, the Serial
    // column of the yearly logs, both under the search root, and the stored latest serial.
    QString FindLastSerial(const QString& prefix);
    void IncrementDescriptionNumber();
    // Appends the run's row to the year's log in the production folder; the record is null
    // when the logger has gone.
    bool AddProductionLog(const LoggerEntry* record, const QString& results, QString* error = nullptr);
    static QString GetReportName(const QString& serial);

    static bool IsOptionSet(const AppSettings& settings, int bit);

    // The counters the run checks, as the logger's header holds them: the record count (the
    // record's own count for a model without a header of this kind), the battery level (0 for a
    // model without one) and the reset count (0 likewise).
    static int RecordCountOf(const LoggerEntry& record);
    static int BatteryLevelOf(const LoggerEntry& record);
    static int ResetCountOf(const LoggerEntry& record);

    ProductionResults m_results;
    AppSettings* m_settings = nullptr;
    int m_state = 0;
    int m_wait = 0;
    bool m_infoShown = true;
    QString m_timeText;

protected:
    // The application and its window as the procedure sees them.
    virtual int LoggerCount() const = 0;
    virtual LoggerEntry* CurrentRecord() = 0;
    virtual int SelectedTemplate() const = 0;
    virtual void SetProdInfo(const QString& text) = 0;
    virtual void UpdateTemplateTab(int index) = 0;
    virtual void NextProdCalPosition() = 0;
    virtual void ConfigurationDone(bool now) = 0;
    virtual void RequestRefresh() = 0;
    // Stores the settings; false, with the reason, when they could not be written.
    virtual bool SaveSettings(QString* error) = 0;

    // The work of a step between the start and the end of a run, called only when the step's
    // options ask for it; it sets m_state to the next step, or leaves it to wait
    // (productionprocedure_steps.cpp).
    virtual void RunStepWork(LoggerEntry* record);

    // What the steps need of the window. The defaults are a run without one: nothing is saved,
    // asked or configured, and each says so, so such a run fails instead of passing.
    // Boxes, dialogs and configurations run event loops: the record is looked up again after them.
    virtual void Ui2Config(LoggerEntry& record);
    virtual bool ExportTable(const QString& path);
    virtual bool SavePdfReport(const QString& folder);
    virtual bool SaveGraphJpg(const QString& path);
    virtual bool FirmwareVersionMatches();
    virtual void GetCalPosition(int& row, int& column, int& level);
    virtual void UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile);
    virtual void SetConfPassword(const QString& password);
    virtual void SetConfSerial(const QString& serial);
    virtual void SetCheckTimeText(const QString& text);
    virtual void RebuildGraph();
    virtual bool RefreshPending();
    virtual void RequestCalibration();
    virtual CalibrationState Calibration(const QString& serial);
    virtual bool SetCalibration();
    virtual void RequestCalibrationDates(const QString& serial);
    virtual bool CalibrationDatesPending();
    // Programs the logger from the configuration tab; true when it took the configuration.
    // keepTemplate leaves the staged logger PDF template for the double check.
    virtual bool ConfigureLogger(bool keepTemplate);
    // The staged template of the last configuration; empty without one.
    virtual QString StagedTemplatePath();
    // A warning box "%1 %2" with one OK button.
    virtual void Warning(const QString& text);

    bool IsOptionSet(int bit) const;

private:
    void RunStep(LoggerEntry* record);
    // The steps of RunStepWork.
    void StepSerial(LoggerEntry& record);
    void StepStop(LoggerEntry& record);
    void StepCounters(LoggerEntry& record);
    void StepFiles(LoggerEntry& record);
    void StepSensor(LoggerEntry& record);
    void StepClock(LoggerEntry& record);
    void StepVersion(LoggerEntry& record);
    void StepTemplate(LoggerEntry& record);
    void StepCalibration(LoggerEntry& record);
    void StepConfigure(LoggerEntry& record);
    // The production serial has gone to the logger: stored as the latest of its series and
    // advanced at once.
    void SerialGiven();
    void StepDoubleCheck(LoggerEntry& record);
    void StepTurnOff(LoggerEntry& record);
    // The run fails (state 999) for a logger the device type does not produce.
    void FailDeviceType();
    // A file step that could not write: named in the debug output, the run goes on and fails.
    void FileNotWritten(const QString& path, const QString& reason);
    void RemoveStagedTemplate();
    QString DeviceType();
    QString m_calibrationSerial; // the serial whose calibration the run asked for
    void StartRun();
    void EndRun(LoggerEntry* record);

    bool m_stepRunning = false;
    int m_pendingStart = 0;
};
