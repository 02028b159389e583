/*
 * Gives the production run, which works against the CProductionHost interface, access to the main
 * window without including its header. The class keeps no state beyond a reference to that window.
 * Calibration, calibration dates and refresh each come as a request that returns nothing plus a
 * bool query that tells whether it is still pending, so the caller has to ask again for the
 * outcome instead of taking it from the request.
 */
#pragma once

#include "calibration/widgets/productionhost.h"

class MainWindow;

// The main window and its application object as the production run reaches them.
class CWindowProductionHost : public CProductionHost
{
public:
    explicit CWindowProductionHost(MainWindow& window) : m_window(window) {}

    int LoggerCount() const override;
    LoggerEntry* CurrentRecord() override;
    int SelectedTemplate() const override;
    bool SaveSettings(AppSettings& settings, QString* error) override;
    void RequestCalibration() override;
    bool CalibrationFilePending() const override;
    CServerLink::CalibrationResult LastCalibrationResult() const override;
    bool SetCalibration() override;
    void RequestCalibrationDates(const QString& serial) override;
    bool CalibrationDatesPending() const override;
    void SetProdInfo(const QString& text) override;
    void SetCheckTimeText(const QString& text) override;
    void GetCalPosition(int& row, int& column, int& level) override;
    void NextCalPosition() override;
    void UpdateTemplateTab(int index) override;
    void Ui2CurrentLogger() override;
    void SetConfPassword(const QString& password) override;
    void SetConfSerial(const QString& serial) override;
    bool ConfigureLogger(bool forgetTemplate) override;
    void ConfigurationDone(bool now) override;
    QString StagedTemplatePath() const override;
    bool FirmwareVersionMatches() override;
    void RequestRefresh() override;
    bool RefreshPending() const override;
    void RebuildGraph() override;
    bool ExportDataTable(const QString& path) override;
    bool SavePdfFile(const QString& folder) override;
    bool SaveGraphJpg(const QString& path) override;
    void UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile) override;

private:
    // Not owned: the window has to outlive this host, since a reference can be neither empty nor
    // pointed at another window.
    MainWindow& m_window;
};
