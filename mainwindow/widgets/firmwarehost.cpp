// The application and window half of the firmware dialog.
#include "mainwindow/widgets/firmwarehost.h"

#include "app/cmainapp.h"
#include "server/cserverlink.h"
#include "dialogs/widgets/cfirmware.h"
#include "mainwindow/widgets/mainwindow.h"
#include "app/cuseradmin.h"

// Both pointers are dereferenced at once, so neither may be null. The dialog takes over the
// adapter made here, but the adapter only refers to the application and the procedure host, which
// must outlive it.
CFirmware::CFirmware(CMainApp* app, CFirmwareUpgrade::Host* host, LoggerEntry& record, const QString& firmwareFile)
    : CFirmware(std::make_unique<CAppFirmwareHost>(*app, *host), record, firmwareFile)
{
}

CAppState& CAppFirmwareHost::State()
{
    return m_app;
}

const int& CAppFirmwareHost::CurrentIndex() const
{
    // Returned by reference, so a caller that keeps it sees the index change while the dialog is
    // open.
    return m_app.m_currentIndex;
}

ServerLinkState& CAppFirmwareHost::ServerState()
{
    // The same application object as State returns, here seen as its server link state.
    return m_app;
}

CServerLink* CAppFirmwareHost::ServerLink()
{
    return m_app.m_serverLink;
}

void CAppFirmwareHost::ServerRequest(int kind, const QUrl& address)
{
    m_app.ServerRequest(kind, address);
}

bool CAppFirmwareHost::IsModelOpen(int modelCode) const
{
    return m_app.IsModelOpen(modelCode);
}

QString CAppFirmwareHost::DataFolder() const
{
    return m_app.GetDataFolder();
}

void CWindowUpgradeHost::RequestRefresh()
{
    // Only raises the flag that RefreshPending reads; no refresh happens inside this call.
    m_window.m_requestRefresh = true;
}

bool CWindowUpgradeHost::RefreshPending() const
{
    return m_window.m_requestRefresh;
}

bool CWindowUpgradeHost::PrepareConfiguration(const std::function<LoggerEntry*()>& record,
                                              const QString& templatePath, QString* error)
{
    // The record is passed as a function, so it can be looked up again rather than held as a
    // pointer into a changing list.
    return m_window.PrepareConfiguration(record, templatePath, error, true);
}

void CWindowUpgradeHost::AuditTrailAdd(const QString& text)
{
    m_window.AuditTrailAdd(text);
}

bool CWindowUpgradeHost::UserLoggedIn() const
{
    const CUserAdmin* users = m_window.App()->m_userAdmin;
    // An index of -1 means nobody is logged in; a missing user administration object gives the
    // same answer.
    return users && users->m_currentUser != -1;
}

// The base holds the procedure host by reference only, so the member may be built after it.
CWindowFirmwareHost::CWindowFirmwareHost(MainWindow& window)
    : CAppFirmwareHost(*window.App(), m_window)
    , m_window(window)
{
}
