#pragma once

#include "server/cserverlink.h"

#include <QString>

struct AppSettings;
struct LoggerEntry;

// What the production run asks of the application and its window: the open loggers, the
// settings store, the server's calibration replies, and the window's production and
// configuration tabs, saved copies and firmware dialog. The main window supplies the real one
// (mainwindow/widgets/productionhost.cpp); without one the run sees no logger.
class CProductionHost
{
public:
    virtual ~CProductionHost() = default;

    // The application's open loggers and the template chosen for production.
    virtual int LoggerCount() const = 0;
    virtual LoggerEntry* CurrentRecord() = 0;
    virtual int SelectedTemplate() const = 0;
    // Stores the settings; false, with the reason, when they could not be written.
    virtual bool SaveSettings(AppSettings& settings, QString* error) = 0;

    // The server: the calibration file asked for and the calibration dates of a serial.
    virtual void RequestCalibration() = 0;
    virtual bool CalibrationFilePending() const = 0;
    virtual CServerLink::CalibrationResult LastCalibrationResult() const = 0;
    // Writes the received calibration into the current logger; false when it did not.
    virtual bool SetCalibration() = 0;
    virtual void RequestCalibrationDates(const QString& serial) = 0;
    virtual bool CalibrationDatesPending() const = 0;

    // The production tab: its status line, check time and calibration position.
    virtual void SetProdInfo(const QString& text) = 0;
    virtual void SetCheckTimeText(const QString& text) = 0;
    virtual void GetCalPosition(int& row, int& column, int& level) = 0;
    virtual void NextCalPosition() = 0;
    virtual void UpdateTemplateTab(int index) = 0;

    // The configuration tab and "Configure Logger".
    virtual void Ui2CurrentLogger() = 0;
    virtual void SetConfPassword(const QString& password) = 0;
    virtual void SetConfSerial(const QString& serial) = 0;
    // Programs the logger; forgetTemplate removes the staged logger PDF template afterwards.
    virtual bool ConfigureLogger(bool forgetTemplate) = 0;
    virtual void ConfigurationDone(bool now) = 0;
    virtual QString StagedTemplatePath() const = 0;
    virtual bool FirmwareVersionMatches() = 0;

    // The window's central refresh and graph.
    virtual void RequestRefresh() = 0;
    virtual bool RefreshPending() const = 0;
    virtual void RebuildGraph() = 0;

    // The saved copies of the run.
    virtual bool ExportDataTable(const QString& path) = 0;
    virtual bool SavePdfFile(const QString& folder) = 0;
    virtual bool SaveGraphJpg(const QString& path) = 0;

    // The firmware dialog over the window, upgrading this logger with this file; returns when
    // the upgrade has ended.
    virtual void UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile) = 0;
};
