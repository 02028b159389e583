// The Configure page: the configuration tab of the current record and the "Configure Logger"
// procedure.
#include "mainwindow/mainwindow.h"

// The configuration tab's own operations come with the Configure page; until then these do
// nothing.
void MainWindow::ConfClear()
{
}

void MainWindow::FillProfileCombo()
{
}

void MainWindow::CheckConfDateTimes()
{
}

void MainWindow::ConfigureLogger(bool)
{
}

void MainWindow::ConfigurationDone(bool)
{
}
