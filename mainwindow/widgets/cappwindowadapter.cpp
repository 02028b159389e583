// The main window's half of what the application object asks of the window.
#include "mainwindow/widgets/cappwindowadapter.h"

#include "app/cmainapp.h"
#include "calibration/widgets/ccalreport.h"
#include "calibration/widgets/cproduction.h"
#include "mainwindow/widgets/mainwindow.h"
#include "presentation/reportexport.h"
#include "presentation/widgets/ctable.h"

// The three parts are stored in the window's own fields, so this has to run before
// ExportSummaryTable, which dereferences m_table without a null check. CProduction receives the
// address of the application's settings, so those must stay in place for as long as it uses them.
void CAppWindowAdapter::MakeWindowParts(CMainApp& app)
{
    m_window.m_table = new CTable(&app);
    m_window.m_production = new CProduction(&app, &app.m_settings);
    m_window.m_calReport = new CCalReport(&app);
}

void CAppWindowAdapter::EndCalUiUpdate()
{
    m_window.EndCalUiUpdate();
}

void CAppWindowAdapter::CloudSetCalibration()
{
    m_window.CloudSetCalibration();
}

void CAppWindowAdapter::OnCalibrationDatesReply(const QString& part)
{
    m_window.OnCalibrationDatesReply(part);
}

void CAppWindowAdapter::OnSensorCalibrationReply(const CalibrationData& received)
{
    m_window.OnSensorCalibrationReply(received);
}

void CAppWindowAdapter::RebuildGraph()
{
    m_window.RebuildGraph();
}

bool CAppWindowAdapter::IsAllowed(UserRights::Operation operation) const
{
    return m_window.IsAllowed(operation);
}

// Works through the table itself: it is refilled, and its series, rows and summary entries are
// then read back for the text export.
bool CAppWindowAdapter::ExportSummaryTable(const QString& path, QString* reason)
{
    CMainApp& app = *m_window.App();
    // Bound by reference, so the arguments below see what the fill has just put into the table.
    CTable& table = *m_window.m_table;
    // The header lines must come from this very fill.
    table.m_summaryEntries.clear();
    m_window.FillDataTable();
    // The column separator and the decimal sign are passed as indexes from the settings.
    return ReportExport::ExportText(path, app.m_selection, table.m_series, table.m_dataRows, table.m_summaryEntries,
                                    app.m_settings.csvSepIndex, app.m_settings.csvDecIndex, reason);
}

bool CAppWindowAdapter::WriteSummaryReport(int index, const QString& path, QString* reason)
{
    return m_window.WriteSummaryReport(index, path, reason);
}

bool CAppWindowAdapter::SaveGraphJpg(const QString& path, QString* reason)
{
    return m_window.SaveGraphJpg(path, reason);
}
