// The window half of the production run.
#include "mainwindow/widgets/productionhost.h"

#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "dialogs/widgets/cfirmware.h"
#include "mainwindow/widgets/firmwarehost.h"
#include "mainwindow/widgets/mainwindow.h"
#include "ui_mainwindow.h"

// Gives the production run its access to the main window by forwarding calls to the window, its
// form or the application object. It keeps no record, template or pending state of its own, so
// answers reflect what those objects hold at the moment of the call. Requests to the server return
// nothing; the caller polls the matching pending query, which reads a flag bit held by the
// application.
int CWindowProductionHost::LoggerCount() const
{
    return int(m_window.App()->m_loggers.size());
}

// The pointer leads into the open list itself, so changes reach the real record. Fetch it again
// after records are opened or closed, since either can move or remove the element. With three
// records open, index 3 or -1 gives null.
LoggerEntry* CWindowProductionHost::CurrentRecord()
{
    CMainApp* app = m_window.App();
    const int index = app->m_currentIndex;
    return index >= 0 && index < app->m_loggers.size() ? &app->m_loggers[index] : nullptr;
}

// The value is passed on unchecked; -1 means that no template is selected.
int CWindowProductionHost::SelectedTemplate() const
{
    return m_window.App()->m_templateIndex;
}

bool CWindowProductionHost::SaveSettings(AppSettings& settings, QString* error)
{
    return m_window.App()->m_file->SaveSettings(settings, error);
}

void CWindowProductionHost::RequestCalibration()
{
    m_window.CloudGetCalibration();
}

bool CWindowProductionHost::CalibrationFilePending() const
{
    // Tests one bit, so other requests pending in the same flags do not count.
    return m_window.App()->m_serverFlags & ServerCalFilePending;
}

CServerLink::CalibrationResult CWindowProductionHost::LastCalibrationResult() const
{
    return m_window.App()->m_serverLink->LastCalibrationResult();
}

bool CWindowProductionHost::SetCalibration()
{
    return m_window.CloudSetCalibration();
}

void CWindowProductionHost::RequestCalibrationDates(const QString& serial)
{
    m_window.App()->RequestCalibrationInfo(serial);
}

bool CWindowProductionHost::CalibrationDatesPending() const
{
    return m_window.App()->m_serverFlags & ServerCalInfoPending;
}

void CWindowProductionHost::SetProdInfo(const QString& text)
{
    m_window.SetProdInfo(text);
}

void CWindowProductionHost::SetCheckTimeText(const QString& text)
{
    m_window.Form()->m_lineEditProdCheckTime->setText(text);
}

void CWindowProductionHost::GetCalPosition(int& row, int& column, int& level)
{
    m_window.GetProdCalPosition(row, column, level);
}

void CWindowProductionHost::NextCalPosition()
{
    m_window.NextProdCalPosition();
}

void CWindowProductionHost::UpdateTemplateTab(int index)
{
    m_window.UpdateTemplateTab(index);
}

void CWindowProductionHost::Ui2CurrentLogger()
{
    m_window.Ui2CurrentLogger();
}

void CWindowProductionHost::SetConfPassword(const QString& password)
{
    m_window.SetConfPassword(password);
}

void CWindowProductionHost::SetConfSerial(const QString& serial)
{
    m_window.SetConfSerial(serial);
}

bool CWindowProductionHost::ConfigureLogger(bool forgetTemplate)
{
    return m_window.ConfigureLogger(forgetTemplate);
}

void CWindowProductionHost::ConfigurationDone(bool now)
{
    m_window.ConfigurationDone(now);
}

QString CWindowProductionHost::StagedTemplatePath() const
{
    return MainWindow::LoggerTemplatePath();
}

bool CWindowProductionHost::FirmwareVersionMatches()
{
    return m_window.ProdCheckFirmwareVersion();
}

void CWindowProductionHost::RequestRefresh()
{
    // Only raises the flag. Opening files and adding new records raise it too, so RefreshPending
    // can be true without a request from here.
    m_window.m_requestRefresh = true;
}

bool CWindowProductionHost::RefreshPending() const
{
    return m_window.m_requestRefresh;
}

void CWindowProductionHost::RebuildGraph()
{
    m_window.RebuildGraph();
}

bool CWindowProductionHost::ExportDataTable(const QString& path)
{
    return m_window.ExportDataTable(path);
}

bool CWindowProductionHost::SavePdfFile(const QString& folder)
{
    // For a single report, true means the file was written. With two or more p1LcdRi records
    // selected, the result is that of starting the long work, whose outcome is reported later.
    return m_window.SavePdfFile(folder);
}

bool CWindowProductionHost::SaveGraphJpg(const QString& path)
{
    return m_window.SaveGraphJpg(path);
}

void CWindowProductionHost::UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile)
{
    m_window.App()->m_fileName.clear();
    CFirmware dialog(std::make_unique<CWindowFirmwareHost>(m_window), record, QString());
    dialog.SetFirmwareFile(firmwareFile);
    // The step is started before the dialog's loop runs, so the firmware file must already be set.
    dialog.UpgradeStep(true);
    // Closes itself when the upgrade has ended.
    CDialogService::Exec(&dialog);
}
