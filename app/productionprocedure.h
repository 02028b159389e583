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
};

// The production procedure without its timer and window: every logger plugged in while
// production mode is on runs from step 1 to step 1000, one step per tick; the options word
// "prodStatus" decides which steps act. The application and the window are reached through the
// virtual operations, so the procedure runs in tests without either.
class ProductionProcedure
{
public:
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
    // reason on the status line) when its running number is used up.
    bool NextSerial();
    QString FindLastSerial(const QString& prefix);
    void IncrementDescriptionNumber();
    // Appends the run's row to the year's log in the production folder; the record is null
    // when the logger has gone.
    bool AddProductionLog(const LoggerEntry* record, const QString& results);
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
    virtual void SaveSettings() = 0;

    // The work of a step between the start and the end of a run, called only when the step's
    // options ask for it; it sets m_state to the next step, or leaves it to wait. Until a
    // step's work exists the run waits in it.
    virtual void RunStepWork(LoggerEntry* record);

    bool IsOptionSet(int bit) const;

private:
    void RunStep(LoggerEntry* record);
    void StartRun();
    void EndRun(LoggerEntry* record);

    bool m_stepRunning = false;
    int m_pendingStart = 0;
};
