#pragma once

#include "useradmin/userrights.h"

#include <QString>

class CMainApp;
struct CalibrationData;

// What the application object asks of the window beyond its one-second loop (CLoopHost): the
// window's parts made as its children, the calibration replies of the server link and the
// copies of the automatic saving. The main window supplies the real one (mainwindow/widgets/
// cappwindowadapter.h); without a window the application object runs on its own.
class CAppWindow
{
public:
    virtual ~CAppWindow() = default;

    // Makes the window's parts that read the application object's records (the report table,
    // the production procedure, the calibration report) as its children; the window holds
    // them. Called once, while the application object is being made.
    virtual void MakeWindowParts(CMainApp& app) = 0;

    // The server link's calibration replies for the current logger (see CServerLinkHost).
    virtual void EndCalUiUpdate() = 0;
    virtual void CloudSetCalibration() = 0;
    virtual void OnCalibrationDatesReply(const QString& part) = 0;
    virtual void OnSensorCalibrationReply(const CalibrationData& received) = 0;
    // The graph of the current record re-created (a calibration that arrived may change it).
    virtual void RebuildGraph() = 0;

    // Whether the logged-in user's rights allow an operation.
    virtual bool IsAllowed(UserRights::Operation operation) const = 0;
    // Fills the report table for the selection anew and writes it, with its summary header,
    // as text to path (".txt" or ".csv" by the settings' separators); false with the reason.
    virtual bool ExportSummaryTable(const QString& path, QString* reason) = 0;
    // The single-logger PDF report of the record at index, with its own listing.
    virtual bool WriteSummaryReport(int index, const QString& path, QString* reason) = 0;
    // The graph as a JPG picture.
    virtual bool SaveGraphJpg(const QString& path, QString* reason) = 0;
};
