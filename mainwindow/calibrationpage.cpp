// Calibration from the maker's server and the calibration page.
#include "mainwindow/mainwindow.h"

#include "app/cmainapp.h"
#include "app/serverlinkstate.h"

void MainWindow::DeferredFetchCalibration()
{
    CloudGetCalibration();
}

bool MainWindow::DeferredCalibrationPending() const
{
    return (m_app->m_serverFlags & ServerCalFilePending) != 0;
}

// Fetching, applying and showing the calibration come with the calibration page; until then
// these do nothing.
void MainWindow::DeferredApplyCalibration()
{
}

void MainWindow::CloudGetCalibration()
{
}

void MainWindow::CloudSetCalibration()
{
}

void MainWindow::OnCalibrationDatesReply(const QString&)
{
}
