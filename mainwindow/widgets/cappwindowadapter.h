/*
 * Lets the application object drive the main window through the CAppWindow interface, with each
 * call handed on to the window held by reference.
 */
#pragma once

#include "app/cappwindow.h"

class MainWindow;

// The main window as the application object reaches it.
class CAppWindowAdapter : public CAppWindow
{
public:
    explicit CAppWindowAdapter(MainWindow& window) : m_window(window) {}

    void MakeWindowParts(CMainApp& app) override;
    void EndCalUiUpdate() override;
    void CloudSetCalibration() override;
    void OnCalibrationDatesReply(const QString& part) override;
    void OnSensorCalibrationReply(const CalibrationData& received) override;
    void RebuildGraph() override;
    bool IsAllowed(UserRights::Operation operation) const override;
    bool ExportSummaryTable(const QString& path, QString* reason) override;
    bool WriteSummaryReport(int index, const QString& path, QString* reason) override;
    bool SaveGraphJpg(const QString& path, QString* reason) override;

private:
    // Not owned: the window must outlive this adapter, and the reference can never be null or
    // changed to another window.
    MainWindow& m_window;
};
