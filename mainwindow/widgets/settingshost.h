/*
 * Lets the preferences dialog reach the main window through the CSettingsHost interface; the
 * window is only referenced, so it must outlive this object.
 */
#pragma once

#include "dialogs/settingshost.h"

class MainWindow;

// The main window as the preferences dialog reaches it.
class CWindowSettingsHost : public CSettingsHost
{
public:
    explicit CWindowSettingsHost(MainWindow& window) : m_window(window) {}

    void RebuildGraph() override;
    void RefreshDataTable() override;
    bool VisibleRecordRange(const LoggerEntry& record, QRect* range) override;
    bool UserAdminSettingChange(const QString& auditText) override;

private:
    MainWindow& m_window;
};
