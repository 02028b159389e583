#pragma once

#include <QString>

class CDeferredActions;
class QObject;

// What the application's one-second loop needs around it: the window's request flags and the
// few window operations it calls directly, the audit trail, the production procedure and the
// sounds. The main window supplies the real one (mainwindow/loophost.cpp); tests supply their
// own, so the loop runs without a window.
class CLoopHost
{
public:
    virtual ~CLoopHost() = default;

    // The window's one-byte requests (refresh, date check, password prompt, automatic save).
    virtual CDeferredActions& Requests() = 0;

    // The status view of the current logger read again from the logger.
    virtual void RefreshLoggerStatus() = 0;
    virtual void ShowStatusMessage(const QString& text, int seconds) = 0;
    virtual void AuditTrailAdd(const QString& text) = 0;
    // After a record left the list: the central refresh, the graph and the data table for the
    // new current index.
    virtual void RefreshAfterRemoval(int currentIndex) = 0;
    // The current logger was read again from its drive into the same model object: the
    // window puts what the user typed on its Configure page into the header read.
    virtual void LoggerReadAgain(const QObject* model) { (void)model; }
    // Shows the main page by the "autoSetTab" number: 0 Configure, 1 Graph, 2 Data; any other
    // number changes nothing.
    virtual void ShowPage(int page) = 0;

    virtual bool IsCalReportEnabled() const = 0;
    virtual bool IsStatementOfAccuracyChecked() const = 0;
    // Calibration of the current logger from the server: ask for its calibration file; clear
    // the logger's calibration; write the received calibration into it.
    virtual void GetCalibrationFromServer() = 0;
    virtual void ClearCalibration() = 0;
    virtual void SetCalibration() = 0;

    // One tick of the production procedure; 1 starts a run for the logger just found.
    virtual void ProductionStep(int start) = 0;

    // Plays one of the program's sounds (a resource path); whether sounds are on is decided
    // before this is called.
    virtual void PlaySound(const QString& resourcePath) = 0;
};
