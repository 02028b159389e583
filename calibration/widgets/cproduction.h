#pragma once

#include "calibration/productionprocedure.h"

#include <QObject>

#include <memory>

class CProductionHost;
class QTimer;

// The production procedure of the application: steps itself on its own 100 ms timer while a run
// is armed or under way (Wake starts it; it stops itself once nothing is due, so an idle program
// is not woken ten times a second) and reaches the open loggers, the server and the window
// through its host. Until the window sets the host, the run sees no logger and shows nothing.
class CProduction : public QObject, public ProductionProcedure
{
    Q_OBJECT
public:
    CProduction(QObject* parent, AppSettings* settings);
    ~CProduction() override;

    // The window's host (owned; the window outlives the application object that owns this
    // procedure). Setting one empties the status line.
    void SetHost(std::unique_ptr<CProductionHost> host);
    // Starts the timer when a step is due: the run is armed, or a step runs, waits or is to be
    // ended.
    void Wake();
    bool Due() const;

    QTimer* m_timer = nullptr;
    std::unique_ptr<CProductionHost> m_host;

public slots:
    void Timer();

protected:
    int LoggerCount() const override;
    LoggerEntry* CurrentRecord() override;
    int SelectedTemplate() const override;
    void SetProdInfo(const QString& text) override;
    void UpdateTemplateTab(int index) override;
    void NextProdCalPosition() override;
    void ConfigurationDone(bool now) override;
    void RequestRefresh() override;
    bool SaveSettings(QString* error) override;

    // The steps' work in the window (cproduction_steps.cpp).
    void Ui2Config(LoggerEntry& record) override;
    bool ExportTable(const QString& path) override;
    bool SavePdfReport(const QString& folder) override;
    bool SaveGraphJpg(const QString& path) override;
    bool FirmwareVersionMatches() override;
    void GetCalPosition(int& row, int& column, int& level) override;
    void UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile) override;
    void SetConfPassword(const QString& password) override;
    void SetConfSerial(const QString& serial) override;
    void SetCheckTimeText(const QString& text) override;
    void RebuildGraph() override;
    bool RefreshPending() override;
    void RequestCalibration() override;
    CalibrationState Calibration(const QString& serial) override;
    bool SetCalibration() override;
    void RequestCalibrationDates(const QString& serial) override;
    bool CalibrationDatesPending() override;
    bool ConfigureLogger(bool keepTemplate) override;
    QString StagedTemplatePath() override;
};
