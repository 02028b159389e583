/*
 * Builds the table widget from the current selection, preparing it first and then filling it.
 */
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "presentation/widgets/ctable.h"
#include "ui_mainwindow.h"

void MainWindow::FillDataTable()
{
    m_table->PrepareTable(ui->m_tableWidgetTable, m_app->m_selection);
    m_table->FillTable(ui->m_tableWidgetTable, m_app->m_selection);
}
