// PDF reports written from the main window.
#include "mainwindow/mainwindow.h"

// The single-logger summary reports come with the PDF report actions; until then no report is
// written and the callers say so.
bool MainWindow::WriteSummaryReport(int, const QString&, QString* reason)
{
    if (reason)
        *reason = tr("PDF reports cannot be written by this version yet.");
    return false;
}
