// The production steps' work in the main window: the configuration tab, the saved copies, the
// firmware dialog, the calibration from the server and "Configure Logger".
#include "calibration/widgets/cproduction.h"

#include "app/widgets/cmainapp.h"
#include "app/server/cserverlink.h"
#include "app/cdialogservice.h"
#include "app/server/serverlinkstate.h"
#include "dialogs/widgets/cfirmware.h"
#include "mainwindow/widgets/mainwindow.h"
#include "ui_mainwindow.h"

#include <QFile>

void CProduction::Ui2Config(LoggerEntry&)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->Ui2CurrentLogger();
}

bool CProduction::ExportTable(const QString& path)
{
    return m_app->m_mainWindow && m_app->m_mainWindow->ExportDataTable(path);
}

bool CProduction::SavePdfReport(const QString& folder)
{
    return m_app->m_mainWindow && m_app->m_mainWindow->SavePdfFile(folder);
}

bool CProduction::SaveGraphJpg(const QString& path)
{
    return m_app->m_mainWindow && m_app->m_mainWindow->SaveGraphJpg(path);
}

bool CProduction::FirmwareVersionMatches()
{
    return m_app->m_mainWindow && m_app->m_mainWindow->ProdCheckFirmwareVersion();
}

void CProduction::GetCalPosition(int& row, int& column, int& level)
{
    row = column = level = 0;
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->GetProdCalPosition(row, column, level);
}

void CProduction::UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile)
{
    MainWindow* window = m_app->m_mainWindow;
    if (!window)
        return;
    m_app->m_fileName.clear();
    CFirmware dialog(window, record, QString());
    dialog.SetFirmwareFile(firmwareFile);
    dialog.UpgradeStep(true);
    // Closes itself when the upgrade has ended.
    CDialogService::Exec(&dialog);
}

void CProduction::SetConfPassword(const QString& password)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->SetConfPassword(password);
}

void CProduction::SetConfSerial(const QString& serial)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->SetConfSerial(serial);
}

void CProduction::SetCheckTimeText(const QString& text)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->Form()->m_lineEditProdCheckTime->setText(text);
}

void CProduction::RebuildGraph()
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->RebuildGraph();
}

bool CProduction::RefreshPending()
{
    return m_app->m_mainWindow && m_app->m_mainWindow->m_requestRefresh;
}

void CProduction::RequestCalibration()
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->CloudGetCalibration();
}

ProductionProcedure::CalibrationState CProduction::Calibration(const QString& serial)
{
    if (m_app->m_serverFlags & ServerCalFilePending)
        return CalibrationState::Pending;
    // Not found, failed, timed out and refused all end the wait; only a whole file for this
    // serial is found.
    const CServerLink::CalibrationResult result = m_app->m_serverLink->LastCalibrationResult();
    if (result.Found(serial))
        return CalibrationState::Found;
    return result.outcome == CServerLink::CalibrationOutcome::Refused ? CalibrationState::Refused
                                                                        : CalibrationState::Missing;
}

bool CProduction::SetCalibration()
{
    return m_app->m_mainWindow && m_app->m_mainWindow->CloudSetCalibration();
}

void CProduction::RequestCalibrationDates(const QString& serial)
{
    m_app->RequestCalibrationInfo(serial);
}

bool CProduction::CalibrationDatesPending()
{
    return m_app->m_serverFlags & ServerCalInfoPending;
}

bool CProduction::ConfigureLogger(bool keepTemplate)
{
    return m_app->m_mainWindow && m_app->m_mainWindow->ConfigureLogger(!keepTemplate);
}

QString CProduction::StagedTemplatePath()
{
    return MainWindow::LoggerTemplatePath();
}
