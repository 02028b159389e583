#pragma once

#include "calibration/chamberhost.h"

class CMainApp;

// The application object, and its window's requests while it has a loop host, as the
// chamber's lookup tables reach them.
class CAppChamberHost : public CChamberHost
{
public:
    explicit CAppChamberHost(CMainApp& app) : m_app(app) {}

    AppSettings& Settings() override;
    void SaveSettings() override;
    void RequestRefresh() override;

private:
    CMainApp& m_app;
};
