#pragma once

#include "calibration/cfirmwareupgrade.h"
#include "loggers/files/firmwareinfo.h"

#include <QDialog>
#include <QString>

#include <memory>

class CFirmwareHost;
class CMainApp;
class QTimer;
struct LoggerEntry;

namespace Ui {
class CFirmware;
}

// The firmware dialog: shows one logger's type, version and picture, lets the user choose an
// image file (picker, typed or dropped path, or the newest one from the server) and runs the
// upgrade (CFirmwareUpgrade) with a progress bar and a status line. The procedure itself holds
// the logger by its serial; the dialog only shows it.
class CFirmware : public QDialog
{
    Q_OBJECT
public:
    // The host (not owned) is the application and window the dialog reaches.
    CFirmware(CFirmwareHost& host, LoggerEntry& record, const QString& firmwareFile);
    // With a host of its own (the main window's: CWindowFirmwareHost).
    CFirmware(std::unique_ptr<CFirmwareHost> host, LoggerEntry& record, const QString& firmwareFile);
    // Without a window (the production run's tests): the application object and a host of the
    // procedure's own. Defined beside the window's host (mainwindow/widgets/firmwarehost.cpp),
    // which makes the dialog's host from them.
    CFirmware(CMainApp* app, CFirmwareUpgrade::Host* host, LoggerEntry& record, const QString& firmwareFile);
    ~CFirmware() override;

    // The production run's file: chosen, read and the run marked automatic.
    void SetFirmwareFile(const QString& path);
    void UpdateLoggerInfo();
    // One step of the procedure; start first begins it with the chosen file.
    void UpgradeStep(bool start);
    // Passes a firmware list's text on: a fitting image name starts its download.
    void DownloadFirmwareFile(const QString& name);

    CFirmwareUpgrade& Upgrade() { return *m_upgrade; }
    QString FirmwareFile() const { return m_firmwareFile; }
    const FirmwareInfo& FileInfo() const { return m_firmwareInfo; }
    bool Automatic() const { return m_automatic; }
    // Why the chosen file cannot be used; empty when it can.
    QString FileProblem() const { return m_fileProblem; }
    Ui::CFirmware* Form() const { return ui; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void Timer();
    void Timer1s();
    void on_m_pushButtonFirmwareFile_clicked();
    void on_m_lineEditNewFirmwareFile_editingFinished();
    void on_m_pushButtonUpgrade_clicked();
    void on_m_pushButtonUpgradeDebug_clicked();
    void on_m_pushButtonCheckFirmware_clicked();

private:
    void Init(LoggerEntry& record, const QString& firmwareFile);
    // The connected record of the logger this dialog is for (by serial), or null.
    LoggerEntry* Logger() const;
    // Reads the chosen file's version for this logger; on failure the reason is kept and, when
    // clearOnFailure, the shown version is emptied.
    bool ReadFileVersion(bool clearOnFailure);
    void TakeFile(const QString& path, bool remember);
    void ShowProcedure();
    // What the server answered instead of a firmware list or image, shown in the dialog (the
    // status bar lies behind it).
    void ShowServerProblem(const QString& text);

    std::unique_ptr<CFirmwareHost> m_ownHost;
    CFirmwareHost* m_host = nullptr;
    QString m_serial;                   // the logger this dialog is for
    quint16 m_modelCode = 0;
    QString m_deviceName;
    QTimer* m_timer = nullptr;
    QTimer* m_timer1s = nullptr;
    bool m_filling = false;
    int m_currentMajor = 0;
    FirmwareInfo m_firmwareInfo;
    QString m_firmwareFile;
    QString m_fileProblem;
    QString m_serverProblem;
    bool m_automatic = false;
    int m_state = 0; // the procedure's state as last shown
    int m_session = 0;
    bool m_upgradeDone = false; // the last run ended well: Upgrade waits for a file chosen again
    std::unique_ptr<CFirmwareUpgrade> m_upgrade;
    Ui::CFirmware* ui = nullptr;
};
