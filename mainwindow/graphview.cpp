// The graph and data pages: showing the selection, the report table and the graph's follow-ups
// that the fast timer runs once the plot widget has finished its own event handling.
#include "mainwindow/mainwindow.h"

#include "app/cmainapp.h"
#include "presentation/ctable.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

void MainWindow::ConnectGraph()
{
    QCustomPlot* plot = ui->m_widgetGraph;
    connect(plot, &QCustomPlot::mousePress, this, &MainWindow::on_mousePressSignal);
    connect(plot, &QCustomPlot::mouseRelease, this, &MainWindow::on_mouseRelease);
    connect(plot, &QCustomPlot::beforeReplot, this, &MainWindow::on_beforeReplot);
    connect(plot, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMove);
    connect(plot, &QCustomPlot::mouseWheel, this, [this](QWheelEvent*) { on_mouseWheel(); });
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QCustomPlot::customContextMenuRequested, this, &MainWindow::on_contextMenuRequest);
}

void MainWindow::RefreshDataTable(int index, bool force)
{
    if (index == -1) {
        ui->m_tableWidgetTable->clear();
        ui->m_tableWidgetTable->setColumnCount(0);
        ui->m_tableWidgetTable->setRowCount(0);
        return;
    }
    // The table is built only where it is seen, unless the caller needs it now.
    if (!force && ui->m_tabWidget->currentWidget() != ui->m_table)
        return;
    FillDataTable();
}

bool MainWindow::DeferredPointerOverGraph() const
{
    return ui->m_graph->underMouse();
}

bool MainWindow::DeferredHasGraph() const
{
    return m_plot != nullptr;
}

// The graph of the selection and its interaction come with the graph page; until then these
// do nothing.
void MainWindow::ShowSelection(const QList<int>&, bool)
{
}

bool MainWindow::DeferredTakeStatisticsDue()
{
    return false;
}

void MainWindow::DeferredZoomStatistics()
{
}

void MainWindow::DeferredTracerClear()
{
}

void MainWindow::DeferredAnnotationCheck()
{
}

void MainWindow::DeferredNotesCopy()
{
}

void MainWindow::on_mousePressSignal(QMouseEvent*)
{
}

void MainWindow::on_mouseRelease(QMouseEvent*)
{
}

void MainWindow::on_beforeReplot()
{
}

void MainWindow::on_mouseMove(QMouseEvent*)
{
}

void MainWindow::on_mouseWheel()
{
}

void MainWindow::on_contextMenuRequest(const QPoint&)
{
}

void MainWindow::RebuildGraph()
{
}

// The graph's picture comes with the graph page's export; until then nothing is written.
bool MainWindow::SaveGraphJpg(const QString&)
{
    return false;
}

bool MainWindow::VisibleRecordRange(const LoggerEntry&, QRect*) const
{
    return false;
}
