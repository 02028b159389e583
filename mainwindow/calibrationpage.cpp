// Calibration from the maker's server and the calibration page.
#include "mainwindow/mainwindow.h"

#include "app/cmainapp.h"
#include "app/serverlinkstate.h"
#include "ui_mainwindow.h"

void MainWindow::DeferredFetchCalibration()
{
    // A calibration left from an earlier request must not be set into this logger.
    m_app->m_settings.calibrationData.calFileName.clear();
    CloudGetCalibration();
}

bool MainWindow::DeferredCalibrationPending() const
{
    return (m_app->m_serverFlags & ServerCalFilePending) != 0;
}

void MainWindow::DeferredApplyCalibration()
{
    // Nothing arrived (not found, failed, timed out): the logger is left as it is.
    if (m_app->m_settings.calibrationData.calFileName.isEmpty())
        return;
    ui->m_pushButtonCalSet->setChecked(true);
    CloudSetCalibration();
    ConfigureLogger(true);
}

// Fetching, applying and showing the calibration come with the calibration page; until then
// these do nothing.
void MainWindow::CloudGetCalibration()
{
}

void MainWindow::CloudSetCalibration()
{
}

void MainWindow::OnCalibrationDatesReply(const QString&)
{
}

void MainWindow::SendCalibrationDatesRequest(const QString&)
{
}

void MainWindow::ClearLoggerCalibration()
{
    on_m_pushButtonCalClear_clicked();
}
