// The application half of the chamber's lookup tables.
#include "mainwindow/hosts/widgets/chamberhost.h"

#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "calibration/widgets/cchamber.h"
#include "mainwindow/widgets/mainwindow.h"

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
    if (m_app.m_mainWindow)
        m_app.m_mainWindow->m_requestRefresh = true;
}
