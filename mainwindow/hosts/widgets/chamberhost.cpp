// The application half of the chamber's lookup tables.
#include "mainwindow/hosts/widgets/chamberhost.h"

#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "base/cdeferredactions.h"
#include "base/cloophost.h"
#include "calibration/widgets/cchamber.h"

// Without a parent the chamber gets no host. The host keeps only a reference to the application,
// which must therefore outlive it.
CChamber::CChamber(CMainApp* parent)
    : CChamber(nullptr, parent ? std::make_unique<CAppChamberHost>(*parent) : nullptr, parent)
{
}

AppSettings& CAppChamberHost::Settings()
{
    return m_app.m_settings;
}

void CAppChamberHost::SaveSettings()
{
    m_app.m_file->SaveSettings(m_app.m_settings);
}

void CAppChamberHost::RequestRefresh()
{
    // Only raises a flag; without a loop host the request is dropped.
    if (CLoopHost* window = m_app.LoopHost())
        window->Requests().m_requestRefresh = true;
}
