// The window half of the preferences dialog.
#include "mainwindow/widgets/settingshost.h"

#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"

void CWindowSettingsHost::RebuildGraph()
{
    m_window.RebuildGraph();
}

void CWindowSettingsHost::RefreshDataTable()
{
    // The dialog passes no index, so the current one is read at the moment of the call. The false
    // matches the call made when reassessment is entered.
    m_window.RefreshDataTable(m_window.App()->m_currentIndex, false);
}

bool CWindowSettingsHost::VisibleRecordRange(const LoggerEntry& record, QRect* range)
{
    return m_window.VisibleRecordRange(record, range);
}

bool CWindowSettingsHost::UserAdminSettingChange(const QString& auditText)
{
    return m_window.UserAdminSettingChange(auditText);
}
