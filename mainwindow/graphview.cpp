#include "mainwindow/mainwindow.h"

#include "app/loggerentry.h"

#include <QRect>

// The graph and data pages fill these in; until then the window has no graph to rebuild or to
// take a range from.

void MainWindow::UpdateWindow()
{
}

void MainWindow::RebuildGraph()
{
}

void MainWindow::ShowSelection(const QList<int>&, bool)
{
}

void MainWindow::RefreshDataTable(int, bool)
{
}

bool MainWindow::VisibleRecordRange(const LoggerEntry&, QRect*) const
{
    return false;
}
