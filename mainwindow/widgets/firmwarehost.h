#pragma once

#include "dialogs/firmwarehost.h"

#include <memory>

class CMainApp;
class MainWindow;

// The application object as the firmware dialog reaches it; the upgrade procedure's own calls
// go to the procedure host given (the window's, or a test's).
class CAppFirmwareHost : public CFirmwareHost
{
public:
    CAppFirmwareHost(CMainApp& app, CFirmwareUpgrade::Host& procedure) : m_app(app), m_procedure(procedure) {}

    CAppState& State() override;
    const int& CurrentIndex() const override;
    ServerLinkState& ServerState() override;
    CServerLink* ServerLink() override;
    void ServerRequest(int kind, const QUrl& address) override;
    bool IsModelOpen(int modelCode) const override;
    QString DataFolder() const override;

    void RequestRefresh() override { m_procedure.RequestRefresh(); }
    bool RefreshPending() const override { return m_procedure.RefreshPending(); }
    bool PrepareConfiguration(const std::function<LoggerEntry*()>& record, const QString& templatePath,
                              QString* error) override
    {
        return m_procedure.PrepareConfiguration(record, templatePath, error);
    }
    void AuditTrailAdd(const QString& text) override { m_procedure.AuditTrailAdd(text); }
    bool UserLoggedIn() const override { return m_procedure.UserLoggedIn(); }

private:
    CMainApp& m_app;
    CFirmwareUpgrade::Host& m_procedure;
};

// What the upgrade procedure needs of the main window: its refresh, its configuration tab and
// its audit trail.
class CWindowUpgradeHost : public CFirmwareUpgrade::Host
{
public:
    explicit CWindowUpgradeHost(MainWindow& window) : m_window(window) {}

    void RequestRefresh() override;
    bool RefreshPending() const override;
    bool PrepareConfiguration(const std::function<LoggerEntry*()>& record, const QString& templatePath,
                              QString* error) override;
    void AuditTrailAdd(const QString& text) override;
    bool UserLoggedIn() const override;

private:
    MainWindow& m_window;
};

// The main window and its application object as the firmware dialog reaches them.
class CWindowFirmwareHost : public CAppFirmwareHost
{
public:
    explicit CWindowFirmwareHost(MainWindow& window);

private:
    CWindowUpgradeHost m_window;
};
