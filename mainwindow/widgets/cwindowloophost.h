/*
 * Carries the calls of the one-second loop to the main window, so that the loop depends only on
 * the CLoopHost interface. The overrides keep no state of their own and act on the window
 * directly, except that sounds go to the player held here.
 */
#pragma once

#include "base/cloophost.h"
#include "mainwindow/widgets/soundplayer.h"

class MainWindow;

// The main window as the application's one-second loop reaches it.
class CWindowLoopHost : public CLoopHost
{
public:
    explicit CWindowLoopHost(MainWindow& window) : m_window(window) {}

    CDeferredActions& Requests() override;
    void RefreshLoggerStatus() override;
    void ShowStatusMessage(const QString& text, int seconds) override;
    void AuditTrailAdd(const QString& text) override;
    void RefreshAfterRemoval(int currentIndex) override;
    void LoggerReadAgain(const QObject* model) override;
    void ShowPage(int page) override;
    bool IsCalReportEnabled() const override;
    bool IsStatementOfAccuracyChecked() const override;
    void GetCalibrationFromServer() override;
    void ClearCalibration() override;
    void SetCalibration() override;
    void ProductionStep(int step) override;
    void PlaySound(const QString& resourcePath) override;

private:
    // Not owned: the window must outlive this object.
    MainWindow& m_window;
    CSoundPlayer m_sounds;
};
