// The window's actions that ask the maker's server: the update check and the calibration dates.
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "server/cserverlink.h"

void MainWindow::on_m_actionCheckForUpdates_triggered()
{
    // A check asked for by hand also reports "up to date" and a missing update text.
    m_app->m_manualUpdateCheck = true;
    m_app->CheckForUpdate();
}

void MainWindow::on_m_pushButtonDebugCheckUpgrade_clicked()
{
    m_app->CheckForUpdate();
}

void MainWindow::on_m_actionGetCalibrationDates_triggered()
{
    const int index = m_app->m_currentIndex;
    const CServerLink::UserRequest asked(*m_app->m_serverLink);
    if (index >= 0 && index < m_app->m_loggers.size())
        m_app->RequestCalibrationInfo(m_app->m_loggers.at(index).m_serial);
}
